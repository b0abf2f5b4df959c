// Form10's report files: the kept-records copy of the observatory file, the
// rejected epochs, the reduction trace and the deviation statistics
// ("++Статистика"), all in the program folder under "\Obs" and "\Dat".
#include <string>

#include "core/Constants.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/SaveFile.h"
#include "core/runtime/TextFile.h"
#include "core/state/SharedState.h"
#include "observations/Form10.h"
#include "observations/Form10Texts.h"
#include "ui/ScrolledPicture.h"
#include "ui/PictureBox.h"
#include "ui/TypedBoxes.h"

namespace {

constexpr double kMillion = 1000000;
using astro::kArcSecondsPerDegree;

// A header or the statistics file that cannot be written gives the
// button's own message with the file and the reason.
FileMessages runFileMessages(const char* message) { return {message, message, form10text::kRunTitle}; }

// The angles of a trace line: longitude, two blanks, latitude, then the
// date of the epoch and its Julian Day.
std::string traceText(double longitude, double latitude, const char* afterLatitude) {
  return Format(longitude, "000.000000000") + "  " + Format(latitude, "00.000000000") + afterLatitude +
         Format(Main.ObsDayWithTime, "00.00") + "  " + Str(Main.ObsMonth) + "  " + Str(Main.ObsYear) +
         "  JD= " + Str(Main.JD);
}

std::string planetAndObservatoryHead(const std::string& source, int object) {
  return std::string("\r\n") + form10text::kPlanetHead + std::to_string(object) + form10text::kObservatoryHead +
         source + "\r\n";
}

}  // namespace

// "\Dat\" & prefix & code & object & "_" & the file number of "файл Obs №"
// & ".txt", the code that of the source this window chose.
std::string Form10::reportName(const std::string& prefix, int object) const {
  return programPath("\\Dat\\" + prefix + sourceName_ + std::to_string(object) + "_" + observationFileNumber() +
                     ".txt");
}

// The report files of a run of the object over the source chosen now.
Form10::RunReports Form10::runReports(int object) const {
  return {sourceName_, object, reportName("Bad_data", object), reportName("Ras_data_", object),
          reportName("Stat", object)};
}

// "\Obs\" & code & object & "_G_" & the copy's number & "LB" (criterion
// "dR") or "L" (criterion "Abs(dL)") & ".txt".
std::string Form10::keptRecordsPath(int object) const {
  return programPath("\\Obs\\" + sourceName_ + std::to_string(object) + "_G_" + ui::typedFileNumber(Text57) +
                     (Option18.Value() ? "L" : "LB") + ".txt");
}

// The headers of the files the run writes: with "++File Bad, Good №" the
// kept-records copy (the observatory file's header and the run's years;
// not for a table) and the rejected-data file; with "+File Отладка" the trace.
// They are written together: when any of them cannot be written, none
// replaces its old file and false comes after its message, so that a
// refused start leaves every file as it was.
bool Form10::writeRunFileHeaders() {
  std::vector<NewTextFile> headers;
  if (Check22.Value() == 1) {
    if (!tableSourceChosen())
      headers.push_back({GoodFilePath, [](int file) {
                           PrintJoined(file, {Main.TextLines[1]});
                           PrintJoined(file, {Main.StartYear, Main.EndYear});
                         }});
    headers.push_back(
        {runReports_.rejected, [this](int file) {
           PrintJoined(file, {planetAndObservatoryHead(runReports_.source, runReports_.object)});
           PrintJoined(file, {std::string("\r\n") + form10text::kRejectedHead1 + form10text::kRejectedHead2 + "\r\n"});
         }});
  }
  if (Check13.Value() == 1)
    headers.push_back({runReports_.trace, [this](int file) {
                         PrintJoined(file, {planetAndObservatoryHead(runReports_.source, runReports_.object)});
                         PrintJoined(file, {std::string("\r\n") + form10text::kTraceHead + "\r\n"});
                       }});
  FileMessages messages = runFileMessages(form10text::kBadData);
  messages.keptWhenRefused = form10text::kRunNotStarted;
  return saveTextFilesTogether(headers, messages);
}

// A file the system refused throws StepWriteRefused, any other error
// passes on as it is. The line is a record of the pass, which going back to
// the pass start takes back.
void Form10::appendReportLine(ReportFile file, const std::vector<PrintItem>& items) {
  reportWrites_.append(*reportPaths()[file], [&](int number) { PrintJoined(number, items); });
}

// WriteReductionTraceLine: one stage of the chain, the current object's
// coordinates and the stage's label.
void Form10::writeReductionTraceLine(const std::string& label) {
  const int object = Main.CurrentObject;
  appendReportLine(kTraceFile, {traceText(Main.LonL[object], Main.LatB[object], "   ") + label});
}

// The observed place of the epoch after its stages, and an empty line.
void Form10::writeObservedTraceLine() {
  appendReportLine(kTraceFile, {traceText(Lnab, Bnab, "  ") + form10text::kObservedTraceLabel + "\r\n"});
}

// A rejected epoch: its date, dL and dB in arc seconds, dR in thousand km.
void Form10::appendRejectedEpoch() {
  appendReportLine(kRejectedFile, {Fix(kMillion * Main.ObsDayWithTime) / kMillion, Main.ObsMonth, Main.ObsYear,
                                    Fix(dL * 1000 * kArcSecondsPerDegree) / 1000,
                                    Fix(dB * 1000 * kArcSecondsPerDegree) / 1000, Fix(dR * 10) / 10});
}

// An accepted epoch: the observatory record line as read.
void Form10::appendKeptRecord() { appendReportLine(kKeptCopyFile, {Main.ObservationLine}); }

// The stop flag set as by "Остановить" before the message, which lets
// events run while it is shown.
void Form10::stopBeforeRefusedRecord(const RuntimeError& refusal) {
  goBackToPassStart();
  Main.StopFlag = 1;
  MsgBox(refusedWriteMessage(refusal, reportWrites_.whatWasKept(form10text::kRunStoppedBeforeEpoch,
                                                                form10text::kBeforeEpoch)),
         form10text::kTitle);
}

// The limit lines of the filter on the result picture; a line the picture
// cannot place (a limit far beyond the plot's scale) is left out.
void Form10::drawFilterLimits() {
  if (Check20.Value() != 1) return;
  const auto limitLine = [this](double y) {
    if (Picture4.places(0, y)) Picture4.Line(0, y, 20, y, RGB(0, 240, 0));
  };
  const double offset = inputs_.plotOffsetY;
  if (Option17.Value()) limitLine(inputs_.filterLimit / inputs_.Mx + offset);
  if (Option18.Value()) {
    const double half = inputs_.filterLimit / inputs_.MdAlfa;
    limitLine(4 + half + offset);
    limitLine(4 - half + offset);
  }
}

// Command15_Click "++Статистика": the three distributions drawn as
// polylines, S epochs per picture unit (three units for the angles); with
// "+Статистика" ticked the statistics file written whole. A run without an
// accepted epoch writes no file and says so.
void Form10::Command15_Click() {
  withErrorTrap(form10text::kBadScale, form10text::kRunTitle, [this] {
    const double S = CLng(Text49.Text());
    if (S == 0) throw RuntimeError(ErrorCode::DivisionByZero, "scale 0");
    if (!histogram.prepared) throw RuntimeError(ErrorCode::SubscriptOutOfRange, "no histogram");
    const auto& C = histogram.counts;
    scrolled::printAt(Picture1, 0, 8, "dLpl");
    for (int i = 1; i <= 19; ++i) Picture1.Line(i - 11, 3 * C[i - 1] / S - 10, i - 10, 3 * C[i] / S - 10);
    scrolled::printAt(Picture3, 0, 8, "dBpl");
    for (int i = 21; i <= 39; ++i) Picture3.Line(i - 31, 3 * C[i - 1] / S - 10, i - 30, 3 * C[i] / S - 10);
    scrolled::printAt(Picture4, 10, 6, "dRpl");
    for (int i = 41; i <= 59; ++i) Picture4.Line(i - 41, C[i - 1] / S, i - 40, C[i] / S);
    if (Check21.Value() != 1) return;
    const std::string text = deviationStatisticsText(histogram, statistics, runReports_.source, runReports_.object);
    if (text.empty()) {
      MsgBox(form10text::kNoAcceptedEpochs, form10text::kRunTitle);
      return;
    }
    saveTextFile(runReports_.statistics, runFileMessages(form10text::kBadScale),
                 [&](int file) { PrintJoined(file, {text}); });
  });
}
