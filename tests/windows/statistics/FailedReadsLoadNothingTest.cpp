// A read that fails counts as no read: what a window keeps of the last file
// it read whole stays whole, for that file, or nothing counts as read. Each
// row reads a good file, then fails to read another (missing, cut short),
// and finds Main, Stat and the window as the good read left them; then the
// step that relies on what was read (a save, the experiments) acts on the
// good file's values or refuses, never on the part of the failed file.
#include <functional>
#include <string>
#include <vector>

#include "statistics/Form18.h"
#include "tests/windows/statistics/Form15Fixture.h"
#include "windows/support/StateBeforePress.h"

namespace {

class FailedReads : public Form15Test {
 protected:
  // The model shift file of the Earth in plan 1, viewed on the weights
  // window.
  Form19& viewPlanOne() {
    writeModelShiftFile(1, 3, std::vector<ShiftRowMillionths>(25, ShiftRowMillionths{1, 2, 3, 4, 5, 6}));
    Form19& form = form19();
    form.Show();
    type(form.Text7, "1");
    click(form.Option9[3]);
    click(form.Command1);
    return form;
  }

  // The weights of plan 1's file loaded on the weights window.
  Form19& weightsOfPlanOne() {
    writePlanFile(1, unitFactors(), uniformWeights("100"));
    Form19& form = form19();
    form.Show();
    type(form.Text7, "1");
    click(form.Command4);
    return form;
  }

  // The plan designer's orthogonal plan of X1 and X2 (9 runs) with its
  // experiments from a test-plan result file of that plan.
  Form18& designerWithExperimentsFromTheFile() {
    writeFileBytes("Dat/NabPlan2.txt", resultFileOfNineRuns(9));
    Form18& form = form18();
    form.Show();
    click(form.Option12);
    for (int i = 3; i <= 6; ++i)
      if (form.Check3[i].Value() == 1) click(form.Check3[i]);
    click(form.Command14);
    click(form.Option7);
    click(form.Command4);
    return form;
  }

  // A test-plan result file of the orthogonal plan of X1 and X2, its nine
  // runs' values r + 0,5, of which the first `runs` are written.
  static std::string resultFileOfNineRuns(int runs) {
    std::string bytes =
        utf8ToCp1251(
            "эксперименты выполненные на форме 2 по тесту для  2 факторного   Orto   плана по факторам X1 X2") +
        "\r\n 2             9             0 \r\n 1000000       500000 \r\n 2000000       250000 \r\n   \r\n";
    for (int r = 1; r <= runs; ++r)
      bytes += " " + std::to_string(r) + "  " + std::to_string(r * 1000000 + 500000) + " \r\n";
    return bytes;
  }
};

TEST_F(FailedReads, LeaveWhatWasReadBeforeWholeOrNothingRead) {
  const std::string noViewToSave = "Сначала просмотрите данные моделирования по одной планете";
  // The good read, the failing one (the files and boxes it reads, then the
  // button that reads them), its message, and what relies on the good read
  // afterwards with its check.
  struct Row {
    const char* name;
    std::function<ui::Form&()> readGoodFile;
    std::function<ui::CommandButton&(ui::Form&)> prepareFailedRead;
    std::string message;
    std::function<void(ui::Form&)> useWhatWasRead;
  };
  const auto weights = [](ui::Form& form) -> Form19& { return static_cast<Form19&>(form); };
  const auto designer = [](ui::Form& form) -> Form18& { return static_cast<Form18&>(form); };
  const auto saveRefusedWithout = [this, noViewToSave, weights](const std::string& file) {
    return [this, noViewToSave, weights, file](ui::Form& form) {
      const std::string bytes = fileBytes(file);
      click(weights(form).Command2);
      EXPECT_EQ(boxes.last().text, noViewToSave);
      EXPECT_EQ(fileBytes(file), bytes);
    };
  };
  const Row rows[] = {
      {"the view of a plan without the file", [this]() -> ui::Form& { return viewPlanOne(); },
       [weights](ui::Form& form) -> ui::CommandButton& {
         type(weights(form).Text7, "2");
         return weights(form).Command1;
       },
       "Не могу найти файл \\Plan2\\Celvan3Ras.dat", saveRefusedWithout("Plan1/Celvan3Ras.dat")},
      {"the view of a file cut short", [this]() -> ui::Form& { return viewPlanOne(); },
       [this, weights](ui::Form& form) -> ui::CommandButton& {
         writeModelShiftFile(2, 3, {{7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7}}, 25, false);
         type(weights(form).Text7, "2");
         return weights(form).Command1;
       },
       "Ошибка при чтении данных из файла \\Plan2\\Celvan3Ras.dat", saveRefusedWithout("Plan2/Celvan3Ras.dat")},
      {"the weights of a plan file cut short after its factor rows",
       [this]() -> ui::Form& { return weightsOfPlanOne(); },
       [this, weights](ui::Form& form) -> ui::CommandButton& {
         std::vector<std::string> lines{"Уровни варьирования плана № 2", "Roto - для  3  факторов "};
         for (int i = 0; i < 7; ++i) lines.push_back(" 5000000  1000000  0  0 ");
         lines.push_back("весовые коэффициенты смещений параметров орбит планет");
         lines.push_back(" 50  50 ");
         writeLines("Plan2/CelvanPlan2.dat", lines);
         type(weights(form).Text7, "2");
         return weights(form).Command4;
       },
       "Ошибка при чтении данных из файла \\Plan2\\CelvanPlan2.dat",
       [this, weights](ui::Form& form) {
         // The weights saved into plan 1 keep plan 1's lines and levels.
         const std::vector<std::string> before = readLines("Plan1/CelvanPlan1.dat");
         type(weights(form).Text7, "1");
         click(weights(form).Command5);
         EXPECT_EQ(readLines("Plan1/CelvanPlan1.dat"), before);
       }},
      {"the weights of a plan without its file", [this]() -> ui::Form& { return weightsOfPlanOne(); },
       [weights](ui::Form& form) -> ui::CommandButton& {
         type(weights(form).Text7, "3");
         return weights(form).Command4;
       },
       "Не могу найти файл \\Plan3\\CelvanPlan3.dat\r\nЕго записывает кнопка \"Сохранить\" формы 15 с номером плана 3.",
       [](ui::Form&) { EXPECT_EQ(Main.PlanNumber, 1); }},
      {"the experiments of a result file cut short",
       [this]() -> ui::Form& { return designerWithExperimentsFromTheFile(); },
       [this, designer](ui::Form& form) -> ui::CommandButton& {
         writeFileBytes("Dat/NabPlan2.txt", resultFileOfNineRuns(5));
         return designer(form).Command4;
       },
       "Ошибка чтения данных из файла\n\\Dat\\NabPlan2.txt",
       [this, designer](ui::Form& form) {
         // The experiments of the whole file are fitted.
         boxes.clear();
         click(designer(form).Command1);
         EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
         for (int r = 1; r <= 9; ++r) EXPECT_EQ(Stat.Criterion[r], r + 0.5) << "run " << r;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ui::Form& form = row.readGoodFile();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    ui::CommandButton& read = row.prepareFailedRead(form);
    const StateBeforePress before({&form});
    click(read);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, row.message);
    EXPECT_EQ(before.changed(), "");
    row.useWhatWasRead(form);
    boxes.clear();
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
  }
}

}  // namespace
