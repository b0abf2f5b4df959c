/*
 * Builds the presses the seeded roads fire at the windows: each Press pairs a `set` step (what is
 * typed and chosen first) with the `press` itself, and records whether it must be refused, the
 * files it writes and how to read what it shows. Drawn presses take a generator, so the same seed
 * gives the same good or bad values. `pressCatalogue` and `pressCatalogueDuringARun` hand out
 * these draws as PressChoice functions. `anotherRun` and its callers wrap a RunningWindow's run as
 * a press, and `anotherRunWithPressesInside` fires further presses at chosen passes of that run.
 * `controlsOf` and `differingLines` render a window's controls as text and compare two renderings.
 */
#include "windows/support/PressCatalogue.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "observations/Form22.h"
#include "setup/Form1.h"
#include "statistics/Form15.h"
#include "statistics/Form19.h"
#include "statistics/Form6.h"
#include "twobody/Form25.h"
#include "ui/KeptForms.h"
#include "ui/UserActions.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/RunningWindows.h"

namespace presses {

namespace {

// Every press in this file reaches its controls through these two wrappers around ui's user-action
// calls.
void click(ui::Control& control) { ui::clickAsUser(control); }
void type(ui::TextBox& box, const std::string& text) { ui::typeAsUser(box, text); }

// True only for a non-empty run of decimal digits: "7" and "1800" pass, while "x", "-", "" and
// "-3" fail. The cast to unsigned char keeps std::isdigit defined for the bytes of Cyrillic UTF-8
// text such as "тысяча".
bool isWholeNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

// Uniform over the closed range, so drawn(random, 2, 3) gives 2 or 3. A fresh distribution each
// call means the result depends only on the generator's state.
int drawn(std::mt19937& random, int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }

// The text, choice and state of every control on view of a window but its
// pictures, one control a line (hidden ones, as the clock the observation
// window keeps, are left out).
std::string controlsOf(const ui::Form& window) {
  std::string text;
  int index = 0;
  // `index` counts hidden controls too, so a control keeps its number whichever others are on
  // view. A line reads like "3: 1800 [0]" or "3: OK [0, disabled]".
  for (const ui::ControlState& control : ui::stateOf(window).controls) {
    if (control.visible)
      text += std::to_string(index) + ": " + control.text + " [" + std::to_string(control.value) +
              (control.enabled ? "" : ", disabled") + "]\n";
    ++index;
  }
  return text;
}

// The lines of `b` that differ from those of `a` at the same place.
std::string differingLines(const std::string& a, const std::string& b) {
  std::vector<std::string> linesA, linesB;
  // Splits each text at '\n' and keeps the piece after the last newline, so "a\nb\n" gives "a",
  // "b" and "", and an empty text gives one empty line.
  for (auto [text, lines] : {std::pair{&a, &linesA}, std::pair{&b, &linesB}}) {
    std::size_t start = 0, end;
    while ((end = text->find('\n', start)) != std::string::npos) {
      lines->push_back(text->substr(start, end - start));
      start = end + 1;
    }
    lines->push_back(text->substr(start));
  }
  std::string differing;
  // Runs to the longer list, and a missing line reads "(none)". For a = "x\ny" and b = "x\nz\nw"
  // the result is "  y  ->  z" and "  (none)  ->  w".
  for (std::size_t i = 0; i < std::max(linesA.size(), linesB.size()); ++i) {
    const std::string lineA = i < linesA.size() ? linesA[i] : "(none)";
    const std::string lineB = i < linesB.size() ? linesB[i] : "(none)";
    if (lineA != lineB) differing += "  " + lineA + "  ->  " + lineB + "\n";
  }
  return differing;
}

namespace {

// Wraps a window accessor such as form15 as the std::function held by Press::window, returning the
// window through its ui::Form base.
template <class Window>
std::function<ui::Form&()> windowOf(Window& (*window)()) {
  return [window]() -> ui::Form& { return window(); };
}

// A good or a bad value, as the coin falls.
struct Typed {
  std::string text;
  bool bad;
};
Typed oneOf(std::mt19937& random, const std::string& good, const std::string& bad) {
  // Bad with probability 0.4. The flag goes into Press::refused, so the road then expects a
  // message and no change.
  const bool isBad = std::bernoulli_distribution(0.4)(random);
  return {isBad ? bad : good, isBad};
}

// The optimisation window reads the observed shifts of "Ser" (their file
// is there) or of "JPL" (no file: refused).
Press observedShiftsRead(std::mt19937& random) {
  // Draws its own coin rather than using oneOf, because here the option clicked, not a typed text,
  // carries the good or bad value.
  const bool bad = std::bernoulli_distribution(0.4)(random);
  return {bad ? "Form15ReadsTheMissingShiftsOfJPL" : "Form15ReadsTheShiftsOfSer",
          15,
          [bad] {
            Form15& form = form15();
            form.Show();
            click(bad ? form.Option11 : form.Option12);
          },
          [] { click(form15().Command4); },
          bad,
          {},
          windowOf(form15)};
}

// The weights window shows the model shifts of planet 1 of a plan.
Press shiftView(std::mt19937& random) {
  const Typed plan = oneOf(random, "1", "пять");
  return {"Form19ViewsPlan(" + plan.text + ")",
          19,
          [plan] {
            Form19& form = form19();
            form.Show();
            type(form.Text7, plan.text);
            click(form.Option9[1]);
          },
          [] { click(form19().Command1); },
          plan.bad,
          {},
          windowOf(form19)};
}

// The statistics window reads experiment 2 of plan 1's model shifts.
Press modelShiftsRead(std::mt19937& random) {
  const Typed experiment = oneOf(random, "2", "x");
  return {"Form6ReadsModelShiftsOfExperiment(" + experiment.text + ")",
          6,
          [experiment] {
            Form6& form = form6();
            form.Show();
            // Only the experiment number is drawn; plan 1 is always typed.
            type(form.Text28, "1");
            type(form.Text10, experiment.text);
          },
          [] { click(form6().Command4); },
          experiment.bad,
          {},
          windowOf(form6)};
}

// The statistics window loads Mercury's series of the imitator "JPL".
Press imitatedSeriesLoaded(std::mt19937&) {
  return {"Form6LoadsTheImitatedSeries",
          6,
          [] {
            Form6& form = form6();
            form.Show();
            click(form.Option7);
            click(form.Option14);
          },
          [] { click(form6().Command6); },
          false,
          {},
          windowOf(form6)};
}

}  // namespace

// The observation window chooses, for Mars, GREN (its file is there) or
// PARI (no file: refused); another observatory is chosen first, so that
// the press is a choice.
Press observatoryChosen(bool missingFile) {
  // The set step clicks Option9[1] or [3] and the press then clicks [2] or [1], so the press
  // always moves to a different option. The last field fills `chooses` with Option9, letting a
  // refused choice's click be set aside when state is compared.
  return {missingFile ? "Form10ChoosesPARI" : "Form10ChoosesGREN",
          10,
          [missingFile] {
            Form10& form = form10();
            form.Show();
            click(form.Option2);
            type(form.Text1, "4");
            click(form.Option9[missingFile ? 1 : 3]);
          },
          [missingFile] { click(form10().Option9[missingFile ? 2 : 1]); },
          missingFile,
          {},
          windowOf(form10),
          nullptr,
          0,
          [] { return &form10().Option9; }};
}

namespace {

Press startDateBack(std::mt19937&) {
  // Nothing is typed; the set step only shows the window, and the press is never refused.
  return {"Form10JDEqualsJD0", 10, [] { form10().Show(); }, [] { click(form10().Command18); }, false, {},
          windowOf(form10)};
}

// The two-body window loads a pulsar file that is not there.
Press pulsarFileMissing(std::mt19937&) {
  // Always marked refused, so the road expects a message and no change of state.
  return {"Form25LoadsTheMissingFile7",
          25,
          [] {
            Form25& form = form25();
            form.Show();
            type(form.Text2, "7");
          },
          [] { click(form25().Command7); },
          true,
          {},
          windowOf(form25)};
}

// The perturbation window loads file 1 (there) or file 5 (not there).
Press perturbationsLoaded(std::mt19937& random) {
  // The bad value "5" is a well-formed number; the refusal comes from its file being absent, as
  // the comment above says.
  const Typed file = oneOf(random, "1", "5");
  return {"Form22LoadsPerturbationFile(" + file.text + ")",
          22,
          [file] {
            Form22& form = form22();
            form.Show();
            type(form.Text10, file.text);
          },
          [] { click(form22().Command3); },
          file.bad,
          {},
          windowOf(form22)};
}

Press perturbationsSaved(std::mt19937&) {
  // `writes` names Dat/dL3.dat, the file for the typed number 3.
  return {"Form22SavesPerturbationFile3",
          22,
          [] {
            Form22& form = form22();
            form.Show();
            type(form.Text10, "3");
          },
          [] { click(form22().Command4); },
          false,
          {"Dat/dL3.dat"},
          windowOf(form22)};
}

}  // namespace

// The start-up window saves its data into the parameter file of the
// number typed; a number that is no whole number is refused.
Press parametersSaved(const std::string& file) {
  // The file name is built from the typed text, so "7" gives Dat/Celvan7.dat. A text such as "x"
  // marks the press refused, though `writes` still names Dat/Celvanx.dat.
  return {"Form1SavesParameterFile(" + file + ")",
          1,
          [file] { type(form1().Text23, file); },
          [] { click(form1().Command4); },
          !isWholeNumber(file),
          {"Dat/Celvan" + file + ".dat"},
          windowOf(form1)};
}

namespace {

// The plan window writes experiment 3 of plan 1 for GREN's Mars.
Press planExperimentWritten(std::mt19937&) {
  // The trailing 10 fills `alsoSets`, naming the observation window as one this press sets on its
  // way; `shows` stays null, so its own window's controls are read.
  return {"Form13WritesPlan1Experiment3",
          13,
          [] {
            showMarsRunOverGreenwich();
            Form13& form = form13();
            type(form.Text26, "1");
            type(form.Text27, "3");
          },
          [] { click(form13().Command2); },
          false,
          {"Obs/Plan1/GREN4_100_3.dat"},
          windowOf(form13),
          nullptr,
          10};
}

Press experimentNumberTyped(std::mt19937& random) {
  // The typing itself is the press and the set step is empty. `refused` stays false even for "-",
  // and `shows` reads Text8's text instead of the whole window.
  const Typed number = oneOf(random, "7", "-");
  return {"Form2ExperimentNumberTyped(" + number.text + ")",
          2,
          [] {},
          [number] { type(form2().Text8, number.text); },
          false,
          {},
          windowOf(form2),
          [] { return form2().Text8.Text(); }};
}

}  // namespace

// The texts of a handler's error trap around a computation, shown with no
// box named, and the edge's catch-all.
bool isCatchAll(const std::string& text) {
  // Texts match this set exactly, while the program-fault text matches by prefix, so a message
  // with detail after it still counts.
  static const std::set<std::string> trapTexts = {"Ошибка решения уравнений",
                                                  "Ошибка при расчете",
                                                  "Ошибка при расчетах",
                                                  "Ошибка в расчетах",
                                                  "Ошибка вычислений",
                                                  "Ошибка при обработке данных",
                                                  "Ошибка при расчете координат",
                                                  "Ошибка при решение системы линейных уравнений",
                                                  "Ошибка при рисовании",
                                                  "Ошибка вычислений в таблицах",
                                                  "Ошибка"};
  return text.starts_with("Ошибка выполнения программы") || trapTexts.contains(text);
}

// The files each window's short run writes, with what its catalogue sets.
std::vector<std::string> filesWrittenBy(const RunningWindow& window) {
  // Keyed by window number; every other window's short run is taken to write no files.
  if (window.form == 2) return {"Dat/Celvan1XYZ1.txt", "Plan0/Txt1/Celvan1Ras1.txt"};
  if (window.form == 10) return {"Dat/Ras_data_GREN4_100.txt", "Obs/GREN4_G_100LB.txt", "Dat/Bad_dataGREN4_100.txt"};
  return {};
}

namespace {

// Another window's run, started by `start` after its window is set for a
// short run.
Press anotherRun(const RunningWindow& window, const std::string& what, std::function<void()> start) {
  // `window` is null because the start opens its own window, and `shows` defers to the
  // RunningWindow. The lambdas capture `window` by reference, so the RunningWindow must outlive
  // the Press.
  return Press{window.name + what,
               window.form,
               [&window] { window.prepare(); },
               std::move(start),
               false,
               filesWrittenBy(window),
               nullptr,
               [&window] { return window.shows(); },
               window.form == 2 ? 1 : 0};  // "К моделированию"
}

}  // namespace

Press anotherRunsAPass(const RunningWindow& window) {
  return anotherRun(window, "RunsAPass", [&window] { window.startAndStop(); });
}

Press anotherRunsPasses(const RunningWindow& window, int passes) {
  return anotherRun(window, "Runs" + std::to_string(passes) + "Passes",
                    [&window, passes] { goOnForPasses(window.startButton(), window.stopButton(), passes); });
}

Press anotherRunsToItsEnd(const RunningWindow& window) {
  return anotherRun(window, "RunsToItsEnd", [&window] { click(window.startButton()); });
}

Press startOf(const RunningWindow& window) {
  // At pass 1, a run that does not go on to its end is stopped; one that does is left to finish.
  Press start{window.name + "Starts",
              window.form,
              [] {},
              [&window] {
                pressWatchingPasses(window.startButton(), [&window](int pass) {
                  if (pass == 1 && !window.goesOnToItsEnd) click(window.stopButton());
                });
              },
              false,
              filesWrittenBy(window),
              nullptr,
              [&window] { return window.shows(); }};
  // Set after construction because the aggregate initialiser above stops before this field.
  start.startsRunOf = window.form;
  return start;
}

Press anotherRunWithPressesInside(const RunningWindow& window, const std::vector<PressAtPass>& inside, int stopAtPass) {
  // The name lists each inside press with its pass, e.g. "...RunsWith[
  // Form22SavesPerturbationFile3 at pass 2 ] stopped at pass 3". Where several inside presses
  // start a run, the last one in the list sets startsRunOf.
  std::string name = window.name + "RunsWith[";
  std::vector<std::string> writes = filesWrittenBy(window);
  int startsRunOf = 0;
  for (const PressAtPass& p : inside) {
    name += " " + p.press.name + " at pass " + std::to_string(p.pass);
    writes.insert(writes.end(), p.press.writes.begin(), p.press.writes.end());
    if (p.press.startsRunOf != 0) startsRunOf = p.press.startsRunOf;
  }
  name += stopAtPass != 0 ? " ] stopped at pass " + std::to_string(stopAtPass) : std::string(" ] to its end");
  // `inside` is copied into the lambda, so the presses live as long as the run press. At each
  // pass, the presses for that pass are set, made active and pressed in list order, and only then
  // is the stop checked. A stopAtPass of 0 never equals a pass counted from one.
  Press run = anotherRun(window, "", [&window, inside, stopAtPass] {
    pressWatchingPasses(window.startButton(), [&](int pass) {
      for (const PressAtPass& p : inside) {
        if (p.pass != pass) continue;
        p.press.set();
        if (p.press.window) makeActiveAsAPressWould(p.press.window());
        p.press.press();
      }
      if (pass == stopAtPass) click(window.stopButton());
    });
  });
  // These replace what anotherRun built from the window alone with an empty suffix.
  run.name = name;
  run.writes = writes;
  run.startsRunOf = startsRunOf;
  return run;
}

Press parametersLoaded(const std::string& year) {
  // Refused when the year is not a whole number, e.g. "тысяча"; it writes no files.
  return {"Form1LoadsParametersOn(" + year + ")",
          1,
          [year] { type(form1().Text34, year); },
          [] { click(form1().Command3); },
          !isWholeNumber(year),
          {},
          windowOf(form1)};
}

// The plan window of the observation window, opened, loads the levels of
// its plan.
Press planParametersLoaded() {
  return {"Form13LoadsThePlansParameters",
          13,
          [] { form13().Show(); },
          [] { click(form13().Command1); },
          false,
          {},
          windowOf(form13),
          nullptr,
          10};
}

Press observationsOpened() {
  // The button belongs to form 1, but `window` is the observation window it opens, so the state
  // read afterwards is form 10's.
  return {"Form1OpensTheObservations",
          1,
          [] {},
          [] { click(form1().Command20); },
          false,
          {},
          windowOf(form10),
          nullptr,
          10};
}

std::vector<PressChoice> pressCatalogue() {
  // The same 0.4 coin as oneOf decides whether the missing file is chosen.
  const PressChoice observatory = [](std::mt19937& random) {
    return observatoryChosen(std::bernoulli_distribution(0.4)(random));
  };
  // Draws "7" or "x"; parametersSaved then marks "x" refused through isWholeNumber.
  const PressChoice save = [](std::mt19937& random) { return parametersSaved(oneOf(random, "7", "x").text); };
  std::vector<PressChoice> all = {observedShiftsRead, shiftView,     modelShiftsRead,       imitatedSeriesLoaded,
                                  observatory,        startDateBack, pulsarFileMissing,     perturbationsLoaded,
                                  perturbationsSaved, save,          planExperimentWritten, experimentNumberTyped};
  // Adds one single-pass run press for each running window; the pointer is captured by value.
  for (const RunningWindow* window : running::all())
    all.push_back([window](std::mt19937&) { return anotherRunsAPass(*window); });
  return all;
}

namespace {

// The statistics window loads Mercury's series of the imitator "JPL" and
// fits it.
Press imitatedSeriesFitted(std::mt19937&) {
  // The set step already clicks Command6 to load the series, so the press is the fit alone.
  return {"Form6FitsTheImitatedSeries",
          6,
          [] {
            Form6& form = form6();
            form.Show();
            click(form.Option7);
            click(form.Option14);
            click(form.Command6);
          },
          [] { click(form6().Command9); },
          false,
          {},
          windowOf(form6)};
}

// A window closed by its title bar and opened again by the start-up
// window's button.
Press closedAndOpenedAgain(const std::string& name, int form, const std::function<ui::Form&()>& window,
                           ui::CommandButton& (*opener)()) {
  // `alsoSets` is 1 because the opener is a button of the start-up window.
  return {name + "ClosedAndOpenedAgain",
          form,
          [window] { window().Show(); },
          [window, opener] {
            ui::closeAsUser(window());
            click(opener());
          },
          false,
          {},
          window,
          nullptr,
          1};
}

}  // namespace

std::vector<PressChoice> pressCatalogueDuringARun() {
  std::vector<PressChoice> all = pressCatalogue();
  all.push_back([](std::mt19937& random) { return parametersLoaded(oneOf(random, "1800", "тысяча").text); });
  all.push_back(imitatedSeriesFitted);
  all.push_back([](std::mt19937&) { return planParametersLoaded(); });
  all.push_back([](std::mt19937&) { return observationsOpened(); });
  all.push_back([](std::mt19937&) {
    return closedAndOpenedAgain("Form10", 10, windowOf(form10),
                                [](void) -> ui::CommandButton& { return form1().Command20; });
  });
  all.push_back([](std::mt19937&) {
    return closedAndOpenedAgain("Form25", 25, windowOf(form25),
                                [](void) -> ui::CommandButton& { return form1().Command27; });
  });
  for (const RunningWindow* window : running::all())
    all.push_back([window](std::mt19937& random) { return anotherRunsPasses(*window, drawn(random, 2, 3)); });
  for (const RunningWindow* window : running::all())
    if (window->goesOnToItsEnd) all.push_back([window](std::mt19937&) { return anotherRunsToItsEnd(*window); });
  return all;
}

const RunningWindow& modelWritingCoordinates() {
  // Built once on first call and kept static, so presses that capture it by reference stay valid.
  // The model's own prepare runs first, then Check2 is clicked only when its value is not 1,
  // because a click on a ticked box would untick it.
  static const RunningWindow window = [] {
    RunningWindow coordinates = running::model;
    coordinates.name = "Form2WritingCoordinates";
    coordinates.prepare = []() -> ui::Form& {
      ui::Form& form = running::model.prepare();
      if (form2().Check2.Value() != 1) click(form2().Check2);
      return form;
    };
    return coordinates;
  }();
  return window;
}

}  // namespace presses
