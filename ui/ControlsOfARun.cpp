#include "ui/ControlsOfARun.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/runtime/MessageBox.h"
#include "core/state/WindowsValues.h"
#include "ui/PictureBox.h"

namespace ui {
namespace {

// The tables of the loaded windows. Never destroyed: a window may end
// after every function's static object.
std::vector<const ControlsOfARun*>& tables() {
  static auto* instance = new std::vector<const ControlsOfARun*>;
  return *instance;
}

std::string quoted(const std::string& caption) { return "\"" + caption + "\""; }

// The control as a refusal names it, with the verb of what was refused.
std::string refusedInput(const Control& control) {
  if (const auto* button = dynamic_cast<const CommandButton*>(&control))
    return "кнопку " + quoted(button->Caption()) + " нажать";
  if (const auto* box = dynamic_cast<const CheckBox*>(&control))
    return "флажок " + quoted(box->Caption()) + " изменить";
  if (const auto* option = dynamic_cast<const OptionButton*>(&control))
    return "выбор " + quoted(option->Caption()) + " изменить";
  if (dynamic_cast<const ScrollBar*>(&control) != nullptr) return "полосу прокрутки сдвинуть";
  if (dynamic_cast<const PictureBox*>(&control) != nullptr) return "рисунок менять";
  return "это поле изменить";
}

std::string stopCaption(const ControlsOfARun::Run& run) {
  return quoted(run.stop != nullptr ? run.stop->Caption() : "Остановить");
}

bool refuse(const ControlsOfARun& table, WhileItsRunGoes what, const std::string& input,
            const std::function<void()>& showAsBefore) {
  if (what == WhileItsRunGoes::Acts || what == WhileItsRunGoes::Waits) return false;
  // A run button is refused only while its run is set aside under another
  // window's run started in its events.
  if (what == WhileItsRunGoes::Steers && runs::isOwnWindowOfInnermostHandler(&table.window())) return false;
  if (showAsBefore) showAsBefore();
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
  return found == classes_.end() ? run_.others : found->second;
}

WhileItsRunGoes ControlsOfARun::ofClose() const {
  if (closeButton_ != nullptr) return of(*closeButton_);
  return run_.others == WhileItsRunGoes::Refused ? WhileItsRunGoes::Refused : WhileItsRunGoes::Acts;
}

const ControlsOfARun* controlsOfGoingRun(const Form& window) {
  for (const ControlsOfARun* table : tables())
    if (&table->window() == &window && table->run().goes()) return table;
  return nullptr;
}

bool refusedWhileItsRunGoes(const Control& control, const std::function<void()>& showAsBefore) {
  const ControlsOfARun* table = controlsOfGoingRun(control.owner());
  return table != nullptr && refuse(*table, table->of(control), refusedInput(control), showAsBefore);
}

bool closeRefusedWhileItsRunGoes(const Form& window) {
  const ControlsOfARun* table = controlsOfGoingRun(window);
  return table != nullptr && refuse(*table, table->ofClose(), "окно закрыть", nullptr);
}

bool waitsForTheNextStart(const Control& control) {
  const ControlsOfARun* table = controlsOfGoingRun(control.owner());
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

}  // namespace ui
