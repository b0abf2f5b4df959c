// What a run's files and the results it shows state stays as its start
// took it, to the run's end:
//   - the model run's law ("Vgr=Vsv *"), the origin of its coordinates
//     ("Xsol=0", "Xzem=0", "Хцм=0"), its energy records ("dEsys, dMsys, %")
//     and its tracking ("Найти показатели планеты №"), changed at its second
//     pass or between "Остановить" and "Продолжить", leave its files as the
//     run alone writes them; the next start takes them;
//   - a theory or a construction changed between "Остановить" and
//     "Продолжить" (form 10's "Ser0", form 16's "New0", form 14's equant)
//     has "Продолжить" and the single pass refused, naming it and the start
//     to press, changing nothing; put back, the run goes on and ends as
//     alone;
//   - form 1's orbit check keeps the centre's motion ("при Vsol=const") its
//     start took, the box ticked at its second pass or between
//     "Остановить" and "Продолжить"; the next start takes it;
//   - form 10's plan experiments keep the criterion ("+ Sqr(E(dR^2)/N)")
//     their start took: the box is refused while they go;
//   - form 10's run counts the epochs its filter limit and the altitudes
//     of its visibility test took at its start, each given a value that
//     counts other epochs at its second pass or between "Остановить" and
//     "Продолжить";
//   - form 25's interval of the speed of gravity keeps the law of the
//     force Ft that "начать" took; "закончить" and "начать" again take a
//     new one;
//   - while form 15's plan runs its experiments, the model window's
//     "Начать", "Продолжить" and "NC0 шагов" are refused, naming the plan's
//     run, and the plan writes the experiments it was given, no more.
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/state/SharedState.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "setup/Form1.h"
#include "setup/Form14.h"
#include "statistics/Form15.h"
#include "tools/Form16.h"
#include "twobody/Form25.h"
#include "ui/ControlsOfARun.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/FreshProgramRoads.h"

namespace {

class RunsKeepWhatTheyStartedBy : public FreshProgramRoadsTest {
 protected:
  // The model run of a year (86400 s, NC0 10), its coordinates and its
  // orbit's series written.
  void prepareModelRunWithFiles() {
    startAfresh();
    running::model.prepare();
    setTicked(form2().Check2, true);   // "Записать координаты  X, Y, Z"
    setTicked(form2().Check20, true);  // "Записать параметры орбиты в файл"
    boxes.clear();
  }
  static void runTheTestPlan(const std::function<void()>& atSecondExperiment);
};

// A box of the model window that its run takes at its start, clicked.
struct StartChoice {
  std::string name;
  ui::CheckBox Form2::*box;
};

TEST_F(RunsKeepWhatTheyStartedBy, TheModelRunsLawFrameAndRecordsStayAsItsStartTookThem) {
  const std::vector<StartChoice> choices = {
      {"Vgr=Vsv *", &Form2::Check13},       {"Xsol=0", &Form2::Check17},
      {"Xzem=0", &Form2::Check19},          {"Хцм=0", &Form2::Check18},
      {"dEsys, dMsys, %", &Form2::Check12}, {"Найти показатели планеты №", &Form2::Check4}};
  prepareModelRunWithFiles();
  click(form2().Command1);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_FALSE(filesChangedSinceTheStart().empty());
  const FolderFiles alone = programFolderFiles(folder_);
  const std::string shownAlone = running::model.shows();

  for (const StartChoice& choice : choices) {
    SCOPED_TRACE(choice.name);
    ASSERT_EQ((form2().*choice.box).Caption(), choice.name);
    // Clicked at the run's second pass.
    prepareModelRunWithFiles();
    pressWatchingPasses(form2().Command1, [&](int pass) {
      if (pass == 2) click(form2().*choice.box);
    });
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_TRUE(programFolderFiles(folder_) == alone) << "the run's files differ from the run alone's";
    EXPECT_EQ(running::model.shows(), shownAlone);

    // Clicked between "Остановить" at the second pass and "Продолжить".
    prepareModelRunWithFiles();
    pressWatchingPasses(form2().Command1, [&](int pass) {
      if (pass == 2) click(form2().Command4);
    });
    click(form2().*choice.box);
    click(form2().Command5);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_TRUE(programFolderFiles(folder_) == alone) << "the run gone on writes otherwise than the run alone";

    // The next start takes it: its run is another.
    prepareModelRunWithFiles();
    click(form2().*choice.box);
    click(form2().Command1);
    EXPECT_FALSE(programFolderFiles(folder_) == alone) << "the box set before the start changes nothing";
  }
}

// Form 1's orbit check of Jupiter (86400 s, NC0 5), `atPass` called at each
// of its passes, stopped at its 12th: what it shows.
std::string orbitCheckOfJupiter(const std::function<void(int)>& atPass) {
  Form1& form = form1();
  running::orbitCheck.prepare();
  ui::clickAsUser(form.Option1[5]);
  pressWatchingPasses(form.Command13, [&](int pass) {
    atPass(pass);
    if (pass == 12) ui::clickAsUser(form.Command5);
  });
  return running::orbitCheck.shows();
}

TEST_F(RunsKeepWhatTheyStartedBy, TheOrbitChecksCentreMovesAsItsStartTookIt) {
  startAfresh();
  const std::string alone = orbitCheckOfJupiter([](int) {});
  startAfresh();
  setTicked(form1().Check5, true);  // "при Vsol=const"
  const std::string ticked = orbitCheckOfJupiter([](int) {});
  ASSERT_NE(ticked, alone) << "the centre held at its velocity changes nothing";

  startAfresh();
  EXPECT_EQ(orbitCheckOfJupiter([this](int pass) {
              if (pass == 2) click(form1().Check5);
            }),
            alone);

  // Ticked between "Остановить" at the second pass and "Продолжить".
  const auto stoppedAndGoneOn = [this](bool tickBetween) {
    startAfresh();
    orbitCheckOfJupiter([this](int pass) {
      if (pass == 2) click(form1().Command5);
    });
    if (tickBetween) click(form1().Check5);
    goOnForPasses(form1().Command6, form1().Command5, 10);
    return running::orbitCheck.shows();
  };
  EXPECT_EQ(stoppedAndGoneOn(true), stoppedAndGoneOn(false));
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
}

// Form 25's run of the Moon and the Earth with its interval of the speed
// of gravity opened ("начать") at its first pass, `atPass` called at each
// of its passes, stopped at its 8th: what it shows.
std::string twoBodyRunInTheInterval(const std::function<void(int)>& atPass) {
  Form25& form = form25();
  running::twoBodies.prepare();
  pressWatchingPasses(form.Command1, [&](int pass) {
    if (pass == 1) ui::clickAsUser(form.Option9);
    atPass(pass);
    if (pass == 8) ui::clickAsUser(form.Command2);
  });
  return running::twoBodies.shows();
}

TEST_F(RunsKeepWhatTheyStartedBy, TheTwoBodyIntervalKeepsTheLawOfTheForceItStartedWith) {
  startAfresh();
  const std::string alone = twoBodyRunInTheInterval([](int) {});
  const std::vector<std::pair<std::string, std::function<ui::Control&()>>> laws = {
      {"аналитически", []() -> ui::Control& { return form25().Option4; }},
      {"с экрана", []() -> ui::Control& { return form25().Option5; }},
      {"Ft1 определять по V2", []() -> ui::Control& { return form25().Check9; }},
      {"+ Ft2", []() -> ui::Control& { return form25().Check2; }}};
  for (const auto& law : laws) {
    SCOPED_TRACE(law.first);
    startAfresh();
    EXPECT_EQ(twoBodyRunInTheInterval([&law](int pass) {
                if (pass == 3) ui::clickAsUser(law.second());
              }),
              alone);
  }
  // "закончить" and "начать" again take the law the window shows then.
  const auto intervalAgain = [](bool lawChanged) {
    return [lawChanged](int pass) {
      if (pass == 3 && lawChanged) ui::clickAsUser(form25().Option5);
      if (pass == 4) ui::clickAsUser(form25().Option10);
      if (pass == 5) ui::clickAsUser(form25().Option9);
    };
  };
  startAfresh();
  const std::string sameLaw = twoBodyRunInTheInterval(intervalAgain(false));
  startAfresh();
  EXPECT_NE(twoBodyRunInTheInterval(intervalAgain(true)), sameLaw);
}

// Form 13's plan over Mars's perihelion and mean longitude, its
// experiments 1 to 3 run over GREN's observations; `duringSecond` pressed
// as the second experiment lets events run. The criteria of the three.
std::vector<double> runThreeObservationExperiments(const std::function<void()>& duringSecond) {
  Form10& form = showPlanOverMarsPerihelionAndLongitude(1, 3);
  bool pressed = false;
  pressWatchingPasses(form.Command7, [&](int) {
    if (Stat.RunIndex == 2 && !pressed) {
      pressed = true;
      duringSecond();
    }
  });
  return {Stat.Criterion[1], Stat.Criterion[2], Stat.Criterion[3]};
}

TEST_F(RunsKeepWhatTheyStartedBy, ThePlansExperimentsKeepTheirCriterion) {
  startAfresh();
  const std::vector<double> alone = runThreeObservationExperiments([] {});
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::string name = form10().criterionName();

  startAfresh();
  const std::vector<double> ticked = runThreeObservationExperiments([this] { click(form10().Check7); });
  EXPECT_EQ(ticked, alone);
  EXPECT_EQ(form10().Check7.Value(), 0);
  EXPECT_EQ(form10().criterionName(), name);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_NE(boxes.last().text.find("\"+ Sqr(E(dR^2)/N)\""), std::string::npos) << boxes.last().text;
}

// A box of the observation run that decides which epochs count, the ticks
// that put it to work, and a value that counts other epochs than the box's
// default on the run's road.
struct EpochsCountBy {
  std::string name;
  std::vector<ui::CheckBox Form10::*> ticks;
  ui::TextBox Form10::*box;
  std::string other;
};

// The observation run of the road, its filter at work ("без анимации"
// left out), `road`'s ticks ticked and its box given `value` (none: its
// default), started; `atPass` at each pass that lets events run. What it
// shows at its end.
std::string observationRunCountingBy(const EpochsCountBy& road, const std::string& value,
                                     const std::function<void(int)>& atPass) {
  Form10& form = form10();
  running::observations.prepare();
  if (form.Check4.Value() == 1) ui::clickAsUser(form.Check4);
  for (const auto tick : road.ticks)
    if ((form.*tick).Value() != 1) ui::clickAsUser(form.*tick);
  if (!value.empty()) ui::typeAsUser(form.*road.box, value);
  pressWatchingPasses(form.Command1, atPass);
  return running::observations.shows();
}

// Form 10's filter limit and the two altitudes of the visibility test,
// each given a value that counts other epochs: typed at the run's second
// pass (refused) or between "Остановить" and "Продолжить" ("Продолжить"
// refused, naming it, until it is put back), the run counts the epochs its
// start's value counts and ends as alone; the next start takes the value.
TEST_F(RunsKeepWhatTheyStartedBy, TheObservationRunKeepsItsFilterLimitAndAltitudes) {
  const std::vector<EpochsCountBy> roads = {
      {"+ dRmax, dLmax <=", {&Form10::Check20}, &Form10::Text50, "40"},
      {"+Видимость когда Hpl>", {&Form10::Check29}, &Form10::Text46, "25"},
      {"++Hsol<", {&Form10::Check29, &Form10::Check25}, &Form10::Text48, "-18"}};
  for (const EpochsCountBy& road : roads) {
    SCOPED_TRACE(road.name);
    startAfresh();
    const std::string alone = observationRunCountingBy(road, "", [](int) {});
    const std::string own = (form10().*road.box).Text();
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text;  // the lines of the file it skipped

    startAfresh();
    const std::string typedWhileGoing = observationRunCountingBy(road, "", [&](int pass) {
      if (pass == 2) type(form10().*road.box, road.other);
    });
    EXPECT_EQ(typedWhileGoing, alone);
    EXPECT_EQ((form10().*road.box).Text(), own);

    startAfresh();
    observationRunCountingBy(road, "", [&](int pass) {
      if (pass == 2) click(form10().Command4);
    });
    Form10& form = form10();
    type(form.*road.box, road.other);
    const int from = boxes.count();
    click(form.Command5);
    ASSERT_EQ(boxes.count(), from + 1);
    EXPECT_NE(boxes.last().text.find(ui::nameOfControl(form.*road.box)), std::string::npos) << boxes.last().text;
    type(form.*road.box, own);
    click(form.Command5);
    EXPECT_EQ(running::observations.shows(), alone);

    startAfresh();
    EXPECT_NE(observationRunCountingBy(road, road.other, [](int) {}), alone) << "the value counts the same epochs";
  }
}

// A window whose run stops and goes on, the choice it is run with and
// another one, and the start a refusal names.
struct ChoiceAfterTheStop {
  std::string name;
  const RunningWindow* run;
  std::function<ui::OptionButton&()> another, own;
  std::string start;
};

void PrintTo(const ChoiceAfterTheStop& road, std::ostream* out) { *out << road.name; }

class ChoicesAfterTheStop : public RunsKeepWhatTheyStartedBy,
                            public ::testing::WithParamInterface<ChoiceAfterTheStop> {};

TEST_P(ChoicesAfterTheStop, RefuseGoingOnUntilPutBack) {
  const ChoiceAfterTheStop& road = GetParam();
  // The run stopped after its first pass and gone on, alone.
  startAfresh();
  road.run->prepare();
  road.run->startAndStop();
  road.run->goOn();
  const std::string alone = road.run->shows();
  const std::vector<std::string> aloneMessages = messagesSince(0);

  startAfresh();
  road.run->prepare();
  ASSERT_TRUE(road.own().Value());
  road.run->startAndStop();
  click(road.another());
  std::vector<ui::CommandButton*> goingOn = {&road.run->goOnButton()};
  if (road.run->stepButton) goingOn.push_back(&road.run->stepButton());
  for (ui::CommandButton* press : goingOn) {
    SCOPED_TRACE(press->Caption());
    const int from = boxes.count();
    const StateBeforePress before;
    // A run that went on would be stopped at its first pass.
    pressWatchingPasses(*press, [&](int) { click(road.run->stopButton()); });
    ASSERT_EQ(boxes.count(), from + 1);
    const std::string& refusal = boxes.last().text;
    EXPECT_EQ(refusal.rfind("Расчет нельзя продолжить: после его остановки изменено то, по чему он шел", 0), 0u)
        << refusal;
    EXPECT_NE(refusal.find("\"" + road.another().Caption() + "\""), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("кнопкой \"" + road.start + "\""), std::string::npos) << refusal;
    EXPECT_EQ(before.changed(), "");
  }
  click(road.own());
  road.run->goOn();
  EXPECT_EQ(road.run->shows(), alone);
  std::vector<std::string> shown = messagesSince(0);
  std::erase_if(shown, [](const std::string& text) { return text.starts_with("Расчет нельзя продолжить"); });
  EXPECT_EQ(shown, aloneMessages);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ChoicesAfterTheStop,
    ::testing::Values(
        // The theory of the planets' orbits.
        ChoiceAfterTheStop{"Form10TheoryOfThePlanets", &running::observations,
                           []() -> ui::OptionButton& { return form10().Option12; },
                           []() -> ui::OptionButton& { return form10().Option11; }, "Начать"},
        ChoiceAfterTheStop{"Form16Theory", &running::eclipses,
                           []() -> ui::OptionButton& { return form16().Option9[1]; },
                           []() -> ui::OptionButton& { return form16().Option9[2]; }, "Начать"},
        // The construction of the eccentric.
        ChoiceAfterTheStop{"Form14Equant", &running::ellipses, []() -> ui::OptionButton& { return form14().Option2; },
                           []() -> ui::OptionButton& { return form14().Option1; }, "Начать расчет"}),
    [](const auto& info) { return info.param.name; });

// Form 15's test plan over X1 and X4, experiments 1 to 3, run on the
// model window ("4-1"); `atSecondExperiment` pressed as the second
// experiment lets events run.
void RunsKeepWhatTheyStartedBy::runTheTestPlan(const std::function<void()>& atSecondExperiment) {
  click(form1().Command1);
  Form2& model = form2();
  model.Show();
  type(model.Text40, "1801");
  Form15& plan = openOptimisationWindow();
  makeTestPlanOverX1AndX4(plan);
  type(plan.Text5, "1");
  type(plan.Text6, "3");
  pressWatchingPasses(plan.Command8, [&](int pass) {
    if (pass == 2) atSecondExperiment();
  });
}

TEST_F(RunsKeepWhatTheyStartedBy, ThePlansRunsOwnTheModelWindowsRunButtons) {
  startAfresh();
  runTheTestPlan([] {});
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::string results = fileBytes("Dat/NabPlan2.txt");
  ASSERT_FALSE(results.empty());

  for (ui::CommandButton Form2::*button : {&Form2::Command1, &Form2::Command5, &Form2::Command2}) {
    startAfresh();
    std::string caption;
    runTheTestPlan([&] {
      caption = (form2().*button).Caption();
      click(form2().*button);
    });
    SCOPED_TRACE(caption);
    EXPECT_EQ(fileBytes("Dat/NabPlan2.txt"), results);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Пока идут эксперименты плана на модели (формы 15 и 2), кнопку \"" + caption +
                                     "\" нажать нельзя: расчеты этого окна идут как шаги того расчета, в заданных "
                                     "ему пределах, и эта кнопка увела бы его за них. Остановите расчет кнопкой "
                                     "\"Остановить\", затем повторите.");
  }
}

}  // namespace
