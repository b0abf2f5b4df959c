/*
 * Draws a point or circle only when PictureBox::places accepts the coordinates; any other point is
 * skipped without error.
 */
#include "ui/PlacedFigures.h"

namespace ui {

void plotWherePlaced(PictureBox& picture, double x, double y, int32_t colour) {
  if (picture.places(x, y)) picture.PSet(x, y, colour);
}

void markWherePlaced(PictureBox& picture, double x, double y, double radius, int32_t colour) {
  if (picture.places(x, y)) picture.Circle(x, y, radius, colour);
}

}  // namespace ui
