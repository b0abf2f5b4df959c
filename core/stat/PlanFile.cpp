#include "core/stat/PlanFile.h"

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <system_error>
#include <vector>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/TextFile.h"
#include "core/stat/PlanState.h"
#include "core/state/SharedState.h"
#include "core/runtime/ProgramFiles.h"
#include "core/runtime/ProgramFolder.h"
#include "core/stat/ScaledNumbers.h"
#include "core/stat/ShiftFiles.h"

namespace {

constexpr int kFactorCount = 7;
constexpr int kPlanetCount = 10;

}  // namespace

namespace {

void keepAsLastPlanFileRows(const PlanFactorRows& rows) {
  for (int i = 1; i <= kFactorCount; ++i) {
    Stat.PlanFileZeroLevels[i] = rows.zeroLevels[i];
    Stat.PlanFileIntervals[i] = rows.intervals[i];
    Stat.PlanFileXopt[i] = rows.xopt[i];
    Stat.PlanFileXoptNatural[i] = rows.xoptNatural[i];
  }
  Stat.PlanFileRowsKnown = 1;
}

}  // namespace

namespace {

// The rows of factors 1..7 from four tables (the zero levels' table of the
// plan arrays holds one slot more).
template <typename ZeroLevels>
PlanFactorRows rowsOf(const ZeroLevels& zeroLevels, const Table1<double, 9>& intervals,
                      const Table1<double, 9>& xopt, const Table1<double, 9>& xoptNatural) {
  PlanFactorRows rows;
  for (int i = 1; i <= kFactorCount; ++i) {
    rows.zeroLevels[i] = zeroLevels[i];
    rows.intervals[i] = intervals[i];
    rows.xopt[i] = xopt[i];
    rows.xoptNatural[i] = xoptNatural[i];
  }
  return rows;
}

}  // namespace

PlanFactorRows planArraysAsFactorRows() {
  return rowsOf(Stat.ZeroLevels, Stat.VariationIntervals, Stat.Xopt, Stat.XoptNatural);
}

PlanFactorRows lastPlanFileFactorRows() {
  if (Stat.PlanFileRowsKnown != 1) return planArraysAsFactorRows();
  return rowsOf(Stat.PlanFileZeroLevels, Stat.PlanFileIntervals, Stat.PlanFileXopt,
                Stat.PlanFileXoptNatural);
}

bool loadPlanFile(const std::string& typedNumber, const std::string& title) {
  int16_t plan = 0;
  if (!withErrorTrap("Задайте правильно данные", title, [&] { plan = CInt(typedNumber); })) return false;
  const std::string name = planFileName(plan);
  // A missing file is made by the optimisation window's save, which the
  // message names: the load is the second step on both windows.
  const std::string missing = "Не могу найти файл " + name + "\r\nЕго записывает кнопка \"Сохранить\" формы 15 " +
                              "с номером плана " + Str(plan) + ".";
  if (!readProgramFile(name, {missing, "Ошибка при чтении данных из файла " + name, title}, readPlanFile)) return false;
  Main.PlanNumber = plan;
  // The levels read are those of the optimisation window's plans.
  planstate::levelsWrittenBy(planstate::Builder::OptimisationPlan);
  return true;
}

std::string planFileName(int plan) {
  const std::string number = Str(plan);
  return "\\Plan" + number + "\\CelvanPlan" + number + ".dat";
}

namespace {

// The lines of a plan file: the title, the kind, the seven factor rows,
// the title of the weights and the ten rows of weights.
constexpr int kPlanFileLines = 2 + kFactorCount + 1 + kPlanetCount;

// What a read of a plan file got, as far as it got: the text lines, the
// factor rows (unscaled), the weights, and the lines read whole.
struct PlanFileContents {
  std::string title, kindLine, weightsTitle;
  PlanFactorRows rows;
  std::array<std::array<double, kShiftCount + 1>, kPlanetCount + 1> weights{};
  int linesRead = 0;
};

// The whole plan file open on file into contents; a short or malformed file
// raises the run-time error of list input at the faulty item.
void readPlanFileContents(int file, PlanFileContents& contents) {
  contents.title = LineInput(file);
  ++contents.linesRead;
  contents.kindLine = LineInput(file);
  ++contents.linesRead;
  for (int i = 1; i <= kFactorCount; ++i) {
    contents.rows.zeroLevels[i] = InputNumber(file) / Main.MK;
    contents.rows.intervals[i] = InputNumber(file) / Main.MK;
    contents.rows.xopt[i] = InputNumber(file) / Main.MK;
    contents.rows.xoptNatural[i] = InputNumber(file) / Main.MK;
    ++contents.linesRead;
  }
  contents.weightsTitle = LineInput(file);
  ++contents.linesRead;
  for (int p = 1; p <= kPlanetCount; ++p) {
    for (int s = 1; s <= kShiftCount; ++s) contents.weights[p][s] = InputNumber(file);
    ++contents.linesRead;
  }
}

}  // namespace

void readPlanFile(int file) {
  PlanFileContents contents;
  readPlanFileContents(file, contents);
  // The whole file is read: it becomes the plan file read last.
  Stat.PlanFileTitle = contents.title;
  Stat.PlanFileKindLine = contents.kindLine;
  for (int i = 1; i <= kFactorCount; ++i) {
    Stat.ZeroLevels[i] = contents.rows.zeroLevels[i];
    Stat.VariationIntervals[i] = contents.rows.intervals[i];
    Stat.Xopt[i] = contents.rows.xopt[i];
    Stat.XoptNatural[i] = contents.rows.xoptNatural[i];
  }
  keepAsLastPlanFileRows(contents.rows);
  Stat.PlanFileWeightsTitle = contents.weightsTitle;
  for (int p = 1; p <= kPlanetCount; ++p)
    for (int s = 1; s <= kShiftCount; ++s) Stat.ShiftWeights(p, s) = contents.weights[p][s];
}

PlanFileOnDisk readPlanFileAlone(int plan) {
  if (programFileIsMissing(planFileName(plan))) return {};
  const std::string path = programPath(planFileName(plan));
  PlanFileOnDisk onDisk;
  onDisk.there = true;
  PlanFileContents contents;
  try {
    const int file = FreeFile();
    Open(path, OpenMode::Input, file);
    try {
      readPlanFileContents(file, contents);
    } catch (...) {
      Close(file);
      throw;
    }
    Close(file);
  } catch (const std::exception&) {
    onDisk.fault = "прочитано строк: " + std::to_string(contents.linesRead) + " из " + std::to_string(kPlanFileLines);
    return onDisk;
  }
  onDisk.title = contents.title;
  onDisk.kindLine = contents.kindLine;
  onDisk.weightsTitle = contents.weightsTitle;
  onDisk.rows = contents.rows;
  return onDisk;
}

void writePlanFile(int file, const std::string& title, const std::string& kindLine,
                   const std::string& weightsTitle, const PlanFactorRows& rows) {
  PrintJoined(file, {title});
  PrintJoined(file, {kindLine});
  for (int i = 1; i <= kFactorCount; ++i)
    PrintJoined(file, {wholeMillionths(rows.zeroLevels[i]), wholeMillionths(rows.intervals[i]),
                       wholeMillionths(rows.xopt[i]), wholeMillionths(rows.xoptNatural[i])});
  PrintJoined(file, {weightsTitle});
  for (int p = 1; p <= kPlanetCount; ++p) {
    std::vector<PrintItem> weights;
    for (int s = 1; s <= kShiftCount; ++s) weights.emplace_back(listInputNumber(Stat.ShiftWeights(p, s)));
    PrintJoined(file, weights);
  }
  keepAsLastPlanFileRows(rows);
}

std::string planetWeightsLine(int p) {
  std::string line = "планета  " + Str(p) + std::string(11, ' ');
  for (int s = 1; s <= kShiftCount; ++s) line += (s > 1 ? "    " : "") + Str(Stat.ShiftWeights(p, s));
  return line;
}
