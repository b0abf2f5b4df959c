// Presses of other windows fired inside a going run's events, at the n-th
// time the run lets events run (its first included). Each road is driven
// four times from a fresh program:
//   D  the presses during the run;
//   U  the run alone;
//   V  the presses without the run (its window only set up);
//   W  the run, then the presses.
// The run in D ends as in U: its boxes, its messages, the files it writes.
// Each press in D shows what it shows in V (its messages and its window's
// boxes), or is refused with a message that changes nothing; the files it
// writes hold what they hold in V. Once the run has ended, the model's
// start data and date are those of W (what a press set stays, what the
// run leaves stays), and a press done then shows what it shows in W.
// A press may be another window's run with presses inside its events (at
// its start's own pump among them): that run shows in D what it shows in
// V, and the start of the going run's own window pressed inside it is
// refused in D (the going run is set aside there), so that the going run's
// files hold its one course.
// The fixed roads are those a user met; the seeded ones guard the rest.
#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/state/ModelStartData.h"
#include "core/state/SharedState.h"
#include "observations/Form10.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/FreshProgramRoads.h"

namespace {

using presses::Press;
using presses::PressAtPass;

struct PressesRoad {
  std::string name;
  const RunningWindow* run = nullptr;
  int stopAtPass = 0;  // 0: the run goes to its end by itself
  std::vector<PressAtPass> presses;
  // Done once the run has ended, in D and in W.
  std::optional<Press> after;
  // Files the road must write (the run's or a press's), so that a road
  // that writes none of them does not pass by comparing nothing.
  std::vector<std::string> writes;

  std::string description() const {
    std::string text = name + ": " + run->name +
                       (stopAtPass ? " stopped at pass " + std::to_string(stopAtPass) : std::string(" to its end")) +
                       "; presses:";
    for (const PressAtPass& p : presses) text += " [" + p.press.name + " at pass " + std::to_string(p.pass) + "]";
    return text + (after ? "; after it: " + after->name : "");
  }
};

// Printed by its name in the test output, not as the bytes of the struct.
void PrintTo(const PressesRoad& road, std::ostream* out) { *out << road.name; }

// How the presses of a road come.
enum class Presses { None, DuringTheRun, WithoutTheRun, AfterTheRun };

// What one drive of a road showed and left.
struct Outcome {
  std::string run;                       // the run's boxes at its end
  std::vector<std::string> runMessages;  // shown outside the presses
  std::vector<std::string> pressShows;   // each press: its messages and boxes
  std::vector<bool> pressShowedAMessage;
  std::vector<std::string> pressChanged;  // what each press changed ("": nothing)
  FolderFiles files;                      // the program folder at the end
  std::set<std::string> changed;          // the files that differ from the start
  ModelStartData startData;
  double jd = 0;
  std::string after;
  std::vector<std::string> allMessages;
};

class PressesInsideARunTest : public FreshProgramRoadsTest {
 protected:
  Outcome drive(const PressesRoad& road, Presses mode) {
    startAfresh();
    const RunningWindow& run = *road.run;
    run.prepare();
    Outcome out;
    std::vector<std::pair<int, int>> pressMessages;  // [from, to) of the boxes shown
    const auto press = [&](const PressAtPass& p) {
      const int from = boxes.count();
      const std::string shows = doPress(p.press);
      pressMessages.emplace_back(from, boxes.count());
      out.pressShows.push_back(shows);
      out.pressShowedAMessage.push_back(boxes.count() > from);
      out.pressChanged.push_back(lastPressChanged_);
    };
    const auto pressAll = [&] {
      for (const PressAtPass& p : road.presses) press(p);
    };

    if (mode == Presses::WithoutTheRun) {
      pressAll();
    } else {
      pressWatchingPasses(run.startButton(), [&](int pass) {
        if (mode == Presses::DuringTheRun)
          for (const PressAtPass& p : road.presses)
            if (p.pass == pass) press(p);
        if (pass == road.stopAtPass) click(run.stopButton());
      });
      out.run = run.shows();
      for (int i = 0; i < boxes.count(); ++i)
        if (std::none_of(pressMessages.begin(), pressMessages.end(),
                         [i](const auto& range) { return i >= range.first && i < range.second; }))
          out.runMessages.push_back(boxes.boxes()[i].text);
      if (mode == Presses::AfterTheRun) pressAll();
    }
    out.allMessages = messagesSince(0);
    out.files = programFolderFiles(folder_);
    out.changed = filesChangedSinceTheStart();
    out.startData = currentModelStartData();
    out.jd = Main.JD;
    if (road.after && mode != Presses::None && mode != Presses::WithoutTheRun) out.after = doPress(*road.after);
    return out;
  }

  void expectTheRunAndThePressesApart(const PressesRoad& road) {
    const Outcome alone = drive(road, Presses::None);
    const Outcome during = drive(road, Presses::DuringTheRun);
    ASSERT_EQ(during.pressShows.size(), road.presses.size()) << "the run ended before a press came";
    const Outcome without = drive(road, Presses::WithoutTheRun);
    const Outcome afterIt = drive(road, Presses::AfterTheRun);

    EXPECT_EQ(during.run, alone.run) << "the run ended with other boxes than alone";
    EXPECT_EQ(during.runMessages, alone.runMessages) << "the run showed other messages than alone";

    // The going run's own start pressed inside another run started in its
    // events is refused: its course is set aside there.
    const bool ownStartInside = std::any_of(road.presses.begin(), road.presses.end(), [&road](const PressAtPass& p) {
      return p.press.startsRunOf == road.run->form;
    });
    if (ownStartInside) {
      EXPECT_TRUE(std::any_of(during.allMessages.begin(), during.allMessages.end(), [](const std::string& text) {
        return text.find("прерван расчетом") != std::string::npos;
      })) << "the start of the going run's window inside another run was not refused";
    }

    bool someRefused = ownStartInside;
    for (std::size_t i = 0; i < road.presses.size(); ++i) {
      if (during.pressShows[i] == without.pressShows[i]) continue;
      // Else it is refused: a message of its own, nothing changed.
      someRefused = true;
      const std::string& name = road.presses[i].press.name;
      EXPECT_TRUE(during.pressShowedAMessage[i] && during.pressChanged[i].empty())
          << name << " shows another result than without the run (without it -> during it):\n"
          << presses::differingLines(without.pressShows[i], during.pressShows[i])
          << "changed: " << during.pressChanged[i];
      for (const std::string& text : messagesOf(during.pressShows[i]))
        EXPECT_FALSE(presses::isCatchAll(text)) << name << ": " << text;
    }

    // Every file holds what the run alone or the presses without the run
    // wrote into it; a file both write is left aside.
    std::set<std::string> paths = during.changed;
    paths.insert(alone.changed.begin(), alone.changed.end());
    paths.insert(without.changed.begin(), without.changed.end());
    const auto bytes = [](const Outcome& o, const std::string& path) {
      return o.files.contains(path) ? o.files.at(path) : std::string("(no file)");
    };
    for (const std::string& path : paths) {
      const bool byTheRun = alone.changed.contains(path), byThePresses = without.changed.contains(path);
      if (byTheRun && byThePresses && !ownStartInside) continue;
      if (byTheRun) {
        EXPECT_TRUE(bytes(during, path) == bytes(alone, path)) << path << " differs from the run alone";
      } else if (byThePresses) {
        const bool leftAsItWas = !during.changed.contains(path);
        EXPECT_TRUE(bytes(during, path) == bytes(without, path) || (someRefused && leftAsItWas))
            << path << " differs from the presses without the run";
      } else {
        ADD_FAILURE() << "changed " << path << ", which neither the run alone nor the presses write";
      }
    }
    for (const std::string& path : road.writes)
      EXPECT_TRUE(during.changed.contains(path)) << "the road did not write " << path;

    if (someRefused) return;  // what stays after the run is that of the presses that went through
    EXPECT_TRUE(during.startData == afterIt.startData)
        << "the model's start data after the run are not those of the presses after it";
    EXPECT_EQ(during.jd, afterIt.jd) << "the date after the run is not that of the presses after it";
    EXPECT_EQ(presses::differingLines(afterIt.after, during.after), "")
        << "after the run, " << (road.after ? road.after->name : "")
        << " shows another result (presses after the run -> during it)";
  }

  static std::vector<std::string> messagesOf(const std::string& shows) {
    std::vector<std::string> texts;
    std::size_t start = 0;
    static const std::string kMark = "message: ";
    while (shows.compare(start, kMark.size(), kMark) == 0) {
      const std::size_t end = shows.find('\n', start);
      texts.push_back(shows.substr(start + kMark.size(), end - start - kMark.size()));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return texts;
  }
};

// --- The roads a user met ---

// The observation run as it is set for its short run, its animation on.
const RunningWindow& animatedObservations() {
  static const RunningWindow window = [] {
    RunningWindow animated = running::observations;
    animated.name = "Form10Animated";
    animated.prepare = []() -> ui::Form& {
      Form10& form = showMarsRunOverGreenwich();
      ui::typeAsUser(form.Text3, "10");
      return form;
    };
    return animated;
  }();
  return window;
}

std::vector<PressesRoad> roadsMet() {
  const RunningWindow& model = presses::modelWritingCoordinates();
  const std::string coordinates = "Dat/Celvan1XYZ1.txt";
  std::vector<PressesRoad> all;
  // A press at the first moment the model run lets events run, before its
  // first step.
  for (const Press& p : {presses::observationsOpened(), presses::planParametersLoaded(),
                         presses::observatoryChosen(false), presses::anotherRunsAPass(running::observations)})
    all.push_back({"ModelRunStarting" + p.name, &model, 0, {{p, 1}}, std::nullopt, {coordinates}});
  // The model run started inside another window's run and left to its end.
  for (const RunningWindow* going : {&running::twoBodies, &running::moonCheck})
    all.push_back({going->name + "GoingThenTheModelRunsToItsEnd",
                   going,
                   4,
                   {{presses::anotherRunsToItsEnd(model), 2}},
                   std::nullopt,
                   {coordinates}});
  // The orbit check started and stopped inside the model run.
  all.push_back({"ModelRunGoingThenForm1ChecksTheOrbit",
                 &model,
                 0,
                 {{presses::anotherRunsPasses(running::orbitCheck, 3), 2}},
                 std::nullopt,
                 {coordinates}});
  // The start-up window's save while the Moon's check goes.
  all.push_back({"Form20GoingThenForm1Saves",
                 &running::moonCheck,
                 8,
                 {{presses::parametersSaved("1"), 5}},
                 std::nullopt,
                 {"Dat/Celvan1.dat"}});
  // The start-up window's load while the two-body run or the Moon's check
  // goes; a model run after it starts from the load.
  for (const RunningWindow* going : {&running::twoBodies, &running::moonCheck})
    all.push_back({going->name + "GoingThenForm1Loads",
                   going,
                   30,
                   {{presses::parametersLoaded("1800"), 5}},
                   presses::anotherRunsToItsEnd(running::model),
                   {}});
  // The stepping run started and stopped inside the observation run, with
  // its animation and without.
  for (const RunningWindow* observations : {&running::observations, &animatedObservations()})
    all.push_back({observations->name + "GoingThenForm11Steps",
                   observations,
                   0,
                   {{presses::anotherRunsPasses(running::stepping, 3), 4}},
                   std::nullopt,
                   {}});
  return all;
}

class PressesInsideARun : public PressesInsideARunTest, public ::testing::WithParamInterface<PressesRoad> {};

TEST_P(PressesInsideARun, WorkOnTheWindowsValues) {
  SCOPED_TRACE(GetParam().description());
  expectTheRunAndThePressesApart(GetParam());
}

INSTANTIATE_TEST_SUITE_P(RoadsMet, PressesInsideARun, ::testing::ValuesIn(roadsMet()),
                         [](const auto& info) { return info.param.name; });

// --- Seeded roads ---

// The presses a road may fire, by its seed's catalogue, but those of the
// windows given and of the windows they set on their way.
std::vector<presses::PressChoice> catalogueBesides(const std::vector<presses::PressChoice>& catalogue,
                                                   const std::vector<int>& windows) {
  std::vector<presses::PressChoice> left;
  std::mt19937 probe;
  for (const presses::PressChoice& choice : catalogue) {
    const Press p = choice(probe);
    if (std::none_of(windows.begin(), windows.end(), [&p](int w) { return p.form == w || p.alsoSets == w; }))
      left.push_back(choice);
  }
  return left;
}

// The seed's run of the eight, stopped at a pass from `firstStopPass` to 5
// or (the model and the observation runs) left to its end, as the seed's
// first draws fall.
PressesRoad roadOfItsRun(unsigned seed, std::mt19937& random, int firstStopPass) {
  using presses::drawn;
  PressesRoad road;
  road.name = "seed " + std::to_string(seed);
  const std::vector<const RunningWindow*>& runs = running::all();
  road.run = runs[drawn(random, 0, static_cast<int>(runs.size()) - 1)];
  road.stopAtPass = road.run->goesOnToItsEnd && drawn(random, 0, 1) == 1 ? 0 : drawn(random, firstStopPass, 5);
  return road;
}

// One of the eight runs, stopped at a pass or (the model and the
// observation runs) left to its end, and one to three presses of other
// windows at its first passes.
PressesRoad roadOfSeed(unsigned seed) {
  using presses::drawn;
  std::mt19937 random(seed);
  PressesRoad road = roadOfItsRun(seed, random, 2);

  const std::vector<presses::PressChoice> catalogue =
      catalogueBesides(presses::pressCatalogueDuringARun(), {road.run->form});
  const int lastPass = road.stopAtPass ? road.stopAtPass : 4;
  const int count = drawn(random, 1, 3);
  for (int i = 0; i < count; ++i) {
    const Press p = catalogue[drawn(random, 0, static_cast<int>(catalogue.size()) - 1)](random);
    road.presses.push_back({p, drawn(random, 1, lastPass)});
  }
  std::stable_sort(road.presses.begin(), road.presses.end(),
                   [](const PressAtPass& a, const PressAtPass& b) { return a.pass < b.pass; });
  return road;
}

// Seeds from kFirstRunInsideSeed on: another window's run started at a pass
// of the run, with one or two presses of third windows fired inside its
// events (at its first pass, its start's own pump, among them) and, as the
// coin falls, the start of the going run's own window; then more presses.
constexpr unsigned kFirstRunInsideSeed = 151;

PressesRoad roadWithARunInside(unsigned seed) {
  using presses::drawn;
  std::mt19937 random(seed);
  PressesRoad road = roadOfItsRun(seed, random, 3);
  const int lastPass = road.stopAtPass ? road.stopAtPass : 4;

  // The run inside: another window, whose preparation leaves the going
  // run's window alone (the model window's is "К моделированию" of the
  // start-up window).
  std::vector<const RunningWindow*> others;
  for (const RunningWindow* window : running::all())
    if (window != road.run && !(window->form == 2 && road.run->form == 1)) others.push_back(window);
  const RunningWindow& inside = *others[drawn(random, 0, static_cast<int>(others.size()) - 1)];
  const std::vector<presses::PressChoice> thirds =
      catalogueBesides(presses::pressCatalogue(), {road.run->form, inside.form});
  std::vector<PressAtPass> inner;
  const int count = drawn(random, 1, 2);
  for (int i = 0; i < count; ++i)
    inner.push_back({thirds[drawn(random, 0, static_cast<int>(thirds.size()) - 1)](random), drawn(random, 1, 3)});
  if (drawn(random, 0, 1) == 1) inner.push_back({presses::startOf(*road.run), drawn(random, 1, 3)});
  std::stable_sort(inner.begin(), inner.end(),
                   [](const PressAtPass& a, const PressAtPass& b) { return a.pass < b.pass; });
  const int insideStop = inside.goesOnToItsEnd && drawn(random, 0, 1) == 1 ? 0 : 4;
  road.presses.push_back({presses::anotherRunWithPressesInside(inside, inner, insideStop), drawn(random, 1, lastPass)});

  const std::vector<presses::PressChoice> more =
      catalogueBesides(presses::pressCatalogueDuringARun(), {road.run->form});
  const int extra = drawn(random, 0, 1);
  for (int i = 0; i < extra; ++i)
    road.presses.push_back(
        {more[drawn(random, 0, static_cast<int>(more.size()) - 1)](random), drawn(random, 1, lastPass)});
  std::stable_sort(road.presses.begin(), road.presses.end(),
                   [](const PressAtPass& a, const PressAtPass& b) { return a.pass < b.pass; });
  return road;
}

class SeededPressesInsideARun : public PressesInsideARunTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(SeededPressesInsideARun, WorkOnTheWindowsValues) {
  const PressesRoad road = GetParam() < kFirstRunInsideSeed ? roadOfSeed(GetParam()) : roadWithARunInside(GetParam());
  SCOPED_TRACE(road.description());
  expectTheRunAndThePressesApart(road);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededPressesInsideARun, ::testing::Range(1u, 211u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
