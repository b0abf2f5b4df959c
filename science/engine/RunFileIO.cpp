#include "science/engine/RunFileIO.h"

#include "core/runtime/ProgramFolder.h"
#include "core/runtime/SaveFile.h"

void writeRunFile(const std::string& relativePath, OpenMode mode, int16_t& handle,
                  const std::function<void(int fileNumber)>& write) {
  handle = static_cast<int16_t>(FreeFile());
  writeTextFile(programPath(relativePath), mode, handle, write);
}
