/*
 * Resolves classic backslash paths against one program folder, cached on first use.
 * setProgramFolder overrides it; otherwise the first ProgramFolder call takes it from
 * /proc/self/exe. programPath and shownProgramPath convert in opposite directions against that
 * same folder.
 */
#include "core/runtime/ProgramFolder.h"

#include <filesystem>
#include <optional>

namespace {

std::optional<std::string>& chosenFolder() {
  static std::optional<std::string> folder;
  return folder;
}

std::string executableFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // When the link cannot be read, the current folder is used; if that fails too, current_path
  // gives an empty path.
  if (error) return std::filesystem::current_path(error).string();
  return executable.parent_path().string();
}

}  // namespace

std::string ProgramFolder() {
  if (!chosenFolder()) chosenFolder() = executableFolder();
  return *chosenFolder();
}

void setProgramFolder(const std::string& folder) { chosenFolder() = folder; }

std::string programPath(const std::string& backslashPath) {
  std::string relative = backslashPath;
  for (char& c : relative)
    if (c == '\\') c = '/';
  std::string folder = ProgramFolder();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // Trailing slashes are dropped and a separator is added only when the name lacks one, so
  // "Dat\A.dat" and "\Dat\A.dat" both give "<folder>/Dat/A.dat".
  if (!relative.empty() && relative.front() != '/') folder += '/';
  return folder + relative;
}

bool programFileIsMissing(const std::string& backslashPath) {
  std::error_code error;
  // An error from exists makes this false: the file is not certainly missing.
  return !std::filesystem::exists(programPath(backslashPath), error) && !error;
}

std::string shownProgramPath(const std::string& path) {
  std::string folder = ProgramFolder();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // For folder "/opt/prog", "/opt/prog/Dat/A.dat" becomes "\Dat\A.dat", while "/opt/programs/x"
  // fails the slash test and is returned unchanged.
  if (folder.empty() || path.size() <= folder.size() + 1 || path.compare(0, folder.size(), folder) != 0 ||
      path[folder.size()] != '/')
    return path;
  std::string shown = path.substr(folder.size());
  for (char& c : shown)
    if (c == '/') c = '\\';
  return shown;
}

bool isPlainFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos &&
         name.find("..") == std::string::npos;
}
