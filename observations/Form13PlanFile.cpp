// The plan-experiment file of Form13: its title (which says when the levels
// of rows 2..9 are the coefficients of a plan over the perturbations), the
// start date and last year of the observations, the zero levels, intervals
// and optima of the nine orbit parameters, the velocity of the Solar
// System, the precession rate and the weight, then the runs of the plan
// with their criteria and the regression coefficients. "Записать план опыта
// в файл" writes it whole; "Загрузить параметры плана из" "файла" reads its
// first fifteen lines and checks every number of them, as the boxes take
// it, before it takes any.
//
// Numbers are kept as whole numbers: parameter 1 in km, the zero levels of
// parameters 2..9 in billionths (parameter 7, the mean longitude, in
// millionths of a degree), every other value in millionths.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Constants.h"
#include "core/runtime/Clock.h"
#include "core/runtime/DecimalNumber.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFiles.h"
#include "core/runtime/TextFile.h"
#include "core/stat/PlanState.h"
#include "core/stat/ScaledNumbers.h"
#include "core/state/SharedState.h"
#include "core/time/TimeConstants.h"
#include "core/time/TimeScales.h"
#include "observations/Form10.h"
#include "observations/Form10Texts.h"
#include "observations/Form13.h"
#include "observations/Form13Ranges.h"
#include "observations/Form13Texts.h"

namespace {

using astro::kMetresPerKilometre;
constexpr int kMeanLongitude = 7;
// Parameters 2..9 keep their zero levels to nine decimals, the mean
// longitude to six.
double zeroLevelScale(int i) { return i == kMeanLongitude ? 1 : 1000; }

// The lines of the head that the load takes: the title, the start date,
// the last year and the mean Julian Day of the observations, parameter i
// on line 4 + i, then the velocity, the precession rate and the weight.
// Lines 2, 4 and 14 are captions.
constexpr int kTitleLine = 1;
constexpr int kDatesLine = 3;
constexpr int kLevelsCaptionLine = 4;
constexpr int kVelocityLine = 15;
constexpr int kHeadLines = 15;

// What the head holds, in the units of the plan state.
struct PlanExperimentHead {
  std::string title;
  double day = 0;
  int month = 0, year = 0, endYear = 0;
  double meanJulianDay = 0;
  std::array<double, 10> zero{}, interval{}, coded{}, natural{};
  double vx = 0, vy = 0, vz = 0, precession = 0, weight = 0;
};

// Why the head is refused, naming its line and field.
struct RefusedHead {
  std::string why;
};

// The number fields of a line, split as list input splits them: at blanks
// and at commas, an empty field between two commas included.
std::vector<std::string> numberFields(const std::string& line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && blank(line[at])) ++at;
    if (at == line.size()) return fields;
    const std::size_t start = at;
    while (at < line.size() && !blank(line[at]) && line[at] != ',') ++at;
    fields.push_back(line.substr(start, at - start));
    while (at < line.size() && blank(line[at])) ++at;
    if (at < line.size() && line[at] == ',') ++at;
  }
}

std::string fileLine(const std::vector<std::string>& lines, int line) {
  if (line > static_cast<int>(lines.size())) throw RefusedHead{"Строка " + std::to_string(line) + ": файл кончился"};
  return lines[line - 1];
}

// A whole number that `range` holds.
Form13::ValueCheck wholeWithin(const planrange::Range& range) {
  return
      [range](double value) { return range.holds(value) && value == std::floor(value) ? "" : "целое " + range.text(); };
}

// A line of numbers of the head, one field for each name it is given: a
// line the file does not reach, a field missing or too many, or one that
// is no number, is refused.
class NumberLine {
 public:
  NumberLine(const std::vector<std::string>& lines, int line, std::vector<std::string> names)
      : line_(line), names_(std::move(names)) {
    const std::vector<std::string> fields = numberFields(fileLine(lines, line));
    for (std::size_t f = 0; f < std::max(fields.size(), names_.size()); ++f) {
      const int field = static_cast<int>(f) + 1;
      if (f >= names_.size()) throw RefusedHead{where(field) + ": лишнее поле \"" + fields[f] + "\""};
      if (f >= fields.size()) throw RefusedHead{named(field) + ": нет числа"};
      const DecimalScan scan = scanDecimalNumber(fields[f], '.', true);
      if (scan.length == 0 || scan.length != fields[f].size() || scan.overflow)
        throw RefusedHead{named(field) + ": \"" + fields[f] + "\" - не число"};
      numbers_.push_back(scan.value);
    }
  }

  // Field `field` (from 1) as the file holds it.
  double number(int field) const { return numbers_[field - 1]; }

  // Field `field` in the units of its box, the file holding it in units
  // `perBoxUnit` times smaller; refused when `check` refuses it there.
  double value(int field, double perBoxUnit, const Form13::ValueCheck& check) const {
    const double value = number(field) / perBoxUnit;
    const std::string beyond = check(value);
    if (!beyond.empty())
      throw RefusedHead{where(field) + ": " + names_[field - 1] + " = " + Str(value) + " - " + beyond};
    return value;
  }

 private:
  std::string where(int field) const { return "Строка " + std::to_string(line_) + ", поле " + std::to_string(field); }
  std::string named(int field) const { return where(field) + " (" + names_[field - 1] + ")"; }

  int line_;
  std::vector<std::string> names_;
  std::vector<double> numbers_;
};

// Line 3: the start date, a date of the calendar chosen on the
// observation window, the last year, and the mean Julian Day.
void readDates(const std::vector<std::string>& lines, int16_t calendar, PlanExperimentHead& head) {
  const double mk = Main.MK;
  const NumberLine dates(lines, kDatesLine,
                         {"день начальной даты", "месяц начальной даты", "год начальной даты",
                          "год окончания наблюдений (\"до\", форма 10)", "средняя юлианская дата наблюдений"});
  const YearSpan years = convertibleYears(calendar);
  head.year =
      CLng(dates.value(3, 1, wholeWithin({static_cast<double>(years.least), static_cast<double>(years.largest)})));
  head.month = CLng(dates.value(2, 1, wholeWithin({1, 12})));
  const int32_t days = daysInMonth(calendar, head.month, head.year);
  const planrange::Range dayRange{1, days + 1.0, true, false};
  const std::string monthOfYear = " (в месяце " + std::to_string(head.month) + " года " + std::to_string(head.year) +
                                  " дней " + std::to_string(days) + ")";
  dates.value(1, mk, [&](double day) { return dayRange.holds(day) ? "" : dayRange.text() + monthOfYear; });
  head.day = dates.number(1) / mk;
  head.endYear = CLng(dates.value(4, 1, wholeWithin({INT32_MIN, INT32_MAX})));
  // The mean Julian Day of the observations is one a run may stand on.
  dates.value(5, mk, Form13::within({-timeconst::kLargestRunJulianDay, timeconst::kLargestRunJulianDay}));
  head.meanJulianDay = dates.number(5) / mk;
}

// Line 4 + i: parameter i, its zero level, interval and optima, each in
// the range the boxes take.
void readParameter(const std::vector<std::string>& lines, int i, planrange::LevelUse use, PlanExperimentHead& head) {
  const double mk = Main.MK;
  const std::array<std::string, 4> box = Form13::rowBoxNames(i);
  const NumberLine row(lines, kLevelsCaptionLine + i, {"номер параметра", box[0], box[1], box[2], box[3]});
  row.value(1, 1, [i](double number) { return number == i ? "" : "должно быть " + std::to_string(i); });
  // Row 1 in km, its box in thousand km; the other zero levels in
  // billionths (the mean longitude in millionths), their other numbers in
  // millionths.
  const double levelUnits = i == 1 ? 1000 : mk * zeroLevelScale(i);
  const double otherUnits = i == 1 ? 1000 : mk;
  const double zero = row.value(2, levelUnits, Form13::within(planrange::levelRange(i, use)));
  row.value(3, otherUnits, [&](double interval) { return Form13::levelsBeyondRange(i, use, zero, interval); });
  row.value(4, mk, Form13::within(planrange::codedOptimumRange()));
  row.value(5, otherUnits, Form13::within(planrange::optimumRange(i)));
  head.coded[i] = row.number(4) / mk;
  if (i == 1) {
    head.zero[i] = row.number(2) * kMetresPerKilometre;
    head.interval[i] = row.number(3) * kMetresPerKilometre;
    head.natural[i] = row.number(5) * kMetresPerKilometre;
  } else {
    head.zero[i] = row.number(2) / mk / zeroLevelScale(i);
    head.interval[i] = row.number(3) / mk;
    head.natural[i] = row.number(5) / mk;
  }
}

// Line 15: the velocity of the Solar System in m/s (its boxes in km/s),
// the precession rate and the weight in millionths.
void readVelocityAndWeight(const std::vector<std::string>& lines, PlanExperimentHead& head) {
  const double mk = Main.MK;
  const NumberLine line(lines, kVelocityLine,
                        {"VXsys", "VYsys", "VZsys", form13text::kPrecessionBox, "вес точки плана"});
  const Form13::ValueCheck velocity = Form13::within(planrange::velocityRange());
  for (int axis = 1; axis <= 3; ++axis) line.value(axis, kMetresPerKilometre, velocity);
  line.value(4, mk, Form13::within(planrange::precessionRange()));
  line.value(5, mk, Form13::within(planrange::weightRange()));
  head.vx = line.number(1);
  head.vy = line.number(2);
  head.vz = line.number(3);
  head.precession = line.number(4) / mk;
  head.weight = line.number(5) / mk;
}

// The head read from the file's lines and checked whole, the zero level of
// row i for the use `uses(i, coefficients)` gives it, `coefficients` when
// the title says the levels of rows 2..9 are coefficients; RefusedHead at
// the first field it refuses, naming it.
PlanExperimentHead readHead(const std::vector<std::string>& lines, int16_t calendar,
                            const std::function<planrange::LevelUse(int, bool)>& uses) {
  PlanExperimentHead head;
  head.title = fileLine(lines, kTitleLine);
  readDates(lines, calendar, head);
  const bool coefficients = form13text::markedPerturber(head.title) != 0;
  for (int i = 1; i <= 9; ++i) readParameter(lines, i, uses(i, coefficients), head);
  readVelocityAndWeight(lines, head);
  return head;
}

// The first lines of the file, as many as it holds up to `count`.
std::vector<std::string> firstLines(int file, int count) {
  std::vector<std::string> lines;
  while (static_cast<int>(lines.size()) < count && !EndOfFile(file)) lines.push_back(LineInput(file));
  return lines;
}

}  // namespace

std::string Form13::planExperimentPath(int plan, const std::string& experiment, int object) const {
  const Form10& observations = form10();
  std::string path = "\\" + Main.SourceKind + "\\Plan" + std::to_string(plan) + "\\" + observations.sourceName() +
                     std::to_string(object);
  if (observations.observatoryChosen()) path += "_" + observations.observationFileNumber();
  return path + "_" + experiment + ".dat";
}

// Everything is read and checked before anything is taken: a file that
// ends early or holds a field that is no number, or a number beyond what
// its box takes, or a start date of no calendar month, changes nothing.
bool Form13::loadPlanExperimentFile(int plan, const std::string& experiment, int object) {
  if (Main.SourceIndex == 0) {
    MsgBox(form13text::kChooseSource, form13text::kTitle);
    return false;
  }
  const std::string path = planExperimentPath(plan, experiment, object);
  const std::string missing = std::string(form13text::kFileNotFound) + "\r\n" + path + "\r\n" +
                              form13text::writtenByWriteButton(plan, experiment);
  const std::string failed = std::string(form13text::kReadFailed) + "\r\n" + path;
  std::vector<std::string> lines;
  FileReadMark read;
  read.keep(path);
  if (!readProgramFile(path, {missing, failed, form13text::kTitle},
                       [&](int file) { lines = firstLines(file, kHeadLines); }))
    return false;
  PlanExperimentHead head;
  try {
    head = readHead(lines, form10().chosenCalendar(), [this](int i, bool coefficients) {
      return levelUse(i, coefficients ? LevelKind::Coefficient : LevelKind::OrbitElement);
    });
  } catch (const RefusedHead& refused) {
    MsgBox(failed + "\r\n" + refused.why, form13text::kTitle);
    return false;
  }

  Main.TextLines[2] = head.title;
  Main.ObsDayWithTime = head.day;
  Main.ObsMonth = head.month;
  Main.ObsYear = head.year;
  Main.EndYear = head.endYear;
  Main.StartDay = head.day;
  Main.StartMonth = head.month;
  Main.StartYear = head.year;
  for (int i = 1; i <= 9; ++i) {
    Stat.ZeroLevels[i] = head.zero[i];
    Stat.VariationIntervals[i] = head.interval[i];
    Stat.Xopt[i] = head.coded[i];
    Stat.XoptNatural[i] = head.natural[i];
  }
  VXsys = head.vx;
  VYsys = head.vy;
  VZsys = head.vz;
  form10().takePrecessionRate(head.precession);
  Stat.ZeroLevels[10] = head.weight;

  Form10& observations = form10();
  observations.showLastYear(head.endYear);
  observations.showStartDate(head.year, head.month, head.day);
  observations.requestDateConversion();
  Main.JD0 = Main.JD;
  Main.JDet2 = head.meanJulianDay;
  keepDatesInForce();
  experimentFileMark_ = read;
  return true;
}

void Form13::keepDatesInForce() {
  dates_ = {Main.JD0, Main.StartDay, Main.StartMonth, Main.StartYear, Main.EndYear, Main.JDet2};
}

void Form13::keepRunStart(double julianDay, double day, int32_t month, int32_t year, int32_t endYear) {
  dates_ = {julianDay, day, month, year, endYear, dates_.meanJulianDay};
}

void Form13::keepMeanJulianDay(double julianDay) { dates_.meanJulianDay = julianDay; }

void Form13::keepObservationYears(int32_t startYear, int32_t endYear) {
  dates_.startYear = startYear;
  dates_.endYear = endYear;
}

void Form13::Command2_Click() {
  if (Main.SourceIndex == 0) {
    MsgBox(form13text::kChooseObservationSource, form13text::kTitle);
    return;
  }
  int plan = 0, object = 0;
  std::string experiment;
  if (!readExperimentNumbers(form13text::kBadWriteNumbers, plan, experiment, object)) return;
  const std::string path = planExperimentPath(plan, experiment, object);
  if (experimentFileMark_.writtenSince(path)) {
    MsgBox(writtenSinceReadRefusal(path, Command1.Caption()), form13text::kTitle);
    return;
  }
  if (!ReadPlanBoxes()) return;
  takeExperimentNumbers(plan, object);
  const std::string failed = std::string(form13text::kWriteFailed) + "\r\n" + path;
  if (writeProgramFile(path, {failed, failed, form13text::kTitle},
                       [&](int file) { writePlanExperimentFile(file, plan, experiment); }))
    experimentFileMark_.keep(path);
}

void Form13::writePlanExperimentFile(int file, int plan, const std::string& experiment) const {
  const Form10& observations = form10();
  const double mk = Main.MK;
  const auto whole = [](double scaled) { return wholeUnits(scaled); };
  const std::string epoch = observations.elementsOfJ2000() ? "J2000" : "JD";
  const std::string criterion = observations.criterionName();
  std::string title = "план № " + std::to_string(plan) + " опыт № " + experiment + " по планете № " +
                      std::to_string(Main.SelectedObject) + " для " + observations.sourceName() + " в эпохе " + epoch +
                      " по " + criterion + " от " + DateText();
  // Rows 2..9 that all hold coefficients say so in the title, and a load of
  // the file then takes them as such: those of a plan over the
  // perturbations with no orbit element left, or those the file of such a
  // plan loaded, also while "План" keeps that plan unticked.
  const bool loadedAsCoefficients = std::all_of(levelKind_.begin() + 2, levelKind_.end(),
                                                [](LevelKind kind) { return kind == LevelKind::Coefficient; });
  const bool coefficients = (PerturbationPlan == 1 && orbitElementRows().empty()) || loadedAsCoefficients;
  if (coefficients) title += form13text::coefficientsMark(PlannedPerturber);
  PrintZones(file, {title});
  PrintZones(file, {form13text::kDatesLine});
  PrintZones(file, {whole(dates_.startDay * mk), dates_.startMonth, dates_.startYear, dates_.endYear,
                    whole(dates_.meanJulianDay * mk)});
  PrintZones(file, {form13text::kLevelsLine});
  PrintZones(file, {1, whole(Stat.ZeroLevels[1] / kMetresPerKilometre),
                    whole(Stat.VariationIntervals[1] / kMetresPerKilometre), whole(mk * Stat.Xopt[1]),
                    whole(Stat.XoptNatural[1] / kMetresPerKilometre)});
  for (int i = 2; i <= 9; ++i)
    PrintZones(file, {i, whole(Stat.ZeroLevels[i] * zeroLevelScale(i) * mk), whole(mk * Stat.VariationIntervals[i]),
                      whole(mk * Stat.Xopt[i]), whole(mk * Stat.XoptNatural[i])});
  PrintZones(file, {form13text::kVelocityLine});
  PrintZones(file, {whole(VXsys), whole(VYsys), whole(VZsys), whole(form10().precessionRate() * mk),
                    whole(mk * Stat.ZeroLevels[10])});
  PrintZones(file, {form13text::kRunsLine});
  // The computed criteria and the coefficients are written only when they
  // are the fit of this plan: before its regression they are another
  // plan's, or none.
  const bool fitted = planstate::builder() == planstate::Builder::ObservationPlan && planstate::fitIsOfPlanInForce();
  for (int r = 1; r <= Stat.RunCount; ++r) {
    std::string levels = std::to_string(r) + "    ";
    for (int j = 1; j <= Stat.Nf; ++j) levels += Str(whole(1000 * Stat.PlanMatrix(j, r))) + "       ";
    // An experiment with no criterion of this plan (not run in it, or it
    // accepted no epoch) has neither criterion: its number holds no result.
    if (!planstate::hasCriterion(r))
      PrintZones(file, {levels, form10text::kNoCriterion});
    else if (fitted)
      PrintZones(file, {levels, whole(mk * Stat.Criterion[r]), whole(mk * Stat.CriterionCalc[r])});
    else
      PrintZones(file, {levels, whole(mk * Stat.Criterion[r])});
  }
  PrintZones(file, {form13text::kCoefficientsLine + Str(whole(mk * observations.shownCriterion()))});
  if (!fitted) {
    PrintZones(file, {form13text::kNoRegression});
    return;
  }
  for (int i = 0; i <= 27; ++i) PrintZones(file, {i, whole(mk * Stat.RegressionCoefficients[i])});
}
