// The observed shifts that the criterion compares the model with count as
// loaded only when their file was read whole, and only for the source they
// were read from; a refused "4-2" changes nothing; "4-2" scores the plan
// whose number the window shows.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stat/PlanState.h"
#include "observations/Form13.h"
#include "statistics/Form6.h"
#include "tests/windows/statistics/Form15Fixture.h"
#include "ui/KeptForms.h"

namespace {

constexpr const char* kLoadButton = "кнопкой \"3-Загрузить наблюдаемые вековые смещения параметров орбит планет\".";

// Observed rows whose Mercury perihelion shift is `perihelion` millionths
// of an arc second per century (every other shift 1 millionth).
std::array<ShiftRowMillionths, 11> observedRows(long long perihelion) {
  std::array<ShiftRowMillionths, 11> rows{};
  for (ShiftRowMillionths& row : rows) row.fill(1);
  rows[0][0] = perihelion;
  return rows;
}

// A plan over X1 and X2 (nine experiments, every weight 100) loaded from
// plan file 1, the series of its runs in its folder and Mercury's model
// shift file fitted from them: perihelion shifts 5 + e in experiment e.
// The kind "Abs(dY)" with Mercury's perihelion alone.
class ObservedShifts : public Form15Test {
 protected:
  void SetUp() override {
    Form15Test::SetUp();
    writePlanFile(1, unitFactors(), uniformWeights("100"));
    Form15& form = openOptimisationWindow();
    createPlan(form, {1, 2});
    click(form.Command14);
    writeSeriesOfPlanRuns(1, 1);
    writeModelShiftFile(1, 1, modelRows());
    click(form.Option21);
  }

  static std::vector<ShiftRowMillionths> modelRows() {
    std::vector<ShiftRowMillionths> rows;
    for (int e = 1; e <= 9; ++e) rows.push_back({(5 + e) * 1000000LL, 0, 0, 0, 0, 0});
    return rows;
  }

  // JPL's observed shifts with Mercury's perihelion shift given, loaded by
  // "3-" with "JPL" chosen.
  void loadJPL(double perihelion) {
    writeObservedShiftFile("JPL", observedRows(std::llround(perihelion * 1e6)));
    click(form15().Option11);
    click(form15().Command4);
  }

  // "4-2": true when it kept a criterion for every experiment without a
  // message.
  bool criterionComputed() {
    boxes.clear();
    click(form15().Command10);
    return boxes.count() == 0 && planstate::runsWithoutCriterion().empty();
  }

  // Every experiment's criterion is Abs(dY) of Mercury's perihelion
  // against the observed shift.
  static void expectCriteriaAgainst(double observed) {
    for (int e = 1; e <= 9; ++e)
      EXPECT_NEAR(Stat.Criterion[e], std::fabs(5 + e - observed) / std::fabs(observed), 1e-12) << "experiment " << e;
  }

  static std::string loadRefusal(const std::string& source, const std::string& loaded = "") {
    return "Загрузите данные наблюдений \"" + source + "\" (\\" + (source == "New" ? "NEW" : source) +
           "\\CelvanNab.dat) " + kLoadButton + (loaded.empty() ? "" : "\r\n" + loaded);
  }
};

// A "3-" that cannot read its file leaves the observed shifts as they were:
// none loaded, "4-2" asks for the source chosen and its file and keeps no
// criterion; JPL's shifts loaded, a failed load of "Ser" or a JPL file cut
// short leave them whole, with their source, which "4-2" then takes and
// no other.
TEST_F(ObservedShifts, AFailedLoadCountsNothingAsLoaded) {
  Form15& form = form15();
  click(form.Option11);
  click(form.Command4);
  EXPECT_EQ(boxes.last().text, "Не могу найти файл \\JPL\\CelvanNab.dat");
  EXPECT_FALSE(criterionComputed());
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, loadRefusal("JPL"));
  EXPECT_EQ(boxes.last().title, "Celvan7");
  EXPECT_EQ(planstate::runsWithoutCriterion().size(), 9u);

  loadJPL(10);
  EXPECT_TRUE(criterionComputed()) << boxes.last().text;
  expectCriteriaAgainst(10);

  click(form.Option12);  // "Ser": no file there
  click(form.Command4);
  EXPECT_EQ(boxes.last().text, "Не могу найти файл \\Ser\\CelvanNab.dat");
  EXPECT_EQ(Main.ImitatorFolder, "\\JPL");
  EXPECT_DOUBLE_EQ(Main.ObservedShifts(1, 1), 10);
  EXPECT_FALSE(criterionComputed());
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, loadRefusal("Ser", "Загружены данные \"JPL\"."));
  expectCriteriaAgainst(10);
  click(form.Option11);
  EXPECT_TRUE(criterionComputed()) << boxes.last().text;
  expectCriteriaAgainst(10);

  // JPL's file cut after the row of Venus, with another shift of Mercury.
  std::vector<std::string> lines = readLines("JPL/CelvanNab.dat");
  lines.resize(4);
  lines[2] = shiftRowLine(1, {20000000, 1, 1, 1, 1, 1});
  writeLines("JPL/CelvanNab.dat", lines);
  click(form.Command4);
  EXPECT_EQ(boxes.last().text, "Ошибка при чтении данных из файла \\JPL\\CelvanNab.dat");
  EXPECT_DOUBLE_EQ(Main.ObservedShifts(1, 1), 10);
  EXPECT_TRUE(criterionComputed()) << boxes.last().text;
  expectCriteriaAgainst(10);
}

// The shared observed shifts changed since "3-" (the statistics window read
// another observed file into them) are no longer those of the source
// loaded: "4-2" asks for them again, and takes them once they are.
TEST_F(ObservedShifts, ShiftsChangedSinceTheirLoadAreLoadedAgain) {
  loadJPL(10);
  writeObservedShiftFile("Ser", observedRows(20000000));
  Form6& statistics = form6();
  click(statistics.Option7);   // "имитаторе"
  click(statistics.Option17);  // "Ser"
  click(statistics.Command4);  // "Смещение в файле ="
  ASSERT_DOUBLE_EQ(Main.ObservedShifts(1, 1), 20);
  EXPECT_FALSE(criterionComputed());
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, loadRefusal("JPL", "Загруженные смещения изменены на форме 6 после загрузки."));
  click(form15().Command4);
  EXPECT_TRUE(criterionComputed()) << boxes.last().text;
  expectCriteriaAgainst(10);
}

// "4-2" reads the model shift files of the plan whose number the window
// shows, not of the shared plan number, which the end of every model run
// and the statistics window's "Смещение в файле =" with "план №" 0 set to
// 0; another number shown is another plan's folder.
TEST_F(ObservedShifts, TheCriterionScoresThePlanTheWindowShows) {
  loadJPL(10);
  Form6& statistics = form6();
  type(statistics.Text28, "0");
  click(statistics.Command4);
  ASSERT_EQ(Main.PlanNumber, 0);
  EXPECT_TRUE(criterionComputed()) << boxes.last().text;
  expectCriteriaAgainst(10);
  EXPECT_EQ(Main.PlanNumber, 0);

  type(form15().Text4, "2");
  EXPECT_FALSE(criterionComputed());
  EXPECT_EQ(boxes.last().text.rfind("Серии расчета плана № 2 по планете № 1 не все получены", 0), 0u)
      << boxes.last().text;
}

// Every refusal of "4-2" leaves this window, Main and Stat as the press
// found them: the criteria, the fit and the optimum of the earlier press
// stay. Each names its way out, and after it "4-2" computes again.
TEST_F(ObservedShifts, ARefusedCriterionChangesNothing) {
  loadJPL(10);
  ASSERT_TRUE(criterionComputed()) << boxes.last().text;
  Form15& form = form15();
  click(form.Command1);
  click(form.Command7);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_NE(form.Text14[1].Text(), "0");

  const std::string ninthSeries = "Plan1/Txt1/Celvan1Ras9.txt";
  const auto relativeTo = [](const char* kind) {
    return "Критерий эксперимента № 1 не получается числом (планета Меркурий, критерий по \"Перигелию\"): "
           "наблюдаемое смещение равно 0 (\\JPL\\CelvanNab.dat), а критерий \"" +
           std::string(kind) +
           "\" делит на него.\r\nЗагрузите наблюдаемые смещения, где оно не 0, снимите отметку этой планеты или "
           "этого параметра или выберите критерий \"Y\".";
  };
  struct Case {
    const char* name;
    std::function<void()> spoil;
    std::string message;  // a message that begins so
    std::function<void()> wayOut;
  };
  const Case cases[] = {
      {"another source chosen, not loaded", [&] { click(form.Option9); },
       loadRefusal("New", "Загружены данные \"JPL\"."), [&] { click(form.Option11); }},
      {"the plan number no number", [&] { type(form.Text4, "первый"); }, "Задайте правильно номер плана",
       [&] { type(form.Text4, "1"); }},
      {"a series of the plan missing", [&] { std::filesystem::remove(programFile(ninthSeries)); },
       "Серии расчета плана № 1 по планете № 1 не все получены по действующему плану:\r\n"
       "эксперименты № 9: нет серии",
       [&] { writeSeriesOfPlanRuns(1, 1); }},
      {"the model shift file cut short",
       [&] {
         std::vector<ShiftRowMillionths> rows = modelRows();
         rows.resize(5);
         writeModelShiftFile(1, 1, rows, 9);
       },
       "Ошибка чтения данных из файла\r\n\\Plan1\\Celvan1Ras.dat", [&] { writeModelShiftFile(1, 1, modelRows()); }},
      {"the model shift file of another count",
       [&] {
         writeModelShiftFile(1, 1, std::vector<ShiftRowMillionths>(8, ShiftRowMillionths{1, 1, 1, 1, 1, 1}));
       },
       "К-во экспериментов в плане не равно к-ву в файле \r\n\\Plan1\\Celvan1Ras.dat",
       [&] { writeModelShiftFile(1, 1, modelRows()); }},
      {"shifts not fitted from the series", [&] { writeModelShiftFile(1, 1, modelRows(), -1, false); },
       "Смещения в файле \\Plan1\\Celvan1Ras.dat рассчитаны не по нынешним сериям плана:",
       [&] { writeModelShiftFile(1, 1, modelRows()); }},
      {"an observed shift of 0 under Abs(dY)", [&] { loadJPL(0); }, relativeTo("Abs(dY)"), [&] { loadJPL(10); }},
      {"an observed shift of 0 under dY",
       [&] {
         loadJPL(0);
         click(form.Option19);
       },
       relativeTo("dY"),
       [&] {
         loadJPL(10);
         click(form.Option21);
       }},
      {"a model shift whose squared deviation is too large for a number",
       [&] {
         std::vector<std::string> lines = readLines("Plan1/Celvan1Ras.dat");
         lines[5] = " 3  1E300  0  0  0  0  0 ";
         writeLines("Plan1/Celvan1Ras.dat", lines);
         click(form.Option20);
       },
       "Критерий эксперимента № 3 не получается числом (планета Меркурий, критерий по \"Перигелию\"): смещение модели "
       "1E+294 (\\Plan1\\Celvan1Ras.dat), наблюдаемое 10 (\\JPL\\CelvanNab.dat), вес 100 %, критерий \"dY^2\".\r\n"
       "Проверьте эти смещения и вес или снимите отметку этой планеты или этого параметра.",
       [&] {
         writeModelShiftFile(1, 1, modelRows());
         click(form.Option21);
       }},
      {"another window's plan in force", [] { form13(); },
       "Действующий план составлен на форме 13 (план экспериментов по наблюдениям).",
       [&] {
         click(form.Command5);
         click(form.Command14);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    const ui::FormState window = ui::stateOf(form);
    const auto main = std::make_unique<const MainModule>(Main);
    const auto stat = std::make_unique<const StatModule>(Stat);
    boxes.clear();
    click(form.Command10);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.rfind(c.message, 0), 0u) << boxes.last().text;
    EXPECT_TRUE(Main == *main) << "a value of Main changed";
    EXPECT_TRUE(Stat == *stat) << "a value of Stat changed";
    EXPECT_TRUE(ui::stateOf(form) == window) << "a control of the plan window changed";
    c.wayOut();
    EXPECT_TRUE(criterionComputed()) << boxes.last().text;
    expectCriteriaAgainst(10);
  }
}

}  // namespace
