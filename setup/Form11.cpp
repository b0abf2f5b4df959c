// Form11: design-time defaults of the controls, the wiring of their handlers
// and the accessor.
#include "setup/Form11.h"

#include <array>
#include <utility>

#include "core/state/PausedRun.h"
#include "setup/Form11Texts.h"

Form11& form11() { return ui::formInstance<Form11>(); }

// duringSteps_ is given the stepping run's name, the window's title, a test of whether that run is
// going and Command6 ("Stop"); classifyControlsDuringSteps comes last, once every control has its
// caption, handler and place.
Form11::Form11()
    : Form(11,
           "Компоненты аберрации (обратный отсчет в эклиптических координатах)   Celvan7m        "
           " форма 11"),
      duringSteps_(*this, {"идет расчет \"С шагом\" (форма 11)", form11text::kTitle,
                           [] { return runs::runGoes(form11text::kSteppingRun); }, &Command6}) {
  setDesignDefaults();
  connectHandlers();
  layoutControls();
  classifyControlsDuringSteps();
}

void Form11::setDesignDefaults() {
  Command1.setCaption("Найти параметры Земли и объекта наблюдения ");
  Check2.setCaption("по теории New0 для");
  // The start date is day 1,5 of month 1 of year 2000, written with a decimal comma as the other
  // boxes expect.
  Text23.setText("1,5");
  Text33.setText("1");
  Text43.setText("2000");
  Command8.setCaption("JD=JD0");
  Text1.setText("270");
  Text2.setText("90");
  // Output boxes show their own names until a result is written.
  const std::array<std::pair<ui::TextBox*, const char*>, 26> outputs{{
      {&Text11, "Text11"}, {&Text13, "Text13"}, {&Text15, "Text15"}, {&Text17, "Text17"},
      {&Text19, "Text19"}, {&Text21, "Text21"}, {&Text30, "Text30"}, {&Text31, "Text31"},
      {&Text24, "Text24"}, {&Text25, "Text25"}, {&Text26, "Text26"}, {&Text27, "Text27"},
      {&Text28, "Text28"}, {&Text29, "Text29"}, {&Text37, "Text37"}, {&Text47, "Text47"},
      {&Text32, "Text32"}, {&Text42, "Text42"}, {&Text34, "Text34"}, {&Text44, "Text44"},
      {&Text35, "Text35"}, {&Text45, "Text45"}, {&Text36, "Text36"}, {&Text46, "Text46"},
      {&Text10, "Text10"}, {&Text9, "0,01"},
  }};
  // Text9 is the day step of the stepping loop, so it starts at 0,01 day instead of its own name.
  for (const auto& [box, text] : outputs) box->setText(text);
  Text12.setText("0");
  Text14.setText("0");
  Text16.setText("999888777");
  for (ui::TextBox* v : {&Text18, &Text20, &Text22}) v->setText("0");
  const std::array<const char*, 11> targets{"Солнце", "Меркурий", "Венера", "Земля",
                                            "Марс",   "Юпитер",   "Сатурн", "Уран",
                                            "Нептун", "Плутон",   "Звезда"};
  // Captions follow the target numbering: 0 the Sun, 1..9 the planets, 10 the star. Target 2 is
  // ticked at start; box 3 is the Earth, the place every target is seen from (kEarth in
  // iterationReads), so it cannot be chosen.
  for (int i = 0; i <= 10; ++i) Check1[i].setCaption(targets[i]);
  Check1[2].setValue(1);
  Check1[3].setEnabled(false);
  // The light speed used is c over N, so 1000 gives about 299 792 km/s / 1000 ≈ 299.8 km/s.
  Text6.setText("1000");
  Check7.setCaption("* cos(B)");
  Check7.setValue(1);
  Command3.setCaption(
      "Расчет наблюдаемых координат планеты в движущейся Солнечной системе (одна итерация) при "
      "заданной скорости Солнечной системы");
  // VXsys, VYsys and VZsys start at zero, so a first iteration treats the Solar System as at rest.
  for (ui::TextBox* v : {&Text3, &Text4, &Text5}) v->setText("0");
  Command5.setCaption("С шагом");
  Command9.setCaption("+1шаг");
  Command6.setCaption("Stop");
  Command7.setCaption("Продолжить");
  Check3.setCaption("Аберрация источника Ais");
  Check4.setCaption("Аберрация приемника Apr");
  Check5.setCaption("Суммарная аберрация As");
  Check4.setValue(1);
  Option3.setCaption("построения");
  Option4.setCaption("развертка");
  Option5.setCaption("фазовая плоскость");
  Option3.setValue(true);
  Check6.setCaption("+abs");
  Frame1.setCaption("плоскость");
  Option1.setCaption("XY");
  Option2.setCaption("XZ");
  Option1.setValue(true);
  // MT is 0,25 years and MAlfa 0,5 degrees per picture unit.
  Text7.setText("0,25");
  Text8.setText("0,5");
  HScroll1.setMin(1);
  HScroll1.setMax(10000);
  HScroll1.setValue(200);
  Label23.setCaption("Масштаб = 20 млн. км./ см");
  Command2.setCaption("Очистить");
  Command4.setCaption("Закрыть форму");
  Picture1.setBackColor(RGB(255, 255, 255));
}

// Command1_Click and Command3_Click return whether the press went through; a button press drops
// that result, and only the stepping loop uses it to stop.
void Form11::connectHandlers() {
  Command1.onClick([this] { Command1_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command6.onClick([this] { Command6_Click(); });
  Command7.onClick([this] { Command7_Click(); });
  Command8.onClick([this] { Command8_Click(); });
  Command9.onClick([this] { Command9_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  HScroll1.onChange([this] { HScroll1_Change(); });
}
