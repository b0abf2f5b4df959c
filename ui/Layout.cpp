/*
 * Puts controls and fixed captions into cells of Qt grids and sets their widths and names.
 * placeCaptioned builds the usual pair from the others: a caption, its box one column to the
 * right, the box's width and the caption's words as its name.
 */
#include "ui/Layout.h"

#include <QLabel>

namespace ui {

void place(QGridLayout& grid, Control& control, int row, int column, int rowSpan,
           int columnSpan) {
  grid.addWidget(control.widget(), row, column, rowSpan, columnSpan);
}

void addCaption(QGridLayout& grid, const std::string& text, int row, int column, int rowSpan,
                int columnSpan) {
  // Parented to the grid's widget, the label belongs to the window and goes with it; no pointer to
  // it is kept.
  auto* caption = new QLabel(QString::fromStdString(text), grid.parentWidget());
  // Plain text, so a caption containing "<" or "&" shows as written rather than as markup.
  caption->setTextFormat(Qt::PlainText);
  grid.addWidget(caption, row, column, rowSpan, columnSpan);
}

void placeCaptioned(QGridLayout& grid, const std::string& caption, TextBox& box, int row,
                    int column, int boxWidth) {
  addCaption(grid, caption, row, column);
  // A caption at (2, 0) puts its box at (2, 1).
  place(grid, box, row, column + 1);
  setWidthPixels(box, boxWidth);
  nameControl(box, caption);
}

// The name is the widget's accessible name, which screen readers speak too.
void nameControl(Control& control, const std::string& words) {
  // Trimmed, so a caption written as " Шаг " names its box "Шаг".
  control.widget()->setAccessibleName(QString::fromStdString(words).trimmed());
}

std::string givenName(const Control& control) { return control.widget()->accessibleName().toStdString(); }

QGridLayout& addGrid(QGridLayout& grid, int row, int column, int rowSpan, int columnSpan) {
  auto* nested = new QGridLayout;
  grid.addLayout(nested, row, column, rowSpan, columnSpan);
  return *nested;
}

void setWidthPixels(Control& control, int width) { control.widget()->setFixedWidth(width); }

void takeSpareWidth(Control& control, int leastWidth) {
  QWidget& widget = *control.widget();
  widget.setMinimumWidth(leastWidth);
  // The Ignored horizontal policy lets the grid give the control any spare width, while the
  // minimum keeps a floor; the vertical policy stays as it was.
  widget.setSizePolicy(QSizePolicy::Ignored, widget.sizePolicy().verticalPolicy());
}

}  // namespace ui
