#pragma once
// Form10, "Обработка первичных данных наблюдений": the observation window.
//
// It takes observed places of one body from an observatory file ("Obs") or
// from the tables of an ancient astronomer ("Tab"), computes for every epoch
// where the chosen theory puts the body as the observer sees it (the chain
// of science/reduction), compares the two, filters, counts and plots
// the deviations, writes the report files and keeps the mean and
// root-mean-square deviations that the plans over observations read.
//
// The window keeps its own working values: the calendar and the hour at
// which the day starts for a run, the scales, the pause, the filter limit,
// the counters, sums and histogram of a run. Of the shared state it writes
// only what the reduction chain and the other windows read from it (the
// object, the observer, the epoch, the years of the data, the run gate, and
// the per-experiment statistics), so a paused model run keeps its speed of
// gravity, its state vector and its scales.
//
// The handlers live in files by theme:
//   Form10.cpp            design-time captions and defaults, handler wiring, accessor
//   Form10Layout.cpp      where the controls stand
//   Form10Load.cpp        Form_Load, Form_Activate, triggers, other windows, closing, exit
//   Form10Sources.cpp     "Tab"/"Obs", the observatories, the theory of the planet's orbit
//   Form10Tables.cpp      the table buttons, the table's workbook, ReadAncientTable
//   Form10Dates.cpp       "DMY->JD", "JD->DMY", "JD = JD0", the date of an epoch
//   Form10Start.cpp       ReadObservationInputs, "Начать", "Остановить", "Продолжить", "Сделать 1 шаг"
//   Form10Loop.cpp        ReduceObservations, one pass per epoch
//   Form10Deviations.cpp  deviations, filter, histogram, statistics of a pass
//   Form10Pictures.cpp    the two views, the result picture, its scroll bars
//   Form10Horizon.cpp     ShowHorizonView, the visibility test
//   Form10Reports.cpp     the report files and "++Статистика"
//   Form10PlanSummary.cpp the plan summary, its regression and factor plots
//   Form10PlanRuns.cpp    "Выполнить эксперименты с": the experiments of the plan
//   Form10PlanChecks.cpp  the start, levels and factors checked before them
//   Form10PlanWindow.cpp  what the plan window reads and shows on this window
//   Form10DuringRun.cpp   what each control does while the window's run goes
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/observations/AncientTables.h"
#include "core/observations/HeldTableWorkbook.h"
#include "core/observations/ObservationFiles.h"
#include "core/observations/Observatories.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/StepWrites.h"
#include "core/runtime/TextFile.h"
#include "core/spreadsheet/Spreadsheet.h"
#include "core/stat/PlanState.h"
#include "core/state/OwnWork.h"
#include "core/state/PausedRun.h"
#include "core/state/SharedState.h"
#include "observations/Form10PassWrites.h"
#include "science/reduction/DeviationStatistics.h"
#include "science/reduction/Reduction.h"
#include "ui/ControlsOfARun.h"
#include "ui/FormsRuntime.h"
#include "ui/KeptBeforeRun.h"
#include "ui/MovingMarks.h"

// General precession, arc seconds per Julian century: the precession rate
// of the plan template.
inline constexpr double kTemplatePrecessionRate = 5029;

class Form10 : public ui::Form {
 public:
  Form10();

  // --- Source of the observed places ---
  ui::Frame Frame1{this};            // "данные"
  ui::OptionButton Option1{this};    // "Tab"
  ui::OptionButton Option2{this};    // "Obs"
  ui::Frame Frame2{this};            // "Tab"
  ui::ControlArray<ui::OptionButton> Option4{this, 0, 10};  // ancient tables; 0 = none
  ui::CheckBox Check19{this};        // "+/-прецесс Tab*"
  ui::Label spreadsheetStartLine{this};  // says so while the spreadsheet starts
  ui::Frame Frame3{this};            // "Obs"
  ui::ControlArray<ui::OptionButton> Option9{this, 0, observatories::kOther};  // observatories; 0 = none
  ui::TextBox Text59{this};          // "иная Obs" code
  ui::TextBox Text56{this};          // "файл Obs №"
  ui::CheckBox Check3{this};         // "+Good File Obs"
  ui::TextBox Text1{this};           // "объект №"
  ui::TextBox Text24{this};          // "ObsL, град"
  ui::TextBox Text25{this};          // "ObsB, град"
  ui::TextBox Text16{this};          // first year of the file ("Obs")
  ui::TextBox Text14{this};          // last year of the file ("...")

  // --- Theories ---
  ui::Frame Frame5{this};            // "параметры орбит планет (p)"
  ui::OptionButton Option10{this};   // "План"
  ui::OptionButton Option11{this};   // "JPL0"
  ui::OptionButton Option12{this};   // "Ser0"
  ui::Frame Frame6{this};            // "параметры в эпохе"
  ui::OptionButton Option13{this};   // "J2000"
  ui::OptionButton Option14{this};   // "JD"
  ui::Frame Frame10{this};           // "когда Земля (z) и Луна (l) по"
  ui::OptionButton Option19{this};   // "JPL0"
  ui::OptionButton Option20{this};   // "Ser0"
  ui::OptionButton Option21{this};   // "Ser0+"
  ui::CheckBox Check31{this};        // "+dLzl"
  ui::CheckBox Check27{this};        // "+dLp"
  ui::TextBox Text47{this};          // "Прецессия, сек"

  // --- Corrections of the reduction chain ---
  ui::CheckBox Check15{this};        // "Аберр. ис."
  ui::CheckBox Check16{this};        // "Аберр. пр."
  ui::CheckBox Check24{this};        // "Параллакс"
  ui::CheckBox Check23{this};        // "Рефракция"
  ui::CheckBox Check17{this};        // "Нутация"
  ui::CheckBox Check18{this};        // "Аберрация" (plot of the aberration shifts)

  // --- Date ---
  ui::TextBox Text2{this};           // day with fraction  } "DMY"
  ui::TextBox Text3{this};           // month              }
  ui::TextBox Text4{this};           // year               }
  ui::TextBox Text5{this};           // "JD"
  ui::Frame Frame4{this};            // "календарь"
  ui::OptionButton Option5{this};    // "Григорианский"
  ui::OptionButton Option6{this};    // "Юлианский "
  ui::OptionButton Option7{this};    // "Египетский"
  ui::Frame Frame7{this};            // "время от"
  ui::OptionButton Option15{this};   // "0"
  ui::OptionButton Option16{this};   // "12   часов"
  ui::CommandButton Command2{this};  // "DMY->JD"
  ui::CommandButton Command3{this};  // "JD->DMY"
  ui::CommandButton Command18{this}; // "JD = JD0"
  ui::TextBox Text65{this};          // "до" (last year processed)
  ui::TextBox Text58{this};          // civil date and time of the epoch

  // --- Run ---
  ui::CommandButton Command1{this};  // "Начать"
  ui::CommandButton Command4{this};  // "Остановить"
  ui::CommandButton Command5{this};  // "Продолжить"
  ui::CommandButton Command6{this};  // "Сделать 1 шаг"
  ui::TextBox Text18{this};          // "шаг Tab, дни"
  ui::CheckBox Check28{this};        // "пауза"
  ui::TextBox Text17{this};          // pause, ms
  ui::CheckBox Check4{this};         // "без анимации"
  ui::CheckBox Check13{this};        // "+File Отладка"
  ui::CheckBox Check29{this};        // "+Видимость"
  ui::TextBox Text46{this};          // "когда Hpl>"
  ui::CheckBox Check25{this};        // "++Hsol<"
  ui::TextBox Text48{this};          // greatest altitude of the Sun
  ui::TextBox Text54{this};          // "Азимут"
  ui::TextBox Text55{this};          // "Высота"

  // --- Filter, criterion, files ---
  ui::CheckBox Check20{this};        // "+ dRmax, dLmax <="
  ui::TextBox Text50{this};          // the limit
  ui::Frame Frame9{this};            // "критерий"
  ui::OptionButton Option17{this};   // "dR"
  ui::OptionButton Option18{this};   // "Abs(dL)"
  ui::CheckBox Check21{this};        // "+Статистика"
  ui::CheckBox Check22{this};        // "++File Bad, Good №"
  ui::TextBox Text57{this};          // number of the kept-records copy
  ui::CheckBox Check7{this};         // "+ Sqr(E(dR^2)/N)"
  ui::CheckBox Check26{this};        // "+kVes="
  ui::TextBox Text29{this};          // the weight
  ui::CommandButton Command15{this}; // "++Статистика"

  // --- What each stage shows ---
  ui::TextBox Text63{this};          // observed L (right ascension)
  ui::TextBox Text64{this};          // observed B (declination)
  ui::TextBox Text40{this};          // ET - UT, s
  ui::TextBox Text21{this};          // geometric, ecliptic J2000
  ui::TextBox Text22{this};
  ui::TextBox Text31{this};          // after the light time
  ui::TextBox Text41{this};
  ui::TextBox Text32{this};          // after the receiver aberration
  ui::TextBox Text42{this};
  ui::TextBox Text33{this};          // equator of the date
  ui::TextBox Text43{this};
  ui::TextBox Text34{this};          // after the parallax
  ui::TextBox Text44{this};
  ui::TextBox Text35{this};          // after the refraction
  ui::TextBox Text45{this};
  ui::TextBox Text36{this};          // after the nutation
  ui::TextBox Text38{this};
  ui::TextBox Text37{this};          // final
  ui::TextBox Text39{this};

  // --- Deviations and their statistics ---
  ui::TextBox Text7{this};           // dL
  ui::TextBox Text8{this};           // dB
  ui::TextBox Text15{this};          // dR
  ui::TextBox Text9{this};           // mean dL
  ui::TextBox Text10{this};          // mean dB
  ui::TextBox Text11{this};          // mean |dL| or RMS
  ui::TextBox Text12{this};          // mean |dB| or RMS
  ui::TextBox Text13{this};          // mean dR or RMS
  ui::TextBox Text23{this};          // N
  ui::TextBox Text60{this};          // positive deviations
  ui::TextBox Text78{this};          // N - positive

  // --- Plots ---
  ui::CheckBox Check1{this};         // "Ras (ЭКЛ)"
  ui::CheckBox Check9{this};         // "Nab (ЭКЛ)"
  ui::CheckBox Check11{this};        // "L-долгота"
  ui::CheckBox Check12{this};        // "B-широта (градусы)"
  ui::CheckBox Check10{this};        // "dL, dB, град"
  ui::CheckBox Check14{this};        // "dR, тыс. км"
  ui::CheckBox Check34{this};        // "dLsr, dBsr"
  ui::CheckBox Check35{this};        // "Abs(dL,dB)sr"
  ui::CheckBox Check6{this};         // "dRsr, тыс. км"
  ui::TextBox Text6{this};           // "МТ, лет/см"
  ui::TextBox Text19{this};          // "MAlfa, град/см"
  ui::TextBox Text20{this};          // "MdAlfa, угл.сек/см"
  ui::TextBox Text49{this};          // "MdR,тыс.км/см"
  ui::TextBox Text53{this};          // "dY, см"
  ui::Frame Frame8{this};            // "наблюденя"
  ui::OptionButton Option8{this};    // "ГЕО ЭКЛ"
  ui::OptionButton Option3{this};    // "ТОПО ГОР"
  ui::CheckBox Check2{this};         // "траектории"
  ui::CheckBox Check5{this};         // "лучи"

  // --- Pictures ---
  ui::PictureBox Picture1{this, 186, 205};   // geocentric view, horizon view
  ui::PictureBox Picture3{this, 186, 205};   // heliocentric view
  ui::PictureBox Picture2{this, 372, 300};   // frame of the result picture
  ui::PictureBox Picture4{this, 797, 1196};  // result picture
  ui::HScrollBar HScroll1{this};
  ui::VScrollBar VScroll1{this};
  ui::HScrollBar HScroll2{this};     // scale of the two views
  ui::Label Label4{this};            // "Масштаб = ..."
  ui::TextBox Text28{this};          // "kW="
  ui::CommandButton Command8{this};  // "Очистить рисунки"

  // --- Plans over observations (runs come with the plan window) ---
  ui::CommandButton Command7{this};  // "Выполнить эксперименты с"
  ui::TextBox Text26{this};          // first experiment
  ui::TextBox Text27{this};          // last experiment
  ui::Label planRunsLine{this};      // the experiments the last series ran
  ui::CheckBox Check8{this};         // "использовать тест"
  ui::CommandButton Command10{this}; // "Найти коэффициенты уравнения регрессии"
  ui::CommandButton Command12{this}; // "Построить графики при X(i)=X(i)opt"
  ui::CheckBox Check30{this};        // "Звук в конце"

  // --- Triggers and other windows ---
  ui::TextBox Text51{this};          // trigger: "DMY->JD"
  ui::TextBox Text52{this};          // trigger: plan summary
  ui::CommandButton Command9{this};  // "План * "
  ui::CommandButton Command16{this}; // "dLl*"
  ui::CommandButton Command17{this}; // "dLp*"
  ui::CommandButton Command11{this}; // "К статистике"
  ui::CommandButton Command14{this}; // "Закрыть форму"
  ui::CommandButton Command13{this}; // "Выход"

  // --- Handlers ---
  void Option1_Click();
  void Option2_Click();
  void Option9_Click(int Index);
  void Option4_Click(int Index);
  void Option10_Click();
  void Option11_Click();
  void Option12_Click();
  void allowPlanOverPerturbations(bool allowed);
  void Command2_Click();
  void Command3_Click();
  void Command18_Click();
  void Command1_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command8_Click();
  void Command15_Click();
  // Command7_Click "Выполнить эксперименты с": experiments Text26 to Text27
  // of the plan, each a full reduction of the same observations with the
  // experiment's orbit; with "использовать тест" the criteria of a known
  // test function instead.
  void Command7_Click();
  void HScroll2_Change();
  void HScroll1_Change();
  void VScroll1_Change();
  void Text51_Change();
  void Command9_Click();
  void Command16_Click();
  void Command17_Click();
  void Command11_Click();
  void Command14_Click();
  void closeByTitleBar() override;  // as "Закрыть форму"
  void Command13_Click();
  // The plan over the observations on the result picture
  // (Form10PlanSummary.cpp).
  void Text52_Change();
  void PrintPlanSummary();
  void Command10_Click();
  void Command12_Click();

  // ReadObservationInputs: reads and checks every input of a run; leaves
  // Main.StopFlag 0 when the run may start, 1 when it may not. Every box is
  // read before anything is stored: one that holds no number is refused
  // with the message and changes nothing.
  void ReadObservationInputs();
  // ReduceObservations: the run loop, one epoch per pass, until the stop
  // flag, the end of the data, the end year, the window's closing or a
  // report record the system refused (the run then stands before its pass).
  void ReduceObservations();

  // The drawing operations of the pictures.
  void DrawViewGrid(ui::PictureBox& picture);
  void PrepareResultPicture();
  // The result picture's grid lines, with the lines y = 0 and y = 4, where
  // they cross the area from (left, top) to (right, bottom).
  void drawResultGrid(double left, double top, double right, double bottom);
  // The area from (left, top) to (right, bottom) of the result picture
  // blanked, right and bottom edges excluded, and its grid drawn again: a
  // value printed there next stands alone, over nothing printed before.
  void blankResultArea(double left, double top, double right, double bottom);
  // The right edge of the result picture, in its units.
  double resultRight() const;
  void moveOnMarks(ui::MovingMarks& bodies, ui::MovingMarks& lines);
  void DrawBodyMark(ui::PictureBox& picture, ui::MovingMarks& bodies);
  void DrawEarthSightLines();
  void DrawDirectionRays();
  // ShowHorizonView: the object's azimuth and altitude, the visibility
  // test and, with "ТОПО ГОР", the observing situation in Picture1.
  // Returns false when the object is not visible.
  bool ShowHorizonView();
  // ComputeTablePosition: the table's longitude and latitude of the object
  // for the date ObsYear, ObsMonth, ObsDay and DayHours into LonL and LatB;
  // false when the reading failed.
  bool ComputeTablePosition();
  // ReadAncientTable: one reading of the table this window's workbook holds
  // (AncientTables.h); a failure shows "Ошибка вычислений в таблицах" with
  // the table's name, sets the stop flag and gives false.
  bool ReadAncientTable();
  // ReleaseWorkbook: the table's workbook closed without saving, the
  // spreadsheet application and the worksheets dropped.
  void ReleaseWorkbook();

  // --- Window state (tests read it) ---
  // The line of the result picture below the plan's run table, where the
  // regression and the optimum print (the picture's top before any plan).
  double PlanLineBelow = 48;
  // 9 while the observatory file is open.
  int ObsFileState = 0;
  // Path of the kept-records copy, set by "Начать".
  std::string GoodFilePath;
  // The calendar and the hour at which the day starts for the run, taken
  // from the window's options by "Начать".
  int runCalendarMode = 0;
  double runDayStartHour = 0;
  // Counters, sums and histogram of the run.
  DeviationStatistics statistics;
  DeviationHistogram histogram;
  // Lines of the observatory file passed over as no record (empty, too
  // short, a month none of the twelve or blank with no month before it)
  // since the file was opened.
  int skippedLines = 0;
  // The month of the file's last record read that named one (0 since the
  // file was opened), which a record with a blank month field takes.
  int previousRecordMonth = 0;
  // The tables: the worksheet count of the chosen table's preset, and the
  // step selector of Option4_Click (0 close and open, 1 open, 2 close, 3
  // neither).
  int TableSheetCount = 0;
  int TableSwitchMode = 0;
  // The name of the source chosen ("" when none): the observatory's code
  // (the one typed for "иная Obs") or the table's name. The window's files,
  // their headers and the plan window's experiment files are named by it;
  // the shared TheoryName, which the model window's runs write their label
  // into, is set to it at the choice but never read back.
  const std::string& sourceName() const { return sourceName_; }
  // The number of the observatory file, "файл Obs №", as typed: the digits
  // that the file names of the source, the reports and the plan's
  // experiments carry ("007" stays "007"). Throws RuntimeError when the box
  // holds anything but a run of digits.
  std::string observationFileNumber() const;
  // --- What the plan window (Form13) reads and shows here ---
  // (Form10PlanWindow.cpp, but takeTypedDate in Form10Dates.cpp.)
  // The object typed in "объект №"; throws RuntimeError when it is no
  // whole number.
  int32_t typedObject() const;
  // True with "Obs": the source is an observatory's file.
  bool observatoryChosen() const { return Option2.Value(); }
  // True with "J2000": the plan's elements are of J2000, not of the date.
  bool elementsOfJ2000() const { return Option13.Value(); }
  // True with "План": the runs take the orbit of the object from the
  // plan's zero levels.
  bool orbitFromPlan() const { return Option10.Value(); }
  // The date typed in the date boxes into Main.ObsYear, ObsMonth and
  // ObsDayWithTime, in that order; throws RuntimeError at the first box
  // that holds no number.
  void takeTypedDate();
  // The plan's years: its last year into "до", its start into the date
  // boxes (year, month, day).
  void showLastYear(int year);
  void showStartDate(int year, int month, double day);
  // The date the date boxes show, as "day.month.year".
  std::string shownDate() const;
  // The calendar chosen in the options, as Main.CalendarMode numbers the
  // calendars: the date boxes hold a date of it.
  int16_t chosenCalendar() const;
  // The precession rate of "Прецессия, сек", arc seconds per Julian
  // century: read (RuntimeError when it is no number).
  double typedPrecessionRate() const;
  // The precession rate of the plan over the observations, arc seconds per
  // Julian century, as the plan window last read it from "Прецессия, сек"
  // or loaded it (template, plan-experiment file): the runs and the Prec*
  // correction of a table take it. It is kept here, beside its box, so that
  // it outlives the plan window, which a table's choice then need not touch.
  double precessionRate() const { return precessionRate_; }
  void takePrecessionRate(double arcSecondsPerCentury) { precessionRate_ = arcSecondsPerCentury; }
  // The rate taken shown in "Прецессия, сек", cut to six decimals.
  void showPrecessionRate();
  // The plan's run count offered as the last experiment to run.
  void showLastExperiment(int run);
  // The kind of criterion an accepted epoch keeps: the deviation chosen
  // ("dR" or "Abs(dL)"), with or without "+ Sqr(E(dR^2)/N)"; None with no
  // deviation chosen.
  planstate::CriterionKind deviationCriterionKind() const;
  // The kind of criterion the plan's experiments would keep now: the test
  // function's with "использовать тест", otherwise the deviation's.
  planstate::CriterionKind experimentCriterionKind() const;
  // The criterion of the plan's experiments as the plan-experiment file
  // names it: the kinds its criteria were kept with ("Sigma" with "+
  // Sqr(E(dR^2)/N)", then "R" with "dR" or "L" with "Abs(dL)"; "тесту" for
  // the test function), or while none is kept, the kind they would have now.
  std::string criterionName() const;
  // The criterion the window shows for the runs: "dRsr", or the mean of
  // the longitude deviations with "Abs(dL)"; 0 while the box shows no
  // number yet.
  double shownCriterion() const;
  // The optimum's system printed below the plan's run table, and the coded
  // optimum of factor j ("X" & j & " = " & value) on its row beside it.
  void printOptimumSystem();
  void printCodedOptimum(int j, double value);
  // The trigger boxes the plan window writes: "DMY->JD" of the date boxes
  // (Text51), the plan summary (Text52); each runs its handler at once.
  void requestDateConversion();
  void requestPlanSummary();

  // Whether the window's run goes: its start, its loop, its plan's
  // experiments (the plan window's controls are the run's then).
  static bool runGoes() { return runs::runGoes(kRunName); }

  // The name of the table whose workbook this window holds open ("" when
  // none). The shared TheoryName may hold another name: it is set before an
  // opening that may fail, and the model window writes its run's label there.
  const std::string& tableInWorkbook() const { return tables_.table(); }
  // Worksheets 1..n of that workbook.
  const std::vector<Worksheet>& TableSheet() const { return tables_.sheets(); }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void setCaptions();
  void setDefaults();
  void connectHandlers();
  void layoutControls();
  // What each control does while the window's run goes.
  ui::ControlsOfARun duringRun_{*this, {"идет обработка наблюдений (форма 10)", "Celvan7.0", &runGoes, &Command4}};
  void classifyControlsDuringRun();

  // The inputs of a run, read from the boxes by ReadObservationInputs; the
  // step, the pause, the scales and the offset re-read by the loop after
  // each reduced epoch.
  struct RunInputs {
    double step = 1.28;           // days between table epochs
    double pauseMs = 1000;
    double MT = 1;                // years per picture unit
    double MAlfa = 90;            // degrees per picture unit
    double MdAlfa = 100;          // arc seconds per picture unit
    double Mx = 50;               // thousand km per picture unit
    float plotOffsetY = 0;        // picture units
    double filterLimit = 200;     // thousand km ("dR") or arc seconds ("Abs(dL)")
    double leastAltitude = 1;     // degrees, the object
    double greatestSunAltitude = -0.2;  // degrees, the Sun
    // Whether the positive deviations of the longitude ("L-долгота") and
    // the latitude ("B-широта") are counted; the boxes' plots follow them
    // as they are ticked.
    bool countsLongitude = true;
    bool countsLatitude = true;
  };
  RunInputs inputs_;
  // Reads the inputs of a run; throws TypedValueRefused, naming the box and
  // its range, on a box that holds no number in the range of its quantity.
  // Read again by a pass (`inForce`: the inputs the run holds), only the
  // boxes the loop re-reads are read, and such a box keeps the value in
  // force.
  RunInputs readRunInputs(const RunInputs* inForce = nullptr) const;
  // Those boxes checked before a run goes on ("Продолжить", "Сделать 1
  // шаг"): true after the refusal of the first one "Начать" would refuse.
  bool runInputsRefused() const;
  // What reading the inputs of a run writes: Main, Stat, this window with
  // its run's inputs and options and the precession rate, and the plan
  // window with the values read from its boxes. Kept before the inputs are
  // read, put back when the run they are for is refused; let go when the
  // run goes ahead, before it draws. Both presses that read the inputs
  // ("Начать", "Выполнить эксперименты с") are refused first unless the
  // plan window is on the screen.
  // The report files of the run whose inputs were read last, named then
  // after its source, its object and "файл Obs №": the run, however often
  // it is stopped and continued, and "++Статистика" over its statistics
  // write into these only and name that source and object, whatever this
  // window or another names meanwhile (the shared SelectedObject among
  // them). The kept-records copy is GoodFilePath.
  struct RunReports {
    std::string source;
    int object = 0;
    std::string rejected, trace, statistics;
  };
  RunReports runReports_;
  using KeptBeforeInputs = ui::KeptBeforeRun<MainModule, StatModule, RunInputs, std::string, RunReports, int, double,
                                             double, double, double, double, int, int, bool>;
  KeptBeforeInputs keptBeforeInputs();

  // --- Sources (Form10Sources.cpp) ---
  bool tableSourceChosen() const { return Option1.Value(); }
  // The source chosen named here and in the shared TheoryName.
  void nameSource(const std::string& name);
  std::string sourceName_;
  // The observatory file this window reads, its path and file number: its
  // own, so that another window's use of the shared FilePath and
  // DataFileHandle (a shift file read on the plan window, a parameter file
  // loaded on the start-up window) never moves it.
  std::string observatoryFilePath_;
  std::string observatoryFile_;  // the same as the messages name it, "\Obs\GREN4_G_100.txt"
  int observatoryFileNumber_ = 0;
  // An observatory's choice as read before anything is set: the option,
  // the object, the observatory's code and place, its file of the object
  // and number (as the messages name it, "\Obs\GREN4_G_100.txt", and its
  // path) and, once read, the file number it is open on, its four header
  // lines and its years.
  struct ObservatoryChoice {
    int index = 0;
    int32_t object = 0;
    std::string code, longitude, latitude;
    std::string file, path;
    int fileNumber = 0;
    std::string header;
    int32_t startYear = 0, endYear = 0;
  };
  ObservatoryChoice observatoryChoice(int Index) const;
  bool observatoryHeaderRead(ObservatoryChoice& choice);
  void takeObservatoryChoice(const ObservatoryChoice& choice);
  void takeObservatoryFile(const ObservatoryChoice& choice);
  // The option whose choice went through last (0: none), and the file of
  // the observatory on view that could not be read when it was chosen (""
  // when the one on view is the one taken).
  int takenObservatory_ = 0;
  std::string unreadObservatoryFile_;
  void showTakenObservatory();
  // "Tab": the observatory file closed, no observatory taken.
  void leaveObservatories();
  // The runs read the file of the observatory on view: refused, naming it
  // and the way on, while it could not be read; true then.
  bool refusedForUnreadObservatoryFile() const;
  void reopenObservatoryFile();
  // How often the observatory file was opened or closed: a run that stopped
  // inside it goes on from where it stood once the same text was opened
  // again (returnToWhereTheRunStood).
  int sourceOpenings_ = 0;
  // The observatory file a run reads, as its opening read it: its path and
  // the digest of its text (none without a file open). A file opened anew
  // with the same text is the same source to a stopped run; another file,
  // or the same one written meanwhile, is another.
  struct ObservedFile {
    std::string path;
    std::size_t digest = 0;
    bool operator==(const ObservedFile&) const = default;
  };
  ObservedFile observedFile() const;
  std::size_t observedDigest_ = 0;
  // Where the run's loop left the observatory file as it ended: the file,
  // the opening it read, the read position and the reading state that goes
  // with it.
  struct PlaceInFile {
    ObservedFile file;
    int opening = 0;
    std::size_t position = 0;
    int previousRecordMonth = 0, skippedLines = 0;
  };
  std::optional<PlaceInFile> runPlace_;
  void keepPlaceInFile();
  // How often an observatory was chosen (or none), and how often when the
  // run's loop last ended.
  int observatoryChoices_ = 0;
  int observatoryChoicesAtLoopEnd_ = 0;
  // An observatory chosen since the run's loop ended gave the run another
  // source: another file, the same one written meanwhile, or its file opened
  // again after the run ran to its end. The run's own file chosen back
  // after a stop inside it is the same source, in which it goes on from
  // where it stood (returnToWhereTheRunStood), whatever else the choice set.
  bool observatoryChoiceSwitchedSource() const;
  // The run's file opened anew since its loop ended (its observatory chosen
  // again, or another and then this one): the reading set back to where the
  // run stood, so that it goes on as it would have without the choice.
  void returnToWhereTheRunStood();
  // A run over the observatory file stopped inside it (by "Остановить", a
  // single step, an error or a report record refused): "Начать" wants the
  // file opened again at its first record before it starts over it. Only
  // this window's own runs and choices set and clear it.
  bool fileLeftInside_ = false;
  // The file opened again at its first record, for the next experiment of
  // a plan; one that cannot be opened is named as when the observatory was
  // chosen ("Не найден файл", with the system's reason). False then.
  bool observatoryFileReopened();
  static std::string observatoryFileNotFound(const std::string& file);
  // "Надо открыть файл снова" with the file and the way to open it again.
  std::string openFileAgain() const;
  // The observatory chosen anew (another first, since a click on the chosen
  // one does nothing), or chosen at all: its file opens at its first record.
  std::string wayToOpenTheFileAgain() const;
  // The observatory option chosen (1..kOther), 0 for none.
  int observatoryOptionChosen() const;
  void closeObservatoryFile();
  ObservationCriterion criterion() const;

  // --- Tables (Form10Tables.cpp) ---
  // The workbook's path of the table this window chose.
  std::string tablePath() const;
  // Why a "Tab" run may not start (the spreadsheet still starting, a table
  // chosen whose workbook is not open, or a body the table does not give);
  // "" when it may.
  std::string tableRunRefusal(int object) const;
  // The window's own spreadsheet application, table workbook and worksheets.
  HeldTableWorkbook tables_;

  // --- A stopped run going on (Form10Start.cpp) ---
  // What the passes read besides this window's boxes: the object, the
  // observer, the start and end of the run (its first and last year, which
  // "+kVes=" weighs by) and its end-of-data flag, the
  // masses that split the Earth and the Moon, the perturbation series, the
  // experiment of a plan, and the source (the observatory file with its
  // text, the table chosen).
  // The shared ones are taken back when only other windows' reads and
  // settings changed them; the source cannot be.
  using RunReads =
      std::tuple<int32_t&, double&, double&, double&, int32_t&, int32_t&, int16_t&, double&, double&,
                 decltype(MainModule::PlanetPerturbationCoefficients)&,
                 decltype(MainModule::MoonPerturbationCoefficients)&, decltype(MainModule::PerturberFirst)&,
                 decltype(MainModule::PerturberSecond)&, int16_t&, ObservedFile, std::string>;
  RunReads runReads() const;
  static constexpr const char* kRunName = "шла обработка наблюдений (форма 10)";
  PausedRun<RunReads> pausedRun_{kRunName};
  // "Продолжить" and "Сделать 1 шаг" over a run that another window's run,
  // "JD = JD0" or the source chosen again has overtaken: refused with the
  // message that names it and the way on; true then.
  bool refusedAsOvertaken() const;

  // --- Dates (Form10Dates.cpp) ---
  void readCalendarChoice();
  void useRunCalendar() const;
  void showEpochDate();
  void convertDateBoxes();
  // "DMY->JD" of the date boxes with its message on a date refused; which
  // also clears the end-of-data flag of a run (the buttons that press it,
  // the user's and the plan window's, say so for a stopped run's refusal).
  void takeDateBoxes();

  // --- The loop (Form10Loop.cpp) ---
  ReductionChoices reductionChoices();
  bool nextObservedEpoch();
  bool nextTableEpoch();
  void reduceEpoch();
  double plotTime() const;
  static std::string shownNumber(double value);
  void showReductionStages(const ReductionStages& stages);
  void drawHeliocentricView();
  void drawGeocentricView();
  void drawHorizonSituation();
  bool pass();
  bool endOfPass(bool reduced);
  bool passMustBeSeen() const;
  int letEventsRun();
  // The deviations of an epoch: degrees, thousand km.
  struct Deviations {
    double dL = 0, dB = 0, dR = 0;
  };
  // Where a pass began, kept while the run writes report files: the shared
  // values a pass writes (form10pass::sharedWrites), the place in the
  // source, the counters, sums and histogram and the last accepted
  // deviations; the report records of the pass are in reportWrites_. A
  // record the system refused to write takes the run back there
  // (goBackToPassStart), so that "Продолжить" runs that pass again and
  // writes its records once.
  struct PassStart {
    bool kept = false;
    form10pass::SharedWrites shared;
    // The shifts of the run's experiment: ModelShifts(1..3, 1..2, RunIndex).
    std::array<std::array<double, 2>, 3> runShifts{};
    DeviationStatistics statistics;
    DeviationHistogram histogram;
    Deviations lastAccepted;
    std::size_t sourcePosition = 0;
    int previousRecordMonth = 0, skippedLines = 0;
    long jdWhole = 0;
    double jdFraction = 0;
    int lastEpochYear = 0;
  };
  PassStart passStart_;
  StepWrites reportWrites_;
  void keepPassStart();
  void goBackToPassStart();
  // An experiment of the plan in force that ran to its end is handed to the
  // plan window (see experimentLoopEnded).
  void handExperimentToPlanWindow();
  std::array<const std::string*, 3> reportPaths() const;
  enum ReportFile { kKeptCopyFile, kRejectedFile, kTraceFile };
  // One line appended to a report file, whole or not at all; a refusal
  // throws StepWriteRefused.
  void appendReportLine(ReportFile file, const std::vector<PrintItem>& items);
  bool writesReports() const;

  // --- Deviations (Form10Deviations.cpp) ---
  void clearRunStatistics();
  // An experiment of the plan starts with no criterion and no shifts, and
  // the plan with no fit.
  static void startWithoutCriterion(int run, planstate::Absence why);
  // The criterion of the run so far, from its statistics; none with no
  // deviation chosen.
  std::optional<double> criterionSoFar() const;
  // The run's shifts, from its statistics, into column `run` of ModelShifts.
  void keepShifts(int run) const;
  // The experiment of a plan run to its end keeps its result (its shifts
  // and criterion, or why it has none) for the plan it was started for.
  void keepExperimentResult() const;
  void compareWithObserved();
  void plotCoordinates(double t);
  bool filterAccepts(double t);
  void acceptEpoch(double t);
  // The result of the run so far as its statistics hold it: the counts,
  // the last accepted deviations, the means and the weight.
  void showRunResult();
  Deviations lastAccepted_;
  void plotPoint(double t, double y, int32_t colour);

  // --- Plan runs (Form10PlanRuns.cpp) ---
  void runPlanExperiments();
  bool refusedForClosedPlanWindow(const char* refusal, const char* title);
  bool refusedForAnotherPlan();
  bool refusedForAnotherKind(int first, int last);
  void runTestFunction();
  bool runExperiment(int run);
  // The plan whose experiment runs: its criterion is kept for that plan
  // only, and the series of experiments ends when another is in force.
  planstate::Ticket experimentPlan_;
  // The experiment of a plan that the window's run is (run 0: a run by
  // hand), with the plan it was started for. A run by hand shows its
  // result as it goes; an experiment has one only once it has run to its
  // end, by its series or by "Продолжить" after a stop: the part a stopped
  // experiment ran is no result.
  struct ExperimentOfRun {
    int run = 0;
    planstate::Ticket plan;
  };
  ExperimentOfRun experimentOfRun_;
  // The loop of the window's run ended: an experiment run to its end keeps
  // its result and joins those the window says ran; its row shows its
  // criterion, or that it has none.
  void experimentLoopEnded();
  // The window starts another run: an experiment its run stood stopped in
  // can no longer go on by "Продолжить", only be made again.
  void leaveStoppedExperiment();
  // Why the experiment the window's run stands stopped in cannot go on: its
  // plan is no longer in force, and its criterion would be no plan's; ""
  // when it can, or the run is no experiment.
  std::string experimentPlanGoneRefusal() const;
  // See precessionRate(): the plan window's template sets it as this window
  // loads; a window loaded while the plan window stayed open starts from the
  // template's rate too.
  double precessionRate_ = kTemplatePrecessionRate;
  // The plan whose summary the result picture shows (PrintPlanSummary),
  // and the title of its levels, as the plan window loaded them.
  planstate::Ticket summaryPlan_;
  std::string summaryTitle_;
  // Where the regression's coefficients are listed on the result picture,
  // and where the optimum's solution goes (printOptimumSystem), a gap right
  // of the widest of the equations and coefficients of its rows.
  static constexpr double kCoefficientListColumn = 18;
  // The column of the regression's value at each run, right of the
  // measured criterion.
  static constexpr double kComputedCriterionColumn = 14.5;
  // How far below the run table the list's first coefficient, b0, stands.
  static constexpr double kCoefficientListTop = 1.5;
  // The regression's columns blanked before a fit prints them.
  void blankRegressionColumns();
  static constexpr double kSolutionColumnGap = 0.5;
  // How far below the run table the optimum's system starts, under its
  // heading.
  static constexpr double kSystemTop = 1;
  double solutionColumn_ = 12;
  void printCriterion(int run, double belowTop);
  // The criterion of experiment `run` in place of the one an earlier run of
  // it printed in its row.
  void replaceCriterion(int run);
  // Says which experiments of the series ran to their end (first to last,
  // or none when last is below first), the date they started from and how
  // many observations each accepted.
  void showExperimentsRun(int first, int last);
  // The series in progress: its first experiment, the date its
  // experiments start from and the least and most observations one of them
  // accepted.
  struct SeriesOfRuns {
    int first = 0;
    std::string start;
    int least = 0, most = 0;
  };
  SeriesOfRuns series_;
  void countObservationsOfRun(int run);

  // --- Checks before the experiments (Form10PlanChecks.cpp) ---
  // The start of a run: the Julian Day the loop starts from and the date
  // "JD = JD0" brings back.
  struct RunStart {
    double julianDay = 0;
    double day = 0;
    int month = 0, year = 0;
    std::string text() const;
  };
  static RunStart runStart();
  // The start of the window's runs as its own steps set it: a start gone
  // ahead ("Начать", "Выполнить эксперименты с"), the plan window's load of
  // the levels (template or file), the choice of the observatory or table,
  // which sets its first year. "JD = JD0" brings it back, and the checks
  // before the runs name it, whatever other windows' loads and runs wrote
  // into the same shared values since. Before any such step: the shared
  // values as they stand.
  using StartReads = std::tuple<double&, double&, int32_t&, int32_t&>;
  OwnWork<StartReads> startWork_{[] { return StartReads{Main.JD0, Main.StartDay, Main.StartMonth, Main.StartYear}; }};
  RunStart ownRunStart() const;
  // Where the loop of a run left the date boxes: the date of its last
  // epoch, and the start of that run.
  struct DateReached {
    bool shown = false;
    RunStart where;
    RunStart start;
  };
  DateReached dateReached_;
  void noteDateReached();
  // Why the experiments may not start from the inputs just read ("" when
  // they may): one line per reason. `previous` is the start before the
  // inputs were read, which "JD = JD0" still brings back after a refusal.
  std::string planRunRefusal(const RunStart& previous) const;
  std::string dateReachedRefusal(const RunStart& previous) const;
  // True when a run starting at `julianDay` would start from the date where
  // a run's loop stopped, to the precision of the boxes, and not from the
  // date that run started from.
  bool isDateReached(double julianDay) const;
  // What brings back a start date the runs take after a refusal over the
  // date reached: "JD = JD0" only when it brings back another date, and
  // with "План" the levels for that date.
  std::string startReturnAdvice(const RunStart& previous) const;
  std::string levelsAdviceAfterDateReached(const RunStart& previous) const;
  // With "План": levels of another object, or loaded for another date
  // than the one the experiments (levelsRefusal) or "Начать"
  // (startLevelsRefusal) would start from. `wouldStart` names what starts
  // in the refusal; `levelsDateOffered`: whether it offers the levels' date
  // as a start.
  std::string levelsRefusal() const;
  std::string startLevelsRefusal() const;
  std::string levelsRefusalFor(const std::string& wouldStart, bool levelsDateOffered) const;
  std::string coefficientLevelsRefusal() const;
  std::string factorsRefusal() const;
  std::string perturbationLevelsRefusal() const;
  // Why "Начать" may not start from the inputs just read ("" when it may):
  // the plan's levels hold what the run would not take them for, or (with
  // "План") are another object's or another date's.
  std::string startRefusal() const;
  // After the inputs were read: a refused read, or a reason that `checks`
  // gives against what was read ("" when none), puts back `asLeft`, all
  // that the read changed, and the reason is said; true then.
  bool putBackIfRefused(KeptBeforeInputs& asLeft, const std::function<std::string()>& checks);
  // The plan over the perturbations enters the runs: through "+dLp", or
  // "+dLzl" when the Sun is observed.
  bool perturbationsTicked() const;
  // Why a regression cannot be fitted to the criteria of the runs: all of
  // them are equal ("" when they are not), and why the plan's factors did
  // not enter them.
  std::string equalCriteriaRefusal() const;
  std::string whyNoFactorEntered() const;

  // --- Reports (Form10Reports.cpp) ---
  bool writeRunFileHeaders();
  void writeReductionTraceLine(const std::string& label);
  void writeObservedTraceLine();
  void appendRejectedEpoch();
  void appendKeptRecord();
  // The run stopped before the pass whose record the system refused: taken
  // back to the pass's start, with the message naming the file and the
  // reason.
  void stopBeforeRefusedRecord(const RuntimeError& refusal);
  std::string reportName(const std::string& prefix, int object) const;
  RunReports runReports(int object) const;
  std::string keptRecordsPath(int object) const;
  void drawFilterLimits();
  bool keptCopyWouldReplaceSource(const std::string& keptPath) const;

  // The epoch: observed and computed places (degrees), the computed vector
  // (metres), the deviations (degrees, thousand km).
  double Lnab = 0, Bnab = 0, Lras = 0, Bras = 0;
  double Xras = 0, Yras = 0, Zras = 0;
  double dL = 0, dB = 0, dR = 0;
  ReductionStages stages_;
  double epochJD_ = 0;
  double geometricDistance_ = 0;

  // The moving marks of the views: the bodies, and the lines of sight and
  // rays drawn over them (the horizon view shares Picture1's).
  ui::MovingMarks geocentricBodies_{Picture1}, geocentricLines_{Picture1};
  ui::MovingMarks heliocentricBodies_{Picture3}, heliocentricLines_{Picture3};
  double rayAngleL_ = 0, rayAngleB_ = 0;
  // Table stepping: the current Julian Day as a whole part and a fraction.
  long jdWhole_ = 0;
  double jdFraction_ = 0;
  // The year of the last table epoch (its local date).
  int lastEpochYear_ = 0;
  // Result picture extents.
  double pictureHeight_ = 48;
  double pictureWidth_ = 32;
  // The passes of a run are drawn at most about 30 times a second, and
  // always where they must be seen.
  ui::DrawingPace drawingPace_;
  bool rejectedEpochShown_ = false;
};

Form10& form10();
