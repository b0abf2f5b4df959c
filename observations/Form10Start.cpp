// Form10's run: the input check, "Начать", and the run control
// "Остановить", "Продолжить", "Сделать 1 шаг".
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TypedValue.h"
#include "core/state/PausedRun.h"
#include "core/state/RunWorkingValues.h"
#include "core/state/SharedState.h"
#include "core/theory/PlanetPerturbationSeries.h"
#include "core/time/TimeConstants.h"
#include "core/time/TimeScales.h"
#include "observations/Form10.h"
#include "observations/Form10Texts.h"
#include "observations/Form13.h"

namespace {

constexpr int kEarth = 3;
constexpr int kLastObject = 11;
// The longest pause between passes, milliseconds: the pause holds the
// whole program, which answers no button meanwhile ("Сделать 1 шаг" serves
// a slower pace).
constexpr double kLongestPauseMs = 10000;
// The scales of the plots (years, degrees, arc seconds or thousand km per
// picture unit) lie from a millionth to a million: beyond them a plot
// lies within one pixel or off every picture.
constexpr double kSmallestScale = 1e-6;
constexpr double kLargestScale = 1e6;
// The plots' offset lies within a thousand picture units (the result
// picture is 48 high); the filter's limit within 10^9 thousand km (some
// 6700 au) or arc seconds (some 800 turns), beyond which it passes every
// deviation. The observer's longitude is east or west of Greenwich, in
// either count, and the latitude within the poles.
constexpr double kLargestPlotOffset = 1000;
constexpr double kLargestFilterLimit = 1e9;
constexpr double kLargestLongitude = 360;
constexpr double kLargestLatitude = 90;

// A scale of the plots, typed in its box.
double typedScale(const ui::TextBox& box, const char* caption) {
  return typedWithin(box.Text(), caption, kSmallestScale, kLargestScale);
}

bool refuse(const char* message) {
  MsgBox(message, form10text::kRunTitle);
  return false;
}

}  // namespace

// Every box is read against the range of its quantity: one beyond it (or
// no number) is refused before anything is computed with it, naming the box
// and the range.
Form10::RunInputs Form10::readRunInputs(const RunInputs* inForce) const {
  using namespace form10text;
  RunInputs in = inForce != nullptr ? *inForce : RunInputs{};
  const TypedRunBoxes boxes(inForce != nullptr);
  boxes.take(in.step, [&] {
    return typedWithin(Text18.Text(), kStepBox, timeconst::kShortestDayStep, timeconst::kLongestDayStep);
  });
  boxes.take(in.pauseMs, [&] { return typedWithin(Text17.Text(), kPauseBox, 0, kLongestPauseMs); });
  boxes.take(in.MT, [&] { return typedScale(Text6, kTimeScaleBox); });
  boxes.take(in.MAlfa, [&] { return typedScale(Text19, kAngleScaleBox); });
  boxes.take(in.MdAlfa, [&] { return typedScale(Text20, kDeviationScaleBox); });
  boxes.take(in.Mx, [&] { return typedScale(Text49, kDistanceScaleBox); });
  boxes.take(in.plotOffsetY, [&] {
    return static_cast<float>(typedWithin(Text53.Text(), kPlotOffsetBox, -kLargestPlotOffset, kLargestPlotOffset));
  });
  // What decides which epochs count and how they are counted is the run's
  // from its start: a pass reads again only the boxes above.
  if (inForce != nullptr) return in;
  boxes.take(in.filterLimit,
             [&] { return typedWithin(Text50.Text(), kFilterBox, -kLargestFilterLimit, kLargestFilterLimit); });
  boxes.take(in.leastAltitude, [&] { return typedNumber(Text46.Text(), kLeastAltitudeBox); });
  boxes.take(in.greatestSunAltitude, [&] { return typedNumber(Text48.Text(), kSunAltitudeBox); });
  in.countsLongitude = Check11.Value() == 1;
  in.countsLatitude = Check12.Value() == 1;
  return in;
}

bool Form10::runInputsRefused() const {
  return !withErrorTrap(form10text::kBadData, form10text::kRunTitle, [this] { readRunInputs(); });
}

// True when the kept-records copy of this run would be the very file the
// run reads.
bool Form10::keptCopyWouldReplaceSource(const std::string& keptPath) const {
  if (Check22.Value() != 1 || tableSourceChosen()) return false;
  std::error_code error;
  const std::filesystem::path kept = std::filesystem::weakly_canonical(keptPath, error);
  const std::filesystem::path source = std::filesystem::weakly_canonical(observatoryFilePath_, error);
  return kept == source;
}

Form10::KeptBeforeInputs Form10::keptBeforeInputs() {
  Form13& plan = form13();
  return KeptBeforeInputs({this, &plan}, Main, Stat, inputs_, GoodFilePath, runReports_, runCalendarMode,
                          runDayStartHour, precessionRate_, plan.VXsys, plan.VYsys, plan.VZsys, plan.PerturbationPlan,
                          plan.PlannedPerturber, plan.PlanBoxesRead);
}

void Form10::ReadObservationInputs() {
  Main.StopFlag = 1;
  int object = 0;
  RunInputs in;
  double observerL = 0, observerB = 0;
  int endYear = 0;
  std::string keptPath;
  RunReports reports;
  const bool read = withErrorTrap(form10text::kBadData, form10text::kRunTitle, [&] {
    object = typedWholeWithin(Text1.Text(), form10text::kObjectBox, 0, kLastObject);
    in = readRunInputs();
    observerL = typedWithin(Text24.Text(), form10text::kLongitudeBox, -kLargestLongitude, kLargestLongitude);
    observerB = typedWithin(Text25.Text(), form10text::kLatitudeBox, -kLargestLatitude, kLargestLatitude);
    endYear = typedRoundedWithin(Text65.Text(), form10text::kEndYearBox, std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max());
    // The numbers that name the files of the run (the report files, the
    // kept-records copy): one that can name no file is refused before
    // anything is written.
    observationFileNumber();
    keptPath = keptRecordsPath(object);
    reports = runReports(object);
  });
  if (!read) return;

  if (tableSourceChosen() && Option4[0].Value()) return static_cast<void>(refuse(form10text::kChooseTable));
  if (!tableSourceChosen() && Option9[0].Value()) return static_cast<void>(refuse(form10text::kChooseObservatory));
  if (tableSourceChosen()) {
    const std::string refusal = tableRunRefusal(object);
    if (!refusal.empty()) return static_cast<void>(refuse(refusal.c_str()));
  }
  if (object == kEarth) return static_cast<void>(refuse(form10text::kEarthNotObserved));
  if (Check27.Value() == 1 && !hasPlanetPerturbationSeries(object))
    return static_cast<void>(refuse(form10text::kNoPerturbationSeries));
  if (keptCopyWouldReplaceSource(keptPath)) {
    MsgBox(std::string(form10text::kKeptCopyIsSource) + "\r\n" + keptPath, form10text::kRunTitle);
    return;
  }

  const bool dated = withErrorTrap(form10text::kBadDate, form10text::kTitle, [this] { convertDateBoxes(); });
  if (!dated || Main.DateErrorFlag == 1) return;

  Main.StopFlag = 0;
  Main.SelectedObject = object;
  GoodFilePath = keptPath;
  runReports_ = reports;
  inputs_ = in;
  Main.ObsL = observerL;
  Main.ObsB = observerB;
  Main.X[15] = 0;
  Main.Y[15] = 0;
  Main.Z[15] = 0;
  runCalendarMode = Main.CalendarMode;
  runDayStartHour = Main.DayStartHour;
  Main.JD0 = Main.JD;
  Main.StartDay = Main.CalendarDay;
  Main.StartMonth = Main.CalendarMonth;
  Main.StartYear = Main.CalendarYear;
  Main.EndYear = endYear;
  Form13& plan = form13();
  plan.requestPlanBoxesRead();
  if (!plan.PlanBoxesRead) Main.StopFlag = 1;
}

// Command1_Click "Начать": the inputs checked, the counters, sums and
// histogram cleared, the report files begun, and the loop entered at the
// start epoch. An observatory run needs the file of the observatory on
// view open, and opened again after a run was stopped or ended by an
// error, which left it inside. The run takes
// from the plan window the velocity of the Solar System and the plan over
// the perturbations with its coefficients (reductionChoices), and with
// "План" the orbit from the plan's levels: it is refused when that window
// is not on the screen to hold the values the user set there, and when
// its levels do not hold what the run would take them for, and when its
// report files cannot be begun. A refused start reads nothing of the file:
// it leaves everything its inputs were read into as it was, the stop flag
// too, so that "Начать" runs once the input or the disk is mended.
void Form10::Command1_Click() {
  if (refusedForUnreadObservatoryFile()) return;
  // What the start sets counts as the run's own to the other stopped runs.
  const runs::GoingAhead starting(pausedRun_.name());
  if (!tableSourceChosen() && fileLeftInside_) {
    MsgBox(openFileAgain(), form10text::kReopenTitle);
    return;
  }
  if (refusedForClosedPlanWindow(form10text::kPlanWindowClosedAtStart, form10text::kRunTitle)) return;
  KeptBeforeInputs asLeft = keptBeforeInputs();
  startRunFromFreshScratch();
  ReadObservationInputs();
  if (putBackIfRefused(asLeft, [this] { return startRefusal(); })) return;
  // Pressed while the window's run goes, the start ends that course and
  // starts afresh from the file's first record, not from where the going
  // run stands in it.
  if (pausedRun_.isGoing() && !tableSourceChosen() && !observatoryFileReopened()) {
    asLeft.putBack();
    return;
  }
  if (!writeRunFileHeaders()) {
    asLeft.putBack();
    return;
  }
  asLeft.goesAhead();
  startWork_.keep();
  leaveStoppedExperiment();
  Stat.RunIndex = 0;
  for (int p = 1; p <= 9; ++p) Stat.RunValues(p, 0) = Stat.ZeroLevels[p];
  clearRunStatistics();
  Main.DateErrorFlag = 0;
  Main.JD = Main.JD0 - inputs_.step;
  jdWhole_ = static_cast<long>(Fix(Main.JD));
  jdFraction_ = Main.JD - jdWhole_;
  if (Check21.Value() == 1) histogram.prepare(inputs_.filterLimit);
  drawFilterLimits();
  ReduceObservations();
}

// Command4_Click "Остановить": the running loop ends after its pass.
void Form10::Command4_Click() { runs::stopOwnRun(pausedRun_.name()); }

Form10::RunReads Form10::runReads() const {
  return RunReads{Main.SelectedObject,
                  Main.ObsL,
                  Main.ObsB,
                  Main.JD0,
                  Main.StartYear,
                  Main.EndYear,
                  Main.DateErrorFlag,
                  Main.Mass[11],
                  Main.Mass[13],
                  Main.PlanetPerturbationCoefficients,
                  Main.MoonPerturbationCoefficients,
                  Main.PerturberFirst,
                  Main.PerturberSecond,
                  Stat.RunIndex,
                  observedFile(),
                  tableInWorkbook()};
}

// Refused, in this order: a refused control changed since the stop; the
// source switched by an observatory chosen since (but the run's own file
// chosen back after a stop inside it); an experiment whose plan is no
// longer in force; what another run or a set-back changed of the reads. An
// observatory's file that a stop left inside is opened again (the
// observatory chosen again) before "Начать" starts over it.
bool Form10::refusedAsOvertaken() const {
  const bool fileLeftInside = !tableSourceChosen() && fileLeftInside_;
  const std::string wayOn =
      fileLeftInside ? wayToOpenTheFileAgain() + " " + form10text::kThenStart : std::string(form10text::kStartAgain);
  const bool ranToItsEnd = pausedRun_.ranToItsEndLast();
  std::string refusal = duringRun_.goingOnRefusal(ranToItsEnd, wayOn);
  if (refusal.empty() && !pausedRun_.isGoing() && pausedRun_.hasRunToGoOn() && observatoryChoiceSwitchedSource())
    refusal = runs::goingOnRefusal(form10text::kObservatoryChosen, ranToItsEnd, wayOn);
  if (refusal.empty()) refusal = experimentPlanGoneRefusal();
  if (refusal.empty()) refusal = pausedRun_.refusal(runReads(), wayOn);
  if (refusal.empty()) return false;
  MsgBox(refusal, form10text::kRunTitle);
  return true;
}

// Command5_Click "Продолжить": on from the epoch after the last one, over
// what the run left (refusedAsOvertaken, ownValues), in its file from where
// it stood (returnToWhereTheRunStood). The boxes the loop reads again
// after every epoch are checked first, as "Начать" checks them: one it
// would refuse is refused before anything is read. Every pass takes the
// plan window's values (reductionChoices): refused, as "Начать" is, while
// that window is not on the screen.
void Form10::Command5_Click() {
  if (refusedForUnreadObservatoryFile() || refusedAsOvertaken()) return;
  const auto own = pausedRun_.ownValues();
  if (runInputsRefused()) return;
  if (refusedForClosedPlanWindow(form10text::kPlanWindowClosedAtStart, form10text::kRunTitle)) return;
  returnToWhereTheRunStood();
  Main.StopFlag = 0;
  ReduceObservations();
}

// Command6_Click "Сделать 1 шаг": exactly one pass; refused as
// "Продолжить" is.
void Form10::Command6_Click() {
  if (refusedForUnreadObservatoryFile() || refusedAsOvertaken()) return;
  const auto own = pausedRun_.ownValues();
  if (runInputsRefused()) return;
  if (refusedForClosedPlanWindow(form10text::kPlanWindowClosedAtStart, form10text::kRunTitle)) return;
  returnToWhereTheRunStood();
  Main.StopFlag = 1;
  ReduceObservations();
}
