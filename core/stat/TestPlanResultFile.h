#pragma once
// The test-plan result file "\Dat\NabPlan" & k & ".txt" that the model
// window writes when the optimisation window runs its plan by the test
// criterion, and that the plan designer takes its experiments from.
//
// Layout (Windows-1251, CR LF):
//   1       title: "эксперименты выполненные на форме 2 по тесту для  " & k
//           & " факторного   " & "Orto" or "Roto" & "   плана " & "по
//           факторам" & the factors of the plan's columns (" X1 X4")
//   2       k, the number of runs, 0 (print zones)
//   3..k+2  plan column j = 1..k: Fix(MK·zero level), Fix(MK·interval) of
//           the parameter that the column stands for
//   k+3     three blanks
//   then    per run: its number, Fix(MK·criterion)
// The title names the plan the experiments belong to, so that a reader can
// tell a file of another plan from one of its own.
#include <optional>
#include <string>
#include <vector>

// The plan that a test-plan result file was written for: its type (1
// orthogonal, 2 rotatable) and the parameters (1..7) that its plan columns
// stand for, in their order; or the first word in the place of a factor
// that names none.
struct TestPlanOfFile {
  int planType = 0;
  std::vector<int> factors;
  std::string unreadableFactor;  // "" when every factor was read
};

// The title of the file for the plan in force (Stat.Nf, PlanType,
// FactorIndex(1..Nf)).
std::string testPlanResultTitle();

// The plan that a title names, with every word "X" & digits after "по
// факторам" as a factor (X0 and X12 included, a leading zero not: "X03" is
// no factor word); the first other word there is its unreadable factor,
// and the factors after it are not read. None when it names no plan type
// or nothing after "по факторам" (a file written before the title named
// its factors, or a file of one's own).
std::optional<TestPlanOfFile> testPlanNamedByTitle(const std::string& title);

// factorsCanBeOfAPlan: the factors are parameters 1..7, as the plans that
// write the file have them, each at most once.
bool factorsCanBeOfAPlan(const std::vector<int>& factors);
