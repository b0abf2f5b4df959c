// The optimum of a plan over the observations: the stationary point of the
// regression the observation window has fitted, printed with its system of
// equations on that window's result picture and shown in the optimum boxes;
// the natural optimum made the zero levels of the next plan; the coded
// optima cleared.
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/RuntimeError.h"
#include "core/stat/PlanRefusals.h"
#include "core/state/SharedState.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "observations/Form13Texts.h"
#include "core/stat/ScaledNumbers.h"

namespace {

constexpr double kThousand = 1000;

// The factors of the plan in force, refused outside 2..6 so that a refused
// selection of factors never reaches the solver.
int planFactors() {
  const int k = Stat.Nf;
  if (k < 2 || k > 6) throw RuntimeError(ErrorCode::InvalidCall, "К-во факторов должно быть от 2 до 6");
  return k;
}

// The parameter of plan factor j, or 0 when the factor list holds none.
int parameterOf(int j) {
  const int i = Stat.FactorIndex[j];
  return i >= 1 && i <= 9 ? i : 0;
}

// The regression coefficients as they stand.
std::vector<double> regressionNow() {
  const auto& coefficients = Stat.RegressionCoefficients;
  return {coefficients.data(), coefficients.data() + coefficients.upper + 1};
}

// Why there is no optimum to take: none was solved for the plan in force,
// with what stops solving it, if anything, and the button that solves it.
std::string refusalOfNoOptimum() {
  const std::string stop = planstate::refusalOfOptimum(planstate::Builder::ObservationPlan);
  return std::string(form13text::kNoOptimum) + "\r\n" + (stop.empty() ? "" : stop + "\r\n") + form13text::kSolveOptimum;
}

}  // namespace

// Command3_Click "Оптимизировать отмеченные параметры": the stationary
// point of the regression as it stands (the boxes are not read first), the
// system dy/dx = 0 with its reduced forms and solution printed below the
// run table of the observation window's result picture, the coded optimum
// of each factor in Text3 (six decimals) and the natural one, zero level +
// interval × coded optimum, in Text4 (nine decimals; the mean distance in
// thousand km to the metre). Boxes of parameters that are no factors keep
// their texts; the coded optimum may lie outside the plan's region.
// Reads:    Stat.Nf, FactorIndex, RegressionCoefficients, ZeroLevels,
//           VariationIntervals; the observation window's PlanLineBelow
// Writes:   Stat.Xopt(1..Nf) and the solver's work state; Main.TextLines,
//           ScratchText; the observation window's Picture4; Text3, Text4
// Notes:    refused unless the regression is the fit of the plan window's
//           plan in force; a zero pivot or no plan of 2..6 factors: "Ошибка при решение
//           системы линейных уравнений" ("Celvan7"); what was printed or
//           filled before stays, and it is then no optimum solved for the
//           plan in force.
void Form13::Command3_Click() {
  if (planstate::refused(planstate::refusalOfOptimum(planstate::Builder::ObservationPlan), "Celvan7")) return;
  solvedOptimum_.reset();
  const planstate::Ticket plan = planstate::inForce();
  const std::vector<double> regression = regressionNow();
  std::vector<int> parameters;
  const bool solved = withErrorTrap("Ошибка при решение системы линейных уравнений", "Celvan7", [&] {
    const int k = planFactors();
    Form10& observations = form10();
    observations.printOptimumSystem();
    for (int j = 1; j <= k; ++j) {
      observations.printCodedOptimum(j, Stat.Xopt[j]);
      const int i = parameterOf(j);
      if (i == 0) continue;
      const double natural = Stat.VariationIntervals[i] * Stat.Xopt[j] + Stat.ZeroLevels[i];
      Text3[i].setText(Str(cutToMillionths(Stat.Xopt[j])));
      Text4[i].setText(Str(i == 1 ? wholeUnits(natural) / Main.MK : wholeUnits(natural * Main.MK * kThousand) / kThousand / Main.MK));
      parameters.push_back(i);
    }
  });
  if (solved) solvedOptimum_ = SolvedOptimum{plan, regression, parameters};
}

std::optional<std::vector<int>> Form13::parametersOfOptimumInForce() const {
  if (!solvedOptimum_ || !planstate::isInForce(solvedOptimum_->plan) || !planstate::fitIsOfPlanInForce() ||
      regressionNow() != solvedOptimum_->regression)
    return std::nullopt;
  return solvedOptimum_->parameters;
}

// Command5_Click "Задать нулевые уровни = X(i)opt": the natural optimum of
// each factor, as its box shows it, into its zero-level box. The plan
// state takes it at the next reading of the boxes. The optimum is of the
// kind of the level it moved from (an orbit element, or a coefficient of a
// plan over the perturbations): the row keeps its kind.
// Notes:    Only an optimum that "Оптимизировать отмеченные параметры"
//           solved for the plan and the regression in force is taken;
//           without one the zero levels stay as they are and the message
//           says so and how to solve one ("Celvan7").
void Form13::Command5_Click() {
  const std::optional<std::vector<int>> parameters = parametersOfOptimumInForce();
  if (!parameters) {
    MsgBox(refusalOfNoOptimum(), form13text::kTitle);
    return;
  }
  for (const int i : *parameters) {
    const ui::SuppressEvents keepKind(Text1[i]);
    Text1[i].setText(Text4[i].Text());
  }
}

// Command6_Click "X(i)opt=0": every coded-optimum box to 0, factor or not.
void Form13::Command6_Click() {
  for (int i = 1; i <= 9; ++i) Text3[i].setText("0");
}
