#pragma once
// Form15, "Оптимизация скорости гравитации": the optimisation window.
//
// It builds a second-order experiment plan over two to six of seven factors
// (the velocity of the Solar System along X, Y, Z, the speed of gravity,
// the first coefficient of the gravity-pressure law and two mass ratios),
// keeps the levels, optima and weights in the plan file, has every
// experiment of the plan run on the model window, scores each run against
// the observed secular shifts of the planetary orbits, fits a quadratic
// regression over the plan and solves for its optimum. Its buttons are
// numbered in the order of work. Everything it prints and draws goes to the
// scrolled picture Picture1.
//
// The handlers live in files by theme:
//   Form15.cpp              design-time defaults, handler wiring, accessor
//   Form15Layout.cpp        where the controls stand
//   Form15Plan.cpp          Form_Load, Command5_Click (plan and plan table)
//   Form15PlanFile.cpp      Command14_Click, Command12_Click (plan file)
//   Form15Criterion.cpp     Command4_Click (observed shifts), Command10_Click
//   Form15Regression.cpp    Command1_Click, Command7_Click, Command9_Click,
//                           Command13_Click
//   Form15PlanRuns.cpp      Command8_Click, StartNextExperiment, Text3_Change
//   Form15Picture.cpp       DrawPlanFrame, the scroll bars, Command16_Click,
//                           Command15_Click, Command6_Click, Command3_Click
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/runtime/ProgramFiles.h"
#include "core/stat/PlanState.h"
#include "core/stat/ShiftFiles.h"
#include "core/state/OwnWork.h"
#include "core/state/SharedState.h"
#include "statistics/Form15Texts.h"
#include "ui/ControlsOfARun.h"
#include "ui/FormsRuntime.h"

class Form15 : public ui::Form {
 public:
  Form15();

  // --- The seven factors: chosen, zero level, interval, natural value now,
  // optimum coded and natural ---
  ui::ControlArray<ui::CheckBox> Check3{this, 1, 7};
  ui::ControlArray<ui::TextBox> Text11{this, 1, 7};  // X0(i)
  ui::ControlArray<ui::TextBox> Text12{this, 1, 7};  // dX(i)
  ui::ControlArray<ui::TextBox> Text13{this, 1, 7};  // natural value
  ui::ControlArray<ui::TextBox> Text14{this, 1, 7};  // Xopt coded
  ui::ControlArray<ui::TextBox> Text15{this, 1, 7};  // Xopt natural

  // --- 1: the plan ---
  ui::Frame Frame1{this};
  ui::OptionButton Option1{this};    // "Orto"
  ui::OptionButton Option2{this};    // "Roto"
  ui::CommandButton Command5{this};  // "1-Создать план"
  // --- 2: the plan file ---
  ui::CommandButton Command14{this};  // "2-Загрузить параметры плана №"
  ui::TextBox Text4{this};            // plan number
  ui::CommandButton Command12{this};  // "Сохранить"
  // --- 3: observed shifts ---
  ui::Frame Frame5{this};
  ui::OptionButton Option9{this};    // "New"
  ui::OptionButton Option11{this};   // "JPL"
  ui::OptionButton Option12{this};   // "Ser"
  ui::CommandButton Command4{this};  // "3-Загрузить наблюдаемые вековые смещения ..."
  // --- 4-1: runs on the model window ---
  ui::CommandButton Command8{this};  // "4-1-Выполнить на математической модели ..."
  ui::TextBox Text5{this};           // first experiment
  ui::TextBox Text6{this};           // last experiment ("по №")
  ui::CheckBox Check5{this};         // "kPgr2=0"
  // The trigger: the model window writes it at the end of a plan run.
  ui::TextBox Text3{this, ui::TextBoxStyle::MultiLine};
  ui::CommandButton Command6{this};  // "Весовые коэффициенты и данные моделирования *"
  // --- 4-2: the criterion ---
  ui::Frame Frame3{this};
  ui::OptionButton Option5{this};                      // "теста"
  ui::OptionButton Option6{this};                      // "модели"
  ui::Frame Frame2{this};                              // "для модели критерий по"
  ui::ControlArray<ui::CheckBox> Check2{this, 1, 6};   // orbit parameters
  ui::Frame Frame4{this};                              // "и использовать планеты"
  ui::ControlArray<ui::CheckBox> Check1{this, 1, 10};  // planets
  ui::Frame Frame9{this};                              // "критерий брать как"
  ui::OptionButton Option18{this};                     // "Y"
  ui::OptionButton Option19{this};                     // "dY"
  ui::OptionButton Option20{this};                     // "dY^2"
  ui::OptionButton Option21{this};                     // "Abs(dY)"
  ui::CommandButton Command10{this};  // "4-2- Рассчитать критерий оптимизации по данным"
  ui::TextBox Text1{this};            // "Ymin"
  ui::TextBox Text2{this};            // "М, ед/см"
  // --- 5 to 8: regression, optimum, new zero levels, graphs ---
  ui::CommandButton Command1{this};   // "5- Найти коэффициенты уравнения регрессии"
  ui::CommandButton Command7{this};   // "6- Оптимизировать параметры"
  ui::CommandButton Command9{this};   // "7- задать X0(i) = X(i)opt"
  ui::CheckBox Check4{this};          // "+X(i)=X(i)opt"
  ui::CommandButton Command13{this};  // "8- Построить графики"
  // --- The picture ---
  ui::PictureBox Picture3{this, 540, 640};
  ui::PictureBox Picture1{this, 540, 640};
  ui::HScrollBar HScroll1{this};
  ui::VScrollBar VScroll1{this};
  ui::CommandButton Command16{this};  // "Очистить"
  ui::CommandButton Command15{this};  // "Файлы*"
  ui::CommandButton Command3{this};   // "Закрыть форму"

  // What the model window reads and writes here: the plan run by the test
  // criterion ("теста"); the run of an experiment ended, written through
  // the trigger box Text3 whose Change starts the next one.
  bool runsByTestCriterion() const { return Option5.Value(); }
  void requestNextExperiment();

  // The experiment of this window's plan that its last "4-1-..." ran (the
  // one its run stands at) and the values that "4-1-..." gave the factors
  // in every experiment, with the plan's levels and the mark of the
  // sequence's test-plan result file (slot 88 of Y: its header written):
  // what the model window's start by the test by hand gives the test's
  // criterion, and where. The plan's number is kept with them, so that a
  // plan built or loaded since has none.
  using ExperimentReads =
      std::tuple<int16_t&, Table2<double, 9, 91>&, Table1<double, 10>&, Table1<double, 9>&, double&, int32_t>;
  // "" when this window's run set an experiment of the plan in force;
  // otherwise why not, with "4-1-..." as the way on.
  std::string refusalOfNoExperiment() const;
  // For the length of the scope the experiment and its values stand in the
  // shared places (Stat.RunIndex, RunValues, ZeroLevels, VariationIntervals,
  // Main.Y(88)).
  [[nodiscard]] OwnWork<ExperimentReads>::InForce experimentInForce() { return experiment_.inForce(); }
  // The runs first..last given the model window's test criterion would
  // leave criteria of two kinds in the plan: the refusal, and when the
  // levels in the boxes now would refuse its ways on (every experiment
  // again), why, with the levels to set first; "" otherwise.
  std::string refusalOfTestRunsAmongAnotherKind(int first, int last) const;
  // The number of factors of the plan this window built last: the test
  // runs write its result file \Dat\NabPlan<k>.txt.
  int ownFactorCount() const { return factorCount_; }

  // --- Handlers ---
  void Command5_Click();
  void Command14_Click();
  void Command12_Click();
  void Command4_Click();
  void Command10_Click();
  void Command1_Click();
  void Command7_Click();
  void Command9_Click();
  void Command13_Click();
  void Command8_Click();
  void Text3_Change();
  void Command6_Click();
  void Command16_Click();
  void Command15_Click();
  void Command3_Click();
  void HScroll1_Change();
  void VScroll1_Change();

  // Starts the experiment whose number is in Text5 on the model window, or
  // ends the sequence when it is beyond the last one. True when the
  // experiment's run began.
  bool StartNextExperiment();
  // Clears Picture1, sizes it for the plan's extents and draws the grid and
  // the axis.
  void DrawPlanFrame();

 protected:
  void Form_Load() override;

 private:
  // Where the plan table and its neighbours stand on Picture1, as the last
  // plan created on this window left them. The window keeps its own copy:
  // the same shared extents serve the pictures of other windows.
  struct PictureLayout {
    double height = 0;       // PictureHeight
    double width = 0;        // PictureScaleWidth
    double lineBelow = 0;    // PrintLineY: the row below the last experiment
    double columnRight = 0;  // PrintColumnX: the first column right of the levels
  };

  void setDesignDefaults();
  void connectHandlers();
  void layoutControls();

  // Plan creation (Form15Plan.cpp).
  void printPlanTable();
  // y of experiment e's row in the plan table.
  double experimentRow(int e) const;
  // The plan file (Form15PlanFile.cpp).
  // readBox: the work that reads a box, under a trap whose message names
  // the box ("Задайте правильно " & what); false when it held no number.
  bool readBox(const std::string& what, const std::function<void()>& read) const;
  // The zero levels and intervals of the seven factors, then their coded
  // and natural optima, into the plan arrays in the order of the rows; the
  // first box that holds no number is named, and the boxes read before it
  // stay read.
  bool readLevelBoxes();
  bool readOptimumBoxes();
  void showLoadedPlan();
  void printLoadedPlan();
  void keepLevelsAsThePlanFileKeepsThem();
  void keepWhatThePlanFileKeeps();
  // The criterion (Form15Criterion.cpp).
  // The observed shifts of the planets 1..10 as an observed shift file
  // holds them, and the folder of their source ("" for none).
  struct ObservedShiftRows {
    std::string folder;
    std::array<ShiftRow, 11> rows{};
  };
  std::string chosenObservedFolder() const;
  void listObservedShifts(const std::string& title, const std::array<double, 11>& numbers);
  std::string refusalOfObservedShifts() const;
  // What the checks of "4-2" over the model read and computed, taken only
  // once they all pass: the plan, the model shifts of its ticked planets
  // (planet 1..10, experiment 1..RunCount, slot 0 unused) as their files
  // hold them, and the criterion of every experiment.
  struct ModelCriteria {
    int plan = 0;
    std::array<std::vector<ShiftRow>, 11> shifts;
    std::vector<double> criteria;
  };
  bool criterionAccepted(ModelCriteria& model);
  bool modelCriterionAccepted(ModelCriteria& model);
  bool computeCriterion(const ModelCriteria& model);
  void computeTestCriterion();
  bool seriesAreOfThePlan(int plan);
  bool readModelShifts(ModelCriteria& model);
  void takeModelShifts(const ModelCriteria& model);
  bool shiftsAreOfTheSeries(int plan);
  std::string modelCriteria(ModelCriteria& model) const;
  bool plotCriterion();
  void showCriterionScale();
  void drawCriterion();
  // Regression and optimum (Form15Regression.cpp).
  // The fitted regression's coefficients, its criterion at every
  // experiment and its plot on the scale of this window's criterion.
  void showRegression();
  void plotComputedCriterion();
  void solveOptimum();
  void showNoOptimum();
  void drawGraphs();
  // Plan runs (Form15PlanRuns.cpp).
  bool prepareSequence(int16_t& plan);
  bool refuseMeaninglessFactors(int first, int last);
  // The first factor value of experiments first..last among `values`
  // (RunValues' layout) that would make a run meaningless, as its refusal
  // says it; "" when there is none.
  std::string meaninglessFactorIn(const Table2<double, 9, 91>& values, int first, int last) const;
  // Why "4-1-..." over every experiment would be refused with the levels
  // the boxes show now; "" when it would not be (or a box is no number,
  // which it names itself).
  std::string refusalOfEveryExperimentWithTheBoxes() const;
  bool refusedForAnotherKind(int first, int last);
  void presetModelWindow();
  void setFactorsOfExperiment();
  void forgetCriterionOfRunMadeAgain();

  PictureLayout layout_;
  // The plan file last loaded or saved here: "Сохранить" does not write it
  // over once another window has written it since.
  FileReadMark planFileMark_;
  // The observed shifts "3-..." last read whole on this window since its
  // load, with their source: what "4-2" compares the model with, as long as
  // the shared observed shifts still hold them.
  ObservedShiftRows observedShifts_;
  // A sequence started by "4-1-..." is going on: only its runs' ends start
  // a next experiment.
  bool sequenceRunning_ = false;
  // The plan whose rows the sequence runs.
  planstate::Ticket sequencePlan_;
  // Slot 88 of Y: the model window's mark that the test-plan result file of
  // this window's sequence has its header; 0 at the start of a sequence.
  static constexpr int kTestFileMarkSlot = 88;
  // The experiment the last run of this window's plan stands at, kept as
  // each run of a sequence sets it.
  OwnWork<ExperimentReads> experiment_{[] {
    return ExperimentReads{Stat.RunIndex,
                           Stat.RunValues,
                           Stat.ZeroLevels,
                           Stat.VariationIntervals,
                           Main.Y[kTestFileMarkSlot],
                           planstate::inForce().serial};
  }};
  // The factor count of the plan "1-Создать план" built last here: the
  // plan that "Сохранить" describes, whoever built a plan since.
  int16_t factorCount_ = 0;
  // The plot scale of the criterion ("Ymin" and "М, ед/см") as "4-2-..."
  // computed it or "8-" took it from its boxes, with the plan it was taken
  // for: the scale of "5-"'s plot, whatever runs or windows set the shared
  // scale since (a model run sets the lowest value to the perihelion
  // distance).
  using ScaleReads = std::tuple<double&, double&, int32_t>;
  OwnWork<ScaleReads> criterionScale_{[] { return ScaleReads{Main.MinValue, Main.MP, planstate::inForce().serial}; }};
  // The factors that the last "6- Оптимизировать параметры" gave an
  // optimum, which "7- задать X0(i) = X(i)opt" makes their zero levels.
  std::vector<int> optimumFactors_;
  // What each control does while a sequence of this window's experiments
  // runs on the model window (Form15DuringRuns.cpp).
  ui::ControlsOfARun duringRuns_{
      *this,
      {"идут эксперименты плана на модели (формы 15 и 2)", form15text::kTitle7m, [this] { return sequenceRunning_; }}};
  void classifyControlsDuringRuns();
};

// The accessor: loads Form15 (hidden) on first touch.
Form15& form15();
