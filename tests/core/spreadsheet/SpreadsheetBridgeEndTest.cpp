// The spreadsheet helper started as the program starts it, then ended from
// outside: by the program (SIGTERM), by the terminal the program ran from
// (hang-up, interrupt, quit) or killed outright, once ready or at a moment
// of its start. Whatever ends it, the LibreOffice it started ends with it
// and its profile folder goes: on a signal it can catch the helper ends
// them itself, which a copy of it shows whose guard stands aside; killed,
// its guard does. The helper's processes are told apart from any other on
// the machine by their descent from the helper and by their command line,
// which is kept to see that a process id still belongs to the same process.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/runtime/ErrorOf.h"
#include "core/runtime/RuntimeError.h"
#include "core/spreadsheet/SpreadsheetBridge.h"
#include "core/support/ChildProcesses.h"
#include "core/support/ScopedEnvironment.h"
#include "core/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

using CommandLines = std::map<pid_t, std::string>;

// The command line of a process, its arguments separated by NULs; empty
// when the process is gone or has ended and waits to be reaped.
std::string commandLine(pid_t pid) {
  std::ifstream file(fs::path("/proc") / std::to_string(pid) / "cmdline", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The processes descended from `root`, with their command lines.
CommandLines descendantsOf(pid_t root) {
  std::map<pid_t, std::vector<pid_t>> children;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    children[processStateAndParent(entry.path()).second].push_back(std::stoi(name));
  }
  CommandLines found;
  std::vector<pid_t> toVisit = {root};
  while (!toVisit.empty()) {
    const pid_t parent = toVisit.back();
    toVisit.pop_back();
    for (const pid_t child : children[parent]) {
      found[child] = commandLine(child);
      toVisit.push_back(child);
    }
  }
  return found;
}

// Those of `processes` that still run as the same process.
CommandLines stillRunning(const CommandLines& processes) {
  CommandLines running;
  for (const auto& [pid, line] : processes)
    if (!line.empty() && commandLine(pid) == line) running[pid] = line;
  return running;
}

// The LibreOffice profile folder named in a command line ("" when none).
fs::path profileIn(const std::string& commandLine) {
  const std::string prefix = std::string(1, '\0') + "-env:UserInstallation=file://";
  const std::size_t start = commandLine.find(prefix);
  if (start == std::string::npos) return {};
  const std::size_t begin = start + prefix.size();
  return commandLine.substr(begin, commandLine.find('\0', begin) - begin);
}

std::string described(const CommandLines& processes) {
  std::string text;
  for (auto [pid, line] : processes) {
    for (char& c : line)
      if (c == '\0') c = ' ';
    text += std::to_string(pid) + ": " + line.substr(0, 120) + "\n";
  }
  return text;
}

// The action the test process gives a signal for as long as the object
// lives (a signal that cannot be caught keeps its own); the helper started
// meanwhile inherits it.
class SignalAction {
 public:
  SignalAction(int number, void (*action)(int)) : number_(number) {
    previous_ = std::signal(number, action);
  }
  ~SignalAction() {
    if (previous_ != SIG_ERR) std::signal(number_, previous_);
  }
  SignalAction(const SignalAction&) = delete;
  SignalAction& operator=(const SignalAction&) = delete;

 private:
  int number_;
  void (*previous_)(int);
};

// What a helper left behind is killed and removed at the end of a test even
// when the test fails, so that a failing run leaves nothing running.
class LeftBehind {
 public:
  LeftBehind(CommandLines processes, fs::path profile)
      : processes_(std::move(processes)), profile_(std::move(profile)) {}
  ~LeftBehind() {
    for (const auto& [pid, line] : stillRunning(processes_)) kill(pid, SIGKILL);
    std::error_code ignored;
    fs::remove_all(profile_, ignored);
  }
  LeftBehind(const LeftBehind&) = delete;
  LeftBehind& operator=(const LeftBehind&) = delete;

 private:
  CommandLines processes_;
  fs::path profile_;
};

// A started helper: its process id, its descendants (LibreOffice among
// them) and LibreOffice's profile folder.
struct StartedHelper {
  pid_t pid = -1;
  CommandLines descendants;
  fs::path profile;
};

StartedHelper startedHelper() {
  StartedHelper helper;
  const std::vector<pid_t> children = childProcesses();
  if (children.size() != 1) return helper;
  helper.pid = children[0];
  helper.descendants = descendantsOf(helper.pid);
  for (const auto& [pid, line] : helper.descendants)
    if (helper.profile.empty()) helper.profile = profileIn(line);
  return helper;
}

// Waits until `done` holds, within a bound that only a fault reaches.
void waitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
  while (!done() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// Waits until none of the processes runs and the folder is gone.
void waitUntilGone(const CommandLines& processes, const fs::path& folder) {
  waitUntil([&] { return stillRunning(processes).empty() && !fs::exists(folder); });
}

struct EndingSignal {
  int number;
  const char* name;
  // The helper catches the signal and ends its LibreOffice itself; its
  // guard stands aside then.
  bool endsItself;
};

// A copy of the helper in a folder of its own, beside a guard that makes
// its folder there and names it, as the guard does, then only reads its
// pipe to the end and leaves every process and folder alone.
class HelperWithoutItsGuard {
 public:
  HelperWithoutItsGuard() {
    char pattern[] = "/tmp/celvan-bridge-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    const fs::path helper = fs::read_symlink("/proc/self/exe").parent_path() / "spreadsheet_bridge.py";
    fs::copy_file(helper, script());
    std::ofstream(folder_ / "spreadsheet_guard.py")
        << "import os, sys, tempfile\n"
        << "print(tempfile.mkdtemp(dir=os.path.dirname(os.path.abspath(__file__))), flush=True)\n"
        << "sys.stdin.read()\n";
  }
  ~HelperWithoutItsGuard() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }
  HelperWithoutItsGuard(const HelperWithoutItsGuard&) = delete;
  HelperWithoutItsGuard& operator=(const HelperWithoutItsGuard&) = delete;

  fs::path script() const { return folder_ / "spreadsheet_bridge.py"; }

 private:
  fs::path folder_;
};

// The signal's name, in the name of each case and in its report.
void PrintTo(const EndingSignal& signal, std::ostream* out) { *out << signal.name; }

class SpreadsheetBridgeEndTest : public ::testing::TestWithParam<EndingSignal> {};

TEST_P(SpreadsheetBridgeEndTest, LibreOfficeAndItsProfileEndWithTheHelper) {
  // As in a program started from a terminal: the signal has its default action.
  const SignalAction byDefault(GetParam().number, SIG_DFL);
  const HelperWithoutItsGuard copy;
  auto bridge = GetParam().endsItself ? std::make_unique<SpreadsheetBridge>(copy.script())
                                      : std::make_unique<SpreadsheetBridge>();
  const StartedHelper helper = startedHelper();
  ASSERT_GT(helper.pid, 0) << "one helper runs";
  const LeftBehind cleanUp(helper.descendants, helper.profile);
  ASSERT_TRUE(fs::is_directory(helper.profile)) << described(helper.descendants);
  ASSERT_GE(helper.descendants.size(), 2u) << "oosplash and soffice.bin run\n"
                                           << described(helper.descendants);

  ASSERT_EQ(kill(helper.pid, GetParam().number), 0);
  bridge.reset();
  waitUntilGone(helper.descendants, helper.profile);

  EXPECT_EQ(described(stillRunning(helper.descendants)), "");
  EXPECT_FALSE(fs::exists(helper.profile)) << helper.profile;
}

INSTANTIATE_TEST_SUITE_P(Signals, SpreadsheetBridgeEndTest,
                         ::testing::Values(EndingSignal{SIGTERM, "Terminate", true},
                                           EndingSignal{SIGHUP, "HangUp", true},
                                           EndingSignal{SIGINT, "Interrupt", true},
                                           EndingSignal{SIGQUIT, "Quit", true},
                                           EndingSignal{SIGKILL, "Kill", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A program started to outlive its terminal (nohup) ignores the hang-up,
// and its helper goes on answering after one; ended as the program ends it,
// it leaves nothing behind either.
TEST(SpreadsheetBridgeIgnoredSignalTest, AHangUpTheProgramIgnoresLeavesTheHelperAnswering) {
  const SignalAction ignored(SIGHUP, SIG_IGN);
  auto bridge = std::make_unique<SpreadsheetBridge>();
  const StartedHelper helper = startedHelper();
  ASSERT_GT(helper.pid, 0) << "one helper runs";
  const LeftBehind cleanUp(helper.descendants, helper.profile);
  ASSERT_TRUE(fs::is_directory(helper.profile)) << described(helper.descendants);

  ASSERT_EQ(kill(helper.pid, SIGHUP), 0);
  EXPECT_EQ(errorOf([&] { bridge->request({"open", "/nonexistent/Formulas.xls"}, 30); }),
            ErrorCode::FileNotFound);
  EXPECT_EQ(described(stillRunning(helper.descendants)), described(helper.descendants));

  bridge.reset();
  waitUntilGone(helper.descendants, helper.profile);
  EXPECT_EQ(described(stillRunning(helper.descendants)), "");
  EXPECT_FALSE(fs::exists(helper.profile)) << helper.profile;
}

// While the object lives, the processes that the test process's
// descendants leave behind as they end come to the test process instead of
// the system's first process, so that what a killed helper started stays
// among its descendants however it was started. Whatever of them still
// runs at the end is killed. The descendants that were there before (a
// helper another test keeps) are left alone.
class AdoptedDescendants {
 public:
  AdoptedDescendants() : before_(descendantsOf(getpid())) { prctl(PR_SET_CHILD_SUBREAPER, 1); }
  ~AdoptedDescendants() {
    waitUntil([&] {
      for (const auto& [pid, line] : running()) kill(pid, SIGKILL);
      return running().empty();
    });
    prctl(PR_SET_CHILD_SUBREAPER, 0);
  }
  AdoptedDescendants(const AdoptedDescendants&) = delete;
  AdoptedDescendants& operator=(const AdoptedDescendants&) = delete;

  // The descendants started since that still run; those that have ended
  // are reaped. A process is told by its state, not its command line, which
  // is empty for a moment while it turns into another program.
  CommandLines running() const {
    for (const pid_t child : childProcesses())
      if (!before_.contains(child) && processStateAndParent(procEntry(child)).first == 'Z') waitpid(child, nullptr, 0);
    CommandLines found;
    for (const auto& [pid, line] : descendantsOf(getpid())) {
      const char state = processStateAndParent(procEntry(pid)).first;
      if (!before_.contains(pid) && state != 0 && state != 'Z' && state != 'X') found[pid] = line;
    }
    return found;
  }
  // The child of the test process started since, once there is one.
  pid_t firstChild() const {
    for (const pid_t child : childProcesses())
      if (!before_.contains(child)) return child;
    return -1;
  }

 private:
  static fs::path procEntry(pid_t pid) { return fs::path("/proc") / std::to_string(pid); }

  CommandLines before_;
};

bool runs(const CommandLines& processes, const std::string& program) {
  for (const auto& [pid, line] : processes)
    if (line.find(program) != std::string::npos) return true;
  return false;
}

// A "soffice" first on the search path that keeps the office's arguments
// off its command line for a second before it starts the real office with
// them: what each process of a starting office does for a moment as it
// turns into the next program, drawn out so that the helper can be killed
// within it.
class LauncherThatWaitsUnnamed {
 public:
  LauncherThatWaitsUnnamed() : folder_("celvan-launcher"), path_(folder_.path()) {
    std::ofstream(folder_.path() / "soffice")
        << "#!/bin/sh\n"
        << "export ARGUMENTS=\"$*\"\n"
        << "PATH='" << path_.original() << "' exec sh -c 'set -f; sleep 1; exec soffice $ARGUMENTS'\n";
    fs::permissions(folder_.path() / "soffice", fs::perms::owner_all);
  }

 private:
  ScratchFolder folder_;
  FolderFirstOnPath path_;
};

// A moment of the helper's start, as its processes show it.
struct StartMoment {
  const char* name;
  bool (*reached)(pid_t helper, const CommandLines& descendants);
  bool launcherWaitsUnnamed;
};

void PrintTo(const StartMoment& moment, std::ostream* out) { *out << moment.name; }

class SpreadsheetBridgeKilledWhileStartingTest : public ::testing::TestWithParam<StartMoment> {};

// The helper killed outright before it is ready, at a moment of its start:
// as its guard starts, as it starts LibreOffice's first process, as
// soffice.bin starts, and while a launcher of LibreOffice runs without the
// profile on its command line. Nothing it started goes on running, and
// nothing is left in the temporary folder of the processes it started
// (the profile, LibreOffice's own temporary files).
TEST_P(SpreadsheetBridgeKilledWhileStartingTest, NothingItStartedRunsOnAndNothingIsLeftBehind) {
  std::optional<LauncherThatWaitsUnnamed> launcher;
  if (GetParam().launcherWaitsUnnamed) launcher.emplace();
  const ScratchFolder temporary("celvan-bridge-temporary");
  const ScopedEnvironmentVariable temporaryFolder("TMPDIR", temporary.path().string());
  const AdoptedDescendants adopted;

  std::atomic<bool> starting = true, killed = false;
  std::thread killer([&] {
    pid_t helper = -1;
    while (starting && !killed) {
      if (helper < 0) {
        helper = adopted.firstChild();
      } else if (GetParam().reached(helper, descendantsOf(helper))) {
        killed = kill(helper, SIGKILL) == 0;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  const ErrorCode error = errorOf([] { SpreadsheetBridge bridge; });
  starting = false;
  killer.join();
  ASSERT_TRUE(killed) << "the helper became ready before the moment";
  EXPECT_EQ(error, ErrorCode::InvalidCall);

  waitUntil([&] { return adopted.running().empty() && fs::is_empty(temporary.path()); });
  EXPECT_EQ(described(adopted.running()), "");
  for (const auto& left : fs::directory_iterator(temporary.path())) ADD_FAILURE() << "left behind: " << left.path();
}

INSTANTIATE_TEST_SUITE_P(
    Moments, SpreadsheetBridgeKilledWhileStartingTest,
    ::testing::Values(
        StartMoment{"AsItsGuardStarts",
                    [](pid_t, const CommandLines& descendants) { return runs(descendants, "spreadsheet_guard.py"); },
                    false},
        StartMoment{"AsItStartsLibreOffice",
                    [](pid_t helper, const CommandLines&) { return childProcessesOf(helper).size() >= 2; }, false},
        StartMoment{"AsSofficeBinStarts",
                    [](pid_t, const CommandLines& descendants) { return runs(descendants, "soffice.bin"); }, false},
        StartMoment{"WhileALauncherWaitsUnnamed",
                    [](pid_t, const CommandLines& descendants) { return runs(descendants, "sleep"); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
