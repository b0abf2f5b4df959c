// The series headers of a plan's runs as the plan checks read them (the
// batch "все из плана" of the statistics window, "4-2" of the optimisation
// window): the input holds the series of experiments 1, 2, ... of planet 1
// in the folder of plan 1, one after another, each ended by a form feed
// ("\f"); an experiment the input does not reach has no series. The plan in
// force is the optimisation window's orthogonal plan of X1 and X2 (nine
// runs), every run at the same natural values: VX, VY, VZ 0, the speed of
// gravity 1, k1 0, m0/m5 1047,348 and m0/m2 408523.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/runtime/ProgramFolder.h"
#include "core/stat/PlanState.h"
#include "core/stat/Stat.h"
#include "core/state/SharedState.h"
#include "fuzz/FuzzSupport.h"
#include "science/sample/OrbitSample.h"

namespace {

// Made on the first input (the plan state starts with no runs); the plan
// checks only read it.
void makePlanOfX1AndX2() {
  fillDesignColumns();  // as the start window's load does
  Stat.PlanType = 1;
  Stat.Nf = 2;
  Stat.FactorIndex[1] = 1;
  Stat.FactorIndex[2] = 2;
  SetZeroPointCount();
  BuildPlanMatrix();
  ComputeRotatableCoefficients();
  const double zeroLevels[] = {0, 0, 0, 0, 1, 0, 1047.348, 408523};
  for (int p = 1; p <= 7; ++p) {
    Stat.ZeroLevels[p] = zeroLevels[p];
    Stat.VariationIntervals[p] = 0;
  }
  planstate::startPlan(planstate::Builder::OptimisationPlan);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::useProgramFolder({"Plan1/Txt1"});
  if (Stat.RunCount == 0) makePlanOfX1AndX2();
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t from = 0;
  for (int e = 1; e <= Stat.RunCount; ++e) {
    const std::string series = "Plan1/Txt1/Celvan1Ras" + std::to_string(e) + ".txt";
    const std::size_t end = std::min(input.find('\f', from), input.size());
    if (from < input.size()) {
      fuzz::writeProgramFile(series, data + from, end - from);
    } else {
      std::error_code ignored;
      std::filesystem::remove(ProgramFolder() + "/" + series, ignored);
    }
    from = end + 1;
  }
  fuzz::runReader([] {
    const sample::PlanSeriesCheck check = sample::checkPlanSeries(1, 1);
    sample::planSeriesRefusal(check, 1, 1);
    sample::planSeriesRefusal(check.ofAnotherPlanOnly(), 1, 1);
    sample::planStepsOfSeries(1, 1);
  });
  return 0;
}
