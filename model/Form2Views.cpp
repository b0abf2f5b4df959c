// The two views of the model window: the orbit view Picture1 (the plane of
// the ecliptic, with the side view of Z eleven units higher) and the
// overview Picture2, on which a box marks the area of the orbit view; the
// scale bar and the pan by a click on the overview.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/TypedValue.h"
#include "core/state/SharedState.h"
#include "model/Form2.h"
#include "model/Form2Texts.h"
#include "ui/EventDispatch.h"
#include "ui/PlacedFigures.h"

namespace {

constexpr int32_t kGridColour = 0x464646;       // RGB(70, 70, 70)
constexpr int32_t kReferenceColour = 0x646464;  // RGB(100, 100, 100)
// Height of the side view above the plane view, picture units.
constexpr double kSideViewOffset = 11;
// Beyond every height: the grid drawn whole, the graphs' zero line wherever
// "dY, см" puts it.
constexpr double kEveryHeight = std::numeric_limits<double>::infinity();

int32_t colourOf(int body) { return RGB(Main.ColorR[body], Main.ColorG[body], Main.ColorB[body]); }

}  // namespace

void Form2::DrawOrbits() {
  const double cx = Main.ClickX * Main.OverviewScale / Main.ImageScale;
  const double cy = Main.ClickY * Main.OverviewScale / Main.ImageScale;
  Picture1.Cls();
  Picture1.Scale(cx - 10, cy + 12, cx + 10, cy - 10);
  drawGrid(-kEveryHeight, kEveryHeight);
  // The bodies at their places now, taken away as a run starts. A run that
  // ended in an error, or took steps far longer than the orbits, may leave
  // the bodies beyond the range of the picture or at no number at all:
  // their marks are left out then (ui::markWherePlaced), so that the next
  // start, which draws the bodies where they stand before it puts them back
  // on their initial data, is not refused. The places are worked out under
  // a FloatingPointFlagsScope: what places beyond the numbers raise is no
  // error of the start.
  const int s = Main.SecondObject;
  const ui::DrawingMarks marks(viewMarks_);
  const ui::FloatingPointFlagsScope placesOfBodies;
  for (int i = 0; i <= Main.LastObjectIndex; ++i) {
    const double x = (Main.X[i] - Main.X[s]) / Main.ImageScale;
    Picture1.setFillColor(colourOf(i));
    ui::markWherePlaced(Picture1, x, (Main.Y[i] - Main.Y[s]) / Main.ImageScale, 0.06, colourOf(i));
    ui::markWherePlaced(Picture1, x, (Main.Z[i] - Main.Z[s]) / Main.ImageScale + kSideViewOffset, 0.06, colourOf(i));
  }
}

// The grid of the orbit view and its reference lines (the graphs' zero at
// "dY, см", the plane view's axes and the side view's line) between the
// heights bottom and top. A zero of the graphs too far off the view for the
// picture to place is not drawn: it would not show.
void Form2::drawGrid(double bottom, double top) {
  const auto within = [&](double y) { return y >= bottom && y <= top && Picture1.places(0, y); };
  for (int y = -10; y <= 12; ++y)
    if (within(y)) Picture1.Line(-10, y, 10, y, kGridColour);
  if (bottom <= 12 && top >= -12)
    for (int x = -10; x <= 10; ++x) Picture1.Line(x, std::max(bottom, -12.0), x, std::min(top, 12.0), kGridColour);
  for (const double y : {static_cast<double>(Main.PlotOffsetY), 0.0, kSideViewOffset})
    if (within(y)) Picture1.Line(-10, y, 10, y, kReferenceColour);
  if (bottom <= 12 && top >= -10) Picture1.Line(0, std::min(top, 12.0), 0, std::max(bottom, -10.0), kReferenceColour);
}

// A line of a run's title printed at (x, y) of the orbit view on a row of
// its own: the row is blanked across the view first and its grid drawn
// again, so that the title an earlier run printed there (a run by hand
// keeps what the runs before it drew) does not show through the new one.
void Form2::printTitleLine(double x, double y, const std::string& text) {
  const double rowBottom = y - Picture1.TextHeight(text);
  const double left = Picture1.ScaleLeft();
  Picture1.Line(left, y, left + Picture1.ScaleWidth(), rowBottom, Picture1.BackColor(), ui::LineShape::FilledBox);
  drawGrid(rowBottom, y);
  Picture1.setCurrentX(x);
  Picture1.setCurrentY(y);
  Picture1.Print(text);
}

void Form2::DrawOverview() {
  Picture2.Cls();
  Picture2.Line(-5, 0, 5, 0, kReferenceColour);
  Picture2.Line(0, 4, 0, -4, kReferenceColour);
  const double unit = Main.ImageScale / Main.OverviewScale;
  const double left = Main.ClickX - 10 * unit, bottom = Main.ClickY - 10 * unit;
  Picture2.Line(left, bottom, left + 20 * unit, bottom + 22 * unit, kReferenceColour, ui::LineShape::Box);
  // The bodies over the box, taken away as a run starts.
  const ui::DrawingMarks marks(overviewMarks_);
  const ui::FloatingPointFlagsScope placesOfBodies;
  for (int i = 0; i <= Main.LastObjectIndex; ++i) {
    Picture2.setFillColor(colourOf(i));
    ui::markWherePlaced(Picture2, Main.X[i] / Main.OverviewScale, Main.Y[i] / Main.OverviewScale, 0.05, colourOf(i));
  }
}

// HScroll1_Change: the scale of the orbit view, value × 10^8 metres per
// unit, shown in millions of km per unit; then both views are redrawn. A
// "dY, см" that is no number, or beyond single precision, is refused
// before anything is redrawn.
void Form2::HScroll1_Change() {
  Main.ScratchText = "Масштаб = " + Str(HScroll1.Value() / 10.0) + " млн.км/см";
  Label1.setCaption(Main.ScratchText);
  Main.ImageScale = HScroll1.Value() * 1e5 * 1e3;
  if (!withErrorTrap("Задайте правильно данные", "Celvan7", [this] { Main.PlotOffsetY = plotOffset(); })) return;
  DrawOrbits();
  DrawOverview();
}

float Form2::plotOffset() const {
  constexpr double largest = std::numeric_limits<float>::max();
  return static_cast<float>(typedWithin(Text36.Text(), form2text::kPlotOffsetBox, -largest, largest));
}

// Picture2_MouseDown: a left click centres the orbit view on the point of
// the overview clicked.
void Form2::Picture2_MouseDown(int Button, int Shift, double X, double Y) {
  if (Button != 1) return;
  Main.ClickX = static_cast<float>(X);
  Main.ClickY = static_cast<float>(Y);
  DrawOrbits();
  DrawOverview();
}
