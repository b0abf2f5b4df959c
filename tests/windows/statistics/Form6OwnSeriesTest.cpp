// The statistics window's loaded series is its own: what its load set about
// the series (the plan number, the count, the start, the kind) stays what
// its later presses compute from and write with, whatever another window's
// run or press set in the shared modules between. Each road is made once
// without and once with the other window's step between, and both give the
// same shifts and files; a press over a series whose file another window
// has written since the load is refused, naming the load.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/state/SharedState.h"
#include "statistics/Form15.h"
#include "tests/windows/statistics/Form6Fixture.h"
#include "windows/support/ProgramFolderFiles.h"
#include "windows/support/StateBeforePress.h"
#include "windows/support/StepsBetween.h"

namespace form6test {
namespace {

// The drift of the series in arc seconds a century: 576.
constexpr double kDriftArcSeconds = kDriftPerCentury * 3600;

// The lines of a model shift file of that many experiments: its title,
// count and column titles, a row each, then the title of the series the
// shifts were fitted from and a line each.
constexpr std::size_t kShiftFileLines(std::size_t experiments) { return 3 + experiments + 1 + experiments; }

// A road through the windows, the other window's step made at its place in
// it; what it showed and wrote.
using Outcome = std::vector<std::string>;
using Road = std::function<Outcome(const std::function<void()>& stepBetween)>;

class Form6OwnSeries : public Form6Test {
 protected:
  void SetUp() override {
    Form6Test::SetUp();
    between::layFilesForSteps(folder_);
  }

  // The road made alone, then in a program started afresh over the same
  // files with the step between.
  std::pair<Outcome, Outcome> withoutAndWith(const between::Step& step, const Road& road) {
    const FolderFiles laid = programFolderFiles(folder_);
    Outcome alone = road([] {});
    startAfreshOver(laid);
    Outcome withStep = road(step.make);
    return {alone, withStep};
  }

  void startAfreshOver(const FolderFiles& laid) {
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    layFilesAgain(folder_, laid);
    resetSharedState();
    form1().Show();
    boxes.clear();
  }

  // The statistics window with the series of the plan, body and experiment
  // loaded from the model's folder (the imitator's with `imitated`).
  Form6& loadSeries(const std::string& plan, int body = 1, const std::string& experiment = "1", bool imitated = false) {
    Form6& form = openStatistics();
    type(form.Text28, plan);
    type(form.Text10, experiment);
    click(form.Option3[body]);
    click(imitated ? form.Option7 : form.Option8);
    click(form.Command6);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    return form;
  }

  // The optimisation window's plan "Orto" over X1 and X2 (nine
  // experiments) built, as the series' header records it.
  static void buildPlanOverX1AndX2() {
    Form15& plan = form15();
    plan.Show();
    for (int i = 1; i <= 4; ++i) setTicked(plan.Check3[i], i <= 2);
    click(plan.Option1);   // "Orto"
    click(plan.Command5);  // "1-Создать план"
  }

  // Every message shown since the road's start, one a line.
  std::string messages() const {
    std::string text;
    for (const MessageBoxRequest& box : boxes.boxes()) text += box.text + "\n";
    return text;
  }
};

// A series of no plan (plan 0) loaded, the weights window opened (it makes
// the plan number 1), then the fit: the shift is no model shift of any plan
// experiment, as without the weights window.
TEST_F(Form6OwnSeries, AFitOfASeriesOfNoPlanStoresNoModelShiftWithTheWeightsWindowOpenedBetween) {
  writeSeries("Plan0/Txt1/Celvan1Ras1.txt", kJ2000, driftingPerihelion());
  const auto [alone, withStep] = withoutAndWith(between::weightsWindowOpened(), [this](const auto& stepBetween) {
    Form6& form = loadSeries("0");
    stepBetween();
    const int16_t runIndex = Stat.RunIndex;
    click(form.Command9);
    return Outcome{messages(), form.Text24.Text(), Str(Main.ModelShifts(1, 1, 1)),
                   Stat.RunIndex == runIndex ? "" : "an experiment of a plan taken as fitted"};
  });
  EXPECT_EQ(withStep, alone);
  EXPECT_NEAR(CDbl(alone[1]), kDriftArcSeconds, 1e-3);
  EXPECT_EQ(alone[2], "0");
  EXPECT_EQ(alone[3], "");
}

// A series laid in as experiment 1 of plan 1 and loaded so, a model run by
// hand between (its end makes the plan number 0), then the fit: the shift
// is stored as the model shift of experiment 1, as without the run.
TEST_F(Form6OwnSeries, AFitOfAPlanSeriesStoresItsModelShiftWithARunByHandBetween) {
  writeSeries("Plan1/Txt1/Celvan1Ras1.txt", kJ2000, driftingPerihelion());
  const auto [alone, withStep] = withoutAndWith(between::modelRunByHand(), [this](const auto& stepBetween) {
    Form6& form = loadSeries("1");
    stepBetween();
    click(form.Command9);
    return Outcome{messages(), form.Text24.Text(), Str(Main.ModelShifts(1, 1, 1)), Str(Stat.RunIndex)};
  });
  EXPECT_EQ(withStep, alone);
  EXPECT_EQ(alone[2], alone[1]);
  EXPECT_EQ(alone[3], "1");
}

// "Удалить точку №" 2 and "Добавить в файл точку от" a date between the
// second and third records, with a model run between the load and the
// press (its start sets the count of the records it will write): the file
// is rewritten with every other point of the series, as without the run.
TEST_F(Form6OwnSeries, EditsRewriteTheWholeSeriesWithAModelRunBetween) {
  constexpr const char* kFile = "Plan1/Txt1/Celvan1Ras1.txt";
  writeSeries(kFile, kJ2000, driftingPerihelion());
  const std::vector<std::pair<const char*, std::function<void(Form6&)>>> edits = {
      {"delete", [](Form6& form) { click(form.Command1); }},
      {"add",
       [](Form6& form) {
         type(form.Text32, "1,5");  // 1 August 2000, between 30 April and 31 August
         type(form.Text33, "8");
         type(form.Text34, "2000");
         type(form.Text30, "77,5");
         type(form.Text38, "2001");
         click(form.Command2);
       }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    const auto [alone, withStep] = withoutAndWith(between::modelRunByHand(), [this, &edit](const auto& stepBetween) {
      Form6& form = loadSeries("1");
      stepBetween();
      edit(form);
      return Outcome{messages(), fileBytes(kFile)};
    });
    EXPECT_EQ(withStep, alone);
    EXPECT_EQ(alone[0], "");
    EXPECT_EQ(fileLines(kFile).size(), 5u + (std::string(name) == "delete" ? 29 : 31));
    writeSeries(kFile, kJ2000, driftingPerihelion());
  }
}

// Form 1's "Загрузить параметры на" 1850 between the load and the presses
// (it sets the start date the shared sample is counted from): the fit gives
// the same trend, and "Удалить точку №" keeps the series' start in its file.
TEST_F(Form6OwnSeries, TheSeriesKeepsItsStartWithTheStartUpParametersLoadedBetween) {
  constexpr const char* kFile = "Plan1/Txt1/Celvan1Ras1.txt";
  writeSeries(kFile, kJ2000, driftingPerihelion());
  const auto [alone, withStep] = withoutAndWith(between::startUpParametersLoaded(), [this](const auto& stepBetween) {
    Form6& form = loadSeries("1");
    stepBetween();
    click(form.Command9);
    click(form.Command1);
    return Outcome{messages(), form.Text11.Text(), form.Text12.Text(), form.Text24.Text(), fileBytes(kFile)};
  });
  EXPECT_EQ(withStep, alone);
  // The trend at the epoch J2000 is the perihelion there.
  EXPECT_NEAR(CDbl(alone[1]), 77.4, 1e-6);
  EXPECT_EQ(numbersOfLine(fileLines(kFile).at(4)).at(1), kJ2000 * 100) << "the count line keeps the start";
}

// The imitator's series loaded as "имитаторе", the DE405 coordinates of
// form 24 between (the reader's state shares the sample's kind): the fit
// stores the observed shift, and "Удалить точку №" rewrites the imitator's
// file, as without form 24.
TEST_F(Form6OwnSeries, TheImitatorsSeriesKeepsItsKindWithTheEphemerisReadBetween) {
  constexpr const char* kFile = "JPL/Celvan1Nab.txt";
  writeSeries(kFile, kJ2000, driftingPerihelion());
  const auto [alone, withStep] = withoutAndWith(between::ephemerisOfJupiter(), [this](const auto& stepBetween) {
    Form6& form = loadSeries("1", 1, "1", true);
    stepBetween();
    click(form.Command9);
    click(form.Command1);
    return Outcome{messages(), form.Text24.Text(), Str(Main.ObservedShifts(1, 1)), fileBytes(kFile)};
  });
  EXPECT_EQ(withStep, alone);
  EXPECT_EQ(alone[0], "");
  EXPECT_EQ(alone[2], alone[1]);
  EXPECT_EQ(fileLines(kFile).size(), 5u + 29);
}

// The optimisation window's plan over X1 and X2 (nine experiments), the
// plan of observations of form 13 (25) built between; a model shift file
// still to be made, written from the fit of experiment 1: it gets a row for
// each of the nine experiments of the plan the series were run for, as
// without form 13's plan.
TEST_F(Form6OwnSeries, AShiftFileStillToBeMadeHasTheRowsOfThePlanOfItsSeries) {
  constexpr const char* kShiftFile = "Plan1/Celvan1Ras.dat";
  std::vector<std::string> header = kSeriesHeader;
  header[0] += kRunEnd;
  header[2] += kMassesAndPlan;
  writeSeries("Plan1/Txt1/Celvan1Ras1.txt", kJ2000, driftingPerihelion(), false, -1, header);
  const auto [alone, withStep] = withoutAndWith(between::planBuiltOn(13), [this](const auto& stepBetween) {
    buildPlanOverX1AndX2();
    stepBetween();
    Form6& form = loadSeries("1");
    click(form.Command9);
    click(form.Command4);  // "Не могу найти файл"
    boxes.clear();
    click(form.Command5);
    return Outcome{messages(), fileBytes(kShiftFile)};
  });
  EXPECT_EQ(withStep, alone);
  const std::vector<std::string> lines = fileLines(kShiftFile);
  ASSERT_EQ(lines.size(), kShiftFileLines(9));
  EXPECT_EQ(numbersOfLine(lines[1]), std::vector<double>{9});
  EXPECT_NEAR(numbersOfLine(lines[3]).at(1), kDriftArcSeconds * 1e6, 1e3);
}

// A series that does not record the plan it was run for (of the earlier
// layout), and no plan of the optimisation window in force: a shift file
// still to be made has no count of rows, and the write is refused, naming
// the series and the way on, and changes nothing; with that window's plan
// built as it says, the file is made with a row for each of its
// experiments.
TEST_F(Form6OwnSeries, AShiftFileWithNoPlanToCountItsRowsIsRefusedNamingTheWayOn) {
  writeSeries("Plan1/Txt1/Celvan1Ras1.txt", kJ2000, driftingPerihelion());
  Form6& form = loadSeries("1");
  click(form.Command9);
  click(form.Command4);
  boxes.clear();
  const StateBeforePress before;
  click(form.Command5);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Файла \\Plan1\\Celvan1Ras.dat нет, а сколько в нем строк (экспериментов плана), взять не из чего: "
            "серия \\Plan1\\Txt1\\Celvan1Ras1.txt эксперимента № 1 (поле \"эксперимент №\") не записывает, по какому "
            "плану выполнена (ее нет или она записана прежней версией программы).\r\n"
            "Нет действующего плана: он еще не составлен или изменен вне окна, которое его составило.\r\n"
            "Здесь нужен план формы 15: составьте его кнопкой \"1-Создать план\" на форме 15.\r\n"
            "Ничего не записано.");
  EXPECT_EQ(before.changed(), "");
  EXPECT_FALSE(programFileExists("Plan1/Celvan1Ras.dat"));

  buildPlanOverX1AndX2();
  boxes.clear();
  click(form.Command5);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(fileLines("Plan1/Celvan1Ras.dat").size(), kShiftFileLines(9));
}

// A series whose file a model run rewrites after the load (the run writes
// its series as that experiment): the fit, a point picked, deleted or
// added are refused, naming the load, and change nothing; loaded again, the
// series is fitted.
TEST_F(Form6OwnSeries, PressesOverASeriesRewrittenSinceTheLoadAreRefusedNamingTheLoad) {
  constexpr const char* kFile = "Plan0/Txt2/Celvan2Ras77.txt";  // the series of the run of between::
  writeSeries(kFile, kJ2000, driftingPerihelion());
  const std::string laid = fileBytes(kFile);
  Form6& form = loadSeries("0", 2, "77");
  between::modelRunWithItsSeries().make();
  ASSERT_NE(fileBytes(kFile), laid) << "the run writes the series";
  boxes.clear();
  const std::string refusal =
      "Файл \\Plan0\\Txt2\\Celvan2Ras77.txt записан другим окном после того, как это окно загрузило из него "
      "серию: в окне уже не та серия, что в файле.\r\nЗагрузите серию снова (\"Загрузить данные полученные\") и "
      "повторите.";
  const std::vector<std::pair<const char*, std::function<void()>>> presses = {
      {"fit", [&] { click(form.Command9); }},
      {"pick", [&] { ui::pressMouseAsUser(form.Picture1, 2, 1); }},
      {"delete", [&] { click(form.Command1); }},
      {"add", [&] { click(form.Command2); }},
  };
  const std::string written = fileBytes(kFile);
  for (const auto& [name, press] : presses) {
    SCOPED_TRACE(name);
    boxes.clear();
    const StateBeforePress before;
    press();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(before.changed(), "");
    EXPECT_EQ(fileBytes(kFile), written);
  }
  boxes.clear();
  type(form.Text4, "1");
  click(form.Command6);
  click(form.Command9);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
}

}  // namespace
}  // namespace form6test
