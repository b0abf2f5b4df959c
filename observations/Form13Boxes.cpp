// Form13's boxes and the plan state: the defaults the window opens with and
// the copy of the boxes into the plan variables that the observation window
// asks for before every run.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/runtime/Clock.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/stat/PlanExperimentRanges.h"
#include "core/stat/PlanState.h"
#include "core/stat/ScaledNumbers.h"
#include "core/state/SharedState.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "observations/Form13Texts.h"

namespace {

constexpr double kMillion = 1000000;
using astro::kMetresPerKilometre;

// The intervals of variation of the nine parameters, in the units of the
// boxes: 10 thousand km, then 0.0001, 0.01 degree, 0.1 degree, 0.1 degree,
// 0.001 radian per century, 0.01 degree, 0.1 and 0.1 radian per century.
const char* const kDefaultIntervals[] = {"10", "0,0001", "0,01", "0,1", "0,1", "0,001", "0,01", "0,1", "0,1"};

// The number typed in a box, read when it is asked for.
std::function<double()> typedIn(const ui::TextBox& box) {
  return [&box] { return CDbl(box.Text()); };
}

}  // namespace

// Form_Load: plan and experiment 1; zero levels and optima 0, the default
// intervals, no velocity of the Solar System; then the default plan and
// the template of the observation window's object and date.
void Form13::Form_Load() {
  Text26.setText("1");
  Text27.setText("1");
  for (int i = 1; i <= 9; ++i) {
    Text1[i].setText("0");
    Text2[i].setText(kDefaultIntervals[i - 1]);
    Text3[i].setText("0");
    Text4[i].setText("0");
  }
  Text5.setText("0");
  Text6.setText("0");
  Text7.setText("0");
  Command4_Click();
  Command1_Click();
  objectChosen_ = false;
}

void Form13::Text16_Change() { ReadPlanBoxes(); }

// A level typed by the user is theirs: no longer the orbit element or the
// coefficient a load put there. The program's own writes fire this too; the loads set the
// kind of their levels after writing them.
void Form13::Text1_Change(int parameter) { levelKind_[parameter] = LevelKind::Typed; }

void Form13::takeLevelsAs(LevelKind kind) {
  for (int i = 2; i <= 9; ++i) levelKind_[i] = kind;
}

std::vector<int> Form13::rowsHolding(LevelKind kind) const {
  std::vector<int> rows;
  for (int i = 2; i <= 9; ++i)
    if (levelKind_[i] == kind) rows.push_back(i);
  return rows;
}

std::vector<int> Form13::orbitElementRows() const { return rowsHolding(LevelKind::OrbitElement); }

std::vector<int> Form13::coefficientRows() const { return rowsHolding(LevelKind::Coefficient); }

void Form13::requestPlanBoxesRead() { Text16.setText(TimeText() + " " + Str(Timer())); }

double Form13::typedCodedOptimum(int parameter) const { return CDbl(Text3[parameter].Text()); }

void Form13::showZeroLevelAndUnitInterval(int parameter) {
  Text1[parameter].setText("0");
  Text2[parameter].setText("1");
}

void Form13::allowPerturbationPlan(bool allowed) {
  Check2.setValue(0);
  Check2.setEnabled(allowed);
}

bool Form13::readPlanBox(const std::string& what, const std::function<double()>& read,
                         const planrange::ValueCheck& check, double& value) {
  const std::string refusal = std::string(form13text::kBadPlanData) + ": " + what;
  double typed = 0;
  if (!withErrorTrap(refusal, form13text::kTitle, [&] { typed = read(); })) return false;
  const std::string beyond = check(typed);
  if (!beyond.empty()) {
    MsgBox(refusal + " - " + beyond, form13text::kTitle);
    return false;
  }
  value = typed;
  return true;
}

planrange::LevelUse Form13::levelUse(int parameter, LevelKind kind) const {
  const bool row2to9 = parameter >= 2;
  if (row2to9 && (kind == LevelKind::Coefficient || (kind == LevelKind::Typed && Check2.Value() == 1)))
    return planrange::LevelUse::Coefficient;
  return form10().orbitFromPlan() ? planrange::LevelUse::OrbitElement : planrange::LevelUse::None;
}

bool Form13::ReadPlanBoxes() {
  std::array<double, 10> zero{}, interval{}, coded{}, natural{};
  double vx = 0, vy = 0, vz = 0, rate = 0;
  bool read = true;
  for (int i = 1; i <= 9 && read; ++i) {
    const planrange::LevelUse use = levelUse(i, levelKind_[i]);
    const std::array<std::string, 4> box = planrange::rowBoxNames(i);
    const auto levelsWithin = [&](double typed) { return planrange::levelsBeyondRange(i, use, zero[i], typed); };
    read = readPlanBox(box[0], typedIn(Text1[i]), planrange::within(planrange::levelRange(i, use)), zero[i]) &&
           readPlanBox(box[1], typedIn(Text2[i]), levelsWithin, interval[i]) &&
           readPlanBox(box[2], typedIn(Text3[i]), planrange::within(planrange::codedOptimumRange()), coded[i]) &&
           readPlanBox(box[3], typedIn(Text4[i]), planrange::within(planrange::optimumRange(i)), natural[i]);
  }
  const planrange::ValueCheck velocity = planrange::within(planrange::velocityRange());
  read = read && readPlanBox("VXsys", typedIn(Text5), velocity, vx) &&
         readPlanBox("VYsys", typedIn(Text6), velocity, vy) && readPlanBox("VZsys", typedIn(Text7), velocity, vz) &&
         readPlanBox(
             planrange::kPrecessionBox, [] { return form10().typedPrecessionRate(); },
             planrange::within(planrange::precessionRange()), rate);
  if (read) {
    for (int i = 1; i <= 9; ++i) {
      const double scale = i == 1 ? kMillion : 1;  // row 1: thousand km into metres
      Stat.ZeroLevels[i] = zero[i] * scale;
      Stat.VariationIntervals[i] = interval[i] * scale;
      Stat.Xopt[i] = coded[i];
      Stat.XoptNatural[i] = natural[i] * scale;
    }
    VXsys = vx * kMetresPerKilometre;
    VYsys = vy * kMetresPerKilometre;
    VZsys = vz * kMetresPerKilometre;
    form10().takePrecessionRate(rate);
    PerturbationPlan = Check2.Value() == 1 ? 1 : 0;
    PlannedPerturber = Option6.Value() ? 2 : 1;
  }
  PlanBoxesRead = read;
  planstate::levelsWrittenBy(planstate::Builder::ObservationPlan);
  return PlanBoxesRead;
}

void Form13::ShowPlanBoxes() {
  const double mk = Main.MK;
  Text1[1].setText(Str(wholeUnits(Stat.ZeroLevels[1]) / mk));
  Text2[1].setText(Str(wholeUnits(Stat.VariationIntervals[1]) / mk));
  Text3[1].setText(Str(cutToMillionths(Stat.Xopt[1])));
  Text4[1].setText(Str(wholeUnits(Stat.XoptNatural[1]) / mk));
  for (int i = 2; i <= 9; ++i) {
    Text1[i].setText(Str(wholeUnits(mk * 1000 * Stat.ZeroLevels[i]) / 1000 / mk));
    Text2[i].setText(Str(Stat.VariationIntervals[i]));
    Text3[i].setText(Str(cutToMillionths(Stat.Xopt[i])));
    Text4[i].setText(Str(cutToMillionths(Stat.XoptNatural[i])));
  }
  Text5.setText(Str(VXsys / kMetresPerKilometre));
  Text6.setText(Str(VYsys / kMetresPerKilometre));
  Text7.setText(Str(VZsys / kMetresPerKilometre));
  form10().showPrecessionRate();
}
