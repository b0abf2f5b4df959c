// What a press keeps before its run and puts back when the run is refused:
// its windows whole, pictures too, and Main but for the files it holds
// open, which stay as the refused press left them; and what a press that
// goes ahead lets go of, so that its run copies no image.
#include <functional>
#include <string>
#include <vector>

#include "DemoForm.h"
#include "core/de405/DE405.h"
#include "core/runtime/TextFile.h"
#include "core/state/SharedState.h"
#include "core/state/StartUpState.h"
#include "core/support/KeptProgramFolder.h"
#include "ui/KeptBeforeRun.h"
#include "ui/MessageBoxRecorder.h"
#include "ui/PictureBox.h"

namespace {

const int32_t red = RGB(255, 0, 0);
const int32_t blue = RGB(0, 0, 255);

// Demo window 1 with a picture, kept by a press. Refused after it typed,
// scaled and drew, the press leaves the window as it was. Gone ahead, it
// lets go of the picture's image, and the run drawing on it copies none.
TEST_F(FormsTest, APressPutsBackWhatItDrewOrLetsGoOfTheImage) {
  DemoForm<1>& form = demoForm<1>();
  form.Show();
  ui::PictureBox picture(&form, 100, 100);
  picture.Scale(-5, 5, 5, -5);
  picture.Line(-5, 0, 5, 0, red);
  const ui::FormState before = ui::stateOf(form);

  ui::KeptBeforeRun refused({&form});
  form.Text1.setText("12,5");
  picture.Scale(0, 0, 1, 1);
  picture.Line(0, 0, 1, 1, blue);
  refused.putBack();
  EXPECT_TRUE(ui::stateOf(form) == before);

  const uchar* pixels = picture.image().constBits();
  ui::KeptBeforeRun running({&form});
  running.goesAhead();
  picture.Line(-5, -5, 5, 5, blue);
  EXPECT_EQ(picture.image().constBits(), pixels) << "the image was copied";
}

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
