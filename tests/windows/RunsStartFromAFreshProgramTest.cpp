// Every run starts from a fresh program's working values: what an earlier
// run left in the values a run keeps between its steps (its counters, the
// values of its previous pass or revolution) changes nothing of what the
// run shows. A stopped run goes on when nothing it reads was set anew by
// the user; a refused load or start changes nothing and names the box it
// refuses.
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/state/SharedState.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "setup/Form1.h"
#include "setup/Form11.h"
#include "setup/Form14.h"
#include "setup/Form20.h"
#include "setup/Form4.h"
#include "tools/Form16.h"
#include "twobody/Form25.h"
#include "windows/support/PressCatalogue.h"
#include "windows/support/ProgramFolderFiles.h"
#include "windows/support/RunningWindows.h"
#include "windows/support/WindowTest.h"

namespace {

// Every window closed and the program started afresh.
void startProgram() {
  ui::unloadAllForms();
  ui::destroyUnloadedForms();
  resetSharedState();
  form1().Show();
}

class FreshProgramRuns : public WindowTest {
 protected:
  void SetUp() override {
    useTemporaryProgramFolder({"Dat", "Obs", "JPL"});
    addPlanFolders(0);
    const std::filesystem::path fixtures(CELVAN_FIXTURES_DIR);
    std::filesystem::copy_file(fixtures / ".." / ".." / "data" / "Dat" / "dL1.dat", programFile("Dat/dL1.dat"));
    std::filesystem::copy_file(fixtures / "observations" / "GREN4_G_100.txt", programFile("Obs/GREN4_G_100.txt"));
  }

  // The messages shown since the boxes were cleared.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes.boxes()) texts.push_back(box.text);
    return texts;
  }

  // The files `road` wrote or changed, with their bytes.
  FolderFiles filesWrittenBy(const std::function<void()>& road) const {
    const FolderFiles before = programFolderFiles(folder_);
    road();
    FolderFiles written;
    for (const auto& [path, bytes] : programFolderFiles(folder_))
      if (!before.contains(path) || before.at(path) != bytes) written[path] = bytes;
    for (const auto& [path, bytes] : written) std::filesystem::remove(programFile(path));
    return written;
  }
};

// A stopped run and form 1 closed by its title bar and shown again, which
// loads the start-up date's parameters as at the program's start, the
// values the run started from: the run goes on as if form 1 had stayed.
class StoppedRunsAfterForm1ShownAgain : public FreshProgramRuns,
                                        public ::testing::WithParamInterface<const RunningWindow*> {};

TEST_P(StoppedRunsAfterForm1ShownAgain, GoOnAsIfItHadStayed) {
  const RunningWindow& paused = *GetParam();
  startProgram();
  paused.prepare();
  paused.startAndStop();
  boxes.clear();
  paused.goOn();
  const std::string alone = paused.shows();
  const std::vector<std::string> aloneMessages = messages();

  startProgram();
  paused.prepare();
  paused.startAndStop();
  ui::closeAsUser(form1());
  ASSERT_FALSE(ui::isFormLoaded<Form1>());
  form1().Show();
  boxes.clear();
  paused.goOn();
  EXPECT_EQ(messages(), aloneMessages);
  EXPECT_EQ(paused.shows(), alone);
}

INSTANTIATE_TEST_SUITE_P(Windows, StoppedRunsAfterForm1ShownAgain,
                         ::testing::Values(&running::model, &running::stepping, &running::eclipses,
                                           &running::moonCheck, &running::twoBodies),
                         [](const auto& info) { return info.param->name; });

// A start of another window refused by a box after it has set the working
// values afresh (form 20's check, form 14's comparison), or before (form
// 25's run), puts them back: a stopped run goes on as if the press had not
// been made.
class StoppedRunsAfterARefusedStart : public FreshProgramRuns,
                                      public ::testing::WithParamInterface<const RunningWindow*> {};

TEST_P(StoppedRunsAfterARefusedStart, GoOnAsIfItHadNotBeenPressed) {
  struct Refused {
    int form;
    std::function<void()> press;
  };
  const std::vector<Refused> refusals = {
      {20, [] { form20().Show(); type(form20().Text44, "скорость"); click(form20().Command1); }},
      {25, [] { form25().Show(); type(form25().Text6, "масштаб"); click(form25().Command1); }},
      {14, [] { form14().Show(); type(form14().Text1, "радиус"); click(form14().Command1); }},
  };
  const RunningWindow& paused = *GetParam();
  startProgram();
  paused.prepare();
  paused.startAndStop();
  boxes.clear();
  paused.goOn();
  const std::string alone = paused.shows();
  const std::vector<std::string> aloneMessages = messages();

  for (const Refused& refused : refusals) {
    if (refused.form == paused.form) continue;
    SCOPED_TRACE("refused start of form " + std::to_string(refused.form));
    startProgram();
    paused.prepare();
    paused.startAndStop();
    boxes.clear();
    refused.press();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_NE(boxes.last().text.find("правильно данные"), std::string::npos) << boxes.last().text;
    boxes.clear();
    paused.goOn();
    EXPECT_EQ(messages(), aloneMessages);
    EXPECT_EQ(paused.shows(), alone);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, StoppedRunsAfterARefusedStart,
                         ::testing::Values(&running::model, &running::orbitCheck, &running::moonCheck,
                                           &running::twoBodies, &running::eclipses, &running::stepping),
                         [](const auto& info) { return info.param->name; });

// A load of form 1 refused for a mistyped year leaves the series of a
// model run as it is without it: its header names the source of the
// parameters it ran from, not the option chosen for the refused load.
TEST_F(FreshProgramRuns, ARefusedLoadLeavesTheSeriesHeaderAsItWas) {
  const auto modelRunWithItsSeries = [] {
    running::model.prepare();
    setTicked(form2().Check20, true);
    click(form2().Command1);
  };
  startProgram();
  const FolderFiles alone = filesWrittenBy(modelRunWithItsSeries);
  ASSERT_FALSE(alone.empty());

  startProgram();
  click(form1().Option9);  // "параметры и данные JPL2 (J2000)"
  type(form1().Text34, "18о1");
  boxes.clear();
  click(form1().Command3);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(filesWrittenBy(modelRunWithItsSeries), alone);
}

// A year of form 1 or an end year of form 2 that is no number is refused
// naming its box; an end year before the start in the run's direction of
// time is refused naming the box too, where "Начать" did nothing.
TEST_F(FreshProgramRuns, ARefusedStartOrLoadNamesItsBox) {
  startProgram();
  type(form1().Text34, "18о1");
  boxes.clear();
  click(form1().Command3);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_NE(boxes.last().text.find("\"год\""), std::string::npos) << boxes.last().text;

  struct EndYear {
    std::string typed;
    bool backward;
  };
  for (const EndYear& end : {EndYear{"2ooo", false}, EndYear{"1700", false}, EndYear{"1900", true}}) {
    SCOPED_TRACE(end.typed);
    startProgram();
    type(form1().Text34, "1801");
    click(form1().Command3);
    running::model.prepare();
    type(form2().Text40, end.typed);
    if (end.backward) click(form2().Option2);
    boxes.clear();
    click(form2().Command1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_NE(boxes.last().text.find("\"эксперимент закончить в ... году\""), std::string::npos)
        << boxes.last().text;
  }
}

// A run of `window` to the pass at which "Остановить" is pressed (0: to its
// own end, for a run that ends by itself).
struct RunTo {
  const RunningWindow* window;
  int stopAtPass;
};

void runTo(const RunTo& run) {
  pressWatchingPasses(run.window->startButton(), [&](int pass) {
    if (pass == run.stopAtPass) ui::clickAsUser(run.window->stopButton());
  });
}

// Every window but form 1 closed.
void closeAllButForm1() {
  for (ui::Form* window : ui::loadedForms())
    if (window != &form1()) window->Unload();
  ui::destroyUnloadedForms();
}

// A check of an orbit shows, after a model run to its end (with or without
// form 1's load between), what it shows in a fresh program: the model run
// leaves its step counter and its values of the last revolution, and the
// check starts from a fresh program's.
TEST_F(FreshProgramRuns, AnOrbitCheckAfterAModelRunShowsWhatItShowsInAFreshProgram) {
  for (const RunningWindow* check : {&running::orbitCheck, &running::moonCheck}) {
    SCOPED_TRACE(check->name);
    const RunTo checkRun{check, 12};
    startProgram();
    check->prepare();
    runTo(checkRun);
    const std::string fresh = check->shows();
    for (const bool loadBetween : {false, true}) {
      SCOPED_TRACE(loadBetween);
      startProgram();
      running::model.prepare();
      click(form2().Command1);
      if (loadBetween) click(form1().Command3);
      check->prepare();
      runTo(checkRun);
      EXPECT_EQ(check->shows(), fresh);
    }
  }
}

// Runs before the run under test, each as a user makes it: a window set
// for a short run, its run started and stopped at a pass.
struct RunBefore {
  std::string name;
  std::function<void()> road;
};

RunBefore runOf(const RunningWindow& window, int stopAtPass) {
  return {window.name, [&window, stopAtPass] {
            window.prepare();
            runTo({&window, stopAtPass});
          }};
}

// Form 1's orbit check of Mercury with its centre held still ("при
// Vsol=const"), form 20 open beside it (its load would set its own way).
const RunBefore orbitCheckWithItsCentreHeld{"Form1OrbitCheckWithItsCentreHeld", [] {
                                              form20().Show();
                                              running::orbitCheck.prepare();
                                              ui::clickAsUser(form1().Check5);
                                              runTo({&running::orbitCheck, 12});
                                            }};

// What `run` shows after each of `before` (with form 1's "Загрузить
// параметры на" between and without) equals what it shows in a fresh
// program.
void expectAsInAFreshProgram(const RunTo& run, const std::vector<RunBefore>& before) {
  const auto shownByTheRun = [&run] {
    run.window->prepare();
    runTo(run);
    return run.window->shows();
  };
  startProgram();
  const std::string fresh = shownByTheRun();
  for (const RunBefore& earlier : before)
    for (const bool loadBetween : {false, true}) {
      SCOPED_TRACE(earlier.name + (loadBetween ? ", then form 1's load" : ""));
      startProgram();
      earlier.road();
      if (loadBetween) ui::clickAsUser(form1().Command3);
      EXPECT_EQ(shownByTheRun(), fresh);
    }
}

// The two-body run without its window's "Задать" runs the pair its window
// set last, and in a window opened afresh the pair of a fresh program:
// never the object and the centre another window's run chose. After form
// 1's orbit check, form 20's Moon check or form 11's stepping, and after
// the window itself was closed with a pair of its own and opened again, it
// shows what it shows in a fresh program.
TEST_F(FreshProgramRuns, ATwoBodyRunWithoutItsPairShowsWhatItShowsInAFreshProgram) {
  const RunBefore ownPairClosed{"Form25WithMarsClosed", [] {
                                  Form25& form = form25();
                                  form.Show();
                                  ui::clickAsUser(form.Check14);  // Ser0
                                  ui::typeAsUser(form.Text12, "4");
                                  ui::clickAsUser(form.Command6);
                                  runTo({&running::twoBodies, 3});
                                  ui::closeAsUser(form);
                                }};
  expectAsInAFreshProgram(
      {&running::twoBodiesWithoutTheirPair, 3},
      {runOf(running::orbitCheck, 12), runOf(running::moonCheck, 3), runOf(running::stepping, 3), ownPairClosed});
}

// A two-body run started again without "Задать" runs the pair the window's
// "Задать" set last, whatever another window's run chose meanwhile.
TEST_F(FreshProgramRuns, ATwoBodyRunStartedAgainRunsThePairItsWindowSetLast) {
  const auto marsSet = [] {
    Form25& form = form25();
    form.Show();
    ui::clickAsUser(form.Check14);  // Ser0
    ui::typeAsUser(form.Text12, "4");
    ui::clickAsUser(form.Command6);
  };
  startProgram();
  marsSet();
  runTo({&running::twoBodies, 3});
  const std::string alone = running::twoBodies.shows();

  startProgram();
  marsSet();
  runTo({&running::twoBodies, 2});
  runOf(running::orbitCheck, 12).road();
  runTo({&running::twoBodies, 3});
  EXPECT_EQ(running::twoBodies.shows(), alone);
}

// The Moon check without its window's "Задать" starts from the start data
// and the reference of a fresh program, with the Earth accelerated by the
// Moon as its window has it: after form 1's orbit check, with its centre
// held still or not, and after a two-body run, stopped at its 1500th pass
// it shows what it shows in a fresh program.
TEST_F(FreshProgramRuns, AMoonCheckWithoutItsPairShowsWhatItShowsInAFreshProgram) {
  expectAsInAFreshProgram({&running::moonCheckWithoutItsPair, 1500},
                          {runOf(running::orbitCheck, 12), orbitCheckWithItsCentreHeld, runOf(running::twoBodies, 3)});
}

// The system velocity is shared in km/s. A two-body run with "VXsys, км/с"
// 5 leaves the model run and form 1's orbit check as the system velocity of
// 5 km/s set by form 4's "Задать скорость системе" leaves them: the model
// run writes the same coordinates file (its header states the velocity),
// and the check shows the same at its 12th pass.
TEST_F(FreshProgramRuns, ATwoBodyRunLeavesTheSystemVelocityInKilometresPerSecond) {
  const auto laterRuns = [this] {
    const FolderFiles written = filesWrittenBy([] {
      presses::modelWritingCoordinates().prepare();
      ui::clickAsUser(form2().Command1);
    });
    running::orbitCheck.prepare();
    runTo({&running::orbitCheck, 12});
    return written.at("Dat/Celvan1XYZ1.txt") + running::orbitCheck.shows();
  };
  startProgram();
  Form4& velocity = form4();
  velocity.Show();
  for (auto [box, typed] :
       {std::pair{&velocity.Text1, "5"}, std::pair{&velocity.Text2, "0"}, std::pair{&velocity.Text3, "0"}})
    ui::typeAsUser(*box, typed);
  ui::clickAsUser(velocity.Command1);
  const std::string setInForm4 = laterRuns();

  startProgram();
  running::twoBodies.prepare();
  ui::typeAsUser(form25().Text31, "5");
  runTo({&running::twoBodies, 3});
  EXPECT_EQ(laterRuns(), setInForm4);
}

// Runs after runs, by fixed seeds: two or three runs of the run windows
// (forms 20 and 25 also without their "Задать"), each to its end or stopped
// at a pass; then every window but form 1 closed, or only the last run's
// own window, the others left open; form 1's "Загрузить параметры на" of
// one date, then a last run B: B shows, and says, exactly what it does
// after the same load in a fresh program.
class RunsAfterRuns : public FreshProgramRuns, public ::testing::WithParamInterface<unsigned> {
 protected:
  static RunTo drawnRun(std::mt19937& draw) {
    static const std::vector<const RunningWindow*> windows = [] {
      std::vector<const RunningWindow*> all = running::all();
      all.push_back(&running::moonCheckWithoutItsPair);
      all.push_back(&running::twoBodiesWithoutTheirPair);
      return all;
    }();
    const RunningWindow* window = windows[std::uniform_int_distribution<std::size_t>(0, windows.size() - 1)(draw)];
    // A run that ends by itself runs to its end every other time: its end
    // leaves what a stop at a pass does not (a step counter between passes).
    if (window->goesOnToItsEnd && std::bernoulli_distribution(0.5)(draw)) return {window, 0};
    return {window, std::uniform_int_distribution<int>(1, 12)(draw)};
  }

  // The last run after the load of 1850 and what it showed; the windows of
  // the runs before closed, or only the last run's own (so that it opens
  // afresh) with the others left open.
  std::string lastRunAfterTheLoad(const RunTo& last, bool othersLeftOpen) {
    if (othersLeftOpen)
      closeTheWindowOf(*last.window);
    else
      closeAllButForm1();
    type(form1().Text34, "1850");
    click(form1().Command3);
    last.window->prepare();
    boxes.clear();
    runTo(last);
    std::string shown;
    for (const std::string& text : messages()) shown += "message: " + text + "\n";
    return shown + last.window->shows();
  }

  // The window of `run` closed (but form 1), with the plan window that the
  // observation window's run takes its values from.
  static void closeTheWindowOf(const RunningWindow& run) {
    for (ui::Form* window : ui::loadedForms())
      if (isWindowOf(run.form, window)) window->Unload();
    ui::destroyUnloadedForms();
  }
  static bool isWindowOf(int form, ui::Form* window) {
    switch (form) {
      case 2:
        return dynamic_cast<Form2*>(window) != nullptr;
      case 10:
        return dynamic_cast<Form10*>(window) != nullptr || dynamic_cast<Form13*>(window) != nullptr;
      case 11:
        return dynamic_cast<Form11*>(window) != nullptr;
      case 14:
        return dynamic_cast<Form14*>(window) != nullptr;
      case 16:
        return dynamic_cast<Form16*>(window) != nullptr;
      case 20:
        return dynamic_cast<Form20*>(window) != nullptr;
      case 25:
        return dynamic_cast<Form25*>(window) != nullptr;
      default:
        return false;
    }
  }
};

TEST_P(RunsAfterRuns, EndAsTheLastRunInAFreshProgram) {
  std::mt19937 draw(GetParam());
  std::vector<RunTo> before;
  for (int n = std::uniform_int_distribution<int>(2, 3)(draw); n > 0; --n) before.push_back(drawnRun(draw));
  const RunTo last = drawnRun(draw);
  const bool othersLeftOpen = std::bernoulli_distribution(0.5)(draw);
  std::string road;
  for (const RunTo& run : before) road += run.window->name + "@" + std::to_string(run.stopAtPass) + " ";
  SCOPED_TRACE(road + (othersLeftOpen ? "(left open) " : "") + "then " + last.window->name + "@" +
               std::to_string(last.stopAtPass));

  startProgram();
  const std::string fresh = lastRunAfterTheLoad(last, false);
  startProgram();
  for (const RunTo& run : before) {
    run.window->prepare();
    runTo(run);
  }
  EXPECT_EQ(lastRunAfterTheLoad(last, othersLeftOpen), fresh);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RunsAfterRuns, ::testing::Range(1u, 151u));

}  // namespace
