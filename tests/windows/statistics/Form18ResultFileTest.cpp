// Experiments "из файла": the test-plan result file that the model window
// writes, read by the plan designer; its header made here by the model's own
// writer, the experiment lines appended as the model's run loop appends them.
#include <fstream>
#include <utility>

#include "Form18Fixture.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/TextFile.h"
#include "science/engine/ModelRun.h"
#include "science/engine/RunFileIO.h"
#include "windows/support/StateBeforePress.h"

namespace {

class Form18ResultFileTest : public Form18Test {
 protected:
  // The file of the current plan (Stat.Nf factors, Stat.RunCount runs) with
  // the given zero levels and intervals; run r's value is y(natural values).
  template <class Response>
  void writeResultFile(const std::vector<double>& zeroLevels, const std::vector<double>& intervals,
                       Response y) {
    std::vector<Row> rows;
    for (int r = 1; r <= Stat.RunCount; ++r) rows.push_back({r, y(naturalValues(zeroLevels, intervals, r))});
    writeResultRows(zeroLevels, intervals, rows);
  }

  // A row of the file as the model window appends it for an experiment.
  struct Row {
    int run;
    double value;
  };
  // The natural values of the factors of the current plan in run r.
  static std::vector<double> naturalValues(const std::vector<double>& zeroLevels, const std::vector<double>& intervals,
                                           int r) {
    std::vector<double> x;
    for (int i = 1; i <= Stat.Nf; ++i) x.push_back(zeroLevels[i - 1] + Stat.PlanMatrix(i, r) * intervals[i - 1]);
    return x;
  }
  // The file's header written by the model window's own writer, then the
  // rows appended in the order given.
  void writeResultRows(const std::vector<double>& zeroLevels, const std::vector<double>& intervals,
                       const std::vector<Row>& rows) {
    for (int i = 1; i <= Stat.Nf; ++i) {
      Stat.ZeroLevels[i] = zeroLevels[i - 1];
      Stat.VariationIntervals[i] = intervals[i - 1];
    }
    Main.RecordFilePath = "\\Dat\\NabPlan" + Str(Stat.Nf) + ".txt";
    ModelRun run;
    run.keepTestPlanResultFile(Main.RecordFilePath);
    run.writeTestPlanHeader();
    StepWrites records;
    for (const Row& row : rows)
      appendToRunFile(records, Main.RecordFilePath, Main.RecordFileHandle, [&](int file) {
        PrintZones(file, {row.run, Fix(Main.MK * row.value)});
      });
    // The designer's own levels are still the defaults.
    for (int i = 1; i <= 6; ++i) Stat.ZeroLevels[i] = 0, Stat.VariationIntervals[i] = 1;
  }

  void replaceFile(const std::string& relative, const std::string& bytes) {
    std::ofstream out(programFile(relative), std::ios::binary);
    out << bytes;
  }

  // The title of a rotatable plan of three factors as the model window
  // writes it, with the factors given.
  static std::string titleOfFactors(const std::string& factors) {
    return "эксперименты выполненные на форме 2 по тесту для  3 факторного   Roto   плана по факторам " + factors;
  }

  // The first line of a file replaced by the title given.
  void replaceTitle(const std::string& relative, const std::string& title) {
    const std::string bytes = fileBytes(relative);
    replaceFile(relative, utf8ToCp1251(title) + bytes.substr(bytes.find("\r\n")));
  }

  static Form18& designerWithPlan(int type, int k) {
    Form18& form = openDesigner();
    createPlan(form, type, k);
    return form;
  }
};

// A quadratic in natural units with its minimum 7 at X = (2, -1, 0.5):
// Hessian ((2, 0.5, 0), (0.5, 4, 0), (0, 0, 2)) is positive definite.
double bowl(const std::vector<double>& x) {
  const double a = x[0] - 2, b = x[1] + 1, c = x[2] - 0.5;
  return a * a + 2 * b * b + c * c + 0.5 * a * b + 7;
}

TEST_F(Form18ResultFileTest, FileOfTheModelWindowGivesTheExperimentsAndTheirOptimum) {
  Form18& form = designerWithPlan(2, 3);
  const std::vector<double> zeroLevels{1.5, -2, 0.25};
  const std::vector<double> intervals{0.5, 1, 2};
  writeResultFile(zeroLevels, intervals, bowl);
  click(form.Check3[5]);  // a box the file will untick
  click(form.Option7);
  click(form.Command4);

  ASSERT_EQ(boxes.count(), 0);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(form.Check3[i].Value(), i <= 3 ? 1 : 0);
  EXPECT_EQ(form.Text1[1].Text(), "1,5");
  EXPECT_EQ(form.Text1[2].Text(), "-2");
  EXPECT_EQ(form.Text1[3].Text(), "0,25");
  EXPECT_EQ(form.Text2[1].Text(), "0,5");
  EXPECT_EQ(form.Text2[3].Text(), "2");
  EXPECT_EQ(form.Text6.Text(), "0");  // the file's Yopt
  EXPECT_EQ(Stat.LastRun, Stat.RunCount);
  for (int r = 1; r <= Stat.RunCount; ++r) {
    std::vector<double> x;
    for (int i = 1; i <= 3; ++i) x.push_back(zeroLevels[i - 1] + Stat.PlanMatrix(i, r) * intervals[i - 1]);
    EXPECT_NEAR(Stat.Criterion[r], bowl(x), 1e-6);  // written to six decimals
  }

  click(form.Command1);
  click(form.Command5);
  ASSERT_EQ(boxes.count(), 0);
  const double minimum[3] = {2, -1, 0.5};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(shown(form.Text4[i]), minimum[i - 1], 1e-5);
    EXPECT_NEAR(shown(form.Text3[i]), (minimum[i - 1] - zeroLevels[i - 1]) / intervals[i - 1], 1e-5);
  }
  // The regression's value at the optimum is the bowl's minimum.
  for (int i = 1; i <= 3; ++i) type(form.Text1[i], form.Text3[i].Text());
  click(form.Command9);
  EXPECT_NEAR(shown(form.Text9), 7, 1e-5);
}

// A file of another plan is refused: of another type or over other factors
// naming the plan of the file and the plan here, of the same plan with
// other counts by its counts; so is a title that names no plan (as titles
// were written before they named their factors) or factors that no plan has
// (beyond X7, X0, one named twice) or a factor in a form no plan writes
// ("x3", "X03", "X1,X2,X3"), which is named. Nothing of the file is used.
TEST_F(Form18ResultFileTest, FileOfAnotherPlanIsRefusedAndChangesNothing) {
  const std::string otherPlan = "Эксперименты в файле выполнены по другому плану:\n";
  const std::string here = "здесь рототабельный план по факторам X1, X2, X3\n\\Dat\\NabPlan3.txt";
  const auto impossible = [](const std::string& factors) {
    return "В заголовке файла названы факторы, каких нет ни в одном плане: " + factors +
           "\n(факторы плана - от X1 до X7, каждый не более одного раза)\n\\Dat\\NabPlan3.txt";
  };
  const auto unreadable = [](const std::string& word) {
    return "В заголовке файла не читается фактор \"" + word +
           "\": факторы плана пишутся X1 ... X7, через пробел\n\\Dat\\NabPlan3.txt";
  };
  struct Case {
    const char* name;
    int fileType, fileFactors;   // the plan that wrote the file
    const char* fileZeroPoints;  // its "Задать N0=" when given
    std::string title;           // the file's title replaced when not ""
    std::string message;
  };
  const Case cases[] = {
      {"4 factors while the plan has 3", 2, 4, nullptr, "",
       otherPlan + "в файле рототабельный план по факторам X1, X2, X3, X4,\n" + here},
      {"an orthogonal plan", 1, 3, nullptr, "",
       otherPlan + "в файле ортогональный план по факторам X1, X2, X3,\n" + here},
      {"the same plan with more zero points", 2, 3, "9", "",
       "Не верное количество факторов или экспериментов в файле\n\\Dat\\NabPlan3.txt"},
      {"a title that names no factors", 2, 3, nullptr,
       "эксперименты выполненные на форме 2 по тесту для  3 факторного   Roto   плана ",
       "В заголовке файла не указаны тип плана и его факторы\n\\Dat\\NabPlan3.txt"},
      {"a factor beyond X7", 2, 3, nullptr, titleOfFactors("X1 X2 X9"), impossible("X1, X2, X9")},
      {"a factor named three times", 2, 3, nullptr, titleOfFactors("X1 X1 X1"), impossible("X1, X1, X1")},
      {"a factor X0", 2, 3, nullptr, titleOfFactors("X1 X2 X0"), impossible("X1, X2, X0")},
      // A factor in a form that no plan writes is named, whatever the
      // factors before it.
      {"a factor in lower case", 2, 3, nullptr, titleOfFactors("X1 X2 x3"), unreadable("x3")},
      {"a factor without its number", 2, 3, nullptr, titleOfFactors("X1 X2 X"), unreadable("X")},
      {"a factor with a fraction", 2, 3, nullptr, titleOfFactors("X1 X2 X3.5"), unreadable("X3.5")},
      {"a factor with a sign", 2, 3, nullptr, titleOfFactors("X1 X2 X-1"), unreadable("X-1")},
      {"factors joined by commas", 2, 3, nullptr, titleOfFactors("X1,X2,X3"), unreadable("X1,X2,X3")},
      {"a factor with a leading zero", 2, 3, nullptr, titleOfFactors("X1 X2 X03"), unreadable("X03")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form18& form = openDesigner();
    if (c.fileZeroPoints) {
      click(form.Check1);
      type(form.Text5, c.fileZeroPoints);
    }
    createPlan(form, c.fileType, c.fileFactors);
    writeResultFile({5, 5, 5, 5}, {2, 2, 2, 2}, [](const std::vector<double>&) { return 3.0; });
    const std::string fileName = "Dat/NabPlan" + std::to_string(c.fileFactors) + ".txt";
    if (!c.title.empty()) replaceTitle(fileName, c.title);
    if (c.fileFactors != 3) std::filesystem::rename(programFile(fileName), programFile("Dat/NabPlan3.txt"));
    if (c.fileZeroPoints) click(form.Check1);
    createPlan(form, 2, 3);  // 16 runs
    for (int r = 1; r <= 91; ++r) Stat.Criterion[r] = -1;
    Stat.Yopt = 42;
    click(form.Option7);
    click(form.Command4);

    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.message);
    EXPECT_EQ(boxes.last().title, "Celvan7m");
    EXPECT_EQ(form.Text1[1].Text(), "0");
    EXPECT_EQ(form.Text2[1].Text(), "1");
    EXPECT_EQ(Stat.Criterion[1], -1);
    EXPECT_EQ(Stat.Yopt, 42);
    boxes.clear();
    form.Unload();
    ui::destroyUnloadedForms();
  }
}

// Titles of factors that a plan can have are read, the highest X7 among
// them: the plan's own factors without a message, others with the message
// of the columns that stand for them.
TEST_F(Form18ResultFileTest, TitlesOfFactorsThatAPlanCanHaveAreRead) {
  struct Case {
    const char* factors;
    std::string message;  // "" for none
  };
  const Case cases[] = {
      {"X1 X2 X3", ""},
      {"X7 X2 X5",
       "Эксперименты взяты из файла, в файле рототабельный план по факторам X7, X2, X5:\n"
       "столбцы X1, X2, X3 здесь стоят за его факторы по порядку, нулевые уровни и интервалы - из файла\n"
       "\\Dat\\NabPlan3.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factors);
    Form18& form = designerWithPlan(2, 3);
    const auto sum = [](const std::vector<double>& x) { return x[0] + x[1] + x[2]; };
    writeResultFile({5, 5, 5}, {2, 2, 2}, sum);
    replaceTitle("Dat/NabPlan3.txt", titleOfFactors(c.factors));
    click(form.Option7);
    click(form.Command4);

    ASSERT_EQ(boxes.count(), c.message.empty() ? 0 : 1) << boxes.last().text;
    if (!c.message.empty()) {
      EXPECT_EQ(boxes.last().text, c.message);
    }
    EXPECT_EQ(form.Text1[1].Text(), "5");
    EXPECT_EQ(form.Text2[3].Text(), "2");
    EXPECT_NEAR(Stat.Criterion[1], sum({5 + 2 * Stat.PlanMatrix(1, 1), 5 + 2 * Stat.PlanMatrix(2, 1),
                                        5 + 2 * Stat.PlanMatrix(3, 1)}), 1e-6);
    boxes.clear();
    form.Unload();
    ui::destroyUnloadedForms();
  }
}

TEST_F(Form18ResultFileTest, MissingFileIsNamed) {
  Form18& form = designerWithPlan(2, 3);
  click(form.Option7);
  click(form.Command4);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Не могу найти файл\n\\Dat\\NabPlan3.txt");
  EXPECT_EQ(boxes.last().title, "Celvan7m");
}

// A short or malformed file: the read error, and nothing of the file is used.
TEST_F(Form18ResultFileTest, UnreadableFileChangesNothing) {
  struct Case {
    const char* name;
    const char* bytes;
  };
  const std::string header =
      utf8ToCp1251("эксперименты выполненные на форме 2 по тесту для  2 факторного   Orto   плана по факторам X1 X2") +
      "\r\n 2             9             0 \r\n 1000000       500000 \r\n 2000000       250000 \r\n   \r\n";
  const std::string textForNumber = header + " 1             abc \r\n";
  const std::string noRunOfThePlan = header + " 10            1000000 \r\n";
  const std::string fractionalRun = header + " 1.5           1000000 \r\n";
  const Case cases[] = {{"a text where a number stands", textForNumber.c_str()},
                        {"a row of experiment 10 of 9", noRunOfThePlan.c_str()},
                        {"a row of experiment 1.5", fractionalRun.c_str()},
                        {"empty", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form18& form = designerWithPlan(1, 2);  // 9 runs
    replaceFile("Dat/NabPlan2.txt", c.bytes);
    for (int r = 1; r <= 91; ++r) Stat.Criterion[r] = -1;
    click(form.Option7);
    click(form.Command4);

    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Ошибка чтения данных из файла\n\\Dat\\NabPlan2.txt");
    EXPECT_EQ(form.Text1[1].Text(), "0");
    EXPECT_EQ(Stat.ZeroLevels[1], 0);
    EXPECT_EQ(Stat.Criterion[1], -1);
    boxes.clear();
    form.Unload();
    ui::destroyUnloadedForms();
  }
}

// Each row gives the value of the experiment its number names, wherever it
// stands: the model window appends a row as each experiment runs, in the
// order the user runs them, and an experiment run again appends a row after
// its first, which the later replaces.
TEST_F(Form18ResultFileTest, EachRowGivesTheExperimentItsNumberNames) {
  const std::vector<double> zeroLevels{1.5, -2, 0.25};
  const std::vector<double> intervals{0.5, 1, 2};
  struct Case {
    const char* name;
    std::vector<int> order;  // the runs whose rows stand in the file, in their order
    int runAgain;            // a run whose first row holds another value (0: none)
  };
  const Case cases[] = {
      {"the runs from the last to the first", {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 0},
      {"runs 9 to 16, then 1 to 8", {9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8}, 0},
      {"run 4 made again", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 4}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form18& form = designerWithPlan(2, 3);
    ASSERT_EQ(Stat.RunCount, 16);
    std::vector<Row> rows;
    bool firstOfAgain = true;
    for (const int r : c.order) {
      const bool stale = r == c.runAgain && std::exchange(firstOfAgain, false);
      rows.push_back({r, bowl(naturalValues(zeroLevels, intervals, r)) + (stale ? 100 : 0)});
    }
    writeResultRows(zeroLevels, intervals, rows);
    click(form.Option7);
    click(form.Command4);

    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    for (int r = 1; r <= Stat.RunCount; ++r)
      EXPECT_NEAR(Stat.Criterion[r], bowl(naturalValues(zeroLevels, intervals, r)), 1e-6) << "run " << r;
    form.Unload();
    ui::destroyUnloadedForms();
  }
}

// Experiments that no row gives are named with the press that gives them,
// and nothing of the file is used.
TEST_F(Form18ResultFileTest, ExperimentsThatNoRowGivesAreNamed) {
  struct Case {
    std::vector<int> order;
    std::string missing;
  };
  const Case cases[] = {
      {{1, 2, 3, 5, 6, 8, 9}, "экспериментов № 4, 7"},
      {{1, 2, 3, 4, 5, 6, 7, 8}, "эксперимента № 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    Form18& form = designerWithPlan(1, 2);  // 9 runs
    std::vector<Row> rows;
    for (const int r : c.order) rows.push_back({r, 1.0 * r});
    writeResultRows({5, 5}, {2, 2}, rows);
    for (int r = 1; r <= 91; ++r) Stat.Criterion[r] = -1;
    click(form.Option7);
    const StateBeforePress before({&form});
    click(form.Command4);

    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "В файле нет " + c.missing +
                                     " (в плане эксперименты с 1 по 9): их выполняет на модели (форма 2) кнопка "
                                     "\"4-1-Выполнить на математической модели (форма2) эксперименты с №\" с "
                                     "выбором \"теста\" (форма 15)\n\\Dat\\NabPlan2.txt");
    EXPECT_EQ(before.changed(), "");
    boxes.clear();
    form.Unload();
    ui::destroyUnloadedForms();
  }
}

// The model's file says Yopt = 0: "Y" and "dY= Y - Yopt" give the same
// criterion, and dividing by Yopt is refused, changing nothing.
TEST_F(Form18ResultFileTest, ZeroYoptOfTheFile) {
  Form18& form = designerWithPlan(2, 2);
  writeResultFile({0, 0}, {1, 1}, [](const std::vector<double>& x) { return 3 + x[0] - x[1] * x[1]; });
  click(form.Option7);
  click(form.Command4);
  const std::vector<double> asY(&Stat.Criterion[1], &Stat.Criterion[1] + Stat.RunCount);
  click(form.Option19);
  click(form.Command4);
  const std::vector<double> asDeviation(&Stat.Criterion[1], &Stat.Criterion[1] + Stat.RunCount);
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(asY, asDeviation);

  click(form.Check4);
  const StateBeforePress before({&form});
  click(form.Command4);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Ошибка при расчетах");
  EXPECT_EQ(before.changed(), "");
}

// A negative Yopt divides with its sign: the order of the runs' criterion
// values reverses.
TEST_F(Form18ResultFileTest, NegativeYoptReversesTheOrderOfTheDeviations) {
  Form18& form = designerWithPlan(2, 2);
  writeResultFile({0, 0}, {1, 1}, [](const std::vector<double>& x) { return 10 * x[0] + x[1]; });
  // The file's Yopt as the model writes it is 0; this file says -2.
  const std::filesystem::path path = programFile("Dat/NabPlan2.txt");
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  const std::size_t countsStart = bytes.find("\r\n") + 2;
  const std::size_t countsEnd = bytes.find("\r\n", countsStart);
  bytes.replace(countsStart, countsEnd - countsStart, " 2             11            -2000000 ");
  replaceFile("Dat/NabPlan2.txt", bytes);

  click(form.Option7);
  click(form.Option19);
  click(form.Check4);
  click(form.Command4);
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(form.Text6.Text(), "-2");
  for (int r = 1; r <= Stat.RunCount; ++r) {
    const double y = 10 * Stat.PlanMatrix(1, r) + Stat.PlanMatrix(2, r);
    EXPECT_NEAR(Stat.Criterion[r], (y + 2) / -2, 1e-6);
  }
}

}  // namespace
