// The secular-shift files on the statistics window: reading a model or an
// observed shift file into the shift tables, writing the shift of the last
// fit back into the whole file, the batch that refits every experiment of a
// plan, and the refusals.
#include <functional>
#include <initializer_list>
#include <ostream>

#include "statistics/Form15.h"
#include "tests/windows/statistics/Form6Fixture.h"
#include "windows/support/StateBeforePress.h"

namespace form6test {
namespace {

constexpr const char* kModelShifts = "Plan1/Celvan3Ras.dat";

// A model shift file of three experiments; shifts times 1e6 as the file
// keeps them.
std::string modelShiftFile() {
  return utf8ToCp1251(
      "Обработанные данные расчета для плана № 1  по планете № 3\r\n 3 \r\n"
      "№ эксперимента  перигелий   восхождение     наклон    эксцентриситет    полуось        угл. скорость\r\n"
      " 1  11500000 -2250000  125  -7  3000000  0 \r\n"
      " 2  12000000 -2500000  250  -14  6000000  1 \r\n"
      " 3  12500000 -2750000  375  -21  9000000  2 \r\n");
}

std::string observedShiftFile() {
  std::string text = "Обработанные данные  \\JPL  по всем планетам\r\nзаголовок\r\n";
  for (int b = 1; b <= 11; ++b)
    text += printed(b) + printed(1000000.0 * b) + printed(-500000.0 * b) + " 0  0  0  0 \r\n";
  return utf8ToCp1251(text);
}

const std::string kTitles = "заголовок\r\n";

class Form6Shifts : public Form6Test {
 protected:
  Form6& openOnEarth() {
    Form6& form = openStatistics();
    click(form.Option3[3]);
    return form;
  }

  // The Earth's series of the experiments given, in plan 1, as finished
  // runs of the plan write them: experiment e drifts 0.1·e degrees per
  // century in perihelion, with `wiggle` degrees times sin(record) about the
  // drift; its line 3 gives the factors of its run (those of the header,
  // unless given); `points` records.
  void writeDriftingSeries(std::initializer_list<int> experiments, const std::string& factorsLine = kSeriesHeader[2],
                           int count = 20, const std::string& runEnd = kRunEnd, double wiggle = 0) const {
    std::vector<std::string> header = kSeriesHeader;
    header[0] += runEnd;
    header[2] = factorsLine + kMassesAndPlan;
    for (const int e : experiments) {
      std::vector<Point> points(count);
      for (int i = 0; i < count; ++i) {
        points[i].dT = 3652.5 * i;
        points[i].alfaP = 77 + 0.1 * e * i / 10 + wiggle * std::sin(i);
        points[i].alfaU = 48;
      }
      writeSeries("Plan1/Txt3/Celvan3Ras" + std::to_string(e) + ".txt", 2451545.0, points, false, -1, header);
    }
  }

  // The optimisation window's plan over X1 and X2 (nine experiments) with
  // intervals of 0, saved as plan 1: every experiment runs at the zero
  // levels, which are the factors of the header's line 3 (no velocity of
  // the Solar System, speed of gravity or pressure law, m0/m5 1047,348,
  // m0/m2 408523).
  static void planAtTheHeadersFactors() {
    Form15& plan = form15();
    for (int i = 1; i <= 7; ++i) {
      type(plan.Text11[i], "0");
      type(plan.Text12[i], "0");
      if ((plan.Check3[i].Value() == 1) != (i <= 2)) click(plan.Check3[i]);
    }
    type(plan.Text11[6], "1047,348");
    type(plan.Text11[7], "408523");
    click(plan.Command5);
    click(plan.Command12);
  }

  // The Earth's shift file of plan 1 read, then written back after the
  // batch "все из плана".
  Form6& batchOverThePlan() {
    Form6& form = openOnEarth();
    click(form.Command4);
    click(form.Check12);
    click(form.Command5);
    return form;
  }

  // A model shift file of the nine experiments of that plan: experiment e
  // with the node shift -2 - e/4 and the perihelion shift 11 + e/2.
  void writeNineExperimentShifts() const {
    std::string text = "Обработанные данные расчета для плана № 1  по планете № 3\r\n 9 \r\n" + kTitles;
    for (int e = 1; e <= 9; ++e)
      text += printed(e) + printed(11000000 + 500000.0 * e) + printed(-2000000 - 250000.0 * e) + " 0  0  0  0 \r\n";
    writeFileBytes(kModelShifts, utf8ToCp1251(text));
  }
};

TEST_F(Form6Shifts, WritingBeforeReadingIsRefused) {
  Form6& form = openOnEarth();
  click(form.Command5);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "У Вас не были загружены данные из файла");
  EXPECT_EQ(boxes.last().title, "Celvan7");
  EXPECT_FALSE(programFileExists(kModelShifts));
}

// A model file of three experiments: its rows divided by 1e6 go into the
// table of the body (the plan in force keeps its own count), the picture is
// 3/2 + 10 units high, and Text25 shows the shift of the experiment of Text10.
// Writing the shift of the last fit into experiment 2 rewrites exactly three
// rows, the others number for number.
TEST_F(Form6Shifts, ModelFileReadsAndWritesBackWhole) {
  writeFileBytes(kModelShifts, modelShiftFile());
  Form6& form = openOnEarth();
  const int16_t planRuns = Stat.RunCount;
  type(form.Text10, "2");
  click(form.Command4);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(Stat.RunCount, planRuns) << "the file's count is the window's, not the plan's";
  EXPECT_EQ(Main.PictureHeight, 11.5);
  EXPECT_EQ(Main.PictureScaleWidth, 42);
  EXPECT_EQ(Main.FileState, sample::kModelShiftsRead);
  EXPECT_DOUBLE_EQ(Main.ModelShifts(3, 1, 1), 11.5);
  EXPECT_DOUBLE_EQ(Main.ModelShifts(3, 2, 3), -2.75);
  EXPECT_DOUBLE_EQ(Main.ModelShifts(3, 4, 2), -14e-6);
  EXPECT_EQ(form.Text25.Text(), "12");

  type(form.Text24, "12,3456789");
  click(form.Command5);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::vector<std::string> lines = fileLines(kModelShifts);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Обработанные данные расчета для плана № 1  по планете № 3");
  EXPECT_EQ(numbersOfLine(lines[1]), (std::vector<double>{3}));
  EXPECT_EQ(lines[2],
            "№ эксперимента  перигелий   восхождение     наклон    эксцентриситет    полуось        угл. скорость");
  EXPECT_EQ(numbersOfLine(lines[3]), (std::vector<double>{1, 11500000, -2250000, 125, -7, 3000000, 0}));
  EXPECT_EQ(numbersOfLine(lines[4]), (std::vector<double>{2, 12345678, -2500000, 250, -14, 6000000, 1}));
  EXPECT_EQ(numbersOfLine(lines[5]), (std::vector<double>{3, 12500000, -2750000, 375, -21, 9000000, 2}));

  click(form.Command4);
  EXPECT_EQ(form.Text25.Text(), "12,345678");
  type(form.Text24, "-0,0000005");
  click(form.Command5);
  EXPECT_EQ(numbersOfLine(fileLines(kModelShifts)[4])[1], 0);
}

// The observed file of a folder: eleven rows of bodies, written back whole
// with the shift of the body and parameter chosen.
TEST_F(Form6Shifts, ObservedFileReadsAndWritesBackWhole) {
  writeFileBytes("JPL/CelvanNab.dat", observedShiftFile());
  Form6& form = openOnEarth();
  click(form.Option7);
  click(form.Option4[2]);
  click(form.Command4);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(Main.FileState, sample::kObservedShiftsRead);
  EXPECT_EQ(Main.ImitatorFolder, "\\JPL");
  EXPECT_EQ(Main.ObservedShifts(11, 1), 11);
  EXPECT_EQ(form.Text25.Text(), "-1,5");

  type(form.Text24, "-4,25");
  click(form.Command5);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::vector<std::string> lines = fileLines("JPL/CelvanNab.dat");
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "Обработанные данные  \\JPL  по всем планетам");
  EXPECT_EQ(lines[1],
            "№ планеты      перигелий    восхождение    наклон     эксцентриситет   полуось       угл. скорость");
  EXPECT_EQ(numbersOfLine(lines[4]), (std::vector<double>{3, 3000000, -4250000, 0, 0, 0, 0}));
  EXPECT_EQ(numbersOfLine(lines[12]), (std::vector<double>{11, 11000000, -5500000, 0, 0, 0, 0}));
}

struct BadShiftFile {
  const char* name;
  std::string bytes;
  std::string message;
};
// Printed by its name in the test output, not as the bytes of the struct.
void PrintTo(const BadShiftFile& c, std::ostream* out) { *out << c.name; }

class Form6BadShiftFile : public Form6Shifts, public ::testing::WithParamInterface<BadShiftFile> {};

// A missing or malformed model shift file gives its message; rows read
// before a fault stay in the table; a count beyond 91 experiments draws no
// picture.
TEST_P(Form6BadShiftFile, GivesItsMessage) {
  const BadShiftFile& bad = GetParam();
  if (!bad.bytes.empty()) writeFileBytes(kModelShifts, bad.bytes);
  Form6& form = openOnEarth();
  click(form.Command4);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, bad.message);
  EXPECT_EQ(form.Text25.Text(), "Text25");
  EXPECT_LE(form.Picture1.heightPixels(), static_cast<int>(std::lround(55.5 * 24.9)));
}

INSTANTIATE_TEST_SUITE_P(
    Files, Form6BadShiftFile,
    ::testing::Values(BadShiftFile{"Missing", "", "Не могу найти файл\r\n\\Plan1\\Celvan3Ras.dat"},
                      BadShiftFile{"ShortRow", kTitles + " 2 \r\n" + kTitles + " 1  1  2  3  4  5  6 \r\n 2  1  2 \r\n",
                                   "Ошибка чтения данных из файла\r\n\\Plan1\\Celvan3Ras.dat"},
                      BadShiftFile{"NotANumber", kTitles + " 1 \r\n" + kTitles + " 1  1  x  3  4  5  6 \r\n",
                                   "Ошибка чтения данных из файла\r\n\\Plan1\\Celvan3Ras.dat"},
                      BadShiftFile{"MoreThan91Experiments", kTitles + " 100000000 \r\n" + kTitles,
                                   "Ошибка чтения данных из файла\r\n\\Plan1\\Celvan3Ras.dat"}),
    [](const auto& info) { return std::string(info.param.name); });

// The experiment box of a model shift file: a box that is no whole number
// is named before anything is read or set; an experiment the file does not
// hold (beyond its rows, or 0) is named with the file's experiments instead
// of a shift shown from the table, the file read whole all the same;
// "Изменить смещение в файле" writes nothing for such an experiment; and a
// fit stores its shift for no experiment beyond the plans, nor counts it as
// the experiment in hand.
TEST_F(Form6Shifts, ExperimentBoxNamesTheExperimentsOfTheFile) {
  writeFileBytes(kModelShifts, modelShiftFile());
  const std::string file = fileBytes(kModelShifts);
  const auto notInTheFile = [](const char* e) {
    return std::string("Эксперимента № ") + e +
           " (поле \"эксперимент №\") нет в файле \\Plan1\\Celvan3Ras.dat\r\nВ нем эксперименты с 1 по 3";
  };
  struct Case {
    const char* name;
    const char* experiment;
    bool save;       // "Изменить смещение в файле" after a read, else the read
    bool fileTaken;  // the file read whole into the table, else nothing changes
    std::string message;
    // "Аппроксимировать данные выборки" of experiment 1's series instead:
    // the fit is shown, and its shift stored for no experiment.
    bool fit = false;
  };
  const Case cases[] = {
      {"no number, read", "x", false, false,
       "Задайте правильно данные\r\nВ поле \"эксперимент №\" должен стоять номер эксперимента - целое число"},
      {"beyond the file, read", "4", false, true, notInTheFile("4")},
      {"0, read", "0", false, true, notInTheFile("0")},
      {"beyond the file, written", "4", true, false, notInTheFile("4")},
      {"beyond the plans, fitted", "92", false, false, "Ошибка при обработке данных или маленькие масштабы", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form6& form = openOnEarth();
    if (c.fit) {
      writeDriftingSeries({1}, kSeriesHeader[2], 30);
      type(form.Text10, "1");
      click(form.Command6);
      ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    }
    if (c.save) {
      click(form.Command4);
      ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
      type(form.Text24, "1");
    }
    type(form.Text10, c.experiment);
    const std::string shown = form.Text25.Text();
    const StateBeforePress before({&form});
    const int16_t runIndex = Stat.RunIndex;
    click(c.fit ? form.Command9 : c.save ? form.Command5 : form.Command4);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.message);
    EXPECT_EQ(boxes.last().title, c.fit ? "Celvan7mm" : "Celvan7");
    EXPECT_EQ(form.Text25.Text(), shown);
    EXPECT_EQ(fileBytes(kModelShifts), file);
    if (c.fit) {
      EXPECT_EQ(Stat.RunIndex, runIndex);
    } else if (c.fileTaken) {
      EXPECT_EQ(Main.FileState, sample::kModelShiftsRead);
      EXPECT_DOUBLE_EQ(Main.ModelShifts(3, 1, 3), 12.5);
    } else {
      EXPECT_EQ(before.changed(), "");
    }
    boxes.clear();
    ui::unloadAllForms();
    resetSharedState();
    form1().Show();
  }
}

// "AlfaL0" has no shift slot: the file is read and listed, then the read
// message, and Text25 keeps its text.
TEST_F(Form6Shifts, MeanLongitudeHasNoShiftToShow) {
  writeFileBytes(kModelShifts, modelShiftFile());
  Form6& form = openOnEarth();
  click(form.Option4[7]);
  click(form.Command4);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Ошибка чтения данных из файла\r\n\\Plan1\\Celvan3Ras.dat");
  EXPECT_DOUBLE_EQ(Main.ModelShifts(3, 1, 3), 12.5);
  EXPECT_EQ(form.Text25.Text(), "Text25");
}

// "все из плана": the series of the nine experiments of the plan in
// force, drifting 0.1·e degrees per century in perihelion, are loaded and
// fitted in turn, and the model shift file gets their shifts (360·e arc
// seconds per century) in one writing.
TEST_F(Form6Shifts, BatchFitsEveryExperimentOfThePlan) {
  planAtTheHeadersFactors();
  writeDriftingSeries({1, 2, 3, 4, 5, 6, 7, 8, 9});
  writeNineExperimentShifts();
  Form6& form = batchOverThePlan();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(form.Text10.Text(), "9");
  const std::vector<std::string> lines = fileLines(kModelShifts);
  ASSERT_GE(lines.size(), 12u);
  for (int e = 1; e <= 9; ++e) {
    SCOPED_TRACE(e);
    const std::vector<double> row = numbersOfLine(lines[2 + e]);
    EXPECT_NEAR(row[1], 360e6 * e, 1);
    EXPECT_EQ(row[2], -2000000 - 250000.0 * e) << "the other shifts as read";
  }
}

// The batch fits every series with the groups the window shows: "Ser"
// chosen among the imitators, which sets the groups of a series loaded by
// hand to one point, changes neither the box nor the shifts; a size typed
// into the box does.
TEST_F(Form6Shifts, BatchFitsWithTheGroupSizeTheWindowShows) {
  planAtTheHeadersFactors();
  writeDriftingSeries({1, 2, 3, 4, 5, 6, 7, 8, 9}, kSeriesHeader[2], 20, kRunEnd, 0.003);
  writeNineExperimentShifts();
  Form6& form = batchOverThePlan();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_EQ(form.Text4.Text(), "5");
  const std::vector<std::string> byFives = fileLines(kModelShifts);

  click(form.Option17);
  click(form.Command4);
  click(form.Command5);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(form.Text4.Text(), "5");
  EXPECT_EQ(fileLines(kModelShifts), byFives);

  type(form.Text4, "1");
  click(form.Command4);
  click(form.Command5);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_NE(numbersOfLine(fileLines(kModelShifts)[3])[1], numbersOfLine(byFives[3])[1])
      << "the wiggle makes the groups count";
}

// The batch in a window opened afresh, before any shift file was read:
// refused, saying to read the plan's shift file first; done so, it fits.
TEST_F(Form6Shifts, BatchBeforeTheShiftFileIsReadSaysToReadItFirst) {
  planAtTheHeadersFactors();
  writeDriftingSeries({1, 2, 3, 4, 5, 6, 7, 8, 9});
  writeNineExperimentShifts();
  Form6& form = openOnEarth();
  click(form.Check12);
  click(form.Command5);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "У Вас не были загружены данные из файла\r\n"
            "Для \"все из плана\" сначала нажмите \"Смещение в файле =\": оно загружает файл смещений плана № 1 "
            "по планете № 3, в который пишутся смещения; затем снова \"Изменить смещение в файле\".");
  EXPECT_EQ(boxes.last().title, "Celvan7");

  boxes.clear();
  click(form.Command4);
  click(form.Command5);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_NEAR(numbersOfLine(fileLines(kModelShifts).at(11))[1], 360e6 * 9, 1);
}

// A batch over a plan whose series of experiments 2 and 3 are missing:
// the others get their fit, the missing ones no value (not the fit of the
// experiment before them), and one message names them with their count.
TEST_F(Form6Shifts, BatchLeavesTheShiftOfAMissingSeriesEmpty) {
  planAtTheHeadersFactors();
  writeDriftingSeries({1, 4, 5, 6, 7, 8, 9});
  writeNineExperimentShifts();
  batchOverThePlan();
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Не удалось загрузить данные экспериментов № 2, 3\r\n"
            "Их смещения не рассчитаны и в файле оставлены пустыми (0).\r\n"
            "Всего пропущено экспериментов: 2\r\n"
            "Выполните эти эксперименты (\"4-1\" на форме 15) и повторите \"все из плана\".");
  EXPECT_EQ(boxes.last().title, "Celvan7");
  const std::vector<std::string> lines = fileLines(kModelShifts);
  ASSERT_GE(lines.size(), 12u);
  EXPECT_NEAR(numbersOfLine(lines[3])[1], 360e6, 1);
  for (int e = 2; e <= 3; ++e) {
    SCOPED_TRACE(e);
    const std::vector<double> row = numbersOfLine(lines[2 + e]);
    EXPECT_EQ(row[1], 0);
    EXPECT_EQ(row[2], -2000000 - 250000.0 * e) << "the other shifts as read";
  }
}

// The batch belongs to the optimisation window's plan in force: with none
// in force it is refused, and so is a plan folder whose series of some
// experiments an earlier plan's runs made (another velocity of the Solar
// System in their line 3), naming them; nothing is fitted or written, and
// no series is deleted.
TEST_F(Form6Shifts, BatchRefusesSeriesThatAreNotOfThePlanInForce) {
  writeDriftingSeries({1, 2, 3, 4});
  writeDriftingSeries({5, 6, 7, 8, 9},
                      "КЛАССИКА   JPL0    VXsys=  25   VYsys= 0   VZsys= 0   Vgr= 0 Vsv   k1= 0  "
                      "k2= 0  m2=  408523     m5= 1047,348");
  writeNineExperimentShifts();
  const std::string shiftsBefore = fileBytes(kModelShifts);
  Form6& form = batchOverThePlan();
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Нет действующего плана: он еще не составлен или изменен вне окна, которое его составило.\r\n"
            "Здесь нужен план формы 15: составьте его кнопкой \"1-Создать план\" на форме 15.\r\n"
            "Серии плана № 1 по планете № 3 выполнены по плану Orto по факторам X1, X2 (экспериментов: 9): на форме 15 "
            "(кнопка \"К плану\") отметьте только факторы X1, X2, выберите \"Orto\", нажмите \"1-Создать план\", затем "
            "\"2-Загрузить параметры плана №\" (1).\r\n"
            "Затем снова \"Изменить смещение в файле\" с \"все из плана\".");

  planAtTheHeadersFactors();
  boxes.clear();
  click(form.Command4);
  click(form.Command5);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Серии расчета плана № 1 по планете № 3 не все получены по действующему плану:\r\n"
            "эксперименты № 5, 6, 7, 8, 9 выполнены с другими скоростью системы, Vgr, k1, k2 или массами, чем в "
            "строках плана (№ 5: VXsys= 25 в серии, 0 в плане)\r\n"
            "Выполните эти эксперименты по действующему плану или загрузите план, по которому они выполнены.");
  EXPECT_EQ(form.Text10.Text(), "1") << "nothing fitted";
  EXPECT_EQ(fileBytes(kModelShifts), shiftsBefore);
  for (int e = 1; e <= 9; ++e) EXPECT_TRUE(programFileExists("Plan1/Txt3/Celvan3Ras" + std::to_string(e) + ".txt"));
}

// The batch names every experiment it leaves out and why, and leaves its
// shift empty (0): a missing series, a run stopped before its end, and a
// series too short for the fit, here the last experiment, whose row gets
// neither a shift of its own nor the fit shown from the one before.
TEST_F(Form6Shifts, BatchNamesWhatItLeavesOutAndWhy) {
  planAtTheHeadersFactors();
  writeDriftingSeries({1, 3, 4, 6, 7, 8});
  writeDriftingSeries({5}, kSeriesHeader[2], 20, "   конец= 2000   направление= вперед   расчет= остановлен");
  writeDriftingSeries({9}, kSeriesHeader[2], 8);
  writeNineExperimentShifts();
  batchOverThePlan();
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text,
            "Не удалось загрузить данные экспериментов № 2\r\n"
            "Не взяты серии экспериментов № 5: расчет остановлен до года окончания\r\n"
            "Не удалось аппроксимировать данные эксперимента № 9: Первичные данные должны быть разбиты минимум на 3 "
            "группы\r\n"
            "Их смещения не рассчитаны и в файле оставлены пустыми (0).\r\n"
            "Всего пропущено экспериментов: 3\r\n"
            "Выполните эти эксперименты (\"4-1\" на форме 15) и повторите \"все из плана\".\r\n"
            "Неудавшуюся аппроксимацию повторите с другой разбивкой на группы или по одному эксперименту: \"Загрузить "
            "данные полученные\", \"Аппроксимировать данные выборки\", \"Изменить смещение в файле\" без \"все из "
            "плана\".");
  const std::vector<std::string> lines = fileLines(kModelShifts);
  ASSERT_GE(lines.size(), 12u);
  for (int e = 1; e <= 9; ++e) {
    SCOPED_TRACE(e);
    const bool leftOut = e == 2 || e == 5 || e == 9;
    EXPECT_NEAR(numbersOfLine(lines[2 + e])[1], leftOut ? 0 : 360e6 * e, 1);
  }
}

// In a freshly started program no plan is in force: the batch over a plan
// folder says which plan its series were made by and the steps that build
// it on the optimisation window; done as it says, the batch fits them.
TEST_F(Form6Shifts, InAFreshProgramTheBatchSaysHowToBuildThePlanOfItsSeries) {
  planAtTheHeadersFactors();
  writeDriftingSeries({1, 2, 3, 4, 5, 6, 7, 8, 9});
  writeNineExperimentShifts();
  ui::unloadAllForms();
  resetSharedState();
  form1().Show();

  Form6& form = batchOverThePlan();
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_NE(boxes.last().text.find("на форме 15 (кнопка \"К плану\") отметьте только факторы X1, X2, выберите "
                                   "\"Orto\", нажмите \"1-Создать план\", затем \"2-Загрузить параметры плана №\" (1)"),
            std::string::npos)
      << boxes.last().text;

  click(form.Command16);
  Form15& plan = form15();
  for (int i = 3; i <= 4; ++i) click(plan.Check3[i]);  // it opens with X1 to X4 ticked
  click(plan.Option1);
  click(plan.Command5);
  type(plan.Text4, "1");
  click(plan.Command14);
  boxes.clear();
  click(form.Command5);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::vector<std::string> lines = fileLines(kModelShifts);
  ASSERT_GE(lines.size(), 12u);
  for (int e = 1; e <= 9; ++e) EXPECT_NEAR(numbersOfLine(lines[2 + e])[1], 360e6 * e, 1) << e;
}

}  // namespace
}  // namespace form6test
