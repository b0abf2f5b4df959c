// Every press of the statistics window (form 6) and of the weights window
// (form 19) that follows a step of the window's own is made once right
// after that step and once with each other window's step between (a model
// run by hand and with its series, form 1's load, form 19 opened, form 24's
// ephemeris, another window's plan built, an observation run on another
// object, form 20's Moon and Earth): it shows the same messages and window,
// writes the same files and stores the same shifts and weights, or is
// refused, changing nothing.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "statistics/Form6.h"
#include "tests/windows/statistics/Form15Fixture.h"
#include "tests/windows/statistics/Form6Fixture.h"
#include "ui/KeptForms.h"
#include "windows/support/ProgramFolderFiles.h"
#include "windows/support/StateBeforePress.h"
#include "windows/support/StepsBetween.h"

namespace {

using form6test::Point;

constexpr const char* kSeries = "Plan1/Txt1/Celvan1Ras1.txt";
constexpr const char* kImitated = "JPL/Celvan1Nab.txt";

// What a press did: its messages, the window as it left it, the files it
// wrote (or removed: ""), and the shifts and weights it stored.
struct Effect {
  std::string messages;
  ui::FormState window;
  FolderFiles files;
  std::vector<std::string> stored;
  bool refusedChangingNothing = false;
  bool operator==(const Effect& other) const {
    return messages == other.messages && window == other.window && files == other.files && stored == other.stored;
  }
};

// The controls of two states of a window that differ, by their place.
std::string differingControls(const ui::FormState& a, const ui::FormState& b) {
  std::string text;
  for (std::size_t i = 0; i < a.controls.size() && i < b.controls.size(); ++i)
    if (!(a.controls[i] == b.controls[i]))
      text += "control " + std::to_string(i) + " \"" + a.controls[i].text + "\" / \"" + b.controls[i].text + "\"; ";
  return text;
}

// An element of a table that a press changed, with its new value.
void noteChanged(std::vector<std::string>& stored, const std::string& element, double before, double after) {
  if (before != after) stored.push_back(element + " = " + Str(after));
}

struct OwnPress {
  std::string name;
  int form;
  // The window's own step, and its press after it.
  std::function<void()> ownStep;
  std::function<void()> press;
};

class PressesAfterOtherSteps : public Form15Test {
 protected:
  void SetUp() override {
    Form15Test::SetUp();
    std::filesystem::create_directories(programFile("Risunki"));
    between::layFilesForSteps(folder_);
    writeFileBytes(kSeries, form6test::seriesFileBytes(form6test::kJ2000, form6test::driftingPerihelion(0.001), false,
                                                       -1, planRunHeader()));
    writeFileBytes(kImitated, form6test::seriesFileBytes(form6test::kJ2000, form6test::driftingPerihelion(0.001)));
    writePlanFile(1, unitFactors(), uniformWeights("100"));
    writeModelShiftFile(1, 2, std::vector<ShiftRowMillionths>(9, ShiftRowMillionths{1, 2, 3, 4, 5, 6}));
    laid_ = programFolderFiles(folder_);
  }

  // The header of a finished run of experiment 1 of the plan over X1 and X2.
  static std::vector<std::string> planRunHeader() {
    std::vector<std::string> header = form6test::kSeriesHeader;
    header[0] += form6test::kRunEnd;
    header[2] += form6test::kMassesAndPlan;
    return header;
  }

  void startAfresh() {
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    layFilesAgain(folder_, laid_);
    startWithStartUpState();
    fillDesignColumns();
    form1().Show();
    boxes.clear();
  }

  // The own step, the step between (none: nothing), the press: what the
  // press did.
  Effect road(const OwnPress& p, const std::function<void()>& stepBetween) {
    startAfresh();
    p.ownStep();
    stepBetween();
    ui::Form& window = p.form == 6 ? static_cast<ui::Form&>(form6()) : static_cast<ui::Form&>(form19());
    const FolderFiles filesBefore = programFolderFiles(folder_);
    const MainModule mainBefore = Main;
    const StatModule statBefore = Stat;
    const StateBeforePress before;
    const int shown = boxes.count();
    p.press();
    Effect effect;
    for (int i = shown; i < boxes.count(); ++i) effect.messages += boxes.boxes()[i].text + "\n";
    effect.window = ui::stateOf(window);
    const FolderFiles filesAfter = programFolderFiles(folder_);
    for (const auto& [path, bytes] : filesAfter)
      if (!filesBefore.contains(path) || filesBefore.at(path) != bytes) effect.files[path] = bytes;
    for (const auto& [path, bytes] : filesBefore)
      if (!filesAfter.contains(path)) effect.files[path] = "";
    for (int b = 0; b <= 11; ++b)
      for (int s = 0; s <= 6; ++s) {
        const std::string at = "(" + std::to_string(b) + ", " + std::to_string(s);
        noteChanged(effect.stored, "ObservedShifts" + at + ")", mainBefore.ObservedShifts(b, s),
                    Main.ObservedShifts(b, s));
        if (b <= 10)
          noteChanged(effect.stored, "ShiftWeights" + at + ")", statBefore.ShiftWeights(b, s), Stat.ShiftWeights(b, s));
        for (int e = 0; e <= 91; ++e)
          noteChanged(effect.stored, "ModelShifts" + at + ", " + std::to_string(e) + ")",
                      mainBefore.ModelShifts(b, s, e), Main.ModelShifts(b, s, e));
      }
    effect.refusedChangingNothing = !effect.messages.empty() && effect.files.empty() && before.changed().empty();
    return effect;
  }

  FolderFiles laid_;
};

// --- The steps of the statistics window and its presses ---

Form6& statistics() { return form6(); }

// The series of experiment 1 of plan 1 (Mercury) loaded, the trend's
// equation and the weights printed on the plot with each fit.
void seriesLoaded() {
  Form6& form = statistics();
  form.Show();
  ui::clickAsUser(form.Check9);
  ui::clickAsUser(form.Check7);
  ui::clickAsUser(form.Command6);
}

void imitatedSeriesLoaded() {
  Form6& form = statistics();
  form.Show();
  ui::clickAsUser(form.Option7);  // "имитаторе", "JPL"
  ui::clickAsUser(form.Command6);
}

void pointTyped() {
  Form6& form = statistics();
  ui::typeAsUser(form.Text32, "1,5");  // 1 August 2000, between the second and third records
  ui::typeAsUser(form.Text33, "8");
  ui::typeAsUser(form.Text34, "2000");
  ui::typeAsUser(form.Text30, "77,5");
  ui::typeAsUser(form.Text38, "2001");
}

std::vector<OwnPress> pressesOfTheStatisticsWindow() {
  Form6& (*form)() = statistics;
  return {
      {"fit", 6, seriesLoaded, [form] { ui::clickAsUser(form().Command9); }},
      {"fit of every group size", 6,
       [form] {
         seriesLoaded();
         ui::clickAsUser(form().Check6);
       },
       [form] { ui::clickAsUser(form().Command9); }},
      {"point picked", 6, seriesLoaded, [form] { ui::pressMouseAsUser(form().Picture1, 1.5, 2); }},
      {"point deleted", 6, seriesLoaded, [form] { ui::clickAsUser(form().Command1); }},
      {"point added", 6,
       [] {
         seriesLoaded();
         pointTyped();
       },
       [form] { ui::clickAsUser(form().Command2); }},
      {"shift file read", 6, seriesLoaded, [form] { ui::clickAsUser(form().Command4); }},
      {"shift written into a file still to be made", 6,
       [form] {
         seriesLoaded();
         ui::clickAsUser(form().Command9);
         ui::clickAsUser(form().Command4);
       },
       [form] { ui::clickAsUser(form().Command5); }},
      {"picture saved", 6, seriesLoaded, [form] { ui::clickAsUser(form().Command7); }},
      {"picture scrolled", 6, seriesLoaded, [form] { ui::dragAsUser(form().HScroll1, 40); }},
      {"fit of the imitator's series", 6, imitatedSeriesLoaded, [form] { ui::clickAsUser(form().Command9); }},
      {"point deleted from the imitator's series", 6, imitatedSeriesLoaded,
       [form] { ui::clickAsUser(form().Command1); }},
  };
}

// --- The steps of the weights window and its presses ---

// Form 19 opened from the optimisation window.
Form19& weightsWindow() {
  Form15& plan = form15();
  plan.Show();
  ui::clickAsUser(plan.Command6);
  return form19();
}

std::vector<OwnPress> pressesOfTheWeightsWindow() {
  return {
      {"weights saved into a plan file still to be made", 19,
       [] {
         Form19& form = weightsWindow();
         ui::typeAsUser(form.Text7, "1");
         ui::clickAsUser(form.Command4);
         ui::typeAsUser(form.Text7, "2");
         ui::typeAsUser(form.weightBox(3, 1), "50");
       },
       [] { ui::clickAsUser(form19().Command5); }},
      {"viewed shifts written back", 19,
       [] {
         Form19& form = weightsWindow();
         ui::typeAsUser(form.Text7, "1");
         ui::clickAsUser(form.Option9[2]);
         ui::typeAsUser(form.Text8, "4");
         ui::clickAsUser(form.Command1);
         ui::typeAsUser(form.shiftBox(2, 1), "12,5");
       },
       [] { ui::clickAsUser(form19().Command2); }},
  };
}

TEST_F(PressesAfterOtherSteps, DoAsRightAfterTheirWindowsOwnStep) {
  std::vector<OwnPress> presses = pressesOfTheStatisticsWindow();
  for (OwnPress& p : pressesOfTheWeightsWindow()) presses.push_back(std::move(p));
  for (const OwnPress& p : presses) {
    SCOPED_TRACE(p.name);
    const Effect alone = road(p, [] {});
    for (const between::Step& step : between::stepsOfOtherWindows(p.form)) {
      SCOPED_TRACE(step.name);
      const Effect withStep = road(p, step.make);
      if (withStep.refusedChangingNothing && !(withStep == alone)) continue;
      EXPECT_EQ(withStep.messages, alone.messages);
      EXPECT_TRUE(withStep.window == alone.window) << differingControls(withStep.window, alone.window);
      EXPECT_EQ(withStep.files.size(), alone.files.size());
      for (const auto& [path, bytes] : alone.files)
        EXPECT_TRUE(withStep.files.contains(path) && withStep.files.at(path) == bytes) << path;
      EXPECT_EQ(withStep.stored, alone.stored);
    }
  }
}

}  // namespace
