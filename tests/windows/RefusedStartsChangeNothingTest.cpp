// A start refused for a box it reads changes nothing. Every start of a run
// window, each box it reads mistyped in turn: the start shows its message,
// and every member of Main and Stat and every window is as before the
// press. After the refusals the runs of the other run windows show what
// they show without them, and the start, its boxes typed back, runs as it
// does without them.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/NumberText.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "setup/Form1.h"
#include "setup/Form11.h"
#include "setup/Form14.h"
#include "setup/Form20.h"
#include "statistics/Form15.h"
#include "tools/Form16.h"
#include "twobody/Form25.h"
#include "ui/Layout.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/FreshProgramRoads.h"

namespace {

// A box of a window, found when it is asked for (the window opened), and
// the words a refusal of it names it by: its caption's words in quotes
// (ui::givenName, as a refusal while the run goes names it too), or the
// plan windows' own words for their levels and numbers.
struct Box {
  std::function<ui::TextBox&()> get;
  std::function<std::string()> words = [get = get] { return "\"" + ui::givenName(get()) + "\""; };
};

template <class Window>
std::vector<Box> boxesOf(Window& (*window)(), std::initializer_list<ui::TextBox Window::*> boxes) {
  std::vector<Box> found;
  for (ui::TextBox Window::*box : boxes) found.push_back({[window, box]() -> ui::TextBox& { return window().*box; }});
  return found;
}

// A start of a run as the user makes it.
struct StartOfARun {
  std::string name;
  // The window whose run it starts.
  int form = 0;
  // Its window (and what the run takes from other windows) opened and set
  // for a short run.
  std::function<void()> prepare;
  // The boxes it reads.
  std::vector<Box> boxes;
  // The start pressed: a run stopped at its first pass, or a run that ends
  // by itself left to its end.
  std::function<void()> press;
  // What its run shows.
  std::function<std::string()> shows;
};

// The start of one of the run windows.
StartOfARun startOf(const RunningWindow& window, std::vector<Box> boxes) {
  return {window.name,
          window.form,
          [&window] { window.prepare(); },
          std::move(boxes),
          [&window] {
            pressWatchingPasses(window.startButton(), [&window](int pass) {
              if (pass == 1 && !window.goesOnToItsEnd) ui::clickAsUser(window.stopButton());
            });
          },
          [&window] { return window.shows(); }};
}

// Form 15's plan runs by the test criterion (no integration): a plan over
// X1 and X6, its first experiment on the model window.
StartOfARun planRuns() {
  const auto box = [](ui::TextBox& (*get)(), std::string words) -> Box {
    return {[get]() -> ui::TextBox& { return get(); }, [words] { return words; }};
  };
  std::vector<Box> boxes = {
      box([]() -> ui::TextBox& { return form15().Text5; }, "номер первого эксперимента (с №)"),
      box([]() -> ui::TextBox& { return form15().Text6; }, "номер последнего эксперимента (по №)"),
      box([]() -> ui::TextBox& { return form15().Text4; }, "номер плана")};
  for (const int factor : {1, 4, 6}) {
    const auto ofFactor = [factor](const std::string& what) {
      return [factor, what] { return what + " фактора " + form15().Check3[factor].Caption(); };
    };
    boxes.push_back({[factor]() -> ui::TextBox& { return form15().Text11[factor]; }, ofFactor("нулевой уровень")});
    boxes.push_back(
        {[factor]() -> ui::TextBox& { return form15().Text12[factor]; }, ofFactor("интервал варьирования (+/-)")});
  }
  return {"Form15PlanRuns",
          15,
          [] {
            running::model.prepare();
            Form15& form = form15();
            form.Show();
            ui::typeAsUser(form.Text11[4], "1");
            ui::typeAsUser(form.Text11[6], "1047,3486");
            ui::typeAsUser(form.Text11[7], "408523,71");
            ui::clickAsUser(form.Option1);
            for (int i = 1; i <= 7; ++i)
              if ((form.Check3[i].Value() == 1) != (i == 1 || i == 6)) ui::clickAsUser(form.Check3[i]);
            ui::clickAsUser(form.Command5);  // "1-Создать план"
            ui::clickAsUser(form.Option5);   // "теста"
            ui::typeAsUser(form.Text5, "1");
            ui::typeAsUser(form.Text6, "1");
          },
          std::move(boxes),
          [] { ui::clickAsUser(form15().Command8); },
          [] { return presses::controlsOf(form15()) + presses::controlsOf(form2()); }};
}

// The experiments of form 13's plan run over the observations of form 10:
// Mars over GREN, its orbit from an orthogonal plan over the perihelion and
// the mean longitude, experiment 1.
StartOfARun observationExperiments() {
  std::vector<Box> boxes = boxesOf(form10, {&Form10::Text26, &Form10::Text27, &Form10::Text18});
  for (const int parameter : {4, 7}) {
    const auto ofParameter = [parameter](const std::string& what) {
      return [parameter, what] { return what + " " + ui::givenName(form13().Text1[parameter]); };
    };
    boxes.push_back(
        {[parameter]() -> ui::TextBox& { return form13().Text1[parameter]; }, ofParameter("нулевой уровень")});
    boxes.push_back({[parameter]() -> ui::TextBox& { return form13().Text2[parameter]; },
                     ofParameter("интервал варьирования (+/-)")});
  }
  return {"Form13Experiments",
          10,
          [] { showPlanOverMarsPerihelionAndLongitude(1, 1); },
          std::move(boxes),
          [] { ui::clickAsUser(form10().Command7); },
          [] { return presses::controlsOf(form10()) + presses::controlsOf(form13()); }};
}

// The first button of the aberration window ("Найти параметры Земли и
// объекта наблюдения "), which each stepping pass presses too, with the
// target of index `target` ticked alone and the mean longitudes typed.
StartOfARun aberrationWindowsFirstButton(const std::string& name, int target, std::vector<Box> boxes) {
  return {name,
          11,
          [target] {
            Form11& form = form11();
            form.Show();
            for (int i = 0; i <= 10; ++i)
              if ((form.Check1[i].Value() == 1) != (i == target) && i != 3) ui::clickAsUser(form.Check1[i]);
          },
          std::move(boxes),
          [] { ui::clickAsUser(form11().Command1); },
          [] { return running::stepping.shows(); }};
}

const std::vector<StartOfARun>& everyStart() {
  static const std::vector<StartOfARun> starts = {
      startOf(running::orbitCheck, boxesOf(form1, {&Form1::Text29, &Form1::Text30, &Form1::Text31, &Form1::Text10})),
      startOf(running::model, boxesOf(form2, {&Form2::Text13, &Form2::Text38, &Form2::Text37, &Form2::Text39,
                                              &Form2::Text5, &Form2::Text9, &Form2::Text21, &Form2::Text36,
                                              &Form2::Text8, &Form2::Text35, &Form2::Text45, &Form2::Text40})),
      startOf(running::observations,
              boxesOf(form10, {&Form10::Text1, &Form10::Text18, &Form10::Text17, &Form10::Text6, &Form10::Text19,
                               &Form10::Text20, &Form10::Text49, &Form10::Text53, &Form10::Text50, &Form10::Text46,
                               &Form10::Text48, &Form10::Text24, &Form10::Text25, &Form10::Text65, &Form10::Text56,
                               &Form10::Text2, &Form10::Text3, &Form10::Text4})),
      startOf(running::stepping,
              boxesOf(form11, {&Form11::Text3, &Form11::Text4, &Form11::Text5, &Form11::Text9, &Form11::Text43,
                               &Form11::Text33, &Form11::Text23, &Form11::Text7, &Form11::Text8, &Form11::Text6})),
      aberrationWindowsFirstButton("Form11FirstButton", 2,
                                   boxesOf(form11, {&Form11::Text7, &Form11::Text8, &Form11::Text6, &Form11::Text43,
                                                    &Form11::Text33, &Form11::Text23, &Form11::Text1, &Form11::Text2})),
      aberrationWindowsFirstButton("Form11FirstButtonOnAStar", 10,
                                   boxesOf(form11, {&Form11::Text12, &Form11::Text14, &Form11::Text16, &Form11::Text18,
                                                    &Form11::Text20, &Form11::Text22})),
      startOf(running::ellipses,
              boxesOf(form14, {&Form14::Text1, &Form14::Text2, &Form14::Text3, &Form14::Text4, &Form14::Text5,
                               &Form14::Text6, &Form14::Text8, &Form14::Text9, &Form14::Text10})),
      startOf(running::eclipses, boxesOf(form16, {&Form16::Text1, &Form16::Text26, &Form16::Text24, &Form16::Text25,
                                                  &Form16::Text27, &Form16::Text4, &Form16::Text3, &Form16::Text2})),
      startOf(running::moonCheck,
              boxesOf(form20, {&Form20::Text44, &Form20::Text36, &Form20::Text22, &Form20::Text23})),
      startOf(running::twoBodies,
              boxesOf(form25, {&Form25::Text6, &Form25::Text31, &Form25::Text32, &Form25::Text43, &Form25::Text44,
                               &Form25::Text45, &Form25::Text46, &Form25::Text3, &Form25::Text21, &Form25::Text36,
                               &Form25::Text23, &Form25::Text22, &Form25::Text24})),
      planRuns(),
      observationExperiments(),
  };
  return starts;
}

class RefusedStartsTest : public FreshProgramRoadsTest {
 protected:
  // The runs of the run windows other than `form`'s, each started and
  // stopped at its first pass, and what each showed.
  static std::string runsOfTheOtherWindows(int form) {
    std::string shown;
    for (const RunningWindow* window : running::all()) {
      if (window->form == form) continue;
      window->prepare();
      window->startAndStop();
      shown += window->name + ": " + window->shows() + "\n";
    }
    return shown;
  }

  // Each box of `start` mistyped in turn, the start pressed, the box typed
  // back: refused with a message, and nothing changed by the press.
  void refuseEachBox(const StartOfARun& start) {
    for (const Box& box : start.boxes) {
      const std::string typed = box.get().Text();
      const std::string words = box.words();
      SCOPED_TRACE("the box " + words + " that showed \"" + typed + "\"");
      ui::typeAsUser(box.get(), "abc");
      boxes.clear();
      const StateBeforePress before;
      start.press();
      ASSERT_EQ(boxes.count(), 1) << "no refusal, or more than one message";
      EXPECT_FALSE(presses::isCatchAll(boxes.last().text)) << boxes.last().text;
      EXPECT_NE(words, "\"\"") << "a box without the words it is known by";
      EXPECT_NE(boxes.last().text.find(words), std::string::npos) << boxes.last().text;
      EXPECT_EQ(before.changed(), "") << boxes.last().text;
      ui::typeAsUser(box.get(), typed);
    }
  }
};

class RefusedStarts : public RefusedStartsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RefusedStarts, ChangeNothingAndLeaveTheLaterRunsAsWithoutThem) {
  const StartOfARun& start = *std::find_if(everyStart().begin(), everyStart().end(),
                                           [](const StartOfARun& s) { return s.name == GetParam(); });
  startAfresh();
  start.prepare();
  const std::string othersAlone = runsOfTheOtherWindows(start.form);
  start.press();
  const std::string startAlone = start.shows();

  startAfresh();
  start.prepare();
  refuseEachBox(start);
  EXPECT_EQ(presses::differingLines(othersAlone, runsOfTheOtherWindows(start.form)), "");
  boxes.clear();
  start.press();
  EXPECT_EQ(presses::differingLines(startAlone, start.shows()), "");
}

INSTANTIATE_TEST_SUITE_P(EveryStart, RefusedStarts, ::testing::ValuesIn([] {
                           std::vector<std::string> names;
                           for (const StartOfARun& start : everyStart()) names.push_back(start.name);
                           return names;
                         }()),
                         [](const auto& info) { return info.param; });

// The aberration window's first button and "С шагом" with no target
// ticked, or two: refused with the one message, nothing changed (the
// model's speed of gravity and the stop flag, which no run holds raised in a
// fresh program, among the rest), also after a series went and stopped;
// and the later runs of the window show what they show without the
// refusals.
TEST_F(RefusedStartsTest, AberrationWindowRefusesATargetThatIsNotOne) {
  const StartOfARun& firstButton = *std::find_if(everyStart().begin(), everyStart().end(),
                                                 [](const StartOfARun& s) { return s.name == "Form11FirstButton"; });
  const auto laterRuns = [&] {
    firstButton.prepare();
    firstButton.press();
    const std::string shown = firstButton.shows();
    running::stepping.startAndStop();
    return shown + "\n" + running::stepping.shows();
  };
  startAfresh();
  const std::string alone = laterRuns();

  startAfresh();
  const struct {
    const char* what;
    std::vector<int> ticked;
  } targets[] = {{"no target", {}}, {"Venus and Mars", {2, 4}}};
  for (const bool afterASeries : {false, true}) {
    for (const auto& target : targets) {
      for (ui::CommandButton Form11::*start : {&Form11::Command1, &Form11::Command5}) {
        SCOPED_TRACE(std::string(target.what) + (start == &Form11::Command1 ? ", first button" : ", \"С шагом\"") +
                     (afterASeries ? ", after a series" : ""));
        Form11& form = form11();
        form.Show();
        if (afterASeries) running::stepping.startAndStop();
        for (int i = 0; i <= 10; ++i) {
          const bool tick = std::find(target.ticked.begin(), target.ticked.end(), i) != target.ticked.end();
          if ((form.Check1[i].Value() == 1) != tick && i != 3) ui::clickAsUser(form.Check1[i]);
        }
        boxes.clear();
        const StateBeforePress before;
        ui::clickAsUser(form.*start);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Должен быть отмечен только 1 объект");
        EXPECT_EQ(boxes.last().title, "Celvan7");
        EXPECT_EQ(before.changed(), "");
        form.Unload();
      }
    }
  }
  EXPECT_EQ(presses::differingLines(alone, laterRuns()), "");
}

// The model window's start refused after its boxes were read, once it has
// begun to set up the run, puts back what it set. By an error of the set-up:
// the start tables with the followed body, Mercury, at the Sun's place (as
// a parameter file of one's own may leave them), from which no orbit can
// be measured: Main, Stat and every window are as before the press.
TEST_F(RefusedStartsTest, TheModelStartRefusedByAnErrorOfItsSetUpChangesNothing) {
  startAfresh();
  running::model.prepare();
  Main.X0[1] = Main.Y0[1] = Main.Z0[1] = 0;
  Main.VX0[1] = Main.VY0[1] = Main.VZ0[1] = 0;
  boxes.clear();
  const StateBeforePress before;
  pressWatchingPasses(form2().Command1, [](int) { ui::clickAsUser(form2().Command4); });
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Задайте правильно данные");
  EXPECT_EQ(before.changed(), "");
}

// By a plan's finished series: "4-1" over experiments 8 and 9 of a plan
// whose nine one-year runs are done, the end year 1802 typed on the model
// window while experiment 8 runs (it waits for the next start). Experiment
// 9 is refused, since the finished series end in 1801; the plan window has
// let go of what it kept once experiment 8 began, so the model window's
// start alone puts back what it set: the end year and the date, shared and
// shown, stay as experiment 8 left them.
TEST_F(RefusedStartsTest, AnExperimentRefusedByThePlansFinishedSeriesChangesNothing) {
  startAfresh();
  running::model.prepare();
  Form15& plan = openOptimisationWindow();
  type(plan.Text11[4], "1");
  type(plan.Text11[6], "1047,3486");
  type(plan.Text11[7], "408523,71");
  createPlan(plan, {1, 6});
  type(plan.Text5, "1");
  type(plan.Text6, "9");
  ui::clickAsUser(plan.Command8);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  type(plan.Text5, "8");
  pressWatchingPasses(plan.Command8, [](int) {
    if (Stat.RunIndex == 8 && form2().Text40.Text() != "1802") ui::typeAsUser(form2().Text40, "1802");
  });
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text.rfind("Эксперимент № 9 плана № 1 не начат", 0), 0u) << boxes.last().text;
  EXPECT_EQ(Main.EndYear, 1801);
  EXPECT_GT(Main.JD, Main.InitialDataJD + 300);
  EXPECT_GT(CDbl(form2().Text14.Text()), Main.InitialDataJD + 300) << "the date the model window shows";
}

// A refused start on a road a user took: the window opened and set, the
// boxes typed (one of them wrong), the start pressed, and the boxes typed
// back as they were.
struct RefusedRoad {
  std::string name;
  std::function<void()> open;
  std::vector<std::pair<Box, std::string>> typed;
  const RunningWindow* run;
};

// The roads measured: form 20's check with its system velocity 3 and its
// step mistyped; form 25's run with its pair set, VXsys 5, VYsys 7 and its
// step mistyped; form 1's check with its search window mistyped.
const std::vector<RefusedRoad>& refusedRoads() {
  static const std::vector<RefusedRoad> roads = {
      {"Form20",
       [] { form20().Show(); },
       {{boxesOf(form20, {&Form20::Text44})[0], "3"}, {boxesOf(form20, {&Form20::Text22})[0], "abc"}},
       &running::moonCheck},
      {"Form25",
       [] { running::twoBodies.prepare(); },
       {{boxesOf(form25, {&Form25::Text31})[0], "5"},
        {boxesOf(form25, {&Form25::Text32})[0], "7"},
        {boxesOf(form25, {&Form25::Text22})[0], "abc"}},
       &running::twoBodies},
      {"Form1",
       [] { running::orbitCheck.prepare(); },
       {{boxesOf(form1, {&Form1::Text10})[0], "abc"}},
       &running::orbitCheck},
  };
  return roads;
}

// What the later runs of the roads show: the model run to its end with
// "Записать координаты X, Y, Z" (its coordinates file), form 1's orbit
// check stopped at its 12th pass, form 25's run without its "Задать"
// stopped at its 3rd.
class RefusedStartsOnTheirRoads : public RefusedStartsTest {
 protected:
  std::string laterRuns() const {
    presses::modelWritingCoordinates().prepare();
    ui::clickAsUser(form2().Command1);
    const std::string coordinates = fileBytes("Dat/Celvan1XYZ1.txt");
    EXPECT_NE(coordinates, "") << "the model run wrote no coordinates";
    std::string shown = "coordinates file: " + coordinates + "\n";
    for (const auto& [runWindow, stopAt] :
         {std::pair{&running::orbitCheck, 12}, std::pair{&running::twoBodiesWithoutTheirPair, 3}}) {
      const auto* window = runWindow;
      const int pass = stopAt;
      window->prepare();
      pressWatchingPasses(window->startButton(), [window, pass](int at) {
        if (at == pass) ui::clickAsUser(window->stopButton());
      });
      shown += window->name + ": " + window->shows() + "\n";
    }
    return shown;
  }
  // The road, its start pressed or not.
  void take(const RefusedRoad& road, bool pressed) {
    road.open();
    std::vector<std::string> before;
    for (const auto& [box, text] : road.typed) {
      before.push_back(box.get().Text());
      ui::typeAsUser(box.get(), text);
    }
    if (pressed) {
      boxes.clear();
      pressWatchingPasses(road.run->startButton(), [&road](int) { ui::clickAsUser(road.run->stopButton()); });
      EXPECT_EQ(boxes.count(), 1) << "not refused";
    }
    for (std::size_t i = 0; i < road.typed.size(); ++i) ui::typeAsUser(road.typed[i].first.get(), before[i]);
  }
};

TEST_F(RefusedStartsOnTheirRoads, LeaveTheLaterRunsAsWithoutThem) {
  for (const RefusedRoad& road : refusedRoads()) {
    SCOPED_TRACE(road.name);
    startAfresh();
    take(road, false);
    const std::string alone = laterRuns();
    startAfresh();
    take(road, true);
    EXPECT_EQ(presses::differingLines(alone, laterRuns()), "");
  }
}

}  // namespace
