#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "core/state/PausedRun.h"

namespace {

// A run that reads one number and one text of the shared state, and one
// value derived from its own source, which it cannot take back.
struct SharedOfARun {
  double value = 1;
  std::string text = "a";
  int source = 0;
};
SharedOfARun shared;

using Reads = std::tuple<double&, std::string&, int>;
Reads readNow() { return Reads{shared.value, shared.text, shared.source}; }

// The run's loop: its passes change what they read as they go.
void runLoop(PausedRun<Reads>& run) {
  const auto going = run.going(readNow);
  shared.value += 1;
}

}  // namespace

// What came between a stop and "Продолжить" is named from the journal:
// only what came after the stop and concerns this run, each once, in the
// order it last came. A change that nothing noted is taken back, unless
// the run cannot take it back.
TEST(PausedRun, RefusesOnceAnotherRunChangedWhatItReadsAndNamesWhatCameBetween) {
  shared = {};
  PausedRun<Reads> run("шел расчет A");
  EXPECT_EQ(run.overtaken(readNow()), "");  // never ran: nothing to go on over
  runs::noteGoingAhead("шел расчет B");     // before the stop: not named
  runLoop(run);
  EXPECT_EQ(run.overtaken(readNow()), "");  // nothing between

  runs::noteGoingAhead("шел расчет C");
  runs::noteGoingAhead("шел расчет B");
  runs::noteSetBack("дата расчета D назад", "шел расчет D");  // another run's own: not named
  runs::noteGoingAhead("шел расчет C");
  EXPECT_EQ(run.overtaken(readNow()), "");  // what they ran left its values as they were
  shared.text = "b";
  EXPECT_EQ(run.overtaken(readNow()), "шел расчет B, шел расчет C");

  runLoop(run);  // started afresh: its own values from here
  runs::noteSetBack("дата расчета A назад", "шел расчет A");
  shared.value = 0;
  EXPECT_EQ(run.overtaken(readNow()), "дата расчета A назад");

  runLoop(run);
  shared.source = 1;
  EXPECT_EQ(run.overtaken(readNow()), runs::kUnnamedChange);
}

// Values that only other windows' reads changed are the run's own again
// while it goes on, and the others' again once it stops; the run keeps what
// its own passes left.
TEST(PausedRun, GoesOnOverItsOwnValuesAndGivesTheOthersBackTheirs) {
  shared = {};
  PausedRun<Reads> run("шел расчет A");
  runLoop(run);  // leaves value 2, text "a"
  shared.value = 10;
  shared.text = "другое окно";
  ASSERT_EQ(run.overtaken(readNow()), "");
  {
    const auto own = run.ownValues(readNow);
    EXPECT_EQ(shared.value, 2);
    EXPECT_EQ(shared.text, "a");
    runLoop(run);  // leaves value 3
  }
  EXPECT_EQ(shared.value, 10);
  EXPECT_EQ(shared.text, "другое окно");
  {
    const auto own = run.ownValues(readNow);
    EXPECT_EQ(shared.value, 3);
  }
  EXPECT_EQ(shared.value, 10);
}

// A press inside the running loop goes on with it; a value that is no
// number is the run's own as long as its bits stay.
TEST(PausedRun, GoesOnInsideItsLoopAndKeepsANaNAsItsOwn) {
  shared = {};
  PausedRun<Reads> run("шел расчет A");
  runLoop(run);
  {
    const auto going = run.going(readNow);
    shared.source = 5;
    EXPECT_EQ(run.overtaken(readNow()), "");
  }
  shared.value = std::numeric_limits<double>::quiet_NaN();
  runLoop(run);
  EXPECT_EQ(run.overtaken(readNow()), "");
  const auto own = run.ownValues(readNow);
  EXPECT_TRUE(std::isnan(shared.value));
}
