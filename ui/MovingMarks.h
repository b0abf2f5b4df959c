#pragma once
// MovingMarks: marks that a run moves over a picture (a body at its place
// of the pass, a line of sight), each taken away by giving back the pixels
// it covered. The grid, the labels and the text a mark passes over are whole
// again once it has moved on; painting the mark over in the background
// colour would cut them.
//
// Marks are taken away all at once, the latest first, before the marks of
// the next pass are drawn: marks that cross each other then leave nothing
// behind. Lines, boxes, points and whole circles drawn while a DrawingMarks
// of the marks lives become marks; text and arcs stay where they are drawn.
// A cleared picture (Cls) has no marks.
//
//   ui::MovingMarks bodyMarks{Picture1};        // a member of the window
//   ...
//   bodyMarks.moveOn(trails);                    // at each pass
//   {
//     const ui::DrawingMarks drawing(bodyMarks);
//     Picture1.Circle(x, y, 0.06, colour);
//   }
#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "ui/PictureBox.h"

namespace ui {

class MovingMarks {
 public:
  explicit MovingMarks(PictureBox& picture) : picture_(picture) {}
  MovingMarks(const MovingMarks&) = delete;
  // Marks belong to the picture they were drawn on, which no assignment
  // changes: marks assigned from others are as new ones on their own
  // picture, with no mark to take away (a window assigned from another of
  // its class so starts with none, as at its first load).
  MovingMarks& operator=(const MovingMarks&);

  // Takes every mark away, the latest first, giving back what lay under it.
  void eraseAll();
  // Leaves the marks drawn so far on the picture for good (a trail): they
  // are no longer taken away.
  void keep();
  // Before a pass draws its marks: those of the last pass stay as a trail,
  // or are taken away.
  void moveOn(bool trail);

 private:
  friend class PictureBox;
  friend class DrawingMarks;
  // The pixels of a new mark, drawn now.
  std::shared_ptr<MarkPixels> newMark();

  PictureBox& picture_;
  std::vector<std::shared_ptr<MarkPixels>> shown_;  // oldest first
  // Pixels of marks taken away or kept, to serve again once no figure of
  // the picture waits with them (oldest first).
  std::deque<std::shared_ptr<MarkPixels>> spare_;
  int clearings_ = -1;  // of the picture when the marks shown were drawn
};

// N sets of marks on one picture, one for each of N objects drawn there.
template <std::size_t N>
std::array<MovingMarks, N> movingMarksOn(PictureBox& picture) {
  const auto marksOn = [&picture](std::size_t) { return MovingMarks(picture); };
  return [&]<std::size_t... Object>(std::index_sequence<Object...>) {
    return std::array<MovingMarks, N>{{marksOn(Object)...}};
  }(std::make_index_sequence<N>{});
}

// While it lives, the figures drawn on the picture of the marks are marks.
class DrawingMarks {
 public:
  explicit DrawingMarks(MovingMarks& marks);
  ~DrawingMarks();
  DrawingMarks(const DrawingMarks&) = delete;
  DrawingMarks& operator=(const DrawingMarks&) = delete;

 private:
  MovingMarks& marks_;
  MovingMarks* before_;
};

}  // namespace ui
