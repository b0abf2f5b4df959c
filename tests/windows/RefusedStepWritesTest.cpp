// A run whose step writes several files, one of them refused at a step
// after the run's first: a file made read-only, or a disk that fills up as
// the step comes to that file. The step is taken back whole: the files it
// had written before the refusal are cut back, the message names the
// refused file and says which files the step had written and that they are
// as before the step; once the cause is gone the run goes on to its end
// and leaves every file as the run never refused leaves it, byte for byte,
// each record once.
#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/runtime/TextFile.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "tools/Form16.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/FreshProgramRoads.h"
#include "windows/support/RunningWindows.h"

namespace {

// A run whose steps write several files, driven as a user drives it.
struct SteppedRun {
  const char* name;
  // The window set for a short run that writes its files.
  std::function<void()> prepare;
  // The run started, standing after its first step.
  std::function<void()> start;
  // One step more.
  std::function<void()> step;
  // On to its end: "Продолжить" for a run that ends by itself, else the
  // steps given.
  std::function<void(int steps)> goOn;
  // The steps the run stands after before it goes on to its end.
  int steps;
  // The files below the program folder, in the order a step writes them.
  std::vector<const char*> files;
  // What the message says of the run after the refused file, and what the
  // files the step had written are as they were before.
  const char* stopped;
  const char* beforeStep;
};

void click(ui::Control& control) { ui::clickAsUser(control); }
void type(ui::TextBox& box, const std::string& text) { ui::typeAsUser(box, text); }
void tick(ui::CheckBox& box) {
  if (box.Value() != 1) click(box);
}

// Mercury through 1801 in steps of a day, an output pass every ten: each
// writes a line of coordinates, then the record of the energy check into
// the orbit series.
const SteppedRun kModelRun{
    .name = "Form2",
    .prepare =
        [] {
          click(form1().Command1);  // "К моделированию"
          Form2& form = form2();
          form.Show();
          for (ui::CheckBox* box : {&form.Check2, &form.Check20, &form.Check12}) tick(*box);
          type(form.Text38, "86400");
          type(form.Text37, "10");
          type(form.Text40, "1801");
        },
    .start = [] { startAndStopAtFirstPass(form2().Command1, form2().Command4); },
    .step = [] { click(form2().Command2); },  // "NC0 шагов"
    .goOn = [](int) { click(form2().Command5); },
    .steps = 4,
    .files = {"Dat/Celvan1XYZ1.txt", "Plan0/Txt1/Celvan1Ras1.txt"},
    .stopped = "Расчет остановлен там, где был последний вывод. Устраните причину и нажмите \"Продолжить\": этот "
               "вывод будет сделан снова и записан.",
    .beforeStep = "до этого вывода",
};

// GREN's observations of Mars, the epochs filtered by |dL| < 50" (the
// first kept, the next rejected): each
// epoch writes its trace, then its record into the kept copy when the
// filter keeps it, or into the rejected epochs.
const SteppedRun kObservationRun{
    .name = "Form10",
    .prepare =
        [] {
          Form10& form = showMarsRunOverGreenwich();
          click(form.Option18);
          type(form.Text50, "50");
          for (ui::CheckBox* box : {&form.Check20, &form.Check13, &form.Check22}) tick(*box);
        },
    .start = [] { startAndStopAtFirstPass(form10().Command1, form10().Command4); },
    .step = [] { click(form10().Command6); },  // "Сделать 1 шаг"
    .goOn = [](int) { click(form10().Command5); },
    .steps = 5,
    .files = {"Dat/Ras_data_GREN4_100.txt", "Obs/GREN4_G_100L.txt", "Dat/Bad_dataGREN4_100.txt"},
    .stopped = "Обработка остановлена перед эпохой, которую не удалось записать. Устраните причину и нажмите "
               "\"Продолжить\": эта эпоха будет обработана снова и записана.",
    .beforeStep = "до этой эпохи",
};

// JPL0 on the morning of the solar eclipse of 2015-03-20, a day from the
// March equinox, seen at 0.1 W, 51.5 N: each step writes a contact record,
// then an equinox record.
const SteppedRun kEclipseRun{
    .name = "Form16",
    .prepare =
        [] {
          Form16& form = form16();
          form.Show();
          click(form.Option9[2]);  // JPL0
          type(form.Text24, "-0,1");
          type(form.Text25, "51,5");
          for (ui::CheckBox* box : {&form.Check13, &form.Check30, &form.Check1}) tick(*box);
          type(form.Text26, "0,002");
          type(form.Text8, "1");
          type(form.Text4, "2015");
          type(form.Text3, "3");
          type(form.Text2, "20,37");
        },
    .start = [] { click(form16().Command1); },  // with "Start+Stop": the first step
    .step = [] { click(form16().Command6); },   // "+ 1 шаг"
    .goOn =
        [](int steps) {
          for (int k = 0; k < steps; ++k) click(form16().Command6);
        },
    .steps = 4,
    .files = {"Dat/Param_data.txt", "Dat/TimeYer_data.txt"},
    .stopped = "Расчет остановлен перед шагом, который не удалось записать. Устраните причину и нажмите \"+ 1 шаг\" "
               "или \"Продолжить\": этот шаг будет сделан снова и записан.",
    .beforeStep = "до этого шага",
};

const SteppedRun* const kRuns[] = {&kModelRun, &kObservationRun, &kEclipseRun};

enum class Refusal { ReadOnlyFile, FullDisk };

class RefusedStepWrites : public FreshProgramRoadsTest,
                          public testing::WithParamInterface<std::tuple<const SteppedRun*, Refusal>> {
 protected:
  void TearDown() override {
    allowWrites();
    FreshProgramRoadsTest::TearDown();
  }
  static void allowWrites() {
    setFileWriteRefusalForTesting("", 0);
    setDiskSpaceForTesting(std::nullopt);
  }

  const SteppedRun& run() const { return *std::get<0>(GetParam()); }
  std::vector<std::string> files() const {
    std::vector<std::string> bytes;
    for (const char* file : run().files) bytes.push_back(fileBytes(file));
    return bytes;
  }
};

TEST_P(RefusedStepWrites, AFileRefusedTakesBackItsStepAndGoingOnWritesEachRecordOnce) {
  const SteppedRun& r = run();
  const Refusal refusal = std::get<1>(GetParam());
  // The run never refused: the files after each step (its first as step 1),
  // and at its end.
  r.prepare();
  r.start();
  std::vector<std::vector<std::string>> afterStep = {{}, files()};
  for (int step = 2; step <= r.steps; ++step) {
    r.step();
    afterStep.push_back(files());
  }
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  r.goOn(0);
  const std::vector<std::string> whole = files();
  const std::vector<std::string> atTheEnd = messagesSince(0);  // the observations' skipped line
  const auto grew = [&](std::size_t file, int step) {
    return afterStep[step][file].size() > afterStep[step - 1][file].size();
  };

  for (std::size_t refused = 0; refused < r.files.size(); ++refused) {
    SCOPED_TRACE(r.files[refused]);
    // The first step after the run's first that writes the file after a
    // file written before it, when there is one.
    int at = 0;
    std::vector<std::size_t> writtenBefore;
    for (int step = 2; step <= r.steps && at == 0; ++step) {
      if (!grew(refused, step)) continue;
      writtenBefore.clear();
      for (std::size_t before = 0; before < refused; ++before)
        if (grew(before, step)) writtenBefore.push_back(before);
      if (refused == 0 || !writtenBefore.empty()) at = step;
    }
    ASSERT_GT(at, 0) << "no step writes the file after another";

    startAfresh();
    r.prepare();
    r.start();
    for (int step = 2; step < at; ++step) r.step();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    std::uintmax_t room = 0;
    for (std::size_t before : writtenBefore) room += afterStep[at][before].size() - afterStep[at - 1][before].size();
    if (refusal == Refusal::ReadOnlyFile)
      setFileWriteRefusalForTesting(programFile(r.files[refused]).string(), EACCES);
    else
      setDiskSpaceForTesting(room);
    r.step();
    allowWrites();

    ASSERT_EQ(boxes.count(), 1);
    std::string takenBack;
    ASSERT_LE(writtenBefore.size(), 1u);
    for (std::size_t before : writtenBefore)
      takenBack = "\r\nУже сделанная запись в файл " + shownFile(r.files[before]) + " убрана: файл такой, каким был " +
                  r.beforeStep + ".";
    EXPECT_EQ(boxes.last().text, "Не удалось записать файл " + shownFile(r.files[refused]) + ": " +
                                     (refusal == Refusal::ReadOnlyFile ? "нет доступа" : "нет места на диске") +
                                     ".\r\n" + r.stopped + takenBack);
    EXPECT_EQ(files(), afterStep[at - 1]) << "every file as before the step";

    r.goOn(r.steps - at + 1);
    EXPECT_EQ(messagesSince(1), atTheEnd);
    EXPECT_EQ(files(), whole);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, RefusedStepWrites,
                         testing::Combine(testing::ValuesIn(kRuns),
                                          testing::Values(Refusal::ReadOnlyFile, Refusal::FullDisk)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)->name) +
                                  (std::get<1>(info.param) == Refusal::ReadOnlyFile ? "_ReadOnlyFile" : "_FullDisk");
                         });

}  // namespace
