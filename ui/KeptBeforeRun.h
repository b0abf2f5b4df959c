#pragma once
// The given windows and values, kept before a press sets them for a run
// and put back unless that run begins: a refused press changes nothing.
// Every start of a run window goes through one, keeping its own window and
// the whole of the shared modules Main and Stat, so that a start may set
// shared values as it reads its boxes and still leave every one of them as
// it found them when a box further down refuses it. Other values are kept
// as a press writes them (members of a window, single shared values).
//
//   ui::KeptBeforeRun asLeft({this}, Main, Stat);
//   if (!withErrorTrap(..., [&] { setUpRun(); })) return;  // put back as it goes
//   asLeft.goesAhead();                                      // what it set stays
//   runLoop();
//
// What is kept is put back when the keeper goes without goesAhead, however
// the press ends, or earlier by putBack (before a message that may let
// events run, say); after either, nothing more is put back.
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
  ~KeptBeforeRun() { putBack(); }
  KeptBeforeRun(const KeptBeforeRun&) = delete;
  KeptBeforeRun& operator=(const KeptBeforeRun&) = delete;

  // The windows as they were kept, their controls put back quietly (no
  // handler runs), and the values; then nothing is kept any more. Nothing
  // after goesAhead.
  void putBack() {
    for (const auto& [window, state] : windows_) ui::putBack(*window, state);
    if (kept_) putBackValues(std::index_sequence_for<Values...>{});
    goesAhead();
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
