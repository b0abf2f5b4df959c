#pragma once
// The one way a handler replaces a whole text file: the new text goes to a
// file beside the old one, which it replaces only when everything was
// written and closed without an error. A failed save leaves the old file as
// it was and shows the handler's own message; a save the system refused
// (the disk read-only or full, the file not to be made) is worded as such,
// refusedWriteMessage with the file and the reason.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/TextFile.h"

// What a refused save of one file leaves, after "Не удалось записать файл ...".
inline constexpr const char* kFileKeptAsItWas = "Файл остался таким, каким был до записи.";

struct FileMessages {
  std::string cannotOpen;  // no free file number, or Open refused
  std::string failed;      // a read or write after the opening failed
  std::string title;
  // What a save the system refused leaves, after "Не удалось записать
  // файл ..."; empty: the files as they were, in the save's own words.
  std::string keptWhenRefused = {};
};

// saveTextFile: writes a file under a handler's error traps.
// Given:    path (as Open takes it), fileNumber (free), the messages, and
//           write, which prints the whole text into the file number
// Returns:  true when the file was replaced; false after one message box:
//           refusedWriteMessage when the system refused the file (opened,
//           written or closed), else cannotOpen when the opening failed,
//           failed when write threw (a value that cannot be formatted
//           included) or raised a floating-point flag. The file number is
//           free again in every case.
bool saveTextFile(const std::string& path, int fileNumber, const FileMessages& messages,
                  const std::function<void(int fileNumber)>& write);
// The same on a free file number, taken under the trap of the opening.
bool saveTextFile(const std::string& path, const FileMessages& messages,
                  const std::function<void(int fileNumber)>& write);

// A file of a save of several: where it goes and what write prints into it.
struct NewTextFile {
  std::string path;
  std::function<void(int fileNumber)> write;
};
// saveTextFilesTogether: files that belong together (the headers of one
// run) replaced as one, under the handler's error traps.
// Returns:  true when every file was replaced; false after one message box,
//           as saveTextFile gives it for the first file refused (opened,
//           written or closed). Then no file is replaced: each old file
//           stays as it was and nothing new is left beside it. The file
//           numbers are free again in every case.
bool saveTextFilesTogether(const std::vector<NewTextFile>& files, const FileMessages& messages);

// writeTextFilesTogether: the same replacement of files that belong
// together, without a message: the first refusal (opened, written or
// closed) passes on to the caller's trap, and then no file is replaced.
void writeTextFilesTogether(const std::vector<NewTextFile>& files);

// writeTextFile: a file opened on a file number, written and closed again
// whatever happens while it is written; the way under both of the others.
// Given:    path (as Open takes it), mode, fileNumber (free), and write,
//           which prints into the file number
// Notes:    errors pass on to the caller's trap. When write throws, the file
//           is abandoned: Output leaves the old file as it was, Append cuts
//           the file back to its length at the opening. The file number is
//           free again in every case.
void writeTextFile(const std::string& path, OpenMode mode, int fileNumber,
                   const std::function<void(int fileNumber)>& write);

// appendTextRecord: one record added at the end of a file (created when
// missing) on a free file number: all that write prints, or none of it when
// a write fails. Returns the length the file had before the record (none
// when the system could not tell it), so that a caller can take its records
// back with cutBackFile without asking the file system. Errors pass on to
// the caller's trap; the file number is free again in every case.
std::optional<std::uintmax_t> appendTextRecord(const std::string& path, const std::function<void(int fileNumber)>& write);
// The same on the file number given (free).
std::optional<std::uintmax_t> appendTextRecord(const std::string& path, int fileNumber,
                                               const std::function<void(int fileNumber)>& write);

// lengthOfFile: the length of the file at path (a path of this system);
// none when there is no such file or its length cannot be told.
std::optional<std::uintmax_t> lengthOfFile(const std::string& path);
// cutBackFile: a file that grew since lengthOfFile (or an append) told its
// length, cut back to that length: the records appended since go. Nothing
// happens when the file is no longer than it was. Returns "" when the file
// is no longer than that length now, else why it could not be cut back, in
// the user's words ("нет доступа: диск только для чтения"; no length told,
// or the file gone). Never throws.
std::string cutBackFile(const std::string& path, const std::optional<std::uintmax_t>& length);
