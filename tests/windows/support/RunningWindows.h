#pragma once
// The windows whose runs stop and go on, each driven as a user drives it:
// the window opened and set for a short run, its run started and stopped,
// its "Продолжить", and the boxes it shows its results in. Tests of stopped
// runs and of what other windows do meanwhile share them.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/Forms.h"

// `start` pressed, and `stop` at the first pass at which the run lets
// events run: the run stops after its first pass or two.
void startAndStopAtFirstPass(ui::CommandButton& start, ui::CommandButton& stop);

// `button` pressed, and `atPass` called with 1, 2, ... each time the loop
// it starts lets events run; a press that runs no loop calls it never.
void pressWatchingPasses(ui::CommandButton& button, const std::function<void(int)>& atPass);

// `goOn` pressed, and `stop` once the run has let events run `passes`
// times; a press that runs no loop leaves nothing pending.
void goOnForPasses(ui::CommandButton& goOn, ui::CommandButton& stop, int passes);

inline constexpr int kPassesOnGoingOn = 4;

// The window made the active one, as the user's press on it makes it, so
// that what its activation sets is not taken for what the press did. The
// clicks of the tests leave the window system's active window where it
// was: another window is activated first, so that this one's activation
// comes (once the window system's events have come).
void makeActiveAsAPressWould(ui::Form& window);

// Boxes of a window, found when they are asked for (the window opened).
using Boxes = std::function<std::vector<const ui::TextBox*>()>;
template <class Window>
Boxes boxesIn(Window& (*window)(), std::initializer_list<ui::TextBox Window::*> boxes) {
  return [window, members = std::vector<ui::TextBox Window::*>(boxes)] {
    std::vector<const ui::TextBox*> found;
    for (auto box : members) found.push_back(&(window().*box));
    return found;
  };
}

// The texts of the boxes, joined.
std::string textsOf(const std::vector<const ui::TextBox*>& boxes);

// A window whose run stops and goes on, driven as a user drives it.
struct RunningWindow {
  std::string name;
  // The window's number.
  int form = 0;
  // Its run as a refused "Продолжить" of another window names it.
  std::string run;
  // The window opened and set for a short run.
  std::function<ui::Form&()> prepare;
  // Its run started and stopped at its first pass.
  std::function<void()> startAndStop;
  // "Продолжить": to the end of a run that ends by itself, a few passes of
  // one that runs until it is stopped.
  std::function<void()> goOn;
  // The boxes the run shows its results in, and those that show the date
  // (or time) the results are for.
  Boxes shownBoxes;
  Boxes dateBoxes;
  // Its buttons "Начать", "Остановить", "Продолжить", and the one that
  // makes a single pass of a stopped run (null where the window has none),
  // for roads that press them at passes of their own choosing.
  std::function<ui::CommandButton&()> startButton, stopButton, goOnButton, stepButton;
  // "Продолжить" takes the run to its end by itself (the model run to its
  // end year, the observation run to the end of its file).
  bool goesOnToItsEnd = false;

  // What the run shows, and the date it shows it for.
  std::string shows() const { return textsOf(shownBoxes()); }
  std::string dateShown() const { return textsOf(dateBoxes()); }
};

namespace running {
extern const RunningWindow orbitCheck;    // form 1
extern const RunningWindow model;         // form 2
extern const RunningWindow observations;  // form 10
extern const RunningWindow stepping;      // form 11
extern const RunningWindow ellipses;      // form 14
extern const RunningWindow eclipses;      // form 16
extern const RunningWindow moonCheck;     // form 20
extern const RunningWindow twoBodies;     // form 25

// The eight, in form order.
const std::vector<const RunningWindow*>& all();

// Forms 20 and 25 opened without their "Задать": each runs the pair its
// window has (a window opened afresh: the pair of a fresh program).
extern const RunningWindow moonCheckWithoutItsPair;
extern const RunningWindow twoBodiesWithoutTheirPair;
}  // namespace running
