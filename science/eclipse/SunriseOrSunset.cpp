// SunriseOrSunset: the Sun's upper limb crossing the horizon between the
// previous pass and this one.
// Given:    sky.AngularSemidiameter(0) and sky.Horizon.HorizonAltitude(0),
//           the Sun's semidiameter and altitude now; previous, the same at
//           the previous pass (the semidiameter of the last solar pass),
//           degrees
// Returns:  Rises when the upper limb is above the horizon now and was below
//           it, Sets the other way round, None otherwise, on the horizon
//           either time, or when no pass has recorded the Sun's altitude
//           since the start
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 15.
//
// KeepSunForNextPass: this pass's altitude of the Sun and, in a solar
// eclipse, its semidiameter kept for the next pass.
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

using namespace eclipse;

SunHorizonCrossing SunriseOrSunset(const EclipseSky& sky, const EclipsePreviousPass& previous) {
  if (!previous.sunAltitudeKnown) return SunHorizonCrossing::None;
  const double upperLimb = sky.AngularSemidiameter[kSun] + sky.Horizon.HorizonAltitude[kSun];
  const double previousUpperLimb = previous.sunSemidiameter + previous.sunAltitude;
  if (upperLimb > 0.0 && previousUpperLimb < 0.0) return SunHorizonCrossing::Rises;
  if (upperLimb < 0.0 && previousUpperLimb > 0.0) return SunHorizonCrossing::Sets;
  return SunHorizonCrossing::None;
}

void KeepSunForNextPass(const EclipseChoices& choices, const EclipseSky& sky, EclipsePreviousPass& previous) {
  if (choices.solarEclipse) previous.sunSemidiameter = sky.AngularSemidiameter[kSun];
  previous.sunAltitude = sky.Horizon.HorizonAltitude[kSun];
  previous.sunAltitudeKnown = true;
}
