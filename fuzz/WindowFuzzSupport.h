#pragma once
// The windows' readers are fuzzed through the windows themselves, as a user
// reaches them: the toolkit runs on its offscreen platform, the program's
// shared state starts as at the program's start, and the user's actions on
// controls come from the forms run-time.
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "ui/Forms.h"
#include "ui/UserActions.h"

namespace fuzz {

// The own members of a window of class F, as they are when kept, to be
// put back: a window built once more (never loaded) keeps a copy of them,
// and putting back assigns the window from it, which leaves its controls
// (put back with ui::KeptForms) and its place among the windows as they are.
class KeptMembers {
 public:
  template <class F>
  static KeptMembers of(F& window) {
    static_assert(std::is_copy_assignable_v<F>, "the window's members must be assignable");
    auto copy = std::make_shared<F>();
    *copy = window;
    KeptMembers kept;
    kept.putBack_ = [&window, copy] { window = *copy; };
    return kept;
  }
  // Only while the window kept is loaded.
  void putBack() const { putBack_(); }

 private:
  std::function<void()> putBack_;
};

// What keeps the own members of the windows the harness opened.
using MembersKeeper = std::function<std::vector<KeptMembers>()>;

// Runs one input on the program's windows, built once. The first call
// starts the toolkit (offscreen) with a program folder holding the given
// sub-folders, starts the program as a user does (the shared state as at
// the start, the start window loaded and shown), runs open (the harness
// opens its window there) and keeps what that leaves: the windows and what
// they show, the own members of the windows of the classes Windows (every
// window open loads), the shared state and the files of the folder, bytes
// and all. Every call puts all of it back before its input runs: the
// windows loaded since are unloaded and freed, the kept ones show what they
// showed (no handler runs meanwhile) and hold the members they held, the
// shared state is the kept one, the files written since are gone and those
// changed or removed have their kept bytes again, and Rnd starts its
// sequence afresh. So each input meets the windows as a first load does,
// whatever the inputs before it did, and a crashing input fails again on its
// own; what the toolkit queued for the input before is delivered before it
// is put back. Should an input unload a kept window, the program is started
// afresh for the next one. input then runs as runReader runs a reader.
//
// With CELVAN_FUZZ_AGAINST_FRESH_WINDOWS set in the environment, every input
// runs a second time on the program started afresh, and the fuzzer stops
// (with what differed) when the two runs showed other message boxes or left
// the windows showing other things: a check that putting back is as good as
// starting afresh.
template <class... Windows>
void runOnWindows(std::initializer_list<const char*> subfolders, const std::function<void()>& open,
                  const std::function<void()>& input) {
  const auto keepMembers = [] { return std::vector<KeptMembers>{KeptMembers::of(ui::formInstance<Windows>())...}; };
  runOnWindows(subfolders, open, keepMembers, input);
}
void runOnWindows(std::initializer_list<const char*> subfolders, const std::function<void()>& open,
                  const MembersKeeper& keepMembers, const std::function<void()>& input);

}  // namespace fuzz
