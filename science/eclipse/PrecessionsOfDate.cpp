// PrecessionsOfDate: the general precession in longitude to the date of the
// pass, from JD 1579341 and from J2000.
// Reads:    Main.JDet1 (the date of the bodies' motion), Main.JD2000
// Returns:  both, degrees; Main.GeneralPrecession = the one from J2000
// Notes:    p = t (5029.0966 + (2.22226 - 0.000042 T0) T0 + (1.11113 -
//           0.000042 T0 - 0.000006 t) t) / 3600, with T0 the Julian
//           centuries of the starting epoch from J2000 and t those of the
//           date from the starting epoch.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 21.
#include "core/Constants.h"
#include "core/coordinates/GeneralPrecession.h"
#include "core/state/SharedState.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

namespace {

// Epoch from which the first value counts, Julian Day.
constexpr double kFirstPrecessionEpoch = 1579341.0;

// General precession in longitude from the epoch to the day, degrees.
double generalPrecession(double epoch, double julianDay) {
  const double t0 = centuriesFromJ2000(epoch);
  const double t = centuriesFromJ2000(julianDay) - t0;
  return precession::generalPrecessionFactored(t0, t) / astro::kArcSecondsPerDegree;
}

}  // namespace

EclipsePrecessions PrecessionsOfDate() {
  EclipsePrecessions p;
  p.fromFirstEpoch = generalPrecession(kFirstPrecessionEpoch, Main.JDet1);
  p.fromJ2000 = generalPrecession(Main.JD2000, Main.JDet1);
  Main.GeneralPrecession = p.fromJ2000;
  return p;
}
