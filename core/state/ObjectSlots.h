#pragma once
// Slots of the shared per-object tables (X, Y, Z, VX, VY, VZ, Xsled, ...)
// that hold no body of the model.
#include <cstdint>

// The centre of mass of the bodies that a window or a check follows: the
// start-up window's centre-of-mass tools and orbit check, the Moon's orbit
// check and the two-body window; positions in m, velocities in m/s.
inline constexpr int16_t kCentreOfMassSlot = 14;
