// PlaceBodiesByDE405: the Sun, the Earth, the Moon and the body of a pass
// from DE405.
// Reads:    Main.SelectedObject (the body), Main.EphemerisJD (the day, TDB),
//           the masses of the run (Main.Mass(3), the Earth and the Moon
//           together, and Main.Mass(11)); the DE405 reader's block and file
//           (Main.DE405*, Main.FileState)
// Returns:  heliocentric ecliptic J2000 X, Y, Z (m) and VX, VY, VZ (m/s) of
//           the Earth (3), the Moon (11) and the body, the Sun at the origin
//           at rest; Main.LonL, Main.LatB (degrees) and
//           Main.PairDistance(3, 11) (m) of the Moon from the Earth; the
//           reader left on the block of the day
// Notes:    The reader walks to the block of the day (walkToDE405Block: the
//           block in memory, on through the open file, or a load). A day no
//           file serves is a run-time error after the reader's message.
//           DE405 gives the Earth-Moon barycentre and the geocentric Moon:
//           the Earth is moved from the barycentre by the Moon's share of
//           the mass.
#include "core/de405/DE405.h"
#include "core/runtime/RuntimeError.h"
#include "core/state/SharedState.h"
#include "science/eclipse/DirectionFromSlot.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

using namespace eclipse;

namespace {

constexpr int kEclipticJ2000Metres = 1;

}  // namespace

void PlaceBodiesByDE405() {
  if (!walkToDE405Block(Main.EphemerisJD)) throw RuntimeError(ErrorCode::InvalidCall, "no DE405 day");
  EvaluateDE405Body(kSun, kEclipticJ2000Metres);
  EvaluateDE405Body(kEarth, kEclipticJ2000Metres);
  EvaluateDE405Body(kMoon, kEclipticJ2000Metres);
  if (body() != kMoon && body() != kSun) EvaluateDE405Body(body(), kEclipticJ2000Metres);
  takeDirectionFrom(kOrigin, kMoon);
  Main.PairDistance(kEarth, kMoon) = Main.Rpl;

  const double moonShare = Main.Mass[kMoon] / Main.Mass[kEarth];
  setCurrentState(kEarth, currentState(kEarth) - moonShare * currentState(kMoon));
  setCurrentState(kMoon, currentState(kMoon) + currentState(kEarth));
  setCurrentState(kEarth, currentState(kEarth) - currentState(kSun));
  if (body() != kSun) setCurrentState(body(), currentState(body()) - currentState(kSun));
  setCurrentState(kSun, kAtRest);
}
