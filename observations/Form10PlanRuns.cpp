// "Выполнить эксперименты с": the experiments of the plan built on the plan
// window. Each experiment from Text26 to Text27 is one full reduction of the
// same observations with the orbit of its plan row (parameters 1..9: the
// zero levels, a factor's parameter moved by its coded level times its
// interval); its criterion is printed on the result picture, one line per
// experiment ("нет критерия" when it accepted no epoch). With "использовать
// тест" the criteria come instead from the quadratic test function whose
// regression coefficients are all 1.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/stat/PlanRefusals.h"
#include "core/stat/PlanState.h"
#include "core/stat/Stat.h"
#include "core/state/RunWorkingValues.h"
#include "core/state/SharedState.h"
#include "observations/Form10.h"
#include "observations/Form10Texts.h"
#include "observations/Form13.h"
#include "core/state/ModelBodiesKeeper.h"
#include "ui/ScrolledPicture.h"
#include "ui/Runtime.h"
#include "ui/TypedBoxes.h"

namespace {

// Where the criteria stand on the result picture: the column, and how far
// below the top the line of experiment 0 would stand (each experiment half
// a unit lower).
constexpr double kCriterionColumn = 8.5;
constexpr double kRunsBelowTop = 10.5;
constexpr double kTestBelowTop = 9.5;
constexpr double kRowHeight = 0.5;
constexpr int kModelTerms = 27;

// The row of run `run`'s criterion, below the line of run 0.
double criterionRow(double runZero, int run) { return runZero - run * kRowHeight; }

// The natural values of parameters 1..9 in experiments 1..last.
void fillRunValues(int last) {
  for (int j = 1; j <= last; ++j)
    for (int p = 1; p <= 9; ++p) Stat.RunValues(p, j) = planstate::naturalValue(p, j);
}

}  // namespace

void Form10::Command7_Click() {
  if (refusedForClosedPlanWindow(form10text::kPlanWindowClosed, form10text::kRunTitle)) return;
  if (Check8.Value() == 1)
    runTestFunction();
  else
    runPlanExperiments();
}

// The experiments are checked before any runs: the plan in force must be
// the plan window's, both numbers whole numbers naming experiments of the
// plan, the first not after the last; a refusal says which numbers the
// plan has. No experiment outside them may keep a criterion of another
// kind than the one chosen now ("dR" or "Abs(dL)", with or without "+
// Sqr(E(dR^2)/N)"), since one regression takes criteria of one kind: a
// refusal names the choice it was kept with. Then the inputs are read, and
// the start, the plan's levels and its factors checked
// (Form10PlanChecks.cpp); a refusal of the inputs or there leaves Main,
// Stat, this window (its date boxes, which reading the inputs writes back,
// its run's inputs) and the plan window (its boxes read into its own
// values) as they were. The experiments run again with another choice
// forget their criteria of the choice before as the series starts. After
// the last one the date boxes go back to the start date and the end sound
// plays; a stop, a refused reopening of the observatory file, the window's
// closing or another plan coming into force ends the series where it
// stands.
void Form10::runPlanExperiments() {
  if (refusedForUnreadObservatoryFile() || refusedForAnotherPlan()) return;
  int first = 0, last = 0;
  const bool numbered = withErrorTrap(form10text::kBadData, form10text::kRunTitle, [&] {
    first = ui::typedWholeWithin(Text26, INT32_MIN, INT32_MAX);
    last = ui::typedWholeWithin(Text27, INT32_MIN, INT32_MAX);
  });
  if (!numbered || planstate::refused(planstate::refusalOfRunRange(first, last), form10text::kRunTitle) ||
      refusedForAnotherKind(first, last))
    return;
  const RunStart previous = ownRunStart();
  KeptBeforeInputs asLeft = keptBeforeInputs();
  startRunFromFreshScratch();
  ReadObservationInputs();
  if (putBackIfRefused(asLeft, [&] { return planRunRefusal(previous); })) return;
  asLeft.goesAhead();
  startWork_.keep();
  leaveStoppedExperiment();
  Stat.LastRun = static_cast<int16_t>(last);
  fillRunValues(last);
  // The criteria of another plan's runs stand where this plan's go: the
  // picture shows this plan's summary, with the levels just read, first.
  if (!planstate::isInForce(summaryPlan_)) PrintPlanSummary();
  // The experiments made again with another choice keep no criterion of
  // the choice before, also when the series stops before them.
  for (const int run : planstate::forgetCriteriaOfAnotherKind(deviationCriterionKind(), first, last))
    replaceCriterion(run);
  experimentPlan_ = planstate::inForce();
  series_ = {first, runStart().text(), 0, 0};
  showExperimentsRun(first, first - 1);
  for (int run = first; run <= last; ++run)
    if (!runExperiment(run)) return;
  if (!tableSourceChosen() && !observatoryFileReopened()) return;
  Command18_Click();
  if (Check30.Value() == 1) ui::playWaveFile(programPath("\\Arhiv\\tada.wav"));
}

// The plan window on the screen holds the plan and the values the user
// set there. Once closed it has taken them with it: shown again by "План * "
// it loads with the default plan and the template. A press that would take
// them is refused with `refusal` under `title`, and true; the window stays
// as it is.
bool Form10::refusedForClosedPlanWindow(const char* refusal, const char* title) {
  if (ui::isFormLoaded<Form13>() && form13().Visible()) return false;
  MsgBox(refusal, title);
  return true;
}

// The plan in force is another window's (or none): said, and true.
bool Form10::refusedForAnotherPlan() {
  return planstate::refused(planstate::refusalOfAnotherPlan(planstate::Builder::ObservationPlan), form10text::kRunTitle);
}

// Experiments first..last would keep criteria of the kind chosen now, while
// another experiment of the plan keeps one of another kind, which one
// regression cannot take with them: said, and true.
bool Form10::refusedForAnotherKind(int first, int last) {
  return planstate::refused(planstate::refusalOfAnotherKind(deviationCriterionKind(), first, last),
                            form10text::kRunTitle);
}

// One experiment from clean sums, from the start epoch and, for an
// observatory, from the first record of its file. It has no criterion until
// it has run to its end (experimentLoopEnded); one that ends without a
// criterion keeps why: its file could not be opened again, it was stopped
// (or ended by an error) first, or it accepted no epoch. False when the
// series must end: the experiment did not run to its end, or another plan
// is in force.
bool Form10::runExperiment(int run) {
  Stat.RunIndex = static_cast<int16_t>(run);
  Text26.setText(Str(run));
  startWithoutCriterion(run, planstate::Absence::SourceNotReopened);
  if (!tableSourceChosen() && !observatoryFileReopened()) return false;
  Main.StopFlag = 0;
  Main.DateErrorFlag = 0;
  clearRunStatistics();
  startWithoutCriterion(run, planstate::Absence::Stopped);
  Main.JD = Main.JD0 - inputs_.step;
  jdWhole_ = static_cast<long>(Fix(Main.JD));
  jdFraction_ = Main.JD - jdWhole_;
  experimentOfRun_ = {run, experimentPlan_};
  ReduceObservations();
  return isLoaded() && pausedRun_.ranToItsEndLast() && planstate::isInForce(experimentPlan_);
}

void Form10::experimentLoopEnded() {
  const auto [run, plan] = experimentOfRun_;
  if (run == 0 || !isLoaded() || !planstate::isInForce(plan)) return;
  if (pausedRun_.ranToItsEndLast()) {
    keepExperimentResult();
    countObservationsOfRun(run);
    handExperimentToPlanWindow();
  }
  replaceCriterion(run);
}

// What an experiment that ran to its end with epochs accepted set about the
// plan (its object, dates, weight, the criterion shown) becomes the plan
// window's; a stopped experiment, or a run by hand, hands nothing.
void Form10::handExperimentToPlanWindow() {
  if (statistics.N > 0 && ui::isFormLoaded<Form13>()) form13().keepExperimentOfPlan(shownCriterion());
}

void Form10::leaveStoppedExperiment() {
  const auto [run, plan] = experimentOfRun_;
  experimentOfRun_ = {};
  if (run != 0 && planstate::isInForce(plan) && planstate::whyNoCriterion(run) == planstate::Absence::Stopped)
    planstate::markNoCriterion(run, planstate::Absence::Interrupted);
}

std::string Form10::experimentPlanGoneRefusal() const {
  const auto [run, plan] = experimentOfRun_;
  if (run == 0 || pausedRun_.isGoing() || pausedRun_.ranToItsEndLast() || planstate::isInForce(plan)) return "";
  std::string wayOn = planstate::refusalOfAnotherPlan(planstate::Builder::ObservationPlan);
  if (wayOn.empty()) wayOn = form10text::kPlanMadeAgain;
  return std::string(form10text::kExperimentOfAPlanGone) + Str(run) + form10text::kItsPlanIsGone + "\r\n" + wayOn;
}

// The observations experiment `run` accepted join those of the series,
// which the window then says ran up to it.
void Form10::countObservationsOfRun(int run) {
  const int n = statistics.N;
  const int first = series_.first;
  series_.least = run == first ? n : std::min(series_.least, n);
  series_.most = run == first ? n : std::max(series_.most, n);
  showExperimentsRun(first, run);
}

void Form10::showExperimentsRun(int first, int last) {
  if (last < first) {
    planRunsLine.setCaption("");
    return;
  }
  const std::string runs = last == first ? "Выполнен эксперимент № " + Str(first)
                                         : "Выполнены эксперименты с " + Str(first) + " по " + Str(last);
  const std::string observations = series_.least == series_.most
                                       ? Str(series_.least)
                                       : "от " + Str(series_.least) + " до " + Str(series_.most);
  planRunsLine.setCaption(runs + " (с " + series_.start + ", наблюдений " + observations + ")");
}

// The test function 1 + Σx_i + Σx_i·x_j + Σx_i² at every run of the plan.
// Its factors get zero level 0 and interval 1 in the plan window's boxes
// and in the plan state alike, so that natural values equal coded ones and
// the boxes, the master copy of the plan, say what the state holds: a new
// plan of the plan window, whose criteria are the test's.
void Form10::runTestFunction() {
  if (refusedForAnotherPlan()) return;
  showExperimentsRun(1, 0);  // the criteria are the test's: no experiment ran
  for (int i = 0; i <= kModelTerms; ++i) Stat.RegressionCoefficients[i] = 1;
  Form13& plan = form13();
  for (int i = 1; i <= Stat.Nf; ++i) {
    const int p = Stat.FactorIndex[i];
    plan.showZeroLevelAndUnitInterval(p);
    Stat.ZeroLevels[p] = 0;
    Stat.VariationIntervals[p] = 1;
  }
  planstate::startPlan(planstate::Builder::ObservationPlan);
  experimentPlan_ = planstate::inForce();
  for (int run = 1; run <= Stat.RunCount; ++run) {
    {
      // The regression reads its point from the bodies' X and leaves its
      // value in their Z: the model's bodies are kept.
      const auto modelBodies = keepModelBodies();
      Stat.RunIndex = static_cast<int16_t>(run);
      for (int i = 1; i <= Stat.Nf; ++i) Main.X[i] = Stat.PlanMatrix(i, run);
      EvaluateRegression();
      planstate::keepCriterion(experimentPlan_, run, Main.Z[run], planstate::CriterionKind::ObservationTest);
    }
    printCriterion(run, kTestBelowTop);
  }
}

// A series run again, after a setting changed, prints criteria that differ
// from those of its runs before: each row's cell is blanked first, up to the
// column of the regression's values.
void Form10::replaceCriterion(int run) {
  const double y = criterionRow(pictureHeight_ - kRunsBelowTop, run);
  blankResultArea(kCriterionColumn, y, kComputedCriterionColumn, y - kRowHeight);
  printCriterion(run, kRunsBelowTop);
}

// The criterion of a run cut to six decimals, or "нет критерия", half a
// unit lower for each run.
void Form10::printCriterion(int run, double belowTop) {
  const double y = criterionRow(pictureHeight_ - belowTop, run);
  if (!planstate::hasCriterion(run))
    scrolled::printAt(Picture4, kCriterionColumn, y, form10text::kNoCriterion);
  else
    scrolled::printAt(Picture4, kCriterionColumn, y, Fix(Main.MK * Stat.Criterion[run]) / Main.MK);
}
