// Form13's boxes and the plan state: the defaults the window opens with and
// the copy of the boxes into the plan variables that the observation window
// asks for before every run.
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

// The largest magnitude a number of each row may have, in the units of its
// boxes: its zero level, its interval of variation and its natural optimum
// alike. Beyond it the number is no value of the row's quantity, whether
// an orbit element or (rows 2..9 of a plan over the perturbations) a
// coefficient of the perturbations in degrees: a mean distance of 10^9
// thousand km (some 6700 au, far beyond Pluto); an eccentricity of 1; an
// inclination of 180 degrees; the longitudes of the perihelion, the node
// and the mean longitude 10^9 degrees, as the theories give them with the
// turns they have run through since their epochs (the Moon's mean
// longitude runs 4.8 million degrees in ten centuries); a mean motion, or
// a motion of the Moon's perigee or node, of 10^5 radians per century (one
// revolution in 2.3 days: twelve times the Moon's). No coefficient of the
// perturbations of a planet's longitude comes near a degree.
constexpr double kLargestOfRow[] = {0, 1e9, 1, 180, 1e9, 1e9, 1e5, 1e9, 1e5, 1e5};
// A coded optimum lies a million intervals from the zero level at most;
// the velocity of the Solar System is below the speed of light (km/s); the
// precession rate within 10^5 arc seconds per Julian century (twenty times
// the general precession).
constexpr double kLargestCodedOptimum = 1e6;
constexpr double kLargestVelocity = 299792;
constexpr double kLargestPrecession = 1e5;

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

double Form13::largestOfRow(int parameter) { return kLargestOfRow[parameter]; }

bool Form13::readPlanBox(const std::string& what, double largest, const std::function<double()>& read, double& value) {
  const std::string refusal = std::string(form13text::kBadPlanData) + ": " + what;
  double typed = 0;
  if (!withErrorTrap(refusal, form13text::kTitle, [&] { typed = read(); })) return false;
  if (!(std::abs(typed) <= largest)) {
    MsgBox(refusal + " - число от " + Str(-largest) + " до " + Str(largest), form13text::kTitle);
    return false;
  }
  value = typed;
  return true;
}

std::string Form13::rowName(int parameter) {
  std::string caption = form13text::kRowLabels[parameter - 1];
  caption.erase(caption.find_last_not_of(' ') + 1);
  return caption;
}

bool Form13::ReadPlanBoxes() {
  std::array<double, 10> zero{}, interval{}, coded{}, natural{};
  double vx = 0, vy = 0, vz = 0, rate = 0;
  bool read = true;
  for (int i = 1; i <= 9 && read; ++i) {
    const double largest = largestOfRow(i);
    const std::string row = rowName(i);
    const std::string optimum = "X" + std::to_string(i) + "opt=";
    read = readPlanBox("нулевой уровень " + row, largest, typedIn(Text1[i]), zero[i]) &&
           readPlanBox("интервал варьирования (+/-) " + row, largest, typedIn(Text2[i]), interval[i]) &&
           readPlanBox("закодированный оптимум " + optimum + " " + row, kLargestCodedOptimum, typedIn(Text3[i]),
                       coded[i]) &&
           readPlanBox("оптимум " + row + " (правее " + optimum + ")", largest, typedIn(Text4[i]), natural[i]);
  }
  read = read && readPlanBox("VXsys", kLargestVelocity, typedIn(Text5), vx) &&
         readPlanBox("VYsys", kLargestVelocity, typedIn(Text6), vy) &&
         readPlanBox("VZsys", kLargestVelocity, typedIn(Text7), vz) &&
         readPlanBox(
             "\"Прецессия, сек\" (форма 10)", kLargestPrecession, [] { return form10().typedPrecessionRate(); }, rate);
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
