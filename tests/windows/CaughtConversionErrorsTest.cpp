// A number a window cannot convert and answers itself (with a default, an
// empty box, a refusal of its own) is answered once: the conversion's error
// leaves no overflow behind that the handler's edge would then show as
// "Ошибка выполнения программы". Each case types or lays out a number far
// beyond a Double (ten thousand sevens, 1D+999) where a window reads it
// inside such a catch, and presses the button that reads it.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/state/SharedState.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "setup/Form1.h"
#include "setup/Form11.h"
#include "twobody/Form25.h"
#include "twobody/Form26.h"
#include "windows/statistics/Form15Fixture.h"
#include "windows/support/WindowTest.h"

namespace {

const std::string kSevens(10000, '7');

class CaughtConversionErrors : public WindowTest {
 protected:
  void SetUp() override {
    resetSharedState();
    useTemporaryProgramFolder({"Dat", "Obs/Plan1", "JPL"});
    const std::filesystem::path fixtures(CELVAN_FIXTURES_DIR);
    std::filesystem::copy_file(fixtures / ".." / ".." / "data" / "Dat" / "dL1.dat", programFile("Dat/dL1.dat"));
    std::filesystem::copy_file(fixtures / "observations" / "GREN4_G_100.txt", programFile("Obs/GREN4_G_100.txt"));
    form1().Show();
  }

  // The boxes shown, and none of them the edge's catch-all.
  std::vector<std::string> shownTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes.boxes()) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(CaughtConversionErrors, ObservationWindowWidthFactorFallsBackToOne) {
  Form10& form = form10();
  form.Show();
  type(form.Text28, kSevens);
  click(form.Command8);  // "Очистить рисунки"
  EXPECT_EQ(shownTexts(), std::vector<std::string>{});
  EXPECT_EQ(form.Text28.Text(), "1");
}

TEST_F(CaughtConversionErrors, ObservationWindowObjectAtTheChoiceOfATable) {
  Form10& form = form10();
  form.Show();
  type(form.Text1, kSevens);
  click(form.Option4[5]);
  ASSERT_EQ(boxes.count(), 1) << boxes.last().text;
  EXPECT_EQ(boxes.last().text.rfind("Не найдена таблица", 0), 0u) << boxes.last().text;
}

TEST_F(CaughtConversionErrors, ObservationWindowCriterionInThePlanExperimentFile) {
  Form10& form = form10();
  form.Show();
  click(form.Option2);
  type(form.Text1, "4");
  click(form.Option9[1]);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  type(form.Text13, kSevens);
  click(form13().Command2);
  EXPECT_EQ(shownTexts(), std::vector<std::string>{});
  EXPECT_TRUE(programFileExists("Obs/Plan1/GREN4_100_1.dat"));
}

TEST_F(CaughtConversionErrors, TwoBodyStepLeavesThePulseRateEmpty) {
  Form25& form = form25();
  form.Show();
  type(form.Text22, kSevens);
  click(form.Command5);
  EXPECT_EQ(shownTexts(), std::vector<std::string>{});
  EXPECT_EQ(form26().Text4.Text(), "");
}

TEST_F(CaughtConversionErrors, DE405FileOfAnOverflowingNumberCoversNoDays) {
  writeFileBytes("JPL/ascp2000.405", "1D+999 1018\r\n");
  Form1& form = form1();
  click(form.Option9);  // "параметры и данные JPL2 (J2000)"
  click(form.Command3);
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"В файлах DE405 нет такой даты\r\n"
                                                   "В папке JPL нет файлов DE405 (ascpГГГГ.405)"});
}

// The optimisation window's criterion reads the factors of each series of
// the plan from its third line: a series whose velocity there is beyond a
// Double has a damaged header, named by its file, line and field.
using CaughtInASeriesHeader = Form15Test;

TEST_F(CaughtInASeriesHeader, SeriesOfAnOverflowingFactorIsRefusedByName) {
  std::array<ShiftRowMillionths, 11> observed{};
  observed[0] = {10000000, -2000000, 1, 1, 1, 1};
  writeObservedShiftFile("Ser", observed);
  writePlanFile(1, unitFactors(), uniformWeights("100"));
  Form15& form = openOptimisationWindow();
  createPlan(form, {1, 2});
  click(form.Command14);
  writeSeriesOfPlanRuns(1, 1);
  const std::string fifth = "Plan1/Txt1/Celvan1Ras5.txt";
  std::vector<std::string> lines = readLines(fifth);
  const std::size_t velocity = lines[2].find_first_not_of(' ', lines[2].find("VXsys=") + 6);
  lines[2].replace(velocity, lines[2].find(' ', velocity) - velocity, "1E999");
  writeLines(fifth, lines);
  click(form.Command4);
  click(form.Command10);
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Серии расчета плана № 1 по планете № 1 не все получены по действующему плану:\r\n"
            "эксперимент № 5: заголовок серии \\Plan1\\Txt1\\Celvan1Ras5.txt испорчен: в строке 3 не читается "
            "\"VXsys= 1E999\"\r\n"
            "Выполните эти эксперименты по действующему плану (\"4-1\" на форме 15).");
}

}  // namespace
