// Where Form10's observed places come from: the kind of source ("Tab", the
// tables of ancient astronomers, or "Obs", the observatory files), the
// observatory with its file, and the theory of the observed planet's orbit.
#include <cstdint>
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
#include "ui/TypedBoxes.h"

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

std::string Form10::observationFileNumber() const { return ui::typedFileNumber(Text56); }

ObservationCriterion Form10::criterion() const {
  return Option18.Value() ? ObservationCriterion::AbsDL : ObservationCriterion::DR;
}

// Option1_Click "Tab": the tables' buttons in, the observatories' out; an
// open observatory file is closed; no source chosen.
void Form10::Option1_Click() {
  for (int i = 0; i <= 10; ++i) Option4[i].setEnabled(true);
  for (int i = 0; i <= kOther; ++i) Option9[i].setEnabled(false);
  leaveObservatories();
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

// Option9_Click: an observatory chosen (Index 1..kOther) or none (0). Its
// file of the object and number is opened at its first record (also when
// the same observatory is chosen again) and its header and years read
// before anything is set; only then are the date boxes, the calendar and
// the corrections preset, the observer's place written, the file open
// before closed and the Julian Day of 1,5 January of the file's first year
// computed. A choice refused changes nothing but the option on view:
//   - a box that names no file (the object, "файл Obs №", or a typed code
//     that is no plain name: none at all, a path separator, "..") puts the
//     option taken before back on view, so that the same option can be
//     chosen once the box is mended;
//   - a file that cannot be read leaves the observatory on view, named
//     with its file, and the runs are refused until a choice opens a file:
//     another observatory, or this one again once its file is there.
// While this window's run goes, the user's choice is refused before
// anything is read (Form10DuringRun.cpp): it would open a file under the
// run, which reads the one open.
void Form10::Option9_Click(int Index) {
  // The first year of the file becomes that of the window's start.
  const auto own = startWork_.inForce();
  if (Index == kOther && !isPlainFileName(Text59.Text())) {
    MsgBox(form10text::kBadData, form10text::kTitle);
    return showTakenObservatory();
  }
  ObservatoryChoice choice;
  const bool named =
      withErrorTrap(form10text::kBadData, form10text::kTitle, [&] { choice = observatoryChoice(Index); });
  // None is chosen by "Tab" only, which leaves the observatories itself.
  if (!named && Index != 0) showTakenObservatory();
  if (!named) return;
  if (Index != 0 && !observatoryHeaderRead(choice)) {
    unreadObservatoryFile_ = choice.file;
    return;
  }
  takeObservatoryChoice(choice);
}

// What the choice of option Index reads from the boxes; throws RuntimeError
// on a box that names no file.
Form10::ObservatoryChoice Form10::observatoryChoice(int Index) const {
  ObservatoryChoice choice;
  choice.index = Index;
  choice.object = ui::typedWholeWithin(Text1, INT32_MIN, INT32_MAX);
  if (Index == kOther) {
    choice.code = Text59.Text();
    choice.longitude = choice.latitude = kOtherCoordinate;
  } else if (Index != 0) {
    choice.code = kListed[Index].code;
    choice.longitude = kListed[Index].longitude;
    choice.latitude = kListed[Index].latitude;
  }
  std::string suffix = ".txt";
  if (Check3.Value() == 1) suffix = (Option18.Value() ? "L" : "LB") + suffix;
  choice.file = "\\Obs\\" + choice.code + std::to_string(choice.object) + "_G_" + observationFileNumber() + suffix;
  choice.path = programPath(choice.file);
  return choice;
}

// The chosen file opened on a fresh file number, beside the one open
// before, and its four header lines and its years read. A file that cannot
// be opened or whose header cannot be read is reported with its name, and
// closed again; false then.
bool Form10::observatoryHeaderRead(ObservatoryChoice& choice) {
  bool opened = false;
  const bool read = withFileErrorTrap(observatoryFileNotFound(choice.file), form10text::kTitle, choice.file, [&] {
    choice.fileNumber = FreeFile();
    Open(choice.path, OpenMode::Input, choice.fileNumber);
    opened = true;
    for (int line = 1; line <= kHeaderTextLines; ++line) {
      choice.header += LineInput(choice.fileNumber);
      if (line < kHeaderTextLines) choice.header += "\r\n";
    }
    choice.startYear = CLng(InputNumber(choice.fileNumber));
    choice.endYear = CLng(InputNumber(choice.fileNumber));
  });
  if (!read && opened) Close(choice.fileNumber);
  return read;
}

// The choice read set: the object, the source, the presets of the date and
// the corrections, the observer's place; the file open before closed, and
// the chosen one, its header read, taken as this window's file.
void Form10::takeObservatoryChoice(const ObservatoryChoice& choice) {
  Main.SelectedObject = choice.object;
  Main.SourceIndex = static_cast<int16_t>(choice.index);
  Option15.setValue(true);
  Option5.setValue(true);
  Text2.setText("1,5");
  Text3.setText("1");
  Check15.setValue(1);
  Check16.setValue(1);
  Check17.setValue(1);
  nameSource(choice.code);
  if (choice.index != 0) {
    Text24.setText(choice.longitude);
    Text25.setText(choice.latitude);
  }
  observatoryFile_ = choice.file;
  observatoryFilePath_ = choice.path;
  Main.FilePath = observatoryFilePath_;
  Text57.setText(Text56.Text());
  closeObservatoryFile();
  ++observatoryChoices_;
  takenObservatory_ = choice.index;
  unreadObservatoryFile_.clear();
  if (choice.index != 0) takeObservatoryFile(choice);
}

// The chosen file, open at its first record with its header read, becomes
// the one the runs read (its number also shown in the shared
// DataFileHandle); the date and year boxes show its years.
void Form10::takeObservatoryFile(const ObservatoryChoice& choice) {
  ++sourceOpenings_;
  observatoryFileNumber_ = choice.fileNumber;
  observedDigest_ = textDigest(observatoryFileNumber_);
  Main.DataFileHandle = static_cast<int16_t>(observatoryFileNumber_);
  ObsFileState = 9;
  skippedLines = 0;
  previousRecordMonth = 0;
  Main.TextLines[1] = choice.header;
  Main.StartYear = choice.startYear;
  Main.EndYear = choice.endYear;
  Text4.setText(Str(Main.StartYear));
  Text16.setText(Str(Main.StartYear));
  Text14.setText(Str(Main.EndYear));
  takeDateBoxes();
  fileLeftInside_ = false;
  Main.DateErrorFlag = 0;
}

// The option taken last back on view, quietly (no choice runs): the one
// on view is again the one whose file is open.
void Form10::showTakenObservatory() {
  ui::SuppressEvents quiet(Option9[takenObservatory_]);
  Option9[takenObservatory_].setValue(true);
  unreadObservatoryFile_.clear();
}

void Form10::leaveObservatories() {
  closeObservatoryFile();
  takenObservatory_ = 0;
  unreadObservatoryFile_.clear();
}

// A run reads the file of the observatory on view: while that one's file
// could not be read, the runs are refused, naming it and the way on.
bool Form10::refusedForUnreadObservatoryFile() const {
  if (tableSourceChosen() || unreadObservatoryFile_.empty()) return false;
  const std::string observatory = Option9[observatoryOptionChosen()].Caption();
  MsgBox(form10text::observatoryFileNotRead(observatory, unreadObservatoryFile_), form10text::kRunTitle);
  return true;
}

std::string Form10::observatoryFileNotFound(const std::string& file) {
  return std::string(form10text::kFileNotFound) + " " + file + "\r\n" + form10text::kWhereObservatoryFilesLie;
}

bool Form10::observatoryFileReopened() {
  return withFileErrorTrap(observatoryFileNotFound(observatoryFile_), form10text::kTitle, observatoryFile_,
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
  observedDigest_ = textDigest(observatoryFileNumber_);
  ObsFileState = 9;
  skippedLines = 0;
  previousRecordMonth = 0;
  for (int line = 1; line <= kHeaderLines; ++line) LineInput(observatoryFileNumber_);
  fileLeftInside_ = false;
}

Form10::ObservedFile Form10::observedFile() const {
  if (tableSourceChosen() || ObsFileState != 9) return {};
  return {observatoryFilePath_, observedDigest_};
}

void Form10::keepPlaceInFile() {
  observatoryChoicesAtLoopEnd_ = observatoryChoices_;
  runPlace_.reset();
  if (tableSourceChosen() || ObsFileState != 9) return;
  runPlace_ = PlaceInFile{observedFile(), sourceOpenings_, readPosition(observatoryFileNumber_), previousRecordMonth,
                          skippedLines};
}

bool Form10::observatoryChoiceSwitchedSource() const {
  if (observatoryChoices_ == observatoryChoicesAtLoopEnd_) return false;
  const bool ownFileBack = runPlace_ && !pausedRun_.ranToItsEndLast() && runPlace_->file == observedFile();
  return !ownFileBack;
}

// Only into the same text: a file with another path or text is another
// source, which the run's refusal (refusedAsOvertaken) names.
void Form10::returnToWhereTheRunStood() {
  if (!runPlace_ || runPlace_->opening == sourceOpenings_ || runPlace_->file != observedFile()) return;
  setReadPosition(observatoryFileNumber_, runPlace_->position);
  previousRecordMonth = runPlace_->previousRecordMonth;
  skippedLines = runPlace_->skippedLines;
  runPlace_->opening = sourceOpenings_;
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
