#pragma once
// The slots and small steps that the stages of the eclipse pass share.
#include <cstdint>

#include "core/Constants.h"
#include "core/state/SharedState.h"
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

// Julian centuries of a Julian Day from J2000.
inline double centuriesFromJ2000(double julianDay) {
  return (julianDay - Main.JD2000) / astro::kDaysPerJulianCentury;
}

inline double degrees(double radians) { return radians * Main.kUgol; }
inline double radians(double degrees) { return degrees / Main.kUgol; }

// The Sun's and the body's LonL and LatB as they stand.
inline SunAndBody sunAndBodyDirections() {
  return {Main.LonL[kSun], Main.LonL[body()], Main.LatB[kSun], Main.LatB[body()]};
}

// Slot k := slot k + factor * slot j, in positions and, when asked, in
// velocities.
inline void addScaled(int16_t k, int16_t j, double factor, bool velocities) {
  Main.X[k] += factor * Main.X[j];
  Main.Y[k] += factor * Main.Y[j];
  Main.Z[k] += factor * Main.Z[j];
  if (!velocities) return;
  Main.VX[k] += factor * Main.VX[j];
  Main.VY[k] += factor * Main.VY[j];
  Main.VZ[k] += factor * Main.VZ[j];
}

inline void zeroPosition(int16_t k) { Main.X[k] = Main.Y[k] = Main.Z[k] = 0.0; }

inline void zeroSlot(int16_t k) {
  zeroPosition(k);
  Main.VX[k] = Main.VY[k] = Main.VZ[k] = 0.0;
}

}  // namespace eclipse
