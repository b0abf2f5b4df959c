// MakeGeocentric: the positions of a pass moved from the Sun to the Earth.
// Reads:    Main.SelectedObject (the body); Main.X, Y, Z of the Sun (0, at
//           the origin), the Earth (3) and the body, heliocentric, m
// Returns:  the body's and the Sun's positions from the Earth, the Earth's
//           zero (velocities as they were)
#include "core/state/SharedState.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

using namespace eclipse;

void MakeGeocentric() {
  if (body() != kSun) setCurrentPosition(body(), currentPosition(body()) - currentPosition(kEarth));
  setCurrentPosition(kSun, -currentPosition(kEarth));
  setCurrentPosition(kEarth, kZeroVector);
}
