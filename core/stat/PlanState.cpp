/*
 * Keeps the serial number of the plan in force in the shared Stat, and ties each run's criterion
 * and the regression fit to that number, so that a new number leaves every older result unmatched
 * without clearing it. Every reader goes through inForce or builder, which first compare the
 * design in Stat with the last design seen and take a new number, with no builder, when it
 * differs. Criteria and coefficients are also copied into kept tables, and a result counts only
 * while its table still holds the same bits as its copy.
 */
#include "core/stat/PlanState.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "core/runtime/RuntimeError.h"
#include "core/stat/Stat.h"
#include "core/state/SharedState.h"

namespace planstate {
namespace {

// Runs, parameters and coefficients are walked up to these indices; runs and parameters start at
// 1, coefficients at 0.
constexpr int kLastRun = 91;
constexpr int kLastParameter = 9;
constexpr int kLastCoefficient = 27;

// Two numbers are the same when their bits are: a NaN kept is the NaN held,
// and -0 is not 0.
bool sameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

PlanDefinition definitionNow() {
  PlanDefinition now;
  now.PlanType = Stat.PlanType;
  now.Nf = Stat.Nf;
  now.N0 = Stat.N0;
  now.RunCount = Stat.RunCount;
  for (int i = 1; i <= kLastParameter; ++i) {
    now.FactorIndex[i] = Stat.FactorIndex[i];
    now.ZeroLevels[i] = Stat.ZeroLevels[i];
    now.VariationIntervals[i] = Stat.VariationIntervals[i];
  }
  return now;
}

bool sameDesign(const PlanDefinition& a, const PlanDefinition& b) {
  return a.PlanType == b.PlanType && a.Nf == b.Nf && a.N0 == b.N0 && a.RunCount == b.RunCount &&
         a.FactorIndex == b.FactorIndex;
}

bool sameLevels(const PlanDefinition& a, const PlanDefinition& b) {
  // Bitwise, so a NaN level that stays NaN counts as unchanged, while 0 written over -0 counts as
  // a change.
  for (int i = 1; i <= kLastParameter; ++i)
    if (!sameBits(a.ZeroLevels[i], b.ZeroLevels[i]) || !sameBits(a.VariationIntervals[i], b.VariationIntervals[i]))
      return false;
  return true;
}

void takeNewNumber() {
  // Wraps from the largest int32 to 1, never to 0, because serial 0 stands for no plan and
  // isInForce and whyNoCriterion reject it.
  Stat.PlanSerial = Stat.PlanSerial == std::numeric_limits<int32_t>::max() ? 1 : Stat.PlanSerial + 1;
}

// The plan in force as it stands now: a design changed since it was last
// looked at, by no build, is no window's plan.
void noticeChanges() {
  const PlanDefinition now = definitionNow();
  if (!sameDesign(now, Stat.PlanLastSeen)) {
    takeNewNumber();
    Stat.PlanBuilder = static_cast<int16_t>(Builder::None);
  }
  // Only the design is recorded here; the levels last seen stay as they were last written, so
  // levelsWrittenBy still compares against them.
  Stat.PlanLastSeen.PlanType = now.PlanType;
  Stat.PlanLastSeen.Nf = now.Nf;
  Stat.PlanLastSeen.N0 = now.N0;
  Stat.PlanLastSeen.RunCount = now.RunCount;
  Stat.PlanLastSeen.FactorIndex = now.FactorIndex;
}

// A negative RunCount gives 0 and so empty loops; one above kLastRun is cut to it.
int lastRunOfPlan() { return std::clamp(static_cast<int>(Stat.RunCount), 0, kLastRun); }

}  // namespace

void startPlan(Builder builder) {
  // Criteria and fits kept under the old number no longer match, so none of them needs clearing.
  takeNewNumber();
  Stat.PlanBuilder = static_cast<int16_t>(builder);
  Stat.PlanLastSeen = definitionNow();
}

void levelsWrittenBy(Builder writer) {
  const PlanDefinition now = definitionNow();
  // builder() runs noticeChanges first, so a design change also ends the plan; level writes by the
  // plan's own builder keep its number.
  if (builder() != writer && !sameLevels(now, Stat.PlanLastSeen)) {
    takeNewNumber();
    Stat.PlanBuilder = static_cast<int16_t>(Builder::None);
  }
  // The whole definition is recorded, so the next write is compared with this one.
  Stat.PlanLastSeen = now;
}

void renewLevels(Builder loader) {
  if (builder() == loader)
    startPlan(loader);
  else
    levelsWrittenBy(loader);
}

// Even a read may take a new number, since noticeChanges runs before every answer.
Builder builder() {
  noticeChanges();
  return static_cast<Builder>(Stat.PlanBuilder);
}

Ticket inForce() {
  noticeChanges();
  return {Stat.PlanSerial};
}

bool isInForce(Ticket ticket) { return ticket.serial != 0 && ticket.serial == inForce().serial; }

void keepCriterion(Ticket ticket, int run, double value, CriterionKind kind) {
  if (!isInForce(ticket)) return;
  Stat.Criterion[run] = value;
  Stat.CriterionPlan[run] = ticket.serial;
  Stat.CriterionAbsence[run] = static_cast<int16_t>(Absence::None);
  // The copy lets whyNoCriterion notice a later write of Criterion that did not come through here.
  Stat.CriterionKept[run] = value;
  Stat.CriterionKind[run] = static_cast<int16_t>(kind);
}

void markNoCriterion(int run, Absence why) {
  Stat.Criterion[run] = 0;
  Stat.CriterionPlan[run] = inForce().serial;
  // Absence::None is stored as NotRun, so a mark never reads as a criterion; the kept value and
  // the kind are left as they were.
  Stat.CriterionAbsence[run] = static_cast<int16_t>(why == Absence::None ? Absence::NotRun : why);
}

void forgetCriteria() {
  // Plan 0 matches no serial that takeNewNumber gives, so every run then reads NotRun.
  for (int run = 1; run <= kLastRun; ++run) Stat.CriterionPlan[run] = 0;
}

Absence whyNoCriterion(int run) {
  const int32_t serial = inForce().serial;
  if (serial == 0 || Stat.CriterionPlan[run] != serial) return Absence::NotRun;
  const auto why = static_cast<Absence>(Stat.CriterionAbsence[run]);
  if (why != Absence::None) return why;
  // Kept, then written over by someone else: no result of this plan.
  return sameBits(Stat.Criterion[run], Stat.CriterionKept[run]) ? Absence::None : Absence::NotRun;
}

bool hasCriterion(int run) { return whyNoCriterion(run) == Absence::None; }

std::vector<int> runsWithoutCriterion() {
  std::vector<int> runs;
  for (int run = 1; run <= lastRunOfPlan(); ++run)
    if (!hasCriterion(run)) runs.push_back(run);
  return runs;
}

CriterionKind kindOfCriterion(int run) {
  return hasCriterion(run) ? static_cast<CriterionKind>(Stat.CriterionKind[run]) : CriterionKind::None;
}

std::vector<CriterionKind> kindsOfCriteria() {
  std::vector<CriterionKind> kinds;
  for (int run = 1; run <= lastRunOfPlan(); ++run) {
    const CriterionKind kind = kindOfCriterion(run);
    // Runs 1..3 with kinds ModelShifts, ModelShifts, PlanTest give {ModelShifts, PlanTest}.
    if (kind != CriterionKind::None && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
      kinds.push_back(kind);
  }
  return kinds;
}

std::vector<int> runsOfAnotherKind(CriterionKind kind, int first, int last) {
  std::vector<int> runs;
  for (int run = 1; run <= lastRunOfPlan(); ++run) {
    const CriterionKind kept = kindOfCriterion(run);
    // Runs inside first..last are skipped because they are about to be made again: kind
    // ModelShifts over 3..5, with run 1 kept as PlanTest, gives {1}.
    if ((run < first || run > last) && kept != CriterionKind::None && kept != kind) runs.push_back(run);
  }
  return runs;
}

std::vector<int> forgetCriteriaOfAnotherKind(CriterionKind kind, int first, int last) {
  std::vector<int> forgotten;
  // The range is clipped to 1..lastRunOfPlan, so 0..200 becomes 1..RunCount; runs with no
  // criterion or one of the same kind stay as they are.
  for (int run = std::max(first, 1); run <= std::min(last, lastRunOfPlan()); ++run) {
    const CriterionKind kept = kindOfCriterion(run);
    if (kept == CriterionKind::None || kept == kind) continue;
    markNoCriterion(run, Absence::NotRun);
    forgotten.push_back(run);
  }
  return forgotten;
}

std::vector<int> factorsInForce() {
  std::vector<int> factors;
  // Nf is capped at 9; an Nf of 0 or less gives no factors.
  for (int j = 1; j <= std::min(static_cast<int>(Stat.Nf), kLastParameter); ++j) factors.push_back(Stat.FactorIndex[j]);
  return factors;
}

double naturalValue(int p, int run) { return naturalValue(p, run, Stat.ZeroLevels[p], Stat.VariationIntervals[p]); }

double naturalValue(int p, int run, double zeroLevel, double interval) {
  for (int j = 1; j <= std::min(static_cast<int>(Stat.Nf), kLastParameter); ++j)
    if (Stat.FactorIndex[j] == p) return Stat.PlanMatrix(j, run) * interval + zeroLevel;
  return zeroLevel;
}

void forgetFit() { Stat.FitPlan = 0; }

void fitRegression() {
  // Dropped first, so that a throw below leaves no fit.
  forgetFit();
  if (!runsWithoutCriterion().empty())
    throw RuntimeError(ErrorCode::InvalidCall, "regression: a run of the plan has no criterion");
  if (kindsOfCriteria().size() > 1)
    throw RuntimeError(ErrorCode::InvalidCall, "regression: the criteria of the plan are of two kinds");
  ComputeRegressionCoefficients();
  throwOnFloatingPointFlags();
  Stat.FitPlan = inForce().serial;
  // Copied only after the flags check, so fitIsOfPlanInForce can tell a later overwrite of any
  // coefficient by its bits.
  for (int i = 0; i <= kLastCoefficient; ++i) Stat.FitKept[i] = Stat.RegressionCoefficients[i];
}

bool fitIsOfPlanInForce() {
  const int32_t serial = inForce().serial;
  if (serial == 0 || Stat.FitPlan != serial) return false;
  for (int i = 0; i <= kLastCoefficient; ++i)
    if (!sameBits(Stat.FitKept[i], Stat.RegressionCoefficients[i])) return false;
  return true;
}

}  // namespace planstate
