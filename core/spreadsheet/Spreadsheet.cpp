#include "core/spreadsheet/Spreadsheet.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime/RuntimeError.h"
#include "core/spreadsheet/SpreadsheetBridge.h"

namespace {

// A large workbook takes its time to load and recompute.
constexpr int kOpenTimeoutSeconds = 180;
constexpr int kRequestTimeoutSeconds = 60;

// The start watch's begin on construction and its end on destruction, so
// that the end comes also when the start fails; and the flag that a start
// is under way meanwhile.
class StartUnderWay {
 public:
  StartUnderWay(const SpreadsheetStartWatch& watch, bool& starting) : watch_(watch), starting_(starting) {
    starting_ = true;
    if (watch_.begin) watch_.begin();
  }
  ~StartUnderWay() {
    starting_ = false;
    if (watch_.end) watch_.end();
  }
  StartUnderWay(const StartUnderWay&) = delete;
  StartUnderWay& operator=(const StartUnderWay&) = delete;

 private:
  const SpreadsheetStartWatch& watch_;
  bool& starting_;
};

}  // namespace

Spreadsheet::Spreadsheet() = default;
Spreadsheet::~Spreadsheet() = default;

// A helper that has gone (LibreOffice ended under it) took its workbooks
// with it; the next opening starts a new one instead of failing for good.
// The watch's events run while it starts: an opening among them would
// start a second helper, so it fails instead.
SpreadsheetBridge& Spreadsheet::startedBridge() {
  if (starting_) throw RuntimeError(ErrorCode::InvalidCall, "the spreadsheet is still starting");
  if (!bridge_ || !bridge_->isRunning()) {
    openBooks_.clear();
    bridge_.reset();
    const StartUnderWay start(startWatch_, starting_);
    bridge_ = std::make_shared<SpreadsheetBridge>(startWatch_.wait);
  }
  return *bridge_;
}

int Spreadsheet::activeBook() const {
  if (openBooks_.empty()) throw RuntimeError(ErrorCode::InvalidCall, "no workbook is open");
  return openBooks_.back();
}

Workbook Spreadsheet::openWorkbook(const std::string& path, WorkbookAccess access) {
  // Looked for before the helper starts, which takes seconds.
  std::error_code error;
  if (!fitsInField(path) || !std::filesystem::is_regular_file(path, error))
    throw RuntimeError(ErrorCode::FileNotFound, "no file " + path);
  std::vector<std::string> request{"open", path};
  if (access == WorkbookAccess::ReadOnly) request.push_back("readonly");
  const auto reply = startedBridge().request(request, kOpenTimeoutSeconds);
  if (reply.size() != 2) throw RuntimeError(ErrorCode::InvalidCall, "the opening gave no workbook");
  const int book = std::stoi(reply[0]);
  openBooks_.push_back(book);
  return Workbook(bridge_, book, std::stoi(reply[1]));
}

void Spreadsheet::saveActiveWorkbook() {
  const int book = activeBook();
  bridge_->request({"save", std::to_string(book)}, kRequestTimeoutSeconds);
}

void Spreadsheet::closeActiveWorkbook() {
  const int book = activeBook();
  openBooks_.pop_back();
  bridge_->request({"close", std::to_string(book)}, kRequestTimeoutSeconds);
}

void Workbook::requireSet() const {
  if (!bridge_) throw RuntimeError(ErrorCode::InvalidCall, "the workbook is not set");
}

int Workbook::worksheetCount() const {
  requireSet();
  return sheetCount_;
}

Worksheet Workbook::worksheet(int index) const {
  requireSet();
  if (index < 1 || index > sheetCount_)
    throw RuntimeError(ErrorCode::SubscriptOutOfRange,
                       "no worksheet " + std::to_string(index) + " of " +
                           std::to_string(sheetCount_));
  return Worksheet(bridge_, book_, index);
}
