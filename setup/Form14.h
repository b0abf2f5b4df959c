#pragma once
// Form14, "Эллипс и эксцентр (сравнение)": a body on a Kepler ellipse and a
// body on an eccentric circle (a simple eccentric or an eccentric with an
// equant), both given by series to the second order in the eccentricity,
// compared pass by pass in time: their angles, distances and differences,
// the three constructions in one picture and the differences against time
// in another.
//
//   Form14.cpp            design-time defaults, handler wiring, accessor
//   Form14Layout.cpp      where the controls stand
//   Form14Comparison.cpp  Form_Load, the start, stop, continue and one-pass
//                         buttons, RunComparisonLoop and its series
//   Form14Picture.cpp     DrawComparisonScene, DrawOrbitGrid, DrawTimeGrid,
//                         Command8_Click
#include <tuple>

#include "core/state/PausedRun.h"
#include "ui/ControlsOfARun.h"
#include "ui/FormsRuntime.h"
#include "ui/MovingMarks.h"

class Form14 : public ui::Form {
 public:
  Form14();

  // --- Inputs (distances in thousand km, times in days) ---
  ui::TextBox Text1{this};   // "Rsr, тыс.км."
  ui::TextBox Text2{this};   // "Eks1 (эллипс)"
  ui::TextBox Text3{this};   // "Eks2 (эксцентр)"
  ui::TextBox Text4{this};   // "W, рад/год"
  ui::TextBox Text10{this};  // "шаг, дни"
  ui::TextBox Text5{this};   // "Mx, тыс.км./см"
  ui::TextBox Text6{this};   // "МТ, дней/см"
  ui::TextBox Text8{this};   // "MdAlfa, град/см"
  ui::TextBox Text9{this};   // "MdR, тыс.км./см"

  // --- Outputs ---
  ui::TextBox Text11{this};  // "AlfaL1, град"
  ui::TextBox Text12{this};  // "AlfaL2, град"
  ui::TextBox Text14{this};  // "R1, тыс.км."
  ui::TextBox Text15{this};  // "R2, тыс.км."
  ui::CheckBox Check1{this};  // "dAlfa, град"
  ui::TextBox Text13{this};
  ui::CheckBox Check2{this};  // "dR, тыс.км."
  ui::TextBox Text16{this};
  ui::TextBox Text17{this};  // "T, дни"

  ui::Frame Frame1{this};            // "траектория"
  ui::OptionButton Option1{this};    // "простой эксцентр"
  ui::OptionButton Option2{this};    // "эксцентр с эквантом"

  ui::CommandButton Command1{this};   // "Начать расчет"
  ui::CommandButton Command4{this};   // "Остановить"
  ui::CommandButton Command5{this};   // "Продолжить"
  ui::CommandButton Command6{this};   // "Сделать 1 шаг"
  ui::CommandButton Command8{this};   // "Очистить рисунки"
  ui::CommandButton Command14{this};  // "Закрыть форму"

  // The constructions: x from -10 to 14, y from 10 down to -10, the origin
  // at the observer (the focus of the ellipse).
  ui::PictureBox Picture1{this, 480, 400};
  // The differences against time: x from 0 to 16, y from 4 down to -4.
  ui::PictureBox Picture3{this, 480, 240};

  // --- Handlers ---
  void Command1_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command8_Click();
  void Command14_Click();
  void RunComparisonLoop();
  bool DrawComparisonScene();
  void DrawOrbitGrid();
  void DrawTimeGrid();

  // The differences of the last pass: angle (radians) and distance
  // (thousand km), ellipse minus eccentric.
  double DeltaAlfa = 0;
  double DeltaR = 0;
  // The window's own working values, apart from the model's start data: the
  // centres of the constructions (thousand km; 0 the ellipse, 1 the
  // eccentric, 2 the equant, all on the x axis), the angles of the ellipse
  // body (0) and of the eccentric body (1) in radians, and the time step in
  // days.
  double CentreX[3] = {0, 0, 0};
  double CentreY[3] = {0, 0, 0};
  double AlfaL[2] = {0, 0};
  double TimeStep = 0;

 protected:
  void Form_Load() override;

 private:
  void setDesignDefaults();
  void connectHandlers();
  void layoutControls();

  void readInputs();
  void rereadPassBoxes();
  void placeConstructions();
  void placeBodies();
  void showPass();
  void plotDifferences();
  bool endPass();
  void drawDeferentAndEllipse();
  void drawEccentric();
  void drawSimpleEccentricEpicycle();
  void drawEquantRay();

  // The shared values the passes read (the clock, the construction's
  // radius, eccentricities, motion and axis, the scales), which another
  // window's run may overwrite while this one is stopped: kept as the loop
  // stops (core/state/PausedRun.h) and taken back while "Продолжить" or
  // "Сделать 1 шаг" goes on, so that the run goes on as if nothing had run
  // between, whatever ran (the construction is this window's own); the
  // others have theirs back as it stops. A press inside the running loop
  // goes on with it.
  using PassValues =
      std::tuple<double&, double&, double&, double&, double&, double&, double&, double&, double&, double&, double&>;
  static PassValues passValues();
  PausedRun<PassValues> pausedRun_{"шел расчет эллипса и эксцентра (форма 14)"};
  bool refusedToGoOn() const;

  // The moving part of the last scene drawn: the lines to the bodies, the
  // marks at them and the construction about them.
  ui::MovingMarks sceneMarks_{Picture1};

  // What each control does while the comparison goes: the inputs of the
  // constructions wait for the next start, the construction of the
  // eccentric (read by every pass) is refused, the step, the scales, the
  // graphs and the boxes of the results act as between passes.
  ui::ControlsOfARun duringRun_{*this,
                                {"идет расчет эллипса и эксцентра (форма 14)", "Celvan7.0",
                                 [this] { return runs::runGoes(pausedRun_.name()); }, &Command4}};
  void classifyControlsDuringRun();
};

// The accessor: loads Form14 (hidden) on first touch.
Form14& form14();
