// The events of a pass of Form16 as the window reports them: sunrise and
// sunset in their boxes, the disks in the sky pictures and the values kept
// for the next pass, the contact of the disks, and the two report files
// (science/eclipse finds the events).
#include <string>

#include "core/Constants.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/SaveFile.h"
#include "core/runtime/TextFile.h"
#include "core/state/SharedState.h"
#include "tools/Form16.h"
#include "tools/Form16Texts.h"
#include "science/eclipse/EclipsePass.h"

using namespace eclipse;

namespace {

using astro::kHoursPerDay;

}  // namespace

// Appends one line to a report file below the program folder, whole or
// not at all, as a record of the pass that goes.
void Form16::appendLine(const char* file, const std::vector<PrintItem>& items, bool zones) {
  reportWrites_.append(programPath(file), [&](int number) {
    if (zones)
      PrintZones(number, items);
    else
      PrintJoined(number, items);
  });
}

// What a pass replaces of the pass before: the contact and what the events
// compare with (the Sun's altitude, semidiameter and longitude). The
// values of the pictures (Prev*) are not among them: they are what the
// pictures show, which the pass has drawn.
void Form16::keepStepStart() {
  reportWrites_.beginStep();
  stepStart_ = {disksTouchedBefore_, previousPass_};
}

void Form16::goBackToStepStart() {
  reportWrites_.takeBack();
  disksTouchedBefore_ = stepStart_.disksTouched;
  previousPass_ = stepStart_.previous;
}

// The run stands before the refused pass, whose records are taken back;
// the message names the refused file and what the pass had written.
void Form16::stopBeforeRefusedStep(const StepWriteRefused& refusal) {
  MsgBox(refusedWriteMessage(refusal, reportWrites_.whatWasKept(form16text::kRunStoppedBeforeStep,
                                                                 form16text::kBeforeStep)),
         form16text::kTitle);
}

// Sunrise and sunset: the time of the pass after the upper limb crossed the
// horizon, by UT or by ET2 as "ut" or "et" chooses.
void Form16::reportSunriseAndSunset() {
  Main.TextLines[3] = Option10.Value() ? Main.TextLines[1] : Main.TextLines[2];
  const SunHorizonCrossing crossing = SunriseOrSunset(Sky, previousPass_);
  if (crossing == SunHorizonCrossing::Rises) Text28.setText(Main.TextLines[3]);
  if (crossing == SunHorizonCrossing::Sets) Text29.setText(Main.TextLines[3]);
  if (crossing != SunHorizonCrossing::None) eventThisPass_ = true;
}

// The disks in the sky pictures with the grid of "dAlfa" drawn again over
// them (the marks of the chart's last pass taken away first), then this
// pass's values kept as the previous ones.
void Form16::drawSkyAndKeepPrevious(const EclipseChoices& choices) {
  const int body = body_;
  chartMarks_.moveOn(Check2.Value() == 1);
  if (choices.solarEclipse) {
    if (Main.PairDistance(kEarth, kSun) > Main.PairDistance(kEarth, body)) {
      DrawSunInSky();
      DrawBodyInSky();
    } else {
      DrawBodyInSky();
      DrawSunInSky();
    }
    DrawOffsetGrid();
    drawSunOutline();
  } else {
    UmbraSeenFromObserver(Sky);
    DrawSunInSky();
    DrawBodyInSky();
    DrawShadowInSky();
    DrawOffsetGrid();
    keepPrevious(kShadowCentre);
  }
  keepPrevious(kSun);
  keepPrevious(body);
  for (int k = 0; k < kLimbPoints; ++k) keepPrevious(kFirstLimbPoint + k);
  KeepSunForNextPass(choices, Sky, previousPass_);
}

void Form16::keepPrevious(int k) {
  PrevAzimuth[k] = Sky.Horizon.HorizonAzimuth[k];
  PrevAltitude[k] = Sky.Horizon.HorizonAltitude[k];
  PrevRightAscension[k] = Sky.TopoRightAscension[k];
  PrevDeclination[k] = Sky.TopoDeclination[k];
  if (k <= kShadowCentre) PrevSemidiameter[k] = Sky.AngularSemidiameter[k];
}

// The contact of the Sun's and the body's disks: an event when it begins or
// ends, a record of every pass while it lasts.
void Form16::reportContact() {
  const bool touching = DisksTouch(Sky);
  if (touching != disksTouchedBefore_) eventThisPass_ = true;
  disksTouchedBefore_ = touching;
  if (touching && Check30.Value() == 1) appendContactRecord();
}

// The equinox record: the inverse chain from the Sun's observed azimuth and
// altitude, then the line of the report.
void Form16::writeEquinoxRecord(const EclipseChoices& choices) {
  InverseEquinoxChain(choices, Sky);
  appendEquinoxRecord();
}

// One line of the equinox report: the local time and date by ET2, JDut, and
// the direct and inverse longitude, right ascension, declination, azimuth
// and altitude of the Sun.
void Form16::appendEquinoxRecord() {
  const auto& h = Sky.Horizon;
  const std::string line =
      Main.TextLines[2] + "  " + Main.TextLines[4] + "  JDut= " + Format(Main.JDut, "0000000.0000") +
      "   L= " + Format(Main.LonL[kEquinoxPoint], "000.000") + "  " +
      Format(Main.LonL[kInverseEcliptic], "000.000") + "   L= " +
      Format(Main.LonL[kSunEquatorial], "000.0000") + "  " +
      Format(Main.LonL[kInverseGeocentric], "000.0000") + "   B= " +
      Format(Main.LatB[kSunEquatorial], "00.00000000") + "  " +
      Format(Main.LatB[kInverseGeocentric], "00.00000000") + "   L= " +
      Format(Main.LonL[kSunTopocentric], "000.0000") + "  " +
      Format(Main.LonL[kInverseTopocentric], "000.0000") + "   B= " +
      Format(Main.LatB[kSunTopocentric], "00.00000000") + "  " +
      Format(Main.LatB[kInverseTopocentric], "00.00000000") + "   A= " +
      Format(h.HorizonAzimuth[kSun], "000.0") + "  " + Format(h.HorizonAzimuth[kSunTopocentric], "000.0") +
      "   H= " + Format(h.HorizonAltitude[kSun], "00.0") + "  " +
      Format(h.HorizonAltitude[kSunTopocentric], "00.0");
  appendLine(form16text::kEquinoxFile, {line}, false);
}

// One line of the contact report: the date of the pass (day with its
// fraction) - with a theory the observer's local date by ET2, with a table
// the date at which the table was read, local time by ET1 at its meridian in
// its calendar - then the topocentric right ascension and declination of the
// Sun and of the body, each times 1000.
void Form16::appendContactRecord() {
  const int body = body_;
  const bool table = Option1.Value();
  const double day = table ? tableDate_.day + tableDate_.hours / kHoursPerDay : localEt2Day_;
  const int32_t month = table ? tableDate_.month : localEt2Month_;
  const int32_t year = table ? tableDate_.year : localEt2Year_;
  appendLine(form16text::kContactFile,
             {Fix(1000.0 * day), 1000 * month, 1000 * year,
              Fix(1000.0 * Main.LonL[kSun]), Fix(1000.0 * Main.LatB[kSun]),
              Fix(1000.0 * Main.LonL[body]), Fix(1000.0 * Main.LatB[body])},
             true);
}
