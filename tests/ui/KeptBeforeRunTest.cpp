// What a press keeps before its run and puts back when the run is refused:
// Main but for the files it holds open, which stay as the refused press
// left them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/de405/DE405.h"
#include "core/runtime/TextFile.h"
#include "core/state/SharedState.h"
#include "core/state/StartUpState.h"
#include "core/support/KeptProgramFolder.h"
#include "ui/KeptBeforeRun.h"
#include "ui/MessageBoxRecorder.h"

namespace {

// The DE405 reader over the fixture's excerpt of ascp2000.405 (32-day
// blocks from JD 2451536,5): each press below is refused and Main put back.
// The reader then reads on as its file stands: the next block comes from
// the file, and closing the reader leaves no file of it open.
class KeptBeforeRunFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    startWithStartUpState();
    setProgramFolder(std::string(CELVAN_FIXTURES_DIR) + "/de405");
  }
  void TearDown() override { closeDE405File(); }
  static void loadDay(double julianDay) {
    Main.JD = julianDay;
    LoadDE405Block();
  }
  static constexpr double kFirstBlockStart = 2451536.5;
  static constexpr double kBlockDays = 32;
  ui::MessageBoxRecorder boxes;

 private:
  const KeptProgramFolder keptFolder_;
};

TEST_F(KeptBeforeRunFiles, ARefusedPressLeavesTheReaderWithItsFile) {
  struct Press {
    std::string name;
    bool fileOpenBefore;
    std::function<void()> work;
  };
  const std::vector<Press> presses = {
      {"the press closed the reader's file and asked a day that no file holds", true,
       [] {
         closeDE405File();
         loadDay(2400000.5);
       }},
      {"the press opened the reader's file", false, [] { loadDay(kFirstBlockStart + 1); }},
  };
  for (const Press& press : presses) {
    const int firstFree = FreeFile();
    if (press.fileOpenBefore) loadDay(kFirstBlockStart + 1);
    {
      ui::KeptBeforeRun asLeft({}, Main);
      press.work();
      asLeft.putBack();
    }
    const double thirdBlock = kFirstBlockStart + 2 * kBlockDays;
    bool walked = false;
    EXPECT_NO_THROW(walked = walkToDE405Block(thirdBlock + 1)) << press.name;
    EXPECT_TRUE(walked) << press.name;
    EXPECT_EQ(Main.DE405BlockStartJD, thirdBlock) << press.name;
    closeDE405File();
    EXPECT_EQ(FreeFile(), firstFree) << press.name << ": a file of the reader stays open";
  }
}

}  // namespace
