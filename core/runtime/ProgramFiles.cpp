/*
 * Reads and writes files named below the program folder, with each step under an error trap that
 * takes its wording from FileMessages. readProgramFile opens the file, reads it, and closes it,
 * while writeProgramFile hands the work to saveTextFile. FileReadMark notes how many writes a file
 * has had when it is read, so a later save can refuse one that would overwrite another window's
 * write. keep must run at the time of reading, before writtenSince.
 */
#include "core/runtime/ProgramFiles.h"

#include "core/runtime/ErrorTrap.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/TextFile.h"

namespace {

// A free file number under the trap of the opening.
int freeFileNumber(const FileMessages& messages) {
  int file = 0;
  // If FreeFile fails, the message is shown and file stays 0, which the caller takes as failure.
  withErrorTrap(messages.cannotOpen, messages.title, [&] { file = FreeFile(); });
  return file;
}

}  // namespace

bool readProgramFile(const std::string& path, const FileMessages& messages,
                     const std::function<void(int)>& read) {
  const int file = freeFileNumber(messages);
  if (file == 0) return false;
  // A failed open returns before Close, since no file was opened.
  if (!withErrorTrap(messages.cannotOpen, messages.title, [&] { Open(programPath(path), OpenMode::Input, file); }))
    return false;
  const bool done = withErrorTrap(messages.failed, messages.title, [&] { read(file); });
  // Closed whether the reader finished or its trap caught an error.
  Close(file);
  return done;
}

bool writeProgramFile(const std::string& path, const FileMessages& messages,
                      const std::function<void(int)>& write) {
  return saveTextFile(programPath(path), messages, write);
}

void FileReadMark::keep(const std::string& backslashPath) {
  path_ = backslashPath;
  writes_ = writesOfFile(programPath(backslashPath));
}

bool FileReadMark::writtenSince(const std::string& backslashPath) const {
  // Returns false when nothing was kept or another path is asked about. Returns true only when the
  // write count has changed since keep.
  return !path_.empty() && path_ == backslashPath && writesOfFile(programPath(backslashPath)) != writes_;
}

std::string writtenSinceReadRefusal(const std::string& backslashPath, const std::string& readAgain) {
  return "Файл " + backslashPath +
         " записан другим окном после того, как это окно его прочитало, и не записан снова, чтобы не стереть "
         "ту запись.\r\nПрочитайте файл снова (\"" +
         readAgain + "\") и повторите.";
}
