// Typed values read against what their box takes: the number, or the
// refusal that names the box and what it takes.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <functional>
#include <string>

#include "core/runtime/TypedValue.h"

namespace {

bool positive(double value) { return value > 0; }

// Each reading either gives its number or is refused with its words; text
// that is no number (empty, letters, NaN, a decimal point, beyond the
// doubles) is refused as a number beyond the range is, the edges are
// taken, and no reading leaves a floating-point flag.
TEST(TypedValue, AReadingGivesTheNumberOrNamesTheBoxAndWhatItTakes) {
  struct Case {
    const char* what;
    std::function<double()> read;
    double number;       // when taken
    const char* named;   // when refused
  };
  constexpr auto kInt16Min = INT16_MIN, kInt16Max = INT16_MAX;
  const auto within = [](const char* text) { return [text] { return typedWithin(text, "ObsL, град", -360, 360); }; };
  const auto object = [](const char* text) {
    return [text] { return double(typedWholeWithin(text, "объект №", 0, 11)); };
  };
  const auto rounded = [=](const char* text) {
    return [=] { return double(typedRoundedWithin(text, "шагов", kInt16Min, kInt16Max)); };
  };
  const auto step = [](const char* text) {
    return [text] { return typedAccepted(text, "Шаг решения, с", positive, "число больше 0"); };
  };
  const char* kLongitude = "\"ObsL, град\" - число от -360 до 360";
  const char* kObject = "\"объект №\" - целое число от 0 до 11";
  const char* kSteps = "\"шагов\" - целое число от -32768 до 32767";
  const char* kStep = "\"Шаг решения, с\" - число больше 0";
  const Case cases[] = {
      {"lower edge", within("-360"), -360, nullptr},
      {"upper edge", within("360"), 360, nullptr},
      {"just beyond", within("360,000001"), 0, kLongitude},
      {"empty", within(""), 0, kLongitude},
      {"letters", within("abc"), 0, kLongitude},
      {"not a number", within("nan"), 0, kLongitude},
      {"decimal point", within("1.5"), 0, kLongitude},
      {"beyond the doubles", within("1E+400"), 0, kLongitude},
      {"whole number", object("11"), 11, nullptr},
      {"fraction of a whole number", object("4,5"), 0, kObject},
      {"whole number beyond", object("12"), 0, kObject},
      {"rounded half to even", rounded("10,5"), 10, nullptr},
      {"rounded to the edge", rounded("32767,4"), 32767, nullptr},
      {"rounded beyond", rounded("32767,6"), 0, kSteps},
      {"any whole number", [] { return double(typedWholeWithin("x", "до", INT32_MIN, INT32_MAX)); }, 0,
       "\"до\" - целое число"},
      {"accepted", step("3600"), 3600, nullptr},
      {"not accepted", step("0"), 0, kStep},
      {"no number where a rule decides", step("час"), 0, kStep},
      {"any number", [] { return typedNumber("-1E+300", "F=G*m*M/R^"); }, -1e300, nullptr},
      {"no number", [] { return typedNumber("два", "F=G*m*M/R^"); }, 0, "\"F=G*m*M/R^\" - число"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
      const double number = c.read();
      EXPECT_EQ(c.named, nullptr) << "taken: " << number;
      EXPECT_EQ(number, c.number);
    } catch (const TypedValueRefused& refusal) {
      ASSERT_NE(c.named, nullptr) << refusal.namedBox();
      EXPECT_EQ(refusal.namedBox(), c.named);
    }
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0);
  }
}

}  // namespace
