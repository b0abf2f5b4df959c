// "Загрузить  весовые коэффициенты" and its "Сохранить": the weights of
// the plan file of the plan number in Text7 (layout in PlanFile.h), listed
// on the picture and edited in the weight boxes of the grid.
#include <string>
#include <vector>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFiles.h"
#include "core/stat/PlanFile.h"
#include "core/stat/ScaledNumbers.h"
#include "core/state/SharedState.h"
#include "statistics/Form15Texts.h"
#include "statistics/Form19.h"
#include "ui/ScrolledPicture.h"

namespace {

// Picture extents of the listing of the weights, picture units.
constexpr double kWeightsHeight = 10;
constexpr double kWeightsWidth = 30;

}  // namespace

// Command4_Click: the whole plan file N (its factor rows into the plan
// arrays too, exactly as the optimisation window loads it), the weights
// listed and put into the weight boxes cut to six decimals.
// Reads:    Text7; the plan file
// Writes:   Main.PlanNumber; what readPlanFile writes; the weight boxes
// Notes:    Titles "Celvan7": "Задайте правильно данные" for a plan number
//           that is no number; "Не могу найти файл \PlanN\CelvanPlanN.dat";
//           "Ошибка при чтении данных из файла ...". The file is read whole
//           before any of it is taken: a load that fails changes nothing.
void Form19::Command4_Click() {
  if (!loadPlanFile(Text7.Text(), form15text::kTitle7)) return;
  weightsMark_.keep(planFileName(Main.PlanNumber));
  loadedPlanFile_.keep();
  setPictureExtents(kWeightsHeight, kWeightsWidth);
  listWeights();
  for (int p = 1; p <= 10; ++p)
    for (int s = 1; s <= 6; ++s) weightBox(p, s).setText(Str(cutToMillionths(Stat.ShiftWeights(p, s))));
}

Form19::LoadedPlanFile Form19::loadedPlanFileNow() {
  return LoadedPlanFile{Stat.PlanFileTitle,       Stat.PlanFileKindLine,  Stat.PlanFileWeightsTitle,
                        Stat.PlanFileZeroLevels,  Stat.PlanFileIntervals, Stat.PlanFileXopt,
                        Stat.PlanFileXoptNatural, Stat.PlanFileRowsKnown};
}

void Form19::listWeights() {
  std::vector<std::string> lines{Stat.PlanFileWeightsTitle};
  for (int p = 1; p <= 10; ++p) lines.push_back(planetWeightsLine(p));
  scrolled::printBlockAt(Picture1, 1.6, pictureHeight_, lines);
}

// Command5_Click "Сохранить": the weight boxes into ShiftWeights, then plan
// file N written whole with the weights: a file that is there keeps its
// own title lines and factor rows, whichever plan file was read last; one
// that is not is made with those of the plan file this window loaded the
// weights from (without such a load, of the last plan file read or
// written; not the plan arrays, which a test criterion, a fit or a plan run
// may have rewritten since; the plan arrays only when no plan file has
// been read or written yet).
// Reads:    the weight boxes, Text7, plan file N; without it
//           Stat.PlanFileTitle, PlanFileKindLine, PlanFileWeightsTitle,
//           lastPlanFileFactorRows() as this window's load left them
// Writes:   Stat.ShiftWeights(1..10, 1..6), Main.PlanNumber; the file
// Notes:    Titles "Celvan7": "Задайте правильно данные" for a box that is no
//           number (nothing is set, no file is written); a plan file N that
//           is there but cannot be read whole is not written over with
//           another file's lines: the message names it, what its read
//           found and the way on, and nothing is set; so is a plan file
//           that another window has written since this window loaded its
//           weights, with the load that reads it again;
//           "Ошибка при записи данных в файл \PlanN\CelvanPlanN.dat".
void Form19::Command5_Click() {
  auto weights = Stat.ShiftWeights;
  int16_t plan = 0;
  const bool converted = withErrorTrap(form15text::kBadData, form15text::kTitle7, [&] {
    for (int p = 1; p <= 10; ++p)
      for (int s = 1; s <= 6; ++s) weights(p, s) = CDbl(weightBox(p, s).Text());
    plan = CInt(Text7.Text());
  });
  if (!converted) return;
  const std::string name = planFileName(plan);
  if (weightsMark_.writtenSince(name)) {
    MsgBox(writtenSinceReadRefusal(name, Command4.Caption()), form15text::kTitle7);
    return;
  }
  const auto own = loadedPlanFile_.inForce();
  const PlanFileOnDisk onDisk = readPlanFileAlone(plan);
  if (!onDisk.fault.empty()) {
    MsgBox(form15text::weightsNotSaved(name, plan, onDisk.fault), form15text::kTitle7);
    return;
  }
  Stat.ShiftWeights = weights;
  Main.PlanNumber = plan;
  const std::string failed = "Ошибка при записи данных в файл " + name;
  const bool written = writeProgramFile(name, {failed, failed, form15text::kTitle7}, [&](int file) {
    if (onDisk.there)
      writePlanFile(file, onDisk.title, onDisk.kindLine, onDisk.weightsTitle, onDisk.rows);
    else
      writePlanFile(file, Stat.PlanFileTitle, Stat.PlanFileKindLine, Stat.PlanFileWeightsTitle,
                    lastPlanFileFactorRows());
  });
  if (written) weightsMark_.keep(name);
}
