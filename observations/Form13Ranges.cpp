#include "observations/Form13Ranges.h"

#include <algorithm>
#include <cmath>

#include "core/runtime/NumberText.h"
#include "core/runtime/TypedValue.h"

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
// 65 000 years and a million observations stays below 10^12.
Range weightRange() { return {-1e12, 1e12}; }

}  // namespace planrange
