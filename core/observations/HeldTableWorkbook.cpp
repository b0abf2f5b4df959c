/*
 * Decides and carries out what a table button does with one window's ancient-table workbook, then
 * reads from it. switchFor turns the preset and the held name into a TableSwitch; carryOut records
 * the choice, closes and opens as that switch says and binds the worksheets; read refuses a chosen
 * table that is not held. opening_ makes a nested carryOut do nothing while the application
 * starts.
 */
#include "core/observations/HeldTableWorkbook.h"

#include <exception>
#include <string>

#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/state/KeptValues.h"

std::string ancientTablePath(const std::string& tableName) {
  return programPath("\\Tab\\" + tableName + ".xls");
}

int HeldTableWorkbook::switchFor(const AncientTablePreset& preset) const {
  using Kind = AncientTablePreset::Kind;
  switch (preset.kind) {
    case Kind::NoTable: return table_.empty() ? kKeep : kCloseOnly;
    case Kind::Table:
      if (table_ == preset.name) return kKeep;
      break;
    case Kind::NameOnly: break;
    case Kind::Nothing: return kKeep;
  }
  // Reached for a named table other than the one held, and for NameOnly even when its name equals
  // the held one.
  return table_.empty() ? kOpen : kCloseAndOpen;
}

bool HeldTableWorkbook::carryOut(int tableSwitch, std::string name, int sheetCount) {
  if (opening_) return false;
  // The choice is stored before the kKeep return, so lacks() compares against the latest choice
  // even when nothing opens.
  chosen_ = name;
  if (tableSwitch == kKeep) return false;
  if (tableSwitch == kCloseAndOpen || tableSwitch == kCloseOnly) close();
  if (tableSwitch == kCloseOnly) return false;
  if (!openWorkbook(name)) return false;
  try {
    for (int i = 1; i <= sheetCount; ++i) TableSheet.push_back(TableWorkbook.worksheet(i));
  } catch (const std::exception&) {
    // A worksheet that cannot be bound closes the workbook, so table_ is only set after every
    // sheet is bound.
    close();
    throw;
  }
  table_ = name;
  return true;
}

// Opens the table's workbook into TableWorkbook, the application created
// and started first when needed. The application is held here too while it
// starts: the events that run meanwhile may release it from this holder,
// and then the opening ends with nothing held (false).
bool HeldTableWorkbook::openWorkbook(const std::string& name) {
  if (!SpreadsheetApp) {
    SpreadsheetApp = std::make_shared<Spreadsheet>();
    SpreadsheetApp->setStartWatch(startWatch_);
  }
  const std::shared_ptr<Spreadsheet> application = SpreadsheetApp;
  Workbook book;
  {
    const KeptValues underWay(opening_);
    opening_ = true;
    book = application->openWorkbook(ancientTablePath(name), WorkbookAccess::ReadOnly);
  }
  // A release() during the start reset SpreadsheetApp; the book from the old application is then
  // not kept.
  if (application != SpreadsheetApp) return false;
  TableWorkbook = book;
  application->setVisible(true);
  return true;
}

bool HeldTableWorkbook::lacks() const { return ancientTableCells(chosen_) != nullptr && chosen_ != table_; }

void HeldTableWorkbook::read(const AncientTableReader& reader, int body, bool precessionCorrection) {
  if (lacks()) throw RuntimeError(ErrorCode::InvalidCall, "the table's workbook is not open");
  TableWorkbookCells cells(TableSheet);
  readAncientTable(reader, table_, cells, body, precessionCorrection);
}

void HeldTableWorkbook::close() {
  TableSheet.clear();
  table_.clear();
  if (!TableWorkbook.isSet()) return;
  TableWorkbook = Workbook();
  try {
    SpreadsheetApp->closeActiveWorkbook();
  } catch (const RuntimeError&) {
  }
}

void HeldTableWorkbook::release() {
  close();
  chosen_.clear();
  SpreadsheetApp.reset();
}
