// The result of a plan over the observations carried out of the plan
// window: its zero levels (normally the optimum, after "Задать нулевые
// уровни = X(i)opt") become one dated point of the object's observed series
// of the plan, which the statistics window then shows loaded and ready to
// fit; the zero levels of a perturbation plan become the object's
// perturbation coefficients on the perturbation window.
#include <array>
#include <string>
#include <vector>

#include "core/runtime/Clock.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFiles.h"
#include "core/runtime/RuntimeError.h"
#include "core/state/SharedState.h"
#include "core/theory/PlanetPerturbationSeries.h"
#include "observations/Form10Texts.h"
#include "observations/Form13.h"
#include "observations/Form13Texts.h"
#include "observations/Form22.h"
#include "science/sample/OrbitSample.h"
#include "statistics/Form6.h"

namespace {

using form13text::kTitle;
constexpr const char* kCrLf = "\r\n";

constexpr int kEarth = 3;
constexpr int kLastObject = 11;
constexpr double kThousand = 1000;

// The object the plan is about (with the plan's work in force: the one its
// levels were loaded for, or its experiments observed), the Earth for 0.
int planObject() { return Main.SelectedObject == 0 ? kEarth : Main.SelectedObject; }

// "\Ser\Plan" & plan & "\Celvan" & object & "Nab.txt"
std::string observedSeriesPath(int plan, int object) {
  return "\\Ser\\Plan" + Str(plan) + "\\Celvan" + Str(object) + "Nab.txt";
}

std::string fileMessage(const char* message, const std::string& path) { return message + std::string(kCrLf) + path; }

// The header lines of a series file, split at its line breaks.
std::vector<std::string> headerLines(const std::string& header) {
  std::vector<std::string> lines;
  std::string::size_type start = 0, end;
  while ((end = header.find(kCrLf, start)) != std::string::npos) {
    lines.push_back(header.substr(start, end - start));
    start = end + 2;
  }
  lines.push_back(header.substr(start));
  return lines;
}

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : kCrLf) + lines[i];
  return text;
}

// The weight and the nine elements of a point, in the columns of the
// sample, from the zero-level boxes: row 1 in thousand km into millions of
// km; the weight of the data point from the plan state.
std::array<double, sample::kLastColumn + 1> pointFromZeroLevels(Form13& plan) {
  std::array<double, sample::kLastColumn + 1> value{};
  value[sample::kAlfaP] = CDbl(plan.Text1[4].Text());
  value[sample::kAlfaU] = CDbl(plan.Text1[5].Text());
  value[sample::kBetta] = CDbl(plan.Text1[3].Text());
  value[sample::kEks] = CDbl(plan.Text1[2].Text());
  value[sample::kRsr] = CDbl(plan.Text1[1].Text()) / kThousand;
  value[sample::kW0] = CDbl(plan.Text1[6].Text());
  value[sample::kAlfaL0] = CDbl(plan.Text1[7].Text());
  value[sample::kdP11] = CDbl(plan.Text1[8].Text());
  value[sample::kdU11] = CDbl(plan.Text1[9].Text());
  value[sample::kVes] = Stat.ZeroLevels[10];
  return value;
}

// True when no point of the sample is dated before the one above it: only
// then has a new date one place among them.
bool sampleInDateOrder() {
  for (int32_t k = 2; k <= Main.RecordCount; ++k)
    if (Main.dT[k] < Main.dT[k - 1]) return false;
  return true;
}

void setSamplePoint(int32_t k, double interval, const std::array<double, sample::kLastColumn + 1>& value) {
  Main.ddT[k] = interval;
  for (int c = 1; c <= sample::kLastColumn; ++c) Main.SampleValues(c, k) = value[c];
}

}  // namespace

void Form13::Form_Activate() { showExportCaption(); }

// The export button names the series file of the plan's object, the one it
// writes: as the window is activated, and as a step of the plan sets the
// object.
void Form13::showExportCaption() {
  const auto own = planWork_.inForce();
  Command7.setCaption("Добавить параметры в файл Celvan" + Str(planObject()) + "Nab.txt");
}

// Command7_Click "Добавить параметры в файл Celvan" & object & "Nab.txt":
// the zero levels become the point of the observed series of the plan's
// object dated JD0, the start of the plan's observations, with the interval
// 2 × (mean Julian Day of the observations of its experiments - JD0), and
// the plan's weight; all of these as the plan's own steps set them, whatever
// another window's run set since. A point already on that
// date (as the file stores dates, to the hundredth of a day) is replaced
// when the user agrees; otherwise no point is added and that point is
// marked. The series file is replaced whole, or not at all. The statistics
// window is shown on the series, listed, with its boxes describing the
// series as written, and the series stays the shared sample for its fit.
// Reads:    Text26, Text1(1..9); the plan's weight Stat.ZeroLevels(10),
//           object Main.SelectedObject, dates JD0 and JDet2; the series file
// Writes:   the series file; Main.PlanNumber, FilePath2, FileState = 5,
//           RecordCount, SeriesStartJD, dT, ddT, SampleValues,
//           SavedRecordCount (points read), PictureHeight, PictureScaleWidth,
//           CalendarMode = 0, DayStartHour = 0; the statistics window
// Notes:    a plan number that is no number or an object without an option:
//           "Введите правильно данные"; the file missing: "Не могу найти
//           файл" and how to make it (no window makes one); not writable:
//           "Не могу найти файл"; a bad file, a box that is no number or a
//           series out of date order: "Ошибка чтения данных из файла"; a
//           failed write: "Ошибка записи данных в файл", and the sample goes
//           back to the series as the file still holds it. Each names the
//           file's path and ends the handler; a write the system refused
//           adds a line with the file and the reason (no access, no space).
void Form13::Command7_Click() {
  const auto own = planWork_.inForce();
  Form6& statistics = form6();
  statistics.showForObservedSeries();
  int16_t plan = 0;
  const int object = planObject();
  if (!withErrorTrap(form13text::kBadData, kTitle, [&] {
        plan = typedPlanNumber();
        if (object < 1 || object > kLastObject) throw RuntimeError(ErrorCode::InvalidCall, "no such object");
      }))
    return;
  Main.PlanNumber = plan;
  statistics.chooseSeriesOf(plan, object);

  const std::string path = observedSeriesPath(plan, object);
  sample::SeriesFile series;
  const std::string missing = fileMessage(form13text::kFileNotFound, path) + kCrLf + form13text::kMakeSeries;
  if (!readProgramFile(path, {missing, fileMessage(form13text::kReadFailed, path), kTitle},
                       [&](int file) { sample::readSeriesRecords(file, true, series, true); }))
    return;

  Main.CalendarMode = 0;
  Main.DayStartHour = 0;
  const double date = Main.JD0;
  const double interval = 2 * (Main.JDet2 - date);
  std::vector<std::string> header = headerLines(series.header);
  std::array<double, sample::kLastColumn + 1> point{};
  const bool ready = withErrorTrap(fileMessage(form13text::kReadFailed, path), kTitle, [&] {
    if (header.size() != 4) throw RuntimeError(ErrorCode::InvalidCall, "series: header lines");
    point = pointFromZeroLevels(*this);
  });
  if (!ready) return;
  header[2] = "по плану №  " + Str(plan) + "   от " + DateText();
  const int32_t pointsRead = static_cast<int32_t>(series.records.size());
  statistics.startSeriesListing(pointsRead, joinedLines(header) + kCrLf + "NP1max=  " +
                                                 Str(series.declaredCount) + "   JD0 =  " + Str(series.startJD));

  sample::takeSeriesAsSample(series);
  Main.FilePath2 = path;
  Main.FileState = sample::kObservedSeries;
  Main.SavedRecordCount = pointsRead;
  int32_t marked = 0;
  const std::vector<int32_t> dated = sample::recordsOnStoredDate(date);
  for (int32_t k : dated) {
    const std::string question = "Точка №  " + Str(k) + "  с такой датой уже есть" + kCrLf +
                                 "Заменить параметры этой точки?" + kCrLf;
    if (MsgBox(question, MsgBoxButtons::YesNo, kTitle) == MsgBoxResult::Yes)
      setSamplePoint(k, 2 * (Main.JDet2 - (Main.SeriesStartJD + Main.dT[k])), point);
    marked = k;
  }
  if (dated.empty()) {
    const bool inserted = withErrorTrap(fileMessage(form13text::kReadFailed, path), kTitle, [&] {
      if (!sampleInDateOrder()) throw RuntimeError(ErrorCode::InvalidCall, "series: points out of date order");
      marked = sample::insertSampleRecord(date, interval, sample::kVes, point[sample::kVes]);
      setSamplePoint(marked, interval, point);
      sample::keepStartOnStoredHundredth();
    });
    if (!inserted) return;
  }

  const std::string writeFailure = fileMessage(form13text::kSeriesWriteFailed, path);
  if (!writeProgramFile(path, {fileMessage(form13text::kFileNotFound, path), writeFailure, kTitle},
                        [&](int file) { sample::writeSampleRecords(file, header, true); })) {
    sample::takeSeriesAsSample(series);
    statistics.takeExportedSeries(0);
    return;
  }
  statistics.takeExportedSeries(marked);
  statistics.listExportedSeries();
}

// Command8_Click "возмущения на форму 22": the zero levels of rows 2..9 (in
// a perturbation plan the eight coefficients "dL3, dL4, dL7, dL5, dL8, dL9,
// dL10, dL21") become the coefficients of terms 1..8 of the plan's object by the
// perturber "№1" or "№2" chosen here, in the shared table and in the
// perturbation window's boxes. The perturbation window is loaded once
// every box is read, before the transfer, so that its load, which reloads
// the coefficient file, cannot undo it.
// Reads:    Option6, Text1(2..9), the plan's object (the Earth for 0)
// Writes:   Main.PlanetPerturbationCoefficients(p, 10 × object + 1..8);
//           the perturbation window's boxes of both perturbers of the object
// Notes:    every box is read first, and nothing changes on a refusal: an
//           object beyond Mars, which has no coefficients, is refused as the
//           observation window refuses its perturbation series; a box that
//           is no number, or a number beyond the range of a coefficient, is
//           named as the plan's reading names it; any other fault shows
//           "Загрузите форму 22 (dLp)". A refusal loads no window.
void Form13::Command8_Click() {
  const auto own = planWork_.inForce();
  const int perturber = Option6.Value() ? 2 : 1;
  const int object = planObject();
  if (!hasPlanetPerturbationSeries(object)) {
    MsgBox(form10text::kNoPerturbationSeries, kTitle);
    return;
  }
  std::array<double, kPlanetPerturbationTerms + 1> coefficient{};
  for (int t = 1; t <= kPlanetPerturbationTerms; ++t)
    if (!readPlanBox(
            planrange::rowBoxNames(t + 1)[0], [&] { return CDbl(Text1[t + 1].Text()); },
            planrange::within(planrange::levelRange(t + 1, planrange::LevelUse::Coefficient)), coefficient[t]))
      return;
  withErrorTrap(form13text::kLoadForm22, kTitle, [&] {
    Form22& perturbations = form22();
    for (int t = 1; t <= kPlanetPerturbationTerms; ++t) {
      Main.PlanetPerturbationCoefficients(perturber, 10 * object + t) = coefficient[t];
      for (int p = 1; p <= 2; ++p) perturbations.showPlanetCoefficient(p, object, t);
    }
  });
}
