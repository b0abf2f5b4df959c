#include "fuzz/WindowFuzzSupport.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/runtime/Clock.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/ProgramFolder.h"
#include "core/state/SharedState.h"
#include "setup/Form1.h"
#include "ui/KeptForms.h"

namespace fuzz {

namespace {

void startToolkit(std::initializer_list<const char*> subfolders) {
  static QApplication* application = nullptr;
  if (application != nullptr) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "celvan-fuzz";
  static char* argv[] = {name, nullptr};
  application = new QApplication(argc, argv);
  useProgramFolder(subfolders);
}

// The files and sub-folders of the program folder as they were, to be put
// back: what was made since removed, what was changed or removed written
// again with the bytes it had.
class KeptFolder {
 public:
  KeptFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ProgramFolder(), ignored)) {
      if (entry.is_directory(ignored))
        folders_.insert(entry.path());
      else
        files_[entry.path()] = contentOf(entry.path());
    }
  }

  void putBack() const {
    std::error_code ignored;
    std::vector<std::filesystem::path> made;
    for (auto entry = std::filesystem::recursive_directory_iterator(ProgramFolder(), ignored);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored)) {
      const bool folder = entry->is_directory(ignored);
      if (folder ? folders_.contains(entry->path()) : files_.contains(entry->path())) continue;
      made.push_back(entry->path());
      if (folder) entry.disable_recursion_pending();
    }
    for (const std::filesystem::path& path : made) std::filesystem::remove_all(path, ignored);
    for (const std::filesystem::path& folder : folders_) std::filesystem::create_directories(folder, ignored);
    for (const auto& [path, bytes] : files_)
      if (contentOf(path) != bytes) {
        std::filesystem::remove_all(path, ignored);  // a folder may stand in its place
        std::ofstream(path, std::ios::binary) << bytes;
      }
  }

 private:
  static std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::set<std::filesystem::path> folders_;
  std::map<std::filesystem::path, std::string> files_;
};

// What the program held once the harness had opened its window: the
// windows and what they show, the own members of the windows the harness
// named, the shared state and the files of the folder.
struct KeptProgram {
  ui::KeptForms forms;
  std::vector<KeptMembers> members;
  std::unique_ptr<MainModule> main = std::make_unique<MainModule>(Main);
  std::unique_ptr<StatModule> stat = std::make_unique<StatModule>(Stat);
  KeptFolder folder;

  // False when a kept window is gone (the shared state and the folder are
  // put back all the same).
  bool putBack() const {
    const bool windowsPutBack = forms.putBack();
    ui::destroyUnloadedForms();
    if (windowsPutBack)
      for (const KeptMembers& window : members) window.putBack();
    Main = *main;
    Stat = *stat;
    folder.putBack();
    restartRnd();
    return windowsPutBack;
  }
};

std::unique_ptr<KeptProgram>& kept() {
  static std::unique_ptr<KeptProgram> program;
  return program;
}

// The program started as a user starts it (every window unloaded and freed,
// the shared state as at the start, the start window shown), the harness's
// window opened, and what that leaves kept. The windows are not painted
// from then on: what a screen would show of them is no part of an input,
// and painting would take most of its time.
void startAfresh(const std::function<void()>& open, const MembersKeeper& keepMembers) {
  kept().reset();
  ui::unloadAllForms();
  ui::destroyUnloadedForms();
  QCoreApplication::processEvents();
  resetSharedState();
  restartRnd();
  form1().Show();
  open();
  QCoreApplication::processEvents();
  for (ui::Form* form : ui::loadedForms()) form->window()->setUpdatesEnabled(false);
  kept() = std::make_unique<KeptProgram>();
  kept()->members = keepMembers();
}

void startFromKeptProgram(const std::function<void()>& open, const MembersKeeper& keepMembers) {
  QCoreApplication::processEvents();  // what the input before queued, for its windows
  if (!kept() || !kept()->putBack()) startAfresh(open, keepMembers);
}

// --- The check against windows built afresh ---

// The message boxes a run showed and the windows it left loaded, by number.
struct Outcome {
  std::vector<std::string> boxes;
  std::map<int, ui::FormState> windows;
};

// Runs the input, recording its boxes (answered as the harness answers them).
Outcome outcomeOf(const std::function<void()>& input) {
  Outcome outcome;
  const MessageBoxHandler answer = setMessageBoxHandler([&outcome](const MessageBoxRequest& box) {
    outcome.boxes.push_back(box.title + ": " + box.text);
    return box.buttons == MsgBoxButtons::Ok ? MsgBoxResult::Ok : MsgBoxResult::No;
  });
  runReader(input);
  setMessageBoxHandler(answer);
  for (const ui::Form* form : ui::loadedForms()) outcome.windows[form->Number()] = ui::stateOf(*form);
  return outcome;
}

std::string described(const ui::ControlState& state) {
  return "\"" + state.text + "\" value " + std::to_string(state.value) + (state.enabled ? "" : " disabled") +
         (state.visible ? "" : " hidden") + (state.locked ? " locked" : "") +
         (state.picture ? " with a picture" : "");
}

void reportDifferences(const Outcome& reused, const Outcome& fresh) {
  std::fprintf(stderr, "The input ran otherwise on windows put back than on windows built afresh.\n");
  if (reused.boxes != fresh.boxes) {
    for (const std::string& box : reused.boxes) std::fprintf(stderr, "put back: %s\n", box.c_str());
    for (const std::string& box : fresh.boxes) std::fprintf(stderr, "afresh:   %s\n", box.c_str());
  }
  for (const auto& [number, state] : fresh.windows) {
    const auto other = reused.windows.find(number);
    if (other == reused.windows.end()) {
      std::fprintf(stderr, "form %d: loaded afresh only\n", number);
      continue;
    }
    if (other->second.caption != state.caption || other->second.visible != state.visible)
      std::fprintf(stderr, "form %d: its caption or its showing\n", number);
    for (std::size_t i = 0; i < state.controls.size() && i < other->second.controls.size(); ++i)
      if (!(other->second.controls[i] == state.controls[i]))
        std::fprintf(stderr, "form %d, control %zu: %s put back, %s afresh\n", number, i,
                     described(other->second.controls[i]).c_str(), described(state.controls[i]).c_str());
  }
  for (const auto& entry : reused.windows)
    if (!fresh.windows.contains(entry.first)) std::fprintf(stderr, "form %d: loaded put back only\n", entry.first);
}

bool checkAgainstFreshWindows() {
  static const bool check = std::getenv("CELVAN_FUZZ_AGAINST_FRESH_WINDOWS") != nullptr;
  return check;
}

}  // namespace

void runOnWindows(std::initializer_list<const char*> subfolders, const std::function<void()>& open,
                  const MembersKeeper& keepMembers, const std::function<void()>& input) {
  startToolkit(subfolders);
  startFromKeptProgram(open, keepMembers);
  if (!checkAgainstFreshWindows()) {
    runReader(input);
    return;
  }
  const Outcome reused = outcomeOf(input);
  kept()->putBack();  // the folder as kept
  startAfresh(open, keepMembers);
  const Outcome fresh = outcomeOf(input);
  if (reused.boxes == fresh.boxes && reused.windows == fresh.windows) return;
  reportDifferences(reused, fresh);
  std::abort();
}

}  // namespace fuzz
