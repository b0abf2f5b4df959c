#include "fuzz/WindowFuzzSupport.h"

#include <QApplication>

#include "core/state/SharedState.h"
#include "setup/Form1.h"

namespace fuzz {

namespace {

void startToolkit(std::initializer_list<const char*> subfolders) {
  static QApplication* application = nullptr;
  if (application != nullptr) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "celvan-fuzz";
  static char* argv[] = {name, nullptr};
  application = new QApplication(argc, argv);
  useProgramFolder(subfolders);
}

// The windows of the input before, with everything they hold (the undo
// history of the boxes typed into, the pictures), unloaded and freed. The
// harness runs no event loop between inputs, so what the toolkit queued
// meanwhile (activations, repaints, the freeing of unloaded windows) is
// delivered here, once they are gone; otherwise it would pile up for the
// whole run.
void closeWindowsOfInputBefore() {
  ui::unloadAllForms();
  ui::destroyUnloadedForms();
  QCoreApplication::processEvents();
}

}  // namespace

void startWindows(std::initializer_list<const char*> subfolders) {
  startToolkit(subfolders);
  closeWindowsOfInputBefore();
  resetSharedState();
  form1().Show();
}

}  // namespace fuzz
