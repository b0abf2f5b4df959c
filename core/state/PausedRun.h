#pragma once
// A stopped run and what it would go on over. The runs keep much of their
// state in the shared tables (the state vector, the clock, the step, the
// measured orbit, the object and the observer), and other windows write the
// same tables. So a run that stops keeps a copy of exactly the values its
// passes read, and a mark in the journal of what went ahead since (the runs
// of the windows, and the actions that set this run's own source back).
// "Продолжить" compares the copy with the values as they are now:
//   - nothing changed: the run goes on;
//   - another run, or an action that set this run's source back, went ahead
//     and changed them: going on would mix two computations in one result,
//     so the window refuses, naming what came between;
//   - only other windows' reads and settings changed them: the run takes its
//     own values back for as long as it goes on, and gives the others'
//     values back when it stops, so that both keep their own.
// The reads are a tuple of references to the shared values, which can be
// taken back, and of copies of values derived from them or of the window's
// own source, which cannot: a change of one of those always refuses.
//
//   PausedRun<Reads> pausedRun_{"шел расчет модели (форма 2)"};
//   { const auto going = pausedRun_.going(runReads); ... the loop ... }   // every press that runs it
//   const std::string why = pausedRun_.overtaken(runReads());           // "Продолжить": "" goes on,
//   const auto own = pausedRun_.ownValues(runReads);                    // over its own values
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace runs {

// The journal: `what` went ahead now (a run of a window, as it starts and
// as it ends), in words that complete "после остановки расчета ...". It
// concerns every stopped run.
void noteGoingAhead(const std::string& what);
// `what` set the source of the run named `run` back (its date back to the
// start, its file opened again): it concerns that run only.
void noteSetBack(const std::string& what, const std::string& run);
// The count of notes so far.
std::uint64_t journalMark();
// What was noted after `mark` that concerns the run named `run`, each once,
// in the order it last came, joined by ", "; "" when nothing was.
std::string notedSince(std::uint64_t mark, const std::string& run);

// What a refusal names when a value the run cannot take back changed but
// nothing was noted (a button that starts no run changed it).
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

// A run's reads: references to shared values (which it can take back) and
// copies of derived values (which it cannot).
template <typename Reads>
struct ReadsOf;
template <typename... Read>
struct ReadsOf<std::tuple<Read...>> {
  using Kept = std::tuple<std::remove_cvref_t<Read>...>;
  static constexpr std::size_t kCount = sizeof...(Read);
  using Changed = std::array<bool, kCount>;

  static Changed changed(const Kept& kept, const std::tuple<Read...>& now) {
    Changed result{};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((result[I] = !sameValue(std::get<I>(kept), std::get<I>(now))), ...);
    }
    (std::index_sequence_for<Read...>{});
    return result;
  }
  // Whether every changed read is a reference, which can be taken back.
  static bool canTakeBack(const Changed& changed) {
    bool all = true;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((all = all && (!changed[I] || std::is_lvalue_reference_v<Read>)), ...);
    }
    (std::index_sequence_for<Read...>{});
    return all;
  }
  // The changed references given the values of `from`.
  static void assignChanged(const std::tuple<Read...>& to, const Kept& from, const Changed& changed) {
    [&]<std::size_t... I>(std::index_sequence<I...>) { (assignIf<I>(to, from, changed[I]), ...); }
    (std::index_sequence_for<Read...>{});
  }

 private:
  template <std::size_t I>
  static void assignIf(const std::tuple<Read...>& to, const Kept& from, bool changed) {
    using R = std::tuple_element_t<I, std::tuple<Read...>>;
    if constexpr (std::is_lvalue_reference_v<R> && !std::is_const_v<std::remove_reference_t<R>>)
      if (changed) std::get<I>(to) = std::get<I>(from);
  }
};

}  // namespace runs

// Reads: a std::tuple of references to the shared values the run's passes
// read (plain values, tables, texts) and of copies of values derived from
// them.
template <typename Reads>
class PausedRun {
  using Of = runs::ReadsOf<Reads>;
  using Kept = typename Of::Kept;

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
        run_.kept_ = readNow_();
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
  // inside it goes on with it), when nothing it reads has changed since it
  // stopped, or when only values it can take back changed and nothing that
  // concerns it was noted; otherwise what went ahead since.
  std::string overtaken(const Reads& now) const {
    if (!goingOnFromAStop()) return "";
    const typename Of::Changed changed = Of::changed(kept_, now);
    if (changed == typename Of::Changed{}) return "";
    const std::string noted = runs::notedSince(mark_, run_);
    if (!noted.empty()) return noted;
    return Of::canTakeBack(changed) ? "" : runs::kUnnamedChange;
  }

  // The run's own values in force for the length of a scope, once
  // overtaken() let it go on: the shared values that other windows changed
  // since it stopped are set back to what the run left, and given back to
  // the others as the scope ends (after the run's loop, inside it, kept
  // what its passes left).
  template <typename ReadNow>
  class OwnValues {
   public:
    OwnValues(const PausedRun& run, ReadNow readNow) : readNow_(std::move(readNow)) {
      if (!run.goingOnFromAStop()) return;
      const Reads now = readNow_();
      changed_ = Of::changed(run.kept_, now);
      if (changed_ == typename Of::Changed{}) return;
      others_ = now;
      Of::assignChanged(now, run.kept_, changed_);
    }
    ~OwnValues() {
      if (changed_ != typename Of::Changed{}) Of::assignChanged(readNow_(), others_, changed_);
    }
    OwnValues(const OwnValues&) = delete;
    OwnValues& operator=(const OwnValues&) = delete;

   private:
    ReadNow readNow_;
    typename Of::Changed changed_{};
    Kept others_{};
  };
  template <typename ReadNow>
  OwnValues<ReadNow> ownValues(ReadNow readNow) const {
    return OwnValues<ReadNow>(*this, std::move(readNow));
  }

 private:
  bool goingOnFromAStop() const { return stopped_ && depth_ == 0; }

  std::string run_;
  Kept kept_{};
  std::uint64_t mark_ = 0;
  int depth_ = 0;
  bool stopped_ = false;
};
