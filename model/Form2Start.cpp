// Command1_Click "Начать": the start of a computational experiment. It reads
// the options and numbers of the window, refuses what cannot run, resets
// the displays and clocks, prepares the followed orbit, the source of
// positions and the name of the run, sets the bodies up, writes the headers
// of the result files and enters the run loop, which runs nested inside
// this handler. A refusal shows its message and ends the handler; what was
// set before it stays.
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "core/de405/DE405.h"
#include "core/runtime/Clock.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/stat/TestPlanResultFile.h"
#include "core/state/SharedState.h"
#include "core/theory/Theory.h"
#include "core/time/TimeScales.h"
#include "model/Form2.h"
#include "science/sample/OrbitSample.h"
#include "setup/Form1.h"
#include "statistics/Form15.h"

namespace {

constexpr const char* kBadInput = "Задайте правильно данные";
constexpr const char* kBadInputTitle = "Celvan7";
constexpr const char* kStepBeyondTheCalendar =
    "Шаг решения слишком велик: первый же шаг от начальной даты уводит расчет за пределы календаря программы. "
    "Задайте шаг меньше.";

// The scales of the graphs ("MdAlfa", "MT", "Mx"): the run divides the
// values it draws by them. A scale finer than a millionth of its unit per
// picture unit shows nothing a graph can use, and its quotients can leave
// the range of numbers (zero always does); a negative scale only turns the
// graph over.
constexpr double kFinestGraphScale = 1e-6;

bool isGraphScale(double scale) { return std::fabs(scale) >= kFinestGraphScale; }

// A refusal: its message box, and false for the caller to stop.
bool refuse(const std::string& text, const char* title) {
  MsgBox(text, title);
  return false;
}

std::string withNumber(const char* before, double number, const char* after = "") {
  return before + Str(number) + after;
}

// Slot 88 of Y marks that the test-plan result file of the running plan has
// its header.
constexpr int kTestFileMarkSlot = 88;
constexpr double kTestFileMark = 88;

// The body whose series a run writes: the Moon (11) when form 1 moves it
// apart from the Earth, otherwise the object of the run.
int16_t seriesBodyNumber() { return Main.kodMoon == 1 ? int16_t{11} : Main.SelectedObject; }

// The refusal of a run by hand whose series would replace the series at
// path, that of the experiment FileNumber of the plan PlanNumber.
std::string seriesOfPlanKept(const std::string& path) {
  const std::string folder = path.substr(0, path.rfind('\\'));
  return "В файле " + path + " уже есть серия эксперимента № " + Str(Main.FileNumber) + " плана № " +
         Str(Main.PlanNumber) + ".\r\nРасчет, начатый вручную, ее не заменяет: задайте рядом с " +
         "\"Записать параметры орбиты в файл\" номер, для которого файла в " + folder + " нет, или снимите этот флажок.";
}

}  // namespace

void Form2::Command1_Click() {
  const bool planExperiment = std::exchange(planExperimentRequested_, false);
  bool started = false;
  const bool noError = withErrorTrap(kBadInput, kBadInputTitle, [&] {
    Main.SelectedObject = WholeNumberFromText(Text13.Text());
    if (Main.SelectedObject < 0 || Main.SelectedObject > 10)
      return static_cast<void>(refuse("номер объекта должен быть от 0 до 10", "Celvan7.0"));
    if (!readStartOptions() || !readStartNumbers() || !keepsSeriesOfPlan(planExperiment)) return;
    resetDisplaysAndClocks();
    if (!prepareFollowedOrbit() || !chooseSourceOfPositions()) return;
    if (Main.kodMoon == 1) {
      Main.Mass[3] = Main.Mass[13];
      Main.Mass[10] = Main.Mass[11];
    }
    if (Main.PlanNumber > 0) DrawOrbits();
    run_.setUpBodies(*this, Check12.Value() == 1);
    Main.BodyNumber = seriesBodyNumber();
    Main.Period = Main.SiderealPeriod[Main.BodyNumber];
    Text48.setText(Str(Main.Period));
    Text49.setText("0");
    Main.RecordCount = ModelRun::expectedRecordCount(Check12.Value() == 1);
    if (!agreesWithFinishedSeriesOfPlan(planExperiment)) return;
    writeResultFileHeaders();
    started = true;
  });
  if (!noError || !started) return;
  if (DoEvents() == 0) {
    MsgBox(kBadInput, kBadInputTitle);
    return;
  }
  Main.StartTimer = Timer();
  ++runsBegun_;
  run_.RunExperiment(*this);
}

// The kind of run, the model, the imitator, the direction of time, the
// finite speed of gravity and the test mode of a plan. An experiment of a
// plan always runs with a finite speed of gravity: its box is ticked first.
bool Form2::readStartOptions() {
  Main.StopFlag = 0;
  Main.NodeMeasuredFlag = 0;
  Main.InPerihelionWindow = 0;
  Main.StepReductionState = 2;
  Main.ModelMode = Option3.Value() ? 1 : 0;
  Main.ForceModel = Option8.Value() ? 1 : 0;
  Main.DE405ImitatorFlag = Option6.Value() ? 1 : 0;
  Main.TimeDirection = Option2.Value() ? -1 : 1;
  Main.FiniteVgrFlag = Check13.Value() == 1 ? 1 : 0;
  Main.TestMode = planRunsByTest() ? 1 : 0;
  if (Main.ForceModel == 1 && Main.FiniteVgrFlag == 0)
    return refuse("Надо задать скорость гравитации", "Celvan7mmm");
  return true;
}

// The step, its divisor, the output rhythm, the speed of gravity and the
// other numbers. A step no run can take (ModelRun::isRunnableBaseStep), a
// divisor that is not positive or a scale of the graphs the run cannot
// divide by (isGraphScale) is refused as bad input; a step whose first
// step from the start date leaves the calendar, with its own message.
bool Form2::readStartNumbers() {
  Main.P00 = CDbl(Text38.Text());
  Main.Step = Main.P00;
  Main.NC0 = CInt(Text37.Text());
  Main.StepDivisor = CInt(Text39.Text());
  Main.PrevStep = Main.Step;
  if (!ModelRun::isRunnableBaseStep(Main.P00) || Main.StepDivisor <= 0) return refuse(kBadInput, kBadInputTitle);
  if (!ModelRun::keepsTheDateNameable(Main.P00, Main.InitialDataJD, Main.TimeDirection))
    return refuse(kStepBeyondTheCalendar, kBadInputTitle);
  const double gravitySpeed = CDbl(Text35.Text());
  if (gravitySpeed == 0) return refuse("Скорость гравитации не может быть равна нулю", "Celvan7mmm");
  Main.Vgr = gravitySpeed * Main.Vsv;
  Main.DistanceExponent = CDbl(Text45.Text());
  Main.MdAlfa = CDbl(Text5.Text());
  Main.MT = CDbl(Text9.Text());
  Main.Mx = CDbl(Text21.Text());
  if (!isGraphScale(Main.MdAlfa) || !isGraphScale(Main.MT) || !isGraphScale(Main.Mx))
    return refuse(kBadInput, kBadInputTitle);
  Main.PlotOffsetY = static_cast<float>(CDbl(Text36.Text()));
  Main.FileNumber = CInt(Text8.Text());
  return true;
}

// A series in the folder of a plan (a plan number above 0, which the plan
// windows and the statistics window leave set) is the result of a run of
// that plan's experiment, minutes of running: only the experiment's own run,
// started by the plan window, writes over it. A model run started by hand
// that would write its series into such an existing file is refused, with
// the file named and the way to another number.
bool Form2::keepsSeriesOfPlan(bool planExperiment) {
  if (planExperiment || Main.PlanNumber <= 0 || Check20.Value() != 1 || Main.TestMode != 0 || Main.ModelMode != 1)
    return true;
  const std::string path = sample::modelSeriesPath(Main.PlanNumber, seriesBodyNumber(), Main.FileNumber);
  std::error_code error;
  if (!std::filesystem::exists(programPath(path), error)) return true;
  return refuse(seriesOfPlanKept(path), kBadInputTitle);
}

// The series of a plan's experiments are the plan's only when they all ran
// alike: an experiment of a sequence of the plan window (experiments
// RunIndex to LastRun, run anew) whose start date, end year, direction,
// step or masses differ from a finished series of the plan's other
// experiments, which stay in the plan's folder, is refused before its
// series is written, with the setting named.
bool Form2::agreesWithFinishedSeriesOfPlan(bool planExperiment) {
  if (!planExperiment || Main.PlanNumber <= 0 || Check20.Value() != 1 || Main.TestMode != 0 || Main.ModelMode != 1)
    return true;
  sample::RunRecord run;
  sample::UnreadableField unreadable;
  if (!sample::readRunRecord(ModelRun::orbitSampleHeaderLines(Check12.Value() == 1), run, unreadable)) return true;
  const std::string refusal =
      sample::keptSeriesRefusal(Main.PlanNumber, Main.BodyNumber, Stat.RunIndex, Stat.LastRun, run);
  return refusal.empty() || refuse(refusal, kBadInputTitle);
}

void Form2::resetDisplaysAndClocks() {
  Main.RevolutionCount = 0;
  Text34.setText("0");
  Main.StepCounter = 0;
  Main.ColorFactor = 1.0f;
  DrawOverview();
  Text14.setText(Str(Main.InitialDataJD));
  Main.JD = Main.InitialDataJD;
  DateFromJulianDay(Main.JD);
  Main.StartYear = Main.CalendarYear;
  Main.StartMonth = Main.CalendarMonth;
  Main.StartDay = Main.CalendarDay;
  Text44.setText(Str(Main.StartYear));
  Text43.setText(Str(Main.StartMonth));
  Text42.setText(Str(Main.StartDay));
  Main.EndYear = CLng(Text40.Text());
  Main.EphemerisJD = Main.JD;
  for (ui::TextBox* drift : {&Text25, &Text23, &Text16, &Text29, &Text10, &Text15}) drift->setText("0");
  Main.PrevRevolutionTime = Main.ModelTime = Main.ElapsedTime = Main.LastHistoryTime = 0;
}

// With "Найти показатели планеты №": the followed orbit's start values, its
// centre and its search windows; without it they stay as they were.
bool Form2::prepareFollowedOrbit() {
  if (Check4.Value() == 0) return true;
  if (Main.SelectedObject < 0.5 || Main.SelectedObject > 10.5)
    return refuse("Номер планеты для вычисления параметров должен быть от 1 до 10", "Celvan7");
  Main.dAlfa = CDbl(Text17.Text());
  run_.prepareOrbitTracking(Check17.Value() == 1, Check19.Value() == 1);
  Text3.setText(Str(Main.AlfaPCurrent));
  Text4.setText("0");
  Text7.setText(Str(Main.AlfaUCurrent));
  Text24.setText("0");
  Text6.setText(Str(truncateDecimals(Main.kUgol * Main.BettaCurrent, 6)));
  Text22.setText("0");
  Text20.setText(Str(truncateDecimals(Main.EksCurrent, 6)));
  Text18.setText("0");
  Text46.setText(Str(Main.RadiusVector[Main.SelectedObject] / Main.MK));
  Text47.setText("0");
  return true;
}

// The source of the positions and the name of the run: the model names
// itself after its equations and the source of Form1's parameters; an
// imitator takes the masses of its theory and names its series file.
bool Form2::chooseSourceOfPositions() {
  if (Main.ModelMode == 1) {
    Main.TheoryName = Main.ForceModel == 1 ? "OTO  " : "КЛАССИКА  ";
    Main.TheoryName += form1().sourceLabels();
    return true;
  }
  if (Main.kodMoon == 1 && Check12.Value() == 1)
    return refuse("В имитаторах энергия системы считается только для Луны вместе с Землей\r\n"
                  "      (если надо то задайте на форме 1 движение Луны и Земли совместное)",
                  "Celvan7.0");
  SetMassesDE405();
  Main.BodyNumber = seriesBodyNumber();
  const std::string number = Str(Main.BodyNumber);
  if (Main.DE405ImitatorFlag == 0) {
    if (Main.kodMoon == 1 || Main.SelectedObject == 0 || Main.SelectedObject == 10)
      return refuse("     В имитаторах New0 и JPL0 не может быть номер объекта 0 или 10\r\n"
                    "и не может быть задано на форме 1 отдельно движение Луны и Земли",
                    "Celvan7");
    if (Option5.Value()) {
      SetMassesNew0();
      Main.TheoryName = "NEW_0";
      Main.RecordFilePath = "\\NEW\\Celvan" + number + "Nab.txt";
    }
    if (Option9.Value()) {
      Main.TheoryName = "JPL_0";
      Main.RecordFilePath = "\\JPL\\Celvan" + number + "Nab.txt";
    }
    return true;
  }
  if (Main.kodMoon == 0 && Main.SelectedObject == 10)
    return refuse("     В имитаторе JPL2 объектом 10 может быть только Луна\r\n"
                  "(если надо то задайте на форме 1 отдельно движение Луны и Земли)",
                  "Celvan7");
  Main.TheoryName = "JPL_DE405 ";
  Main.RecordFilePath = "\\JPL\\Celvan" + number + "Nab.txt";
  closeDE405File();
  LoadDE405Block();
  return true;
}

// The plan window's choice that the start reads: a plan run by the test
// criterion ("теста"). A plan window that is not loaded shows its
// design-time choice ("модели"): it is not loaded here, since its load
// builds a plan and would replace the plan that another window built.
bool Form2::planRunsByTest() const { return ui::isFormLoaded<Form15>() && form15().runsByTestCriterion(); }

// The orbit-parameter series (model and imitator runs), the test-plan
// result file (a plan run by the test criterion: always that file, its
// header at the plan's first run, naming the plan in force: its type and
// factors, whatever option the plan window shows now) and the coordinate
// file.
void Form2::writeResultFileHeaders() {
  const std::string body = Str(Main.BodyNumber);
  const std::string experiment = Str(Main.FileNumber);
  run_.forgetOrbitSampleFile();
  if (Check20.Value() == 1 && Main.TestMode == 0) {
    if (Main.ModelMode == 1)
      Main.RecordFilePath = sample::modelSeriesPath(Main.PlanNumber, Main.BodyNumber, Main.FileNumber);
    run_.writeOrbitSampleHeader(Check12.Value() == 1);
    printRunTitle(Main.TheoryName + "      План №  " + Str(Main.PlanNumber) + "       Эксперимент №  " + experiment +
                  "   kodDX=  " + Str(Main.kodDX) + "   kodPgr=  " + Str(Main.kodPgr));
  }
  if (Main.TestMode == 1) {
    Main.RecordFilePath = "\\Dat\\NabPlan" + Str(Stat.Nf) + ".txt";
    if (Main.Y[kTestFileMarkSlot] != kTestFileMark) {
      run_.writeTestPlanHeader();
      printTitleLine(-9, 10, testPlanResultTitle());
      printRunTitle("");
      Sleep(5000);
    }
  }
  if (Check2.Value() == 1) {
    Main.FilePath = "\\Dat\\Celvan" + body + "XYZ" + experiment + ".txt";
    run_.writeTrajectoryHeader();
  }
}

// The title of a run in the orbit view: its first line (when given) at the
// top, the system velocity, the speed of gravity and the law below it.
void Form2::printRunTitle(const std::string& firstLine) {
  Picture1.setForeColor(RGB(250, 250, 250));
  if (!firstLine.empty()) printTitleLine(-10, 10, firstLine);
  const double speed = Fix(Main.FiniteVgrFlag * 100 * Main.Vgr / Main.Vsv) / 100;
  printTitleLine(-10, 9, withNumber(" VXSys = ", Fix(Main.VXsys)) + withNumber("    VYSys = ", Fix(Main.VYsys)) +
                 withNumber("    VZSys = ", Fix(Main.VZsys)) + withNumber("  (км/с)   Vgr = ", speed, " (Vsv)") +
                 withNumber("  k1= ", Main.kPgr1) + withNumber("  k2= ", Main.kPgr2));
}
