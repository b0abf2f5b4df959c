// ApparentPlaceOfDate: the light time and the aberration of the Sun and the
// body, and the precession from J2000 to the date.
// Reads:    Main.SelectedObject (the body), Main.JD (the date), the
//           geocentric ecliptic J2000 positions and what SourceLightTime and
//           ObserverAberration read
// Given:    choices.theory: New0 is of the date already and is not precessed
// Returns:  the positions and Main.LonL, Main.LatB of the Sun and the body
//           as apparent places of the ecliptic and equinox of the date;
//           places.geometricJ2000, afterLightTime and afterAberration, the
//           Sun and the body after each step
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 21 and 23.
#include "core/coordinates/Coordinates.h"
#include "core/state/SharedState.h"
#include "science/eclipse/DirectionFromSlot.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"
#include "science/eclipse/EclipseSteps.h"

using namespace eclipse;

void ApparentPlaceOfDate(const EclipseChoices& choices, EclipsePassPlaces& places) {
  places.geometricJ2000 = sunAndBodyDirections();
  SourceLightTime();
  places.afterLightTime = sunAndBodyDirections();
  ObserverAberration();
  places.afterAberration = sunAndBodyDirections();
  if (choices.theory == EclipseTheory::New0) return;
  PrecessEclipticCoordinates(0.0, centuriesFromJ2000(Main.JD));
  for (int16_t k : sunAndBody()) {
    Main.CurrentObject = k;
    PrecessPosition();
    takeDirectionFrom(kEarth, k);
  }
}
