// PlaceBodiesByTheory: the Sun, the Earth, the Moon and the body of a pass
// by a theory of mean elements.
// Reads:    Main.SelectedObject (the body), Main.JDut, Main.JDet1, the masses
//           of the run (Main.Mass(3), the Earth and the Moon together, and
//           Main.Mass(11)), the periodic terms of the Moon and the planets
// Given:    choices.theory (New0, JPL0 or Ser0Plus), choices.moonPerturbations,
//           choices.planetPerturbations
// Returns:  the Sun at the origin at rest; heliocentric ecliptic X, Y, Z (m)
//           and VX, VY, VZ (m/s) of the Earth (3), the Moon (11, with the
//           Earth's velocity) and the body; slot 14 = the Earth-Moon
//           barycentre from the Earth; Main.LonL, Main.LatB (degrees) and
//           Main.PairDistance (m) of the Moon from the Earth (3, 11) and of
//           the Earth and the body from the Sun; the mean elements of the
//           planets 1..9 by Ser0+ at UT, which the planets' periodic terms
//           read; Main.JD as the last theory left it; Main.kodMoon and
//           Main.kodBary as they were
// Notes:    New0 and JPL0 run at the first ephemeris time (JDet1), Ser0+ at
//           UT. New0 is of the equinox of the date, JPL0 and Ser0+ of J2000:
//           the JPL0 Moon, of the date, is precessed to J2000. The theory
//           gives the Earth-Moon barycentre; the Earth is moved from it by
//           the Moon's share of the mass. The periodic terms correct the
//           Earth's longitude after the Moon was placed from it.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 31, 33, 47.
#include "core/coordinates/Coordinates.h"
#include "core/state/BodyState.h"
#include "core/state/SharedState.h"
#include "core/theory/Theory.h"
#include "science/eclipse/DirectionFromSlot.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"
#include "science/eclipse/EclipseSteps.h"

using namespace eclipse;

namespace {

// The position and velocity of Main.CurrentObject by a mean-element theory
// at a date.
void positionsByElements(void (*setElements)(), double julianDay) {
  Main.JD = julianDay;
  setElements();
  PositionFromElements();
  VelocityFromElements();
}

// The Moon's options of the element procedures, set for the Moon and given
// back afterwards: they belong to the model window.
struct MoonElementOptions {
  int16_t kodMoon = Main.kodMoon;
  int16_t kodBary = Main.kodBary;
  MoonElementOptions() {
    Main.kodBary = 0;
    Main.kodMoon = 1;
  }
  ~MoonElementOptions() {
    Main.kodMoon = kodMoon;
    Main.kodBary = kodBary;
  }
  MoonElementOptions(const MoonElementOptions&) = delete;
  MoonElementOptions& operator=(const MoonElementOptions&) = delete;
};

// The geocentric Moon in slot 11 (ecliptic J2000, or of the date with
// New0), with "+dLl" its periodic terms.
void placeMoon(const EclipseChoices& choices) {
  if (choices.theory == EclipseTheory::New0) {
    MoonElementsFromLowPrecisionTheory(centuriesFromJ2000(Main.JDet1));
    SphericalToRectangular(kMoon, Main.LonL[kMoon], Main.LatB[kMoon], Main.PairDistance(kEarth, kMoon));
    return;
  }
  {
    const MoonElementOptions moonOptions;
    Main.CurrentObject = kMoon;
    if (choices.theory == EclipseTheory::JPL0) {
      positionsByElements(SetElementsJPL0, Main.JDet1);
      PrecessEclipticCoordinates(centuriesFromJ2000(Main.JD), 0.0);
      Main.CurrentObject = kMoon;
      PrecessPosition();
    } else {
      positionsByElements(SetElementsSer0EarthVariant, Main.JDut);
    }
  }
  takeDirectionFrom(kOrigin, kMoon);
  Main.PairDistance(kEarth, kMoon) = Main.Rpl;
  if (choices.moonPerturbations) {
    MoonPerturbationsDLDB();
    SphericalToRectangular(kMoon, Main.LonL[kMoon], Main.LatB[kMoon], Main.PairDistance(kEarth, kMoon));
  }
}

// A planet (or the Earth-Moon barycentre, 3) by the theory, with "+dLp" its
// periodic terms in longitude.
void placePlanet(const EclipseChoices& choices, int16_t object) {
  Main.CurrentObject = object;
  if (choices.theory == EclipseTheory::New0)
    positionsByElements(SetElementsNew0, Main.JDet1);
  else if (choices.theory == EclipseTheory::JPL0)
    positionsByElements(SetElementsJPL0, Main.JDet1);
  else
    positionsByElements(SetElementsSer0EarthVariant, Main.JDut);
  takeDirectionFrom(kSun, object);
  Main.PairDistance(kSun, object) = Main.Rpl;
  if (choices.planetPerturbations) {
    Main.CurrentObject = object;
    PlanetLongitudePerturbation();
    SphericalToRectangular(object, Main.LonL[object], Main.LatB[object], Main.PairDistance(kSun, object));
  }
}

}  // namespace

void PlaceBodiesByTheory(const EclipseChoices& choices) {
  setCurrentState(kSun, kAtRest);
  Main.JD = Main.JDut;
  for (int16_t k = 1; k <= 9; ++k) {
    Main.CurrentObject = k;
    SetElementsSer0EarthVariant();
  }
  placeMoon(choices);
  const double moonShare = Main.Mass[kMoon] / Main.Mass[kEarth];
  setCurrentPosition(kBarycentreOffset, moonShare * currentPosition(kMoon));

  placePlanet(choices, kEarth);
  setCurrentPosition(kEarth, currentPosition(kEarth) - currentPosition(kBarycentreOffset));
  // The Moon's geocentric place made heliocentric, with the Earth's velocity.
  setCurrentState(kMoon, {currentPosition(kMoon) + currentPosition(kEarth), currentState(kEarth).velocity});
  if (body() != kMoon && body() != kSun) placePlanet(choices, body());
}
