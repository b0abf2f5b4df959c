#include "core/state/WindowsValues.h"

#include <gtest/gtest.h>

#include "core/state/PausedRun.h"
#include "core/state/SharedState.h"

namespace {

// Two windows, known to the edge by their addresses.
char runWindow;
char otherWindow;

class WindowsValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { resetSharedState(); }
  void TearDown() override { resetSharedState(); }
};

}  // namespace

// The run's press sets its working values; a press of another window inside
// its events sees the values as before the run and sets some of its own; the
// run goes on over its values; as the run's press ends, the other press's
// settings stand over what the run left, the run's results elsewhere stay.
TEST_F(WindowsValuesTest, APressInsideARunWorksOnTheWindowsValuesAndOutlivesTheRun) {
  Main.JD = 100;
  Main.mSol = 1;
  Stat.Yopt = 3;
  {
    const runs::HandlerValues run(&runWindow);
    Main.JD = 200;              // the run's clock
    Main.StateVector[1] = 5;    // the run's state
    Main.X[2] = 6;              // a result of the run
    {
      const runs::HandlerValues press(&otherWindow);
      EXPECT_EQ(Main.JD, 100);
      EXPECT_EQ(Main.StateVector[1], 0);
      Main.mSol = 2;            // the user's newer setting
      Main.X[3] = 7;            // another value of the same table
      Stat.Yopt = 4;
      Main.JD = 300;            // the press's own date
    }
    EXPECT_EQ(Main.JD, 200);
    EXPECT_EQ(Main.mSol, 1);
    EXPECT_EQ(Main.X[3], 0);
    EXPECT_EQ(Stat.Yopt, 3);
    {
      const runs::HandlerValues secondPress(&otherWindow);
      EXPECT_EQ(Main.JD, 300);  // what the first press set, not the run's
      EXPECT_EQ(Main.mSol, 2);
    }
    Main.JD = 250;
  }
  EXPECT_EQ(Main.JD, 300);
  EXPECT_EQ(Main.mSol, 2);
  EXPECT_EQ(Stat.Yopt, 4);
  EXPECT_EQ(Main.StateVector[1], 5);
  EXPECT_EQ(Main.X[2], 6);
  EXPECT_EQ(Main.X[3], 7);
}

// The run's own window, and a window whose handler the run's press ran by
// code (the model run of a plan's experiment), act on the run as they do
// alone; the open files are the files open now, whichever press opened them.
TEST_F(WindowsValuesTest, TheRunsOwnWindowsAndTheOpenFilesAreNotSwapped) {
  const runs::HandlerValues run(&runWindow);
  Main.JD = 200;
  {
    const runs::HandlerValues ownPress(&runWindow);
    EXPECT_EQ(Main.JD, 200);
    Main.Step = 10;
  }
  EXPECT_EQ(Main.Step, 10);
  static char modelWindow;
  runs::noteHandlerRunByCode(&modelWindow);
  {
    const runs::HandlerValues stopOfTheModelRun(&modelWindow);
    EXPECT_EQ(Main.JD, 200);
    Main.StopFlag = 1;
  }
  EXPECT_EQ(Main.StopFlag, 1);
  {
    const runs::HandlerValues press(&otherWindow);
    Main.DataFileHandle = 7;
    Main.DE405FileYear = 1800;
  }
  EXPECT_EQ(Main.DataFileHandle, 7);
  EXPECT_EQ(Main.DE405FileYear, 1800);
}

// A run started by a press inside another run's events runs over the
// windows' values, and its own events are the windows' again.
TEST_F(WindowsValuesTest, ARunStartedInsideAnotherRunsEventsIsItsOwnCourse) {
  Main.JD = 100;
  {
    const runs::HandlerValues outerRun(&runWindow);
    Main.JD = 200;
    {
      const runs::HandlerValues innerRun(&otherWindow);
      EXPECT_EQ(Main.JD, 100);
      Main.JD = 400;
      {
        const runs::HandlerValues pressOfTheFirstWindow(&runWindow);
        EXPECT_EQ(Main.JD, 100);
        Main.mSol = 9;
      }
      EXPECT_EQ(Main.JD, 400);
      EXPECT_EQ(Main.mSol, 0);
    }
    EXPECT_EQ(Main.JD, 200);
    EXPECT_EQ(Main.mSol, 0);
  }
  EXPECT_EQ(Main.JD, 400);
  EXPECT_EQ(Main.mSol, 9);
}

// The stop of a run pressed inside its events by a handler that runs over
// the windows' values still stops that run; another run's stop does not.
TEST_F(WindowsValuesTest, OnlyARunsOwnStopReachesItFromASwappedPress) {
  for (const bool ownStop : {true, false}) {
    const runs::HandlerValues run(&runWindow);
    Main.StopFlag = 0;
    {
      const runs::EventsOfGoingRun events("расчет");
      const runs::HandlerValues press(&otherWindow);
      runs::stopOwnRun(ownStop ? "расчет" : "другой расчет");
    }
    EXPECT_EQ(Main.StopFlag, ownStop ? 1 : 0);
  }
}
