// What the model window shows when a run ends: it draws fewer output passes
// than the run makes, but always the pass where the run stopped and one
// within the last output interval before the end year.
#include <QImage>
#include <QTimer>

#include <cmath>

#include "tests/windows/model/Form2Fixture.h"
#include "windows/support/PicturePixels.h"

namespace {

constexpr double kOutputPassDays = 10 * 3600.0 / 86400;  // NC0 = 10 one-hour steps

TEST_F(Form2Test, AtTheEndYearTheWindowShowsAPassOfTheLastOutputInterval) {
  Form2& form = openModelWindow();
  endInStartYear(form);
  type(form.Text37, "10");
  click(form.Command1);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_EQ(Main.CalendarYear, 1802);
  EXPECT_LE(std::fabs(CDbl(form.Text14.Text()) - Main.JD), kOutputPassDays) << form.Text14.Text();
  EXPECT_EQ(form.Text44.Text(), "1801");
  EXPECT_EQ(form.Text43.Text(), "12");
}

TEST_F(Form2Test, AStoppedRunShowsThePassWhereItStopped) {
  Form2& form = openModelWindow();
  click(form.Check14);  // no end year
  type(form.Text37, "10");
  // Stopped once some hundreds of output passes have gone by.
  QTimer::singleShot(300, [&] { ui::clickAsUser(form.Command4); });
  click(form.Command1);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(form.Text14.Text(), Str(Main.JD));
  EXPECT_EQ(form.Text44.Text(), Str(Main.CalendarYear));
}

// The pixels of the caption colour on the rows of a run's title: its
// first line at the top of the orbit view and the line of the system's
// velocity below it.
QImage titleInk(const ui::PictureBox& picture) {
  const QImage& image = picture.image();
  const auto row = [&](double y) {
    return static_cast<int>(std::lround((y - picture.ScaleTop()) * image.height() / picture.ScaleHeight()));
  };
  QImage ink(image.width(), row(8.3) - row(10), QImage::Format_Mono);
  for (int y = 0; y < ink.height(); ++y)
    for (int x = 0; x < ink.width(); ++x) ink.setPixel(x, y, image.pixel(x, row(10) + y) == qRgb(250, 250, 250));
  return ink;
}

// A run by hand keeps what the runs before it drew in the orbit view (only
// a run with a plan number above 0 clears it first), but its title stands
// alone: "План № 0" replaces the "План № 1" of the run before, as it reads
// on the view as the window opened.
TEST_F(Form2Test, ARunsTitleReplacesTheTitleOfTheRunBefore) {
  Form2& form = openModelWindow();
  endInStartYear(form);
  type(form.Text37, "10");
  setTicked(form.Check20, true);  // "Записать параметры орбиты в файл": the title names the series
  click(form.Command1);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const QImage alone = titleInk(form.Picture1);
  Main.PlanNumber = 1;  // as a plan of form 15 leaves it
  click(form.Command1);
  Main.PlanNumber = 0;  // as form 6's "план №" 0 sets it again
  click(form.Command1);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_TRUE(titleInk(form.Picture1) == alone);
}

}  // namespace

namespace {

// The bodies' markers move over the grid, the axes and the printed lines of
// the views and over the box of the overview; each gives back what lay
// under it when it moves on, so none of them gets a hole.
TEST_F(Form2Test, MovingMarkersLeaveTheGridsAndPrintedLinesWhole) {
  Form2& form = openModelWindow();
  type(form.Text40, "1803");
  type(form.Text37, "10");
  form.eraseBodyMarkers();  // the bodies at their start, which a run takes away first
  const QImage views = form.Picture1.image().copy(), overview = form.Picture2.image().copy();
  click(form.Command1);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(picturepixels::holesPunched(views, form.Picture1), 0);
  EXPECT_EQ(picturepixels::holesPunched(overview, form.Picture2), 0);
}

}  // namespace
