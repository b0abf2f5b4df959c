// Form26: the options window of the two-body run.
#include "twobody/Form26.h"

#include <QGridLayout>

#include "core/Constants.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/RuntimeError.h"
#include "core/state/SharedState.h"
#include "twobody/Form25.h"
#include "twobody/Form25Texts.h"
#include "science/twobody/TwoBody.h"

namespace {

// Width in pixels of the five scale boxes; the two captioned boxes for 1/P0 and the drag get 20
// more, and the drag-window and mean-rate boxes get exactly this width.
constexpr int kScaleBoxWidth = 70;

}  // namespace

Form26& form26() { return ui::formInstance<Form26>(); }

Form26::Form26() : Form(26, "Доп. параметры                 форма 26     Celvan7mm") {
  // The defaults are written before the handlers are attached and before layout, so they are
  // design-time values and fire nothing.
  setDesignDefaults();
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  layoutControls();
}

void Form26::setDesignDefaults() {
  Check1.setCaption("Кол-во импульсов, шт/с  /");
  Text3.setText("0,01");
  Check4.setCaption("Задать обратное движение m1");
  Check2.setCaption("Лучевая скорость (VY), км/с  /");
  Text6.setText("100");
  Check5.setCaption("на графике VY = - VY");
  Check3.setCaption("Запаздывание по Ремеру, с  / ");
  Text7.setText("1");
  Text1.setText("0");
  Text8.setText("60");
  Check6.setCaption("Запаздывание от скорости по СТО, с /");
  Text2.setText("0,001");
  Text9.setText("0");
  Check7.setCaption("Запаздывание от массы по ОТО, с /");
  Text5.setText("0,001");
  Text10.setText("0");
  Frame1.setCaption("Начинать отсчет запаздывания от замедления времени по СТО и по ОТО от");
  Option1.setCaption("от периастра");
  // Option1 starts chosen, so Option2.Value() is false and delaysFromNode stays false until the
  // user picks the other option.
  Option1.setValue(true);
  Option2.setCaption("от картинной плоскости, т.е. от восходящего узла");
  Command1.setCaption("Задать дополнительные параметры");
  Command2.setCaption("Закрыть форму");
}

void Form26::layoutControls() {
  QGridLayout& g = grid();
  g.setVerticalSpacing(4);
  ui::place(g, Check1, 0, 0);
  ui::place(g, Text3, 0, 1);
  // Text4 is 90 pixels wide, wider than the scale boxes, to fit the six-decimal rate written by
  // Form_Load.
  ui::placeCaptioned(g, "от среднего значения 1/P0=", Text4, 0, 2, kScaleBoxWidth + 20);
  ui::place(g, Check4, 1, 0, 1, 2);
  ui::place(g, Check2, 2, 0);
  ui::place(g, Text6, 2, 1);
  ui::place(g, Check5, 2, 2, 1, 2);
  ui::place(g, Check3, 3, 0);
  ui::place(g, Text7, 3, 1);
  ui::placeCaptioned(g, "Сила сопротивления / V^2=", Text1, 3, 2, kScaleBoxWidth + 20);
  // The drag window sits in its own grid spanning row 4 across all four columns, so its caption,
  // box and "degrees" label line up independently of the main grid; stretching column 3 packs them
  // to the left.
  QGridLayout& drag = ui::addGrid(g, 4, 0, 1, 4);
  ui::placeCaptioned(drag, "силу сопротивления учитывать в интервале +/- ", Text8, 0, 0,
                     kScaleBoxWidth);
  ui::addCaption(drag, "градусов от периастра", 0, 2);
  drag.setColumnStretch(3, 1);
  ui::place(g, Check6, 5, 0);
  ui::place(g, Text2, 5, 1);
  // The mean-rate boxes share row 5 (and row 6 below) with their check box and scale box through a
  // nested grid over columns 2 and 3.
  QGridLayout& velocityMean = ui::addGrid(g, 5, 2, 1, 2);
  ui::placeCaptioned(velocityMean, " - среднее", Text9, 0, 0, kScaleBoxWidth);
  ui::addCaption(velocityMean, "c / c", 0, 2);
  ui::place(g, Check7, 6, 0);
  ui::place(g, Text5, 6, 1);
  QGridLayout& massMean = ui::addGrid(g, 6, 2, 1, 2);
  ui::placeCaptioned(massMean, " - среднее", Text10, 0, 0, kScaleBoxWidth);
  ui::addCaption(massMean, "c / c", 0, 2);
  ui::place(g, Frame1, 7, 0, 1, 4);
  ui::place(Frame1.grid(), Option1, 0, 0);
  ui::place(Frame1.grid(), Option2, 0, 1);
  ui::place(g, Command1, 8, 0, 1, 2);
  ui::place(g, Command2, 8, 2, 1, 2);
  for (ui::TextBox* box : {&Text3, &Text6, &Text7, &Text2, &Text5})
    ui::setWidthPixels(*box, kScaleBoxWidth);
}

// Form_Load: the emitted pulse rate 1/P0 of the two-body window's step, to
// six decimals, for reference. A step that is no number or not positive
// leaves the box empty.
void Form26::Form_Load() {
  try {
    // typedStep raises RuntimeError when the step box does not hold a number, and the catch below
    // clears Text4.
    const double step = form25().typedStep();
    // Fix truncates toward zero, so the rate is cut, not rounded, at the resolution set by
    // Main.MK. A step of zero or below writes nothing to Text4.
    if (step > 0) Text4.setText(Str(Fix(Main.MK / step) / Main.MK));
  } catch (const RuntimeError&) {
    Text4.setText("");
  }
}

// Command1_Click "Задать дополнительные параметры": the controls into the
// shared options. A box that is no number shows "Задайте правильно данные"
// (title "Celvan7mm") and changes nothing.
void Form26::Command1_Click() {
  // withErrorTrap runs applyOptions and, on an error, shows kBadData under kTitle7mm. Because
  // every box is parsed before any store, the Timing options stay as they were.
  withErrorTrap(form25text::kBadData, form25text::kTitle7mm, [&] { applyOptions(); });
}

void Form26::applyOptions() {
  // Every box is read before anything is stored, so that a wrong box leaves
  // the options as they were.
  const double pulseScale = CDbl(Text3.Text());
  // The box is in km/s; the constant converts it, so for example the default 100 is stored as 100
  // times kMetresPerSecondPerKmPerSecond.
  const double velocityScale = CDbl(Text6.Text()) * astro::kMetresPerSecondPerKmPerSecond;
  const double roemerScale = CDbl(Text7.Text());
  const double srScale = CDbl(Text2.Text());
  const double grScale = CDbl(Text5.Text());
  const double srRate = CDbl(Text9.Text());
  const double grRate = CDbl(Text10.Text());
  const double dragWindow = CDbl(Text8.Text());
  const double drag = CDbl(Text1.Text());
  // A reference to Form25's own options: the stores below take effect directly there, and Form26
  // keeps no copy.
  twobody::TimingOptions& o = form25().Timing;
  o.pulseRateScale = pulseScale;
  o.velocityScale = velocityScale;
  o.roemerScale = roemerScale;
  // Only a Value of exactly 1 turns a curve on; a grey box (2) counts as off.
  o.pulseRateCurve = Check1.Value() == 1;
  o.velocityCurve = Check2.Value() == 1;
  o.roemerCurve = Check3.Value() == 1;
  o.srDelayScale = srScale;
  o.grDelayScale = grScale;
  o.srMeanRate = srRate;
  o.grMeanRate = grRate;
  o.srDelayCurve = Check6.Value() == 1;
  o.grDelayCurve = Check7.Value() == 1;
  // Only Option2 is read; its frame group keeps exactly one of the two options chosen.
  o.delaysFromNode = Option2.Value();
  o.dragWindow = dragWindow;
  o.dragCoefficient = drag;
  // A ticked Check4 gives -1, which reverses the motion of m1; any other value gives +1.
  o.timeDirection = Check4.Value() == 1 ? -1 : 1;
  // A ticked Check5 plots VY with its sign flipped (-1); otherwise the sign is +1.
  o.velocitySign = Check5.Value() == 1 ? -1 : 1;
}

// Command2_Click "Закрыть форму": the options stay with the two-body window.
void Form26::Command2_Click() { Unload(); }
