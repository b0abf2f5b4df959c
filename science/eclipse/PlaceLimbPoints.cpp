// PlaceLimbPoints: eight points of the limb of the Sun (solar eclipses) or
// of the Moon (lunar ones), every 45 degrees round its centre.
// Reads:    sky.TopoRightAscension, sky.TopoDeclination and
//           sky.AngularSemidiameter of the centre, degrees;
//           Main.PairDistance(12, 0), the Sun's distance from the observer, m
// Given:    choices.solarEclipse
// Returns:  sky.LimbSecant = 1 / cos(declination of the centre);
//           sky.TopoRightAscension, sky.TopoDeclination and Main.LonL,
//           Main.LatB of the points 30..37, the right ascension offsets
//           widened by the secant; the points placed at the Sun's distance
#include <cmath>

#include "core/coordinates/Coordinates.h"
#include "core/state/SharedState.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

using namespace eclipse;

namespace {
constexpr double kLimbPointStep = 45.0;  // degrees
}  // namespace

void PlaceLimbPoints(const EclipseChoices& choices, EclipseSky& sky) {
  const int centre = choices.solarEclipse ? kSun : kMoon;
  sky.LimbSecant = 1.0 / std::cos(degreesToRadians(sky.TopoDeclination[centre]));
  const double radius = sky.AngularSemidiameter[centre];
  for (int k = 0; k < kLimbPoints; ++k) {
    const double angle = kLimbPointStep * k;
    const int point = kFirstLimbPoint + k;
    sky.TopoRightAscension[point] =
        radius * std::cos(degreesToRadians(angle)) * sky.LimbSecant + sky.TopoRightAscension[centre];
    sky.TopoDeclination[point] = radius * std::sin(degreesToRadians(angle)) + sky.TopoDeclination[centre];
    Main.LonL[point] = sky.TopoRightAscension[point];
    Main.LatB[point] = sky.TopoDeclination[point];
    SphericalToRectangular(static_cast<int16_t>(point), Main.LonL[point], Main.LatB[point],
                           Main.PairDistance(kObserver, kSun));
  }
}
