// Form11's first button and its stepping loop: the true states of the Earth
// and the target for a date, their distance and the light time between
// them, repeated with the second button over a series of dates.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Constants.h"
#include "core/coordinates/Coordinates.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/RuntimeError.h"
#include "core/state/BodyState.h"
#include "core/state/ModelStartData.h"
#include "core/state/PausedRun.h"
#include "core/state/RunWorkingValues.h"
#include "core/state/SharedState.h"
#include "core/theory/Theory.h"
#include "core/time/TimeConstants.h"
#include "core/time/TimeScales.h"
#include "setup/Form11.h"
#include "setup/Form11Texts.h"
#include "ui/KeptBeforeRun.h"
#include "ui/Runtime.h"
#include "ui/TypedBoxes.h"

namespace {

constexpr int kEarth = 3;
constexpr int kSun = 0;
constexpr int kStar = 10;
// The finest scale of the plots, and the range of the factor N of the
// speed of light (readTrueStateInputs).
constexpr double kFinestScale = 1e-6;
constexpr double kLeastLightFactor = 1e-6;
constexpr double kLargestLightFactor = 1e12;
using astro::kMetresPerKilometre;
using form11text::kSteppingRun;

// What the step of "С шагом" takes, forward or back (isDayStepEitherWay).
std::string dayStepTakes() {
  return "число, по абсолютной величине от " + Str(timeconst::kShortestDayStep) + " до " +
         Str(timeconst::kLongestDayStep);
}

// A velocity (m/s) shown in km/s cut to six decimals.
std::string velocityText(double metresPerSecond) { return Str(Fix(kMetresPerKilometre * metresPerSecond) / Main.MK); }

}  // namespace

void Form11::Form_Load() {
  takeModelStartStates();
  SeriesStartJD = Main.SeriesStartJD;
  Picture1.Cls();
  Picture1.Scale(-10, 10, 10, -10);
}

// Form_Activate: the picture scale of the scale bar, the calendar and the
// start of the day, and the grid.
void Form11::Form_Activate() {
  Main.ImageScale = HScroll1.Value() * 1e8;
  Main.CalendarMode = 0;
  Main.DayStartHour = 0;
  DrawAberrationGrid();
}

// Command1_Click "Найти параметры Земли и объекта наблюдения ": the Earth and
// the target at their true places for the date of the boxes, the Sun at
// rest at the origin; the target's geocentric longitude and latitude, the
// distance and the light time at the reduced speed of light.
// Reads:    Check1(0..10), Text7, Text8, Text6, the date boxes, Check2,
//           Text1, Text2, the star's boxes Text12..Text22; Main.Vsv
// Writes:   Main.MT, MAlfa, StageCounter = 0, LoopIndexJ, SelectedObject,
//           CurrentObject, the calendar date and JD, X..VZ of 0, 3 and the
//           target, PropagationTime(3, target), the pair geometry; the
//           window's own start states X0..VZ0 and mean distances; GeoL0,
//           GeoB0; the window's iteration with its reduced speed of light
//           (the model's speed of gravity Vgr stays as it is); the boxes of
//           the states and results. The New0 masses and elements serve the
//           computation only: the model's masses, elements and start data
//           are put back after it.
// Notes:    Every box is read and checked before anything is set
//           (trueStateInputs): a refusal changes nothing. An error of the
//           computation itself: "Введите правильно данные " (title
//           "Celvan7"); what was written before it stays.
bool Form11::Command1_Click() {
  const std::optional<TrueStateInputs> in = trueStateInputs(Check2.Value() == 1);
  return in && findTrueStates(*in);
}

// The target ticked, unless none or more than one is, which is refused
// with its message: with none the target would be whatever object another
// window chose last.
std::optional<int> Form11::tickedTarget() const {
  std::optional<int> target;
  int ticked = 0;
  for (int i = 0; i <= 10; ++i) {
    if (Check1[i].Value() != 1) continue;
    ++ticked;
    target = i;
  }
  if (ticked == 1) return target;
  MsgBox(form11text::kOneTarget, form11text::kTitle);
  return std::nullopt;
}

// Every box the first button reads, in the order it reads them, each
// refused naming the box when it holds no number the computation can take
// (readTrueStateInputs).
std::optional<Form11::TrueStateInputs> Form11::trueStateInputs(bool byTheory) const {
  const std::optional<int> target = tickedTarget();
  if (!target) return std::nullopt;
  TrueStateInputs in;
  if (!withErrorTrap(form11text::kBadBox, form11text::kTitle, [&] { in = readTrueStateInputs(*target, byTheory); }))
    return std::nullopt;
  return in;
}

// The scales of the plots, in years and degrees per picture unit, are
// divided by: one finer than a millionth draws nothing a plot can use and
// its quotients can leave the numbers (zero always does); a negative one
// turns the plot over. The speed of light is divided by N from a millionth
// (a million times faster) to 10^12 (some 0,3 mm/s), within which the light
// times of the Solar System and of a star stay numbers.
Form11::TrueStateInputs Form11::readTrueStateInputs(int target, bool byTheory) const {
  const auto isScale = [](double scale) { return std::fabs(scale) >= kFinestScale; };
  const std::string scaleTakes = "число, по абсолютной величине не меньше " + Str(kFinestScale);
  TrueStateInputs in;
  in.target = target;
  in.byTheory = byTheory;
  in.timeScale = ui::typedAccepted(Text7, isScale, scaleTakes);
  in.angleScale = ui::typedAccepted(Text8, isScale, scaleTakes);
  in.lightSpeed = Main.Vsv / ui::typedWithin(Text6, kLeastLightFactor, kLargestLightFactor);
  in.year = ui::typedRoundedWithin(Text43, INT32_MIN, INT32_MAX);
  in.month = ui::typedRoundedWithin(Text33, INT32_MIN, INT32_MAX);
  in.day = ui::typedNumber(Text23);
  if (!byTheory) {
    in.earthLongitude = ui::typedNumber(Text1);
    if (target != kSun && target != kStar) in.targetLongitude = ui::typedNumber(Text2);
  }
  if (target == kStar)
    in.star = {{ui::typedNumber(Text12), ui::typedNumber(Text14), ui::typedNumber(Text16)},
               {ui::typedNumber(Text18), ui::typedNumber(Text20), ui::typedNumber(Text22)}};
  return in;
}

// findTrueStates: the first button's computation over what it read; false
// after the message of an error.
bool Form11::findTrueStates(const TrueStateInputs& in) {
  iteration_.forget();
  return withErrorTrap(form11text::kBadData, form11text::kTitle, [&] {
    const KeepModelStartData keep;
    takeModelStartStates();
    Main.MT = in.timeScale;
    Main.MAlfa = in.angleScale;
    Main.StageCounter = 0;
    Main.LoopIndexJ = 1;
    Main.SelectedObject = static_cast<int16_t>(in.target);
    Main.CalendarYear = in.year;
    Main.CalendarMonth = in.month;
    Main.CalendarDay = in.day;
    Main.JD = JulianDayFromDate(Main.CalendarDay, Main.CalendarMonth, Main.CalendarYear);
    SetMassesNew0();
    placeEarth(in);
    for (double* v : {&Main.X[kSun], &Main.Y[kSun], &Main.Z[kSun], &Main.VX[kSun], &Main.VY[kSun], &Main.VZ[kSun]})
      *v = 0;
    placeTarget(in);
    for (int object : {kEarth, in.target}) keepStartState(object, currentState(object));
    findTrueDirection(in.target, in.lightSpeed);
    target_ = in.target;
    lightSpeed_ = in.lightSpeed;
    iteration_.keep();
    if (Option3.Value()) drawUnlessFarOutside([&] { drawTrueConstructions(in.target); });
  });
}

// takeModelStartStates: the model's start states and mean distances as the
// window's own, before it places the Earth and the target.
void Form11::takeModelStartStates() {
  for (int i = 0; i <= 10; ++i) {
    keepStartState(i, startState(i));
    Rsr[i] = Main.Rsr[i];
  }
}

void Form11::keepStartState(int object, const BodyState& state) {
  X0[object] = state.position.x;
  Y0[object] = state.position.y;
  Z0[object] = state.position.z;
  VX0[object] = state.velocity.x;
  VY0[object] = state.velocity.y;
  VZ0[object] = state.velocity.z;
}

// placeEarth: the Earth by theory New0 at the date, its mean longitude from
// the theory or typed in Text1; its state shown.
void Form11::placeEarth(const TrueStateInputs& in) {
  placeByTheory(kEarth, in.byTheory, in.earthLongitude, Text1);
  showTrueState(kEarth, Text11, Text13, Text15, Text17, Text19, Text21);
}

// placeTarget: the star's typed state, the Sun at rest at the origin, or a
// planet by theory New0 with its mean longitude from the theory or typed in
// Text2; the state of the Sun or the planet shown.
void Form11::placeTarget(const TrueStateInputs& in) {
  const int target = in.target;
  Main.CurrentObject = static_cast<int16_t>(target);
  if (target == kStar) {
    setCurrentState(kStar, {Main.MK * in.star.position, kMetresPerKilometre * in.star.velocity});
    return;
  }
  if (target != kSun) placeByTheory(target, in.byTheory, in.targetLongitude, Text2);
  showTrueState(target, Text12, Text14, Text16, Text18, Text20, Text22);
  if (Option3.Value()) DrawAberrationOrbits();
}

// placeByTheory: the New0 elements of the object at JD, the mean longitude
// typed (when the theory is not ticked) or shown reduced to one turn, then
// its position and velocity.
void Form11::placeByTheory(int object, bool byTheory, double typedLongitude, ui::TextBox& meanLongitude) {
  Main.CurrentObject = static_cast<int16_t>(object);
  SetElementsNew0();
  if (!byTheory) Main.AlfaL[object] = typedLongitude / Main.kUgol;
  Main.MeanAnomaly[object] = 2 * Main.Pi * FractionPositive(Main.AlfaL[object] / 2 / Main.Pi);
  if (byTheory) meanLongitude.setText(Str(Main.kUgol * Main.MeanAnomaly[object]));
  PositionFromElements();
  VelocityFromElements();
  Rsr[object] = Main.Rsr[object];
}

// showTrueState: position in thousand km in full, velocity in km/s cut to
// six decimals.
void Form11::showTrueState(int object, ui::TextBox& x, ui::TextBox& y, ui::TextBox& z, ui::TextBox& vx, ui::TextBox& vy,
                           ui::TextBox& vz) {
  x.setText(Str(Main.X[object] / Main.MK));
  y.setText(Str(Main.Y[object] / Main.MK));
  z.setText(Str(Main.Z[object] / Main.MK));
  vx.setText(velocityText(Main.VX[object]));
  vy.setText(velocityText(Main.VY[object]));
  vz.setText(velocityText(Main.VZ[object]));
}

// findTrueDirection: the target's geocentric longitude and latitude at its
// true place, the distance and the light time at the reduced speed.
void Form11::findTrueDirection(int target, double lightSpeed) {
  RelativeEclipticPosition(kEarth, static_cast<int16_t>(target));
  GeoL0 = Main.RelativeLongitude[target];
  GeoB0 = Main.RelativeLatitude;
  Text37.setText(Str(GeoL0));
  Text47.setText(Str(Fix(Main.MK * GeoB0) / Main.MK));
  Text30.setText(Str(Main.Rpl / Main.MK));
  Main.PropagationTime(kEarth, target) = Main.Rpl / lightSpeed;
  Text31.setText(Str(Main.PropagationTime(kEarth, target)));
}

// Command5_Click "С шагом": theory New0 ticked, the step and the start date
// read and kept as the series' start, then passes until stopped.
// Notes:    Every box a pass reads (passInputs, with the theory ticked)
//           and the step are read and checked first: a box that is no
//           number or beyond what the passes can take, or a step the dates
//           cannot take either way (zero, lost in the date or beyond every
//           date), is refused naming the box, "Введите правильно данные: "
//           (title "Celvan7"), and so is a target that is not one; no pass
//           is made, and Main, Stat, this window and its step are as the
//           press found them. A negative step goes back.
void Form11::Command5_Click() {
  // What the start sets counts as the run's own to the other stopped runs.
  const runs::GoingAhead starting(kSteppingRun);
  ui::KeptBeforeRun asLeft({this}, Main, Stat);
  if (!startSeries()) return;
  asLeft.goesAhead();
  seriesStarted_ = true;
  runSteppingLoop();
}

// startSeries: what a series starts with, once every box is checked; false
// after the message of a refusal, nothing set.
bool Form11::startSeries() {
  const std::optional<PassInputs> pass = passInputs(true);
  if (!pass) return false;
  double stepDays = 0;
  if (!withErrorTrap(form11text::kBadBox, form11text::kTitle,
                     [&] { stepDays = ui::typedAccepted(Text9, isDayStepEitherWay, dayStepTakes()); }))
    return false;
  const TrueStateInputs& date = pass->trueStates;
  Main.StopFlag = 0;
  Check2.setValue(1);
  StepDays = stepDays;
  startRunFromFreshScratch();
  Main.CalendarYear = date.year;
  Main.CalendarMonth = date.month;
  Main.CalendarDay = date.day;
  Main.JD = JulianDayFromDate(Main.CalendarDay, Main.CalendarMonth, Main.CalendarYear);
  SeriesStartJD = Main.JD;
  seriesStart_ = {Main.CalendarDay, Main.CalendarMonth, Main.CalendarYear};
  return true;
}

void Form11::Command6_Click() { runs::stopOwnRun(kSteppingRun); }

// Command7_Click "Продолжить": the passes again from the date of the boxes,
// with the step of the series "С шагом" started; refused, changing nothing,
// in a window that started none (one opened afresh), and when a pass
// would refuse a box (the loop stays stopped).
void Form11::Command7_Click() {
  if (!seriesStarted_) {
    MsgBox(runs::nothingToGoOnRefusal(form11text::kStartSeries), form11text::kTitle);
    return;
  }
  if (!passInputs(Check2.Value() == 1)) return;
  Main.StopFlag = 0;
  runSteppingLoop();
}

void Form11::Command9_Click() {
  const runs::GoingAhead noted(kSteppingRun);
  makeSteppingPass();
}

// Command8_Click "JD=JD0": the start date of the window's series back in
// the boxes (none before "С шагом" started one here).
void Form11::Command8_Click() {
  if (!seriesStarted_) return;
  Text43.setText(Str(seriesStart_.year));
  Text33.setText(Str(seriesStart_.month));
  Text23.setText(Str(seriesStart_.day));
}

// runSteppingLoop: passes until one ends with StopFlag = 1 or with a
// message, no window is left open or this window is closed; at least one
// pass.
void Form11::runSteppingLoop() {
  const runs::GoingAhead noted(kSteppingRun);
  while (makeSteppingPass() && Main.StopFlag != 1 &&
         runs::eventsOfGoingRun(kSteppingRun, [] { return DoEvents(); }) > 0 && isLoaded()) {
  }
}

// What a pass reads from the boxes: the first button's inputs, then the
// system velocity the second one takes; none after the message of a
// refusal.
std::optional<Form11::PassInputs> Form11::passInputs(bool byTheory) const {
  const std::optional<TrueStateInputs> trueStates = trueStateInputs(byTheory);
  if (!trueStates) return std::nullopt;
  const std::optional<SystemVelocity> velocity = systemVelocity();
  if (!velocity) return std::nullopt;
  return PassInputs{*trueStates, *velocity};
}

// makeSteppingPass: both buttons at the date of the boxes, then the date
// moved on by StepDays into the boxes (a day of the month beyond the
// month's end carries into the next). False, with the date left where it
// was, when a box is refused (before anything is set) or a computation
// ended with its message.
bool Form11::makeSteppingPass() {
  const std::optional<PassInputs> in = passInputs(Check2.Value() == 1);
  if (!in || !findTrueStates(in->trueStates) || !iterateLightTime(in->velocity)) return false;
  Main.InputYear = Main.CalendarYear;
  Main.InputMonth = Main.CalendarMonth;
  Main.InputDay = Main.CalendarDay + StepDays;
  NormalizeCalendarDate(Main.InputDay, Main.InputMonth, Main.InputYear);
  Text43.setText(Str(Main.CalendarYear));
  Text33.setText(Str(Main.CalendarMonth));
  Text23.setText(Str(Main.CalendarDay));
  return true;
}
