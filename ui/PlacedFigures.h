#pragma once
// The points and marks of a run's graphs, drawn only where the picture can
// place them. A scale at an edge of its range, or bodies that a run carried
// far away, may put a point millions of pictures off, where PictureBox
// refuses it as an overflow (PictureBox::places); it would not show there,
// so it is left out and the run goes on.
//
//   ui::plotWherePlaced(Picture4, t, dL / MdAlfa + 4, RGB(255, 0, 0));
//   ui::markWherePlaced(Picture1, x, y, 0.06, colour);
#include <cstdint>

#include "ui/PictureBox.h"

namespace ui {

// PSet at (x, y) when the picture places it.
void plotWherePlaced(PictureBox& picture, double x, double y, int32_t colour);
// Circle of the radius about (x, y) when the picture places its centre.
void markWherePlaced(PictureBox& picture, double x, double y, double radius, int32_t colour);

}  // namespace ui
