/*
 * Records and restores what windows show. stateOf takes a window's caption, its visibility and
 * each control's state in build order, and putBack replays them by position. KeptForms keeps every
 * loaded window and the active one, and puts them back only when all kept windows are still
 * loaded.
 */
#include "ui/KeptForms.h"

#include <algorithm>

namespace ui {

void putBack(Form& form, const FormState& state) {
  if (form.Caption() != state.caption) form.setCaption(state.caption);
  if (form.Visible() != state.visible) form.window()->setVisible(state.visible);
  const std::vector<Control*>& controls = FormLifecycle::controlsOf(form);
  // Controls are matched to their kept states by position, so the state must have been taken from
  // this same window.
  for (std::size_t i = 0; i < controls.size(); ++i) controls[i]->restoreState(state.controls[i]);
}

FormState stateOf(const Form& form) {
  FormState state{form.Caption(), form.Visible(), {}};
  for (const Control* control : FormLifecycle::controlsOf(form)) state.controls.push_back(control->currentState());
  return state;
}

KeptForms::KeptForms() : active_(activeForm()) {
  for (Form* form : loadedForms()) forms_.emplace_back(form, stateOf(*form));
}

bool KeptForms::putBack() const {
  const std::vector<Form*> loaded = loadedForms();
  const auto kept = [this](const Form* form) {
    return std::any_of(forms_.begin(), forms_.end(), [form](const auto& entry) { return entry.first == form; });
  };
  // Checked before anything changes: with kept {A, B} and loaded {A, C}, B is gone, so false is
  // returned and C stays loaded.
  for (const auto& entry : forms_)
    if (std::find(loaded.begin(), loaded.end(), entry.first) == loaded.end()) return false;
  for (Form* form : loaded)
    if (!kept(form)) form->Unload();
  for (const auto& [form, state] : forms_) ui::putBack(*form, state);
  // setActive rather than activate, so no Form_Activate runs.
  FormLifecycle::setActive(active_);
  return true;
}

}  // namespace ui
