// The experiments of a plan over observations: each a full reduction of
// the synthetic Mars file with the orbit of its plan row, the choice of
// experiments, the stop, the refusals, the test function, and what the
// runs must leave alone.
#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/runtime/Clock.h"
#include "core/runtime/ProgramFolder.h"
#include "core/stat/PlanState.h"
#include "core/stat/Stat.h"
#include "model/Form2.h"
#include "statistics/Form15.h"
#include "ui/KeptForms.h"
#include "ui/ScrolledPicture.h"
#include "ui/Runtime.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/ProgramFolderFiles.h"
#include "windows/support/StateBeforePress.h"

namespace {

// A criterion no run can give: what an experiment that did not run keeps.
constexpr double kNotRun = -12345;

// The date the date boxes show, "day.month.year".
std::string dateShown(const Form10& form) {
  return form.Text2.Text() + "." + form.Text3.Text() + "." + form.Text4.Text();
}

// The numbers of a line of blank-separated numbers.
std::vector<double> numbersOfLine(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> numbers;
  for (double v; in >> v;) numbers.push_back(v);
  return numbers;
}

// The pixel of the picture's image at the point (x, y) of its user scale.
QPoint pixelAt(const ui::PictureBox& picture, double x, double y) {
  return QPoint(
      static_cast<int>(std::lround((x - picture.ScaleLeft()) * picture.widthPixels() / picture.ScaleWidth())),
      static_cast<int>(std::lround((y - picture.ScaleTop()) * picture.heightPixels() / picture.ScaleHeight())));
}

// What a press of "Выполнить эксперименты с" reads its inputs into: Main,
// Stat, the observation window with its run's options, and the plan window
// with the values read from its boxes.
struct RunWindowsState {
  MainModule main = Main;
  StatModule stat = Stat;
  ui::FormState observations, plan;
  std::tuple<std::string, int, double, double> runOptions;
  std::tuple<double, double, double, int, int, bool> planValues;
};

std::unique_ptr<RunWindowsState> runWindowsState(const Form10& form, const Form13& plan) {
  auto state = std::make_unique<RunWindowsState>();
  state->observations = ui::stateOf(form);
  state->plan = ui::stateOf(plan);
  state->runOptions = {form.GoodFilePath, form.runCalendarMode, form.runDayStartHour, form.precessionRate()};
  state->planValues = {plan.VXsys,           plan.VYsys,           plan.VZsys,
                       plan.PerturbationPlan, plan.PlannedPerturber, plan.PlanBoxesRead};
  return state;
}

// The parts of the state that differ now from `before`, named; "" when
// none does.
std::string changedSince(const RunWindowsState& before, const Form10& form) {
  const auto now = runWindowsState(form, form13());
  std::string changed;
  const auto note = [&changed](bool same, const char* part) {
    if (!same) changed += std::string(changed.empty() ? "" : ", ") + part;
  };
  note(now->main == before.main, "Main");
  note(now->stat == before.stat, "Stat");
  note(now->observations == before.observations, "the observation window");
  note(now->plan == before.plan, "the plan window");
  note(now->runOptions == before.runOptions, "the run's options");
  note(now->planValues == before.planValues, "the plan window's values");
  return changed;
}

class Form10PlanRunsTest : public Form10Test {
 protected:
  void SetUp() override {
    Form10Test::SetUp();
    previousPlayer_ = ui::setWaveFilePlayer([this](const std::string& path) { played.push_back(path); });
    previousSleep_ = setSleepHandler([this](int) {
      if (duringPause) duringPause();
    });
  }
  void TearDown() override {
    setSleepHandler(previousSleep_);
    ui::setWaveFilePlayer(previousPlayer_);
    Form10Test::TearDown();
  }

  // GREN chosen for Mars up to 2004, the planet's orbit from the plan, no
  // animation; on the plan window the template of Mars at the file's start
  // and an orthogonal plan over the perihelion and the mean longitude
  // (nine experiments).
  Form10& preparePlan() {
    Form10& form = chooseGreenwich();
    click(form.Option10);
    setTicked(form.Check4, true);
    Form13& plan = form13();
    click(plan.Command1);
    for (int i = 1; i <= 9; ++i) setTicked(plan.Check1[i], i == 4 || i == 7);
    click(plan.Command4);
    type(form.Text65, "2004");  // after the template, which sets twenty years
    markNoCriteria();
    boxes.clear();
    return form;
  }

  // Rows first..last of the plan window as coefficients of the plan over
  // the perturbations: zero level 0, interval 0,01 degree.
  void typeCoefficients(Form13& plan, int first, int last) {
    for (int i = first; i <= last; ++i) {
      type(plan.Text1[i], "0");
      type(plan.Text2[i], "0,01");
    }
  }
  // The zero levels and intervals the plan window shows.
  static std::vector<std::string> levelBoxes(const Form13& plan) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 9; ++i) {
      texts.push_back(plan.Text1[i].Text());
      texts.push_back(plan.Text2[i].Text());
    }
    return texts;
  }
  // Every experiment without a criterion, so that a criterion seen after a
  // press is one that press computed.
  static void markNoCriteria() {
    for (int run = 0; run <= 91; ++run) Stat.Criterion[run] = kNotRun;
  }
  // Experiments 1..last each have a criterion, all different.
  static void expectDifferentCriteria(int last) {
    std::set<double> criteria;
    for (int run = 1; run <= last; ++run) criteria.insert(Stat.Criterion[run]);
    EXPECT_EQ(criteria.size(), static_cast<std::size_t>(last));
    EXPECT_EQ(criteria.count(kNotRun), 0u);
  }

  void runExperiments(Form10& form, int first, int last) {
    type(form.Text26, std::to_string(first));
    type(form.Text27, std::to_string(last));
    click(form.Command7);
  }

  // Experiments first..last refused: the press leaves the shared modules
  // and both windows as they were.
  void expectRefusedLeavingAll(Form10& form, int first, int last) {
    type(form.Text26, std::to_string(first));
    type(form.Text27, std::to_string(last));
    const auto before = runWindowsState(form, form13());
    const int messages = boxes.count();
    click(form.Command7);
    EXPECT_EQ(boxes.count(), messages + 1) << "no refusal";
    EXPECT_EQ(changedSince(*before, form), "") << boxes.last().text;
  }

  // The template loaded at the date the boxes show ("до" back at 2004
  // after its twenty years), then experiments 1..2: none is refused, and
  // the line under the button says which ran.
  void runOneAndTwoAfterTheTemplate(Form10& form, const std::string& ranLine) {
    boxes.clear();
    click(form13().Command1);
    type(form.Text65, "2004");
    runExperiments(form, 1, 2);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_EQ(form.planRunsLine.Caption(), ranLine);
  }

  // Experiments 1..2 refused for the levels alone, with `refusal`; then as
  // that refusal asks, the template, and they run.
  void levelsRefusedUntilTheTemplate(Form10& form, const std::string& refusal, const std::string& ranLine) {
    boxes.clear();
    expectRefusedLeavingAll(form, 1, 2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusal);
    runOneAndTwoAfterTheTemplate(form, ranLine);
  }

  // The plan prepared, "Начать" to the last record, then the template
  // loaded at that date reached and the plan made again.
  Form10& templateAtTheDateReached() {
    Form10& form = preparePlan();
    click(form.Command1);
    click(form13().Command1);
    type(form.Text65, "2004");
    click(form13().Command4);
    boxes.clear();
    return form;
  }

  static void typeDate(Form10& form, const char* day, const char* month, const char* year) {
    type(form.Text2, day);
    type(form.Text3, month);
    type(form.Text4, year);
  }

  // "Начать" runs over the last `records` records of the file, noting its
  // empty line, and places Mars within a minute of arc of the places the
  // file holds (ERFA's): the orbit of another object, or one whose mean
  // longitude is of another date, misses them by degrees.
  void expectStartRunsOver(Form10& form, int records, const std::string& name) {
    boxes.clear();
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 1) << name;
    EXPECT_EQ(boxes.last().text.rfind("Пропущено строк в файле наблюдений", 0), 0u)
        << name << ": " << boxes.last().text;
    EXPECT_EQ(form.Text23.Text(), std::to_string(records)) << name;
    EXPECT_LT(form.statistics.cell(2, 1), 60) << name;  // mean |dL|, arc seconds
  }

  // "Начать" refused with `refusal`, leaving the shared modules and both
  // windows as they were.
  void expectStartRefused(Form10& form, const std::string& refusal, const std::string& name) {
    const auto before = runWindowsState(form, form13());
    boxes.clear();
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 1) << name;
    EXPECT_EQ(boxes.last().text, refusal) << name;
    EXPECT_EQ(boxes.last().title, "Celvan7.0") << name;
    EXPECT_EQ(changedSince(*before, form), "") << name;
  }

  std::string endSound() const { return programPath("\\Arhiv\\tada.wav"); }

  std::vector<std::string> played;
  // Runs at every pause of a run (with "пауза" ticked).
  std::function<void()> duringPause;

 private:
  std::function<void(const std::string&)> previousPlayer_;
  std::function<void(int)> previousSleep_;
};

// The scales of the plots at the lower edge of their range put the points
// of the experiments millions of pictures off: they are left out, and the
// experiments run to the criteria of the default scales.
TEST_F(Form10PlanRunsTest, ScalesAtTheLowerEdgeRunTheExperimentsToTheCriteriaOfTheDefaults) {
  Form10& form = preparePlan();
  for (ui::CheckBox* plot : {&form.Check10, &form.Check14, &form.Check34, &form.Check35, &form.Check6})
    setTicked(*plot, true);
  runExperiments(form, 1, 2);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const double first = Stat.Criterion[1], second = Stat.Criterion[2];
  for (ui::TextBox* scale : {&form.Text6, &form.Text19, &form.Text20, &form.Text49}) type(*scale, "0,000001");
  markNoCriteria();
  runExperiments(form, 1, 2);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(Stat.Criterion[1], first);
  EXPECT_EQ(Stat.Criterion[2], second);
}

// Experiments 5..7: the rows of experiments 1..7 hold the zero levels with
// each factor moved by its coded level times its interval; each of the
// three experiments reduces every record of the file from the first one;
// the others keep what they held; then the start date comes back and the
// end sound plays.
TEST_F(Form10PlanRunsTest, ExperimentsFiveToSevenRunFromTheFirstRecordEach) {
  Form10& form = preparePlan();
  runExperiments(form, 5, 7);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  for (int run = 1; run <= 7; ++run)
    for (int p = 1; p <= 9; ++p) {
      double expected = Stat.ZeroLevels[p];
      if (p == 4) expected += Stat.PlanMatrix(1, run) * Stat.VariationIntervals[4];
      if (p == 7) expected += Stat.PlanMatrix(2, run) * Stat.VariationIntervals[7];
      EXPECT_DOUBLE_EQ(Stat.RunValues(p, run), expected) << run << " " << p;
    }
  EXPECT_EQ(Stat.Criterion[4], kNotRun);
  EXPECT_EQ(Stat.Criterion[8], kNotRun);
  for (int run = 5; run <= 7; ++run) EXPECT_GT(Stat.Criterion[run], 0) << run;
  // Runs 5 and 6 put the perihelion on either side of its zero level: the
  // orbits differ, so do the criteria.
  EXPECT_NE(Stat.Criterion[5], Stat.Criterion[6]);
  EXPECT_EQ(form.Text23.Text(), std::to_string(kMarsRecords));
  EXPECT_EQ(form.Text26.Text(), "1");
  EXPECT_EQ(form.Text2.Text() + "." + form.Text3.Text() + "." + form.Text4.Text(), "1,5.1.2003");
  EXPECT_EQ(played, std::vector<std::string>{endSound()});
}

// The window reads its own observatory file. The optimisation window's
// plan in force and its "3-" since GREN was chosen (it reads its observed
// shift file through the shared file path): the runs are refused for that
// plan, and after "Создать план" on form 13, as the refusal asks, they go,
// and the window says which ran.
TEST_F(Form10PlanRunsTest, ExperimentsRunAfterAnotherWindowsPlanAndFile) {
  Form10& form = preparePlan();
  Form15& optimisation = form15();  // its load builds its plan
  click(optimisation.Command4);     // no observed shift file here: "Не могу найти файл"
  boxes.clear();
  runExperiments(form, 2, 4);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text.rfind("Действующий план составлен на форме 15", 0), 0u) << boxes.last().text;
  EXPECT_EQ(form.planRunsLine.Caption(), "");

  boxes.clear();
  click(form13().Command4);
  runExperiments(form, 2, 4);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  for (int run = 2; run <= 4; ++run) EXPECT_TRUE(planstate::hasCriterion(run)) << run;
  EXPECT_EQ(form.planRunsLine.Caption(), "Выполнены эксперименты с 2 по 4 (с 1,5.1.2003, наблюдений 146)");
}

// Every experiment of a plan starts from the date set for it. After
// "Начать" the date boxes show the last record of the file: the runs are
// refused, naming that date, the start and what brings it back, and none
// runs; the levels, loaded for that start, are not to be loaded again.
// "JD = JD0" brings back the start, and the runs go over every record
// of the file, as the line under the button says. A date typed on purpose
// is the user's: with "План", levels loaded for another date are refused
// until the template is loaded for it; then the runs start there.
TEST_F(Form10PlanRunsTest, ExperimentsStartFromTheDateSetForThePlan) {
  Form10& form = preparePlan();
  click(form.Command1);  // "Начать": to the last record, 22:00 of 26 December 2004
  boxes.clear();
  ASSERT_EQ(dateShown(form), "26,9166666666667.12.2004");
  expectRefusedLeavingAll(form, 1, 2);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Эксперименты начались бы с даты 26,9166666666667.12.2004, на которой остановился прошлый прогон "
            "(начатый с 1,5.1.2003). Дату начала возвращают кнопка \"JD = JD0\" (сейчас она вернет 1,5.1.2003) и "
            "выбор обсерватории или таблицы заново; дату, введенную вами, эксперименты примут (дата ближе 9 с к дате "
            "остановки прогона считается ею). С \"План\" уровни плана (форма 13) загружены на дату 1,5.1.2003; на "
            "другую дату их загружает кнопка \"Загрузить параметры плана из\" (шаблона, форма 13).");
  for (int run = 1; run <= 2; ++run) EXPECT_EQ(Stat.Criterion[run], kNotRun) << run;

  click(form.Command18);  // "JD = JD0"
  EXPECT_EQ(dateShown(form), "1,5.1.2003");
  boxes.clear();
  runExperiments(form, 1, 2);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(form.Text23.Text(), std::to_string(kMarsRecords));
  EXPECT_EQ(form.planRunsLine.Caption(), "Выполнены эксперименты с 1 по 2 (с 1,5.1.2003, наблюдений 146)");
  click(form.Command18);
  EXPECT_EQ(dateShown(form), "1,5.1.2003");

  // 1,5 July 2003 typed: 109 records of the file lie after it.
  type(form.Text3, "7");
  levelsRefusedUntilTheTemplate(
      form,
      "Уровни плана (форма 13) загружены на дату 1,5.1.2003, а эксперименты начались бы с даты 1,5.7.2003: "
      "средняя долгота плана относится к дате уровней. Загрузите уровни на дату 1,5.7.2003 кнопкой "
      "\"Загрузить параметры плана из\" (шаблона, форма 13) или задайте дату 1,5.1.2003.",
      "Выполнены эксперименты с 1 по 2 (с 1,5.7.2003, наблюдений 109)");
  EXPECT_EQ(form.Text23.Text(), "109");
  EXPECT_EQ(dateShown(form), "1,5.7.2003");
}

// A press refused by the input check, for a box of the observation window
// or of the plan window that holds no number, leaves the shared modules and
// both windows as they were; so does "Начать" refused alike, which has read
// nothing of the observatory file. With the box typed right again
// "Начать" runs over every record, and so do the experiments.
TEST_F(Form10PlanRunsTest, ARefusedInputLeavesTheWindowsAndTheSharedValuesAsTheyWere) {
  Form10& form = preparePlan();
  Form13& plan = form13();
  const std::vector<std::pair<std::string, ui::TextBox*>> wrongBoxes = {
      {"the step of form 10", &form.Text18}, {"a zero level of form 13", &plan.Text1[4]}};
  for (const auto& [name, box] : wrongBoxes) {
    const std::string typed = box->Text();
    type(*box, "x");
    boxes.clear();
    expectRefusedLeavingAll(form, 1, 2);
    EXPECT_NE(boxes.last().text.find("правильно данные"), std::string::npos) << name << ": " << boxes.last().text;
    const auto beforeStart = runWindowsState(form, plan);
    click(form.Command1);  // "Начать"
    ASSERT_EQ(boxes.count(), 2) << name;
    EXPECT_EQ(changedSince(*beforeStart, form), "") << name;
    type(*box, typed);
    boxes.clear();
    click(form.Command1);  // "Начать": over every record of the file, noting its empty line
    ASSERT_EQ(boxes.count(), 1) << name;
    EXPECT_EQ(boxes.last().text.rfind("Пропущено строк в файле наблюдений", 0), 0u)
        << name << ": " << boxes.last().text;
    EXPECT_EQ(form.Text23.Text(), std::to_string(kMarsRecords)) << name;
    click(form.Command18);  // "JD = JD0"
    boxes.clear();
    runExperiments(form, 1, 2);
    EXPECT_EQ(boxes.count(), 0) << name << ": " << boxes.last().text;
    EXPECT_EQ(form.planRunsLine.Caption(), "Выполнены эксперименты с 1 по 2 (с 1,5.1.2003, наблюдений 146)") << name;
    click(form.Command18);
  }

  // The plan window closed: both presses refused leave it closed, and the
  // plan in force and Main as they were.
  ui::unloadForm<Form13>();
  type(form.Text18, "x");
  const auto main = std::make_unique<MainModule>(Main);
  const auto stat = std::make_unique<const StatModule>(Stat);
  boxes.clear();
  click(form.Command7);
  click(form.Command1);
  EXPECT_EQ(boxes.count(), 2);
  EXPECT_FALSE(ui::isFormLoaded<Form13>());
  EXPECT_TRUE(Stat == *stat);
  EXPECT_TRUE(Main == *main);
}

// The plan window closed after a run to the last record: the press loads
// it again, and its load draws the plan's summary on the result picture
// before the press is refused. The refusal leaves the observation window,
// its pictures too, Main and Stat as they were, and the plan window closed.
TEST_F(Form10PlanRunsTest, APressRefusedAfterThePlanWindowDrewLeavesThePicturesAsTheyWere) {
  Form10& form = preparePlan();
  click(form.Command1);  // "Начать": the date boxes at the date reached
  ui::unloadForm<Form13>();
  type(form.Text26, "1");
  type(form.Text27, "2");
  const StateBeforePress before({&form});
  boxes.clear();
  click(form.Command7);
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_FALSE(ui::isFormLoaded<Form13>());
  EXPECT_EQ(before.changed(), "");
}

// A refused press leaves the date boxes and the Julian Day box showing the
// date reached as the loop wrote them; neither "JD->DMY" after it nor
// "DMY->JD" then "JD->DMY" (the Julian Day cut to four decimals, the date
// 5,8 s earlier), nor that date typed to four decimals, makes that date
// one of the user's: the refusal names the date where the run stopped as
// the loop showed it, and says how near a date counts as that one. A date
// typed a minute before it is the user's start: with the levels loaded for
// it the runs go over the last record alone.
TEST_F(Form10PlanRunsTest, NoConversionOfTheDateReachedGetsRoundTheStartCheck) {
  Form10& form = preparePlan();
  click(form.Command1);  // "Начать": to the last record, 22:00 of 26 December 2004
  boxes.clear();
  const std::string reached = "26,9166666666667.12.2004";
  const std::string julianDay = form.Text5.Text();
  ASSERT_EQ(dateShown(form), reached);
  runExperiments(form, 1, 2);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(dateShown(form), reached);
  EXPECT_EQ(form.Text5.Text(), julianDay);

  const std::vector<std::pair<std::string, std::function<void()>>> conversions = {
      {"JD->DMY", [&] { click(form.Command3); }},
      {"DMY->JD, JD->DMY",
       [&] {
         click(form.Command2);
         click(form.Command3);
       }},
      {"typed to four decimals", [&] { type(form.Text2, "26,9166"); }}};
  for (const auto& [name, convert] : conversions) {
    boxes.clear();
    convert();
    runExperiments(form, 1, 2);
    ASSERT_EQ(boxes.count(), 1) << name;
    EXPECT_EQ(boxes.last().text.rfind("Эксперименты начались бы с даты " + reached + ", на которой", 0), 0u)
        << name << ": " << boxes.last().text;
    EXPECT_NE(boxes.last().text.find("(дата ближе 9 с к дате остановки прогона считается ею)"), std::string::npos)
        << name << ": " << boxes.last().text;
    for (int run = 1; run <= 2; ++run) EXPECT_EQ(Stat.Criterion[run], kNotRun) << name << " " << run;
  }

  type(form.Text2, "26,9159");  // 22:57 on 26 December 2004
  boxes.clear();
  runExperiments(form, 1, 2);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text.rfind("Уровни плана (форма 13) загружены на дату 1,5.1.2003, а эксперименты начались бы с "
                                    "даты 26,9159.12.2004", 0), 0u) << boxes.last().text;
  runOneAndTwoAfterTheTemplate(form, "Выполнены эксперименты с 1 по 2 (с 26,9159.12.2004, наблюдений 1)");
}

// Levels loaded for a date typed to the second: "DMY->JD" and "JD->DMY"
// (to look at the Julian Day, cut to four decimals) move it 4,9 s, within
// the boxes' precision, and the date still counts as the levels' date:
// the runs go, and so does "Начать".
TEST_F(Form10PlanRunsTest, TheLevelsDateConvertedToTheJulianDayAndBackIsTheirDate) {
  Form10& form = preparePlan();
  type(form.Text2, "2,123456");
  type(form.Text3, "3");
  click(form13().Command1);  // the template at 2,123456 March 2003
  type(form.Text65, "2004");
  click(form13().Command4);
  click(form.Command2);  // "DMY->JD"
  click(form.Command3);  // "JD->DMY"
  ASSERT_NE(form.Text2.Text(), "2,123456");
  ASSERT_EQ(form.Text2.Text().rfind("2,1233", 0), 0u) << form.Text2.Text();
  boxes.clear();
  runExperiments(form, 1, 2);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  for (int run = 1; run <= 2; ++run) EXPECT_TRUE(planstate::hasCriterion(run)) << run;
  // "Начать" from the date converted: the twelve records of January and
  // February lie before it.
  expectStartRunsOver(form, kMarsRecords - 12, "\"Начать\" from the date converted");
}

// After "Начать" and the template loaded at the date reached, "JD = JD0"
// would bring back that very date: the refusal does not offer it, and
// pressing it the runs are refused alike. A start of the user's, the
// date the stopped run began from typed, is taken: the levels are then
// refused without offering the date reached as a start, and with the
// template again the runs go over every record. So does GREN chosen
// again, the other way the refusal names.
TEST_F(Form10PlanRunsTest, TheDateRefusalOffersOnlyAWayOutThatEndsIt) {
  Form10& form = templateAtTheDateReached();
  const std::string refusal =
      "Эксперименты начались бы с даты 26,9166666666667.12.2004, на которой остановился прошлый прогон (начатый с "
      "1,5.1.2003). Кнопка \"JD = JD0\" вернет эту же дату; дату начала возвращает выбор обсерватории или таблицы "
      "заново; дату, введенную вами, эксперименты примут (дата ближе 9 с к дате остановки прогона считается ею). С "
      "\"План\" затем загрузите уровни плана (форма 13) на эту дату кнопкой \"Загрузить параметры плана из\" "
      "(шаблона, форма 13).";
  runExperiments(form, 1, 2);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, refusal);
  click(form.Command18);  // "JD = JD0"
  runExperiments(form, 1, 2);
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().text, refusal);
  for (int run = 1; run <= 2; ++run) EXPECT_EQ(Stat.Criterion[run], kNotRun) << run;

  type(form.Text2, "1,5");
  type(form.Text3, "1");
  type(form.Text4, "2003");
  levelsRefusedUntilTheTemplate(
      form,
      "Уровни плана (форма 13) загружены на дату 26,9166666666667.12.2004, а эксперименты начались бы с даты "
      "1,5.1.2003: средняя долгота плана относится к дате уровней. Загрузите уровни на дату 1,5.1.2003 кнопкой "
      "\"Загрузить параметры плана из\" (шаблона, форма 13).",
      "Выполнены эксперименты с 1 по 2 (с 1,5.1.2003, наблюдений 146)");
}

// The other way out of the same refusal: GREN chosen again, as a user
// can, PARI first (it has no file of Mars here: said) and then GREN, the
// file opened again at its first record and the boxes at its start; then
// the template again.
TEST_F(Form10PlanRunsTest, TheObservatoryChosenAgainAlsoEndsTheDateRefusal) {
  Form10& form = templateAtTheDateReached();
  runExperiments(form, 1, 2);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text.rfind("Эксперименты начались бы с даты 26,9166666666667.12.2004", 0), 0u);
  boxes.clear();
  click(form.Option9[2]);  // PARI
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_NE(boxes.last().text.find("Не найден файл"), std::string::npos) << boxes.last().text;
  click(form.Option9[1]);  // GREN again
  EXPECT_EQ(dateShown(form), "1,5.1.2003");
  runOneAndTwoAfterTheTemplate(form, "Выполнены эксперименты с 1 по 2 (с 1,5.1.2003, наблюдений 146)");
}

// Runs that no factor of the plan can enter are refused, saying what makes
// them enter: with the orbit from JPL0 and no plan over the perturbations,
// and with that plan but without "+dLp". With "+dLp" the plan over the
// perturbations runs: five experiments, five criteria.
TEST_F(Form10PlanRunsTest, RunsThatNoFactorEntersAreRefused) {
  Form10& form = chooseGreenwich();
  type(form.Text65, "2004");
  setTicked(form.Check4, true);
  Form13& plan = form13();
  click(plan.Command4);  // the default plan over parameters 2..5
  markNoCriteria();
  const std::string enter =
      " и все эксперименты дали бы один и тот же критерий. Факторы плана входят в эксперименты, когда параметры "
      "орбит планет берутся из \"План\" (форма 10): орбита объекта из уровней плана (форма 13), или когда отмечен "
      "\"план возмущений от планет №1 или №2\" (форма 13) вместе с \"+dLp\" (форма 10).";
  runExperiments(form, 1, 5);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Ни один фактор плана не войдет в эксперименты: орбита объекта берется из теории JPL0, "
                               "план возмущений от планет (форма 13) не отмечен," + enter);
  boxes.clear();
  setTicked(plan.Check2, true);
  runExperiments(form, 1, 5);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Ни один фактор плана не войдет в эксперименты: орбита объекта берется из теории JPL0, "
                               "план возмущений (форма 13) входит в расчет только с \"+dLp\", а он не отмечен," +
                                   enter);
  for (int run = 1; run <= 5; ++run) EXPECT_EQ(Stat.Criterion[run], kNotRun) << run;

  boxes.clear();
  setTicked(form.Check27, true);  // "+dLp"
  typeCoefficients(plan, 2, 9);
  runExperiments(form, 1, 5);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  expectDifferentCriteria(5);
}

// The plan over the perturbations enters the runs through the
// perturbations of the observed body's own longitude: of the Sun's (that
// is, the Earth's) with "+dLzl", while the Moon has none. For the Moon the
// runs are refused, saying so and naming "План" as the one way the factors
// enter; with "План" and the template of the Moon they run. For the Sun
// with "+dLzl" and rows 2..9 typed as coefficients they run. The records
// of the Mars file serve as the observed places of either body.
TEST_F(Form10PlanRunsTest, APlanOverThePerturbationsEntersTheSunsRunsButNotTheMoons) {
  for (const char* copy : {"Obs/GREN11_G_100.txt", "Obs/GREN0_G_100.txt"})
    std::filesystem::copy_file(programFile(kMarsFile), programFile(copy));
  Form10& form = chooseGreenwich(11);
  type(form.Text65, "2004");
  setTicked(form.Check4, true);
  setTicked(form.Check31, true);  // "+dLzl"
  Form13& plan = form13();
  setTicked(plan.Check2, true);
  typeCoefficients(plan, 2, 9);
  click(plan.Command4);  // the default plan over rows 2..5
  markNoCriteria();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  runExperiments(form, 1, 5);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Ни один фактор плана не войдет в эксперименты: орбита объекта берется из теории JPL0, план возмущений "
            "(форма 13) отмечен, но возмущения долготы входят в расчет только у Солнца (\"+dLzl\") и планет № 1 - 4 "
            "(\"+dLp\"), и все эксперименты дали бы один и тот же критерий. Факторы плана входят в эксперименты, когда "
            "параметры орбит планет берутся из \"План\" (форма 10): орбита объекта из уровней плана (форма 13); план "
            "возмущений от планет в эксперименты над объектом № 11 не входит.");
  EXPECT_EQ(Stat.Criterion[1], kNotRun);

  click(form.Option10);  // "План"
  click(plan.Command1);  // the template of the Moon
  type(form.Text65, "2004");
  click(plan.Command4);
  boxes.clear();
  runExperiments(form, 1, 5);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  expectDifferentCriteria(5);

  type(form.Text1, "0");
  click(form.Option9[2]);  // PARI, which has no file here, then GREN again: the Sun's file
  click(form.Option9[1]);
  click(form.Option11);  // "JPL0"
  setTicked(plan.Check2, true);
  typeCoefficients(plan, 2, 9);
  click(plan.Command4);
  markNoCriteria();
  boxes.clear();
  runExperiments(form, 1, 5);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  expectDifferentCriteria(5);
}

// A plan-experiment file written with the plan over the perturbations of
// "№2", loaded while "№1" is chosen and that plan not ticked, chooses "№2"
// and ticks the plan: its runs give the criteria the plan gave as it was
// written, not those of "№1".
TEST_F(Form10PlanRunsTest, APlanFileOfTheSecondPerturberRunsAsItsOwn) {
  Form10& form = prepareMarsRun();
  setTicked(form.Check4, true);
  setTicked(form.Check27, true);  // "+dLp"
  Form13& plan = form13();
  std::filesystem::create_directories(programFile("Obs/Plan1"));
  click(plan.Command4);  // the default plan over rows 2..5
  typeCoefficients(plan, 2, 9);
  setTicked(plan.Check2, true);
  const auto criteriaWith = [&](ui::OptionButton& perturber) {
    click(perturber);
    runExperiments(form, 1, 5);
    std::vector<double> criteria;
    for (int run = 1; run <= 5; ++run) criteria.push_back(Stat.Criterion[run]);
    return criteria;
  };
  const std::vector<double> first = criteriaWith(plan.Option3);
  const std::vector<double> second = criteriaWith(plan.Option6);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_NE(first, second);
  click(plan.Command2);  // written with "№2"

  click(plan.Option3);  // "№1"
  setTicked(plan.Check2, false);
  click(plan.Option1);  // "файла"
  click(plan.Command1);
  EXPECT_TRUE(plan.Option6.Value());
  EXPECT_EQ(plan.Check2.Value(), 1);
  runExperiments(form, 1, 5);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  std::vector<double> loaded;
  for (int run = 1; run <= 5; ++run) loaded.push_back(Stat.Criterion[run]);
  EXPECT_EQ(loaded, second);
}

// The plan over the perturbations takes the zero levels of rows 2..9 of the
// plan window, factors or not, as the eight coefficients of its perturber.
// The window opens with the template's orbit elements of the Moon there,
// the template of Mars puts Mars's back, and rows 6..9 keep them when only
// the factors' rows are typed: each time the runs are refused, naming the
// rows still holding an orbit element, and so is "Начать", which takes
// the zero levels as the coefficients alike; the refusals leave the
// criteria, the windows' boxes and the coefficients as they were. Rows
// 2..9 typed as coefficients run: five experiments, five criteria, no
// message, and "Начать" over every record.
TEST_F(Form10PlanRunsTest, APlanOverThePerturbationsRunsOverCoefficientsOnly) {
  Form10& form = prepareMarsRun();
  setTicked(form.Check4, true);
  setTicked(form.Check27, true);  // "+dLp"
  Form13& plan = form13();
  setTicked(plan.Check2, true);  // "№1" as the window opens
  click(plan.Command4);          // the default plan over rows 2..5
  markNoCriteria();
  const auto coefficients = Main.PlanetPerturbationCoefficients;
  const std::string everyRow =
      "X2 (Eks), X3 (Betta, град), X4 (AlfaP, град), X5 (AlfaU, град), X6 (Wsr, рад/век), X7 (AlfaL0, град), "
      "X8 (dP11,рад/век), X9 (dU11,рад/век)";
  const auto expectRefusalNaming = [&](const std::string& rows) {
    const std::vector<std::string> planBoxes = levelBoxes(plan);
    const std::string date = dateShown(form), julianDay = form.Text5.Text();
    boxes.clear();
    runExperiments(form, 1, 5);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "План возмущений (форма 13) берет нулевые уровни строк X2...X9, факторов плана и остальных, за "
              "коэффициенты dL3, dL4, dL7, dL5, dL8, dL9, dL10, dL21 возмущений от планеты №1, а в строках " +
                  rows +
                  " стоят параметры орбиты (шаблона или файла плана по орбите). Введите в эти строки коэффициенты: "
                  "нулевые уровни в градусах (например 0) и интервалы варьирования факторов (например 0,01), или "
                  "загрузите файл плана опыта, записанный с планом возмущений.");
    click(form.Command1);  // "Начать"
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, boxes.boxes()[0].text);
    for (int run = 1; run <= 5; ++run) EXPECT_EQ(Stat.Criterion[run], kNotRun) << run;
    EXPECT_EQ(form.planRunsLine.Caption(), "");
    EXPECT_EQ(levelBoxes(plan), planBoxes);
    EXPECT_EQ(dateShown(form), date);
    EXPECT_EQ(form.Text5.Text(), julianDay);
    EXPECT_TRUE(Main.PlanetPerturbationCoefficients == coefficients);
  };
  {
    SCOPED_TRACE("as the plan window opened");
    expectRefusalNaming(everyRow);
  }
  {
    SCOPED_TRACE("after the template of Mars");
    click(plan.Command1);
    type(form.Text65, "2004");
    expectRefusalNaming(everyRow);
  }
  {
    SCOPED_TRACE("the factors' rows typed");
    typeCoefficients(plan, 2, 5);
    expectRefusalNaming("X6 (Wsr, рад/век), X7 (AlfaL0, град), X8 (dP11,рад/век), X9 (dU11,рад/век)");
  }
  boxes.clear();
  typeCoefficients(plan, 6, 9);
  runExperiments(form, 1, 5);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  expectDifferentCriteria(5);
  EXPECT_EQ(form.planRunsLine.Caption(), "Выполнены эксперименты с 1 по 5 (с 1,5.1.2003, наблюдений 146)");
  click(form.Command1);  // "Начать", noting the file's empty line
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text.rfind("Пропущено строк в файле наблюдений", 0), 0u) << boxes.last().text;
  EXPECT_EQ(form.Text23.Text(), std::to_string(kMarsRecords));
}

// "Задать нулевые уровни = X(i)opt" moves an optimum of the kind of the
// levels it was found over: that of a plan over the orbit of Mars is made
// of orbit elements, and the plan over the perturbations still refuses
// every row; that of a plan over the coefficients is made of coefficients,
// and the next runs of that plan go.
TEST_F(Form10PlanRunsTest, TheOptimumMovedIntoTheLevelsKeepsTheirKind) {
  Form10& form = preparePlan();
  Form13& plan = form13();
  const auto moveOptimumIntoLevels = [&] {
    runExperiments(form, 1, Stat.RunCount);
    form.Text52.setText("12:00:00");  // the plan summary
    click(form.Command10);
    click(plan.Command3);
    click(plan.Command5);  // "Задать нулевые уровни = X(i)opt"
  };
  moveOptimumIntoLevels();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  click(form.Option11);           // "JPL0": the plan over the perturbations may be ticked
  setTicked(form.Check27, true);  // "+dLp"
  setTicked(plan.Check2, true);
  runExperiments(form, 1, Stat.RunCount);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_NE(boxes.last().text.find("а в строках X2 (Eks), X3 (Betta, град), X4 (AlfaP, град), X5 (AlfaU, град), X6 "
                                   "(Wsr, рад/век), X7 (AlfaL0, град), X8 (dP11,рад/век), X9 (dU11,рад/век) стоят"),
            std::string::npos)
      << boxes.last().text;

  boxes.clear();
  typeCoefficients(plan, 2, 9);
  moveOptimumIntoLevels();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_NE(plan.Text1[7].Text(), "0");  // the optimum moved
  runExperiments(form, 1, Stat.RunCount);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  expectDifferentCriteria(Stat.RunCount);
}

// A plan-experiment file says whether its rows 2..9 hold coefficients: one
// written with the plan over the perturbations and its coefficients typed
// gives them back as coefficients after the template put orbit elements
// there, and its runs go; one written without that plan holds orbit
// elements, and the plan over the perturbations refuses them.
TEST_F(Form10PlanRunsTest, APlanFileGivesItsLevelsBackOfTheirKind) {
  Form10& form = prepareMarsRun();
  setTicked(form.Check4, true);
  setTicked(form.Check27, true);  // "+dLp"
  Form13& plan = form13();
  std::filesystem::create_directories(programFile("Obs/Plan1"));
  click(plan.Command4);
  typeCoefficients(plan, 2, 9);
  setTicked(plan.Check2, true);
  click(plan.Option6);  // "№2"
  type(plan.Text27, "2");
  click(plan.Command2);  // experiment 2: coefficients
  setTicked(plan.Check2, false);
  click(plan.Command1);  // the template of Mars
  type(plan.Text27, "3");
  click(plan.Command2);  // experiment 3: the orbit of Mars
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_NE(fileLines("Obs/Plan1/GREN4_100_2.dat")[0].find(" (уровни X2...X9 - коэффициенты возмущений от планеты №2)"),
            std::string::npos);
  setTicked(plan.Check2, true);
  click(plan.Option1);  // "файла"
  for (const char* experiment : {"2", "3"}) {
    SCOPED_TRACE(experiment);
    markNoCriteria();
    boxes.clear();
    type(plan.Text27, experiment);
    click(plan.Command1);
    runExperiments(form, 1, 5);
    if (std::string(experiment) == "2") {
      EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
      expectDifferentCriteria(5);
    } else {
      ASSERT_EQ(boxes.count(), 1);
      EXPECT_EQ(boxes.last().text.rfind("План возмущений (форма 13) берет нулевые уровни строк X2...X9", 0), 0u)
          << boxes.last().text;
      EXPECT_EQ(Stat.Criterion[1], kNotRun);
    }
  }
}

// Factors that enter no experiment (the Moon's perigee and node rates in a
// plan over Mars) leave every criterion equal: the regression is refused,
// naming those factors as ones that no plan over Mars takes with "План"
// (chosen already) and the rows that enter, and the coefficients stay as
// they were. Over two of those rows the regression is fitted; with their
// intervals 0 it is refused again, pointing at the intervals.
TEST_F(Form10PlanRunsTest, ARegressionOverEqualCriteriaIsRefused) {
  Form10& form = preparePlan();
  Form13& plan = form13();
  const auto runPlanOver = [&](int first, int second) {
    for (int i = 1; i <= 9; ++i) setTicked(plan.Check1[i], i == first || i == second);
    click(plan.Command4);
    runExperiments(form, 1, 9);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    click(form.Command10);
  };
  const std::string equal = "): факторы плана не изменили ни одного эксперимента, и уравнение регрессии по ним не "
                            "находится. ";
  const auto coefficients = Stat.RegressionCoefficients;
  runPlanOver(8, 9);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Критерии всех 9 экспериментов равны (" + Str(Fix(1e6 * Stat.Criterion[1]) / 1e6) + equal +
                "С \"План\" факторы dP11,рад/век (строка 8), dU11,рад/век (строка 9) формы 13 не входят в план над "
                "объектом № 4: движения перигея и узла входят только в орбиту Луны (объект № 11); в эксперименты над "
                "объектом № 4 входят строки 1 - 7.");
  EXPECT_TRUE(Stat.RegressionCoefficients == coefficients);

  boxes.clear();
  runPlanOver(4, 7);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;

  type(plan.Text2[4], "0");
  type(plan.Text2[7], "0");
  runPlanOver(4, 7);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Критерии всех 9 экспериментов равны (" + Str(Fix(1e6 * Stat.Criterion[1]) / 1e6) +
                                   equal +
                                   "С \"План\" все факторы этого плана входят в орбиту объекта № 4: проверьте их "
                                   "интервалы варьирования (форма 13).");
}

// With "План" the plan's levels must be the orbit of the observed object:
// the plan window opens with the levels of the observation window's
// default object, the Moon, and keeps them when Mars is chosen; the runs
// are refused naming both objects and the button that loads the right
// levels. After the template of Mars they run.
TEST_F(Form10PlanRunsTest, LevelsOfAnotherObjectAreRefused) {
  Form10& form = chooseGreenwich();
  type(form.Text65, "2004");
  click(form.Option10);  // "План"
  setTicked(form.Check4, true);
  Form13& plan = form13();
  click(plan.Command4);
  markNoCriteria();
  runExperiments(form, 1, 2);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Уровни плана (форма 13) - параметры орбиты объекта № 11, а на форме 10 задан объект "
                               "№ 4. Загрузите уровни объекта № 4 кнопкой \"Загрузить параметры плана из\" (шаблона, "
                               "форма 13).");
  for (int run = 1; run <= 2; ++run) EXPECT_EQ(Stat.Criterion[run], kNotRun) << run;

  boxes.clear();
  click(plan.Command1);  // the template of Mars
  type(form.Text65, "2004");
  runExperiments(form, 1, 2);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_NE(Stat.Criterion[1], kNotRun);
  EXPECT_NE(Stat.Criterion[1], Stat.Criterion[2]);
}

// "Начать" with "План" takes the orbit of the observed object from the
// plan's levels, as the experiments do. The plan window opens with the
// levels of the observation window's default object, the Moon: with Mars
// observed "Начать" is refused, naming both objects and the button that
// loads the right levels, and changes nothing; after the template of Mars
// it runs. A theory ("JPL0", "Ser0") gives the orbit whatever the plan
// window holds: with the Moon's levels there those runs go, and a second
// one goes on from the date reached.
TEST_F(Form10PlanRunsTest, StartWithThePlanTakesNoLevelsOfAnotherObject) {
  Form10& form = prepareMarsRun();
  setTicked(form.Check4, true);
  const std::vector<std::pair<std::string, ui::OptionButton*>> theories = {{"JPL0", &form.Option11},
                                                                           {"Ser0", &form.Option12}};
  for (const auto& [name, theory] : theories) {
    click(*theory);
    typeDate(form, "1,5", "1", "2003");
    expectStartRunsOver(form, kMarsRecords, name);
    expectStartRunsOver(form, 1, name + " from the date reached");
  }

  click(form.Option10);  // "План"
  typeDate(form, "1,5", "1", "2003");
  expectStartRefused(form,
                     "Уровни плана (форма 13) - параметры орбиты объекта № 11, а на форме 10 задан объект № 4. "
                     "Загрузите уровни объекта № 4 кнопкой \"Загрузить параметры плана из\" (шаблона, форма 13).",
                     "the Moon's levels");
  click(form13().Command1);  // the template of Mars at the file's start
  type(form.Text65, "2004");
  expectStartRunsOver(form, kMarsRecords, "the template of Mars");
}

// Levels loaded for a date hold the mean longitude of that date. "Начать"
// with "План" from another date, the one where the run before stopped or
// one typed, is refused, naming both dates (the first as where the run
// stopped) and two ways out, and changes nothing. Each way out runs: the
// date of the levels set again, over every record from it; the template
// loaded for the start, over the records after it.
TEST_F(Form10PlanRunsTest, StartWithThePlanTakesNoLevelsOfAnotherDate) {
  Form10& form = preparePlan();
  const std::string levelsAt = "Уровни плана (форма 13) загружены на дату 1,5.1.2003, а прогон начался бы с даты ";
  const std::string wayOut = ": средняя долгота плана относится к дате уровней. Загрузите уровни на дату ";
  const std::string button =
      " кнопкой \"Загрузить параметры плана из\" (шаблона, форма 13) или задайте дату 1,5.1.2003.";
  const std::string reached = "26,9166666666667.12.2004";  // 22:00, the last record
  struct Case {
    std::string name;
    std::function<void()> setStart;
    std::string refusal;
    int recordsAfterStart;
  };
  const std::vector<Case> cases = {
      {"the date reached", [] {},
       levelsAt + reached + ", на которой остановился прошлый прогон" + wayOut + reached + button, 1},
      {"a date typed", [&] { typeDate(form, "1,5", "7", "2003"); },
       levelsAt + "1,5.7.2003" + wayOut + "1,5.7.2003" + button, 109}};
  for (const Case& c : cases) {
    typeDate(form, "1,5", "1", "2003");
    click(form13().Command1);  // the levels of Mars at the file's start
    type(form.Text65, "2004");
    expectStartRunsOver(form, kMarsRecords, c.name + ": from the levels' date");
    ASSERT_EQ(dateShown(form), reached);

    c.setStart();
    expectStartRefused(form, c.refusal, c.name);
    typeDate(form, "1,5", "1", "2003");
    expectStartRunsOver(form, kMarsRecords, c.name + ": the levels' date set again");

    c.setStart();
    expectStartRefused(form, c.refusal, c.name + ", again");
    click(form13().Command1);
    type(form.Text65, "2004");
    expectStartRunsOver(form, c.recordsAfterStart, c.name + ": the template at the start");
  }
}

// The road that works: GREN for Mars, "План", the template of Mars at the
// file's start and the default plan of 25 experiments; none is refused,
// the 25 criteria differ, each experiment reads every record, and the
// regression is fitted with linear terms.
TEST_F(Form10PlanRunsTest, TheTemplateRoadRunsEveryExperimentAndFits) {
  Form10& form = chooseGreenwich();
  click(form.Option10);  // "План"
  setTicked(form.Check4, true);
  Form13& plan = form13();
  click(plan.Command1);  // the template of Mars
  type(form.Text65, "2004");
  click(plan.Command4);
  ASSERT_EQ(Stat.RunCount, 25);
  runExperiments(form, 1, 25);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  std::set<double> criteria;
  for (int run = 1; run <= 25; ++run) criteria.insert(Stat.Criterion[run]);
  EXPECT_EQ(criteria.size(), 25u);
  EXPECT_EQ(form.planRunsLine.Caption(), "Выполнены эксперименты с 1 по 25 (с 1,5.1.2003, наблюдений 146)");
  click(form.Command10);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  double linear = 0;
  for (int i = 1; i <= 4; ++i) linear += std::abs(Stat.RegressionCoefficients[i]);
  EXPECT_GT(linear, 0);
}

// "Остановить" during experiment 6 of 5..7: experiment 7 does not run, the
// box shows 6 and the date reached, no sound, and the window says that
// experiment 5 ran. A series started afterwards from the start date reads
// the file from its first record again.
TEST_F(Form10PlanRunsTest, StopDuringExperimentSixEndsTheSeries) {
  Form10& form = preparePlan();
  setTicked(form.Check28, true);  // "пауза": the test's pause handler runs at each pass
  int passesOfSix = 0;
  duringPause = [&] {
    if (form.Text26.Text() == "6" && ++passesOfSix == 10) click(form.Command4);
  };
  runExperiments(form, 5, 7);
  EXPECT_GT(Stat.Criterion[5], 0);
  EXPECT_NE(Stat.Criterion[6], kNotRun);
  EXPECT_EQ(Stat.Criterion[7], kNotRun);
  EXPECT_EQ(Stat.RunIndex, 6);
  EXPECT_EQ(form.Text26.Text(), "6");
  EXPECT_LT(CDbl(form.Text23.Text()), kMarsRecords);
  EXPECT_NE(form.Text2.Text() + "." + form.Text3.Text(), "1,5.1");
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(form.planRunsLine.Caption(), "Выполнен эксперимент № 5 (с 1,5.1.2003, наблюдений 146)");

  duringPause = nullptr;
  click(form.Command18);  // "JD = JD0"
  runExperiments(form, 7, 7);
  EXPECT_EQ(form.Text23.Text(), std::to_string(kMarsRecords));
  EXPECT_NE(Stat.Criterion[7], kNotRun);
  EXPECT_EQ(played.size(), 1u);
}

// A box of the plan beyond the range of its quantity refuses the runs,
// naming the box and the range, and leaves the shared modules and both
// windows as they were: the precession of form 10 at 1E+308 (which
// overflowed the summary's millionths after every check had passed) or
// at -1E+300 (which the runs would have taken as a precession), a zero
// level or an optimum far beyond any number of its row, an eccentricity
// of an orbit that is no ellipse (1 or more) or below 0, a mean distance
// of 0 or below, the velocity of the Solar System above the speed of
// light. Typed back, the runs go.
TEST_F(Form10PlanRunsTest, APlanBoxBeyondTheRangeOfItsQuantityIsRefused) {
  Form10& form = preparePlan();
  Form13& plan = form13();
  const std::string billion = " - число от -1000000000 до 1000000000";
  const std::string eccentricity = " - число не меньше 0 и меньше 1";
  struct Case {
    ui::TextBox* box;
    const char* typed;
    std::string named;
  };
  const Case cases[] = {
      {&form.Text47, "1E+308", "\"Прецессия, сек\" (форма 10) - число от -100000 до 100000"},
      {&form.Text47, "-1E+300", "\"Прецессия, сек\" (форма 10) - число от -100000 до 100000"},
      {&plan.Text1[4], "1E+308", "нулевой уровень AlfaP, град" + billion},
      {&plan.Text1[1], "1E+300", "нулевой уровень Rsr, тыс.км. - число от 0,001 до 1000000000"},
      {&plan.Text1[1], "-227943", "нулевой уровень Rsr, тыс.км. - число от 0,001 до 1000000000"},
      {&plan.Text1[1], "0", "нулевой уровень Rsr, тыс.км. - число от 0,001 до 1000000000"},
      {&plan.Text3[3], "1E+308", "закодированный оптимум X3opt= Betta, град - число от -1000000 до 1000000"},
      {&plan.Text4[9], "-1E+308", "оптимум dU11,рад/век (правее X9opt=) - число от -100000 до 100000"},
      {&plan.Text1[2], "1,5", "нулевой уровень Eks" + eccentricity},
      {&plan.Text1[2], "1", "нулевой уровень Eks" + eccentricity},
      {&plan.Text1[2], "-1", "нулевой уровень Eks" + eccentricity},
      {&plan.Text1[2], "-0,5", "нулевой уровень Eks" + eccentricity},
      {&plan.Text5, "300000", "VXsys - число от -299792 до 299792"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + c.named);
    const std::string typed = c.box->Text();
    type(*c.box, c.typed);
    boxes.clear();
    expectRefusedLeavingAll(form, 1, 2);
    EXPECT_EQ(boxes.last().text, "Задайте правильно данные для плана: " + c.named);
    EXPECT_EQ(boxes.last().title, "Celvan7");
    EXPECT_EQ(Stat.Criterion[1], kNotRun);
    type(*c.box, typed);
  }
  boxes.clear();
  runExperiments(form, 1, 2);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(form.planRunsLine.Caption(), "Выполнены эксперименты с 1 по 2 (с 1,5.1.2003, наблюдений 146)");
}

// The runs take each factor from its zero level as far as the plan's star
// points, and every other row at its zero level: a level that its interval
// carries past the range of its quantity (an interval beyond any number
// of its row among them) is refused, naming the interval and how far the
// plan takes it, and nothing changes. The orthogonal plan
// over two factors puts its star points one interval from the zero level,
// the rotatable one sqrt(2) intervals. Levels whose every run lies in the
// range run.
TEST_F(Form10PlanRunsTest, ALevelThatItsIntervalCarriesPastItsRangeIsRefused) {
  Form10& form = preparePlan();  // orthogonal, over AlfaP and AlfaL0
  Form13& plan = form13();
  const std::string arm = Str(std::sqrt(2.0));
  struct Case {
    bool rotatable;
    int row;
    const char* level;
    const char* interval;
    std::string refusal;
  };
  const Case cases[] = {
      {false, 2, "0,0934", "1",
       "интервал варьирования (+/-) Eks - уровни плана 0,0934 ± 1 выходят за пределы Eks: число не меньше 0 и меньше "
       "1"},
      {false, 1, "0,5", "0,4995",
       "интервал варьирования (+/-) Rsr, тыс.км. - уровни плана 0,5 ± 0,4995 выходят за пределы Rsr, тыс.км.: число от "
       "0,001 до 1000000000"},
      {false, 4, "0", "1000000001",
       "интервал варьирования (+/-) AlfaP, град - уровни плана 0 ± 1000000001 выходят за пределы AlfaP, град: число от "
       "-1000000000 до 1000000000"},
      {false, 7, "0", "-1E+308",
       "интервал варьирования (+/-) AlfaL0, град - уровни плана 0 ± 1E+308 выходят за пределы AlfaL0, град: число от "
       "-1000000000 до 1000000000"},
      {false, 3, "0", "181",
       "интервал варьирования (+/-) Betta, град - уровни плана 0 ± 181 выходят за пределы Betta, град: число от -180 "
       "до 180"},
      {true, 4, "999999999", "1",
       "интервал варьирования (+/-) AlfaP, град - уровни плана 999999999 ± " + arm +
           " × 1 (звездные точки плана отстоят от нулевого уровня на " + arm +
           " интервала) выходят за пределы AlfaP, град: число от -1000000000 до 1000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    click(c.rotatable ? plan.Option4 : plan.Option5);
    click(plan.Command4);
    const std::string level = plan.Text1[c.row].Text(), interval = plan.Text2[c.row].Text();
    type(plan.Text1[c.row], c.level);
    type(plan.Text2[c.row], c.interval);
    boxes.clear();
    expectRefusedLeavingAll(form, 1, 2);
    EXPECT_EQ(boxes.last().text, "Задайте правильно данные для плана: " + c.refusal);
    type(plan.Text1[c.row], level);
    type(plan.Text2[c.row], interval);
  }
  // Within the range, up to its edges, the levels run.
  type(plan.Text1[2], "0,5");
  type(plan.Text2[2], "0,4999");
  type(plan.Text1[4], "999999998");
  type(plan.Text2[4], "1");
  boxes.clear();
  runExperiments(form, 1, 1);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_NE(Stat.Criterion[1], kNotRun);
}

// The plan window closed takes the plan it showed with it: "Выполнить
// эксперименты с" is refused, saying so, rather than run over the default
// plan that the window, opened again by the press, would make; the window
// stays closed and the plan in force and its criteria stay as they were.
// Opened again by "План * ", with a plan made there, the runs go.
TEST_F(Form10PlanRunsTest, TheExperimentsRunNoPlanOfAPlanWindowClosed) {
  Form10& form = preparePlan();  // over rows 4 and 7: nine experiments
  runExperiments(form, 1, 3);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ui::unloadForm<Form13>();
  const auto stat = std::make_unique<const StatModule>(Stat);
  for (const bool test : {false, true}) {
    SCOPED_TRACE(test ? "использовать тест" : "the observations");
    setTicked(form.Check8, test);
    boxes.clear();
    runExperiments(form, 1, 3);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "Окно плана (форма 13) было закрыто, и план, составленный в нем, закрыт вместе с ним: эксперименты шли "
              "бы по плану, которого вы не составляли. Откройте окно плана кнопкой \"План * \" и составьте план снова "
              "(\"Загрузить параметры плана из\", \"Создать план\").");
    EXPECT_EQ(boxes.last().title, "Celvan7.0");
    EXPECT_FALSE(ui::isFormLoaded<Form13>());
    EXPECT_TRUE(Stat == *stat);
  }

  setTicked(form.Check8, false);
  click(form.Command9);  // "План * "
  type(form.Text65, "2004");
  click(form13().Command4);  // "Создать план"
  boxes.clear();
  runExperiments(form, 1, 3);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(form.planRunsLine.Caption(), "Выполнены эксперименты с 1 по 3 (с 1,5.1.2003, наблюдений 146)");
}

// "Начать" takes from the plan window the velocity of the Solar System
// and the plan over the perturbations, whatever gives the orbit, and with
// "План" the orbit itself from the plan's levels. The window closed took
// them with it, and opened again it would hold the default plan and the
// template, over the plan in force: "Начать" is refused, saying so, and
// leaves the window closed, the plan in force and Main as they were. A
// choice of "параметры орбит планет" leaves the window closed too: "Начать"
// and the experiments are refused alike, changing nothing. "План * " shows
// the window, its plan over the perturbations closed to "План": "Начать"
// runs over every record, and with the template and a plan made there the
// experiments run.
TEST_F(Form10PlanRunsTest, NoRunTakesWhatAPlanWindowClosedHeld) {
  Form10& form = preparePlan();
  runExperiments(form, 1, 3);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::string ran = "Выполнены эксперименты с 1 по 3 (с 1,5.1.2003, наблюдений 146)";
  ui::unloadForm<Form13>();
  const StateBeforePress before({});
  const std::string startRefused =
      "Окно плана (форма 13) было закрыто, и заданное в нем закрыто вместе с ним: прогон взял бы из окна, "
      "открытого снова с планом по умолчанию и шаблоном, значения, которых вы не задавали (скорость Солнечной "
      "системы, план возмущений от планет, а с \"План\" и орбиту объекта из уровней плана). Откройте окно плана "
      "кнопкой \"План * \" и задайте их в нем снова.";
  boxes.clear();
  click(form.Command1);  // "Начать"
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, startRefused);
  EXPECT_EQ(boxes.last().title, "Celvan7.0");
  EXPECT_FALSE(ui::isFormLoaded<Form13>());
  EXPECT_EQ(before.changed(), "");

  click(form.Option11);  // "JPL0"
  click(form.Option10);  // "План"
  EXPECT_FALSE(ui::isFormLoaded<Form13>());
  type(form.Text26, "1");
  type(form.Text27, "3");
  const StateBeforePress chosen({&form});
  boxes.clear();
  click(form.Command1);
  click(form.Command7);  // "Выполнить эксперименты с"
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.boxes()[0].text, startRefused);
  EXPECT_EQ(boxes.last().text.rfind("Окно плана (форма 13) было закрыто, и план, составленный в нем, закрыт", 0), 0u)
      << boxes.last().text;
  EXPECT_EQ(chosen.changed(), "");
  EXPECT_FALSE(ui::isFormLoaded<Form13>());
  EXPECT_EQ(form.planRunsLine.Caption(), ran);

  click(form.Command9);  // "План * "
  EXPECT_FALSE(form13().Check2.Enabled());
  boxes.clear();
  click(form.Command1);  // over every record, noting the file's empty line
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text.rfind("Пропущено строк в файле наблюдений", 0), 0u) << boxes.last().text;
  EXPECT_EQ(form.Text23.Text(), std::to_string(kMarsRecords));
  click(form.Command18);     // "JD = JD0"
  click(form13().Command1);  // the template of Mars
  type(form.Text65, "2004");
  click(form13().Command4);  // "Создать план"
  boxes.clear();
  runExperiments(form, 1, 3);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(form.planRunsLine.Caption(), ran);
  for (int run = 1; run <= 3; ++run) EXPECT_TRUE(planstate::hasCriterion(run)) << run;
}

// "Продолжить" and "Сделать 1 шаг" go on with a run, whose every pass
// takes the plan window's values. With the window closed they would load
// it again hidden, with its default plan in force over the user's: both
// are refused as "Начать" is, changing nothing. Shown again by "План * ",
// the window lets the run start again. (Its load takes
// the date boxes afresh, which would have a step after the end of the data
// count the file's first record a second time: the step is refused.)
TEST_F(Form10PlanRunsTest, TheRunGoesOnWithNothingOfAPlanWindowClosed) {
  Form10& form = preparePlan();
  click(form.Command1);  // "Начать", to the end of the file
  ui::unloadForm<Form13>();
  const StateBeforePress before({&form});
  for (ui::CommandButton* press : {&form.Command5, &form.Command6}) {
    boxes.clear();
    click(*press);
    ASSERT_EQ(boxes.count(), 1) << press->Caption();
    EXPECT_EQ(boxes.last().text.rfind("Окно плана (форма 13) было закрыто, и заданное в нем закрыто", 0), 0u)
        << boxes.last().text;
    EXPECT_FALSE(ui::isFormLoaded<Form13>());
    EXPECT_EQ(before.changed(), "") << press->Caption();
  }

  click(form.Command9);  // "План * "
  boxes.clear();
  click(form.Command6);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_NE(boxes.last().text.find("окно плана пересчитало дату (форма 13)"), std::string::npos)
      << boxes.last().text;
  EXPECT_EQ(form.Text23.Text(), std::to_string(kMarsRecords));
  click(form.Command1);  // "Начать" from the date the loop left in the boxes: the last record
  EXPECT_EQ(form.Text23.Text(), "1");
}

// The response plots take the coded optima from the plan window and go
// over the plan it made. Closed, the window took both with it: touched
// again it would load with the default plan in force over the plan fitted
// and draw the old regression with its own optima. "Построить графики" is
// refused, saying so, and leaves the window closed, the picture, Stat and
// Main as they were. The way out it names, the window shown by "План * ",
// the plan made, run and fitted again, draws the plots.
TEST_F(Form10PlanRunsTest, ThePlotsTakeNothingOfAPlanWindowClosed) {
  Form10& form = preparePlan();  // over rows 4 and 7: nine experiments
  const auto runAndFit = [&] {
    runExperiments(form, 1, 9);
    click(form.Command10);  // "Найти коэффициенты уравнения регрессии"
  };
  runAndFit();
  click(form.Command12);  // "Построить графики при X(i)=X(i)opt"
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  ui::unloadForm<Form13>();
  const StateBeforePress before({&form});
  click(form.Command12);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Окно плана (форма 13) было закрыто, и план, составленный в нем, закрыт вместе с ним: графики строились "
            "бы по плану, которого вы не составляли. Откройте окно плана кнопкой \"План * \", составьте план снова "
            "(\"Загрузить параметры плана из\", \"Создать план\"), выполните его эксперименты (\"Выполнить "
            "эксперименты с\") и найдите коэффициенты уравнения регрессии, затем стройте графики.");
  EXPECT_EQ(boxes.last().title, "Celvan7");
  EXPECT_FALSE(ui::isFormLoaded<Form13>());
  EXPECT_EQ(before.changed(), "");

  click(form.Command9);  // "План * "
  Form13& plan = form13();
  click(plan.Command1);  // the template of Mars
  type(form.Text65, "2004");
  for (int i = 1; i <= 9; ++i) setTicked(plan.Check1[i], i == 4 || i == 7);
  click(plan.Command4);  // "Создать план"
  boxes.clear();
  runAndFit();
  const QImage fitted = form.Picture4.image();
  click(form.Command12);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_NE(form.Picture4.image(), fitted) << "no plot drawn";
}

// A plan-experiment file written with the plan over the perturbations holds
// coefficients in rows 2..9. Loaded while "План" is chosen, where that plan
// cannot be ticked, its levels would be taken as the orbit of Mars: the
// experiments and "Начать" are refused, naming the rows and what they
// hold, and change nothing; the file written again says what its rows
// hold. Each way out the refusal names lets the runs go: the template, the
// file of a plan over the orbit, the orbit typed into those rows, or
// "JPL0" with the plan over the perturbations and "+dLp".
TEST_F(Form10PlanRunsTest, ThePlanRunsTakeNoCoefficientsForAnOrbit) {
  Form10& form = prepareMarsRun();
  setTicked(form.Check4, true);
  Form13& plan = form13();
  std::filesystem::create_directories(programFile("Obs/Plan1"));
  click(plan.Command1);  // the template of Mars
  const std::vector<std::string> orbit = levelBoxes(plan);
  type(plan.Text27, "3");
  click(plan.Command2);  // experiment 3: the orbit of Mars
  setTicked(plan.Check2, true);
  typeCoefficients(plan, 2, 9);
  type(plan.Text27, "2");
  click(plan.Command2);  // experiment 2: the coefficients of "№1"
  click(plan.Command4);  // the default plan over rows 2..5
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const auto loadCoefficients = [&] {
    click(form.Option10);  // "План": the plan over the perturbations unticked and closed
    setTicked(form.Check27, false);
    click(plan.Option1);  // "файла"
    type(plan.Text27, "2");
    click(plan.Command1);
  };
  loadCoefficients();
  ASSERT_FALSE(plan.Check2.Enabled());
  const std::string refusal =
      "С \"План\" (форма 10) орбита объекта берется из нулевых уровней плана (форма 13), а в строках X2 (Eks), X3 "
      "(Betta, град), X4 (AlfaP, град), X5 (AlfaU, град), X6 (Wsr, рад/век), X7 (AlfaL0, град), X8 (dP11,рад/век), "
      "X9 (dU11,рад/век) стоят коэффициенты возмущений (файла плана опыта, записанного с планом возмущений). "
      "Загрузите параметры орбиты кнопкой \"Загрузить параметры плана из\" (шаблона или файла плана по орбите, "
      "форма 13) или введите их в эти строки; чтобы варьировать эти коэффициенты, выберите \"JPL0\" или \"Ser0\" "
      "(форма 10) и отметьте \"план возмущений от планет №1 или №2\" (форма 13) вместе с \"+dLp\" (форма 10).";
  boxes.clear();
  expectRefusedLeavingAll(form, 1, 5);
  EXPECT_EQ(boxes.last().text, refusal);
  const auto beforeStart = runWindowsState(form, plan);
  click(form.Command1);  // "Начать"
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().text, refusal);
  EXPECT_EQ(changedSince(*beforeStart, form), "");
  type(plan.Text27, "4");
  click(plan.Command2);
  EXPECT_NE(fileLines("Obs/Plan1/GREN4_100_4.dat")[0].find(" (уровни X2...X9 - коэффициенты возмущений от планеты №1)"),
            std::string::npos);

  const std::vector<std::pair<std::string, std::function<void()>>> waysOut = {
      {"the template",
       [&] {
         click(plan.Option2);  // "шаблона"
         click(plan.Command1);
       }},
      {"the file of a plan over the orbit",
       [&] {
         type(plan.Text27, "3");
         click(plan.Command1);
       }},
      {"the orbit typed", [&] {
         for (int i = 2; i <= 9; ++i) type(plan.Text1[i], orbit[2 * (i - 1)]);
       }},
      {"JPL0 and the plan over the perturbations", [&] {
         click(form.Option11);
         setTicked(plan.Check2, true);
         setTicked(form.Check27, true);  // "+dLp"
       }}};
  for (const auto& [name, takeWayOut] : waysOut) {
    SCOPED_TRACE(name);
    loadCoefficients();
    takeWayOut();
    markNoCriteria();
    boxes.clear();
    runExperiments(form, 1, 5);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    expectDifferentCriteria(5);
  }
}

// Numbers that name no experiment of the plan, a first experiment after
// the last, and plan boxes that hold no number, are refused before any
// experiment runs; a refused range says which experiments the plan has.
TEST_F(Form10PlanRunsTest, RefusedExperimentsRunNothing) {
  Form10& form = preparePlan();
  Form13& plan = form13();
  const std::string nineRuns = "\r\nЗадайте номера экспериментов от 1 до 9, первый не больше последнего.";
  struct Case {
    const char* first;
    const char* last;
    const char* planBox;
    std::string message;
  };
  const Case cases[] = {
      {"1", "92", "0,1", "Эксперимента № 92 нет в действующем плане: в нем эксперименты с 1 по 9." + nineRuns},
      {"1", "10", "0,1", "Эксперимента № 10 нет в действующем плане: в нем эксперименты с 1 по 9." + nineRuns},
      {"0", "3", "0,1", "Эксперимента № 0 нет в действующем плане: в нем эксперименты с 1 по 9." + nineRuns},
      {"5", "3", "0,1", "Первый эксперимент № 5 стоит после последнего № 3." + nineRuns},
      {"x", "3", "0,1", "Введите правильно данные: \"Выполнить эксперименты с\" - целое число"},
      {"1,5", "3", "0,1", "Введите правильно данные: \"Выполнить эксперименты с\" - целое число"},  // no experiment 2
      {"1", "2,5", "0,1", "Введите правильно данные: \"Выполнить эксперименты с ... по\" - целое число"},
      {"1", "3", "0,1x", "Задайте правильно данные для плана: интервал варьирования (+/-) AlfaP, град"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + ".." + c.last);
    boxes.clear();
    type(plan.Text2[4], c.planBox);
    type(form.Text26, c.first);
    type(form.Text27, c.last);
    click(form.Command7);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.message);
    for (int run = 1; run <= 9; ++run) EXPECT_EQ(Stat.Criterion[run], kNotRun) << run;
    EXPECT_EQ(form.Text26.Text(), c.first);
    EXPECT_TRUE(played.empty());
  }
}

// An experiment whose factors put every epoch beyond the filter accepts
// none, and so has no criterion: not the one its number had in an earlier
// plan. Its row of the run table says so, the regression refuses naming
// every such experiment, and the plan-experiment file gives it no
// criterion. Run again so that it accepts epochs, it has its criterion.
TEST_F(Form10PlanRunsTest, AnExperimentThatAcceptsNoEpochHasNoCriterion) {
  Form10& form = preparePlan();
  Form13& plan = form13();
  const int runs = Stat.RunCount;
  runExperiments(form, 1, runs);  // the earlier plan: every experiment has its criterion
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  std::vector<double> earlier(runs + 1);
  for (int run = 1; run <= runs; ++run) earlier[run] = Stat.Criterion[run];

  // The plan again with the mean longitude moved 5° per coded unit and the
  // filter dR < 200 thousand km (which works with the animation only): 5°
  // along the orbit of Mars, some 20 million km, puts every epoch of an
  // experiment off the longitude's zero level beyond the filter.
  click(plan.Command1);  // the template, and a fresh run table
  type(form.Text65, "2004");
  type(plan.Text2[7], "5");
  setTicked(form.Check4, false);
  setTicked(form.Check20, true);
  runExperiments(form, 1, runs);
  std::vector<int> rejected;
  std::string named;
  for (int run = 1; run <= runs; ++run) {
    if (Stat.PlanMatrix(2, run) == 0) continue;
    rejected.push_back(run);
    named += (named.empty() ? "" : ", ") + std::to_string(run);
  }
  ASSERT_FALSE(rejected.empty());
  ASSERT_LT(static_cast<int>(rejected.size()), runs);

  // The row of each such experiment shows "нет критерия" where the
  // criterion stands: its ink is that of the text printed there alone.
  ui::PictureBox& picture = form.Picture4;
  const QImage shown = picture.image().copy();
  for (int run : rejected) {
    SCOPED_TRACE(run);
    const double y = picture.ScaleTop() - 10.5 - run / 2.0;
    const QRect cell = picture.printedInk("нет критерия").translated(pixelAt(picture, 8.5, y));
    form.PrepareResultPicture();
    scrolled::printAt(picture, 8.5, y, "нет критерия");
    EXPECT_TRUE(shown.copy(cell) == picture.image().copy(cell));
  }

  boxes.clear();
  const auto coefficients = Stat.RegressionCoefficients;
  click(form.Command10);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Нет критерия в экспериментах № " + named +
                                   ": нет принятых наблюдений. Выполните снова, изменив уровни факторов или фильтр");
  EXPECT_EQ(boxes.last().title, "Celvan7");
  EXPECT_TRUE(Stat.RegressionCoefficients == coefficients);

  // Line 16 + r of the plan-experiment file is the row of run r.
  std::filesystem::create_directories(programFile("Obs/Plan1"));
  click(plan.Command2);
  const std::vector<std::string> lines = fileLines("Obs/Plan1/GREN4_100_1.dat");
  ASSERT_GE(static_cast<int>(lines.size()), 16 + runs);
  for (int run : rejected) {
    const std::string& row = lines[15 + run];
    EXPECT_EQ(row.substr(row.size() - std::string("нет критерия").size()), "нет критерия") << row;
    EXPECT_EQ(row.find(Str(Fix(1e6 * earlier[run]))), std::string::npos) << row;
  }

  // The longitude back within the filter: every experiment accepts epochs
  // and the regression is fitted.
  type(plan.Text2[7], "0,01");
  runExperiments(form, 1, runs);
  boxes.clear();
  click(form.Command10);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  for (int run : rejected) EXPECT_GT(Stat.Criterion[run], 0) << run;
}

// With "использовать тест" and three factors of a rotatable plan, each
// criterion is 1 + Σx_i + Σ_(i<j) x_i·x_j + Σx_i² at the run's coded point.
// The factors' boxes and the plan state both say zero level 0, interval 1;
// the model's bodies keep their places; the regression recovers the
// coefficients.
TEST_F(Form10PlanRunsTest, TestFunctionGivesTheQuadraticWithAllCoefficientsOne) {
  Form10& form = openWindow();
  Form13& plan = form13();
  for (int i = 1; i <= 9; ++i) setTicked(plan.Check1[i], i == 1 || i == 3 || i == 8);
  click(plan.Option4);  // "Roto"
  click(plan.Command4);
  ASSERT_EQ(Stat.Nf, 3);
  const double earthX = Main.X[1], bodyZ = Main.Z[5];
  setTicked(form.Check8, true);
  click(form.Command7);
  ASSERT_GE(Stat.RunCount, 15);
  for (int run = 1; run <= Stat.RunCount; ++run) {
    double x[3];
    for (int i = 0; i < 3; ++i) x[i] = Stat.PlanMatrix(i + 1, run);
    double expected = 1;
    for (int i = 0; i < 3; ++i) expected += x[i] + x[i] * x[i];
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j) expected += x[i] * x[j];
    EXPECT_NEAR(Stat.Criterion[run], expected, 1e-12) << run;
  }
  for (int p : {1, 3, 8}) {
    EXPECT_EQ(plan.Text1[p].Text(), "0");
    EXPECT_EQ(plan.Text2[p].Text(), "1");
    EXPECT_EQ(Stat.ZeroLevels[p], 0);
    EXPECT_EQ(Stat.VariationIntervals[p], 1);
  }
  EXPECT_EQ(Main.X[1], earthX);
  EXPECT_EQ(Main.Z[5], bodyZ);
  EXPECT_TRUE(played.empty());

  // The regression of these criteria gives every coefficient back as 1.
  for (int t = 0; t <= 27; ++t) Stat.RegressionCoefficients[t] = 0;
  form.Text52.setText("12:00:00");  // the plan summary
  click(form.Command10);
  for (int t = 0; t <= 9; ++t) EXPECT_NEAR(Stat.RegressionCoefficients[t], 1, 1e-9) << t;
  EXPECT_EQ(boxes.count(), 0);
}

// A plan over the second perturber's coefficients of Mars: the experiments
// differ by their coefficients alone, and the model's force model, speed of
// gravity and velocity of the Solar System stay as they were.
TEST_F(Form10PlanRunsTest, PerturbationPlanLeavesTheModelAlone) {
  Main.ForceModel = 1;
  Main.Vgr = 7.5e8;
  Main.VXsys = 3;
  Form10& form = chooseGreenwich();
  type(form.Text65, "2004");
  setTicked(form.Check4, true);
  setTicked(form.Check27, true);  // "+dLp"
  Form13& plan = form13();
  for (int i = 1; i <= 9; ++i) {
    setTicked(plan.Check1[i], i == 2 || i == 3);
    type(plan.Text1[i], "0");
    type(plan.Text2[i], "0,01");  // degrees of the coefficients
  }
  type(plan.Text5, "1");
  click(plan.Command4);
  setTicked(plan.Check2, true);
  click(plan.Option6);  // "№2"
  markNoCriteria();
  runExperiments(form, 1, 2);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_NE(Stat.Criterion[1], kNotRun);
  EXPECT_NE(Stat.Criterion[1], Stat.Criterion[2]);

  // The same runs without the plan over the perturbations: nothing of the
  // plan would enter them, so they are refused and keep their criteria.
  setTicked(plan.Check2, false);
  const double first = Stat.Criterion[1], second = Stat.Criterion[2];
  runExperiments(form, 1, 2);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text.rfind("Ни один фактор плана не войдет в эксперименты", 0), 0u) << boxes.last().text;
  EXPECT_EQ(Stat.Criterion[1], first);
  EXPECT_EQ(Stat.Criterion[2], second);

  EXPECT_EQ(Main.ForceModel, 1);
  EXPECT_EQ(Main.Vgr, 7.5e8);
  EXPECT_EQ(Main.VXsys, 3);
}

// The perihelion and the mean longitude of Mars on the plan window, in
// degrees, as their boxes hold them.
struct MarsElements {
  double perihelion;
  double longitude;
};

// The plans over the observations themselves: rotatable plans over the
// perihelion (parameter 4) and the mean longitude (parameter 7) of Mars,
// each experiment a full reduction of the file with the root-mean-square dR
// as its criterion, and single runs of the same reduction to scan that
// criterion directly.
class Form10RealPlanTest : public Form10PlanRunsTest {
 protected:
  static constexpr int kPerihelion = 4, kLongitude = 7;

  // The plan of Mars over the file, the criterion "+ Sqr(E(dR^2)/N)", the
  // rotatable plan of two factors (eleven experiments). The zero levels are
  // the theory's values at the file's start.
  void SetUp() override {
    Form10PlanRunsTest::SetUp();
    form_ = &preparePlan();
    setTicked(form_->Check7, true);
    click(form13().Option4);  // "Roto"
    click(form13().Command4);
  }

  MarsElements zeroLevels() {
    return {shown(form13().Text1[kPerihelion]), shown(form13().Text1[kLongitude])};
  }

  // Every experiment of the plan around `centre` with these intervals, the
  // regression of their criteria, its stationary point: the natural optimum
  // the optimum boxes show.
  MarsElements optimumOfPlan(MarsElements centre, MarsElements interval) {
    Form13& plan = form13();
    setElements(plan.Text1, centre);
    setElements(plan.Text2, interval);
    click(form_->Command18);  // "JD = JD0"
    runExperiments(*form_, 1, Stat.RunCount);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    form_->Text52.setText("12:00:00");  // the plan summary
    click(form_->Command10);            // the regression
    click(plan.Command3);               // its stationary point
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    return {shown(plan.Text4[kPerihelion]), shown(plan.Text4[kLongitude])};
  }

  // One run of the observations with these elements as the orbit; the note
  // of the file's empty line, which a single run shows, put away.
  double criterionAt(MarsElements orbit) {
    setElements(form13().Text1, orbit);
    click(form_->Command18);  // "JD = JD0"
    click(form_->Command1);   // "Начать"
    boxes.clear();
    return Stat.Criterion[0];
  }

  // Scans of single runs through `optimum`, along each factor at -2..2
  // quarters of its interval: the optimum's own criterion is the least, or
  // the least lies a quarter of an interval away.
  void expectLeastCriterionNear(MarsElements optimum, MarsElements interval) {
    const double atOptimum = criterionAt(optimum);
    for (double MarsElements::*factor : {&MarsElements::perihelion, &MarsElements::longitude}) {
      SCOPED_TRACE(factor == &MarsElements::perihelion ? "perihelion" : "mean longitude");
      double least = atOptimum;
      int leastAt = 0;
      for (int quarters : {-2, -1, 1, 2}) {
        MarsElements orbit = optimum;
        orbit.*factor += quarters * interval.*factor / 4;
        if (const double y = criterionAt(orbit); y < least) {
          least = y;
          leastAt = quarters;
        }
      }
      EXPECT_LE(std::abs(leastAt), 1);
    }
  }

 private:
  static void setElements(ui::ControlArray<ui::TextBox>& boxes, MarsElements values) {
    type(boxes[kPerihelion], Str(values.perihelion));
    type(boxes[kLongitude], Str(values.longitude));
  }

  Form10* form_ = nullptr;
};

// Started from the theory's values at the file's start, which the
// observations (made from another ephemeris) put a little off their least
// criterion: the stationary point of the regression lies where scans of
// single runs along each factor through it find the least criterion, to a
// quarter of an interval, and its criterion is below that of the start.
TEST_F(Form10RealPlanTest, StartedAtTheTheoryFindsTheLeastCriterion) {
  const MarsElements start = zeroLevels();
  const MarsElements interval{0.05, 0.01};
  const MarsElements optimum = optimumOfPlan(start, interval);
  expectLeastCriterionNear(optimum, interval);
  EXPECT_LT(criterionAt(optimum), criterionAt(start));
}

// Started 1.5° in perihelion and 0.5° in mean longitude off the truth.
// The file was made from another ephemeris than the theory, so the truth
// in the theory's own elements is written nowhere: it is where this file's
// criterion is least, which the direct scans of single runs find. The
// theory's values at the file's start, from an independent ephemeris of the
// same planet, lie within a small fraction of the offsets from it.
// The root-mean-square deviation is a narrow cone in the elements, rounded
// only at its bottom (its floor is the two ephemerides' disagreement, a few
// per cent of its rise over the offsets, reached within some thousandths
// of a degree in mean longitude): the stationary point of a quadratic
// regression over a region wider than that bottom falls far off the least
// criterion. So the user walks first, as one reads the plan's run table:
// five plans, each centred on the experiment with the least criterion of
// the last and with half its intervals (a mean-longitude interval about a
// seventh of the perihelion's, as the criterion is about seven times
// steeper in it); then two narrow plans within the bottom, each centred on
// the stationary point of the last ("Задать нулевые уровни = X(i)opt").
TEST_F(Form10RealPlanTest, StartedOffTheTruthComesBackToIt) {
  const MarsElements theory = zeroLevels();
  const MarsElements start{theory.perihelion + 1.5, theory.longitude + 0.5};
  MarsElements centre = start;
  MarsElements wide{1.7, 0.25};
  for (int round = 1; round <= 5; ++round) {
    optimumOfPlan(centre, wide);
    int least = 1;
    for (int run = 2; run <= Stat.RunCount; ++run)
      if (Stat.Criterion[run] < Stat.Criterion[least]) least = run;
    centre.perihelion += Stat.PlanMatrix(1, least) * wide.perihelion;
    centre.longitude += Stat.PlanMatrix(2, least) * wide.longitude;
    wide = {wide.perihelion / 2, wide.longitude / 2};
  }
  const MarsElements narrow{0.02, 0.002};
  const MarsElements optimum = optimumOfPlan(optimumOfPlan(centre, {0.05, 0.005}), narrow);

  // The scans put the truth within a quarter of the narrow intervals of the
  // optimum, far nearer than the start in each element.
  expectLeastCriterionNear(optimum, narrow);
  EXPECT_LT(std::abs(optimum.perihelion - theory.perihelion), 0.1 * std::abs(start.perihelion - theory.perihelion));
  EXPECT_LT(std::abs(optimum.longitude - theory.longitude), 0.1 * std::abs(start.longitude - theory.longitude));
  EXPECT_LT(criterionAt(optimum), criterionAt(theory));
}

// The optimum of a rotatable plan over the Mars file, made the zero levels
// ("Задать нулевые уровни = X(i)opt") and exported, becomes the point of the
// plan's start date in Mars's observed series of the plan, which the
// statistics window then holds loaded: a series that had no point yet gets
// it as its first, and its start moves to that date.
TEST_F(Form10PlanRunsTest, OptimumOfARealPlanIsExportedIntoTheObservedSeries) {
  Form10& form = preparePlan();
  setTicked(form.Check7, true);  // "+ Sqr(E(dR^2)/N)"
  Form13& plan = form13();
  const int perihelion = 4, longitude = 7;
  type(plan.Text2[longitude], "0,01");
  type(plan.Text2[perihelion], "0,05");
  click(plan.Option4);  // "Roto"
  click(plan.Command4);
  runExperiments(form, 1, Stat.RunCount);
  form.Text52.setText("12:00:00");  // the plan summary
  click(form.Command10);
  click(plan.Command3);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const double optimum = shown(plan.Text4[longitude]);
  const double optimumPerihelion = shown(plan.Text4[perihelion]);

  std::filesystem::create_directories(programFile("Ser/Plan1"));
  writeFileBytes("Ser/Plan1/Celvan4Nab.txt", "Mars\r\nobserved\r\n-\r\nIG dT ddT\r\n 0  245154500 \r\n");
  click(plan.Command5);  // "Задать нулевые уровни = X(i)opt"
  type(plan.Text26, "1");
  click(plan.Command7);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::vector<std::string> lines = fileLines("Ser/Plan1/Celvan4Nab.txt");
  ASSERT_EQ(lines.size(), 6u);
  std::istringstream point(lines[5]);
  std::vector<double> fields;
  for (double v; point >> v;) fields.push_back(v);
  ASSERT_EQ(fields.size(), 13u);
  EXPECT_NEAR(fields[10] / 1e6, optimum, 1e-6);  // AlfaL0 in millionths of a degree
  EXPECT_NEAR(fields[4] / 1e8, optimumPerihelion, 1e-8);  // AlfaP in 1e-8 degree
  EXPECT_EQ(Main.FileState, 5);
  EXPECT_EQ(Main.RecordCount, 1);
  EXPECT_NEAR(Main.SampleValues(7, 1), optimum, 1e-6);
  EXPECT_NEAR(Main.SeriesStartJD, Main.JD0, 0.01);
}


// Results of one plan are no results of another: a plan built anew on the
// plan window (of the same size or larger) starts with no criterion, so the
// regression refuses, naming the experiments not run in it, and nothing
// is fitted; the optimum refuses too, as the regression it would solve is
// the earlier plan's.
TEST_F(Form10PlanRunsTest, ARebuiltPlanFitsNoCriterionOfTheOneBefore) {
  struct Case {
    const char* name;
    std::vector<int> factors;  // of the new plan
    int run;                   // its experiments 1..run are run
    const char* notRun;
  };
  const Case cases[] = {
      {"the same factors, four experiments run", {4, 7}, 4, "5, 6, 7, 8, 9"},
      {"three factors, nine of fifteen run", {2, 4, 7}, 9, "10, 11, 12, 13, 14, 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form10& form = preparePlan();
    Form13& plan = form13();
    runExperiments(form, 1, 9);
    click(form.Command10);
    click(plan.Command3);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

    click(plan.Command5);  // "Задать нулевые уровни = X(i)opt"
    for (int i = 1; i <= 9; ++i)
      setTicked(plan.Check1[i], std::find(c.factors.begin(), c.factors.end(), i) != c.factors.end());
    click(plan.Command4);
    runExperiments(form, 1, c.run);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    const auto coefficients = Stat.RegressionCoefficients;
    const std::string optimum = plan.Text3[4].Text() + "|" + plan.Text4[4].Text();
    click(form.Command10);
    click(plan.Command3);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[0].text, std::string("Нет критерия в экспериментах № ") + c.notRun +
                                         ": для действующего плана он не получен. Нажмите \"Выполнить "
                                         "эксперименты с\" (форма 10)");
    EXPECT_EQ(boxes.boxes()[1].text,
              "Коэффициенты уравнения регрессии действующего плана не найдены.\r\n"
              "Найдите их кнопкой \"Найти коэффициенты уравнения регрессии\" (форма 10).");
    EXPECT_TRUE(Stat.RegressionCoefficients == coefficients);
    EXPECT_EQ(plan.Text3[4].Text() + "|" + plan.Text4[4].Text(), optimum);
    form.Command14_Click();
    ui::destroyUnloadedForms();
  }
}

// Series that print their criteria where the criteria of an earlier
// series stand: the same plan run again over the observations of 2003 only,
// then a second plan, its zero levels at the first plan's optimum, which
// has its own summary. After each, every experiment's criterion reads in
// its row as printed there alone, over none of the criteria before.
TEST_F(Form10PlanRunsTest, CriteriaRunAgainStandAloneOnThePicture) {
  Form10& form = preparePlan();
  Form13& plan = form13();
  runExperiments(form, 1, 9);
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"the same plan over fewer observations", [&] { type(form.Text65, "2003"); }},
      {"a second plan at the first plan's optimum",
       [&] {
         click(form.Command10);
         click(plan.Command3);
         click(plan.Command5);  // "Задать нулевые уровни = X(i)opt"
         click(plan.Command4);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = Stat.Criterion;
    c.change();
    runExperiments(form, 1, 9);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

    ui::PictureBox& picture = form.Picture4;
    const QImage shown = picture.image().copy();
    for (int run = 1; run <= 9; ++run) {
      SCOPED_TRACE(run);
      ASSERT_NE(Stat.Criterion[run], before[run]);
      const double y = picture.ScaleTop() - 10.5 - run / 2.0;
      const QRect cell(pixelAt(picture, 8.5, y), pixelAt(picture, 14.4, y - 0.45));
      form.PrepareResultPicture();
      scrolled::printAt(picture, 8.5, y, Fix(Main.MK * Stat.Criterion[run]) / Main.MK);
      EXPECT_TRUE(shown.copy(cell) == picture.image().copy(cell));
    }
    picture.putPixels(QPoint(0, 0), shown);
  }
}

// A regression refused (no experiment of the new plan accepted an epoch)
// leaves the earlier plan's fit unusable too: the optimum is refused, not
// solved from the earlier plan's coefficients around the new zero levels.
TEST_F(Form10PlanRunsTest, AfterARefusedRegressionNoOptimumIsSolved) {
  Form10& form = preparePlan();
  Form13& plan = form13();
  runExperiments(form, 1, 9);
  click(form.Command10);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  click(plan.Command4);  // the plan anew; observations only after its end
  type(form.Text65, "1990");
  runExperiments(form, 1, 9);
  click(form.Command10);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Нет критерия в экспериментах № 1, 2, 3, 4, 5, 6, 7, 8, 9: нет принятых наблюдений. "
                               "Выполните снова, изменив уровни факторов или фильтр");
  const std::string optimum = plan.Text3[7].Text() + "|" + plan.Text4[7].Text();
  click(plan.Command3);
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().text,
            "Коэффициенты уравнения регрессии действующего плана не найдены.\r\n"
            "Найдите их кнопкой \"Найти коэффициенты уравнения регрессии\" (форма 10).");
  EXPECT_EQ(plan.Text3[7].Text() + "|" + plan.Text4[7].Text(), optimum);
}

// The refusal of the regression says for each experiment without a
// criterion what happened to it: every epoch rejected by the filter, the
// experiment stopped before its end and left for another run, its
// observation file not to be opened again, or not run at all in this plan.
TEST_F(Form10PlanRunsTest, TheRefusalSaysWhyEachExperimentHasNoCriterion) {
  Form10& form = preparePlan();
  Form13& plan = form13();
  // The mean longitude moved 5° per coded unit and the filter dR < 200
  // thousand km: experiments 1..4 (and 7, 8) reject every epoch.
  type(plan.Text2[7], "5");
  setTicked(form.Check4, false);
  setTicked(form.Check20, true);
  runExperiments(form, 1, 1);
  setTicked(form.Check28, true);  // "пауза": the test stops experiment 2 at its first
  duringPause = [&] {
    if (form.Text26.Text() == "2") click(form.Command4);
  };
  runExperiments(form, 2, 3);
  duringPause = nullptr;
  setTicked(form.Check28, false);
  click(form.Command18);
  std::filesystem::remove(programFile(kMarsFile));
  runExperiments(form, 4, 4);
  ASSERT_EQ(boxes.count(), 1);  // the file is named, as when GREN was chosen
  EXPECT_EQ(boxes.last().text, observatoryFileNotFound("\\Obs\\GREN4_G_100.txt", "нет такого файла или папки"));
  EXPECT_EQ(boxes.last().title, "Celvan7");

  boxes.clear();
  click(form.Command10);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Нет критерия в эксперименте № 1: нет принятых наблюдений. Выполните снова, изменив уровни факторов "
            "или фильтр\r\n"
            "Нет критерия в эксперименте № 2: эксперимент прерван (остановлен или окончен ошибкой) до своего "
            "конца, и продолжить его уже нельзя: после него начат другой расчет. Выполните его снова кнопкой "
            "\"Выполнить эксперименты с\" (форма 10)\r\n"
            "Нет критерия в экспериментах № 3, 5, 6, 7, 8, 9: для действующего плана он не получен. Нажмите "
            "\"Выполнить эксперименты с\" (форма 10)\r\n"
            "Нет критерия в эксперименте № 4: файл наблюдений не удалось открыть снова. Выполните эксперимент снова, "
            "когда файл будет доступен");
}

// The plan-experiment file records the computed criteria and the
// regression's coefficients of the plan in force once it is fitted; written
// after a new plan's runs and before its regression, it gives the runs'
// criteria alone and says that the coefficients are not found.
TEST_F(Form10PlanRunsTest, ThePlanFileRecordsOnlyTheFitOfItsOwnPlan) {
  Form10& form = preparePlan();
  Form13& plan = form13();
  std::filesystem::create_directories(programFile("Obs/Plan1"));
  const std::string path = "Obs/Plan1/GREN4_100_1.dat";
  runExperiments(form, 1, 9);
  click(form.Command10);
  click(plan.Command2);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  std::vector<std::string> lines = fileLines(path);
  ASSERT_EQ(lines.size(), 15u + 1 + 9 + 1 + 28);
  EXPECT_EQ(numbersOfLine(lines[16]).size(), 5u) << "run, two levels, criterion, computed criterion";
  EXPECT_EQ(numbersOfLine(lines[26]), (std::vector<double>{0, Fix(1e6 * Stat.RegressionCoefficients[0])}));

  click(plan.Command4);  // the same plan built anew
  runExperiments(form, 1, 9);
  click(plan.Command2);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  lines = fileLines(path);
  ASSERT_EQ(lines.size(), 15u + 1 + 9 + 1 + 1);
  for (int run = 1; run <= 9; ++run) {
    const std::vector<double> row = numbersOfLine(lines[15 + run]);
    ASSERT_EQ(row.size(), 4u) << lines[15 + run];
    EXPECT_EQ(row[3], Fix(1e6 * Stat.Criterion[run])) << run;
  }
  EXPECT_EQ(lines.back(), "коэффициенты уравнения регрессии этого плана не найдены");
}

// One window's plan is not another's: with the plan window's plan in
// force, the optimisation window's regression and optimum refuse, saying
// whose plan is in force and which button builds its own, and leave the
// coefficients and its optimum boxes as they were; with the optimisation
// window's plan in force, so do the observation window's regression and
// the plan window's optimum.
TEST_F(Form10PlanRunsTest, AnotherWindowsPlanIsRefusedSayingWhoseItIs) {
  Form15& optimisation = form15();  // its load builds its plan
  Form10& form = preparePlan();
  Form13& plan = form13();
  runExperiments(form, 1, 9);
  click(form.Command10);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const auto coefficients = Stat.RegressionCoefficients;
  const std::string optimumOfVgr = optimisation.Text14[4].Text() + "|" + optimisation.Text15[4].Text();
  click(optimisation.Command1);
  click(optimisation.Command7);
  ASSERT_EQ(boxes.count(), 2);
  for (const MessageBoxRequest& box : boxes.boxes())
    EXPECT_EQ(box.text,
              "Действующий план составлен на форме 13 (план экспериментов по наблюдениям).\r\n"
              "Здесь нужен план формы 15: составьте его кнопкой \"1-Создать план\" на форме 15.");
  EXPECT_TRUE(Stat.RegressionCoefficients == coefficients);
  EXPECT_EQ(optimisation.Text14[4].Text() + "|" + optimisation.Text15[4].Text(), optimumOfVgr);

  boxes.clear();
  click(optimisation.Command5);  // "1-Создать план"
  click(optimisation.Option5);   // "теста"
  click(optimisation.Command10);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::string optimumOfPerihelion = plan.Text3[4].Text() + "|" + plan.Text4[4].Text();
  click(form.Command10);
  click(plan.Command3);
  ASSERT_EQ(boxes.count(), 2);
  for (const MessageBoxRequest& box : boxes.boxes())
    EXPECT_EQ(box.text,
              "Действующий план составлен на форме 15 (оптимизация скорости гравитации).\r\n"
              "Здесь нужен план формы 13: составьте его кнопкой \"Создать план\" на форме 13.");
  EXPECT_EQ(plan.Text3[4].Text() + "|" + plan.Text4[4].Text(), optimumOfPerihelion);
}

// One regression takes the criteria of a plan's experiments, so they are
// of one kind. With "+ Sqr(E(dR^2)/N)" ticked after experiments 1..8 ran
// without it, experiment 9 is refused, naming the choice they ran with and
// the ways on, and leaves the shared modules, both windows and the program
// folder as they were; the plan file written then names the criterion its
// experiments have, not the box. The box put back, 9 runs and the plan is
// fitted. Ticked again, every experiment runs anew from 1: a series stopped
// in experiment 4 leaves 5..9 with no criterion of the choice before, which
// the regression names; 4..9 then run and the plan is fitted again. Each
// criterion is then the root mean square of the distances, no less than
// their mean, which the experiment gave before.
TEST_F(Form10PlanRunsTest, ThePlansExperimentsKeepCriteriaOfOneKind) {
  Form10& form = preparePlan();
  Form13& plan = form13();
  std::filesystem::create_directories(programFile("Obs/Plan1"));
  const auto titleOfThePlanFile = [&] {
    click(plan.Command2);  // "Записать план опыта в файл"
    return fileLines("Obs/Plan1/GREN4_100_1.dat").at(0);
  };
  ASSERT_EQ(form.Check7.Value(), 0);
  runExperiments(form, 1, 8);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  setTicked(form.Check7, true);
  const FolderFiles files = programFolderFiles(folder_);
  expectRefusedLeavingAll(form, 9, 9);
  EXPECT_EQ(boxes.last().text,
            "Критерии экспериментов № 1 - 8 действующего плана получены с выбором \"dR\" без флажка "
            "\"+ Sqr(E(dR^2)/N)\" (форма 10). Эксперимент № 9 получил бы критерий с выбором \"dR\" и флажком "
            "\"+ Sqr(E(dR^2)/N)\" (форма 10): в одном плане были бы критерии разного вида, и уравнение регрессии по "
            "ним не находится.\r\n"
            "Верните выбор \"dR\" без флажка \"+ Sqr(E(dR^2)/N)\", как было, или выполните все эксперименты плана "
            "заново с новым выбором: с 1 по 9.");
  EXPECT_EQ(boxes.last().title, "Celvan7.0");
  EXPECT_TRUE(programFolderFiles(folder_) == files) << "the refused experiment wrote a file";
  EXPECT_NE(titleOfThePlanFile().find(" по R от "), std::string::npos);

  boxes.clear();
  setTicked(form.Check7, false);
  runExperiments(form, 9, 9);
  click(form.Command10);  // "Найти коэффициенты уравнения регрессии"
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_TRUE(planstate::fitIsOfPlanInForce());
  const auto meanDistances = Stat.Criterion;

  setTicked(form.Check7, true);
  setTicked(form.Check28, true);  // "пауза": the test's pause handler runs at each pass
  int passesOfFour = 0;
  duringPause = [&] {
    if (form.Text26.Text() == "4" && ++passesOfFour == 10) click(form.Command4);  // "Остановить"
  };
  runExperiments(form, 1, 9);
  duringPause = nullptr;
  ASSERT_EQ(Stat.RunIndex, 4);
  click(form.Command10);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Нет критерия в эксперименте № 4: эксперимент остановлен (кнопкой \"Остановить\" или ошибкой) до своего "
            "конца, и то, что он успел получить, - не результат. Продолжите его до конца кнопкой \"Продолжить\" "
            "(форма 10) или выполните его снова кнопкой \"Выполнить эксперименты с\" (форма 10)\r\n"
            "Нет критерия в экспериментах № 5, 6, 7, 8, 9: для действующего плана он не получен. Нажмите "
            "\"Выполнить эксперименты с\" (форма 10)");

  boxes.clear();
  click(form.Command18);  // "JD = JD0": the date the series stopped at is no start
  runExperiments(form, 4, 9);
  click(form.Command10);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(planstate::fitIsOfPlanInForce());
  for (int run = 1; run <= 9; ++run) EXPECT_GE(Stat.Criterion[run], meanDistances[run]) << run;
  EXPECT_NE(titleOfThePlanFile().find(" по SigmaR от "), std::string::npos);
}

}  // namespace
