#pragma once
// Which plan the plan state holds, and which of its results belong to it.
//
// The plan state (Stat: the plan, its levels, the criterion of every run,
// the regression coefficients) is one for the whole process, and three
// windows build plans in it: the plan window over the observations (whose
// experiments the observation window runs), the optimisation window and the
// plan designer. A result is worth something only for the plan it was made
// for, so every plan gets a number of its own, and a criterion or a fit is
// kept together with the number of the plan it was made for: a new plan
// leaves none of them standing.
//
// A plan is new when a window builds it or loads its levels from a file
// (startPlan). A plan changed in any other way is no window's plan any
// more: when its design (type, factors, number of runs) changed outside a
// build, which every function here looks at first, or when a window other
// than the one that built it wrote its zero levels or intervals
// (levelsWrittenBy). The window that built the plan may change its levels
// (its boxes are read into them before every run): that is the user's
// setting of his plan, and what was computed for it stays.
//
// A criterion or a fit counts only while the plan it was kept for is in
// force and the value kept is the value the table holds: a writer that
// changes the criterion or the coefficients without keeping them here
// (another window's trend fit, a test that sets every coefficient to 1)
// leaves no result behind.
//
// A criterion is kept with what it measures (its kind: the choice that
// computed it). One regression fits criteria of one kind only: a window
// whose runs keep their criteria one by one asks, before its runs, whether
// a run it does not make again keeps a criterion of another kind, and it
// forgets those of the runs it makes again first, so that a series stopped
// midway leaves runs without criterion, never criteria of two kinds.
#include <cstdint>
#include <string>
#include <vector>

namespace planstate {

// The window whose plan is in force (the number of its window).
enum class Builder : int16_t {
  None = 0,
  ObservationPlan = 13,   // the plan window over the observations
  OptimisationPlan = 15,  // the optimisation window
  PlanDesigner = 18,      // the plan designer
};

// Why a run of the plan in force has no criterion.
enum class Absence : int16_t {
  None = 0,             // it has one
  NotRun = 1,           // nothing computed it for this plan
  NoEpochAccepted = 2,  // its reduction accepted no observation
  // Stopped (or ended by an error) before its end: the part it ran is no
  // result. Its window's run can still go on with it to its end.
  Stopped = 3,
  SourceNotReopened = 4,  // its observation file could not be opened again
  // Stopped before its end, and its window has started another run since:
  // it can only be made again.
  Interrupted = 5,
};

// What a criterion measures, by the choice that computed it.
enum class CriterionKind : int16_t {
  None = 0,
  // The observation window's experiments: the mean deviation in distance
  // ("dR") or in longitude ("Abs(dL)"), or that with the root mean square
  // added ("+ Sqr(E(dR^2)/N)"); or its test function ("использовать тест").
  DistanceDeviation = 1,
  DistanceDeviationWithSigma = 2,
  LongitudeDeviation = 3,
  LongitudeDeviationWithSigma = 4,
  ObservationTest = 5,
  // The optimisation window's "4-2" from the model's shifts ("модели") or
  // from its test function ("теста"), both for every run at once; the
  // model window's test of one experiment ("теста" while it runs the plan).
  ModelShifts = 6,
  PlanTest = 7,
  ModelWindowTest = 8,
  // The plan designer's experiments, for every run at once.
  DesignerExperiments = 9,
};

// What a window holds of the plan it works for: the plan's number.
struct Ticket {
  int32_t serial = 0;
};

// startPlan: the plan state now holds a new plan of the builder (after it
// built the plan or loaded its levels): no run has a criterion, there is no
// fit.
void startPlan(Builder builder);

// levelsWrittenBy: the writer wrote the zero levels and intervals of the
// parameters into the plan state; when the plan in force is another
// window's and its levels changed, no window's plan is in force.
void levelsWrittenBy(Builder writer);

// renewLevels: the loader read levels, optima or weights from a file into
// the plan state: a new plan of the loader when the plan in force is its
// own, otherwise as levelsWrittenBy.
void renewLevels(Builder loader);

// The window whose plan is in force, and the plan itself.
Builder builder();
Ticket inForce();
bool isInForce(Ticket ticket);

// keepCriterion: value, a criterion of `kind`, becomes the criterion of run
// for the plan of ticket; nothing is written when that plan is no longer in
// force.
void keepCriterion(Ticket ticket, int run, double value, CriterionKind kind);
// markNoCriterion: run of the plan in force has no criterion (0 in the
// table), for the reason given.
void markNoCriterion(int run, Absence why);
// forgetCriteria: no run of the plan in force has a criterion.
void forgetCriteria();
bool hasCriterion(int run);
// Absence::None when run has a criterion.
Absence whyNoCriterion(int run);
// The runs 1..RunCount of the plan in force that have no criterion.
std::vector<int> runsWithoutCriterion();

// The kind of the criterion of run (None when it has none).
CriterionKind kindOfCriterion(int run);
// The kinds of the criteria of the runs 1..RunCount of the plan in force,
// each once, in the order of their first run; none when no run has one.
std::vector<CriterionKind> kindsOfCriteria();
// The runs 1..RunCount outside first..last whose criterion is of another
// kind than `kind`: runs first..last given criteria of `kind` would leave
// the plan with criteria of two kinds.
std::vector<int> runsOfAnotherKind(CriterionKind kind, int first, int last);
// forgetCriteriaOfAnotherKind: runs first..last whose criterion is of
// another kind than `kind` have none (before they are made again by it);
// those runs.
std::vector<int> forgetCriteriaOfAnotherKind(CriterionKind kind, int first, int last);

// factorsInForce: the parameters (1..9) that the columns 1..Nf of the plan
// in force stand for (FactorIndex), in the plan's order.
std::vector<int> factorsInForce();

// naturalValue: the natural value of parameter p (1..9) in run r of the
// plan in force: its zero level, and for a factor of the plan also its coded
// level in the run times its interval.
double naturalValue(int p, int run);
// The same with the zero level and the interval of p given.
double naturalValue(int p, int run, double zeroLevel, double interval);

// fitRegression: the regression of the plan in force fitted to the
// criteria of its runs (ComputeRegressionCoefficients), and kept as its fit
// when it finished without an error. There is no fit while it runs, so a
// fit that fails leaves none.
// Notes:    Throws RuntimeError(InvalidCall) when a run has no criterion
//           or the criteria are of two kinds (the windows refuse before);
//           any error of the computation or a raised floating-point flag
//           passes on.
void fitRegression();
// forgetFit: the coefficients are the fit of no plan.
void forgetFit();
bool fitIsOfPlanInForce();

}  // namespace planstate
