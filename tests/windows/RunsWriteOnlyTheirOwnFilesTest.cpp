// A run writes only into the files its start named, for as long as it goes
// on: a run stopped, then another window reading a file (or refusing to) and
// naming that file, its number or the object in the shared state, then the
// run continued, leaves every file of the program folder as it was but the
// run's own outputs, which grow. And a run stopped and continued with
// nothing between writes the same bytes as one never stopped.
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/stat/PlanState.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "statistics/Form15.h"
#include "statistics/Form19.h"
#include "statistics/Form6.h"
#include "twobody/Form25.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/statistics/Form15Fixture.h"
#include "windows/statistics/Form6Fixture.h"
#include "windows/support/ProgramFolderFiles.h"

namespace {

// A file the run writes; `grows` when every pass adds to it (an observation
// run adds to its kept-records copy only with an epoch the filter accepts,
// to its rejected epochs only with one it rejects); `rewrittenLines` at its
// top that the run writes again as its loop ends (the orbit series' four
// header lines and the count of its records), all below them kept.
struct RunOutput {
  std::string path;
  bool grows = true;
  std::size_t rewrittenLines = 0;
};

// The bytes of a file below its first `lines` lines.
std::string belowLines(const std::string& bytes, std::size_t lines) {
  std::size_t at = 0;
  for (std::size_t line = 0; line < lines; ++line) {
    at = bytes.find('\n', at);
    if (at == std::string::npos) return "";
    ++at;
  }
  return bytes.substr(at);
}

class RunFiles : public Form15WithObservationsTest {
 public:
  // What another window does while a run stands stopped, and the runs it
  // is tried on.
  enum Runs : unsigned { kModelRun = 1, kObservationRun = 2, kTwoBodyRun = 4 };
  struct Disturbance {
    std::string name;
    unsigned runs;
    std::function<void(RunFiles&)> act;
    friend void PrintTo(const Disturbance& d, std::ostream* os) { *os << d.name; }
  };
  static std::vector<Disturbance> disturbancesOf(Runs run);

 protected:
  // --- The runs ---

  // The model window with the coordinates, the orbit series and the energy
  // check written, ten steps to an output pass; its end year as given
  // ("" for none).
  static Form2& prepareModelRun(const std::string& endYear) {
    click(form1().Command1);  // "К моделированию"
    Form2& form = form2();
    form.Show();
    for (ui::CheckBox* box : {&form.Check2, &form.Check20, &form.Check12}) setTicked(*box, true);
    setTicked(form.Check14, !endYear.empty());
    if (!endYear.empty()) type(form.Text40, endYear);
    type(form.Text37, "10");
    return form;
  }
  static inline const std::vector<RunOutput> kModelOutputs = {{"Dat/Celvan1XYZ1.txt"},
                                                              {"Plan0/Txt1/Celvan1Ras1.txt", true, 5}};

  // The observation window over GREN's file of Mars with the kept-records
  // copy, the rejected epochs and the reduction trace written.
  Form10& prepareObservationRun() const {
    Form10& form = showMarsRunOverGreenwich();
    for (ui::CheckBox* box : {&form.Check13, &form.Check22}) setTicked(*box, true);
    return form;
  }
  static inline const std::vector<RunOutput> kObservationOutputs = {
      {"Dat/Ras_data_GREN4_100.txt"}, {"Obs/GREN4_G_100LB.txt", false}, {"Dat/Bad_dataGREN4_100.txt", false}};

  // --- The program folder ---

  // The files that differ between two listings, named: "" when none does.
  static std::string differingFiles(const FolderFiles& before, const FolderFiles& after) {
    std::string names;
    const auto name = [&names](const std::string& what, const std::string& path) {
      names += (names.empty() ? "" : ", ") + what + " " + path;
    };
    for (const auto& [path, bytes] : before) {
      const auto now = after.find(path);
      if (now == after.end())
        name("removed", path);
      else if (now->second != bytes)
        name("changed", path);
    }
    for (const auto& [path, bytes] : after)
      if (!before.contains(path)) name("new", path);
    return names;
  }

  // The program folder now against `before`: the run's outputs grow (or
  // at least keep what they held) and begin with what they held, but for
  // the lines the run rewrites; every other file is as it was, and no file
  // is new.
  void expectOnlyTheOutputsChanged(FolderFiles before, const std::vector<RunOutput>& outputs) const {
    FolderFiles after = programFolderFiles(folder_);
    for (const RunOutput& output : outputs) {
      SCOPED_TRACE(output.path);
      ASSERT_TRUE(before.contains(output.path) && after.contains(output.path));
      if (output.grows)
        EXPECT_GT(after[output.path].size(), before[output.path].size());
      else
        EXPECT_GE(after[output.path].size(), before[output.path].size());
      const std::string kept = belowLines(before[output.path], output.rewrittenLines);
      EXPECT_FALSE(kept.empty() && output.grows) << "records written before the stop";
      EXPECT_TRUE(belowLines(after[output.path], output.rewrittenLines).starts_with(kept))
          << "what was written before is kept";
      before.erase(output.path);
      after.erase(output.path);
    }
    EXPECT_EQ(differingFiles(before, after), "");
  }

  // --- What the disturbances read ---

  // A plan over two factors (9 experiments) with Mercury's series and
  // shifts in plan 1's folder, and the observed shifts of "Ser": what
  // "4-2" computes its criterion from.
  void writeFilesOfPlanOne() const {
    std::array<ShiftRowMillionths, 11> observed{};
    observed[0] = {10000000, -2000000, 1, 1, 1, 1};
    writeObservedShiftFile("Ser", observed);
    writePlanFile(1, unitFactors(), uniformWeights("100"));
  }
  void writeRunsOfPlanOne() const {
    writeSeriesOfPlanRuns(1, 1);
    std::vector<ShiftRowMillionths> rows;
    for (int e = 1; e <= 9; ++e) rows.push_back({(5 + e) * 1000000LL, (4 - e) * 1000000LL, 0, 0, 0, 0});
    writeModelShiftFile(1, 1, rows);
  }
};

std::vector<RunFiles::Disturbance> RunFiles::disturbancesOf(Runs run) {
  const std::vector<Disturbance> all = {
      {"SerShiftsRead",  // form 15 "3-" over "Ser": FilePath "\Ser\CelvanNab.dat"
       kModelRun | kObservationRun | kTwoBodyRun,
       [](RunFiles& t) {
         t.writeObservedShiftFile("Ser", {});
         Form15& form = openOptimisationWindow();
         click(form.Option12);
         click(form.Command4);
         EXPECT_EQ(t.boxes.count(), 0) << t.boxes.last().text;
       }},
      {"SerShiftsMissing",  // the same read refused: no such file
       kModelRun,
       [](RunFiles& t) {
         Form15& form = openOptimisationWindow();
         click(form.Option12);
         click(form.Command4);
         EXPECT_EQ(t.boxes.last().text, "Не могу найти файл \\Ser\\CelvanNab.dat");
       }},
      {"PlanCriterion",  // form 15 "4-2": FilePath "\Plan1\Celvan1Ras.dat"
       kModelRun,
       [](RunFiles& t) {
         t.writeFilesOfPlanOne();
         Form15& form = openOptimisationWindow();
         createPlan(form, {1, 2});
         click(form.Command14);
         t.writeRunsOfPlanOne();
         click(form.Option12);
         click(form.Command4);
         const int before = t.boxes.count();
         click(form.Command10);
         EXPECT_EQ(t.boxes.count(), before) << t.boxes.last().text;
         EXPECT_TRUE(planstate::hasCriterion(1));
       }},
      {"ShiftView",  // form 19 "Просмотреть": FilePath "\Celvan1Ras.dat", the object 1, a plan number
       kModelRun | kObservationRun,
       [](RunFiles& t) {
         t.writeModelShiftFile(1, 1, std::vector<ShiftRowMillionths>(9, ShiftRowMillionths{1, 2, 3, 4, 5, 6}));
         Form19& form = form19();
         form.Show();
         type(form.Text7, "1");
         click(form.Option9[1]);
         click(form.Command1);
         EXPECT_EQ(t.boxes.count(), 0) << t.boxes.last().text;
       }},
      {"ImitatedSeriesLoaded",  // form 6 "Загрузить данные полученные": FilePath2, the folder, the object
       kModelRun | kObservationRun,
       [](RunFiles& t) {
         t.writeLines("JPL/Celvan1Nab.txt", form6test::mercuryImitatedSeriesLines());
         Form6& form = form6();
         form.Show();
         click(form.Option7);
         click(form.Option14);
         click(form.Command6);
         EXPECT_EQ(t.boxes.count(), 0) << t.boxes.last().text;
       }},
      {"ModelShiftsRead",  // form 6 "Смещение в файле =" of plan 1
       kModelRun,
       [](RunFiles& t) {
         t.writeModelShiftFile(1, 1, {{11, 12, 13, 14, 15, 16}, {21, 22, 23, 24, 25, 26}}, -1, false);
         Form6& form = form6();
         form.Show();
         type(form.Text28, "1");
         type(form.Text10, "2");
         click(form.Command4);
         EXPECT_EQ(t.boxes.count(), 0) << t.boxes.last().text;
       }},
      {"ObservatoryChosen",  // form 10 opens GREN's file: FilePath, DataFileHandle, the object
       kModelRun,
       [](RunFiles& t) {
         Form10& form = form10();
         form.Show();
         click(form.Option2);
         type(form.Text1, "4");
         click(form.Option9[1]);
         EXPECT_EQ(t.boxes.count(), 0) << t.boxes.last().text;
       }},
      {"PulsarFileMissing",  // form 25 "Загрузить из файла" refused: FileNumber 7
       kModelRun,
       [](RunFiles& t) {
         Form25& form = form25();
         form.Show();
         type(form.Text2, "7");
         click(form.Command7);
         EXPECT_EQ(t.boxes.count(), 1);
       }},
      {"ExperimentNumberTyped",  // form 2's number beside "Записать параметры орбиты в файл": FileNumber
       kModelRun, [](RunFiles&) { type(form2().Text8, "7"); }},
      {"ObservationFileNumberTyped",  // form 10 "файл Obs №", which its report files carry
       kObservationRun, [](RunFiles&) { type(form10().Text56, "7"); }},
  };
  std::vector<Disturbance> chosen;
  for (const Disturbance& d : all)
    if (d.runs & run) chosen.push_back(d);
  return chosen;
}

class RunFilesAfterDisturbance : public RunFiles, public ::testing::WithParamInterface<RunFiles::Disturbance> {
 protected:
  // The run that `start` begins, stopped at its first pass; the disturbance;
  // the run continued for a pass more: no message, and the program folder
  // as before but for the run's outputs.
  void expectTheRunKeepsToItsFiles(ui::CommandButton& start, ui::CommandButton& stop, ui::CommandButton& goOn,
                                   const std::vector<RunOutput>& outputs) {
    pressAtNextPass(stop);
    click(start);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    GetParam().act(*this);
    const FolderFiles before = programFolderFiles(folder_);
    const int messages = boxes.count();
    pressAtNextPass(stop);
    click(goOn);
    EXPECT_EQ(boxes.count(), messages) << boxes.last().text;
    expectOnlyTheOutputsChanged(before, outputs);
  }
};
class ModelRunFiles : public RunFilesAfterDisturbance {};
class ObservationRunFiles : public RunFilesAfterDisturbance {};
class TwoBodyRunFiles : public RunFilesAfterDisturbance {};

// "Начать", "Остановить", "Продолжить".
TEST_P(ModelRunFiles, AStoppedRunContinuesIntoItsOwnFilesOnly) {
  Form2& form = prepareModelRun("");
  expectTheRunKeepsToItsFiles(form.Command1, form.Command4, form.Command5, kModelOutputs);
}

INSTANTIATE_TEST_SUITE_P(Disturbances, ModelRunFiles,
                         ::testing::ValuesIn(RunFiles::disturbancesOf(RunFiles::kModelRun)),
                         [](const auto& info) { return info.param.name; });

// "Начать", "Остановить", "Продолжить".
TEST_P(ObservationRunFiles, AStoppedRunContinuesIntoItsOwnFilesOnly) {
  Form10& form = prepareObservationRun();
  expectTheRunKeepsToItsFiles(form.Command1, form.Command4, form.Command5, kObservationOutputs);
}

INSTANTIATE_TEST_SUITE_P(Disturbances, ObservationRunFiles,
                         ::testing::ValuesIn(RunFiles::disturbancesOf(RunFiles::kObservationRun)),
                         [](const auto& info) { return info.param.name; });

// The two-body run writes no file: "Задать координаты и скорости m1 и
// m2", then "Проверить параметры орбиты m1", "Остановить", "Продолжить".
TEST_P(TwoBodyRunFiles, AStoppedRunContinuesIntoItsOwnFilesOnly) {
  Form25& form = form25();
  form.Show();
  click(form.Command6);
  expectTheRunKeepsToItsFiles(form.Command1, form.Command2, form.Command3, {});
}

INSTANTIATE_TEST_SUITE_P(Disturbances, TwoBodyRunFiles,
                         ::testing::ValuesIn(RunFiles::disturbancesOf(RunFiles::kTwoBodyRun)),
                         [](const auto& info) { return info.param.name; });

// A run stopped at its first output pass and continued with nothing between
// writes the same bytes as the same run never stopped: the model run to
// the end of its year, the observation run to the end of the file.
TEST_F(RunFiles, AStopAndContinueWithNothingBetweenWriteTheSameBytes) {
  struct Road {
    const char* name;
    std::function<ui::CommandButton&()> prepare;  // gives "Остановить"
    std::function<void()> start, goOn;
    std::vector<RunOutput> outputs;
  };
  const std::vector<Road> roads = {
      {"model", []() -> ui::CommandButton& { return prepareModelRun("1801").Command4; },
       [] { click(form2().Command1); }, [] { click(form2().Command5); }, kModelOutputs},
      {"observation", [this]() -> ui::CommandButton& { return prepareObservationRun().Command4; },
       [] { click(form10().Command1); }, [] { click(form10().Command5); }, kObservationOutputs},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    const auto outputBytes = [&] {
      std::vector<std::string> bytes;
      for (const RunOutput& output : road.outputs) bytes.push_back(fileBytes(output.path));
      return bytes;
    };
    road.prepare();
    road.start();
    const std::vector<std::string> whole = outputBytes();
    ASSERT_FALSE(whole.front().empty());
    ui::unloadAllForms();
    form1().Show();

    ui::CommandButton& stop = road.prepare();
    pressAtNextPass(stop);
    road.start();
    ASSERT_LT(fileBytes(road.outputs.front().path).size(), whole.front().size()) << "stopped before its end";
    road.goOn();
    EXPECT_EQ(outputBytes(), whole);
    ui::unloadAllForms();
    form1().Show();
  }
}

}  // namespace
