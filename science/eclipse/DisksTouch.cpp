// DisksTouch: the Sun's and the body's disks touch or overlap.
// Reads:    Main.SelectedObject (the body)
// Given:    sky.Horizon and sky.AngularSemidiameter of the Sun and the body
//           (after refraction when it is counted), degrees
// Returns:  true when the angular distance of the centres on the sphere is
//           at most the sum of the semidiameters; false for the Sun itself
// Notes:    The distance by the haversine form, exact also for small angles.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 17.
#include <cmath>

#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

using namespace eclipse;

namespace {

// Angular distance of two directions given by azimuth and altitude, degrees.
double separationOnSphere(double azimuth1, double altitude1, double azimuth2, double altitude2) {
  const double h1 = degreesToRadians(altitude1), h2 = degreesToRadians(altitude2);
  const double sinHalfH = std::sin((h2 - h1) / 2.0);
  const double sinHalfA = std::sin(degreesToRadians(azimuth2 - azimuth1) / 2.0);
  const double haversine = sinHalfH * sinHalfH + std::cos(h1) * std::cos(h2) * sinHalfA * sinHalfA;
  return degrees(2.0 * std::asin(std::sqrt(std::fmin(1.0, haversine))));
}

}  // namespace

bool DisksTouch(const EclipseSky& sky) {
  if (body() == kSun) return false;
  const HorizonPlaces& h = sky.Horizon;
  const double separation = separationOnSphere(h.HorizonAzimuth[kSun], h.HorizonAltitude[kSun],
                                               h.HorizonAzimuth[body()], h.HorizonAltitude[body()]);
  return separation <= sky.AngularSemidiameter[kSun] + sky.AngularSemidiameter[body()];
}
