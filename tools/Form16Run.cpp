// EclipseRunLoop of Form16: one pass per date step. A pass shows the date
// of the step and its times by UT and by ET - UT, has science/eclipse place
// the Sun, the Earth, the Moon and the body by the chosen theory or by
// DE405 (with a table, in the table's directions) and carry them to the
// observer's horizon, shows the places after each stage, draws the
// pictures, reports the events (Form16Events.cpp) and advances the Julian
// Day of the step.
//
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 7 (dates), 10
// (ET - UT).
#include <cmath>
#include <optional>
#include <string>

#include "core/Constants.h"
#include "core/de405/DE405.h"
#include "core/de405/DE405Format.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/state/PausedRun.h"
#include "core/state/SharedState.h"
#include "core/time/TimeScales.h"
#include "core/state/ModelBodiesKeeper.h"
#include "tools/Form16.h"
#include "tools/Form16Shared.h"
#include "tools/Form16Texts.h"
#include "science/eclipse/EclipsePass.h"

using eclipse::kEarth;
using eclipse::kSun;

namespace {

constexpr int kNew0 = 1, kJPL0 = 2, kJPL2 = 3;
using astro::kHoursPerDay;
using astro::kDegreesPerHour;
using astro::kSecondsPerMinute;
constexpr int kShownDecimals = 6;

const auto timeOfDay = form16TimeOfDay;

// The calendar date of a Julian Day in calendar 0 from 0 h, as the shared
// calendar-date triple leaves it.
void dateInCalendarZero(double julianDay) {
  Main.CalendarMode = 0;
  Main.DayStartHour = 0.0;
  form16DateOfPass(julianDay);
}

// The source of the positions for a theory button, 0..4 (none is Ser0+).
EclipseTheory theoryOfButton(int theory) {
  switch (theory) {
    case kNew0: return EclipseTheory::New0;
    case kJPL0: return EclipseTheory::JPL0;
    case kJPL2: return EclipseTheory::DE405;
    default: return EclipseTheory::Ser0Plus;
  }
}

}  // namespace

void form16DateOfPass(double julianDay) {
  Main.DateErrorFlag = 0;
  DateFromJulianDay(julianDay);
  if (Main.DateErrorFlag == 1) throw Form16DateRefused{};
}

std::string form16TimeOfDay(double day) {
  DayFractionToHMS(day);
  return Format(Main.Hours, "00") + ":" + Format(Main.Minutes, "00") + ":" +
         Format(Main.Seconds, "00");
}

// The theory chosen among "New0", "JPL0", "JPL2", "Ser0+" (1..4), or 0.
int Form16::chosenTheory() const {
  for (int k = Option9.LBound() + 1; k <= Option9.UBound(); ++k)
    if (Option9[k].Value()) return k;
  return 0;
}

// The boxes a pass reads, as they stand at its start.
EclipseChoices Form16::passChoices() const {
  EclipseChoices c;
  c.tables = !Option2.Value();
  c.theory = c.tables ? EclipseTheory::Ser0Plus : theoryOfButton(chosenTheory());
  c.moonPerturbations = Check9.Value() == 1;
  c.planetPerturbations = Check11.Value() == 1;
  c.solarEclipse = Option3.Value();
  c.refraction = Check10.Value() == 1;
  c.withoutRefraction = Check23.Value() == 1;
  c.equinoxTest = Check13.Value() == 1;
  return c;
}

// The window's calendar and day start into the date procedures.
void Form16::restoreCalendar() const {
  Main.CalendarMode = static_cast<int16_t>(calendarMode_);
  Main.DayStartHour = dayStartHour_;
}

// EclipseRunLoop: passes until "Остановить", "Start+Stop", "+ 1 шаг", an
// error, a date of a pass that has no calendar date, or the closing of the
// window; an error or such a date shows one message. A loop started by a
// button pressed during a run runs inside the running one; when the
// outermost loop ends, the ephemeris reader is given back as the run found
// it.
void Form16::EclipseRunLoop() {
  if (!haveStart_) return;
  const auto loop = duringRun_.loop();
  const runs::GoingAhead noted(form16text::kRunName);
  if (runDepth_++ == 0) {
    stepTaken_.reset();
    stepDivisorTaken_.reset();
  }
  // The followed body and the observer are the shared inputs of the
  // apparent-place steps during a pass only: between passes, and after the
  // run, other windows see their own.
  const int32_t othersObject = Main.SelectedObject;
  const double othersLongitude = Main.ObsL, othersLatitude = Main.ObsB;
  {
    const ui::HeldDrawing held(*this);  // the last pass shows as it ends
    for (;;) {
      Main.SelectedObject = body_;
      Main.ObsL = observerLongitude_;
      Main.ObsB = observerLatitude_;
      bool completed = false;
      std::optional<StepWriteRefused> refused;
      const bool passed =
          withFileErrorTrap(form16text::kRunError, form16text::kTitle, [&] { completed = runPass(refused); }) &&
          completed;
      Main.SelectedObject = othersObject;
      Main.ObsL = othersLongitude;
      Main.ObsB = othersLatitude;
      if (refused) stopBeforeRefusedStep(*refused);
      if (!passed || Main.StopFlag == 1) break;
      if (drawingPace_.drawsThisPass(eventThisPass_)) showHeldDrawing();
      if (runs::eventsOfGoingRun(form16text::kRunName, [] { return DoEvents(); }) <= 0 || !isLoaded()) break;
    }
  }
  if (--runDepth_ == 0) giveReaderBack();
}

// One pass; false when a date of the pass had no calendar date, or when
// the system refused a report record of the pass (in `refused` then: the
// records the pass wrote and the values it replaced for the next pass are
// taken back, and what it raised in the floating-point flags goes with
// them). The date procedure has shown its message, and what that date
// raised in the floating-point flags is the same fault: it is not reported
// again.
bool Form16::runPass(std::optional<StepWriteRefused>& refused) {
  keepStepStart();
  try {
    runPassStages();
  } catch (const Form16DateRefused&) {
    clearFloatingPointFlags();
    return false;
  } catch (const StepWriteRefused& refusal) {
    clearFloatingPointFlags();
    goBackToStepStart();
    refused = refusal;
    return false;
  }
  return true;
}

// The stages of a pass; a run-time error leaves the date where it was. The
// bodies are placed with the masses of the run in the model's shared
// tables, which are handed back as they were when the pass ends, however
// it ends.
void Form16::runPassStages() {
  eventThisPass_ = false;
  const auto modelBodies = keepModelBodies();
  setMassesOfRun_();
  const EclipseChoices choices = passChoices();
  ClearOriginAndShadow();
  showDateOfStep();
  takeTimeScales();
  if (!choices.tables) showPrecession();
  if (choices.theory == EclipseTheory::DE405) takeReader();
  PlaceBodiesForPass(choices);
  if (choices.tables) placeBodiesByTable();
  drawHeliocentricView();
  const EclipsePassPlaces places = ApparentPlacesForPass(choices, Sky, previousPass_);
  if (places.equinoxPassed) eventThisPass_ = true;
  showPlaces(choices, places);
  DrawTopoViews();
  reportSunriseAndSunset();
  drawSkyAndKeepPrevious(choices);
  reportContact();
  if (places.EquinoxFlag == 1) writeEquinoxRecord(choices);
  throwOnFloatingPointFlags();
  advanceDate(places.EquinoxFlag == 1);
  if (refreshFlag_ == 1) {
    ClearOffsetPicture();
    if (Check8.Value() == 1) refreshFlag_ = 2;
  }
}

// Stage 1 and 2: the date of the step in the date boxes, in the window's
// calendar; the universal time and date at Greenwich in Text19.
void Form16::showDateOfStep() {
  Main.JDut = stepJulianDay();
  Main.JD = Main.JDut;
  showDateBoxes();
  Text5.setText(Main.JDut, Str);

  dateInCalendarZero(Main.JDut);
  const int32_t year = Main.CalendarYear;
  const bool beforeEra = year < 1;
  const std::string era = beforeEra ? "до н.э." : "н.э.";
  const int32_t shownYear = beforeEra ? -year + 1 : year;
  Text19.setText("ut=" + timeOfDay(Main.CalendarDay) + "-" + Format(Fix(Main.CalendarDay), "00") +
                 "." + Format(Main.CalendarMonth, "00") + "." + Str(shownYear) + " г. " + era);

  dateInCalendarZero(Main.JDut + Main.ObsL / kDegreesPerHour / kHoursPerDay);
  Main.TextLines[1] = form16text::kLocalTimeUt + timeOfDay(Main.CalendarDay);
  Text16.setText(Main.TextLines[1]);
}

// Stages 4 and 5: ET1 - UT and ET2 - UT by Form17's laws, or typed in
// minutes (read as the user's locale writes numbers) when "с экрана" is
// ticked; the times by ET2 at Greenwich and at the observer.
void Form16::takeTimeScales() {
  const auto difference = [&](ui::CheckBox& typed, ui::TextBox& minutes, int16_t law) {
    if (typed.Value() == 1) return CDbl(minutes.Text()) * kSecondsPerMinute;
    const double seconds = DeltaTForDependency(law, Main.JDut);
    minutes.setText(truncateDecimals(seconds / kSecondsPerMinute, kShownDecimals), Str);
    return seconds;
  };
  const double et1 = difference(Check5, Text14, 1);
  const double et2 = difference(Check6, Text15, 2);
  SetEphemerisTimes(et1, et2);

  dateInCalendarZero(Main.JDet2);
  Main.TextLines[5] = form16text::kGreenwichEt2 + timeOfDay(Main.CalendarDay);
  Text9.setText(Main.TextLines[5]);
  dateInCalendarZero(Main.JDet2 + Main.ObsL / kDegreesPerHour / kHoursPerDay);
  localEt2Day_ = Main.CalendarDay;
  localEt2Month_ = Main.CalendarMonth;
  localEt2Year_ = Main.CalendarYear;
  Main.TextLines[4] = form16text::kLocalDateEt2 + Format(Fix(Main.CalendarDay), "00") + "." +
                      Format(Main.CalendarMonth, "00") + "." + Format(Main.CalendarYear, "0000");
  Main.TextLines[2] = form16text::kLocalTimeEt2 + timeOfDay(Main.CalendarDay);
  Text18.setText(Main.TextLines[2]);
}

// Stage 6: the general precession from JD 1579341 and from J2000 to the
// date, degrees.
void Form16::showPrecession() {
  const EclipsePrecessions precession = PrecessionsOfDate();
  Text31.setText(truncateDecimals(precession.fromFirstEpoch, 4), Str);
  Text41.setText(truncateDecimals(precession.fromJ2000, 4), Str);
}

// The run takes the ephemeris reader: what it held before is noted once.
void Form16::takeReader() {
  if (readerOpened_) return;
  readerStateBefore_ = Main.FileState;
  readerOpened_ = true;
}

// The run gives the ephemeris reader back: its file closed and the state
// the run found restored (an ephemeris file some other window had open was
// closed by the run's loading and stays closed).
void Form16::giveReaderBack() {
  if (!readerOpened_) return;
  closeDE405File();
  if (readerStateBefore_ != de405::kFileOpenState) Main.FileState = readerStateBefore_;
  readerOpened_ = false;
}

// Stage 8: the heliocentric picture of the Sun, the Earth and the body, and
// the lines from the Earth, while the positions are heliocentric. The
// marks of the last pass go first, the lines drawn over the bodies before
// the bodies (unless "траектории" keeps those).
void Form16::drawHeliocentricView() {
  helioLines_.eraseAll();
  helioBodies_.moveOn(Check2.Value() == 1);
  const auto body = static_cast<int16_t>(body_);
  for (int16_t k : {kSun, kEarth, body}) {
    Main.CurrentObject = k;
    DrawHelioMarker();
  }
  for (int16_t k : {kSun, body}) {
    Main.CurrentObject = k;
    DrawEarthLines();
  }
}

// The places of the pass in the result grid, the sidereal times and the
// hour angle of the first limb point, in the order of the stages.
void Form16::showPlaces(const EclipseChoices& choices, const EclipsePassPlaces& places) {
  if (!choices.tables) {
    showRow(0, places.geometricJ2000);
    showRow(1, places.afterLightTime);
    showRow(2, places.afterAberration);
  }
  showRow(3, places.eclipticOfDate);
  showRow(4, places.equatorOfDate);
  if (!choices.tables) showRow(5, places.afterNutation);
  Text30.setText(timeOfDay(places.greenwichSiderealHours / kHoursPerDay));
  Text51.setText(timeOfDay(places.localSiderealDegrees / kDegreesPerHour / kHoursPerDay));
  showRow(6, places.topocentric);
  Text17.setText(timeOfDay(places.firstLimbHourAngle / kDegreesPerHour / kHoursPerDay));
  showRow(7, places.horizon);
  showRow(8, places.afterRefraction);
}

// The step of a pass, divided near an equinox, as the boxes give it: a box
// emptied or mistyped while the run goes (or giving a step that is not
// positive) leaves the value the last pass took; a box that no pass of the
// loop could read yet is an error of the pass.
double Form16::stepOfPass(bool nearEquinox) {
  const auto reread = [](const ui::TextBox& box, std::optional<double>& taken, bool (*valid)(double)) {
    try {
      const double typed = CDbl(box.Text());
      if (valid(typed)) taken = typed;
    } catch (const RuntimeError&) {
    }
    if (!taken) throw RuntimeError(ErrorCode::InvalidCall, "step must be positive");
    return *taken;
  };
  const auto positive = [](double days) { return days > 0.0 && std::isfinite(days); };
  const double step = reread(Text26, stepTaken_, positive);
  if (!nearEquinox) return step;
  const auto divides = [](double divisor) { return divisor > 0.0 && std::isfinite(divisor); };
  const double divided = step / reread(Text8, stepDivisorTaken_, divides);
  if (!(divided > 0.0) || !std::isfinite(divided)) throw RuntimeError(ErrorCode::InvalidCall, "step must be positive");
  return divided;
}

// Stage 13: the Julian Day of the next pass, the step divided near an
// equinox; the date boxes follow from it in the window's calendar. A step
// past the dates of a run is an error of the pass: the date stays, and
// each press of "Продолжить" gives one message.
void Form16::advanceDate(bool nearEquinox) {
  const double step = stepOfPass(nearEquinox);
  if (!isRunJulianDay(startJulianDay_ + daysRun_ + direction_ * step))
    throw RuntimeError(ErrorCode::Overflow, "the step leads past the run dates");
  daysRun_ += direction_ * step;
  showDateBoxes();
}

// The date boxes: the date of the step's Julian Day in the window's
// calendar and day start, the day to 1e-8 (a millisecond), so that the
// rounding of the sums of steps does not show.
void Form16::showDateBoxes() {
  restoreCalendar();
  form16DateOfPass(stepJulianDay());
  constexpr double kDayDigits = 1e8;
  Text4.setText(Str(Main.CalendarYear));
  Text3.setText(Str(Main.CalendarMonth));
  Text2.setText(std::round(Main.CalendarDay * kDayDigits) / kDayDigits, Str);
}

// A row of the result grid: the Sun's and the body's longitude (or right
// ascension, azimuth) and latitude (or declination, altitude).
void Form16::showRow(int row, const SunAndBody& places) {
  resultBox(row, 0).setText(truncateDecimals(places.sunFirst, kShownDecimals), Str);
  resultBox(row, 1).setText(truncateDecimals(places.bodyFirst, kShownDecimals), Str);
  resultBox(row, 2).setText(truncateDecimals(places.sunSecond, kShownDecimals), Str);
  resultBox(row, 3).setText(truncateDecimals(places.bodySecond, kShownDecimals), Str);
}

// Row r, column c of the result grid: Text32 + r, Text42 + r, Text52 + r,
// Text62 + r.
ui::TextBox& Form16::resultBox(int row, int column) {
  ui::TextBox* rows[9][4] = {
      {&Text32, &Text42, &Text52, &Text62}, {&Text33, &Text43, &Text53, &Text63},
      {&Text34, &Text44, &Text54, &Text64}, {&Text35, &Text45, &Text55, &Text65},
      {&Text36, &Text46, &Text56, &Text66}, {&Text37, &Text47, &Text57, &Text67},
      {&Text38, &Text48, &Text58, &Text68}, {&Text39, &Text49, &Text59, &Text69},
      {&Text40, &Text50, &Text60, &Text70}};
  return *rows[row][column];
}
