/*
 * Opens run files on a free file number and writes or appends them, turning a RuntimeError that
 * names a file into RunFileRefused so a refused file stands apart from other errors; a file opened
 * for Input passes its errors on unchanged.
 */
#include "science/engine/RunFileIO.h"

#include "core/runtime/ProgramFolder.h"
#include "core/runtime/SaveFile.h"

void writingRunFiles(const std::function<void()>& work) {
  try {
    work();
  } catch (const RuntimeError& error) {
    // An error naming no file is rethrown as it is, keeping its own type.
    if (error.file().empty()) throw;
    throw RunFileRefused(error);
  }
}

void writeRunFile(const std::string& relativePath, OpenMode mode, int16_t& handle,
                  const std::function<void(int fileNumber)>& write) {
  handle = static_cast<int16_t>(FreeFile());
  const auto writeFile = [&] { writeTextFile(programPath(relativePath), mode, handle, write); };
  if (mode == OpenMode::Input)
    writeFile();
  else
    writingRunFiles(writeFile);
}

void appendToRunFile(StepWrites& step, const std::string& relativePath, int16_t& handle,
                     const std::function<void(int fileNumber)>& write) {
  handle = static_cast<int16_t>(FreeFile());
  writingRunFiles([&] { step.append(programPath(relativePath), handle, write); });
}
