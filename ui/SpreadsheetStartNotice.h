#pragma once
// While a window's spreadsheet program starts (some seconds, at the first
// table the window opens): the wait cursor, and a line of the window that
// says so, from the start's beginning to its end, the windows repainting
// meanwhile. Clicks and typing made during the start run when it has
// ended, in order, so that none breaks into the table's opening.
#include "core/spreadsheet/Spreadsheet.h"
#include "ui/Controls.h"

namespace ui {

// The watch a window gives its spreadsheet: kSpreadsheetStartingText in
// `line` and the wait cursor while the start goes on, events but the
// user's run between its short waits; the line emptied and the cursor
// given back at the end.
SpreadsheetStartWatch spreadsheetStartNotice(Label& line);

}  // namespace ui
