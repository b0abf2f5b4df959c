// A start of the model window with "теста" chosen on the optimisation
// window models nothing: it gives an experiment of that window's plan the
// test's criterion and appends it to the test-plan result file, under a
// header that names the plan in force. It belongs to that window's plan
// alone.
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

  click(optimisation.Option5);
  click(optimisation.Command5);  // "1-Создать план": over X1..X4, Orto
  click(model.Command1);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(planstate::hasCriterion(Stat.RunIndex));
  const std::vector<std::string> lines = readLines("Dat/NabPlan4.txt");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "эксперименты выполненные на форме 2 по тесту для  4 факторного   Orto   плана по факторам X1 X2 X3 X4");
}

}  // namespace
