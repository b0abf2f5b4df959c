// "Просмотреть данные моделирования по одной планете" and its "Сохранить":
// the model shift file of one planet of a plan (layout in ShiftFiles.h)
// listed on the picture, the six shifts of one experiment shown in the
// planet's row of the grid, and the file written back with that experiment
// corrected.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TextFile.h"
#include "core/state/SharedState.h"
#include "statistics/Form15Texts.h"
#include "statistics/Form19.h"
#include "core/runtime/ProgramFiles.h"
#include "ui/ScrolledPicture.h"
#include "core/stat/ScaledNumbers.h"
#include "core/stat/ShiftFiles.h"

namespace {

constexpr double kViewWidth = 36;
// Rows of the listing take half a unit each below 5 units of head room.
constexpr double kViewHeadRoom = 5;

constexpr const char* kShiftLabels[kShiftCount + 1] = {
    "", "    dAlfaP100= ", "    dAlfaU100= ", "    dBetta100= ", "    dEks100= ", "    dRsr100= ", "    dW100= "};
constexpr const char* kShiftMasks[kShiftCount + 1] = {
    "", "0000.0000", "0000.0000", "000.00000", "000.00000", "0000.0000", "0000.0000"};

// Shifts beyond this many units are compared as they are, not by their
// millionths, whose product would leave the range of numbers.
constexpr double kLargestShiftByMillionths = 1e12;

// Two rows that a shift file writes alike: shift by shift the same value,
// or the same whole millionths.
bool sameMillionths(const ShiftRow& a, const ShiftRow& b) {
  for (int s = 1; s <= kShiftCount; ++s) {
    if (a[s] == b[s]) continue;
    if (!(std::fabs(a[s]) < kLargestShiftByMillionths && std::fabs(b[s]) < kLargestShiftByMillionths)) return false;
    if (wholeMillionths(a[s]) != wholeMillionths(b[s])) return false;
  }
  return true;
}

// An experiment of Text8 that a model shift file of `count` experiments
// does not hold; file names it ("файле \Plan1\Celvan3Ras.dat").
std::string experimentNotIn(int e, const std::string& file, int count) {
  return "Эксперимента № " + Str(e) + " нет в " + file + ": " +
         (count > 0 ? "в нем эксперименты с 1 по " + Str(count) + "." : std::string("в нем нет экспериментов."));
}

std::string viewedRowLine(int r, const ShiftRow& shifts) {
  std::string line = (r > 9 ? " " : "   ") + Str(r);
  for (int s = 1; s <= kShiftCount; ++s) line += kShiftLabels[s] + Format(shifts[s], kShiftMasks[s]);
  return line;
}

}  // namespace

int Form19::selectedPlanet() const {
  for (int p = 1; p <= 10; ++p)
    if (Option9[p].Value()) return p;
  return 1;
}

// Command1_Click: the model shift file of the chosen planet of plan N.
// Reads:    Text7, Option9, Text8; the file
// Writes:   Main.PlanNumber, SelectedObject, FilePath ("\CelvanpRas.dat"),
//           Stat.LastRun; Main.ModelShifts(p, 1..6, 1..LastRun); Text10 = the
//           number of experiments; the shift boxes of row p = experiment
//           Text8; the listing; the view kept for the write-back
// Notes:    Titles "Celvan7": "Задайте правильно данные" for a plan number
//           that is no number; "Не могу найти файл \PlanN\CelvanpRas.dat";
//           "Ошибка при чтении данных из файла ..." for a read that fails or
//           an experiment in Text8 that is no number or above 91, with
//           Text10 showing the number of experiments line 2 gives; an
//           experiment in Text8 that the file does not hold, a message
//           naming its experiments, with Text10 as it was. The file is read
//           whole before anything else is set: a view that fails changes
//           neither Main nor Stat, nor the listing and the grid, and leaves
//           no view to write back.
void Form19::Command1_Click() {
  int16_t plan = 0;
  if (!withErrorTrap(form15text::kBadData, form15text::kTitle7, [&] { plan = CInt(Text7.Text()); })) return;
  const int p = selectedPlanet();
  const std::string name = modelShiftFileName(plan, p);
  view_ = ShiftView{};
  ShiftView view;
  view.made = true;
  view.plan = plan;
  view.planet = p;
  view.mark.keep(name);
  int e = 0;
  const std::string countBefore = Text10.Text();
  if (!readProgramFile(name,
                       {"Не могу найти файл " + name, "Ошибка при чтении данных из файла " + name, form15text::kTitle7},
                       [&](int file) {
                         readShiftView(file, view);
                         e = CInt(Text8.Text());
                         checkIndex(e, 0, kMostPlanExperiments);
                       }))
    return;
  // The grid shows the shifts of an experiment of the file, never what the
  // shared table holds beyond its rows.
  if (e < 1 || e > view.count) {
    Text10.setText(countBefore);
    MsgBox(experimentNotIn(e, "файле " + name, view.count), form15text::kTitle7);
    return;
  }
  Main.PlanNumber = plan;
  Main.SelectedObject = p;
  Main.FilePath = "\\Celvan" + Str(p) + "Ras.dat";
  Stat.LastRun = static_cast<int16_t>(view.count);
  for (int r = 1; r <= view.count; ++r)
    for (int s = 1; s <= kShiftCount; ++s) Main.ModelShifts(p, s, r) = view.rows[r][s];
  listShiftView(view);
  for (int s = 1; s <= kShiftCount; ++s) shiftBox(p, s).setText(Str(Main.ModelShifts(p, s, e)));
  view_ = std::move(view);
}

// The whole model shift file open on file into view: its title and column
// lines, its rows and the series each shift was fitted from. Text10 shows
// the number of experiments as soon as line 2 gives it.
void Form19::readShiftView(int file, ShiftView& view) {
  view.title = LineInput(file);
  view.count = CInt(InputNumber(file));
  Text10.setText(Str(view.count));
  // A plan has at most 91 experiments; a count beyond is a fault of the
  // file, refused before any row is read.
  checkIndex(view.count, 0, kMostPlanExperiments);
  view.columns = LineInput(file);
  view.rows.assign(view.count + 1, ShiftRow{});
  for (int r = 1; r <= view.count; ++r) {
    double number = 0;
    view.rows[r] = readShiftRow(file, number);
  }
  view.sources = sample::readShiftSources(modelShiftFileName(view.plan, view.planet), view.count);
}

// The listing of a view: the title and column lines, then a line per
// experiment.
void Form19::listShiftView(const ShiftView& view) {
  setPictureExtents(view.count / 2.0 + kViewHeadRoom, kViewWidth);
  scrolled::printAt(Picture1, 1, pictureHeight_, view.title);
  scrolled::printAt(Picture1, 0, pictureHeight_ - 0.5, view.columns);
  for (int r = 1; r <= view.count; ++r)
    scrolled::printAt(Picture1, 0.1, pictureHeight_ - 1 - r / 2.0, viewedRowLine(r, view.rows[r]));
}

// Command2_Click "Сохранить": the shift boxes of the viewed planet's row
// into experiment Text8, then the viewed file written whole: its title and
// column lines, its count, every other row as the view read it, in the
// scaled layout, and the series each row was fitted from as the view read
// them. Shifts that keep every row's millionths as the file holds them
// leave the file as it is, byte for byte.
// Reads:    Text8, the shift boxes of the viewed planet; the view
// Writes:   Main.ModelShifts(planet, 1..6, e); the file
// Notes:    Titles "Celvan7": without a view read whole, "Сначала
//           просмотрите данные моделирования по одной планете"; a box that is
//           no number or an experiment above 91, "Задайте правильно данные";
//           an experiment the viewed file does not hold, a message naming
//           its experiments; a file that another window has written since
//           it was viewed (a copy written back would undo that write), a
//           message naming it and the view that reads it again; these
//           change nothing. A write that fails,
//           "Ошибка при записи данных в файл ..." with Text10 = the rows
//           written.
void Form19::Command2_Click() {
  if (!view_.made) {
    MsgBox("Сначала просмотрите данные моделирования по одной планете", form15text::kTitle7);
    return;
  }
  const int p = view_.planet;
  int e = 0;
  ShiftRow corrected{};
  const bool converted = withErrorTrap(form15text::kBadData, form15text::kTitle7, [&] {
    e = CInt(Text8.Text());
    checkIndex(e, 0, kMostPlanExperiments);
    for (int s = 1; s <= kShiftCount; ++s) corrected[s] = CDbl(shiftBox(p, s).Text());
  });
  if (!converted) return;
  const std::string name = modelShiftFileName(view_.plan, p);
  if (e < 1 || e > view_.count) {
    MsgBox(experimentNotIn(e, "просмотренном файле " + name, view_.count), form15text::kTitle7);
    return;
  }
  if (view_.mark.writtenSince(name)) {
    MsgBox(writtenSinceReadRefusal(name, Command1.Caption()), form15text::kTitle7);
    return;
  }
  for (int s = 1; s <= kShiftCount; ++s) Main.ModelShifts(p, s, e) = corrected[s];
  if (sameMillionths(corrected, view_.rows[e])) return;
  std::vector<ShiftRow> rows = view_.rows;
  rows[e] = corrected;
  const std::string failed = "Ошибка при записи данных в файл " + name;
  int written = 0;
  const bool done = writeProgramFile(name, {failed, failed, form15text::kTitle7}, [&](int file) {
    PrintJoined(file, {view_.title});
    PrintJoined(file, {view_.count});
    PrintJoined(file, {view_.columns});
    for (int r = 1; r <= view_.count; ++r) {
      writeShiftRow(file, r, rows[r]);
      written = r;
    }
    sample::writeShiftSources(file, view_.sources, view_.count);
  });
  if (done) {
    view_.rows = std::move(rows);
    view_.mark.keep(name);
  } else {
    Text10.setText(Str(written));
  }
}
