// The start of a computational experiment, the part that computes: the
// followed orbit's start values and search windows, the bodies on their
// initial data, the stored traces, the state vector, the start energy and
// angular momentum, and the expected number of records.
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Constants.h"
#include "core/coordinates/Coordinates.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/RuntimeError.h"
#include "core/state/BodyState.h"
#include "core/state/SharedState.h"
#include "science/engine/ModelRun.h"
#include "science/engine/RunGeometry.h"

using namespace nbody;

namespace {

// Light-hours over which the stored traces reach back: gravity from five
// light-hours away (beyond Neptune's distance from the Sun) at the speed
// of light.
constexpr double kHistoryReachLightSeconds = 5 * 3600;

// Factor of the search windows' half-width dAlfa: the windows reach dAlfa
// to either side of the start longitudes. It is the run's own constant; the
// plan constants of the regression are no part of a run.
constexpr double kSearchWindowFactor = 1.0;

// The expected records of a series: three per revolution of the body over
// the years of the run; with the energy check 1.1 per output pass;
// Mercury's series are counted 32000 whatever the run.
constexpr double kRecordsPerRevolution = 3;
constexpr double kRecordsPerEnergyPass = 1.1;
constexpr int kMercury = 1;
constexpr double kMercuryRecords = 32000;

}  // namespace

void ModelRun::prepareOrbitTracking(bool sunCentre, bool earthCentre) {
  const int s = Main.SelectedObject;
  Main.AlfaPCurrent = Main.kUgol * Main.StartElements(1, s);
  Main.AlfaUCurrent = Main.kUgol * Main.StartElements(2, s);
  Main.BettaCurrent = Main.StartElements(3, s);
  Main.EksCurrent = Main.StartElements(4, s);
  Main.RadiusVector[s] = Main.StartElements(5, s);
  Main.MinValue = (1 - Main.EksCurrent) * Main.RadiusVector[s];
  Main.MaxValue = (1 + Main.EksCurrent) * Main.RadiusVector[s];
  clearFirstRevolution();

  Main.X[15] = Main.Y[15] = Main.Z[15] = 0;
  Main.SecondObject = 15;
  if (sunCentre) Main.SecondObject = 0;
  if (earthCentre) Main.SecondObject = 3;

  const double w = Main.dAlfa * kSearchWindowFactor;
  Main.PerihelionWindowHigh = belowFullTurn(Main.AlfaPCurrent + w);
  Main.PerihelionWindowLow = notNegative(Main.AlfaPCurrent - w);
  Main.NodeWindowHigh = belowFullTurn(Main.AlfaUCurrent + w);
  Main.NodeWindowLow = notNegative(Main.AlfaUCurrent - w);
  Main.AphelionWindowHigh = belowFullTurn(Main.AlfaPCurrent + 180 + w);
  Main.AphelionWindowLow = belowFullTurn(Main.AlfaPCurrent + 180 - w);
  Main.DescendingNodeWindowHigh = belowFullTurn(Main.AlfaUCurrent + 180 + w);
  Main.DescendingNodeWindowLow = belowFullTurn(Main.AlfaUCurrent + 180 - w);
}

// The drifts are measured from the first revolution's values, which the
// run sets as that revolution ends; until then the node's drift and the
// period's counts from zero, as in a program just started, whatever an
// orbit check or an earlier run left in these shared values.
void ModelRun::clearFirstRevolution() {
  Main.AlfaPPrevious = 0;
  Main.AlfaUPrevious = 0;
  Main.BettaPrevious = 0;
  Main.EksPrevious = 0;
  Main.RefRadius = 0;
  Main.PrevPeriod = 0;
}

double ModelRun::expectedRecords(const RecordCountInputs& in) {
  if (in.body == kMercury) return kMercuryRecords;
  if (in.energyBalance)
    return Fix(in.years * kRecordsPerEnergyPass * astro::kDaysPerJulianYear * astro::kHoursPerDay *
               astro::kSecondsPerHour / in.step / in.outputSteps);
  return Fix(in.years * kRecordsPerRevolution * astro::kDaysPerJulianYear / in.periodDays);
}

bool ModelRun::fitsRecordCount(double records) {
  return records >= std::numeric_limits<int32_t>::min() && records <= std::numeric_limits<int32_t>::max();
}

int32_t ModelRun::expectedRecordCount(bool energyBalance) {
  const double records = expectedRecords({static_cast<double>(Main.EndYear) - Main.StartYear, Main.Period, Main.P00,
                                          static_cast<double>(Main.NC0), energyBalance, Main.BodyNumber});
  if (!fitsRecordCount(records)) throw RuntimeError(ErrorCode::Overflow, "expected records beyond 32 bits");
  return static_cast<int32_t>(records);
}

void ModelRun::setUpBodies(RunWindow& window, bool energyBalance) {
  window.eraseBodyMarkers();
  resetBodies();
  if (Main.kodDX == 3) {
    fillHistory();
    window.showHistoryLength();
  }
  if (Main.SelectedObject != 0) {
    RelativeEclipticPosition(static_cast<int16_t>(Main.SecondObject), static_cast<int16_t>(Main.SelectedObject));
    // The side of the ecliptic the followed body starts on, from its start
    // position: the tracking takes the first change of side for a node. The
    // place where the run before ended says nothing about this run.
    Main.FollowedRelativeZ = Main.PairDZ(Main.SecondObject, Main.SelectedObject);
  }
  fillStateAndSums();
  // No balance of this run is made yet: the coordinate lines before its
  // first one (every line without "dEsys, dMsys, %") carry 0, not what the
  // run before or another window's orbit check left.
  Main.Esys = Main.MKDsys = 0;
  if (Main.ModelMode == 1 && Main.kodPgr != 0) primePairKinematics();
  if (!energyBalance) return;
  if (Main.PreciseEnergyFlag == 1) addPreciseEnergy();
  window.showStartEnergy();
}

// Every body back on its initial data, with the system velocity (km/s) and
// the direction of time in its velocity; the pair geometry of the new
// positions and the step-start quantities of the force laws cleared. No
// step of this run is made yet, so there are no accelerations of a last
// step (the retarded traces and the laws read them): the first step meets
// zero, as in the first run of the program, and not what the run before
// left at its end.
void ModelRun::resetBodies() {
  const Vector3 systemVelocity = 1000 * Vector3{Main.VXsys, Main.VYsys, Main.VZsys};
  for (int i = 0; i <= Main.LastObjectIndex; ++i) {
    const BodyState start = startState(i);
    setCurrentState(i, {start.position, Main.TimeDirection * (systemVelocity + start.velocity)});
    Main.Xsled[i] = Main.X[i];
    Main.Ysled[i] = Main.Y[i];
    Main.Zsled[i] = Main.Z[i];
  }
  Main.AccelerationX.fill(0);
  Main.AccelerationY.fill(0);
  Main.AccelerationZ.fill(0);
  for (int i = 0; i <= Main.LastObjectIndex; ++i)
    for (int k = 0; k <= Main.LastObjectIndex; ++k)
      if (k != i) measurePresentPair(i, k);
  for (int i = 0; i <= Main.LastObjectIndex; ++i) {
    for (int k = 0; k <= Main.LastObjectIndex; ++k) {
      if (k == i) continue;
      Main.StepStartSourceRadialVelocity(i, k) = 0;
      Main.StepStartTargetRadialVelocity(i, k) = 0;
      Main.SourceRadialAcceleration(i, k) = 0;
      Main.TargetRadialAcceleration(i, k) = 0;
    }
  }
}

int16_t ModelRun::tracePoints(double vgr, double step) {
  const int16_t n = CInt(Main.Vsv * kHistoryReachLightSeconds / vgr / step);
  return n < 2 ? int16_t{2} : n;
}

// The stored traces reach five light-hours back at the speed of gravity:
// HistoryPoints + 1 records, P00 apart, extrapolated backwards along the
// start velocities (at least 3 records; a count beyond the 16-bit range is
// an overflow error).
void ModelRun::fillHistory() {
  const int16_t n = tracePoints(Main.Vgr, Main.P00);
  Main.HistoryPoints = n;
  for (auto* table : {&Main.PositionHistoryX, &Main.PositionHistoryY, &Main.PositionHistoryZ,
                      &Main.HistorySnapshotX, &Main.HistorySnapshotY, &Main.HistorySnapshotZ})
    table->redim(kBodyCount - 1, n);
  Main.PositionHistoryTime.redim(n);
  Main.HistorySnapshotTime.redim(n);
  history_.resize(n);
  double x[kBodyCount], y[kBodyCount], z[kBodyCount];
  for (int j = 0; j <= n; ++j) {
    for (int i = 0; i < kBodyCount; ++i) {
      x[i] = Main.PositionHistoryX(i, j) = Main.X[i] - Main.P00 * Main.VX[i] * j;
      y[i] = Main.PositionHistoryY(i, j) = Main.Y[i] - Main.P00 * Main.VY[i] * j;
      z[i] = Main.PositionHistoryZ(i, j) = Main.Z[i] - Main.P00 * Main.VZ[i] * j;
    }
    Main.PositionHistoryTime[j] = Main.ModelTime - Main.P00 * j;
    history_.setRecord(j, Main.PositionHistoryTime[j], x, y, z);
  }
  Main.LastHistoryTime = Main.ModelTime;
}

// The state vector of bodies 0..b (b = 10 in a model run, 9 for an
// imitator), and over the included ones the start kinetic energy, the
// angular momentum about the Sun, the total mass and the mass moments
// (slot 16 positions, slot 17 velocities).
void ModelRun::fillStateAndSums() {
  const int last = Main.ModelMode == 1 ? 10 : 9;
  Main.BodyNumber = last;
  Main.E0sys = Main.SystemMass = 0;
  for (int l = 0; l <= last; ++l) {
    const double values[6] = {Main.X[l], Main.Y[l], Main.Z[l], Main.VX[l], Main.VY[l], Main.VZ[l]};
    for (int m = 0; m < 6; ++m) Main.StateVector[l + m * kBodyCount] = values[m];
    measurePresentPair(0, l);
    Main.SunDistance[l] = Main.PairDistance(0, l);
    Main.Speed[l] = std::sqrt(Main.VY[l] * Main.VY[l] + Main.VX[l] * Main.VX[l] + Main.VZ[l] * Main.VZ[l]);
    const double weight = Main.ObjectIncluded[l] * Main.Mass[l];
    Main.E0sys += weight * Main.Speed[l] * Main.Speed[l] / 2;
    Main.SystemMass += weight;
  }
  Main.M0sys = angularMomentumAbout(0, 0, last);
  sumMassMoments(last);
}

// The precise start energy: the planets' mutual potential energy added
// (the Sun left out), the centre of mass into slot 14 and the angular
// momentum taken about it.
void ModelRun::addPreciseEnergy() {
  const int last = Main.BodyNumber;
  Main.E0sys += planetPairPotential(last);
  centreOfMassFromMoments();
  Main.M0sys = angularMomentumAbout(14, 0, last);
}
