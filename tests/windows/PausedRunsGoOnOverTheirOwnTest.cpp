// A stopped run goes on only over its own state. For every ordered pair of
// the windows whose runs stop and go on (A stopped, a run of B started and
// stopped, A's "Продолжить"), and for what sets the observation window's
// run back ("JD = JD0", the observatory chosen again): either A goes on
// and ends with exactly what it shows when nothing came between, or its
// "Продолжить" is refused with a message that names what came between and
// the start to press instead; the refusal changes nothing, and that start
// runs.
#include <QCoreApplication>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/runtime/Clock.h"
#include "core/state/SharedState.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form22.h"
#include "setup/Form1.h"
#include "setup/Form11.h"
#include "setup/Form14.h"
#include "setup/Form20.h"
#include "statistics/Form19.h"
#include "tools/Form16.h"
#include "twobody/Form25.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/RunningWindows.h"
#include "windows/support/StateBeforePress.h"
#include "windows/support/WindowTest.h"

namespace {

void click(ui::Control& control) { ui::clickAsUser(control); }
void type(ui::TextBox& box, const std::string& text) { ui::typeAsUser(box, text); }

// `run` pressed, and `during` done once it has let events run `passes`
// times; a press that runs no loop leaves nothing pending.
void whileRunning(ui::CommandButton& run, int passes, const std::function<void()>& during) {
  pressWatchingPasses(run, [&](int pass) {
    if (pass == passes) during();
  });
}

constexpr const char* kAfterItsStop = "Расчет нельзя продолжить: после его остановки ";
constexpr const char* kAfterItsEnd = "Расчет нельзя продолжить: после его окончания ";
constexpr const char* kNoStoppedRun = "Расчет нельзя продолжить: в этом окне нет остановленного расчета. ";

// A coefficient of the perturbations of Mars set in the coefficient window.
void setMarsCoefficient(const std::string& value) {
  Form22& form = form22();
  form.Show();
  type(form.Text1[41], value);
  click(form.Command1);
}

// One road: the run of `paused` started and stopped (`stop`), then what
// comes between, then its "Продолжить" (`goOn`). `refusedFor`: what the
// refusal names, "" where the run goes on exactly as without what came
// between.
struct Road {
  std::string name;
  const RunningWindow* paused;
  std::function<void()> stop;
  std::function<void()> between;
  std::function<void()> goOn;
  std::string refusedFor;
  // What came between was another window setting shared values for itself,
  // which it has again once the paused run stopped.
  bool othersKeepTheirValues = false;
  // How a refusal opens.
  std::string refusalOpens = kAfterItsStop;
};

// The runs whose passes read nothing that B's run writes, or which put
// back what they read as they go on (the ellipse window), go on; the
// others are refused: without the refusal each of them gives another
// result, since B's run writes values A's passes read (the state vector,
// the clock, the step, the object, the observer, the end year and so on;
// the eclipse window's run the model's ephemeris date, the centre slot of
// the Moon's check and the Moon slot's longitude and mean distance, which
// the two-body run measures in).
bool goesOnAfter(const RunningWindow* paused, const RunningWindow* between) {
  if (paused == &running::stepping || paused == &running::ellipses || paused == &running::eclipses) return true;
  if (between == &running::eclipses) return paused == &running::orbitCheck || paused == &running::observations;
  if (between == &running::twoBodies) return paused == &running::observations;
  return paused == &running::observations && between == &running::ellipses;
}

std::vector<Road> roads() {
  std::vector<Road> all;
  for (const RunningWindow* a : running::all())
    for (const RunningWindow* b : running::all())
      if (a != b)
        all.push_back({a->name + "StoppedThen" + b->name + "Runs", a, a->startAndStop,
                       [b] {
                         b->prepare();
                         b->startAndStop();
                       },
                       a->goOn, goesOnAfter(a, b) ? "" : b->run});

  // The observation run to the end of its data, which the run reopens at
  // its first record: "JD = JD0" or the observatory chosen again (which
  // takes the end of the data back) would have "Продолжить" and "Сделать 1
  // шаг" count the file's observations again.
  Form10& (*observations)() = form10;
  const auto toItsEnd = [observations] { click(observations().Command1); };
  const auto startDateBack = [observations] { click(observations().Command18); };
  const auto observatoryAgain = [observations] { observations().Option9[1].setValue(true); };
  const auto stepThenGoOn = [observations] {
    click(observations().Command6);
    click(observations().Command5);
  };
  all.push_back({"Form10AtItsEndThenJDEqualsJD0", &running::observations, toItsEnd, startDateBack,
                 running::observations.goOn, "нажата кнопка \"JD = JD0\" (форма 10)", false, kAfterItsEnd});
  all.push_back({"Form10AtItsEndThenTheObservatoryChosenAgain", &running::observations, toItsEnd, observatoryAgain,
                 stepThenGoOn, "выбрана обсерватория (форма 10)", false, kAfterItsEnd});
  // Stopped inside the file: "JD = JD0" moves only the date boxes, which
  // the passes do not read; the observatory chosen again opens the same
  // text anew, in which the run goes on from where it stood.
  all.push_back({"Form10StoppedThenJDEqualsJD0", &running::observations, running::observations.startAndStop,
                 startDateBack, running::observations.goOn, ""});
  all.push_back({"Form10StoppedThenTheObservatoryChosenAgain", &running::observations,
                 running::observations.startAndStop, observatoryAgain, stepThenGoOn, ""});

  // Another window only set up, no run: the observation window's object,
  // date and end year, which the model run takes back while it goes on.
  all.push_back({"Form2StoppedThenForm10ChoosesItsObservatory", &running::model, running::model.startAndStop,
                 [] { running::observations.prepare(); }, running::model.goOn, "", true});

  // What changed none of a stopped run's reads is not named by its refusal;
  // another window's choice of its object is taken back.
  all.push_back({"Form10StoppedThenACoefficientSetThenForm16Runs", &running::observations,
                 running::observations.startAndStop,
                 [] {
                   setMarsCoefficient("0,01");
                   running::eclipses.prepare();
                   running::eclipses.startAndStop();
                 },
                 running::observations.goOn, ""});
  all.push_back({"Form1StoppedThenForm10Opened", &running::orbitCheck, running::orbitCheck.startAndStop,
                 [] { click(form1().Command20); }, running::orbitCheck.goOn, ""});
  all.push_back({"Form1StoppedThenForm10ChoosesGREN", &running::orbitCheck, running::orbitCheck.startAndStop,
                 [] { running::observations.prepare(); }, running::orbitCheck.goOn, ""});
  all.push_back({"Form20StoppedThenForm19Views", &running::moonCheck, running::moonCheck.startAndStop,
                 [] {
                   form19().Show();
                   click(form19().Command1);
                 },
                 running::moonCheck.goOn, ""});

  // A window with no stopped run: "Продолжить" names the start instead.
  const std::pair<const RunningWindow*, std::string> startsOf[] = {
      {&running::model, "\"Начать\""}, {&running::twoBodies, "\"Проверить параметры орбиты m1\""}};
  for (const auto& [w, start] : startsOf)
    all.push_back({w->name + "NeverStarted", w, [] {}, [] {}, w->goOn, start, false, kNoStoppedRun});
  return all;
}

// The program folder the runs read, and the program started afresh.
class RunningWindowsTest : public WindowTest {
 protected:
  void SetUp() override {
    previousSleep_ = setSleepHandler([](int) {});
    useTemporaryProgramFolder({"Dat", "Obs", "JPL"});
    addPlanFolders(0);
    const std::filesystem::path fixtures(CELVAN_FIXTURES_DIR);
    std::filesystem::copy_file(fixtures / ".." / ".." / "data" / "Dat" / "dL1.dat", programFile("Dat/dL1.dat"));
    std::filesystem::copy_file(fixtures / "observations" / "GREN4_G_100.txt", programFile("Obs/GREN4_G_100.txt"));
  }
  void TearDown() override {
    setSleepHandler(previousSleep_);
    WindowTest::TearDown();
  }

  // Every window closed and the program started afresh.
  static void startProgram() {
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    resetSharedState();
    form1().Show();
  }

  static void activate(ui::Form& window) {
    makeActiveAsAPressWould(window);
    ASSERT_EQ(ui::activeForm(), &window);
  }

  // Another observatory clicked, then GREN again, as the refusal's way on
  // says: a click on the chosen one would leave it as it is.
  static void chooseGreenwichAgainAsTheRefusalSays() {
    click(form10().Option9[2]);
    click(form10().Option9[1]);
  }

  // The texts of the messages shown since the boxes were cleared.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes.boxes()) texts.push_back(box.text);
    return texts;
  }

  std::function<void(int)> previousSleep_;
};

class PausedRuns : public RunningWindowsTest, public ::testing::WithParamInterface<Road> {};

TEST_P(PausedRuns, GoOnAsIfNothingCameBetweenOrAreRefused) {
  const Road& road = GetParam();
  const RunningWindow& paused = *road.paused;

  startProgram();
  paused.prepare();
  road.stop();
  boxes.clear();
  road.goOn();
  const std::string alone = paused.shows();
  const std::vector<std::string> aloneMessages = messages();

  startProgram();
  ui::Form& window = paused.prepare();
  road.stop();
  road.between();
  activate(window);
  boxes.clear();
  const StateBeforePress before({&window});
  // The object and the end year, which both runs read and neither writes.
  const auto othersValues = [] { return std::make_tuple(Main.SelectedObject, Main.EndYear); };

  const auto valuesBetween = othersValues();
  road.goOn();
  if (road.refusedFor.empty()) {
    EXPECT_EQ(messages(), aloneMessages);
    EXPECT_EQ(paused.shows(), alone);
    if (road.othersKeepTheirValues) {
      EXPECT_TRUE(othersValues() == valuesBetween);
    }
    return;
  }
  ASSERT_GE(boxes.count(), 1);
  for (const std::string& text : messages()) {
    EXPECT_EQ(text.rfind(road.refusalOpens, 0), 0u) << text;
    EXPECT_NE(text.find(road.refusedFor), std::string::npos) << text;
  }
  EXPECT_EQ(before.changed(), "");

  // The start the refusal names runs.
  const std::string refusal = boxes.last().text;
  if (refusal.find("Выберите обсерваторию заново") != std::string::npos) chooseGreenwichAgainAsTheRefusalSays();
  boxes.clear();
  paused.startAndStop();
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
}

INSTANTIATE_TEST_SUITE_P(EveryPairAndSetBack, PausedRuns, ::testing::ValuesIn(roads()),
                         [](const auto& info) { return info.param.name; });

// The two roads of the observation window's run that counted observations
// twice or over another window's bodies: the refusal, and the way on it
// names gives the run's own statistics.
TEST_F(PausedRuns, TheObservationRunStartedAgainAfterARefusalCountsEachObservationOnce) {
  startProgram();
  running::observations.prepare();
  click(form10().Command1);
  const std::string whole = running::observations.shows();

  running::observations.startAndStop();  // over the file the end of its data reopened
  running::model.prepare();
  running::model.startAndStop();
  boxes.clear();
  click(form10().Command5);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Расчет нельзя продолжить: после его остановки шел расчет модели (форма 2), и он пошел бы дальше уже не "
            "со своими данными. Выберите обсерваторию заново (другую, затем снова \"GREN\"): файл откроется с "
            "первой записи. Затем начните расчет кнопкой \"Начать\".");
  chooseGreenwichAgainAsTheRefusalSays();  // which puts the date boxes at the file's start
  type(form10().Text3, "10");
  click(form10().Command1);
  EXPECT_EQ(running::observations.shows(), whole);

  click(form10().Command18);
  boxes.clear();
  click(form10().Command5);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Расчет нельзя продолжить: после его окончания нажата кнопка \"JD = JD0\" (форма 10), и он пошел бы "
            "дальше уже не со своими данными. Начните расчет снова кнопкой \"Начать\".");
  click(form10().Command1);
  EXPECT_EQ(running::observations.shows(), whole);
}

// Another window's choice of its object while the model run goes leaves
// the run's course as it was, and that window keeps its choice.
TEST_F(PausedRuns, AModelRunKeepsItsCourseWhileAnotherWindowChoosesItsObject) {
  startProgram();
  running::model.prepare();
  click(form2().Command1);
  const std::string alone = running::model.shows();

  startProgram();
  running::model.prepare();
  whileRunning(form2().Command1, 3, [] {
    running::observations.prepare();
    click(form10().Option9[2]);  // PARI
    click(form10().Option9[1]);  // GREN
  });
  EXPECT_EQ(running::model.shows(), alone);
  EXPECT_EQ(Main.SelectedObject, 4);  // Mars, as the observation window chose it
}

// Another window's run started and stopped while the stepping or the
// eclipse run goes, before its stop or as it goes on, raises the shared
// stop flag for itself: the going run keeps its own course to what it
// shows with nothing between. Its own "Остановить" pressed while the other
// run goes still stops it.
TEST_F(PausedRuns, AGoingRunIsStoppedByItsOwnStopOnlyWhileAnotherWindowRuns) {
  struct Case {
    const RunningWindow* going;
    const RunningWindow* other;
    bool whileGoingOn;  // else before the stop
  };
  const Case cases[] = {{&running::stepping, &running::model, true},
                        {&running::stepping, &running::twoBodies, false},
                        {&running::eclipses, &running::ellipses, true},
                        {&running::eclipses, &running::stepping, false}};
  for (const Case& c : cases) {
    const RunningWindow& going = *c.going;
    SCOPED_TRACE(going.name + (c.whileGoingOn ? " going on, " : " going, ") + c.other->name + " runs");
    const auto stopAt = [&](int passes) -> std::function<void(int)> {
      return [&, passes](int pass) {
        if (pass == passes) click(going.stopButton());
      };
    };
    startProgram();
    going.prepare();
    pressWatchingPasses(going.startButton(), stopAt(2));
    pressWatchingPasses(going.goOnButton(), stopAt(kPassesOnGoingOn));
    const std::string alone = going.shows();

    startProgram();
    ui::Form& window = going.prepare();
    const auto otherRunsAtPass1 = [&](int last) -> std::function<void(int)> {
      return [&, last](int pass) {
        if (pass == 1) {
          c.other->prepare();
          c.other->startAndStop();
          activate(window);
        }
        if (pass == last) click(going.stopButton());
      };
    };
    pressWatchingPasses(going.startButton(), c.whileGoingOn ? stopAt(2) : otherRunsAtPass1(2));
    pressWatchingPasses(going.goOnButton(),
                        c.whileGoingOn ? otherRunsAtPass1(kPassesOnGoingOn) : stopAt(kPassesOnGoingOn));
    EXPECT_EQ(going.shows(), alone);
  }

  // The stepping run's own stop pressed while the model run goes inside it.
  startProgram();
  running::stepping.prepare();
  pressWatchingPasses(form11().Command5, [](int pass) {
    if (pass == 1) click(form11().Command6);
  });
  const std::string stoppedAtPass1 = running::stepping.shows();
  startProgram();
  running::stepping.prepare();
  pressWatchingPasses(form11().Command5, [](int pass) {
    if (pass == 1) {
      running::model.prepare();
      pressWatchingPasses(form2().Command1, [](int) { click(form11().Command6); });
    }
    if (pass == 3) click(form11().Command6);  // a stop it missed ends it later
  });
  EXPECT_EQ(running::stepping.shows(), stoppedAtPass1);
}

// A window closed and opened again has no run to go on with, nor has one
// whose only start was refused: its "Продолжить" (and the button that
// makes one pass) is refused, naming the start, and changes nothing.
TEST_F(PausedRuns, AWindowOpenedAgainDoesNotGoOnWithTheRunOfItsClosedSelf) {
  // Stopped at its first pass, closed by its title bar and shown again.
  const auto stoppedThenOpenedAgain = [](const RunningWindow& w, ui::Form& (*window)()) {
    return [&w, window] {
      w.prepare();
      w.startAndStop();
      ui::closeAsUser(window());
      w.prepare();
    };
  };
  ui::Form& (*steppingWindow)() = [] () -> ui::Form& { return form11(); };
  ui::Form& (*eclipseWindow)() = [] () -> ui::Form& { return form16(); };
  struct Case {
    std::string name;
    std::function<void()> runThenCloseAndOpenAgain;
    std::function<ui::Form&()> window;
    std::function<void()> goOn;
    std::string start;  // the button the refusal names
  };
  const Case cases[] = {
      {"Form2",
       [] {
         running::model.prepare();
         running::model.startAndStop();
         click(form2().Command8);
         running::observations.prepare();
         click(form1().Command1);
       },
       []() -> ui::Form& { return form2(); }, running::model.goOn, "\"Начать\""},
      {"Form10",
       [] {
         running::observations.prepare();
         click(form10().Command1);
         click(form10().Command14);
         click(form1().Command20);
       },
       []() -> ui::Form& { return form10(); }, running::observations.goOn, "\"Начать\""},
      {"Form11", stoppedThenOpenedAgain(running::stepping, steppingWindow), steppingWindow, running::stepping.goOn,
       "\"С шагом\""},
      {"Form16", stoppedThenOpenedAgain(running::eclipses, eclipseWindow), eclipseWindow, running::eclipses.goOn,
       "\"Начать\""},
      {"Form16OnePass", stoppedThenOpenedAgain(running::eclipses, eclipseWindow), eclipseWindow,
       [] { click(form16().Command6); }, "\"Начать\""},
      {"Form16AfterARefusedStart",
       [] {
         running::eclipses.prepare();
         type(form16().Text1, "3");  // the Earth, which is not observed
         click(form16().Command1);
       },
       eclipseWindow, running::eclipses.goOn, "\"Начать\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startProgram();
    c.runThenCloseAndOpenAgain();
    activate(c.window());
    boxes.clear();
    const StateBeforePress before({&c.window()});
    c.goOn();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.rfind(kNoStoppedRun, 0), 0u) << boxes.last().text;
    EXPECT_NE(boxes.last().text.find(c.start), std::string::npos) << boxes.last().text;
    EXPECT_EQ(before.changed(), "");
  }
}

// The observation run stopped inside its file wants the file opened again
// before "Начать" starts over it. Whether it stands inside is the window's
// own: other windows' runs before, around or after the stop leave the
// refusal as it is, and other runs' stops do not refuse a start over a
// file opened afresh. The way on gives the whole run.
TEST_F(PausedRuns, TheObservationRunStoppedInsideItsFileIsRefusedItsStartWhateverRanSince) {
  const auto stopAtThirdPass = [] {
    pressWatchingPasses(form10().Command1, [](int pass) {
      if (pass == 3) click(form10().Command4);
    });
  };
  startProgram();
  running::model.prepare();
  running::observations.prepare();
  boxes.clear();
  click(form10().Command1);
  const std::string whole = running::observations.shows();
  const std::vector<std::string> wholeMessages = messages();  // the lines passed over
  startProgram();
  running::model.prepare();
  running::observations.prepare();
  stopAtThirdPass();
  boxes.clear();
  click(form10().Command1);
  ASSERT_EQ(boxes.count(), 1);
  const std::string refusal = boxes.last().text;
  EXPECT_EQ(refusal.rfind("Надо открыть файл снова", 0), 0u) << refusal;

  struct Road {
    std::string name;
    std::function<void()> stopWithOthers;
  };
  const Road roads[] = {
      {"StoppedInsideAModelRunThatThenEnds",
       [&] {
         whileRunning(form2().Command1, 2, stopAtThirdPass);
       }},
      {"StoppedThenAModelRunToItsEnd",
       [&] {
         stopAtThirdPass();
         click(form2().Command1);
       }},
      {"StoppedThenAModelRunStartedAndStopped",
       [&] {
         stopAtThirdPass();
         running::model.startAndStop();
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    startProgram();
    running::model.prepare();
    running::observations.prepare();
    road.stopWithOthers();
    activate(form10());
    boxes.clear();
    const StateBeforePress before({&form10()});
    click(form10().Command1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(before.changed(), "");

    chooseGreenwichAgainAsTheRefusalSays();  // which puts the date boxes at the file's start
    type(form10().Text3, "10");
    boxes.clear();
    click(form10().Command1);
    EXPECT_EQ(messages(), wholeMessages);
    EXPECT_EQ(running::observations.shows(), whole);
  }

  // The file opened afresh, then a model run stopped: "Начать" runs.
  startProgram();
  running::model.prepare();
  running::observations.prepare();
  running::model.startAndStop();
  boxes.clear();
  click(form10().Command1);
  EXPECT_EQ(messages(), wholeMessages);
  EXPECT_EQ(running::observations.shows(), whole);
}

// An observatory chosen while the observation run goes would open a file
// under the run: the choice is refused, naming the run and how to stop it,
// the observatory in use stays on view, and the run ends as it ends alone.
TEST_F(PausedRuns, AnObservatoryChosenWhileTheObservationRunGoesIsRefusedAndTheRunKeepsItsFile) {
  startProgram();
  running::observations.prepare();
  boxes.clear();
  click(form10().Command1);
  const std::string alone = running::observations.shows();
  const std::vector<std::string> aloneMessages = messages();  // the lines passed over

  startProgram();
  running::observations.prepare();
  boxes.clear();
  std::string refusal;
  whileRunning(form10().Command1, 3, [this, &refusal] {
    click(form10().Option9[2]);  // PARI, whose file is missing
    click(form10().Option9[1]);  // GREN again, as the refusal of a missing file says
    refusal = boxes.count() == 1 ? boxes.last().text : "";
    EXPECT_TRUE(form10().Option9[1].Value());
  });
  EXPECT_EQ(running::observations.shows(), alone);
  EXPECT_NE(refusal.find("идет обработка наблюдений (форма 10)"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("\"Остановить\""), std::string::npos) << refusal;
  std::vector<std::string> shown = {refusal};
  shown.insert(shown.end(), aloneMessages.begin(), aloneMessages.end());
  EXPECT_EQ(messages(), shown);

  // Once the run stopped, the choice goes through again.
  boxes.clear();
  click(form10().Option9[2]);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text.rfind("Не найден файл", 0), 0u) << boxes.last().text;
}

// A model run shows what it shows alone after another window's check of an
// orbit, which measures in the same shared values of the first revolution
// (the node, the period) that the model run's drifts are measured from.
TEST_F(PausedRuns, AModelRunShowsWhatItShowsAloneAfterAnotherWindowsOrbitCheck) {
  startProgram();
  running::model.prepare();
  click(form2().Command1);
  const std::string alone = running::model.shows();
  for (const RunningWindow* check : {&running::orbitCheck, &running::moonCheck, &running::twoBodies}) {
    SCOPED_TRACE(check->name);
    startProgram();
    check->prepare();
    check->startAndStop();
    running::model.prepare();
    click(form2().Command1);
    EXPECT_EQ(running::model.shows(), alone);
  }
}

// The parameters loaded in the start-up window set the model's start
// back: a stopped model run does not go on over them.
TEST_F(PausedRuns, AModelRunDoesNotGoOnOverParametersLoadedAfterItsStop) {
  startProgram();
  running::model.prepare();
  running::model.startAndStop();
  click(form1().Command3);
  boxes.clear();
  const StateBeforePress before({&form2()});
  running::model.goOn();
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text.rfind(kAfterItsStop + std::string("нажата кнопка \"Загрузить параметры на\""), 0), 0u)
      << boxes.last().text;
  EXPECT_EQ(before.changed(), "");
}

// A coefficient set while a continued run goes stays as it was set once
// the run ends.
TEST_F(PausedRuns, ASettingMadeWhileAContinuedRunGoesStaysAsItWasSet) {
  startProgram();
  running::observations.prepare();
  running::observations.startAndStop();
  setMarsCoefficient("0,01");
  whileRunning(form10().Command5, 3, [] { setMarsCoefficient("0,02"); });
  EXPECT_EQ(Main.PlanetPerturbationCoefficients(1, 41), 0.02);
  EXPECT_EQ(form22().Text1[41].Text(), "0,02");
}

// A run going on, and another window's run started and stopped inside it
// at its first pass: the other's stop is its own, and the run goes on to
// exactly what it shows alone (to its end, or to the pass it is stopped at).
struct RunInside {
  const RunningWindow* going;
  const RunningWindow* inside;
};

class RunsInsideAGoingRun : public RunningWindowsTest, public ::testing::WithParamInterface<RunInside> {
 protected:
  // `going` stopped at its first pass, then going on with `inside` done at
  // its first pass.
  static std::string goesOnTo(const RunningWindow& going, const std::function<void()>& inside) {
    startProgram();
    going.prepare();
    going.startAndStop();
    pressWatchingPasses(going.goOnButton(), [&](int pass) {
      if (pass == 1) inside();
      if (!going.goesOnToItsEnd && pass == kPassesOnGoingOn) click(going.stopButton());
    });
    return going.shows();
  }
};

TEST_P(RunsInsideAGoingRun, StopOnlyThemselves) {
  const RunningWindow& going = *GetParam().going;
  const RunningWindow& inside = *GetParam().inside;
  const std::string alone = goesOnTo(going, [] {});
  EXPECT_EQ(goesOnTo(going,
                     [&inside] {
                       inside.prepare();
                       inside.startAndStop();
                     }),
            alone);
}

// Every window's run going on, with every other window's run inside it.
std::vector<RunInside> runsInside() {
  std::vector<RunInside> all;
  for (const RunningWindow* a : running::all())
    for (const RunningWindow* b : running::all())
      if (a != b) all.push_back({a, b});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Pairs, RunsInsideAGoingRun, ::testing::ValuesIn(runsInside()), [](const auto& info) {
  return info.param.going->name + "GoesOnWhile" + info.param.inside->name + "Runs";
});

}  // namespace
