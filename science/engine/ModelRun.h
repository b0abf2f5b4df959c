#pragma once
// ModelRun: a computational experiment of the model window, the part that
// computes. It holds what a run keeps besides the shared state: the
// interaction coefficients read between steps, the stored traces of the
// bodies, the controls read at the last event pump, and the files this run
// writes. The shared tables stay the truth between calls: the run loads its
// working copies from them when it enters the loop and after every event
// pump, and writes them back before every event pump and when it leaves.
//
// The procedures with fixed names (Diffur, DiffurOTO, RunExperiment,
// WriteOrbitRecord, WriteXYZLine) are the model window's procedures; the
// window owns one ModelRun and passes itself as the RunWindow.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/runtime/StepWrites.h"
#include "core/stat/SeriesHeader.h"
#include "core/state/PausedRun.h"
#include "core/state/SharedState.h"
#include "science/engine/Interaction.h"
#include "science/engine/PairKinematics.h"
#include "science/engine/RunWindow.h"
#include "science/engine/TraceHistory.h"

namespace nbody {
struct StageContext;
}

// The shared values that the passes of a model run read before they write
// them, which the run carries from its stop to its next pass: the state
// vector and the bodies, the clock and the calendar it shows its dates in,
// the step and its control, what its start set (the object, the model, the
// speed of gravity, the end year, the scales of the graphs, the masses and
// the constant of gravitation), the measured orbit with its search windows,
// the start energy and momentum, the stored traces, and the law its files'
// headers state with the options of the options window that the passes
// read (the retardation, the pressure law and its coefficients, the pairs
// included, the kinematics and energy options): set there after the stop,
// they wait for the next start as the law's numbers do. Not among them:
// what the loop takes anew as it goes on (the window's boxes, among them
// the offset of the graphs), the tables each step writes before it reads
// them, and the files the run writes, which its start names.
// The model run as a refusal of another window's "Продолжить" names it.
inline constexpr const char* kModelRunName = "шел расчет модели (форма 2)";

inline auto modelRunReads() {
  MainModule& m = Main;
  return std::forward_as_tuple(
      m.StateVector, m.AccelerationX, m.AccelerationY, m.AccelerationZ, m.X, m.Y, m.Z, m.VX, m.VY, m.VZ, m.JD,
      m.EphemerisJD, m.ModelTime, m.ElapsedTime, m.PrevRevolutionTime, m.LastHistoryTime, m.CalendarMode,
      m.DayStartHour, m.Step, m.PrevStep, m.P00, m.NC0, m.StepDivisor, m.StepReductionState, m.SelectedObject,
      m.BodyNumber, m.ModelMode, m.ForceModel, m.DE405ImitatorFlag, m.TestMode, m.TimeDirection, m.FiniteVgrFlag, m.Vgr,
      m.DistanceExponent, m.EndYear, m.MdAlfa, m.MT, m.Mx, m.Period, m.RelativeLongitude, m.PreviousStepLongitude,
      m.FollowedRelativeZ, m.AlfaPCurrent, m.AlfaUCurrent, m.BettaCurrent, m.EksCurrent, m.AlfaPPrevious,
      m.AlfaUPrevious, m.BettaPrevious, m.EksPrevious, m.RefRadius, m.dAlfa, m.RadiusVector, m.MinValue, m.MaxValue,
      m.PrevDistance, m.NodeMeasuredFlag, m.InPerihelionWindow, m.RevolutionCount, m.PrevPeriod, m.PerihelionWindowLow,
      m.PerihelionWindowHigh, m.AphelionWindowLow, m.AphelionWindowHigh, m.NodeWindowLow, m.NodeWindowHigh,
      m.DescendingNodeWindowLow, m.DescendingNodeWindowHigh, m.E0sys, m.M0sys, m.SystemMass, m.HistoryPoints,
      m.PositionHistoryX, m.PositionHistoryY, m.PositionHistoryZ, m.PositionHistoryTime, m.Mass, m.gamma, m.kodDX,
      m.kodPgr, m.kPgr1, m.kPgr2, m.PairIncluded, m.EveryStageKinematicsFlag, m.JerkKinematicsFlag, m.ShortLWFlag,
      m.PreciseEnergyFlag, m.InstantCentreOfMassFlag);
}
using ModelRunReads = decltype(modelRunReads());

class ModelRun {
 public:
  // --- Right-hand sides (one Runge-Kutta stage) ---
  // Diffur: classical right-hand side with a finite speed of gravity.
  // Reads:    StateVector (the stage), StageOffset, ModelTime, AccelerationX/Y/Z,
  //           Step, the interaction read at the last pass (gamma, Vgr, Mass,
  //           PairIncluded, DistanceExponent, FiniteVgrFlag, kodDX, kodPgr,
  //           kPgr1, kPgr2, the kinematics flags)
  // Returns:  StateDerivative (velocities, accelerations m/s²); with "текст
  //           теста" also X..VZ of the stage, the pair tables, TextLines and
  //           the snapshot for the test bench in DE405SumX..VZ
  // Notes:    The source acts from its trace: DX1 along the present velocity,
  //           DX2 along velocity and acceleration, DX3 from the stored
  //           positions interpolated on their real times; two iterations of
  //           T = R / Vgr. Forces by vector algebra, −F·r/R. Under a law of
  //           gravity pressure (kodPgr ≠ 0 with a finite speed of gravity)
  //           StageCounter counts the stage, the pair kinematics of the stage
  //           are found in the shared tables (PairKinematics.h) and the law
  //           gives each ordered pair its force (PressureLaws.h).
  void Diffur();
  // DiffurOTO: relativistic right-hand side, first post-Newtonian pair
  // accelerations with Vgr in place of the speed of light; no retardation.
  // Reads StateVector, gamma, Mass, PairIncluded, Vgr; returns StateDerivative.
  void DiffurOTO();

  // --- Start of a run ---
  // A base step P00 (seconds) that a run can take: above 0.
  static bool isRunnableBaseStep(double seconds);
  // Whether a base step taken from the Julian Day in the direction of time
  // (1 or -1) leaves the model on a date the date procedures can name
  // (isNameableJulianDay), so that the run can show it and test it against
  // its end year. A longer step carries the date out of the calendar at
  // once; how long a step may be depends on the date it is taken from.
  static bool keepsTheDateNameable(double seconds, double fromJulianDay, int timeDirection);
  // The followed orbit's start values from its start elements
  // (StartElements of SelectedObject: AlfaPCurrent, AlfaUCurrent in degrees,
  // BettaCurrent, EksCurrent, RadiusVector), the least and greatest
  // distance, the centre of the orbit (SecondObject: 15 the origin, 0 the
  // Sun with "Xsol=0", 3 the Earth with "Xzem=0") and the four search
  // windows of half-width dAlfa. The first revolution's values, which the
  // drifts are measured from, are cleared: none is measured yet.
  void prepareOrbitTracking(bool sunCentre, bool earthCentre);
  // The records of the stored traces beyond the present one (HistoryPoints)
  // at the speed of gravity vgr (m/s) and the base step (s): five
  // light-hours back at vgr, at least 2.
  // Notes:    a count beyond the 16-bit range throws RuntimeError(Overflow).
  static int16_t tracePoints(double vgr, double step);
  // Records the series file is expected to hold (its count line): three per
  // expected revolution over the years of the run, with "dEsys, dMsys, %"
  // 1.1 times the expected output passes, and 32000 for Mercury (body 1).
  // Given:    the years from the start year to the end year, the period of
  //           the body (days), the base step (s), the steps per output pass
  //           NC0, the body whose series it is
  // Returns:  a whole number, which may lie beyond the count line's 32 bits
  //           (fitsRecordCount), or be no number (a zero step or NC0)
  struct RecordCountInputs {
    double years = 0, periodDays = 0, step = 0, outputSteps = 0;
    bool energyBalance = false;
    int body = 0;
  };
  static double expectedRecords(const RecordCountInputs& in);
  // Whether a number of records fits the count line (32 bits).
  static bool fitsRecordCount(double records);
  // expectedRecords of the run set up: EndYear, StartYear, Period, P00,
  // NC0, BodyNumber; a count beyond 32 bits throws RuntimeError(Overflow).
  static int32_t expectedRecordCount(bool energyBalance);

  // Bodies, state vector and start quantities.
  // Puts every body back on its initial data with the system velocity and
  // the direction of time and with no accelerations of a last step,
  // measures the followed body from the centre of its orbit there
  // (FollowedRelativeZ: the side of the ecliptic it starts on), fills the
  // stored traces (kodDX = 3), the state vector, E0sys, M0sys, SystemMass
  // and the centre of mass, with no balance yet (Esys and MKDsys 0); under
  // a law of gravity pressure the pair kinematics of the start state.
  // Reads:    X0..VZ0, VXsys..VZsys (km/s), TimeDirection, ObjectIncluded,
  //           PairIncluded, Mass, gamma, Vsv, Vgr, P00, kodDX, ModelMode,
  //           SelectedObject, SecondObject, PreciseEnergyFlag
  // Given:    energyBalance: "dEsys, dMsys, %" is ticked
  // Notes:    A history longer than the 16-bit range, or a zero P00 or Vgr
  //           with DX3, raises a RuntimeError for the start's trap.
  void setUpBodies(RunWindow& window, bool energyBalance);

  // --- The run loop ---
  // RunExperiment: continues the run from the shared state until a stop
  // request at an output pass, the end year, no window left, a failure of
  // the DE405 imitator, a file of the run that the system refused to write
  // (the run goes back to where the output pass began and shows one message
  // naming the file and the reason, title "Celvan7"), or an error ("Ошибка
  // решения уравнений", title "Celvan7mmm"). Either of the last two also
  // ends a running plan. A model run
  // integrates (ModelMode 1); an imitator run takes the positions of each
  // pass from New0, JPL0 or DE405. Test mode evaluates the test criterion
  // instead.
  void RunExperiment(RunWindow& window);

  // Reads the window's controls, the interaction (masses, pairs, speed of
  // gravity, retardation variant, model) and the stored traces from the
  // shared state. The loop does it when it enters and after every event
  // pump; a single right-hand-side call outside a run needs it first.
  void readPassState(RunWindow& window);

  // "Продолжить" with the direction of time chosen now (+1 or −1): when it
  // differs from TimeDirection, every velocity of the state vector and M0sys
  // change sign; then TimeDirection := direction.
  void chooseTimeDirection(int direction);

  // --- Result files ---
  // A run writes only into the files its start named (paths relative to
  // the program folder, as RecordFilePath and FilePath hold them), for as
  // long as it goes on ("Продолжить", "NC0 шагов"): the run keeps them and
  // its file numbers here, so that a path, file number or name that another
  // window puts into the shared state meanwhile (a shift file read, a
  // file number typed) never moves its output. A file the start did not
  // name gets nothing: a box ticked during the run names no file of it.
  // Whether the run has a series and a coordinate file of its own.
  bool writesOrbitSample() const { return !orbitSampleFile_.empty(); }
  bool writesTrajectory() const { return !trajectoryFile_.empty(); }
  // Forgets the files of the run before (a start names its own next).
  void forgetResultFiles();
  // The files a start names (paths as RecordFilePath and FilePath hold
  // them, "" for none), each made anew with its header, all of them or
  // none: when the system refuses one, every old file stays as it was, the
  // files of the run before stay this run's, and RunFileRefused names the
  // file refused. Then the run writes into these.
  struct ResultFiles {
    std::string orbitSample;  // with the energy records when energyBalance
    bool energyBalance = false;
    std::string testPlan;  // its header written when testPlanHeader
    bool testPlanHeader = false;
    std::string trajectory;
  };
  void makeResultFiles(const ResultFiles& files);
  // Header and count line of the orbit-parameter series at `path`, which
  // the run's orbit and energy records then go to; the run rewrites the
  // count line with the number of records written whenever its loop ends.
  // A series into a plan's folder also records its end year, masses and
  // plan, and how the run ended (core/stat/SeriesHeader.h).
  void writeOrbitSampleHeader(const std::string& path, bool energyBalance);
  // The four header lines that writeOrbitSampleHeader writes now.
  static std::vector<std::string> orbitSampleHeaderLines(bool energyBalance);
  // Header of the coordinate file at `path`, which the run's coordinate
  // lines then go to.
  void writeTrajectoryHeader(const std::string& path);
  // The test-plan result file of a plan run "по тесту", whose header the
  // plan's first run writes: the criterion of the experiment goes there.
  void keepTestPlanResultFile(const std::string& path) { testPlanFile_ = path; }
  // Header and factor lines of the test-plan result file kept, for the
  // plan in force (core/stat/TestPlanResultFile.h).
  void writeTestPlanHeader();
  // WriteOrbitRecord: one record of the series (the perihelion and node
  // longitudes made continuous against the JPL0 theory, or the energy
  // percentages with "dEsys, dMsys, %"), appended to the run's series.
  void WriteOrbitRecord();
  // WriteXYZLine: one line of the coordinate file, appended to the run's
  // coordinate file.
  void WriteXYZLine();

 private:
  static void clearFirstRevolution();
  nbody::Interaction interaction_;
  nbody::TraceHistory history_;
  RunControls controls_;
  double integratedStep_ = 0;      // step of the last Runge-Kutta step, s
  double endYearJulianDay_ = 0;    // JD at which the end year is passed
  double dayOfZeroElapsedTime_ = 0;  // JD at which ElapsedTime was 0
  // The files of this run (empty: none named) and the file numbers of
  // their last opening.
  std::string orbitSampleFile_;    // series whose header this run wrote
  std::string trajectoryFile_;     // coordinate file whose header it wrote
  std::string testPlanFile_;       // test-plan result file of its plan
  int16_t orbitSampleHandle_ = 0;
  int16_t trajectoryHandle_ = 0;
  int16_t testPlanHandle_ = 0;
  // The run as it stood where the output pass now running began (after the
  // last output pass, or where the loop was entered), and the records the
  // pass has appended to its files since. A pass that the system refused a
  // record of is taken back to it whole, the records it wrote before the
  // refusal too: the run stands where that pass began, so that going on
  // runs the pass again and writes each of its records once.
  runs::ReadsOf<ModelRunReads>::Kept passStart_{};
  StepWrites passWrites_;
  // The balance of energy and angular momentum the last output pass found
  // (J, kg·m²/s), where the output pass now running began: the next
  // coordinate line prints it, so a pass taken back takes back its own.
  struct Balance {
    double Esys = 0, MKDsys = 0, KineticEnergy = 0;
  };
  Balance balanceAtPassStart_;
  // The rates of the pair kinematics kept at the last step come from a
  // difference over a step of this run (not from the start), so that rates
  // of rates may be taken from them.
  bool kinematicsRatesKnown_ = false;
  // The kinematics of a law of gravity pressure and whether their rates
  // were known, where the output pass now running began (kept with
  // passStart_, in members of the run, so that keeping them allocates
  // nothing).
  runs::ReadsOf<nbody::LawKinematicsCarried>::Kept lawKinematicsAtPassStart_{};
  bool kinematicsRatesKnownAtPassStart_ = false;
  // A stage of rungeKuttaStep is being evaluated that a later stage of the
  // same step follows.
  bool laterStageFollows_ = false;

  // Loop
  void runPasses(RunWindow& window);
  bool pass(RunWindow& window);
  bool outputPass(RunWindow& window);
  void endRun(RunWindow& window, seriesheader::RunState how);
  void keepPassStart();
  void goBackToPassStart(RunWindow& window);
  void writeSharedTables();
  void loadHistoryFromShared();
  void publishHistory();
  void publishPairTables();
  void requireValidRunParameters() const;
  void computeEndYearBoundary();
  bool endYearPassed() const;
  bool passesEndYear(double julianDay) const;
  bool passEndsWithOutput() const;
  bool endYearWithinNextOutputPass() const;

  // Motion
  void moveByModel(RunWindow& window);
  void rungeKuttaStep();
  void evaluateStage();
  void unpackState();
  void shiftToOrigin();
  void chooseOrbitCentre();
  void advanceClock();
  void pushHistory();
  nbody::StageContext stageContext(double stageTime) const;
  nbody::StageContext beginStage(double*& acceleration) const;

  // Orbit tracking and step control
  void trackOrbit(RunWindow& window);
  void measureNode(RunWindow& window);
  void controlStep(RunWindow& window);
  void measurePassage(RunWindow& window);
  void reduceStepAtSeam();
  bool revolutionCompleted(double longitude, double previous) const;
  double reducedStep() const;

  // Imitators: the positions of the pass from a theory or from DE405;
  // false when the DE405 evaluation failed and the run ends.
  bool imitateMotion();
  void followElementTheory();
  bool followDE405Ephemeris();

  // Force-law state between steps (laws of gravity pressure): the pair
  // kinematics measured after every model step, and primed from the start
  // state when a run starts.
  void keepPairKinematics();
  void primePairKinematics();

  // Output pass
  // The balance of energy and angular momentum of an output pass, shown
  // when the pass draws.
  void balanceEnergy(RunWindow& window, bool draw);
  void evaluateTestCriterion();

  // Start
  void resetBodies();
  void fillHistory();
  void fillStateAndSums();
  void addPreciseEnergy();

  // "текст теста"
  void writeGravityTestLines();
  void keepSnapshotForTestBench();

  // Files
  void rewriteRecordCount(seriesheader::RunState how);
  // What the headers of the result files hold, printed into a file number.
  static std::function<void(int)> orbitSampleHeader(bool energyBalance);
  static std::function<void(int)> trajectoryHeader();
  static std::function<void(int)> testPlanHeader();
};
