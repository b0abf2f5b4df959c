// What the plan window over the observations (Form13) reads from this
// window and shows on it: the object, the source, the dates and years of
// the plan, the precession rate, the criterion, the optimum's system on the
// result picture, and the trigger boxes by which it starts this window's
// date conversion and plan summary.
#include <algorithm>
#include <string>
#include <vector>

#include "core/runtime/Clock.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/RuntimeError.h"
#include "core/stat/PlanState.h"
#include "core/stat/ScaledNumbers.h"
#include "core/stat/Stat.h"
#include "core/state/SharedState.h"
#include "observations/Form10.h"
#include "ui/PlanRegression.h"
#include "ui/ScrolledPicture.h"

int32_t Form10::typedObject() const { return WholeNumberFromText(Text1.Text()); }

void Form10::showLastYear(int year) { Text65.setText(Str(year)); }

void Form10::showStartDate(int year, int month, double day) {
  Text4.setText(Str(year));
  Text3.setText(Str(month));
  Text2.setText(Str(day));
}

std::string Form10::shownDate() const { return Text2.Text() + "." + Text3.Text() + "." + Text4.Text(); }

double Form10::typedPrecessionRate() const { return CDbl(Text47.Text()); }

void Form10::showPrecessionRate() {
  Text47.setText(Str(cutToMillionths(precessionRate_)));
}

void Form10::showLastExperiment(int run) { Text27.setText(Str(run)); }

planstate::CriterionKind Form10::deviationCriterionKind() const {
  using enum planstate::CriterionKind;
  const bool sigma = Check7.Value() == 1;
  if (Option17.Value()) return sigma ? DistanceDeviationWithSigma : DistanceDeviation;
  if (Option18.Value()) return sigma ? LongitudeDeviationWithSigma : LongitudeDeviation;
  return None;
}

planstate::CriterionKind Form10::experimentCriterionKind() const {
  return Check8.Value() == 1 ? planstate::CriterionKind::ObservationTest : deviationCriterionKind();
}

namespace {

std::string criterionWord(planstate::CriterionKind kind) {
  using enum planstate::CriterionKind;
  switch (kind) {
    case DistanceDeviation:
      return "R";
    case DistanceDeviationWithSigma:
      return "SigmaR";
    case LongitudeDeviation:
      return "L";
    case LongitudeDeviationWithSigma:
      return "SigmaL";
    case ObservationTest:
      return "тесту";
    default:
      return "";
  }
}

}  // namespace

// The kinds of the plan window's plan in force: another window's plan has
// no criteria of this window's experiments.
std::string Form10::criterionName() const {
  std::vector<planstate::CriterionKind> kinds;
  if (planstate::builder() == planstate::Builder::ObservationPlan) kinds = planstate::kindsOfCriteria();
  if (kinds.empty()) kinds.push_back(experimentCriterionKind());
  std::string name;
  for (const planstate::CriterionKind kind : kinds) name += (name.empty() ? "" : " и ") + criterionWord(kind);
  return name;
}

double Form10::shownCriterion() const {
  const std::string& text = Option18.Value() ? Text11.Text() : Text13.Text();
  try {
    return CDbl(text);
  } catch (const RuntimeError&) {
    return 0;
  }
}

// The system's equations and its reduced forms, one line in the lowest
// slot, left of the coefficients' list: an optimum solved again from
// another fit prints them over none of the old ones, once the area they
// take is blanked. The solution's column stands right of all that the rows
// of its values hold: the equations, which grow longer with every factor,
// and the regression coefficients b1..bk listed on the same rows.
void Form10::printOptimumSystem() {
  const planregression::ReducedSystemRows rows{0, -14.5, -13, -11, -8.5, -4.5};
  const double systemBottom = PlanLineBelow + rows[1] - Picture4.TextHeight("X1");
  blankResultArea(0, PlanLineBelow - kSystemTop, kCoefficientListColumn, systemBottom);
  planregression::printOptimumSystem(Picture4, PlanLineBelow, rows, "\r\n");
  double right = 0;
  for (int i = 1; i <= Stat.Nf; ++i)
    right = std::max({right, Picture4.TextWidth(Main.TextLines[i]),
                      kCoefficientListColumn + Picture4.TextWidth(planregression::coefficientLine(i))});
  solutionColumn_ = right + kSolutionColumnGap;
}

// The value stands alone in its row right of the solution's column: an
// optimum solved again prints over none of the one before.
void Form10::printCodedOptimum(int j, double value) {
  const double y = PlanLineBelow - kCoefficientListTop - j / 2.0;
  blankResultArea(solutionColumn_, y, resultRight(), y - 0.5);
  scrolled::printAt(Picture4, solutionColumn_, y, "X" + Str(j) + " = " + Str(value));
}

void Form10::requestDateConversion() { Text51.setText(TimeText() + " " + Str(Timer())); }

void Form10::requestPlanSummary() { Text52.setText(TimeText() + " " + Str(Timer())); }
