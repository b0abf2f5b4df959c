// TurnToEquator: the geocentric right ascension and declination of the date
// of the Sun and the body, with a theory the nutation.
// Reads:    Main.SelectedObject (the body), Main.JD (the date), the
//           geocentric ecliptic positions of the date, m
// Given:    choices.tables: the tables' places take no nutation
// Returns:  the positions equatorial; Main.LonL, Main.LatB of the Sun and
//           the body = right ascension and declination, degrees, and
//           Main.PairDistance(3, k) and (12, k) their distances, m;
//           places.equatorOfDate and, with a theory, places.afterNutation;
//           Main.LonL(17), Main.LatB(17) = the Sun's
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 13 and 22.
#include "core/coordinates/Coordinates.h"
#include "core/state/SharedState.h"
#include "science/eclipse/DirectionFromSlot.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"
#include "science/eclipse/EclipseSteps.h"

using namespace eclipse;

void TurnToEquator(const EclipseChoices& choices, EclipsePassPlaces& places) {
  const double t = centuriesFromJ2000(Main.JD);
  for (int16_t k : sunAndBody()) {
    Main.CurrentObject = k;
    EclipticToEquatorial(t);
    takeDirectionFrom(kEarth, k);
    Main.PairDistance(kEarth, k) = Main.Rpl;
    Main.PairDistance(kObserver, k) = Main.Rpl;
  }
  places.equatorOfDate = sunAndBodyDirections();
  if (!choices.tables) {
    ApparentNutation();
    places.afterNutation = sunAndBodyDirections();
  }
  Main.LonL[kSunEquatorial] = Main.LonL[kSun];
  Main.LatB[kSunEquatorial] = Main.LatB[kSun];
}
