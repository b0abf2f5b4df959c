// A window that writes back its copy of a file it read never undoes a write
// of that file by another window in between: the write is refused, naming
// the file and the press that reads it again, and changes nothing; read
// again, the write keeps the other window's rows. Its own writes and a file
// it makes anew are not refused. And a press stores only what its own
// window read: a fit or a plan-experiment file made while a model run goes
// on takes the body and the dates of its own window, not those the run
// holds in the shared state.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/runtime/ProgramFiles.h"
#include "core/runtime/SaveFile.h"
#include "core/runtime/TextFile.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "statistics/Form15.h"
#include "statistics/Form19.h"
#include "statistics/Form6.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/statistics/Form15Fixture.h"
#include "windows/statistics/Form6Fixture.h"
#include "windows/support/StateBeforePress.h"

namespace {

constexpr const char* kMercuryShifts = "Plan1/Celvan1Ras.dat";
constexpr const char* kPlanFile = "Plan1/CelvanPlan1.dat";
constexpr const char* kExperimentFile = "Obs/Plan1/GREN4_100_1.dat";

// The perihelion advances of the nine experiments of a plan over the
// velocity of the Solar System and the speed of gravity, "/century in whole
// millionths; the other shifts 0.
const std::vector<ShiftRowMillionths> kAdvances = {
    {578000000, 0, 0, 0, 0, 0}, {678900000, 0, 0, 0, 0, 0}, {545184226, 0, 0, 0, 0, 0},
    {577700000, 0, 0, 0, 0, 0}, {602900000, 0, 0, 0, 0, 0}, {553300000, 0, 0, 0, 0, 0},
    {561600000, 0, 0, 0, 0, 0}, {628100000, 0, 0, 0, 0, 0}, {577900000, 0, 0, 0, 0, 0}};

class OtherWindowsWrites : public Form15WithObservationsTest {
 public:
  using Form15Test::uniformWeights;
  using Form15Test::unitFactors;
  using Form15Test::writeModelShiftFile;
  using Form15Test::writePlanFile;

  // --- The statistics window and the weights window over Mercury's model
  // shift file of plan 1 ---

  // "Смещение в файле =" with "модели", plan 1, Mercury.
  static Form6& readMercuryShifts() {
    Form6& form = form6();
    form.Show();
    click(form.Option8);
    type(form.Text28, "1");
    click(form.Option3[1]);
    click(form.Command4);
    return form;
  }
  // "Изменить смещение в файле" with that shift in experiment e.
  static void writeShift(Form6& form, const std::string& e, const std::string& shift) {
    type(form.Text10, e);
    type(form.Text24, shift);
    click(form.Command5);
  }
  // The weights window's view of that file, experiment 3 in the grid.
  static Form19& viewMercuryShifts() {
    Form19& form = form19();
    form.Show();
    type(form.Text7, "1");
    click(form.Option9[1]);
    type(form.Text8, "3");
    click(form.Command1);
    return form;
  }
  // The perihelion shift of experiment 3 corrected there and saved.
  static void correctPerihelion(Form19& form, const std::string& shift) {
    type(form.shiftBox(1, 1), shift);
    click(form.Command2);
  }
  // The perihelion shift of experiment e as the file holds it.
  long long perihelionInFile(int e) const {
    std::istringstream row(readLines(kMercuryShifts).at(2 + e));
    long long number = 0, shift = 0;
    row >> number >> shift;
    return shift;
  }

  // --- The plan file of plan 1 on the optimisation and weights windows ---

  static Form15& optimisationWindowOnPlanOne() {
    Form15& form = openOptimisationWindow();
    type(form.Text4, "1");
    return form;
  }
  static Form19& weightsWindowOnPlanOne() {
    Form19& form = form19();
    form.Show();
    type(form.Text7, "1");
    return form;
  }

  // --- The observation plan window over Mars and GREN ---

  // The template of Mars at the observation window's date and the default
  // plan, with plan 1 and experiment 1 for its file.
  Form13& observationPlanOfMars() const {
    showMarsRunOverGreenwich();
    Form13& plan = form13();
    click(plan.Option2);  // "шаблона"
    click(plan.Command1);
    click(plan.Command4);
    std::filesystem::create_directories(programFile("Obs/Plan1"));
    return plan;
  }

  // --- The model window ---

  // A run of the model from 1801 to 1810 following the body given, a step
  // of a day, ten steps to an output pass, no series written.
  static Form2& prepareModelRun(const std::string& body) {
    click(form1().Command1);  // "К моделированию"
    Form2& form = form2();
    form.Show();
    click(form.Option3);  // "модель"
    type(form.Text13, body);
    type(form.Text40, "1810");
    type(form.Text38, "86400");
    type(form.Text37, "10");
    setTicked(form.Check20, false);
    return form;
  }
};

// The statistics window reads Mercury's shift file; the weights window
// corrects experiment 3 in it. The statistics window's write of experiment
// 2 is then refused (its copy would put experiment 3 back); read again, it
// writes experiment 2 and keeps the correction.
TEST_F(OtherWindowsWrites, TheStatisticsWindowKeepsACorrectionTheWeightsWindowSaved) {
  writeModelShiftFile(1, 1, kAdvances, -1, false);
  Form6& statistics = readMercuryShifts();
  Form19& weights = viewMercuryShifts();
  correctPerihelion(weights, "111,111");
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_EQ(perihelionInFile(3), 111111000);

  type(statistics.Text10, "2");
  type(statistics.Text24, "222,222");
  const std::string corrected = fileBytes(kMercuryShifts);
  const StateBeforePress before({&statistics, &weights});
  click(statistics.Command5);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_NE(boxes.last().text.find("\\Plan1\\Celvan1Ras.dat"), std::string::npos) << boxes.last().text;
  EXPECT_NE(boxes.last().text.find("\"Смещение в файле =\""), std::string::npos) << boxes.last().text;
  EXPECT_EQ(fileBytes(kMercuryShifts), corrected);
  EXPECT_EQ(before.changed(), "");

  click(statistics.Command4);
  click(statistics.Command5);
  ASSERT_EQ(boxes.count(), 1) << boxes.last().text;
  EXPECT_EQ(perihelionInFile(2), 222222000);
  EXPECT_EQ(perihelionInFile(3), 111111000);
  EXPECT_EQ(perihelionInFile(1), kAdvances[0][0]);
}

// One window reads a file, another writes it, then the first writes its
// copy back: refused, with the file and the press that reads it again, and
// nothing changed. `readThenAnotherWrites` does the first two and returns
// the first window's write button.
struct WriteOverAnother {
  const char* name;
  const char* file;
  const char* readAgain;
  std::function<ui::CommandButton&(OtherWindowsWrites&)> readThenAnotherWrites;
  friend void PrintTo(const WriteOverAnother& row, std::ostream* out) { *out << row.name; }
};

class WritesOverAnother : public OtherWindowsWrites, public ::testing::WithParamInterface<WriteOverAnother> {};

// The windows loaded, whose controls a refusal must leave as they are.
std::vector<const ui::Form*> loadedWindows() {
  std::vector<const ui::Form*> windows;
  if (ui::isFormLoaded<Form6>()) windows.push_back(&form6());
  if (ui::isFormLoaded<Form19>()) windows.push_back(&form19());
  if (ui::isFormLoaded<Form15>()) windows.push_back(&form15());
  if (ui::isFormLoaded<Form13>()) windows.push_back(&form13());
  if (ui::isFormLoaded<Form10>()) windows.push_back(&form10());
  return windows;
}

TEST_P(WritesOverAnother, AreRefusedAndChangeNothing) {
  const WriteOverAnother& row = GetParam();
  ui::CommandButton& write = row.readThenAnotherWrites(*this);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::string written = fileBytes(row.file);
  const std::vector<const ui::Form*> windows = loadedWindows();
  std::vector<ui::FormState> states;
  for (const ui::Form* window : windows) states.push_back(ui::stateOf(*window));
  const StateBeforePress before({});
  click(write);
  ASSERT_EQ(boxes.count(), 1);
  std::string file = std::string("\\") + row.file;
  for (char& c : file)
    if (c == '/') c = '\\';
  EXPECT_NE(boxes.last().text.find(file), std::string::npos) << boxes.last().text;
  EXPECT_NE(boxes.last().text.find("\"" + std::string(row.readAgain) + "\""), std::string::npos) << boxes.last().text;
  EXPECT_EQ(fileBytes(row.file), written);
  EXPECT_EQ(before.changed(), "");
  for (std::size_t k = 0; k < windows.size(); ++k)
    EXPECT_TRUE(ui::stateOf(*windows[k]) == states[k]) << states[k].caption;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WritesOverAnother,
    ::testing::Values(
        WriteOverAnother{"StatisticsAfterTheWeightsWindow", kMercuryShifts, "Смещение в файле =",
                         [](OtherWindowsWrites& t) -> ui::CommandButton& {
                           t.writeModelShiftFile(1, 1, kAdvances, -1, false);
                           Form6& statistics = OtherWindowsWrites::readMercuryShifts();
                           OtherWindowsWrites::correctPerihelion(OtherWindowsWrites::viewMercuryShifts(), "111,111");
                           ui::typeAsUser(statistics.Text24, "222,222");
                           return statistics.Command5;
                         }},
        WriteOverAnother{"WeightsWindowViewAfterTheStatisticsWindow", kMercuryShifts,
                         "Просмотреть данные моделирования по одной планете",
                         [](OtherWindowsWrites& t) -> ui::CommandButton& {
                           t.writeModelShiftFile(1, 1, kAdvances, -1, false);
                           Form19& weights = OtherWindowsWrites::viewMercuryShifts();
                           OtherWindowsWrites::writeShift(OtherWindowsWrites::readMercuryShifts(), "2", "222,222");
                           ui::typeAsUser(weights.shiftBox(1, 1), "111,111");
                           return weights.Command2;
                         }},
        WriteOverAnother{"WeightsAfterTheOptimisationWindow", kPlanFile, "Загрузить  весовые коэффициенты",
                         [](OtherWindowsWrites& t) -> ui::CommandButton& {
                           t.writePlanFile(1, OtherWindowsWrites::unitFactors(),
                                           OtherWindowsWrites::uniformWeights("100"));
                           Form19& weights = OtherWindowsWrites::weightsWindowOnPlanOne();
                           ui::clickAsUser(weights.Command4);
                           ui::clickAsUser(OtherWindowsWrites::optimisationWindowOnPlanOne().Command12);
                           ui::typeAsUser(weights.weightBox(1, 1), "50");
                           return weights.Command5;
                         }},
        WriteOverAnother{"OptimisationAfterTheWeightsWindow", kPlanFile, "2-Загрузить параметры плана №",
                         [](OtherWindowsWrites& t) -> ui::CommandButton& {
                           t.writePlanFile(1, OtherWindowsWrites::unitFactors(),
                                           OtherWindowsWrites::uniformWeights("100"));
                           Form15& plan = OtherWindowsWrites::optimisationWindowOnPlanOne();
                           ui::clickAsUser(plan.Command14);
                           Form19& weights = OtherWindowsWrites::weightsWindowOnPlanOne();
                           ui::clickAsUser(weights.Command4);
                           ui::typeAsUser(weights.weightBox(1, 1), "50");
                           ui::clickAsUser(weights.Command5);
                           return plan.Command12;
                         }},
        // No other window writes the plan-experiment file: any write of it
        // through the program's file module stands for one.
        WriteOverAnother{"ObservationPlanAfterAnotherWrite", kExperimentFile, "Загрузить параметры плана из",
                         [](OtherWindowsWrites& t) -> ui::CommandButton& {
                           Form13& plan = t.observationPlanOfMars();
                           ui::clickAsUser(plan.Command2);
                           ui::clickAsUser(plan.Option1);  // "файла"
                           ui::clickAsUser(plan.Command1);
                           appendTextRecord(programPath("\\Obs\\Plan1\\GREN4_100_1.dat"),
                                            [](int file) { PrintJoined(file, {"дописано"}); });
                           return plan.Command2;
                         }}),
    [](const ::testing::TestParamInfo<WriteOverAnother>& info) { return std::string(info.param.name); });

// A window's own write does not refuse its next write, nor is a file the
// window makes anew refused: each write below is written.
TEST_F(OtherWindowsWrites, OwnWritesAndNewFilesAreWritten) {
  struct Row {
    const char* name;
    const char* file;
    std::function<void(OtherWindowsWrites&)> writeTwice;
  };
  const Row rows[] = {
      {"StatisticsWindow", kMercuryShifts,
       [](OtherWindowsWrites& t) {
         t.writeModelShiftFile(1, 1, kAdvances, -1, false);
         Form6& form = readMercuryShifts();
         writeShift(form, "2", "1");
         writeShift(form, "2", "2");
       }},
      {"WeightsWindowView", kMercuryShifts,
       [](OtherWindowsWrites& t) {
         t.writeModelShiftFile(1, 1, kAdvances, -1, false);
         Form19& form = viewMercuryShifts();
         correctPerihelion(form, "1");
         correctPerihelion(form, "2");
       }},
      {"WeightsWindow", kPlanFile,
       [](OtherWindowsWrites& t) {
         t.writePlanFile(1, OtherWindowsWrites::unitFactors(), OtherWindowsWrites::uniformWeights("100"));
         Form19& form = weightsWindowOnPlanOne();
         click(form.Command4);
         type(form.weightBox(1, 1), "1");
         click(form.Command5);
         type(form.weightBox(1, 1), "2");
         click(form.Command5);
       }},
      {"OptimisationWindowMakingItsFile", kPlanFile,
       [](OtherWindowsWrites&) {
         Form15& form = optimisationWindowOnPlanOne();
         click(form.Command12);
         click(form.Command12);
       }},
      {"ObservationPlanMakingItsFile", kExperimentFile,
       [](OtherWindowsWrites& t) {
         Form13& plan = t.observationPlanOfMars();
         click(plan.Command2);
         click(plan.Command2);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    boxes.clear();
    std::filesystem::remove(programFile(row.file));
    const std::uint64_t writesBefore = writesOfFile(programFile(row.file).string());
    row.writeTwice(*this);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_EQ(writesOfFile(programFile(row.file).string()), writesBefore + 2);
    ui::unloadAllForms();
  }
}

// A fit pressed at a pass of a model run that follows Venus stores the shift
// of the series the statistics window loaded, Mercury's imitated series
// (its perihelion drifts 0,0016° in 1461 days: 144"/century), as Mercury's
// observed shift; no other body's shift moves.
TEST_F(OtherWindowsWrites, AFitDuringAModelRunStoresTheShiftOfItsOwnSeries) {
  writeLines("JPL/Celvan1Nab.txt", form6test::mercuryImitatedSeriesLines());
  Form6& statistics = form6();
  statistics.Show();
  click(statistics.Option7);   // "имитаторе"
  click(statistics.Option14);  // "JPL"
  click(statistics.Option3[1]);
  click(statistics.Command6);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  type(statistics.Text4, "1");  // ten groups of one point
  Form2& model = prepareModelRun("2");
  const auto observedBefore = Main.ObservedShifts;

  pressAtNextPass(statistics.Command9);
  click(model.Command1);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_NEAR(shown(statistics.Text24), 144, 0.5);
  EXPECT_EQ(Main.ObservedShifts(1, 1), shown(statistics.Text24));
  for (int b = 1; b <= 11; ++b)
    for (int s = 1; s <= 6; ++s)
      if (b != 1 || s != 1) {
        EXPECT_EQ(Main.ObservedShifts(b, s), observedBefore(b, s)) << b << ", " << s;
      }
}

// The plan-experiment file written at a pass of a model run from 1801 to
// 1810 records the dates of the observation plan, the template's (the
// observation window's date and twenty years on), as the same file written
// without the run does; loaded back, it gives the observation window that
// last year, not the run's.
TEST_F(OtherWindowsWrites, APlanExperimentFileDuringAModelRunKeepsTheDatesOfItsPlan) {
  Form13& plan = observationPlanOfMars();
  click(plan.Command2);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::vector<std::string> withoutRun = readLines(kExperimentFile);
  ASSERT_GE(withoutRun.size(), 3u);
  const std::vector<double> dates = form6test::numbersOfLine(withoutRun[2]);
  ASSERT_EQ(dates.size(), 5u) << withoutRun[2];
  EXPECT_EQ(dates[3] - dates[2], 20) << withoutRun[2];

  Form2& model = prepareModelRun("1");
  pressAtNextPass(plan.Command2);
  click(model.Command1);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(readLines(kExperimentFile).at(2), withoutRun[2]);

  click(plan.Option1);  // "файла"
  click(plan.Command1);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(form10().Text65.Text(), Str(dates[3]));
}

}  // namespace
