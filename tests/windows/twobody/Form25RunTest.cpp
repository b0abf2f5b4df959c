// Tests of the two-body window's initial state and run against the
// geometry of the Kepler ellipse, the vis-viva law, Kepler's third law, the
// conservation of energy and angular momentum, the Roemer delay Y/c and the
// mean clock rates of a Keplerian orbit.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Form25Fixture.h"
#include "science/twobody/TwoBody.h"
#include "windows/support/StateBeforePress.h"

namespace {

using reference::kGamma;
using reference::kLightSpeed;
using reference::kPi;
using reference::kSunMass;

// The window's start texts: a Moon-like m1 about an Earth-like m2.
constexpr double kM1Solar = 3.694e-8;
constexpr double kM2Solar = 3.004e-6;
constexpr double kRsr = 384.4e6;
constexpr double kEks = 0.055;

// m1 moves about the barycentre as about a mass m2³/(m1+m2)² (the window's
// explanation), with its own semi-major axis a1 = Rsr.
double barycentricMu(double m1, double m2) { return kGamma * m2 * m2 * m2 / ((m1 + m2) * (m1 + m2)); }

// Kepler's third law for m1's barycentric orbit: T = 2 pi sqrt(a1³/mu').
double keplerPeriod(double a1, double m1, double m2) {
  return 2 * kPi * std::sqrt(a1 * a1 * a1 / barycentricMu(m1, m2));
}

// With the start texts, m1 starts at apoapsis on +X (periastron at 180°),
// m2 opposite so that the centre of mass is at the origin; the speeds follow
// the vis-viva law at apoapsis and the momenta cancel.
TEST_F(Form25Test, DefaultStartIsTheApoapsisOfTheGivenEllipse) {
  Form25& form = openTwoBodyWindow();
  const ModelStartData& pair = form.PairStartData;
  click(form.Command6);
  ASSERT_EQ(boxes.count(), 0);
  const double m1 = kM1Solar * kSunMass, m2 = kM2Solar * kSunMass;
  const double apoapsis = kRsr * (1 + kEks);
  EXPECT_NEAR(pair.X0[11], apoapsis, 1.0);
  EXPECT_NEAR(pair.Y0[11], 0, 1.0);
  EXPECT_NEAR(pair.X0[0], -apoapsis * m1 / m2, 1.0);
  const double speed = std::sqrt(barycentricMu(m1, m2) / kRsr * (1 - kEks) / (1 + kEks));
  EXPECT_NEAR(std::hypot(pair.VX0[11], pair.VY0[11]), speed, 1e-9 * speed);
  EXPECT_NEAR(m1 * pair.VY0[11] + m2 * pair.VY0[0], 0, 1e-9 * m1 * speed);
  EXPECT_NEAR(pair.VY0[11], 952.3, 0.1);
  EXPECT_NEAR(-pair.VY0[0], 11.71, 0.01);
}

// The reverse motion of Form26 reverses both start velocities at the next
// "Задать координаты и скорости m1 и m2"; the places stay.
TEST_F(Form25Test, ReverseMotionReversesTheStartVelocities) {
  Form25& form = openTwoBodyWindow();
  const ModelStartData& pair = form.PairStartData;
  click(form.Command6);
  const double vy1 = pair.VY0[11], vy2 = pair.VY0[0], x1 = pair.X0[11];
  click(form.Command5);
  Form26& options = form26();
  setTicked(options.Check4, true);
  click(options.Command1);
  EXPECT_EQ(form.Timing.timeDirection, -1);
  EXPECT_EQ(pair.VY0[11], vy1);  // not before the button
  click(form.Command6);
  EXPECT_EQ(pair.VY0[11], -vy1);
  EXPECT_EQ(pair.VY0[0], -vy2);
  EXPECT_EQ(pair.X0[11], x1);
}

// Kepler's third law, the conservation laws and the eccentricity and mean
// distance of the orbit, measured by the run from m2 over several
// revolutions of a Moon-like pair and of a pair of neutron stars.
TEST_F(Form25Test, RunMeasuresTheKeplerOrbitAndKeepsTheBalances) {
  const struct {
    const char *m1, *m2, *eks, *alfaP, *rsr, *step, *divisor;
    double m1Solar, m2Solar, eksValue, rsrMetres;
  } cases[] = {
      {"3,694E-8", "3,004E-6", "0,055", "180", "384,4", "60", "100", kM1Solar, kM2Solar, 0.055,
       384.4e6},
      {"1,4398", "1,3886", "0,6171", "180", "1000", "1", "100", 1.4398, 1.3886, 0.6171, 1.0e9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m1);
    Form25& form = openTwoBodyWindow();
    type(form.Text4, c.m1);
    type(form.Text5, c.m2);
    type(form.Text7, c.eks);
    type(form.Text8, c.alfaP);
    type(form.Text10, c.rsr);
    type(form.Text22, c.step);
    type(form.Text23, c.divisor);
    type(form.Text36, "1000");
    click(form.Command6);
    runUntil(form, [] { return Main.RevolutionCount >= 4; });
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

    const double m1 = c.m1Solar * kSunMass, m2 = c.m2Solar * kSunMass;
    const double period = keplerPeriod(c.rsrMetres, m1, m2);
    EXPECT_NEAR(shown(form.Text15), period, 1e-5 * period);
    // The relative orbit measured from m2 has a = a1 (m1 + m2) / m2.
    const double relativeA = c.rsrMetres * (m1 + m2) / m2;
    EXPECT_NEAR(shown(form.Text30) * 1e6, relativeA, 1e-5 * relativeA);
    EXPECT_NEAR(shown(form.Text27), c.eksValue, 1e-4);
    EXPECT_LT(std::fabs(shown(form.Text41)), 1e-6);  // percent
    EXPECT_LT(std::fabs(shown(form.Text42)), 1e-6);
    form.Unload();
  }
}

// The Roemer delay Y/c of m1, for an observer along Y in the orbit plane
// (sin i = 1), spans 2 b1 / c over a revolution, b1 = a1 sqrt(1 - e²) being
// the semi-minor axis of m1's barycentric ellipse with the periastron on X.
TEST_F(Form25Test, RoemerDelaySpansTheOrbitAcrossTheLineOfSight) {
  Form25& form = openTwoBodyWindow();
  click(form.Command6);
  double firstPassage = -1;
  const double period = keplerPeriod(kRsr, kM1Solar * kSunMass, kM2Solar * kSunMass);
  runUntil(form, [&] {
    if (Main.RevolutionCount >= 1 && firstPassage < 0) firstPassage = Main.ModelTime;
    return firstPassage >= 0 && Main.ModelTime - firstPassage > 0.95 * period;
  });
  ASSERT_EQ(Main.RevolutionCount, 1);
  const double expected = 2 * kRsr * std::sqrt(1 - kEks * kEks) / kLightSpeed;
  EXPECT_NEAR(Main.Y[41] - Main.Y[40], expected, 1e-6 * expected);
}

// The mean clock rates over one revolution after the periastron: the
// special-relativity rate <v1²>/(2c²) = mu'/(2 a1 c²), and the
// gravitational one gamma m2 <1/r>/c² = gamma m2² / ((m1 + m2) a1 c²), the
// time averages of a Kepler orbit (<1/r> = 1/a).
TEST_F(Form25Test, DelayRatesAreTheMeanClockRatesOfTheOrbit) {
  Form25& form = openTwoBodyWindow();
  click(form.Command5);
  Form26& options = form26();
  setTicked(options.Check6, true);
  setTicked(options.Check7, true);
  click(options.Command1);
  click(form.Command6);
  runUntil(form, [] { return Main.RevolutionCount >= 2; });
  const double m1 = kM1Solar * kSunMass, m2 = kM2Solar * kSunMass;
  const double c2 = kLightSpeed * kLightSpeed;
  const double velocityRate = barycentricMu(m1, m2) / (2 * kRsr * c2);
  const double massRate = kGamma * m2 * m2 / ((m1 + m2) * kRsr * c2);
  EXPECT_NEAR(Main.Y[50], velocityRate, 1e-4 * velocityRate);
  EXPECT_NEAR(Main.Y[51], massRate, 1e-4 * massRate);
}

// A time scale of a millionth of a day per picture unit, every drift curve
// drawn: the points of the run fall millions of pictures off and are left
// out, and the run goes round its orbit as with the default scale: the
// window shows the same elements after two revolutions and the same period
// after three. So does the coarsest scale, whose points all fall on the
// picture's first column.
TEST_F(Form25Test, TimeScalesAtTheEndsOfTheirRangeRunTheOrbit) {
  // What the window shows of the orbit at the scale typed ("" leaves the
  // window's own): the revolutions, eccentricity, periastron, node, mean
  // distance and latitude after two revolutions, then the period after three.
  const auto orbitShown = [this](const char* scale) {
    ui::unloadAllForms();
    resetSharedState();
    form1().Show();
    Form25& form = openTwoBodyWindow();
    click(form.Command6);
    for (ui::CheckBox* drift : {&form.Check5, &form.Check6, &form.Check7, &form.Check8}) setTicked(*drift, true);
    if (*scale != '\0') type(form.Text6, scale);
    boxes.clear();
    std::vector<std::string> shown;
    runUntil(form, [&] {
      if (shown.empty() && Main.RevolutionCount >= 2) {
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
        EXPECT_EQ(Main.RevolutionCount, 2);
        for (ui::TextBox* box : {&form.Text35, &form.Text27, &form.Text28, &form.Text29, &form.Text30, &form.Text39})
          shown.push_back(box->Text());
      }
      return Main.RevolutionCount >= 3;
    });
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    for (ui::TextBox* box : {&form.Text13, &form.Text40}) shown.push_back(box->Text());
    return shown;
  };
  const std::vector<std::string> byDefault = orbitShown("");
  ASSERT_NE(byDefault.back(), "0") << "the period is shown";
  EXPECT_EQ(orbitShown("0,000001"), byDefault);
  EXPECT_EQ(orbitShown("1E+300"), byDefault);
}

// Wrong run boxes are refused before anything runs, naming the box and what
// it takes.
TEST_F(Form25Test, RunRefusesBoxesThatCannotBeIntegrated) {
  const struct {
    ui::TextBox Form25::*box;
    const char* text;
    const char* named;
  } cases[] = {{&Form25::Text22, "0", "\"с шагом, сек\" - число больше 0"},
               {&Form25::Text22, "шаг", "\"с шагом, сек\" - число больше 0"},
               {&Form25::Text23, "0", "\"с шагом, сек ... /\" - целое число от 1 до 32767"},
               {&Form25::Text21, "0", "\"Vgr = Vsv *\" - число больше 0"},
               {&Form25::Text36, "abc", "\"данные выводить через ... шагов\" - целое число от -32768 до 32767"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Form25& form = openTwoBodyWindow();
    click(form.Command6);
    type(form.*c.box, c.text);
    const int before = boxes.count();
    click(form.Command1);
    ASSERT_EQ(boxes.count(), before + 1);
    EXPECT_EQ(boxes.last().text, std::string("Задайте правильно данные: ") + c.named);
    EXPECT_EQ(boxes.last().title, "Celvan7mm");
    EXPECT_EQ(form.Text16.Text(), "Text16");  // no pass ran
    form.Unload();
  }
}

// A time scale the passes cannot divide by, or whose points no picture
// holds, is refused naming its box and range before anything is set: the
// shared state and the window stay as they were.
TEST_F(Form25Test, RunRefusesATimeScaleBeyondItsRangeNamingTheBox) {
  Form25& form = openTwoBodyWindow();
  click(form.Command6);
  for (const char* scale : {"0", "-365,25", "0,00000099", "1E+301", "1E+308", "nan", "год"}) {
    SCOPED_TRACE(scale);
    type(form.Text6, scale);
    boxes.clear();
    const StateBeforePress before({&form});
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Задайте правильно данные: \"MT, дни /см\" - число от 1E-06 до 1E+300");
    EXPECT_EQ(boxes.last().title, "Celvan7mm");
    EXPECT_EQ(before.changed(), "");
  }
}

// A run-time error in a pass (here the masses of the pair made 0 while it
// runs: its centre of mass is 0/0) ends the run with one message, not one
// at every pass.
TEST_F(Form25Test, AnErrorInTheRunEndsItWithOneMessage) {
  Form25& form = openTwoBodyWindow();
  click(form.Command6);
  bool spoiled = false;
  runUntil(form, [&] {
    if (!std::exchange(spoiled, true)) Main.Mass[Main.SelectedObject] = Main.Mass[Main.SecondObject] = 0;
    return false;
  });
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Ошибка решения уравнений");
  EXPECT_EQ(boxes.last().title, "Celvan7mm");
}

}  // namespace

namespace {

// The pulsar file that ships in the program folder: PSR B1913+16 and its
// companion, from Weisberg & Huang 2016, ApJ 829, 55.
constexpr double kB1913OrbitalPeriodDays = 0.322997448918;
constexpr double kB1913Eccentricity = 0.6171340;
constexpr double kB1913PeriastronDegrees = 292.54450;
// The window's G·Msun (gamma times its Sun's mass) is 4.2e-4 above the IAU
// value from which the file's semi-major axis comes, so its Kepler period
// is 2.1e-4 shorter than the published one.
constexpr double kPeriodTolerance = 3e-4;

}  // namespace

// Loaded and set up as it ships, the pulsar pair goes round in the
// published orbital period, with the published eccentricity and periastron.
// The run takes steps of a second instead of the pulse period, as a user
// who wants the orbit soon would.
TEST_F(Form25Test, TheShippedPulsarFileRunsThePublishedOrbitOfB1913) {
  std::filesystem::copy_file(std::filesystem::path(CELVAN_FIXTURES_DIR) / ".." / ".." / "data" / "Dat" /
                                 "Pulsar1913.dat",
                             folder_ / "Dat" / "Pulsar1913.dat");
  Form25& form = openTwoBodyWindow();
  click(form.Command7);  // "Загрузить из файла", number 1913 at the start
  ASSERT_EQ(boxes.count(), 0);
  EXPECT_EQ(form.Text4.Text(), "1,438");
  EXPECT_EQ(form.Text22.Text(), "0,059030003");
  type(form.Text22, "1");
  click(form.Command6);
  runUntil(form, [] { return Main.RevolutionCount >= 4; });
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const double period = kB1913OrbitalPeriodDays * reference::kSecondsPerDay;
  EXPECT_NEAR(shown(form.Text15), period, kPeriodTolerance * period);
  EXPECT_NEAR(shown(form.Text27), kB1913Eccentricity, 1e-4);
  EXPECT_NEAR(shown(form.Text28), kB1913PeriastronDegrees, 0.01);
}
