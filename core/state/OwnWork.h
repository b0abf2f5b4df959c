#pragma once
// A window's own work: what one of its steps set in the shared modules
// about the work the window holds (the statistics window's loaded series,
// a plan window's plan, the test bench's placed pair, the converter's body
// and date), kept as that step left it.
//
// Other windows' runs and presses write the same shared values, each with
// its own meaning of them. So a later press of the window computes over
// what its own step kept: for the length of the press the kept values
// stand in the shared places, and as it ends each place gets back what
// stood there before the press, unless the press set it itself; then the
// press's value stays, and it is the work's from then on (a point deleted
// from the loaded series, the pair moved by an iteration). A press that
// changes nothing leaves every shared value as it found it, a refused one
// too.
//
// The reads are a tuple of references to shared values, which can be put
// in place, and of copies of what cannot (the digest of the work's file,
// say): a copy that changed since the step means the work can no longer be
// used, and the window refuses the press, naming the step to make again.
//
//   OwnWork<Reads> work_{[] { return Reads{Main.RecordCount, ..., digestOf(file)}; }};
//   work_.keep();                        // the step made the work
//   if (work_.isOutOfDate()) ...         // its file changed: refused
//   const auto own = work_.inForce();    // the press computes over it
//
// Declare the scope before a keeper that puts values back on a refusal
// (ui::KeptBeforeRun): the keeper then puts back first, over the work in
// force, and the scope finds the places as it set them.
//
// An out-of-date work is never put in place: a press made over it anyway
// (one that does not need the work) runs over the shared values as they
// stand, and the work stays out of date until the step is made again.
// A press that sets a shared value to what the work holds already, for the
// other windows too (a plan number they take), says so with
// own.setByThePress(place): the value then stays as the press left it.
#include <cstddef>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "core/state/PausedRun.h"

template <typename Reads>
class OwnWork {
  using Of = runs::ReadsOf<Reads>;
  using Kept = typename Of::Kept;
  using Changed = typename Of::Changed;

 public:
  explicit OwnWork(std::function<Reads()> readNow) : readNow_(std::move(readNow)) {}

  // The step made the work: the reads as they stand now are kept. A read
  // that fails (a shared index out of its table) keeps no work.
  void keep() {
    try {
      kept_.emplace(readNow_());
    } catch (...) {
      kept_.reset();
    }
  }
  // The window holds no work any more.
  void forget() { kept_.reset(); }
  bool isKept() const { return kept_.has_value(); }

  // What the step kept (the window asks only while isKept()).
  const Kept& kept() const { return *kept_; }

  // A copy among the reads (a value that cannot be put back) differs from
  // the one kept: the work can no longer be used. False with no work.
  bool isOutOfDate() const {
    if (!kept_) return false;
    try {
      return !Of::canTakeBack(Of::changed(*kept_, readNow_()));
    } catch (...) {
      return true;
    }
  }

  // The kept values in the shared places for the length of a scope (none
  // with no work, nor inside a scope of the same work).
  class InForce {
   public:
    explicit InForce(OwnWork& work) {
      if (!work.kept_ || work.inForce_) return;
      try {
        const Reads now = work.readNow_();
        putIn_ = Of::changed(*work.kept_, now);
        if (!Of::canTakeBack(putIn_)) {
          putIn_ = Changed{};
          return;
        }
        before_.emplace(now);
        Of::assignChanged(now, *work.kept_, putIn_);
        work_ = &work;
        work.inForce_ = true;
      } catch (...) {
        before_.reset();
      }
    }
    ~InForce() {
      if (work_ == nullptr) return;
      work_->inForce_ = false;
      try {
        const Reads now = work_->readNow_();
        Changed set = Of::changed(*work_->kept_, now);
        for (std::size_t i = 0; i < Of::kCount; ++i) set[i] = set[i] || setByThePress_[i];
        Of::copyChanged(*work_->kept_, Kept(now), set);
        Changed giveBack{};
        for (std::size_t i = 0; i < Of::kCount; ++i) giveBack[i] = putIn_[i] && !set[i];
        Of::assignChanged(now, *before_, giveBack);
      } catch (...) {
      }
    }
    InForce(const InForce&) = delete;
    InForce& operator=(const InForce&) = delete;

    // The press set `place`, one of the shared values read, itself: it
    // stays as the press leaves it, also when that is what the work held.
    template <typename T>
    void setByThePress(const T& place) const {
      if (work_ == nullptr) return;
      const Reads now = work_->readNow_();
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((setByThePress_[I] = setByThePress_[I] || isPlace(std::get<I>(now), place)), ...);
      }
      (std::make_index_sequence<Of::kCount>{});
    }

   private:
    // Whether read (a reference among the reads) stands for place.
    template <typename Read, typename T>
    static bool isPlace(const Read& read, const T& place) {
      return static_cast<const void*>(&read) == static_cast<const void*>(&place);
    }

    OwnWork* work_ = nullptr;
    std::optional<Kept> before_;
    Changed putIn_{};
    mutable Changed setByThePress_{};
  };
  [[nodiscard]] InForce inForce() { return InForce(*this); }

 private:
  std::function<Reads()> readNow_;
  std::optional<Kept> kept_;
  bool inForce_ = false;
};
