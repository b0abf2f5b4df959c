#include "core/stat/PlanExperimentRanges.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/runtime/NumberText.h"
#include "core/runtime/TypedValue.h"
#include "core/stat/PlanState.h"
#include "core/state/SharedState.h"

namespace planrange {

namespace {

constexpr double kBillion = 1e9;
constexpr double kLeastDistance = 0.001;  // thousand km
constexpr int kMeanDistance = 1;
constexpr int kEccentricity = 2;
constexpr int kInclination = 3;

// The orbit elements of rows 1..9, in the units of their boxes. A mean
// distance lies from a km (the least the plan-experiment file keeps above
// 0) to 10^9 thousand km (some 6700 au, far beyond Pluto); an eccentricity of an ellipse from 0 to below 1 (at 1 the
// orbit is no ellipse, and the reduction cannot place the object on it);
// an inclination within 180 degrees either way (the theories give the
// Earth's at J2000 as a hair below 0). The longitudes of the perihelion,
// the node and the mean longitude lie within 10^9 degrees, as the
// theories give them with the turns they have run through since their
// epochs (the Moon's mean longitude runs 4.8 million degrees in ten
// centuries); a mean motion, or a motion of the Moon's perigee or node,
// within 10^5 radians per century (one revolution in 2.3 days: twelve
// times the Moon's).
Range orbitElementRange(int parameter) {
  switch (parameter) {
    case kMeanDistance:
      return {kLeastDistance, kBillion};
    case kEccentricity:
      return {0, 1, true, false};
    case kInclination:
      return {-180, 180};
    case 4:
    case 5:
    case 7:
      return {-kBillion, kBillion};
    default:
      return {-1e5, 1e5};
  }
}

// A coefficient of the perturbations of a planet's longitude, in degrees:
// none comes near a degree, and one of half a turn or more moves the
// planet anywhere on its orbit.
constexpr Range kCoefficient{-180, 180};

}  // namespace

bool Range::holds(double value) const {
  const bool aboveLowest = lowestTaken ? value >= lowest : value > lowest;
  const bool belowHighest = highestTaken ? value <= highest : value < highest;
  return std::isfinite(value) && aboveLowest && belowHighest;
}

std::string Range::text() const {
  if (lowestTaken && highestTaken) return numberFrom(lowest, highest);
  return std::string("число ") + (lowestTaken ? "не меньше " : "больше ") + Str(lowest) + " и " +
         (highestTaken ? "не больше " : "меньше ") + Str(highest);
}

Range levelRange(int parameter, LevelUse use) {
  if (use == LevelUse::OrbitElement) return orbitElementRange(parameter);
  if (use == LevelUse::Coefficient) return kCoefficient;
  const Range orbit = orbitElementRange(parameter);
  const double largest = std::max({std::abs(orbit.lowest), orbit.highest, kCoefficient.highest});
  return {-largest, largest};
}

Range optimumRange(int parameter) { return levelRange(parameter, LevelUse::None); }

// A coded optimum lies a million intervals from the zero level at most.
Range codedOptimumRange() { return {-1e6, 1e6}; }

// Below the speed of light.
Range velocityRange() { return {-299792, 299792}; }

// Twenty times the general precession.
Range precessionRange() { return {-1e5, 1e5}; }

// The weight is 1 / criterion, times the span and the count of the
// observations: a criterion of a millionth (the least the files keep) over
// 65 000 years and a million observations stays below 10^12. A criterion
// is a deviation, never below 0, so a weight is above 0.
Range weightRange() { return {0, 1e12, false, true}; }

LevelUse levelUseInFile(int parameter, bool coefficients) {
  return parameter >= 2 && coefficients ? LevelUse::Coefficient : LevelUse::OrbitElement;
}

ValueCheck within(const Range& range) {
  return [range](double value) { return range.holds(value) ? "" : range.text(); };
}

namespace {

// How many intervals from its zero level the runs of the plan in force
// take parameter i: as far as its star points when it is a factor of the
// observation plan, one interval otherwise.
double codedReach(int parameter) {
  double reach = 1;
  if (planstate::builder() != planstate::Builder::ObservationPlan) return reach;
  const std::vector<int> factors = planstate::factorsInForce();
  for (std::size_t j = 0; j < factors.size(); ++j)
    if (factors[j] == parameter)
      for (int run = 1; run <= Stat.RunCount; ++run)
        reach = std::max(reach, std::abs(Stat.PlanMatrix(static_cast<int>(j) + 1, run)));
  return reach;
}

}  // namespace

std::string levelsBeyondRange(int parameter, LevelUse use, double level, double interval) {
  const Range range = levelRange(parameter, use);
  const double reach = codedReach(parameter);
  const double swing = reach * std::abs(interval);
  if (range.holds(level - swing) && range.holds(level + swing)) return "";
  const std::string arms = reach == 1 ? Str(std::abs(interval))
                                      : Str(reach) + " × " + Str(std::abs(interval)) +
                                            " (звездные точки плана отстоят от нулевого уровня на " + Str(reach) +
                                            " интервала)";
  return "уровни плана " + Str(level) + " ± " + arms + " выходят за пределы " + rowName(parameter) + ": " +
         range.text();
}

std::string rowName(int parameter) {
  std::string caption = kRowCaptions[parameter - 1];
  caption.erase(caption.find_last_not_of(' ') + 1);
  return caption;
}

std::array<std::string, 4> rowBoxNames(int parameter) {
  const std::string row = rowName(parameter);
  const std::string optimum = "X" + std::to_string(parameter) + "opt=";
  return {"нулевой уровень " + row, "интервал варьирования (+/-) " + row,
          "закодированный оптимум " + optimum + " " + row, "оптимум " + row + " (правее " + optimum + ")"};
}

}  // namespace planrange
