/*
 * Registers each loaded window's table of how its controls behave while its run goes: each control
 * is classified as WhileItsRunGoes Acts, Waits, Steers or Refused, and unlisted controls fall back
 * to run().others. When the user acts on a control or closes a window, refusedWhileItsRunGoes and
 * closeRefusedWhileItsRunGoes look up that window's going table, put the control back as it was
 * and show the reason in a MsgBox. waitsForTheNextStart lets Control::fire send a Waits control's
 * event over the windows' values. When the outermost Loop of a run ends, every table of that run
 * keeps its refused values, and goingOnRefusal later names the controls changed since then.
 */
#include "ui/ControlsOfARun.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/runtime/MessageBox.h"
#include "core/state/WindowsValues.h"
#include "ui/Layout.h"
#include "ui/PictureBox.h"

namespace ui {
namespace {

// The tables of the loaded windows. Never destroyed: a window may end
// after every function's static object.
std::vector<ControlsOfARun*>& tables() {
  // The vector is allocated and never freed, so a table destroyed during static destruction still
  // finds it to erase itself.
  static auto* instance = new std::vector<ControlsOfARun*>;
  return *instance;
}

std::string quoted(const std::string& caption) { return "\"" + caption + "\""; }

// The control as a refusal names it, with the verb of what was refused.
std::string refusedInput(const Control& control) {
  // The checks run in order: a button is named by its caption, and a text box with no given name
  // gets a generic phrase rather than an empty name.
  if (const auto* button = dynamic_cast<const CommandButton*>(&control))
    return "кнопку " + quoted(button->Caption()) + " нажать";
  if (dynamic_cast<const ScrollBar*>(&control) != nullptr) return "полосу прокрутки сдвинуть";
  if (dynamic_cast<const PictureBox*>(&control) != nullptr) return "рисунок менять";
  if (const auto* box = dynamic_cast<const TextBox*>(&control); box != nullptr && givenName(*box).empty())
    return "это поле изменить";
  return nameOfControl(control) + " изменить";
}

// A control whose value the user sets: a box, a tick, a choice, a scroll bar.
bool holdsAValue(const Control& control) {
  return dynamic_cast<const TextBox*>(&control) != nullptr || dynamic_cast<const CheckBox*>(&control) != nullptr ||
         dynamic_cast<const OptionButton*>(&control) != nullptr || dynamic_cast<const ScrollBar*>(&control) != nullptr;
}

bool sameValue(const ControlState& kept, const ControlState& now) {
  // Only text and value count, so a control that was merely enabled, disabled, shown or hidden is
  // not reported as changed.
  return kept.text == now.text && kept.value == now.value;
}

// The going table that drives the runs of `window`, or null.
const ControlsOfARun* drivingTableOf(const Form& window) {
  // Returns the first table that drives this window and whose run is going; a window's own table
  // is found by controlsOfGoingRun instead.
  for (const ControlsOfARun* table : tables())
    if (table->drives(window) && table->run().goes()) return table;
  return nullptr;
}

std::string stopCaption(const ControlsOfARun::Run& run) {
  return quoted(run.stop != nullptr ? run.stop->Caption() : "Остановить");
}

bool refuse(const ControlsOfARun& table, WhileItsRunGoes what, const std::string& input,
            const std::function<void()>& showAsBefore) {
  // Acts and Waits inputs always go through; a Waits event is held over by fire, not refused here.
  if (what == WhileItsRunGoes::Acts || what == WhileItsRunGoes::Waits) return false;
  // A run button is refused only while its run is set aside under another
  // window's run started in its events.
  if (what == WhileItsRunGoes::Steers && runs::isOwnWindowOfInnermostHandler(&table.window())) return false;
  // Called before the message box so the control already shows its old value while the message is
  // up.
  if (showAsBefore) showAsBefore();
  // Refused controls get the plain stop-the-run message; a Steers input that reaches this point
  // gets the message that the run is set aside under another one.
  if (what == WhileItsRunGoes::Refused) {
    MsgBox(refusalWhileRunGoes(table.run(), input), table.run().title);
    return true;
  }
  MsgBox(refusalWhileRunIsSetAside(table.run(), input), table.run().title);
  return true;
}

}  // namespace

ControlsOfARun::ControlsOfARun(Form& window, Run run) : window_(window), run_(std::move(run)) {
  tables().push_back(this);
}

ControlsOfARun::~ControlsOfARun() { std::erase(tables(), this); }

void ControlsOfARun::classify(WhileItsRunGoes what, std::initializer_list<const Control*> controls) {
  for (const Control* control : controls) classes_[control] = what;
}

WhileItsRunGoes ControlsOfARun::of(const Control& control) const {
  const auto found = classes_.find(&control);
  // A control never passed to classify takes the run's default class, run_.others.
  return found == classes_.end() ? run_.others : found->second;
}

WhileItsRunGoes ControlsOfARun::ofClose() const {
  if (closeButton_ != nullptr) return of(*closeButton_);
  // With no close button listed, closing is refused only when the run's default is Refused;
  // otherwise it acts.
  return run_.others == WhileItsRunGoes::Refused ? WhileItsRunGoes::Refused : WhileItsRunGoes::Acts;
}

void ControlsOfARun::takenByGoingOn(std::initializer_list<const Control*> controls) {
  takenByGoingOn_.insert(takenByGoingOn_.end(), controls);
}

bool ControlsOfARun::isTakenByGoingOn(const Control& control) const {
  return std::find(takenByGoingOn_.begin(), takenByGoingOn_.end(), &control) != takenByGoingOn_.end();
}

void ControlsOfARun::readAtItsStartOnly(std::initializer_list<const Control*> controls) {
  readAtStartOnly_.insert(readAtStartOnly_.end(), controls);
}

bool ControlsOfARun::isReadAtItsStartOnly(const Control& control) const {
  return std::find(readAtStartOnly_.begin(), readAtStartOnly_.end(), &control) != readAtStartOnly_.end();
}

ControlsOfARun::Loop::Loop(ControlsOfARun& table) : table_(table) { ++table_.loopDepth_; }

ControlsOfARun::Loop::~Loop() {
  // Nested loops only lower the depth; only the outermost loop's end takes the snapshot, and it
  // does so for every table of the same run.
  if (--table_.loopDepth_ > 0) return;
  for (ControlsOfARun* table : tables())
    if (table_.sameRun(*table)) table->keepRefusedValues();
}

std::vector<std::pair<const Control*, ControlState>> ControlsOfARun::refusedValues() const {
  std::vector<std::pair<const Control*, ControlState>> values;
  // Snapshots only visible, value-holding controls that are Refused and are neither taken by going
  // on nor read only at the start, since only these steer a continued run.
  for (const Control* control : FormLifecycle::controlsOf(window_))
    if (of(*control) == WhileItsRunGoes::Refused && control->Visible() && holdsAValue(*control) &&
        !isTakenByGoingOn(*control) && !isReadAtItsStartOnly(*control))
      values.emplace_back(control, control->currentState());
  return values;
}

// Of the options that changed, those chosen now are named (the choice the
// run would take), or, when none is, those that were chosen.
std::vector<std::string> ControlsOfARun::changedSinceLoopEnded() const {
  std::vector<std::string> names, optionsLeft;
  // Before any loop has ended there is no snapshot, so nothing counts as changed.
  if (!keptAtLoopEnd_) return names;
  for (const auto& [control, kept] : *keptAtLoopEnd_) {
    const ControlState now = control->currentState();
    if (sameValue(kept, now)) continue;
    // An option that went from chosen to unchosen is held aside: it is named only if no other
    // option became chosen.
    if (dynamic_cast<const OptionButton*>(control) != nullptr && now.value == 0)
      optionsLeft.push_back(nameOfControl(*control));
    else
      names.push_back(nameOfControl(*control));
  }
  // For example, Option1 is chosen at loop end and the user picks Option2. Option2 went from 0 to
  // 1, so optionChosen is true and only Option2 is named, while the cleared Option1 is dropped.
  const bool optionChosen = std::any_of(keptAtLoopEnd_->begin(), keptAtLoopEnd_->end(), [](const auto& kept) {
    return dynamic_cast<const OptionButton*>(kept.first) != nullptr && kept.second.value == 0 &&
           kept.first->currentState().value == 1;
  });
  if (!optionChosen) names.insert(names.end(), optionsLeft.begin(), optionsLeft.end());
  return names;
}

std::string ControlsOfARun::goingOnRefusal(bool ranToItsEnd, const std::string& wayOn) const {
  std::vector<std::string> changed;
  // Collects changes over every table sharing this run, so a change in another window of the same
  // run also blocks going on.
  for (const ControlsOfARun* table : tables())
    if (sameRun(*table)) {
      const std::vector<std::string> names = table->changedSinceLoopEnded();
      changed.insert(changed.end(), names.begin(), names.end());
    }
  // An empty string tells the caller that the run may go on.
  if (changed.empty()) return "";
  std::string named;
  // For example, two changed names A and B become "A, B" inside the parentheses.
  for (const std::string& name : changed) named += (named.empty() ? "" : ", ") + name;
  return std::string("Расчет нельзя продолжить: после его ") + (ranToItsEnd ? "окончания" : "остановки") +
         " изменено то, по чему он шел (" + named +
         "), и дальше он шел бы уже не по тому, с чем начат. Чтобы он шел дальше, верните, как было. " + wayOn;
}

const ControlsOfARun* controlsOfGoingRun(const Form& window) {
  // Matches only tables of this very window whose run goes, whichever table drives the window.
  for (const ControlsOfARun* table : tables())
    if (&table->window() == &window && table->run().goes()) return table;
  return nullptr;
}

bool refusedWhileItsRunGoes(const Control& control, const std::function<void()>& showAsBefore) {
  const ControlsOfARun* table = controlsOfGoingRun(control.owner());
  if (table == nullptr) return false;
  const WhileItsRunGoes what = table->of(control);
  // A Steers control is refused whenever another going table drives this window, and the message
  // uses that driver's run and title instead of the window's own.
  if (what == WhileItsRunGoes::Steers)
    if (const ControlsOfARun* driver = drivingTableOf(control.owner())) {
      if (showAsBefore) showAsBefore();
      MsgBox(refusalWhileRunsAreDriven(driver->run(), refusedInput(control)), driver->run().title);
      return true;
    }
  return refuse(*table, what, refusedInput(control), showAsBefore);
}

bool closeRefusedWhileItsRunGoes(const Form& window) {
  const ControlsOfARun* table = controlsOfGoingRun(window);
  // Closing has nothing to put back, so no restoring callback is passed.
  return table != nullptr && refuse(*table, table->ofClose(), "окно закрыть", nullptr);
}

bool waitsForTheNextStart(const Control& control) {
  const ControlsOfARun* table = controlsOfGoingRun(control.owner());
  // True only for a Waits control of a window whose own run is going.
  return table != nullptr && table->of(control) == WhileItsRunGoes::Waits;
}

std::string refusalWhileRunGoes(const ControlsOfARun::Run& run, const std::string& what) {
  return "Пока " + run.going + ", " + what + " нельзя: расчет идет по тому, что здесь выбрано и задано. " +
         "Остановите расчет кнопкой " + stopCaption(run) + ", затем повторите.";
}

std::string refusalWhileRunIsSetAside(const ControlsOfARun::Run& run, const std::string& what) {
  return "Пока " + run.going + ", " + what +
         " нельзя: этот расчет прерван расчетом, начатым во время него, и продолжится, когда тот закончится; "
         "два хода расчета одного окна писали бы в одни файлы. Остановите его кнопкой " +
         stopCaption(run) + " и закончите расчет, начатый во время него, затем повторите.";
}

std::string refusalWhileRunsAreDriven(const ControlsOfARun::Run& driver, const std::string& what) {
  return "Пока " + driver.going + ", " + what +
         " нельзя: расчеты этого окна идут как шаги того расчета, в заданных ему пределах, и эта кнопка "
         "увела бы его за них. Остановите расчет кнопкой " +
         stopCaption(driver) + ", затем повторите.";
}

std::string nameOfControl(const Control& control) {
  if (const auto* button = dynamic_cast<const CommandButton*>(&control)) return "кнопка " + quoted(button->Caption());
  if (const auto* box = dynamic_cast<const CheckBox*>(&control))
    return "флажок " + quoted(box->Caption().empty() ? givenName(*box) : box->Caption());
  if (const auto* option = dynamic_cast<const OptionButton*>(&control)) return "выбор " + quoted(option->Caption());
  if (const auto* box = dynamic_cast<const TextBox*>(&control)) {
    const std::string name = givenName(*box);
    return name.empty() ? "поле" : "поле " + quoted(name);
  }
  if (dynamic_cast<const ScrollBar*>(&control) != nullptr) return "полоса прокрутки";
  // Any other control kind falls through to the picture wording.
  return "рисунок";
}

}  // namespace ui
