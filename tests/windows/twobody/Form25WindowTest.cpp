// Tests of the two-body window as the start-up window shows it.
#include "Form25Fixture.h"
#include "science/twobody/TwoBody.h"
#include "windows/support/PicturePixels.h"

namespace {

TEST_F(Form25Test, StartUpButtonShowsTheTwoBodyWindow) {
  click(form1().Command27);
  ASSERT_TRUE(ui::isFormLoaded<Form25>());
  EXPECT_TRUE(form25().Visible());
  EXPECT_EQ(form25().Caption(), "   Celvan7mm  - форма 25    Задача двух тел");
  // Its activation takes the picture scale from the scroll bar.
  EXPECT_DOUBLE_EQ(Main.ImageScale, 100e6);
}

// A fresh load of the window has its own curves off and forward motion,
// whatever the options applied before it was closed; the model's last state
// index, direction and equations stay as they were.
TEST_F(Form25Test, LoadSetsItsOwnCurveSwitchesOff) {
  Main.LastStateIndex = 65;
  Main.TimeDirection = -1;
  Main.ForceModel = 0;
  openTwoBodyWindow().Timing.srDelayCurve = true;
  form25().Timing.timeDirection = -1;
  click(form25().Command9);  // "Закрыть форму"
  ASSERT_FALSE(ui::isFormLoaded<Form25>());
  const Form25& form = openTwoBodyWindow();
  EXPECT_FALSE(form.Timing.srDelayCurve);
  EXPECT_EQ(form.Timing.timeDirection, 1);
  EXPECT_EQ(Main.LastStateIndex, 65);
  EXPECT_EQ(Main.TimeDirection, -1);
  EXPECT_EQ(Main.ForceModel, 0);
}

// The bodies and the cross of their centre of mass move over the grid, the
// axes and the printed start state; each mark gives back what lay under it
// when it moves on, so none of them gets a hole, nor is painted over in the
// near-white that once stood for the background. The first day leaves
// trails, which keep the marks of the start as well.
TEST_F(Form25Test, MovingMarksLeaveTheGridWhole) {
  constexpr double kDay = reference::kSecondsPerDay;
  Form25& form = openTwoBodyWindow();
  click(form.Command6);
  const QImage before = form.Picture1.image().copy();
  runUntil(form, [] { return Main.ModelTime > kDay; });  // with "+ траектории"
  click(form.Check3);
  click(form.Check4);  // "+ ЦМ системы"
  continueUntil(form, [] { return Main.ModelTime > 10 * kDay; });
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(picturepixels::holesPunched(before, form.Picture1), 0);
  EXPECT_EQ(picturepixels::holesPunched(before, form.Picture1, RGB(250, 250, 250)), 0);
}

}  // namespace
