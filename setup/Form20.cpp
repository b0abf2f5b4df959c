// Form20: design-time defaults of the controls, the wiring of their handlers
// and the accessor.
#include "setup/Form20.h"

Form20& form20() { return ui::formInstance<Form20>(); }

// Form number 20 gets its title, then the four steps run in this order; every control is already
// built as a member, so each step can touch all of them.
Form20::Form20() : Form(20, "Расчет начальных данных для Луны     Celvan7m  - форма 20") {
  setDesignDefaults();
  connectHandlers();
  layoutControls();
  classifyControlsDuringCheck();
}

// Command1 and Command3, which start and continue the check, are the only ones marked Steers;
// Command9 is first classified with the acting controls and then passed to closesAs, and Command2,
// classified as acting, is also the stop button that duringCheck_ was built with.
void Form20::classifyControlsDuringCheck() {
  using enum ui::WhileItsRunGoes;
  duringCheck_.classify(Acts, {&Check3, &Check4, &Picture1, &HScroll1, &Command4, &Command2, &Command9});
  duringCheck_.classify(Acts,
                        {&Text2,  &Text3,  &Text6,  &Text12, &Text13, &Text17, &Text18, &Text19, &Text20, &Text25,
                         &Text27, &Text28, &Text29, &Text30, &Text37, &Text38, &Text39, &Text41, &Text42, &Text43});
  duringCheck_.closesAs(Command9);
  duringCheck_.classify(Steers, {&Command1, &Command3});
}

// The numeric start texts use the decimal comma: "384,4" is Rsr in thousand km, "81,300585" the
// divisor in ml = mz / 81,300585, "5,1454" Betta in degrees; of the corrections only a (Check11)
// and d (Check7) start ticked.
void Form20::setDesignDefaults() {
  sourceFrame_.setCaption("по выбранной теории или с экрана");
  Option7.setCaption("New0 (JD)");
  Option10.setCaption("Ser0 (J2000)");
  Option9.setCaption("с экрана");
  Option9.setValue(true);
  Command10.setCaption("G->J");
  Command11.setCaption("J->G");

  Text1.setText("0");
  Text7.setText("0,05");
  Text8.setText("180");
  Text9.setText("270");
  Text10.setText("384,4");
  Text40.setText("5,1454");
  Text21.setText("81,300585");
  Text24.setText("1");

  Command6.setCaption("Задать координаты и скорости Луны и Земли");
  Check11.setCaption("+Xz = -Xl * ml / mz");
  Check11.setValue(1);
  Check12.setCaption("+VXl=VXl / (1+ ml / mz)");
  Check5.setCaption("++Xl = Xl + Xz");
  Check7.setCaption("+VXz = -VXl * ml / mz");
  Check7.setValue(1);
  Check9.setCaption("++VXl = VXl + VXz ");

  focusFrame_.setCaption("с фокусом эллипса находящимся в");
  Option5.setCaption("в центре Земли");
  Option5.setValue(true);
  Option6.setCaption("в барицентре Земля+Луна");
  velocityFrame_.setCaption("расчет скоростей по параметрам орбиты вести ");
  earthMassFrame_.setCaption("масса Земли");
  Option1.setCaption("mz");
  Option1.setValue(true);
  Option2.setCaption("mz+ml");
  barycentreMassFrame_.setCaption("масса барицентра");
  Option3.setCaption("mz+ml");
  Option3.setValue(true);
  Option4.setCaption("mz^3/(mz+ml)^2");

  Command1.setCaption("Проверить параметры орбиты Луны");
  Command2.setCaption("Остановить");
  Command3.setCaption("Продолжить");
  Text44.setText("0");
  Check1.setCaption("от ЦМ ");
  // The check starts with 100 steps per pass and a step of 360 seconds, divided by 10.
  Text36.setText("100");
  Text22.setText("360");
  Text23.setText("10");
  Check3.setCaption("траектории");
  Check3.setValue(1);
  Check4.setCaption("центр масс системы");

  // The scroll bar runs 1..2000 and starts at 100, moving 10 per arrow press and 100 per page.
  HScroll1.setMin(1);
  HScroll1.setMax(2000);
  HScroll1.setValue(100);
  HScroll1.setSmallChange(10);
  HScroll1.setLargeChange(100);
  Label10.setCaption("масштаб изображения = ");
  Command4.setCaption("Очистить рисунок");
  Command9.setCaption("Закрыть форму");
}

// Each handler is reached through a lambda that holds this; only the command buttons, the scroll
// bar and Option1..Option6 get one here, and none of the check boxes nor Option7, Option9 or
// Option10 do.
void Form20::connectHandlers() {
  Command6.onClick([this] { Command6_Click(); });
  Command1.onClick([this] { Command1_Click(); });
  Command2.onClick([this] { Command2_Click(); });
  Command3.onClick([this] { Command3_Click(); });
  Command10.onClick([this] { Command10_Click(); });
  Command11.onClick([this] { Command11_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  HScroll1.onChange([this] { HScroll1_Change(); });
  Option5.onClick([this] { Option5_Click(); });
  Option6.onClick([this] { Option6_Click(); });
  Option1.onClick([this] { Option1_Click(); });
  Option2.onClick([this] { Option2_Click(); });
  Option3.onClick([this] { Option3_Click(); });
  Option4.onClick([this] { Option4_Click(); });
  Command9.onClick([this] { Command9_Click(); });
}
