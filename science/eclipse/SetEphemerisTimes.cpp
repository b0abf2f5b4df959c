// SetEphemerisTimes: the two ephemeris times of a pass from its universal
// time.
// Reads:    Main.JDut, the Julian Day of the pass (UT)
// Given:    ET1 - UT and ET2 - UT, seconds
// Returns:  Main.JDet1, the time of the bodies' motion, and Main.JDet2, the
//           time of the Earth's rotation (Julian Days)
#include "core/Constants.h"
#include "core/state/SharedState.h"
#include "science/eclipse/EclipsePass.h"

void SetEphemerisTimes(double et1MinusUtSeconds, double et2MinusUtSeconds) {
  Main.JDet1 = Main.JDut + et1MinusUtSeconds / astro::kSecondsPerDay;
  Main.JDet2 = Main.JDut + et2MinusUtSeconds / astro::kSecondsPerDay;
}
