#include "core/state/PausedRun.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/state/SharedState.h"

namespace runs {

namespace {

// The watchers alive, in the order they came. The list is never destroyed:
// a window kept in a static object may end after every function's static
// list, and its keeper still leaves the list as it ends.
std::vector<Watcher*>& watchers() {
  static auto* instance = new std::vector<Watcher*>;
  return *instance;
}

// Each watcher told; one that a note's handling adds or removes is told
// the next note.
template <typename Tell>
void tellWatchers(Tell tell) {
  const std::vector<Watcher*> now = watchers();
  for (Watcher* w : now)
    if (std::find(watchers().begin(), watchers().end(), w) != watchers().end()) tell(*w);
}

// The events of the going run innermost now, or none.
EventsOfGoingRun* innermostEvents = nullptr;

// The innermost events of the going runs set aside, innermost last.
std::vector<EventsOfGoingRun*> setAside;

// How many loops and starts of each run go now.
std::map<std::string, int, std::less<>>& goingRuns() {
  static auto* instance = new std::map<std::string, int, std::less<>>;
  return *instance;
}

}  // namespace

EventsOfGoingRun::EventsOfGoingRun(std::string_view run)
    : run_(run), stopLeft_(Main.StopFlag), outer_(innermostEvents) {
  innermostEvents = this;
}

EventsOfGoingRun::~EventsOfGoingRun() { innermostEvents = outer_; }

void EventsOfGoingRun::runStarts(const std::string& what) {
  if (what != run_) ++othersGoing_;
}

void EventsOfGoingRun::runEnds(const std::string& what) {
  if (what == run_ || othersGoing_ == 0) return;
  if (--othersGoing_ == 0) Main.StopFlag = ownStopPressed_ ? std::int16_t{1} : stopLeft_;
}

void EventsOfGoingRun::stopPressed(std::string_view run) {
  if (run == run_) ownStopPressed_ = true;
}

void stopOwnRun(std::string_view run) {
  Main.StopFlag = 1;
  auto tell = [run](EventsOfGoingRun* innermost) {
    for (EventsOfGoingRun* events = innermost; events != nullptr; events = events->outer()) events->stopPressed(run);
  };
  tell(innermostEvents);
  for (EventsOfGoingRun* innermost : setAside) tell(innermost);
}

EventsSetAside::EventsSetAside() : events_(innermostEvents) {
  setAside.push_back(events_);
  innermostEvents = nullptr;
}

EventsSetAside::~EventsSetAside() {
  setAside.pop_back();
  innermostEvents = events_;
}

bool EventsSetAside::ownStopPressed() const { return events_ != nullptr && events_->ownStopPressed(); }

Watcher::Watcher() { watchers().push_back(this); }

Watcher::~Watcher() { std::erase(watchers(), this); }

void noteRunStarts(const std::string& what) {
  ++goingRuns()[what];
  tellWatchers([&](Watcher& w) { w.runStarts(what); });
  if (innermostEvents != nullptr) innermostEvents->runStarts(what);
}

void noteRunEnds(const std::string& what) {
  if (const auto going = goingRuns().find(what); going != goingRuns().end() && --going->second == 0)
    goingRuns().erase(going);
  tellWatchers([&](Watcher& w) { w.runEnds(what); });
  if (innermostEvents != nullptr) innermostEvents->runEnds(what);
}

bool runGoes(const std::string& what) { return goingRuns().contains(what); }

void noteSetBack(const std::string& what, const std::string& run) {
  tellWatchers([&](Watcher& w) { w.setBack(what, run); });
}

void noteOnce(std::vector<std::string>& names, const std::string& name) {
  std::erase(names, name);
  names.push_back(name);
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::string goingOnRefusal(const std::string& why, bool ranToItsEnd, const std::string& wayOn) {
  return std::string("Расчет нельзя продолжить: после его ") + (ranToItsEnd ? "окончания " : "остановки ") + why +
         ", и он пошел бы дальше уже не со своими данными. " + wayOn;
}

std::string nothingToGoOnRefusal(const std::string& wayOn) {
  return "Расчет нельзя продолжить: в этом окне нет остановленного расчета. " + wayOn;
}

}  // namespace runs
