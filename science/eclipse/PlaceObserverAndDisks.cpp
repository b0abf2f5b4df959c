// PlaceObserverAndDisks: the Sun, the body and the shadow's centre seen by
// the observer, and the semidiameters of the Sun's and the body's disks.
// Reads:    Main.SelectedObject (the body); what TopocentricPlace reads;
//           Main.Diameter of the Sun and the body, m
// Returns:  what TopocentricPlace returns; places.greenwichSiderealHours,
//           places.localSiderealDegrees and places.topocentric;
//           Main.LonL(18), Main.LatB(18) = the Sun's topocentric right
//           ascension and declination; sky.TopoRightAscension and
//           sky.TopoDeclination of the Sun, the body and the shadow's centre
//           (right ascensions above 350 degrees of slots 0..13 made negative);
//           sky.AngularSemidiameter of the Sun and the body from the
//           observer's distances, degrees
#include <cmath>

#include "core/state/SharedState.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"
#include "science/eclipse/EclipseSteps.h"

using namespace eclipse;

void PlaceObserverAndDisks(EclipseSky& sky, EclipsePassPlaces& places) {
  TopocentricPlace();
  places.greenwichSiderealHours = Main.SiderealTimeHours;
  places.localSiderealDegrees = Main.LocalSiderealTime;
  places.topocentric = sunAndBodyDirections();
  Main.LonL[kSunTopocentric] = Main.LonL[kSun];
  Main.LatB[kSunTopocentric] = Main.LatB[kSun];
  for (int16_t k : {kSun, body(), kShadowCentre}) {
    sky.TopoRightAscension[k] = Main.LonL[k];
    sky.TopoDeclination[k] = Main.LatB[k];
  }
  for (int i = 0; i <= kShadowCentre; ++i)
    if (sky.TopoRightAscension[i] > 350.0) sky.TopoRightAscension[i] -= 360.0;
  sky.AngularSemidiameter[kSun] =
      degrees(std::atan(Main.Diameter[kSun] / 2.0 / Main.PairDistance(kObserver, kSun)));
  sky.AngularSemidiameter[body()] =
      degrees(std::atan(Main.Diameter[body()] / 2.0 / Main.PairDistance(kObserver, body())));
}
