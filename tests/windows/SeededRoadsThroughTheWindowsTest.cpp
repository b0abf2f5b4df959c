// Seeded random roads through the windows. Each seed draws one road: a
// window's run started and stopped after a few passes, or left going while
// other windows are used; one to five presses of other windows (loads,
// reads, writes, other runs, "JD = JD0", an observatory, typed values good
// and bad) before the stop, while it stands stopped and while it goes on;
// its "Продолжить" or a single pass; the run's end; one more press of
// another window. Along the road:
//   - every file of the program folder that changed is one the run writes
//     when nothing comes between, or one a press that went through writes;
//   - a refused press changes nothing (the shared state and every window);
//   - the run goes on to what it shows when nothing comes between, or its
//     "Продолжить" is refused, naming what came after its stop, and the
//     refusal changes nothing;
//   - the last press shows what it shows in a program where the same
//     presses came without the run;
//   - no message is an error trap's or the handlers' edge's catch-all;
//   - the run, with nothing between, leaves the other windows and the
//     model's start data as it found them.
// A failure names the seed and the road, which replays it.
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/state/ModelStartData.h"
#include "observations/Form13.h"
#include "ui/KeptForms.h"
#include "windows/support/FreshProgramRoads.h"

using presses::differingLines;
using presses::drawn;
using presses::Press;
using presses::pressCatalogue;
using presses::PressChoice;

namespace {

// --- Roads ---

// When a press comes: while the run goes before its stop, while it stands
// stopped, while it goes on.
enum class When { WhileGoing, WhileStopped, WhileGoingOn };

struct ScheduledPress {
  Press press;
  When when;
  int pass;  // the pass of the going run it comes at
};

struct Road {
  unsigned seed = 0;
  const RunningWindow* run = nullptr;
  int stopAtPass = 1;
  bool singlePass = false;  // the stopped run goes on by one pass, not "Продолжить"
  std::vector<ScheduledPress> presses;
  Press last;

  std::string description() const {
    static const char* const whenNames[] = {"while going", "while stopped", "while going on"};
    std::string text = "seed " + std::to_string(seed) + ": " + run->name + " stopped at pass " +
                       std::to_string(stopAtPass) + ", then " + (singlePass ? "one pass" : "\"Продолжить\"") +
                       "; presses:";
    for (const ScheduledPress& p : presses)
      text +=
          " [" + p.press.name + " " + whenNames[static_cast<int>(p.when)] + " at pass " + std::to_string(p.pass) + "]";
    return text + "; last: " + last.name;
  }
};

Road roadOfSeed(unsigned seed) {
  std::mt19937 random(seed);
  Road road;
  road.seed = seed;
  road.run = running::all()[drawn(random, 0, static_cast<int>(running::all().size()) - 1)];
  const bool leftGoing = drawn(random, 0, 1) == 1;
  road.stopAtPass = drawn(random, 1, 3);
  road.singlePass = road.run->stepButton && drawn(random, 0, 2) == 0;

  // The presses of the other windows.
  std::vector<PressChoice> catalogue;
  std::mt19937 probe;
  for (const PressChoice& choice : pressCatalogue()) {
    const Press p = choice(probe);
    if (p.form != road.run->form && p.alsoSets != road.run->form) catalogue.push_back(choice);
  }
  const auto anyPress = [&] { return catalogue[drawn(random, 0, static_cast<int>(catalogue.size()) - 1)](random); };

  const int count = drawn(random, 1, 5);
  for (int i = 0; i < count; ++i) {
    const When when = static_cast<When>(drawn(random, leftGoing ? 0 : 1, 2));
    const int lastPass = when == When::WhileGoing ? road.stopAtPass : road.singlePass ? 1 : kPassesOnGoingOn;
    road.presses.push_back({anyPress(), when, when == When::WhileStopped ? 0 : drawn(random, 1, lastPass)});
  }
  std::stable_sort(road.presses.begin(), road.presses.end(), [](const ScheduledPress& a, const ScheduledPress& b) {
    return a.when != b.when ? a.when < b.when : a.pass < b.pass;
  });
  road.last = anyPress();
  return road;
}

// The plan window is the observation window's own: its start writes the
// time into the plan window's trigger box, so that the plan's boxes go into
// the plan's values the run takes.
bool isPartOfTheRunsWindow(const RunningWindow& run, const ui::Form& other) {
  return &run == &running::observations && ui::isFormLoaded<Form13>() && &other == &form13();
}

class SeededRoads : public FreshProgramRoadsTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // The run's road with the presses of `road` for which `keep` holds: the
  // start, stopped at its pass; the go on, to its end or a few passes.
  // Returns whether the go on was refused.
  bool driveRun(ui::Form& window, const Road& road, const std::vector<ScheduledPress>& presses,
                std::vector<const Press*>& done) {
    const RunningWindow& run = *road.run;
    const auto pressesAt = [&](When when, int pass) {
      for (const ScheduledPress& p : presses)
        if (p.when == when && p.pass == pass) {
          doPress(p.press);
          done.push_back(&p.press);
        }
    };
    pressWatchingPasses(run.startButton(), [&](int pass) {
      pressesAt(When::WhileGoing, pass);
      if (pass == road.stopAtPass) click(run.stopButton());
    });
    const std::size_t doneBeforeTheStop = done.size();
    pressesAt(When::WhileStopped, 0);

    makeActiveAsAPressWould(window);
    const int shown = boxes.count();
    const StateBeforePress before;
    bool wentOn = false;
    pressWatchingPasses(road.singlePass ? run.stepButton() : run.goOnButton(), [&](int pass) {
      wentOn = true;
      pressesAt(When::WhileGoingOn, pass);
      if (!road.singlePass && !run.goesOnToItsEnd && pass == kPassesOnGoingOn) click(run.stopButton());
    });
    const std::vector<std::string> goOnMessages = messagesSince(shown);
    const bool refused = !goOnMessages.empty() && goOnMessages.front().starts_with("Расчет нельзя продолжить");
    if (!refused) return false;
    EXPECT_FALSE(wentOn) << "a refused go on ran passes";
    EXPECT_EQ(before.changed(), "") << "the refusal changed something";
    // It names what came between: a press of another window since the stop.
    bool named = false;
    const auto names = [&](int form) {
      return form != 0 && goOnMessages.front().find("(форма " + std::to_string(form) + ")") != std::string::npos;
    };
    for (std::size_t i = doneBeforeTheStop; i < done.size(); ++i)
      named = named || names(done[i]->form) || names(done[i]->alsoSets);
    EXPECT_TRUE(named) << "the refusal names none of the presses since the stop: " << goOnMessages.front();
    return true;
  }
};

TEST_P(SeededRoads, KeepTheRunsAndThePressesApart) {
  const Road road = roadOfSeed(GetParam());
  SCOPED_TRACE(road.description());
  const RunningWindow& run = *road.run;

  // The run alone: what it shows, the files it writes; it leaves the other
  // windows and the model's start data as it found them.
  startAfresh();
  ui::Form& window = run.prepare();
  std::map<const ui::Form*, ui::FormState> others;
  for (const ui::Form* other : ui::loadedForms())
    if (other != &window && !isPartOfTheRunsWindow(run, *other)) others[other] = ui::stateOf(*other);
  const ModelStartData startData = currentModelStartData();
  std::vector<const Press*> noneDone;
  ASSERT_FALSE(driveRun(window, road, {}, noneDone)) << "refused with nothing between";
  const std::string alone = run.shows();
  const std::set<std::string> runFiles = filesChangedSinceTheStart();
  for (const auto& [other, state] : others)
    EXPECT_TRUE(ui::stateOf(*other) == state) << "the run changed " << state.caption;
  EXPECT_TRUE(currentModelStartData() == startData) << "the run changed the model's start data";
  expectNoCatchAll("the run alone");

  // The road.
  startAfresh();
  ui::Form& itsWindow = run.prepare();
  std::vector<const Press*> done;
  const bool refused = driveRun(itsWindow, road, road.presses, done);
  if (!refused) {
    EXPECT_EQ(run.shows(), alone) << "the run went on to another result";
  }
  const std::string lastShows = doPress(road.last);
  done.push_back(&road.last);
  std::set<std::string> allowed = runFiles;
  for (const Press* p : done)
    if (!p->refused) allowed.insert(p->writes.begin(), p->writes.end());
  for (const std::string& path : filesChangedSinceTheStart())
    EXPECT_TRUE(allowed.contains(path)) << "changed " << path << ", which neither the run nor a press writes";
  expectNoCatchAll("the road");

  // The same presses without the run: the last shows the same.
  startAfresh();
  run.prepare();
  for (std::size_t i = 0; i + 1 < done.size(); ++i) doPress(*done[i]);
  EXPECT_EQ(differingLines(doPress(road.last), lastShows), "")
      << "the last press shows another result than without the run (without it -> with it)";
  expectNoCatchAll("the presses without the run");
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededRoads, ::testing::Range(1u, 49u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
