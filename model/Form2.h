#pragma once
// Form2, "Моделирование и имитирование движения планет": the model window.
//
// It holds the options and numbers of a computational experiment, the orbit
// view Picture1 (the plane of the ecliptic with a strip for the side view,
// and the graphs of drifts against time), the overview Picture2, the boxes
// in which a run shows its progress and the elements of the followed body,
// and the buttons that start, stop, continue and step a run. The computing
// is ModelRun's (science/engine); this window reads its controls, refuses bad
// input, shows what the run measures and lets events run between passes.
//
// The handlers live in files by theme:
//   Form2.cpp            design-time defaults, handler wiring, accessor
//   Form2Layout.cpp      where the controls stand
//   Form2Load.cpp        Form_Load, Form_Activate, Text53_Change
//   Form2Start.cpp       Command1_Click "Начать"
//   Form2RunControl.cpp  stop, continue, one pass, navigation, exit
//   Form2Views.cpp       DrawOrbits, DrawOverview, the scale, the pan
//   Form2RunDisplay.cpp  what a run shows (the RunWindow of ModelRun)
//   Form2DuringRun.cpp   what each control does while the window's run goes
#include <cstdint>
#include <optional>
#include <string>

#include "core/state/PausedRun.h"
#include "science/engine/ModelRun.h"
#include "science/engine/RunWindow.h"
#include "ui/ControlsOfARun.h"
#include "ui/FormsRuntime.h"
#include "ui/MovingMarks.h"

class Form2 : public ui::Form, public RunWindow {
 public:
  Form2();

  // --- The views ---
  ui::PictureBox Picture1{this, ui::twipsToPixels(6765), ui::twipsToPixels(7425)};
  ui::PictureBox Picture2{this, ui::twipsToPixels(2670), ui::twipsToPixels(2670)};
  ui::HScrollBar HScroll1{this};  // scale of the orbit view
  ui::Label Label1{this};         // "Масштаб орбит = 300 млн. км/см"

  // --- Kind of run, model, imitator, direction of time ---
  ui::Frame useFrame_{this};       // "использовать"
  ui::OptionButton Option3{this};  // "модель"
  ui::OptionButton Option4{this};  // "имитатор"
  ui::Frame modelFrame_{this};     // "модель"
  ui::OptionButton Option7{this};  // "Классика"
  ui::OptionButton Option8{this};  // "ОТО"
  ui::Frame imitatorFrame_{this};  // "имитатор"
  ui::OptionButton Option5{this};  // "New0"
  ui::OptionButton Option9{this};  // "JPL0"
  ui::OptionButton Option6{this};  // "JPL2"
  ui::Frame timeFrame_{this};      // "время идет"
  ui::OptionButton Option1{this};  // "Вперед"
  ui::OptionButton Option2{this};  // "Назад"

  // --- Numbers of the experiment ---
  ui::CheckBox Check13{this};  // "Vgr=Vsv *"
  ui::TextBox Text35{this};    // speed of gravity in units of the speed of light
  ui::TextBox Text45{this};    // exponent of the distance, "F=G*m*M/R^"
  ui::TextBox Text38{this};    // "Шаг решения, с"
  ui::TextBox Text39{this};    // step divisor near the passages
  ui::TextBox Text37{this};    // "с выводом через" NC0 "шагов"
  ui::CheckBox Check14{this};  // "эксперимент закончить в"
  ui::TextBox Text40{this};    // end year
  ui::CheckBox Check4{this};   // "Найти показатели планеты №"
  ui::TextBox Text13{this};    // the followed object
  ui::TextBox Text17{this};    // "при +/- Alfa, град="
  ui::CheckBox Check17{this};  // "Xsol=0"
  ui::CheckBox Check19{this};  // "Xzem=0"
  ui::CheckBox Check18{this};  // "Хцм=0"
  ui::CheckBox Check12{this};  // "dEsys, dMsys, %"
  ui::CheckBox Check20{this};  // "Записать параметры орбиты в файл"
  ui::TextBox Text8{this};     // experiment number
  ui::CheckBox Check2{this};   // "Записать координаты  X, Y, Z"
  ui::CheckBox Check3{this};   // "Анимация"
  ui::CheckBox Check1{this};   // "Траектории "
  ui::CheckBox Check21{this};  // "текст теста"

  // --- Scales of the graphs ---
  ui::TextBox Text5{this};   // "MdAlfa, сек/см"
  ui::TextBox Text9{this};   // "MT, лет/см"
  ui::TextBox Text21{this};  // "Mx, тыс.км/см "
  ui::TextBox Text36{this};  // "dY, см"

  // --- Progress of a run ---
  ui::TextBox Text44{this};   // year   } "дата"
  ui::TextBox Text43{this};   // month  }
  ui::TextBox Text42{this};   // day    }
  ui::TextBox Text14{this};   // "JD="
  ui::TextBox Text1{this};    // " dTmod, лет"
  ui::TextBox Text50{this};   // "dTreal, час"
  ui::TextBox Text2{this};    // "AlfaEklip, град"
  ui::TextBox Text34{this};   // "К-во оборотов, шт"
  ui::CheckBox Check5{this};  // "X, тыс.км"
  ui::CheckBox Check6{this};  // "Y, тыс.км"
  ui::CheckBox Check7{this};  // "Z, тыс.км"
  ui::TextBox Text11{this};
  ui::TextBox Text12{this};
  ui::TextBox Text30{this};
  ui::TextBox Text19{this};  // energy balance, %
  ui::TextBox Text41{this};  // angular-momentum balance, %

  // --- Elements of the followed orbit: reference, current, drift ---
  ui::TextBox Text3{this}, Text4{this}, Text25{this};    // "AlfaP, град"
  ui::TextBox Text7{this}, Text24{this}, Text23{this};   // "AlfaU, град"
  ui::TextBox Text6{this}, Text22{this}, Text16{this};   // "Betta, град"
  ui::TextBox Text20{this}, Text18{this}, Text29{this};  // "Eks"
  ui::TextBox Text46{this}, Text47{this}, Text10{this};  // "Rsr, тыс.км."
  ui::TextBox Text48{this}, Text49{this}, Text15{this};  // "Period, дни"
  ui::TextBox Text26{this}, Text27{this}, Text28{this};  // "AlfaP пройден": day, month, year
  ui::TextBox Text31{this}, Text32{this}, Text33{this};  // "AlfaU пройден": day, month, year
  ui::CheckBox Check8{this};                             // "dAlfaP, сек"
  ui::CheckBox Check9{this};                             // "dAlfaU, сек"
  ui::CheckBox Check10{this};                            // "dBetta, сек"
  ui::CheckBox Check11{this};                            // "dEks"
  ui::CheckBox Check15{this};                            // "dRsr,тыс.км"
  ui::CheckBox Check16{this};                            // "dPeriod, дни"

  // --- Buttons ---
  ui::CommandButton Command1{this};   // "Начать"
  ui::CommandButton Command4{this};   // "Остановить"
  ui::CommandButton Command5{this};   // "Продолжить"
  ui::CommandButton Command2{this};   // "NC0 шагов"
  ui::CommandButton Command9{this};   // "Дополнительные параметры"
  ui::CommandButton Command7{this};   // "Тест гравитации*"
  ui::CommandButton Command3{this};   // "К статистике"
  ui::CommandButton Command10{this};  // "К плану"
  ui::CommandButton Command8{this};   // "Закрыть форму"
  ui::CommandButton Command6{this};   // "Выход"

  // The trigger of the plan window: any text written into it starts an
  // experiment, nested inside the writer (requestPlanExperimentRun).
  ui::TextBox Text53{this};

  // What the plan window over the model runs (Form15) reads and sets here
  // (Form2Load.cpp): "Vgr=Vsv *" ticked; the window shown and set for plan
  // runs (the model integrated, no animation, the followed planet measured
  // and its series written, a finite speed of gravity), then the ends of
  // its runs (the end year ending each run, the Sun at the origin, no
  // energy check and no coordinate file); the experiment's number and
  // speed of gravity shown; the experiment started, true when its run
  // began (false when the start refused it).
  bool finiteGravitySpeedChosen() const { return Check13.Value() == 1; }
  void setForPlanRuns();
  void setRunEndsForPlanRuns();
  void showPlanExperiment(int experiment, double gravitySpeed);
  bool requestPlanExperimentRun();

  // --- Handlers ---
  void Command1_Click();
  void Command4_Click();
  void Command5_Click();
  void Command2_Click();
  void Command3_Click();
  void Command9_Click();
  void Command7_Click();
  void Command8_Click();
  void closeByTitleBar() override;  // as "Закрыть форму"
  void Command6_Click();
  void Command10_Click();
  void Text53_Change();
  void Check2_Click();
  void Check20_Click();
  void HScroll1_Change();
  void Picture2_MouseDown(int Button, int Shift, double X, double Y);

  // --- Drawing procedures ---
  void DrawOrbits();
  void DrawOverview();
  void drawGrid(double bottom, double top);
  void printTitleLine(double x, double y, const std::string& text);

  // --- RunWindow: what a run shows ---
  RunControls readControls() override;
  void rereadRunParameters() override;
  int letEventsRun() override;
  bool drawsThisPass(bool mustDraw) override;
  void eraseBodyMarkers() override;
  void showHistoryLength() override;
  void showStartEnergy() override;
  void showProgress() override;
  void animateBodies() override;
  void showFollowedCoordinates() override;
  void showCentreOfMass() override;
  void showEnergyBalance() override;
  void showNode(bool ascending) override;
  void showReferencePeriod() override;
  void showFirstPerihelion() override;
  void showPassage() override;
  void showPerihelionCount() override;
  void showGravityTest() override;
  void handOverToPlan() override;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  ModelRun run_;
  // The run's loop as every press enters it, kept as it stops
  // (core/state/PausedRun.h); "Продолжить" and "NC0 шагов" over a run that
  // another run has overtaken since are refused with the message that names
  // it, and true is returned; so are they while no run of this window
  // stopped (a start refused begins none).
  PausedRun<ModelRunReads> pausedRun_{kModelRunName};
  void runExperiment();
  bool refusedAsOvertaken() const;
  // A record box ticked after a run has begun that has no file of it: the
  // run's files are those its start named, with headers that describe the
  // run from its start, so the box takes effect from the next "Начать", as
  // the message says. Quiet while the plan window sets the boxes.
  void tellRecordBoxWaitsForStart(const ui::CheckBox& box, bool runHasItsFile);
  bool settingForPlanRuns_ = false;
  // Set by the plan window's trigger for the start it asks for, and taken
  // by that start: a start without it is a run by hand.
  bool planExperimentRequested_ = false;
  // The runs begun since the window was loaded, by hand or by the plan.
  int runsBegun_ = 0;
  // Output passes draw at most about 30 times a second.
  ui::DrawingPace drawingPace_;
  // The bodies' markers of the last drawn pass in the views and the overview.
  ui::MovingMarks viewMarks_{Picture1};
  ui::MovingMarks overviewMarks_{Picture2};

  // The numbers a run reads from the window at its start and again at
  // every output pass.
  struct RunNumbers {
    double step = 0;                                          // P00, s
    int16_t outputSteps = 0, stepDivisor = 0;                 // NC0, StepDivisor
    double angleScale = 0, timeScale = 0, distanceScale = 0;  // MdAlfa, MT, Mx
    float plotOffset = 0;                                     // PlotOffsetY
    int16_t fileNumber = 0;
  };
  // What a run computes by and records, as its start read it from the
  // window: its frame ("Xsol=0", "Xzem=0", "Хцм=0"), whether it follows the
  // planet's orbit ("Найти показатели планеты №") and whether it balances
  // the energy ("dEsys, dMsys, %"). The run keeps them to its end, as it
  // keeps the law: its files' headers and the elements it shows say so.
  struct RunChoices {
    bool sunAtOrigin = true, earthAtOrigin = false, centreOfMassAtOrigin = false;
    bool trackOrbit = true, energyBalance = false;
  };
  RunChoices runChoices_;
  // What "Начать" reads from the window, all of it read and checked before
  // any of it is set.
  struct StartInputs {
    int32_t object = 0;  // Text13
    int16_t modelMode = 0, forceModel = 0, de405Imitator = 0, timeDirection = 1, finiteVgr = 0, testMode = 0;
    RunChoices choices;
    RunNumbers numbers;
    double vgr = 0;  // m/s
    double distanceExponent = 0;
    int32_t endYear = 0;
    double dAlfa = 0;  // with "Найти показатели планеты №" only
  };

  void setDesignDefaults();
  void connectHandlers();
  void layoutControls();
  // What each control does while the window's run goes.
  ui::ControlsOfARun duringRun_{
      *this, {"идет расчет модели (форма 2)", "Celvan7mmm", [] { return runs::runGoes(kModelRunName); }, &Command4}};
  void classifyControlsDuringRun();
  // Steps of "Начать". The reading steps set nothing and return false when
  // the start is refused; the later ones set the run up.
  void start(bool planExperiment);
  bool readStartInputs(bool planExperiment, StartInputs& in) const;
  bool readStartOptions(bool planExperiment, StartInputs& in) const;
  bool testRunServesThePlan(bool planExperiment) const;
  bool readStartNumbers(StartInputs& in) const;
  // The numbers of a run, each checked as the start checks it: a box that
  // holds no number the run can take throws TypedValueRefused, naming it;
  // read again at an output pass, it keeps the number in force instead.
  RunNumbers readRunNumbers(const RunNumbers* inForce = nullptr) const;
  void takeRunNumbers(const RunNumbers& numbers);
  // The numbers a paused run goes on with ("Продолжить", "NC0 шагов"),
  // checked as "Начать" checks them, the step also from the date the run
  // stands at in the direction it is to go: nothing after the refusal of
  // one the start would refuse, before the run moves. (Whether the run
  // finds the planet's parameters, and in what search windows, its start
  // checked and fixed.)
  std::optional<RunNumbers> numbersToGoOn(int timeDirection) const;
  bool keepsSeriesOfPlan(bool planExperiment, const StartInputs& in) const;
  bool readEndAndFollowedOrbit(StartInputs& in) const;
  bool endYearLiesAhead(const StartInputs& in) const;
  bool recordCountFits(const StartInputs& in) const;
  bool sourceOfPositionsServes(const StartInputs& in) const;
  void takeStartInputs(const StartInputs& in);
  bool agreesWithFinishedSeriesOfPlan(bool planExperiment);
  void resetDisplaysAndClocks(int32_t endYear);
  void prepareFollowedOrbit(double dAlfa);
  void chooseSourceOfPositions();
  void writeResultFileHeaders();
  bool planRunsByTest() const;
  void printRunTitle(const std::string& firstLine);
  // "dY, см", the offset of the graphs, kept in single precision: a box
  // that is no number, or a number beyond single precision, throws
  // TypedValueRefused for the caller's trap.
  float plotOffset() const;
  // Helpers of the displays
  double graphTime() const;
  void plotCoordinates(double x, double y, double z);
  void drawBodyMarker(int body, int32_t colour);
};

Form2& form2();
