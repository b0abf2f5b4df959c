// Plan runs on the model window: "4-1-..." runs experiments Text5 to Text6
// one after another through the trigger boxes of the two windows, each with
// the natural factor values of its plan row; the sequence ends after the
// last experiment, on "Остановить" (and resumes from the stopped one), on a
// factor that cannot be set, and when the model window refuses a start.
//
// The rows of a two-level factorial come in the order of the design
// strings: factor 1 varies slowest and "+1" comes before "-1", so with two
// factors the first three experiments are (+1, +1), (+1, -1), (-1, +1).
#include <QTimer>

#include <memory>

#include "core/stat/PlanRefusals.h"
#include "core/stat/PlanState.h"
#include "model/Form2.h"
#include "model/Form7.h"
#include "statistics/Form6.h"
#include "setup/Form1.h"
#include "statistics/Form18.h"
#include "ui/KeptForms.h"
#include "ui/Runtime.h"
#include "tests/windows/statistics/Form15Fixture.h"
#include "windows/support/ProgramFolderFiles.h"
#include "windows/support/StateBeforePress.h"

namespace {

class PlanRuns : public Form15Test {
 protected:
  void SetUp() override {
    Form15Test::SetUp();
    previousPlayer_ = ui::setWaveFilePlayer([this](const std::string& path) { played.push_back(path); });
    form1().Show();
  }
  void TearDown() override {
    ui::setWaveFilePlayer(previousPlayer_);
    Form15Test::TearDown();
  }

  // The wave files the runs would have played, in order.
  std::vector<std::string> played;
  // The end-of-plan sound.
  static std::string endOfPlanSound() { return programPath("\\Arhiv\\Zvuk_end1.wav"); }

  // The model window as "К моделированию" opens it, its runs ending with
  // their start year (runs of one year).
  static Form2& openModelWindow() {
    click(form1().Command1);
    Form2& model = form2();
    model.Show();
    type(model.Text40, "1801");
    return model;
  }

  // The optimisation window with a plan over the factors given and levels
  // that a model run accepts: X4 one speed of light, the mass ratios of
  // Jupiter and Venus, no pressure law.
  static Form15& planOver(const std::vector<int>& factors) {
    Form15& form = openOptimisationWindow();
    type(form.Text11[4], "1");
    type(form.Text11[6], "1047,3486");
    type(form.Text11[7], "408523,71");
    createPlan(form, factors);
    return form;
  }

  // The experiment numbers of the lines that the test runs appended to the
  // test-plan result file of k factors (after its header, which ends with a
  // line of three blanks).
  std::vector<int> testedExperiments(int k) const {
    const std::vector<std::string> lines = readLines("Dat/NabPlan" + std::to_string(k) + ".txt");
    std::vector<int> experiments;
    bool afterHeader = false;
    for (const std::string& line : lines) {
      if (afterHeader) experiments.push_back(std::stoi(line));
      if (line == "   ") afterHeader = true;
    }
    return experiments;
  }

  // Line 3 of the orbit-parameter series of experiment e of plan 1, where a
  // run writes its system velocity and mass ratios.
  std::string seriesLine3(int e) const {
    const std::vector<std::string> lines = readLines("Plan1/Txt1/Celvan1Ras" + std::to_string(e) + ".txt");
    return lines.size() > 2 ? lines[2] : "";
  }
  bool seriesExists(int e) const {
    return std::filesystem::exists(programFile("Plan1/Txt1/Celvan1Ras" + std::to_string(e) + ".txt"));
  }

  // Form 19 on plan 1's file: its weights loaded, 100 for Mercury's
  // perihelion, saved; only weighted shifts enter the criterion.
  static void weighMercurysPerihelion() {
    Form19& weights = form19();
    weights.Show();
    click(weights.Command4);
    type(weights.weightBox(1, 1), "100");
    click(weights.Command5);
  }

  // "2-Загрузить параметры плана №" (plan 1's file), "3-" and "4-2" over
  // a model shift file of nine experiments and an observed shift file: the
  // criterion of the nine runs of plan 1, refused when a series in the
  // plan's folder is not of its row.
  void scoreTheNineRuns(Form15& form) {
    std::vector<ShiftRowMillionths> shifts;
    for (int e = 1; e <= 9; ++e) shifts.push_back({1000000LL * (1 + e), 0, 0, 0, 0, 0});
    writeModelShiftFile(1, 1, shifts);
    computeTheCriterion(form, 1000000);
  }

  // The plan file of plan 1: the levels of planOver, X1 and X6 varied by
  // the intervals given (in millionths), weights of 100.
  void writeLevelsOfPlanOver(long long intervalX1, long long intervalX6) const {
    std::array<FactorRow, 7> factors = unitFactors();
    factors[0] = {0, intervalX1, 0, 0};
    factors[3] = {1000000, 1000000, 0, 0};
    factors[5] = {1047348600, intervalX6, 0, 0};
    factors[6] = {408523710000, 1000000, 0, 0};
    writePlanFile(1, factors, uniformWeights("100"));
  }

  // The plan of planOver over X1 and X6 with the levels of plan 1's file
  // ("2-"), its nine experiments run ("4-1" from 1 to 9).
  Form15& planOverX1AndX6RunOnce() {
    Form15& form = planOver({1, 6});
    writeLevelsOfPlanOver(10000000, 1000000);
    click(form.Command14);
    runExperiments(form, 1, 9);
    return form;
  }

  // The test runs ("теста", "4-1" over every experiment) of the
  // optimisation window's plan over X1 (3 +- 2) and X4 (2 +- 0,5),
  // orthogonal or rotatable, into "Dat/NabPlan2.txt".
  static void runTheTestPlanOverX1AndX4(bool rotatable) {
    openModelWindow();
    Form15& form = openOptimisationWindow();
    makeTestPlanOverX1AndX4(form, rotatable);
    click(form.Command8);  // "4-1" from 1 to the last experiment
  }

  // The plan designer's orthogonal plan over X1 and X2, with the number of
  // zero points given ("Задать N0=") or the plan's own.
  static Form18& orthogonalDesignerOverX1AndX2(const char* zeroPoints = nullptr) {
    Form18& designer = form18();
    designer.Show();
    click(designer.Option12);  // "ортогональный"
    for (int i = 1; i <= 6; ++i)
      if ((designer.Check3[i].Value() == 1) != (i <= 2)) click(designer.Check3[i]);
    if (zeroPoints) {
      click(designer.Check1);
      type(designer.Text5, zeroPoints);
    }
    click(designer.Command14);
    return designer;
  }

  // "4-1" over experiments first..last; with stopIn, "Остановить" pressed on
  // the model window during that experiment.
  static void runExperiments(Form15& form, int first, int last, int stopIn = 0) {
    type(form.Text5, std::to_string(first));
    type(form.Text6, std::to_string(last));
    QTimer stop;
    stop.setInterval(0);
    QObject::connect(&stop, &QTimer::timeout, [&] {
      if (Stat.RunIndex != stopIn) return;
      stop.stop();
      ui::clickAsUser(form2().Command4);
    });
    if (stopIn > 0) stop.start();
    click(form.Command8);
  }

  // The statistics window's batch over the plan's series of Mercury's
  // perihelion, a point a group: "модели", "план №" 1, "Смещение в файле =",
  // "все из плана", "Изменить смещение в файле".
  static void fitThePlansShifts() {
    Form6& statistics = form6();
    statistics.Show();
    type(statistics.Text28, "1");
    type(statistics.Text4, "1");
    click(statistics.Command4);
    if (statistics.Check12.Value() == 0) click(statistics.Check12);
    click(statistics.Command5);
  }

  // "2-Загрузить параметры плана №" (the plan number after the runs), the
  // observed shifts of "Ser" (Mercury's perihelion in millionths of a
  // second a century), "4-2".
  void computeTheCriterion(Form15& form, long long observedMillionths = 575000000) const {
    std::array<ShiftRowMillionths, 11> observed{};
    observed[0] = {observedMillionths, 1, 1, 1, 1, 1};
    writeObservedShiftFile("Ser", observed);
    click(form.Command14);
    click(form.Command4);
    click(form.Command10);
  }

 private:
  std::function<void(const std::string&)> previousPlayer_;
};

// The weights window opened after the plan's runs, which set the shared
// plan number to 0, shows the plan this window shows, whose files "4-2"
// reads: its load and its save of the weights go to that plan's file.
TEST_F(PlanRuns, TheWeightsWindowOpensOnThePlanThisWindowShows) {
  openModelWindow();
  Form15& form = planOver({1, 4});
  click(form.Option5);
  type(form.Text4, "2");
  click(form.Command12);  // "Сохранить"
  click(form.Command14);  // "2-Загрузить параметры плана №"
  type(form.Text5, "1");
  type(form.Text6, "1");
  click(form.Command8);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_EQ(Main.PlanNumber, 0);

  click(form.Command6);
  Form19& weights = form19();
  EXPECT_EQ(weights.Text7.Text(), "2");
  click(weights.Command4);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(Main.PlanNumber, 2);
  type(weights.weightBox(1, 1), "75");
  click(weights.Command5);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(readLines("Plan2/CelvanPlan2.dat").at(10).substr(0, 4), " 75 ");
  EXPECT_FALSE(programFileExists("Plan1/CelvanPlan1.dat"));
}

// Runs by the test criterion: experiments 3, 4 and 5 in this order, Text5
// left at 6, the last experiment's factors in the model's variables and
// boxes, and no plan left running.
TEST_F(PlanRuns, TestRunsGoFromTheFirstToTheLastExperiment) {
  Form2& model = openModelWindow();
  Form15& form = planOver({1, 2, 3, 4});
  for (int i = 1; i <= 4; ++i) {
    type(form.Text11[i], "100");
    type(form.Text12[i], "10");
  }
  click(form.Option5);
  type(form.Text5, "3");
  type(form.Text6, "5");
  click(form.Command8);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(testedExperiments(4), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(form.Text5.Text(), "6");
  EXPECT_EQ(Main.PlanNumber, 0);
  // The end of the plan is heard once.
  EXPECT_EQ(played, (std::vector<std::string>{endOfPlanSound()}));
  // Experiment 5 is (+1, -1, +1, +1).
  EXPECT_EQ(model.Text8.Text(), "5");
  EXPECT_EQ(model.Text35.Text(), "110");
  EXPECT_DOUBLE_EQ(Main.VXsys, 110);
  EXPECT_DOUBLE_EQ(Main.VYsys, 90);
  EXPECT_EQ(form.Text13[2].Text(), "90");
  EXPECT_DOUBLE_EQ(Main.Mass[5], Main.Mass[0] / 1047.3486);

  // Pressed again, the first experiment stands after the last: refused,
  // and nothing runs.
  std::filesystem::remove(programFile("Dat/NabPlan4.txt"));
  click(form.Command8);
  EXPECT_FALSE(std::filesystem::exists(programFile("Dat/NabPlan4.txt")));
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Первый эксперимент № 6 стоит после последнего № 5.\r\n"
            "Задайте номера экспериментов от 1 до 25, первый не больше последнего.");
}

// Experiments that are not the plan's, and boxes of the runs that hold no
// number, are refused before the first run, saying which experiments the
// plan has or naming the box: nothing runs and no plan is left running.
TEST_F(PlanRuns, ExperimentsOutsideThePlanAndBoxesWithoutANumberAreRefused) {
  const std::string nineRuns = "\r\nЗадайте номера экспериментов от 1 до 9, первый не больше последнего.";
  const struct {
    const char* name;
    std::function<void(Form15&)> spoil;
    std::string message;
  } cases[] = {
      {"the last beyond the plan", [](Form15& form) { type(form.Text6, "10"); },
       "Эксперимента № 10 нет в действующем плане: в нем эксперименты с 1 по 9." + nineRuns},
      {"the first below 1", [](Form15& form) { type(form.Text5, "0"); },
       "Эксперимента № 0 нет в действующем плане: в нем эксперименты с 1 по 9." + nineRuns},
      {"the first after the last",
       [](Form15& form) {
         type(form.Text5, "4");
         type(form.Text6, "3");
       },
       "Первый эксперимент № 4 стоит после последнего № 3." + nineRuns},
      {"the last no number", [](Form15& form) { type(form.Text6, "девять"); },
       "Задайте правильно номер последнего эксперимента (по №)"},
      {"the plan number no number", [](Form15& form) { type(form.Text4, "x"); }, "Задайте правильно номер плана"},
      {"plan 0, which no run's end carries on", [](Form15& form) { type(form.Text4, "0"); },
       "С номером плана 0 план не продолжится после первого эксперимента: номер 0 - для опытов без плана.\r\n"
       "Задайте номер плана от 1 (его папка Plan1, Plan2, ...)."},
      {"an interval no number", [](Form15& form) { type(form.Text12[6], "1,,5"); },
       "Задайте правильно интервал варьирования (+/-) фактора X6=m0/m5"},
  };
  openModelWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form15& form = planOver({1, 6});
    click(form.Option5);
    c.spoil(form);
    const ui::FormState window = ui::stateOf(form);
    const auto plan = std::make_unique<const StatModule>(Stat);
    boxes.clear();
    click(form.Command8);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.message);
    EXPECT_EQ(boxes.last().title, "Celvan7m");
    EXPECT_FALSE(programFileExists("Dat/NabPlan2.txt"));
    EXPECT_EQ(Main.PlanNumber, 0);
    EXPECT_TRUE(Stat == *plan) << "a value of Stat changed";
    EXPECT_TRUE(ui::stateOf(form) == window) << "a control of the plan window changed";
    EXPECT_TRUE(played.empty());
    form.Unload();
  }
}

// Each next run starts inside the end of the one before: a whole plan of
// six factors, 77 experiments, runs by the test criterion to its end.
TEST_F(PlanRuns, AWholeSixFactorPlanRunsToItsEnd) {
  openModelWindow();
  Form15& form = planOver({1, 2, 3, 4, 6, 7});
  type(form.Text12[4], "0,1");
  click(form.Option5);
  click(form.Command8);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  std::vector<int> all(77);
  for (int e = 1; e <= 77; ++e) all[e - 1] = e;
  EXPECT_EQ(testedExperiments(6), all);
  EXPECT_EQ(form.Text5.Text(), "78");
  EXPECT_EQ(Main.PlanNumber, 0);
}

// The pressure law of the runs: none while X5 is neither a plan factor nor
// away from 0, law 5 otherwise with kPgr1 the value of X5 in the
// experiment, and kPgr2 equal to it or 0 with "kPgr2=0".
TEST_F(PlanRuns, PressureLawFollowsTheFifthFactor) {
  struct Case {
    std::vector<int> factors;
    const char* level;
    bool secondZero;
    int law;
    double k1, k2;
  };
  const Case cases[] = {{{1, 2}, "0", false, 0, 0, 0},
                        {{1, 2}, "0,5", false, 5, 0.5, 0.5},
                        {{1, 5}, "0,5", true, 5, 0.6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    openModelWindow();
    Form15& form = planOver(c.factors);
    click(form.Option5);
    type(form.Text11[5], c.level);
    type(form.Text12[5], "0,1");
    if ((form.Check5.Value() == 1) != c.secondZero) click(form.Check5);
    type(form.Text6, "1");  // experiment 1: every plan factor at +1
    click(form.Command8);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_EQ(Main.kodPgr, c.law);
    EXPECT_DOUBLE_EQ(Main.kPgr1, c.k1);
    EXPECT_DOUBLE_EQ(Main.kPgr2, c.k2);
    ui::unloadAllForms();
  }
}

// Three model runs of one year, each an experiment of a plan over VX and
// Jupiter's mass ratio, with a finite speed of gravity: each writes its
// series into the plan's folder with its own system velocity and mass.
TEST_F(PlanRuns, ModelRunsWriteTheSeriesOfEachExperiment) {
  Form2& model = openModelWindow();
  ASSERT_EQ(model.Check13.Value(), 0);
  Form15& form = planOver({1, 6});
  type(form.Text12[1], "10");
  type(form.Text6, "3");
  click(form.Command8);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  for (int e = 1; e <= 3; ++e) EXPECT_TRUE(seriesExists(e)) << e;
  EXPECT_FALSE(seriesExists(4));
  EXPECT_NE(seriesLine3(1).find("VXsys=  10 "), std::string::npos) << seriesLine3(1);
  EXPECT_NE(seriesLine3(1).find("m5= 1048,348"), std::string::npos) << seriesLine3(1);
  EXPECT_NE(seriesLine3(2).find("m5= 1046,348"), std::string::npos) << seriesLine3(2);
  EXPECT_NE(seriesLine3(3).find("VXsys=  -10 "), std::string::npos) << seriesLine3(3);
  EXPECT_EQ(form.Text5.Text(), "4");
  EXPECT_EQ(Main.PlanNumber, 0);
  EXPECT_EQ(model.Check13.Value(), 1);
  EXPECT_EQ(Main.FiniteVgrFlag, 1);
  EXPECT_EQ(Main.kodDX, 2);
  EXPECT_EQ(Main.kodPgr, 0) << "X5 is no plan factor and its level is 0";
  EXPECT_EQ(model.Text35.Text(), "1");
}

// "Остановить" during experiment 2 of 3: experiment 3 does not run and
// Text5 still shows 2; "4-1" again resumes with experiment 2.
TEST_F(PlanRuns, StopEndsTheSequenceAndItResumesFromTheStoppedExperiment) {
  Form2& model = openModelWindow();
  Form15& form = planOver({1, 6});
  type(form.Text6, "3");
  QTimer stopInExperiment2;
  stopInExperiment2.setInterval(0);
  QObject::connect(&stopInExperiment2, &QTimer::timeout, [&] {
    if (Stat.RunIndex != 2) return;
    stopInExperiment2.stop();
    ui::clickAsUser(model.Command4);
  });
  stopInExperiment2.start();
  click(form.Command8);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(seriesExists(1));
  EXPECT_TRUE(seriesExists(2));
  EXPECT_FALSE(seriesExists(3));
  EXPECT_EQ(form.Text5.Text(), "2");
  EXPECT_EQ(Main.PlanNumber, 0);
  EXPECT_TRUE(played.empty()) << "a stopped plan has not ended";

  click(form.Command8);
  EXPECT_TRUE(seriesExists(3));
  EXPECT_EQ(form.Text5.Text(), "4");
}

// The plan gives the model window the speed of gravity of each experiment
// in speeds of light, and the model's start makes it metres per second.
// A sequence the model window refuses at its second experiment (its step
// box mistyped during the first) leaves the shared speed of gravity in
// metres per second, as the first experiment ran with it: the bench
// window, taking the model's values ("+  координаты и скорости с формы 2"),
// shows it in speeds of light.
TEST_F(PlanRuns, AnExperimentTheModelWindowRefusesLeavesTheSpeedOfGravityInItsUnit) {
  Form2& model = openModelWindow();
  Form15& form = openOptimisationWindow();
  type(form.Text11[4], "2");
  type(form.Text12[4], "0,5");
  type(form.Text11[6], "1047,3486");
  type(form.Text11[7], "408523,71");
  createPlan(form, {1, 4});
  QTimer mistype;
  mistype.setInterval(0);
  QObject::connect(&mistype, &QTimer::timeout, [&] {
    if (Stat.RunIndex != 1) return;
    mistype.stop();
    ui::typeAsUser(model.Text38, "x");
  });
  mistype.start();
  runExperiments(form, 1, 3);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_TRUE(seriesExists(1));
  EXPECT_FALSE(seriesExists(2));
  Form7& bench = form7();
  bench.Show();
  setTicked(bench.Check2, true);
  click(bench.Command1);
  EXPECT_EQ(bench.Text6.Text(), "2,5") << "experiment 1 runs at X4 = 2 + 0,5 speeds of light";
}

// Every factor is applied, chosen for the plan or not, so a value that
// would divide by zero or make a mass or a speed meaningless is refused
// before the first run, with a message naming the factor, the experiment
// and its boxes: nothing runs, the model's masses and options, the plan
// window and Stat stay as they were, and no plan is left running for the
// next run by hand.
TEST_F(PlanRuns, MeaninglessFactorsAreRefusedBeforeTheFirstRun) {
  const std::string notInPlan = " (фактор учитывается, даже если он не отмечен в плане)";
  const struct {
    const char* name;
    std::vector<int> plan;
    std::vector<std::pair<int, const char*>> zeroLevels, intervals;
    const char* message;
  } cases[] = {
      {"the window's defaults", {1, 2, 3, 4}, {}, {},
       "Фактор X6=m0/m5 в эксперименте № 1 равен 0: деление на ноль при расчете массы\r\n"
       "Исправьте нулевой уровень X6"},
      {"a mass ratio of 0 in experiment 2", {1, 6}, {{4, "1"}, {6, "1"}, {7, "1"}}, {{6, "1"}},
       "Фактор X6=m0/m5 в эксперименте № 2 равен 0: деление на ноль при расчете массы\r\n"
       "Исправьте нулевой уровень или интервал варьирования X6"},
      {"a negative mass ratio", {1, 2}, {{4, "1"}, {6, "1"}, {7, "-5"}}, {},
       "Фактор X7=m0/m2 в эксперименте № 1 равен -5: масса получается отрицательной\r\n"
       "Исправьте нулевой уровень X7"},
      {"no speed of gravity", {1, 2}, {{6, "1"}, {7, "1"}}, {},
       "Фактор X4=Vgr, Vsv в эксперименте № 1 равен 0: скорость гравитации должна быть больше нуля\r\n"
       "Исправьте нулевой уровень X4"},
      {"a coefficient of the law beyond a million",
       {1, 2},
       {{4, "1"}, {5, "1E+20"}, {6, "1"}, {7, "1"}},
       {},
       "Фактор X5=kPgr1 в эксперименте № 1 равен 1E+20: коэффициент закона давления гравитации - число от "
       "-1000000 до 1000000\r\nИсправьте нулевой уровень X5"},
      {"a coefficient of the law just beyond a million in experiment 2",
       {1, 5},
       {{4, "1"}, {5, "-999999"}, {6, "1"}, {7, "1"}},
       {{5, "2"}},
       "Фактор X5=kPgr1 в эксперименте № 2 равен -1000001: коэффициент закона давления гравитации - число от "
       "-1000000 до 1000000\r\nИсправьте нулевой уровень или интервал варьирования X5"},
      {"a system faster than light",
       {1, 2},
       {{1, "300000"}, {4, "1"}, {6, "1"}, {7, "1"}},
       {},
       "Скорость Солнечной системы (X1, X2, X3) в эксперименте № 1 равна 300001,000001667 км/с и не "
       "меньше скорости света\r\nИсправьте нулевые уровни или интервалы X1, X2, X3"},
  };
  openModelWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form15& form = openOptimisationWindow();
    for (const auto& [factor, text] : c.zeroLevels) type(form.Text11[factor], text);
    for (const auto& [factor, text] : c.intervals) type(form.Text12[factor], text);
    createPlan(form, c.plan);
    click(form.Option5);
    const double jupiter = Main.Mass[5];
    const int16_t retardation = Main.kodDX;
    const ui::FormState window = ui::stateOf(form);
    const auto plan = std::make_unique<const StatModule>(Stat);
    const StateBeforePress before({&form, &form2()});
    boxes.clear();
    click(form.Command8);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(before.changed(), "");
    const std::string message = c.message;
    const bool named = message.find("Исправьте нулевой уровень X") != std::string::npos;
    EXPECT_EQ(boxes.last().text, named ? message + notInPlan : message);
    EXPECT_EQ(boxes.last().title, "Celvan7m");
    EXPECT_FALSE(programFileExists("Dat/NabPlan2.txt"));
    EXPECT_EQ(Main.PlanNumber, 0);
    EXPECT_EQ(Main.Mass[5], jupiter);
    EXPECT_EQ(Main.kodDX, retardation);
    EXPECT_TRUE(Stat == *plan) << "a value of Stat changed";
    EXPECT_TRUE(ui::stateOf(form) == window) << "a control of the plan window changed";
    form.Unload();
  }
}

// A coefficient of the law at either end of its range: the model runs the
// year of the experiment and writes its series.
TEST_F(PlanRuns, ModelRunsTakeTheLawsCoefficientUpToAMillion) {
  for (const char* level : {"1000000", "-1000000"}) {
    SCOPED_TRACE(level);
    openModelWindow();
    Form15& form = planOver({1, 2});
    type(form.Text11[5], level);
    type(form.Text6, "1");
    click(form.Command8);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_EQ(Main.kodPgr, 5);
    EXPECT_DOUBLE_EQ(Main.kPgr1, CDbl(level));
    EXPECT_TRUE(seriesExists(1));
    EXPECT_EQ(form.Text5.Text(), "2");
    ui::unloadAllForms();
  }
}

// A run by hand while a plan number is set (here by loading a plan file)
// is no experiment of a sequence: its end starts no experiment, even with
// the counters a stopped sequence left.
TEST_F(PlanRuns, ARunByHandStartsNoExperiment) {
  Form2& model = openModelWindow();
  writePlanFile(1, unitFactors(), uniformWeights("100"));
  Form15& form = openOptimisationWindow();
  click(form.Command14);
  ASSERT_EQ(Main.PlanNumber, 1);
  Stat.RunIndex = 1;
  Stat.LastRun = 9;
  click(model.Command1);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(form.Text5.Text(), "1");
  EXPECT_EQ(model.Text8.Text(), "1");
  EXPECT_EQ(Main.PlanNumber, 0);
}

// After the plan's runs, "2-" leaves the plan number set, and form 2 the
// number of the last experiment: a run by hand at another speed of gravity
// would write its series into the plan's folder over that experiment's. It
// is refused, naming the file, which keeps the plan's series, so that the
// criterion still takes all nine; under a number without a series the run
// writes its own beside them.
TEST_F(PlanRuns, ARunByHandLeavesTheSeriesOfThePlansExperiments) {
  Form2& model = openModelWindow();
  Form15& form = planOver({1, 6});
  click(form.Command12);  // "Сохранить": the plan file of plan 1
  weighMercurysPerihelion();
  click(form.Command8);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  click(form.Command14);
  ASSERT_EQ(Main.PlanNumber, 1);
  ASSERT_EQ(model.Text8.Text(), "9");
  const std::string seriesOfExperiment9 = fileBytes("Plan1/Txt1/Celvan1Ras9.txt");

  type(model.Text35, "2,08");
  click(model.Command1);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "В файле \\Plan1\\Txt1\\Celvan1Ras9.txt уже есть серия эксперимента № 9 плана № 1.\r\n"
            "Расчет, начатый вручную, ее не заменяет: задайте рядом с \"Записать параметры орбиты в файл\" номер, "
            "для которого файла в \\Plan1\\Txt1 нет, или снимите этот флажок.");
  EXPECT_EQ(fileBytes("Plan1/Txt1/Celvan1Ras9.txt"), seriesOfExperiment9);
  boxes.clear();
  scoreTheNineRuns(form);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(planstate::runsWithoutCriterion().empty());

  type(model.Text8, "10");
  click(model.Command1);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(seriesExists(10));
  EXPECT_EQ(fileBytes("Plan1/Txt1/Celvan1Ras9.txt"), seriesOfExperiment9);
}

// The plan file keeps levels in whole millionths, and "2-" loads them so.
// "Сохранить" and "4-1" show the levels as the file keeps them, and the runs
// are made with those: the series of the plan's own runs agree with the
// plan loaded back (a system velocity VY of nine decimals, no factor, among
// them), and "4-2" takes them, whether the plan was saved before its runs
// or after.
TEST_F(PlanRuns, TheRunsAreMadeWithTheLevelsThePlanFileKeeps) {
  openModelWindow();
  Form15& form = openOptimisationWindow();
  createPlan(form, {1, 4});
  const struct {
    int factor;
    const char *zero, *interval;          // as typed
    const char *keptZero, *keptInterval;  // cut to six decimals
  } levels[] = {{1, "-7,65", "3,33", "-7,65", "3,33"},
                {2, "0,123456789", "1", "0,123456", "1"},
                {3, "-2,5", "1", "-2,5", "1"},
                {4, "1,075", "0,3333333", "1,075", "0,333333"},
                {6, "1047,3486", "1", "1047,3486", "1"},
                {7, "408523,71", "1000,5", "408523,71", "1000,5"}};
  for (const bool savedFirst : {true, false}) {
    SCOPED_TRACE(savedFirst ? "saved, then run" : "run, then saved");
    boxes.clear();
    for (const auto& level : levels) {
      type(form.Text11[level.factor], level.zero);
      type(form.Text12[level.factor], level.interval);
    }
    if (savedFirst) click(form.Command12);
    type(form.Text5, "1");
    click(form.Command8);
    if (!savedFirst) click(form.Command12);
    weighMercurysPerihelion();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    for (const auto& level : levels) {
      EXPECT_EQ(form.Text11[level.factor].Text(), level.keptZero) << level.factor;
      EXPECT_EQ(form.Text12[level.factor].Text(), level.keptInterval) << level.factor;
    }
    EXPECT_NE(seriesLine3(1).find("VYsys= 0,123456 "), std::string::npos) << seriesLine3(1);
    scoreTheNineRuns(form);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_TRUE(planstate::runsWithoutCriterion().empty());
  }
}

// The rotatable plan's regression takes its constants from the plan: a
// model run between two fits of the test criterion changes none of them,
// and the second fit finds every coefficient 1 again, as the first did.
TEST_F(PlanRuns, AModelRunLeavesTheRotatablePlansFitAlone) {
  Form2& model = openModelWindow();
  Form15& form = openOptimisationWindow();
  createPlan(form, {1, 4}, true);
  ASSERT_EQ(Stat.RunCount, 11);
  click(form.Option5);   // "теста"
  click(form.Option18);  // "Y"
  const auto fitTestCriterion = [&form] {
    click(form.Command10);  // "4-2"
    click(form.Command1);   // "5-"
    std::array<double, 6> b{};
    for (int t = 0; t < 6; ++t) b[t] = Stat.RegressionCoefficients[t];
    return b;
  };
  for (const double b : fitTestCriterion()) ASSERT_NEAR(b, 1, 1e-12);
  // With "теста" the start would be no model run but a test of the model
  // window, whose criterion is of another kind than the criteria of "4-2".
  click(form.Option6);    // "модели"
  click(model.Command1);  // "Начать"
  click(form.Option5);    // "теста"
  const std::array<double, 6> again = fitTestCriterion();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  for (int t = 0; t < 6; ++t) EXPECT_NEAR(again[t], 1, 1e-12) << "b" << t;
}

// The test runs of a rotatable plan over X1 and X4 write the file of that
// plan: its title names its type and factors, its level lines are those of
// X1 and X4. The plan designer with an orthogonal plan over X1 and X2 of as
// many runs refuses the file, naming both plans, and takes none of it.
TEST_F(PlanRuns, TheDesignerRefusesTheTestRunsOfAnotherPlan) {
  runTheTestPlanOverX1AndX4(true);  // "4-1" from 1 to 11
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::vector<std::string> lines = readLines("Dat/NabPlan2.txt");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "эксперименты выполненные на форме 2 по тесту для  2 факторного   Roto   плана по факторам X1 X4");
  EXPECT_EQ(lines[2], " 3000000       2000000 ");
  EXPECT_EQ(lines[3], " 2000000       500000 ");
  EXPECT_EQ(testedExperiments(2).size(), 11u);

  Form18& designer = orthogonalDesignerOverX1AndX2("3");
  ASSERT_EQ(Stat.RunCount, 11);
  click(designer.Option7);  // "из файла"
  click(designer.Command4);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Эксперименты в файле выполнены по другому плану:\n"
            "в файле рототабельный план по факторам X1, X4,\n"
            "здесь ортогональный план по факторам X1, X2\n\\Dat\\NabPlan2.txt");
  EXPECT_EQ(boxes.last().title, "Celvan7m");
  EXPECT_EQ(planstate::runsWithoutCriterion().size(), 11u);
  EXPECT_EQ(designer.Text1[2].Text(), "0");
}

// The designer builds its plans over X1..Xk, and a column of a plan is a
// coded position: the test runs of the optimisation window's orthogonal
// plan over X1 and X4 are the experiments of the designer's orthogonal plan
// over X1 and X2, row by row. It takes them, with the levels of X1 and X4
// in its rows X1 and X2, and says which parameters its columns stood for.
TEST_F(PlanRuns, TheDesignerTakesTheTestRunsOfItsDesignOverOtherFactors) {
  runTheTestPlanOverX1AndX4(false);  // "4-1" from 1 to 9
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_EQ(testedExperiments(2).size(), 9u);
  const std::vector<double> criterionOfTheRuns(&Stat.Criterion[1], &Stat.Criterion[10]);

  Form18& designer = orthogonalDesignerOverX1AndX2();
  ASSERT_EQ(Stat.RunCount, 9);
  click(designer.Option7);  // "из файла", criterion "Y"
  click(designer.Command4);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Эксперименты взяты из файла, в файле ортогональный план по факторам X1, X4:\n"
            "столбцы X1, X2 здесь стоят за его факторы по порядку, нулевые уровни и интервалы - из файла\n"
            "\\Dat\\NabPlan2.txt");
  EXPECT_EQ(boxes.last().title, "Celvan7m");
  EXPECT_TRUE(planstate::runsWithoutCriterion().empty());
  EXPECT_EQ(designer.Text1[1].Text(), "3");
  EXPECT_EQ(designer.Text2[1].Text(), "2");
  EXPECT_EQ(designer.Text1[2].Text(), "2");
  EXPECT_EQ(designer.Text2[2].Text(), "0,5");
  // The file keeps each criterion to six decimals.
  for (int r = 1; r <= 9; ++r) EXPECT_NEAR(Stat.Criterion[r], criterionOfTheRuns[r - 1], 1e-6) << r;
}

// "К плану" shows the optimisation window. A start of the model window
// while the optimisation window is not loaded does not load it, so the plan
// another window built stays.
TEST_F(PlanRuns, TheModelWindowMeetsThePlanWindow) {
  Form2& model = openModelWindow();
  Stat.Nf = 3;
  Stat.RunCount = 15;
  type(model.Text40, "1801");
  click(model.Command1);
  EXPECT_FALSE(ui::isFormLoaded<Form15>());
  EXPECT_EQ(Stat.Nf, 3);
  EXPECT_EQ(Stat.RunCount, 15);

  click(model.Command10);
  ASSERT_TRUE(ui::isFormLoaded<Form15>());
  EXPECT_TRUE(form15().Visible());
}

// The series that model runs of the plan write are taken by "4-2" as its
// own: each one's line 3 gives the factors of its row. The plan run again
// with half the intervals, experiments 1..4 only, leaves in the plan's folder
// the series of the earlier rows for experiments 5..8, which "4-2" refuses,
// naming them (the centre, experiment 9, is the same row in both); none of
// them is deleted.
TEST_F(PlanRuns, TheCriterionTakesOnlySeriesOfThePlansRows) {
  // X1 and X6 varied by 10 km/s and 1, then by half as much.
  openModelWindow();
  Form15& form = planOver({1, 6});
  writeLevelsOfPlanOver(10000000, 1000000);
  click(form.Command14);  // "2-Загрузить параметры плана №"
  type(form.Text6, "9");
  click(form.Command8);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  scoreTheNineRuns(form);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(planstate::runsWithoutCriterion().empty());

  writeLevelsOfPlanOver(5000000, 500000);
  click(form.Command14);
  type(form.Text5, "1");
  type(form.Text6, "4");
  click(form.Command8);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  click(form.Command14);
  click(form.Command10);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Серии расчета плана № 1 по планете № 1 не все получены по действующему плану:\r\n"
            "эксперименты № 5, 6, 7, 8 выполнены с другими скоростью системы, Vgr, k1, k2 или массами, чем в "
            "строках плана (№ 5: VXsys= 10 в серии, 5 в плане)\r\n"
            "Выполните эти эксперименты по действующему плану или загрузите план, по которому они выполнены.");
  EXPECT_EQ(planstate::runsWithoutCriterion().size(), 9u);
  for (int e = 1; e <= 9; ++e) EXPECT_TRUE(seriesExists(e)) << e;
}

// A run of the plan stopped with "Остановить" is known as stopped: the
// statistics window's batch leaves its shift empty and names it instead of
// fitting its short series, and "4-2" refuses it, naming it. Run again, it
// is taken and the criterion is computed.
TEST_F(PlanRuns, AStoppedExperimentGivesNoShift) {
  openModelWindow();
  Form15& form = planOver({1, 6});
  writeLevelsOfPlanOver(10000000, 1000000);
  click(form.Command14);
  runExperiments(form, 1, 9, 5);
  runExperiments(form, 6, 9);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  for (int e = 1; e <= 9; ++e) ASSERT_TRUE(seriesExists(e)) << e;

  fitThePlansShifts();
  EXPECT_EQ(boxes.last().text,
            "Не взяты серии экспериментов № 5: расчет остановлен до года окончания\r\n"
            "Их смещения не рассчитаны и в файле оставлены пустыми (0).\r\n"
            "Всего пропущено экспериментов: 1\r\n"
            "Выполните эти эксперименты (\"4-1\" на форме 15) и повторите \"все из плана\".");
  boxes.clear();
  computeTheCriterion(form);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Серии расчета плана № 1 по планете № 1 не все получены по действующему плану:\r\n"
            "эксперименты № 5: расчет остановлен до года окончания\r\n"
            "Выполните эти эксперименты по действующему плану (\"4-1\" на форме 15).");
  EXPECT_EQ(planstate::runsWithoutCriterion().size(), 9u);

  runExperiments(form, 5, 5);
  fitThePlansShifts();
  boxes.clear();
  computeTheCriterion(form);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(planstate::runsWithoutCriterion().empty());
}

// The runs of one plan must be made alike. All nine run to 1801, then all
// nine again to 1802 with another reduction of the step at the perihelion
// but stopped in the sixth: experiments 7..9 keep their series to 1801,
// which the statistics window's batch and "4-2" refuse, naming both groups
// with every setting that parts them, where each is set, and the ways to
// make them one. The sixth alone is refused too: the series it would join
// are not alike themselves. Run again with 7..9, it is taken.
TEST_F(PlanRuns, RunsOverAnotherSpanOrWithOtherMassesAreRefused) {
  Form2& model = openModelWindow();
  Form15& form = planOverX1AndX6RunOnce();
  type(model.Text40, "1802");
  type(model.Text39, "100");
  runExperiments(form, 1, 9, 6);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  fitThePlansShifts();
  computeTheCriterion(form);
  const std::string head = "Серии расчета плана № 1 по планете № 1 не все получены по действующему плану:\r\n";
  const std::string mixed =
      "эксперименты № 7, 8, 9 выполнены с другими датами, шагом или массами тел, чем эксперименты № 1, 2, 3, 4, 5, 6 "
      "(конец расчета: 1801 в серии № 7, 1802 в серии № 1; уменьшение шага у перигелия: 1000 в серии № 7, 100 в "
      "серии № 1)";
  const std::string places =
      "конец расчета задает форма 2 (\"эксперимент закончить в\"); уменьшение шага у перигелия задает форма 2 (поле "
      "после \"/\" под \"Шаг решения, с\")";
  const std::string ways =
      "\r\nЧтобы все серии плана были выполнены одинаково, выполните заново (\"4-1\" на форме 15) эксперименты "
      "№ 7, 8, 9 с датами, шагом и массами серий № 1, 2, 3, 4, 5, 6, или эксперименты № 1, 2, 3, 4, 5, 6 с датами, "
      "шагом и массами серий № 7, 8, 9, или все эксперименты плана (\"4-1\" с 1 по 9): " +
      places + ".";
  // The batch's refusal, then that of "4-2" (after the first reading's "Не
  // могу найти файл"), which names the stopped run besides.
  ASSERT_EQ(boxes.count(), 3);
  EXPECT_EQ(boxes.boxes()[1].text, head + mixed + ways);
  EXPECT_EQ(boxes.boxes()[2].text,
            head + mixed + "\r\nэксперименты № 6: расчет остановлен до года окончания" + ways);

  boxes.clear();
  runExperiments(form, 6, 6);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Эксперимент № 6 плана № 1 не начат: готовые серии экспериментов № 7, 8, 9 по планете № 1 выполнены с "
            "другими датами, шагом или массами тел (конец расчета: 1801 в сериях № 7, 8, 9, 1802 в этом расчете; "
            "уменьшение шага у перигелия: 1000 в сериях № 7, 8, 9, 100 в этом расчете), и вместе с ними эти серии не "
            "дадут одного плана.\r\nГотовые серии плана и между собой выполнены не одинаково: выполните все "
            "эксперименты плана (\"4-1\" с 1 по 9): их серии будут получены заново с тем, что задано сейчас (" +
                places + ").");

  runExperiments(form, 6, 9);
  boxes.clear();
  fitThePlansShifts();
  // The refused batch wrote no shift file: the reading finds none.
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Не могу найти файл\r\n\\Plan1\\Celvan1Ras.dat");
  boxes.clear();
  computeTheCriterion(form);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(planstate::runsWithoutCriterion().empty());
}

// An experiment run again has no criterion until "4-2" computes one from
// its new series, and the fit and the optimum found before go with the old
// one: "5-" names the experiment, "6-" has nothing to solve and "7-"
// nothing to take.
TEST_F(PlanRuns, AnExperimentRunAgainKeepsNoCriterionOfItsSeriesBefore) {
  openModelWindow();
  Form15& form = planOverX1AndX6RunOnce();
  fitThePlansShifts();
  computeTheCriterion(form);
  click(form.Command1);
  click(form.Command7);
  ASSERT_EQ(boxes.count(), 1) << boxes.last().text;  // the batch's first reading finds no shift file
  ASSERT_TRUE(planstate::fitIsOfPlanInForce());
  const std::string zeroLevel = form.Text11[1].Text();

  runExperiments(form, 3, 3);
  EXPECT_EQ(planstate::runsWithoutCriterion(), std::vector<int>{3});
  EXPECT_FALSE(planstate::fitIsOfPlanInForce());
  EXPECT_EQ(form.Text14[1].Text() + "|" + form.Text15[1].Text(), "0|0");
  click(form.Command9);
  EXPECT_EQ(form.Text11[1].Text(), zeroLevel);
  boxes.clear();
  click(form.Command1);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Нет критерия в эксперименте № 3: для действующего плана он не получен. Нажмите \"4-2- Рассчитать "
            "критерий оптимизации по данным\" (форма 15)");
}

// Experiments run again join the finished series of the plan's other
// experiments, which stay: a run to another end year, with another step,
// backward, with another reduction of the step at the perihelion, or after
// the JPL0 imitator's run has left the masses of DE405 in force, is refused
// before its series is written, naming at once every setting that parts it
// from those series, with their values and where each is set. "4-1" over
// every experiment makes every series anew with the new settings, and a
// missing or a stopped series among series of the same settings runs
// again.
TEST_F(PlanRuns, ExperimentsRunAgainKeepToTheFinishedSeriesTheyJoin) {
  Form2& model = openModelWindow();
  Form15& form = planOverX1AndX6RunOnce();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::string ninth = fileBytes("Plan1/Txt1/Celvan1Ras9.txt");
  const std::string notOnePlan =
      "), и вместе с ними эти серии не дадут одного плана.\r\nЗадайте то же, что в этих сериях (";
  const std::string allAnew =
      "), или выполните все эксперименты плана (\"4-1\" с 1 по 9): их серии будут получены заново.";
  const std::string endIsSet = "конец расчета задает форма 2 (\"эксперимент закончить в\")";

  const struct {
    const char* name;
    std::vector<std::pair<ui::TextBox Form2::*, const char*>> typed;
    bool backward;
    int first, last;
    std::string settings, places;
  } refusals[] = {
      {"another end year",
       {{&Form2::Text40, "1802"}},
       false,
       9,
       9,
       "конец расчета: 1801 в этих сериях, 1802 в этом расчете",
       endIsSet},
      {"another end year and step",
       {{&Form2::Text40, "1802"}, {&Form2::Text38, "43200"}},
       false,
       9,
       9,
       "конец расчета: 1801 в этих сериях, 1802 в этом расчете; шаг решения, сек: 3600 в этих сериях, 43200 в этом "
       "расчете",
       endIsSet + "; шаг решения задает форма 2 (\"Шаг решения, с\")"},
      {"backward, with another reduction at the perihelion",
       {{&Form2::Text39, "100"}},
       true,
       8,
       9,
       "направление времени: вперед в этих сериях, назад в этом расчете; уменьшение шага у перигелия: 1000 в этих "
       "сериях, 100 в этом расчете",
       "направление времени задает форма 2 (\"Вперед\" или \"Назад\"); уменьшение шага у перигелия задает форма 2 "
       "(поле после \"/\" под \"Шаг решения, с\")"},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    std::vector<std::string> userTexts;
    for (const auto& [box, text] : refusal.typed) {
      userTexts.push_back((model.*box).Text());
      type(model.*box, text);
    }
    if (refusal.backward) click(model.Option2);
    boxes.clear();
    runExperiments(form, refusal.first, refusal.last);
    ASSERT_EQ(boxes.count(), 1);
    const std::string experiments =
        refusal.first == refusal.last
            ? "Эксперимент № 9 плана № 1 не начат: готовые серии экспериментов № 1, 2, 3, 4, 5, 6, 7, 8"
            : "Эксперименты плана № 1 с № 8 по № 9 не начаты: готовые серии экспериментов № 1, 2, 3, 4, 5, 6, 7";
    EXPECT_EQ(boxes.last().text, experiments + " по планете № 1 выполнены с другими датами, шагом или массами тел (" +
                                     refusal.settings + notOnePlan + refusal.places + allAnew);
    EXPECT_EQ(boxes.last().title, "Celvan7");
    EXPECT_EQ(fileBytes("Plan1/Txt1/Celvan1Ras9.txt"), ninth);
    for (std::size_t i = 0; i < refusal.typed.size(); ++i) type(model.*refusal.typed[i].first, userTexts[i]);
    click(model.Option1);
  }

  const double sunBefore = Main.Mass[0];
  click(model.Option4);  // the JPL0 imitator, its series into "JPL"
  click(model.Command1);
  ASSERT_NE(Main.Mass[0], sunBefore);
  boxes.clear();
  runExperiments(form, 8, 9);
  ASSERT_EQ(boxes.count(), 1);
  const std::string& masses = boxes.last().text;
  EXPECT_EQ(masses.rfind("Эксперименты плана № 1 с № 8 по № 9 не начаты: готовые серии экспериментов № 1, 2, 3, 4, "
                         "5, 6, 7 по планете № 1 выполнены с другими датами, шагом или массами тел (масса M0, кг: " +
                             Str(sunBefore) + " в этих сериях, " + Str(Main.Mass[0]) + " в этом расчете",
                         0),
            0u)
      << masses;
  EXPECT_NE(masses.find(notOnePlan +
                        "массы тел задает форма 1 (\"Загрузить параметры на\"), прогон имитатора на "
                        "форме 2 оставляет массы DE405" +
                        allAnew),
            std::string::npos)
      << masses;
  EXPECT_EQ(fileBytes("Plan1/Txt1/Celvan1Ras9.txt"), ninth);

  boxes.clear();
  type(model.Text40, "1802");
  runExperiments(form, 1, 9);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  for (int e = 1; e <= 9; ++e)
    EXPECT_NE(readLines("Plan1/Txt1/Celvan1Ras" + std::to_string(e) + ".txt").at(0).find("конец= 1802"),
              std::string::npos) << e;

  std::filesystem::remove(programFile("Plan1/Txt1/Celvan1Ras5.txt"));
  runExperiments(form, 5, 5);
  runExperiments(form, 7, 7, 7);
  ASSERT_NE(readLines("Plan1/Txt1/Celvan1Ras7.txt").at(0).find("расчет= остановлен"), std::string::npos);
  runExperiments(form, 7, 7);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(seriesExists(5));
  EXPECT_NE(readLines("Plan1/Txt1/Celvan1Ras7.txt").at(0).find("расчет= окончен"), std::string::npos);
}

// The model window closed and opened again has its own settings: the
// plan's finished series run to 1801, the window to 1802, so "4-1" over
// experiment 9 is refused. The refusal leaves the model window as the user
// left it, every control the plan window sets for its runs ("Vgr=Vsv *",
// Vgr, "Анимация", "Записать параметры орбиты в файл", the experiment
// number) and the rest, the model's data, the plan (its levels, the
// experiment run last, the natural values) and the plan window, a factor
// value typed there too: "Начать" then runs as the user set it, with an
// infinite speed of gravity and no series written.
TEST_F(PlanRuns, ARefusedSequenceLeavesTheModelWindowAsItWas) {
  Form2& model = openModelWindow();
  Form15& form = planOverX1AndX6RunOnce();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::string third = fileBytes("Plan1/Txt1/Celvan1Ras3.txt");
  const std::string ninth = fileBytes("Plan1/Txt1/Celvan1Ras9.txt");
  click(model.Command8);  // "Закрыть форму"

  Form2& reopened = openModelWindow();
  type(reopened.Text40, "1802");
  type(reopened.Text35, "1,5");
  type(reopened.Text8, "3");
  ASSERT_EQ(reopened.Check13.Value(), 0);
  ASSERT_EQ(reopened.Check3.Value(), 1);
  ASSERT_EQ(reopened.Check20.Value(), 0);
  type(form.Text13[6], "1000");
  type(form.Text5, "9");
  type(form.Text6, "9");
  const ui::FormState asLeft = ui::stateOf(reopened);
  const ui::FormState planWindow = ui::stateOf(form);
  const auto modelData = std::make_unique<const MainModule>(Main);
  const auto plan = std::make_unique<const StatModule>(Stat);
  click(form.Command8);  // "4-1" over experiment 9
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text.rfind("Эксперимент № 9 плана № 1 не начат", 0), 0u) << boxes.last().text;
  EXPECT_EQ(reopened.Check13.Value(), 0);
  EXPECT_EQ(reopened.Text35.Text(), "1,5");
  EXPECT_EQ(reopened.Check3.Value(), 1);
  EXPECT_EQ(reopened.Check20.Value(), 0);
  EXPECT_EQ(reopened.Text8.Text(), "3");
  EXPECT_TRUE(ui::stateOf(reopened) == asLeft) << "a control of the model window changed";
  EXPECT_EQ(Main.FiniteVgrFlag, modelData->FiniteVgrFlag);
  EXPECT_EQ(Main.kodDX, modelData->kodDX);
  EXPECT_EQ(Main.kodPgr, modelData->kodPgr);
  EXPECT_EQ(Main.VXsys, modelData->VXsys);
  EXPECT_EQ(Main.Mass[5], modelData->Mass[5]);
  EXPECT_EQ(Main.Mass[2], modelData->Mass[2]);
  EXPECT_EQ(Main.PlanNumber, modelData->PlanNumber);
  EXPECT_TRUE(Main == *modelData) << "a value of Main changed";
  EXPECT_TRUE(Stat == *plan) << "a value of Stat changed";
  EXPECT_EQ(form.Text13[6].Text(), "1000");
  EXPECT_TRUE(ui::stateOf(form) == planWindow) << "a control of the plan window changed";

  boxes.clear();
  click(reopened.Command1);  // "Начать"
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(Main.FiniteVgrFlag, 0);
  EXPECT_EQ(Main.EndYear, 1802);
  EXPECT_EQ(fileBytes("Plan1/Txt1/Celvan1Ras3.txt"), third);
  EXPECT_EQ(fileBytes("Plan1/Txt1/Celvan1Ras9.txt"), ninth);
}

// One regression takes the criteria of a plan's experiments, so they are
// of one kind. After "4-2" gave the nine experiments their criterion from
// the model's shifts, "4-1" of experiment 3 by the test ("теста") would put
// the model window's test criterion among them: it is refused before any
// run, naming how each was got and the ways on, and changes nothing, the
// test-plan result file not written. Each way on goes: "модели" runs
// experiment 3 on the model (which leaves it without criterion until
// "4-2"), and "теста" over every experiment gives all nine the test's
// criterion, and the regression has nothing to refuse.
TEST_F(PlanRuns, TestRunsJoinNoCriteriaFromTheModelsShifts) {
  openModelWindow();
  Form15& form = planOverX1AndX6RunOnce();
  fitThePlansShifts();
  computeTheCriterion(form);
  ASSERT_EQ(boxes.count(), 1) << boxes.last().text;  // the batch's first reading finds no shift file
  ASSERT_TRUE(planstate::runsWithoutCriterion().empty());

  boxes.clear();
  click(form.Option5);  // "теста"
  type(form.Text5, "3");
  type(form.Text6, "3");
  const StateBeforePress before;
  const FolderFiles files = programFolderFiles(folder_);
  click(form.Command8);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Критерии экспериментов № 1, 2, 4 - 9 действующего плана получены кнопкой \"4-2- Рассчитать критерий "
            "оптимизации по данным\" с выбором \"модели\" (форма 15). Эксперимент № 3 получил бы критерий расчетом по "
            "тесту на модели (форма 2) с выбором \"теста\" (форма 15): в одном плане были бы критерии разного вида, и "
            "уравнение регрессии по ним не находится.\r\n"
            "Выберите \"модели\" на форме 15 (эксперименты на модели дадут серии, а критерий всех экспериментов - "
            "кнопка \"4-2- Рассчитать критерий оптимизации по данным\") или выполните все эксперименты плана заново "
            "с новым выбором: с 1 по 9 кнопкой \"4-1-Выполнить на математической модели (форма2) эксперименты с №\".");
  EXPECT_EQ(boxes.last().title, "Celvan7m");
  EXPECT_EQ(before.changed(), "");
  EXPECT_TRUE(programFolderFiles(folder_) == files) << "the refused sequence wrote a file";

  boxes.clear();
  click(form.Option6);  // "модели"
  runExperiments(form, 3, 3);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(planstate::runsWithoutCriterion(), std::vector<int>{3});

  click(form.Option5);
  runExperiments(form, 1, 9);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(testedExperiments(2), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The regression of the nine test criteria has nothing to refuse. ("5-"
  // would also plot them on the scale "4-2" left, of the model's criteria.)
  EXPECT_EQ(planstate::refusalOfRegression(planstate::Builder::OptimisationPlan), "");
}

}  // namespace
