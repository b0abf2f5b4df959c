#pragma once
// The given windows and values, kept before a press sets them for a run
// and put back when that run is refused or does not begin: a refused press
// changes nothing. The values are the shared modules Main and Stat, or
// members of a window, as the press writes them.
//
//   ui::KeptBeforeRun asLeft({this, &form13()}, Main, Stat, inputs_);
//   ...                          // the press reads its boxes
//   if (refused) asLeft.putBack();
//
// Main and Stat hold values only (numbers, texts, fixed tables and a few
// tables sized at run time), never an open file: a file is held by the
// run-time's file table under its number, which a copy put back neither
// closes nor opens. Keep them only around work that opens and closes no
// file, or a file number put back could name another file than the one
// open. The copy of a module, a few hundred kilobytes, is made once per
// press, on the heap.
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/KeptForms.h"

namespace ui {

template <typename... Values>
class KeptBeforeRun {
 public:
  explicit KeptBeforeRun(std::initializer_list<Form*> windows, Values&... values)
      : places_(values...), kept_(std::make_unique<const std::tuple<Values...>>(values...)) {
    for (Form* window : windows) windows_.emplace_back(window, stateOf(*window));
  }
  // The windows as they were kept, their controls put back quietly (no
  // handler runs), and the values.
  void putBack() {
    for (const auto& [window, state] : windows_) ui::putBack(*window, state);
    places_ = *kept_;
  }

 private:
  std::vector<std::pair<Form*, FormState>> windows_;
  std::tuple<Values&...> places_;
  std::unique_ptr<const std::tuple<Values...>> kept_;
};

}  // namespace ui
