#pragma once
// StepWrites: the records one step of a run has appended to its files, kept
// so that a step whose write the system refused is taken back whole. A run
// that writes several files in one step (a contact record, then an equinox
// record; a coordinate line, then a series record; trace lines, then the
// kept copy of an epoch) appends through its keeper; when a write of the
// step is refused, the files the step had already written are cut back to
// their lengths at the step's start, so that going on runs the step once
// more and writes each of its records once.
//
// A step that writes nothing costs nothing: the length of a file is noted
// at the step's first record in it, as the append itself tells it, never
// asked of the file system at the step's start.
//
//   writes.beginStep();                       // at every step's start
//   writes.append(path, printRecord);         // throws StepWriteRefused
//   ...
//   catch (const StepWriteRefused& refusal) {
//     writes.takeBack();
//     MsgBox(refusedWriteMessage(refusal, writes.whatWasKept(stopped, "до этого шага")));
//   }
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/RuntimeError.h"

// A file of a step that the system refused to open or write: the file and
// the reason as RuntimeError names them. A run tells it apart from every
// other error of its step.
class StepWriteRefused : public RuntimeError {
 public:
  explicit StepWriteRefused(const RuntimeError& error)
      : RuntimeError(error.code(), error.what(), error.file(), error.cause()) {}
};

class StepWrites {
 public:
  // beginStep: a new step of the run; what the steps before wrote stays.
  void beginStep() { noted_ = 0; }

  // append: one record added at the end of the file at path (a path of
  // this system) on the file number given (free), or on a free one: all
  // that write prints, or none of it (appendTextRecord). The file's length
  // before the step's first record in it is noted.
  // Notes:    the system refusing the file (an error naming it) throws
  //           StepWriteRefused; any other error passes on as it is. The
  //           file number is free again in every case.
  void append(const std::string& path, int fileNumber, const std::function<void(int fileNumber)>& write);
  void append(const std::string& path, const std::function<void(int fileNumber)>& write);

  // takeBack: every file the step has appended to cut back to its length
  // at the step's start. A file the system does not let cut back keeps the
  // step's records, and whatWasKept says so. Never throws.
  void takeBack();

  // whatWasKept: what a refused write of the step leaves, in the words of
  // refusedWriteMessage: `stopped`, the run's own words on where it stands
  // and the way on; then, for the files the step had written before the
  // refusal, that they are as they were `beforeStep` ("до этого шага"), or
  // that the step's record stays in one that could not be cut back, with
  // the reason, and is written there again when the run goes on.
  std::string whatWasKept(const std::string& stopped, const std::string& beforeStep) const;

 private:
  struct NotedFile {
    std::string path;
    std::optional<std::uintmax_t> length;  // at the step's start; none when the system did not tell it
    std::string keptBecause;               // why takeBack could not cut it back ("": it could)
  };
  void note(const std::string& path, const std::optional<std::uintmax_t>& length);

  // The first noted_ are the files of this step; the entries after them
  // are kept for their strings' room, so that noting a file allocates
  // nothing once a step has noted as many.
  std::vector<NotedFile> files_;
  std::size_t noted_ = 0;
};
