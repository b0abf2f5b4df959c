// The fitted quadratic model at a coded point and at every run of the plan,
// as the plan windows evaluate it.
#include <array>

#include "core/stat/Stat.h"
#include "core/state/SharedState.h"

namespace planregression {

double regressionAt(const std::array<double, 7>& point, int run) {
  for (int i = 1; i <= Stat.Nf; ++i) Main.X[i] = point[i];
  Stat.RunIndex = static_cast<int16_t>(run);
  EvaluateRegression();
  return Main.Z[run];
}

double evaluateRegressionAtRuns() {
  double largest = -Main.MK;
  for (int r = 1; r <= Stat.RunCount; ++r) {
    std::array<double, 7> point{};
    for (int j = 1; j <= Stat.Nf; ++j) point[j] = Stat.PlanMatrix(j, r);
    Stat.CriterionCalc[r] = regressionAt(point, r);
    if (Stat.CriterionCalc[r] > largest) largest = Stat.CriterionCalc[r];
  }
  return largest;
}

}  // namespace planregression
