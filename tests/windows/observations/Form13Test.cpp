// The plan window over observations: the plan over the ticked orbit
// parameters, the template of the observed object's elements, and the
// plan-experiment file written and read back.
#include <QLabel>
#include <QLayout>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/stat/Stat.h"
#include "observations/Form13.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/StateBeforePress.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180;

class Form13Test : public Form10Test {
 protected:
  // The plan window as the observation window's load leaves it.
  Form13& openPlanWindow() {
    openWindow();
    return form13();
  }

  // Ticks exactly the parameters given.
  static void tickFactors(Form13& plan, const std::vector<int>& factors) {
    for (int i = 1; i <= 9; ++i) setTicked(plan.Check1[i], false);
    for (int i : factors) setTicked(plan.Check1[i], true);
  }

  // Every box of the plan, the observation window's dates and precession
  // rate, and the plan title, as one text to compare.
  static std::string planSnapshot(Form13& plan) {
    std::string text;
    for (int i = 1; i <= 9; ++i)
      text += plan.Text1[i].Text() + "|" + plan.Text2[i].Text() + "|" + plan.Text3[i].Text() + "|" +
              plan.Text4[i].Text() + "\n";
    const Form10& observations = form10();
    return text + plan.Text5.Text() + "|" + plan.Text6.Text() + "|" + plan.Text7.Text() + "|" +
           observations.Text47.Text() + "|" + observations.Text2.Text() + "." + observations.Text3.Text() + "." +
           observations.Text4.Text() + "-" + observations.Text65.Text() + "|" + Main.TextLines[2];
  }

  // The README's road over Mars: GREN, "без анимации", "План", the
  // template, the default plan, and the plan written into its file.
  static constexpr const char* kReadmeRoadFile = "Obs/Plan1/GREN4_100_1.dat";
  Form13& writeThePlanOfTheReadmeRoad() {
    Form10& observations = chooseGreenwich(kMars);
    setTicked(observations.Check4, true);
    click(observations.Option10);
    Form13& plan = form13();
    click(plan.Option2);
    click(plan.Command1);
    click(plan.Command4);
    std::filesystem::create_directories(programFile("Obs/Plan1"));
    click(plan.Command2);
    return plan;
  }

  // The lines written back as the file's lines (CR LF, Windows-1251).
  void writeLines(const std::string& relative, const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    writeFileBytes(relative, utf8ToCp1251(text));
  }

  // Field `field` (from 1) of line `line` (from 1) made `text`; the line's
  // fields then stand one blank apart.
  static void replaceField(std::vector<std::string>& lines, int line, int field, const std::string& text) {
    std::istringstream in(lines[line - 1]);
    std::vector<std::string> fields;
    for (std::string word; in >> word;) fields.push_back(word);
    fields[field - 1] = text;
    std::string joined;
    for (const std::string& word : fields) joined += " " + word;
    lines[line - 1] = joined;
  }
};

// The window opens with the default plan (parameters 2..5, "Orto": a
// central composite plan of 2^4 + 2·4 + 1 runs, which the observation
// window takes as its last experiment) and the template of the Moon, the
// observation window's default object, at its default date.
TEST_F(Form13Test, OpensWithTheDefaultPlanAndTheTemplate) {
  Form13& plan = openPlanWindow();
  EXPECT_EQ(Stat.Nf, 4);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(Stat.FactorIndex[j], j + 1);
  EXPECT_EQ(Stat.RunCount, 16 + 8 + 1);
  EXPECT_EQ(form10().Text27.Text(), "25");
  const char* intervals[] = {"10", "0,0001", "0,01", "0,1", "0,1", "0,001", "0,01", "0,1", "0,1"};
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(plan.Text2[i].Text(), intervals[i - 1]) << i;
    EXPECT_EQ(plan.Text3[i].Text(), "0") << i;
  }
  EXPECT_EQ(plan.Text5.Text() + plan.Text6.Text() + plan.Text7.Text(), "000");
  EXPECT_EQ(form10().Text65.Text(), "2020");
  EXPECT_EQ(plan.Label20.Caption(), "11  (с 1,5.1.2000 по 2020)");
  EXPECT_EQ(Main.TextLines[2], "шаблон файла данных плана эксперимента");
  EXPECT_EQ(Main.PlanNumber, 1);
  EXPECT_EQ(boxes.count(), 0);
}

// Each coded-optimum box has its label "X1opt=" .. "X9opt=" on its row,
// just left of it.
TEST_F(Form13Test, EachCodedOptimumBoxIsLabelledWithItsParameter) {
  Form13& plan = openPlanWindow();
  plan.Show();
  plan.window()->layout()->activate();
  const QList<QLabel*> labels = plan.window()->findChildren<QLabel*>();
  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE(i);
    const QString text = QString("X%1opt=").arg(i);
    const auto label = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == text; });
    ASSERT_NE(label, labels.end());
    const QRect box = plan.Text3[i].widget()->geometry();
    const QRect caption = (*label)->geometry();
    EXPECT_TRUE(caption.center().y() >= box.top() && caption.center().y() <= box.bottom());
    EXPECT_LE(caption.right(), box.left());
    EXPECT_GT(caption.right(), box.left() - 20);
  }
}

// The rates of the Moon's perigee and node, 4069.037111 and -1934.136185
// degrees per Julian century on the equinox of the date, become radians;
// on J2000 the general precession, 5029" per century, comes off both, for
// every object.
TEST_F(Form13Test, TemplateRatesOfThePerigeeAndTheNode) {
  const double precession = 5029.0 / 3600;
  struct Case {
    int object;
    bool j2000;
    double perigeeDegrees, nodeDegrees;
  };
  const Case cases[] = {{11, true, 4069.037111 - precession, -1934.136185 - precession},
                        {11, false, 4069.037111, -1934.136185},
                        {4, true, -precession, -precession},
                        {4, false, 0, 0}};
  Form13& plan = openPlanWindow();
  Form10& observations = form10();
  for (const Case& c : cases) {
    type(observations.Text1, std::to_string(c.object));
    click(c.j2000 ? observations.Option13 : observations.Option14);
    click(plan.Command1);
    EXPECT_NEAR(shown(plan.Text1[8]), c.perigeeDegrees * kDegree, 1e-9) << c.object << c.j2000;
    EXPECT_NEAR(shown(plan.Text1[9]), c.nodeDegrees * kDegree, 1e-9) << c.object << c.j2000;
  }
  EXPECT_EQ(boxes.count(), 0);
}

// Mars at J2000.0 (1,5 January 2000, T = 0): the zero levels are the
// constants of Standish's table of approximate elements (a = 1.52371034
// AU, e = 0.0933941, i = 1.84969142°, ϖ = 336.05637041°, Ω = 49.55953891°,
// L = -4.55343205°, dL/dt = 19140.30268499° per century), in the units and
// to the decimals of the boxes. The model's own elements stay as they were.
TEST_F(Form13Test, TemplateOfMarsHoldsItsElementsAtJ2000) {
  Form13& plan = openPlanWindow();
  const double marsLongitude = Main.AlfaL[4], marsAxis = Main.Rsr[4];
  type(form10().Text1, "4");
  click(plan.Command1);
  const double au = 149597870.7;  // km
  EXPECT_NEAR(shown(plan.Text1[1]), 1.52371034 * au / 1000, 0.001);
  EXPECT_NEAR(shown(plan.Text1[2]), 0.0933941, 1e-9);
  EXPECT_NEAR(shown(plan.Text1[3]), 1.84969142, 1e-9);
  EXPECT_NEAR(shown(plan.Text1[4]), 336.05637041, 1e-9);
  EXPECT_NEAR(shown(plan.Text1[5]), 49.55953891, 1e-9);
  EXPECT_NEAR(shown(plan.Text1[6]), 19140.30268499 * kDegree, 1e-8);
  EXPECT_NEAR(shown(plan.Text1[7]), -4.55343205, 1e-6);
  for (int i = 1; i <= 9; ++i) EXPECT_NEAR(shown(plan.Text4[i]), shown(plan.Text1[i]), 1e-6) << i;
  EXPECT_EQ(Main.AlfaL[4], marsLongitude);
  EXPECT_EQ(Main.Rsr[4], marsAxis);
  EXPECT_EQ(plan.Label20.Caption(), "4  (с 1,5.1.2000 по 2020)");
}

// The factors are the ticked parameters in ascending order; 2 to 6 of them
// make a plan, any other count is refused and the plan in force stays.
TEST_F(Form13Test, CreatingAPlanTakesTwoToSixTickedParameters) {
  Form13& plan = openPlanWindow();
  struct Case {
    std::vector<int> ticked;
    bool roto;
    bool built;
  };
  const Case cases[] = {{{7, 2, 5}, true, true},
                        {{1, 9}, false, true},
                        {{4}, false, false},
                        {{1, 2, 3, 4, 5, 6, 7}, true, false},
                        {{1, 2, 3, 4, 5, 6}, false, true}};
  for (const Case& c : cases) {
    boxes.clear();
    const int factorsBefore = Stat.Nf, runsBefore = Stat.RunCount;
    tickFactors(plan, c.ticked);
    click(c.roto ? plan.Option4 : plan.Option5);
    click(plan.Command4);
    const int k = static_cast<int>(c.ticked.size());
    if (!c.built) {
      ASSERT_EQ(boxes.count(), 1) << k;
      EXPECT_EQ(boxes.last().text, "К-во факторов должно быть от 2 до 6");
      EXPECT_EQ(boxes.last().title, "Celvan7");
      EXPECT_EQ(Stat.Nf, factorsBefore);
      EXPECT_EQ(Stat.RunCount, runsBefore);
      continue;
    }
    EXPECT_EQ(boxes.count(), 0) << k;
    std::vector<int> ascending = c.ticked;
    std::sort(ascending.begin(), ascending.end());
    ASSERT_EQ(Stat.Nf, k);
    for (int j = 1; j <= k; ++j) EXPECT_EQ(Stat.FactorIndex[j], ascending[j - 1]) << k << " " << j;
    EXPECT_EQ(Stat.PlanType, c.roto ? 2 : 1);
    EXPECT_EQ(Stat.RunCount, (1 << k) + 2 * k + Stat.N0);
    EXPECT_EQ(form10().Text27.Text(), std::to_string(Stat.RunCount));
  }
}

// Values typed into the boxes come back from the file as the file keeps
// them: parameter 1 in whole km, the mean longitude's zero level to six
// decimals, the other zero levels to nine, intervals and optima to six; the
// file's name carries the observatory, the object, the observation file
// and the experiment; written again, the plan gives the same file.
TEST_F(Form13Test, PlanExperimentFileRoundTrip) {
  chooseGreenwich(kMars);
  std::filesystem::create_directories(programFile("Obs/Plan2"));
  Form13& plan = form13();
  click(plan.Command1);  // the template of Mars at the start of its observations: the plan's dates
  struct Typed {
    ui::TextBox* box;
    const char* typed;
    const char* readBack;
  };
  const Typed values[] = {{&plan.Text1[1], "227939,3661239", "227939,366"},
                          {&plan.Text2[1], "12,3456", "12,345"},
                          {&plan.Text3[1], "0,1234567", "0,123456"},
                          {&plan.Text4[1], "227950,0009", "227950"},
                          {&plan.Text1[2], "0,0933941234567", "0,093394123"},
                          {&plan.Text2[3], "0,0125", "0,0125"},
                          {&plan.Text3[4], "-1,41421356", "-1,414213"},
                          {&plan.Text4[5], "49,5612345678", "49,561234"},
                          {&plan.Text1[7], "355,123456789", "355,123456"},
                          {&plan.Text1[8], "-33,781421234", "-33,781421234"},
                          {&plan.Text5, "12,5", "12,5"},
                          {&plan.Text7, "-0,25", "-0,25"},
                          {&form10().Text47, "5030,1234567", "5030,123456"}};
  for (const Typed& v : values) type(*v.box, v.typed);
  type(plan.Text26, "2");
  type(plan.Text27, "3");
  click(plan.Command2);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::string path = "Obs/Plan2/GREN4_100_3.dat";
  ASSERT_TRUE(programFileExists(path));
  // Fifteen lines of the plan, then its runs and, no regression of this
  // plan being fitted yet, no coefficients.
  const std::vector<std::string> lines = fileLines(path);
  ASSERT_EQ(lines.size(), 18u + Stat.RunCount);
  EXPECT_EQ(lines.back(), "коэффициенты уравнения регрессии этого плана не найдены");

  for (const Typed& v : values) type(*v.box, "1");
  type(form10().Text2, "7");
  click(plan.Option1);  // "файла"
  click(plan.Command1);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  for (const Typed& v : values) EXPECT_EQ(v.box->Text(), v.readBack) << v.typed;
  EXPECT_EQ(Main.TextLines[2], lines[0]);
  EXPECT_EQ(form10().Text2.Text() + "." + form10().Text4.Text(), "1,5.2003");

  const std::string firstText = planSnapshot(plan);
  click(plan.Command2);
  EXPECT_EQ(fileLines(path), lines);
  click(plan.Command1);
  EXPECT_EQ(planSnapshot(plan), firstText);
  EXPECT_EQ(boxes.count(), 0);
}

// The plan of the README's road, written into its file and loaded back
// from it, is the plan written as the file keeps it (the mean distance and
// its optimum to the km, the mean longitude to a millionth of a degree):
// the same boxes, start date and last year, the file's title, the same
// design, the levels for the same object and date; written again, the same
// file.
TEST_F(Form13Test, ThePlanOfTheReadmeRoadLoadsBackFromItsFile) {
  Form13& plan = writeThePlanOfTheReadmeRoad();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::string path = kReadmeRoadFile;
  const std::vector<std::string> lines = fileLines(path);
  struct Cut {
    ui::TextBox& box;
    double units;  // per unit of the box
    std::string written;
  };
  Cut cuts[] = {{plan.Text1[1], 1000, ""}, {plan.Text4[1], 1000, ""}, {plan.Text1[7], 1e6, ""}};
  for (Cut& cut : cuts) cut.written = cut.box.Text();
  // The boxes, the dates and the last year, without the title.
  const auto boxesAndDates = [&plan] {
    const std::string snapshot = planSnapshot(plan);
    return snapshot.substr(0, snapshot.rfind('|'));
  };
  const std::string written = boxesAndDates();
  const double startJulianDay = Main.JD0;
  const int runs = Stat.RunCount;

  Form10& observations = form10();
  for (int i = 1; i <= 9; ++i) type(plan.Text1[i], "1");
  type(observations.Text2, "7");
  type(observations.Text65, "2030");
  click(plan.Option1);  // "файла"
  click(plan.Command1);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  for (Cut& cut : cuts) {
    EXPECT_EQ(shown(cut.box), std::trunc(CDbl(cut.written) * cut.units) / cut.units) << cut.written;
    type(cut.box, cut.written);
  }
  EXPECT_EQ(boxesAndDates(), written);
  EXPECT_EQ(Main.TextLines[2], lines[0]);
  EXPECT_EQ(Main.JD0, startJulianDay);
  EXPECT_EQ(Stat.RunCount, runs);
  EXPECT_EQ(plan.levelsOrigin.object, kMars);
  EXPECT_EQ(plan.levelsOrigin.julianDay, startJulianDay);

  click(plan.Command1);
  click(plan.Command2);
  EXPECT_EQ(fileLines(path), lines);
  EXPECT_EQ(boxes.count(), 0);
}

// A plan-experiment file damaged in one place is refused naming the file,
// the line and the field, and why: a field that is no number, a number
// beyond what its box takes (the ranges of the plan's boxes, a zero level
// carried past its range by its interval as far as the plan's star points
// take it), a start date of no calendar month, a number written with a
// decimal comma. A number is checked as what the file says it is, also
// while the observation window takes no orbit from the plan: a mean
// distance is above 0, a weight (1 / criterion) above 0. The load takes
// nothing: Main, Stat and both windows stay as they were.
TEST_F(Form13Test, ADamagedPlanFileIsRefusedNamingItsLineAndField) {
  Form13& plan = writeThePlanOfTheReadmeRoad();
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::string path = kReadmeRoadFile;
  const std::vector<std::string> written = fileLines(path);
  click(plan.Option1);  // "файла"
  // The default orthogonal plan over four factors (Eks, Betta, AlfaP,
  // AlfaU) puts its star points sqrt(2) intervals from the zero level.
  const std::string arm = Str(std::sqrt(2.0));
  struct Edit {
    int line, field;
    const char* text;
  };
  // offPlan: loaded while the observation window takes the orbit from a
  // theory, not from "План"; the file's levels are orbit elements all the
  // same.
  struct Case {
    std::vector<Edit> edits;
    std::string refusal;
    bool offPlan = false;
  };
  const std::string meanDistance = "Строка 5, поле 2: нулевой уровень Rsr, тыс.км. = ";
  const std::string weight = "Строка 15, поле 5: вес точки плана = ";
  const std::string decimalComma = " - не число (дробную часть в файле отделяет точка)";
  const Case cases[] = {
      {{{11, 2, "1E308"}},
       "Строка 11, поле 2: нулевой уровень AlfaL0, град = 1E+302 - число от -1000000000 до 1000000000"},
      {{{3, 2, "13"}}, "Строка 3, поле 2: месяц начальной даты = 13 - целое число от 1 до 12"},
      {{{3, 1, "1E308"}},
       "Строка 3, поле 1: день начальной даты = 1E+302 - число не меньше 1 и меньше 32 (в месяце 1 года 2003 дней 31)"},
      {{{3, 2, "2"}, {3, 1, "29000000"}},
       "Строка 3, поле 1: день начальной даты = 29 - число не меньше 1 и меньше 29 (в месяце 2 года 2003 дней 28)"},
      {{{3, 3, "12345678901"}}, "Строка 3, поле 3: год начальной даты = 12345678901 - целое число от -32767 до 32767"},
      {{{6, 2, "2000000000"}}, "Строка 6, поле 2: нулевой уровень Eks = 2 - число не меньше 0 и меньше 1"},
      {{{6, 2, "-500000000"}}, "Строка 6, поле 2: нулевой уровень Eks = -0,5 - число не меньше 0 и меньше 1"},
      {{{6, 2, "1000000000"}}, "Строка 6, поле 2: нулевой уровень Eks = 1 - число не меньше 0 и меньше 1"},
      {{{6, 2, "93400000"}, {6, 3, "1000000"}},
       "Строка 6, поле 3: интервал варьирования (+/-) Eks = 1 - уровни плана 0,0934 ± " + arm +
           " × 1 (звездные точки плана отстоят от нулевого уровня на " + arm +
           " интервала) выходят за пределы Eks: число не меньше 0 и меньше 1"},
      {{{5, 2, "-227943"}}, "Строка 5, поле 2: нулевой уровень Rsr, тыс.км. = -227,943 - число от 0,001 до 1000000000"},
      {{{7, 2, "181000000000"}}, "Строка 7, поле 2: нулевой уровень Betta, град = 181 - число от -180 до 180"},
      {{{10, 2, "0"}, {10, 3, "1E308"}},
       "Строка 10, поле 3: интервал варьирования (+/-) Wsr, рад/век = 1E+302 - уровни плана 0 ± 1E+302 выходят за "
       "пределы Wsr, рад/век: число от -100000 до 100000"},
      {{{9, 4, "1E308"}},
       "Строка 9, поле 4: закодированный оптимум X5opt= AlfaU, град = 1E+302 - число от -1000000 до 1000000"},
      {{{15, 1, "1E308"}}, "Строка 15, поле 1: VXsys = 1E+305 - число от -299792 до 299792"},
      {{{15, 4, "100001000000"}},
       "Строка 15, поле 4: \"Прецессия, сек\" (форма 10) = 100001 - число от -100000 до 100000"},
      {{{15, 5, "1E308"}}, weight + "1E+302 - число больше 0 и не больше 1000000000000"},
      {{{15, 5, "0"}}, weight + "0 - число больше 0 и не больше 1000000000000", true},
      {{{15, 5, "-5000000"}}, weight + "-5 - число больше 0 и не больше 1000000000000"},
      {{{5, 2, "0"}}, meanDistance + "0 - число от 0,001 до 1000000000", true},
      {{{5, 2, "-227943794"}}, meanDistance + "-227943,794 - число от 0,001 до 1000000000", true},
      {{{5, 2, "227943,794"}}, "Строка 5, поле 2 (нулевой уровень Rsr, тыс.км.): \"227943,794\"" + decimalComma},
      {{{15, 5, "1,5"}}, "Строка 15, поле 5 (вес точки плана): \"1,5\"" + decimalComma, true},
      {{{3, 5, "1E308"}},
       "Строка 3, поле 5: средняя юлианская дата наблюдений = 1E+302 - число от -10000000 до 10000000"},
      {{{12, 2, "NaN"}}, "Строка 12, поле 2 (нулевой уровень dP11,рад/век): \"NaN\" - не число"},
      {{{5, 5, "inf"}}, "Строка 5, поле 5 (оптимум Rsr, тыс.км. (правее X1opt=)): \"inf\" - не число"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    std::vector<std::string> lines = written;
    for (const Edit& e : c.edits) replaceField(lines, e.line, e.field, e.text);
    writeLines(path, lines);
    click(c.offPlan ? form10().Option11 : form10().Option10);  // "JPL0" or "План"
    boxes.clear();
    const StateBeforePress before({&form10(), &plan});
    click(plan.Command1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Ошибка чтения данных из файла\r\n\\Obs\\Plan1\\GREN4_100_1.dat\r\n" + c.refusal);
    EXPECT_EQ(boxes.last().title, "Celvan7");
    EXPECT_EQ(before.changed(), "");
  }
}

// The title is the whole first line, commas and all (an observatory code
// typed with a comma puts one there).
TEST_F(Form13Test, TheTitleIsReadAsOneLine) {
  Form10& observations = openWindow();
  click(observations.Option2);
  type(observations.Text1, "4");
  type(observations.Text59, "A,B");
  std::filesystem::copy_file(programFile(kMarsFile), programFile("Obs/A,B4_G_100.txt"));
  click(observations.Option9[7]);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  std::filesystem::create_directories(programFile("Obs/Plan1"));
  Form13& plan = form13();
  click(plan.Command2);
  const std::vector<std::string> lines = fileLines("Obs/Plan1/A,B4_100_1.dat");
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("для A,B в эпохе J2000 по R от "), std::string::npos) << lines[0];
  Main.TextLines[2].clear();
  click(plan.Option1);
  click(plan.Command1);
  EXPECT_EQ(Main.TextLines[2], lines[0]);
  EXPECT_EQ(boxes.count(), 0);
}

// What cannot be read or written is named, a plan number that is no whole
// number ("1,5" is no plan 2) and an experiment number that is no plain run
// of digits (-1, a fraction) are refused, and the plan and the files of
// plan 2 stay as they were.
TEST_F(Form13Test, RefusedLoadsAndWritesChangeNothing) {
  chooseGreenwich(kMars);
  std::filesystem::create_directories(programFile("Obs/Plan1"));
  Form13& plan = form13();
  click(plan.Command2);  // \Obs\Plan1\GREN4_100_1.dat
  ASSERT_EQ(boxes.count(), 0);
  const std::string whole = fileBytes("Obs/Plan1/GREN4_100_1.dat");
  std::string::size_type end = 0;
  for (int line = 1; line <= 8; ++line) end = whole.find("\r\n", end) + 2;
  writeFileBytes("Obs/Plan1/GREN4_100_2.dat", whole.substr(0, end));  // ends after parameter 4
  std::filesystem::create_directories(programFile("Obs/Plan2"));
  writeFileBytes("Obs/Plan2/GREN4_100_1.dat", whole);
  type(plan.Text1[3], "1,75");
  const std::string before = planSnapshot(plan);

  struct Case {
    const char* plan;
    const char* experiment;
    bool fromFile;
    bool write;
    std::string message;
  };
  const Case cases[] = {
      {"1", "9", true, false,
       "Не могу найти файл\r\n\\Obs\\Plan1\\GREN4_100_9.dat\r\nЕго записывает кнопка \"Записать план опыта в "
       "файл\" при плане № 1 и опыте № 9."},
      {"1", "2", true, false,
       "Ошибка чтения данных из файла\r\n\\Obs\\Plan1\\GREN4_100_2.dat\r\nСтрока 9: файл кончился"},
      {"x", "1", true, false, "Введите правильно номер плана и опыта"},
      {"1", "", false, true, "Задайте правильно номер плана и опыта"},
      {"1", "-1", false, true, "Задайте правильно номер плана и опыта"},
      {"1", "1,5", true, false, "Введите правильно номер плана и опыта"},
      {"1,5", "1", false, true, "Задайте правильно номер плана и опыта"},
      {"1,5", "1", true, false, "Введите правильно номер плана и опыта"},
      {"2,4", "1", false, true, "Задайте правильно номер плана и опыта"},
      {"3", "1", false, true,
       "Не удалось записать файл " + shownFile("Obs/Plan3/GREN4_100_1.dat") + ": нет такого файла или папки.\r\nФайл остался таким, каким был до записи."},
  };
  for (const Case& c : cases) {
    boxes.clear();
    type(plan.Text26, c.plan);
    type(plan.Text27, c.experiment);
    click(c.fromFile ? plan.Option1 : plan.Option2);
    click(c.write ? plan.Command2 : plan.Command1);
    ASSERT_EQ(boxes.count(), 1) << c.message;
    EXPECT_EQ(boxes.last().text, c.message);
    EXPECT_EQ(boxes.last().title, "Celvan7");
    EXPECT_EQ(planSnapshot(plan), before) << c.message;
  }
  EXPECT_FALSE(programFileExists("Obs/Plan3"));
  EXPECT_FALSE(programFileExists("Obs/Plan1/GREN4_100_-1.dat"));
  EXPECT_EQ(fileBytes("Obs/Plan2/GREN4_100_1.dat"), whole);
}

// A box of the plan that holds no number is named, by its row and column,
// when the plan-experiment file is written, and so is one beyond the range
// of its quantity, with that range (a precession of 1E+308 overflowed the
// file's millionths); the plan and the file are as they were.
TEST_F(Form13Test, ABoxThatHoldsNoNumberIsNamed) {
  chooseGreenwich(kMars);
  std::filesystem::create_directories(programFile("Obs/Plan1"));
  Form13& plan = form13();
  // The plan number typed with the box: a refused write takes neither it
  // nor the object.
  const struct {
    ui::TextBox& box;
    const char* typed;
    const char* named;
    const char* planNumber = "1";
  } cases[] = {
      {plan.Text1[1], "1,2,3", "нулевой уровень Rsr, тыс.км."},
      {plan.Text2[3], "1,2,3", "интервал варьирования (+/-) Betta, град"},
      {plan.Text3[7], "1,2,3", "закодированный оптимум X7opt= AlfaL0, град"},
      {plan.Text4[9], "1,2,3", "оптимум dU11,рад/век (правее X9opt=)"},
      {plan.Text6, "1,2,3", "VYsys"},
      {form10().Text47, "1,2,3", "\"Прецессия, сек\" (форма 10)"},
      {form10().Text47, "1E+308", "\"Прецессия, сек\" (форма 10) - число от -100000 до 100000"},
      {plan.Text5, "1,2,3", "VXsys", "2"},
  };
  const std::string before = planSnapshot(plan);
  const double zeroLevel = Stat.ZeroLevels[1];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    const std::string typed = c.box.Text();
    type(c.box, c.typed);
    type(plan.Text26, c.planNumber);
    boxes.clear();
    const StateBeforePress state({&form10(), &plan});
    click(plan.Command2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, std::string("Задайте правильно данные для плана: ") + c.named);
    EXPECT_EQ(boxes.last().title, "Celvan7");
    EXPECT_FALSE(programFileExists("Obs/Plan1/GREN4_100_1.dat"));
    EXPECT_EQ(Stat.ZeroLevels[1], zeroLevel);
    EXPECT_EQ(state.changed(), "");
    type(c.box, typed);
    type(plan.Text26, "1");
  }
  EXPECT_EQ(planSnapshot(plan), before);
}

// The export of the optimum refuses a plan number that is no whole number
// too: "1,5" neither adds to nor shows the observed series of plan 2.
TEST_F(Form13Test, ExportRefusesAPlanNumberWithAFraction) {
  chooseGreenwich(kMars);
  std::filesystem::create_directories(programFile("Ser/Plan2"));
  const std::string series = "Mars\r\nobserved\r\n-\r\nIG dT ddT\r\n 0  245154500 \r\n";
  writeFileBytes("Ser/Plan2/Celvan4Nab.txt", series);
  Form13& plan = form13();
  type(plan.Text26, "1,5");
  boxes.clear();
  click(plan.Command7);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Введите правильно данные");
  EXPECT_EQ(fileBytes("Ser/Plan2/Celvan4Nab.txt"), series);
  EXPECT_NE(Main.PlanNumber, 2);
}

// The experiment's number names its file by the digits as typed: "007" is
// the user's "..._007.dat", written and read back, "0" a file too; with
// "Obs" the observation file's number goes in as typed as well.
TEST_F(Form13Test, ExperimentFilesAreNamedByTheDigitsAsTyped) {
  Form10& observations = openWindow();
  click(observations.Option2);
  type(observations.Text1, std::to_string(kMars));
  const std::string source = fileBytes(kMarsFile);
  writeFileBytes("Obs/GREN4_G_042.txt", source);
  type(observations.Text56, "042");
  click(observations.Option9[1]);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  std::filesystem::create_directories(programFile("Obs/Plan1"));
  Form13& plan = form13();
  struct Case {
    const char* typed;
    const char* file;
  };
  for (const Case& c : {Case{"7", "Obs/Plan1/GREN4_042_7.dat"}, Case{"007", "Obs/Plan1/GREN4_042_007.dat"},
                        Case{"0", "Obs/Plan1/GREN4_042_0.dat"}}) {
    SCOPED_TRACE(c.typed);
    type(plan.Text27, c.typed);
    click(plan.Option2);  // "шаблона"
    click(plan.Command2);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    ASSERT_TRUE(programFileExists(c.file));
    type(plan.Text1[4], "1");
    click(plan.Option1);  // "файла"
    click(plan.Command1);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_NE(plan.Text1[4].Text(), "1");
  }
  EXPECT_FALSE(programFileExists("Obs/Plan1/GREN4_42_7.dat"));
}

}  // namespace
