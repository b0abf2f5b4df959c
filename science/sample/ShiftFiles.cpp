// The secular-shift files as the statistics window reads them whole and
// writes them whole: the model file of one plan and body with a row per
// experiment, the observed file of one folder with a row per body.
#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TextFile.h"
#include "core/stat/ShiftFiles.h"
#include "science/sample/OrbitSample.h"

namespace sample {

namespace {

constexpr const char* kModelColumnTitles =
    "№ эксперимента  перигелий   восхождение     наклон    эксцентриситет    полуось        угл. скорость";
constexpr const char* kObservedColumnTitles =
    "№ планеты      перигелий    восхождение    наклон     эксцентриситет   полуось       угл. скорость";

constexpr const char* kSourcesTitle =
    "Серии смещений: № эксперимента, затем для каждого смещения контрольная сумма серии, по которой оно "
    "рассчитано (- не по серии)";
constexpr const char* kNoSource = "-";
constexpr std::size_t kDigestLength = 16;

// A word as a digest: 16 hex digits, in the lower case that seriesDigest
// writes also when the file has them in upper case; "" for any other word.
std::string digestOf(const std::string& word) {
  if (word.size() != kDigestLength || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return "";
  std::string digest = word;
  for (char& c : digest)
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  return digest;
}

// A word that is a whole number written in digits alone ("1E999", "2,0" or
// a number past int are none).
std::optional<int> wholeNumberOf(const std::string& word) {
  int number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return number;
}

// How surely a line of the sources stands for its row, least first: only
// by its place after the line of the row before (its number missing, no
// whole number, or the number of no row), by its row's number out of its
// place, or by its row's number right after the line of the row before.
enum class Placement { None, ByPlace, ByNumber, ByNumberInPlace };

// The lines of the sources, read one after the other into the sources of
// rows 1..rows. Each line is one experiment's number and six digests or
// "-"; what can be read of a damaged line is taken. A line stands for the
// row its number names, or for the row after that of the line before (the
// record holds the rows in their order); a line after one that stands for
// no row (beyond the last row, or itself after such a line) stands for none
// and gives nothing. Each digest of the words that follow the number (up
// to six, also when the number is missing) is the source of the shift of
// its place, unless a line that stands more surely for the row gave that
// shift's source, or one that stands as surely came first: so a line put
// out of its place, a damaged copy of a row or a line placed by the lines
// around it takes no digest of a row's own line away.
class SourceRecordReader {
 public:
  explicit SourceRecordReader(int rows) : rows_(std::max(rows, 0)), sources_(rows_ + 1), placements_(rows_ + 1) {}

  void read(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words{std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
    if (words.empty()) return;
    const std::optional<int> number = wholeNumberOf(words[0]);
    int row = 0;
    Placement placement = Placement::None;
    if (number && *number >= 1 && *number <= rows_) {
      row = *number;
      placement = rowBefore_ && *rowBefore_ + 1 == row ? Placement::ByNumberInPlace : Placement::ByNumber;
    } else if (rowBefore_ && *rowBefore_ < rows_) {
      row = *rowBefore_ + 1;
      placement = Placement::ByPlace;
    }
    if (placement == Placement::None) {
      rowBefore_.reset();
      return;
    }
    rowBefore_ = row;
    // The digests follow the number, or stand first when it is missing.
    const std::size_t firstDigest = !number && !digestOf(words[0]).empty() ? 0 : 1;
    for (int s = 1; s <= kShiftCount; ++s) {
      const std::size_t w = firstDigest + s - 1;
      if (w >= words.size()) break;
      const std::string digest = digestOf(words[w]);
      if (digest.empty() || placement <= placements_[row][s]) continue;
      sources_[row][s] = digest;
      placements_[row][s] = placement;
    }
  }

  ShiftSources take() { return std::move(sources_); }

 private:
  int rows_;
  // The row of the line before; none when that line stood for no row. The
  // title of the record comes before row 1.
  std::optional<int> rowBefore_ = 0;
  ShiftSources sources_;
  std::vector<std::array<Placement, kShiftCount + 1>> placements_;
};

void readRow(int file, ShiftFileContents& contents) {
  double number = 0;
  const ShiftRow shifts = readShiftRow(file, number);
  std::array<double, 7> row = shifts;
  row[0] = number;
  contents.rows.push_back(row);
}

}  // namespace

void readModelShiftFile(int fileNumber, ShiftFileContents& contents) {
  contents.titleLines.push_back(LineInput(fileNumber));
  const int32_t rows = CLng(InputNumber(fileNumber));
  if (rows < 0 || rows > kMostPlanExperiments)
    throw RuntimeError(ErrorCode::SubscriptOutOfRange, "shift file: not 0..91 experiments");
  contents.declaredRows = rows;
  contents.titleLines.push_back(LineInput(fileNumber));
  for (int e = 1; e <= rows; ++e) readRow(fileNumber, contents);
}

void readObservedShiftFile(int fileNumber, ShiftFileContents& contents) {
  contents.titleLines.push_back(LineInput(fileNumber));
  contents.titleLines.push_back(LineInput(fileNumber));
  for (int b = 1; b <= kObservedShiftRows; ++b) readRow(fileNumber, contents);
}

ShiftSources readShiftSources(const std::string& relativePath, int rows) {
  SourceRecordReader record(rows);
  try {
    const int file = FreeFile();
    Open(programPath(relativePath), OpenMode::Input, file);
    bool inSources = false;
    try {
      while (!EndOfFile(file)) {
        const std::string line = LineInput(file);
        if (inSources) {
          // A line that is no line of the sources gives nothing, and the
          // lines after it still give theirs.
          record.read(line);
        } else {
          inSources = line == kSourcesTitle;
        }
      }
    } catch (...) {
      Close(file);
      throw;
    }
    Close(file);
  } catch (const std::exception&) {
    // What was read stands; an unreadable file says nothing of its sources.
  }
  return record.take();
}

void writeShiftSources(int fileNumber, const ShiftSources& sources, int rows) {
  PrintJoined(fileNumber, {kSourcesTitle});
  for (int e = 1; e <= rows; ++e) {
    std::string line = " " + std::to_string(e);
    for (int s = 1; s <= kShiftCount; ++s) {
      const bool known = e < static_cast<int>(sources.size()) && !sources[e][s].empty();
      line += "  " + (known ? sources[e][s] : std::string(kNoSource));
    }
    PrintJoined(fileNumber, {line});
  }
}

void writeModelShiftFile(int fileNumber, int plan, int body, const std::vector<ShiftRow>& rows,
                         const ShiftSources& sources) {
  const int count = static_cast<int>(rows.size()) - 1;
  PrintJoined(fileNumber, {"Обработанные данные расчета для плана № " + Str(plan) + "  по планете № " + Str(body)});
  PrintZones(fileNumber, {static_cast<int16_t>(count)});
  PrintJoined(fileNumber, {kModelColumnTitles});
  for (int e = 1; e <= count; ++e) writeShiftRow(fileNumber, e, rows[e]);
  writeShiftSources(fileNumber, sources, count);
}

void writeObservedShiftFile(int fileNumber, const std::string& folder, const std::vector<ShiftRow>& rows) {
  PrintJoined(fileNumber, {"Обработанные данные  " + folder + "  по всем планетам"});
  PrintJoined(fileNumber, {kObservedColumnTitles});
  for (int b = 1; b <= kObservedShiftRows; ++b) writeShiftRow(fileNumber, b, rows.at(b));
}

}  // namespace sample
