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
// Notes:    The block in memory serves when it holds the day, whichever
//           window read it; else the reader reads on through its open file
//           while the day lies ahead in it; else it loads the block afresh
//           (a day behind, in another file, or no file open). A day no file
//           serves is a run-time error. DE405 gives the Earth-Moon
//           barycentre and the geocentric Moon: the Earth is moved from the
//           barycentre by the Moon's share of the mass.
#include "core/de405/DE405.h"
#include "core/de405/DE405Format.h"
#include "core/runtime/RuntimeError.h"
#include "core/state/SharedState.h"
#include "science/eclipse/DirectionFromSlot.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

using namespace eclipse;

namespace {

constexpr int kEclipticJ2000Metres = 1;

// The block of the DE405 file that holds the day in Main.DE405Buffer.
void walkDE405To(double day) {
  const auto holds = [&] {
    const auto& block = Main.DE405Buffer;
    return block.upper() >= de405::kNumbersPerBlock && block[1] <= day && day < block[2];
  };
  if (holds()) return;
  const int file = (Main.DE405FileYear - de405::kFirstFileYear) / de405::kYearsPerFile;
  const bool aheadInFile = Main.FileState == de405::kFileOpenState && file >= 0 &&
                           file < de405::kFileCount && day >= Main.DE405BlockEndJD &&
                           day < de405::kFileStartJD[file + 1];
  if (aheadInFile) {
    while (day >= Main.DE405BlockEndJD && Main.DE405RecordNumber < Main.DE405RecordsInFile)
      readDE405Block();
    if (holds()) return;
  }
  if (!loadDE405BlockContaining(day)) throw RuntimeError(ErrorCode::InvalidCall, "no DE405 day");
}

}  // namespace

void PlaceBodiesByDE405() {
  walkDE405To(Main.EphemerisJD);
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
