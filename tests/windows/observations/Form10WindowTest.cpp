// The observation window as it comes up and goes: its load with the plan
// and perturbation windows, the choice of an observatory and its file, the
// date conversion against Meeus, the other windows and closing.
#include <cmath>
#include <string>
#include <vector>

#include "core/support/ChildProcesses.h"
#include "model/Form2.h"
#include "observations/Form21.h"
#include "observations/Form22.h"
#include "statistics/Form6.h"
#include "tools/Form16.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/StateBeforePress.h"

namespace {

TEST_F(Form10Test, LoadOpensThePlanWindowAndLoadsThePerturbationWindowsOnce) {
  Main.PlanetPerturbationCoefficients(1, 41) = 99;  // Mars, first term: file 1 replaces it
  Form10& form = openWindow();
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(ui::isFormLoaded<Form13>());
  EXPECT_TRUE(form13().Visible());
  EXPECT_FALSE(ui::isFormLoaded<Form21>());
  EXPECT_FALSE(ui::isFormLoaded<Form22>());
  EXPECT_NE(Main.PlanetPerturbationCoefficients(1, 41), 99);
  EXPECT_TRUE(form.Option1.Value());
  EXPECT_EQ(Main.SourceKind, "Tab");
  for (int i = 0; i <= 7; ++i) EXPECT_FALSE(form.Option9[i].Enabled()) << i;
  EXPECT_EQ(form.Label4.Caption(), "Масштаб = 60 млн.км/см");
  EXPECT_DOUBLE_EQ(Main.ImageScale, 3e10);
  EXPECT_EQ(form.Text5.Text(), "2451545");
  EXPECT_EQ(boxes.count(), 0);
}

// Choosing GREN opens \Obs\GREN4_G_100.txt, presets the observer, the date
// boxes (1,5 January of the file's first year) and the corrections.
TEST_F(Form10Test, ChoosingAnObservatoryOpensItsFile) {
  Form10& form = chooseGreenwich();
  EXPECT_EQ(Main.FilePath, programFile(kMarsFile).string());
  EXPECT_EQ(form.ObsFileState, 9);
  EXPECT_EQ(Main.TheoryName, "GREN");
  EXPECT_EQ(form.Text24.Text(), "0");
  EXPECT_EQ(form.Text25.Text(), "51,477");
  EXPECT_EQ(form.Text57.Text(), "100");
  EXPECT_EQ(form.Text4.Text(), "2003");
  EXPECT_EQ(form.Text16.Text(), "2003");
  EXPECT_EQ(form.Text14.Text(), "2004");
  EXPECT_EQ(form.Text5.Text(), "2452641");  // 2003 January 1.5
  EXPECT_EQ(form.Check15.Value() + form.Check16.Value() + form.Check17.Value(), 3);
  EXPECT_EQ(Main.StopFlag, 0);
  EXPECT_EQ(boxes.count(), 0);
}

// A missing observatory file is named as the program's folders hold it,
// with the way on; the folder of this machine is no part of the message.
// Following it, the file put into "Obs" and the observatory chosen anew
// (another, then this one), opens the file.
TEST_F(Form10Test, AMissingObservatoryFileIsNamed) {
  Form10& form = openWindow();
  click(form.Option2);
  type(form.Text1, "4");
  click(form.Option9[2]);  // PARI
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, observatoryFileNotFound("\\Obs\\PARI4_G_100.txt", "нет такого файла или папки"));
  EXPECT_EQ(boxes.last().title, "Celvan7");
  EXPECT_EQ(boxes.last().text.find(folder_.string()), std::string::npos);
  EXPECT_NE(form.ObsFileState, 9);

  std::filesystem::copy_file(programFile(kMarsFile), programFile("Obs/PARI4_G_100.txt"));
  click(form.Option9[1]);  // another first
  click(form.Option9[2]);  // then PARI again
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_EQ(form.ObsFileState, 9);
  EXPECT_EQ(Main.TheoryName, "PARI");
}

// An observatory chosen after a run over GREN's file, refused: its file is
// missing or its header short, or its typed code (also after PARI was
// refused) or "файл Obs №" names no file. The refusals leave Main, Stat and every window as they were, but
// for the option on view: an observatory whose file cannot be read stays
// on view, and "Начать", "Продолжить", "Сделать 1 шаг" and the plan's
// experiments are refused, naming its file and the way on, and change
// nothing; a box that names no file puts GREN back on view, whose file
// still runs. Either way GREN chosen (again) opens its file and runs.
TEST_F(Form10Test, AnObservatoryChoiceRefusedChangesNothingButTheOptionOnView) {
  const std::string notRead =
      "Файл обсерватории \"PARI\" \\Obs\\PARI4_G_100.txt не открыт: при ее выборе его не удалось прочитать.\r\n"
      "Файлы наблюдений лежат в папке Obs программы. Положите файл туда (или задайте другие \"объект №\", "
      "\"файл Obs №\") и выберите обсерваторию заново: другую, затем снова эту; или выберите другую обсерваторию.";
  struct Case {
    const char* name;
    std::string pariFile;  // "" for none
    const char* code;      // "иная Obs"
    const char* fileNumber;
    std::vector<int> options;  // clicked in turn, each refused
    std::string message;       // the start of the last one's
    int onView;
  };
  const Case cases[] = {
      {"file missing", "", "X", "100", {2}, "Не найден файл \\Obs\\PARI4_G_100.txt\r\n", 2},
      {"header short", "line 1\r\nline 2\r\n", "X", "100", {2}, "Не найден файл \\Obs\\PARI4_G_100.txt\r\n", 2},
      {"code out of the folder", "", "../X", "100", {2, 7}, "Введите правильно данные", 1},
      {"file number no number", "", "X", "1,5", {2}, "Введите правильно данные", 1},
  };
  Form10& form = prepareMarsRun();
  setTicked(form.Check4, true);  // "без анимации"
  // A run over every record of GREN's file, from the date it started from.
  const auto runOverGreenwich = [&form] {
    click(form.Command18);  // "JD = JD0"
    form.Text23.setText("");
    click(form.Command1);
    EXPECT_EQ(form.Text23.Text(), std::to_string(kMarsRecords));
    EXPECT_EQ(Main.TheoryName, "GREN");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runOverGreenwich();
    std::filesystem::remove(programFile("Obs/PARI4_G_100.txt"));
    if (!c.pariFile.empty()) writeFileBytes("Obs/PARI4_G_100.txt", c.pariFile);
    type(form.Text59, c.code);
    type(form.Text56, c.fileNumber);
    boxes.clear();

    const StateBeforePress before;
    for (int option : c.options) click(form.Option9[option]);
    ASSERT_EQ(boxes.count(), static_cast<int>(c.options.size()));
    EXPECT_EQ(boxes.last().text.rfind(c.message, 0), 0u) << boxes.last().text;
    EXPECT_EQ(before.changedBesidesTheChoiceOf(&form.Option9), "");
    EXPECT_TRUE(form.Option9[c.onView].Value());
    EXPECT_EQ(form.ObsFileState, 9);

    type(form.Text56, "100");
    if (c.onView == c.options.back()) {
      for (ui::CommandButton* run : {&form.Command1, &form.Command5, &form.Command6, &form.Command7}) {
        SCOPED_TRACE(run->Caption());
        boxes.clear();
        const StateBeforePress beforeTheRun;
        click(*run);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, notRead);
        EXPECT_EQ(beforeTheRun.changed(), "");
      }
      click(form.Option9[1]);  // GREN again
    }
    boxes.clear();
    runOverGreenwich();
    EXPECT_EQ(boxes.count(), 1) << "the note of the file's empty line";
  }
}

// A table whose workbook is not there is said at once, with its path, in
// both windows that read the tables, and no spreadsheet program starts for
// it (a start takes seconds); a start of a run on that table is refused
// with the same message.
TEST_F(Form10Test, AMissingTableIsSaidAtOnceWithoutStartingTheSpreadsheet) {
  std::filesystem::create_directories(programFile("Tab"));
  const std::string path = programFile("Tab/AlBattani.xls").string();
  Form10& observations = openWindow();
  Form16& eclipses = form16();
  click(eclipses.Option1);  // "таблиц"
  struct Case {
    const char* window;
    ui::OptionButton& table;
    ui::CommandButton& start;
    std::string message;
    const char* title;
  };
  const Case cases[] = {
      {"observations", observations.Option4[1], observations.Command1, "Не найдена таблица\r\n" + path, "Celvan6"},
      {"eclipses", eclipses.Option4[1], eclipses.Command1, "Не найден файл\r\n" + path, "Celvan7"},
  };
  const std::vector<pid_t> children = childProcesses();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    boxes.clear();
    click(c.table);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.message);
    EXPECT_EQ(boxes.last().title, c.title);
    click(c.start);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, c.message);
  }
  EXPECT_EQ(childProcesses(), children);
}

// Meeus, Astronomical Algorithms, 2nd ed., ch. 7: the Julian Day of dates
// in the Gregorian calendar (from 1582 October 15) and in the Julian one,
// both ways through the window's boxes.
TEST_F(Form10Test, DateConversionOfMeeusChapter7) {
  struct Row {
    const char* source;
    bool julianOnly;
    int year, month;
    double day, julianDay;
  };
  const Row rows[] = {
      {"Meeus ex. 7.a, Sputnik 1", false, 1957, 10, 4.81, 2436116.31},
      {"Meeus table 7, 2000 Jan 1.5", false, 2000, 1, 1.5, 2451545.0},
      {"Meeus table 7, 1987 Jun 19.5", false, 1987, 6, 19.5, 2446966.0},
      {"Meeus table 7, 1600 Dec 31", false, 1600, 12, 31.0, 2305812.5},
      {"Meeus ex. 7.b, 333 Jan 27.5", true, 333, 1, 27.5, 1842713.0},
      {"Meeus table 7, 837 Apr 10.3", true, 837, 4, 10.3, 2026871.8},
      {"Meeus table 7, -1000 Jul 12.5", true, -1000, 7, 12.5, 1356001.0},
      {"Meeus table 7, -4712 Jan 1.5", true, -4712, 1, 1.5, 0.0},
      {"Meeus ch. 7, last Julian day 1582 Oct 4", true, 1582, 10, 4.0, 2299159.5},
      {"Meeus ch. 7, first Gregorian day 1582 Oct 15", false, 1582, 10, 15.0, 2299160.5},
  };
  Form10& form = openWindow();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    click(row.julianOnly ? form.Option6 : form.Option5);
    type(form.Text4, std::to_string(row.year));
    type(form.Text3, std::to_string(row.month));
    type(form.Text2, Str(row.day));
    click(form.Command2);
    EXPECT_NEAR(shown(form.Text5), row.julianDay, 1e-4);
    type(form.Text4, "1");
    type(form.Text2, "1");
    click(form.Command3);
    EXPECT_EQ(form.Text4.Text(), std::to_string(row.year));
    EXPECT_EQ(form.Text3.Text(), std::to_string(row.month));
    EXPECT_NEAR(shown(form.Text2), row.day, 1e-6);
  }
  EXPECT_EQ(boxes.count(), 0);
}

// With the day starting at noon the same date is half a day later; day 32
// of January is shown back as 1 February; a box without a number is named.
TEST_F(Form10Test, DateBoxesCarryTheDayAndRefuseText) {
  Form10& form = openWindow();
  click(form.Option16);
  click(form.Command2);
  EXPECT_EQ(form.Text5.Text(), "2451545,5");
  click(form.Option15);
  type(form.Text2, "32");
  click(form.Command2);
  EXPECT_EQ(form.Text3.Text(), "2");
  EXPECT_EQ(form.Text2.Text(), "1");
  type(form.Text3, "январь");
  click(form.Command2);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Введите правильно дату: \"месяц\" - целое число");
  EXPECT_EQ(boxes.last().title, "Celvan7");
}

TEST_F(Form10Test, ButtonsShowTheOtherWindowsAndCloseTakesTheHelpersAlong) {
  Form10& form = chooseGreenwich();
  const struct {
    ui::CommandButton& button;
    int window;
  } cases[] = {{form.Command9, 13}, {form.Command16, 21}, {form.Command17, 22}, {form.Command11, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button.Caption());
    click(c.button);
    ASSERT_NE(ui::activeForm(), nullptr);
    EXPECT_EQ(ui::activeForm()->Number(), c.window);
  }
  const int file = Main.DataFileHandle;
  click(form.Command14);
  EXPECT_FALSE(ui::isFormLoaded<Form10>());
  EXPECT_FALSE(ui::isFormLoaded<Form13>());
  EXPECT_FALSE(ui::isFormLoaded<Form21>());
  EXPECT_FALSE(ui::isFormLoaded<Form22>());
  EXPECT_TRUE(ui::isFormLoaded<Form6>());
  EXPECT_THROW(EndOfFile(file), RuntimeError);  // the observatory file is closed
}

// A start without a source, or for the Earth, is refused with its message
// and runs nothing. A refusal reads no file: the next start is refused for
// what it lacks, not told to open a file again.
TEST_F(Form10Test, StartIsRefusedWithoutASourceOrForTheEarth) {
  Form10& form = openWindow();
  click(form.Command1);
  EXPECT_EQ(boxes.last().text, "Выберете имитатор");
  click(form.Option2);
  click(form.Command1);
  EXPECT_EQ(boxes.last().text, "Выберете обсерваторию");
  std::filesystem::copy_file(programFile(kMarsFile), programFile("Obs/GREN3_G_100.txt"));
  type(form.Text1, "3");
  click(form.Option9[1]);
  click(form.Command1);
  EXPECT_EQ(boxes.last().text, "Землю не наблюдали");
  EXPECT_EQ(boxes.last().title, "Celvan7.0");
  EXPECT_EQ(form.statistics.N, 0);
}

TEST_F(Form10Test, ExitUnloadsEveryWindow) {
  Form10& form = openWindow();
  form2();
  click(form.Command13);
  EXPECT_TRUE(ui::loadedForms().empty());
}

}  // namespace
