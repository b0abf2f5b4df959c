#pragma once
// The windows' readers are fuzzed through the windows themselves, as a user
// reaches them: the toolkit runs on its offscreen platform, the program's
// shared state starts as at the program's start, and the user's actions on
// controls come from the forms run-time.
#include <functional>
#include <initializer_list>

#include "fuzz/FuzzSupport.h"
#include "ui/Forms.h"
#include "ui/UserActions.h"

namespace fuzz {

// Runs one input on the program's windows, built once. The first call
// starts the toolkit (offscreen) with a program folder holding the given
// sub-folders, starts the program as a user does (the shared state as at
// the start, the start window loaded and shown), runs open (the harness
// opens its window there) and keeps what that leaves: the windows and what
// they show, the shared state and the files of the folder. Every call puts
// all of it back before its input runs: the windows loaded since are
// unloaded and freed, the kept ones show what they showed (no handler runs
// meanwhile), the shared state is the kept one and the files written since
// are gone. So each input meets the windows as a first load does, whatever
// the inputs before it did, and a crashing input fails again on its own;
// what the toolkit queued for the input before is delivered before it is
// put back. Should an input unload a kept window, the program is started
// afresh for the next one. input then runs as runReader runs a reader.
//
// With CELVAN_FUZZ_AGAINST_FRESH_WINDOWS set in the environment, every input
// runs a second time on windows built afresh, and the fuzzer stops (with
// what differed) when the two runs showed other message boxes or left the
// windows showing other things: a check that putting back is as good as
// building afresh.
void runOnWindows(std::initializer_list<const char*> subfolders, const std::function<void()>& open,
                  const std::function<void()>& input);

}  // namespace fuzz
