// The run of the two-body window: "Проверить параметры орбиты m1" prepares
// the pair from the saved start state and RunTwoBody integrates it step
// after step with Diffur11, measuring m1's orbit at each periastron passage
// (mean distance, eccentricity, longitude of periastron, inclination), the
// node and the period, and following the energy and angular momentum of the
// pair. "Остановить" ends the loop at its next output, "Продолжить" goes on.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "core/Constants.h"
#include "core/coordinates/Coordinates.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TypedValue.h"
#include "core/state/ModelStartData.h"
#include "core/state/ObjectSlots.h"
#include "core/state/PausedRun.h"
#include "core/state/RunWorkingValues.h"
#include "core/state/SharedState.h"
#include "science/twobody/TwoBody.h"
#include "science/twobody/TwoBodyOrbitCheck.h"
#include "twobody/Form25.h"
#include "twobody/Form25Texts.h"
#include "ui/KeptBeforeRun.h"
#include "ui/PlacedFigures.h"

using twobody::kM1;
using twobody::kM2;

namespace {

constexpr double kM2MarkRadius = 0.1;
constexpr double kM1MarkRadius = 0.05;
constexpr int kBrightness = 250;

std::string sixDecimals(double value) { return Str(truncateDecimals(value, 6)); }
std::string twelveDecimals(double value) { return Str(truncateDecimals(value, 12)); }

double distanceOfPair() {
  const double dx = Main.X[kM1] - Main.X[kM2];
  const double dy = Main.Y[kM1] - Main.Y[kM2];
  const double dz = Main.Z[kM1] - Main.Z[kM2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double speedOf(int slot) {
  return std::sqrt(Main.VX[slot] * Main.VX[slot] + Main.VY[slot] * Main.VY[slot] + Main.VZ[slot] * Main.VZ[slot]);
}

// Z of m1's angular momentum about m2 times m1's mass, kg m²/s.
double relativeAngularMomentum() {
  return ((Main.X[kM1] - Main.X[kM2]) * (Main.VY[kM1] - Main.VY[kM2]) -
          (Main.VX[kM1] - Main.VX[kM2]) * (Main.Y[kM1] - Main.Y[kM2])) *
         Main.Mass[Main.SelectedObject];
}

void packState() {
  const int bodySlots[2] = {kM2, kM1};
  for (int b = 0; b < 2; ++b) {
    const int s = bodySlots[b];
    Main.StateVector[1 + 3 * b] = Main.X[s];
    Main.StateVector[2 + 3 * b] = Main.Y[s];
    Main.StateVector[3 + 3 * b] = Main.Z[s];
    Main.StateVector[7 + 3 * b] = Main.VX[s];
    Main.StateVector[8 + 3 * b] = Main.VY[s];
    Main.StateVector[9 + 3 * b] = Main.VZ[s];
  }
}

void unpackState() {
  const int bodySlots[2] = {kM2, kM1};
  for (int b = 0; b < 2; ++b) {
    const int s = bodySlots[b];
    Main.X[s] = Main.StateVector[1 + 3 * b];
    Main.Y[s] = Main.StateVector[2 + 3 * b];
    Main.Z[s] = Main.StateVector[3 + 3 * b];
    Main.VX[s] = Main.StateVector[7 + 3 * b];
    Main.VY[s] = Main.StateVector[8 + 3 * b];
    Main.VZ[s] = Main.StateVector[9 + 3 * b];
  }
}

void setDifference(int from, int to) {
  Main.PairDX(from, to) = Main.X[to] - Main.X[from];
  Main.PairDY(from, to) = Main.Y[to] - Main.Y[from];
  Main.PairDZ(from, to) = Main.Z[to] - Main.Z[from];
}

// The time scale of the graphs, days per picture unit, which the passes
// divide the model time by: from a millionth of a day (finer scales draw
// nothing a graph can use, and their quotients leave the numbers) to
// 1E+300 days, which in seconds is still a number.
constexpr double kFinestTimeScale = 1e-6;
constexpr double kCoarsestTimeScale = 1e300;

bool isPositive(double value) { return value > 0; }
constexpr const char* kPositiveNumber = "число больше 0";

// The numbers of a run as its boxes hold them.
struct RunNumbers {
  double timeScaleDays = 0;           // days per picture unit of the graphs
  double systemVX = 0, systemVY = 0;  // km/s
  double graphScales[4] = {};         // Z(23..26), the drifts per picture unit
  double forceOnScreen = 0;           // N
  double gravitySpeed = 0;            // in speeds of light
  int16_t stepsPerOutput = 0;
  int16_t stepDivisor = 0;
  double baseStep = 0;   // s
  double halfWidth = 0;  // degrees
};

// Every box the start reads, in the order it reads them, each refused
// naming the box when it holds no number the run can take: a step, divisor
// or speed of gravity that is not positive (it would stall the loop or fill
// it with infinities), a time scale beyond its range.
RunNumbers readRunNumbers(const Form25& form) {
  using namespace form25text;
  RunNumbers n;
  n.timeScaleDays = typedWithin(form.Text6.Text(), kTimeScaleBox, kFinestTimeScale, kCoarsestTimeScale);
  n.systemVX = typedNumber(form.Text31.Text(), kSystemVXBox);
  n.systemVY = typedNumber(form.Text32.Text(), kSystemVYBox);
  const std::pair<const ui::TextBox*, const ui::CheckBox*> scales[4] = {{&form.Text43, &form.Check5},
                                                                        {&form.Text44, &form.Check6},
                                                                        {&form.Text45, &form.Check7},
                                                                        {&form.Text46, &form.Check8}};
  for (int i = 0; i < 4; ++i) n.graphScales[i] = typedNumber(scales[i].first->Text(), scales[i].second->Caption());
  n.forceOnScreen = typedNumber(form.Text3.Text(), kForceBox);
  n.gravitySpeed = typedAccepted(form.Text21.Text(), kGravitySpeedBox, isPositive, kPositiveNumber);
  n.stepsPerOutput =
      static_cast<int16_t>(typedRoundedWithin(form.Text36.Text(), kOutputStepsBox, INT16_MIN, INT16_MAX));
  n.stepDivisor = static_cast<int16_t>(typedRoundedWithin(form.Text23.Text(), kStepDivisorBox, 1, INT16_MAX));
  n.baseStep = typedAccepted(form.Text22.Text(), kStepBox, isPositive, kPositiveNumber);
  n.halfWidth = typedNumber(form.Text24.Text(), kSearchWindowBox);
  return n;
}

int32_t shaded(int r, int g, int b, double z) {
  Main.ColorFactor = z < 0 ? 0.5F : 1.0F;
  const double f = Main.ColorFactor;
  return RGB(CInt(r * f), CInt(g * f), CInt(b * f));
}

}  // namespace

// Command1_Click "Проверить параметры орбиты m1": the set-up, then the loop.
// Wrong boxes show "Задайте правильно данные" (title "Celvan7mm") and the
// box, and start nothing: Main, Stat and this window are put back as the
// press found them.
void Form25::Command1_Click() {
  // What the start sets counts as the run's own to the other stopped runs.
  const runs::GoingAhead starting(pausedRun_.name());
  const KeepModelStartData keep;
  ui::KeptBeforeRun asLeft({this}, Main, Stat);
  if (!withErrorTrap(form25text::kBadData, form25text::kTitle7mm, [&] { setUpRun(); })) return;
  asLeft.goesAhead();
  RunTwoBody();
}

// The set-up of a run.
// Reads:    the run boxes (readRunNumbers, Check1), the options, X0..VZ0 of
//           slots 0 and 11, Mass, the elements at the pair's m1
// Writes:   the pair's start data and slots (usePairStartData), the run
//           variables of the window and of the shared state, VXsys and
//           VYsys (km/s, as the system velocity is kept everywhere), the
//           state vector, the result boxes; prints E0sys and M0sys
// Notes:    every box is read and checked before anything is set.
void Form25::setUpRun() {
  const RunNumbers n = readRunNumbers(*this);
  usePairStartData();
  startIntegrationFromFreshValues();
  OrbitCentre = Check1.Value() == 1 ? kCentreOfMassSlot : kM2;
  Text35.setText("0");
  Main.RevolutionCount = 0;
  Main.VXsys = n.systemVX;
  Main.VYsys = n.systemVY;
  Main.MT = n.timeScaleDays * Main.SecondsPerDay;
  for (int i = 0; i < 4; ++i) Main.Z[23 + i] = n.graphScales[i];
  Forces.FtScreen = n.forceOnScreen;
  Main.Vgr = n.gravitySpeed * Main.Vsv;
  setFiniteVgrFlag();
  refreshForceOptions();

  // The pair moves with the system velocity, in m/s.
  const double systemVX = Main.VXsys * astro::kMetresPerSecondPerKmPerSecond;
  const double systemVY = Main.VYsys * astro::kMetresPerSecondPerKmPerSecond;
  for (const int slot : {kM2, kM1}) {
    Main.X[slot] = Main.X0[slot];
    Main.Y[slot] = Main.Y0[slot];
    Main.Z[slot] = Main.Z0[slot];
    Main.VX[slot] = Main.VX0[slot] + systemVX;
    Main.VY[slot] = Main.VY0[slot] + systemVY;
    Main.VZ[slot] = Main.VZ0[slot];
    Main.Xsled[slot] = Main.X[slot];
    Main.Ysled[slot] = Main.Y[slot];
    Main.Zsled[slot] = Main.Z[slot];
  }
  packState();

  Main.Rpl = distanceOfPair();
  Main.Vsol = speedOf(kM2);
  Main.Vpl = speedOf(kM1);
  Main.StartDistance = Main.Rpl;
  Main.FollowedRelativeZ = Main.Z[kM1] - Main.Z[kM2];
  Main.RelativeLongitude[kM1] = 0;
  const double m1 = Main.Mass[Main.SelectedObject];
  const double m2 = Main.Mass[Main.SecondObject];
  Main.E0sys = m1 * Main.Vpl * Main.Vpl / 2 + m2 * Main.Vsol * Main.Vsol / 2;
  Main.M0sys = relativeAngularMomentum();
  printAt(Picture1, -9, -6.8, "E0sys (Дж)=               " + Str(Main.E0sys));
  printAt(Picture1, -9, -7.5, "M0sys (кг*м^2/с) =   " + Str(Main.M0sys));

  Main.MinValue = 2 * Main.Rpl;
  Main.MaxValue = Main.Rpl / 2;
  Main.PrevDistance = 2 * Main.Rpl;
  Main.ModelTime = 0;
  Main.PrevRevolutionTime = 0;
  IntervalStartTime = 0;
  Main.BettaCurrent = Main.Betta[Main.SelectedObject];
  Main.StopFlag = 0;
  Main.StepReductionState = 0;
  Main.StepCounter = 0;
  Main.NC0 = n.stepsPerOutput;
  Main.StepDivisor = n.stepDivisor;
  Main.P00 = n.baseStep;
  Main.Step = Main.P00;
  startTiming();

  for (ui::TextBox* box : {&Text17, &Text18, &Text19, &Text20, &Text38, &Text27, &Text28, &Text29, &Text30, &Text39,
                           &Text40, &Text33, &Text34, &Text13, &Text14, &Text15})
    box->setText("0");

  const int s = Main.SelectedObject;
  Main.AlfaPPrevious = Main.AlfaPCurrent = Main.kUgol * Main.AlfaP[s];
  Main.AlfaUPrevious = Main.AlfaUCurrent = Main.kUgol * Main.AlfaU[s];
  Main.EksPrevious = Main.Eks[s];
  Main.RefRadius = Main.Rsr[s];
  Main.BettaPrevious = Main.Betta[s];
  Main.dAlfa = n.halfWidth;
  orbitcheck::setSearchWindow(Main.AlfaPPrevious, Main.dAlfa, Main.PerihelionWindowLow, Main.PerihelionWindowHigh);
  orbitcheck::setSearchWindow(Main.AlfaPPrevious, Timing.dragWindow, DragWindowLow, DragWindowHigh);
  orbitcheck::setSearchWindow(Main.AlfaUPrevious, Main.dAlfa, Main.NodeWindowLow, Main.NodeWindowHigh);
  // The marks of an earlier run stay where they are.
  bodyMarks_.keep();
  crossMarks_.keep();
}

// RunTwoBody: passes until "Остановить", the last window closed or a
// run-time error, which shows "Ошибка решения уравнений" (title
// "Celvan7mm").
void Form25::RunTwoBody() {
  const auto going = pausedRun_.going([this] { return twoBodyReads(); });
  withErrorTrap(form25text::kSolveError, form25text::kTitle7mm, [&] {
    while (runPass()) {
    }
  });
}

// One pass; at every NC0-th the output and the window events. False when the
// loop is to end.
bool Form25::runPass() {
  const double h = Main.Step;
  advancePair();
  Main.PreviousStepLongitude = Main.RelativeLongitude[kM1];
  RelativeEclipticPosition(OrbitCentre, kM1);
  Main.RelativeLatitude = std::fabs(Main.RelativeLatitude) / Main.kUgol;
  if (Main.BettaCurrent < Main.RelativeLatitude) Main.BettaCurrent = Main.RelativeLatitude;
  Main.SunRadius = distanceOfPair();
  if (Main.Rpl < Main.MinValue) Main.MinValue = Main.Rpl;
  if (Main.Rpl > Main.MaxValue) Main.MaxValue = Main.Rpl;
  Main.Vsol = speedOf(kM2);
  Main.Vpl = speedOf(kM1);
  updateTimingPerPass();

  const double longitude = Main.RelativeLongitude[kM1];
  if (longitude < Main.PreviousStepLongitude) takeRevolutionEvent();
  takeAscendingNode(longitude);
  Main.FollowedRelativeZ = Main.PairDZ(OrbitCentre, kM1);
  controlStepNearPeriastron(longitude);
  const bool inDragWindow =
      orbitcheck::isInsideSearchWindow(longitude, DragWindowLow, DragWindowHigh, Timing.dragWindow);
  Forces.drag = inDragWindow ? Timing.dragCoefficient : 0;

  Text16.setText(sixDecimals(Main.Vpl));
  drawDriftCurves();
  drawTimingCurves();
  Main.StepCounter = static_cast<int16_t>(Main.StepCounter + 1);
  // The clock follows the step integrated in this pass, so that it is the
  // time of the state also where the windows change the step.
  Main.ModelTime += h;
  throwOnFloatingPointFlags();
  if (Main.StepCounter < Main.NC0) return true;

  showOutput();
  throwOnFloatingPointFlags();
  if (Main.StopFlag == 1) return false;
  const int open = pausedRun_.keepingOwnValues([] { return DoEvents(); });
  return open > 0 && isLoaded();
}

// The Runge-Kutta step, the state back in the tables, the centre of mass
// and m1 seen from m2 and from it.
void Form25::advancePair() {
  twobody::rungeKuttaStep(Main.Step, Forces);
  unpackState();
  setDifference(kM2, kM1);
  const double m1 = Main.Mass[Main.SelectedObject];
  const double m2 = Main.Mass[Main.SecondObject];
  Main.X[kCentreOfMassSlot] = (m1 * Main.X[kM1] + m2 * Main.X[kM2]) / (m1 + m2);
  Main.Y[kCentreOfMassSlot] = (m1 * Main.Y[kM1] + m2 * Main.Y[kM2]) / (m1 + m2);
  Main.Z[kCentreOfMassSlot] = (m1 * Main.Z[kM1] + m2 * Main.Z[kM2]) / (m1 + m2);
  setDifference(kCentreOfMassSlot, kM1);
}

// m1's longitude passed 360° to 0°: the period of the revolution.
void Form25::takeRevolutionEvent() {
  const int32_t count = Main.RevolutionCount;
  if (count > 0) Main.Period = Main.ModelTime - Main.PrevRevolutionTime;
  if (count == 1 && Timing.delaysFromNode) takeDelayOrigin();
  if (count == 2) {
    Main.PrevPeriod = Main.Period;
    Text40.setText(sixDecimals(Main.PrevPeriod / Main.SecondsPerDay));
    Text13.setText(sixDecimals(Main.PrevPeriod));
    if (Timing.delaysFromNode) printDelays(true);
  }
  if (count > 2) {
    Text34.setText(sixDecimals(Main.Period / Main.SecondsPerDay));
    Text33.setText(Str((Main.Period - Main.PrevPeriod) / Main.SecondsPerDay));
    Text15.setText(sixDecimals(Main.Period));
    Text14.setText(Str(Main.Period - Main.PrevPeriod));
  }
  Main.PrevRevolutionTime = Main.ModelTime;
}

// The ascending node: m1 rises through the reference plane of the orbit
// centre (from below or from the plane to above it).
void Form25::takeAscendingNode(double longitude) {
  const double z = Main.PairDZ(OrbitCentre, kM1);
  if (!(z > 0 && Main.FollowedRelativeZ <= 0)) return;
  Main.AlfaUCurrent = orbitcheck::midLongitude(Main.PreviousStepLongitude, longitude);
  Text19.setText(Str(Main.AlfaUCurrent - Main.AlfaUPrevious));
  Text29.setText(sixDecimals(Main.AlfaUCurrent));
  orbitcheck::setSearchWindow(Main.AlfaUCurrent, Main.dAlfa, Main.NodeWindowLow, Main.NodeWindowHigh);
}

// The step near periastron: P00 / StepDivisor inside the periastron window
// while m1 approaches; the first pass at which the distance no longer
// decreases is the periastron passage. The node window and the last degree
// before 360 shorten the step as well.
void Form25::controlStepNearPeriastron(double longitude) {
  const double shortStep = Main.P00 / Main.StepDivisor;
  const bool inWindow =
      orbitcheck::isInsideSearchWindow(longitude, Main.PerihelionWindowLow, Main.PerihelionWindowHigh, Main.dAlfa);
  bool testNode = true;
  if (!inWindow) {
    Main.PrevDistance = Main.Rpl;
    Main.Step = Main.P00;
    Main.StepReductionState = 0;
  } else if (Main.StepReductionState == 2) {
    testNode = false;
  } else {
    Main.Step = shortStep;
    Main.StepReductionState = 0;
    if (Main.PrevDistance > Main.Rpl) {
      Main.StepReductionState = 1;
      Main.PrevDistance = Main.Rpl;
    }
    if (Main.StepReductionState == 0) {
      Main.StepReductionState = 2;
      Main.Step = Main.P00;
      measureAtPeriastron(longitude);
    }
  }
  if (testNode && orbitcheck::isInsideSearchWindow(longitude, Main.NodeWindowLow, Main.NodeWindowHigh, Main.dAlfa))
    Main.Step = shortStep;
  if (longitude > 359) Main.Step = shortStep;
}

// The orbit of m1 measured at its periastron passage.
void Form25::measureAtPeriastron(double longitude) {
  Main.AlfaPCurrent = orbitcheck::midLongitude(Main.PreviousStepLongitude, longitude);
  double d = Main.AlfaPCurrent - Main.AlfaUCurrent;
  if (std::fabs(d) >= 180) {
    if (d <= -180) d = Main.AlfaPCurrent + 360 - Main.AlfaUCurrent;
    if (d >= 180) d = Main.AlfaPCurrent - 360 - Main.AlfaUCurrent;
  }
  if (d != 90 && d != -90) {
    double p = Main.AlfaUCurrent + orbitcheck::orbitPlaneAngle(d, Main.BettaCurrent);
    if (p < 0) p += 360;
    if (p > 360) p -= 360;
    Main.AlfaPCurrent = p;
    orbitcheck::setSearchWindow(p, Main.dAlfa, Main.PerihelionWindowLow, Main.PerihelionWindowHigh);
    orbitcheck::setSearchWindow(p, Timing.dragWindow, DragWindowLow, DragWindowHigh);
  }
  Main.RevolutionCount = Main.RevolutionCount + 1;
  Text35.setText(Str(Main.RevolutionCount));
  Main.RadiusVector[kM1] = (Main.MaxValue + Main.MinValue) / 2;
  Text20.setText(Str((Main.RadiusVector[kM1] - Main.RefRadius) / Main.MK));
  Text30.setText(Str(Fix(Main.RadiusVector[kM1]) / Main.MK));
  Main.EksCurrent = 1 - Main.MinValue / Main.RadiusVector[kM1];
  Text17.setText(Str(Main.EksCurrent - Main.EksPrevious));
  Text27.setText(sixDecimals(Main.EksCurrent));
  Text18.setText(Str(Main.AlfaPCurrent - Main.AlfaPPrevious));
  Text28.setText(sixDecimals(Main.AlfaPCurrent));
  Text38.setText(Str((Main.BettaCurrent - Main.BettaPrevious) * Main.kUgol));
  Text39.setText(sixDecimals(Main.BettaCurrent * Main.kUgol));
  Main.MinValue = 2 * Main.MinValue;
  Main.MaxValue = Main.MaxValue / 2;
  if (Main.RevolutionCount == 1 && !Timing.delaysFromNode) takeDelayOrigin();
  if (Main.RevolutionCount == 2) {
    if (Check10.Value() == 1) retakeReference();
    printExtremes();
    const double m1 = Main.Mass[Main.SelectedObject];
    const double m2 = Main.Mass[Main.SecondObject];
    const double a = Main.RadiusVector[kM1];
    // Kepler's third law for the relative orbit of the pair; printed only,
    // so the measured period stays in Period.
    const double analyticDays = 2 * Main.Pi * std::sqrt(a * a * a / Main.gamma / (m1 + m2)) / Main.SecondsPerDay;
    printAt(Picture1, -9, 6.4, "P1 дни (аналитически)=  " + Str(analyticDays));
    if (!Timing.delaysFromNode) printDelays(false);
  }
  Main.BettaCurrent = 0;
  rearmTimingExtremes();
}

// The element drifts of the ticked rows, one point per pass.
void Form25::drawDriftCurves() {
  const double x = Main.ModelTime / Main.MT;
  if (Check5.Value() == 1)
    ui::plotWherePlaced(Picture2, x, (Main.EksCurrent - Main.EksPrevious) / Main.Z[23], RGB(1, 0, 0));
  if (Check6.Value() == 1)
    ui::plotWherePlaced(Picture2, x, (Main.AlfaPCurrent - Main.AlfaPPrevious) / Main.Z[24], RGB(0, 200, 0));
  if (Check7.Value() == 1)
    ui::plotWherePlaced(Picture2, x, (Main.RadiusVector[kM1] - Main.RefRadius) / Main.MK / Main.Z[25], RGB(250, 0, 0));
  if (Check8.Value() == 1)
    ui::plotWherePlaced(Picture2, x, (Main.Period - Main.PrevPeriod) / Main.Z[26], RGB(0, 0, 250));
}

// Every NC0 passes: years, the pulse rate, the force, the balances of the
// pair and the orbit picture.
void Form25::showOutput() {
  Main.StepCounter = 0;
  Text25.setText(sixDecimals(Main.ModelTime / Main.sekG));
  drawPulseRate();
  Text11.setText(Str(Main.Force(kM2, kM1)));
  Main.SunRadius = distanceOfPair();
  Main.Esys = orbitcheck::pairEnergy(Main.SunRadius);
  Main.MKDsys = relativeAngularMomentum();
  Text41.setText(twelveDecimals(100 * (Main.Esys - Main.E0sys) / Main.E0sys));
  Text42.setText(twelveDecimals(100 * (Main.MKDsys - Main.M0sys) / Main.M0sys));
  drawOrbitPicture();
}

// The bodies in the orbit picture from the origin the display options
// choose, and the centre of mass when "+ ЦМ системы" asks for it. The marks
// of the last output are taken away first, giving back what lay under them,
// and with them, at the first output, those of the start: the crosses
// (unless the centre is no longer asked for, when they stay), then the
// bodies (unless "+ траектории" keeps them).
void Form25::drawOrbitPicture() {
  const double s = Main.ImageScale;
  const bool trails = Check3.Value() == 1;
  const bool centreOfMass = Check4.Value() == 1;
  crossMarks_.moveOn(!centreOfMass);
  bodyMarks_.moveOn(trails);
  startCross_.moveOn(!centreOfMass);
  startBodies_.moveOn(trails);
  for (const int16_t slot : {kM2, kM1, kCentreOfMassSlot}) {
    Main.Xsled[slot] = Main.X[slot];
    Main.Ysled[slot] = Main.Y[slot];
    Main.Zsled[slot] = Main.Z[slot];
  }
  auto mark = [&](int slot, double originX, double originY, double originZ) {
    const double x = Main.Xsled[slot] - originX, y = Main.Ysled[slot] - originY;
    const double z = Main.Zsled[slot] - originZ;
    const double radius = slot == kM1 ? kM1MarkRadius : kM2MarkRadius;
    const int32_t colour = slot == kM1 ? shaded(0, kBrightness, 0, z) : shaded(0, 0, kBrightness, z);
    Picture1.Circle(x / s, y / s, radius, colour);
  };
  {
    const ui::DrawingMarks drawing(bodyMarks_);
    const double cx = Main.Xsled[kCentreOfMassSlot], cy = Main.Ysled[kCentreOfMassSlot],
                 cz = Main.Zsled[kCentreOfMassSlot];
    if (Option1.Value() || Option7.Value()) {
      mark(kM1, cx, cy, cz);
      if (Option7.Value()) mark(kM2, cx, cy, cz);
    } else if (Option2.Value() || Option8.Value()) {
      mark(kM1, 0, 0, 0);
      if (Option8.Value()) mark(kM2, 0, 0, 0);
    } else if (Option6.Value()) {
      mark(kM1, Main.Xsled[kM2], Main.Ysled[kM2], Main.Zsled[kM2]);
    }
  }
  if (centreOfMass) {
    const ui::DrawingMarks drawing(crossMarks_);
    drawCross(Main.Xsled[kCentreOfMassSlot] / s, Main.Ysled[kCentreOfMassSlot] / s, 1, RGB(0, 200, 0));
  }
  markedPlaces_.keep();
}

// Command2_Click "Остановить".
void Form25::Command2_Click() { runs::stopOwnRun(pausedRun_.name()); }

Form25::TwoBodyReads Form25::twoBodyReads() const {
  const ObjectPair pair = ownPair();
  const Table1<double, 13>& masses = HasPairStartData ? PairStartData.Mass : Main.Mass;
  return std::tuple_cat(twobody::runReads(),
                        std::make_tuple(pair.object, pair.second, masses[pair.object], masses[pair.second]));
}

bool Form25::refusedAsOvertaken() const {
  const std::string refusal = pausedRun_.refusal(twoBodyReads(), form25text::kStartRunAgain);
  if (refusal.empty()) return false;
  MsgBox(refusal, form25text::kTitle7mm);
  return true;
}

// Command3_Click "Продолжить": the loop from where it stopped, over what it
// left (refusedAsOvertaken, ownValues).
void Form25::Command3_Click() {
  if (refusedAsOvertaken()) return;
  const auto own = pausedRun_.ownValues();
  const KeepModelStartData keep;
  usePairStartData();
  Main.StopFlag = 0;
  RunTwoBody();
}
