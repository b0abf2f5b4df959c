// Where the controls of Form11 stand: on the left the date, the true
// states, the targets, the moving system and the result grid one below the
// other; on the right the picture with its scale bar, its options and the
// stepping loop; the long button of the iteration across the bottom.
#include <QGridLayout>
#include <array>
#include <utility>

#include "setup/Form11.h"

namespace {

// Width in pixels of the short boxes: the three date parts, the light factor, the two plot scales,
// the iteration count and the step of the loop.
constexpr int kShortBox = 60;
// A coordinate in full: sign, fifteen digits, the comma and an exponent.
constexpr int kNumberBox = 130;
// Width of each box of the result grid, in both the longitude and the latitude column.
constexpr int kResultBox = 140;

using CaptionedBox = std::pair<const char*, ui::TextBox*>;

// Three "caption, box" pairs side by side in one row.
void placeTriple(QGridLayout& grid, const std::array<CaptionedBox, 3>& boxes, int row) {
  // Each pair takes two grid columns, caption then box, so pair i starts at column 2 * i: 0, 2 and
  // 4, six columns per row in all.
  for (int i = 0; i < 3; ++i)
    ui::placeCaptioned(grid, boxes[i].first, *boxes[i].second, row, 2 * i, kNumberBox);
}

}  // namespace

// Builds the window from nested grids: row 0 of the form's grid holds the left column (grid column
// 0) and the right column (grid column 1), and row 1 holds the long iteration button across both.
void Form11::layoutControls() {
  QGridLayout& form = grid();

  QGridLayout& left = ui::addGrid(form, 0, 0);
  QGridLayout& top = ui::addGrid(left, 0, 0);
  top.setVerticalSpacing(3);
  ui::place(top, Command1, 0, 0, 1, 6);
  // The date row spans the six columns of the triples below it, so its own columns are laid out
  // independently of theirs.
  QGridLayout& date = ui::addGrid(top, 1, 0, 1, 6);
  ui::place(date, Check2, 0, 0);
  ui::place(date, Text23, 0, 1);
  ui::place(date, Text33, 0, 2);
  ui::place(date, Text43, 0, 3);
  for (ui::TextBox* box : {&Text23, &Text33, &Text43}) ui::setWidthPixels(*box, kShortBox);
  ui::nameControl(Text23, "день");
  ui::nameControl(Text33, "месяц");
  ui::nameControl(Text43, "год");
  ui::place(date, Command8, 0, 4);
  // placeCaptioned takes two columns, so the two longitude boxes start at columns 5 and 7, and
  // column 9 then stretches to take up whatever width is left.
  ui::placeCaptioned(date, "GelioL3", Text1, 0, 5, kNumberBox);
  ui::placeCaptioned(date, "GelioLpl", Text2, 0, 7, kNumberBox);
  date.setColumnStretch(9, 1);

  ui::addCaption(top, "координаты в тыс.км, скорости в км/с", 2, 0, 1, 6);
  placeTriple(top, {{{"X3", &Text11}, {"Y3", &Text13}, {"Z3", &Text15}}}, 3);
  placeTriple(top, {{{"VX3", &Text17}, {"VY3", &Text19}, {"VZ3", &Text21}}}, 4);
  placeTriple(top, {{{"Xpl", &Text12}, {"Ypl", &Text14}, {"Zpl", &Text16}}}, 5);
  placeTriple(top, {{{"VXpl", &Text18}, {"VYpl", &Text20}, {"VZpl", &Text22}}}, 6);

  QGridLayout& targets = ui::addGrid(top, 7, 0, 1, 6);
  // The eleven target boxes, indices 0..10, go in rows of six: i / 6 gives the row and i % 6 the
  // column, so boxes 0..5 fill the first row and 6..10 the second.
  for (int i = 0; i <= 10; ++i) ui::place(targets, Check1[i], i / 6, i % 6);
  QGridLayout& light = ui::addGrid(top, 8, 0, 1, 6);
  ui::addCaption(light, "скорость света уменьшить в ", 0, 0);
  ui::place(light, Text6, 0, 1);
  ui::nameControl(Text6, "скорость света уменьшить в ... раз");
  ui::setWidthPixels(Text6, kShortBox);
  ui::addCaption(light, "раз", 0, 2);
  light.setColumnStretch(3, 1);

  QGridLayout& moving = ui::addGrid(left, 1, 0);
  moving.setVerticalSpacing(3);
  placeTriple(moving, {{{"VXsys", &Text3}, {"VYsys", &Text4}, {"VZsys", &Text5}}}, 0);
  placeTriple(moving, {{{"Xpl", &Text24}, {"Ypl", &Text25}, {"Zpl", &Text26}}}, 1);
  placeTriple(moving, {{{"VXpl", &Text27}, {"VYpl", &Text28}, {"VZpl", &Text29}}}, 2);
  ui::placeCaptioned(moving, "S", Text30, 3, 0, kNumberBox);
  ui::placeCaptioned(moving, "T=S/Vsv, с", Text31, 3, 2, kNumberBox);
  ui::place(moving, Check7, 3, 4, 1, 2);

  QGridLayout& results = ui::addGrid(left, 2, 0);
  results.setVerticalSpacing(3);
  // Column 3 of the results grid stays empty and stretches, so the two result columns keep their
  // set widths.
  results.setColumnStretch(3, 1);
  ui::addCaption(results, "GeoL, град", 0, 1);
  ui::addCaption(results, "GeoB, град", 0, 2);
  ui::addCaption(results, "Реальные  L и  B", 1, 0);
  ui::place(results, Check3, 2, 0);
  ui::place(results, Check4, 3, 0);
  ui::place(results, Check5, 4, 0);
  ui::addCaption(results, "Наблюдаемые  L и  B", 5, 0);
  const std::array<std::pair<ui::TextBox*, ui::TextBox*>, 5> rows{{
      {&Text37, &Text47}, {&Text32, &Text42}, {&Text34, &Text44}, {&Text35, &Text45},
      {&Text36, &Text46},
  }};
  // Row r + 1 puts the true direction (Text37, Text47) beside "Реальные  L и  B", the source,
  // receiver and summed aberrations beside Check3..Check5, and the observed direction (Text36,
  // Text46) beside "Наблюдаемые  L и  B" in row 5.
  for (int r = 0; r < 5; ++r) {
    ui::place(results, *rows[r].first, r + 1, 1);
    ui::place(results, *rows[r].second, r + 1, 2);
    ui::setWidthPixels(*rows[r].first, kResultBox);
    ui::setWidthPixels(*rows[r].second, kResultBox);
  }

  // Row 3 of the left column is empty and stretches, pushing the three grids above it to the top.
  left.setRowStretch(3, 1);

  QGridLayout& right = ui::addGrid(form, 0, 1);
  right.setVerticalSpacing(3);
  ui::place(right, Picture1, 0, 0, 1, 3);
  ui::place(right, HScroll1, 1, 0, 1, 3);
  ui::place(right, Label23, 2, 0, 1, 3);
  QGridLayout& options = ui::addGrid(right, 3, 0, 1, 3);
  // Frame2 spans rows 0..2 of the options grid, beside Frame1 and the scale and count boxes at
  // column 1.
  ui::place(options, Frame2, 0, 0, 3, 1);
  ui::place(Frame2.grid(), Option3, 0, 0);
  ui::place(Frame2.grid(), Option4, 1, 0);
  ui::place(Frame2.grid(), Option5, 2, 0);
  ui::place(Frame2.grid(), Check6, 3, 0);
  ui::place(options, Frame1, 0, 1, 1, 2);
  ui::place(Frame1.grid(), Option1, 0, 0);
  ui::place(Frame1.grid(), Option2, 0, 1);
  ui::placeCaptioned(options, "MT, лет/см ", Text7, 1, 1, kShortBox);
  ui::placeCaptioned(options, "MAlfa, град/см", Text8, 2, 1, kShortBox);
  ui::placeCaptioned(options, "сделано итераций", Text10, 3, 1, kShortBox);
  QGridLayout& loop = ui::addGrid(right, 4, 0, 1, 3);
  ui::place(loop, Command5, 0, 0);
  ui::place(loop, Text9, 0, 1);
  ui::setWidthPixels(Text9, kShortBox);
  ui::addCaption(loop, "дня", 0, 2);
  ui::nameControl(Text9, "С шагом ... дня");
  ui::place(loop, Command9, 0, 3);
  ui::place(loop, Command6, 1, 0);
  ui::place(loop, Command7, 1, 1, 1, 2);
  ui::place(loop, Command2, 1, 3);
  ui::place(right, Command4, 5, 0, 1, 3);

  // The iteration button spans both columns of the form, and row 2 stretches so that any extra
  // height falls below it.
  ui::place(form, Command3, 1, 0, 1, 2);
  form.setRowStretch(2, 1);
}
