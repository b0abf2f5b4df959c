// InverseEquinoxChain: from the Sun's observed azimuth and altitude back to
// its topocentric, geocentric equatorial and ecliptic places, for the
// equinox record.
// Reads:    sky.Horizon of the Sun (0); Main.LocalSiderealTime (degrees),
//           Main.ObsB; Main.PairDistance(15, 16), the Sun's topocentric
//           distance (m); slot 12, the observer; Main.JD (the date)
// Given:    choices.refraction, choices.withoutRefraction ("++Test"),
//           choices.tables (the tables' places took no nutation)
// Returns:  sky.Horizon of slot 18 = the observed azimuth and altitude;
//           Main.LonL, Main.LatB of 19 = the topocentric right ascension and
//           declination, of 20 = the geocentric ones, Main.LonL(21) = the
//           ecliptic longitude of the date; slots 16 and 19 and
//           Main.HourAngle, Main.Altitude, Main.CurrentObject used on the
//           way; Stat.Azimuth as it was
// Notes:    The observed altitude carries refraction once: the direct
//           altitude's when it was refracted, else refraction is added here
//           (never with "++Test"). With "++Test" the inverse places equal the
//           direct ones (17, 18 and the Sun's) but for rounding.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 13, 16 and 22.
#include "core/coordinates/Coordinates.h"
#include "core/state/SharedState.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

using namespace eclipse;

namespace {
constexpr double kZenith = 90.0;
constexpr int kRemoveNutation = 1;
}  // namespace

void InverseEquinoxChain(const EclipseChoices& choices, EclipseSky& sky) {
  HorizonPlaces& h = sky.Horizon;
  h.HorizonAzimuth[kSunTopocentric] = h.HorizonAzimuth[kSun];
  h.HorizonAltitude[kSunTopocentric] = h.HorizonAltitude[kSun];
  // Refraction once: here only when "++Test" is off and the direct altitude
  // was not refracted.
  if (!choices.withoutRefraction && !choices.refraction)
    h.HorizonAltitude[kSunTopocentric] += AtmosphericRefraction(kZenith - h.HorizonAltitude[kSunTopocentric]);

  // The azimuth register is also a constant of the plans: it is given back.
  const double planConstant = Stat.Azimuth;
  Main.CurrentObject = kInverseTopocentric;
  Stat.Azimuth = h.HorizonAzimuth[kSunTopocentric];
  Main.Altitude = h.HorizonAltitude[kSunTopocentric];
  HorizontalToEquatorial(kInverseTopocentric);
  Stat.Azimuth = planConstant;
  RelativeEclipticPosition(kOrigin, kInverseTopocentric);
  Main.HourAngle = Main.RelativeLongitude[kInverseTopocentric];
  double rightAscension = Main.LocalSiderealTime - Main.HourAngle;
  if (rightAscension < 0.0) rightAscension += 360.0;
  Main.LonL[kInverseTopocentric] = rightAscension;
  Main.LatB[kInverseTopocentric] = Main.RelativeLatitude;

  SphericalToRectangular(kEquinoxPoint, Main.LonL[kInverseTopocentric], Main.LatB[kInverseTopocentric],
                         Main.PairDistance(kOrigin, kEquinoxPoint));
  setCurrentPosition(kEquinoxPoint, currentPosition(kEquinoxPoint) + currentPosition(kObserver));
  RelativeEclipticPosition(kOrigin, kEquinoxPoint);
  Main.LonL[kInverseGeocentric] = Main.RelativeLongitude[kEquinoxPoint];
  Main.LatB[kInverseGeocentric] = Main.RelativeLatitude;

  const double t = centuriesFromJ2000(Main.JD);
  if (!choices.tables)
    ApplyNutation(t, Main.X[kEquinoxPoint], Main.Y[kEquinoxPoint], Main.Z[kEquinoxPoint], kRemoveNutation);
  Main.CurrentObject = kEquinoxPoint;
  EquatorialToEcliptic(t);
  RelativeEclipticPosition(kEarth, kEquinoxPoint);
  Main.LonL[kInverseEcliptic] = Main.RelativeLongitude[kEquinoxPoint];
}
