// PlaceBodiesInTableDirections: the Sun and the body placed in the
// directions an ancient table gives, at the theory's distances, and the
// scene made heliocentric again.
// Reads:    Main.SelectedObject (the body); Main.LonL, Main.LatB of the Sun
//           and the body (the table's ecliptic longitude and latitude of the
//           date, degrees); Main.PairDistance(3, k), their distances from the
//           Earth by the theory (m)
// Returns:  Main.X, Y, Z of the Earth (3) and the body from the Sun, the
//           Sun (0) at the origin, m
#include "core/coordinates/Coordinates.h"
#include "core/state/SharedState.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

using namespace eclipse;

void PlaceBodiesInTableDirections() {
  for (int16_t k : sunAndBody())
    SphericalToRectangular(k, Main.LonL[k], Main.LatB[k], Main.PairDistance(kEarth, k));
  setCurrentPosition(kEarth, -currentPosition(kSun));
  for (int16_t k : sunAndBody())
    if (k != kSun) setCurrentPosition(k, currentPosition(k) - currentPosition(kSun));
  setCurrentPosition(kSun, kZeroVector);
}
