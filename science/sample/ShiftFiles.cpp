// The secular-shift files as the statistics window reads them whole and
// writes them whole: the model file of one plan and body with a row per
// experiment, the observed file of one folder with a row per body.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TextFile.h"
#include "core/state/SharedState.h"
#include "core/stat/ShiftFiles.h"
#include "science/sample/OrbitSample.h"

namespace sample {

namespace {

constexpr int kObservedRows = 11;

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

// One line of the sources: the experiment's number and six digests or "-".
// What can be read of it is taken: the row is its number, or, when the
// number is missing or no whole number, the row after that of the line
// before (the record holds the rows in their order); each digest of the
// words that follow (up to six, in either case) stands for the shift of its
// place. A line of a row beyond 1..rows gives nothing. The digests of a line
// join those already read for its row: a line read twice, or a damaged copy
// of it, takes none away. Returns the row of the line (that of the line
// before for a line without words, 0 or rows for a row below or beyond).
int readSourceLine(const std::string& line, int rowBefore, int rows, ShiftSources& sources) {
  std::istringstream stream(line);
  std::vector<std::string> words{std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
  if (words.empty()) return rowBefore;
  const std::optional<int> number = wholeNumberOf(words[0]);
  const int experiment = number ? *number : rowBefore + 1;
  // A row beyond 1..rows is passed on as the nearest of 0..rows, so that the
  // row after it (rows + 1 at most) never passes the range of an int.
  if (experiment < 1 || experiment > rows) return std::clamp(experiment, 0, rows);
  // The digests follow the number, or stand first when it is missing.
  const std::size_t firstDigest = !number && !digestOf(words[0]).empty() ? 0 : 1;
  for (int s = 1; s <= kShiftCount; ++s) {
    const std::size_t w = firstDigest + s - 1;
    if (w >= words.size()) break;
    if (std::string digest = digestOf(words[w]); !digest.empty()) sources[experiment][s] = digest;
  }
  return experiment;
}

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
  for (int b = 1; b <= kObservedRows; ++b) readRow(fileNumber, contents);
}

ShiftSources readShiftSources(const std::string& relativePath, int rows) {
  ShiftSources sources(std::max(rows, 0) + 1);
  try {
    const int file = FreeFile();
    Open(programPath(relativePath), OpenMode::Input, file);
    bool inSources = false;
    int rowBefore = 0;
    try {
      while (!EndOfFile(file)) {
        const std::string line = LineInput(file);
        if (inSources) {
          // A line that is no line of the sources gives nothing, and the
          // lines after it still give theirs.
          rowBefore = readSourceLine(line, rowBefore, rows, sources);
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
  return sources;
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

void writeModelShiftFile(int fileNumber, int plan, int body, int16_t rows, const ShiftSources& sources) {
  PrintJoined(fileNumber, {"Обработанные данные расчета для плана № " + Str(plan) + "  по планете № " + Str(body)});
  PrintZones(fileNumber, {rows});
  PrintJoined(fileNumber, {kModelColumnTitles});
  for (int e = 1; e <= rows; ++e) {
    ShiftRow shifts{};
    for (int s = 1; s <= kShiftCount; ++s) shifts[s] = Main.ModelShifts(body, s, e);
    writeShiftRow(fileNumber, e, shifts);
  }
  writeShiftSources(fileNumber, sources, rows);
}

void writeObservedShiftFile(int fileNumber, const std::string& folder) {
  PrintJoined(fileNumber, {"Обработанные данные  " + folder + "  по всем планетам"});
  PrintJoined(fileNumber, {kObservedColumnTitles});
  for (int b = 1; b <= kObservedRows; ++b) {
    ShiftRow shifts{};
    for (int s = 1; s <= kShiftCount; ++s) shifts[s] = Main.ObservedShifts(b, s);
    writeShiftRow(fileNumber, b, shifts);
  }
}

}  // namespace sample
