#pragma once
// Presses of the windows as a user does them (what is typed and chosen
// first, then the press), drawn at random for the seeded roads, and what
// the roads read of them: the boxes a press shows, the files it writes,
// whether it is refused.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/Forms.h"
#include "windows/support/RunningWindows.h"

namespace presses {

// One press of a window as the user does it: what is typed and chosen
// first, then the press itself.
struct Press {
  std::string name;  // with the values typed
  int form = 0;      // the window's number
  std::function<void()> set;
  std::function<void()> press;
  // The values typed are wrong: the press shows a message and changes
  // nothing.
  bool refused = false;
  // The files below the program folder it writes when it goes through.
  std::vector<std::string> writes;
  // Its window (null for another window's run, whose window its start
  // opens).
  std::function<ui::Form&()> window;
  // What it shows, where not every box of its window.
  std::function<std::string()> shows = nullptr;
  // Another window it sets on its way (0: none).
  int alsoSets = 0;
  // The options it chooses from, where a refused choice leaves the user's
  // click on view (null: none).
  std::function<const ui::ControlArray<ui::OptionButton>*()> chooses = nullptr;
  // The window whose run's start it presses inside another run's events
  // (0: none): a start refused while that window's run goes, set aside.
  int startsRunOf = 0;
};

// A press fired at the n-th time a run lets events run.
struct PressAtPass {
  Press press;
  int pass = 1;
};

using PressChoice = std::function<Press(std::mt19937&)>;

// A whole number from `from` to `to`, as the seed's draws fall.
int drawn(std::mt19937& random, int from, int to);

// The text, choice and state of every control on view of a window but its
// pictures, one control a line.
std::string controlsOf(const ui::Form& window);
// The lines of `b` that differ from those of `a` at the same place.
std::string differingLines(const std::string& a, const std::string& b);

// The texts of a handler's error trap and of the handlers' edge's
// catch-all: a road that shows one met a fault no message of its own names.
bool isCatchAll(const std::string& text);

// The files each window's short run writes.
std::vector<std::string> filesWrittenBy(const RunningWindow& window);

// The presses of the roads between runs: reads, loads, writes, the
// observatory, "JD = JD0", typed values, another window's run of one pass.
std::vector<PressChoice> pressCatalogue();
// Those, and what a user may press while a run goes: form 1's load, a fit,
// a window closed and opened again, another window's run for a few passes
// or to its end.
std::vector<PressChoice> pressCatalogueDuringARun();

// Presses named by what they do, for roads that fire a chosen one.
Press observatoryChosen(bool missingFile);        // form 10: GREN, or PARI with no file
Press parametersSaved(const std::string& file);   // form 1 "Сохранить данные в файле №"
Press parametersLoaded(const std::string& year);  // form 1 "Загрузить параметры на"
Press planParametersLoaded();                     // form 13 "Загрузить параметры плана из"
Press observationsOpened();                       // form 1 "К наблюдениям"
// Another window's run started and stopped at its first pass.
Press anotherRunsAPass(const RunningWindow& window);
// Another window's run started and stopped once it has let events run
// `passes` times.
Press anotherRunsPasses(const RunningWindow& window, int passes);
// Another window's run started and left to its end (the model and the
// observation runs, which end by themselves).
Press anotherRunsToItsEnd(const RunningWindow& window);
// The start of `window`'s run pressed as it stands (its window prepared
// before): a run that ends by itself runs to its end, another is stopped at
// its first pass. The press names the window as startsRunOf.
Press startOf(const RunningWindow& window);
// Another window's run started, with presses fired inside its events at the
// passes given (its first among them, which is the start's own pump where
// the start lets events run), then stopped at `stopAtPass` (0: left to its
// end, for a run that ends by itself). It shows what that run shows, and
// the messages of the presses inside it unless one of them starts a run.
Press anotherRunWithPressesInside(const RunningWindow& window, const std::vector<PressAtPass>& inside, int stopAtPass);

// The model window set as its short run is, with "Записать координаты
// X, Y, Z" ticked: its run writes the coordinate file Dat/Celvan1XYZ1.txt.
const RunningWindow& modelWritingCoordinates();

}  // namespace presses
