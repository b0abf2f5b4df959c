#pragma once
// The processes that this test process has started (the spreadsheet's
// helper among them) and those they started, read from /proc.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The state letter and parent of a process, from /proc/<pid>/stat
// ("pid (name) state parent ..."); state 0 when there is no such process.
inline std::pair<char, pid_t> processStateAndParent(const std::filesystem::path& procEntry) {
  std::ifstream stat(procEntry / "stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return {0, 0};
  std::istringstream rest(line.substr(nameEnd + 1));
  char state = 0;
  pid_t parent = 0;
  rest >> state >> parent;
  return {state, parent};
}

// The processes that `parent` has started and not yet reaped.
inline std::vector<pid_t> childProcessesOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (processStateAndParent(entry.path()).second == parent) children.push_back(std::stoi(name));
  }
  return children;
}

// The processes this test process has started and not yet reaped.
inline std::vector<pid_t> childProcesses() { return childProcessesOf(getpid()); }
