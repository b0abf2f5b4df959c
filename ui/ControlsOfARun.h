#pragma once
// What each control of a run's windows does while the run goes: one table
// per window, asked at one point, as the user's input reaches a control
// (a click, typing, a scroll, a mouse press, a close by the title bar) and
// before the control takes it.
//
//   Acts     it acts on the run as it does between runs: the run's stop, a
//            scale or a view of what the run draws; its handler runs over
//            the run's own values.
//   Steers   one of the window's own run buttons ("Начать", "Продолжить",
//            a single pass): pressed in the run's own events it acts on
//            the run (a start ends the going course and starts afresh, a
//            pass or a going on runs inside it); while the run is set aside
//            under another window's run started in its events it is
//            refused: a course of the window started there would write the
//            window's files beside the course set aside.
//   Waits    what it sets takes effect at the next start: its handler runs
//            over the windows' values, as another window's handler does
//            (runs::HandlerValues), and the going run goes on over what it
//            took at its start. A value typed badly is refused by name when
//            a start reads it.
//   Refused  it would switch or change what the going run reads under it
//            (its source, its file, its plan): a message names the run and
//            its stop, the control shows again what it showed, and nothing
//            changes.
//
// A window holds its table as a member, built in its constructor once its
// controls are:
//
//   ui::ControlsOfARun duringRun_{*this, {"идет расчет модели (форма 2)", "Celvan7mmm",
//                                        [] { return runs::runGoes(kModelRunName); }, &Command4}};
//   duringRun_.classify(ui::WhileItsRunGoes::Acts, {&Command4, &HScroll1});
//   duringRun_.classify(ui::WhileItsRunGoes::Refused, Option9);   // a control array
//   duringRun_.closesAs(Command8);  // the title bar's close does what this button does
//
// The controls not named wait, unless the table says otherwise (a window
// its run drives by code, whose controls are the run's plan).
//
// What the refused controls show is kept as the window's run loop ends
// (loop()), in the window and in the windows its run drives: its
// "Продолжить" goes on only over the same (goingOnRefusal), since a value
// changed between "Остановить" and "Продолжить" would switch what the run
// computes half-way through, under the header of its files and the
// summary it shows.
//
//   { const auto loop = duringRun_.loop(); ... the passes ... }
//   const std::string refusal = duringRun_.goingOnRefusal(false, "Начните расчет снова кнопкой \"Начать\".");
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/Controls.h"
#include "ui/Forms.h"

namespace ui {

enum class WhileItsRunGoes { Acts, Steers, Waits, Refused };

class ControlsOfARun {
 public:
  struct Run {
    // The run in words that complete "Пока ...": "идет расчет модели (форма 2)".
    std::string going;
    // The title of the refusals' message boxes.
    std::string title;
    // Whether the run goes now.
    std::function<bool()> goes;
    // The run's stop, which the refusals name by its caption.
    const CommandButton* stop = nullptr;
    // The class of the controls not named.
    WhileItsRunGoes others = WhileItsRunGoes::Waits;
  };

  ControlsOfARun(Form& window, Run run);
  ~ControlsOfARun();
  ControlsOfARun(const ControlsOfARun&) = delete;
  // A window assigned from another of its class keeps its own table.
  ControlsOfARun& operator=(const ControlsOfARun&) { return *this; }

  void classify(WhileItsRunGoes what, std::initializer_list<const Control*> controls);
  template <class C>
  void classify(WhileItsRunGoes what, const ControlArray<C>& controls) {
    for (int i = controls.LBound(); i <= controls.UBound(); ++i) classify(what, {&controls[i]});
  }
  // A close by the title bar does what `button` does.
  void closesAs(const CommandButton& button) { closeButton_ = &button; }
  // While this run goes, the run buttons (Steers) of the window numbered
  // `window` are refused, naming this run: that window's runs are this
  // run's own steps, which a start or a going on by hand would take past
  // what this run was given.
  void drivesTheRunsOf(int window) { drivenWindow_ = window; }
  bool drives(const Form& window) const { return drivenWindow_ != 0 && window.Number() == drivenWindow_; }
  // The controls whose value "Продолжить" takes as a start does: the
  // direction of time, which waits for the next start and the next going
  // on; the inputs of a window each of whose passes is a computation of its
  // own from its boxes, refused only while the passes go.
  void takenByGoingOn(std::initializer_list<const Control*> controls);
  template <class C>
  void takenByGoingOn(const ControlArray<C>& controls) {
    for (int i = controls.LBound(); i <= controls.UBound(); ++i) takenByGoingOn({&controls[i]});
  }
  bool isTakenByGoingOn(const Control& control) const;
  // Refused controls that the run reads at its start only (what names the
  // file it opens, the object it takes): changed after the stop, they wait
  // for the next start, and "Продолжить" goes on over what the run took.
  void readAtItsStartOnly(std::initializer_list<const Control*> controls);
  bool isReadAtItsStartOnly(const Control& control) const;

  // The window's run loop for the length of a scope: as the outermost loop
  // ends, what the refused controls show is kept, in this window and in
  // the windows the run drives (the tables of the same run).
  class Loop {
   public:
    explicit Loop(ControlsOfARun& table);
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

   private:
    ControlsOfARun& table_;
  };
  [[nodiscard]] Loop loop() { return Loop(*this); }

  // The refusal of the run's "Продолжить" (or of its single pass) when a
  // refused control of the run's windows shows otherwise than as the run's
  // loop last ended: it names what changed, says that it is to be put back
  // for the run to go on, and ends with `wayOn`, the start to press instead
  // (after "после его окончания" when the run ran to its end); "" when
  // nothing changed, or no loop of the run ended yet.
  std::string goingOnRefusal(bool ranToItsEnd, const std::string& wayOn) const;

  // The class of a control of the window (the others' class where none was given).
  WhileItsRunGoes of(const Control& control) const;
  // The class of the window's close by its title bar: its button's, or
  // without one, refused in a window whose controls are refused, else Acts.
  WhileItsRunGoes ofClose() const;
  const Form& window() const { return window_; }
  const Run& run() const { return run_; }

 private:
  // The refused controls that hold a value the user can change, with what
  // they show now.
  std::vector<std::pair<const Control*, ControlState>> refusedValues() const;
  void keepRefusedValues() { keptAtLoopEnd_ = refusedValues(); }
  // The refused controls that show otherwise than as kept, by name.
  std::vector<std::string> changedSinceLoopEnded() const;
  bool sameRun(const ControlsOfARun& other) const { return other.run_.going == run_.going; }

  Form& window_;
  Run run_;
  std::map<const Control*, WhileItsRunGoes> classes_;
  std::vector<const Control*> takenByGoingOn_;
  std::vector<const Control*> readAtStartOnly_;
  const CommandButton* closeButton_ = nullptr;
  int drivenWindow_ = 0;
  int loopDepth_ = 0;
  std::optional<std::vector<std::pair<const Control*, ControlState>>> keptAtLoopEnd_;
};

// The table of a window whose run goes now, or null.
const ControlsOfARun* controlsOfGoingRun(const Form& window);

// The user's input into `control`, or the close of `window` by its title
// bar, refused while a run of its window goes: the refusal's message shown,
// true then (the control shows again what it showed).
// `showAsBefore` puts the control's own widget back before the message.
bool refusedWhileItsRunGoes(const Control& control, const std::function<void()>& showAsBefore);
bool closeRefusedWhileItsRunGoes(const Form& window);

// Whether the handler of the user's input into `control` runs over the
// windows' values: the control waits for the next start of its window's
// going run.
bool waitsForTheNextStart(const Control& control);

// The refusal's text: `what` is the control's kind and caption as the
// message names it.
std::string refusalWhileRunGoes(const ControlsOfARun::Run& run, const std::string& what);
std::string refusalWhileRunIsSetAside(const ControlsOfARun::Run& run, const std::string& what);
std::string refusalWhileRunsAreDriven(const ControlsOfARun::Run& driver, const std::string& what);
// A control by kind and caption as a sentence names it: "флажок \"+dLl\"",
// "выбор \"Ser0\"", "поле \"объект №\"" (a text box by its caption's words).
std::string nameOfControl(const Control& control);

}  // namespace ui
