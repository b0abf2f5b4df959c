/*
 * Tracks the marks drawn on one picture and reuses their pixel buffers. While a DrawingMarks
 * lives, the picture's draw() asks newMark for a buffer for each figure.
 */
#include "ui/MovingMarks.h"

#include <utility>

namespace ui {

MovingMarks& MovingMarks::operator=(const MovingMarks&) {
  shown_.clear();
  spare_.clear();
  // -1 matches no clearing count, so newMark treats the picture as cleared.
  clearings_ = -1;
  return *this;
}

void MovingMarks::eraseAll() {
  // Only while no Cls came since the marks were drawn: the clearing already took them away. Latest
  // first, so crossing marks give back the oldest pixels.
  if (clearings_ == picture_.clearings())
    for (auto mark = shown_.rbegin(); mark != shown_.rend(); ++mark) picture_.putBack(*mark);
  keep();
}

void MovingMarks::keep() {
  for (auto& mark : shown_) spare_.push_back(std::move(mark));
  shown_.clear();
}

void MovingMarks::moveOn(bool trail) {
  if (trail)
    keep();
  else
    eraseAll();
}

std::shared_ptr<MarkPixels> MovingMarks::newMark() {
  if (clearings_ != picture_.clearings()) {  // the marks shown went with the clearing
    keep();
    clearings_ = picture_.clearings();
  }
  std::shared_ptr<MarkPixels> mark;
  // A use count of 1 means no kept figure still waits with the buffer.
  if (!spare_.empty() && spare_.front().use_count() == 1) {
    mark = std::move(spare_.front());
    spare_.pop_front();
  } else {
    mark = std::make_shared<MarkPixels>();
  }
  shown_.push_back(mark);
  return mark;
}

DrawingMarks::DrawingMarks(MovingMarks& marks) : marks_(marks), before_(marks.picture_.marking_) {
  // The previous marking is kept, so nested DrawingMarks restore it as they end.
  marks_.picture_.marking_ = &marks_;
}

DrawingMarks::~DrawingMarks() { marks_.picture_.marking_ = before_; }

}  // namespace ui
