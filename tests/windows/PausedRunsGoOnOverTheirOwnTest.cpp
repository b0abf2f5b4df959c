// A stopped run goes on only over its own state. For every ordered pair of
// the windows whose runs stop and go on (A stopped, a run of B started and
// stopped, A's "Продолжить"), and for what sets the observation window's
// run back ("JD = JD0", the observatory chosen again): either A goes on
// and ends with exactly what it shows when nothing came between, or its
// "Продолжить" is refused with a message that names what came between and
// the start to press instead; the refusal changes nothing, and that start
// runs.
#include <QCoreApplication>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <initializer_list>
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
#include "windows/support/StateBeforePress.h"
#include "windows/support/WindowTest.h"

namespace {

void click(ui::Control& control) { ui::clickAsUser(control); }
void type(ui::TextBox& box, const std::string& text) { ui::typeAsUser(box, text); }
void tick(ui::CheckBox& box, bool ticked) {
  if ((box.Value() == 1) != ticked) click(box);
}

// `start` pressed, and `stop` at the first pass at which the run lets
// events run: the run stops after its first pass or two.
void startAndStopAtFirstPass(ui::CommandButton& start, ui::CommandButton& stop) {
  pressAtNextPass(stop);
  click(start);
}

// `run` pressed, and `during` done once it has let events run `passes`
// times; a press that runs no loop leaves nothing pending.
void whileRunning(ui::CommandButton& run, int passes, const std::function<void()>& during) {
  int seen = 0;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (++seen == passes) during();
  });
  watcher.start(0);
  click(run);
  watcher.stop();
}

void goOnForPasses(ui::CommandButton& goOn, ui::CommandButton& stop, int passes) {
  whileRunning(goOn, passes, [&stop] { click(stop); });
}

constexpr int kPassesOnGoingOn = 4;

// The texts of the boxes a run shows its results in, joined.
template <class Window>
std::string shownIn(const Window& form, std::initializer_list<ui::TextBox Window::*> boxes) {
  std::string text;
  for (auto box : boxes) text += (form.*box).Text() + "|";
  return text;
}

// A window whose run stops and goes on, driven as a user drives it.
struct RunningWindow {
  std::string name;
  // Its run as a refused "Продолжить" of another window names it.
  std::string run;
  // The window opened and set for a short run.
  std::function<ui::Form&()> prepare;
  // Its run started and stopped at its first pass.
  std::function<void()> startAndStop;
  // "Продолжить": to the end of a run that ends by itself, a few passes of
  // one that runs until it is stopped.
  std::function<void()> goOn;
  // What the run shows.
  std::function<std::string()> shows;
};

const RunningWindow kOrbitCheck{
    "Form1OrbitCheck",
    "шла проверка параметров орбиты (форма 1)",
    []() -> ui::Form& {
      Form1& form = form1();
      click(form.Option1[1]);  // Mercury
      type(form.Text30, "86400");
      type(form.Text29, "5");
      return form;
    },
    [] { startAndStopAtFirstPass(form1().Command13, form1().Command5); },
    [] { goOnForPasses(form1().Command6, form1().Command5, kPassesOnGoingOn); },
    [] {
      return shownIn(form1(),
                     {&Form1::Text8, &Form1::Text9, &Form1::Text12, &Form1::Text13, &Form1::Text14, &Form1::Text15,
                      &Form1::Text16, &Form1::Text17, &Form1::Text18, &Form1::Text19, &Form1::Text20, &Form1::Text21,
                      &Form1::Text27, &Form1::Text35, &Form1::Text36, &Form1::Text37, &Form1::Text40});
    }};

const RunningWindow kModel{
    "Form2",
    "шел расчет модели (форма 2)",
    []() -> ui::Form& {
      click(form1().Command1);
      Form2& form = form2();
      form.Show();
      type(form.Text38, "86400");
      type(form.Text37, "10");
      type(form.Text40, "1801");
      return form;
    },
    [] { startAndStopAtFirstPass(form2().Command1, form2().Command4); },
    [] { click(form2().Command5); },
    [] {
      // Every box the run shows but the real time it took (Text50).
      return shownIn(form2(),
                     {&Form2::Text1,  &Form2::Text2,  &Form2::Text3,  &Form2::Text4,  &Form2::Text6,  &Form2::Text7,
                      &Form2::Text10, &Form2::Text14, &Form2::Text15, &Form2::Text16, &Form2::Text18, &Form2::Text19,
                      &Form2::Text20, &Form2::Text22, &Form2::Text23, &Form2::Text24, &Form2::Text25, &Form2::Text26,
                      &Form2::Text27, &Form2::Text28, &Form2::Text29, &Form2::Text31, &Form2::Text32, &Form2::Text33,
                      &Form2::Text34, &Form2::Text41, &Form2::Text42, &Form2::Text43, &Form2::Text44, &Form2::Text46,
                      &Form2::Text47, &Form2::Text48, &Form2::Text49});
    }};

// GREN chosen for Mars (tests/fixtures/observations), the run from October
// 2004 to the end of the file.
const RunningWindow kObservations{"Form10",
                                  "шла обработка наблюдений (форма 10)",
                                  []() -> ui::Form& {
                                    Form10& form = showMarsRunOverGreenwich();
                                    type(form.Text3, "10");
                                    tick(form.Check4, true);  // без анимации
                                    return form;
                                  },
                                  [] { startAndStopAtFirstPass(form10().Command1, form10().Command4); },
                                  [] { click(form10().Command5); },
                                  [] {
                                    return shownIn(
                                        form10(), {&Form10::Text9, &Form10::Text10, &Form10::Text11, &Form10::Text12,
                                                   &Form10::Text13, &Form10::Text23, &Form10::Text60, &Form10::Text78});
                                  }};

const RunningWindow kStepping{
    "Form11",
    "шел расчет \"С шагом\" (форма 11)",
    []() -> ui::Form& {
      Form11& form = form11();
      form.Show();
      type(form.Text9, "3");
      return form;
    },
    [] { startAndStopAtFirstPass(form11().Command5, form11().Command6); },
    [] { goOnForPasses(form11().Command7, form11().Command6, kPassesOnGoingOn); },
    [] {
      return shownIn(form11(), {&Form11::Text10, &Form11::Text23, &Form11::Text24, &Form11::Text25, &Form11::Text26,
                                &Form11::Text27, &Form11::Text28, &Form11::Text29, &Form11::Text30, &Form11::Text31,
                                &Form11::Text33, &Form11::Text37, &Form11::Text43, &Form11::Text47});
    }};

const RunningWindow kEllipses{"Form14",
                              "шел расчет эллипса и эксцентра (форма 14)",
                              []() -> ui::Form& {
                                Form14& form = form14();
                                form.Show();
                                return form;
                              },
                              [] { startAndStopAtFirstPass(form14().Command1, form14().Command4); },
                              [] { goOnForPasses(form14().Command5, form14().Command4, kPassesOnGoingOn); },
                              [] {
                                return shownIn(form14(),
                                               {&Form14::Text11, &Form14::Text12, &Form14::Text13, &Form14::Text14,
                                                &Form14::Text15, &Form14::Text16, &Form14::Text17});
                              }};

const RunningWindow kEclipses{
    "Form16",
    "шел расчет (форма 16)",
    []() -> ui::Form& {
      Form16& form = form16();
      form.Show();
      click(form.Option9[2]);  // JPL0
      return form;
    },
    [] {
      tick(form16().Check1, true);  // Start+Stop: one pass
      click(form16().Command1);
      tick(form16().Check1, false);
    },
    [] { goOnForPasses(form16().Command5, form16().Command4, kPassesOnGoingOn); },
    [] {
      return shownIn(form16(), {&Form16::Text2, &Form16::Text3, &Form16::Text4, &Form16::Text5, &Form16::Text9,
                                &Form16::Text16, &Form16::Text17, &Form16::Text18, &Form16::Text19, &Form16::Text28,
                                &Form16::Text29, &Form16::Text30, &Form16::Text31, &Form16::Text41, &Form16::Text51});
    }};

const RunningWindow kMoonCheck{
    "Form20",
    "шла проверка параметров орбиты Луны (форма 20)",
    []() -> ui::Form& {
      Form20& form = form20();
      form.Show();
      click(form.Command6);
      return form;
    },
    [] { startAndStopAtFirstPass(form20().Command1, form20().Command2); },
    [] { goOnForPasses(form20().Command3, form20().Command2, kPassesOnGoingOn); },
    [] {
      return shownIn(form20(), {&Form20::Text2,  &Form20::Text3,  &Form20::Text6,  &Form20::Text12, &Form20::Text13,
                                &Form20::Text17, &Form20::Text18, &Form20::Text19, &Form20::Text20, &Form20::Text25,
                                &Form20::Text27, &Form20::Text28, &Form20::Text29, &Form20::Text30, &Form20::Text37,
                                &Form20::Text38, &Form20::Text39, &Form20::Text41, &Form20::Text42, &Form20::Text43});
    }};

const RunningWindow kTwoBodies{
    "Form25",
    "шел расчет задачи двух тел (форма 25)",
    []() -> ui::Form& {
      Form25& form = form25();
      form.Show();
      click(form.Command6);
      return form;
    },
    [] { startAndStopAtFirstPass(form25().Command1, form25().Command2); },
    [] { goOnForPasses(form25().Command3, form25().Command2, kPassesOnGoingOn); },
    [] {
      return shownIn(form25(), {&Form25::Text11, &Form25::Text13, &Form25::Text14, &Form25::Text15, &Form25::Text16,
                                &Form25::Text17, &Form25::Text18, &Form25::Text19, &Form25::Text20, &Form25::Text25,
                                &Form25::Text27, &Form25::Text28, &Form25::Text29, &Form25::Text30, &Form25::Text33,
                                &Form25::Text34, &Form25::Text35, &Form25::Text38, &Form25::Text39, &Form25::Text40,
                                &Form25::Text41, &Form25::Text42});
    }};

const std::vector<const RunningWindow*> kRunningWindows = {&kOrbitCheck, &kModel,    &kObservations, &kStepping,
                                                           &kEllipses,   &kEclipses, &kMoonCheck,    &kTwoBodies};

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
  if (paused == &kStepping || paused == &kEllipses || paused == &kEclipses) return true;
  if (between == &kEclipses) return paused == &kOrbitCheck || paused == &kObservations;
  if (between == &kTwoBodies) return paused == &kObservations;
  return paused == &kObservations && between == &kEllipses;
}

std::vector<Road> roads() {
  std::vector<Road> all;
  for (const RunningWindow* a : kRunningWindows)
    for (const RunningWindow* b : kRunningWindows)
      if (a != b)
        all.push_back({a->name + "StoppedThen" + b->name + "Runs", a, a->startAndStop,
                       [b] {
                         b->prepare();
                         b->startAndStop();
                       },
                       a->goOn, goesOnAfter(a, b) ? "" : b->run});

  // The observation run to the end of its data, which the run reopens at
  // its first record: "JD = JD0" or the observatory chosen again would have
  // "Продолжить" and "Сделать 1 шаг" count the file's observations again.
  Form10& (*observations)() = form10;
  const auto toItsEnd = [observations] { click(observations().Command1); };
  const auto startDateBack = [observations] { click(observations().Command18); };
  const auto observatoryAgain = [observations] { observations().Option9[1].setValue(true); };
  const auto stepThenGoOn = [observations] {
    click(observations().Command6);
    click(observations().Command5);
  };
  all.push_back({"Form10AtItsEndThenJDEqualsJD0", &kObservations, toItsEnd, startDateBack, kObservations.goOn,
                 "нажата кнопка \"JD = JD0\" (форма 10)", false, kAfterItsEnd});
  all.push_back({"Form10AtItsEndThenTheObservatoryChosenAgain", &kObservations, toItsEnd, observatoryAgain,
                 stepThenGoOn, "выбрана обсерватория (форма 10)", false, kAfterItsEnd});
  // Stopped inside the file: "JD = JD0" moves only the date boxes, which
  // the passes do not read; the observatory chosen again opens the file at
  // its first record.
  all.push_back({"Form10StoppedThenJDEqualsJD0", &kObservations, kObservations.startAndStop, startDateBack,
                 kObservations.goOn, ""});
  all.push_back({"Form10StoppedThenTheObservatoryChosenAgain", &kObservations, kObservations.startAndStop,
                 observatoryAgain, stepThenGoOn, "выбрана обсерватория (форма 10)"});

  // Another window only set up, no run: the observation window's object,
  // date and end year, which the model run takes back while it goes on.
  all.push_back({"Form2StoppedThenForm10ChoosesItsObservatory", &kModel, kModel.startAndStop,
                 [] { kObservations.prepare(); }, kModel.goOn, "", true});

  // What changed none of a stopped run's reads is not named by its refusal;
  // another window's choice of its object is taken back.
  all.push_back({"Form10StoppedThenACoefficientSetThenForm16Runs", &kObservations, kObservations.startAndStop,
                 [] {
                   setMarsCoefficient("0,01");
                   kEclipses.prepare();
                   kEclipses.startAndStop();
                 },
                 kObservations.goOn, ""});
  all.push_back({"Form1StoppedThenForm10Opened", &kOrbitCheck, kOrbitCheck.startAndStop,
                 [] { click(form1().Command20); }, kOrbitCheck.goOn, ""});
  all.push_back({"Form1StoppedThenForm10ChoosesGREN", &kOrbitCheck, kOrbitCheck.startAndStop,
                 [] { kObservations.prepare(); }, kOrbitCheck.goOn, ""});
  all.push_back({"Form20StoppedThenForm19Views", &kMoonCheck, kMoonCheck.startAndStop,
                 [] {
                   form19().Show();
                   click(form19().Command1);
                 },
                 kMoonCheck.goOn, ""});

  // A window with no stopped run: "Продолжить" names the start instead.
  const std::pair<const RunningWindow*, std::string> startsOf[] = {{&kModel, "\"Начать\""},
                                                                   {&kTwoBodies, "\"Проверить параметры орбиты m1\""}};
  for (const auto& [w, start] : startsOf)
    all.push_back({w->name + "NeverStarted", w, [] {}, [] {}, w->goOn, start, false, kNoStoppedRun});
  return all;
}

class PausedRuns : public WindowTest, public ::testing::WithParamInterface<Road> {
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

  // The window made the active one, as the user's press on it makes it,
  // so that what its activation sets is not taken for what the press did.
  // The clicks of the test leave the window system's active window where
  // it was: another window is activated first, so that this one's
  // activation comes (once the window system's events have come).
  static void activate(ui::Form& window) {
    for (ui::Form* other : ui::loadedForms())
      if (other != &window) {
        ui::activateAsUser(*other);
        break;
      }
    ui::activateAsUser(window);
    for (int events = 0; events < 10 && ui::activeForm() != &window; ++events) QCoreApplication::processEvents();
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
  kObservations.prepare();
  click(form10().Command1);
  const std::string whole = kObservations.shows();

  kObservations.startAndStop();  // over the file the end of its data reopened
  kModel.prepare();
  kModel.startAndStop();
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
  EXPECT_EQ(kObservations.shows(), whole);

  click(form10().Command18);
  boxes.clear();
  click(form10().Command5);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Расчет нельзя продолжить: после его окончания нажата кнопка \"JD = JD0\" (форма 10), и он пошел бы "
            "дальше уже не со своими данными. Начните расчет снова кнопкой \"Начать\".");
  click(form10().Command1);
  EXPECT_EQ(kObservations.shows(), whole);
}

// Another window's choice of its object while the model run goes leaves
// the run's course as it was, and that window keeps its choice.
TEST_F(PausedRuns, AModelRunKeepsItsCourseWhileAnotherWindowChoosesItsObject) {
  startProgram();
  kModel.prepare();
  click(form2().Command1);
  const std::string alone = kModel.shows();

  startProgram();
  kModel.prepare();
  whileRunning(form2().Command1, 3, [] {
    kObservations.prepare();
    click(form10().Option9[2]);  // PARI
    click(form10().Option9[1]);  // GREN
  });
  EXPECT_EQ(kModel.shows(), alone);
  EXPECT_EQ(Main.SelectedObject, 4);  // Mars, as the observation window chose it
}

// A window closed and opened again has no run to go on with: its
// "Продолжить" is refused, naming the start, and changes nothing.
TEST_F(PausedRuns, AWindowOpenedAgainDoesNotGoOnWithTheRunOfItsClosedSelf) {
  struct Case {
    std::function<void()> runThenCloseAndOpenAgain;
    std::function<ui::Form&()> window;
    std::function<void()> goOn;
  };
  const Case cases[] = {
      {[] {
         kModel.prepare();
         kModel.startAndStop();
         click(form2().Command8);
         kObservations.prepare();
         click(form1().Command1);
       },
       []() -> ui::Form& { return form2(); }, kModel.goOn},
      {[] {
         kObservations.prepare();
         click(form10().Command1);
         click(form10().Command14);
         click(form1().Command20);
       },
       []() -> ui::Form& { return form10(); }, kObservations.goOn},
  };
  for (const Case& c : cases) {
    startProgram();
    c.runThenCloseAndOpenAgain();
    boxes.clear();
    const StateBeforePress before({&c.window()});
    c.goOn();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.rfind(kNoStoppedRun, 0), 0u) << boxes.last().text;
    EXPECT_NE(boxes.last().text.find("\"Начать\""), std::string::npos) << boxes.last().text;
    EXPECT_EQ(before.changed(), "");
  }
}

// The parameters loaded in the start-up window set the model's start
// back: a stopped model run does not go on over them.
TEST_F(PausedRuns, AModelRunDoesNotGoOnOverParametersLoadedAfterItsStop) {
  startProgram();
  kModel.prepare();
  kModel.startAndStop();
  click(form1().Command3);
  boxes.clear();
  const StateBeforePress before({&form2()});
  kModel.goOn();
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text.rfind(kAfterItsStop + std::string("нажата кнопка \"Загрузить параметры на\""), 0), 0u)
      << boxes.last().text;
  EXPECT_EQ(before.changed(), "");
}

// A coefficient set while a continued run goes stays as it was set once
// the run ends.
TEST_F(PausedRuns, ASettingMadeWhileAContinuedRunGoesStaysAsItWasSet) {
  startProgram();
  kObservations.prepare();
  kObservations.startAndStop();
  setMarsCoefficient("0,01");
  whileRunning(form10().Command5, 3, [] { setMarsCoefficient("0,02"); });
  EXPECT_EQ(Main.PlanetPerturbationCoefficients(1, 41), 0.02);
  EXPECT_EQ(form22().Text1[41].Text(), "0,02");
}

}  // namespace
