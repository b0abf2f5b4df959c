// The program counts its own writes of each file: a replacement or an
// appended record that was kept counts once, a save that failed or was
// abandoned does not, nor does a read; however a path spells the file. A
// window's mark of a file it read tells whether the program wrote the file
// after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "core/runtime/MessageBoxRecorder.h"
#include "core/runtime/ProgramFiles.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/SaveFile.h"
#include "core/runtime/TextFile.h"
#include "core/support/KeptProgramFolder.h"
#include "tests/core/support/ScratchFolder.h"

namespace {

class FileWrites : public testing::Test {
 protected:
  void SetUp() override { setProgramFolder(folder_.path().string()); }
  void TearDown() override {
    setDiskSpaceForTesting(std::nullopt);
    CloseAll();
  }
  std::string file() const { return (folder_.path() / "shifts.dat").string(); }
  static void printLine(int number) { PrintJoined(number, {"1"}); }
  bool save() const { return saveTextFile(file(), {"open", "failed", "title"}, printLine); }

  const KeptProgramFolder kept_;
  ScratchFolder folder_{"celvan-writes"};
  MessageBoxRecorder boxes_;
};

TEST_F(FileWrites, EveryKeptWriteCountsOnceAndNothingElseCounts) {
  const std::uint64_t before = writesOfFile(file());
  struct Step {
    const char* what;
    std::function<void()> act;
    std::uint64_t added;
  };
  const Step steps[] = {
      {"a save that replaces the file", [&] { EXPECT_TRUE(save()); }, 1},
      {"an appended record", [&] { appendTextRecord(file(), printLine); }, 1},
      {"a read",
       [&] {
         const int number = FreeFile();
         Open(file(), OpenMode::Input, number);
         Close(number);
       },
       0},
      {"a save refused by a full disk",
       [&] {
         setDiskFullForTesting(true);
         EXPECT_FALSE(save());
         setDiskFullForTesting(false);
       },
       0},
      {"an abandoned save",
       [&] {
         const int number = FreeFile();
         Open(file(), OpenMode::Output, number);
         printLine(number);
         Abandon(number);
       },
       0},
      {"two files saved together, this one among them",
       [&] {
         const std::string other = (folder_.path() / "other.dat").string();
         EXPECT_TRUE(saveTextFilesTogether({{file(), printLine}, {other, printLine}}, {"open", "failed", "title"}));
       },
       1},
  };
  std::uint64_t expected = before;
  for (const Step& step : steps) {
    step.act();
    expected += step.added;
    EXPECT_EQ(writesOfFile(file()), expected) << step.what;
  }
}

TEST_F(FileWrites, APathCountsForTheFileHoweverItIsSpelled) {
  const std::uint64_t before = writesOfFile(file());
  EXPECT_TRUE(save());
  const std::string folder = folder_.path().string();
  EXPECT_EQ(writesOfFile(folder + "/./sub/../shifts.dat"), before + 1);
  EXPECT_EQ(writesOfFile(programPath("\\shifts.dat")), before + 1);
}

TEST_F(FileWrites, AMarkTellsAWriteAfterItOfItsOwnFileOnly) {
  FileReadMark mark;
  EXPECT_FALSE(mark.writtenSince("\\shifts.dat")) << "no file read";
  mark.keep("\\shifts.dat");  // the file is not there yet
  EXPECT_FALSE(mark.writtenSince("\\shifts.dat"));
  EXPECT_TRUE(save());
  EXPECT_TRUE(mark.writtenSince("\\shifts.dat"));
  EXPECT_FALSE(mark.writtenSince("\\other.dat")) << "a mark of another file";
  mark.keep("\\shifts.dat");
  EXPECT_FALSE(mark.writtenSince("\\shifts.dat"));
}

}  // namespace
