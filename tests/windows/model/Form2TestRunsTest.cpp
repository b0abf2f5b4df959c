// A start of the model window with "теста" chosen on the optimisation
// window models nothing: it gives the experiment that window's last run of
// its plan set the test's criterion, from the factor values of that run,
// and appends it to the test-plan result file, under a header that names
// the plan in force. It belongs to that window's plan alone.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/stat/PlanState.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "setup/Form1.h"
#include "statistics/Form15.h"
#include "ui/Runtime.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/statistics/Form15Fixture.h"
#include "windows/support/ProgramFolderFiles.h"
#include "windows/support/RunningWindows.h"
#include "windows/support/StateBeforePress.h"

namespace {

// The refusal of a start by the test while no run of the optimisation
// window's plan in force set an experiment.
const std::string kNoExperimentRefusal =
    "На форме 15 выбран критерий \"теста\": с ним \"Начать\" не моделирует движение, а дает эксперименту плана "
    "формы 15 критерий теста и записывает его в файл \\Dat\\NabPlan4.txt.\r\n"
    "Эксперимент плана формы 15, которому \"Начать\" дает критерий, - последний, выполненный кнопкой "
    "\"4-1-Выполнить на математической модели (форма2) эксперименты с №\" формы 15, со значениями факторов, с "
    "которыми она его выполнила; с действующим планом формы 15 (с тех пор, как он составлен или загружены его "
    "уровни) она еще не выполнила ни одного. Выполните ею эксперимент плана. Или выберите \"модели\" на форме 15, "
    "и \"Начать\" выполнит расчет модели.";

// The test function of a plan run by the test: over the seven factors x
// (1..7), with the references 100 km/s (X1..X3), 100 speeds of light (X4),
// 1 (X5) and the Sun's mass over Jupiter's and over Venus's as the model
// window holds them, δ = (x - reference) / reference; the sum of |δ| and
// δ². 0 at the references.
double testFunction(const std::array<double, 8>& x) {
  const std::array<double, 8> reference{0, 100, 100, 100, 100, 1, Main.JupiterTestReference, Main.TestReference};
  double sum = 0;
  for (int p = 1; p <= 7; ++p) {
    const double delta = (x[p] - reference[p]) / reference[p];
    sum += std::fabs(delta) + delta * delta;
  }
  return sum;
}

class Form2TestRuns : public Form15WithObservationsTest {
 protected:
  void SetUp() override {
    Form15WithObservationsTest::SetUp();
    previousPlayer_ = ui::setWaveFilePlayer([](const std::string&) {});
  }
  void TearDown() override {
    ui::setWaveFilePlayer(previousPlayer_);
    Form15WithObservationsTest::TearDown();
  }

  // The plan over the observations of part 3 of the README, in force: the
  // observations of Mars from Greenwich, "План", the template of Mars at
  // the start of the file, "Создать план" (25 experiments), experiments
  // 1..3 run.
  static void runThreeExperimentsOfThePlanOverTheObservations() {
    Form10& observations = showMarsRunOverGreenwich();
    click(observations.Command18);  // "JD = JD0"
    click(observations.Option10);   // "План"
    setTicked(observations.Check4, true);
    Form13& plan = form13();
    click(plan.Command1);  // "Загрузить параметры плана из" "шаблона"
    type(observations.Text65, "2004");
    click(plan.Command4);  // "Создать план"
    type(observations.Text26, "1");
    type(observations.Text27, "3");
    click(observations.Command7);  // "Выполнить эксперименты с"
  }

 private:
  std::function<void(const std::string&)> previousPlayer_;
};

// While the plan window over the observations has its plan in force, a
// start by the test is refused, naming "теста" and the plan in force with
// the ways on, and changes nothing: neither Main, Stat nor a window, and
// no file is written (the test-plan result file would get that plan's
// header, and the plan a criterion of no experiment of it). Each way on
// goes: "модели" runs the model; with "теста" again and the optimisation
// window's plan built, the start keeps the test's criterion for that plan
// and writes the file under that plan's header.
TEST_F(Form2TestRuns, AreRefusedUnderAnotherWindowsPlan) {
  click(form1().Command1);  // "К моделированию"
  Form2& model = form2();
  type(model.Text40, "1801");
  click(model.Command10);  // "К плану"
  Form15& optimisation = form15();
  click(optimisation.Option5);  // "теста"
  runThreeExperimentsOfThePlanOverTheObservations();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_EQ(planstate::builder(), planstate::Builder::ObservationPlan);

  makeActiveAsAPressWould(model);  // the window's activation sets the shared picture scale
  const StateBeforePress before;
  const FolderFiles files = programFolderFiles(folder_);
  click(model.Command1);  // "Начать"
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "На форме 15 выбран критерий \"теста\": с ним \"Начать\" не моделирует движение, а дает эксперименту "
            "плана формы 15 критерий теста и записывает его в файл \\Dat\\NabPlan4.txt.\r\n"
            "Действующий план составлен на форме 13 (план экспериментов по наблюдениям).\r\n"
            "Здесь нужен план формы 15: составьте его кнопкой \"1-Создать план\" на форме 15. Или выберите "
            "\"модели\" на форме 15, и \"Начать\" выполнит расчет модели.");
  EXPECT_EQ(boxes.last().title, "Celvan7");
  EXPECT_EQ(before.changed(), "");
  EXPECT_TRUE(programFolderFiles(folder_) == files) << "the refused start wrote a file";

  boxes.clear();
  click(optimisation.Option6);  // "модели"
  click(model.Command1);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(Main.TestMode, 0);
  EXPECT_GT(Main.ModelTime, 0) << "the model ran";
  EXPECT_FALSE(programFileExists("Dat/NabPlan4.txt"));

  // "1-Создать план" puts the optimisation window's plan in force, but
  // none of its experiments has run: the way on is "4-1".
  click(optimisation.Option5);
  click(optimisation.Command5);  // "1-Создать план": over X1..X4, Orto
  const StateBeforePress underItsPlan;
  click(model.Command1);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, kNoExperimentRefusal);
  EXPECT_EQ(underItsPlan.changed(), "");
  EXPECT_FALSE(programFileExists("Dat/NabPlan4.txt"));
}

// The road of a user who opens the optimisation window after the plan over
// the observations ran three experiments: its opening puts its own plan in
// force, and a start by the test has no experiment of it to give the
// criterion (the run index and the factor values are the observation
// window's): refused naming "4-1", nothing changed, no file. After the way
// on, a plan over X1 and X2 with its levels and "4-1" over experiment 3,
// the start gives experiment 3 what "4-1" gave it, the test function at
// its factors (X1 = 10 - 5, X2 = 20 + 4), and appends its line to the
// file of the run, also after a model run stopped by hand (whose stop sets
// the run index to the plan's last experiment).
TEST_F(Form2TestRuns, ByHandGiveTheExperimentOfTheOptimisationWindowsRunItsCriterion) {
  runThreeExperimentsOfThePlanOverTheObservations();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  click(form1().Command1);  // "К моделированию"
  Form2& model = form2();
  type(model.Text40, "1801");
  click(model.Command10);  // "К плану": form 15 opens, its plan in force
  Form15& optimisation = form15();
  ASSERT_EQ(planstate::builder(), planstate::Builder::OptimisationPlan);
  click(optimisation.Option5);  // "теста"

  makeActiveAsAPressWould(model);
  const StateBeforePress before;
  const FolderFiles files = programFolderFiles(folder_);
  click(model.Command1);  // "Начать"
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, kNoExperimentRefusal);
  EXPECT_EQ(boxes.last().title, "Celvan7");
  EXPECT_EQ(before.changed(), "");
  EXPECT_TRUE(programFolderFiles(folder_) == files) << "the refused start wrote a file";

  boxes.clear();
  for (const auto& [box, text] :
       std::vector<std::pair<ui::TextBox*, const char*>>{{&optimisation.Text11[1], "10"},
                                                         {&optimisation.Text12[1], "5"},
                                                         {&optimisation.Text11[2], "20"},
                                                         {&optimisation.Text12[2], "4"},
                                                         {&optimisation.Text11[4], "2"},
                                                         {&optimisation.Text11[6], "1047,3486"},
                                                         {&optimisation.Text11[7], "408523,71"}})
    type(*box, text);
  createPlan(optimisation, {1, 2});
  type(optimisation.Text5, "3");
  type(optimisation.Text6, "3");
  click(optimisation.Command8);  // "4-1"
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_TRUE(planstate::hasCriterion(3));
  const double byTheRun = Stat.Criterion[3];
  EXPECT_NEAR(byTheRun, testFunction({0, 5, 24, 0, 2, 0, 1047.3486, 408523.71}), 1e-12);
  std::vector<std::string> file = readLines("Dat/NabPlan2.txt");
  ASSERT_EQ(file.size(), 6u);  // title, counts, two level lines, blank line, experiment 3
  EXPECT_EQ(file[0], "эксперименты выполненные на форме 2 по тесту для  2 факторного   Orto   плана по факторам X1 X2");
  const std::string lineOfTheRun = file.back();

  for (const bool runBetween : {false, true}) {
    SCOPED_TRACE(runBetween ? "a model run stopped between" : "right after \"4-1\"");
    if (runBetween) {
      click(optimisation.Option6);      // "модели"
      pressAtNextPass(model.Command4);  // "Остановить"
      click(model.Command1);
      click(optimisation.Option5);
      ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
      ASSERT_EQ(Stat.RunIndex, 9);  // the stop makes the last experiment of the plan the current one
    }
    click(model.Command1);  // "Начать"
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_TRUE(planstate::hasCriterion(3));
    EXPECT_EQ(Stat.Criterion[3], byTheRun);
    file.push_back(lineOfTheRun);  // appended to the file of the run
    EXPECT_EQ(readLines("Dat/NabPlan2.txt"), file);
  }
}

// Criteria of "4-2" with "теста" (every plan factor at level 0, interval
// 1) in every experiment: the test of experiment 3, by "Начать" on the
// model window or by "4-1", would join them with a criterion of another
// kind. Both are refused before they change anything, naming the kinds
// and the ways on, and with them that the levels set now would refuse
// every experiment again (X4 of experiment 2 is -1). With the plan's levels
// typed again, every experiment again by the test goes, and then the start
// by hand too.
TEST_F(Form2TestRuns, AmongCriteriaOfAnotherKindAreRefusedNamingAWayOnThatGoes) {
  click(form1().Command1);  // "К моделированию"
  Form2& model = form2();
  type(model.Text40, "1801");
  Form15& optimisation = openOptimisationWindow();
  makeTestPlanOverX1AndX4(optimisation);
  type(optimisation.Text5, "3");
  type(optimisation.Text6, "3");
  click(optimisation.Command8);   // "4-1": experiment 3 by the test
  click(optimisation.Command10);  // "4-2": every experiment by the plan's test
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_EQ(planstate::kindsOfCriteria(), std::vector<planstate::CriterionKind>{planstate::CriterionKind::PlanTest});

  const std::string refusal =
      "Критерии экспериментов № 1, 2, 4 - 9 действующего плана получены кнопкой \"4-2- Рассчитать критерий "
      "оптимизации по данным\" с выбором \"теста\" (форма 15). Эксперимент № 3 получил бы критерий расчетом по "
      "тесту на модели (форма 2) с выбором \"теста\" (форма 15): в одном плане были бы критерии разного вида, и "
      "уравнение регрессии по ним не находится.\r\n"
      "Выберите \"модели\" на форме 15 (эксперименты на модели дадут серии, а критерий всех экспериментов - "
      "кнопка \"4-2- Рассчитать критерий оптимизации по данным\") или выполните все эксперименты плана заново "
      "с новым выбором: с 1 по 9 кнопкой \"4-1-Выполнить на математической модели (форма2) эксперименты с №\".\r\n"
      "Но с уровнями факторов, заданными сейчас, эксперименты плана не выполнятся. Фактор X4=Vgr, Vsv в "
      "эксперименте № 2 равен -1: скорость гравитации должна быть больше нуля\r\n"
      "Исправьте нулевой уровень или интервал варьирования X4, или загрузите уровни плана из файла кнопкой "
      "\"2-Загрузить параметры плана №\".";
  for (ui::CommandButton* start : {&model.Command1, &optimisation.Command8}) {
    SCOPED_TRACE(start == &model.Command1 ? "\"Начать\"" : "\"4-1\"");
    boxes.clear();
    type(optimisation.Text5, "3");  // "4-1" of experiment 3 again
    type(optimisation.Text6, "3");
    const StateBeforePress before;
    const FolderFiles files = programFolderFiles(folder_);
    click(*start);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(before.changed(), "");
    EXPECT_TRUE(programFolderFiles(folder_) == files) << "the refused start wrote a file";
  }

  boxes.clear();
  type(optimisation.Text11[1], "3");
  type(optimisation.Text12[1], "2");
  type(optimisation.Text11[4], "2");
  type(optimisation.Text12[4], "0,5");
  type(optimisation.Text5, "1");
  type(optimisation.Text6, "9");
  click(optimisation.Command8);  // every experiment again by the test
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(planstate::kindsOfCriteria(),
            std::vector<planstate::CriterionKind>{planstate::CriterionKind::ModelWindowTest});
  EXPECT_TRUE(planstate::runsWithoutCriterion().empty());
  click(model.Command1);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(planstate::kindOfCriterion(9), planstate::CriterionKind::ModelWindowTest);
}

}  // namespace
