// ApparentPlacesForPass: the stages of a pass from the geocentric positions
// to the horizon, in their order: MakeGeocentric, with a theory
// ApparentPlaceOfDate, TestEquinox, TurnToEquator, PlaceShadow,
// PlaceObserverAndDisks, PlaceLimbPoints and PlaceOnHorizon.
// Reads:    what the stages read: the heliocentric positions the pass placed
//           (and, with the tables, the table's directions)
// Given:    choices; sky and previous, the window's values kept between
//           passes
// Returns:  what the stages return; the places of the Sun and the body after
//           each stage, the sidereal times and the equinox test
#include "core/state/SharedState.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

EclipsePassPlaces ApparentPlacesForPass(const EclipseChoices& choices, EclipseSky& sky,
                                        EclipsePreviousPass& previous) {
  EclipsePassPlaces places;
  MakeGeocentric();
  if (!choices.tables) ApparentPlaceOfDate(choices, places);
  places.eclipticOfDate = eclipse::sunAndBodyDirections();
  TestEquinox(choices, previous, places);
  TurnToEquator(choices, places);
  PlaceShadow(sky);
  PlaceObserverAndDisks(sky, places);
  PlaceLimbPoints(choices, sky);
  PlaceOnHorizon(choices, sky, places);
  return places;
}
