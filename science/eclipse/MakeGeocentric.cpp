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
  if (body() != kSun) addScaled(body(), kEarth, -1.0, false);
  Main.X[kSun] = -Main.X[kEarth];
  Main.Y[kSun] = -Main.Y[kEarth];
  Main.Z[kSun] = -Main.Z[kEarth];
  zeroPosition(kEarth);
}
