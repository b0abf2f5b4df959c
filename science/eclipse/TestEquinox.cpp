// TestEquinox: the Sun near an equinox or a solstice.
// Reads:    Main.LonL(0), Main.LatB(0), the Sun's ecliptic longitude and
//           latitude of the date, degrees
// Given:    choices.equinoxTest; previous.sunLongitude, the longitude at the
//           previous test
// Returns:  places.EquinoxFlag = 1 when the test is on and the longitude lies
//           within a degree of 0, 90, 180 or 270 (bounds excluded), else 0;
//           places.equinoxPassed when, besides, the longitude has passed the
//           quarter since the previous test (both within the degree round
//           it); with the test on, Main.LonL(16), Main.LatB(16) = the Sun's
//           and previous.sunLongitude = the longitude
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 27.
#include <cmath>

#include "core/state/SharedState.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

using namespace eclipse;

void TestEquinox(const EclipseChoices& choices, EclipsePreviousPass& previous, EclipsePassPlaces& places) {
  places.EquinoxFlag = 0;
  if (!choices.equinoxTest) return;
  Main.LonL[kEquinoxPoint] = Main.LonL[kSun];
  Main.LatB[kEquinoxPoint] = Main.LatB[kSun];
  const double l = Main.LonL[kEquinoxPoint];
  if (l > 359.0 || l < 1.0 || (l > 89.0 && l < 91.0) || (l > 179.0 && l < 181.0) ||
      (l > 269.0 && l < 271.0))
    places.EquinoxFlag = 1;
  const double fromQuarter = std::remainder(l, 90.0);
  const double fromQuarterBefore = std::remainder(previous.sunLongitude, 90.0);
  if (places.EquinoxFlag == 1 && std::fabs(fromQuarterBefore) < 1.0 &&
      (fromQuarter >= 0) != (fromQuarterBefore >= 0))
    places.equinoxPassed = true;
  previous.sunLongitude = l;
}
