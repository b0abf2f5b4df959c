#pragma once
// Julian centuries of a Julian Day from J2000 (Main.JD2000), the time
// argument of the precession, nutation and theory series.
#include "core/Constants.h"
#include "core/state/SharedState.h"

inline double centuriesFromJ2000(double julianDay) { return (julianDay - Main.JD2000) / astro::kDaysPerJulianCentury; }
