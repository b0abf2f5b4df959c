// The secular-shift files as the statistics window reads them whole and
// writes them whole: the model file of one plan and body with a row per
// experiment, the observed file of one folder with a row per body.
#include <algorithm>
#include <sstream>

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

bool isDigest(const std::string& word) {
  return word.size() == kDigestLength &&
         word.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// One line of the sources: the experiment's number and six digests or "-".
// A line that is no such line or names no row 1..rows gives nothing. The
// digests of a line join those already read for its row: a line read
// twice, or a damaged copy of it, takes none away.
void readSourceLine(const std::string& line, int rows, ShiftSources& sources) {
  std::istringstream words(line);
  int experiment = 0;
  if (!(words >> experiment) || experiment < 1 || experiment > rows) return;
  ShiftSourceRow row;
  for (int s = 1; s <= kShiftCount; ++s)
    if (!(words >> row[s])) return;
  for (int s = 1; s <= kShiftCount; ++s)
    if (isDigest(row[s])) sources[experiment][s] = row[s];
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
    try {
      while (!EndOfFile(file)) {
        const std::string line = LineInput(file);
        if (inSources) {
          // A line that is no line of the sources gives nothing, and the
          // lines after it still give theirs.
          readSourceLine(line, rows, sources);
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
