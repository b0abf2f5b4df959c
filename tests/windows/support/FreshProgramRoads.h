#pragma once
// What the seeded roads through the windows share: a program folder with
// what the presses of the catalogue read (the observations of Mars, the
// observed and the model shifts, an imitated series), the folder and the
// program started afresh before each road, and a press done as the user
// does it, with what it showed.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ui/KeptForms.h"
#include "windows/statistics/Form15Fixture.h"
#include "windows/statistics/Form6Fixture.h"
#include "windows/support/PressCatalogue.h"
#include "windows/support/ProgramFolderFiles.h"
#include "windows/support/RunningWindows.h"
#include "windows/support/StateBeforePress.h"

class FreshProgramRoadsTest : public Form15WithObservationsTest {
 protected:
  void SetUp() override {
    Form15WithObservationsTest::SetUp();
    std::filesystem::create_directories(programFile("Obs/Plan1"));
    std::array<ShiftRowMillionths, 11> observed{};
    observed[0] = {10000000, -2000000, 1, 1, 1, 1};
    writeObservedShiftFile("Ser", observed);
    writeModelShiftFile(1, 1, {{11, 12, 13, 14, 15, 16}, {21, 22, 23, 24, 25, 26}}, -1, false);
    writeLines("JPL/Celvan1Nab.txt", form6test::mercuryImitatedSeriesLines());
    atStart_ = programFolderFiles(folder_);
  }

  // The files that differ from the folder at the case's start.
  std::set<std::string> filesChangedSinceTheStart() const {
    std::set<std::string> changed;
    const FolderFiles now = programFolderFiles(folder_);
    for (const auto& [path, bytes] : now)
      if (!atStart_.contains(path) || atStart_.at(path) != bytes) changed.insert(path);
    for (const auto& [path, bytes] : atStart_)
      if (!now.contains(path)) changed.insert(path);
    return changed;
  }
  // The folder as at the case's start, and the program started afresh.
  void startAfresh() {
    for (const std::string& path : filesChangedSinceTheStart()) {
      if (atStart_.contains(path))
        writeFileBytes(path, atStart_.at(path));
      else
        std::filesystem::remove(programFile(path));
    }
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    startWithStartUpState();
    form1().Show();
    boxes.clear();
  }

  std::vector<std::string> messagesSince(int count) const {
    std::vector<std::string> texts;
    for (int i = count; i < boxes.count(); ++i) texts.push_back(boxes.boxes()[i].text);
    return texts;
  }
  void expectNoCatchAll(const std::string& where) const {
    for (const MessageBoxRequest& box : boxes.boxes())
      EXPECT_FALSE(presses::isCatchAll(box.text)) << where << ": " << box.text;
  }

  // The press done; what it showed (its messages, then its window); a
  // press of a wrong value shows a message and changes nothing.
  std::string doPress(const presses::Press& p) {
    p.set();
    if (p.window) makeActiveAsAPressWould(p.window());
    const int shown = boxes.count();
    const StateBeforePress before;
    p.press();
    // A run with a start inside it shows its run only: the start, refused
    // while its own window's run goes, shows that run's messages otherwise.
    std::string outcome;
    if (p.startsRunOf == 0)
      for (const std::string& text : messagesSince(shown)) outcome += "message: " + text + "\n";
    lastPressChanged_ = before.changedBesidesTheChoiceOf(p.chooses ? p.chooses() : nullptr);
    if (p.refused) {
      EXPECT_GT(boxes.count(), shown) << p.name << ": no message";
      EXPECT_EQ(lastPressChanged_, "") << p.name;
    }
    return outcome + (p.shows ? p.shows() : presses::controlsOf(p.window()));
  }

  FolderFiles atStart_;
  // What the last press changed of the shared state and the windows ("":
  // nothing), the choice it makes left aside.
  std::string lastPressChanged_;
};
