/*
 * Appends go through appendTextRecord. The first append of each file in a step notes the length
 * the file had before, so takeBack can cut each file back and whatWasKept can word the outcome.
 * Only errors that name a file become StepWriteRefused. Note entries are reused across steps
 * through noted_.
 */
#include "core/runtime/StepWrites.h"

#include "core/runtime/ProgramFolder.h"
#include "core/runtime/SaveFile.h"
#include "core/runtime/TextFile.h"

namespace {

// The files as the messages name them: "\Dat\A.txt и \Dat\B.txt".
std::string namesOf(const std::vector<std::string>& paths) {
  std::string names;
  for (std::size_t k = 0; k < paths.size(); ++k) {
    // Three names give "A, B и C", two give "A и B", and one gives just A.
    if (k > 0) names += k + 1 == paths.size() ? " и " : ", ";
    names += shownProgramPath(paths[k]);
  }
  return names;
}

}  // namespace

void StepWrites::append(const std::string& path, int fileNumber, const std::function<void(int)>& write) {
  std::optional<std::uintmax_t> lengthBefore;
  try {
    lengthBefore = appendTextRecord(path, fileNumber, write);
  } catch (const RuntimeError& error) {
    // An error that names no file, such as a bad file number, is not a refusal by the system and
    // passes on unchanged.
    if (error.file().empty()) throw;
    throw StepWriteRefused(error);
  }
  note(path, lengthBefore);
}

void StepWrites::append(const std::string& path, const std::function<void(int)>& write) {
  append(path, FreeFile(), write);
}

void StepWrites::note(const std::string& path, const std::optional<std::uintmax_t>& length) {
  // A file already noted this step keeps its first length, so its second record is taken back as
  // well.
  for (std::size_t k = 0; k < noted_; ++k)
    if (files_[k].path == path) return;
  if (noted_ == files_.size()) files_.emplace_back();
  NotedFile& file = files_[noted_++];
  file.path = path;
  file.length = length;
  file.keptBecause.clear();
}

void StepWrites::takeBack() {
  for (std::size_t k = 0; k < noted_; ++k) files_[k].keptBecause = cutBackFile(files_[k].path, files_[k].length);
}

std::string StepWrites::whatWasKept(const std::string& stopped, const std::string& beforeStep) const {
  std::vector<std::string> takenBack;
  std::string text = stopped;
  std::string kept;
  for (std::size_t k = 0; k < noted_; ++k) {
    const NotedFile& file = files_[k];
    if (file.keptBecause.empty()) {
      takenBack.push_back(file.path);
      continue;
    }
    kept += "\r\nУже сделанную запись в файл " + shownProgramPath(file.path) + " убрать не удалось (" +
            file.keptBecause + "): при продолжении она будет сделана в него еще раз.";
  }
  // Files that were cut back share one sentence; each file that kept its record gets its own
  // sentence with the reason, placed after it.
  if (takenBack.size() == 1)
    text += "\r\nУже сделанная запись в файл " + namesOf(takenBack) + " убрана: файл такой, каким был " + beforeStep +
            ".";
  if (takenBack.size() > 1)
    text += "\r\nУже сделанные записи в файлы " + namesOf(takenBack) + " убраны: файлы такие, какими были " +
            beforeStep + ".";
  return text + kept;
}
