/*
 * Builds a begin/wait/end watch whose lambdas capture the label by reference, so the label must
 * outlive the returned watch. begin pushes the override cursor and end pops it, so the two must
 * come in pairs.
 */
#include "ui/SpreadsheetStartNotice.h"

#include <QApplication>
#include <QCursor>

#include "ui/Runtime.h"

namespace ui {

SpreadsheetStartWatch spreadsheetStartNotice(Label& line) {
  SpreadsheetStartWatch watch;
  watch.begin = [&line] {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    line.setCaption(kSpreadsheetStartingText);
  };
  watch.wait = letEventsRunButUserInput;
  watch.end = [&line] {
    line.setCaption("");
    QApplication::restoreOverrideCursor();
  };
  return watch;
}

}  // namespace ui
