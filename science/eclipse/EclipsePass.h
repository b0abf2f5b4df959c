#pragma once
// A pass of the eclipse run without the window: at one date step the Sun,
// the Earth, the Moon and the followed body placed by a theory or by DE405,
// made geocentric and apparent, turned to the equator, to the observer and
// to the horizon; the Earth's shadow, the disks and the limb points; and
// what the window reports of them: an equinox or solstice near, the Sun
// rising or setting, the disks touching, and the inverse chain of the
// equinox record. Plain procedures on the shared tables of Main (X, Y, Z,
// LonL, LatB, PairDistance, ...) and on the window's own values handed in:
// the eclipse window reads its boxes into EclipseChoices, calls them in the
// order of its pass below, and shows what comes back. None has an error
// trap: a run-time error reaches the pass's trap.
//
// Slots: the constants of namespace eclipse in EclipseSteps.h, and
// Main.SelectedObject the body followed (0..11, not 3).
//
// A pass, in order (the window's own steps in brackets):
//   ClearOriginAndShadow, [the date of the step: Main.JDut], [ET1 - UT and
//   ET2 - UT], SetEphemerisTimes, PrecessionsOfDate (theories only),
//   PlaceBodiesForPass, [the table's directions, then
//   PlaceBodiesInTableDirections] (tables only), [the heliocentric picture],
//   ApparentPlacesForPass, [the topocentric picture], SunriseOrSunset,
//   UmbraSeenFromObserver (lunar eclipses), [the sky pictures],
//   KeepSunForNextPass, DisksTouch, InverseEquinoxChain (when the equinox
//   test holds), [the date advanced].
#include <cstdint>

#include "core/state/Tables.h"
#include "science/eclipse/EclipseSteps.h"

// Where the positions come from: a theory ("New0", "JPL0", "Ser0+") or
// DE405 ("JPL2"). The ancient tables take the positions of Ser0+ and give
// the directions of the Sun and the body themselves.
enum class EclipseTheory { Ser0Plus, New0, JPL0, DE405 };

// The window's choices for a pass.
struct EclipseChoices {
  bool tables = false;  // "таблиц": the directions from an ancient table; else "теорий"
  EclipseTheory theory = EclipseTheory::Ser0Plus;  // Ser0Plus with the tables
  bool moonPerturbations = true;    // "+dLl": the Moon's periodic terms (not with New0)
  bool planetPerturbations = true;  // "+dLp": the periodic terms of the Earth's and the body's longitude
  bool solarEclipse = true;         // "Солнца": the limb points round the Sun; "Луны": round the Moon
  bool refraction = true;           // "+Рефракция" on the altitudes
  bool withoutRefraction = false;   // "++Test": no refraction in the direct or the inverse chain
  bool equinoxTest = false;         // "+File TimeYer": the equinox and solstice test
};

// The window's places of the sky, by slot, degrees unless said: set at each
// pass and kept between passes, where the pictures draw them.
struct EclipseSky {
  HorizonPlaces Horizon;                   // azimuth and altitude
  Table1<double, 13> AngularSemidiameter;  // seen by the observer; 13 the umbra
  Table1<double, 38> TopoRightAscension, TopoDeclination;  // topocentric, of the date
  double LimbSecant = 1.0;     // 1 / cos(declination) of the disk the limb points go round
  double HorizonSecant = 1.0;  // 1 / cos(altitude) of that disk
};

// What the events of a pass compare with the pass before. The window keeps
// it from pass to pass and from run to run; a start clears sunAltitudeKnown.
struct EclipsePreviousPass {
  bool sunAltitudeKnown = false;  // a pass has recorded the Sun's altitude
  double sunAltitude = 0.0;       // the Sun's altitude at the previous pass, degrees
  double sunSemidiameter = 0.27;  // the Sun's semidiameter at the last solar pass, degrees
  double sunLongitude = 0.0;      // the Sun's longitude at the previous equinox test, degrees
};

// The Sun's and the body's pair of coordinates after a stage, degrees:
// longitude and latitude, right ascension and declination, or azimuth and
// altitude.
struct SunAndBody {
  double sunFirst = 0.0, bodyFirst = 0.0;
  double sunSecond = 0.0, bodySecond = 0.0;
};

// What a pass shows: the Sun and the body after each stage, the sidereal
// times, and the equinox test.
struct EclipsePassPlaces {
  SunAndBody geometricJ2000;   // geocentric ecliptic of J2000 (theories only)
  SunAndBody afterLightTime;   // (theories only)
  SunAndBody afterAberration;  // (theories only)
  SunAndBody eclipticOfDate;   // with the tables, the table's
  SunAndBody equatorOfDate;    // geocentric right ascension and declination
  SunAndBody afterNutation;    // (theories only)
  SunAndBody topocentric;      // right ascension and declination seen by the observer
  SunAndBody horizon;          // azimuth and altitude
  SunAndBody afterRefraction;  // the same with refraction, when it is counted
  double greenwichSiderealHours = 0.0;  // Greenwich mean sidereal time, hours 0..24
  double localSiderealDegrees = 0.0;    // local mean sidereal time, degrees 0..360
  double firstLimbHourAngle = 0.0;      // the hour angle of the first limb point, degrees
  // 1 when the test is on and the Sun's longitude of the date lies within a
  // degree of 0, 90, 180 or 270 (bounds excluded), else 0.
  int EquinoxFlag = 0;
  // The longitude has passed the quarter since the previous test.
  bool equinoxPassed = false;
};

// The precession in longitude shown with a theory, degrees.
struct EclipsePrecessions {
  double fromFirstEpoch = 0.0;  // from JD 1579341
  double fromJ2000 = 0.0;
};

enum class SunHorizonCrossing { None, Rises, Sets };

// --- Positions ---
void ClearOriginAndShadow();                                      // PlaceBodiesForPass.cpp
void SetEphemerisTimes(double et1MinusUtSeconds, double et2MinusUtSeconds);  // SetEphemerisTimes.cpp
EclipsePrecessions PrecessionsOfDate();                           // PrecessionsOfDate.cpp
void PlaceBodiesForPass(const EclipseChoices& choices);          // PlaceBodiesForPass.cpp
void PlaceBodiesByTheory(const EclipseChoices& choices);         // PlaceBodiesByTheory.cpp
void PlaceBodiesByDE405();                                        // PlaceBodiesByDE405.cpp
void PlaceBodiesInTableDirections();                              // PlaceBodiesInTableDirections.cpp

// --- From the geocentric positions to the horizon ---
EclipsePassPlaces ApparentPlacesForPass(const EclipseChoices& choices, EclipseSky& sky,
                                        EclipsePreviousPass& previous);  // ApparentPlacesForPass.cpp
// Its stages, in their order:
void MakeGeocentric();                                                      // MakeGeocentric.cpp
void ApparentPlaceOfDate(const EclipseChoices& choices, EclipsePassPlaces& places);  // ApparentPlaceOfDate.cpp
void TestEquinox(const EclipseChoices& choices, EclipsePreviousPass& previous,
                 EclipsePassPlaces& places);                                // TestEquinox.cpp
void TurnToEquator(const EclipseChoices& choices, EclipsePassPlaces& places);  // TurnToEquator.cpp
void PlaceShadow(EclipseSky& sky);                                          // PlaceShadow.cpp
void PlaceObserverAndDisks(EclipseSky& sky, EclipsePassPlaces& places);    // PlaceObserverAndDisks.cpp
void PlaceLimbPoints(const EclipseChoices& choices, EclipseSky& sky);      // PlaceLimbPoints.cpp
void PlaceOnHorizon(const EclipseChoices& choices, EclipseSky& sky, EclipsePassPlaces& places);  // PlaceOnHorizon.cpp

// --- The events ---
SunHorizonCrossing SunriseOrSunset(const EclipseSky& sky, const EclipsePreviousPass& previous);  // SunriseOrSunset.cpp
void KeepSunForNextPass(const EclipseChoices& choices, const EclipseSky& sky,
                        EclipsePreviousPass& previous);  // SunriseOrSunset.cpp
void UmbraSeenFromObserver(EclipseSky& sky);              // PlaceShadow.cpp
bool DisksTouch(const EclipseSky& sky);                   // DisksTouch.cpp
void InverseEquinoxChain(const EclipseChoices& choices, EclipseSky& sky);  // InverseEquinoxChain.cpp
