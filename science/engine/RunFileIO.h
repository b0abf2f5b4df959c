#pragma once
// The one way the run writes its files: a file below the program folder
// opened on a free file number, written, and closed again whatever happens
// while it is written, so that a failed write leaves no file open.
#include <cstdint>
#include <functional>
#include <string>

#include "core/runtime/RuntimeError.h"
#include "core/runtime/StepWrites.h"
#include "core/runtime/TextFile.h"

// A file of the run that the system refused to open or write: the file and
// the reason as RuntimeError names them. A run tells it apart from every
// other error, which it takes for an error of its equations.
class RunFileRefused : public RuntimeError {
 public:
  explicit RunFileRefused(const RuntimeError& error)
      : RuntimeError(error.code(), error.what(), error.file(), error.cause()) {}
};

// Runs work that writes files of the run: a file that the system refused
// (an error naming a file) passes on as RunFileRefused, any other error as
// it is.
void writingRunFiles(const std::function<void()>& work);

// Opens the file (path relative to the program folder, written the classic
// way, "\Dat\x.txt") in the mode on a free file number, keeps the number in
// `handle` and writes it through writeTextFile: a file that cannot be opened
// throws; when write throws, a file opened for Output is left as it was
// before and one opened for Append keeps none of the record. A file the
// system refused to write throws RunFileRefused.
void writeRunFile(const std::string& relativePath, OpenMode mode, int16_t& handle,
                  const std::function<void(int fileNumber)>& write);

// Appends one record to the file (path relative to the program folder) on
// a free file number kept in `handle`, as a record of the step that `step`
// keeps: all that write prints or none of it. A file the system refused
// throws RunFileRefused.
void appendToRunFile(StepWrites& step, const std::string& relativePath, int16_t& handle,
                     const std::function<void(int fileNumber)>& write);
