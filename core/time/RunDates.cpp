// The dates a run over dates (the observation window's tables, the eclipse
// window) may stand on and the steps it may take between them.
#include <cmath>

#include "core/time/TimeConstants.h"
#include "core/time/TimeScales.h"

bool isRunJulianDay(double julianDay) { return std::fabs(julianDay) <= timeconst::kLargestRunJulianDay; }

bool isDayStepEitherWay(double days) {
  const double size = std::fabs(days);
  return size >= timeconst::kShortestDayStep && size <= timeconst::kLongestDayStep;
}
