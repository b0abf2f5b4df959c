// Every run starts from a fresh program's working values: what an earlier
// run left in the values a run keeps between its steps (its counters, the
// values of its previous pass or revolution) changes nothing of what the
// run shows. A stopped run goes on when nothing it reads was set anew by
// the user; a refused load or start changes nothing and names the box it
// refuses.
#include <filesystem>
#include <string>
#include <vector>

#include "core/state/SharedState.h"
#include "model/Form2.h"
#include "setup/Form1.h"
#include "windows/support/ProgramFolderFiles.h"
#include "windows/support/RunningWindows.h"
#include "windows/support/WindowTest.h"

namespace {

class FreshProgramRuns : public WindowTest {
 protected:
  void SetUp() override {
    useTemporaryProgramFolder({"Dat", "Obs", "JPL"});
    addPlanFolders(0);
    const std::filesystem::path fixtures(CELVAN_FIXTURES_DIR);
    std::filesystem::copy_file(fixtures / ".." / ".." / "data" / "Dat" / "dL1.dat", programFile("Dat/dL1.dat"));
    std::filesystem::copy_file(fixtures / "observations" / "GREN4_G_100.txt", programFile("Obs/GREN4_G_100.txt"));
  }

  // Every window closed and the program started afresh.
  static void startProgram() {
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    resetSharedState();
    form1().Show();
  }

  // The messages shown since the boxes were cleared.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes.boxes()) texts.push_back(box.text);
    return texts;
  }

  // The files `road` wrote or changed, with their bytes.
  FolderFiles filesWrittenBy(const std::function<void()>& road) const {
    const FolderFiles before = programFolderFiles(folder_);
    road();
    FolderFiles written;
    for (const auto& [path, bytes] : programFolderFiles(folder_))
      if (!before.contains(path) || before.at(path) != bytes) written[path] = bytes;
    for (const auto& [path, bytes] : written) std::filesystem::remove(programFile(path));
    return written;
  }
};

// A stopped run and form 1 closed by its title bar and shown again, which
// loads the start-up date's parameters as at the program's start, the
// values the run started from: the run goes on as if form 1 had stayed.
class StoppedRunsAfterForm1ShownAgain : public FreshProgramRuns,
                                        public ::testing::WithParamInterface<const RunningWindow*> {};

TEST_P(StoppedRunsAfterForm1ShownAgain, GoOnAsIfItHadStayed) {
  const RunningWindow& paused = *GetParam();
  startProgram();
  paused.prepare();
  paused.startAndStop();
  boxes.clear();
  paused.goOn();
  const std::string alone = paused.shows();
  const std::vector<std::string> aloneMessages = messages();

  startProgram();
  paused.prepare();
  paused.startAndStop();
  ui::closeAsUser(form1());
  ASSERT_FALSE(ui::isFormLoaded<Form1>());
  form1().Show();
  boxes.clear();
  paused.goOn();
  EXPECT_EQ(messages(), aloneMessages);
  EXPECT_EQ(paused.shows(), alone);
}

INSTANTIATE_TEST_SUITE_P(Windows, StoppedRunsAfterForm1ShownAgain,
                         ::testing::Values(&running::model, &running::stepping, &running::eclipses,
                                           &running::moonCheck, &running::twoBodies),
                         [](const auto& info) { return info.param->name; });

// A load of form 1 refused for a mistyped year leaves the series of a
// model run as it is without it: its header names the source of the
// parameters it ran from, not the option chosen for the refused load.
TEST_F(FreshProgramRuns, ARefusedLoadLeavesTheSeriesHeaderAsItWas) {
  const auto modelRunWithItsSeries = [] {
    running::model.prepare();
    setTicked(form2().Check20, true);
    click(form2().Command1);
  };
  startProgram();
  const FolderFiles alone = filesWrittenBy(modelRunWithItsSeries);
  ASSERT_FALSE(alone.empty());

  startProgram();
  click(form1().Option9);  // "параметры и данные JPL2 (J2000)"
  type(form1().Text34, "18о1");
  boxes.clear();
  click(form1().Command3);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(filesWrittenBy(modelRunWithItsSeries), alone);
}

// A year of form 1 or an end year of form 2 that is no number is refused
// naming its box; an end year before the start in the run's direction of
// time is refused naming the box too, where "Начать" did nothing.
TEST_F(FreshProgramRuns, ARefusedStartOrLoadNamesItsBox) {
  startProgram();
  type(form1().Text34, "18о1");
  boxes.clear();
  click(form1().Command3);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_NE(boxes.last().text.find("\"год\""), std::string::npos) << boxes.last().text;

  struct EndYear {
    std::string typed;
    bool backward;
  };
  for (const EndYear& end : {EndYear{"2ooo", false}, EndYear{"1700", false}, EndYear{"1900", true}}) {
    SCOPED_TRACE(end.typed);
    startProgram();
    type(form1().Text34, "1801");
    click(form1().Command3);
    running::model.prepare();
    type(form2().Text40, end.typed);
    if (end.backward) click(form2().Option2);
    boxes.clear();
    click(form2().Command1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_NE(boxes.last().text.find("\"эксперимент закончить в ... году\""), std::string::npos)
        << boxes.last().text;
  }
}

// The note of "Записать параметры орбиты в файл" ticked during a run
// started without it says plainly when the box takes effect.
TEST_F(FreshProgramRuns, TheNoteOfARecordBoxTickedAfterTheStartSaysWhenItActs) {
  startProgram();
  running::model.prepare();
  running::model.startAndStop();
  boxes.clear();
  click(form2().Check20);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Флажок \"" + form2().Check20.Caption() + "\" начнет действовать со следующего нажатия \"Начать\": "
            "файл для этой записи открывается в начале расчета, а этот расчет начат без него.");
}

}  // namespace
