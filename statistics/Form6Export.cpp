// The statistics window as the observation plan window's export of an
// optimum leaves it (observations/Form13Export.cpp): shown on the observed
// series of the plan and body, the series listed as it was read, then
// taken as the loaded series with the new point marked and listed under
// the head.
#include <string>

#include "core/runtime/NumberText.h"
#include "core/state/SharedState.h"
#include "core/time/TimeScales.h"
#include "science/sample/OrbitSample.h"
#include "statistics/Form6.h"
#include "ui/ScrolledPicture.h"

namespace {

// The picture of the listing is this many units wide.
constexpr double kListingWidth = 52;

}  // namespace

void Form6::showForObservedSeries() {
  Show();
  Option7.setValue(true);
  Option17.setValue(true);
}

void Form6::chooseSeriesOf(int plan, int object) {
  Text28.setText(Str(plan));
  Option3[object].setValue(true);
}

void Form6::startSeriesListing(int32_t n, const std::string& head) {
  Main.PictureHeight = n / 2.0 + 10;
  Main.PictureScaleWidth = kListingWidth;
  scrolled::sizeInUnits(Picture1, Main.PictureScaleWidth, Main.PictureHeight);
  Picture1.Scale(0, Main.PictureHeight, Main.PictureScaleWidth, 0);
  Picture1.Cls();
  VScroll1.setValue(0);
  scrolled::printAt(Picture1, 0.1, Main.PictureHeight, head);
}

void Form6::takeExportedSeries(int32_t markedPoint) {
  Main.SampleParameter = chosenColumn();
  seriesLoaded_ = true;
  sampleSeries_.clear();
  sampleBody_ = chosenPlanet();
  w0Replaced_ = false;
  markedPoint_ = markedPoint;
  pickedPoint_ = 1;
  Text4.setText("1");
  const int32_t n = Main.RecordCount;
  Text3.setText(Str(n));
  Text15.setText("1");
  Text16.setText(Str(n));
  showDateOf(Main.SeriesStartJD, Text6, Text8, Text9);
  sampleStartYear_ = Main.CalendarYear;
  if (n >= 1) {
    showDateOf(Main.SeriesStartJD + Main.dT[n], Text20, Text21, Text22);
    sampleEndYear_ = Main.CalendarYear;
  }
  keepSeries(Main.FilePath2);
}

void Form6::listExportedSeries() {
  for (int32_t k = 1; k <= Main.RecordCount; ++k) {
    sample::SampleRecord record;
    record.dT = Main.dT[k];
    record.ddT = Main.ddT[k];
    for (int c = 1; c <= sample::kLastColumn; ++c) record.value[c] = Main.SampleValues(c, k);
    DateFromJulianDay(Main.SeriesStartJD + record.dT);
    std::string line =
        sample::sampleListingLine(k, Main.CalendarYear, record, k == markedPoint_, sample::kOptimumExportListing);
    line.erase(line.size() - 2);  // the last line break: Print ends the line itself
    Picture1.setCurrentX(0.1);
    Picture1.Print(line);
  }
}
