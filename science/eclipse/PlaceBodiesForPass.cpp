// PlaceBodiesForPass: the Sun, the Earth, the Moon and the body of a pass,
// heliocentric, and the Sun's and the body's directions from the Earth.
// Reads:    Main.SelectedObject (the body), Main.JDut, Main.JDet1, Main.Vsv;
//           what PlaceBodiesByTheory or PlaceBodiesByDE405 read
// Given:    choices, the theory and the periodic terms
// Returns:  heliocentric ecliptic X, Y, Z (m) and VX, VY, VZ (m/s) of the
//           Sun (0, at the origin), the Earth (3), the Moon (11) and the
//           body; Main.JD = Main.JDut; Main.LonL, Main.LatB of the Sun and
//           the body seen from the Earth (degrees), Main.PairDistance(3, k)
//           their distances (m) and Main.PropagationTime(3, k) their light
//           times (s)
//
// ClearOriginAndShadow: the origin (15) and the shadow's centre (13) at zero,
// as a pass begins.
#include "core/state/SharedState.h"
#include "science/eclipse/DirectionFromSlot.h"
#include "science/eclipse/EclipsePass.h"
#include "science/eclipse/EclipsePassSteps.h"

using namespace eclipse;

void ClearOriginAndShadow() {
  setCurrentPosition(kOrigin, kZeroVector);
  setCurrentPosition(kShadowCentre, kZeroVector);
}

void PlaceBodiesForPass(const EclipseChoices& choices) {
  Main.JD = Main.JDet1;
  Main.EphemerisJD = Main.JDet1;
  if (choices.theory == EclipseTheory::DE405)
    PlaceBodiesByDE405();
  else
    PlaceBodiesByTheory(choices);
  Main.JD = Main.JDut;
  // The Sun twice when it is the body: the same directions again.
  for (int16_t k : {kSun, body()}) {
    Main.CurrentObject = k;
    takeDirectionFrom(kEarth, k);
    Main.PairDistance(kEarth, k) = Main.Rpl;
    Main.PropagationTime(kEarth, k) = Main.Rpl / Main.Vsv;
  }
}
