#pragma once
// Main, Stat and the windows given, kept as they stand before a press, to
// tell afterwards whether the press changed any of them: a refused press
// changes nothing.
//
//   const StateBeforePress before({&form});
//   click(form.Command4);                  // refused
//   EXPECT_EQ(before.changed(), "");
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/state/SharedState.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/KeptForms.h"

class StateBeforePress {
 public:
  explicit StateBeforePress(std::initializer_list<const ui::Form*> windows)
      : main_(std::make_unique<const MainModule>(Main)), stat_(std::make_unique<const StatModule>(Stat)) {
    for (const ui::Form* window : windows) windows_.emplace_back(window, ui::stateOf(*window));
  }
  // Main, Stat and every loaded window.
  StateBeforePress() : StateBeforePress({}) {
    for (const ui::Form* window : ui::loadedForms()) windows_.emplace_back(window, ui::stateOf(*window));
  }

  // What differs now: "Main", "Stat" and the caption of each window whose
  // controls changed, joined by ", "; "" when nothing did.
  std::string changed() const { return changedBesidesTheChoiceOf(nullptr); }
  // The same, but for which option of `options` is chosen: a refused choice
  // may leave the user's click on view.
  std::string changedBesidesTheChoiceOf(const ui::ControlArray<ui::OptionButton>* options) const {
    std::vector<std::string> names;
    if (!(Main == *main_)) names.push_back("Main");
    if (!(Stat == *stat_)) names.push_back("Stat");
    for (const auto& [window, state] : windows_)
      if (!(withoutTheChoice(*window, ui::stateOf(*window), options) == withoutTheChoice(*window, state, options)))
        names.push_back(state.caption);
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
  }

 private:
  // `state` of `window` with every option of `options` shown as not chosen.
  static ui::FormState withoutTheChoice(const ui::Form& window, ui::FormState state,
                                        const ui::ControlArray<ui::OptionButton>* options) {
    if (options == nullptr) return state;
    const std::vector<ui::Control*>& controls = ui::FormLifecycle::controlsOf(window);
    for (int i = options->LBound(); i <= options->UBound(); ++i) {
      const auto at = std::find(controls.begin(), controls.end(), &(*options)[i]);
      if (at != controls.end()) state.controls[at - controls.begin()].value = 0;
    }
    return state;
  }

  std::unique_ptr<const MainModule> main_;
  std::unique_ptr<const StatModule> stat_;
  std::vector<std::pair<const ui::Form*, ui::FormState>> windows_;
};
