// An experiment of the plan over the observations stopped before its end
// counts for nothing until it ends: the regression, the optimum and the
// plan-experiment file take it as an experiment without a criterion, and
// the refusals name it with the ways on; "Продолжить" to its end gives it
// the criterion and shifts of the experiment never stopped, also when it
// accepts no further epoch; a run started in the window meanwhile leaves
// the experiment to be made again.
#include <filesystem>
#include <string>
#include <vector>

#include "core/stat/PlanState.h"
#include "core/stat/Stat.h"
#include "observations/Form10Texts.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/RunningWindows.h"
#include "windows/support/StateBeforePress.h"

namespace {

constexpr int kLast = 9;  // the orthogonal plan of two factors
constexpr const char* kPlanFile = "Obs/Plan1/GREN4_100_1.dat";
constexpr const char* kStoppedNine =
    "Нет критерия в эксперименте № 9: эксперимент остановлен (кнопкой \"Остановить\" или ошибкой) до своего "
    "конца, и то, что он успел получить, - не результат. Продолжите его до конца кнопкой \"Продолжить\" (форма "
    "10) или выполните его снова кнопкой \"Выполнить эксперименты с\" (форма 10)";

// What an experiment leaves as its result: its criterion and its column of
// the shifts (rows 1..3, mean and root-mean-square).
struct Result {
  double criterion = 0;
  std::vector<double> shifts;
  bool operator==(const Result&) const = default;
};

Result resultOf(int run) {
  Result result{Stat.Criterion[run], {}};
  for (int row = 1; row <= 3; ++row)
    for (int s = 1; s <= 2; ++s) result.shifts.push_back(Main.ModelShifts(row, s, run));
  return result;
}

class Form10StoppedExperimentTest : public Form10Test {
 protected:
  // The plan over the perihelion and the mean longitude of Mars, its
  // experiments 1..8 run to their end, the plan-experiment file's folder.
  Form10& planWithEightRun() {
    std::filesystem::create_directories(programFile("Obs/Plan1"));
    Form10& form = showPlanOverMarsPerihelionAndLongitude(1, kLast - 1);
    click(form.Command7);
    boxes.clear();
    return form;
  }

  static void runExperiments(Form10& form, int first, int last) {
    type(form.Text26, std::to_string(first));
    type(form.Text27, std::to_string(last));
    click(form.Command7);
  }

  // Experiment 9 run from the plan's start ("JD = JD0") and stopped as it
  // has accepted `accepted` epochs.
  void runNineStoppedAt(Form10& form, int accepted) {
    click(form.Command18);
    type(form.Text26, "9");
    type(form.Text27, "9");
    bool stopped = false;
    pressWatchingPasses(form.Command7, [&](int) {
      if (!stopped && form.statistics.N == accepted) {
        click(form.Command4);
        stopped = true;
      }
    });
    ASSERT_TRUE(stopped) << (boxes.count() > 0 ? boxes.last().text : "");
  }

  // The row of experiment `run` of the plan-experiment file, as written now.
  std::string planFileRow(int run) {
    click(form13().Command2);
    const std::vector<std::string> lines = fileLines(kPlanFile);
    return lines.size() > static_cast<std::size_t>(15 + run) ? lines[15 + run] : "";
  }
};

TEST_F(Form10StoppedExperimentTest, AStoppedExperimentCountsForNothingUntilItEnds) {
  Form10& form = planWithEightRun();
  runExperiments(form, kLast, kLast);
  const Result whole = resultOf(kLast);
  ASSERT_GT(whole.criterion, 0);
  click(form.Command10);  // a fit of the plan stands
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  // Stopped midway, and at its last epoch: "Продолжить" then accepts none.
  for (const int accepted : {60, kMarsRecords}) {
    SCOPED_TRACE(accepted);
    runNineStoppedAt(form, accepted);
    EXPECT_EQ(resultOf(kLast), (Result{0, std::vector<double>(6, 0)}));
    EXPECT_NE(planFileRow(kLast).find(form10text::kNoCriterion), std::string::npos) << planFileRow(kLast);
    boxes.clear();
    const StateBeforePress beforeFit;
    click(form.Command10);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, kStoppedNine);
    EXPECT_EQ(beforeFit.changed(), "");
    const StateBeforePress beforeOptimum;
    click(form13().Command3);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_NE(boxes.last().text.find(kStoppedNine), std::string::npos) << boxes.last().text;
    EXPECT_EQ(beforeOptimum.changed(), "");

    boxes.clear();
    click(form.Command5);
    EXPECT_EQ(resultOf(kLast), whole);
    EXPECT_EQ(planFileRow(kLast).find(form10text::kNoCriterion), std::string::npos);
    click(form.Command10);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_TRUE(planstate::fitIsOfPlanInForce());
  }
}

// Once another run of the window has started, "Продолжить" goes on with
// that run: the experiment stopped before can only be made again, and the
// refusal says so.
TEST_F(Form10StoppedExperimentTest, AStoppedExperimentLeftForAnotherRunIsToBeMadeAgain) {
  Form10& form = planWithEightRun();
  runNineStoppedAt(form, 60);
  click(form.Option9[2]);  // no file of Mars at PARI (said); GREN's file opened anew
  click(form.Option9[1]);
  click(form.Command1);  // a run by hand, to the end of the file
  boxes.clear();
  const StateBeforePress before;
  click(form.Command10);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Нет критерия в эксперименте № 9: эксперимент прерван (остановлен или окончен ошибкой) до своего конца, и "
            "продолжить его уже нельзя: после него начат другой расчет. Выполните его снова кнопкой \"Выполнить "
            "эксперименты с\" (форма 10)");
  EXPECT_EQ(before.changed(), "");

  click(form.Command18);  // "JD = JD0"
  runExperiments(form, kLast, kLast);
  boxes.clear();
  click(form.Command10);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
}

}  // namespace
