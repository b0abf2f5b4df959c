/*
 * Saves go through file numbers: each save opens its files for Output, lets the caller's write
 * print into them, checks the floating-point flags and closes. When any step throws, every file it
 * opened is abandoned and the targets stay as they were. The trapped variants turn a failure into
 * one message through withWriteErrorTrap, given the paths and what was kept; the others rethrow.
 * appendTextRecord and cutBackFile work as a pair: the length returned before an append lets a
 * later cut back remove that record.
 */
#include "core/runtime/SaveFile.h"

#include <filesystem>
#include <utility>

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TextFile.h"
#include "core/runtime/TextFileTable.h"

namespace {

// Runs write on an open file and closes it; when write fails the file is
// abandoned (nothing of it kept) and the error passes on.
void writeAndClose(int fileNumber, const std::function<void(int)>& write) {
  // Close is outside the try because it takes the number out of the table first, so when Close
  // itself throws there is nothing left to abandon.
  try {
    write(fileNumber);
  } catch (...) {
    Abandon(fileNumber);
    throw;
  }
  Close(fileNumber);
}

// What a refused save of several files together leaves.
constexpr const char* kFilesKept = "Ни один из файлов не изменен.";
// Why a file cannot be cut back when the system did not tell its length.
constexpr const char* kLengthNotTold = "система не сообщила длину файла до записи";

WrittenFiles writtenFiles(std::vector<std::string> paths, const FileMessages& messages) {
  // One path takes the single-file wording and any other count the plural one; a handler's own
  // keptWhenRefused wins over both.
  const char* kept = paths.size() == 1 ? kFileKeptAsItWas : kFilesKept;
  return {std::move(paths), messages.keptWhenRefused.empty() ? kept : messages.keptWhenRefused};
}

}  // namespace

bool saveTextFile(const std::string& path, int fileNumber, const FileMessages& messages,
                  const std::function<void(int)>& write) {
  const WrittenFiles written = writtenFiles({path}, messages);
  // Opening and writing are trapped separately, so a failed Open shows cannotOpen and anything
  // after it shows failed.
  if (!withWriteErrorTrap(messages.cannotOpen, messages.title, written,
                          [&] { Open(path, OpenMode::Output, fileNumber); }))
    return false;
  return withWriteErrorTrap(messages.failed, messages.title, written, [&] {
    writeAndClose(fileNumber, [&](int file) {
      write(file);
      throwOnFloatingPointFlags();  // a value that could not be formatted
    });
  });
}

bool saveTextFile(const std::string& path, const FileMessages& messages, const std::function<void(int)>& write) {
  int fileNumber = 0;
  // FreeFile throwing for too many open files is reported with cannotOpen.
  if (!withErrorTrap(messages.cannotOpen, messages.title, [&] { fileNumber = FreeFile(); })) return false;
  return saveTextFile(path, fileNumber, messages, write);
}

bool saveTextFilesTogether(const std::vector<NewTextFile>& files, const FileMessages& messages) {
  std::vector<std::string> paths;
  for (const NewTextFile& file : files) paths.push_back(file.path);
  const WrittenFiles written = writtenFiles(std::move(paths), messages);
  std::vector<int> fileNumbers;
  // fileNumbers holds only the files actually opened, so abandoning covers exactly those, whether
  // opening stopped partway or writing failed.
  const auto abandonAll = [&] {
    for (int fileNumber : fileNumbers) Abandon(fileNumber);
  };
  for (const NewTextFile& file : files) {
    const bool opened = withWriteErrorTrap(messages.cannotOpen, messages.title, written, [&] {
      const int fileNumber = FreeFile();
      Open(file.path, OpenMode::Output, fileNumber);
      fileNumbers.push_back(fileNumber);
    });
    if (!opened) {
      abandonAll();
      return false;
    }
  }
  const bool saved = withWriteErrorTrap(messages.failed, messages.title, written, [&] {
    // Every file is written before any is closed; CloseTogether renames new files into place only
    // after all of them were written and closed.
    for (std::size_t k = 0; k < files.size(); ++k) files[k].write(fileNumbers[k]);
    throwOnFloatingPointFlags();  // a value that could not be formatted
    CloseTogether(fileNumbers);
  });
  // CloseTogether has already taken its numbers out of the table when it throws, so this abandons
  // files only when a write threw before the close.
  if (!saved) abandonAll();
  return saved;
}

void writeTextFilesTogether(const std::vector<NewTextFile>& files) {
  std::vector<int> fileNumbers;
  try {
    for (const NewTextFile& file : files) {
      const int fileNumber = FreeFile();
      Open(file.path, OpenMode::Output, fileNumber);
      fileNumbers.push_back(fileNumber);
    }
    for (std::size_t k = 0; k < files.size(); ++k) files[k].write(fileNumbers[k]);
    throwOnFloatingPointFlags();  // a value that could not be formatted
    CloseTogether(fileNumbers);
  } catch (...) {
    for (int fileNumber : fileNumbers) Abandon(fileNumber);
    throw;
  }
}

void writeTextFile(const std::string& path, OpenMode mode, int fileNumber, const std::function<void(int)>& write) {
  Open(path, mode, fileNumber);
  writeAndClose(fileNumber, write);
}

std::optional<std::uintmax_t> appendTextRecord(const std::string& path, const std::function<void(int)>& write) {
  return appendTextRecord(path, FreeFile(), write);
}

std::optional<std::uintmax_t> appendTextRecord(const std::string& path, int fileNumber,
                                               const std::function<void(int)>& write) {
  Open(path, OpenMode::Append, fileNumber);
  const off_t lengthBefore = fileOpenForWriting(fileNumber).lengthBefore;
  writeAndClose(fileNumber, write);
  // lseek's -1 for a length it could not tell becomes none, and cutBackFile then reports that
  // instead of cutting.
  if (lengthBefore < 0) return std::nullopt;
  return static_cast<std::uintmax_t>(lengthBefore);
}

std::optional<std::uintmax_t> lengthOfFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  return length;
}

std::string cutBackFile(const std::string& path, const std::optional<std::uintmax_t>& length) {
  if (!length) return kLengthNotTold;
  std::error_code error;
  const std::uintmax_t now = std::filesystem::file_size(path, error);
  if (error) return causeOfFileFailure(error.value());
  // A file no longer than the noted length (noted 120, now 120) needs no cut and counts as
  // success.
  if (now <= *length) return "";
  if (const int refusal = cutBackRefusalForTesting(path)) return causeOfFileFailure(refusal);
  std::filesystem::resize_file(path, *length, error);
  return error ? causeOfFileFailure(error.value()) : "";
}
