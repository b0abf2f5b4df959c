// Every control of the run windows, and of the windows their runs drive,
// pressed at a pass of their own run, as the window's table classes it:
//   Refused  a message naming the run and its stop, nothing changed (the
//            shared modules and every window), and the run ends as alone;
//   Waits    the run ends as alone, and the next start shows what it shows
//            when the same presses come after the run;
//   Acts     the run ends as it ends when the same presses come with a
//            stop at that pass and the run then goes on (a box emptied or
//            mistyped: as alone, without a word);
//   Steers   pressed in its own run's events it is not refused.
// The presses of one class go together at one pass; a road that fails is
// driven again control by control, to name the controls that fail it.
#include <QWidget>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "setup/Form1.h"
#include "statistics/Form15.h"
#include "ui/ControlsOfARun.h"
#include "windows/support/FreshProgramRoads.h"

namespace {

using ui::WhileItsRunGoes;

// The pass at which the presses come, the pass a run that goes on until it
// is stopped is stopped at, and the pass the next start is stopped at.
constexpr int kPressPass = 2;
constexpr int kStopPass = 5;
constexpr int kNextStopPass = 3;

// A window whose controls are pressed while a run goes: the run's own
// window, or one the run drives.
struct RunWindowUnderTest {
  std::string name;
  const RunningWindow* run = nullptr;
  std::function<ui::Form&()> window;
  // What the road sets up besides the run's own preparation.
  std::function<void()> prepare = [] {};
  // The run's start and what it shows, where not the running window's.
  std::function<ui::CommandButton&()> start = nullptr;
  std::function<std::string()> shows = nullptr;
  // A trigger box on view, which its window writes the time of day into.
  std::function<const ui::Control*()> timeBox = [] { return nullptr; };
};

void PrintTo(const RunWindowUnderTest& road, std::ostream* out) { *out << road.name; }

// What a text box is given.
enum class Typed { Same, Bad };

// Whether the user can press the control: on view, enabled, a box not
// locked, an option not chosen already (a click on it does nothing).
bool pressable(const ui::Control& control) {
  if (!control.widget()->isVisible() || !control.widget()->isEnabled()) return false;
  if (const auto* box = dynamic_cast<const ui::TextBox*>(&control)) return !box->Locked();
  if (const auto* option = dynamic_cast<const ui::OptionButton*>(&control)) return !option->Value();
  return dynamic_cast<const ui::CheckBox*>(&control) != nullptr ||
         dynamic_cast<const ui::CommandButton*>(&control) != nullptr ||
         dynamic_cast<const ui::ScrollBar*>(&control) != nullptr ||
         dynamic_cast<const ui::PictureBox*>(&control) != nullptr;
}

bool isTextBox(const ui::Control& control) { return dynamic_cast<const ui::TextBox*>(&control) != nullptr; }

// The press of a control as the user makes it.
void pressAsUser(ui::Control& control, Typed typed) {
  if (auto* box = dynamic_cast<ui::TextBox*>(&control)) {
    ui::typeAsUser(*box, typed == Typed::Bad ? "x" : box->Text());
  } else if (auto* bar = dynamic_cast<ui::ScrollBar*>(&control)) {
    ui::stepAsUser(*bar, bar->Value() == bar->Max() ? -1 : 1);
  } else if (auto* picture = dynamic_cast<ui::PictureBox*>(&control)) {
    ui::pressMouseAsUser(*picture, picture->ScaleLeft() + picture->ScaleWidth() / 2,
                         picture->ScaleTop() + picture->ScaleHeight() / 2);
  } else {
    ui::clickAsUser(control);
  }
}

// A control as a failure names it: its place among the window's controls,
// its kind and its caption or text.
std::string nameOf(const ui::Form& window, int index) {
  const ui::Control& control = *ui::FormLifecycle::controlsOf(window)[index];
  std::string kind = "control";
  std::string words;
  if (const auto* box = dynamic_cast<const ui::TextBox*>(&control)) {
    kind = "text box";
    words = box->Text();
  } else if (const auto* button = dynamic_cast<const ui::CommandButton*>(&control)) {
    kind = "button";
    words = button->Caption();
  } else if (const auto* check = dynamic_cast<const ui::CheckBox*>(&control)) {
    kind = "check box";
    words = check->Caption();
  } else if (const auto* option = dynamic_cast<const ui::OptionButton*>(&control)) {
    kind = "option";
    words = option->Caption();
  } else if (dynamic_cast<const ui::ScrollBar*>(&control) != nullptr) {
    kind = "scroll bar";
  } else if (dynamic_cast<const ui::PictureBox*>(&control) != nullptr) {
    kind = "picture";
  }
  return "#" + std::to_string(index) + " " + kind + " \"" + words + "\"";
}

// The buttons that close the window or leave the program: they end the
// run with its window, which no later pass of it can show.
bool closesOrLeaves(const ui::Control& control) {
  const auto* button = dynamic_cast<const ui::CommandButton*>(&control);
  if (button == nullptr) return false;
  const std::string caption = button->Caption();
  return caption == "Закрыть форму" || caption == "Выход" || caption == "Закрыть";
}

// What one drive of a road showed.
struct Outcome {
  std::string run;                         // what the run shows at its end
  std::vector<std::string> runMessages;    // shown by the run itself
  std::vector<std::string> pressMessages;  // shown at the presses
  std::string next;                        // what the next start shows
  std::vector<std::string> nextMessages;
  FolderFiles files;
  // The texts of the window's boxes at the run's end, but of those pressed.
  std::string otherBoxes;
};

// The texts of the window's boxes on view but those at the places given
// and one that holds the time of day (a hidden one, as the clock the
// observation window keeps, is left out too).
std::string boxesBesides(const ui::Form& window, const std::vector<int>& pressed, const ui::Control* timeBox) {
  std::string text;
  const std::vector<ui::Control*>& controls = ui::FormLifecycle::controlsOf(window);
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    const auto* box = dynamic_cast<const ui::TextBox*>(controls[i]);
    if (box == nullptr || box == timeBox || !box->widget()->isVisible()) continue;
    if (std::find(pressed.begin(), pressed.end(), i) == pressed.end()) text += box->Text() + "|";
  }
  return text;
}

// When the presses come in a drive.
enum class Presses { None, DuringTheRun, WithAStop, AfterTheRun };

class ControlsOfTheRunWindows : public FreshProgramRoadsTest, public ::testing::WithParamInterface<RunWindowUnderTest> {
 protected:
  const RunWindowUnderTest& road() const { return GetParam(); }
  ui::CommandButton& start() const { return road().start ? road().start() : road().run->startButton(); }
  std::string shows() const { return road().shows ? road().shows() : road().run->shows(); }
  // The plan's sequence ends by itself; a stop would end the sequence.
  bool endsByItself() const { return road().start != nullptr; }

  void prepare() {
    startAfresh();
    road().run->prepare();
    road().prepare();
  }

  // The run started, `atPress` at its press pass (and its stop there, with
  // `stopThere`), stopped at its stop pass unless it ends by itself or is
  // left `toItsEnd` (the model and the observation runs end by themselves).
  void runWith(const std::function<void()>& atPress, bool stopThere, bool toItsEnd = false) {
    pressWatchingPasses(start(), [&](int pass) {
      if (pass == kPressPass) {
        atPress();
        if (stopThere) click(road().run->stopButton());
      }
      if (!endsByItself() && !toItsEnd && !stopThere && pass == kStopPass) click(road().run->stopButton());
    });
  }

  // A stopped run going on, as far as it goes alone.
  void goOn() {
    if (endsByItself()) {
      click(road().run->goOnButton());
      return;
    }
    goOnForPasses(road().run->goOnButton(), road().run->stopButton(), kStopPass - kPressPass - 1);
  }

  Outcome drive(const std::function<void()>& presses, Presses when, bool nextStart, bool toItsEnd = false,
                const std::vector<int>& pressedBoxes = {}) {
    prepare();
    Outcome out;
    std::vector<std::pair<int, int>> pressed;
    const auto press = [&] {
      const int from = boxes.count();
      presses();
      pressed.emplace_back(from, boxes.count());
    };
    const bool pressesDuring = when == Presses::DuringTheRun || when == Presses::WithAStop;
    runWith(
        pressesDuring ? std::function<void()>(press) : [] {}, when == Presses::WithAStop, toItsEnd);
    if (when == Presses::WithAStop) goOn();
    if (when == Presses::AfterTheRun) press();
    out.run = shows();
    out.otherBoxes = boxesBesides(road().window(), pressedBoxes, road().timeBox());
    for (int i = 0; i < boxes.count(); ++i) {
      const bool atAPress = std::any_of(pressed.begin(), pressed.end(),
                                        [i](const auto& range) { return i >= range.first && i < range.second; });
      (atAPress ? out.pressMessages : out.runMessages).push_back(boxes.boxes()[i].text);
    }
    if (nextStart) {
      const int from = boxes.count();
      pressWatchingPasses(start(), [&](int pass) {
        if (pass == kNextStopPass && !endsByItself()) click(road().run->stopButton());
      });
      out.next = shows();
      out.nextMessages = messagesSince(from);
    }
    out.files = programFolderFiles(folder_);
    return out;
  }

  // The controls of the window of each class that the user can press at
  // the press pass, by their place among the window's controls.
  std::vector<int> controlsOf(WhileItsRunGoes what, const std::function<bool(const ui::Control&)>& kind) {
    std::vector<int> found;
    prepare();
    runWith(
        [&] {
          const ui::Form& window = road().window();
          const ui::ControlsOfARun* table = ui::controlsOfGoingRun(window);
          ASSERT_NE(table, nullptr) << "no table of the controls of " << window.Caption() << " while its run goes";
          const std::vector<ui::Control*>& controls = ui::FormLifecycle::controlsOf(window);
          for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
            const ui::Control& control = *controls[i];
            if (table->of(control) != what || !pressable(control) || !kind(control) || closesOrLeaves(control) ||
                &control == table->run().stop)
              continue;
            found.push_back(i);
          }
        },
        false);
    return found;
  }

  std::function<void()> pressing(const std::vector<int>& controls, Typed typed) const {
    return [this, controls, typed] {
      for (int i : controls) {
        ui::Control& control = *ui::FormLifecycle::controlsOf(road().window())[i];
        if (pressable(control)) pressAsUser(control, typed);
      }
    };
  }

  // The controls among `controls` whose press alone fails `holds`.
  std::string failing(const std::vector<int>& controls, const std::function<bool(const std::vector<int>&)>& holds) {
    prepare();
    std::vector<std::string> names;
    for (int i : controls) names.push_back(nameOf(road().window(), i));
    std::string failed;
    for (std::size_t n = 0; n < controls.size(); ++n)
      if (!holds({controls[n]})) failed += "  " + names[n] + "\n";
    return failed;
  }

  void expectOfEach(const std::vector<int>& controls, const std::string& what,
                    const std::function<bool(const std::vector<int>&)>& holds) {
    if (controls.empty() || holds(controls)) return;
    ADD_FAILURE() << what << "; the controls that fail it alone:\n" << failing(controls, holds);
  }
};

const auto anyKind = [](const ui::Control&) { return true; };
const auto textBoxes = [](const ui::Control& control) { return isTextBox(control); };
const auto notTextBoxes = [](const ui::Control& control) { return !isTextBox(control); };

TEST_P(ControlsOfTheRunWindows, RefusedOnesChangeNothingAndNameTheRun) {
  const std::vector<int> refused = controlsOf(WhileItsRunGoes::Refused, anyKind);
  const Outcome alone = drive([] {}, Presses::None, false);
  prepare();
  std::string going;
  runWith(
      [&] {
        const ui::Form& window = road().window();
        going = ui::controlsOfGoingRun(window)->run().going;
        for (int i : refused) {
          ui::Control& control = *ui::FormLifecycle::controlsOf(window)[i];
          if (!pressable(control)) continue;
          const int from = boxes.count();
          const StateBeforePress before;
          pressAsUser(control, Typed::Bad);
          const std::string name = nameOf(window, i);
          EXPECT_EQ(before.changed(), "") << name;
          ASSERT_EQ(boxes.count(), from + 1) << name;
          EXPECT_NE(boxes.last().text.find(going), std::string::npos) << name << ": " << boxes.last().text;
        }
      },
      false);
  EXPECT_EQ(shows(), alone.run);
  std::vector<std::string> shown = messagesSince(0);
  std::erase_if(shown, [&going](const std::string& text) { return text.find(going) != std::string::npos; });
  EXPECT_EQ(shown, alone.runMessages);
}

TEST_P(ControlsOfTheRunWindows, WaitingOnesTakeEffectAtTheNextStart) {
  const Outcome alone = drive([] {}, Presses::None, false);
  for (const Typed typed : {Typed::Same, Typed::Bad}) {
    const std::vector<int> waiting = controlsOf(WhileItsRunGoes::Waits, typed == Typed::Bad ? textBoxes : notTextBoxes);
    SCOPED_TRACE(typed == Typed::Bad ? "boxes mistyped" : "choices and buttons");
    expectOfEach(waiting, "the run or the next start differs from the presses after the run",
                 [&](const std::vector<int>& controls) {
                   const Outcome during = drive(pressing(controls, typed), Presses::DuringTheRun, true);
                   const Outcome after = drive(pressing(controls, typed), Presses::AfterTheRun, true);
                   return during.run == alone.run && during.runMessages == alone.runMessages &&
                          during.pressMessages == after.pressMessages && during.next == after.next &&
                          during.nextMessages == after.nextMessages && during.files == after.files;
                 });
  }
}

TEST_P(ControlsOfTheRunWindows, ActingOnesActOnTheGoingRun) {
  const Outcome alone = drive([] {}, Presses::None, false);
  // A plan's sequence ends at a stop: what its pictures and other windows
  // act on is no part of the runs.
  const bool goesOnAfterAStop = road().start == nullptr;
  if (goesOnAfterAStop) {
    const Outcome goneOn = drive([] {}, Presses::WithAStop, false);
    ASSERT_EQ(goneOn.run, alone.run) << "a stop at the press pass and the run going on end otherwise than alone";
  }
  const std::vector<int> acting = controlsOf(WhileItsRunGoes::Acts, notTextBoxes);
  expectOfEach(acting, "the run ends otherwise than when stopped there and gone on",
               [&](const std::vector<int>& controls) {
                 const Outcome during = drive(pressing(controls, Typed::Same), Presses::DuringTheRun, false);
                 if (!goesOnAfterAStop) return during.run == alone.run;
                 const Outcome stopped = drive(pressing(controls, Typed::Same), Presses::WithAStop, false);
                 return during.run == stopped.run;
               });
  const std::vector<int> boxesActing = controlsOf(WhileItsRunGoes::Acts, textBoxes);
  SCOPED_TRACE("boxes mistyped");
  expectOfEach(boxesActing, "a box mistyped while the run goes changes it or says a word",
               [&](const std::vector<int>& controls) {
                 const Outcome before = drive([] {}, Presses::None, false, false, controls);
                 const Outcome during =
                     drive(pressing(controls, Typed::Bad), Presses::DuringTheRun, false, false, controls);
                 return during.otherBoxes == before.otherBoxes && during.runMessages == alone.runMessages &&
                        during.pressMessages.empty() && during.files == alone.files;
               });
}

TEST_P(ControlsOfTheRunWindows, RunButtonsActInTheirOwnRun) {
  const std::vector<int> steering = controlsOf(WhileItsRunGoes::Steers, anyKind);
  const bool toItsEnd = road().run->goesOnToItsEnd;
  const Outcome alone = drive([] {}, Presses::None, false, toItsEnd);
  for (int i : steering) {
    // The loop it runs inside the run, stopped as the run is, unless it
    // makes one pass or runs to its end.
    const auto pressRunButton = [this, i, toItsEnd] {
      auto& button = static_cast<ui::CommandButton&>(*ui::FormLifecycle::controlsOf(road().window())[i]);
      pressWatchingPasses(button, [&](int pass) {
        if (!toItsEnd && pass == kNextStopPass) click(road().run->stopButton());
      });
    };
    const Outcome during = drive(pressRunButton, Presses::DuringTheRun, false, toItsEnd);
    const std::string name = nameOf(road().window(), i);
    for (const std::string& text : during.pressMessages) {
      EXPECT_EQ(text.find("нельзя"), std::string::npos) << name << ": " << text;
      EXPECT_FALSE(presses::isCatchAll(text)) << name << ": " << text;
    }
    // "Начать" pressed in the model run starts it afresh from the model's
    // start data and runs to its end. (The observation run starts afresh
    // from the date its boxes show, where the going run stands.)
    if (road().run->form == 2 && ui::FormLifecycle::controlsOf(road().window())[i] == &start()) {
      EXPECT_EQ(during.run, alone.run) << name;
    }
  }
}

// Form 15's plan over X1 and X6 (the levels of a model run of a year), its
// experiments 1 and 2 run on the model window.
void prepareTwoPlanExperiments() {
  Form2& model = form2();
  ui::typeAsUser(model.Text40, "1801");
  Form15& plan = form15();
  plan.Show();
  ui::typeAsUser(plan.Text11[4], "1");
  ui::typeAsUser(plan.Text11[6], "1047,3486");
  ui::typeAsUser(plan.Text11[7], "408523,71");
  for (int i = 1; i <= 7; ++i)
    if ((plan.Check3[i].Value() == 1) != (i == 1 || i == 6)) ui::clickAsUser(plan.Check3[i]);
  ui::clickAsUser(plan.Command5);
  ui::typeAsUser(plan.Text5, "1");
  ui::typeAsUser(plan.Text6, "2");
}

// The loaded window of that number.
std::function<ui::Form&()> windowNumbered(int number) {
  return [number]() -> ui::Form& {
    for (ui::Form* window : ui::loadedForms())
      if (window->Number() == number) return *window;
    throw std::logic_error("window " + std::to_string(number) + " is not loaded");
  };
}

std::vector<RunWindowUnderTest> runWindows() {
  std::vector<RunWindowUnderTest> all;
  for (const RunningWindow* run : running::all()) all.push_back({run->name, run, windowNumbered(run->form)});
  all.push_back({"Form13WhileForm10Runs", &running::observations, windowNumbered(13), [] { form13().Show(); }});
  all.push_back({"Form15WhileItsPlanRuns", &running::model, windowNumbered(15), prepareTwoPlanExperiments,
                 []() -> ui::CommandButton& { return form15().Command8; },
                 [] { return running::model.shows() + std::to_string(Stat.RunIndex); },
                 []() -> const ui::Control* { return &form15().Text3; }});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Windows, ControlsOfTheRunWindows, ::testing::ValuesIn(runWindows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
