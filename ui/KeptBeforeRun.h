#pragma once
// The given windows and values, kept before a press sets them for a run
// and put back when that run is refused or does not begin: a refused press
// changes nothing. The values are the shared modules Main and Stat, or
// members of a window, as the press writes them.
//
//   ui::KeptBeforeRun asLeft({this, &form13()}, Main, Stat, inputs_);
//   ...                          // the press reads its boxes
//   if (refused) {
//     asLeft.putBack();
//     return;
//   }
//   asLeft.goesAhead();          // then the run draws
//
// A window is kept whole, its pictures' images too, since a press may draw
// before it is refused (the model window's start draws its views before
// its last checks). An image is kept without a copy; the picture copies it
// at the first figure drawn on it while it is kept. A press that goes ahead
// therefore lets go of what it kept (goesAhead) before its run draws:
// otherwise the run copies each picture it draws on, once.
//
// Main holds the state of open files: the file numbers DataFileHandle (the
// parameter and observation files) and RecordFileHandle (a record file),
// and the DE405 reader (FileState, DE405FileHandle, DE405FileYear,
// DE405RecordsInFile, DE405RecordNumber, DE405BlockStartJD,
// DE405BlockEndJD, DE405Buffer). Main is put back but
// for these (putBackButOpenFiles): they stay as the files opened and
// closed meanwhile left them, so that a file the refused press opened or
// closed is still known to be open or closed, and the reader reads on from
// where its file stands. The paths and numbers that only name files
// (FilePath, FileNumber, RecordFilePath) are values the press sets and go
// back. Stat holds no file state. The copy of a module, a few hundred
// kilobytes, is made once per press, on the heap.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "core/state/SharedState.h"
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
  // handler runs), and the values. Nothing after goesAhead.
  void putBack() {
    for (const auto& [window, state] : windows_) ui::putBack(*window, state);
    if (kept_) putBackValues(std::index_sequence_for<Values...>{});
  }
  // The press goes ahead: nothing is put back any more, and what was kept
  // goes at once.
  void goesAhead() {
    windows_.clear();
    kept_.reset();
  }

 private:
  template <std::size_t... I>
  void putBackValues(std::index_sequence<I...>) {
    (putBackValue(std::get<I>(places_), std::get<I>(*kept_)), ...);
  }
  template <typename Value>
  static void putBackValue(Value& place, const Value& kept) {
    place = kept;
  }
  static void putBackValue(MainModule& place, const MainModule& kept) { putBackButOpenFiles(place, kept); }

  std::vector<std::pair<Form*, FormState>> windows_;
  std::tuple<Values&...> places_;
  std::unique_ptr<const std::tuple<Values...>> kept_;
};

}  // namespace ui
