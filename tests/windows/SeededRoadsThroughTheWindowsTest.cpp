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
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/state/ModelStartData.h"
#include "core/state/SharedState.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "observations/Form22.h"
#include "setup/Form1.h"
#include "statistics/Form15.h"
#include "statistics/Form19.h"
#include "statistics/Form6.h"
#include "twobody/Form25.h"
#include "ui/KeptForms.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/statistics/Form15Fixture.h"
#include "windows/statistics/Form6Fixture.h"
#include "windows/support/ProgramFolderFiles.h"
#include "windows/support/RunningWindows.h"
#include "windows/support/StateBeforePress.h"

namespace {

void click(ui::Control& control) { ui::clickAsUser(control); }
void type(ui::TextBox& box, const std::string& text) { ui::typeAsUser(box, text); }

// --- Presses of other windows ---

// One press of a window as the user does it: what is typed and chosen
// first, then the press itself.
struct Press {
  std::string name;  // with the values typed
  int form = 0;      // the window's number
  std::function<void()> set;
  std::function<void()> press;
  // The values typed are wrong: the press shows a message and changes
  // nothing.
  bool refused = false;
  // The files below the program folder it writes when it goes through.
  std::vector<std::string> writes;
  // Its window (null for another window's run, whose window its start
  // opens).
  std::function<ui::Form&()> window;
  // What it shows, where not every box of its window.
  std::function<std::string()> shows = nullptr;
  // Another window it sets on its way (0: none).
  int alsoSets = 0;
  // The options it chooses from, where a refused choice leaves the user's
  // click on view (null: none).
  std::function<const ui::ControlArray<ui::OptionButton>*()> chooses = nullptr;
};

// The text, choice and state of every control on view of a window but its
// pictures, one control a line (hidden ones, as the clock the observation
// window keeps, are left out).
std::string controlsOf(const ui::Form& window) {
  std::string text;
  int index = 0;
  for (const ui::ControlState& control : ui::stateOf(window).controls) {
    if (control.visible)
      text += std::to_string(index) + ": " + control.text + " [" + std::to_string(control.value) +
              (control.enabled ? "" : ", disabled") + "]\n";
    ++index;
  }
  return text;
}

// The lines of `b` that differ from those of `a` at the same place.
std::string differingLines(const std::string& a, const std::string& b) {
  std::vector<std::string> linesA, linesB;
  for (auto [text, lines] : {std::pair{&a, &linesA}, std::pair{&b, &linesB}}) {
    std::size_t start = 0, end;
    while ((end = text->find('\n', start)) != std::string::npos) {
      lines->push_back(text->substr(start, end - start));
      start = end + 1;
    }
    lines->push_back(text->substr(start));
  }
  std::string differing;
  for (std::size_t i = 0; i < std::max(linesA.size(), linesB.size()); ++i) {
    const std::string lineA = i < linesA.size() ? linesA[i] : "(none)";
    const std::string lineB = i < linesB.size() ? linesB[i] : "(none)";
    if (lineA != lineB) differing += "  " + lineA + "  ->  " + lineB + "\n";
  }
  return differing;
}

template <class Window>
std::function<ui::Form&()> windowOf(Window& (*window)()) {
  return [window]() -> ui::Form& { return window(); };
}

// A good or a bad value, as the coin falls.
struct Typed {
  std::string text;
  bool bad;
};
Typed oneOf(std::mt19937& random, const std::string& good, const std::string& bad) {
  const bool isBad = std::bernoulli_distribution(0.4)(random);
  return {isBad ? bad : good, isBad};
}

using PressChoice = std::function<Press(std::mt19937&)>;

// The optimisation window reads the observed shifts of "Ser" (their file
// is there) or of "JPL" (no file: refused).
Press observedShiftsRead(std::mt19937& random) {
  const bool bad = std::bernoulli_distribution(0.4)(random);
  return {bad ? "Form15ReadsTheMissingShiftsOfJPL" : "Form15ReadsTheShiftsOfSer",
          15,
          [bad] {
            Form15& form = form15();
            form.Show();
            click(bad ? form.Option11 : form.Option12);
          },
          [] { click(form15().Command4); },
          bad,
          {},
          windowOf(form15)};
}

// The weights window shows the model shifts of planet 1 of a plan.
Press shiftView(std::mt19937& random) {
  const Typed plan = oneOf(random, "1", "пять");
  return {"Form19ViewsPlan(" + plan.text + ")",
          19,
          [plan] {
            Form19& form = form19();
            form.Show();
            type(form.Text7, plan.text);
            click(form.Option9[1]);
          },
          [] { click(form19().Command1); },
          plan.bad,
          {},
          windowOf(form19)};
}

// The statistics window reads experiment 2 of plan 1's model shifts.
Press modelShiftsRead(std::mt19937& random) {
  const Typed experiment = oneOf(random, "2", "x");
  return {"Form6ReadsModelShiftsOfExperiment(" + experiment.text + ")",
          6,
          [experiment] {
            Form6& form = form6();
            form.Show();
            type(form.Text28, "1");
            type(form.Text10, experiment.text);
          },
          [] { click(form6().Command4); },
          experiment.bad,
          {},
          windowOf(form6)};
}

// The statistics window loads Mercury's series of the imitator "JPL".
Press imitatedSeriesLoaded(std::mt19937&) {
  return {"Form6LoadsTheImitatedSeries",
          6,
          [] {
            Form6& form = form6();
            form.Show();
            click(form.Option7);
            click(form.Option14);
          },
          [] { click(form6().Command6); },
          false,
          {},
          windowOf(form6)};
}

// The observation window chooses, for Mars, GREN (its file is there) or
// PARI (no file: refused); another observatory is chosen first, so that
// the press is a choice.
Press observatoryChosen(std::mt19937& random) {
  const bool bad = std::bernoulli_distribution(0.4)(random);
  return {bad ? "Form10ChoosesPARI" : "Form10ChoosesGREN",
          10,
          [bad] {
            Form10& form = form10();
            form.Show();
            click(form.Option2);
            type(form.Text1, "4");
            click(form.Option9[bad ? 1 : 3]);
          },
          [bad] { click(form10().Option9[bad ? 2 : 1]); },
          bad,
          {},
          windowOf(form10),
          nullptr,
          0,
          [] { return &form10().Option9; }};
}

Press startDateBack(std::mt19937&) {
  return {"Form10JDEqualsJD0", 10, [] { form10().Show(); }, [] { click(form10().Command18); }, false, {},
          windowOf(form10)};
}

// The two-body window loads a pulsar file that is not there.
Press pulsarFileMissing(std::mt19937&) {
  return {"Form25LoadsTheMissingFile7",
          25,
          [] {
            Form25& form = form25();
            form.Show();
            type(form.Text2, "7");
          },
          [] { click(form25().Command7); },
          true,
          {},
          windowOf(form25)};
}

// The perturbation window loads file 1 (there) or file 5 (not there).
Press perturbationsLoaded(std::mt19937& random) {
  const Typed file = oneOf(random, "1", "5");
  return {"Form22LoadsPerturbationFile(" + file.text + ")",
          22,
          [file] {
            Form22& form = form22();
            form.Show();
            type(form.Text10, file.text);
          },
          [] { click(form22().Command3); },
          file.bad,
          {},
          windowOf(form22)};
}

Press perturbationsSaved(std::mt19937&) {
  return {"Form22SavesPerturbationFile3",
          22,
          [] {
            Form22& form = form22();
            form.Show();
            type(form.Text10, "3");
          },
          [] { click(form22().Command4); },
          false,
          {"Dat/dL3.dat"},
          windowOf(form22)};
}

// The start-up window saves its data into parameter file 7, or into a
// file of no number.
Press parametersSaved(std::mt19937& random) {
  const Typed file = oneOf(random, "7", "x");
  return {"Form1SavesParameterFile(" + file.text + ")",
          1,
          [file] { type(form1().Text23, file.text); },
          [] { click(form1().Command4); },
          file.bad,
          {"Dat/Celvan7.dat"},
          windowOf(form1)};
}

// The plan window writes experiment 3 of plan 1 for GREN's Mars.
Press planExperimentWritten(std::mt19937&) {
  return {"Form13WritesPlan1Experiment3",
          13,
          [] {
            showMarsRunOverGreenwich();
            Form13& form = form13();
            type(form.Text26, "1");
            type(form.Text27, "3");
          },
          [] { click(form13().Command2); },
          false,
          {"Obs/Plan1/GREN4_100_3.dat"},
          windowOf(form13),
          nullptr,
          10};
}

Press experimentNumberTyped(std::mt19937& random) {
  const Typed number = oneOf(random, "7", "-");
  return {"Form2ExperimentNumberTyped(" + number.text + ")",
          2,
          [] {},
          [number] { type(form2().Text8, number.text); },
          false,
          {},
          windowOf(form2),
          [] { return form2().Text8.Text(); }};
}

// The files each window's short run writes, with what its catalogue sets.
std::vector<std::string> filesWrittenBy(const RunningWindow& window) {
  if (&window == &running::model) return {"Dat/Celvan1XYZ1.txt", "Plan0/Txt1/Celvan1Ras1.txt"};
  if (&window == &running::observations)
    return {"Dat/Ras_data_GREN4_100.txt", "Obs/GREN4_G_100LB.txt", "Dat/Bad_dataGREN4_100.txt"};
  return {};
}

// Another window's run started and stopped at its first pass.
PressChoice anotherRun(const RunningWindow& window) {
  return [&window](std::mt19937&) {
    return Press{window.name + "RunsAPass",
                 window.form,
                 [&window] { window.prepare(); },
                 [&window] { window.startAndStop(); },
                 false,
                 filesWrittenBy(window),
                 nullptr,
                 window.shows,
                 &window == &running::model ? 1 : 0};  // "К моделированию"
  };
}

std::vector<PressChoice> pressCatalogue() {
  std::vector<PressChoice> all = {observedShiftsRead, shiftView,       modelShiftsRead,       imitatedSeriesLoaded,
                                  observatoryChosen,  startDateBack,   pulsarFileMissing,     perturbationsLoaded,
                                  perturbationsSaved, parametersSaved, planExperimentWritten, experimentNumberTyped};
  for (const RunningWindow* window : running::all()) all.push_back(anotherRun(*window));
  return all;
}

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

int drawn(std::mt19937& random, int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }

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

// The texts of a handler's error trap around a computation, shown with no
// box named, and the edge's catch-all: a road that shows one met a fault
// that no message of its own names.
bool isCatchAll(const std::string& text) {
  static const std::set<std::string> trapTexts = {"Ошибка решения уравнений",
                                                  "Ошибка при расчете",
                                                  "Ошибка при расчетах",
                                                  "Ошибка в расчетах",
                                                  "Ошибка вычислений",
                                                  "Ошибка при обработке данных",
                                                  "Ошибка при расчете координат",
                                                  "Ошибка при решение системы линейных уравнений",
                                                  "Ошибка при рисовании",
                                                  "Ошибка вычислений в таблицах",
                                                  "Ошибка"};
  return text.starts_with("Ошибка выполнения программы") || trapTexts.contains(text);
}

// The plan window is the observation window's own: its start writes the
// time into the plan window's trigger box, so that the plan's boxes go into
// the plan's values the run takes.
bool isPartOfTheRunsWindow(const RunningWindow& run, const ui::Form& other) {
  return &run == &running::observations && ui::isFormLoaded<Form13>() && &other == &form13();
}

class SeededRoads : public Form15WithObservationsTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    Form15WithObservationsTest::SetUp();
    std::filesystem::create_directories(programFile("Obs/Plan1"));
    std::array<ShiftRowMillionths, 11> observed{};
    observed[0] = {10000000, -2000000, 1, 1, 1, 1};
    writeObservedShiftFile("Ser", observed);
    writeModelShiftFile(1, 1, {{11, 12, 13, 14, 15, 16}, {21, 22, 23, 24, 25, 26}}, -1, false);
    writeLines("JPL/Celvan1Nab.txt", form6test::mercuryImitatedSeriesLines());
    atStart_ = programFolderFiles(folder_);
  }

  // The files that differ from the folder at the case's start.
  std::set<std::string> filesChangedSinceTheStart() const {
    std::set<std::string> changed;
    const FolderFiles now = programFolderFiles(folder_);
    for (const auto& [path, bytes] : now)
      if (!atStart_.contains(path) || atStart_.at(path) != bytes) changed.insert(path);
    for (const auto& [path, bytes] : atStart_)
      if (!now.contains(path)) changed.insert(path);
    return changed;
  }
  // The folder as at the case's start, and the program started afresh.
  void startAfresh() {
    for (const std::string& path : filesChangedSinceTheStart()) {
      if (atStart_.contains(path))
        writeFileBytes(path, atStart_.at(path));
      else
        std::filesystem::remove(programFile(path));
    }
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    startWithStartUpState();
    form1().Show();
    boxes.clear();
  }

  std::vector<std::string> messagesSince(int count) const {
    std::vector<std::string> texts;
    for (int i = count; i < boxes.count(); ++i) texts.push_back(boxes.boxes()[i].text);
    return texts;
  }
  void expectNoCatchAll(const std::string& where) const {
    for (const MessageBoxRequest& box : boxes.boxes()) EXPECT_FALSE(isCatchAll(box.text)) << where << ": " << box.text;
  }

  // The press done; what it showed (its messages, then its window); a
  // press of a wrong value shows a message and changes nothing.
  std::string doPress(const Press& p) {
    p.set();
    if (p.window) makeActiveAsAPressWould(p.window());
    const int shown = boxes.count();
    const StateBeforePress before;
    p.press();
    std::string outcome;
    for (const std::string& text : messagesSince(shown)) outcome += "message: " + text + "\n";
    if (p.refused) {
      EXPECT_GT(boxes.count(), shown) << p.name << ": no message";
      EXPECT_EQ(before.changedBesidesTheChoiceOf(p.chooses ? p.chooses() : nullptr), "") << p.name;
    }
    return outcome + (p.shows ? p.shows() : controlsOf(p.window()));
  }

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

  FolderFiles atStart_;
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
