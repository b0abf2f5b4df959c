#pragma once
// A press while a run goes works on the windows' values, never the run's.
//
// A run keeps its working values in the shared modules while it goes, and
// lets events run between its passes. A handler that runs inside those
// events (a press on another window, that window activated, closed or
// opened) runs over the values the windows would hold without the run: the
// shared modules as they stood before the press that started the run, with
// what the earlier handlers inside its events set. The run goes on over its
// own values. As the press that started the run ends, what the handlers
// inside its events changed is put over what the run left: the user's newer
// setting wins, and the run's results stay wherever the user set nothing.
// A run started by such a handler is its own course over the windows'
// values, and its events are handled the same way in turn.
//
// The handlers of the window whose press started the run, and of the
// windows whose handlers that press ran by code (the model window's run
// started by the plan window), act on the run as they do alone (its
// "Остановить", its own settings). The members that
// stand for open files are never swapped: they describe files open now.
//
// Every handler at the edge between the window system and the windows
// holds one HandlerValues for its length; a handler that lets no other
// window's handler run inside it pays one copy of the modules at its start.
namespace runs {

// A handler of `window` fired by code runs inside the innermost handler at
// the edge: that window's presses inside the events of what it runs act on
// it as its own.
void noteHandlerRunByCode(const void* window);

// Whether `window` is the window of the innermost handler going at the
// edge, or one whose handler that one ran by code: its presses inside the
// events of what that handler runs act on it as its own.
bool isOwnWindowOfInnermostHandler(const void* window);

// Which values a handler runs over inside a going run's events.
enum class Over {
  // Its window's own run's values when it is that run's window (or one the
  // run's press drives by code), the windows' values otherwise.
  ItsWindowsRun,
  // The windows' values, whichever window it is: a setting of the run's own
  // window that waits for the next start.
  WindowsValues,
};

class HandlerValues {
 public:
  // `window` is the window whose handler runs (null when there is none).
  explicit HandlerValues(const void* window, Over over = Over::ItsWindowsRun);
  ~HandlerValues();
  HandlerValues(const HandlerValues&) = delete;
  HandlerValues& operator=(const HandlerValues&) = delete;

 private:
  bool began_ = false;
  bool swapped_ = false;
};

}  // namespace runs
