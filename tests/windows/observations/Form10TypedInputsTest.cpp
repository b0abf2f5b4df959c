// Typed values the observation window refuses before anything runs or is
// written: numbers it cannot use (a step that never moves the date or
// overflows it, a pause beyond reason, a fraction of an object, a date
// whose year runs past 32 bits) and names that would lead out of the
// program folder or name no file.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "windows/observations/Form10Fixture.h"
#include "windows/support/StateBeforePress.h"

namespace {

using Form10TypedInputsTest = Form10Test;

// The refusal of a box: the window's message, the box and what it takes.
std::string refusalOf(const char* box, const char* takes) {
  return std::string("Введите правильно данные: \"") + box + "\" - " + takes;
}

// Each value is refused by "Начать" with the window's message naming the
// box and its range, and no epoch is reduced: a step of zero, backwards or
// below anything the dates can show (the run would never end), a step or a
// pause that overflows, a pause that would hold the program for minutes,
// an object number with a fraction (it would round to another body), a
// scale of the plots of zero, below zero or so small or large that no plot
// can be seen, an offset of the plots, a limit of the filter or a place of
// the observer beyond the range of its quantity (the offset taken in single
// precision, which a number beyond 3,4E+38 overflows; a latitude past a
// pole), and a box that holds no number.
TEST_F(Form10TypedInputsTest, StartRefusesValuesItCannotUse) {
  Form10& form = prepareMarsRun();
  struct Case {
    ui::TextBox Form10::*box;
    const char* typed;
    const char* good;
    const char* caption;
    const char* takes;
  };
  constexpr const char* kScales = "число от 1E-06 до 1000000";
  const Case cases[] = {
      {&Form10::Text18, "0", "1,28", "шаг Tab, дни", "число от 1E-06 до 20000000"},
      {&Form10::Text18, "-1", "1,28", "шаг Tab, дни", "число от 1E-06 до 20000000"},
      {&Form10::Text18, "1E-300", "1,28", "шаг Tab, дни", "число от 1E-06 до 20000000"},
      {&Form10::Text18, "1E+308", "1,28", "шаг Tab, дни", "число от 1E-06 до 20000000"},
      {&Form10::Text18, "-1E+308", "1,28", "шаг Tab, дни", "число от 1E-06 до 20000000"},
      {&Form10::Text17, "1E+12", "1000", "пауза", "число от 0 до 10000"},
      {&Form10::Text17, "1000000", "1000", "пауза", "число от 0 до 10000"},
      {&Form10::Text17, "-5", "1000", "пауза", "число от 0 до 10000"},
      {&Form10::Text1, "4,5", "4", "объект №", "целое число от 0 до 11"},
      {&Form10::Text1, "12", "4", "объект №", "целое число от 0 до 11"},
      {&Form10::Text6, "0", "1", "МТ, лет/см", kScales},
      {&Form10::Text6, "0,00000099", "1", "МТ, лет/см", kScales},
      {&Form10::Text19, "-90", "90", "MAlfa, град/см", kScales},
      {&Form10::Text20, "1E-300", "100", "MdAlfa, угл.сек/см", kScales},
      {&Form10::Text49, "1E+308", "50", "MdR,тыс.км/см", kScales},
      {&Form10::Text49, "1000000,1", "50", "MdR,тыс.км/см", kScales},
      {&Form10::Text53, "1E+300", "0", "dY, см", "число от -1000 до 1000"},
      {&Form10::Text53, "-1001", "0", "dY, см", "число от -1000 до 1000"},
      {&Form10::Text53, "1000,001", "0", "dY, см", "число от -1000 до 1000"},
      {&Form10::Text50, "1E+308", "200", "+ dRmax, dLmax <=", "число от -1000000000 до 1000000000"},
      {&Form10::Text24, "361", "0", "ObsL, град", "число от -360 до 360"},
      {&Form10::Text24, "360,000001", "0", "ObsL, град", "число от -360 до 360"},
      {&Form10::Text25, "-90,5", "51,477", "ObsB, град", "число от -90 до 90"},
      {&Form10::Text25, "90,000001", "51,477", "ObsB, град", "число от -90 до 90"},
      {&Form10::Text25, "nan", "51,477", "ObsB, град", "число от -90 до 90"},
      {&Form10::Text46, "", "1", "+Видимость", "число"},
      {&Form10::Text48, "abc", "-0,2", "++Hsol<", "число"},
      {&Form10::Text65, "1E+10", "2004", "до", "целое число"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    form.Option9[1].setValue(true);  // the file opened at its first record
    boxes.clear();
    type(form.*c.box, c.typed);
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusalOf(c.caption, c.takes));
    EXPECT_EQ(boxes.last().title, "Celvan7.0");
    EXPECT_EQ(form.statistics.N, 0);
    type(form.*c.box, c.good);
  }
}

// "Продолжить" and "Сделать 1 шаг" go on with the boxes the run reads
// again after every epoch: one that holds what "Начать" refuses is refused
// before the run reads another record, naming the box as "Начать" names
// it, and changes nothing. Mended, the run goes on from the record where
// it stopped, the file's third.
TEST_F(Form10TypedInputsTest, GoingOnRefusesWhatTheStartRefuses) {
  Form10& form = prepareMarsRun();
  pressAtNextPass(form.Command4);  // "Остановить" at the first pass
  click(form.Command1);
  ASSERT_EQ(form.statistics.N, 2);
  struct Case {
    ui::TextBox Form10::*box;
    const char* typed;
    const char* caption;
    const char* takes;
  };
  const Case cases[] = {
      {&Form10::Text6, "", "МТ, лет/см", "число от 1E-06 до 1000000"},
      {&Form10::Text20, "abc", "MdAlfa, угл.сек/см", "число от 1E-06 до 1000000"},
      {&Form10::Text18, "1e308", "шаг Tab, дни", "число от 1E-06 до 20000000"},
      {&Form10::Text53, "nan", "dY, см", "число от -1000 до 1000"},
      {&Form10::Text17, "10000,1", "пауза", "число от 0 до 10000"},
  };
  for (const Case& c : cases) {
    ui::TextBox& box = form.*c.box;
    const std::string good = box.Text();
    type(box, c.typed);
    for (ui::CommandButton* press : {&form.Command5, &form.Command6}) {
      SCOPED_TRACE(testing::Message() << c.typed << " " << press->Caption());
      boxes.clear();
      const StateBeforePress before({&form});
      click(*press);
      ASSERT_EQ(boxes.count(), 1);
      EXPECT_EQ(boxes.last().text, refusalOf(c.caption, c.takes));
      EXPECT_EQ(boxes.last().title, "Celvan7.0");
      EXPECT_EQ(before.changed(), "");
    }
    type(box, good);
  }
  boxes.clear();
  click(form.Command6);
  EXPECT_EQ(boxes.count(), 0);
  EXPECT_EQ(form.statistics.N, 3);
  EXPECT_EQ(form.Text3.Text(), "1");
  EXPECT_NEAR(shown(form.Text2), 11 + 22.0 / 24, 1e-9);  // January 11, 22h
}

// Values at the edges of their ranges are taken, the lower and the upper
// ones, and the run goes over every record, with only the note of the
// file's empty line: the filter's limit of 10^9 thousand km, drawn at 50
// thousand km per picture unit, lies off the picture and is left out.
TEST_F(Form10TypedInputsTest, ValuesAtTheEdgesOfTheirRangesAreTaken) {
  Form10& form = prepareMarsRun();
  setTicked(form.Check20, true);  // "+ dRmax, dLmax <="
  type(form.Text50, "1E+9");
  struct Edge {
    ui::TextBox Form10::*box;
    const char* one;
    const char* other;
  };
  const Edge edges[] = {
      {&Form10::Text53, "-1000", "1000"}, {&Form10::Text24, "-360", "360"}, {&Form10::Text25, "90", "-90"},
      {&Form10::Text6, "1E+6", "1E-6"},   {&Form10::Text17, "0", "10000"},  {&Form10::Text18, "0,000001", "20000000"},
  };
  for (const bool other : {false, true}) {
    SCOPED_TRACE(other ? "the other edges" : "the first edges");
    form.Option9[1].setValue(true);  // the file opened at its first record, the observatory's place set
    for (const Edge& e : edges) type(form.*e.box, other ? e.other : e.one);
    boxes.clear();
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.rfind("Пропущено строк в файле наблюдений", 0), 0u) << boxes.last().text;
    EXPECT_EQ(form.Text23.Text(), std::to_string(kMarsRecords));
  }
}

// Every scale of the plots at either edge of its range, and the offset of
// the plots at either edge of its own, with every plot drawn and the filter
// rejecting some epochs: the run goes over every record to the statistics
// of the default scales, whatever number of pictures away the points fall.
TEST_F(Form10TypedInputsTest, ScalesAtTheEdgesOfTheirRangesRunToTheStatisticsOfTheDefaults) {
  Form10& form = prepareMarsRun();
  for (ui::CheckBox* plot : {&form.Check1, &form.Check9, &form.Check11, &form.Check12, &form.Check10, &form.Check14,
                             &form.Check34, &form.Check35, &form.Check6, &form.Check18, &form.Check20})
    setTicked(*plot, true);
  click(form.Option18);     // the filter by |dL|
  type(form.Text50, "20");  // arc seconds
  const auto statisticsShown = [&form] {
    std::vector<std::string> shownNow;
    for (const ui::TextBox* box : {&form.Text23, &form.Text60, &form.Text78, &form.Text9, &form.Text10, &form.Text11,
                                   &form.Text12, &form.Text13})
      shownNow.push_back(box->Text());
    return shownNow;
  };
  click(form.Command1);
  ASSERT_EQ(boxes.count(), 1);
  const std::vector<std::string> byDefault = statisticsShown();
  ASSERT_GT(form.statistics.N, 0);
  ASSERT_LT(form.statistics.N, kMarsRecords) << "the filter rejects some epochs";

  struct Case {
    ui::TextBox Form10::*box;
    const char* typed;
  };
  const Case cases[] = {
      {&Form10::Text6, "0,000001"},  {&Form10::Text6, "1000000"},   {&Form10::Text19, "0,000001"},
      {&Form10::Text19, "1000000"},  {&Form10::Text20, "0,000001"}, {&Form10::Text20, "1000000"},
      {&Form10::Text49, "0,000001"}, {&Form10::Text49, "1000000"},  {&Form10::Text53, "-1000"},
      {&Form10::Text53, "1000"},
  };
  for (const Case& c : cases) {
    ui::TextBox& box = form.*c.box;
    SCOPED_TRACE(testing::Message() << box.Text() << " -> " << c.typed);
    const std::string standard = box.Text();
    form.Option9[1].setValue(true);  // the file opened at its first record
    click(form.Command8);            // "Очистить рисунки"
    boxes.clear();
    type(box, c.typed);
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.rfind("Пропущено строк в файле наблюдений", 0), 0u) << boxes.last().text;
    EXPECT_EQ(statisticsShown(), byDefault);
    type(box, standard);
  }
}

// The plan's boxes at the edges of their ranges are taken, and "Начать"
// with "План", which takes the orbit of Mars from the zero levels, runs
// over every record: every row at the lower edge of its range (a mean
// distance of a km, a circular orbit), then at the upper one (an
// eccentricity a billionth below 1), the optima, the velocity of the
// Solar System and the precession rate with them.
TEST_F(Form10TypedInputsTest, PlanBoxesAtTheEdgesOfTheirRangesRun) {
  Form10& form = prepareMarsRun();
  click(form.Option10);  // "План"
  Form13& plan = form13();
  click(plan.Command1);  // the template of Mars at the file's start
  type(form.Text65, "2004");
  struct Edge {
    const char* name;
    std::vector<const char*> levels, optima;
    const char *coded, *velocity, *precession;
  };
  const Edge edges[] = {
      {"lower",
       {"0,001", "0", "-180", "-1E+9", "-1E+9", "-100000", "-1E+9", "-100000", "-100000"},
       {"-1E+9", "-1", "-180", "-1E+9", "-1E+9", "-100000", "-1E+9", "-100000", "-100000"},
       "-1000000",
       "-299792",
       "-100000"},
      {"upper",
       {"1E+9", "0,999999999", "180", "1E+9", "1E+9", "100000", "1E+9", "100000", "100000"},
       {"1E+9", "1", "180", "1E+9", "1E+9", "100000", "1E+9", "100000", "100000"},
       "1000000",
       "299792",
       "100000"},
  };
  for (const Edge& edge : edges) {
    SCOPED_TRACE(edge.name);
    for (int i = 1; i <= 9; ++i) {
      type(plan.Text1[i], edge.levels[i - 1]);
      type(plan.Text2[i], "0");
      type(plan.Text3[i], edge.coded);
      type(plan.Text4[i], edge.optima[i - 1]);
    }
    for (ui::TextBox* velocity : {&plan.Text5, &plan.Text6, &plan.Text7}) type(*velocity, edge.velocity);
    type(form.Text47, edge.precession);
    form.Option9[1].setValue(true);  // the file opened at its first record
    boxes.clear();
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.rfind("Пропущено строк в файле наблюдений", 0), 0u) << boxes.last().text;
    EXPECT_EQ(form.Text23.Text(), std::to_string(kMarsRecords));
  }
}

// A day that carries a date past the last year a 32-bit number holds is
// refused with the date message; the boxes keep what was typed.
TEST_F(Form10TypedInputsTest, DateWhoseYearOverflowsIsRefused) {
  Form10& form = openWindow();
  type(form.Text2, "32");
  type(form.Text3, "12");
  type(form.Text4, "2147483647");
  click(form.Command2);  // "DMY->JD"
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Введите правильно дату");
  EXPECT_EQ(form.Text4.Text(), "2147483647");
  EXPECT_EQ(form.Text3.Text(), "12");
  EXPECT_EQ(form.Text2.Text(), "32");
}

// A typed observatory code with a path separator or ".." is refused: the
// observatory chosen before stays chosen, on view, with its file open, so
// nothing is read or written outside the program folder.
TEST_F(Form10TypedInputsTest, ObservatoryCodeLeadingOutOfTheFolderIsRefused) {
  Form10& form = chooseGreenwich();
  for (const char* code : {"../../celvan-outside/X", "a/b", "a\\b", ".."}) {
    SCOPED_TRACE(code);
    click(form.Option9[1]);
    ASSERT_EQ(form.ObsFileState, 9);
    boxes.clear();
    type(form.Text59, code);
    click(form.Option9[7]);  // "иное"
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Введите правильно данные");
    EXPECT_TRUE(form.Option9[1].Value());
    EXPECT_EQ(Main.TheoryName, "GREN");
    EXPECT_EQ(form.ObsFileState, 9);
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "celvan-outside"));
}

// The number of the observatory file and that of the kept-records copy
// are parts of file names: the digits go in as typed, so "007" opens the
// user's "..._G_007.txt" (not "..._G_7.txt", here a file of other records)
// and names the run's files with "007", and "0" is a file too. Text that is
// no plain run of digits (letters, a fraction, a sign, an exponent) is
// refused with the window's message, and no file is read or written.
TEST_F(Form10TypedInputsTest, FileNumbersNameFilesByTheDigitsAsTyped) {
  Form10& form = openWindow();
  click(form.Option2);
  type(form.Text1, "4");
  setTicked(form.Check22, true);  // "++File Bad, Good №"
  setTicked(form.Check4, true);   // "без анимации"
  // The header and year line of the Mars file with its first `records` records.
  const std::vector<std::string> lines = fileLines(kMarsFile);
  const auto marsFile = [&](int records) {
    std::string text;
    for (int i = 0; i < 5 + records; ++i) text += lines[i] + "\r\n";
    return utf8ToCp1251(text);
  };
  struct Typed {
    const char* number;
    int records;
  };
  for (const Typed& c : {Typed{"7", 2}, Typed{"007", 3}, Typed{"0", 4}}) {
    SCOPED_TRACE(c.number);
    const std::string digits = c.number;
    writeFileBytes("Obs/GREN4_G_" + digits + ".txt", marsFile(c.records));
    boxes.clear();
    type(form.Text56, digits);
    form.Option9[1].setValue(true);  // GREN chosen: its file of that number opened
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_EQ(form.Text57.Text(), digits);
    type(form.Text65, "2004");
    click(form.Command1);
    EXPECT_EQ(form.statistics.N, c.records);
    EXPECT_TRUE(programFileExists("Dat/Bad_dataGREN4_" + digits + ".txt"));
    EXPECT_EQ(fileLines("Obs/GREN4_G_" + digits + "LB.txt").size(), 5u + c.records);
  }

  const auto names = [&](const char* folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(programFile(folder)))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  };
  const std::vector<std::string> obsBefore = names("Obs"), datBefore = names("Dat");
  for (const char* number : {"abc", "1,5", "-1", "+7", "1E2", "7 7", ""}) {
    SCOPED_TRACE(number);
    boxes.clear();
    type(form.Text56, number);
    form.Option9[1].setValue(true);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Введите правильно данные: \"файл Obs №\" - номер из одних цифр");
    EXPECT_EQ(boxes.last().title, "Celvan7");

    type(form.Text56, "100");
    form.Option9[1].setValue(true);
    boxes.clear();
    type(form.Text57, number);
    const int reduced = form.statistics.N;
    click(form.Command1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Введите правильно данные: \"++File Bad, Good №\" - номер из одних цифр");
    EXPECT_EQ(boxes.last().title, "Celvan7.0");
    EXPECT_EQ(form.statistics.N, reduced);
  }
  EXPECT_EQ(names("Obs"), obsBefore);
  EXPECT_EQ(names("Dat"), datBefore);
}

}  // namespace
