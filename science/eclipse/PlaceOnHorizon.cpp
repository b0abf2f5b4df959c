// PlaceOnHorizon: azimuth and altitude of the Sun, the body, the shadow's
// centre and the limb points, refraction when it is counted, and the Sun
// and the body placed in the horizon frame.
// Reads:    Main.SelectedObject (the body); what HorizontalPlace reads for
//           those slots; Main.PairDistance(12, k), the observer's distances
//           of the Sun and the body, m
// Given:    choices.solarEclipse, choices.refraction,
//           choices.withoutRefraction
// Returns:  sky.Horizon of those slots, degrees, the altitudes refracted when
//           "+Рефракция" is on and "++Test" off; sky.HorizonSecant = 1 /
//           cos(altitude) of the Sun (solar eclipses) or the Moon (lunar
//           ones) before refraction; places.horizon and
//           places.afterRefraction; places.firstLimbHourAngle, degrees;
//           Main.X, Y, Z of the Sun and the body = their vectors in the
//           horizon frame at the observer's distances (X south, Y west, Z
//           zenith), m
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 13 and 16.
#include <cmath>

#include "core/coordinates/Coordinates.h"
#include "core/state/SharedState.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"
#include "science/eclipse/EclipseSteps.h"

using namespace eclipse;

namespace {

constexpr double kZenith = 90.0;

SunAndBody sunAndBodyOnHorizon(const HorizonPlaces& h) {
  return {h.HorizonAzimuth[kSun], h.HorizonAzimuth[body()], h.HorizonAltitude[kSun],
          h.HorizonAltitude[body()]};
}

// The slots that take refraction: the Sun, the body (the Sun again when it
// is the body), the shadow's centre and the limb points.
constexpr int kRefractedSlots = 3 + kLimbPoints;

}  // namespace

void PlaceOnHorizon(const EclipseChoices& choices, EclipseSky& sky, EclipsePassPlaces& places) {
  HorizonPlaces& h = sky.Horizon;
  for (int16_t k : {kSun, body(), kShadowCentre}) HorizontalPlace(k, h);
  sky.HorizonSecant = 1.0 / std::cos(degreesToRadians(h.HorizonAltitude[choices.solarEclipse ? kSun : kMoon]));
  for (int k = 0; k < kLimbPoints; ++k) {
    HorizontalPlace(static_cast<int16_t>(kFirstLimbPoint + k), h);
    if (k == 0) places.firstLimbHourAngle = Main.HourAngle;
  }
  places.horizon = sunAndBodyOnHorizon(h);
  if (!choices.withoutRefraction && choices.refraction) {
    int16_t objects[kRefractedSlots] = {kSun, body(), kShadowCentre};
    for (int k = 0; k < kLimbPoints; ++k) objects[3 + k] = static_cast<int16_t>(kFirstLimbPoint + k);
    for (int16_t i : objects) h.HorizonAltitude[i] += AtmosphericRefraction(kZenith - h.HorizonAltitude[i]);
  }
  places.afterRefraction = sunAndBodyOnHorizon(h);
  for (int16_t k : sunAndBody())
    SphericalToRectangular(k, h.HorizonAzimuth[k], h.HorizonAltitude[k], Main.PairDistance(kObserver, k));
}
