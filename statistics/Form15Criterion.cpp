// "3-Загрузить наблюдаемые вековые смещения параметров орбит планет" and
// "4-2- Рассчитать критерий оптимизации по данным": the observed shifts of
// the planets, and the criterion of every experiment of the plan, either
// from the test function of the plan itself or from the model shift files
// of the runs compared with the observed shifts.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFiles.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TextFile.h"
#include "core/stat/PlanRefusals.h"
#include "core/stat/PlanState.h"
#include "core/stat/ScaledNumbers.h"
#include "core/stat/ShiftFiles.h"
#include "core/stat/Stat.h"
#include "core/state/SharedState.h"
#include "science/sample/OrbitSample.h"
#include "statistics/Form15.h"
#include "statistics/Form15Texts.h"
#include "statistics/Form6Texts.h"
#include "ui/EventDispatch.h"
#include "ui/ScrolledPicture.h"

namespace {

constexpr int kPlanetRows = 10;  // rows of the observed file read: the Moon's row 11 is not
constexpr int kCoefficientSlots = 27;
constexpr double kPercent = 100;

// The listing of an observed row: label and mask of each shift.
constexpr const char* kShiftLabels[kShiftCount + 1] = {"",
                                                       "    dAlfaP100  = ",
                                                       "    dAlfaU100  = ",
                                                       "    dBetta100  = ",
                                                       "    dEks100  = ",
                                                       "    dRsr100  = ",
                                                       "    dW100  = "};
constexpr const char* kShiftMasks[kShiftCount + 1] = {"",         "0000.0000", "0000.0000", "000.00000",
                                                      "000.0000", "0000.0000", "000.0000"};

std::string observedRowLine(double number, const ShiftRow& shifts) {
  std::string line = Str(number);
  for (int s = 1; s <= kShiftCount; ++s)
    line += kShiftLabels[s] + Format(truncateDecimals(shifts[s], 4), kShiftMasks[s]);
  return line;
}

enum class CriterionKind { Value, Deviation, SquaredDeviation, AbsoluteDeviation };

// One term of the criterion: a value against its reference, weighted in per
// cent. The test function's y against Yopt with weight 100 gives the test
// option's criterion; a model shift against the observed one, the model's.
double criterionTerm(CriterionKind kind, double value, double reference, double weight) {
  switch (kind) {
    case CriterionKind::Value:
      return value * weight / kPercent;
    case CriterionKind::Deviation:
      return (value - reference) * weight / std::fabs(reference) / kPercent;
    case CriterionKind::SquaredDeviation: {
      const double relative = (value - reference) * weight / reference / kPercent;
      return relative * relative;
    }
    case CriterionKind::AbsoluteDeviation:
      return std::fabs((value - reference) / reference) * weight / kPercent;
  }
  return 0;
}

void updateExtremes(double criterion) {
  if (criterion > Main.MaxValue) Main.MaxValue = criterion;
  if (criterion < Main.MinValue) Main.MinValue = criterion;
}

}  // namespace

// The folder of the source chosen in Frame5: "\NEW", "\JPL" or "\Ser".
std::string Form15::chosenObservedFolder() const {
  return Option11.Value() ? "\\JPL" : Option12.Value() ? "\\Ser" : "\\NEW";
}

// Command4_Click: the observed shift file of the source chosen in Frame5,
// planets 1..10, listed at the top of the picture.
// Writes:   once the file is read whole, Main.FilePath (the file read),
//           Main.ImitatorFolder and ObservedShifts(1..10, 1..6), and the
//           window counts them as loaded from that source
// Notes:    Titles "Celvan7m": "Не могу найти файл " & path; "Ошибка при
//           чтении данных из файла " & path. A file that cannot be read
//           whole changes nothing: the shifts loaded before stay loaded,
//           with their source and their file.
void Form15::Command4_Click() {
  const std::string folder = chosenObservedFolder();
  const std::string path = observedShiftFileName(folder);
  std::string title;
  std::array<double, kPlanetRows + 1> numbers{};
  ObservedShiftRows read{folder, {}};
  if (!readProgramFile(
          path, {"Не могу найти файл " + path, "Ошибка при чтении данных из файла " + path, form15text::kTitle7m},
          [&](int file) {
            title = LineInput(file);
            LineInput(file);
            for (int i = 1; i <= kPlanetRows; ++i) read.rows[i] = readShiftRow(file, numbers[i]);
          }))
    return;
  observedShifts_ = read;
  Main.FilePath = path;
  Main.ImitatorFolder = folder;
  for (int i = 1; i <= kPlanetRows; ++i)
    for (int s = 1; s <= kShiftCount; ++s) Main.ObservedShifts(i, s) = read.rows[i][s];
  listObservedShifts(title, numbers);
}

// The title of the file, the heading of the columns and a line per planet,
// with the number its row holds.
void Form15::listObservedShifts(const std::string& title, const std::array<double, kPlanetRows + 1>& numbers) {
  const double top = layout_.height;
  scrolled::printAt(Picture1, 1.6, top, title);
  scrolled::printAt(Picture1, 0.2, top - 1,
                    "№ планеты      перигелий        угол восходящего узла       наклон орбиты"
                    "               эксцентриситет    большая полуось эллипса    угловая скорость");
  for (int i = 1; i <= kPlanetRows; ++i)
    scrolled::printAt(Picture1, 0.5, top - 1 - i / 2.0, observedRowLine(numbers[i], observedShifts_.rows[i]));
}

// "" when the observed shifts of the source chosen are loaded and the
// shared observed shifts still hold them as read (bit for bit: a value that
// is no number is still the one read); otherwise the refusal naming the
// source and its file.
std::string Form15::refusalOfObservedShifts() const {
  const std::string folder = chosenObservedFolder();
  const std::string path = observedShiftFileName(folder);
  if (observedShifts_.folder.empty()) return form15text::loadObservedShifts(folder, path, "");
  if (observedShifts_.folder != folder)
    return form15text::loadObservedShifts(folder, path, form15text::otherSourceLoaded(observedShifts_.folder));
  for (int i = 1; i <= kPlanetRows; ++i)
    for (int s = 1; s <= kShiftCount; ++s)
      if (std::bit_cast<uint64_t>(Main.ObservedShifts(i, s)) != std::bit_cast<uint64_t>(observedShifts_.rows[i][s]))
        return form15text::loadObservedShifts(folder, path, form15text::kObservedShiftsChanged);
  return "";
}

// Command10_Click: the criterion of experiments 1..RunCount, its extremes
// and scale, printed beside the plan table and plotted above the axis.
// Reads:    Option5/Option6, the kind in Frame9; test: the plan; model: the
//           plan number in Text4, the ticked planets Check1 and parameters
//           Check2, the model shift files of that plan, ObservedShifts,
//           ShiftWeights
// Writes:   Stat.Criterion, Main.MaxValue, MinValue, MP, Text1, Text2;
//           RegressionCoefficients(0..27) = 1; test: Text11, Text12,
//           ZeroLevels and VariationIntervals of the plan factors (0 and 1),
//           Yopt; model: Main.FilePath, Stat.LastRun, ModelShifts
// Notes:    A refusal changes nothing: this window, Main and Stat stay as
//           the press found them. Refused while another window's plan (or
//           none) is in force. Model option: refused while the observed
//           shifts of the source chosen in Frame5 are not loaded ("3-"),
//           naming the source and its file; for a plan number that is no
//           number; for a series of a ticked planet in the plan's folder
//           missing, or not a finished run of the plan (another design,
//           other factors than its row, another span, step or masses than
//           the plan's other runs, stopped, ended by an error, of the
//           earlier layout), with a message naming those experiments and
//           what to do (nothing read or deleted); for a shift of a ticked
//           parameter not fitted from the series now in the folder,
//           saying how the statistics window fits them again; for a model
//           shift file that cannot be read ("Ошибка чтения данных из файла"
//           CR LF its path) or whose count differs from the plan's ("К-во
//           экспериментов в плане не равно к-ву в файле " CR LF path); and
//           for a criterion that would be no finite number, naming the
//           experiment, the planet and the parameter (an observed shift of
//           0 under a relative kind). Every criterion of the plan is
//           forgotten first, and the fit with it; a criterion computed is
//           kept for the plan. Criteria equal in every experiment are kept
//           and cannot be plotted: a message says so ("Celvan7"). Test
//           option: any fault "Ошибка при обработке данных" ("Celvan7m"),
//           and no criterion that is not a finite number is kept. What was
//           computed before a fault stays; the optimum boxes, which showed
//           the optimum of criteria no longer kept, show none.
void Form15::Command10_Click() {
  // The checks read into the press's own copy and change nothing shared:
  // a refused press leaves this window, Main and Stat as it found them
  // without keeping them, and the files it reads are closed before it ends.
  ModelCriteria model;
  if (!criterionAccepted(model)) return;
  if (!computeCriterion(model)) showNoOptimum();
}

// The checks of "4-2": true when it may go on, with the model option's
// shifts read and its criterion of every experiment computed and checked;
// false after the message.
bool Form15::criterionAccepted(ModelCriteria& model) {
  return !planstate::refused(planstate::refusalOfAnotherPlan(planstate::Builder::OptimisationPlan),
                             form15text::kTitle7) &&
         (Option5.Value() || modelCriterionAccepted(model));
}

// The criterion of every experiment, after every criterion of the plan and
// its fit were forgotten: the test's, or the model's shifts and criteria
// accepted, taken, kept and plotted; false when it failed (after the
// message).
bool Form15::computeCriterion(const ModelCriteria& model) {
  Main.MaxValue = -Main.MK;
  Main.MinValue = Main.MK * Main.MK;
  for (int i = 0; i <= kCoefficientSlots; ++i) Stat.RegressionCoefficients[i] = 1;
  planstate::forgetFit();
  planstate::forgetCriteria();
  if (Option5.Value()) {
    return withErrorTrap("Ошибка при обработке данных", form15text::kTitle7m, [this] {
      computeTestCriterion();
      showCriterionScale();
      drawCriterion();
    });
  }
  takeModelShifts(model);
  const planstate::Ticket planOfTheSeries = planstate::inForce();
  for (int e = 1; e <= Stat.RunCount; ++e) {
    planstate::keepCriterion(planOfTheSeries, e, model.criteria[e], planstate::CriterionKind::ModelShifts);
    updateExtremes(model.criteria[e]);
  }
  return plotCriterion();
}

namespace {

CriterionKind chosenKind(const Form15& form) {
  if (form.Option18.Value()) return CriterionKind::Value;
  if (form.Option19.Value()) return CriterionKind::Deviation;
  if (form.Option20.Value()) return CriterionKind::SquaredDeviation;
  return CriterionKind::AbsoluteDeviation;
}

// The caption of the kind chosen in "критерий брать как".
std::string kindCaption(const Form15& form) {
  for (const ui::OptionButton* kind : {&form.Option18, &form.Option19, &form.Option20})
    if (kind->Value()) return kind->Caption();
  return form.Option21.Caption();
}

}  // namespace

// The test option: the plan factors become coded (zero level 0, interval
// 1), and the criterion of experiment e is the test function, the quadratic
// with every coefficient 1, at the plan point of e, against Yopt. A
// criterion that is no finite number (Yopt 0 under a relative kind) is a
// fault: it is not kept.
void Form15::computeTestCriterion() {
  const int k = Stat.Nf;
  for (int j = 1; j <= k; ++j) {
    const int f = Stat.FactorIndex[j];
    Text11[f].setText("0");
    Text12[f].setText("1");
    Stat.ZeroLevels[f] = 0;
    Stat.VariationIntervals[f] = 1;
  }
  planstate::levelsWrittenBy(planstate::Builder::OptimisationPlan);
  const CriterionKind kind = chosenKind(*this);
  const planstate::Ticket levelsOfTheTest = planstate::inForce();
  for (int e = 1; e <= Stat.RunCount; ++e) {
    for (int j = 1; j <= k; ++j) Main.X[j] = Stat.PlanMatrix(j, e);
    Stat.RunIndex = static_cast<int16_t>(e);
    EvaluateRegression();
    const double criterion = criterionTerm(kind, Main.Z[e], Stat.Yopt, kPercent);
    if (!std::isfinite(criterion)) throw RuntimeError(ErrorCode::Overflow, "a test criterion that is no number");
    planstate::keepCriterion(levelsOfTheTest, e, criterion, planstate::CriterionKind::PlanTest);
    updateExtremes(criterion);
  }
}

// The model option, over the plan number the window shows: the series and
// shifts of the plan's runs checked and read, the criterion of every
// experiment computed and checked; false after the message.
bool Form15::modelCriterionAccepted(ModelCriteria& model) {
  return !planstate::refused(refusalOfObservedShifts(), form15text::kTitle7) &&
         readBox("номер плана", [&] { model.plan = CInt(Text4.Text()); }) && seriesAreOfThePlan(model.plan) &&
         readModelShifts(model) && shiftsAreOfTheSeries(model.plan) &&
         !planstate::refused(modelCriteria(model), form15text::kTitle7);
}

// The series of the runs of every ticked planet in the folder of the plan
// are this plan's finished runs (no series of an earlier plan, of a stopped
// run or of a run made otherwise than the others gives its shifts to this
// one); false after the message naming the experiments whose series are
// not.
bool Form15::seriesAreOfThePlan(int plan) {
  for (int p = 1; p <= kPlanetRows; ++p) {
    if (Check1[p].Value() != 1) continue;
    const sample::PlanSeriesCheck check = sample::checkPlanSeries(plan, p);
    if (planstate::refused(sample::planSeriesRefusal(check, plan, p), form15text::kTitle7)) return false;
  }
  return true;
}

// The model shift file of every ticked planet, each refused when its count
// of experiments is not the plan's. False (after the message) on a refusal
// or a fault.
bool Form15::readModelShifts(ModelCriteria& model) {
  for (int p = 1; p <= kPlanetRows; ++p) {
    if (Check1[p].Value() != 1) continue;
    const std::string path = modelShiftFileName(model.plan, p);
    const std::string failed = "Ошибка чтения данных из файла\r\n" + path;
    std::vector<ShiftRow> rows;
    bool countMatches = true;
    const bool read = readProgramFile(path, {failed, failed, form15text::kTitle7}, [&](int file) {
      LineInput(file);
      const int16_t count = CInt(InputNumber(file));
      LineInput(file);
      countMatches = count == Stat.RunCount;
      if (!countMatches) return;
      rows.assign(count + 1, ShiftRow{});
      for (int e = 1; e <= count; ++e) {
        double number = 0;
        rows[e] = readShiftRow(file, number);
      }
    });
    if (!read) return false;
    if (!countMatches) {
      MsgBox("К-во экспериментов в плане не равно к-ву в файле \r\n" + path, form15text::kTitle7);
      return false;
    }
    model.shifts[p] = std::move(rows);
  }
  return true;
}

// The model shifts read into the shift tables, with the file of the last
// planet read and its count of experiments.
void Form15::takeModelShifts(const ModelCriteria& model) {
  for (int p = 1; p <= kPlanetRows; ++p) {
    const std::vector<ShiftRow>& rows = model.shifts[p];
    if (rows.empty()) continue;
    Main.FilePath = modelShiftFileName(model.plan, p);
    Stat.LastRun = static_cast<int16_t>(rows.size() - 1);
    for (std::size_t e = 1; e < rows.size(); ++e)
      for (int s = 1; s <= kShiftCount; ++s) Main.ModelShifts(p, s, static_cast<int>(e)) = rows[e][s];
  }
}

// The shifts of every ticked planet and parameter were fitted from the
// series now in the plan's folder, as the sources the statistics window
// keeps beside them say (no shift of an earlier plan's series, of a run
// made again since, or written from another fit); false after the message
// naming the experiments whose shifts were not.
bool Form15::shiftsAreOfTheSeries(int plan) {
  for (int p = 1; p <= kPlanetRows; ++p) {
    if (Check1[p].Value() != 1) continue;
    const std::string path = modelShiftFileName(plan, p);
    const sample::ShiftSources sources = sample::readShiftSources(path, Stat.RunCount);
    std::vector<std::string> digests(Stat.RunCount + 1);
    for (int e = 1; e <= Stat.RunCount; ++e) digests[e] = sample::seriesDigest(sample::modelSeriesPath(plan, p, e));
    std::string stale;
    std::string parameters;
    for (int s = 1; s <= kShiftCount; ++s) {
      if (Check2[s].Value() != 1) continue;
      std::vector<int> runs;
      for (int e = 1; e <= Stat.RunCount; ++e)
        if (digests[e].empty() || sources[e][s] != digests[e]) runs.push_back(e);
      if (runs.empty()) continue;
      stale += std::string("\r\n") + form6text::kParameterNames[s] + ": эксперименты № " + sample::runList(runs);
      parameters += (parameters.empty() ? "" : ", ") + std::string(form6text::kParameterNames[s]);
    }
    if (!stale.empty()) {
      MsgBox(form15text::shiftsNotOfTheSeries(path, stale, plan, p, parameters), form15text::kTitle7);
      return false;
    }
  }
  return true;
}

// The criterion of every experiment e = 1..RunCount into model.criteria(e):
// the sum over the ticked planets and parameters of the model shift read
// against the observed shift, weighted by ShiftWeights. "" when each is a finite
// number; otherwise the refusal naming the first experiment, planet and
// parameter whose term makes it none.
std::string Form15::modelCriteria(ModelCriteria& model) const {
  // A term that is no number is told by its value, not by the flags it raises.
  const ui::FloatingPointFlagsScope ownFlags;
  const CriterionKind kind = chosenKind(*this);
  std::vector<double>& criteria = model.criteria;
  criteria.assign(Stat.RunCount + 1, 0);
  for (int e = 1; e <= Stat.RunCount; ++e)
    for (int p = 1; p <= kPlanetRows; ++p) {
      if (Check1[p].Value() != 1) continue;
      for (int s = 1; s <= kShiftCount; ++s) {
        if (Check2[s].Value() != 1) continue;
        const double shift = model.shifts[p][e][s], observed = Main.ObservedShifts(p, s);
        const double weight = Stat.ShiftWeights(p, s);
        criteria[e] += criterionTerm(kind, shift, observed, weight);
        if (std::isfinite(criteria[e])) continue;
        const form15text::CriterionTerm term{e, p, s, kindCaption(*this), shift, observed, weight};
        return kind != CriterionKind::Value && observed == 0
                   ? form15text::criterionDividesByZero(term, observedShifts_.folder)
                   : form15text::criterionNotANumber(term, modelShiftFileName(model.plan, p), observedShifts_.folder);
      }
    }
  return "";
}

// The scale (a tenth of the criterion's range per picture unit) and the
// lowest criterion into their boxes, each criterion cut to three decimals
// in its experiment's row and as a blue point above the axis. Criteria
// equal in every experiment give no scale: the boxes show it, and the
// message says why there is no plot. False after a message.
bool Form15::plotCriterion() {
  bool equal = false;
  if (!withErrorTrap(form15text::kCriterionPlotFailed, form15text::kTitle7, [&] {
        showCriterionScale();
        equal = Main.MP == 0;
        if (!equal) drawCriterion();
      }))
    return false;
  if (equal) MsgBox(form15text::equalCriteria(Stat.RunCount, Str(Stat.Criterion[1])), form15text::kTitle7);
  return !equal;
}

void Form15::showCriterionScale() {
  Main.MP = (Main.MaxValue - Main.MinValue) / 10;
  criterionScale_.keep();
  Text2.setText(Str(cutToMillionths(Main.MP)));
  Text1.setText(Str(cutToMillionths(Main.MinValue)));
}

void Form15::drawCriterion() {
  for (int e = 1; e <= Stat.RunCount; ++e) {
    scrolled::printAt(Picture1, layout_.columnRight + 1, experimentRow(e), Fix(1000 * Stat.Criterion[e]) / 1000);
    Picture1.Circle(e / 2.0, (Stat.Criterion[e] - Main.MinValue) / Main.MP, 0.1, RGB(0, 0, 250));
  }
}
