#pragma once
// Form13, "План эксперименов (наблюдения)": the plan window of the
// observation window. It holds, per orbit parameter of the observed object
// (rows 1..9: semi-major axis in thousand km, eccentricity, inclination,
// perihelion, node in degrees, mean motion in radians per century, mean
// longitude at the start in degrees, the Moon's perigee and node motions in
// radians per century), the zero level, the interval of variation and the
// optimum of a plan over the observations, the velocity of the Solar System
// and the perturbation-plan switch. The boxes are the master copy: the
// observation window writes the trigger Text16 before every run, and
// ReadPlanBoxes copies the boxes into the plan state.
//
// The plan's own values that are not plan arrays (the velocity of the Solar
// System, the perturbation-plan switch and its perturber) stay here, so that
// the model's system velocity and force model are not touched: the
// observation window hands them to the reduction in its choices. The
// precession rate, which the observation window shows, is kept there.
//
//   Form13.cpp          captions, defaults, handler wiring, layout, accessor
//   Form13Boxes.cpp     Form_Load, ReadPlanBoxes, ShowPlanBoxes, Text16_Change
//   Form13Plan.cpp      "Создать план", "Загрузить параметры плана из" (template)
//   Form13PlanFile.cpp  the plan-experiment file: its path, load, writing
//                       (what each number of the boxes and the file can be:
//                       core/stat/PlanExperimentRanges.h)
//   Form13Optimum.cpp   Command3_Click, Command5_Click, Command6_Click
//   Form13Export.cpp    Form_Activate, Command7_Click, Command8_Click
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/runtime/ProgramFiles.h"
#include "core/stat/PlanExperimentRanges.h"
#include "core/stat/PlanState.h"
#include "core/state/OwnWork.h"
#include "ui/ControlsOfARun.h"
#include "ui/FormsRuntime.h"

class Form13 : public ui::Form {
 public:
  Form13();

  ui::Label Label1{this};  // "нулевые уровни, интервалы варьирования и оптимальные параметры орбиты"
  ui::ControlArray<ui::CheckBox> Check1{this, 1, 9};  // parameter i is a plan factor
  ui::ControlArray<ui::TextBox> Text1{this, 1, 9};    // zero level
  ui::ControlArray<ui::TextBox> Text2{this, 1, 9};    // "+/-" interval
  ui::ControlArray<ui::TextBox> Text3{this, 1, 9};    // coded optimum
  ui::ControlArray<ui::TextBox> Text4{this, 1, 9};    // natural optimum
  ui::TextBox Text5{this};           // "VXsys", km/s
  ui::TextBox Text6{this};           // "VYsys"
  ui::TextBox Text7{this};           // "VZsys"
  ui::Frame Frame1{this};            // plan type
  ui::OptionButton Option5{this};    // "Orto"
  ui::OptionButton Option4{this};    // "Roto"
  ui::CommandButton Command4{this};  // "Создать план"
  ui::Label Label20{this};           // "план"
  ui::TextBox Text26{this};          // "План №"
  ui::TextBox Text27{this};          // "Опыт №"
  ui::Frame Frame2{this};            // source of the plan parameters
  ui::OptionButton Option2{this};    // "шаблона"
  ui::OptionButton Option1{this};    // "файла"
  ui::CommandButton Command1{this};  // "Загрузить параметры плана из"
  ui::CommandButton Command2{this};  // "Записать план опыта в файл"
  ui::CheckBox Check2{this};         // "план возмущений от планет №1 или №2"
  ui::Frame Frame3{this};            // "от планеты"
  ui::OptionButton Option3{this};    // "№1"
  ui::OptionButton Option6{this};    // "№2"
  ui::Label Label37{this};           // "X2...X9 = ..."
  ui::TextBox Text16{this};          // trigger, hidden
  ui::CommandButton Command3{this};  // "Оптимизировать отмеченные параметры"
  ui::CommandButton Command5{this};  // "Задать нулевые уровни = X(i)opt"
  ui::CommandButton Command6{this};  // "X(i)opt=0"
  ui::CommandButton Command7{this};  // "Добавить оптимальные параметры в файл"
  ui::CommandButton Command8{this};  // "возмущения на форму 22"

  // Text16_Change: written by the observation window before a run,
  // through requestPlanBoxesRead.
  void Text16_Change();
  void requestPlanBoxesRead();
  // What the observation window reads and shows here (Form13Boxes.cpp):
  // the coded optimum typed for a parameter (RuntimeError when it is no
  // number); a parameter's zero level 0 and interval 1, as the test
  // function over the plan takes them; the perturbation-plan switch
  // cleared, and open to the user only when allowed.
  double typedCodedOptimum(int parameter) const;
  void showZeroLevelAndUnitInterval(int parameter);
  void allowPerturbationPlan(bool allowed);
  // ReadPlanBoxes: the boxes into the plan state: ZeroLevels,
  // VariationIntervals, Xopt, XoptNatural of parameters 1..9 (row 1 in
  // metres), the velocity in m/s, the precession rate from the observation
  // window's "Прецессия, сек" into that window, the perturbation-plan
  // switch and the planned perturber. Every box is read first: one that
  // holds no number, or a number beyond the range of its quantity
  // (PlanExperimentRanges.h; a zero level plus and minus its interval, as far as
  // the runs of the plan take it, as well), shows "Задайте правильно
  // данные для плана: " and the box (as "интервал варьирования (+/-)
  // AlfaP, град"), with the range when the number lies beyond it, changes
  // nothing and returns false.
  bool ReadPlanBoxes();
  // ShowPlanBoxes: the plan state into the boxes: row 1 in thousand km cut
  // to whole km, the zero levels of rows 2..9 cut to nine decimals, the
  // optima to six, the intervals and the velocity (km/s) in full; the
  // observation window's precession rate shown in its "Прецессия, сек".
  void ShowPlanBoxes();
  // Command4_Click "Создать план": the plan of the chosen type ("Orto",
  // "Roto") over the ticked parameters, in ascending order; its run count
  // into the observation window's last experiment. Fewer than 2 or more
  // than 6 ticked parameters are refused and the previous plan stays.
  void Command4_Click();
  // Command1_Click "Загрузить параметры плана из": the zero levels and
  // intervals from the template of the observed object's theory at the
  // observation window's date, or from the plan-experiment file; the boxes,
  // the observation window's dates, the caption of the plan and the
  // levels' origin follow. A file written with the plan over the
  // perturbations of "№1" or "№2" chooses that perturber and that plan.
  void Command1_Click();
  // Command2_Click "Записать план опыта в файл": the boxes into the plan
  // state, then the plan-experiment file of the plan's object written whole,
  // with the plan's dates and weight. Refused, changing nothing, while the
  // plan in force is another window's (or none): its runs would be listed
  // as this plan's; and while the observation window shows another object
  // than the one the user gave the plan, which would name the file.
  void Command2_Click();

  // The plan-experiment file of a plan, an experiment (its digits as typed)
  // and the object, as the classic path below the program folder: "\" &
  // SourceKind & "\Plan" & plan & "\" & the observation window's source &
  // object, "_" & the observation file number as typed when "Obs" is
  // chosen, "_" & experiment & ".dat".
  std::string planExperimentPath(int plan, const std::string& experiment, int object) const;

  // The optimum of the fitted regression (Form13Optimum.cpp): solved and
  // printed on the observation window's result picture, moved into the
  // zero levels, cleared.
  void Command3_Click();
  void Command5_Click();
  void Command6_Click();
  // The export of the zero levels (Form13Export.cpp): one dated point of the
  // observed series of the plan's object, shown on the statistics window;
  // the perturbation coefficients of the plan's object into the
  // perturbation window.
  void Command7_Click();
  void Command8_Click();

  // The plan's values beside the plan arrays, as ReadPlanBoxes last read
  // them: the velocity of the Solar System (m/s) and the perturbation-plan
  // switch (0 or 1).
  double VXsys = 0, VYsys = 0, VZsys = 0;
  int PerturbationPlan = 0;
  // The perturbing planet (1 or 2) whose eight coefficients a plan over the
  // perturbations varies.
  int PlannedPerturber = 1;
  // The object and the date for which "Загрузить параметры плана из" last
  // loaded the zero levels (from the template or the plan-experiment file):
  // the plan's orbit is that object's, and its mean longitude refers to
  // that date. The date as the observation window's date boxes showed it.
  struct LevelsOrigin {
    int object = 0;
    double julianDay = 0;
    std::string date;
  };
  LevelsOrigin levelsOrigin;
  // False after ReadPlanBoxes refused a box: the observation window then
  // starts no run on a plan that is not the one the boxes show.
  bool PlanBoxesRead = true;

  // An experiment of this window's plan, run by the observation window, has
  // come to its end: the object it observed, the start and the last year
  // of its observations, their mean Julian Day, the weight of its point and
  // the criterion that window shows for it become the plan's own.
  void keepExperimentOfPlan(double shownCriterion);

  // The rows among 2..9 whose zero level is an orbit element of the
  // observed object: as the window opened, or as the template or the
  // plan-experiment file of a plan over the orbit loaded it. A plan over the
  // perturbations takes the levels of rows 2..9, factors or not, as the
  // planned perturber's eight coefficients: a level the user typed, or one
  // that the file of such a plan loaded, is a coefficient.
  std::vector<int> orbitElementRows() const;
  // The rows among 2..9 whose zero level is a coefficient of the
  // perturbations as the file of a plan over them loaded it. With "План"
  // the observation window takes the levels of rows 1..9 as the orbit of
  // the observed object: a level the user typed, or one that the template
  // or the file of a plan over the orbit loaded, is an orbit element.
  std::vector<int> coefficientRows() const;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void setCaptions();
  void layoutControls();
  // The plan and experiment numbers as typed, read without taking them;
  // false after the message when the plan is no whole number, the
  // experiment no plain run of digits (kept as typed, "007" naming
  // "..._007.dat"), or (with "Obs") the observation file's number none that
  // can name the plan-experiment file.
  bool readExperimentNumbers(const char* refusal, int& plan, std::string& experiment);
  // The object typed on the observation window, which a load makes the
  // plan's and which names the plan-experiment file; false after the
  // message when it is no whole number.
  static bool readTypedObject(const char* refusal, int& object);
  // The plan and object numbers read taken: the shared plan number and
  // selected object.
  static void takeExperimentNumbers(int plan, int object);
  // "План №" as a whole number of 16 bits; throws RuntimeError on anything
  // else ("1,5" is no plan 2).
  int16_t typedPlanNumber() const;
  // The template of the observed object at the observation window's date.
  void loadTemplate();
  // The plan-experiment file of the object read whole, every number of its
  // head checked as the boxes check it and the start date against the
  // calendar, then taken; false after the message, which names the file,
  // the line and the field refused, and nothing taken.
  bool loadPlanExperimentFile(int plan, const std::string& experiment, int object);
  void writePlanExperimentFile(int file, int plan, const std::string& experiment) const;
  // The plan-experiment file as this window last read or wrote it.
  FileReadMark experimentFileMark_;
  // What the plan's own steps (the template, the plan-experiment file, each
  // experiment of its plan the observation window ran to its end) set about
  // the plan in the shared modules: its object, the start of its
  // observations (Julian Day, day, month, year) and their last year, the
  // mean Julian Day of the observations of its experiments and the weight
  // of its point. Other windows' runs write the same values, each in its
  // own meaning: the presses that carry the plan out of the window (its
  // file, its point of the observed series, its perturbations) and the
  // caption that names its series compute over these.
  using PlanReads = std::tuple<int32_t&, double&, double&, double&, int32_t&, int32_t&, int32_t&, double&>;
  static PlanReads planReadsNow();
  OwnWork<PlanReads> planWork_{planReadsNow};
  void showExportCaption();
  // Whether the plan's object is one the user gave the plan: its levels
  // loaded by "Загрузить параметры плана из", its file written, or an
  // experiment of it run over the object. The window opens with the
  // template of the observation window's default object, which the user did
  // not choose: until then the plan-experiment file takes the object the
  // observation window shows, and makes it the plan's.
  bool objectChosen_ = false;
  // The criterion the observation window showed for the last experiment of
  // the plan it ran to its end, kept with that plan: the plan-experiment
  // file writes it as the experimental criterion while that plan is in
  // force.
  struct ExperimentCriterion {
    planstate::Ticket plan;
    double shown = 0;
  };
  std::optional<ExperimentCriterion> experimentCriterion_;
  void showPlanCaption();
  // readPlanBox: a box of the plan read into `value` (in the units of the
  // box) by `read`: false after the message "Задайте правильно данные для
  // плана: " and `what`, the box, when it holds no number, or a number
  // that `check` refuses, with the reason (" - число от -180 до 180").
  static bool readPlanBox(const std::string& what, const std::function<double()>& read,
                          const planrange::ValueCheck& check, double& value);
  // What the zero level of each row 2..9 holds (see orbitElementRows and
  // coefficientRows): set by the loads, a value of the user's once he typed
  // into its box.
  enum class LevelKind { Typed, OrbitElement, Coefficient };
  std::array<LevelKind, 10> levelKind_{};
  // What the runs take the zero level of row i for, the level being of
  // `kind`: a coefficient of the perturbations in rows 2..9 loaded as one,
  // or typed while the plan over the perturbations is ticked (which takes
  // the rows the user typed as its coefficients); otherwise an orbit
  // element with "План" on the observation window, nothing without it.
  planrange::LevelUse levelUse(int parameter, LevelKind kind) const;
  // The optimum that "Оптимизировать отмеченные параметры" last solved: the
  // plan and the regression coefficients it was solved for, and the
  // parameters whose optimum boxes it filled. The boxes as the window
  // opens, or as a template or a plan-experiment file filled them, hold no
  // optimum solved for the plan in force.
  struct SolvedOptimum {
    planstate::Ticket plan;
    std::vector<double> regression;
    std::vector<int> parameters;
  };
  std::optional<SolvedOptimum> solvedOptimum_;
  // The parameters of the solved optimum while its plan and its regression
  // are still in force; none otherwise.
  std::optional<std::vector<int>> parametersOfOptimumInForce() const;
  void takeLevelsAs(LevelKind kind);
  std::vector<int> rowsHolding(LevelKind kind) const;
  void choosePerturbationPlan(int perturber);
  void Text1_Change(int parameter);
  // While the observation window's run goes, this window holds the plan it
  // runs over (its levels, its factors, its experiment files): every control
  // is refused but the optima it shows.
  ui::ControlsOfARun duringRun_;
};

Form13& form13();
