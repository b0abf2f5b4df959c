// Where Form10's observed places come from: the kind of source ("Tab", the
// tables of ancient astronomers, or "Obs", the observatory files), the
// observatory with its file, and the theory of the observed planet's orbit.
#include <string>

#include "core/observations/Observatories.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TextFile.h"
#include "core/state/PausedRun.h"
#include "core/state/SharedState.h"
#include "observations/Form10.h"
#include "observations/Form10Texts.h"
#include "observations/Form13.h"

namespace {

constexpr int kHeaderTextLines = 4;
constexpr int kHeaderLines = 5;  // the four text lines and the line of the years

using observatories::kListed;
using observatories::kOther;
using observatories::kOtherCoordinate;

}  // namespace

void Form10::nameSource(const std::string& name) {
  sourceName_ = name;
  Main.TheoryName = name;
}

std::string Form10::observationFileNumber() const { return FileNumberText(Text56.Text()); }

ObservationCriterion Form10::criterion() const {
  return Option18.Value() ? ObservationCriterion::AbsDL : ObservationCriterion::DR;
}

// Option1_Click "Tab": the tables' buttons in, the observatories' out; an
// open observatory file is closed; no source chosen.
void Form10::Option1_Click() {
  for (int i = 0; i <= 10; ++i) Option4[i].setEnabled(true);
  for (int i = 0; i <= kOther; ++i) Option9[i].setEnabled(false);
  closeObservatoryFile();
  Main.SourceKind = "Tab";
  nameSource("");
  Main.SourceIndex = 0;
  Check1.setCaption("Ras(ЭКЛ)");
  Check9.setCaption("Nab(ЭКЛ)");
  Option9[0].setValue(true);
  Check26.setEnabled(false);
}

// Option2_Click "Obs": the observatories' buttons in, the tables' out; the
// table's workbook released; no source chosen.
void Form10::Option2_Click() {
  for (int i = 0; i <= kOther; ++i) Option9[i].setEnabled(true);
  for (int i = 0; i <= 10; ++i) Option4[i].setEnabled(false);
  ReleaseWorkbook();
  Main.SourceKind = "Obs";
  nameSource("");
  Main.SourceIndex = 0;
  Check1.setCaption("Ras(ЭКВ)");
  Check9.setCaption("Nab(ЭКВ)");
  Option4[0].setValue(true);
  Check26.setEnabled(true);
}

// Option9_Click: an observatory chosen (Index 1..kOther) or none (0). The date
// boxes, the calendar and the corrections are preset, the observer's place
// written, and the observatory's file of the object and number opened at
// its first record (also when the same observatory is chosen again), its
// header read and the Julian Day of 1,5 January of its first year computed.
// A typed code that is no plain name (none at all, a path separator, "..")
// would name no observatory or put its files elsewhere: it is refused and
// no observatory is chosen.
void Form10::Option9_Click(int Index) {
  if (Index != 0) runs::noteSetBack(form10text::kObservatoryChosen, kRunName);
  if (Index == kOther && !isPlainFileName(Text59.Text())) {
    MsgBox(form10text::kBadData, form10text::kTitle);
    Option9[0].setValue(true);  // runs Option9_Click(0): the open file closed
    return;
  }
  bool open = false;
  withErrorTrap(form10text::kBadData, form10text::kTitle, [&] {
    Main.SelectedObject = WholeNumberFromText(Text1.Text());
    Main.SourceIndex = static_cast<int16_t>(Index);
    Option15.setValue(true);
    Option5.setValue(true);
    Text2.setText("1,5");
    Text3.setText("1");
    Check15.setValue(1);
    Check16.setValue(1);
    Check17.setValue(1);
    if (Index == 0) {
      nameSource("");
    } else if (Index == kOther) {
      nameSource(Text59.Text());
      Text24.setText(kOtherCoordinate);
      Text25.setText(kOtherCoordinate);
    } else {
      nameSource(kListed[Index].code);
      Text24.setText(kListed[Index].longitude);
      Text25.setText(kListed[Index].latitude);
    }
    std::string suffix = ".txt";
    if (Check3.Value() == 1) suffix = (Option18.Value() ? "L" : "LB") + suffix;
    observatoryFile_ =
        "\\Obs\\" + sourceName_ + std::to_string(Main.SelectedObject) + "_G_" + observationFileNumber() + suffix;
    observatoryFilePath_ = programPath(observatoryFile_);
    Main.FilePath = observatoryFilePath_;
    Text57.setText(Text56.Text());
    closeObservatoryFile();
    open = Index != 0;
  });
  if (open) openObservatoryFile();
}

// Opens the observatory file on a fresh file number (also shown in the
// shared DataFileHandle) and reads its four header lines and its years. A
// file that cannot be opened or whose header cannot be read is reported
// with its path, and leaves no file open for a run: "Начать" asks for the
// file to be opened again, rather than read records from a file whose
// header it does not have.
void Form10::openObservatoryFile() {
  ++sourceOpenings_;
  const bool read = withFileErrorTrap(observatoryFileNotFound(), form10text::kTitle, observatoryFile_, [this] {
    Main.TextLines[1].clear();
    observatoryFileNumber_ = FreeFile();
    Main.DataFileHandle = static_cast<int16_t>(observatoryFileNumber_);
    ObsFileState = 0;
    Open(observatoryFilePath_, OpenMode::Input, observatoryFileNumber_);
    ObsFileState = 9;
    skippedLines = 0;
    previousRecordMonth = 0;
    for (int line = 1; line <= kHeaderTextLines; ++line) {
      Main.TextLines[1] += LineInput(observatoryFileNumber_);
      if (line < kHeaderTextLines) Main.TextLines[1] += "\r\n";
    }
    Main.StartYear = CLng(InputNumber(observatoryFileNumber_));
    Main.EndYear = CLng(InputNumber(observatoryFileNumber_));
  });
  if (!read) {
    closeObservatoryFile();
    Main.StopFlag = 1;
    return;
  }
  if (ui::isFormLoaded<Form13>()) form13().keepObservationYears(Main.StartYear, Main.EndYear);
  Text4.setText(Str(Main.StartYear));
  Text16.setText(Str(Main.StartYear));
  Text14.setText(Str(Main.EndYear));
  takeDateBoxes();
  Main.StopFlag = 0;
  Main.DateErrorFlag = 0;
}

std::string Form10::observatoryFileNotFound() const {
  return std::string(form10text::kFileNotFound) + " " + observatoryFile_ + "\r\n" +
         form10text::kWhereObservatoryFilesLie;
}

bool Form10::observatoryFileReopened() {
  return withFileErrorTrap(observatoryFileNotFound(), form10text::kTitle, observatoryFile_,
                           [this] { reopenObservatoryFile(); });
}

std::string Form10::openFileAgain() const {
  const std::string message = form10text::kOpenFileAgain;
  const std::string file = observatoryOptionChosen() > 0 ? " " + observatoryFile_ : "";
  return message + file + "\r\n" + wayToOpenTheFileAgain();
}

std::string Form10::wayToOpenTheFileAgain() const {
  const int chosen = observatoryOptionChosen();
  if (chosen > 0) return form10text::chooseObservatoryAgain(Option9[chosen].Caption());
  return form10text::kChooseObservatoryToOpen;
}

int Form10::observatoryOptionChosen() const {
  for (int i = 1; i <= kOther; ++i)
    if (Option9[i].Value()) return i;
  return 0;
}

// The file opened again at its first record, its five header lines passed.
// Only this window's file is closed first: a file number it no longer holds
// open may be another window's by now.
void Form10::reopenObservatoryFile() {
  closeObservatoryFile();
  observatoryFileNumber_ = FreeFile();
  Open(observatoryFilePath_, OpenMode::Input, observatoryFileNumber_);
  ObsFileState = 9;
  skippedLines = 0;
  previousRecordMonth = 0;
  for (int line = 1; line <= kHeaderLines; ++line) LineInput(observatoryFileNumber_);
}

void Form10::closeObservatoryFile() {
  if (ObsFileState != 9) return;
  ++sourceOpenings_;
  Close(observatoryFileNumber_);
  ObsFileState = 0;
}

// Option10_Click "План": the plan's elements, of J2000 or of the date; no
// plan over the perturbations.
void Form10::Option10_Click() {
  Option13.setEnabled(true);
  Option14.setEnabled(true);
  allowPlanOverPerturbations(false);
}

// Option11_Click "JPL0" and Option12_Click "Ser0": a theory's elements, of
// J2000; a plan over the perturbations may be chosen.
void Form10::Option11_Click() {
  Option13.setEnabled(true);
  Option13.setValue(true);
  Option14.setEnabled(false);
  allowPlanOverPerturbations(true);
}

void Form10::Option12_Click() { Option11_Click(); }

// The plan window's switch of a plan over the perturbations, open with a
// theory's elements only. A plan window that is closed is not loaded for
// it: its load would make its default plan the plan in force. "План * "
// sets the switch as it opens the window again.
void Form10::allowPlanOverPerturbations(bool allowed) {
  if (ui::isFormLoaded<Form13>()) form13().allowPerturbationPlan(allowed);
}
