// The other windows' steps that the tables of a window's presses put
// between its own step and its press: each is made without a message in a
// program started afresh, and leaves in the shared modules what the
// windows' work is described by as its own (a step that silently did
// nothing would make those tables prove nothing). The observation run may
// say which lines of its file it skipped.
#include <functional>
#include <string>
#include <vector>

#include "core/stat/PlanState.h"
#include "core/state/SharedState.h"
#include "core/state/StartUpState.h"
#include "setup/Form1.h"
#include "windows/support/StepsBetween.h"
#include "windows/support/WindowTest.h"

namespace {

class StepsBetweenTest : public WindowTest {
 protected:
  void SetUp() override {
    startWithStartUpState();
    useTemporaryProgramFolder({});
    between::layFilesForSteps(folder_);
    form1().Show();
  }
};

// The observation run's notice of the lines of its file it skipped (the
// Mars file has one): no fault of the step.
constexpr const char* kSkippedLinesNotice = "Пропущено строк в файле наблюдений";

struct StepCase {
  between::Step step;
  // What the step leaves, told from the shared modules as it found them.
  std::function<void(const MainModule& before)> leaves;
};

}  // namespace

TEST_F(StepsBetweenTest, EachIsMadeWithoutAMessageAndLeavesItsOwnValues) {
  const std::vector<StepCase> cases = {
      {between::modelRunByHand(),
       [](const MainModule&) {
         EXPECT_EQ(Main.SelectedObject, 2);
         EXPECT_EQ(Main.PlanNumber, 0);
       }},
      {between::modelRunWithItsSeries(), [](const MainModule&) { EXPECT_GT(Main.RecordCount, 0); }},
      {between::startUpParametersLoaded(),
       [](const MainModule& before) { EXPECT_NE(Main.InitialDataJD, before.InitialDataJD); }},
      {between::weightsWindowOpened(), [](const MainModule&) { EXPECT_EQ(Main.PlanNumber, 1); }},
      {between::ephemerisOfJupiter(), [](const MainModule& before) { EXPECT_NE(Main.X[5], before.X[5]); }},
      {between::planBuiltOn(13),
       [](const MainModule&) { EXPECT_EQ(planstate::builder(), planstate::Builder::ObservationPlan); }},
      {between::planBuiltOn(15),
       [](const MainModule&) { EXPECT_EQ(planstate::builder(), planstate::Builder::OptimisationPlan); }},
      {between::planBuiltOn(18),
       [](const MainModule&) { EXPECT_EQ(planstate::builder(), planstate::Builder::PlanDesigner); }},
      {between::observationRunOnJupiter(),
       [](const MainModule& before) {
         EXPECT_EQ(Main.SelectedObject, 5);
         EXPECT_NE(Main.JDet2, before.JDet2);
       }},
      {between::moonAndEarthSetForm20(), [](const MainModule& before) { EXPECT_NE(Main.JDut, before.JDut); }},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.step.name);
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    startWithStartUpState();
    form1().Show();
    boxes.clear();
    const MainModule before = Main;
    c.step.make();
    for (const MessageBoxRequest& box : boxes.boxes())
      EXPECT_TRUE(box.text.starts_with(kSkippedLinesNotice)) << box.text;
    c.leaves(before);
  }
}
