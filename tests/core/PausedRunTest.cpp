#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>

#include "core/state/PausedRun.h"
#include "core/state/SharedState.h"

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

// Another window's run, which sets `change` as it goes.
template <typename Change>
void anotherRun(const std::string& name, Change change) {
  const runs::GoingAhead going(name);
  change();
}

const std::string kWayOn = "Начните снова.";

std::string refusalFor(const std::string& why) {
  return "Расчет нельзя продолжить: после его остановки " + why + ", и он пошел бы дальше уже не со своими данными. " +
         kWayOn;
}

}  // namespace

// A refusal names only what came after the stop and changed what the run
// reads (a set-back only when it concerns this run), each once, in the
// order it last came. A change that no run made is taken back, unless the
// run cannot take it back; a window with no stopped run refuses.
TEST(PausedRun, RefusesNamingOnlyWhatChangedItsReads) {
  shared = {};
  PausedRun<Reads> run("шел расчет A");
  EXPECT_EQ(run.refusal(readNow(), kWayOn),
            "Расчет нельзя продолжить: в этом окне нет остановленного расчета. " + kWayOn);
  anotherRun("шел расчет B", [] { shared.text = "до остановки"; });  // before the stop: not named
  runLoop(run);
  EXPECT_EQ(run.refusal(readNow(), kWayOn), "");  // nothing between

  anotherRun("шел расчет C", [] { shared.value = 7; });
  anotherRun("шел расчет B", [] { shared.text = "b"; });
  anotherRun("шел расчет E", [] {});                          // its run left the reads as they were: not named
  runs::noteSetBack("дата расчета D назад", "шел расчет D");  // another run's own: not named
  anotherRun("шел расчет C", [] { shared.value = 8; });
  EXPECT_EQ(run.refusal(readNow(), kWayOn), refusalFor("шел расчет B, шел расчет C"));

  runLoop(run);  // started afresh: its own values from here
  anotherRun("шел расчет E", [] {});
  shared.value = 0;  // a setting of another window, which the run takes back
  EXPECT_EQ(run.refusal(readNow(), kWayOn), "");
  runs::noteSetBack("дата расчета A назад", "шел расчет A");
  EXPECT_EQ(run.refusal(readNow(), kWayOn), refusalFor("дата расчета A назад"));

  runLoop(run);
  shared.source = 1;
  EXPECT_EQ(run.refusal(readNow(), kWayOn), refusalFor(runs::kUnnamedChange));

  {
    const auto going = run.going(readNow);
    run.ranToItsEnd();
  }
  anotherRun("шел расчет B", [] { shared.text = "c"; });
  EXPECT_EQ(run.refusal(readNow(), kWayOn).rfind("Расчет нельзя продолжить: после его окончания шел расчет B", 0), 0u);
}

// Values that only other windows' settings changed are the run's own
// again while it goes on, and the others' again once it stops, as the
// others last set them; the run keeps what its own passes left.
TEST(PausedRun, GoesOnOverItsOwnValuesAndGivesTheOthersTheirNewest) {
  shared = {};
  PausedRun<Reads> run("шел расчет A");
  runLoop(run);  // leaves value 2, text "a"
  shared.value = 10;
  shared.text = "другое окно";
  ASSERT_EQ(run.refusal(readNow(), kWayOn), "");
  {
    const auto own = run.ownValues();
    EXPECT_EQ(shared.value, 2);
    EXPECT_EQ(shared.text, "a");
    const auto going = run.going(readNow);
    shared.value += 1;  // the run's own pass: 3
    run.keepingOwnValues([] {
      shared.text = "другое окно позже";
      return 0;
    });
    EXPECT_EQ(shared.text, "a");
  }
  EXPECT_EQ(shared.value, 10);
  EXPECT_EQ(shared.text, "другое окно позже");
  {
    const auto own = run.ownValues();
    EXPECT_EQ(shared.value, 3);
  }
  EXPECT_EQ(shared.value, 10);
}

// While the run goes, what the events between its passes change of its
// reads is set back before its next pass, and given back as it stops; a
// loop of the same run started by the events goes on over what it leaves.
TEST(PausedRun, AGoingRunKeepsItsOwnCourseOverTheEventsOfEachPass) {
  shared = {};
  PausedRun<Reads> run("шел расчет A");
  {
    const auto going = run.going(readNow);
    const int open = run.keepingOwnValues([] {
      shared.value = 5;
      return 3;
    });
    EXPECT_EQ(open, 3);
    EXPECT_EQ(shared.value, 1);
    shared.value += 1;  // the run's own pass
    run.keepingOwnValues([&run] {
      runLoop(run);  // a press that runs the loop again: 3
      return 0;
    });
    EXPECT_EQ(shared.value, 3);
  }
  EXPECT_EQ(shared.value, 5);
  EXPECT_EQ(run.refusal(readNow(), kWayOn), "");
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
    EXPECT_EQ(run.refusal(readNow(), kWayOn), "");
  }
  shared.value = std::numeric_limits<double>::quiet_NaN();
  runLoop(run);
  EXPECT_EQ(run.refusal(readNow(), kWayOn), "");
  const auto own = run.ownValues();
  EXPECT_TRUE(std::isnan(shared.value));
}

// The runs share one stop flag. Another run started and stopped inside the
// events of a going run stops only itself; a stop of the going run pressed
// after it in the same events, or of a loop of the same run started by
// them, is the going run's own and stays.
TEST(PausedRun, AnotherRunStoppedInsideTheEventsStopsOnlyItself) {
  shared = {};
  Main.StopFlag = 0;
  PausedRun<Reads> run("шел расчет A");
  const auto stoppedRunOfB = [] {
    anotherRun("шел расчет B", [] {
      Main.StopFlag = 0;  // its start
      Main.StopFlag = 1;  // its "Остановить"
    });
  };
  const auto going = run.going(readNow);
  run.keepingOwnValues([&] {
    stoppedRunOfB();
    return 1;
  });
  EXPECT_EQ(Main.StopFlag, 0);

  run.keepingOwnValues([&] {
    stoppedRunOfB();
    Main.StopFlag = 1;  // the going run's "Остановить"
    return 1;
  });
  EXPECT_EQ(Main.StopFlag, 1);

  Main.StopFlag = 0;
  run.keepingOwnValues([&run] {
    const auto again = run.going(readNow);
    Main.StopFlag = 1;
    return 1;
  });
  EXPECT_EQ(Main.StopFlag, 1);

  // The going run's own "Остановить", pressed before another run starts in
  // the same events or while it goes, stays.
  Main.StopFlag = 0;
  run.keepingOwnValues([&] {
    runs::stopOwnRun(run.name());
    stoppedRunOfB();
    return 1;
  });
  EXPECT_EQ(Main.StopFlag, 1);
  Main.StopFlag = 0;
  runs::eventsOfGoingRun(run.name(), [&] {
    anotherRun("шел расчет B", [&] {
      Main.StopFlag = 0;
      runs::stopOwnRun(run.name());
    });
    return 1;
  });
  EXPECT_EQ(Main.StopFlag, 1);
  Main.StopFlag = 0;
}
