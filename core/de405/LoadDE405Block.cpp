// LoadDE405Block: the block of the DE405 ephemeris that contains Main.JD.
// Reads:    Main.JD, Main.DE405BlockSize, Main.FileState, Main.DE405FileHandle
// Returns:  Main.EphemerisJD = Main.JD; the twenty-year file that holds it
//           open on Main.DE405FileHandle with Main.FileState = 10; the block
//           with DE405BlockStartJD <= JD < DE405BlockEndJD in Main.DE405Buffer
//           (1..1020); Main.DE405FileYear, Main.DE405RecordsInFile,
//           Main.DE405RecordNumber and Main.IterIndex (the block's number and
//           coefficient count), Main.DE405BlockStartJD, Main.DE405BlockEndJD
// Notes:    File k (year 1600 + 20 k) serves the days B(k) <= JD < B(k + 1);
//           a day outside B(0) <= JD < B(30), or one whose file is not in
//           the JPL folder or ends before it, shows "В файлах DE405 нет
//           такой даты" with a line that says which days the files present
//           cover (title "Celvan7m"), sets Main.StopFlag = 1 and leaves the
//           reader's file closed. A file the reader left open is closed
//           first. Every load reads its file from the first block on. A file
//           that is not in the layout, or whose first block starts after the
//           day, raises a run-time error in the caller, with no block left
//           in memory and the reader's file closed. The block loop
//           keeps its counter to itself: Main.CurrentObject is left alone.
//
// walkToDE405Block: the block that holds a day, reached from where the
// reader stands, for the readers that step through time (the evaluator,
// the model run's DE405 imitator, the eclipse run).
// Reads:    Main.DE405Buffer and the reader state above
// Returns:  true with the block that holds the day in Main.DE405Buffer and
//           the reader state as a load leaves it (Main.EphemerisJD is left
//           alone); false after the message of a load that found no file
//           for the day
// Notes:    The block in memory serves when it holds the day, whichever
//           reader read it. Else, while the day lies ahead in the range of
//           the open file, the reader reads on through that file as long
//           as it has blocks left. Else (a day behind, one in another
//           file's range, one past the last block of a short file, or no
//           file open) the block is loaded as above, with its message and
//           its run-time errors.
#include <filesystem>
#include <string>

#include "core/de405/DE405.h"
#include "core/de405/DE405Format.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TextFile.h"
#include "core/state/SharedState.h"

using namespace de405;

namespace {

// Index k of the file whose range holds the day, or -1 when none does.
int fileIndexFor(double day) {
  for (int k = 0; k < kFileCount; ++k)
    if (kFileStartJD[k] <= day && day < kFileStartJD[k + 1]) return k;
  return -1;
}

bool filePresent(int k) {
  std::error_code missing;
  return std::filesystem::is_regular_file(de405FilePath(k), missing);
}

bool refuseDay() {
  MsgBox(std::string(kNoSuchDateMessage) + "\r\n" + DE405CoverageText(), kLoaderTitle);
  Main.StopFlag = 1;
  return false;
}

// No block in memory, and the reader's file closed: after a block that
// could not be read whole, whose first numbers (the days it spans) may
// already be in the buffer over the coefficients of the block before, and
// whose file no longer stands at the start of a block.
void forgetDE405Block() {
  if (Main.DE405Buffer.upper() >= 2) Main.DE405Buffer[1] = Main.DE405Buffer[2] = 0;
  closeDE405File();
}

void readDE405BlockNumbers() {
  const int file = Main.DE405FileHandle;
  Main.DE405RecordNumber = CInt(InputNumber(file));
  Main.IterIndex = CInt(InputNumber(file));
  if (Main.IterIndex != kValuesPerBlock)
    throw RuntimeError(ErrorCode::TypeMismatch, "DE405 block: not 1018 values");
  for (long i = 1; i <= kNumbersPerBlock; ++i) Main.DE405Buffer[i] = InputNumber(file);
  Main.DE405BlockStartJD = Main.DE405Buffer[1];
  Main.DE405BlockEndJD = Main.DE405Buffer[2];
  if (!(Main.DE405BlockEndJD - Main.DE405BlockStartJD == kBlockDays))
    throw RuntimeError(ErrorCode::TypeMismatch, "DE405 block: not 32 days long");
}

// Reads the next block of the open file into Main.DE405Buffer and the block
// state; a block that cannot be read whole leaves none in memory.
void readDE405Block() {
  try {
    readDE405BlockNumbers();
  } catch (...) {
    forgetDE405Block();
    throw;
  }
}

bool blockInMemoryHolds(double day) {
  const auto& block = Main.DE405Buffer;
  return block.upper() >= kNumbersPerBlock && block[1] <= day && day < block[2];
}

// The day lies beyond the block in memory and within the range of the
// reader's open file.
bool aheadInOpenFile(double day) {
  if (Main.FileState != kFileOpenState) return false;
  const int k = (Main.DE405FileYear - kFirstFileYear) / kYearsPerFile;
  return k >= 0 && k < kFileCount && day >= Main.DE405BlockEndJD && day < kFileStartJD[k + 1];
}

bool openFileHasBlocksLeft() {
  return Main.DE405RecordNumber < Main.DE405RecordsInFile && !EndOfFile(Main.DE405FileHandle);
}

void openFile(int k) {
  Main.DE405FileYear = kFirstFileYear + kYearsPerFile * k;
  // A file repeats the first block of the next range at its end.
  Main.DE405RecordsInFile =
      static_cast<int16_t>((kFileStartJD[k + 1] - kFileStartJD[k]) / kBlockDays + 1.0);
  closeDE405File();
  Main.DE405FileHandle = static_cast<int16_t>(FreeFile());
  Main.FileState = 0;
  Open(de405FilePath(k), OpenMode::Input, Main.DE405FileHandle);
  Main.FileState = kFileOpenState;
}

}  // namespace

std::string de405FilePath(int k) {
  return programPath("\\JPL\\ascp" + std::to_string(kFirstFileYear + kYearsPerFile * k) + ".405");
}

bool loadDE405BlockContaining(double day) {
  const int k = fileIndexFor(day);
  if (k < 0 || !filePresent(k)) return refuseDay();
  openFile(k);
  Main.DE405Buffer.redim(Main.DE405BlockSize + 1);
  do {
    if (EndOfFile(Main.DE405FileHandle)) {
      closeDE405File();
      return refuseDay();
    }
    readDE405Block();
  } while (day >= Main.DE405BlockEndJD);
  if (!(Main.DE405BlockStartJD <= day))
    throw RuntimeError(ErrorCode::TypeMismatch, "DE405 file: no block holds the day");
  return true;
}

bool walkToDE405Block(double day) {
  if (blockInMemoryHolds(day)) return true;
  if (aheadInOpenFile(day)) {
    while (day >= Main.DE405BlockEndJD && openFileHasBlocksLeft()) readDE405Block();
    if (blockInMemoryHolds(day)) return true;
  }
  return loadDE405BlockContaining(day);
}

void LoadDE405Block() {
  Main.EphemerisJD = Main.JD;
  loadDE405BlockContaining(Main.JD);
}

void closeDE405File() {
  if (Main.FileState != kFileOpenState) return;
  Close(Main.DE405FileHandle);
  Main.FileState = 0;
}
