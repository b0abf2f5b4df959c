// Whether the series in a plan's folder are the finished runs of the plan
// in force: line 3 of each series says with which velocity of the Solar
// System, speed of gravity, pressure-law coefficients and masses its run was
// made, and lines 1 to 3 of a run into a plan's folder also for which plan,
// over which span, with which step and masses it ran and how it ended
// (core/stat/SeriesHeader.h). A series made for another plan (an earlier one
// in the same folder), stopped before its end, or run otherwise than the
// plan's other runs must not give its shifts to this one.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/TextFile.h"
#include "core/stat/PlanState.h"
#include "core/stat/SeriesHeader.h"
#include "core/state/SharedState.h"
#include "science/sample/OrbitSample.h"

namespace sample {
namespace {

constexpr int kLastRun = 91;
constexpr int kLastFactor = 7;
// The masses that the plan's rows set (Venus and Jupiter, from X7 and X6):
// the factors compare them, the runs' settings do not.
constexpr int kVenus = 2;
constexpr int kJupiter = 5;
// Where the user sets each setting that the runs of a plan must share.
constexpr const char* kStartIsSet = "начало расчета задает форма 1 (\"Загрузить параметры на\")";
constexpr const char* kEndIsSet = "конец расчета задает форма 2 (\"эксперимент закончить в\")";
constexpr const char* kDirectionIsSet = "направление времени задает форма 2 (\"Вперед\" или \"Назад\")";
constexpr const char* kStepIsSet = "шаг решения задает форма 2 (\"Шаг решения, с\")";
constexpr const char* kStepDivisorIsSet =
    "уменьшение шага у перигелия задает форма 2 (поле после \"/\" под \"Шаг решения, с\")";
constexpr const char* kMassesAreSet =
    "массы тел задает форма 1 (\"Загрузить параметры на\"), прогон имитатора на форме 2 оставляет массы DE405";

// A value quoted in a message, cut to a readable length.
std::string readable(const std::string& value) {
  constexpr std::size_t kLongest = 60;  // characters
  std::size_t characters = 0;
  for (std::size_t at = 0; at < value.size(); ++at) {
    const bool insideACharacter = (static_cast<unsigned char>(value[at]) & 0xC0) == 0x80;
    if (!insideACharacter && characters++ == kLongest) return value.substr(0, at) + "…";
  }
  return value;
}

// The number a word writes, when it writes a finite one.
bool finiteNumber(const std::string& word, double& value) {
  try {
    value = CDbl(word);
  } catch (const std::exception&) {
    return false;
  }
  return std::isfinite(value);
}

// The labelled items of one header line, read in order, each searched for
// after the one before. The first item that cannot be read, its label
// missing or no value of its kind after it, is kept in `unreadable`.
class HeaderLine {
 public:
  HeaderLine(const std::string& line, int number, UnreadableField& unreadable)
      : line_(line), number_(number), unreadable_(unreadable) {}

  // The label itself; the next item is searched for after it.
  bool skipPast(const std::string& label) {
    const std::size_t at = line_.find(label, from_);
    if (at == std::string::npos) return missing(label);
    from_ = at + label.size();
    return true;
  }

  // The word after label: the text from the first character after the
  // label's blanks to the next blank (or the line's end). A word ending in
  // "=" is the label of the next item: the value of this one is missing.
  bool wordAfter(const std::string& label, std::string& word) {
    if (!skipPast(label)) return false;
    const std::size_t start = line_.find_first_not_of(' ', from_);
    if (start == std::string::npos) return refused(label, "");
    const std::size_t end = std::min(line_.find(' ', start), line_.size());
    if (line_[end - 1] == '=') return refused(label, "");
    from_ = end;
    word = line_.substr(start, end - start);
    return true;
  }

  // The finite number after label.
  bool numberAfter(const std::string& label, double& value) {
    std::string word;
    return wordAfter(label, word) && accepted(finiteNumber(word, value), label, word);
  }

  // The whole number least..most after label.
  bool wholeNumberAfter(const std::string& label, int least, int most, int& value) {
    std::string word;
    double number = 0;
    if (!wordAfter(label, word)) return false;
    if (!finiteNumber(word, number) || number < least || number > most || number != std::trunc(number))
      return refused(label, word);
    value = static_cast<int>(number);
    return true;
  }

  // The text between label and the next `until` (or the line's end when
  // `until` is ""), without the blanks around it.
  bool textAfter(const std::string& label, const std::string& until, std::string& text) {
    if (!skipPast(label)) return false;
    const std::size_t start = from_;
    const std::size_t stop = until.empty() ? line_.size() : line_.find(until, start);
    if (stop == std::string::npos) return missing(until);
    from_ = stop;
    text = line_.substr(start, stop - start);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return refused(label, "");
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    return true;
  }

  // valid, or else the value read after label is refused.
  bool accepted(bool valid, const std::string& label, const std::string& value) {
    return valid || refused(label, value);
  }

 private:
  bool missing(const std::string& label) {
    unreadable_ = {number_, label, false, ""};
    return false;
  }
  bool refused(const std::string& label, const std::string& value) {
    unreadable_ = {number_, label, true, value};
    return false;
  }

  const std::string& line_;
  int number_;
  UnreadableField& unreadable_;
  std::size_t from_ = 0;
};

// A margin for the last digits of a value that was computed from the row
// (a mass from its ratio and back) before it was cut.
double roundingMargin(double value) { return 1e-9 * std::max(1.0, std::fabs(value)); }

// The value written in full (15 significant digits) is the row's.
bool writtenInFull(double written, double value) {
  return std::fabs(written - value) <= 1e-12 * std::fabs(value);
}

// The value written cut toward zero to steps of `step` is the row's.
bool writtenCut(double written, double value, double step) {
  const double margin = roundingMargin(value);
  if (value >= 0) return value >= written - margin && value < written + step + margin;
  return value <= written + margin && value > written - step - margin;
}

// The whole number a date writes for its month or year: a few digits, with
// a minus sign before them for a year before year 1 (never before 0, which
// no date writes), from least to most.
bool wholeNumberOfDate(const std::string& text, int least, int most, int& value) {
  constexpr std::size_t kMostDigits = 6;  // more than a year of 16 bits has, fewer than an int holds
  const std::size_t digits = text.starts_with('-') ? 1 : 0;
  if (text.size() == digits || text.size() - digits > kMostDigits ||
      text.find_first_not_of("0123456789", digits) != std::string::npos)
    return false;
  value = std::stoi(text.substr(digits));
  if (digits == 1 && value == 0) return false;
  if (digits == 1) value = -value;
  return value >= least && value <= most;
}

// The years a date of the program can carry (its date procedures take
// years of 16 bits).
constexpr int kEarliestYear = -32768;
constexpr int kLatestYear = 32767;
// The days of each month in the longest of the calendars a run may write
// its start date in: the Julian and Gregorian months (February of 29 days
// in a leap year) and the Egyptian months of 30 days, whose month 12 takes
// the five extra days, from the calendar the observation and eclipse
// windows may leave in force.
constexpr std::array<int, 13> kLongestMonth{0, 31, 30, 31, 30, 31, 30, 31, 31, 30, 31, 30, 35};

// The start date as line 1 writes it, "01,50.01.1801": the day with its
// fraction, the month and the year, a date of the calendar. The day is
// written to hundredths, so that a day within its last minutes may be
// written as the next day's start ("32,00" for 31,997).
bool isStartDate(const std::string& word) {
  const std::size_t yearAt = word.rfind('.');
  if (yearAt == std::string::npos || yearAt == 0) return false;
  const std::size_t monthAt = word.rfind('.', yearAt - 1);
  double day = 0;
  int month = 0, year = 0;
  return monthAt != std::string::npos && wholeNumberOfDate(word.substr(yearAt + 1), kEarliestYear, kLatestYear, year) &&
         wholeNumberOfDate(word.substr(monthAt + 1, yearAt - monthAt - 1), 1, 12, month) &&
         finiteNumber(word.substr(0, monthAt), day) && day >= 1 && day <= kLongestMonth[month] + 1;
}

// Line 1: the start date, the end year, the direction and how the run
// ended.
bool readRunEnd(HeaderLine& line, RunRecord& record) {
  using namespace seriesheader;
  constexpr const char* kStartLabel = "начало";
  std::string state;
  return line.wordAfter(kStartLabel, record.start) &&
         line.accepted(isStartDate(record.start), kStartLabel, record.start) &&
         line.numberAfter(kEndYearLabel, record.endYear) && line.wordAfter(kDirectionLabel, record.direction) &&
         line.accepted(record.direction == directionWord(1) || record.direction == directionWord(-1), kDirectionLabel,
                       record.direction) &&
         line.textAfter(kRunStateLabel, "", state) &&
         line.accepted(runStateOfWord(state, record.state), kRunStateLabel, state);
}

// Line 2: the base step and its divisor near the perihelion.
bool readRunStep(HeaderLine& line, RunRecord& record) {
  return line.numberAfter("шаг решения", record.step) && line.numberAfter("у перигелия в", record.stepDivisor);
}

// Line 3 up to the masses: the factors of the run.
bool readFactors(HeaderLine& line, RunFactors& factors) {
  return line.numberAfter("VXsys=", factors.vx) && line.numberAfter("VYsys=", factors.vy) &&
         line.numberAfter("VZsys=", factors.vz) && line.numberAfter("Vgr=", factors.gravitySpeed) &&
         line.numberAfter("k1=", factors.k1) && line.numberAfter("k2=", factors.k2) &&
         line.numberAfter("m2=", factors.m2) && line.numberAfter("m5=", factors.m5);
}

// The factors of a plan's design as line 3 writes them, "X1 X4"; false
// for anything else.
bool readFactorList(const std::string& text, std::vector<int>& factors) {
  factors.clear();
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    if (word.size() != 2 || word[0] != 'X' || word[1] < '1' || word[1] > '0' + kLastFactor) return false;
    factors.push_back(word[1] - '0');
  }
  return true;
}

// Line 3 after the factors: the masses and the design of the plan.
bool readRunMassesAndPlan(HeaderLine& line, RunRecord& record) {
  using namespace seriesheader;
  if (!line.skipPast(kMassesLabel)) return false;
  for (int body = 0; body <= kLastBodyWithMass; ++body)
    if (!line.numberAfter(massLabel(body), record.masses[body])) return false;
  PlanDesign& design = record.design;
  std::string factors;
  return line.textAfter(kPlanTypeLabel, kFactorsLabel, design.type) &&
         line.accepted(isPlanTypeName(design.type), kPlanTypeLabel, design.type) &&
         line.textAfter(kFactorsLabel, kRunCountLabel, factors) &&
         line.accepted(readFactorList(factors, design.factors), kFactorsLabel, factors) &&
         line.wholeNumberAfter(kRunCountLabel, 0, kLastRun, design.runs);
}

// Whether lines 1 and 3 hold none of the fields that a run into a plan's
// folder writes after the start date and after the factors. A header cut
// before line 3 is of neither layout.
bool ofTheEarlierLayout(const std::vector<std::string>& header) {
  using namespace seriesheader;
  if (header.size() < 3) return false;
  for (const char* label : {kEndYearLabel, kDirectionLabel, kRunStateLabel})
    if (header[0].find(label) != std::string::npos) return false;
  for (const char* label : {kMassesLabel, kPlanTypeLabel, kFactorsLabel, kRunCountLabel})
    if (header[2].find(label) != std::string::npos) return false;
  return true;
}

// "в строке 1 не читается "конец= 1E999"", "в строке 3 нет "M7="".
std::string unreadableFieldText(const UnreadableField& field) {
  const std::string where = "в строке " + std::to_string(field.line);
  if (!field.found) return where + " нет \"" + field.label + "\"";
  return where + " не читается \"" + field.label + (field.value.empty() ? "" : " " + readable(field.value)) + "\"";
}

// The header lines of a series file that the plan checks read, lines 1 to
// 3, as many as the file holds; none when there is no series file (or it
// cannot be opened).
std::optional<std::vector<std::string>> runHeaderLines(const std::string& relativePath) {
  constexpr std::size_t kRecordLines = 3;
  const int file = FreeFile();
  try {
    Open(programPath(relativePath), OpenMode::Input, file);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  std::vector<std::string> header;
  try {
    while (header.size() < kRecordLines && !EndOfFile(file)) header.push_back(LineInput(file));
  } catch (const std::exception&) {
    // a line that cannot be read ends the header before it
  }
  Close(file);
  return header;
}

// A setting that the runs of one plan share (the masses that the plan's
// rows set aside), named for the user, with where it is set and its value
// in one run.
struct RunSetting {
  std::string name;
  const char* place;
  std::string value;
};

std::vector<RunSetting> runSettings(const RunRecord& run) {
  std::vector<RunSetting> settings = {{"начало расчета", kStartIsSet, run.start},
                                      {"конец расчета", kEndIsSet, Str(run.endYear)},
                                      {"направление времени", kDirectionIsSet, run.direction},
                                      {"шаг решения, сек", kStepIsSet, Str(run.step)},
                                      {"уменьшение шага у перигелия", kStepDivisorIsSet, Str(run.stepDivisor)}};
  for (int body = 0; body <= seriesheader::kLastBodyWithMass; ++body)
    if (body != kVenus && body != kJupiter)
      settings.push_back({"масса M" + std::to_string(body) + ", кг", kMassesAreSet, Str(run.masses[body])});
  return settings;
}

bool runAlike(const RunRecord& a, const RunRecord& b) {
  const std::vector<RunSetting> settingsA = runSettings(a), settingsB = runSettings(b);
  return std::equal(settingsA.begin(), settingsA.end(), settingsB.begin(),
                    [](const RunSetting& x, const RunSetting& y) { return x.value == y.value; });
}

// Every setting in which run a differs from run b, with both values and
// where each was found ("конец расчета: 1801 в этих сериях, 1802 в этом
// расчете; шаг решения, сек: ..."); the places where the user sets them
// are added to places, each once.
std::string settingsApart(const RunRecord& a, const std::string& inA, const RunRecord& b, const std::string& inB,
                          std::vector<std::string>& places) {
  const std::vector<RunSetting> settingsA = runSettings(a), settingsB = runSettings(b);
  std::string text;
  for (std::size_t i = 0; i < settingsA.size(); ++i) {
    const RunSetting &inRunA = settingsA[i], &inRunB = settingsB[i];
    if (inRunA.value == inRunB.value) continue;
    text += (text.empty() ? "" : "; ") + inRunA.name + ": " + readable(inRunA.value) + " " + inA + ", " +
            readable(inRunB.value) + " " + inB;
    if (std::find(places.begin(), places.end(), inRunA.place) == places.end()) places.emplace_back(inRunA.place);
  }
  return text;
}

// "конец расчета задает форма 2 (...); шаг решения задает форма 2 (...)".
std::string placesText(const std::vector<std::string>& places) {
  std::string text;
  for (const std::string& place : places) text += (text.empty() ? "" : "; ") + place;
  return text;
}

// "в серии № 7", "в сериях № 1, 2".
std::string inSeries(const std::vector<int>& runs) {
  return (runs.size() == 1 ? "в серии № " : "в сериях № ") + runList(runs);
}

// The runs in groups of the same settings, each group in the order of its
// runs, the groups in the order of their first runs.
std::vector<std::vector<std::size_t>> groupsAlike(const std::vector<std::pair<int, RunRecord>>& runs) {
  std::vector<std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    auto same = std::find_if(groups.begin(), groups.end(), [&](const std::vector<std::size_t>& group) {
      return runAlike(runs[group.front()].second, runs[i].second);
    });
    if (same == groups.end()) {
      groups.push_back({i});
    } else {
      same->push_back(i);
    }
  }
  return groups;
}

std::vector<int> experimentsOf(const std::vector<std::size_t>& group,
                               const std::vector<std::pair<int, RunRecord>>& runs) {
  std::vector<int> experiments;
  for (const std::size_t i : group) experiments.push_back(runs[i].first);
  return experiments;
}

// The runs of the plan in groups that share span, direction, step and
// masses: the largest group (the first of equal size) stands for the plan,
// and every run of the others is named, with every setting that parts each
// other group from it.
void compareRunSettings(const std::vector<std::pair<int, RunRecord>>& runs, PlanSeriesCheck& check) {
  const std::vector<std::vector<std::size_t>> groups = groupsAlike(runs);
  if (groups.size() < 2) return;
  const auto reference = std::max_element(
      groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
  for (const std::vector<std::size_t>& group : groups) check.settingGroups.push_back(experimentsOf(group, runs));
  check.referenceRuns = experimentsOf(*reference, runs);
  const auto& [referenceRun, referenceRecord] = runs[reference->front()];
  std::vector<std::string> places;
  for (auto group = groups.begin(); group != groups.end(); ++group) {
    if (group == reference) continue;
    for (const std::size_t i : *group) check.faults.emplace_back(SeriesFault::OtherRunSetting, runs[i].first);
    const auto& [run, record] = runs[group->front()];
    check.settingDifference +=
        (check.settingDifference.empty() ? "" : "; ") +
        settingsApart(record, inSeries({run}), referenceRecord, inSeries({referenceRun}), places);
  }
  check.settingPlaces = placesText(places);
}

// "X1, X4": the factors of the design.
std::string factorList(const PlanDesign& design) {
  std::string factors;
  for (const int f : design.factors) factors += (factors.empty() ? "X" : ", X") + std::to_string(f);
  return factors;
}

// The steps on the optimisation window that build a plan of the design
// and take the levels of plan number `plan`, after "на форме 15".
std::string buildingSteps(const PlanDesign& design, int plan) {
  return "отметьте только факторы " + factorList(design) + ", выберите \"" + design.type +
         "\", нажмите \"1-Создать план\", затем \"2-Загрузить параметры плана №\" (" + Str(plan) + ")";
}

}  // namespace

std::string runList(const std::vector<int>& runs) {
  std::string text;
  for (const int run : runs) text += (text.empty() ? "" : ", ") + std::to_string(run);
  return text;
}

std::string modelSeriesPath(int plan, int body, int run) {
  const std::string b = Str(body);
  return "\\Plan" + Str(plan) + "\\Txt" + b + "\\Celvan" + b + "Ras" + Str(run) + ".txt";
}

bool readRunFactors(const std::string& line, RunFactors& factors) {
  UnreadableField unreadable;
  HeaderLine third(line, 3, unreadable);
  return readFactors(third, factors);
}

std::string factorsDiffer(const RunFactors& written, const OptimisationRow& row) {
  const auto differs = [](const char* label, double inSeries, double inPlan) {
    return std::string(label) + "= " + Str(inSeries) + " в серии, " + Str(inPlan) + " в плане";
  };
  if (!writtenInFull(written.vx, row[1])) return differs("VXsys", written.vx, row[1]);
  if (!writtenInFull(written.vy, row[2])) return differs("VYsys", written.vy, row[2]);
  if (!writtenInFull(written.vz, row[3])) return differs("VZsys", written.vz, row[3]);
  if (!writtenCut(written.gravitySpeed, row[4], 0.01)) return differs("Vgr", written.gravitySpeed, row[4]);
  if (!writtenInFull(written.k1, row[5])) return differs("k1", written.k1, row[5]);
  if (written.k2 != 0 && !writtenInFull(written.k2, row[5])) return differs("k2", written.k2, row[5]);
  if (!writtenCut(written.m5, row[6], 0.001)) return differs("m5", written.m5, row[6]);
  if (!writtenCut(written.m2, row[7], 1)) return differs("m2", written.m2, row[7]);
  return "";
}

bool readRunRecord(const std::vector<std::string>& header, RunRecord& record, UnreadableField& unreadable) {
  unreadable = {};
  std::vector<std::string> lines = header;
  lines.resize(std::max<std::size_t>(lines.size(), 3));  // the lines a header cut short lacks read as empty
  HeaderLine first(lines[0], 1, unreadable), second(lines[1], 2, unreadable), third(lines[2], 3, unreadable);
  if (ofTheEarlierLayout(header)) {
    readFactors(third, record.factors);  // a factor it cannot read makes it a damaged header
    return false;
  }
  return readRunEnd(first, record) && readRunStep(second, record) && readFactors(third, record.factors) &&
         readRunMassesAndPlan(third, record);
}

PlanDesign designInForce() {
  PlanDesign design;
  design.type = seriesheader::planTypeName(Stat.PlanType);
  design.factors = planstate::factorsInForce();
  design.runs = Stat.RunCount;
  return design;
}

std::string designText(const PlanDesign& design) {
  return design.type + " по факторам " + factorList(design) + " (экспериментов: " + std::to_string(design.runs) + ")";
}

std::string seriesFaultText(SeriesFault fault) {
  switch (fault) {
    case SeriesFault::Running: return ": расчет не окончен (идет сейчас или прерван закрытием программы)";
    case SeriesFault::Stopped: return ": расчет остановлен до года окончания";
    case SeriesFault::Failed: return ": расчет прерван ошибкой";
    case SeriesFault::EarlierLayout:
      return ": серия записана прежней версией программы, в ней нет отметки об окончании расчета";
    case SeriesFault::Missing: return ": нет серии или в ее заголовке нет этих данных";
    case SeriesFault::DamagedHeader: return ": заголовок серии испорчен";
    case SeriesFault::OtherDesign:
    case SeriesFault::OtherFactors:
    case SeriesFault::OtherRunSetting: break;
  }
  return "";
}

std::vector<int> PlanSeriesCheck::runsOf(SeriesFault fault) const {
  std::vector<int> runs;
  for (const auto& [kind, run] : faults)
    if (kind == fault) runs.push_back(run);
  std::sort(runs.begin(), runs.end());
  runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
  return runs;
}

PlanSeriesCheck PlanSeriesCheck::ofAnotherPlanOnly() const {
  PlanSeriesCheck check = *this;
  std::erase_if(check.faults, [](const auto& fault) {
    return fault.first != SeriesFault::OtherDesign && fault.first != SeriesFault::OtherFactors &&
           fault.first != SeriesFault::OtherRunSetting && fault.first != SeriesFault::DamagedHeader;
  });
  return check;
}

namespace {

// The series of experiment e in the folder of plan number `plan`, planet
// `body`, checked against its row and the design of the plan in force: its
// faults added to check, and its record when it is a run of a plan of this
// design.
std::optional<RunRecord> runOfThePlan(int plan, int body, int e, PlanSeriesCheck& check) {
  const std::optional<std::vector<std::string>> header = runHeaderLines(modelSeriesPath(plan, body, e));
  if (!header) {
    check.faults.emplace_back(SeriesFault::Missing, e);
    return std::nullopt;
  }
  RunRecord record;
  UnreadableField unreadable;
  if (!readRunRecord(*header, record, unreadable)) {
    if (unreadable.line == 0) {
      check.faults.emplace_back(SeriesFault::EarlierLayout, e);
    } else {
      check.faults.emplace_back(SeriesFault::DamagedHeader, e);
      check.damagedHeaders.emplace_back(e, unreadable);
    }
    return std::nullopt;
  }
  if (!(record.design == check.planDesign)) {
    if (check.runsOf(SeriesFault::OtherDesign).empty()) check.designOfSeries = record.design;
    check.faults.emplace_back(SeriesFault::OtherDesign, e);
    return std::nullopt;
  }
  OptimisationRow row{};
  for (int p = 1; p <= kLastFactor; ++p) row[p] = planstate::naturalValue(p, e);
  const std::string difference = factorsDiffer(record.factors, row);
  if (!difference.empty()) {
    if (check.firstDifference.empty()) check.firstDifference = "№ " + std::to_string(e) + ": " + difference;
    check.faults.emplace_back(SeriesFault::OtherFactors, e);
  }
  if (record.state == seriesheader::RunState::Running) check.faults.emplace_back(SeriesFault::Running, e);
  if (record.state == seriesheader::RunState::Stopped) check.faults.emplace_back(SeriesFault::Stopped, e);
  if (record.state == seriesheader::RunState::Failed) check.faults.emplace_back(SeriesFault::Failed, e);
  return record;
}

int runsOfThePlanInForce() { return std::clamp(static_cast<int>(Stat.RunCount), 0, kLastRun); }

// The ways to make runs in groups of their own settings one plan: each
// group's settings given to the runs of the others, or every experiment
// run anew; with where the settings that part them are set.
std::string waysToRunAlike(const std::vector<std::vector<int>>& groups, int runs, const std::string& places) {
  std::string ways;
  for (const std::vector<int>& group : groups) {
    std::vector<int> others;
    for (const std::vector<int>& other : groups)
      if (&other != &group) others.insert(others.end(), other.begin(), other.end());
    std::sort(others.begin(), others.end());
    ways += (ways.empty() ? "" : ", или ") + std::string("эксперименты № ") + runList(others) +
            " с датами, шагом и массами серий № " + runList(group);
  }
  return "Чтобы все серии плана были выполнены одинаково, выполните заново (\"4-1\" на форме 15) " + ways +
         ", или все эксперименты плана (\"4-1\" с 1 по " + std::to_string(runs) + "): " + places + ".";
}

}  // namespace

PlanSeriesCheck checkPlanSeries(int plan, int body) {
  PlanSeriesCheck check;
  check.planDesign = designInForce();
  std::vector<std::pair<int, RunRecord>> runsOfThePlan;
  for (int e = 1; e <= runsOfThePlanInForce(); ++e)
    if (const std::optional<RunRecord> record = runOfThePlan(plan, body, e, check)) runsOfThePlan.emplace_back(e, *record);
  compareRunSettings(runsOfThePlan, check);
  return check;
}

std::string keptSeriesRefusal(int plan, int body, int first, int last, const RunRecord& run) {
  PlanSeriesCheck check;
  check.planDesign = designInForce();
  std::vector<std::pair<int, RunRecord>> kept;
  for (int e = 1; e <= runsOfThePlanInForce(); ++e) {
    if (e >= first && e <= last) continue;
    const std::optional<RunRecord> record = runOfThePlan(plan, body, e, check);
    const bool finished = record && std::none_of(check.faults.begin(), check.faults.end(),
                                                 [e](const auto& fault) { return fault.second == e; });
    if (finished) kept.emplace_back(e, *record);
  }
  // Each group of the kept series that differs from this run, with every
  // setting that parts them; "этих сериях" when they are a single group.
  const std::vector<std::vector<std::size_t>> groups = groupsAlike(kept);
  std::vector<int> differing;
  std::string settings;
  std::vector<std::string> places;
  for (const std::vector<std::size_t>& group : groups) {
    const RunRecord& record = kept[group.front()].second;
    if (runAlike(record, run)) continue;
    const std::vector<int> experiments = experimentsOf(group, kept);
    differing.insert(differing.end(), experiments.begin(), experiments.end());
    settings += (settings.empty() ? "" : "; ") +
                settingsApart(record, groups.size() == 1 ? "в этих сериях" : inSeries(experiments), run,
                              "в этом расчете", places);
  }
  if (differing.empty()) return "";
  std::sort(differing.begin(), differing.end());
  const std::string experiments = first == last ? "Эксперимент № " + std::to_string(first) + " плана № " + Str(plan) +
                                                      " не начат"
                                                : "Эксперименты плана № " + Str(plan) + " с № " +
                                                      std::to_string(first) + " по № " + std::to_string(last) +
                                                      " не начаты";
  const std::string refusal = experiments + ": готовые серии экспериментов № " + runList(differing) + " по планете № " +
                              Str(body) + " выполнены с другими датами, шагом или массами тел (" + settings +
                              "), и вместе с ними эти серии не дадут одного плана.\r\n";
  const std::string allAnew = "выполните все эксперименты плана (\"4-1\" с 1 по " +
                              std::to_string(runsOfThePlanInForce()) + "): их серии будут получены заново";
  // Settings taken from the kept series make this run one of them only
  // when those series themselves are alike.
  if (groups.size() == 1)
    return refusal + "Задайте то же, что в этих сериях (" + placesText(places) + "), или " + allAnew + ".";
  return refusal + "Готовые серии плана и между собой выполнены не одинаково: " + allAnew +
         " с тем, что задано сейчас (" + placesText(places) + ").";
}

std::string planSeriesRefusal(const PlanSeriesCheck& check, int plan, int body) {
  if (check.passed()) return "";
  std::string text = "Серии расчета плана № " + Str(plan) + " по планете № " + Str(body) +
                     " не все получены по действующему плану:";
  const auto line = [&](SeriesFault fault, const std::string& what) {
    const std::vector<int> runs = check.runsOf(fault);
    if (!runs.empty()) text += "\r\nэксперименты № " + runList(runs) + what;
  };
  line(SeriesFault::OtherDesign, " выполнены по другому плану: " + designText(check.designOfSeries) +
                                     ", а действующий план " + designText(check.planDesign));
  line(SeriesFault::OtherFactors, " выполнены с другими скоростью системы, Vgr, k1, k2 или массами, чем в строках плана (" +
                                      check.firstDifference + ")");
  line(SeriesFault::OtherRunSetting, " выполнены с другими датами, шагом или массами тел, чем эксперименты № " +
                                         runList(check.referenceRuns) + " (" + check.settingDifference + ")");
  for (const auto& [run, field] : check.damagedHeaders)
    text += "\r\nэксперимент № " + std::to_string(run) + ": заголовок серии " + modelSeriesPath(plan, body, run) +
            " испорчен: " + unreadableFieldText(field);
  for (const SeriesFault fault : {SeriesFault::Running, SeriesFault::Stopped, SeriesFault::Failed,
                                  SeriesFault::EarlierLayout, SeriesFault::Missing})
    line(fault, seriesFaultText(fault));

  const std::vector<int> otherDesign = check.runsOf(SeriesFault::OtherDesign);
  if (!otherDesign.empty())
    text += "\r\nЧтобы взять серии экспериментов № " + runList(otherDesign) + ", составьте их план: на форме 15 " +
            buildingSteps(check.designOfSeries, plan) + ".";
  if (!check.runsOf(SeriesFault::OtherFactors).empty())
    return text + "\r\nВыполните эти эксперименты по действующему плану или загрузите план, по которому они выполнены.";
  if (check.faults.size() == otherDesign.size()) return text;
  if (!otherDesign.empty()) return text + "\r\nИли выполните все эксперименты действующего плана (\"4-1\" на форме 15).";
  if (check.runsOf(SeriesFault::OtherRunSetting).empty())
    return text + "\r\nВыполните эти эксперименты по действующему плану (\"4-1\" на форме 15).";
  return text + "\r\n" + waysToRunAlike(check.settingGroups, runsOfThePlanInForce(), check.settingPlaces);
}

namespace {

// The record of the series of run `run` of plan number `plan`, planet
// `body`; false when there is no such series or its header does not record
// its run whole.
bool recordOfSeries(int plan, int body, int run, RunRecord& record) {
  UnreadableField unreadable;
  try {
    return readRunRecord(readSeriesHeader(modelSeriesPath(plan, body, run)), record, unreadable);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int runsOfThePlanOfSeries(int plan, int body, int run) {
  RunRecord record;
  if (!recordOfSeries(plan, body, run, record)) return 0;
  return record.design.runs;
}

std::string planStepsOfSeries(int plan, int body) {
  RunRecord record;
  if (!recordOfSeries(plan, body, 1, record))
    return "Серии плана № " + Str(plan) + " выполнены по плану формы 15: на ней (кнопка \"К плану\") отметьте его "
           "факторы, нажмите \"1-Создать план\", затем \"2-Загрузить параметры плана №\" (" + Str(plan) + ").";
  return "Серии плана № " + Str(plan) + " по планете № " + Str(body) + " выполнены по плану " +
         designText(record.design) + ": на форме 15 (кнопка \"К плану\") " + buildingSteps(record.design, plan) + ".";
}

std::string seriesDigest(const std::string& relativePath) {
  std::ifstream in(programPath(relativePath), std::ios::binary);
  if (!in) return "";
  // FNV-1a over the bytes of the file.
  uint64_t digest = 14695981039346656037ULL;
  char buffer[1 << 14];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      digest ^= static_cast<unsigned char>(buffer[i]);
      digest *= 1099511628211ULL;
    }
  }
  if (in.bad()) return "";
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}

}  // namespace sample
