// Line 3 of a series says with which factors its run was made; a plan row
// agrees with it to the precision the line writes each factor: in full for
// the velocity and the pressure-law coefficients, cut toward zero to two
// decimals for the speed of gravity, to a whole number for m0/m2 and to
// three decimals for m0/m5.
#include <gtest/gtest.h>

#include <string>

#include "science/sample/OrbitSample.h"

namespace {

constexpr const char* kLine =
    "КЛАССИКА   JPL0    VXsys=  -5   VYsys= 0,25   VZsys= 0   Vgr= 1,06 Vsv   k1= 0,5  k2= 0  m2=  408523     "
    "m5= 1047,348";

TEST(PlanSeries, FactorsAgreeToThePrecisionTheLineWritesThem) {
  sample::RunFactors written;
  ASSERT_TRUE(sample::readRunFactors(kLine, written));
  struct Case {
    const char* what;
    sample::OptimisationRow row;
    const char* difference;
  };
  const Case cases[] = {
      {"the row of the run", {0, -5, 0.25, 0, 1.069999, 0.5, 1047.3486, 408523.71}, ""},
      {"a speed of gravity cut to 1,06", {0, -5, 0.25, 0, 1.06, 0.5, 1047.3489, 408523}, ""},
      {"another velocity", {0, -5.5, 0.25, 0, 1.06, 0.5, 1047.3486, 408523.71}, "VXsys= -5 в серии, -5,5 в плане"},
      {"a speed of gravity beyond the cut", {0, -5, 0.25, 0, 1.08, 0.5, 1047.3486, 408523.71},
       "Vgr= 1,06 в серии, 1,08 в плане"},
      {"another coefficient", {0, -5, 0.25, 0, 1.06, 0.25, 1047.3486, 408523.71}, "k1= 0,5 в серии, 0,25 в плане"},
      {"another ratio of Jupiter", {0, -5, 0.25, 0, 1.06, 0.5, 1048.3486, 408523.71},
       "m5= 1047,348 в серии, 1048,3486 в плане"},
      {"another ratio of Venus", {0, -5, 0.25, 0, 1.06, 0.5, 1047.3486, 408524.5}, "m2= 408523 в серии, 408524,5 в плане"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sample::factorsDiffer(written, c.row), c.difference);
  }
}

TEST(PlanSeries, ALineWithoutTheFactorsIsNoRunOfAPlan) {
  sample::RunFactors written;
  for (const std::string& line :
       {std::string(), std::string("КЛАССИКА   JPL0    VXsys=  -5   VYsys= 0,25"),
        std::string(kLine).replace(std::string(kLine).find("1,06"), 4, "x"),
        std::string(kLine).substr(0, std::string(kLine).find("m5="))}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(sample::readRunFactors(line, written));
  }
}

}  // namespace
