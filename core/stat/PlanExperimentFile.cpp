#include "core/stat/PlanExperimentFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Constants.h"
#include "core/runtime/DecimalNumber.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/TextFile.h"
#include "core/stat/PlanExperimentRanges.h"
#include "core/state/SharedState.h"
#include "core/time/TimeConstants.h"
#include "core/time/TimeScales.h"

namespace planexperiment {

namespace {

using astro::kMetresPerKilometre;
constexpr int kMeanLongitude = 7;

// The lines of the head that the load takes: the title, the start date,
// the last year and the mean Julian Day of the observations, parameter i
// on line 4 + i, then the velocity, the precession rate and the weight.
// Lines 2, 4 and 14 are captions.
constexpr int kTitleLine = 1;
constexpr int kDatesLine = 3;
constexpr int kLevelsCaptionLine = 4;
constexpr int kVelocityLine = 15;
constexpr int kHeadLines = 15;

constexpr const char* kCoefficientsMark = " (уровни X2...X9 - коэффициенты возмущений от планеты №";

// Why the head is refused, naming its line and field.
struct RefusedHead {
  std::string why;
};

// A comma between two digits ("227943,794"): a number written with a
// decimal comma, which the file never holds. It stays inside its field, so
// that the field is refused by name instead of read as two numbers.
bool decimalComma(const std::string& line, std::size_t at) {
  const auto digit = [&line](std::size_t i) { return i < line.size() && line[i] >= '0' && line[i] <= '9'; };
  return line[at] == ',' && at > 0 && digit(at - 1) && digit(at + 1);
}

// The number fields of a line, split as list input splits them: at blanks
// and at commas, an empty field between two commas included; a decimal
// comma splits nothing.
std::vector<std::string> numberFields(const std::string& line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && blank(line[at])) ++at;
    if (at == line.size()) return fields;
    const std::size_t start = at;
    while (at < line.size() && !blank(line[at]) && (line[at] != ',' || decimalComma(line, at))) ++at;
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
planrange::ValueCheck wholeWithin(const planrange::Range& range) {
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
        throw RefusedHead{named(field) + ": \"" + fields[f] + "\" - не число" +
                          (fields[f].find(',') == std::string::npos ? "" : " (дробную часть в файле отделяет точка)")};
      numbers_.push_back(scan.value);
    }
  }

  // Field `field` (from 1) as the file holds it.
  double number(int field) const { return numbers_[field - 1]; }

  // Field `field` in the units of its box, the file holding it in units
  // `perBoxUnit` times smaller; refused when `check` refuses it there.
  double value(int field, double perBoxUnit, const planrange::ValueCheck& check) const {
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
void readDates(const std::vector<std::string>& lines, int16_t calendar, Head& head) {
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
  dates.value(5, mk, planrange::within({-timeconst::kLargestRunJulianDay, timeconst::kLargestRunJulianDay}));
  head.meanJulianDay = dates.number(5) / mk;
}

// Line 4 + i: parameter i, its zero level, interval and optima, each in
// the range the boxes take.
void readParameter(const std::vector<std::string>& lines, int i, planrange::LevelUse use, Head& head) {
  const double mk = Main.MK;
  const std::array<std::string, 4> box = planrange::rowBoxNames(i);
  const NumberLine row(lines, kLevelsCaptionLine + i, {"номер параметра", box[0], box[1], box[2], box[3]});
  row.value(1, 1, [i](double number) { return number == i ? "" : "должно быть " + std::to_string(i); });
  // Row 1 in km, its box in thousand km; the other zero levels in
  // billionths (the mean longitude in millionths), their other numbers in
  // millionths.
  const double levelUnits = i == 1 ? 1000 : mk * zeroLevelScale(i);
  const double otherUnits = i == 1 ? 1000 : mk;
  const double zero = row.value(2, levelUnits, planrange::within(planrange::levelRange(i, use)));
  row.value(3, otherUnits, [&](double interval) { return planrange::levelsBeyondRange(i, use, zero, interval); });
  row.value(4, mk, planrange::within(planrange::codedOptimumRange()));
  row.value(5, otherUnits, planrange::within(planrange::optimumRange(i)));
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
void readVelocityAndWeight(const std::vector<std::string>& lines, Head& head) {
  const double mk = Main.MK;
  const NumberLine line(lines, kVelocityLine,
                        {"VXsys", "VYsys", "VZsys", planrange::kPrecessionBox, "вес точки плана"});
  const planrange::ValueCheck velocity = planrange::within(planrange::velocityRange());
  for (int axis = 1; axis <= 3; ++axis) line.value(axis, kMetresPerKilometre, velocity);
  line.value(4, mk, planrange::within(planrange::precessionRange()));
  line.value(5, mk, planrange::within(planrange::weightRange()));
  head.vx = line.number(1);
  head.vy = line.number(2);
  head.vz = line.number(3);
  head.precession = line.number(4) / mk;
  head.weight = line.number(5) / mk;
}

}  // namespace

double zeroLevelScale(int parameter) { return parameter == kMeanLongitude ? 1 : 1000; }

std::string coefficientsMark(int perturber) { return kCoefficientsMark + std::to_string(perturber) + ")"; }

int markedPerturber(const std::string& title) {
  for (int perturber = 1; perturber <= 2; ++perturber)
    if (title.find(coefficientsMark(perturber)) != std::string::npos) return perturber;
  return 0;
}

std::vector<std::string> headLines(int file) {
  std::vector<std::string> lines;
  while (static_cast<int>(lines.size()) < kHeadLines && !EndOfFile(file)) lines.push_back(LineInput(file));
  return lines;
}

// The zero level of each row is checked as the quantity the file says it
// is (levelUseInFile).
std::string readHead(const std::vector<std::string>& lines, int16_t calendar, Head& head) {
  Head read;
  try {
    read.title = fileLine(lines, kTitleLine);
    readDates(lines, calendar, read);
    const bool coefficients = markedPerturber(read.title) != 0;
    for (int i = 1; i <= 9; ++i) readParameter(lines, i, planrange::levelUseInFile(i, coefficients), read);
    readVelocityAndWeight(lines, read);
  } catch (const RefusedHead& refused) {
    return refused.why;
  }
  head = read;
  return "";
}

}  // namespace planexperiment
