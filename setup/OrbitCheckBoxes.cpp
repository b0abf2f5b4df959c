/*
 * Reads an orbit check's three step boxes into one OrbitCheckSteps: NC0 and the step divisor as
 * whole numbers between 1 and INT16_MAX, the base step only when it is above zero.
 */
#include "setup/OrbitCheckBoxes.h"

#include "ui/TypedBoxes.h"

namespace {

bool isPositive(double value) { return value > 0; }

}  // namespace

int16_t typedStepsPerPass(const ui::TextBox& box) {
  return static_cast<int16_t>(ui::typedRoundedWithin(box, 1, INT16_MAX));
}

OrbitCheckSteps typedOrbitCheckSteps(const ui::TextBox& stepsPerPass, const ui::TextBox& baseStep,
                                     const ui::TextBox& stepDivisor) {
  OrbitCheckSteps steps;
  steps.stepsPerPass = typedStepsPerPass(stepsPerPass);
  steps.baseStep = ui::typedAccepted(baseStep, isPositive, "число больше 0");
  steps.stepDivisor = static_cast<int16_t>(ui::typedRoundedWithin(stepDivisor, 1, INT16_MAX));
  return steps;
}
