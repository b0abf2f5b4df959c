// Command1_Click "Начать": the start of a computational experiment. It reads
// the options and numbers of the window and refuses what cannot run, then
// resets the displays and clocks, prepares the followed orbit, the source of
// positions and the name of the run, sets the bodies up, writes the headers
// of the result files and enters the run loop, which runs nested inside
// this handler. Every box is read and checked before anything is set, so a
// refusal of what the window holds shows its message and changes nothing:
// neither the shared state nor a box of the window.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "core/de405/DE405.h"
#include "core/runtime/Clock.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/TypedValue.h"
#include "core/stat/PlanRefusals.h"
#include "core/stat/PlanState.h"
#include "core/stat/TestPlanResultFile.h"
#include "core/state/PausedRun.h"
#include "core/state/RunWorkingValues.h"
#include "core/state/SharedState.h"
#include "core/theory/Theory.h"
#include "core/time/TimeScales.h"
#include "model/Form2.h"
#include "model/Form2Texts.h"
#include "science/engine/RunFileIO.h"
#include "science/sample/OrbitSample.h"
#include "setup/Form1.h"
#include "statistics/Form15.h"
#include "ui/KeptBeforeRun.h"

namespace {

constexpr const char* kBadInput = "Задайте правильно данные";
constexpr const char* kBadInputTitle = "Celvan7";
// What a refused result file of the start leaves.
constexpr const char* kRunNotStarted = "Расчет не начат, ни один из его файлов не изменен.";
constexpr const char* kStepBeyondTheCalendar =
    "Шаг решения слишком велик: первый же шаг от начальной даты уводит расчет за пределы календаря программы. "
    "Задайте шаг меньше.";

// The scales of the graphs ("MdAlfa", "MT", "Mx"): the run divides the
// values it draws by them. A scale finer than a millionth of its unit per
// picture unit shows nothing a graph can use, and its quotients can leave
// the range of numbers (zero always does); a negative scale only turns the
// graph over. Points a scale puts beyond the picture are not drawn.
constexpr double kFinestGraphScale = 1e-6;

bool isGraphScale(double scale) { return std::fabs(scale) >= kFinestGraphScale; }

double typedGraphScale(const ui::TextBox& box, const char* caption) {
  return typedAccepted(box.Text(), caption, isGraphScale,
                       "число, по абсолютной величине не меньше " + Str(kFinestGraphScale));
}

// The exponent p of the law F = G m M / R^p lies from 0 to 20. Below 0
// the attraction grows with the distance and soon carries the bodies beyond
// every number (from -0,9 on within the first year of the default run).
// Above 20 the powers R^p and R^-(p+1) that the run forms of the distances
// of its bodies, in metres up to some 10^14 (670 au), leave the range of
// numbers (10^±308) and end the run at its first step.
constexpr double kLeastDistanceExponent = 0;
constexpr double kLargestDistanceExponent = 20;

// The half-width of the search windows of "Найти показатели планеты №",
// degrees either side of the perihelion, the aphelion and the nodes. The
// passage is the turn of the distance inside the window, and the search
// starts anew only once the body has left the windows: a window of no width
// is never met, and from a quarter turn on the windows of the perihelion
// and the aphelion leave no gap between them, so that after the first
// passage no other is found.
bool isSearchHalfWidth(double degrees) { return degrees > 0 && degrees < 90; }
constexpr const char* kSearchHalfWidthTakes = "число больше 0 и меньше 90";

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

// The body whose series a run of the object writes: the Moon (11) when
// form 1 moves it apart from the Earth, otherwise the object.
int16_t seriesBodyNumber(int32_t object) { return Main.kodMoon == 1 ? int16_t{11} : static_cast<int16_t>(object); }

// The refusal of a run whose series would expect more records than its
// count line holds: the boxes to change.
std::string tooManyRecords(int32_t startYear, bool energyBalance) {
  std::string text =
      "Расчет до этого года даст в файле серии больше записей, чем можно записать в ее заголовок. "
      "Задайте год ближе к году начала (" +
      Str(startYear) + ") в поле \"эксперимент закончить в ... году\"";
  if (energyBalance)
    text +=
        ", больший шаг в поле \"Шаг решения, с\" или больше шагов в поле \"с выводом через ... шагов\" "
        "(с \"dEsys, dMsys, %\" записи идут с каждым выводом)";
  return text + ".";
}

// The refusal of a run by hand whose series would replace the series at
// path, that of the experiment FileNumber of the plan PlanNumber.
std::string seriesOfPlanKept(const std::string& path, int16_t experiment) {
  const std::string folder = path.substr(0, path.rfind('\\'));
  return "В файле " + path + " уже есть серия эксперимента № " + Str(experiment) + " плана № " + Str(Main.PlanNumber) +
         ".\r\nРасчет, начатый вручную, ее не заменяет: задайте рядом с " +
         "\"Записать параметры орбиты в файл\" номер, для которого файла в " + folder +
         " нет, или снимите этот флажок.";
}

// The refusal of a run by the test that has no experiment of the plan
// window's plan to give the criterion (`why`: another window's plan is in
// force, or the plan window's run set none): what the test does, why not,
// and the ways on.
std::string testRunWithoutExperiment(const std::string& why) {
  return "На форме 15 выбран критерий \"теста\": с ним \"Начать\" не моделирует движение, а дает эксперименту "
         "плана формы 15 критерий теста и записывает его в файл \\Dat\\NabPlan" +
         Str(form15().ownFactorCount()) + ".txt.\r\n" + why +
         " Или выберите \"модели\" на форме 15, и \"Начать\" выполнит расчет модели.";
}

}  // namespace

void Form2::Command1_Click() {
  // What the start sets counts as the run's own to the other stopped runs.
  const runs::GoingAhead starting(pausedRun_.name());
  const bool planExperiment = std::exchange(planExperimentRequested_, false);
  if (planExperiment || !planRunsByTest()) {
    start(planExperiment);
    return;
  }
  // A start by the test by hand gives the criterion to the experiment that
  // the plan window's own run of its plan stands at, from the factor values
  // that run set: they stand in the shared places for the length of the
  // start, whatever another window's run or press set there since.
  const auto ownExperiment = form15().experimentInForce();
  start(false);
}

void Form2::start(bool planExperiment) {
  StartInputs inputs;
  bool accepted = false;
  if (!withErrorTrap(kBadInput, kBadInputTitle, [&] { accepted = readStartInputs(planExperiment, inputs); }) ||
      !accepted)
    return;
  // A start that does not begin (its files cannot be made, an error, a
  // plan's series it would replace) leaves the window and the shared state
  // as they were before the press: nothing of it to go on from.
  ui::KeptBeforeRun asLeft({this}, Main, Stat);
  bool started = false;
  std::optional<RunFileRefused> filesRefused;
  const bool noError = withErrorTrap(kBadInput, kBadInputTitle, [&] {
    startIntegrationFromFreshValues();
    takeStartInputs(inputs);
    resetDisplaysAndClocks(inputs.endYear);
    prepareFollowedOrbit(inputs.dAlfa);
    chooseSourceOfPositions();
    if (Main.kodMoon == 1) {
      Main.Mass[3] = Main.Mass[13];
      Main.Mass[10] = Main.Mass[11];
    }
    if (Main.PlanNumber > 0) DrawOrbits();
    run_.setUpBodies(*this, Check12.Value() == 1);
    Main.BodyNumber = seriesBodyNumber(Main.SelectedObject);
    Main.Period = Main.SiderealPeriod[Main.BodyNumber];
    Text48.setText(Str(Main.Period));
    Text49.setText("0");
    Main.RecordCount = ModelRun::expectedRecordCount(Check12.Value() == 1);
    if (!agreesWithFinishedSeriesOfPlan(planExperiment)) return;
    try {
      writeResultFileHeaders();
      started = true;
    } catch (const RunFileRefused& refusal) {
      filesRefused = refusal;
    }
  });
  if (filesRefused) {
    asLeft.putBack();
    MsgBox(refusedWriteMessage(*filesRefused, kRunNotStarted), kBadInputTitle);
    return;
  }
  if (!noError) run_.forgetResultFiles();  // a start that failed writes into no file of the run before
  if (!noError || !started) return;
  asLeft.goesAhead();
  runChoices_ = inputs.choices;
  if (DoEvents() == 0) {
    MsgBox(kBadInput, kBadInputTitle);
    return;
  }
  Main.StartTimer = Timer();
  ++runsBegun_;
  runExperiment();
}

// Every option and number of the start, read from the window and checked
// in the order the start takes them. False after the message of a refusal;
// a box that is no number throws for the start's trap. Nothing is set.
bool Form2::readStartInputs(bool planExperiment, StartInputs& in) const {
  in.object = typedWholeWithin(Text13.Text(), form2text::kObjectBox, INT32_MIN, INT32_MAX);
  if (in.object < 0 || in.object > 10) return refuse("номер объекта должен быть от 0 до 10", "Celvan7.0");
  return readStartOptions(planExperiment, in) && readStartNumbers(in) && keepsSeriesOfPlan(planExperiment, in) &&
         readEndAndFollowedOrbit(in) && recordCountFits(in) && sourceOfPositionsServes(in);
}

// The kind of run, the model, the imitator, the direction of time, the
// finite speed of gravity and the test mode of a plan. An experiment of a
// plan always runs with a finite speed of gravity: its box is ticked first.
bool Form2::readStartOptions(bool planExperiment, StartInputs& in) const {
  in.modelMode = Option3.Value() ? 1 : 0;
  in.forceModel = Option8.Value() ? 1 : 0;
  in.de405Imitator = Option6.Value() ? 1 : 0;
  in.timeDirection = Option2.Value() ? -1 : 1;
  in.finiteVgr = Check13.Value() == 1 ? 1 : 0;
  in.choices = {.sunAtOrigin = Check17.Value() == 1,
                .earthAtOrigin = Check19.Value() == 1,
                .centreOfMassAtOrigin = Check18.Value() == 1,
                .trackOrbit = Check4.Value() != 0,
                .energyBalance = Check12.Value() == 1};
  in.testMode = planRunsByTest() ? 1 : 0;
  if (in.forceModel == 1 && in.finiteVgr == 0) return refuse("Надо задать скорость гравитации", "Celvan7mmm");
  return in.testMode == 0 || testRunServesThePlan(planExperiment);
}

// A run by the test ("теста" on the plan window) models nothing: it gives
// experiment RunIndex of the plan window's plan the test's criterion and
// appends it to the test-plan result file under that plan's header. It is
// refused while another window's plan (or none) is in force, whose
// experiments the test is none of; by hand, while no run of the plan
// window's plan set the experiment (RunIndex and its values are then none
// of that plan's); and while other experiments of the plan keep criteria
// of another kind, which one regression cannot take with it.
bool Form2::testRunServesThePlan(bool planExperiment) const {
  const std::string anotherPlan = planstate::refusalOfAnotherPlan(planstate::Builder::OptimisationPlan);
  if (!anotherPlan.empty()) return refuse(testRunWithoutExperiment(anotherPlan), kBadInputTitle);
  const std::string noExperiment = planExperiment ? "" : form15().refusalOfNoExperiment();
  if (!noExperiment.empty()) return refuse(testRunWithoutExperiment(noExperiment), kBadInputTitle);
  const std::string anotherKind = form15().refusalOfTestRunsAmongAnotherKind(Stat.RunIndex, Stat.RunIndex);
  return anotherKind.empty() || refuse(anotherKind, kBadInputTitle);
}

// The step, its divisor, the output rhythm, the scales and the offset of
// the graphs and the experiment's number, as the start and every output
// pass of a run read them. A step no run can take (ModelRun::isRunnableBaseStep),
// a divisor that is not positive or a scale of the graphs the run cannot
// divide by is refused as a box that holds no number, naming the box; at
// an output pass (`inForce`: the numbers the run holds) such a box, and a
// step that would carry the date beyond the calendar, keeps the number the
// run holds.
Form2::RunNumbers Form2::readRunNumbers(const RunNumbers* inForce) const {
  using namespace form2text;
  RunNumbers n = inForce != nullptr ? *inForce : RunNumbers{};
  const TypedRunBoxes boxes(inForce != nullptr);
  boxes.take(n.step,
             [&] { return typedAccepted(Text38.Text(), kStepBox, ModelRun::isRunnableBaseStep, "число больше 0"); });
  if (inForce != nullptr && !ModelRun::keepsTheDateNameable(n.step, Main.JD, Main.TimeDirection))
    n.step = inForce->step;
  boxes.take(n.outputSteps, [&] {
    return static_cast<int16_t>(typedRoundedWithin(Text37.Text(), kOutputStepsBox, INT16_MIN, INT16_MAX));
  });
  boxes.take(n.stepDivisor,
             [&] { return static_cast<int16_t>(typedRoundedWithin(Text39.Text(), kStepDivisorBox, 1, INT16_MAX)); });
  boxes.take(n.angleScale, [&] { return typedGraphScale(Text5, kAngleScaleBox); });
  boxes.take(n.timeScale, [&] { return typedGraphScale(Text9, kTimeScaleBox); });
  boxes.take(n.distanceScale, [&] { return typedGraphScale(Text21, kDistanceScaleBox); });
  boxes.take(n.plotOffset, [&] { return plotOffset(); });
  boxes.take(n.fileNumber, [&] {
    return static_cast<int16_t>(typedRoundedWithin(Text8.Text(), kExperimentBox, INT16_MIN, INT16_MAX));
  });
  return n;
}

void Form2::takeRunNumbers(const RunNumbers& n) {
  Main.P00 = n.step;
  Main.NC0 = n.outputSteps;
  Main.StepDivisor = n.stepDivisor;
  Main.MdAlfa = n.angleScale;
  Main.MT = n.timeScale;
  Main.Mx = n.distanceScale;
  Main.FileNumber = n.fileNumber;
  Main.PlotOffsetY = n.plotOffset;
}

std::optional<Form2::RunNumbers> Form2::numbersToGoOn(int timeDirection) const {
  RunNumbers numbers;
  if (!withErrorTrap(kBadInput, kBadInputTitle, [&] { numbers = readRunNumbers(); })) return std::nullopt;
  if (!ModelRun::keepsTheDateNameable(numbers.step, Main.JD, timeDirection)) {
    refuse(kStepBeyondTheCalendar, kBadInputTitle);
    return std::nullopt;
  }
  return numbers;
}

// The numbers of the run, its step also from the start date; the speed of
// gravity and the exponent of the law. A step whose first step from the
// start date leaves the calendar is refused with its own message; so is a
// speed of gravity of zero, and a speed and a step for which the traces of
// retardation DX3 would not fit their table (ModelRun::tracePoints throws).
bool Form2::readStartNumbers(StartInputs& in) const {
  using namespace form2text;
  in.numbers = readRunNumbers();
  if (!ModelRun::keepsTheDateNameable(in.numbers.step, Main.InitialDataJD, in.timeDirection))
    return refuse(kStepBeyondTheCalendar, kBadInputTitle);
  const double gravitySpeed = typedNumber(Text35.Text(), kGravitySpeedBox);
  if (gravitySpeed == 0) return refuse("Скорость гравитации не может быть равна нулю", "Celvan7mmm");
  in.vgr = gravitySpeed * Main.Vsv;
  if (Main.kodDX == 3) ModelRun::tracePoints(in.vgr, in.numbers.step);
  in.distanceExponent = typedWithin(Text45.Text(), kExponentBox, kLeastDistanceExponent, kLargestDistanceExponent);
  return true;
}

// A series in the folder of a plan (a plan number above 0, which the plan
// windows and the statistics window leave set) is the result of a run of
// that plan's experiment, minutes of running: only the experiment's own run,
// started by the plan window, writes over it. A model run started by hand
// that would write its series into such an existing file is refused, with
// the file named and the way to another number.
bool Form2::keepsSeriesOfPlan(bool planExperiment, const StartInputs& in) const {
  if (planExperiment || Main.PlanNumber <= 0 || Check20.Value() != 1 || in.testMode != 0 || in.modelMode != 1)
    return true;
  const std::string path = sample::modelSeriesPath(Main.PlanNumber, seriesBodyNumber(in.object), in.numbers.fileNumber);
  std::error_code error;
  if (!std::filesystem::exists(programPath(path), error)) return true;
  return refuse(seriesOfPlanKept(path, in.numbers.fileNumber), kBadInputTitle);
}

// The end year, and with "Найти показатели планеты №" the planet followed
// (the Sun, object 0, has no orbit to follow) and the half-width of its
// search windows (isSearchHalfWidth).
bool Form2::readEndAndFollowedOrbit(StartInputs& in) const {
  in.endYear = typedRoundedWithin(Text40.Text(), form2text::kEndYearBox, INT32_MIN, INT32_MAX);
  if (Check14.Value() == 1 && !endYearLiesAhead(in)) return false;
  if (Check4.Value() == 0) return true;
  if (in.object < 1 || in.object > 10)
    return refuse("Номер планеты для вычисления параметров должен быть от 1 до 10", "Celvan7");
  in.dAlfa = typedAccepted(Text17.Text(), form2text::kSearchWindowBox, isSearchHalfWidth, kSearchHalfWidthTakes);
  return true;
}

// An end year the run has passed at its start, in its direction of time,
// would end it before its first step: refused, naming the box. Forward the
// run ends as the year after the end year begins, backward as the end year
// begins, so the end year must not lie before (after) the start's year.
bool Form2::endYearLiesAhead(const StartInputs& in) const {
  const int32_t startYear = calendarDateOf(Main.InitialDataJD).year;
  const bool forward = in.timeDirection > 0;
  if (forward ? in.endYear >= startYear : in.endYear <= startYear) return true;
  return refuse(std::string(kBadInput) + ": \"" + form2text::kEndYearBox + "\" - год " +
                    (forward ? "не раньше" : "не позже") + " года начала расчета (" + Str(startYear) + ")" +
                    (forward ? "" : ", когда время идет назад"),
                kBadInputTitle);
}

// The records the series is expected to hold, as the start will count them
// for its count line from the year of the initial data to the end year:
// a count beyond the line's 32 bits is refused, naming the boxes it comes
// from (with "dEsys, dMsys, %" the step and the output passes too).
bool Form2::recordCountFits(const StartInputs& in) const {
  const int32_t startYear = calendarDateOf(Main.InitialDataJD).year;
  const int body = seriesBodyNumber(in.object);
  const bool energyBalance = Check12.Value() == 1;
  const double records =
      ModelRun::expectedRecords({static_cast<double>(in.endYear) - startYear, Main.SiderealPeriod[body],
                                 in.numbers.step, static_cast<double>(in.numbers.outputSteps), energyBalance, body});
  if (ModelRun::fitsRecordCount(records)) return true;
  return refuse(tooManyRecords(startYear, energyBalance), kBadInputTitle);
}

// An imitator takes the positions of a theory or of DE405: the objects and
// the split of the Earth and the Moon it cannot follow are refused.
bool Form2::sourceOfPositionsServes(const StartInputs& in) const {
  if (in.modelMode == 1) return true;
  if (Main.kodMoon == 1 && Check12.Value() == 1)
    return refuse(
        "В имитаторах энергия системы считается только для Луны вместе с Землей\r\n"
        "      (если надо то задайте на форме 1 движение Луны и Земли совместное)",
        "Celvan7.0");
  if (in.de405Imitator == 0 && (Main.kodMoon == 1 || in.object == 0 || in.object == 10))
    return refuse(
        "     В имитаторах New0 и JPL0 не может быть номер объекта 0 или 10\r\n"
        "и не может быть задано на форме 1 отдельно движение Луны и Земли",
        "Celvan7");
  if (in.de405Imitator == 1 && Main.kodMoon == 0 && in.object == 10)
    return refuse(
        "     В имитаторе JPL2 объектом 10 может быть только Луна\r\n"
        "(если надо то задайте на форме 1 отдельно движение Луны и Земли)",
        "Celvan7");
  return true;
}

// The inputs of an accepted start into the shared state, and the run's
// start flags.
void Form2::takeStartInputs(const StartInputs& in) {
  Main.SelectedObject = in.object;
  Main.StopFlag = 0;
  Main.NodeMeasuredFlag = 0;
  Main.InPerihelionWindow = 0;
  Main.StepReductionState = 2;
  Main.ModelMode = in.modelMode;
  Main.ForceModel = in.forceModel;
  Main.DE405ImitatorFlag = in.de405Imitator;
  Main.TimeDirection = in.timeDirection;
  Main.FiniteVgrFlag = in.finiteVgr;
  Main.TestMode = in.testMode;
  takeRunNumbers(in.numbers);
  Main.Step = Main.PrevStep = in.numbers.step;
  Main.Vgr = in.vgr;
  Main.DistanceExponent = in.distanceExponent;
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

void Form2::resetDisplaysAndClocks(int32_t endYear) {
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
  Main.EndYear = endYear;
  Main.EphemerisJD = Main.JD;
  for (ui::TextBox* drift : {&Text25, &Text23, &Text16, &Text29, &Text10, &Text15}) drift->setText("0");
  Main.PrevRevolutionTime = Main.ModelTime = Main.ElapsedTime = Main.LastHistoryTime = 0;
}

// With "Найти показатели планеты №": the followed orbit's start values, its
// centre and its search windows of half-width dAlfa; without it they stay
// as they were.
void Form2::prepareFollowedOrbit(double dAlfa) {
  if (Check4.Value() == 0) return;
  Main.dAlfa = dAlfa;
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
}

// The source of the positions and the name of the run: the model names
// itself after its equations and the source of Form1's parameters; an
// imitator takes the masses of its theory and names its series file.
void Form2::chooseSourceOfPositions() {
  if (Main.ModelMode == 1) {
    Main.TheoryName = Main.ForceModel == 1 ? "OTO  " : "КЛАССИКА  ";
    Main.TheoryName += loadedSourceLabels();
    return;
  }
  SetMassesDE405();
  Main.BodyNumber = seriesBodyNumber(Main.SelectedObject);
  const std::string number = Str(Main.BodyNumber);
  if (Main.DE405ImitatorFlag == 0) {
    if (Option5.Value()) {
      SetMassesNew0();
      Main.TheoryName = "NEW_0";
      Main.RecordFilePath = "\\NEW\\Celvan" + number + "Nab.txt";
    }
    if (Option9.Value()) {
      Main.TheoryName = "JPL_0";
      Main.RecordFilePath = "\\JPL\\Celvan" + number + "Nab.txt";
    }
    return;
  }
  Main.TheoryName = "JPL_DE405 ";
  Main.RecordFilePath = "\\JPL\\Celvan" + number + "Nab.txt";
  closeDE405File();
  LoadDE405Block();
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
// file, made together: all of them or none (RunFileRefused). The run
// writes into these files only, until a start names others; the shared
// RecordFilePath and FilePath get the paths too.
void Form2::writeResultFileHeaders() {
  const std::string body = Str(Main.BodyNumber);
  const std::string experiment = Str(Main.FileNumber);
  ModelRun::ResultFiles files;
  if (Check20.Value() == 1 && Main.TestMode == 0) {
    if (Main.ModelMode == 1)
      Main.RecordFilePath = sample::modelSeriesPath(Main.PlanNumber, Main.BodyNumber, Main.FileNumber);
    files.orbitSample = Main.RecordFilePath;
    files.energyBalance = Check12.Value() == 1;
  }
  if (Main.TestMode == 1) {
    Main.RecordFilePath = "\\Dat\\NabPlan" + Str(Stat.Nf) + ".txt";
    files.testPlan = Main.RecordFilePath;
    files.testPlanHeader = Main.Y[kTestFileMarkSlot] != kTestFileMark;
  }
  if (Check2.Value() == 1) {
    Main.FilePath = "\\Dat\\Celvan" + body + "XYZ" + experiment + ".txt";
    files.trajectory = Main.FilePath;
  }
  run_.makeResultFiles(files);
  if (!files.orbitSample.empty())
    printRunTitle(Main.TheoryName + "      План №  " + Str(Main.PlanNumber) + "       Эксперимент №  " + experiment +
                  "   kodDX=  " + Str(Main.kodDX) + "   kodPgr=  " + Str(Main.kodPgr));
  if (files.testPlanHeader) {
    printTitleLine(-9, 10, testPlanResultTitle());
    printRunTitle("");
    Sleep(5000);
  }
}

// The title of a run in the orbit view: its first line (when given) at the
// top, the system velocity, the speed of gravity and the law below it.
void Form2::printRunTitle(const std::string& firstLine) {
  Picture1.setForeColor(RGB(250, 250, 250));
  if (!firstLine.empty()) printTitleLine(-10, 10, firstLine);
  const double speed = Fix(Main.FiniteVgrFlag * 100 * Main.Vgr / Main.Vsv) / 100;
  printTitleLine(-10, 9,
                 withNumber(" VXSys = ", Fix(Main.VXsys)) + withNumber("    VYSys = ", Fix(Main.VYsys)) +
                     withNumber("    VZSys = ", Fix(Main.VZsys)) + withNumber("  (км/с)   Vgr = ", speed, " (Vsv)") +
                     withNumber("  k1= ", Main.kPgr1) + withNumber("  k2= ", Main.kPgr2));
}
