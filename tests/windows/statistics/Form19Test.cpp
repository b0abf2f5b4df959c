// The weights window: the weights of a plan file loaded into the grid,
// edited and saved back with the file's other lines kept; the model shift
// file of one planet viewed, one experiment corrected and the file written
// back with every other row as it was; the messages of every failure.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "statistics/Form6.h"
#include "tests/windows/statistics/Form15Fixture.h"
#include "windows/support/StateBeforePress.h"

namespace {

int pixelsOf(double units) { return static_cast<int>(std::lround(24.91 * units)); }

// Each window keeps the extents of its own picture: the weights listing
// does not change the plan picture of the optimisation window.
TEST_F(Form15Test, EachWindowKeepsItsPictureExtents) {
  writePlanFile(1, unitFactors(), uniformWeights("100"));
  Form15& plan = openOptimisationWindow();
  Main.PlanNumber = 1;
  click(form19().Command4);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(Main.PictureHeight, 10);
  click(plan.Command16);
  EXPECT_EQ(plan.Picture1.heightPixels(), pixelsOf(62));
  EXPECT_EQ(plan.Picture1.widthPixels(), pixelsOf(32));
}

// The optimisation window's button opens it; a plan number of 0 becomes 1.
TEST_F(Form15Test, WeightsWindowOpensOnPlanOne) {
  Main.PlanNumber = 0;
  click(openOptimisationWindow().Command6);
  Form19& form = form19();
  ASSERT_TRUE(form.Visible());
  EXPECT_EQ(Main.PlanNumber, 1);
  EXPECT_EQ(form.Text7.Text(), "1");
  EXPECT_EQ(form.Text8.Text(), "1");
  EXPECT_EQ(form.shiftBox(10, 6).Text(), "1");
  EXPECT_EQ(form.weightBox(1, 1).Text(), "1");
}

// Weights of 50 for the Earth's perihelion and 12.5 for Venus' eccentricity
// show in their boxes; a save after editing keeps the file's title lines
// and factor rows as they were loaded (also when another window built a
// plan and rewrote the plan arrays meanwhile) and writes the edited weight.
TEST_F(Form15Test, WeightsAreLoadedEditedAndSavedBack) {
  std::array<FactorRow, 7> factors = unitFactors();
  factors[1] = {2500000, 500000, 0, 0};
  std::array<WeightRow, 10> weights = uniformWeights("100");
  weights[2][0] = "50";
  weights[1][3] = "12.5";
  writePlanFile(1, factors, weights);
  const std::vector<std::string> original = readLines("Plan1/CelvanPlan1.dat");
  Main.PlanNumber = 1;
  Form19& form = form19();
  form.Show();
  click(form.Command4);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(form.weightBox(3, 1).Text(), "50");
  EXPECT_EQ(form.weightBox(2, 4).Text(), "12,5");
  EXPECT_EQ(form.weightBox(1, 1).Text(), "100");
  EXPECT_DOUBLE_EQ(Stat.ZeroLevels[2], 2.5);
  EXPECT_EQ(form.Picture1.widthPixels(), pixelsOf(30));
  EXPECT_EQ(form.Picture1.heightPixels(), pixelsOf(10));

  createPlan(openOptimisationWindow(), {1, 2, 3});
  Stat.ZeroLevels[2] = -1;
  type(form.weightBox(3, 1), "75");
  click(form.Command5);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::vector<std::string> saved = readLines("Plan1/CelvanPlan1.dat");
  ASSERT_EQ(saved.size(), original.size());
  EXPECT_EQ(saved[0], original[0]);
  EXPECT_EQ(saved[1], original[1]);
  EXPECT_EQ(saved[9], original[9]);
  EXPECT_EQ(std::stoll(saved[3]), 2500000) << "factor 2's zero level as the file held it";
  EXPECT_EQ(saved[12].substr(0, 4), " 75 ");
  EXPECT_DOUBLE_EQ(Stat.ShiftWeights(3, 1), 75);
  for (int line : {2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 19}) EXPECT_EQ(saved[line], original[line]) << "line " << line + 1;
}

// The weights saved into a plan file still to be made (plan 3) take the
// title lines and factor rows of the plan file this window loaded them
// from (plan 1), also when the optimisation window has loaded another plan
// file (plan 2) since: the same file as without that load.
TEST_F(Form15Test, WeightsSavedIntoANewPlanFileKeepTheLinesOfTheirOwnLoad) {
  std::array<FactorRow, 7> otherFactors = unitFactors();
  otherFactors[0] = {2500000, 500000, 0, 0};
  writePlanFile(1, unitFactors(), uniformWeights("100"));
  writePlanFile(2, otherFactors, uniformWeights("7"));
  std::filesystem::create_directories(programFile("Plan3"));
  const auto saveIntoPlanThree = [this](bool otherPlanLoadedBetween) {
    Form15& plan = openOptimisationWindow();
    click(plan.Command6);  // "Весовые коэффициенты и данные моделирования *"
    Form19& form = form19();
    type(form.Text7, "1");
    click(form.Command4);
    if (otherPlanLoadedBetween) {
      type(plan.Text4, "2");
      click(plan.Command14);  // "2-Загрузить параметры плана №"
    }
    type(form.Text7, "3");
    click(form.Command5);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    const std::vector<std::string> lines = readLines("Plan3/CelvanPlan3.dat");
    std::filesystem::remove(programFile("Plan3/CelvanPlan3.dat"));
    ui::unloadAllForms();
    startWithStartUpState();
    fillDesignColumns();
    return lines;
  };
  const std::vector<std::string> alone = saveIntoPlanThree(false);
  ASSERT_EQ(alone.size(), 20u);
  EXPECT_EQ(alone[0], "Уровни варьирования плана № 1");
  EXPECT_EQ(std::stoll(alone[2]), 0) << "factor 1's zero level of plan 1";
  EXPECT_EQ(saveIntoPlanThree(true), alone);
}

// The model shift file of the Earth in plan 1 with 25 experiments. Its
// values include ones that a product n / 10^6 × 10^6 puts a hair below n.
class ShiftView : public Form15Test {
 protected:
  void SetUp() override {
    Form15Test::SetUp();
    for (int e = 1; e <= 25; ++e) rows_.push_back({e * 1000000LL + 249, -(e * 1000LL + 249), 12345678, 249, -249, 1});
    writeModelShiftFile(1, 3, rows_);
    original_ = readLines("Plan1/Celvan3Ras.dat");
    Main.PlanNumber = 1;
  }

  // Views the Earth's file with experiment e shown in the grid.
  Form19& view(int e) {
    Form19& form = form19();
    form.Show();
    click(form.Option9[3]);
    type(form.Text8, std::to_string(e));
    click(form.Command1);
    return form;
  }

  std::vector<ShiftRowMillionths> rows_;
  std::vector<std::string> original_;
};

TEST_F(ShiftView, ViewShowsOneExperimentAndTheWriteBackChangesOnlyIt) {
  Form19& form = view(4);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(form.Text10.Text(), "25");
  EXPECT_EQ(form.Picture1.heightPixels(), pixelsOf(17.5));
  EXPECT_EQ(form.Picture1.widthPixels(), pixelsOf(36));
  for (int s = 1; s <= 6; ++s) EXPECT_DOUBLE_EQ(shown(form.shiftBox(3, s)), rows_[3][s - 1] / 1e6) << s;
  EXPECT_EQ(Main.SelectedObject, 3);
  EXPECT_DOUBLE_EQ(Main.ModelShifts(3, 1, 25), 25.000249);

  type(form.shiftBox(3, 2), "-7,5");
  click(form.Command2);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  // The 28 lines of the rows, then the series of the shifts as read.
  const std::vector<std::string> written = readLines("Plan1/Celvan3Ras.dat");
  ASSERT_EQ(written.size(), original_.size());
  for (std::size_t i = 28; i < written.size(); ++i) EXPECT_EQ(written[i], original_[i]);
  EXPECT_EQ(written[0], original_[0]);
  EXPECT_EQ(std::stoi(written[1]), 25);
  EXPECT_EQ(written[2], original_[2]);
  for (int e = 1; e <= 25; ++e) {
    std::istringstream row(written[2 + e]);
    long long number = 0, shift[6] = {};
    row >> number >> shift[0] >> shift[1] >> shift[2] >> shift[3] >> shift[4] >> shift[5];
    EXPECT_EQ(number, e);
    for (int s = 0; s < 6; ++s) {
      const long long expected = e == 4 && s == 1 ? -7500000 : rows_[e - 1][s];
      EXPECT_EQ(shift[s], expected) << "experiment " << e << ", shift " << s + 1;
    }
  }

  type(form.shiftBox(3, 2), "0");
  view(4);
  EXPECT_EQ(form.shiftBox(3, 2).Text(), "-7,5");
}

// The record of which series each shift was fitted from survives damage,
// through a save of a corrected shift: a line that cannot be read after its
// first row (binary bytes, a line of 200,000 characters), which holds none
// and is left out, and experiment 4's line damaged by hand, of which the
// save keeps what it can read (five digests, upper-case digests, its
// number unreadable, missing or no row's). A line numbered beyond every row
// or below the first, followed by one without a number, gives no row its
// digests; nor does a damaged copy of a row (its last digest changed)
// after that row's line or before it. Every other experiment keeps its six
// sources.
TEST_F(ShiftView, TheSaveKeepsEverySourceItCanRead) {
  const auto digest = [](int e, int s) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", 0xabcdef0000000000ULL + static_cast<unsigned long long>(e * 16 + s));
    return std::string(text);
  };
  const auto sourceLine = [&](const std::string& number, int e, int digests) {
    std::string line = number;
    for (int s = 1; s <= digests; ++s) line += "  " + digest(e, s);
    return line;
  };
  const std::string rowFour = sourceLine(" 4", 4, 6);
  const auto damagedCopy = [&](int e) { return sourceLine(" " + std::to_string(e), e, 5) + "  " + digest(e + 40, 6); };
  std::string upperCase = rowFour;
  for (char& c : upperCase) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const char kBinary[] = "\x01\x00\xff\xfe 2 \x1a\x7f\x80";
  struct Case {
    const char* name;
    std::string afterRowOne;     // a line put after experiment 1's, "" for none
    std::string damagedRowFour;  // experiment 4's line as the file holds it
    std::string savedRowFour;    // ... and as the save writes it
  };
  const Case cases[] = {
      {"binary bytes", std::string(kBinary, sizeof kBinary - 1), rowFour, rowFour},
      {"a line of 200,000 characters", std::string(200000, 'f'), rowFour, rowFour},
      {"five digests", "", sourceLine(" 4", 4, 5), sourceLine(" 4", 4, 5) + "  -"},
      {"upper-case digests", "", upperCase, rowFour},
      {"row number 1E999", "", sourceLine(" 1E999", 4, 6), rowFour},
      {"row number missing", "", sourceLine("", 4, 6), rowFour},
      {"the largest row number, then a line without one", " 2147483647\r\n" + sourceLine("", 9, 6), rowFour, rowFour},
      {"row number -3", "", sourceLine(" -3", 4, 6), rowFour},
      {"row number 0, then a line without one", " 0\r\n" + sourceLine("", 9, 6), rowFour, rowFour},
      {"row number -3, then a line without one", " -3\r\n" + sourceLine("", 9, 6), rowFour, rowFour},
      {"a damaged copy of row 1 after it", damagedCopy(1), rowFour, rowFour},
      {"a damaged copy of row 4 before it", damagedCopy(4), rowFour, rowFour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows and the title of the record as the fixture wrote them, then
    // a line per experiment with six digests of its own.
    std::vector<std::string> lines(original_.begin(), original_.begin() + 29);
    for (int e = 1; e <= 25; ++e) lines.push_back(sourceLine(" " + std::to_string(e), e, 6));
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = i == 32 ? c.damagedRowFour : lines[i];
      bytes += utf8ToCp1251(line) + "\r\n" + (i == 29 && !c.afterRowOne.empty() ? c.afterRowOne + "\r\n" : "");
    }
    writeFileBytes("Plan1/Celvan3Ras.dat", bytes);
    Form19& form = view(4);
    type(form.shiftBox(3, 1), "7,5");
    click(form.Command2);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    lines[32] = c.savedRowFour;
    const std::vector<std::string> written = readLines("Plan1/Celvan3Ras.dat");
    ASSERT_EQ(written.size(), lines.size());
    for (std::size_t i = 28; i < lines.size(); ++i) EXPECT_EQ(written[i], lines[i]) << "line " << i + 1;
  }
}

// A save that corrects no shift leaves the file byte for byte as it was:
// a file with LF line ends, one whose record of sources holds a line it
// cannot read, and a shift typed again in another text of the same
// millionths.
TEST_F(ShiftView, ASaveWithoutACorrectionLeavesTheFileAsItWas) {
  const std::string crlf = fileBytes("Plan1/Celvan3Ras.dat");
  std::string lf;
  for (char c : crlf)
    if (c != '\r') lf += c;
  const std::string recordTitleEnd = "рассчитано (- не по серии)";
  std::string damaged = crlf;
  damaged.insert(damaged.find(utf8ToCp1251(recordTitleEnd)) + utf8ToCp1251(recordTitleEnd).size() + 2,
                 std::string("\x01\x00\xff 2 \x7f\r\n", 9));
  struct Case {
    const char* name;
    std::string bytes;
    const char* retyped;  // experiment 4's first shift typed again, or nullptr
  };
  const Case cases[] = {
      {"LF line ends", lf, nullptr},
      {"a record line it cannot read", damaged, nullptr},
      {"a shift typed again", crlf, "4,0002490"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFileBytes("Plan1/Celvan3Ras.dat", c.bytes);
    Form19& form = view(4);
    if (c.retyped) type(form.shiftBox(3, 1), c.retyped);
    click(form.Command2);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_EQ(fileBytes("Plan1/Celvan3Ras.dat"), c.bytes);
  }
}

// The rows a save does not correct are written as the view read them,
// though another window has read another plan's shifts of the planet into
// the shared table since: the statistics window's "Смещение в файле =" on
// plan 2.
TEST_F(ShiftView, TheSaveWritesTheRowsItViewed) {
  std::vector<ShiftRowMillionths> otherPlan(25, ShiftRowMillionths{-1, -1, -1, -1, -1, -1});
  writeModelShiftFile(2, 3, otherPlan, -1, false);
  Form19& form = view(4);
  Form6& statistics = form6();
  type(statistics.Text28, "2");
  click(statistics.Option8);
  click(statistics.Option3[3]);
  click(statistics.Command4);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_EQ(Main.ModelShifts(3, 1, 1), -1e-6);

  type(form.shiftBox(3, 2), "-7,5");
  click(form.Command2);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::vector<std::string> written = readLines("Plan1/Celvan3Ras.dat");
  for (int e = 1; e <= 25; ++e) {
    if (e == 4) continue;
    EXPECT_EQ(written[2 + e], original_[2 + e]) << "experiment " << e;
  }
}

// A refused view or save changes nothing: neither Main nor Stat nor the
// window (but the count of experiments a read file gives, which the window
// shows as soon as it is read), and the file stays as it was. Refused are
// a view of a plan without the planet's file, of a file that cannot be
// read, with a plan or an experiment that is no number, or with an
// experiment the file does not hold; a save of a shift that is no number
// and of an experiment the viewed file does not hold.
TEST_F(ShiftView, RefusedViewsAndSavesChangeNothing) {
  const std::string unreadablePlan2 = "Ошибка при чтении данных из файла \\Plan2\\Celvan3Ras.dat";
  struct Case {
    const char* name;
    std::function<void(Form19&)> spoil;
    bool save;  // the save pressed, else the view
    std::string message;
    const char* count;  // what Text10 shows afterwards, nullptr when as before
  };
  const Case cases[] = {
      {"a plan without the file",
       [](Form19& f) {
         type(f.Text7, "3");
         click(f.Option9[1]);
       },
       false, "Не могу найти файл \\Plan3\\Celvan1Ras.dat", nullptr},
      {"a plan number that is no number", [](Form19& f) { type(f.Text7, "пять"); }, false, "Задайте правильно данные",
       nullptr},
      {"a file cut short",
       [this](Form19& f) {
         writeModelShiftFile(2, 3, {rows_[0], rows_[1]}, 25, false);
         type(f.Text7, "2");
       },
       false, unreadablePlan2, "25"},
      {"a file of more rows than a plan has",
       [this](Form19& f) {
         writeModelShiftFile(2, 3, {rows_[0]}, 30000, false);
         type(f.Text7, "2");
       },
       false, unreadablePlan2, "30000"},
      {"an experiment that is no number", [](Form19& f) { type(f.Text8, "x"); }, false,
       "Ошибка при чтении данных из файла \\Plan1\\Celvan3Ras.dat", "25"},
      // The grid would show what the shared table holds beyond the file.
      {"an experiment the file does not hold, viewed", [](Form19& f) { type(f.Text8, "26"); }, false,
       "Эксперимента № 26 нет в файле \\Plan1\\Celvan3Ras.dat: в нем эксперименты с 1 по 25.", nullptr},
      {"experiment 0, viewed", [](Form19& f) { type(f.Text8, "0"); }, false,
       "Эксперимента № 0 нет в файле \\Plan1\\Celvan3Ras.dat: в нем эксперименты с 1 по 25.", nullptr},
      {"a shift that is no number", [](Form19& f) { type(f.shiftBox(3, 6), "1.5"); }, true, "Задайте правильно данные",
       nullptr},
      {"an experiment above 91", [](Form19& f) { type(f.Text8, "92"); }, true, "Задайте правильно данные", nullptr},
      {"an experiment the file does not hold", [](Form19& f) { type(f.Text8, "26"); }, true,
       "Эксперимента № 26 нет в просмотренном файле \\Plan1\\Celvan3Ras.dat: в нем эксперименты с 1 по 25.", nullptr},
  };
  const std::string file = fileBytes("Plan1/Celvan3Ras.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form19& form = view(4);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    type(form.shiftBox(3, 1), "7,5");
    c.spoil(form);
    const std::string countShown = form.Text10.Text();
    const StateBeforePress before({&form});
    click(c.save ? form.Command2 : form.Command1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.message);
    EXPECT_EQ(boxes.last().title, "Celvan7");
    EXPECT_EQ(form.Text10.Text(), c.count ? c.count : countShown);
    type(form.Text10, countShown);
    EXPECT_EQ(before.changed(), "");
    EXPECT_EQ(fileBytes("Plan1/Celvan3Ras.dat"), file);
    boxes.clear();
    form.Unload();
    ui::destroyUnloadedForms();
  }
}

// Every failure of the view and the write-back with its message; a view
// that failed part way cannot be written back.
TEST_F(ShiftView, FailuresGiveTheirMessages) {
  Form19& form = form19();
  form.Show();
  click(form.Command2);
  EXPECT_EQ(boxes.last().text, "Сначала просмотрите данные моделирования по одной планете");
  EXPECT_EQ(boxes.last().title, "Celvan7");

  click(form.Command1);  // Mercury: no file
  EXPECT_EQ(boxes.last().text, "Не могу найти файл \\Plan1\\Celvan1Ras.dat");
  EXPECT_EQ(boxes.last().title, "Celvan7");

  view(95);
  EXPECT_EQ(boxes.last().text, "Ошибка при чтении данных из файла \\Plan1\\Celvan3Ras.dat");
  EXPECT_EQ(form.Text10.Text(), "25");

  writeModelShiftFile(1, 3, {rows_[0], rows_[1]}, 25, false);  // says 25, holds 2
  view(1);
  EXPECT_EQ(boxes.last().text, "Ошибка при чтении данных из файла \\Plan1\\Celvan3Ras.dat");
  EXPECT_EQ(form.Text10.Text(), "25");
  const int before = boxes.count();
  click(form.Command2);
  EXPECT_EQ(boxes.count(), before + 1);
  EXPECT_EQ(boxes.last().text, "Сначала просмотрите данные моделирования по одной планете");
  EXPECT_EQ(readLines("Plan1/Celvan3Ras.dat").size(), 5u) << "the file is not rewritten";

  writeModelShiftFile(1, 3, {rows_[0]}, 30000, false);  // a count no plan has
  view(1);
  EXPECT_EQ(boxes.last().text, "Ошибка при чтении данных из файла \\Plan1\\Celvan3Ras.dat");
  EXPECT_EQ(form.Text10.Text(), "30000");
  EXPECT_LT(form.Picture1.heightPixels(), 1000);

  writeModelShiftFile(1, 3, rows_);
  view(1);
  type(form.Text8, "200");
  click(form.Command2);
  EXPECT_EQ(boxes.last().text, "Задайте правильно данные");

  type(form.Text7, "пять");
  click(form.Command4);
  EXPECT_EQ(boxes.last().text, "Задайте правильно данные");
  type(form.Text7, "5");
  click(form.Command4);
  EXPECT_EQ(boxes.last().text,
            "Не могу найти файл \\Plan5\\CelvanPlan5.dat\r\nЕго записывает кнопка \"Сохранить\" формы 15 с номером "
            "плана 5.");
  click(form.Command5);
  EXPECT_EQ(boxes.last().text, "Не удалось записать файл " + shownFile("Plan5/CelvanPlan5.dat") +
                                   ": нет такого файла или папки.\r\nФайл остался таким, каким был до записи.");
  EXPECT_EQ(boxes.last().title, "Celvan7");
}

}  // namespace
