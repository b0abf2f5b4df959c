#pragma once
// The windows' readers are fuzzed through the windows themselves, as a user
// reaches them: the toolkit runs on its offscreen platform, the program's
// shared state starts as at the program's start, and the user's actions on
// controls come from the forms run-time.
#include "fuzz/FuzzSupport.h"
#include "ui/Forms.h"
#include "ui/UserActions.h"

namespace fuzz {

// Starts the toolkit (offscreen) on the first call, with a program folder
// holding the given sub-folders. Every call then starts the program afresh
// for one input: the windows of the input before are unloaded and freed,
// the shared state is reset, and the start window is loaded and shown as at
// the program's start. So each input meets the windows with their own
// defaults, whatever the input before it left in their boxes, and what
// would be undone or delivered for them is not kept from input to input.
void startWindows(std::initializer_list<const char*> subfolders);

}  // namespace fuzz
