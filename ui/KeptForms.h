#pragma once
// The loaded windows and what each of them shows, kept to be put back: the
// window harnesses of the fuzzer run input after input on windows built
// once, each input meeting them as they were when kept. A single window's
// state (stateOf, putBack) serves a handler that must leave another window
// as it found it when what it started was refused.
//
//   const ui::KeptForms kept;    // the windows as they are now
//   ...                          // an input clicks and types
//   if (!kept.putBack()) ...     // a kept window was unloaded: build afresh
#include <string>
#include <utility>
#include <vector>

#include "ui/Controls.h"
#include "ui/Forms.h"

namespace ui {

// A window's caption, whether it is on the screen, and the state of each of
// its controls in the order they were built.
struct FormState {
  std::string caption;
  bool visible = false;
  std::vector<ControlState> controls;
  bool operator==(const FormState&) const = default;
};
FormState stateOf(const Form& form);
// The window as its state was kept, its controls put back quietly (no
// handler runs).
void putBack(Form& form, const FormState& state);

class KeptForms {
 public:
  // Keeps every loaded window and the active one.
  KeptForms();
  // Unloads the windows loaded since, puts each kept window back as it was
  // kept (its controls quietly, so that no handler runs) and makes the kept
  // active window the active one again, without its Form_Activate. False,
  // with nothing put back, when a kept window was unloaded meanwhile.
  bool putBack() const;

 private:
  std::vector<std::pair<Form*, FormState>> forms_;
  Form* active_;
};

}  // namespace ui
