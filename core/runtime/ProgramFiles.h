#pragma once
// A whole text file below the program folder read or written under a
// handler's error traps: one message when the file cannot be opened, another
// when reading or writing it fails. The file is closed in every case; what
// the work changed before a failure stays changed.
#include <cstdint>
#include <functional>
#include <string>

#include "core/runtime/SaveFile.h"

// readProgramFile: opens path (written the classic way, "\Plan1\...") for
// reading and hands its file number to read.
// Returns:  true when the file was opened and read without an error; false
//           after the message of the failure
bool readProgramFile(const std::string& path, const FileMessages& messages,
                     const std::function<void(int file)>& read);
// writeProgramFile: the same for writing; the file is created or replaced
// only when the whole of it was written (saveTextFile), so a failed write
// leaves the old file as it was.
bool writeProgramFile(const std::string& path, const FileMessages& messages,
                      const std::function<void(int file)>& write);

// A file below the program folder as a window last read or wrote it. A
// window that writes back its copy of a file it read keeps one, so that its
// write never undoes a write of the file by another window in between: that
// write is refused, and the user reads the file again and sees the other
// window's rows before anything is stored over them.
class FileReadMark {
 public:
  // keep: the file at that classic path as it stands now, just read (or
  // found missing) or just written by this window.
  void keep(const std::string& backslashPath);
  // writtenSince: whether the program wrote the file at that path after
  // keep was last called for it; false when the mark is of another file or
  // of none (a file this window never read is no copy it could write back).
  bool writtenSince(const std::string& backslashPath) const;

 private:
  std::string path_;
  std::uint64_t writes_ = 0;
};

// writtenSinceReadRefusal: the message of such a refusal: the file, and the
// press that reads it again.
std::string writtenSinceReadRefusal(const std::string& backslashPath, const std::string& readAgain);
