// "Смещение в файле =" and "Изменить смещение в файле": the model shift
// file of a plan and a body, or the observed shift file of an imitator
// folder, read into the shift tables and the window's own copy and listed
// on the picture; the shift of the last fit put into that copy and the
// whole file written again, after refitting every experiment of the plan
// when "все из плана" is ticked.
#include <algorithm>
#include <functional>
#include <system_error>
#include <utility>
#include <vector>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFiles.h"
#include "core/runtime/ProgramFolder.h"
#include "core/stat/PlanRefusals.h"
#include "core/stat/ShiftFiles.h"
#include "core/state/SharedState.h"
#include "statistics/Form6.h"
#include "statistics/Form6Texts.h"
#include "ui/ScrolledPicture.h"

using namespace form6text;

namespace {

// The columns of a listing line: the caption before each shift and the
// mask of its number.
struct ListingColumn {
  const char* caption;
  const char* mask;
};
constexpr std::array<ListingColumn, 6> kModelListing{{{"    dAlfaP  = ", "00000.0000"},
                                                      {"     dAlfaU  = ", "00000.0000"},
                                                      {"     dBetta  = ", "0000.0000"},
                                                      {"     dEks  = ", "000.0000"},
                                                      {"     dRsr  = ", "0000.0000"},
                                                      {"     dW  = ", "0000.0000"}}};
constexpr std::array<ListingColumn, 6> kObservedListing{{{"    dAlfaP  = ", "00000.0000"},
                                                         {"     dAlfaU  = ", "00000.0000"},
                                                         {"     dBetta  = ", "0000.00000"},
                                                         {"     dEks  = ", "000.0000"},
                                                         {"     dRsr  = ", "0000.0000"},
                                                         {"     dW  = ", "000.0000"}}};

std::string listingLine(double number, const std::array<double, 7>& row, const std::array<ListingColumn, 6>& columns) {
  std::string line = (number > 9 ? " " : "   ") + Str(number);
  for (int s = 1; s <= 6; ++s) line += columns[s - 1].caption + Format(row[s], columns[s - 1].mask);
  return line;
}

FileMessages readingMessages(const std::string& path) {
  return {kCannotFindFile + std::string(kCrLf) + path, kReadError + std::string(kCrLf) + path, kTitle};
}

FileMessages writingMessages(const std::string& path) {
  const std::string message = kWriteError + std::string(kCrLf) + path;
  return {message, message, kTitle};
}

}  // namespace

// The folder of "имитаторы": "\NEW", "\JPL", else "\Ser".
std::string Form6::chosenImitatorFolder() const {
  if (Option13.Value()) return "\\NEW";
  if (Option14.Value()) return "\\JPL";
  return "\\Ser";
}

// "модели" with "все из плана": "Изменить смещение в файле" refits every
// experiment of the plan.
bool Form6::isBatchChosen() const { return Option8.Value() && Check12.Value() == 1; }

// The shift of the option chosen in "по параметру" among 1..7; 0 for "Ves".
int Form6::chosenShiftParameter() const {
  for (int i = 1; i <= 7; ++i)
    if (Option4[i].Value()) return i;
  return 0;
}

// The shift file of the choice on the window: the model file of the plan
// and the body, or the observed file of the imitator folder.
std::string Form6::chosenShiftFile(int16_t plan, int body) const {
  return Option7.Value() ? observedShiftFileName(chosenImitatorFolder()) : modelShiftFileName(plan, body);
}

// Command4_Click "Смещение в файле =": the file of the choice is the one
// "Изменить смещение в файле" may write, also when it cannot be read. The
// whole file is read before any of it is taken: read whole, its rows go
// into the shift tables and the window's own copy of them, and the sample
// counts as a shift file read; a file that is missing is one still to be
// made; a file that is there but cannot be read whole is listed as far as
// it was read, changes no shift, the sample keeps its kind, and the window
// keeps what the read found, for the refusal of a write into it. The
// experiment box of a model file is read before anything is set, and an
// experiment the file does not hold is named instead of a shift shown.
// What it sets of the window's series (its plan number, and its kind: a
// shift file read holds no sample to edit) is the series' from then on;
// the plan number is the next run's folder too, whatever the series held.
void Form6::Command4_Click() {
  const int body = chosenPlanet(), s = chosenShiftParameter();
  const bool model = !Option7.Value();
  int16_t plan = 0, e = 0;
  if (!withErrorTrap(kBadData, kTitle, [&] { plan = CInt(Text28.Text()); })) return;
  if (model && !withErrorTrap(kBadExperimentBox, kTitle, [&] { e = CInt(Text10.Text()); })) return;
  const auto own = series_.inForce();
  Main.PlanNumber = plan;
  own.setByThePress(Main.PlanNumber);
  shiftFile_ = ChosenShiftFile{};
  shiftFile_.path = chosenShiftFile(plan, body);
  shiftFile_.observed = !model;
  shiftFile_.plan = plan;
  shiftFile_.body = body;
  shiftFile_.mark.keep(shiftFile_.path);
  Main.MsgBoxAnswer = 1;
  if (model) {
    readModelShifts(plan, body, s, e);
  } else {
    readObservedShifts(body, s);
  }
}

namespace {

// A shift file open on file read whole into contents by read; what was read
// is listed by list, also when the read fails (then the error goes on).
void readListing(int file, sample::ShiftFileContents& contents, void (*read)(int, sample::ShiftFileContents&),
                 const std::function<void()>& list) {
  try {
    read(file, contents);
  } catch (...) {
    list();
    throw;
  }
  list();
}

}  // namespace

void Form6::ShiftTable::resize(int rows) {
  shifts.resize(rows + 1, ShiftRow{});
  sources.resize(rows + 1);
}

// The rows of the chosen file, read whole, as the window's own copy.
void Form6::keepShiftFileRead(const sample::ShiftFileContents& contents, sample::ShiftSources sources) {
  shiftFile_.read = ChosenShiftFile::Read::Whole;
  shiftFile_.rows = static_cast<int16_t>(contents.declaredRows);
  shiftFile_.table.shifts.assign(1, ShiftRow{});
  for (const auto& row : contents.rows) {
    ShiftRow shifts{};
    for (int c = 1; c <= kShiftCount; ++c) shifts[c] = row[c];
    shiftFile_.table.shifts.push_back(shifts);
  }
  shiftFile_.table.sources = std::move(sources);
  shiftFile_.table.resize(static_cast<int>(contents.rows.size()));
}

// After a read of the chosen file that did not end whole: a file that is
// not there is one still to be made, from nothing; a file that is there
// keeps what its read found.
void Form6::keepShiftFileNotRead(const std::string& found) {
  if (shiftFile_.read == ChosenShiftFile::Read::Whole) return;
  if (programFileIsMissing(shiftFile_.path)) return;
  shiftFile_.read = ChosenShiftFile::Read::InPart;
  shiftFile_.found = found;
}

// A shift stored into the shift tables, by a fit or by "Изменить смещение в
// файле", goes into the window's copy of the chosen file too when it is a
// shift of that file: row e of a model file of the same body, with the
// series it was fitted from (source, "" for none); the body's row of an
// observed file. A file that was not read whole takes none: it is not
// written.
void Form6::storeModelShift(int body, int s, int e, double shift, const std::string& source) {
  Main.ModelShifts(body, s, e) = shift;
  if (!shiftFile_.observed && body == shiftFile_.body) keepInChosenFile(e, s, shift, source);
}

void Form6::storeObservedShift(int body, int s, double shift) {
  Main.ObservedShifts(body, s) = shift;
  if (shiftFile_.observed) keepInChosenFile(body, s, shift, "");
}

void Form6::keepInChosenFile(int row, int s, double shift, const std::string& source) {
  if (shiftFile_.path.empty() || shiftFile_.read == ChosenShiftFile::Read::InPart) return;
  if (static_cast<int>(shiftFile_.table.shifts.size()) <= row) shiftFile_.table.resize(row);
  shiftFile_.table.shifts[row][s] = shift;
  shiftFile_.table.sources[row][s] = source;
}

// The model shift file of the plan and the body: read whole, its rows into
// ModelShifts(body, 1..6, experiment) and the window's copy, the sources
// of its shifts kept, and the shift s of experiment e shown.
void Form6::readModelShifts(int16_t plan, int body, int s, int16_t e) {
  const std::string path = modelShiftFileName(plan, body);
  sample::ShiftFileContents contents;
  sample::ShiftSources sources;
  const bool read = readProgramFile(path, readingMessages(path), [&](int file) {
    readListing(file, contents, sample::readModelShiftFile, [&] { listModelShifts(contents); });
    sources = sample::readShiftSources(path, contents.declaredRows);
    for (std::size_t i = 0; i < contents.rows.size(); ++i)
      for (int c = 1; c <= kShiftCount; ++c) Main.ModelShifts(body, c, static_cast<int>(i) + 1) = contents.rows[i][c];
    Stat.RunIndex = e;
    if (e < 1 || e > contents.declaredRows) {
      MsgBox(experimentNotInShiftFile(e, path, contents.declaredRows), kTitle);
      return;
    }
    Text25.setText(Str(Main.ModelShifts(body, s, e)));
  });
  if (read) {
    Main.FileState = sample::kModelShiftsRead;
    keepShiftFileRead(contents, std::move(sources));
  }
  keepShiftFileNotRead(modelShiftFileFound(contents.titleLines.size(), contents.declaredRows, contents.rows.size()));
}

// The observed shift file of the imitator folder chosen: read whole, its
// rows into ObservedShifts(body, 1..6) and the window's copy, with the
// folder they came from, and the shift s of the body shown.
void Form6::readObservedShifts(int body, int s) {
  const std::string folder = chosenImitatorFolder();
  Main.PictureHeight = 20;
  Main.PictureScaleWidth = 42;
  DrawSampleFrame();
  const std::string path = observedShiftFileName(folder);
  sample::ShiftFileContents contents;
  const bool read = readProgramFile(path, readingMessages(path), [&](int file) {
    readListing(file, contents, sample::readObservedShiftFile, [&] { listObservedShifts(contents); });
    Main.ImitatorFolder = folder;
    for (std::size_t i = 0; i < contents.rows.size(); ++i)
      for (int c = 1; c <= kShiftCount; ++c) Main.ObservedShifts(static_cast<int>(i) + 1, c) = contents.rows[i][c];
    Text25.setText(Str(Main.ObservedShifts(body, s)));
  });
  if (read) {
    Main.FileState = sample::kObservedShiftsRead;
    keepShiftFileRead(contents, {});
  }
  keepShiftFileNotRead(observedShiftFileFound(contents.rows.size(), sample::kObservedShiftRows));
}

// The rows of a model shift file read so far listed, one line per
// experiment numbered by its place.
void Form6::listModelShifts(const sample::ShiftFileContents& contents) {
  if (contents.declaredRows < 0) return;
  Main.PictureHeight = contents.declaredRows / 2.0 + 10;
  Main.PictureScaleWidth = 42;
  DrawSampleFrame();
  const double height = Main.PictureHeight;
  scrolled::printAt(Picture1, 1.6, height - 0.5, contents.titleLines.at(0));
  if (contents.titleLines.size() > 1) scrolled::printAt(Picture1, 1.6, height - 1, contents.titleLines[1]);
  for (std::size_t i = 0; i < contents.rows.size(); ++i) {
    const int e = static_cast<int>(i) + 1;
    scrolled::printAt(Picture1, 1.5, height - 1 - e / 2.0, listingLine(e, contents.rows[i], kModelListing));
  }
}

// The rows of an observed shift file read so far listed, each with the
// number written in it.
void Form6::listObservedShifts(const sample::ShiftFileContents& contents) {
  const double height = Main.PictureHeight;
  for (std::size_t i = 0; i < contents.titleLines.size(); ++i)
    scrolled::printAt(Picture1, 1.6, height - 0.5 * (i + 1), contents.titleLines[i]);
  for (std::size_t i = 0; i < contents.rows.size(); ++i) {
    const int b = static_cast<int>(i) + 1;
    scrolled::printAt(Picture1, 1, height - 1 - b / 2.0,
                      listingLine(contents.rows[i][0], contents.rows[i], kObservedListing));
  }
}

// What a batch "все из плана" left out: series it could not load, series
// the check of the plan left out (not finished, of the earlier layout) and
// fits that failed, each with the first message of its fit.
struct Form6::BatchOutcome {
  std::vector<int> notLoaded;
  std::vector<std::pair<sample::SeriesFault, int>> notTaken;
  std::vector<std::pair<int, std::string>> notFitted;
  std::vector<int> experiments;  // every experiment left out, in order
  int16_t planRuns = 0;          // the experiments of the plan the batch went over

  bool leftOut(int e) const { return std::find(experiments.begin(), experiments.end(), e) != experiments.end(); }
};

// Command5_Click "Изменить смещение в файле": only after a shift file has
// been chosen by "Смещение в файле =", and only into that file: the
// window's copy holds its rows, so with another plan, body, kind or
// imitator folder chosen since, nothing is written and the message says
// which file is in memory. A file that is there but could not be read whole
// is not written: the message names it, what its read found and the way
// on, and nothing changes. The file is written from its rows as read (none
// for a file still to be made: every other shift 0, with no source) and
// the shifts of this press. A model shift written from the last fit keeps
// the series that fit was made from as its source; any other value written
// has none. An experiment in "эксперимент №" that is no row of the model
// file is named, and nothing is written. A file that another window has
// written since this window read it is not written over with the copy
// (that would undo the other write): the message names it and says to read
// it again, and nothing changes. A model file still to be made gets a row
// for each experiment of the plan its series were run for (as the series
// of the experiment written records it, else of the optimisation window's
// plan in force; refused with neither), a batch's file one for each
// experiment of the plan it fitted: never the count of whichever plan
// another window has built since.
void Form6::Command5_Click() {
  const int body = chosenPlanet(), s = chosenShiftParameter();
  int16_t plan = 0;
  if (!withErrorTrap(kBadData, kTitle, [&] { plan = CInt(Text28.Text()); })) return;
  if (Main.MsgBoxAnswer != 1) {
    MsgBox(isBatchChosen() ? noShiftFileReadForTheBatch(plan, body) : std::string(kNoShiftFileRead), kTitle);
    return;
  }
  if (chosenShiftFile(plan, body) != shiftFile_.path) {
    MsgBox(otherShiftFileChosen(shiftFile_.path, chosenShiftFile(plan, body)), kTitle);
    return;
  }
  if (shiftFile_.read == ChosenShiftFile::Read::InPart) {
    MsgBox(shiftFileNotReadWhole(shiftFile_.path, shiftFile_.found), kTitle);
    return;
  }
  if (refusedAsWrittenElsewhere()) return;
  BatchOutcome outcome;
  int16_t rows = shiftFile_.rows;
  if (isBatchChosen()) {
    // Only the six shifts of a row can be fitted into the file.
    if (s < 1 || s > kShiftCount) {
      MsgBox(kBadData, kTitle);
      return;
    }
    sample::PlanSeriesCheck check;
    if (refusedForThePlanInForce(plan, body, check) || !fitEveryExperiment(plan, check, outcome)) return;
    rows = outcome.planRuns;
    // The batch lets events run between its fits.
    if (refusedAsWrittenElsewhere()) return;
  } else if (!Option7.Value() && rows < 0 && !rowsOfTheSeriesPlan(plan, body, rows)) {
    return;
  }
  if (Option7.Value()) {
    writeObservedShift(body, s);
  } else {
    writeModelShift(plan, body, s, rows, outcome);
  }
}

// The shift of Text24 stored into experiment Text10 (a batch's experiment
// left out keeps its empty shift, not the fit shown from the one before),
// then the model file written whole with `rows` experiments from the
// window's copy of it.
void Form6::writeModelShift(int16_t plan, int body, int s, int16_t rows, const BatchOutcome& outcome) {
  const std::string path = modelShiftFileName(plan, body);
  bool inTheFile = true;
  if (!withErrorTrap(kBadData, kTitle,
                     [&] {
                       const int16_t e = CInt(Text10.Text());
                       // A shift is written only into a row of the file.
                       inTheFile = e >= 1 && e <= rows;
                       if (!inTheFile) {
                         MsgBox(experimentNotInShiftFile(e, path, rows), kTitle);
                         return;
                       }
                       if (outcome.leftOut(e)) return;
                       storeModelShift(body, s, e, CDbl(Text24.Text()), sourceOfFit(plan, body, e, s));
                     }) ||
      !inTheFile)
    return;
  ShiftTable written = shiftFile_.table;
  written.resize(rows);
  if (!writeProgramFile(path, writingMessages(path), [&](int file) {
        sample::writeModelShiftFile(file, plan, body, written.shifts, written.sources);
      }))
    return;
  keepShiftFileWritten(std::move(written), rows);
}

// The shift of Text24 stored for the body, then the observed file written
// whole from the window's copy of it.
void Form6::writeObservedShift(int body, int s) {
  const std::string folder = chosenImitatorFolder();
  const std::string path = observedShiftFileName(folder);
  if (!withErrorTrap(kBadData, kTitle, [&] { storeObservedShift(body, s, CDbl(Text24.Text())); })) return;
  ShiftTable written = shiftFile_.table;
  written.resize(sample::kObservedShiftRows);
  if (!writeProgramFile(path, writingMessages(path),
                        [&](int file) { sample::writeObservedShiftFile(file, folder, written.shifts); }))
    return;
  keepShiftFileWritten(std::move(written), -1);
}

// The chosen file as just written: the window's copy of it, read whole.
void Form6::keepShiftFileWritten(ShiftTable written, int16_t rows) {
  shiftFile_.read = ChosenShiftFile::Read::Whole;
  shiftFile_.rows = rows;
  shiftFile_.table = std::move(written);
  shiftFile_.mark.keep(shiftFile_.path);
}

// The rows of a model shift file still to be made: the experiments of the
// plan whose run made the series of the experiment in "эксперимент №", as
// that series records it; when it records none, those of the optimisation
// window's plan in force (the plans whose runs the model's shift files are
// of), never those of another window's plan. False, after the message,
// when neither gives them (or the box holds no whole number).
bool Form6::rowsOfTheSeriesPlan(int16_t plan, int body, int16_t& rows) const {
  int16_t e = 0;
  if (!withErrorTrap(kBadExperimentBox, kTitle, [&] { e = CInt(Text10.Text()); })) return false;
  const int recorded = sample::runsOfThePlanOfSeries(plan, body, e);
  if (recorded > 0) {
    rows = static_cast<int16_t>(recorded);
    return true;
  }
  const std::string otherPlan = planstate::refusalOfAnotherPlan(planstate::Builder::OptimisationPlan);
  if (otherPlan.empty()) {
    rows = Stat.RunCount;
    return true;
  }
  MsgBox(noRowsForShiftFile(shiftFile_.path, sample::modelSeriesPath(plan, body, e), e, otherPlan), kTitle);
  return false;
}

// True, after its message, when another window has written the chosen file
// since this window read or wrote it.
bool Form6::refusedAsWrittenElsewhere() const {
  if (!shiftFile_.mark.writtenSince(shiftFile_.path)) return false;
  MsgBox(writtenSinceReadRefusal(shiftFile_.path, Command4.Caption()), kTitle);
  return true;
}

// The series whose fit gives shift s of experiment e of the plan and body:
// its digest when the last fit that stored a model shift was of that
// experiment's series for that body and parameter, else "".
std::string Form6::sourceOfFit(int16_t plan, int body, int e, int s) const {
  const bool ofTheExperiment = fittedSeries_.path == sample::modelSeriesPath(plan, body, e) &&
                               fittedSeries_.body == body && fittedSeries_.column == s;
  return ofTheExperiment ? fittedSeries_.digest : "";
}

// "все из плана" needs the optimisation window's plan in force, and the
// series in the plan's folder to be its runs: series of another design,
// made with other factors than their rows (by an earlier plan) or over
// another span, with another step or other masses than the plan's other
// runs are refused before anything is fitted, with the experiments named.
// Without that plan in force the refusal says how to build the plan the
// series were made by. A series missing or not finished is left to the
// batch, which names it at its end.
bool Form6::refusedForThePlanInForce(int16_t planNumber, int body, sample::PlanSeriesCheck& check) {
  std::string refusal = planstate::refusalOfAnotherPlan(planstate::Builder::OptimisationPlan);
  if (!refusal.empty()) {
    refusal += kCrLf + sample::planStepsOfSeries(planNumber, body) + kCrLf +
               "Затем снова \"Изменить смещение в файле\" с \"все из плана\".";
  } else {
    check = sample::checkPlanSeries(planNumber, body);
    refusal = sample::planSeriesRefusal(check.ofAnotherPlanOnly(), planNumber, body);
  }
  return planstate::refused(refusal, kTitle);
}

// "все из плана": the series of every experiment of the plan loaded and
// fitted in turn, each storing its shift and the series it came from. An
// experiment whose series the check left out or that cannot be loaded is
// not fitted, and one whose fit fails keeps no shift: its shift of the
// chosen parameter is left empty (0) with no source, never another
// experiment's, and one message at the end names every such experiment,
// why, and their count. Returns false when the window was closed meanwhile
// (then nothing is written).
bool Form6::fitEveryExperiment(int16_t plan, const sample::PlanSeriesCheck& check, BatchOutcome& outcome) {
  const int body = chosenPlanet(), s = chosenShiftParameter();
  // The plan in force as the batch starts: events between its fits may
  // build another.
  const int16_t experiments = Stat.RunCount;
  outcome.planRuns = experiments;
  for (int16_t e = 1; e <= experiments; ++e) {
    Stat.RunIndex = e;
    Text10.setText(Str(e));
    bool taken = true;
    for (const auto& [fault, run] : check.faults) {
      if (run != e) continue;
      taken = false;
      if (fault == sample::SeriesFault::Missing) {
        outcome.notLoaded.push_back(e);
      } else {
        outcome.notTaken.emplace_back(fault, e);
      }
    }
    if (!taken || !fitOneExperiment(plan, body, s, e, outcome)) {
      outcome.experiments.push_back(e);
      storeModelShift(body, s, e, 0, "");
    }
    DoEvents();
    if (!isLoaded()) return false;
  }
  if (!outcome.experiments.empty()) showBatchOutcome(outcome);
  return true;
}

namespace {

// work run with the messages of its boxes with an OK button held back and
// given back in order; a question is still put to the user.
std::vector<std::string> withMessagesHeldBack(const std::function<void()>& work) {
  std::vector<std::string> held;
  MessageBoxHandler previous;
  previous = setMessageBoxHandler([&previous, &held](const MessageBoxRequest& request) {
    if (request.buttons == MsgBoxButtons::Ok) {
      held.push_back(request.text);
      return MsgBoxResult::Ok;
    }
    return previous ? previous(request) : MsgBoxResult::No;
  });
  work();
  setMessageBoxHandler(previous);
  return held;
}

// A message on one line of the batch's message.
std::string onOneLine(std::string text) {
  for (std::size_t at = text.find(kCrLf); at != std::string::npos; at = text.find(kCrLf, at)) text.replace(at, 2, " ");
  return text;
}

}  // namespace

// One experiment of the batch: its series loaded as "Загрузить данные
// полученные" loads it, with the settings of the fit as the window shows
// them, and "Аппроксимировать данные выборки", with their messages held
// back; true when its shift was stored from a fit of its own series (the
// loader's messages give way to the batch's one message, a failed fit is
// named there with its first message).
bool Form6::fitOneExperiment(int16_t plan, int body, int s, int16_t e, BatchOutcome& outcome) {
  withMessagesHeldBack([this] { loadChosenSeries(); });
  if (!seriesLoaded_) {
    outcome.notLoaded.push_back(e);
    return false;
  }
  const std::vector<std::string> messages = withMessagesHeldBack([this] { Command9_Click(); });
  if (!sourceOfFit(plan, body, e, s).empty()) return true;
  outcome.notFitted.emplace_back(e, messages.empty() ? std::string(kNoShiftFitted) : onOneLine(messages.front()));
  return false;
}

// The batch's one message: the experiments left out, by cause.
void Form6::showBatchOutcome(const BatchOutcome& outcome) {
  std::string causes;
  const auto add = [&causes](const std::string& line) { causes += (causes.empty() ? "" : kCrLf) + line; };
  if (!outcome.notLoaded.empty()) add(notLoadedSeries(sample::runList(outcome.notLoaded)));
  for (const auto fault : {sample::SeriesFault::Running, sample::SeriesFault::Stopped, sample::SeriesFault::Failed,
                           sample::SeriesFault::EarlierLayout}) {
    std::vector<int> runs;
    for (const auto& [kind, e] : outcome.notTaken)
      if (kind == fault) runs.push_back(e);
    if (!runs.empty()) add(notTakenSeries(sample::runList(runs)) + sample::seriesFaultText(fault));
  }
  for (const auto& [e, message] : outcome.notFitted) add(notFittedSeries(Str(e), message));
  std::string remedies;
  if (!outcome.notLoaded.empty() || !outcome.notTaken.empty()) remedies += kCrLf + std::string(kRunThemAgain);
  if (!outcome.notFitted.empty()) remedies += kCrLf + std::string(kFitThemAgain);
  MsgBox(leftOutOfBatch(causes, Str(static_cast<double>(outcome.experiments.size()))) + remedies, kTitle);
}
