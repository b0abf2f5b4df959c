// The model window driven as a user drives it: its load and activation, the
// refusals of "Начать", a run from start to end, the same series whatever
// ran before, the plan's finite speed of gravity, stopping a run from inside
// its event pump, continuing it, stepping it, the scale and the exits.
#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "model/Form23.h"
#include "tests/windows/model/Form2Fixture.h"
#include "windows/support/StateBeforePress.h"

namespace {

TEST_F(Form2Test, LoadSetsTheInteractionDefaultsAndAReloadRestoresThem) {
  Form2& form = openModelWindow();
  EXPECT_EQ(Main.kodDX, 1);
  EXPECT_EQ(Main.kodPgr, 0);
  EXPECT_EQ(Main.PreciseEnergyFlag, 1);
  EXPECT_EQ(Main.N1, 1);
  EXPECT_EQ(Main.N2, 2);
  EXPECT_DOUBLE_EQ(Main.OverviewScale, 1.8e12);
  EXPECT_EQ(form.Text14.Text(), Str(Main.InitialDataJD));
  EXPECT_EQ(form.Text44.Text(), "1801");
  // Opening the window gives the orbit view 3e11 m per unit, as its label says.
  EXPECT_DOUBLE_EQ(Main.ImageScale, 3e11);
  EXPECT_EQ(form.Label1.Caption(), "Масштаб орбит = 300 млн. км/см");

  Main.kodDX = 3;
  Main.kodPgr = 5;
  click(form.Command8);  // "Закрыть форму"
  EXPECT_FALSE(ui::isFormLoaded<Form2>());
  EXPECT_TRUE(ui::isFormLoaded<Form1>());
  openModelWindow();
  EXPECT_EQ(Main.kodDX, 1);
  EXPECT_EQ(Main.kodPgr, 0);
}

TEST_F(Form2Test, ScaleBarSetsTheScaleOfTheOrbitView) {
  Form2& form = openModelWindow();
  ui::stepAsUser(form.HScroll1, 1);
  EXPECT_EQ(form.Label1.Caption(), "Масштаб = 310 млн.км/см");
  EXPECT_DOUBLE_EQ(Main.ImageScale, 3.1e11);
  ui::dragAsUser(form.HScroll1, 1);
  EXPECT_EQ(form.Label1.Caption(), "Масштаб = 0,1 млн.км/см");
}

// The refusal of an offset of the graphs beyond single precision, or of no
// number.
constexpr const char* kOffsetRefused =
    "Задайте правильно данные: \"dY, см\" - число от -3,40282346638529E+38 до 3,40282346638529E+38";

// The offset of the graphs "dY, см" is kept in single precision: the scale
// bar takes a number within it and refuses one beyond it, or no number,
// before anything is redrawn, keeping the offset it had.
TEST_F(Form2Test, ScaleBarTakesOnlyAnOffsetOfSinglePrecision) {
  Form2& form = openModelWindow();
  struct Case {
    const char* offset;
    float kept;  // PlotOffsetY afterwards
    bool refused;
  };
  for (const Case& c : {Case{"3,5", 3.5f, false}, Case{"1E+300", 3.5f, true}, Case{"-1E+39", 3.5f, true},
                        Case{"dY", 3.5f, true}, Case{"-3E+38", -3e38f, false}}) {
    SCOPED_TRACE(c.offset);
    boxes.clear();
    type(form.Text36, c.offset);
    ui::stepAsUser(form.HScroll1, 1);
    EXPECT_EQ(boxes.count(), c.refused ? 1 : 0);
    if (boxes.count() > 0) {
      EXPECT_EQ(boxes.last().text, kOffsetRefused);
    }
    EXPECT_EQ(Main.PlotOffsetY, c.kept);
  }
}

struct Refusal {
  const char* name;
  void (*prepare)(Form2&);
  std::string text;
  const char* title;
};
// Printed by its name in the test output, not as the bytes of the struct.
void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

// The start's refusal of a box: its message, the box and what it takes.
std::string named(const char* box, const char* takes) {
  return std::string("Задайте правильно данные: \"") + box + "\" - " + takes;
}
constexpr const char* kGraphScale = "число, по абсолютной величине не меньше 1E-06";
constexpr const char* kSearchHalfWidth = "число больше 0 и меньше 90";

constexpr const char* kStepBeyondTheCalendar =
    "Шаг решения слишком велик: первый же шаг от начальной даты уводит расчет за пределы календаря программы. "
    "Задайте шаг меньше.";

constexpr const char* kTooManyRecords =
    "Расчет до этого года даст в файле серии больше записей, чем можно записать в ее заголовок. Задайте год ближе "
    "к году начала (1801) в поле \"эксперимент закончить в ... году\".";
constexpr const char* kTooManyRecordsWithTheEnergyCheck =
    "Расчет до этого года даст в файле серии больше записей, чем можно записать в ее заголовок. Задайте год ближе "
    "к году начала (1801) в поле \"эксперимент закончить в ... году\", больший шаг в поле \"Шаг решения, с\" или "
    "больше шагов в поле \"с выводом через ... шагов\" (с \"dEsys, dMsys, %\" записи идут с каждым выводом).";

// A scale of the time axis typed, with "X, тыс.км" drawn against the time.
void typeDrawnTimeScale(Form2& f, const char* scale) {
  ui::typeAsUser(f.Text9, scale);
  ui::clickAsUser(f.Check5);
}

class Form2Refusal : public Form2Test, public ::testing::WithParamInterface<Refusal> {};

// "Начать" refuses what cannot run with its message, the run loop is not
// entered, and nothing changes: neither Main nor Stat nor a box of the
// window.
TEST_P(Form2Refusal, StartShowsTheMessageAndChangesNothing) {
  Form2& form = openModelWindow();
  GetParam().prepare(form);
  Main.StartTimer = -1;
  const StateBeforePress before({&form});
  click(form.Command1);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, GetParam().text);
  EXPECT_EQ(boxes.last().title, GetParam().title);
  EXPECT_EQ(Main.StartTimer, -1) << "the run did not start";
  EXPECT_EQ(before.changed(), "");
}

// The imitator chosen with its theory.
void chooseImitator(Form2& f, ui::OptionButton& theory) {
  ui::clickAsUser(f.Option4);
  ui::clickAsUser(theory);
}

// Retardation by the stored traces (DX3), set on the options window.
void retardByStoredTraces() {
  Form23& options = form23();
  ui::clickAsUser(options.Option11);
  ui::clickAsUser(options.Command1);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Form2Refusal,
    ::testing::Values(
        Refusal{"ObjectBeyond10", [](Form2& f) { ui::typeAsUser(f.Text13, "11"); },
                "номер объекта должен быть от 0 до 10", "Celvan7.0"},
        Refusal{"ObjectWithAFraction", [](Form2& f) { ui::typeAsUser(f.Text13, "3,5"); },
                named("Найти показатели планеты №", "целое число"), "Celvan7"},
        Refusal{"RelativisticWithoutFiniteSpeed", [](Form2& f) { ui::clickAsUser(f.Option8); },
                "Надо задать скорость гравитации", "Celvan7mmm"},
        Refusal{"SpeedOfGravityZero", [](Form2& f) { ui::typeAsUser(f.Text35, "0"); },
                "Скорость гравитации не может быть равна нулю", "Celvan7mmm"},
        Refusal{"SunAsFollowedPlanet", [](Form2& f) { ui::typeAsUser(f.Text13, "0"); },
                "Номер планеты для вычисления параметров должен быть от 1 до 10", "Celvan7"},
        Refusal{"StepZero", [](Form2& f) { ui::typeAsUser(f.Text38, "0"); },
                named("Шаг решения, с", "число больше 0"), "Celvan7"},
        Refusal{"StepNegative", [](Form2& f) { ui::typeAsUser(f.Text38, "-3600"); },
                named("Шаг решения, с", "число больше 0"), "Celvan7"},
        Refusal{"StepDivisorZero", [](Form2& f) { ui::typeAsUser(f.Text39, "0"); },
                named("/", "целое число от 1 до 32767"), "Celvan7"},
        Refusal{"StepNotANumber", [](Form2& f) { ui::typeAsUser(f.Text38, "час"); },
                named("Шаг решения, с", "число больше 0"), "Celvan7"},
        // A step whose first step from the start date (JD 2378497, 1801)
        // carries the date beyond the Julian Day numbers of 32 bits the
        // calendar names: from about 1,85416E+14 s (2^31 - 2378497 days) on,
        // up to one that takes the bodies out of the numbers.
        Refusal{"StepJustBeyondTheCalendar", [](Form2& f) { ui::typeAsUser(f.Text38, "185400000000000"); },
                kStepBeyondTheCalendar, "Celvan7"},
        Refusal{"StepJustBeyondTheCalendarWithAnExponent", [](Form2& f) { ui::typeAsUser(f.Text38, "1,854E+14"); },
                kStepBeyondTheCalendar, "Celvan7"},
        Refusal{"StepOf2To31Days", [](Form2& f) { ui::typeAsUser(f.Text38, "185542587187200"); },
                kStepBeyondTheCalendar, "Celvan7"},
        Refusal{"StepBeyondTheCalendar", [](Form2& f) { ui::typeAsUser(f.Text38, "1E+15"); }, kStepBeyondTheCalendar,
                "Celvan7"},
        Refusal{"StepBeyondNumbers", [](Form2& f) { ui::typeAsUser(f.Text38, "1E+308"); }, kStepBeyondTheCalendar,
                "Celvan7"},
        // The scales of the graphs, which the run divides by.
        Refusal{"AngleScaleZero", [](Form2& f) { ui::typeAsUser(f.Text5, "0"); },
                named("MdAlfa, сек/см", kGraphScale), "Celvan7"},
        Refusal{"AngleScaleBeyondNumbers", [](Form2& f) { ui::typeAsUser(f.Text5, "1E-320"); },
                named("MdAlfa, сек/см", kGraphScale), "Celvan7"},
        Refusal{"DistanceScaleZero", [](Form2& f) { ui::typeAsUser(f.Text21, "0"); },
                named("Mx, тыс.км/см", kGraphScale), "Celvan7"},
        Refusal{"TimeScaleZero", [](Form2& f) { typeDrawnTimeScale(f, "0"); },
                named("MT, лет/см", kGraphScale), "Celvan7"},
        Refusal{"TimeScaleTiny", [](Form2& f) { typeDrawnTimeScale(f, "1E-300"); },
                named("MT, лет/см", kGraphScale), "Celvan7"},
        Refusal{"TimeScaleJustBelowItsRange", [](Form2& f) { typeDrawnTimeScale(f, "-0,00000099"); },
                named("MT, лет/см", kGraphScale), "Celvan7"},
        // The exponent of the law: from 0 (below it the attraction grows
        // with the distance) to 20 (beyond it the powers of the distances
        // leave the numbers).
        Refusal{"ExponentBeyondNumbers", [](Form2& f) { ui::typeAsUser(f.Text45, "1E+308"); },
                named("F=G*m*M/R^", "число от 0 до 20"), "Celvan7"},
        Refusal{"ExponentJustBeyondItsRange", [](Form2& f) { ui::typeAsUser(f.Text45, "20,000001"); },
                named("F=G*m*M/R^", "число от 0 до 20"), "Celvan7"},
        Refusal{"ExponentJustBelowItsRange", [](Form2& f) { ui::typeAsUser(f.Text45, "-0,000001"); },
                named("F=G*m*M/R^", "число от 0 до 20"), "Celvan7"},
        // Boxes that are no numbers, wherever the start reads them.
        Refusal{"OutputStepsNotANumber", [](Form2& f) { ui::typeAsUser(f.Text37, "x"); },
                named("с выводом через ... шагов", "целое число от -32768 до 32767"), "Celvan7"},
        Refusal{"OutputStepsBeyond16Bits", [](Form2& f) { ui::typeAsUser(f.Text37, "32768"); },
                named("с выводом через ... шагов", "целое число от -32768 до 32767"), "Celvan7"},
        Refusal{"ExponentNotANumber", [](Form2& f) { ui::typeAsUser(f.Text45, "два"); },
                named("F=G*m*M/R^", "число от 0 до 20"), "Celvan7"},
        Refusal{"SpeedOfGravityNotANumber", [](Form2& f) { ui::typeAsUser(f.Text35, ""); },
                named("Vgr=Vsv *", "число"), "Celvan7"},
        Refusal{"ExperimentNotANumber", [](Form2& f) { ui::typeAsUser(f.Text8, "x"); },
                named("Записать параметры орбиты в файл", "целое число от -32768 до 32767"), "Celvan7"},
        Refusal{"EndYearNotANumber", [](Form2& f) { ui::typeAsUser(f.Text40, "год"); },
                named("эксперимент закончить в ... году", "целое число"), "Celvan7"},
        // The half-width of the search windows, degrees: above 0 (a window
        // of no width is never met) and below a quarter turn (the windows
        // of the perihelion and the aphelion would leave no gap between).
        Refusal{"SearchWindowNotANumber", [](Form2& f) { ui::typeAsUser(f.Text17, "1,,5"); },
                named("при +/- Alfa, град=", kSearchHalfWidth), "Celvan7"},
        Refusal{"SearchWindowBeyondNumbers", [](Form2& f) { ui::typeAsUser(f.Text17, "1E+308"); },
                named("при +/- Alfa, град=", kSearchHalfWidth), "Celvan7"},
        Refusal{"SearchWindowOfAQuarterTurn", [](Form2& f) { ui::typeAsUser(f.Text17, "90"); },
                named("при +/- Alfa, град=", kSearchHalfWidth), "Celvan7"},
        Refusal{"SearchWindowOfNoWidth", [](Form2& f) { ui::typeAsUser(f.Text17, "0"); },
                named("при +/- Alfa, град=", kSearchHalfWidth), "Celvan7"},
        Refusal{"SearchWindowNegative", [](Form2& f) { ui::typeAsUser(f.Text17, "-1E+308"); },
                named("при +/- Alfa, град=", kSearchHalfWidth), "Celvan7"},
        // "dY, см" is kept in single precision.
        Refusal{"GraphOffsetBeyondSinglePrecision", [](Form2& f) { ui::typeAsUser(f.Text36, "1E+300"); },
                kOffsetRefused, "Celvan7"},
        // The records the Earth's series expects from 1801 on, three a
        // revolution (or 1.1 an output pass with "dEsys, dMsys, %"), must
        // fit the 32 bits of its count line: to the year 2^31 - 1 they are
        // about 6,4E+9, to -2^31 about -6,4E+9; with the energy check, a
        // step of 1 s and 1000 steps a pass, to the year 100000 about
        // 3,4E+9, where three a revolution would be 294591.
        Refusal{"EndYearBeyondTheRecordsOfASeries",
                [](Form2& f) {
                  ui::typeAsUser(f.Text13, "3");
                  ui::typeAsUser(f.Text40, "2147483647");
                },
                kTooManyRecords, "Celvan7"},
        Refusal{"EndYearBeforeTheRecordsOfASeries",
                [](Form2& f) {
                  ui::typeAsUser(f.Text13, "3");
                  ui::clickAsUser(f.Option2);  // "Назад": the end year lies ahead
                  ui::typeAsUser(f.Text40, "-2147483648");
                },
                kTooManyRecords, "Celvan7"},
        Refusal{"OneSecondStepWithTheEnergyCheckBeyondTheRecordsOfASeries",
                [](Form2& f) {
                  ui::typeAsUser(f.Text13, "3");
                  ui::typeAsUser(f.Text40, "100000");
                  ui::typeAsUser(f.Text38, "1");
                  ui::clickAsUser(f.Check12);
                },
                kTooManyRecordsWithTheEnergyCheck, "Celvan7"},
        // Five light-hours of traces at 1e-12 of the speed of light, an hour
        // apart: 5e12 records, beyond their table of 32767.
        Refusal{"TracesOfDX3BeyondTheirTable",
                [](Form2& f) {
                  retardByStoredTraces();
                  ui::typeAsUser(f.Text35, "1E-12");
                },
                "Задайте правильно данные", "Celvan7"},
        Refusal{"ImitatorNew0OfObject10",
                [](Form2& f) {
                  chooseImitator(f, f.Option5);
                  ui::typeAsUser(f.Text13, "10");
                },
                "     В имитаторах New0 и JPL0 не может быть номер объекта 0 или 10\r\n"
                "и не может быть задано на форме 1 отдельно движение Луны и Земли",
                "Celvan7"},
        Refusal{"ImitatorJPL2OfObject10WithoutTheMoon",
                [](Form2& f) {
                  chooseImitator(f, f.Option6);
                  ui::typeAsUser(f.Text13, "10");
                },
                "     В имитаторе JPL2 объектом 10 может быть только Луна\r\n"
                "(если надо то задайте на форме 1 отдельно движение Луны и Земли)",
                "Celvan7"}),
    [](const auto& info) { return std::string(info.param.name); });

// A step whose first step from the start date stays on a Julian Day number
// of 32 bits runs: one step forward of 185000000000000 s (2141203703,7
// days), and backward one of 2^31 days, which forward would leave the
// calendar; each ends at its end year after that step, with its date named.
TEST_F(Form2Test, AStepThatKeepsTheDateInTheCalendarRuns) {
  struct Case {
    const char* step;
    bool backward;
    double days;
  };
  for (const Case& c :
       {Case{"185000000000000", false, 2141203703.7037037}, Case{"185542587187200", true, -2147483648.0}}) {
    SCOPED_TRACE(c.step);
    Form2& form = openModelWindow();
    endInStartYear(form);
    if (c.backward) click(form.Option2);
    type(form.Text38, c.step);
    boxes.clear();
    click(form.Command1);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_NEAR(Main.JD, Main.InitialDataJD + c.days, 1e-3);
    EXPECT_EQ(Main.DateErrorFlag, 0);
    form.Unload();
  }
}

// A year of the default model from the start-up window's initial data
// (1801): Mercury, followed from the Sun, passes its perihelion four times;
// the series file of experiment 1 gets its header, records from the third
// passage on and the true count.
TEST_F(Form2Test, DefaultRunOfOneYearFollowsMercuryAndWritesItsSeries) {
  Form2& form = openModelWindow();
  endInStartYear(form);
  click(form.Check20);
  click(form.Command1);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  // From 1801 January 1.5 to the start of 1802, ended by the run itself.
  EXPECT_EQ(Main.CalendarYear, 1802);
  EXPECT_NEAR(Main.ElapsedTime / 86400, 364.5, 1.0 / 24);
  EXPECT_EQ(form.Text34.Text(), "4");
  // Mercury's period from the crossings of longitude 0, days.
  EXPECT_NEAR(CDbl(form.Text49.Text()), 87.97, 0.1);
  const std::string series = fileBytes("Plan0/Txt1/Celvan1Ras1.txt");
  ASSERT_FALSE(series.empty());
  EXPECT_EQ(Main.TheoryName, "КЛАССИКА   SER0");
  EXPECT_EQ(Main.PlanNumber, 0);
}

// A run writes the same series whatever ran before it in the program: the
// JPL0 imitator, the model, and the model with a finite speed of gravity
// and the retarded trace DX2 (as the plan's runs make it), each once in a
// freshly started program and once after a model run to 1802. That run
// leaves Mercury on the other side of the ecliptic from where it starts, and
// the bodies with the accelerations of its last step; the next run takes its
// side from its own start positions (else its first step counts a node) and
// starts its retarded traces with no accelerations of a last step, as the
// first run of the program does.
TEST_F(Form2Test, ARunWritesTheSameSeriesWhateverRanBeforeIt) {
  std::filesystem::create_directory(ProgramFolder() + "/JPL");
  const auto run = [this](ui::OptionButton Form2::*kind, const char* endYear, const std::string& series) {
    Form2& form = form2();
    click(form.*kind);
    type(form.Text40, endYear);
    click(form.Command1);
    const std::string bytes = fileBytes(series);
    return bytes.substr(bytes.find("\r\n"));  // without the title, which holds the day of the run
  };
  const auto retardedTraceDX2 = [](Form2& form) {
    click(form.Check13);  // "Vgr=Vsv *" 2
    type(form.Text35, "2");
    click(form.Command9);
    click(form23().Option10);  // DX2
    click(form23().Command1);
  };
  const struct {
    const char* name;
    ui::OptionButton Form2::*kind;
    const char* series;
    std::function<void(Form2&)> choose;
    const char* endYear;  // late enough for the series to show a difference
  } cases[] = {
      {"imitator", &Form2::Option4, "JPL/Celvan1Nab.txt", {}, "1805"},
      {"model", &Form2::Option3, "Plan0/Txt1/Celvan1Ras1.txt", {}, "1805"},
      {"model with DX2", &Form2::Option3, "Plan0/Txt1/Celvan1Ras1.txt", retardedTraceDX2, "1811"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::unloadAllForms();
    resetSharedState();
    form1().Show();
    Form2& form = openModelWindow();
    click(form.Check20);
    if (c.choose) c.choose(form);
    const std::string fresh = run(c.kind, c.endYear, c.series);
    run(&Form2::Option3, "1802", "Plan0/Txt1/Celvan1Ras1.txt");
    ASSERT_LT(Main.Z[1] * Main.Z0[1], 0) << "the run before ends on the other side of the ecliptic";
    EXPECT_EQ(run(c.kind, c.endYear, c.series), fresh);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  }
}

// A run with the exponent 0, an attraction that does not fall off with
// distance, carries the bodies far beyond the orbit view and the overview:
// their marks are left out there, and the run goes to its end year. The
// next "Начать", with nothing changed, which draws the bodies where they
// stand, runs again; with the law of Newton back the run of the year goes
// as from a fresh window. So does a run whose steps were far longer than
// the orbits.
TEST_F(Form2Test, WhereARunLeftTheBodiesDoesNotRefuseTheNextStart) {
  Form2& form = openModelWindow();
  endInStartYear(form);
  type(form.Text45, "0");
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    boxes.clear();
    click(form.Command1);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_EQ(Main.CalendarYear, 1802);
    EXPECT_FALSE(form.Picture2.places(Main.X[1] / Main.OverviewScale, Main.Y[1] / Main.OverviewScale))
        << "Mercury beyond what the overview can place";
  }
  type(form.Text38, "1E+12");
  type(form.Text45, "2");
  boxes.clear();
  click(form.Command1);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  type(form.Text38, "3600");
  click(form.Command1);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_EQ(form.Text34.Text(), "4");
  EXPECT_NEAR(CDbl(form.Text49.Text()), 87.97, 0.1);
}

// The exponent of the law at either edge of its range runs the year.
TEST_F(Form2Test, ExponentsAtTheEdgesOfTheirRangeRun) {
  for (const char* exponent : {"0", "20"}) {
    SCOPED_TRACE(exponent);
    Form2& form = runTheStartYearWith(&Form2::Text45, exponent);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_EQ(Main.CalendarYear, 1802);
    form.Unload();
  }
}

// Every graph drawn, each scale of the graphs at the edge of its range
// (a millionth of its unit per picture unit, either way): the points of a
// year fall millions of pictures off and are left out, and the run goes
// on to write the series, and show the revolutions and the period, of the
// same run with the default scales.
TEST_F(Form2Test, GraphScalesAtTheEdgeOfTheirRangeRunAsTheDefaultScales) {
  struct Outcome {
    std::string series, revolutions, period;
    int messages = 0;
  };
  const auto runOfTheYear = [this](ui::TextBox Form2::*scale, const char* typed) {
    ui::unloadAllForms();
    resetSharedState();
    form1().Show();
    Form2& form = openModelWindow();
    endInStartYear(form);
    click(form.Check20);  // the series
    for (ui::CheckBox* graph : {&form.Check5, &form.Check6, &form.Check7, &form.Check8, &form.Check9, &form.Check10,
                                &form.Check11, &form.Check15, &form.Check16, &form.Check12})
      click(*graph);
    if (scale != nullptr) type(form.*scale, typed);
    boxes.clear();
    click(form.Command1);
    const std::string bytes = fileBytes("Plan0/Txt1/Celvan1Ras1.txt");
    return Outcome{bytes.substr(bytes.find("\r\n")), form.Text34.Text(), form.Text49.Text(), boxes.count()};
  };
  const Outcome byDefault = runOfTheYear(nullptr, "");
  ASSERT_EQ(byDefault.messages, 0);
  ASSERT_EQ(byDefault.revolutions, "4");
  struct Case {
    ui::TextBox Form2::*scale;
    const char* typed;
  };
  for (const Case& c :
       {Case{&Form2::Text9, "0,000001"}, Case{&Form2::Text9, "-0,000001"}, Case{&Form2::Text5, "0,000001"},
        Case{&Form2::Text21, "0,000001"}, Case{&Form2::Text21, "-0,000001"}}) {
    SCOPED_TRACE(c.typed);
    const Outcome atTheEdge = runOfTheYear(c.scale, c.typed);
    EXPECT_EQ(atTheEdge.messages, 0);
    EXPECT_EQ(atTheEdge.revolutions, byDefault.revolutions);
    EXPECT_EQ(atTheEdge.period, byDefault.period);
    EXPECT_TRUE(atTheEdge.series == byDefault.series);
  }
}

// An experiment of a plan runs with a finite speed of gravity: the start
// ticks "Vgr=Vsv *" and writes the series into the plan's folder; the end
// of the run leaves no plan number.
TEST_F(Form2Test, PlanExperimentRunsWithAFiniteSpeedOfGravity) {
  Form2& form = openModelWindow();
  endInStartYear(form);
  click(form.Check20);
  ASSERT_EQ(form.Check13.Value(), 0);
  Main.PlanNumber = 1;
  form.Text53.setText(TimeText());  // the plan window's trigger
  EXPECT_EQ(form.Check13.Value(), 1);
  EXPECT_EQ(Main.FiniteVgrFlag, 1);
  EXPECT_TRUE(programFileExists("Plan1/Txt1/Celvan1Ras1.txt"));
  EXPECT_EQ(Main.PlanNumber, 0);
}

// A plan number left by a plan file or the weights window does not make a
// run started by hand a plan experiment's: the user's "Vgr=Vsv *" stands.
TEST_F(Form2Test, ARunByHandKeepsTheUsersChoiceOfTheSpeedOfGravity) {
  Form2& form = openModelWindow();
  endInStartYear(form);
  ASSERT_EQ(form.Check13.Value(), 0);
  Main.PlanNumber = 1;
  click(form.Command1);
  EXPECT_EQ(form.Check13.Value(), 0);
  EXPECT_EQ(Main.FiniteVgrFlag, 0);
}

// "Остановить" pressed while the run lets events run ends it at the next
// output pass; "NC0 шагов" makes exactly NC0 steps in the direction of the
// run; "Продолжить" with "Назад" reverses the velocities and runs back, so
// that the bodies return to their start; pressed again it goes on
// backwards without reversing them a second time.
TEST_F(Form2Test, StopStepAndContinueBackwards) {
  Form2& form = runTenHoursAndStop();
  EXPECT_DOUBLE_EQ(Main.ElapsedTime, 10 * 3600.0);

  click(form.Option2);   // "Назад"
  click(form.Command2);  // "NC0 шагов": the direction is not looked at
  EXPECT_DOUBLE_EQ(Main.ElapsedTime, 20 * 3600.0);
  EXPECT_EQ(Main.TimeDirection, 1);

  pressAtNextPass(form.Command4);
  click(form.Command5);  // "Продолжить": back for two output passes
  EXPECT_EQ(Main.TimeDirection, -1);
  EXPECT_DOUBLE_EQ(Main.ElapsedTime, 0.0);
  for (int c = 0; c < 3; ++c) {
    const double start[3] = {Main.X0[1], Main.Y0[1], Main.Z0[1]};
    const double startVelocity[3] = {Main.VX0[1], Main.VY0[1], Main.VZ0[1]};
    EXPECT_NEAR(Main.StateVector[1 + 11 * c], start[c], 1000.0) << "Mercury back at its start";
    EXPECT_NEAR(Main.StateVector[34 + 11 * c], -startVelocity[c], 1e-3) << "with its velocity reversed";
  }

  pressAtNextPass(form.Command4);
  click(form.Command5);  // again "Назад": no second reversal
  EXPECT_DOUBLE_EQ(Main.ElapsedTime, -20 * 3600.0);
  EXPECT_GT(Main.StateVector[34] * -Main.VX0[1] + Main.StateVector[45] * -Main.VY0[1], 0.0)
      << "Mercury still moves backwards along its orbit";
}

// "Продолжить" and "NC0 шагов" go on with the numbers the run reads again
// at its output passes: a box that holds what "Начать" refuses is refused
// before the run moves, naming the box as "Начать" names it, and changes
// nothing; so is a step that would carry the date from where the run
// stands beyond the calendar. Mended, the run goes on.
TEST_F(Form2Test, GoingOnRefusesWhatTheStartRefuses) {
  Form2& form = runTenHoursAndStop();
  ASSERT_DOUBLE_EQ(Main.ElapsedTime, 10 * 3600.0);
  struct Case {
    ui::TextBox Form2::*box;
    const char* typed;
    std::string message;
  };
  const Case cases[] = {
      {&Form2::Text38, "час", named("Шаг решения, с", "число больше 0")},
      {&Form2::Text38, "0", named("Шаг решения, с", "число больше 0")},
      {&Form2::Text38, "1E+15", kStepBeyondTheCalendar},
      {&Form2::Text37, "", named("с выводом через ... шагов", "целое число от -32768 до 32767")},
      {&Form2::Text39, "0", named("/", "целое число от 1 до 32767")},
      {&Form2::Text9, "0,00000099", named("MT, лет/см", kGraphScale)},
      {&Form2::Text5, "1e-320", named("MdAlfa, сек/см", kGraphScale)},
      {&Form2::Text21, "nan", named("Mx, тыс.км/см", kGraphScale)},
      {&Form2::Text36, "1e308", kOffsetRefused},
      {&Form2::Text8, "abc", named("Записать параметры орбиты в файл", "целое число от -32768 до 32767")},
  };
  for (const Case& c : cases) {
    ui::TextBox& box = form.*c.box;
    const std::string good = box.Text();
    type(box, c.typed);
    for (ui::CommandButton* press : {&form.Command5, &form.Command2}) {
      SCOPED_TRACE(testing::Message() << c.typed << " " << press->Caption());
      boxes.clear();
      const StateBeforePress before({&form});
      click(*press);
      ASSERT_EQ(boxes.count(), 1);
      EXPECT_EQ(boxes.last().text, c.message);
      EXPECT_EQ(boxes.last().title, "Celvan7");
      EXPECT_EQ(before.changed(), "");
    }
    type(box, good);
  }
  boxes.clear();
  click(form.Command2);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  EXPECT_DOUBLE_EQ(Main.ElapsedTime, 20 * 3600.0);
}

// Search windows from half a degree (more than Mercury's hourly step along
// its orbit) to almost a quarter turn either side find each of Mercury's
// four perihelion passages of the year (a period of 88 days).
TEST_F(Form2Test, SearchWindowsWithinTheirRangeFindEveryPassage) {
  for (const char* halfWidth : {"0,5", "45", "89"}) {
    SCOPED_TRACE(halfWidth);
    Form2& form = runTheStartYearWith(&Form2::Text17, halfWidth);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    EXPECT_EQ(Main.CalendarYear, 1802);
    EXPECT_EQ(form.Text34.Text(), "4");
    form.Unload();
  }
}

// "Закрыть форму" pressed while a run lets events run: the run ends with
// its window at that output pass, the start-up window stays.
TEST_F(Form2Test, ClosingTheWindowDuringARunEndsTheRun) {
  Form2& form = openModelWindow();
  click(form.Check14);  // no end year: only the closing ends the run
  type(form.Text37, "10");
  pressAtNextPass(form.Command8);
  click(form.Command1);
  EXPECT_FALSE(ui::isFormLoaded<Form2>());
  EXPECT_TRUE(ui::isFormLoaded<Form1>());
  EXPECT_LE(Main.ElapsedTime, 20 * 3600.0);
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Form2Test, ExitUnloadsEveryWindow) {
  Form2& form = openModelWindow();
  click(form.Command6);
  EXPECT_EQ(ui::loadedFormCount(), 0);
}

}  // namespace
