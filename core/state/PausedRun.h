#pragma once
// A stopped run and what it would go on over. The runs keep much of their
// state in the shared tables (the state vector, the clock, the step, the
// measured orbit, the object and the observer), and every window that runs
// writes the same tables. So a run that stops keeps a copy of exactly the
// shared values its passes read, and a mark in the journal of what went
// ahead since (the runs of the windows, and the actions that set a run's
// source back). "Продолжить" compares the copy with the values as they are
// now: when any of them changed, going on would mix two computations in one
// result, and the window refuses, naming what came between.
//
//   PausedRun<Reads> pausedRun_{"шел расчет модели (форма 2)"};
//   { const auto going = pausedRun_.going(runReads); ... the loop ... }   // every press that runs it
//   const std::string why = pausedRun_.overtaken(runReads());           // "Продолжить": "" goes on
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace runs {

// The journal: `what` went ahead now (a run of a window, as it starts and
// as it ends, or an action that sets a run's source back), in words that
// complete "после остановки расчета ...".
void noteGoingAhead(const std::string& what);
// The count of notes so far.
std::uint64_t journalMark();
// What was noted after `mark`, each once, in the order it last came, joined
// by ", "; "" when nothing was.
std::string notedSince(std::uint64_t mark);

// What a refusal names when the values changed but nothing was noted (a
// button that starts no run changed them).
inline constexpr const char* kUnnamedChange = "изменились величины, по которым он идет";

// The refusal of "Продолжить" of a run that `why` overtook (what
// overtaken() gave), ending with `wayOn`, the start to press instead.
std::string goingOnRefusal(const std::string& why, const std::string& wayOn);

// A run's loop going on for the length of a scope, noted in the journal as
// it starts and as it ends: the loop of a window whose passes carry nothing
// of their own in the shared tables, which others' runs may still have to
// name.
class GoingAhead {
 public:
  explicit GoingAhead(std::string run) : run_(std::move(run)) { noteGoingAhead(run_); }
  ~GoingAhead() { noteGoingAhead(run_); }
  GoingAhead(const GoingAhead&) = delete;
  GoingAhead& operator=(const GoingAhead&) = delete;

 private:
  std::string run_;
};

// A kept value and the value now are the same down to their bits (a NaN a
// run carries is its own; a text is compared as text).
template <typename T>
bool sameValue(const T& kept, const T& now) {
  if constexpr (std::is_trivially_copyable_v<T>)
    return std::memcmp(&kept, &now, sizeof(T)) == 0;
  else
    return kept == now;
}

template <typename... Values>
bool sameValues(const std::tuple<Values...>& kept, const std::tuple<Values...>& now) {
  return std::apply(
      [&now](const Values&... k) {
        return std::apply([&k...](const Values&... n) { return (sameValue(k, n) && ...); }, now);
      },
      kept);
}

}  // namespace runs

// Reads: a std::tuple of copies of the shared values the run's passes read
// (plain values, tables, texts).
template <typename Reads>
class PausedRun {
 public:
  explicit PausedRun(std::string run) : run_(std::move(run)) {}

  // The run's loop for the length of a scope (also a loop started inside a
  // running one of the same window): noted as it starts and ends; when it
  // ends, what the passes read (readNow()) is kept with the journal's mark.
  template <typename ReadNow>
  class Going {
   public:
    Going(PausedRun& run, ReadNow readNow) : run_(run), readNow_(std::move(readNow)) {
      ++run_.depth_;
      runs::noteGoingAhead(run_.run_);
    }
    ~Going() {
      runs::noteGoingAhead(run_.run_);
      --run_.depth_;
      // A read that fails (a shared index out of its table) leaves nothing
      // to compare with: the next "Продолжить" goes on unchecked.
      try {
        run_.reads_ = readNow_();
        run_.stopped_ = true;
      } catch (...) {
        run_.stopped_ = false;
      }
      run_.mark_ = runs::journalMark();
    }
    Going(const Going&) = delete;
    Going& operator=(const Going&) = delete;

   private:
    PausedRun& run_;
    ReadNow readNow_;
  };
  template <typename ReadNow>
  Going<ReadNow> going(ReadNow readNow) {
    return Going<ReadNow>(*this, std::move(readNow));
  }

  // Why the run may not go on from where it stopped, given what its passes
  // would read now: "" while it never ran, while its loop runs (a press
  // inside it goes on with it), or when nothing it reads has changed since
  // it stopped; otherwise what went ahead since.
  std::string overtaken(const Reads& now) const {
    if (!stopped_ || depth_ > 0 || runs::sameValues(reads_, now)) return "";
    const std::string noted = runs::notedSince(mark_);
    return noted.empty() ? runs::kUnnamedChange : noted;
  }

 private:
  std::string run_;
  Reads reads_{};
  std::uint64_t mark_ = 0;
  int depth_ = 0;
  bool stopped_ = false;
};
