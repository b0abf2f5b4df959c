#include "core/runtime/TypedValue.h"

#include <cmath>
#include <limits>

#include "core/runtime/NumberText.h"

TypedValueRefused::TypedValueRefused(const std::string& box, const std::string& takes)
    : RuntimeError(ErrorCode::InvalidCall, "a typed value refused: " + box), namedBox_("\"" + box + "\" - " + takes) {}

std::string numberFrom(double least, double largest) { return "число от " + Str(least) + " до " + Str(largest); }

namespace {

// The number of the text, or no number (NaN) when it holds none.
double numberOrNaN(const std::string& text) {
  try {
    return CDbl(text);
  } catch (const RuntimeError&) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

}  // namespace

double typedNumber(const std::string& text, const std::string& box) {
  const double value = numberOrNaN(text);
  if (std::isnan(value)) throw TypedValueRefused(box, "число");
  return value;
}

// The quiet comparisons raise no invalid flag for no number: the refusal
// is the only error.
double typedWithin(const std::string& text, const std::string& box, double least, double largest) {
  const double value = numberOrNaN(text);
  if (!(std::isgreaterequal(value, least) && std::islessequal(value, largest)))
    throw TypedValueRefused(box, numberFrom(least, largest));
  return value;
}

double typedAccepted(const std::string& text, const std::string& box, bool (*accepts)(double),
                     const std::string& takes) {
  const double value = numberOrNaN(text);
  if (std::isnan(value) || !accepts(value)) throw TypedValueRefused(box, takes);
  return value;
}

namespace {

// A whole number from least to largest, else the refusal naming the box
// (and the range, unless it is that of every whole number of 32 bits).
int32_t wholeWithin(double number, const std::string& box, int32_t least, int32_t largest) {
  if (std::isgreaterequal(number, least) && std::islessequal(number, largest) && number == std::trunc(number))
    return static_cast<int32_t>(number);
  const bool everyWhole =
      least == std::numeric_limits<int32_t>::min() && largest == std::numeric_limits<int32_t>::max();
  throw TypedValueRefused(box, everyWhole ? "целое число" : "целое число от " + Str(least) + " до " + Str(largest));
}

}  // namespace

int32_t typedWholeWithin(const std::string& text, const std::string& box, int32_t least, int32_t largest) {
  return wholeWithin(numberOrNaN(text), box, least, largest);
}

int32_t typedRoundedWithin(const std::string& text, const std::string& box, int32_t least, int32_t largest) {
  return wholeWithin(std::nearbyint(numberOrNaN(text)), box, least, largest);  // half to even, as CLng rounds
}

std::string typedFileNumber(const std::string& text, const std::string& box) {
  try {
    return FileNumberText(text);
  } catch (const RuntimeError&) {
    throw TypedValueRefused(box, "номер из одних цифр");
  }
}
