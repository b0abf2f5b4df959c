// The presses of the optimisation window that read back what a step of its
// own set, and the model window's start by the test, which reads the
// experiment of the optimisation window's runs: each made right after the
// window's own step, and again with each other window's step between, gives
// the same result and files; while the step between leaves another
// window's plan in force, a press that works on its plan is refused and
// changes nothing.
#include <QImage>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/stat/PlanState.h"
#include "model/Form2.h"
#include "setup/Form1.h"
#include "statistics/Form15.h"
#include "ui/Runtime.h"
#include "windows/statistics/Form15Fixture.h"
#include "windows/support/ProgramFolderFiles.h"
#include "windows/support/RunningWindows.h"
#include "windows/support/StateBeforePress.h"
#include "windows/support/StepsBetween.h"

namespace {

class Form15AfterOtherSteps : public Form15Test {
 protected:
  void SetUp() override {
    Form15Test::SetUp();
    between::layFilesForSteps(folder_);
    previousPlayer_ = ui::setWaveFilePlayer([](const std::string&) {});
    form1().Show();
  }
  void TearDown() override {
    ui::setWaveFilePlayer(previousPlayer_);
    Form15Test::TearDown();
  }

 private:
  std::function<void(const std::string&)> previousPlayer_;
};

// A number down to its bits.
std::string exactly(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

// What a press left: numbers and files as text, and the picture it drew on.
struct Outcome {
  std::string text;
  QImage picture;
};

struct Press {
  std::string name;
  // The window pressed on (its activation sets shared values of its own).
  std::function<ui::Form&()> window;
  std::function<void(Form15&)> ownStep;
  std::function<void(Form15&)> press;
  std::function<Outcome(Form15&)> outcome;
  // The press works on the window's plan: refused while another's is in force.
  bool needsItsPlan;
};

}  // namespace

TEST_F(Form15AfterOtherSteps, PressesGiveWhatTheirOwnStepGaveThem) {
  click(form1().Command1);  // "К моделированию"
  type(form2().Text40, "1801");
  Form15& form = openOptimisationWindow();
  const auto linesOf = [this](const std::string& file) {
    std::string text;
    for (const std::string& line : readLines(file)) text += line + "\n";
    return text;
  };
  const auto optimisationWindow = []() -> ui::Form& { return form15(); };
  const std::vector<Press> presses = {
      {"\"Сохранить\" after \"1-Создать план\"", optimisationWindow, [](Form15& f) { makeTestPlanOverX1AndX4(f); },
       [](Form15& f) { click(f.Command12); },
       [&](Form15&) {
         return Outcome{linesOf("Plan1/CelvanPlan1.dat"), {}};
       },
       false},
      {"\"5-\" after \"4-2\" by the test", optimisationWindow,
       [](Form15& f) {
         makeTestPlanOverX1AndX4(f);
         click(f.Command10);
       },
       [](Form15& f) { click(f.Command1); },
       [](Form15& f) {
         std::string text;
         for (int t = 0; t <= 5; ++t) text += exactly(Stat.RegressionCoefficients[t]) + " ";
         for (int e = 1; e <= Stat.RunCount; ++e) text += exactly(Stat.CriterionCalc[e]) + " ";
         return Outcome{text + (planstate::fitIsOfPlanInForce() ? "fitted" : "no fit"), f.Picture1.image()};
       },
       true},
      {"form 2's \"Начать\" by the test after \"4-1\" of experiment 3", []() -> ui::Form& { return form2(); },
       [](Form15& f) {
         makeTestPlanOverX1AndX4(f);
         type(f.Text5, "3");
         type(f.Text6, "3");
         click(f.Command8);
       },
       [](Form15&) { click(form2().Command1); },
       [&](Form15&) {
         return Outcome{exactly(Stat.Criterion[3]) + " " + std::to_string(planstate::hasCriterion(3)) + "\n" +
                            linesOf("Dat/NabPlan2.txt"),
                        {}};
       },
       true},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.name);
    boxes.clear();
    p.ownStep(form);
    p.press(form);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    const Outcome alone = p.outcome(form);
    for (const between::Step& step : between::stepsOfOtherWindows(15)) {
      SCOPED_TRACE(step.name);
      boxes.clear();
      p.ownStep(form);
      ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
      // The user's model runs are runs of the model, not of the test.
      click(form.Option6);  // "модели"
      step.make();
      click(form.Option5);  // "теста", as the own step left it
      boxes.clear();        // the observation run names the lines of its file it skipped
      const bool refused = p.needsItsPlan && planstate::builder() != planstate::Builder::OptimisationPlan;
      makeActiveAsAPressWould(p.window());
      const StateBeforePress before;
      const FolderFiles files = programFolderFiles(folder_);
      p.press(form);
      if (refused) {
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(before.changed(), "");
        EXPECT_TRUE(programFolderFiles(folder_) == files) << "the refused press wrote a file";
        continue;
      }
      EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
      const Outcome after = p.outcome(form);
      EXPECT_EQ(after.text, alone.text);
      EXPECT_TRUE(after.picture == alone.picture) << "the picture differs";
    }
  }
}
