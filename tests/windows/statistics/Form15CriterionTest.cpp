// The observed shifts and the optimisation criterion: the observed shift
// file read by the position of its rows, the model shift files of the plan
// compared with it kind by kind, the test function of the plan, and the
// refusals and faults with their messages.
#include <cmath>

#include "core/stat/PlanState.h"
#include "observations/Form13.h"
#include "statistics/Form19.h"
#include "statistics/Form6.h"
#include "tests/windows/statistics/Form15Fixture.h"

namespace {

// Observed rows of bodies 1..11: body b's shift s is b·10^6 + s·1000 + 1
// millionths, so that every value tells where it was read from.
std::array<ShiftRowMillionths, 11> numberedObservedRows() {
  std::array<ShiftRowMillionths, 11> rows{};
  for (int b = 1; b <= 11; ++b)
    for (int s = 1; s <= 6; ++s) rows[b - 1][s - 1] = b * 1000000LL + s * 1000 + 1;
  return rows;
}

// The observed shifts are taken from the folder of the source chosen, rows
// by their position, planets 1..10 only (the Moon's row is not read). The
// window keeps to itself that they are loaded: the shared FileState, which
// marks an open DE405 file, stays as it was.
TEST_F(Form15Test, ObservedShiftsAreReadFromTheChosenSource) {
  writeObservedShiftFile("JPL", numberedObservedRows());
  Main.ObservedShifts(11, 1) = -7;
  Main.FileState = 10;
  Form15& form = openOptimisationWindow();
  click(form.Option11);
  click(form.Command4);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(Main.ImitatorFolder, "\\JPL");
  EXPECT_EQ(Main.FilePath, "\\JPL\\CelvanNab.dat");
  for (int b = 1; b <= 10; ++b)
    for (int s = 1; s <= 6; ++s) EXPECT_DOUBLE_EQ(Main.ObservedShifts(b, s), b + s / 1000.0 + 1e-6);
  EXPECT_EQ(Main.ObservedShifts(11, 1), -7);
  EXPECT_EQ(Main.FileState, 10);

  click(form.Option9);  // "New": no such file there
  click(form.Command4);
  EXPECT_EQ(boxes.last().text, "Не могу найти файл \\NEW\\CelvanNab.dat");
  EXPECT_EQ(boxes.last().title, "Celvan7m");
}

// A plan over two factors (9 experiments) whose model shift file of
// Mercury holds perihelion shifts M(e) = 5 + e and node shifts 4 - e, on
// both sides of the observed shifts of 10 and -2.
class ModelCriterion : public Form15Test {
 protected:
  void SetUp() override {
    Form15Test::SetUp();
    std::array<ShiftRowMillionths, 11> observed{};
    observed[0] = {10000000, -2000000, 1, 1, 1, 1};
    writeObservedShiftFile("Ser", observed);
    for (int e = 1; e <= 9; ++e) rows_.push_back({(5 + e) * 1000000LL, (4 - e) * 1000000LL, 0, 0, 0, 0});
    writeModelShiftFile(1, 1, rows_);
  }

  // The series of the plan's runs, and the shifts fitted from them.
  void writeSeriesAndTheirShifts() {
    writeSeriesOfPlanRuns(1, 1);
    writeModelShiftFile(1, 1, rows_);
  }

  // The plan, the weights of the plan file (Mercury's perihelion and node
  // at the weight given, all else 100), the observed shifts; then "4-2"
  // with the kind chosen.
  Form15& computeCriterion(ui::OptionButton Form15::*kind, const std::string& weight) {
    std::array<WeightRow, 10> weights = uniformWeights("100");
    weights[0][0] = weights[0][1] = weight;
    writePlanFile(1, unitFactors(), weights);
    Form15& form = openOptimisationWindow();
    createPlan(form, {1, 2});
    click(form.Command14);
    writeSeriesAndTheirShifts();
    click(form.Command4);
    click(form.*kind);
    click(form.Command10);
    return form;
  }

  static double perihelion(int e) { return 5 + e; }
  static double node(int e) { return 4 - e; }

  std::vector<ShiftRowMillionths> rows_;
};

// Each kind of criterion with Mercury's perihelion alone, by its definition:
// "Y" the weighted model shift, "dY" the weighted relative deviation from
// the observed shift (signed), "dY^2" the square of the weighted deviation
// (the weight inside the square), "Abs(dY)" its absolute value.
TEST_F(ModelCriterion, EachKindScoresTheDeviationFromTheObservedShift) {
  struct Case {
    ui::OptionButton Form15::*kind;
    const char* weight;
    double (*expected)(double m, double o);
    const char* name;
  };
  const Case cases[] = {
      {&Form15::Option18, "100", [](double m, double) { return m; }, "Y, 100 %"},
      {&Form15::Option18, "50", [](double m, double) { return m / 2; }, "Y, 50 %"},
      {&Form15::Option19, "100", [](double m, double o) { return (m - o) / std::fabs(o); }, "dY, 100 %"},
      {&Form15::Option20, "100", [](double m, double o) { return std::pow((m - o) / o, 2); }, "dY^2, 100 %"},
      {&Form15::Option20, "50", [](double m, double o) { return std::pow((m - o) / o, 2) / 4; }, "dY^2, 50 %"},
      {&Form15::Option21, "50", [](double m, double o) { return std::fabs((m - o) / o) / 2; }, "Abs(dY), 50 %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form15& form = computeCriterion(c.kind, c.weight);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    double lowest = 1e300, highest = -1e300;
    for (int e = 1; e <= 9; ++e) {
      const double expected = c.expected(perihelion(e), 10);
      EXPECT_NEAR(Stat.Criterion[e], expected, 1e-12) << "experiment " << e;
      lowest = std::min(lowest, expected);
      highest = std::max(highest, expected);
    }
    EXPECT_NEAR(Main.MP, (highest - lowest) / 10, 1e-12);
    EXPECT_NEAR(shown(form.Text1), lowest, 1e-6);
    EXPECT_NEAR(shown(form.Text2), (highest - lowest) / 10, 1e-6);
    ui::unloadAllForms();
  }
}

// Ticked planets and parameters add up: Mercury's perihelion and node under
// "Abs(dY)" give the sum of both relative deviations; a planet whose file is
// not ticked is not read.
TEST_F(ModelCriterion, TickedParametersAddUp) {
  Form15& form = openOptimisationWindow();
  click(form.Check2[2]);
  computeCriterion(&Form15::Option21, "100");
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  for (int e = 1; e <= 9; ++e)
    EXPECT_NEAR(Stat.Criterion[e], std::fabs(perihelion(e) - 10) / 10 + std::fabs(node(e) + 2) / 2, 1e-12);
  EXPECT_DOUBLE_EQ(Main.ModelShifts(1, 2, 9), -5);
}

// A model file whose count is not the plan's is refused, naming the file;
// no observed shifts, no criterion; an observed shift of 0 under "dY" makes
// no criterion a number and is refused, naming the experiment, the planet
// and the parameter; no parameter ticked makes every criterion 0, which
// gives the plot no scale.
TEST_F(ModelCriterion, RefusalsAndFaultsOfTheModelOption) {
  Form15& form = openOptimisationWindow();
  click(form.Command10);
  EXPECT_EQ(boxes.last().text,
            "Загрузите данные наблюдений \"Ser\" (\\Ser\\CelvanNab.dat) кнопкой \"3-Загрузить наблюдаемые вековые "
            "смещения параметров орбит планет\".");
  EXPECT_EQ(boxes.last().title, "Celvan7");

  writeModelShiftFile(1, 1, std::vector<ShiftRowMillionths>(8, ShiftRowMillionths{1, 1, 1, 1, 1, 1}));
  writePlanFile(1, unitFactors(), uniformWeights("100"));
  createPlan(form, {1, 2});
  click(form.Command14);
  writeSeriesOfPlanRuns(1, 1);
  click(form.Command4);
  click(form.Command10);
  EXPECT_EQ(boxes.last().text, "К-во экспериментов в плане не равно к-ву в файле \r\n\\Plan1\\Celvan1Ras.dat");
  EXPECT_EQ(boxes.last().title, "Celvan7");
  EXPECT_EQ(planstate::runsWithoutCriterion().size(), 9u);

  std::vector<ShiftRowMillionths> rows(9, ShiftRowMillionths{5000000, 0, 0, 0, 0, 0});
  writeModelShiftFile(1, 1, rows);
  std::array<ShiftRowMillionths, 11> observed{};  // every observed shift 0
  writeObservedShiftFile("Ser", observed);
  click(form.Command4);
  click(form.Option19);
  click(form.Command10);
  EXPECT_EQ(boxes.last().text,
            "Критерий эксперимента № 1 не получается числом (планета Меркурий, критерий по \"Перигелию\"): "
            "наблюдаемое смещение равно 0 (\\Ser\\CelvanNab.dat), а критерий \"dY\" делит на него.\r\n"
            "Загрузите наблюдаемые смещения, где оно не 0, снимите отметку этой планеты или этого параметра или "
            "выберите критерий \"Y\".");
  EXPECT_EQ(boxes.last().title, "Celvan7");
  EXPECT_EQ(planstate::runsWithoutCriterion().size(), 9u);

  click(form.Check2[1]);  // no parameter ticked
  const int before = boxes.count();
  click(form.Command10);
  EXPECT_EQ(boxes.count(), before + 1);
  EXPECT_EQ(boxes.last().text,
            "Критерий во всех 9 экспериментах равен 0: масштаб графика (М, ед/см) равен 0, и график не построить.\r\n"
            "Критерий складывается по отмеченным планетам и параметрам: отметьте те, смещения которых различаются по "
            "экспериментам.");
  EXPECT_EQ(form.Text1.Text(), "0");
  EXPECT_EQ(form.Text2.Text(), "0");
}

// The test option: the plan factors become coded (levels 0, intervals 1)
// and the criterion of an experiment is the quadratic with every coefficient
// 1 at its plan point; the regression then finds every coefficient 1 again
// and computes the criterion exactly, for orthogonal and rotatable plans of
// two to six factors.
TEST_F(Form15Test, TestCriterionIsRecoveredByTheRegression) {
  for (bool rotatable : {false, true})
    for (int k = 2; k <= 6; ++k) {
      SCOPED_TRACE(std::string(rotatable ? "Roto " : "Orto ") + std::to_string(k));
      Form15& form = openOptimisationWindow();
      std::vector<int> factors;
      for (int i = 1; i <= k; ++i) factors.push_back(i + (i > 3 ? 1 : 0));  // X4 left out beyond three
      type(form.Text11[factors[0]], "5");
      createPlan(form, factors, rotatable);
      click(form.Option5);
      click(form.Option18);
      click(form.Command10);
      ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
      EXPECT_EQ(form.Text11[factors[0]].Text(), "0");
      EXPECT_EQ(form.Text12[factors[0]].Text(), "1");
      EXPECT_EQ(Stat.ZeroLevels[factors[0]], 0);
      for (int e = 1; e <= Stat.RunCount; ++e) {
        double y = 1;
        for (int i = 1; i <= k; ++i) {
          const double xi = Stat.PlanMatrix(i, e);
          y += xi + xi * xi;
          for (int j = i + 1; j <= k; ++j) y += xi * Stat.PlanMatrix(j, e);
        }
        ASSERT_NEAR(Stat.Criterion[e], y, 1e-12) << "experiment " << e;
      }
      click(form.Command1);
      ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
      const int terms = 2 * k + k * (k - 1) / 2;
      for (int t = 0; t <= terms; ++t) EXPECT_NEAR(Stat.RegressionCoefficients[t], 1, 1e-9) << "b" << t;
      for (int e = 1; e <= Stat.RunCount; ++e) EXPECT_NEAR(Stat.CriterionCalc[e], Stat.Criterion[e], 1e-9);
      ui::unloadAllForms();
    }
}

// The criterion of the model option compares line 3 of every series of the
// plan's folder with the row of the plan in force that it stands for: the
// series of experiments 5..8 that an earlier plan's runs made (another
// velocity of the Solar System, speed of gravity and mass ratio) and a
// missing series of experiment 9 are refused, naming them and the first
// difference; no criterion is computed and no file is deleted.
TEST_F(ModelCriterion, SeriesOfAnEarlierPlanAreRefused) {
  writePlanFile(1, unitFactors(), uniformWeights("100"));
  Form15& form = openOptimisationWindow();
  createPlan(form, {1, 2});
  click(form.Command14);
  writeSeriesOfPlanRuns(1, 1, [](int e, PlanRunHeader& run) {
    if (e < 5) return;
    run.x[1] += 24;
    run.x[4] = 1.3;
    run.x[6] = 1047.3486;
  });
  std::filesystem::remove(programFile("Plan1/Txt1/Celvan1Ras9.txt"));
  click(form.Command4);
  click(form.Command10);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Серии расчета плана № 1 по планете № 1 не все получены по действующему плану:\r\n"
            "эксперименты № 5, 6, 7, 8 выполнены с другими скоростью системы, Vgr, k1, k2 или массами, чем в строках "
            "плана (№ 5: VXsys= 25 в серии, 1 в плане)\r\n"
            "эксперименты № 9: нет серии или в ее заголовке нет этих данных\r\n"
            "Выполните эти эксперименты по действующему плану или загрузите план, по которому они выполнены.");
  EXPECT_EQ(boxes.last().title, "Celvan7");
  EXPECT_EQ(planstate::runsWithoutCriterion().size(), 9u);
  for (int e = 1; e <= 8; ++e) EXPECT_TRUE(programFileExists("Plan1/Txt1/Celvan1Ras" + std::to_string(e) + ".txt"));

  // Every series written by this plan's runs: the criterion is computed.
  writeSeriesAndTheirShifts();
  boxes.clear();
  click(form.Command10);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(planstate::runsWithoutCriterion().empty());
}

// Another window's plan and back: once the plan window over the
// observations has built its plan (and written its zero levels into the
// shared tables), "4-2" refuses; "1-Создать план" and "2-Загрузить
// параметры плана №" make this window's plan the plan in force again, with
// its levels, and "4-2" takes the series of the earlier runs, which need no
// new runs.
TEST_F(ModelCriterion, ThePlanComesBackAfterAnotherWindowsPlan) {
  writePlanFile(1, unitFactors(), uniformWeights("100"));
  Form15& form = openOptimisationWindow();
  createPlan(form, {1, 2});
  click(form.Command14);
  writeSeriesAndTheirShifts();
  click(form.Command4);

  form13();  // its load builds its plan and takes the template's levels
  boxes.clear();
  click(form.Command10);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Действующий план составлен на форме 13 (план экспериментов по наблюдениям).\r\n"
            "Здесь нужен план формы 15: составьте его кнопкой \"1-Создать план\" на форме 15.");

  boxes.clear();
  click(form.Command5);
  click(form.Command14);
  click(form.Command10);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(planstate::runsWithoutCriterion().empty());
}

// The statistics window reading a model shift file of nine rows while a
// plan of fifteen experiments is in force keeps the file's count as its
// own: the plan keeps its fifteen, and "4-2" refuses the file for its count
// instead of scoring nine experiments of a fifteen-run plan.
TEST_F(ModelCriterion, AShiftFileReadOnTheStatisticsWindowLeavesThePlansCount) {
  writePlanFile(1, unitFactors(), uniformWeights("100"));
  Form15& form = openOptimisationWindow();
  createPlan(form, {1, 2, 4});
  ASSERT_EQ(Stat.RunCount, 15);
  click(form.Command14);
  writeSeriesOfPlanRuns(1, 1);
  click(form.Command4);
  Form6& statistics = form6();
  type(statistics.Text28, "1");
  click(statistics.Command4);  // "Смещение в файле =": the nine rows of Mercury's file
  EXPECT_EQ(Stat.RunCount, 15);
  boxes.clear();
  click(form.Command10);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "К-во экспериментов в плане не равно к-ву в файле \r\n\\Plan1\\Celvan1Ras.dat");
}

// The plan's shifts as the statistics window fits them: a plan over X1 and
// X2 with the levels of plan file 1, the series of its runs in the plan's
// folder, the observed shifts of "Ser" loaded.
class ShiftsOfTheSeries : public Form15Test {
 protected:
  void SetUp() override {
    Form15Test::SetUp();
    std::array<ShiftRowMillionths, 11> observed{};
    observed[0] = {100000000, 1, 1, 1, 1, 1};
    writeObservedShiftFile("Ser", observed);
    writePlanFile(1, unitFactors(), uniformWeights("100"));
    createPlan(openOptimisationWindow(), {1, 2});
    click(form15().Command14);
    writeSeriesOfPlanRuns(1, 1);
    click(form15().Command4);
  }

  // Mercury's perihelion of plan 1 on the statistics window: "модели",
  // "план №" 1, "Смещение в файле =", then "Изменить смещение в файле" with
  // "все из плана" ticked or not.
  static void writeShifts(bool wholePlan) {
    Form6& statistics = form6();
    statistics.Show();
    type(statistics.Text28, "1");
    click(statistics.Command4);
    if ((statistics.Check12.Value() == 1) != wholePlan) click(statistics.Check12);
    click(statistics.Command5);
  }

  // "Загрузить данные полученные" and "Аппроксимировать данные выборки" of
  // experiment e on the statistics window.
  static void fitSeriesOf(int e) {
    Form6& statistics = form6();
    type(statistics.Text10, std::to_string(e));
    click(statistics.Command6);
    click(statistics.Command9);
  }

  // "4-2": true when it computed the criterion without a message.
  bool criterionComputed() {
    boxes.clear();
    click(form15().Command10);
    return boxes.count() == 0 && planstate::runsWithoutCriterion().empty();
  }

  static std::string refusalOfPerihelion(const std::string& experiments) {
    return "Смещения в файле \\Plan1\\Celvan1Ras.dat рассчитаны не по нынешним сериям плана:\r\n"
           "AlfaP: эксперименты № " + experiments + "\r\n"
           "(серия выполнена заново после расчета смещения, смещение записано не по ее аппроксимации или файл "
           "записан прежней версией программы)\r\n"
           "Рассчитайте их снова на форме 6: \"модели\", \"план №\" 1, планета Меркурий, параметр AlfaP: "
           "\"Смещение в файле =\", отметьте \"все из плана\", \"Изменить смещение в файле\".";
  }
};

// A shift file fitted from an earlier plan's series: plan B on the same
// plan number, its runs made (every series now B's) but its batch not run,
// gives "4-2" the shifts of plan A's series, which it refuses, naming the
// experiments and saying how to fit them; after the batch the criterion is
// computed from B's own shifts.
TEST_F(ShiftsOfTheSeries, ShiftsOfAnEarlierPlansSeriesAreRefused) {
  writeShifts(true);
  ASSERT_EQ(boxes.count(), 1) << "the first reading finds no file";
  EXPECT_TRUE(criterionComputed()) << boxes.last().text;

  std::array<FactorRow, 7> planB = unitFactors();
  planB[0] = {3000000, 2000000, 0, 0};
  planB[1] = {2000000, 2000000, 0, 0};
  writePlanFile(1, planB, uniformWeights("100"));
  click(form15().Command14);
  writeSeriesOfPlanRuns(1, 1);
  EXPECT_FALSE(criterionComputed());
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, refusalOfPerihelion("1, 2, 3, 4, 5, 6, 7, 8, 9"));
  EXPECT_EQ(boxes.last().title, "Celvan7");

  writeShifts(true);
  EXPECT_TRUE(criterionComputed()) << boxes.last().text;
  EXPECT_NEAR(Main.ModelShifts(1, 1, 9), 360 * 9, 1e-3) << "experiment 9 drifts 0,9 degrees a century";
}

// A row written by hand keeps a source only when the fit on the window was
// of that row's own series: the fit of experiment 3 written into row 5 is
// refused by "4-2", the fit of experiment 5 written there is taken. A shift
// corrected on the weights window stays the shift of its series.
TEST_F(ShiftsOfTheSeries, ARowWrittenByHandCountsOnlyFromAFitOfItsOwnSeries) {
  writeShifts(true);
  fitSeriesOf(3);
  type(form6().Text10, "5");
  writeShifts(false);
  EXPECT_FALSE(criterionComputed());
  EXPECT_EQ(boxes.last().text, refusalOfPerihelion("5"));

  fitSeriesOf(5);
  writeShifts(false);
  EXPECT_TRUE(criterionComputed()) << boxes.last().text;

  click(form15().Command6);
  Form19& weights = form19();
  type(weights.Text7, "1");
  type(weights.Text8, "2");
  click(weights.Command1);
  type(weights.shiftBox(1, 1), "123");
  click(weights.Command2);
  EXPECT_TRUE(criterionComputed()) << boxes.last().text;
  EXPECT_DOUBLE_EQ(Main.ModelShifts(1, 1, 2), 123);
}

// Files of the earlier layout, which say nothing of how their runs ended
// or which series their shifts were fitted from, are refused with what to
// do.
TEST_F(ShiftsOfTheSeries, FilesOfTheEarlierLayoutAreRefused) {
  std::vector<ShiftRowMillionths> rows;
  for (int e = 1; e <= 9; ++e) rows.push_back({e * 1000000LL, 0, 0, 0, 0, 0});
  writeModelShiftFile(1, 1, rows, -1, false);
  EXPECT_FALSE(criterionComputed());
  EXPECT_EQ(boxes.last().text, refusalOfPerihelion("1, 2, 3, 4, 5, 6, 7, 8, 9"));

  writeSeriesOfPlanRuns(1, 1, [](int e, PlanRunHeader& run) { run.earlierLayout = e == 2; });
  writeModelShiftFile(1, 1, rows);
  EXPECT_FALSE(criterionComputed());
  EXPECT_EQ(boxes.last().text,
            "Серии расчета плана № 1 по планете № 1 не все получены по действующему плану:\r\n"
            "эксперименты № 2: серия записана прежней версией программы, в ней нет отметки об окончании расчета\r\n"
            "Выполните эти эксперименты по действующему плану (\"4-1\" на форме 15).");
}

// A header of today's layout that cannot be read whole, edited by hand or
// damaged, is no series of the earlier layout: "4-2" and the statistics
// window's batch both refuse it, naming the file, the line and the field,
// with a long value cut to a readable length. A start date that is no date
// of the calendar is such a field, in one series as in all of them, and so
// is a line a header was cut before; the good series are read as they are.
TEST_F(ShiftsOfTheSeries, ADamagedSeriesHeaderIsNamedByFileLineAndField) {
  // In the header of each experiment of `damaged`, `text` is replaced, or
  // with `cut` the line from `text` on; then the file keeps its first
  // `linesKept` lines.
  struct Case {
    std::string text, replacement, unreadable;
    bool cut = false;
    std::size_t linesKept = std::string::npos;
    std::vector<int> damaged = {3};
  };
  const std::string start = "начало 01,50.01.1801";
  const Case cases[] = {
      {start, "начало abc", "в строке 1 не читается \"начало abc\""},
      {start, "начало NaN", "в строке 1 не читается \"начало NaN\""},
      {start, "начало 1E999", "в строке 1 не читается \"начало 1E999\""},
      {start, "начало", "в строке 1 не читается \"начало\""},
      {start, "начало 01,50.01", "в строке 1 не читается \"начало 01,50.01\""},
      {start, "начало abc", "в строке 1 не читается \"начало abc\"", false, std::string::npos,
       {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      // No date of the calendar: a month beyond 1..12, a day beyond its
      // month or below its first, a year no date can carry.
      {start, "начало 32,00.13.1801", "в строке 1 не читается \"начало 32,00.13.1801\""},
      {start, "начало 01,50.0.1801", "в строке 1 не читается \"начало 01,50.0.1801\""},
      {start, "начало 01,50.-1.1801", "в строке 1 не читается \"начало 01,50.-1.1801\""},
      {start, "начало 1E300.01.1801", "в строке 1 не читается \"начало 1E300.01.1801\""},
      {start, "начало -0,5.01.1801", "в строке 1 не читается \"начало -0,5.01.1801\""},
      {start, "начало 32,50.01.1801", "в строке 1 не читается \"начало 32,50.01.1801\""},
      {start, "начало 31,50.04.1801", "в строке 1 не читается \"начало 31,50.04.1801\""},
      {start, "начало 01,50.01.18011801180118011801",
       "в строке 1 не читается \"начало 01,50.01.18011801180118011801\""},
      {start, "начало 01,50.01.40000", "в строке 1 не читается \"начало 01,50.01.40000\""},
      {start, "начало 01,50.01.-0", "в строке 1 не читается \"начало 01,50.01.-0\""},
      {start, "начало 32,00.13.1801", "в строке 1 не читается \"начало 32,00.13.1801\"", false, std::string::npos,
       {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"", "", "в строке 3 нет \"VXsys=\"", false, 2},
      {"", "", "в строке 1 нет \"начало\"", false, 0},
      {"расчет= окончен", "расчет= окон", "в строке 1 не читается \"расчет= окон\""},
      {"конец= 1901", "конец= 1E999", "в строке 1 не читается \"конец= 1E999\""},
      {"конец= 1901", "конец= NaN", "в строке 1 не читается \"конец= NaN\""},
      {"у перигелия в 1000", "у перигелия в тысячу", "в строке 2 не читается \"у перигелия в тысячу\""},
      {"M3= 3E+23", "M3= 1E999", "в строке 3 не читается \"M3= 1E999\""},
      {" M7= 7E+23", "", "в строке 3 нет \"M7=\""},
      {"M1= 1E+23", "M1= 1.5E+23", "в строке 3 не читается \"M1= 1.5E+23\""},
      {"факторы= X1 X2", "факторы= X1 X9", "в строке 3 не читается \"факторы= X1 X9\""},
      {"M5=", "M5= 5", "в строке 3 нет \"M6=\"", true},
      {"план= Orto", "план= " + std::string(5000, 'O'),
       "в строке 3 не читается \"план= " + std::string(60, 'O') + "…\""},
  };
  std::vector<ShiftRowMillionths> rows;
  for (int e = 1; e <= 9; ++e) rows.push_back({e * 1000000LL, 0, 0, 0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unreadable + " in " + std::to_string(c.damaged.size()) + " series");
    writeSeriesOfPlanRuns(1, 1);
    std::string refusal = "Серии расчета плана № 1 по планете № 1 не все получены по действующему плану:";
    for (const int e : c.damaged) {
      const std::string series = "Plan1/Txt1/Celvan1Ras" + std::to_string(e) + ".txt";
      std::vector<std::string> lines = readLines(series);
      const auto line = std::find_if(lines.begin(), lines.begin() + 3,
                                     [&](const std::string& l) { return l.find(c.text) != std::string::npos; });
      ASSERT_NE(line, lines.begin() + 3);
      line->replace(line->find(c.text), c.cut ? std::string::npos : c.text.size(), c.replacement);
      lines.resize(std::min(lines.size(), c.linesKept));
      writeLines(series, lines);
      refusal += "\r\nэксперимент № " + std::to_string(e) + ": заголовок серии \\Plan1\\Txt1\\Celvan1Ras" +
                 std::to_string(e) + ".txt испорчен: " + c.unreadable;
    }
    writeModelShiftFile(1, 1, rows);
    refusal += "\r\nВыполните эти эксперименты по действующему плану (\"4-1\" на форме 15).";
    EXPECT_FALSE(criterionComputed());
    EXPECT_EQ(boxes.last().text, refusal);
    boxes.clear();
    writeShifts(true);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusal);
  }

  // Every start date as a run writes it, a year before year 1 included, and
  // the last of the Egyptian calendar's five extra days, which the dates of
  // the observation windows may leave in force: the series are the plan's.
  for (const char* date : {"31,99.12.-0500", "35,50.12.2550"}) {
    SCOPED_TRACE(date);
    writeSeriesOfPlanRuns(1, 1);
    for (int e = 1; e <= 9; ++e) {
      const std::string series = "Plan1/Txt1/Celvan1Ras" + std::to_string(e) + ".txt";
      std::vector<std::string> lines = readLines(series);
      lines[0].replace(lines[0].find(start), start.size(), std::string("начало ") + date);
      writeLines(series, lines);
    }
    boxes.clear();
    writeShifts(true);
    EXPECT_TRUE(criterionComputed()) << boxes.last().text;
  }
}

// The optimisation window opened again builds its default plan over X1 to
// X4, another design than the nine runs over X1 and X4 the series were made
// by: "4-2" says so and how to build their plan, and "2-Загрузить параметры
// плана №" alone does not; done as it says, "4-2", "5-" and "6-" follow.
TEST_F(Form15Test, SeriesOfAnotherDesignSayHowToBuildTheirPlan) {
  writePlanFile(1, unitFactors(), uniformWeights("100"));
  std::array<ShiftRowMillionths, 11> observed{};
  observed[0] = {100000000, 1, 1, 1, 1, 1};
  writeObservedShiftFile("Ser", observed);
  createPlan(openOptimisationWindow(), {1, 4});
  click(form15().Command14);
  writeSeriesOfPlanRuns(1, 1);
  std::vector<ShiftRowMillionths> rows;
  for (int e = 1; e <= 9; ++e) rows.push_back({(90 + e) * 1000000LL, 0, 0, 0, 0, 0});
  writeModelShiftFile(1, 1, rows);
  form15().Unload();

  Form15& form = openOptimisationWindow();
  ASSERT_EQ(Stat.RunCount, 25);
  const std::string refusal =
      "Серии расчета плана № 1 по планете № 1 не все получены по действующему плану:\r\n"
      "эксперименты № 1, 2, 3, 4, 5, 6, 7, 8, 9 выполнены по другому плану: Orto по факторам X1, X4 (экспериментов: "
      "9), а действующий план Orto по факторам X1, X2, X3, X4 (экспериментов: 25)\r\n"
      "эксперименты № 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25: нет серии или в ее заголовке "
      "нет этих данных\r\n"
      "Чтобы взять серии экспериментов № 1, 2, 3, 4, 5, 6, 7, 8, 9, составьте их план: на форме 15 отметьте только "
      "факторы X1, X4, выберите \"Orto\", нажмите \"1-Создать план\", затем \"2-Загрузить параметры плана №\" (1).\r\n"
      "Или выполните все эксперименты действующего плана (\"4-1\" на форме 15).";
  for (int press = 0; press < 2; ++press) {
    click(form.Command14);
    click(form.Command4);
    boxes.clear();
    click(form.Command10);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusal);
  }

  click(form.Check3[2]);
  click(form.Check3[3]);
  click(form.Command5);
  click(form.Command14);
  boxes.clear();
  click(form.Command10);
  click(form.Command1);
  click(form.Command7);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(planstate::fitIsOfPlanInForce());
}

}  // namespace
