#include "core/state/RunWorkingValues.h"

#include <memory>

#include "core/state/SharedState.h"
#include "core/state/SharedStateMembers.h"

namespace {

// The run-working values as the start-up left them; none until it is done.
std::unique_ptr<MainModule>& startUpValues() {
  static auto* instance = new std::unique_ptr<MainModule>;
  return *instance;
}

// The fresh values: the start-up's, or the module's own before a start-up.
const MainModule& freshValues() {
  static const auto* beforeStartUp = new MainModule;
  return startUpValues() ? *startUpValues() : *beforeStartUp;
}

}  // namespace

void keepFreshWorkingValues() {
  if (startUpValues()) return;
  // The module is too large for the stack.
  startUpValues() = std::make_unique<MainModule>();
  MainModule& fresh = *startUpValues();
  forEachMainRunWorkingMember([&](auto member) { fresh.*member = Main.*member; });
  fresh.SelectedObject = Main.SelectedObject;
  fresh.SecondObject = Main.SecondObject;
}

void forgetFreshWorkingValues() { startUpValues().reset(); }

void startRunFromFreshScratch() {
  const MainModule& fresh = freshValues();
  forEachMainScratchMember([&](auto member) { Main.*member = fresh.*member; });
}

void startIntegrationFromFreshValues() {
  const MainModule& fresh = freshValues();
  forEachMainRunWorkingMember([&](auto member) { Main.*member = fresh.*member; });
}

ObjectPair freshObjectPair() {
  const MainModule& fresh = freshValues();
  return {fresh.SelectedObject, fresh.SecondObject};
}
