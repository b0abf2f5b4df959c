#include "fuzz/FuzzSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "core/runtime/MessageBox.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/TextFile.h"

namespace fuzz {

namespace {

std::filesystem::path& folder() {
  static std::filesystem::path path;
  return path;
}

void removeFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder(), ignored);
}

// A fuzzer that stops on a crash, a sanitizer's report, a timeout or a kill
// ends without running what atexit registered. A small shell started now
// waits on a pipe whose writing end only this process holds, so that it
// reads the pipe's end when this process ends, however it ends, and then
// removes the folder. The shell runs in a session of its own: a signal sent
// to this process's group (Ctrl-C in the terminal, `timeout` ending the
// fuzzing) ends the fuzzer but not the shell that cleans up after it.
void removeFolderWhenThisProcessEnds() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  const std::string folderText = folder().string();
  char shell[] = "/bin/sh", option[] = "-c", script[] = "cat >/dev/null; rm -rf -- \"$0\"";
  char* argv[] = {shell, option, script, const_cast<char*>(folderText.c_str()), nullptr};
  pid_t watcher = 0;
  posix_spawn(&watcher, shell, &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[0]);  // the writing end stays open, unwritten, to this process's end
}

}  // namespace

void useProgramFolder(std::initializer_list<const char*> subfolders) {
  if (!folder().empty()) return;
  std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/celvan-fuzz-XXXXXX"
                                                                 : "/tmp/celvan-fuzz-XXXXXX";
  folder() = mkdtemp(pattern.data());
  std::atexit(removeFolder);
  removeFolderWhenThisProcessEnds();
  for (const char* sub : subfolders) std::filesystem::create_directories(folder() / sub);
  setProgramFolder(folder().string());
  setMessageBoxHandler([](const MessageBoxRequest& box) {
    return box.buttons == MsgBoxButtons::Ok ? MsgBoxResult::Ok : MsgBoxResult::No;
  });
}

void writeProgramFile(const std::string& relative, const uint8_t* data, std::size_t size) {
  std::ofstream out(folder() / relative, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void runReader(const std::function<void()>& reader) {
  try {
    reader();
  } catch (const RuntimeError&) {
  }
  try {
    CloseAll();
  } catch (const RuntimeError&) {
  }
}

}  // namespace fuzz
