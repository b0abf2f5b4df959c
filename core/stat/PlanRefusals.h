#pragma once
// Why a step of a plan window cannot go on with the plan in force, in the
// words the window shows: the plan in force is another window's (or no
// window's), a run of it has no criterion, its criteria are of two kinds,
// runs would add criteria of another kind, or its regression has not been
// fitted. Each names what is in force and the button or the choice that
// makes what is missing. "" when the step may go on.
#include <string>

#include "core/stat/PlanState.h"

namespace planstate {

// The plan in force is not the asker's.
std::string refusalOfAnotherPlan(Builder asker);
// ... or a run of it has no criterion: one line per reason, naming the runs;
// or its criteria are of two kinds, naming the runs of each.
std::string refusalOfRegression(Builder asker);
// Runs first..last would get criteria of `kind`, while other runs of the
// plan in force keep criteria of another kind: those runs with what gave
// their criteria, what these runs would give, and the ways on (the choice
// as it was, or every run of the plan again with the new one). "" for
// runs that are none of the plan's.
std::string refusalOfAnotherKind(CriterionKind kind, int first, int last);
// ... or its regression has not been fitted since it came into force; a
// run of it that stands stopped before its end is named with the ways on.
std::string refusalOfOptimum(Builder asker);

// The experiments first..last to be run are not experiments of the plan in
// force (1..RunCount), or the first stands after the last: what is wrong
// and which numbers may be typed.
std::string refusalOfRunRange(int first, int last);

// refused: a refusal that is not "" shown in a message box under the
// window's title; true then, and the step goes no further.
bool refused(const std::string& refusal, const std::string& title);

}  // namespace planstate
