/*
 * Converts between a large picture's user units, its pixels and the 0..100 values of two scroll
 * bars that pan it under a smaller frame, and prints text at user coordinates. The pan functions
 * place the picture from a bar value. bringIntoView and valueShowingFromTop go the other way: they
 * compute the bar value that shows a region, and bringIntoView sets the bars, whose Change
 * handlers then pan. The vertical travel counts the 4-pixel bottom margin in both directions, so a
 * computed value pans to the place it was computed for.
 */
#include "ui/ScrolledPicture.h"

#include <algorithm>
#include <cmath>

namespace scrolled {

namespace {

// Room left below the picture when its bottom is in view, pixels.
constexpr int kBottomMargin = 4;
constexpr double kPercent = 100.0;

// Rounds halves away from zero: 12.5 becomes 13 and −12.5 becomes −13.
int pixels(double value) { return static_cast<int>(std::lround(value)); }

// The value of a bar, from `value`, whose view of the picture holds its
// pixels from..to along the bar. The view starts travel × value / 100
// pixels into the picture and is frameLength long.
int valueShowing(int value, double travel, double frameLength, double from, double to) {
  if (!(travel > 0)) return value;  // the whole picture is in view
  const double start = travel * value / kPercent;
  double wanted = start;
  // A region longer than the frame, or one starting before the view, is aligned at its start. One
  // reaching past the view's end is aligned at its end. Otherwise the view already holds it and
  // wanted stays at start.
  if (to - from > frameLength || from < start)
    wanted = from;
  else if (to > start + frameLength)
    wanted = to - frameLength;
  if (wanted == start) return value;
  const double exact = kPercent * wanted / travel;
  // Rounding toward the aligned side keeps the region inside the view. Example: travel 400, wanted
  // = from = 210 gives exact 52.5, floored to 52; the view then starts at 208, just before 210.
  const double rounded = wanted == from ? std::floor(exact) : std::ceil(exact);
  return static_cast<int>(std::clamp(rounded, 0.0, kPercent));
}

}  // namespace

void setUpScrollBars(ui::HScrollBar& horizontal, ui::VScrollBar& vertical) {
  for (ui::ScrollBar* bar : {static_cast<ui::ScrollBar*>(&horizontal), static_cast<ui::ScrollBar*>(&vertical)}) {
    bar->setMin(0);
    bar->setMax(100);
    bar->setSmallChange(3);
    bar->setLargeChange(10);
  }
  horizontal.setValue(0);
  vertical.setValue(100);
}

void sizeInUnits(ui::PictureBox& picture, double width, double height) {
  picture.setSizePixels(pixels(kPixelsPerUnit * width), pixels(kPixelsPerUnit * height));
}

void panHorizontally(ui::PictureBox& picture, const ui::PictureBox& frame, int value) {
  // Example: picture 800 px, frame 300 px, value 40 gives a left of 500 × −40 / 100 = −200.
  picture.setLeftPixels(pixels((picture.widthPixels() - frame.widthPixels()) * -value / kPercent));
  picture.Refresh();
}

void panVertically(ui::PictureBox& picture, const ui::PictureBox& frame, int value) {
  picture.setTopPixels(
      pixels((frame.heightPixels() - picture.heightPixels() - kBottomMargin) * value / kPercent));
  picture.Refresh();
}

int valueShowingFromTop(const ui::PictureBox& picture, const ui::PictureBox& frame, double unitsBelowTop) {
  const double travel = picture.heightPixels() + kBottomMargin - frame.heightPixels();
  if (!(travel > 0)) return 0;
  // Example: travel 500 px and 10 units below the top give 100 × 249.1 / 500 = 49.82, rounded to
  // 50.
  return static_cast<int>(std::clamp(std::lround(kPercent * kPixelsPerUnit * unitsBelowTop / travel), 0L, 100L));
}

void bringIntoView(ui::HScrollBar& horizontal, ui::VScrollBar& vertical, const ui::PictureBox& picture,
                   const ui::PictureBox& frame, double x1, double y1, double x2, double y2) {
  // Dividing by the signed ScaleWidth and ScaleHeight turns user offsets from ScaleLeft and
  // ScaleTop into pixel offsets from the picture's left and top, whichever way the scale runs.
  const double across = picture.widthPixels() / picture.ScaleWidth();
  const double down = picture.heightPixels() / picture.ScaleHeight();
  const double column1 = (x1 - picture.ScaleLeft()) * across, column2 = (x2 - picture.ScaleLeft()) * across;
  const double row1 = (y1 - picture.ScaleTop()) * down, row2 = (y2 - picture.ScaleTop()) * down;
  // min and max let the corners come in either order.
  horizontal.setValue(valueShowing(horizontal.Value(), picture.widthPixels() - frame.widthPixels(),
                                   frame.widthPixels(), std::min(column1, column2), std::max(column1, column2)));
  vertical.setValue(valueShowing(vertical.Value(), picture.heightPixels() + kBottomMargin - frame.heightPixels(),
                                 frame.heightPixels(), std::min(row1, row2), std::max(row1, row2)));
}

void printAt(ui::PictureBox& picture, double x, double y, const std::string& text) {
  picture.setCurrentX(x);
  picture.setCurrentY(y);
  picture.Print(text);
}

void printAt(ui::PictureBox& picture, double x, double y, double number) {
  picture.setCurrentX(x);
  picture.setCurrentY(y);
  picture.Print(number);
}

void printBlockAt(ui::PictureBox& picture, double x, double y, const std::vector<std::string>& lines) {
  // An empty list prints nothing and leaves the current position unchanged.
  if (lines.empty()) return;
  printAt(picture, x, y, lines.front());
  // Only the first line is placed; each following one relies on Print moving to the next line.
  for (std::size_t i = 1; i < lines.size(); ++i) picture.Print(lines[i]);
}

}  // namespace scrolled
