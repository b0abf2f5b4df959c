// "Выполнить эксперименты и рассчитать критерий": every run of the current
// plan gets its experiment value from the standard quadratic test, from the
// test function chosen on Form8, or from the model window's test-plan result
// file; the values become the chosen kind of criterion, printed beside the
// plan table and plotted above the axis.
#include <QPoint>
#include <QWidget>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TextFile.h"
#include "core/stat/PlanRefusals.h"
#include "core/stat/PlanState.h"
#include "core/stat/Stat.h"
#include "core/stat/TestPlanResultFile.h"
#include "core/state/SharedState.h"
#include "statistics/Form18.h"
#include "statistics/Form18Texts.h"
#include "statistics/Form8.h"
#include "ui/KeptBeforeRun.h"

namespace {

const int32_t kExperimentColour = RGB(0, 0, 250);
constexpr double kExperimentRadius = 0.1;
// The test functions of Form8 read four factors.
constexpr int kTestFunctionFactors = 4;

// What the test-plan result file holds, read whole before any of it is used.
struct TestPlanResults {
  double factorCount = 0;
  double experimentCount = 0;
  double referenceValue = 0;             // Yopt
  std::array<double, 7> zeroLevels{};    // factors 1..6
  std::array<double, 7> intervals{};
  std::array<double, 92> values{};       // runs 1..91
  std::array<bool, 92> given{};          // a row of the file gave the run's value
};

// Whether anything but blanks and line ends is left to read.
bool moreToRead(int file) {
  const std::size_t at = readPosition(file);
  bool more = false;
  while (!more && !EndOfFile(file)) more = LineInput(file).find_first_not_of(" \t") != std::string::npos;
  setReadPosition(file, at);
  return more;
}

// The experiment number of a row: a run of the plan in force, or an error.
int runOfRow(double number) {
  if (number != std::trunc(number) || number < 1 || number > Stat.RunCount)
    throw RuntimeError(ErrorCode::SubscriptOutOfRange, "a row of no experiment of the plan");
  return static_cast<int>(number);
}

// The plan a file was written for has the design of the plan in force: the
// same type and the same number of factors. The columns of a plan are coded
// positions, so the same design over other parameters (the model window's
// plan over X1 and X4) has the same coded matrix as this window's plan over
// X1 and X2.
bool isPlanHere(const TestPlanOfFile& plan) {
  return plan.planType == Stat.PlanType && static_cast<int>(plan.factors.size()) == Stat.Nf;
}

// Why the experiments of a file whose title names planOfFile are not this
// window's: the title names no plan, a factor it cannot read, factors that
// no plan has, or another plan than this window's; "" when they may be.
std::string refusalOfTitle(const std::optional<TestPlanOfFile>& planOfFile, const std::string& fileName) {
  if (!planOfFile) return form18text::fileMessage(form18text::kFileNamesNoPlan, fileName);
  if (!planOfFile->unreadableFactor.empty())
    return form18text::unreadableFactorMessage(planOfFile->unreadableFactor, fileName);
  if (!factorsCanBeOfAPlan(planOfFile->factors))
    return form18text::impossibleFactorsMessage(planOfFile->factors, fileName);
  if (!isPlanHere(*planOfFile))
    return form18text::otherPlanMessage(form18text::planDescription(planOfFile->planType, planOfFile->factors),
                                        form18text::planDescription(Stat.PlanType, planstate::factorsInForce()),
                                        fileName);
  return "";
}

// The value of a file item that carries the factor MK.
double withoutMK(double item) {
  if (Main.MK == 0) throw RuntimeError(ErrorCode::DivisionByZero, "Division by zero");
  return item / Main.MK;
}

}  // namespace

// Command4_Click "Выполнить эксперименты и рассчитать критерий".
// Reads:    Frame3's options ("ст. теста", "доп. тестов", "из файла"),
//           Frame9's options, Check4, Text1(1..6), Text2(1..6), Form8's
//           options, the test-plan result file; the current plan
// Writes:   Stat.Criterion(1..n) and Criterion(99), Yopt, RunValues,
//           ZeroLevels, VariationIntervals, RegressionCoefficients (all 1 for
//           the tests); Main.X, Z, MinValue, MaxValue, MP; Text6, Text7,
//           Text20; from the file also Check3, Text1, Text2 and
//           Stat.LastRun; the picture
// Notes:    Refused, changing nothing, while another window's plan (or
//           none) is in force. The runs have no criterion and the plan no
//           fit until the criterion of every run is computed. Experiments
//           refused (a level box that is no number, a test function that
//           overflows or divides by X4 = 0, a file that cannot be read or is
//           of another plan) and a criterion that cannot be computed from
//           the experiments ("Ошибка при расчетах": a zero Yopt to divide
//           by, the same criterion in every run) leave this window, Stat
//           and Main as they were: the criteria and the fit before stay.
void Form18::Command4_Click() {
  if (planstate::refused(planstate::refusalOfAnotherPlan(planstate::Builder::PlanDesigner), form18text::kTitle)) return;
  const auto own = pictureWork_.inForce();
  // The window, the plan state and the values the experiments and the
  // criterion are computed in, put back when the press fails. What is kept
  // goes once the criterion is computed, before anything is drawn: a
  // picture kept whole would be copied at its first figure.
  ui::KeptBeforeRun asLeft({this}, Stat, Main.X, Main.Z, Main.MinValue, Main.MaxValue, Main.MP);
  planstate::forgetCriteria();
  planstate::forgetFit();
  const bool haveExperiments = Option7.Value() ? readTestPlanResultFile() : computeTestExperiments();
  if (!haveExperiments ||
      !withErrorTrap(form18text::kCriterionError, form18text::kTitle, [this] { turnExperimentsIntoCriterion(); })) {
    asLeft.putBack();
    return;
  }
  asLeft.goesAhead();
  showCriterion();
}

// Option8_Click "доп. тестов": the window of the test functions comes up
// over the top left corner of the picture, clear of this window's controls.
void Form18::Option8_Click() {
  if (!Option8.Value()) return;
  Form8& tests = form8();
  tests.window()->move(Picture3.widget()->mapToGlobal(QPoint(0, 0)));
  tests.Show();
}

// The experiments from the standard test or from the test function of
// Form8, at the natural factor values zero level + coded level x interval.
// A factor that the plan does not have (the test functions read four) stays
// at its zero level. Returns false after a message.
bool Form18::computeTestExperiments() {
  bool stoppedByZeroDivisor = false;
  const bool computed = withErrorTrap(form18text::kBadLevels, form18text::kTitle, [&] {
    for (int t = 0; t <= 27; ++t) Stat.RegressionCoefficients[t] = 1;
    for (int i = 1; i <= 6; ++i) {
      Stat.ZeroLevels[i] = CDbl(Text1[i].Text());
      Stat.VariationIntervals[i] = CDbl(Text2[i].Text());
    }
    planstate::levelsWrittenBy(planstate::Builder::PlanDesigner);
    const int k = Stat.Nf;
    for (int r = 1; r <= Stat.RunCount; ++r) {
      Stat.RunIndex = static_cast<int16_t>(r);
      if (Option6.Value()) {
        for (int i = 1; i <= k; ++i) {
          Main.X[i] = Stat.PlanMatrix(i, r) * Stat.VariationIntervals[i] + Stat.ZeroLevels[i];
          Stat.RunValues(i, r) = Stat.PlanMatrix(i, r);
        }
        EvaluateRegression();
        Stat.Criterion[r] = Main.Z[r];
      } else {
        for (int i = 1; i <= k; ++i)
          Stat.RunValues(i, r) = Stat.PlanMatrix(i, r) * Stat.VariationIntervals[i] + Stat.ZeroLevels[i];
        for (int i = k + 1; i <= kTestFunctionFactors; ++i) Stat.RunValues(i, r) = Stat.ZeroLevels[i];
        if (form8().testDividesByX4() && Stat.RunValues(4, r) == 0) {
          MsgBox(form18text::kDivisionInRun + Str(r), form18text::kTitle);
          stoppedByZeroDivisor = true;
          return;
        }
        EvaluateTestFunction();
      }
      throwOnFloatingPointFlags();
    }
  });
  return computed && !stoppedByZeroDivisor;
}

// The experiments of the model window's test runs, from "\Dat\NabPlan" & k &
// ".txt": the plan its title names must have factors that a plan can have
// (X1..X7, each once) and this window's type and number of factors, and
// its counts must be this plan's; when its factors are
// other parameters than X1..Xk, a message says which. Each row gives the
// value of the experiment its number names, whatever its place: the model
// window appends a row as it runs an experiment, in the order the user runs
// them, and a row of an experiment run again comes after the one before,
// which it replaces. A row of no experiment of the plan is an error, and
// an experiment no row gives is named. The whole file is read before any
// of it is used, so a short or malformed file, or one of another plan,
// changes nothing.
bool Form18::readTestPlanResultFile() {
  const std::string fileName = form18text::testPlanResultFileName(Stat.Nf);
  int file = 0;
  const bool opened = withErrorTrap(form18text::fileMessage(form18text::kFileMissing, fileName), form18text::kTitle,
                                    [&] {
                                      file = FreeFile();
                                      Open(programPath(fileName), OpenMode::Input, file);
                                    });
  if (!opened) return false;

  TestPlanResults results;
  std::optional<TestPlanOfFile> planOfFile;
  std::string titleRefusal;
  bool countsMatch = true;
  const bool read = withErrorTrap(form18text::fileMessage(form18text::kFileUnreadable, fileName),
                                  form18text::kTitle, [&] {
    planOfFile = testPlanNamedByTitle(LineInput(file));
    titleRefusal = refusalOfTitle(planOfFile, fileName);
    if (!titleRefusal.empty()) return;
    results.factorCount = InputNumber(file);
    results.experimentCount = InputNumber(file);
    results.referenceValue = withoutMK(InputNumber(file));
    countsMatch = results.factorCount == Stat.Nf && results.experimentCount == Stat.RunCount;
    if (!countsMatch) return;
    for (int i = 1; i <= Stat.Nf; ++i) {
      results.zeroLevels[i] = withoutMK(InputNumber(file));
      results.intervals[i] = withoutMK(InputNumber(file));
    }
    InputText(file);
    while (moreToRead(file)) {
      const int run = runOfRow(InputNumber(file));
      results.values[run] = withoutMK(InputNumber(file));
      results.given[run] = true;
    }
  });
  Close(file);
  if (!read) return false;
  if (!titleRefusal.empty()) {
    MsgBox(titleRefusal, form18text::kTitle);
    return false;
  }
  if (!countsMatch) {
    MsgBox(form18text::fileMessage(form18text::kFileCounts, fileName), form18text::kTitle);
    return false;
  }
  std::vector<int> missing;
  for (int r = 1; r <= Stat.RunCount; ++r)
    if (!results.given[r]) missing.push_back(r);
  if (!missing.empty()) {
    MsgBox(form18text::missingRunsMessage(missing, Stat.RunCount, fileName), form18text::kTitle);
    return false;
  }

  const int k = Stat.Nf;
  Stat.LastRun = Stat.RunCount;
  Stat.Yopt = results.referenceValue;
  for (int i = 1; i <= 6; ++i) Check3[i].setValue(i <= k ? 1 : 0);
  for (int i = 1; i <= k; ++i) {
    Stat.ZeroLevels[i] = results.zeroLevels[i];
    Stat.VariationIntervals[i] = results.intervals[i];
    Text1[i].setText(Str(results.zeroLevels[i]));
    Text2[i].setText(Str(results.intervals[i]));
  }
  planstate::levelsWrittenBy(planstate::Builder::PlanDesigner);
  for (int r = 1; r <= Stat.RunCount; ++r) Stat.Criterion[r] = results.values[r];
  if (planOfFile->factors != planstate::factorsInForce())
    MsgBox(form18text::columnsOfFileMessage(form18text::planDescription(planOfFile->planType, planOfFile->factors),
                                            planstate::factorsInForce(), fileName),
           form18text::kTitle);
  return true;
}

// The experiments turned into the chosen kind of criterion ("Y", "dY= Y -
// Yopt", "dY^2", "Abs(dY)"), each divided by Yopt with its sign when "dY/Yopt"
// is ticked, with their extremes and the scale MP that spans them over
// y = 0 to 10. A criterion that is no finite number or too large to be
// shown to six decimals, or the same in every run (no scale), is an error.
void Form18::turnExperimentsIntoCriterion() {
  Text6.setText(Str(Stat.Yopt));
  const int runs = Stat.RunCount;
  if (runs < 1) throw RuntimeError(ErrorCode::InvalidCall, "No plan");
  const double divisor = criterionDivisor();
  Stat.Criterion[99] = divisor;
  for (int r = 1; r <= runs; ++r) {
    const double deviation = Stat.Criterion[r] - Stat.Yopt;
    double value = Stat.Criterion[r];
    if (Option19.Value()) value = deviation;
    if (Option20.Value()) value = deviation * deviation;
    if (Option21.Value()) value = std::abs(deviation);
    Stat.Criterion[r] = value / divisor;
    if (!std::isfinite(truncateDecimals(Stat.Criterion[r], 6)))
      throw RuntimeError(ErrorCode::Overflow, "a criterion too large to show");
    if (r == 1 || Stat.Criterion[r] > Main.MaxValue) Main.MaxValue = Stat.Criterion[r];
    if (r == 1 || Stat.Criterion[r] < Main.MinValue) Main.MinValue = Stat.Criterion[r];
  }
  Main.MP = (Main.MaxValue - Main.MinValue) / 10;
  throwOnFloatingPointFlags();
  if (Main.MP == 0) throw RuntimeError(ErrorCode::DivisionByZero, "Division by zero");
}

// The criterion computed kept for the runs of the plan, printed beside the
// plan table (run number, value) and drawn as circles, its scale and its
// lowest value in their boxes.
void Form18::showCriterion() {
  const int runs = Stat.RunCount;
  const planstate::Ticket experimentsOfThePlan = planstate::inForce();
  for (int r = 1; r <= runs; ++r)
    planstate::keepCriterion(experimentsOfThePlan, r, Stat.Criterion[r], planstate::CriterionKind::DesignerExperiments);
  for (int r = 1; r <= runs; ++r) {
    const double y = Main.PictureHeight - (r - 1) / 2.0;
    printNumberAt(Main.PrintColumnX, y, r);
    printNumberAt(Main.PrintColumnX + 2, y, truncateDecimals(Stat.Criterion[r], 6));
  }
  Text20.setText(Str(truncateDecimals(Main.MP, 6)));
  Text7.setText(Str(truncateDecimals(Main.MinValue, 6)));
  for (int r = 1; r <= runs; ++r)
    Picture1.Circle(r / 2.0, plotHeight(Stat.Criterion[r]), kExperimentRadius, kExperimentColour);
}

// The divisor of the criterion: 1, or Yopt with its sign when "dY/Yopt" is
// ticked. A zero Yopt cannot divide.
double Form18::criterionDivisor() const {
  if (Check4.Value() != 1) return 1;
  if (Stat.Yopt == 0) throw RuntimeError(ErrorCode::DivisionByZero, "Division by zero");
  return Stat.Yopt;
}

// The height of a criterion value on the picture: (value - Ymin) / MP.
double Form18::plotHeight(double value) const {
  if (Main.MP == 0) throw RuntimeError(ErrorCode::DivisionByZero, "Division by zero");
  return (value - Main.MinValue) / Main.MP;
}
