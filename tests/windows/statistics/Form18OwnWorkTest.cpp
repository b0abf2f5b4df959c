// The plan designer prints and draws on its picture where its own steps
// placed the plan (the picture's extents, the line below the plan table,
// the column right of it) and at the scale of its own criterion, whatever
// another window's run, load or plan set between; a press that another
// window's plan in force refuses changes nothing.
#include <QImage>

#include <string>
#include <vector>

#include "Form18Fixture.h"
#include "setup/Form1.h"
#include "windows/support/StateBeforePress.h"
#include "windows/support/StepsBetween.h"

namespace {

// What a press left: whether it was refused, the window and its picture.
struct AfterPress {
  bool refused = false;
  ui::FormState window;
  QImage picture;
};

// The presses of the designer's road after "Создать план", in their order.
struct Press {
  const char* name;
  ui::CommandButton Form18::*button;
};
const Press kRoad[] = {
    {"Выполнить эксперименты и рассчитать критерий", &Form18::Command4},
    {"Найти коэффициенты уравнения регрессии", &Form18::Command1},
    {"Оптимизировать параметры", &Form18::Command5},
    {"задать X(i)opt=0", &Form18::Command6},
    {"Очистить рисунок", &Form18::Command7},
};
constexpr int kRoadPresses = sizeof(kRoad) / sizeof(kRoad[0]);

class Form18OwnWorkTest : public Form18Test {
 protected:
  void SetUp() override {
    Form18Test::SetUp();
    between::layFilesForSteps(folder_);
  }

  // A program started afresh, the designer opened by form 1's "Планы*",
  // a rotatable plan over X1..X3 with the levels 1, -2, 0,5 and the
  // intervals 0,5, 1, 2; then the road's presses up to `last`, with `step`
  // made right before it (none when nullptr). What each press left; one
  // that shows a message must change nothing.
  std::vector<AfterPress> road(int last, const between::Step* step = nullptr) {
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    startWithStartUpState();
    fillDesignColumns();
    form1().Show();
    click(form1().Command21);  // "Планы*"
    Form18& designer = form18();
    typeLevels(designer, {"1", "-2", "0,5"}, {"0,5", "1", "2"});
    createPlan(designer, 2, 3);
    boxes.clear();
    std::vector<AfterPress> after;
    for (int p = 0; p <= last; ++p) {
      if (step != nullptr && p == last) {
        step->make();
        // Made, not refused: nothing said but the lines of the observation
        // file skipped (the Mars file has one).
        for (const MessageBoxRequest& box : boxes.boxes())
          EXPECT_TRUE(box.text.starts_with("Пропущено строк в файле наблюдений")) << box.text;
        boxes.clear();
      }
      const StateBeforePress before;
      click(designer.*kRoad[p].button);
      AfterPress now{boxes.count() > 0, ui::stateOf(designer), designer.Picture1.image()};
      if (now.refused) {
        EXPECT_EQ(before.changed(), "") << kRoad[p].name << ": " << boxes.last().text;
      }
      boxes.clear();
      after.push_back(now);
    }
    return after;
  }
};

// Each press of the road made right after the designer's step before it
// and with another window's step between leaves the window and its picture
// the same, or is refused (another window's plan in force) and changes
// nothing.
TEST_F(Form18OwnWorkTest, EachPressLeavesWhatItLeavesWithoutAnotherWindowsStepBetween) {
  const std::vector<AfterPress> alone = road(kRoadPresses - 1);
  for (const AfterPress& press : alone) ASSERT_FALSE(press.refused);

  for (const between::Step& step : between::stepsOfOtherWindows(18)) {
    for (int p = 0; p < kRoadPresses; ++p) {
      SCOPED_TRACE(step.name + " before \"" + kRoad[p].name + "\"");
      const AfterPress after = road(p, &step).back();
      if (after.refused) continue;
      EXPECT_TRUE(after.window == alone[p].window);
      EXPECT_TRUE(after.picture == alone[p].picture);
    }
  }
}

}  // namespace
