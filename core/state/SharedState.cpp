#include "core/state/SharedState.h"

#include <memory>

#include "core/state/RunWorkingValues.h"
#include "core/state/SharedStateMembers.h"

void resetSharedState() {
  // The modules are too large for the stack: build the fresh copies on the heap.
  Main = *std::make_unique<MainModule>();
  Stat = *std::make_unique<StatModule>();
  forgetFreshWorkingValues();
}

void putBackButOpenFiles(MainModule& main, const MainModule& kept) {
  forEachMainValueMember([&](auto member) { main.*member = kept.*member; });
}
