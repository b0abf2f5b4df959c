// "2-Загрузить параметры плана №" and "Сохранить": the plan file of the
// plan number in Text4 (layout in PlanFile.h). A load changes the levels,
// optima and weights and the plan number, never the plan itself: the factors
// and the plan type come from the last "1-Создать план".
#include <string>
#include <vector>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFiles.h"
#include "core/stat/PlanFile.h"
#include "core/stat/PlanState.h"
#include "core/stat/ScaledNumbers.h"
#include "core/state/SharedState.h"
#include "statistics/Form15.h"
#include "statistics/Form15Texts.h"
#include "ui/ScrolledPicture.h"

namespace {

// Blanks between the columns of the printed factor rows.
const std::string kBlanks13(13, ' ');
const std::string kBlanks10(10, ' ');
const std::string kBlanks12(12, ' ');

std::string factorLine(int i) {
  const std::string number = Str(i);
  return "X" + number + kBlanks13 + Str(cutToMillionths(Stat.ZeroLevels[i])) + kBlanks10 +
         Str(cutToMillionths(Stat.VariationIntervals[i])) + kBlanks12 + "Xopt" + number + kBlanks13 +
         Str(cutToMillionths(Stat.Xopt[i])) + kBlanks10 + Str(cutToMillionths(Stat.XoptNatural[i]));
}

}  // namespace

// Command14_Click "2-Загрузить параметры плана №".
// Reads:    Text4, Check3; the plan file
// Writes:   once the file is read whole: Main.PlanNumber; what readPlanFile
//           writes; Text11..Text15 of the seven factors; the listing of the
//           file on Picture1; when this window's plan is in force, a new
//           plan of it: no criterion, no fit
// Notes:    Titles "Celvan7m": a plan number that is no number, "Задайте
//           правильно данные"; a file that cannot be opened, "Не могу найти
//           файл \PlanN\CelvanPlanN.dat"; a read that fails, "Ошибка при
//           чтении данных из файла ...". Each changes nothing: the plan file
//           read before stays, with its plan number.
void Form15::Command14_Click() {
  if (!loadPlanFile(Text4.Text(), form15text::kTitle7m)) return;
  planFileMark_.keep(planFileName(Main.PlanNumber));
  planstate::renewLevels(planstate::Builder::OptimisationPlan);
  showLoadedPlan();
  printLoadedPlan();
}

// The factors of the file in their boxes: levels and natural optimum cut to
// six decimals, interval and coded optimum as stored; the natural value now
// is X0 + dX for a ticked factor, X0 for the others.
void Form15::showLoadedPlan() {
  for (int i = 1; i <= 7; ++i) {
    const double zero = Stat.ZeroLevels[i];
    Text11[i].setText(Str(cutToMillionths(zero)));
    Text12[i].setText(Str(Stat.VariationIntervals[i]));
    Text14[i].setText(Str(Stat.Xopt[i]));
    Text15[i].setText(Str(cutToMillionths(Stat.XoptNatural[i])));
    const double now = Check3[i].Value() == 1 ? zero + Stat.VariationIntervals[i] : zero;
    Text13[i].setText(Str(cutToMillionths(now)));
  }
}

// The file as read, as one block 7 units below the top of the picture.
void Form15::printLoadedPlan() {
  std::vector<std::string> lines{Stat.PlanFileTitle, Stat.PlanFileKindLine};
  for (int i = 1; i <= 7; ++i) lines.push_back(factorLine(i));
  lines.push_back("");
  lines.push_back(Stat.PlanFileWeightsTitle);
  for (int p = 1; p <= 10; ++p) lines.push_back(planetWeightsLine(p));
  scrolled::printBlockAt(Picture1, 1.6, layout_.height - 7, lines);
}

bool Form15::readBox(const std::string& what, const std::function<void()>& read) const {
  return withErrorTrap("Задайте правильно " + what, form15text::kTitle7m, read);
}

bool Form15::readLevelBoxes() {
  for (int i = 1; i <= 7; ++i) {
    const std::string factor = std::string(" фактора ") + form15text::kFactorCaptions[i];
    if (!readBox("нулевой уровень" + factor, [&] { Stat.ZeroLevels[i] = CDbl(Text11[i].Text()); }) ||
        !readBox("интервал варьирования (+/-)" + factor, [&] { Stat.VariationIntervals[i] = CDbl(Text12[i].Text()); }))
      return false;
  }
  return true;
}

bool Form15::readOptimumBoxes() {
  for (int i = 1; i <= 7; ++i) {
    const std::string factor = std::string(" фактора ") + form15text::kFactorCaptions[i];
    const std::string coded = "X" + Str(i) + "opt=";
    if (!readBox("закодированный оптимум " + coded + factor, [&] { Stat.Xopt[i] = CDbl(Text14[i].Text()); }) ||
        !readBox("оптимум" + factor + " в натуральных единицах (правее " + coded + ")",
                 [&] { Stat.XoptNatural[i] = CDbl(Text15[i].Text()); }))
      return false;
  }
  return true;
}

// Command12_Click "Сохранить": the boxes of the seven factors into the plan
// arrays, then the plan file written whole with the weights in memory.
// Reads:    Text4, Text11, Text12, Text14, Text15, Option2, the factor
//           count of the plan built here last, Stat.ShiftWeights
// Writes:   Main.PlanNumber, Stat.ZeroLevels, VariationIntervals, Xopt,
//           XoptNatural (1..7); the file; once it is written, those four
//           and their boxes cut to whole millionths, as the file keeps them
// Notes:    Titles "Celvan7m": a plan number that is no number, "Задайте
//           правильно номер плана"; a box of the factors that is no number,
//           "Задайте правильно" and the box, as "нулевой уровень фактора
//           X2=VY, км/с" (the boxes converted before it stay, no file is
//           opened); a file that cannot be written, "Ошибка при записи данных
//           в файл \PlanN \CelvanPlanN.dat". A plan file that another
//           window has written since this window loaded or saved it is not
//           written over: the message names it and the load that reads it
//           again, and nothing is set.
void Form15::Command12_Click() {
  int16_t plan = 0;
  const bool numbered = readBox("номер плана", [&] { plan = CInt(Text4.Text()); });
  if (numbered && planFileMark_.writtenSince(planFileName(plan))) {
    MsgBox(writtenSinceReadRefusal(planFileName(plan), Command14.Caption()), form15text::kTitle7m);
    return;
  }
  if (numbered) Main.PlanNumber = plan;
  const bool converted = numbered && readLevelBoxes() && readOptimumBoxes();
  planstate::levelsWrittenBy(planstate::Builder::OptimisationPlan);
  if (!converted) return;
  const std::string number = Str(Main.PlanNumber);
  const std::string failed = "Ошибка при записи данных в файл \\Plan" + number + " \\CelvanPlan" + number + ".dat";
  const std::string title = "Уровни варьирования плана № " + number;
  // The factors of this window's plan, whichever window's plan is in force.
  const std::string kindLine =
      std::string(Option2.Value() ? "Roto" : "Orto") + " - для  " + Str(ownFactorCount()) + "  факторов ";
  const bool written = writeProgramFile(
      planFileName(Main.PlanNumber), {failed, failed, form15text::kTitle7m},
      [&](int file) { writePlanFile(file, title, kindLine, kPlanWeightsTitle, planArraysAsFactorRows()); });
  if (!written) return;
  planFileMark_.keep(planFileName(Main.PlanNumber));
  keepWhatThePlanFileKeeps();
}

// The plan file keeps whole millionths, and "2-Загрузить параметры плана №"
// gives back what it keeps: the levels and intervals that the plan's runs
// are made with, and that the series of those runs are compared with, are
// cut so in the plan arrays and shown so in their boxes, whether the runs
// come before the plan is saved or after.
void Form15::keepLevelsAsThePlanFileKeepsThem() {
  for (int i = 1; i <= 7; ++i) {
    Stat.ZeroLevels[i] = cutToMillionths(Stat.ZeroLevels[i]);
    Stat.VariationIntervals[i] = cutToMillionths(Stat.VariationIntervals[i]);
    Text11[i].setText(Str(Stat.ZeroLevels[i]));
    Text12[i].setText(Str(Stat.VariationIntervals[i]));
  }
  planstate::levelsWrittenBy(planstate::Builder::OptimisationPlan);
}

// What a plan file just written keeps, levels and optima, in the plan
// arrays and the boxes.
void Form15::keepWhatThePlanFileKeeps() {
  keepLevelsAsThePlanFileKeepsThem();
  for (int i = 1; i <= 7; ++i) {
    Stat.Xopt[i] = cutToMillionths(Stat.Xopt[i]);
    Stat.XoptNatural[i] = cutToMillionths(Stat.XoptNatural[i]);
    Text14[i].setText(Str(Stat.Xopt[i]));
    Text15[i].setText(Str(Stat.XoptNatural[i]));
  }
}
