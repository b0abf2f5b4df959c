#pragma once
// The slots and small steps that the stages of the eclipse pass share.
#include <cstdint>

#include "core/Constants.h"
#include "core/coordinates/PrecessionAngles.h"
#include "core/state/BodyState.h"
#include "core/state/SharedState.h"
#include "core/time/Centuries.h"
#include "science/eclipse/EclipsePass.h"

namespace eclipse {

// The body followed.
inline int16_t body() { return static_cast<int16_t>(Main.SelectedObject); }

// The Sun and, when it is another object, the body: for (int16_t k :
// sunAndBody()).
struct SlotList {
  int16_t slots[2];
  int count;
  const int16_t* begin() const { return slots; }
  const int16_t* end() const { return slots + count; }
};
inline SlotList sunAndBody() {
  if (body() == kSun) return {{kSun, kSun}, 1};
  return {{kSun, body()}, 2};
}

inline double degrees(double radians) { return radians * Main.kUgol; }
using precession::degreesToRadians;

// The Sun's and the body's LonL and LatB as they stand.
inline SunAndBody sunAndBodyDirections() {
  return {Main.LonL[kSun], Main.LonL[body()], Main.LatB[kSun], Main.LatB[body()]};
}

// A position or a position and velocity of nought, for setCurrentPosition
// and setCurrentState.
constexpr Vector3 kZeroVector{0.0, 0.0, 0.0};
constexpr BodyState kAtRest{kZeroVector, kZeroVector};

}  // namespace eclipse
