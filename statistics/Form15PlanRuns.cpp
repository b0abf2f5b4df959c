// "4-1-Выполнить на математической модели (форма2) эксперименты с №": the
// experiments Text5 to Text6 of the plan run one after another on the model
// window. The two windows drive each other through trigger boxes: this
// window writes the model window's Text53, whose change handler starts a
// run; at the end of that run the model window writes this window's Text3,
// whose change handler starts the next experiment. Each next run therefore
// begins inside the end of the previous one, and the sequence ends when
// Text5 passes Text6 (with a sound), when a run is stopped ("Остановить"
// leaves no plan number, so the end of its run notifies nobody), or when a
// run ends by an error or the model window refuses to start one. A sequence
// whose first experiment does not begin leaves the model window and the
// model's data as they were before the press. The end of a run that is no
// experiment of a sequence of this window (a run by hand while a plan
// number is set) starts nothing.
#include <cmath>
#include <string>

#include "core/Constants.h"
#include "core/runtime/Clock.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/stat/PlanRefusals.h"
#include "core/stat/PlanState.h"
#include "core/stat/ScaledNumbers.h"
#include "core/state/SharedState.h"
#include "model/Form2.h"
#include "statistics/Form15.h"
#include "statistics/Form15Texts.h"
#include "ui/KeptBeforeRun.h"

namespace {

constexpr const char* kPlanRunError = "Ошибка при выполнение плана";

// The gravity-pressure law of the plan runs, and "no such law".
constexpr int16_t kPlanPressureLaw = 5;
constexpr int16_t kNoPressureLaw = 0;
// Retardation by the positions, velocities and accelerations of the bodies.
constexpr int16_t kPlanRetardation = 2;
using astro::kMetresPerKilometre;

// The coefficient kPgr1 of the law of the plan's runs (kPgr2 is equal to it
// or 0) weighs the terms of the moving source against Vgr²: for the planets,
// at some 50 km/s at most, they come to about 3E-8 of Newton's force times
// the coefficient at the speed of light. Up to a million they stay a few
// per cent of it; far beyond, they throw the bodies off their orbits, and
// 1E+20 out of the numbers at the first step.
constexpr double kLargestLawCoefficient = 1e6;

// The mass of a body whose ratio to the Sun's mass is m0 / m = ratio. A
// ratio of 0 is refused before the mass is touched.
double massFromRatio(double ratio) {
  if (ratio == 0) throw RuntimeError(ErrorCode::DivisionByZero, "Division by zero: mass ratio 0");
  return Main.Mass[0] / ratio;
}

}  // namespace

// Command8_Click: the natural values of the seven factors in every
// experiment of the plan, the presets of the model window, then the first
// experiment.
// Reads:    Text5, Text6, Text11, Text12, Text4, Check3(5), Check5, the plan
// Writes:   Stat.LastRun, ZeroLevels, VariationIntervals (1..7) and their
//           boxes, cut to whole millionths as a plan file keeps them, RunValues;
//           Text13 of the plan factors (the values of the last experiment);
//           Main.FiniteVgrFlag = 1, kodDX = 2, kodPgr = 5 (0 when X5 is not
//           a plan factor and its zero level is 0), PlanNumber, Y(88) = 0;
//           the model window's options of the runs; this window, the
//           model window, Main and Stat all put back as they were when the
//           first experiment does not begin
// Notes:    Refused while another window's plan (or none) is in force,
//           and when Text5..Text6 are not experiments of it (1..RunCount,
//           the first not after the last), saying which ones it has, and
//           for a plan number below 1, which runs no sequence; with
//           "теста", when an experiment outside Text5..Text6 keeps a
//           criterion of another kind than the model window's test (one
//           regression takes criteria of one kind), and the experiments of
//           the sequence forget theirs of another kind before it. A box
//           that is no number: "Задайте правильно" and the box ("Celvan7m"),
//           no run starts and this window and Stat stay as they were. A
//           factor value that would make a run meaningless is refused
//           before the model window is touched, with a message naming it,
//           and changes nothing either.
void Form15::Command8_Click() {
  if (planstate::refused(planstate::refusalOfAnotherPlan(planstate::Builder::OptimisationPlan), form15text::kTitle7m))
    return;
  // This window and the plan, then the model window and the model's data
  // (the model window loaded first, if it was not), as the user left them:
  // put back when no run of the sequence begins (the model window refused
  // the first experiment), so that a run by hand after the refusal starts
  // with the user's own settings and levels.
  ui::KeptBeforeRun planAsLeft({this}, Stat, sequencePlan_, experiment_);
  bool prepared = false;
  int16_t plan = 0;
  if (!withErrorTrap(kPlanRunError, form15text::kTitle7m, [&] { prepared = prepareSequence(plan); }) || !prepared)
    return;
  ui::KeptBeforeRun modelAsLeft({&form2()}, Main);
  presetModelWindow();
  Main.PlanNumber = plan;
  Main.Y[kTestFileMarkSlot] = 0;
  sequencePlan_ = planstate::inForce();
  sequenceRunning_ = true;
  if (!StartNextExperiment()) return;
  modelAsLeft.goesAhead();
  planAsLeft.goesAhead();
}

// The numbers of the experiments and of the plan, the levels and the
// factor values of every experiment; false, with the user told, when the
// sequence cannot run.
bool Form15::prepareSequence(int16_t& plan) {
  int16_t first = 0, last = 0;
  if (!readBox("номер первого эксперимента (с №)", [&] { first = CInt(Text5.Text()); }) ||
      !readBox("номер последнего эксперимента (по №)", [&] { last = CInt(Text6.Text()); }) ||
      planstate::refused(planstate::refusalOfRunRange(first, last), form15text::kTitle7m) ||
      refusedForAnotherKind(first, last) || !readBox("номер плана", [&] { plan = CInt(Text4.Text()); }))
    return false;
  // The model window hands a run's end on to the next experiment only
  // under a plan number above 0.
  if (plan < 1) {
    MsgBox(form15text::planNumberBelowOne(plan), form15text::kTitle7m);
    return false;
  }
  Stat.LastRun = last;
  if (!readLevelBoxes()) return false;
  keepLevelsAsThePlanFileKeepsThem();
  for (int e = 1; e <= Stat.RunCount; ++e) {
    for (int i = 1; i <= 7; ++i) Stat.RunValues(i, e) = planstate::naturalValue(i, e);
    for (int j = 1; j <= Stat.Nf; ++j) {
      const int f = Stat.FactorIndex[j];
      Text13[f].setText(Str(Stat.RunValues(f, e)));
    }
  }
  if (refuseMeaninglessFactors(first, last)) return false;
  // Test runs made again keep no criterion of another kind, also when the
  // sequence stops before them.
  if (runsByTestCriterion())
    planstate::forgetCriteriaOfAnotherKind(planstate::CriterionKind::ModelWindowTest, first, last);
  return true;
}

// The test runs of experiments first..last ("теста") would keep the model
// window's test criterion, while another experiment of the plan keeps a
// criterion of another kind, which one regression cannot take with them:
// said, and true. The model's runs keep no criterion.
bool Form15::refusedForAnotherKind(int first, int last) {
  return runsByTestCriterion() &&
         planstate::refused(refusalOfTestRunsAmongAnotherKind(first, last), form15text::kTitle7m);
}

std::string Form15::refusalOfTestRunsAmongAnotherKind(int first, int last) const {
  const std::string refusal = planstate::refusalOfAnotherKind(planstate::CriterionKind::ModelWindowTest, first, last);
  if (refusal.empty()) return "";
  const std::string levels = refusalOfEveryExperimentWithTheBoxes();
  return levels.empty() ? refusal : refusal + "\r\n" + form15text::levelsRefuseEveryExperiment(levels);
}

// The ways on from criteria of two kinds run every experiment again: with
// the levels of the boxes now (after "4-2-..." with "теста" every plan
// factor stands at level 0 and interval 1), cut as "4-1-..." cuts them.
std::string Form15::refusalOfEveryExperimentWithTheBoxes() const {
  Table1<double, 9> zero, interval;
  try {
    for (int i = 1; i <= 7; ++i) {
      zero[i] = cutToMillionths(CDbl(Text11[i].Text()));
      interval[i] = cutToMillionths(CDbl(Text12[i].Text()));
    }
  } catch (const RuntimeError&) {
    return "";
  }
  Table2<double, 9, 91> values;
  for (int e = 1; e <= Stat.RunCount; ++e)
    for (int i = 1; i <= 7; ++i) values(i, e) = planstate::naturalValue(i, e, zero[i], interval[i]);
  return meaninglessFactorIn(values, 1, Stat.RunCount);
}

// Every factor is applied to the model in every experiment, chosen for the
// plan or not. Before the first run, the experiments first..last are
// checked for a value that would divide by zero or make a mass or a speed
// meaningless: a mass ratio X6 or X7 of 0 or below, a speed of gravity X4 of
// 0 or below, a coefficient of the law X5 beyond kLargestLawCoefficient
// either way, a velocity of the Solar System (X1, X2, X3) of the speed of
// light or more. The first such value is refused with a message naming the
// factor, the experiment and its boxes; true when refused.
bool Form15::refuseMeaninglessFactors(int first, int last) {
  return planstate::refused(meaninglessFactorIn(Stat.RunValues, first, last), form15text::kTitle7m);
}

std::string Form15::meaninglessFactorIn(const Table2<double, 9, 91>& values, int first, int last) const {
  const auto inPlan = [](int factor) {
    for (int j = 1; j <= Stat.Nf; ++j)
      if (Stat.FactorIndex[j] == factor) return true;
    return false;
  };
  for (int e = first; e <= last; ++e) {
    const auto fault = [&](int factor, const std::string& why) {
      return form15text::meaninglessFactor(factor, e, Str(values(factor, e)), why, inPlan(factor));
    };
    if (!(values(4, e) > 0)) return fault(4, form15text::kNoGravitySpeed);
    if (!(std::fabs(values(5, e)) <= kLargestLawCoefficient))
      return fault(5, form15text::lawCoefficientBeyond(kLargestLawCoefficient));
    for (const int massFactor : {6, 7}) {
      const double ratio = values(massFactor, e);
      if (ratio == 0) return fault(massFactor, form15text::kDivisionByZeroMass);
      if (!(ratio > 0)) return fault(massFactor, form15text::kNegativeMass);
    }
    const double speed = std::hypot(values(1, e), values(2, e), values(3, e));
    if (!(speed * kMetresPerKilometre < Main.Vsv)) return form15text::fasterThanLight(e, Str(speed));
  }
  return "";
}

// The model window shown and set for plan runs: the model integrated, no
// animation, the followed planet measured and its series written, a finite
// speed of gravity, the end year ending each run, the Sun at the origin, no
// energy check and no coordinate file; retardation variant 2 and the
// pressure law 5 unless X5 plays no part. Its other controls stay as the
// user set them.
void Form15::presetModelWindow() {
  Form2& model = form2();
  model.setForPlanRuns();
  Main.FiniteVgrFlag = 1;
  Main.kodDX = kPlanRetardation;
  Main.kodPgr = kPlanPressureLaw;
  if (Stat.ZeroLevels[5] == 0 && Check3[5].Value() == 0) Main.kodPgr = kNoPressureLaw;
  model.setRunEndsForPlanRuns();
}

// StartNextExperiment: experiment Text5, or the end of the sequence.
// Reads:    Text5, Stat.LastRun, RunValues, Check5
// Writes:   Stat.RunIndex; Main.VXsys, VYsys, VZsys (km/s), kPgr1, kPgr2, Mass(5),
//           Mass(2); Text13(1..7); no criterion of the experiment, no fit
//           and no optimum; the model window's Text8, Text35 and its
//           trigger Text53, whose write runs the experiment
// Notes:    A fault (a box that is no number, X6 or X7 of 0, an experiment
//           number above 91): "Ошибка при выполнение плана" ("Celvan7m") and
//           the sequence ends. Beyond the last experiment the end sound
//           "\Arhiv\Zvuk_end1.wav" plays. However the run ends (its end, a
//           stop, an error, a refusal of the model window's start), no plan
//           runs any more once the write of the trigger returns, nor once
//           another plan than the one prepared is in force.
bool Form15::StartNextExperiment() {
  bool beyondLast = false;
  // The plan changed meanwhile (rebuilt or its levels loaded): its runs
  // are no experiments of the rows prepared.
  if (!planstate::isInForce(sequencePlan_)) {
    sequenceRunning_ = false;
    return false;
  }
  const bool ready = withErrorTrap(kPlanRunError, form15text::kTitle7m, [&] {
    Stat.RunIndex = CInt(Text5.Text());
    beyondLast = Stat.RunIndex > Stat.LastRun;
    if (!beyondLast) setFactorsOfExperiment();
  });
  if (!ready || beyondLast) {
    if (beyondLast) ui::playWaveFile(programPath("\\Arhiv\\Zvuk_end1.wav"));
    sequenceRunning_ = false;
    return false;
  }
  forgetCriterionOfRunMadeAgain();
  experiment_.keep();
  // The model window's start and run loop have traps of their own; the
  // run of this experiment, and the ones after it, run nested in this write.
  const bool begun = form2().requestPlanExperimentRun();
  Main.PlanNumber = 0;
  sequenceRunning_ = false;
  return begun;
}

// The run of experiment RunIndex replaces its series: the criterion that
// "4-2" computed from the series before is no longer the experiment's, nor
// the fit and the optimum found from it. (A run by the test criterion keeps
// the experiment's new criterion itself.)
void Form15::forgetCriterionOfRunMadeAgain() {
  planstate::markNoCriterion(Stat.RunIndex, planstate::Absence::NotRun);
  planstate::forgetFit();
  showNoOptimum();
}

// The factors of experiment RunIndex into the model's variables and the
// boxes, and the experiment's number and speed of gravity into the model
// window.
void Form15::setFactorsOfExperiment() {
  const int e = Stat.RunIndex;
  auto show = [this, e](int i) { Text13[i].setText(Str(Stat.RunValues(i, e))); };
  Main.VXsys = Stat.RunValues(1, e);
  show(1);
  Main.VYsys = Stat.RunValues(2, e);
  show(2);
  Main.VZsys = Stat.RunValues(3, e);
  show(3);
  // The speed of gravity goes to the model window's box "Vgr=Vsv *" in
  // units of the speed of light; the model's start reads it there into
  // Vgr, which holds metres per second whoever reads it.
  const double gravitySpeedInLightSpeeds = Stat.RunValues(4, e);
  show(4);
  Main.kPgr1 = Stat.RunValues(5, e);
  Main.kPgr2 = Check5.Value() == 1 ? 0 : Main.kPgr1;
  show(5);
  Main.Mass[5] = massFromRatio(Stat.RunValues(6, e));
  show(6);
  Main.Mass[2] = massFromRatio(Stat.RunValues(7, e));
  show(7);
  form2().showPlanExperiment(e, gravitySpeedInLightSpeeds);
}

std::string Form15::refusalOfNoExperiment() const {
  if (experiment_.isKept() && !experiment_.isOutOfDate()) return "";
  return form15text::noExperimentOfThePlan(Command8.Caption());
}

void Form15::requestNextExperiment() { Text3.setText(Str(Timer())); }

// Text3_Change: the model window ended a run of the plan; the next
// experiment of the sequence follows.
void Form15::Text3_Change() {
  if (!sequenceRunning_) return;
  // The experiment as its run left it (a run by the test has written the
  // header of the sequence's result file): a start by the test by hand
  // appends to that file.
  experiment_.keep();
  Text5.setText(Str(Stat.RunIndex + 1));
  StartNextExperiment();
}
