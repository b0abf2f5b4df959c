// Passes of the eclipse run with DE405, as the eclipse window makes them
// without the window, against published times and against the independent
// computation of tests/fixtures/eclipse (ERFA's reduction of DE405, made by
// make_eclipse_events.py there): the transit of Venus of 2004-06-08, the
// total solar eclipse of 2006-03-29 seen from Accra, sunrise and sunset on
// the Volga, the Earth's umbra in the penumbral eclipse of 2006-03-14, the
// inverse chain of the equinox record, the equinox test, and the DE405
// walk between the blocks of 2004 and 2006 and past the end of the files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/de405/DE405.h"
#include "core/runtime/MessageBoxRecorder.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/state/SharedState.h"
#include "core/state/StartUpState.h"
#include "core/support/AstroTestSupport.h"
#include "core/support/KeptProgramFolder.h"
#include "core/theory/Theory.h"
#include "science/eclipse/EclipsePass.h"

namespace {

constexpr double kMinute = 1.0 / 1440.0;  // days
constexpr double kArcSecond = 1.0 / 3600.0;
// 2004 June 8, 0h UT and 2006 March 20, 0h UT (Meeus ch. 7: 2000 January
// 1.5 is JD 2451545.0).
constexpr double kJD2004June8 = 2453164.5;
constexpr double kJD2006March20 = 2453814.5;
constexpr int16_t kVenus = 2;
constexpr int16_t kMoon = 11;
// ET1 - UT as the independent computation takes it (TT = UT + 64.8 s); the
// Earth's rotation by UT.
constexpr double kEt1MinusUt = 64.8;

struct Observer {
  double east, north;  // degrees
};
constexpr Observer kVolga{48.153, 45.874};
constexpr Observer kAccra{-0.187, 5.604};

// Angular distance of the Sun and the body, degrees.
double separation(const SunAndBody& p) {
  return astro_test::angularSeparationDegrees(p.sunFirst, p.sunSecond, p.bodyFirst, p.bodySecond);
}

// An event of the independent computation: its Julian Day (UT).
double independentEvent(const std::string& name) {
  std::ifstream in(std::filesystem::path(CELVAN_FIXTURES_DIR) / "eclipse" / "EclipseEvents.txt");
  std::map<std::string, double> events;
  std::string key;
  double day = 0;
  while (in >> key >> day) events[key] = day;
  EXPECT_TRUE(events.count(name)) << name;
  return events[name];
}

// What one pass leaves for the tests.
struct Pass {
  EclipsePassPlaces places;
  SunHorizonCrossing crossing = SunHorizonCrossing::None;
  bool disksTouch = false;
};

class EclipsePassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startWithStartUpState();
    setProgramFolder(std::string(CELVAN_FIXTURES_DIR) + "/de405-2004-2006");
    SetMassesDE405();
    // Diameters, m: the Sun 1 392 000 km, Venus 12 104 km, the Earth
    // 12 756 km, the Moon 3 475 km (NASA planetary fact sheets), those of
    // the independent computation.
    Main.Diameter[0] = 1.392e9;
    Main.Diameter[kVenus] = 1.2104e7;
    Main.Diameter[3] = 1.2756e7;
    Main.Diameter[kMoon] = 3.475e6;
    choices.theory = EclipseTheory::DE405;
    follow(kMoon, kVolga);
  }
  void TearDown() override { closeDE405File(); }

  void follow(int16_t body, Observer observer) {
    Main.SelectedObject = body;
    Main.ObsL = observer.east;
    Main.ObsB = observer.north;
  }

  // One pass at the Julian Day (UT), its stages in the window's order.
  Pass passAt(double julianDay) {
    Pass pass;
    ClearOriginAndShadow();
    Main.JDut = julianDay;
    SetEphemerisTimes(kEt1MinusUt, 0.0);
    PlaceBodiesForPass(choices);
    pass.places = ApparentPlacesForPass(choices, sky, previous);
    pass.crossing = SunriseOrSunset(sky, previous);
    if (!choices.solarEclipse) UmbraSeenFromObserver(sky);
    KeepSunForNextPass(choices, sky, previous);
    pass.disksTouch = DisksTouch(sky);
    return pass;
  }

  // From `start` by `step`, the first pass (Julian Day UT) for which
  // `holds` is true; 0 after `passes` passes without one.
  template <class Holds>
  double firstPassWhere(double start, double step, int passes, Holds holds) {
    for (int k = 0; k < passes; ++k) {
      const double day = start + k * step;
      if (holds(passAt(day))) return day;
    }
    ADD_FAILURE() << "nothing found in " << passes << " passes";
    return 0;
  }

  EclipseChoices choices;
  EclipseSky sky;
  EclipsePreviousPass previous;

 private:
  const KeptProgramFolder keptFolder_;
};

// The transit of Venus of 2004-06-08, geocentric: the apparent places with
// the nutation against the published contacts I at 05:13 and IV at 11:26 UT
// (NASA, F. Espenak), with the semidiameters of the day of the Astronomical
// Almanac for 2004: the Sun 15'45.5", Venus 28.9".
TEST_F(EclipsePassTest, TransitOfVenusGeocentricContactsAsPublished) {
  follow(kVenus, kVolga);
  const double touching = (945.5 + 28.9) * kArcSecond;
  const auto apart = [&](const Pass& p) { return separation(p.places.afterNutation) > touching; };
  struct Contact {
    const char* name;
    double published;
    bool apartBefore;
  };
  for (const Contact& c : {Contact{"I", kJD2004June8 + (5 * 60 + 13) * kMinute, true},
                           Contact{"IV", kJD2004June8 + (11 * 60 + 26) * kMinute, false}}) {
    SCOPED_TRACE(c.name);
    const double start = c.published - 10 * kMinute;
    ASSERT_EQ(apart(passAt(start)), c.apartBefore);
    const double found =
        firstPassWhere(start, 0.0002, 200, [&](const Pass& p) { return apart(p) != c.apartBefore; });
    EXPECT_NEAR(found, c.published, 2 * kMinute);
  }
}

// The first and the last pass with the disks touching, steps of 0.0001
// day: the transit of Venus seen from the Volga without refraction (contacts
// are a matter of geometry), and the total solar eclipse in Accra, in the
// path of totality, with refraction.
TEST_F(EclipsePassTest, TopocentricContactsAgreeWithAnIndependentComputation) {
  struct Case {
    const char* event;
    int16_t body;
    Observer observer;
    bool refraction;
    bool touching;  // from the contact on; false: the disks apart from it on
  };
  const Case cases[] = {{"venus_volga_I", kVenus, kVolga, false, true},
                        {"venus_volga_IV", kVenus, kVolga, false, false},
                        {"eclipse_accra_I", kMoon, kAccra, true, true},
                        {"eclipse_accra_IV", kMoon, kAccra, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    follow(c.body, c.observer);
    choices.refraction = c.refraction;
    const double independent = independentEvent(c.event);
    const double start = independent - 5 * kMinute;
    ASSERT_NE(passAt(start).disksTouch, c.touching);
    const double found =
        firstPassWhere(start, 0.0001, 150, [&](const Pass& p) { return p.disksTouch == c.touching; });
    EXPECT_NEAR(found, independent, kMinute);
  }
}

// Sunrise and sunset on the Volga on 2006-03-29, with refraction: the first
// pass after the upper limb crossed the horizon.
TEST_F(EclipsePassTest, SunriseAndSunsetAgreeWithAnIndependentComputation) {
  struct Event {
    const char* name;
    SunHorizonCrossing crossing;
  };
  for (const Event& e : {Event{"sunrise_volga", SunHorizonCrossing::Rises},
                         Event{"sunset_volga", SunHorizonCrossing::Sets}}) {
    SCOPED_TRACE(e.name);
    const double independent = independentEvent(e.name);
    const double start = independent - 4 * kMinute;
    passAt(start);  // the pass before records the altitude
    const double found =
        firstPassWhere(start, 0.0001, 100, [&](const Pass& p) { return p.crossing == e.crossing; });
    EXPECT_NEAR(found, independent, kMinute);
  }
}

// Lunar mode: the Earth's umbra at the Moon's distance, seen from the
// observer, during the penumbral eclipse of 2006-03-14 (greatest at
// 23:47 UT): its radius by Meeus ch. 54 without the enlargement by the
// atmosphere, 0.99834 π - s + π_s with the Moon's parallax π near 0.95 and
// the Sun's semidiameter s near 0.267 degrees, is about 0.68 degrees.
TEST_F(EclipsePassTest, UmbraAtTheMoonsDistanceSeenByTheObserver) {
  choices.solarEclipse = false;
  passAt(kJD2006March20 - 6 + 0.99);
  EXPECT_NEAR(sky.AngularSemidiameter[13], 0.68, 0.04);
}

// The inverse chain of the equinox record goes back from the Sun's observed
// azimuth and altitude (slot 18) to its topocentric (19), geocentric
// equatorial (20) and ecliptic (21) places: without refraction ("++Test")
// it gives back the direct places (18, 17 and 16) but for rounding.
TEST_F(EclipsePassTest, InverseChainGivesBackTheDirectPlaces) {
  choices.equinoxTest = true;
  choices.withoutRefraction = true;
  passAt(kJD2006March20 + 0.125);  // soon after sunrise on the Volga
  InverseEquinoxChain(choices, sky);
  constexpr double kRounding = 1e-8;  // degrees
  const struct {
    int inverse, direct;
  } pairs[] = {{19, 18}, {20, 17}, {21, 16}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.inverse);
    EXPECT_NEAR(std::remainder(Main.LonL[p.inverse] - Main.LonL[p.direct], 360.0), 0.0, kRounding);
    if (p.inverse != 21) {
      EXPECT_NEAR(Main.LatB[p.inverse], Main.LatB[p.direct], kRounding);
    }
  }
}

// The observed, that is refracted, altitude the inverse chain starts from
// carries refraction once, whether or not the direct altitude was refracted:
// the inverse places do not depend on "+Рефракция"; for a low Sun the
// refraction is between 5' (at 10 degrees) and 34' (at the horizon), Meeus
// ch. 16.
TEST_F(EclipsePassTest, InverseChainCountsRefractionOnce) {
  choices.equinoxTest = true;
  double inverseAltitude[2], inverseDeclination[2], directAltitude[2];
  for (int refraction = 0; refraction <= 1; ++refraction) {
    choices.refraction = refraction == 1;
    passAt(kJD2006March20 + 0.125);
    InverseEquinoxChain(choices, sky);
    inverseAltitude[refraction] = sky.Horizon.HorizonAltitude[18];
    inverseDeclination[refraction] = Main.LatB[19];
    directAltitude[refraction] = sky.Horizon.HorizonAltitude[0];
  }
  EXPECT_DOUBLE_EQ(inverseAltitude[0], inverseAltitude[1]);
  EXPECT_DOUBLE_EQ(inverseDeclination[0], inverseDeclination[1]);
  EXPECT_DOUBLE_EQ(directAltitude[1], inverseAltitude[1]);
  EXPECT_GT(inverseAltitude[0] - directAltitude[0], 5.0 / 60.0);
  EXPECT_LT(inverseAltitude[0] - directAltitude[0], 34.0 / 60.0);
}

// The equinox test: a longitude within a degree of a quarter, bounds
// excluded; the quarter passed since the previous test.
TEST_F(EclipsePassTest, EquinoxTestTakesTheDegreeRoundEachQuarter) {
  choices.equinoxTest = true;
  const struct {
    double before, longitude;
    int flag;
    bool passed;
  } cases[] = {{0.0, 1.0, 0, false},     {0.0, 89.0, 0, false},    {0.0, 91.0, 0, false},
               {0.0, 179.0, 0, false},   {0.0, 181.0, 0, false},   {0.0, 269.0, 0, false},
               {0.0, 271.0, 0, false},   {0.0, 359.0, 0, false},   {359.2, 359.5, 1, false},
               {359.5, 0.5, 1, true},    {89.5, 90.2, 1, true},    {180.4, 180.6, 1, false},
               {268.0, 270.5, 1, false}, {270.5, 269.9, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longitude);
    previous.sunLongitude = c.before;
    Main.LonL[0] = c.longitude;
    EclipsePassPlaces places;
    TestEquinox(choices, previous, places);
    EXPECT_EQ(places.EquinoxFlag, c.flag);
    EXPECT_EQ(places.equinoxPassed, c.passed);
    EXPECT_EQ(previous.sunLongitude, c.longitude);
  }
  choices.equinoxTest = false;
  EclipsePassPlaces places;
  Main.LonL[0] = 0.5;
  TestEquinox(choices, previous, places);
  EXPECT_EQ(places.EquinoxFlag, 0);
}

// The walk finds the block of the day in either direction: a pass in March
// 2006 after one in June 2004 reads on through the open file, one back in
// June 2004 loads its block again, and each gives the places of a pass made
// with the block loaded afresh.
TEST_F(EclipsePassTest, DE405WalkFindsTheBlockForwardAndBackward) {
  const double march2006 = kJD2006March20 + 5, june2004 = kJD2004June8;
  const auto equator = [&](double day) { return passAt(day).places.equatorOfDate; };
  const auto fresh = [&](double day) {
    closeDE405File();
    Main.DE405Buffer.redim(-1);
    return equator(day);
  };
  const SunAndBody march = fresh(march2006), june = fresh(june2004);
  ASSERT_NE(march.sunFirst, june.sunFirst);
  for (double day : {march2006, june2004, march2006}) {
    SCOPED_TRACE(day);
    const SunAndBody walked = equator(day);
    const SunAndBody& expected = day == march2006 ? march : june;
    EXPECT_EQ(walked.sunFirst, expected.sunFirst);
    EXPECT_EQ(walked.bodyFirst, expected.bodyFirst);
    EXPECT_EQ(walked.sunSecond, expected.sunSecond);
    EXPECT_EQ(walked.bodySecond, expected.bodySecond);
  }
}

// Past the last block of the files (ascp2060.405 holds one) a pass gives
// the reader's message with what the files cover, then fails as a pass on
// a day outside every file does.
TEST_F(EclipsePassTest, DE405WalkPastTheFilesGivesTheReadersMessage) {
  setProgramFolder(std::string(CELVAN_FIXTURES_DIR) + "/de405");
  passAt(2473470.0);
  MessageBoxRecorder recorder;
  EXPECT_THROW(passAt(2473495.0), RuntimeError);
  ASSERT_EQ(recorder.boxes().size(), 1u);
  EXPECT_EQ(recorder.boxes()[0].text.rfind("В файлах DE405 нет такой даты\r\n", 0), 0u) << recorder.boxes()[0].text;
}

}  // namespace
