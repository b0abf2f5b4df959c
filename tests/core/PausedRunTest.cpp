#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>

#include "core/state/PausedRun.h"

namespace {

// A run that reads one number and one text of the shared state.
struct SharedOfARun {
  double value = 1;
  std::string text = "a";
};
SharedOfARun shared;

using Reads = std::tuple<double, std::string>;
Reads readNow() { return {shared.value, shared.text}; }

// The run's loop: its passes change what they read as they go.
void runLoop(PausedRun<Reads>& run) {
  const auto going = run.going(readNow);
  shared.value += 1;
}

}  // namespace

// What came between a stop and "Продолжить" is named from the journal:
// only what came after the stop, each once, in the order it last came;
// a change that nothing noted is still a change.
TEST(PausedRun, RefusesOnceWhatItReadsChangedAndNamesWhatCameBetween) {
  PausedRun<Reads> run("шел расчет A");
  EXPECT_EQ(run.overtaken(readNow()), "");  // never ran: nothing to go on over
  runs::noteGoingAhead("шел расчет B");     // before the stop: not named
  runLoop(run);
  EXPECT_EQ(run.overtaken(readNow()), "");  // nothing between

  runs::noteGoingAhead("шел расчет C");
  runs::noteGoingAhead("шел расчет B");
  runs::noteGoingAhead("шел расчет C");
  EXPECT_EQ(run.overtaken(readNow()), "");  // what they ran left its values as they were
  shared.text = "b";
  EXPECT_EQ(run.overtaken(readNow()), "шел расчет B, шел расчет C");

  runLoop(run);  // started afresh: its own values from here
  EXPECT_EQ(run.overtaken(readNow()), "");
  shared.value = 0;
  EXPECT_EQ(run.overtaken(readNow()), runs::kUnnamedChange);
}

// A press inside the running loop goes on with it; a value that is no
// number is the run's own as long as its bits stay.
TEST(PausedRun, GoesOnInsideItsLoopAndKeepsANaNAsItsOwn) {
  PausedRun<Reads> run("шел расчет A");
  runLoop(run);
  {
    const auto going = run.going(readNow);
    shared.text = "c";
    EXPECT_EQ(run.overtaken(readNow()), "");
  }
  shared.value = std::numeric_limits<double>::quiet_NaN();
  runLoop(run);
  EXPECT_EQ(run.overtaken(readNow()), "");
}
