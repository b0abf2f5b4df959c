#include "core/state/WindowsValues.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/PausedRun.h"
#include "core/state/SharedState.h"
#include "core/state/SharedStateMembers.h"

namespace runs {
namespace {

struct Modules {
  MainModule main;
  StatModule stat;
};

// A handler going at the edge and the values around it.
struct Frame {
  // The window of the handler and those of the handlers it ran by code.
  std::vector<const void*> windows;
  // The modules as the handler began: the windows' values for a run it starts.
  Modules before;
  // The windows' values, once a handler of another window ran inside this
  // one's events (`touched`): `before` with what those handlers set.
  Modules windowsValues;
  bool touched = false;
  // This handler's own values (its run's), set aside while a handler of
  // another window runs inside its events.
  Modules run;
  std::optional<EventsSetAside> eventsSetAside;
};

// The frames of the handlers going now are the first `going`, outermost
// first; the others stay allocated for the next handlers.
std::vector<std::unique_ptr<Frame>>& frames() {
  static auto* instance = new std::vector<std::unique_ptr<Frame>>;
  return *instance;
}
std::size_t going = 0;

void take(Modules& into) {
  into.main = Main;
  into.stat = Stat;
}

void putBack(const Modules& from) {
  putBackButOpenFiles(Main, from.main);
  Stat = from.stat;
}

// `now` takes the windows' value where it differs from the value before; a
// fixed table value by value.
template <typename T>
void putChanged(T& now, const T& before, const T& windows) {
  if (!sameValue(before, windows)) now = windows;
}

template <typename T, long Hi>
void putChanged(Table1<T, Hi>& now, const Table1<T, Hi>& before, const Table1<T, Hi>& windows) {
  for (long i = 0; i <= Hi; ++i) putChanged(now[i], before[i], windows[i]);
}

template <typename T, long Hi1, long Hi2>
void putChanged(Table2<T, Hi1, Hi2>& now, const Table2<T, Hi1, Hi2>& before, const Table2<T, Hi1, Hi2>& windows) {
  for (long i = 0; i <= Hi1; ++i)
    for (long k = 0; k <= Hi2; ++k) putChanged(now(i, k), before(i, k), windows(i, k));
}

template <typename T, long Hi1, long Hi2, long Hi3>
void putChanged(Table3<T, Hi1, Hi2, Hi3>& now, const Table3<T, Hi1, Hi2, Hi3>& before,
                const Table3<T, Hi1, Hi2, Hi3>& windows) {
  for (long i = 0; i <= Hi1; ++i)
    for (long j = 0; j <= Hi2; ++j)
      for (long k = 0; k <= Hi3; ++k) putChanged(now(i, j, k), before(i, j, k), windows(i, j, k));
}

// What the handlers inside a run's events changed of the windows' values
// put over the modules as the run left them.
void putChangedOver(const Modules& before, const Modules& windows) {
  forEachMainValueMember(
      [&](auto member) { putChanged(Main.*member, before.main.*member, windows.main.*member); });
  forEachStatMember([&](auto member) { putChanged(Stat.*member, before.stat.*member, windows.stat.*member); });
}

Frame& begin(const void* window) {
  if (frames().size() == going) frames().push_back(std::make_unique<Frame>());
  Frame& frame = *frames()[going++];
  frame.windows.assign(1, window);
  frame.touched = false;
  take(frame.before);
  return frame;
}

// What the handlers inside the frame's events set is put over what the
// frame's handler left.
void end(Frame& frame) {
  --going;
  if (!frame.touched) return;
  putChangedOver(frame.before, frame.windowsValues);
}

}  // namespace

void noteHandlerRunByCode(const void* window) {
  if (going == 0) return;
  std::vector<const void*>& windows = frames()[going - 1]->windows;
  if (std::find(windows.begin(), windows.end(), window) == windows.end()) windows.push_back(window);
}

bool isOwnWindowOfInnermostHandler(const void* window) {
  if (going == 0 || window == nullptr) return false;
  const std::vector<const void*>& windows = frames()[going - 1]->windows;
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

HandlerValues::HandlerValues(const void* window, Over over) {
  if (going > 0) {
    Frame& outer = *frames()[going - 1];
    // The window's own handler inside its own run's events acts on the run.
    if (over == Over::ItsWindowsRun && isOwnWindowOfInnermostHandler(window)) return;
    if (!outer.touched) {
      outer.windowsValues = outer.before;
      outer.touched = true;
    }
    take(outer.run);
    putBack(outer.windowsValues);
    outer.eventsSetAside.emplace();
    swapped_ = true;
  }
  begin(window);
  began_ = true;
}

HandlerValues::~HandlerValues() {
  if (!began_) return;
  end(*frames()[going - 1]);
  if (!swapped_) return;
  Frame& outer = *frames()[going - 1];
  take(outer.windowsValues);
  putBack(outer.run);
  const bool ownStopPressed = outer.eventsSetAside->ownStopPressed();
  outer.eventsSetAside.reset();
  if (ownStopPressed) Main.StopFlag = 1;
}

}  // namespace runs
