/*
 * Installs the window run-time on the given application, then shows the start-up window Form1.
 */
#include "app/ProgramStart.h"

#include <QApplication>

#include "setup/Form1.h"
#include "ui/Runtime.h"

void startProgram(QApplication& application) {
  ui::installRuntime(application);
  form1().Show();
}
