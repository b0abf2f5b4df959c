// The plan window over the observations carries its plan out as the plan's
// own steps left it (the template, "Создать план", the experiments form 10
// ran): the point of the observed series, the perturbations for form 22,
// the caption that names the series and the plan-experiment file are those
// of the plan's object, dates and weight, whatever another window's run or
// press set between; or the press is refused and changes nothing.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/runtime/NumberText.h"
#include "core/runtime/TextFile.h"
#include "core/stat/PlanState.h"
#include "core/state/SharedState.h"
#include "core/state/StartUpState.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "observations/Form22.h"
#include "setup/Form1.h"
#include "statistics/Form15.h"
#include "windows/support/StateBeforePress.h"
#include "windows/support/StepsBetween.h"
#include "windows/support/WindowTest.h"

namespace {

constexpr int kMars = 4;
constexpr int kLastObject = 11;
constexpr const char* kPlanFile = "Obs/Plan1/GREN4_100_1.dat";
// An observed series without points, made as the export's refusal says.
constexpr const char* kEmptySeries = "Mars\r\nplan 1\r\n\r\npoints\r\n0 0\r\n";

std::string seriesOf(int object) { return "Ser/Plan1/Celvan" + std::to_string(object) + "Nab.txt"; }

// What the presses that carry the plan out left: the plan-experiment file
// (or the refusal), the export button's caption, every observed series of
// plan 1, and the perturbation coefficients.
struct CarriedOut {
  std::string planFile;
  std::string caption;
  std::vector<std::string> series;  // objects 1..11
  Table2<double, 2, 48> coefficients;
};

class Form13OwnWorkTest : public WindowTest {
 protected:
  void SetUp() override {
    useTemporaryProgramFolder({"Ser/Plan1", "Obs/Plan1"});
    between::layFilesForSteps(folder_);
  }

  // The step between said nothing but which lines of the observation file
  // it skipped (the Mars file has one): it was made, not refused.
  void expectMadeWithoutARefusal() {
    for (const MessageBoxRequest& box : boxes.boxes())
      EXPECT_TRUE(box.text.starts_with("Пропущено строк в файле наблюдений")) << box.text;
    boxes.clear();
  }

  // A program started afresh, every observed series of plan 1 made without
  // points, no plan-experiment file.
  void startAfresh() {
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    startWithStartUpState();
    for (int object = 1; object <= kLastObject; ++object) writeFileBytes(seriesOf(object), kEmptySeries);
    std::filesystem::remove(programFile(kPlanFile));
    form1().Show();
    boxes.clear();
  }

  // The plan over Mars of the README's part 3: form 1's "К наблюдениям";
  // form 10's "Obs", object 4, GREN, "План", "без анимации"; form 13's
  // template and "Создать план"; form 10's experiments 1 to `last`.
  Form13& planOverMarsWithExperiments(int last) {
    startAfresh();
    click(form1().Command20);
    Form10& observations = form10();
    click(observations.Option2);
    type(observations.Text1, std::to_string(kMars));
    click(observations.Option9[1]);
    click(observations.Option10);
    setTicked(observations.Check4, true);
    Form13& plan = form13();
    click(plan.Option2);
    click(plan.Command1);
    click(plan.Command4);
    type(observations.Text26, "1");
    type(observations.Text27, std::to_string(last));
    click(observations.Command7);
    for (int run = 1; run <= last; ++run) EXPECT_TRUE(planstate::hasCriterion(run)) << "experiment " << run;
    boxes.clear();
    return plan;
  }

  // "Записать план опыта в файл" (its file's bytes, or the refusal, which
  // must change nothing: another window's plan in force, or another object
  // on form 10), the caption (as the window is activated too), the
  // export into the observed series, then the levels 2,5 ... 9,5 typed
  // into rows 2..9 and "возмущения на форму 22" for planet "№1".
  CarriedOut carryThePlanOut(Form13& plan) {
    CarriedOut out;
    type(plan.Text26, "1");
    type(plan.Text27, "1");
    const StateBeforePress beforeWrite;
    click(plan.Command2);
    if (boxes.count() > 0) {
      out.planFile = "refused: " + boxes.last().text;
      const std::string& refusal = boxes.last().text;
      EXPECT_TRUE(refusal.find("Здесь нужен план формы 13") != std::string::npos ||
                  refusal.starts_with("План (форма 13) - над объектом № 4"))
          << refusal;
      EXPECT_EQ(beforeWrite.changed(), "");
      EXPECT_FALSE(programFileExists(kPlanFile));
      boxes.clear();
    } else {
      out.planFile = fileBytes(kPlanFile);
    }
    out.caption = plan.Command7.Caption();
    ui::activateAsUser(plan);
    EXPECT_EQ(plan.Command7.Caption(), out.caption);
    click(plan.Command7);
    for (int object = 1; object <= kLastObject; ++object) out.series.push_back(fileBytes(seriesOf(object)));
    for (int row = 2; row <= 9; ++row) type(plan.Text1[row], Str(row + 0.5));
    click(plan.Command8);
    out.coefficients = Main.PlanetPerturbationCoefficients;
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    return out;
  }

  // Form 2 opened from form 1, Mercury followed to the next year with a
  // step of a day, 10 steps a pass, "Начать": the run ends by itself.
  static void runTheModelOverMercury() {
    Form1& startUp = form1();
    const std::string endYear = Str(CInt(startUp.Text34.Text()) + 1);
    click(startUp.Command1);  // "К моделированию"
    Form2& model = form2();
    type(model.Text38, "86400");
    type(model.Text37, "10");
    setTicked(model.Check14, true);
    type(model.Text40, endYear);
    setTicked(model.Check4, true);
    type(model.Text13, "1");
    click(model.Command1);  // "Начать"
  }
};

// The plan over Mars, its experiments 1 to 3, then a model run of Mercury:
// the export still adds the plan's point to Mars's series, not Mercury's,
// on the plan's dates, and the caption names Mars's series; the
// perturbations become Mars's coefficients, Mercury's stay those of the
// file. All as without the run between.
TEST_F(Form13OwnWorkTest, ThePlanOverMarsIsCarriedOutForMarsAfterAModelRunOverMercury) {
  CarriedOut alone, afterTheRun;
  for (const bool runBetween : {false, true}) {
    SCOPED_TRACE(runBetween ? "a model run over Mercury between" : "alone");
    Form13& plan = planOverMarsWithExperiments(3);
    const Table2<double, 2, 48> fileCoefficients = Main.PlanetPerturbationCoefficients;
    if (runBetween) {
      runTheModelOverMercury();
      ASSERT_EQ(Main.SelectedObject, 1);
      expectMadeWithoutARefusal();
    }
    (runBetween ? afterTheRun : alone) = carryThePlanOut(plan);
    for (int t = 1; t <= 8; ++t) {
      EXPECT_EQ(Main.PlanetPerturbationCoefficients(1, 10 * kMars + t), t + 1.5);
      EXPECT_EQ(Main.PlanetPerturbationCoefficients(1, 10 + t), fileCoefficients(1, 10 + t));
    }
  }
  EXPECT_EQ(alone.caption, "Добавить параметры в файл Celvan4Nab.txt");
  EXPECT_NE(alone.series[kMars - 1], kEmptySeries);
  EXPECT_EQ(afterTheRun.caption, alone.caption);
  EXPECT_EQ(afterTheRun.series, alone.series);
  EXPECT_EQ(afterTheRun.coefficients, alone.coefficients);
  EXPECT_EQ(afterTheRun.planFile, alone.planFile);
}

// The plan file lists the runs of this window's plan only: while form 15's
// plan, with the criteria of its runs, is in force it is refused, changes
// nothing and names "Создать план"; once form 13's plan is made again, it
// lists that plan's 2^4 + 2·4 + 1 runs over the four parameters, none with
// a criterion (the experiments before went with the plan they were run
// for), and no criterion of the experiments either.
TEST_F(Form13OwnWorkTest, ThePlanFileListsOnlyThisWindowsPlansOwnRuns) {
  Form13& plan = planOverMarsWithExperiments(2);
  Form15& optimisation = form15();
  optimisation.Show();
  click(optimisation.Command5);  // "1-Создать план"
  click(optimisation.Option5);   // "теста"
  click(optimisation.Command10);  // "4-2- Рассчитать критерий оптимизации по данным"
  ASSERT_TRUE(planstate::hasCriterion(1));
  boxes.clear();

  type(plan.Text26, "1");
  type(plan.Text27, "1");
  const StateBeforePress before;
  click(plan.Command2);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_NE(boxes.last().text.find("Здесь нужен план формы 13: составьте его кнопкой \"Создать план\""),
            std::string::npos)
      << boxes.last().text;
  EXPECT_EQ(before.changed(), "");
  EXPECT_FALSE(programFileExists(kPlanFile));

  boxes.clear();
  click(plan.Command4);  // "Создать план"
  click(plan.Command2);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  // The run lines stand between the line that heads them (16) and the one
  // of the coefficients.
  std::vector<std::string> lines;
  std::istringstream text(cp1251ToUtf8(fileBytes(kPlanFile)));
  for (std::string line; std::getline(text, line);) lines.push_back(line.substr(0, line.find('\r')));
  ASSERT_GT(lines.size(), 17u);
  std::size_t coefficients = 16;
  while (coefficients < lines.size() && !lines[coefficients].starts_with("№ коэффициента")) ++coefficients;
  ASSERT_EQ(coefficients - 16, 25u);
  for (std::size_t run = 16; run < coefficients; ++run) EXPECT_TRUE(lines[run].ends_with("нет критерия")) << lines[run];
  EXPECT_TRUE(lines[coefficients].ends_with("без поправок= нет критерия")) << lines[coefficients];
  EXPECT_EQ(lines.back(), "коэффициенты уравнения регрессии этого плана не найдены");
}

// The plan over Mars is not written as a plan over the object form 10
// shows for a run of its own: the write is refused, naming both objects,
// and changes nothing; each way on it names writes a file: Mars typed back
// on form 10 writes Mars's plan, the levels loaded for Jupiter a plan over
// Jupiter.
TEST_F(Form13OwnWorkTest, ThePlanFileOfAnotherObjectIsRefusedAndItsWaysOnWrite) {
  Form13& plan = planOverMarsWithExperiments(1);
  Form10& observations = form10();
  type(observations.Text1, "5");
  type(plan.Text26, "1");
  type(plan.Text27, "1");
  const StateBeforePress before;
  click(plan.Command2);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "План (форма 13) - над объектом № 4: для него загружены или записаны в файл уровни плана, выполнены "
            "его эксперименты. На форме 10 задан объект № 5, а файл плана опыта называется по объекту плана. "
            "Задайте на форме 10 объект № 4 или загрузите уровни объекта № 5 кнопкой \"Загрузить параметры "
            "плана из\".");
  EXPECT_EQ(before.changed(), "");
  boxes.clear();

  type(observations.Text1, "4");
  click(plan.Command2);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(programFileExists(kPlanFile));

  type(observations.Text1, "5");
  click(plan.Option2);   // "шаблона"
  click(plan.Command1);  // the levels of Jupiter
  click(plan.Command2);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(programFileExists("Obs/Plan1/GREN5_100_1.dat"));
  EXPECT_EQ(plan.Command7.Caption(), "Добавить параметры в файл Celvan5Nab.txt");
}

// Each press made right after the plan's experiment and with another
// window's step between gives the same files and coefficients, or (the
// plan file, while the step put another window's plan in force) a refusal
// that changes nothing. The observation run over Jupiter is form 10's own
// run by hand, with "JPL0": it is no experiment of the plan.
TEST_F(Form13OwnWorkTest, EachPressGivesWhatItGivesWithoutAnotherWindowsStepBetween) {
  const CarriedOut alone = carryThePlanOut(planOverMarsWithExperiments(1));
  ASSERT_FALSE(alone.planFile.starts_with("refused"));

  std::vector<between::Step> steps = between::stepsOfOtherWindows(13);
  const between::Step runOverJupiter = between::observationRunOnJupiter();
  steps.push_back({runOverJupiter.name + " with \"JPL0\"",
                   [make = runOverJupiter.make] {
                     click(form10().Option11);  // "JPL0"
                     make();
                   },
                   runOverJupiter.windows});
  for (const between::Step& step : steps) {
    SCOPED_TRACE(step.name);
    Form13& plan = planOverMarsWithExperiments(1);
    step.make();
    expectMadeWithoutARefusal();
    const CarriedOut after = carryThePlanOut(plan);
    if (!after.planFile.starts_with("refused")) {
      EXPECT_EQ(after.planFile, alone.planFile);
    }
    EXPECT_EQ(after.caption, alone.caption);
    EXPECT_EQ(after.series, alone.series);
    EXPECT_EQ(after.coefficients, alone.coefficients);
  }
}

}  // namespace
