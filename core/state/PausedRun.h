#pragma once
// A stopped run and what it would go on over. The runs keep much of their
// state in the shared tables (the state vector, the clock, the step, the
// measured orbit, the object and the observer), and other windows write the
// same tables. So a run keeps its own course:
//   - while it goes, at each pass at which it lets events run, the values
//     it reads that the events changed are set back to what the run left,
//     and the others' newest values are given back when it stops (the
//     handlers of other windows in those events run over the windows' own
//     values anyway, runs::HandlerValues: what is set back here is what the
//     run's own window changed);
//   - when it stops, it keeps a copy of exactly the values its passes read,
//     and notes which runs (and which actions that set its own source back)
//     changed them afterwards, comparing its reads before and after each.
// "Продолжить" compares the copy with the values as they are now:
//   - nothing changed: the run goes on;
//   - a run or a set-back that changed them came between: going on would
//     mix two computations in one result, so the window refuses, naming it;
//   - only other windows' settings changed them: the run takes its own
//     values back for as long as it goes on, and gives the others their
//     newest values back when it stops.
// A window with no stopped run refuses "Продолжить" too: its run's own
// state lived in the window, and a window opened afresh has none.
// The reads are a tuple of references to the shared values, which can be
// taken back, and of copies of values derived from them or of the window's
// own source, which cannot: a change of one of those always refuses.
//
//   PausedRun<Reads> pausedRun_{"шел расчет модели (форма 2)"};
//   { const auto going = pausedRun_.going(runReads); ... the loop ... }     // every press that runs it
//   const int open = pausedRun_.keepingOwnValues([] { return DoEvents(); });  // its event pump
//   const std::string refusal = pausedRun_.refusal(runReads(), wayOn);      // "Продолжить": "" goes on,
//   const auto own = pausedRun_.ownValues(runReads);                        // over its own values
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace runs {

// What hears of the runs of every window, as each starts and ends (in
// words that complete "после остановки расчета ..."), and of the actions
// that set one run's source back (its date back to the start, its file
// opened again).
class Watcher {
 public:
  Watcher();
  virtual ~Watcher();
  // Every watcher object hears for itself: a copy hears as well, and an
  // assignment leaves who hears as it is (a window's members are put back
  // by assignment).
  Watcher(const Watcher&) : Watcher() {}
  Watcher& operator=(const Watcher&) { return *this; }

  virtual void runStarts(const std::string& what) = 0;
  virtual void runEnds(const std::string& what) = 0;
  virtual void setBack(const std::string& what, const std::string& run) = 0;
};

void noteRunStarts(const std::string& what);
void noteRunEnds(const std::string& what);
// Whether a run of that name goes now: from its start press to the end of
// its loop, also while another run started in its events goes.
bool runGoes(const std::string& what);
// `what` set the source of the run named `run` back: it concerns that run only.
void noteSetBack(const std::string& what, const std::string& run);

// The events a going run lets run at the end of a pass, for the length of
// a scope. The runs share one stop flag, which a run's "Остановить" sets
// and which every going run reads at its pass end: another window's run
// that starts and is stopped inside these events would stop the going run
// as well. So as the last of the other runs that went inside them ends,
// the flag is set back to what the going run left before its events,
// unless the going run's own "Остановить" was pressed in them
// (stopOwnRun). A loop of the same run started by the events is its own
// course, and its stop stays.
class EventsOfGoingRun {
 public:
  explicit EventsOfGoingRun(std::string_view run);
  ~EventsOfGoingRun();
  EventsOfGoingRun(const EventsOfGoingRun&) = delete;
  EventsOfGoingRun& operator=(const EventsOfGoingRun&) = delete;

  void runStarts(const std::string& what);
  void runEnds(const std::string& what);
  void stopPressed(std::string_view run);
  bool ownStopPressed() const { return ownStopPressed_; }
  EventsOfGoingRun* outer() const { return outer_; }

 private:
  std::string_view run_;
  std::int16_t stopLeft_;
  int othersGoing_ = 0;
  bool ownStopPressed_ = false;
  EventsOfGoingRun* outer_;
};

// The events of the going runs set aside for the length of a scope: a
// handler that runs over the windows' values instead of a going run's
// starts and stops its own runs as if no run went. A stop of a run set
// aside, pressed meanwhile, is kept for it (ownStopPressed).
class EventsSetAside {
 public:
  EventsSetAside();
  ~EventsSetAside();
  EventsSetAside(const EventsSetAside&) = delete;
  EventsSetAside& operator=(const EventsSetAside&) = delete;

  // The "Остановить" of the innermost run set aside was pressed.
  bool ownStopPressed() const;

 private:
  EventsOfGoingRun* events_;
};

// The "Остановить" of the run named `run`: the shared stop flag raised, and
// kept raised for that run through the events it is pressed in, whatever
// other runs start and end there.
void stopOwnRun(std::string_view run);

// `events` run as the events of the going run named `run` (EventsOfGoingRun).
template <typename Events>
auto eventsOfGoingRun(std::string_view run, Events events) {
  const EventsOfGoingRun scope(run);
  return events();
}

// What a refusal names when a value the run cannot take back changed but
// nothing noted changed it (a button that starts no run changed it).
inline constexpr const char* kUnnamedChange = "изменились величины, по которым он идет";

// The refusal of "Продолжить" of a run that `why` overtook, after the run
// stopped or ran to its end, ending with `wayOn`, the start to press
// instead.
std::string goingOnRefusal(const std::string& why, bool ranToItsEnd, const std::string& wayOn);
// The refusal of "Продолжить" in a window that has no stopped run.
std::string nothingToGoOnRefusal(const std::string& wayOn);

// Names noted once each, in the order each last came.
void noteOnce(std::vector<std::string>& names, const std::string& name);
std::string joined(const std::vector<std::string>& names);

// A run's loop going on for the length of a scope, noted as it starts and
// as it ends: the loop of a window whose passes carry nothing of their own
// in the shared tables, which others' runs may still have to name.
class GoingAhead {
 public:
  explicit GoingAhead(std::string run) : run_(std::move(run)) { noteRunStarts(run_); }
  ~GoingAhead() { noteRunEnds(run_); }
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
  // The kept values that changed given the values of `from`.
  static void copyChanged(Kept& to, const Kept& from, const Changed& changed) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((changed[I] ? void(std::get<I>(to) = std::get<I>(from)) : void()), ...);
    }
    (std::index_sequence_for<Read...>{});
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
class PausedRun : private runs::Watcher {
  using Of = runs::ReadsOf<Reads>;
  using Kept = typename Of::Kept;
  using Changed = typename Of::Changed;

 public:
  explicit PausedRun(std::string run) : run_(std::move(run)) {}

  // The run's loop for the length of a scope (also a loop started inside a
  // running one of the same window): noted as it starts and ends; when the
  // outermost ends, what the passes read (readNow()) is kept, and the
  // values other windows set while it went are given back to them.
  class Going {
   public:
    template <typename ReadNow>
    Going(PausedRun& run, ReadNow readNow) : run_(run) {
      if (run_.depth_++ == 0) run_.startGoing(std::move(readNow));
      ++run_.loopsStarted_;
      runs::noteRunStarts(run_.run_);
    }
    ~Going() {
      runs::noteRunEnds(run_.run_);
      if (--run_.depth_ == 0) run_.stopGoing();
    }
    Going(const Going&) = delete;
    Going& operator=(const Going&) = delete;

   private:
    PausedRun& run_;
  };
  template <typename ReadNow>
  Going going(ReadNow readNow) {
    return Going(*this, std::move(readNow));
  }

  // The loop's event pump, `events`: what the events changed of the run's
  // reads is set back to what the run left before them, and the others'
  // values are kept to be given back when it stops; another window's run
  // stopped inside them does not stop this one (EventsOfGoingRun). A loop
  // of the same window started by the events is the run's own course.
  template <typename Events>
  auto keepingOwnValues(Events events) {
    if (depth_ == 0) return events();
    const runs::EventsOfGoingRun othersStopTheirOwn(run_);
    if (!keptBeforeEvents()) return events();
    const std::uint64_t loops = loopsStarted_;
    auto result = events();
    if (loops == loopsStarted_) takeOwnValuesBack(passBefore_);
    return result;
  }

  const std::string& name() const { return run_; }

  // Whether there is a run to go on with: one going, or one that stopped.
  bool hasRunToGoOn() const { return depth_ > 0 || state_ != State::NeverRan; }

  // Whether the run's loop goes now.
  bool isGoing() const { return depth_ > 0; }

  // The run ran to its end by itself (not stopped): a refusal of its
  // "Продолжить" says so.
  void ranToItsEnd() { ranToItsEnd_ = true; }
  // Whether the run's last loop ran to its end by itself.
  bool ranToItsEndLast() const { return ranToItsEnd_; }

  // The refusal of "Продолжить", given what the run's passes would read
  // now and `wayOn`, the start to press instead; "" when the run goes on:
  // while its loop runs (a press inside it goes on with it), when nothing
  // it reads has changed since it stopped, or when only values it can take
  // back changed and nothing that changed them concerns it.
  std::string refusal(const Reads& now, const std::string& wayOn) const {
    if (depth_ > 0 || state_ == State::Unchecked) return "";
    if (state_ == State::NeverRan) return runs::nothingToGoOnRefusal(wayOn);
    const std::string why = overtakenBy(now);
    return why.empty() ? "" : runs::goingOnRefusal(why, ranToItsEnd_, wayOn);
  }

  // What took the values the stopped run left, in words that complete
  // "после остановки расчета ...": "" while the run goes, when it never
  // ran, and when "Продолжить" would go on over its own values.
  std::string overtakenSinceItStopped(const Reads& now) const {
    return depth_ == 0 && state_ == State::Stopped ? overtakenBy(now) : "";
  }

  // The run's own values in force for the length of a scope, once
  // refusal() let it go on: the shared values that other windows changed
  // since it stopped are set back to what the run left, and given back to
  // the others, as they stand newest, as the scope ends.
  class OwnValues {
   public:
    explicit OwnValues(PausedRun& run) : run_(run), owning_(run.depth_ == 0 && run.state_ == State::Stopped) {
      if (owning_) run_.takeOwnValuesBack(run_.kept_);
    }
    ~OwnValues() {
      if (owning_) run_.giveOthersTheirValues();
    }
    OwnValues(const OwnValues&) = delete;
    OwnValues& operator=(const OwnValues&) = delete;

   private:
    PausedRun& run_;
    bool owning_;
  };
  OwnValues ownValues() { return OwnValues(*this); }

 private:
  enum class State { NeverRan, Stopped, Unchecked };

  template <typename ReadNow>
  void startGoing(ReadNow readNow) {
    readNow_ = std::move(readNow);
    ranToItsEnd_ = false;
    causes_.clear();
    before_.clear();
  }

  void stopGoing() {
    // A read that fails (a shared index out of its table) leaves nothing
    // to compare with: the next "Продолжить" goes on unchecked.
    try {
      kept_ = readNow_();
      state_ = State::Stopped;
    } catch (...) {
      state_ = State::Unchecked;
    }
    giveOthersTheirValues();
  }

  // A read that fails (a shared index out of its table) leaves the pass
  // nothing to take back.
  bool keptBeforeEvents() {
    try {
      passBefore_ = readNow_();
      return true;
    } catch (...) {
      return false;
    }
  }

  // The reads that differ from `own` set back to it; what they were is
  // the others' newest, given back later.
  void takeOwnValuesBack(const Kept& own) {
    try {
      const Reads now = readNow_();
      const Changed changed = Of::changed(own, now);
      if (changed == Changed{}) return;
      Of::copyChanged(others_, Kept(now), changed);
      for (std::size_t i = 0; i < Of::kCount; ++i) othersSet_[i] = othersSet_[i] || changed[i];
      Of::assignChanged(now, own, changed);
    } catch (...) {
    }
  }

  void giveOthersTheirValues() {
    if (othersSet_ == Changed{}) return;
    try {
      Of::assignChanged(readNow_(), others_, othersSet_);
    } catch (...) {
    }
    othersSet_ = {};
  }

  std::string overtakenBy(const Reads& now) const {
    const Changed changed = Of::changed(kept_, now);
    if (changed == Changed{}) return "";
    if (!causes_.empty()) return runs::joined(causes_);
    return Of::canTakeBack(changed) ? "" : runs::kUnnamedChange;
  }

  bool watching(const std::string& what) const { return depth_ == 0 && state_ == State::Stopped && what != run_; }

  // Another run's start and end while this one is stopped: the run is
  // named when it changed what this one reads.
  void runStarts(const std::string& what) override {
    if (!watching(what)) return;
    try {
      before_.emplace_back(what, readNow_());
    } catch (...) {
    }
  }
  void runEnds(const std::string& what) override {
    if (!watching(what)) return;
    const Kept* before = &kept_;
    auto started = before_.end();
    for (auto it = before_.begin(); it != before_.end(); ++it)
      if (it->first == what) started = it;
    if (started != before_.end()) before = &started->second;
    bool changed = true;
    try {
      changed = Of::changed(*before, readNow_()) != Changed{};
    } catch (...) {
    }
    if (changed) runs::noteOnce(causes_, what);
    if (started != before_.end()) before_.erase(started);
  }
  void setBack(const std::string& what, const std::string& run) override {
    if (depth_ == 0 && state_ == State::Stopped && run == run_) runs::noteOnce(causes_, what);
  }

  std::string run_;
  std::function<Reads()> readNow_;
  State state_ = State::NeverRan;
  bool ranToItsEnd_ = false;
  Kept kept_{};
  int depth_ = 0;
  std::uint64_t loopsStarted_ = 0;
  // What came between since the stop that changed the run's reads.
  std::vector<std::string> causes_;
  // The reads as each run going now started.
  std::vector<std::pair<std::string, Kept>> before_;
  // The reads before the events of a pass.
  Kept passBefore_{};
  // The others' newest values of the reads the run took back.
  Kept others_{};
  Changed othersSet_{};
};
