// Tests of the two-body run under the options that change the motion: a
// drag dissipates energy and angular momentum, a Newtonian pair keeps its
// periastron and period over the interval, a retarded attraction pumps
// energy into the orbit; and of the initial state from the Ser0 theory.
#include <cmath>

#include "Form25Fixture.h"

namespace {

// A drag against the motion does negative work and takes angular momentum
// away: both balances fall.
TEST_F(Form25Test, DragTakesEnergyAndAngularMomentumAway) {
  Form25& form = openTwoBodyWindow();
  click(form.Command5);
  Form26& options = form26();
  type(options.Text1, "1E+9");
  type(options.Text8, "180");
  click(options.Command1);
  click(form.Option5);  // Ft from the screen, typed as 0: the drag alone
  type(form.Text3, "0");
  click(form.Option9);
  click(form.Command6);
  runUntil(form, [] { return Main.RevolutionCount >= 1; });
  ASSERT_EQ(boxes.count(), 0);
  EXPECT_EQ(Main.FiniteVgrFlag, 0);
  EXPECT_LT(shown(form.Text41), -1e-4);
  EXPECT_LT(shown(form.Text42), -1e-4);
}

// Without the finite speed of gravity the Kepler ellipse is closed: over an
// interval opened with Ft taken from the screen (no retardation) and no
// force typed, the periastron, eccentricity and period do not drift (within
// the step's resolution of the periastron passage).
TEST_F(Form25Test, NewtonianPairShowsNoDriftOverTheInterval) {
  Form25& form = openTwoBodyWindow();
  click(form.Command6);
  type(form.Text36, "1000");
  click(form.Option5);
  type(form.Text3, "0");
  runUntil(form, [] { return Main.RevolutionCount >= 3; });
  click(form.Option9);
  EXPECT_EQ(Main.FiniteVgrFlag, 0);
  continueUntil(form, [] { return Main.RevolutionCount >= 6; });
  click(form.Option10);
  ASSERT_EQ(boxes.count(), 0);
  EXPECT_GT(Main.Y[22], 2 * 27 * 86400.0);  // the interval's length, s
  EXPECT_NEAR(Main.Y[24], 0, 5e-3);         // degrees per year
  EXPECT_NEAR(Main.Y[23], 0, 1e-5);         // per year
  EXPECT_NEAR(Main.Y[26], 0, 5);            // seconds per year
  // "закончить" right after "начать": an interval of no time has no drift.
  click(form.Option9);
  click(form.Option10);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Ошибка в расчетах");
  EXPECT_EQ(boxes.last().title, "Celvan7mm");
}

// The interval measures the window's own run. "закончить" in a window
// that has not run gives no drifts of whatever another window left; after
// a stop, the drifts are those of the run's own values, and once another
// window's run has taken them (form 1's orbit check of Mercury run and
// stopped) "закончить" says so, naming that run, and gives none.
TEST_F(Form25Test, TheIntervalMeasuresOnlyTheWindowsOwnRun) {
  Form25& form = openTwoBodyWindow();
  click(form.Option9);
  click(form.Option10);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Смещения за интервал не рассчитаны: в этом окне нет остановленного расчета, по которому их считать.");

  const auto driftsAfterTheStop = [&](bool otherRunBetween) {
    Form25& twoBodies = openTwoBodyWindow();
    click(twoBodies.Command6);
    type(twoBodies.Text36, "1000");
    runUntil(twoBodies, [] { return Main.RevolutionCount >= 1; });
    click(twoBodies.Option9);
    continueUntil(twoBodies, [] { return Main.RevolutionCount >= 3; });
    if (otherRunBetween) {
      Form1& start = form1();
      click(start.Option1[1]);  // Mercury
      type(start.Text30, "86400");
      pressAtNextPass(start.Command5);
      click(start.Command13);
    }
    Main.Y[22] = 0;
    click(twoBodies.Option10);
    const double interval = Main.Y[22];
    twoBodies.Unload();
    return interval;
  };
  boxes.clear();
  EXPECT_GT(driftsAfterTheStop(false), 27 * 86400.0) << "two revolutions of the Moon";
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(driftsAfterTheStop(true), 0);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Смещения за интервал не рассчитаны: после остановки расчета шла проверка параметров орбиты (форма 1), "
            "и данных расчета этого окна уже нет. Начните расчет снова кнопкой \"Проверить параметры орбиты m1\".");
}

// Attraction towards the retarded place of the other body has a component
// along each body's motion (each attractor is seen where it was, behind on
// its own path, which lies ahead on the other's), so the pair gains energy
// and angular momentum: Laplace's secular acceleration of an orbit under
// gravity of finite speed. A slow gravity (0,01 c) shows it within a
// revolution.
TEST_F(Form25Test, RetardedAttractionPumpsEnergyIntoTheOrbit) {
  Form25& form = openTwoBodyWindow();
  type(form.Text21, "0,01");
  click(form.Option9);
  click(form.Command6);
  runUntil(form, [] { return Main.RevolutionCount >= 1; });
  ASSERT_EQ(boxes.count(), 0);
  EXPECT_EQ(Main.FiniteVgrFlag, 1);
  EXPECT_GT(shown(form.Text41), 1e-3);
  EXPECT_GT(shown(form.Text42), 1e-3);
}

// With a planet of the Ser0 theory, m2 is the Sun at the origin with one
// solar mass and the total momentum is zero; the Earth (3) starts between
// its perihelion and aphelion distances at an orbital speed between the
// perihelion and aphelion speeds. The Moon (11) starts within its perigee
// and apogee distances of the Earth, with the Moon-to-Earth mass ratio of
// the theory.
TEST_F(Form25Test, Ser0ElementsPlaceThePairAboutItsCentre) {
  Form25& form = openTwoBodyWindow();
  const ModelStartData& pair = form.PairStartData;
  setTicked(form.Check14, true);
  type(form.Text12, "3");
  click(form.Command6);
  ASSERT_EQ(boxes.count(), 0);
  EXPECT_EQ(shown(form.Text5), 1);
  EXPECT_EQ(pair.X0[0], 0);
  EXPECT_EQ(pair.Y0[0], 0);
  constexpr double kAu = 1.495978707e11;
  const double r = std::hypot(pair.X0[11], pair.Y0[11]);
  EXPECT_GT(r, 0.9832 * kAu);
  EXPECT_LT(r, 1.0168 * kAu);
  const double v = std::hypot(pair.VX0[11], pair.VY0[11]);
  EXPECT_GT(v, 29.28e3);
  EXPECT_LT(v, 30.30e3);
  EXPECT_NEAR(pair.Mass[3] * pair.VX0[11] + pair.Mass[0] * pair.VX0[0], 0,
              1e-9 * pair.Mass[3] * v);
  // The Moon of the theory about the Earth alone: the centre of mass of the
  // pair stays at the origin.
  type(form.Text12, "11");
  click(form.Command6);
  ASSERT_EQ(boxes.count(), 0);
  EXPECT_NEAR(shown(form.Text4) / shown(form.Text5), 1 / 81.3, 1e-3 / 81.3);
  const double moonDistance = std::hypot(pair.X0[11] - pair.X0[0], pair.Y0[11] - pair.Y0[0]);
  EXPECT_GT(moonDistance, 356e6);  // perigee and apogee extremes of the Moon
  EXPECT_LT(moonDistance, 407e6);
  EXPECT_NEAR(pair.Mass[11] * pair.X0[11] + pair.Mass[13] * pair.X0[0], 0,
              1e-9 * pair.Mass[11] * moonDistance);
  // An object number beyond the theory's bodies is refused.
  type(form.Text12, "20");
  click(form.Command6);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Введите правильно данные");
}

}  // namespace
