// Every control of the run windows, and of the windows their runs drive,
// given a new value (a number times 1,5, another option, a tick, a press)
// at a pass of its own run, and again between "Остановить" and
// "Продолжить", and judged by what the run ends with: the boxes the run
// shows its results in (every box of the window but its inputs), the files
// of the program folder and the run's messages. As the window's table
// classes it:
//   Refused  a message naming the run and the control, nothing changed (the
//            shared modules and every window), and the run ends as alone;
//            given between a stop and "Продолжить", the value has
//            "Продолжить" refused, naming the control, or the run ends as
//            alone;
//   Waits    the run ends as alone, and the next start shows what it shows
//            when the same presses come after the run; given between a
//            stop and "Продолжить", the run ends as alone (what
//            "Продолжить" takes as a start does, the direction of time,
//            aside), or "Продолжить" is refused, naming the control;
//   Acts     the run ends as it ends when the same presses come with a
//            stop at that pass and the run then goes on (a box emptied or
//            mistyped: as alone, without a word), and given between a stop
//            and "Продолжить", "Продолжить" is not refused;
//   Steers   pressed in its own run's events it is not refused.
// An acting control changes when and what the run shows or records, never
// what it computes: given at a pass of the run, the values the run shows
// for each date it shares with the run alone are those of the run alone
// (but for the step and its divisor, a precision, and the finite-speed
// interval of the two-body run, which switches the speed of gravity on
// and off while the run goes by design).
// A control whose run shows otherwise than its class says fails: a choice
// the passes read that would wait changes the run's results; one that
// would act has "Продолжить" refused after it.
// The presses of one class go together at one pass; a road that fails is
// driven again control by control, to name the controls that fail it.
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/runtime/NumberText.h"
#include "core/runtime/RuntimeError.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "setup/Form1.h"
#include "setup/Form14.h"
#include "statistics/Form15.h"
#include "tools/Form16.h"
#include "twobody/Form25.h"
#include "ui/ControlsOfARun.h"
#include "ui/Layout.h"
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
  // The boxes on view that show the clock: the time of day a trigger box
  // is written with, the real time a run took.
  std::function<std::vector<const ui::Control*>()> clockBoxes = [] { return std::vector<const ui::Control*>{}; };
  // The date (the experiment and the date) what the run shows is for,
  // where not the running window's.
  std::function<std::string()> date = nullptr;
  // The acting controls that change what the run computes by design: the
  // step and its divisor, the interval of the speed of gravity.
  std::function<std::vector<const ui::Control*>()> computesBy = [] { return std::vector<const ui::Control*>{}; };
};

void PrintTo(const RunWindowUnderTest& road, std::ostream* out) { *out << road.name; }

// What a text box is given: its number times 1,5 (a text that is no
// number: "1"), or a text that is no number.
enum class Typed { New, Bad };

std::string newValueOf(const std::string& text) {
  try {
    return Str(CDbl(text) * 1.5);
  } catch (const RuntimeError&) {
    return "1";
  }
}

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
    ui::typeAsUser(*box, typed == Typed::Bad ? "x" : newValueOf(box->Text()));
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

// The words by which a message names the control: its caption, a box's
// name ("" for a scroll bar or a picture, which have none).
std::string wordsOf(const ui::Control& control) {
  if (const auto* box = dynamic_cast<const ui::TextBox*>(&control)) return ui::givenName(*box);
  if (const auto* button = dynamic_cast<const ui::CommandButton*>(&control)) return button->Caption();
  if (const auto* check = dynamic_cast<const ui::CheckBox*>(&control))
    return check->Caption().empty() ? ui::givenName(*check) : check->Caption();
  if (const auto* option = dynamic_cast<const ui::OptionButton*>(&control)) return option->Caption();
  return "";
}

bool holdsAValue(const ui::Control& control) {
  return dynamic_cast<const ui::TextBox*>(&control) != nullptr ||
         dynamic_cast<const ui::CheckBox*>(&control) != nullptr ||
         dynamic_cast<const ui::OptionButton*>(&control) != nullptr ||
         dynamic_cast<const ui::ScrollBar*>(&control) != nullptr;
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
  std::vector<std::string> goOnMessages;   // shown by "Продолжить" after presses between a stop and it
  std::string next;                        // what the next start shows
  std::vector<std::string> nextMessages;
  FolderFiles files;
  // The texts of the window's result boxes at the run's end, by their
  // place among the window's controls.
  std::map<int, std::string> results;

  // The run ended as in `other`: what it shows, its results but in the
  // boxes `pressed`, its messages. (A press may write a file of its own.)
  bool ranAs(const Outcome& other, const std::vector<int>& pressed = {}) const {
    return run == other.run && resultsBesides(pressed) == other.resultsBesides(pressed) &&
           runMessages == other.runMessages;
  }
  std::map<int, std::string> resultsBesides(const std::vector<int>& pressed) const {
    std::map<int, std::string> besides = results;
    for (int i : pressed) besides.erase(i);
    return besides;
  }
};

// What a run shows pass by pass: the values by the date they are shown
// for (as the first pass that shows the date shows them), and that pass.
struct ShownByDate {
  std::map<std::string, std::string> values;
  std::map<std::string, int> pass;
};

// How a run shows what it computes beside the run alone: the dates both
// show that the run shows past the press pass, and the first date whose
// values differ ("" when none does).
struct BesideAlone {
  int datesPastThePress = 0;
  std::string difference;
};

BesideAlone besideAlone(const ShownByDate& alone, const ShownByDate& run) {
  BesideAlone beside;
  for (const auto& [date, values] : run.values) {
    const auto same = alone.values.find(date);
    if (same == alone.values.end()) continue;
    if (run.pass.at(date) > kPressPass) ++beside.datesPastThePress;
    if (same->second != values && beside.difference.empty())
      beside.difference = "at " + date + " shows " + values + " for " + same->second;
  }
  return beside;
}

// When the presses come in a drive.
enum class Presses { None, DuringTheRun, WithAStop, BetweenStopAndGoOn, AfterTheRun };

// A control of the window, by its place among the window's controls.
ui::Control& controlAt(const ui::Form& window, int index) { return *ui::FormLifecycle::controlsOf(window)[index]; }

// What the user sees of a control that holds a value.
std::string valueShown(const ui::Control& control) {
  const ui::ControlState state = control.currentState();
  return state.text + "|" + std::to_string(state.value);
}

class ControlsOfTheRunWindows : public FreshProgramRoadsTest, public ::testing::WithParamInterface<RunWindowUnderTest> {
 protected:
  const RunWindowUnderTest& road() const { return GetParam(); }
  ui::CommandButton& start() const { return road().start ? road().start() : road().run->startButton(); }
  std::string shows() const { return road().shows ? road().shows() : road().run->shows(); }
  std::string dateShown() const { return road().date ? road().date() : road().run->dateShown(); }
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

  // The controls of the window, by their place among its controls, that
  // `wanted` picks at the press pass of its run, given the window's table.
  std::vector<int> controlsWhere(const std::function<bool(const ui::ControlsOfARun&, const ui::Control&)>& wanted) {
    std::vector<int> found;
    prepare();
    runWith(
        [&] {
          const ui::Form& window = road().window();
          const ui::ControlsOfARun* table = ui::controlsOfGoingRun(window);
          ASSERT_NE(table, nullptr) << "no table of the controls of " << window.Caption() << " while its run goes";
          const std::vector<ui::Control*>& controls = ui::FormLifecycle::controlsOf(window);
          for (int i = 0; i < static_cast<int>(controls.size()); ++i)
            if (wanted(*table, *controls[i])) found.push_back(i);
        },
        false);
    return found;
  }

  // The window's boxes on view that show the run's results: those its table
  // has act while the run goes. What the run reads at its start or switches
  // by (the boxes that wait or are refused) is no result of it.
  std::vector<int> resultBoxes() {
    const std::vector<const ui::Control*> clocks = road().clockBoxes();
    return controlsWhere([&](const ui::ControlsOfARun& table, const ui::Control& control) {
      return isTextBox(control) && control.widget()->isVisible() && table.of(control) == WhileItsRunGoes::Acts &&
             std::find(clocks.begin(), clocks.end(), &control) == clocks.end();
    });
  }

  std::map<int, std::string> results() const {
    std::map<int, std::string> texts;
    for (int i : results_) texts[i] = static_cast<const ui::TextBox&>(controlAt(road().window(), i)).Text();
    return texts;
  }

  Outcome drive(const std::function<void()>& presses, Presses when, bool nextStart, bool toItsEnd = false) {
    prepare();
    Outcome out;
    std::vector<std::pair<int, int>> pressed;
    const auto press = [&] {
      const int from = boxes.count();
      presses();
      pressed.emplace_back(from, boxes.count());
    };
    const bool pressesDuring = when == Presses::DuringTheRun || when == Presses::WithAStop;
    const bool stopThere = when == Presses::WithAStop || when == Presses::BetweenStopAndGoOn;
    runWith(
        pressesDuring ? std::function<void()>(press) : [] {}, stopThere, toItsEnd);
    int goingOn = boxes.count();
    if (when == Presses::BetweenStopAndGoOn) {
      press();
      goingOn = boxes.count();
    }
    if (stopThere) goOn();
    if (when == Presses::BetweenStopAndGoOn) out.goOnMessages = messagesSince(goingOn);
    if (when == Presses::AfterTheRun) press();
    out.run = shows();
    out.results = results();
    for (int i = 0; i < boxes.count(); ++i) {
      const bool atAPress = std::any_of(pressed.begin(), pressed.end(),
                                        [i](const auto& range) { return i >= range.first && i < range.second; });
      const bool atGoingOn = when == Presses::BetweenStopAndGoOn && i >= goingOn;
      if (!atGoingOn) (atAPress ? out.pressMessages : out.runMessages).push_back(boxes.boxes()[i].text);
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

  // What the run shows pass by pass, with `presses` at the press pass.
  ShownByDate shownAlongTheRun(const std::function<void()>& presses) {
    prepare();
    ShownByDate shown;
    int passNow = 0;
    const auto keep = [&] {
      const std::string date = dateShown();
      if (shown.values.emplace(date, shows()).second) shown.pass[date] = passNow;
    };
    pressWatchingPasses(start(), [&](int pass) {
      passNow = pass;
      keep();
      if (pass == kPressPass) presses();
      if (!endsByItself() && pass == kStopPass) click(road().run->stopButton());
    });
    ++passNow;
    keep();
    return shown;
  }

  // The controls of the window of each class that the user can press at
  // the press pass.
  std::vector<int> controlsOf(WhileItsRunGoes what, const std::function<bool(const ui::Control&)>& kind) {
    return controlsWhere([&](const ui::ControlsOfARun& table, const ui::Control& control) {
      return table.of(control) == what && pressable(control) && kind(control) && !closesOrLeaves(control) &&
             &control != table.run().stop;
    });
  }

  // Of `controls`, those that hold a value "Продолжить" does not take as a
  // start does: what is given to them after a stop is the run's to keep.
  std::vector<int> valuesKeptByGoingOn(std::vector<int> controls) {
    const std::vector<int> taken = controlsWhere(
        [](const ui::ControlsOfARun& table, const ui::Control& control) { return table.isTakenByGoingOn(control); });
    std::erase_if(controls, [&](int i) {
      return !holdsAValue(controlAt(road().window(), i)) || std::find(taken.begin(), taken.end(), i) != taken.end();
    });
    return controls;
  }

  std::function<void()> pressing(const std::vector<int>& controls, Typed typed) const {
    return [this, controls, typed] {
      for (int i : controls) {
        ui::Control& control = controlAt(road().window(), i);
        if (pressable(control)) pressAsUser(control, typed);
      }
    };
  }

  // The presses of `controls` between a stop and "Продолжить": either the
  // run ends as `alone`, or "Продолжить" is refused with a message that
  // names each control that shows another value than at the stop (of the
  // options, those chosen now), and the presses said nothing.
  bool goesOnAsAloneOrIsRefusedNamingThem(const std::vector<int>& controls, const Outcome& alone) {
    std::vector<std::string> atTheStop;
    const std::function<void()> presses = pressing(controls, Typed::New);
    const Outcome between = drive(
        [&] {
          for (int i : controls) atTheStop.push_back(valueShown(controlAt(road().window(), i)));
          presses();
        },
        Presses::BetweenStopAndGoOn, false);
    if (between.goOnMessages.empty()) return between.ranAs(alone, controls) && between.files == alone.files;
    if (between.goOnMessages.size() != 1) return false;
    const std::string& refusal = between.goOnMessages.front();
    for (std::size_t n = 0; n < controls.size(); ++n) {
      const ui::Control& control = controlAt(road().window(), controls[n]);
      const bool leftOption =
          dynamic_cast<const ui::OptionButton*>(&control) != nullptr && control.currentState().value == 0;
      if (!holdsAValue(control) || leftOption || valueShown(control) == atTheStop[n]) continue;
      const std::string words = wordsOf(control);
      if (words.empty() || refusal.find("\"" + words + "\"") == std::string::npos) {
        ADD_FAILURE() << "\"Продолжить\" is refused without naming \"" << words << "\": " << refusal;
        return false;
      }
    }
    return true;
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

  // The window's result boxes (resultBoxes), found once per case.
  std::vector<int> results_;
  void SetUp() override {
    FreshProgramRoadsTest::SetUp();
    results_ = resultBoxes();
  }
};

const auto anyKind = [](const ui::Control&) { return true; };
const auto textBoxes = [](const ui::Control& control) { return isTextBox(control); };

TEST_P(ControlsOfTheRunWindows, RefusedOnesChangeNothingAndNameTheRunAndThemselves) {
  const std::vector<int> refused = controlsOf(WhileItsRunGoes::Refused, anyKind);
  const Outcome alone = drive([] {}, Presses::None, false);
  prepare();
  std::string going;
  runWith(
      [&] {
        const ui::Form& window = road().window();
        going = ui::controlsOfGoingRun(window)->run().going;
        for (int i : refused) {
          ui::Control& control = controlAt(window, i);
          if (!pressable(control)) continue;
          const int from = boxes.count();
          const StateBeforePress before;
          pressAsUser(control, Typed::New);
          const std::string name = nameOf(window, i);
          EXPECT_EQ(before.changed(), "") << name;
          ASSERT_EQ(boxes.count(), from + 1) << name;
          EXPECT_NE(boxes.last().text.find(going), std::string::npos) << name << ": " << boxes.last().text;
          const std::string words = wordsOf(control);
          if (holdsAValue(control) || dynamic_cast<const ui::CommandButton*>(&control) != nullptr) {
            EXPECT_TRUE(!words.empty() && boxes.last().text.find("\"" + words + "\"") != std::string::npos)
                << name << " is not named: " << boxes.last().text;
          }
        }
      },
      false);
  EXPECT_EQ(shows(), alone.run);
  EXPECT_EQ(results(), alone.results);
  std::vector<std::string> shown = messagesSince(0);
  std::erase_if(shown, [&going](const std::string& text) { return text.find(going) != std::string::npos; });
  EXPECT_EQ(shown, alone.runMessages);
  // A plan's sequence has no "Продолжить".
  if (endsByItself()) return;
  // What the run reads at its start only goes apart: a refusal over the
  // others need not name it.
  std::vector<int> between = valuesKeptByGoingOn(refused);
  const std::vector<int> atItsStartOnly = controlsWhere(
      [](const ui::ControlsOfARun& table, const ui::Control& control) { return table.isReadAtItsStartOnly(control); });
  std::vector<int> startOnly;
  std::erase_if(between, [&](int i) {
    const bool only = std::find(atItsStartOnly.begin(), atItsStartOnly.end(), i) != atItsStartOnly.end();
    if (only) startOnly.push_back(i);
    return only;
  });
  SCOPED_TRACE("given between \"Остановить\" and \"Продолжить\"");
  for (const std::vector<int>& group : {between, startOnly})
    expectOfEach(group, "the run goes on otherwise than alone, and \"Продолжить\" is not refused naming them",
                 [&](const std::vector<int>& controls) { return goesOnAsAloneOrIsRefusedNamingThem(controls, alone); });
}

TEST_P(ControlsOfTheRunWindows, WaitingOnesTakeEffectAtTheNextStart) {
  const Outcome alone = drive([] {}, Presses::None, false);
  for (const Typed typed : {Typed::New, Typed::Bad}) {
    const std::vector<int> waiting = controlsOf(WhileItsRunGoes::Waits, typed == Typed::Bad ? textBoxes : anyKind);
    SCOPED_TRACE(typed == Typed::Bad ? "boxes mistyped" : "new values and presses");
    expectOfEach(waiting, "the run or the next start differs from the presses after the run",
                 [&](const std::vector<int>& controls) {
                   const Outcome during = drive(pressing(controls, typed), Presses::DuringTheRun, true);
                   const Outcome after = drive(pressing(controls, typed), Presses::AfterTheRun, true);
                   return during.ranAs(alone, controls) && during.pressMessages == after.pressMessages &&
                          during.next == after.next && during.nextMessages == after.nextMessages &&
                          during.files == after.files;
                 });
  }
  if (endsByItself()) return;
  const std::vector<int> between = valuesKeptByGoingOn(controlsOf(WhileItsRunGoes::Waits, anyKind));
  SCOPED_TRACE("given between \"Остановить\" and \"Продолжить\"");
  expectOfEach(between, "the run goes on otherwise than alone, and \"Продолжить\" is not refused naming them",
               [&](const std::vector<int>& controls) { return goesOnAsAloneOrIsRefusedNamingThem(controls, alone); });
}

TEST_P(ControlsOfTheRunWindows, ActingOnesActOnTheGoingRun) {
  const Outcome alone = drive([] {}, Presses::None, false);
  // A plan's sequence ends at a stop: what its pictures and other windows
  // act on is no part of the runs.
  const bool goesOnAfterAStop = !endsByItself();
  if (goesOnAfterAStop) {
    const Outcome goneOn = drive([] {}, Presses::WithAStop, false);
    ASSERT_TRUE(goneOn.ranAs(alone)) << "a stop at the press pass and the run going on end otherwise than alone";
  }
  // Given after the stop instead, they act on the run as it goes on as
  // they act on it while it goes (what the run takes at an output pass
  // takes effect at the next, so the two may differ by a pass), and
  // "Продолжить" is not refused.
  const std::vector<int> acting = controlsOf(WhileItsRunGoes::Acts, anyKind);
  expectOfEach(acting, "the run ends otherwise than when stopped there and gone on",
               [&](const std::vector<int>& controls) {
                 const Outcome during = drive(pressing(controls, Typed::New), Presses::DuringTheRun, false);
                 if (!goesOnAfterAStop) return during.ranAs(alone, controls);
                 const Outcome stopped = drive(pressing(controls, Typed::New), Presses::WithAStop, false);
                 const Outcome between = drive(pressing(controls, Typed::New), Presses::BetweenStopAndGoOn, false);
                 return during.ranAs(stopped, controls) && during.files == stopped.files &&
                        between.goOnMessages.empty() && between.ranAs(alone, controls) == during.ranAs(alone, controls);
               });
  const std::vector<int> boxesActing = controlsOf(WhileItsRunGoes::Acts, textBoxes);
  SCOPED_TRACE("boxes mistyped");
  expectOfEach(boxesActing, "a box mistyped while the run goes changes it or says a word",
               [&](const std::vector<int>& controls) {
                 const Outcome during = drive(pressing(controls, Typed::Bad), Presses::DuringTheRun, false);
                 return during.resultsBesides(controls) == alone.resultsBesides(controls) &&
                        during.runMessages == alone.runMessages && during.pressMessages.empty() &&
                        during.files == alone.files;
               });
}

TEST_P(ControlsOfTheRunWindows, ActingOnesLeaveWhatTheRunComputesAsAlone) {
  const ShownByDate alone = shownAlongTheRun([] {});
  ASSERT_GT(besideAlone(alone, shownAlongTheRun([] {})).datesPastThePress, 0)
      << "the run alone shows no date twice past the press pass";
  // What the run shows is its own to write: a box of it typed into is no
  // value the run computed.
  const auto leftOut = [this](const ui::Control& control) {
    std::vector<const ui::Control*> left = road().computesBy();
    for (const ui::TextBox* box : road().run->shownBoxes()) left.push_back(box);
    return std::find(left.begin(), left.end(), &control) != left.end();
  };
  const std::vector<int> acting = controlsWhere([&](const ui::ControlsOfARun& table, const ui::Control& control) {
    return table.of(control) == WhileItsRunGoes::Acts && pressable(control) && !closesOrLeaves(control) &&
           &control != table.run().stop && !leftOut(control);
  });
  // Together first; a difference, or a rhythm that leaves no date shared
  // past the press, is looked for control by control.
  const BesideAlone together = besideAlone(alone, shownAlongTheRun(pressing(acting, Typed::New)));
  if (together.difference.empty() && together.datesPastThePress > 0) return;
  std::string failed;
  for (int i : acting) {
    const BesideAlone one = besideAlone(alone, shownAlongTheRun(pressing({i}, Typed::New)));
    if (!one.difference.empty()) failed += "  " + nameOf(road().window(), i) + ": " + one.difference + "\n";
  }
  EXPECT_EQ(failed, "") << "acting controls change what the run computes for the dates it shares with the run alone";
}

TEST_P(ControlsOfTheRunWindows, RunButtonsActInTheirOwnRun) {
  const std::vector<int> steering = controlsOf(WhileItsRunGoes::Steers, anyKind);
  const bool toItsEnd = road().run->goesOnToItsEnd;
  const Outcome alone = drive([] {}, Presses::None, false, toItsEnd);
  for (int i : steering) {
    // The loop it runs inside the run, stopped as the run is, unless it
    // makes one pass or runs to its end.
    const auto pressRunButton = [this, i, toItsEnd] {
      auto& button = static_cast<ui::CommandButton&>(controlAt(road().window(), i));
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
    if (road().run->form == 2 && &controlAt(road().window(), i) == &start()) {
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

// The observation run over the orbit of the plan window's levels ("План"),
// the template of Mars, so that the plan window's values are the run's.
void prepareOrbitFromThePlan() {
  Form10& observations = form10();
  ui::clickAsUser(observations.Option10);  // "План"
  Form13& plan = form13();
  plan.Show();
  ui::clickAsUser(plan.Command1);  // the template of the object
  ui::typeAsUser(observations.Text65, "2004");
}

// The loaded window of that number.
std::function<ui::Form&()> windowNumbered(int number) {
  return [number]() -> ui::Form& {
    for (ui::Form* window : ui::loadedForms())
      if (window->Number() == number) return *window;
    throw std::logic_error("window " + std::to_string(number) + " is not loaded");
  };
}

// The acting controls of the run of window `form` that change what it
// computes by design: the step and its divisor, the two-body run's
// interval of the speed of gravity and its re-take at the periastron.
std::vector<const ui::Control*> computesBy(int form) {
  switch (form) {
    case 2:
      return {&form2().Text38, &form2().Text39};
    case 10:
      return {&form10().Text18};
    case 14:
      return {&form14().Text10};
    case 16:
      return {&form16().Text26, &form16().Text8};
    case 25:
      return {&form25().Option9, &form25().Option10, &form25().Check10};
    default:
      return {};
  }
}

std::vector<RunWindowUnderTest> runWindows() {
  std::vector<RunWindowUnderTest> all;
  for (const RunningWindow* run : running::all()) {
    all.push_back({run->name, run, windowNumbered(run->form)});
    all.back().computesBy = [form = run->form] { return computesBy(form); };
  }
  // The real time the model run took.
  all[1].clockBoxes = [] { return std::vector<const ui::Control*>{&form2().Text50}; };
  all.push_back({"Form13WhileForm10Runs", &running::observations, windowNumbered(13), prepareOrbitFromThePlan});
  all.push_back({"Form15WhileItsPlanRuns", &running::model, windowNumbered(15), prepareTwoPlanExperiments,
                 []() -> ui::CommandButton& { return form15().Command8; },
                 [] { return running::model.shows() + std::to_string(Stat.RunIndex); },
                 [] { return std::vector<const ui::Control*>{&form15().Text3}; },
                 [] { return std::to_string(Stat.RunIndex) + "|" + running::model.dateShown(); }});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Windows, ControlsOfTheRunWindows, ::testing::ValuesIn(runWindows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
