// Command1_Click "Начать" of Form16: the checks and the preparation of a
// run, the report headers, then the stepping loop.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/de405/DE405.h"
#include "core/de405/DE405Format.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/SaveFile.h"
#include "core/runtime/TextFile.h"
#include "core/state/RunWorkingValues.h"
#include "core/state/SharedState.h"
#include "core/theory/Theory.h"
#include "core/time/TimeConstants.h"
#include "core/time/TimeScales.h"
#include "tools/Form16.h"
#include "tools/Form16Texts.h"
#include "ui/KeptBeforeRun.h"
#include "ui/TypedBoxes.h"

namespace {

constexpr int kEarth = 3;
constexpr int kLastBody = 11;  // the light-time table ends here
constexpr int kJPL0 = 2, kJPL2 = 3, kSer0Plus = 4;
// The observer's place, degrees: a longitude east or west of at most a
// whole turn (written from -180 to 180 or from 0 to 360), a latitude from
// pole to pole.
constexpr double kLargestLongitude = 360.0;
constexpr double kLargestLatitude = 90.0;
// ET - UT typed in minutes ("с экрана"), either way: some 70 days, above
// the 60 000 minutes or so that the preset laws of ET - UT give at the
// earliest dates a run may stand on.
constexpr double kLargestTypedTimeDifference = 1e5;

// A report file written anew with its header lines, each followed by a
// line end.
NewTextFile header(const char* file, std::vector<std::string> lines) {
  return {programPath(file), [lines = std::move(lines)](int number) {
            for (const std::string& line : lines) PrintJoined(number, {line});
          }};
}

}  // namespace

// Command1_Click "Начать".
// Reads:    the body, step, observer, scale, calendar, day start, direction,
//           date and report boxes, the ET - UT boxes taken "с экрана"; the
//           chosen source
// Writes:   the run's own values (calendar, day start, the Julian Day of the
//           first pass, the start date, the body, observer and direction,
//           the masses of the chosen theory), Main.JD, JDut, EphemerisJD,
//           StopFlag; the report files anew with their headers
// Notes:    A box that holds no number, a body that is no whole number of
//           0..11, a step the dates cannot take (zero, backwards, lost in
//           the date or beyond every date), a scale "MdAlfa" the picture
//           "dAlfa" cannot be drawn at (typedOffsetScale), an observer
//           beyond a whole turn of longitude or beyond a pole, or an ET - UT
//           taken "с экрана" that no law comes near (the passes would stand
//           on dates no calendar has) show "Введите правильно данные" with
//           the hint on the decimal comma, the box and what it takes, and
//           start nothing; so does a report file that
//           cannot be written (a missing "Dat" folder, a full disk), with a
//           line naming the file and the reason.
//           Numbers are read as the user's locale writes them ("0,0005").
//           Pressed during a run, the new run goes inside the running
//           loop, which goes on from the date the new one reached. A start
//           refused by its boxes or its files leaves Main, Stat, this
//           window's boxes and the values a stopped run goes on over as the
//           press found them.
void Form16::Command1_Click() {
  if (Option1.Value() && (Option4[0].Value() || sourceName_.empty())) {
    MsgBox(form16text::kChooseTable, form16text::kTitle);
    return;
  }
  void (*masses)() = SetMassesNew0;
  if (Option2.Value()) {
    const int theory = chosenTheory();
    if (theory == 0) {
      MsgBox(form16text::kChooseTheory, form16text::kTitle);
      return;
    }
    if (theory == kJPL0 || theory == kJPL2) masses = SetMassesDE405;
    if (theory == kSer0Plus) masses = SetMassesSer0;
  }
  bool ready = false;
  // The run's own values too: a stopped run goes on over them, and a start
  // refused by its date, its ephemeris or its report files after it has set
  // them leaves them as that run left them.
  ui::KeptBeforeRun asLeft({this}, Main, Stat, observerLongitude_, observerLatitude_, body_, OffsetScale,
                           PrevRightAscension, PrevDeclination, refreshFlag_, calendarMode_, dayStartHour_,
                           direction_, startYear_, startMonth_, startDay_, startJulianDay_, daysRun_, previousPass_,
                           disksTouchedBefore_, haveStart_);
  withErrorTrap(form16text::kBadData, form16text::kTitle, [&] { ready = prepareRun(); });
  if (!ready) return;
  asLeft.goesAhead();
  setMassesOfRun_ = masses;
  EclipseRunLoop();
}

// The checks and values of a start; false when the start must not run.
bool Form16::prepareRun() {
  const int32_t body = ui::typedWholeWithin(Text1, 0, kLastBody);
  if (body == kEarth) {
    MsgBox(form16text::kNoEarth, form16text::kTitle);
    return false;
  }
  if (Option1.Value()) {
    const std::string refusal = tableRunRefusal(body);
    if (!refusal.empty()) {
      MsgBox(refusal, form16text::kTitle);
      return false;
    }
  }
  // The step itself is read at every pass.
  ui::typedWithin(Text26, timeconst::kShortestDayStep, timeconst::kLongestDayStep);
  const double longitude = ui::typedWithin(Text24, -kLargestLongitude, kLargestLongitude);
  const double latitude = ui::typedWithin(Text25, -kLargestLatitude, kLargestLatitude);
  checkTypedTimeDifferences();
  const double offsetScale = typedOffsetScale();
  const int32_t year = ui::typedRoundedWithin(Text4, INT32_MIN, INT32_MAX);
  const int32_t month = ui::typedRoundedWithin(Text3, INT32_MIN, INT32_MAX);
  const double day = ui::typedNumber(Text2);

  startRunFromFreshScratch();
  observerLongitude_ = longitude;
  observerLatitude_ = latitude;
  body_ = body;
  OffsetScale = offsetScale;
  PrevRightAscension[body] = 0.0;
  PrevDeclination[body] = 0.0;
  refreshFlag_ = Check8.Value() == 1 ? 1 : 0;

  calendarMode_ = Option6.Value() ? 1 : (Option7.Value() ? 2 : 0);
  dayStartHour_ = Option16.Value() ? 12.0 : 0.0;
  direction_ = Option19.Value() ? -1 : 1;

  restoreCalendar();
  NormalizeCalendarDate(day, month, year);
  startYear_ = Main.CalendarYear;
  startMonth_ = Main.CalendarMonth;
  startDay_ = Main.CalendarDay;
  Main.DateErrorFlag = 0;
  const double julianDay = JulianDayFromDate(startDay_, startMonth_, startYear_);
  if (Main.DateErrorFlag == 1) return false;
  startJulianDay_ = julianDay;
  daysRun_ = 0.0;
  Main.JD = julianDay;
  Main.JDut = julianDay;
  Main.EphemerisJD = julianDay;

  if (Option2.Value() && chosenTheory() == kJPL2) {
    takeReader();
    if (!loadDE405BlockContaining(julianDay)) {
      giveReaderBack();
      return false;
    }
  }
  if (!writeReportHeaders()) {
    giveReaderBack();
    return false;
  }
  Main.StopFlag = Check1.Value() == 1 ? 1 : 0;
  previousPass_.sunAltitudeKnown = false;
  disksTouchedBefore_ = false;
  haveStart_ = true;
  return true;
}

// ET1 - UT and ET2 - UT as the passes take them from their boxes when "с
// экрана" is ticked beside them: a size beyond the laws' is refused.
void Form16::checkTypedTimeDifferences() const {
  for (const auto& [typed, minutes] : {std::pair{&Check5, &Text14}, std::pair{&Check6, &Text15}})
    if (typed->Value() == 1) ui::typedWithin(*minutes, -kLargestTypedTimeDifference, kLargestTypedTimeDifference);
}

// The headers of the report files whose boxes are ticked; an old file is
// emptied. The headers are written together: when one cannot be written,
// false comes after the start's message with the file and the reason, and
// neither report file has changed.
bool Form16::writeReportHeaders() {
  std::vector<NewTextFile> headers;
  if (Check13.Value() == 1)
    headers.push_back(header(
        form16text::kEquinoxFile,
        {"",
         "равноденствия и солнцестояния по " + sourceName_ +
             "   ГЕО (ТОПО) координаты Солнца где JDut солнечное время для Гринвича",
         "рассчитанные в первых колонках прямым расчетом от ГЕО ЭКЛ до ТОПО ГОР "
         "и во вторых колонках обратным рассчетом от ТОПО ГОР до ГЕО ЭКЛ ",
         "(если отмечен чекбокс ++Test, то в ТОПО ГОР координатах рефракция не учитывается)",
         "",
         "дата наблюдения LTet2 (местное по ET2)      JD по UT  "
         "    ГЕО ЭКЛ (GeoB=0)                  ГЕО ЭКВ +Nut                               "
         "           ТОПО ЭКВ                                                      ТОПО ГОР",
         ""}));
  if (Check30.Value() == 1)
    headers.push_back(header(form16text::kContactFile,
                             {"",
                              "планета  № " + Str(body_) + "   обсерватория " + sourceName_ +
                                  "   данные умножены на 1000 ",
                              "", "",
                              "дата наблюдения (день с часами, месяц, год), долгота и широта (Солнца потом планеты)",
                              ""}));
  return saveTextFilesTogether(
      headers, {form16text::kBadData, form16text::kBadData, form16text::kTitle, form16text::kRunNotStarted});
}
