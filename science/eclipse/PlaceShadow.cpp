// PlaceShadow: the antisolar point at the Moon's distance, and the
// semidiameter of the Earth's umbra there from the cone of the Sun's and
// the Earth's diameters.
// Reads:    Main.LonL(0), Main.LatB(0), the Sun's geocentric right ascension
//           and declination (degrees); Main.PairDistance(3, 0) and (3, 11),
//           the Sun's and the Moon's geocentric distances, and
//           Main.Diameter(0), (3), m
// Returns:  slot 13 = the antisolar point at the Moon's distance, with its
//           Main.LonL, Main.LatB; sky.AngularSemidiameter(13) = the umbra's
//           semidiameter seen from the Earth's centre, degrees
// Notes:    The umbra's diameter at the distance r is D(3) - 2 r tan a, with
//           a the half-angle of the cone tangent to the Sun and the Earth;
//           the atmosphere's enlargement is not counted.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 54.
//
// UmbraSeenFromObserver: the umbra's semidiameter as the observer sees it,
// at the observer's distance from the Moon.
// Reads:    Main.PairDistance(3, 11) and (12, 11), the Moon's distances from
//           the Earth's centre and from the observer, m
// Returns:  sky.AngularSemidiameter(13) scaled by their ratio
#include <cmath>

#include "core/coordinates/Coordinates.h"
#include "core/state/SharedState.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

using namespace eclipse;

void PlaceShadow(EclipseSky& sky) {
  double longitude = Main.LonL[kSun] - 180.0;
  if (longitude < 0.0) longitude += 360.0;
  Main.LonL[kShadowCentre] = longitude;
  Main.LatB[kShadowCentre] = -Main.LatB[kSun];
  const double moonDistance = Main.PairDistance(kEarth, kMoon);
  SphericalToRectangular(kShadowCentre, longitude, Main.LatB[kShadowCentre], moonDistance);
  const double cone =
      std::atan((Main.Diameter[kSun] - Main.Diameter[kEarth]) / 2.0 / Main.PairDistance(kEarth, kSun));
  const double umbra = Main.Diameter[kEarth] - 2.0 * moonDistance * std::tan(cone);
  sky.AngularSemidiameter[kShadowCentre] = degrees(std::atan(umbra / 2.0 / moonDistance));
}

void UmbraSeenFromObserver(EclipseSky& sky) {
  sky.AngularSemidiameter[kShadowCentre] = Main.PairDistance(kEarth, kMoon) *
                                           sky.AngularSemidiameter[kShadowCentre] /
                                           Main.PairDistance(kObserver, kMoon);
}
