// The last steps of the optimisation window: "5-" fits the quadratic
// regression over the plan and compares it with the criterion, "6-" solves
// for its stationary point and shows the optimum of each plan factor, "7-"
// makes the optimum the new zero level, "8-" draws the regression along each
// plan factor.
#include <cmath>
#include <string>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/NumberText.h"
#include "core/stat/PlanRefusals.h"
#include "core/stat/PlanState.h"
#include "core/stat/ScaledNumbers.h"
#include "core/stat/Stat.h"
#include "core/state/SharedState.h"
#include "statistics/Form15.h"
#include "statistics/Form15Texts.h"
#include "ui/PlanRegression.h"
#include "ui/ScrolledPicture.h"

namespace {

const int32_t kComputedColour = RGB(250, 0, 0);
const int32_t kMeasuredColour = RGB(0, 0, 250);
// Colour value 1 (red 1, green 0, blue 0): practically black.
constexpr int32_t kGraphColour = 1;
// "8-": 33 points per plan column from x = -1 to +1 in steps of 1/16, the
// column's graph 4 picture units wide, 5 units apart.
constexpr int kGraphSteps = 32;

}  // namespace

// Command1_Click "5- Найти коэффициенты уравнения регрессии".
// Reads:    the plan, Stat.Criterion; the plot scale of this window's
//           criterion (Ymin, М, ед/см) as "4-2-..." or "8-" left it
// Writes:   Stat.RegressionCoefficients, CriterionCalc, RunIndex; Main.X, Z;
//           the coefficients, the computed criterion and the legend on the
//           picture, and the computed criterion's points on the plot when
//           this window has a scale of its criterion
// Notes:    Refused, fitting nothing, while another window's plan (or none)
//           is in force or an experiment of it has no criterion ("4-2"),
//           naming them. A fit that fails: "Ошибка при рассчете
//           коэффициентов" ("Celvan7m"), and no fit is left that "6-" or
//           "8-" could use; after a refusal or such a fault the optimum
//           boxes show no optimum. The fit found stays whatever its plot
//           does: with no scale of this window's criterion (criteria given
//           by "4-1-..." with "теста" and never plotted by "4-2-...") its
//           points are not drawn, and a point the picture cannot place says
//           "Ошибка при построении графика критерия" ("Celvan7m").
void Form15::Command1_Click() {
  const bool fitted =
      !planstate::refused(planstate::refusalOfRegression(planstate::Builder::OptimisationPlan), form15text::kTitle7m) &&
      withErrorTrap("Ошибка при рассчете коэффициентов", form15text::kTitle7m, [] { planstate::fitRegression(); });
  if (!fitted) {
    showNoOptimum();
    return;
  }
  showRegression();
}

void Form15::showRegression() {
  planregression::printRegressionCoefficients(Picture1, 26, layout_.lineBelow);
  planregression::evaluateRegressionAtRuns();
  scrolled::printAt(Picture1, 1, -1, "расчет");
  Picture1.Circle(5, -1.3, 0.2, kComputedColour);
  scrolled::printAt(Picture1, 1, -1.5, "эксперимент");
  Picture1.Circle(5, -1.8, 0.1, kMeasuredColour);
  for (int e = 1; e <= Stat.RunCount; ++e)
    scrolled::printAt(Picture1, layout_.columnRight + 5, experimentRow(e), Fix(1000 * Stat.CriterionCalc[e]) / 1000);
  withErrorTrap(form15text::kCriterionPlotFailed, form15text::kTitle7m, [this] { plotComputedCriterion(); });
}

// The computed criterion of each experiment as a red point, on the scale
// of this window's criterion of the plan in force; none without one.
void Form15::plotComputedCriterion() {
  if (!criterionScale_.isKept() || criterionScale_.isOutOfDate()) return;
  const auto own = criterionScale_.inForce();
  if (!std::isfinite(Main.MinValue) || !std::isfinite(Main.MP) || Main.MP == 0) return;
  for (int e = 1; e <= Stat.RunCount; ++e)
    Picture1.Circle(e / 2.0, (Stat.CriterionCalc[e] - Main.MinValue) / Main.MP, 0.2, kComputedColour);
}

// Command7_Click "6- Оптимизировать параметры".
// Reads:    Stat.RegressionCoefficients, FactorIndex, ZeroLevels,
//           VariationIntervals
// Writes:   Stat.Xopt(1..k) by plan column and the solver's work state;
//           Main.TextLines, ScratchText; Text14 and Text15 of the plan factors
// Notes:    Refused unless the coefficients are the fit ("5-") of this
//           window's plan in force. Any fault (a zero pivot, an optimum too
//           large for the boxes):
//           "Ошибка при решение системы линейных уравнений" ("Celvan7m").
//           After a refusal or a fault the optimum boxes show no optimum.
void Form15::Command7_Click() {
  const bool solved =
      !planstate::refused(planstate::refusalOfOptimum(planstate::Builder::OptimisationPlan), form15text::kTitle7m) &&
      withErrorTrap("Ошибка при решение системы линейных уравнений", form15text::kTitle7m, [this] { solveOptimum(); });
  if (!solved) showNoOptimum();
}

void Form15::solveOptimum() {
  const double below = layout_.lineBelow;
  // The reduced systems, from six unknowns down to two.
  planregression::printOptimumSystem(Picture1, below, {0, -14.5, -13, -11, -8.5, -5.5}, "");
  optimumFactors_.clear();
  for (int j = 1; j <= Stat.Nf; ++j) {
    const int f = Stat.FactorIndex[j];
    optimumFactors_.push_back(f);
    scrolled::printAt(Picture1, 12, below - 16.5 - j / 2.0, Main.TextLines[10 + j]);
    Text14[f].setText(Str(cutToMillionths(Stat.Xopt[j])));
    Text15[f].setText(Str(cutToMillionths(Stat.VariationIntervals[f] * Stat.Xopt[j] + Stat.ZeroLevels[f])));
  }
}

// The optimum boxes of every factor back to their start text "0", and no
// optimum for "7-" to take: an optimum shown there would be one of
// criteria or a fit that the plan in force no longer has (of another
// plan's runs, or of series run again since).
void Form15::showNoOptimum() {
  for (int i = 1; i <= 7; ++i) {
    Text14[i].setText("0");
    Text15[i].setText("0");
  }
  optimumFactors_.clear();
}

// Command9_Click "7- задать X0(i) = X(i)opt": the natural optimum of each
// factor of the plan, as its box shows it, becomes its zero level. A factor
// outside the plan has no optimum (its box shows only its start text) and
// keeps its zero level.
void Form15::Command9_Click() {
  for (const int f : optimumFactors_) Text11[f].setText(Text15[f].Text());
}

// Command13_Click "8- Построить графики": the regression along each plan
// column from -1 to +1, the other columns at 0 or, with "+X(i)=X(i)opt", at
// their coded optima, on the base and scale of Text1 and Text2.
// Notes:    Refused unless the coefficients are the fit ("5-") of this
//           window's plan in force. Any fault (a box that is no number, a
//           scale of 0, a point too far off the picture): "Ошибка при
//           построение графиков" CR LF "Попробуйте увеличить масштаб"
//           ("Celvan7m").
void Form15::Command13_Click() {
  if (planstate::refused(planstate::refusalOfOptimum(planstate::Builder::OptimisationPlan), form15text::kTitle7m))
    return;
  withErrorTrap("Ошибка при построение графиков\r\nПопробуйте увеличить масштаб", form15text::kTitle7m,
                [this] { drawGraphs(); });
}

void Form15::drawGraphs() {
  Main.MP = CDbl(Text2.Text());
  Main.MinValue = CDbl(Text1.Text());
  criterionScale_.keep();
  const int k = Stat.Nf;
  for (int f = 1; f <= k; ++f) {
    Stat.RunIndex = static_cast<int16_t>(f);
    for (int j = 1; j <= k; ++j) Main.X[j] = Check4.Value() == 1 ? CDbl(Text14[Stat.FactorIndex[j]].Text()) : 0;
    for (int g = 0; g <= kGraphSteps; ++g) {
      Main.X[f] = g / 16.0 - 1;
      EvaluateRegression();
      Main.Y[f] = Main.Z[f];
      Picture1.Circle(5 * f - 4 + g / 8.0, (Main.Y[f] - Main.MinValue) / Main.MP, 0.04, kGraphColour);
    }
  }
}
