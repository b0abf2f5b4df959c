#pragma once
// The steps of an orbit check (form 1's check of a planet, form 20's check
// of the Moon) as its boxes hold them, each refused naming its box
// (TypedValueRefused) when it holds no number the check can take: NC0 is
// the count of steps from one pass end (where the check shows its state and
// lets events run) to the next, and a pass of fewer than one step is none;
// a step or divisor that is not positive would stall the check or fill it
// with infinities.
#include <cstdint>

#include "ui/Controls.h"

struct OrbitCheckSteps {
  int16_t stepsPerPass = 0;  // NC0
  double baseStep = 0;       // P00, s
  int16_t stepDivisor = 0;   // near the perihelion
};

// NC0 as its box holds it: a whole number of 16 bits from 1 on (the box is
// read as CInt reads it, rounded half to even).
int16_t typedStepsPerPass(const ui::TextBox& box);
OrbitCheckSteps typedOrbitCheckSteps(const ui::TextBox& stepsPerPass, const ui::TextBox& baseStep,
                                     const ui::TextBox& stepDivisor);
