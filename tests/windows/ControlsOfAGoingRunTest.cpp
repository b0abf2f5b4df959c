// A run owns what it reads. While a window's run goes, each control of
// that window (and of the window its run drives by code) acts on the run,
// waits for the next start, or is refused naming the run and its stop,
// changing nothing; a window's run goes one course at a time.
#include <QCoreApplication>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/state/SharedState.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "setup/Form1.h"
#include "setup/Form11.h"
#include "tools/Form16.h"
#include "windows/support/FreshProgramRoads.h"

namespace {

constexpr const char* kObservationRunGoes = "идет обработка наблюдений (форма 10)";

// `button` pressed, and at the n-th time the loop it starts lets events run
// what `atPass` holds for n.
void pressWithEvents(ui::CommandButton& button, const std::map<int, std::function<void()>>& atPass) {
  pressWatchingPasses(button, [&](int pass) {
    if (const auto found = atPass.find(pass); found != atPass.end()) found->second();
  });
}

class RoadsOfAGoingRun : public FreshProgramRoadsTest {
 protected:
  static constexpr const char* kCoordinates = "Dat/Celvan1XYZ1.txt";
  struct ModelRunAlone {
    std::string shows;  // the boxes it ends with
    std::string file;   // its coordinate file
  };
  // The model run writing coordinates, run alone in a fresh program.
  ModelRunAlone modelRunAlone() {
    const RunningWindow& model = presses::modelWritingCoordinates();
    startAfresh();
    model.prepare();
    click(form2().Command1);
    return {model.shows(), fileBytes(kCoordinates)};
  }
  std::vector<std::string> messages() const { return messagesSince(0); }
  bool namesTheRunAndItsStop(const std::string& text, const std::string& run, const std::string& stop) const {
    return text.find(run) != std::string::npos && text.find("\"" + stop + "\"") != std::string::npos;
  }
};

// "Tab" on the observation window while its run goes would close
// the observatory file under the run. It is refused, naming the run and
// its stop; "Obs" stays chosen and the run ends as it does alone. A stop
// pressed first stops the run where it stands, whatever is pressed after.
TEST_F(RoadsOfAGoingRun, TheObservationRunKeepsItsSourceWhateverIsChosenWhileItGoes) {
  startAfresh();
  running::observations.prepare();
  click(form10().Command1);
  const std::string alone = running::observations.shows();
  const std::vector<std::string> aloneMessages = messages();
  startAfresh();
  running::observations.prepare();
  running::observations.startAndStop();
  const std::string stoppedAtItsFirstPass = running::observations.shows();

  const std::vector<std::pair<std::string, std::function<void()>>> presses = {
      {"Tab", [] { click(form10().Option1); }},
      {"Tab, then Obs",
       [] {
         click(form10().Option1);
         click(form10().Option2);
       }},
      {"another file number", [] { type(form10().Text56, "7"); }},
      {"another object", [] { type(form10().Text1, "5"); }},
  };
  for (const auto& [name, press] : presses) {
    SCOPED_TRACE(name);
    startAfresh();
    running::observations.prepare();
    pressWithEvents(form10().Command1, {{3, press}});
    EXPECT_EQ(running::observations.shows(), alone);
    ASSERT_GT(boxes.count(), 0);
    EXPECT_TRUE(namesTheRunAndItsStop(boxes.boxes()[0].text, kObservationRunGoes, "Остановить"))
        << boxes.boxes()[0].text;
    EXPECT_TRUE(form10().Option2.Value());
    EXPECT_EQ(form10().Text56.Text(), "100");
    EXPECT_EQ(form10().Text1.Text(), "4");
    std::vector<std::string> shown = messages();
    std::erase_if(shown, [](const std::string& text) { return text.find(kObservationRunGoes) != std::string::npos; });
    EXPECT_EQ(shown, aloneMessages);
  }

  startAfresh();
  running::observations.prepare();
  pressWithEvents(form10().Command1, {{1, [] {
                                         click(form10().Command4);
                                         click(form10().Option1);
                                       }}});
  EXPECT_EQ(running::observations.shows(), stoppedAtItsFirstPass);
}

// A stop pressed is never lost to a press after it: the eclipse
// window's theory chosen after "Остановить" leaves the run stopped there.
TEST_F(RoadsOfAGoingRun, AStopIsNotLostToAChoiceMadeAfterIt) {
  const auto stoppedAtPass3 = [this](const std::function<void()>& after) {
    startAfresh();
    running::eclipses.prepare();
    pressWithEvents(form16().Command1, {{3,
                                         [&after] {
                                           click(form16().Command4);
                                           after();
                                         }},
                                        {40, [] { click(form16().Command4); }}});
    return running::eclipses.shows();
  };
  const std::string stopped = stoppedAtPass3([] {});
  EXPECT_EQ(stoppedAtPass3([] { click(form16().Option9[1]); }), stopped);
  EXPECT_TRUE(form16().Option9[2].Value());
}

// A box of the run's own window emptied while the run goes does not
// end the run: the model run goes to its end with the scale it took, and the
// next start refuses the empty box by name.
TEST_F(RoadsOfAGoingRun, ABoxEmptiedWhileTheModelRunGoesDoesNotEndIt) {
  const RunningWindow& model = presses::modelWritingCoordinates();
  const ModelRunAlone alone = modelRunAlone();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  for (const int pass : {1, 5}) {
    SCOPED_TRACE("emptied at pass " + std::to_string(pass));
    startAfresh();
    model.prepare();
    pressWithEvents(form2().Command1, {{pass, [] { type(form2().Text21, ""); }}});
    EXPECT_EQ(model.shows(), alone.shows);
    EXPECT_TRUE(fileBytes(kCoordinates) == alone.file)
        << fileBytes(kCoordinates).size() << " bytes for " << alone.file.size();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;

    click(form2().Command1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_NE(boxes.last().text.find("Mx, тыс.км/см"), std::string::npos) << boxes.last().text;
  }
}

// On the stepping window: its date, which the passes carry on, is
// refused while they go; the stepping goes on as alone.
TEST_F(RoadsOfAGoingRun, TheSteppingDateIsNotTakenFromUnderItsPasses) {
  const auto steps = [this](const std::function<void()>& atPass2) {
    startAfresh();
    running::stepping.prepare();
    pressWithEvents(form11().Command5, {{2, atPass2}, {4, [] { click(form11().Command6); }}});
    return running::stepping.shows();
  };
  const std::string alone = steps([] {});
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(steps([] { type(form11().Text23, ""); }), alone);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_TRUE(namesTheRunAndItsStop(boxes.last().text, "идет расчет \"С шагом\" (форма 11)", "Stop"))
      << boxes.last().text;
}

// "Начать" pressed while the observation run goes starts afresh from the
// date its boxes show, where the going run stands: as a start from that
// date in a fresh program, the epoch at that date counted.
TEST_F(RoadsOfAGoingRun, TheObservationRunStartedAgainWhileItGoesStartsFromTheDateOnView) {
  std::string day, month, year;
  startAfresh();
  running::observations.prepare();
  pressWithEvents(form10().Command1, {{3, [&] {
                                         day = form10().Text2.Text();
                                         month = form10().Text3.Text();
                                         year = form10().Text4.Text();
                                         click(form10().Command1);
                                       }}});
  const std::string startedAgain = running::observations.shows();

  startAfresh();
  running::observations.prepare();
  type(form10().Text2, day);
  type(form10().Text3, month);
  type(form10().Text4, year);
  click(form10().Command1);
  EXPECT_EQ(startedAgain, running::observations.shows()) << "from " << day << "." << month << "." << year;
}

// The plan window's load while the observation run goes: what it
// loads stays after the run as the same load after the run leaves it (or
// the load is refused, changing nothing, and the run ends as alone).
TEST_F(RoadsOfAGoingRun, APlanLoadedWhileTheObservationRunGoesIsNotWrittenOverByIt) {
  struct Plan {
    decltype(Stat.ZeroLevels) zeroLevels;
    decltype(Stat.XoptNatural) optimum;
    decltype(Stat.PlanLastSeen) lastSeen;
  };
  const auto plan = [] { return Plan{Stat.ZeroLevels, Stat.XoptNatural, Stat.PlanLastSeen}; };
  startAfresh();
  running::observations.prepare();
  click(form10().Command1);
  const std::string alone = running::observations.shows();
  click(form13().Command1);
  const Plan loadedAfter = plan();

  startAfresh();
  running::observations.prepare();
  const int before = boxes.count();
  pressWithEvents(form10().Command1, {{3, [] { click(form13().Command1); }}});
  EXPECT_EQ(running::observations.shows(), alone);
  const std::vector<std::string> shown = messagesSince(before);
  const bool refused = std::any_of(shown.begin(), shown.end(), [](const std::string& text) {
    return text.find(kObservationRunGoes) != std::string::npos;
  });
  if (refused) return;
  const Plan loadedDuring = plan();
  EXPECT_TRUE(loadedDuring.zeroLevels == loadedAfter.zeroLevels);
  EXPECT_TRUE(loadedDuring.optimum == loadedAfter.optimum);
  EXPECT_TRUE(loadedDuring.lastSeen == loadedAfter.lastSeen);
}

// The model window's own start pressed inside the orbit check that
// was started inside its run: two courses of the model run would write one
// coordinate file. The start is refused (naming the run and its stop), and
// the file holds the one course; the run ends as alone.
TEST_F(RoadsOfAGoingRun, AStartOfARunSetAsideUnderAnotherRunIsRefused) {
  const RunningWindow& model = presses::modelWritingCoordinates();
  const ModelRunAlone alone = modelRunAlone();
  startAfresh();
  model.prepare();
  pressWithEvents(form2().Command1, {{2, [] {
                                        running::orbitCheck.prepare();
                                        pressWithEvents(form1().Command13, {{2, [] { click(form2().Command1); }},
                                                                            {3, [] { click(form1().Command5); }}});
                                      }}});
  EXPECT_TRUE(fileBytes(kCoordinates) == alone.file)
      << fileBytes(kCoordinates).size() << " bytes for " << alone.file.size();
  EXPECT_EQ(model.shows(), alone.shows);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_TRUE(namesTheRunAndItsStop(boxes.last().text, "идет расчет модели (форма 2)", "Остановить"))
      << boxes.last().text;
}

// A press at the start pump of a run started inside another run's
// events works as at the top level: the model run started inside the orbit
// check runs to its end as alone.
TEST_F(RoadsOfAGoingRun, APressAtTheStartOfARunInsideAnotherRunLeavesItsStart) {
  const RunningWindow& model = presses::modelWritingCoordinates();
  const ModelRunAlone alone = modelRunAlone();
  startAfresh();
  model.prepare();
  form13().Show();
  running::orbitCheck.prepare();
  pressWithEvents(form1().Command13, {{5,
                                       [] {
                                         pressWithEvents(form2().Command1, {{1, [] {
                                                                               makeActiveAsAPressWould(form13());
                                                                               click(form13().Command1);
                                                                             }}});
                                       }},
                                      {6, [] { click(form1().Command5); }}});
  EXPECT_EQ(model.shows(), alone.shows);
  EXPECT_TRUE(fileBytes(kCoordinates) == alone.file)
      << fileBytes(kCoordinates).size() << " bytes for " << alone.file.size();
  expectNoCatchAll("the model run started inside the orbit check");
}

}  // namespace
