// Marks that move over a picture and give back what lay under them.
#include <cmath>
#include <memory>

#include "DemoForm.h"
#include "ui/MovingMarks.h"
#include "ui/PassDrawing.h"
#include "ui/PictureLabels.h"

namespace {

const int32_t black = RGB(0, 0, 0);
const int32_t grey = RGB(200, 200, 200);
const int32_t red = RGB(255, 0, 0);
const int32_t blue = RGB(0, 0, 255);
const int32_t green = RGB(0, 200, 0);

// 200 x 200 pixels for x from -10 to 10 and y from 10 down to -10, with a
// grid every unit and a header of two lines.
class MovingMarksTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    picture_ = std::make_unique<ui::PictureBox>(&demoForm<3>(), 200, 200);
    drawBackground();
    marks_ = std::make_unique<ui::MovingMarks>(*picture_);
  }
  void drawBackground() {
    ui::PictureBox& p = *picture_;
    p.Cls();
    p.Scale(-10, 10, 10, -10);
    for (int i = -10; i <= 10; ++i) {
      p.Line(i, 10, i, -10, grey);
      p.Line(-10, i, 10, i, grey);
    }
    p.Line(-10, 0, 10, 0, black);
    p.setForeColor(black);
    p.setCurrentX(-9.5);
    p.setCurrentY(9.5);
    p.Print("КЛАССИКА   SER0\nVgr = 1000 Vsv");
  }
  void TearDown() override {
    marks_.reset();
    picture_.reset();
    FormsTest::TearDown();
  }
  ui::PictureBox& picture() { return *picture_; }
  ui::MovingMarks& marks() { return *marks_; }

  // Pass k of a run: the marks of the last pass taken away (or kept as a
  // trail), then a dot that the others cross now and then, a disc crossing
  // the header and the grid, a ring that crosses the disc, and a line of
  // sight to the disc; then a point of a graph on the disc, which the disc
  // takes away with it at the next pass.
  void pass(int k, bool trails = false) {
    ui::PictureBox& p = picture();
    if (trails)
      marks().keep();
    else
      marks().eraseAll();
    const double x = 9 * std::cos(0.11 * k), y = 8 * std::sin(0.07 * k);
    {
      const ui::DrawingMarks drawing(marks());
      p.PSet(-7 + 0.1 * k, -6, blue);
      p.setFillStyle(ui::Fill::Solid);
      p.setFillColor(red);
      p.Circle(x, y, 0.7, red);
      p.setFillStyle(ui::Fill::Transparent);
      p.Circle(x + 0.3, y - 0.2, 1.1, blue);
      p.Line(0, 0, x, y, green);
    }
    p.PSet(x + 0.3, y, black);
  }

 private:
  std::unique_ptr<ui::PictureBox> picture_;
  std::unique_ptr<ui::MovingMarks> marks_;
};

}  // namespace

// However the marks cross the grid, the header and each other, taking the
// last ones away leaves the picture as it was before the run, to the pixel;
// and a window holding its drawing shows what drawing each pass at once
// shows, with the marks of a pass taken away before it was shown left out.
TEST_F(MovingMarksTest, TakingTheMarksAwayLeavesThePictureAsBeforeTheRun) {
  const QImage before = picture().image().copy();
  for (int k = 0; k < 80; ++k) pass(k);
  const QImage drawnAtOnce = picture().image().copy();
  ASSERT_NE(drawnAtOnce, before);
  marks().eraseAll();
  EXPECT_EQ(picture().image(), before);

  DemoForm<3>& form = demoForm<3>();
  form.Show();
  {
    const ui::HeldDrawing held(form);
    for (int k = 0; k < 40; ++k) pass(k);
    form.showHeldDrawing();
    for (int k = 40; k < 80; ++k) pass(k);
    EXPECT_EQ(picture().image(), drawnAtOnce);
    marks().eraseAll();
    EXPECT_EQ(picture().image(), before);
  }
}

// With trails the marks stay, also once the trails are no longer wanted;
// only the marks of the last pass move on. A cleared picture has no marks
// to give back.
TEST_F(MovingMarksTest, TrailsStayAndAClearedPictureHasNoMarks) {
  for (int k = 0; k < 19; ++k) pass(k, true);
  marks().keep();
  const QImage trailTo18 = picture().image().copy();

  drawBackground();
  for (int k = 0; k < 20; ++k) pass(k, true);
  pass(20);  // the marks of pass 19 go, the trail before them stays
  marks().eraseAll();
  EXPECT_EQ(picture().image(), trailTo18);

  pass(5);
  picture().Cls();
  picture().Line(-10, -10, 10, 10, black);
  const QImage cleared = picture().image().copy();
  marks().eraseAll();
  EXPECT_EQ(picture().image(), cleared);
}

// Marks assigned from others (of another picture) take none of theirs and
// keep none of their own: those drawn here so far stay on the picture, and
// the others' pixels never come onto it.
TEST_F(MovingMarksTest, AssignedMarksHaveNoMarkToTakeAway) {
  ui::PictureBox other(&demoForm<3>(), 200, 200);
  other.Cls();
  ui::MovingMarks othersMarks(other);
  {
    const ui::DrawingMarks drawing(othersMarks);
    other.Line(-5, -5, 5, 5, red);
  }
  pass(1);
  const QImage drawn = picture().image().copy();
  marks() = othersMarks;
  marks().eraseAll();
  EXPECT_EQ(picture().image(), drawn);
}
