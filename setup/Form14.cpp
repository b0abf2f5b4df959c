// Form14: design-time defaults of the controls, the wiring of their handlers
// and the accessor.
#include "setup/Form14.h"

Form14& form14() { return ui::formInstance<Form14>(); }

Form14::Form14() : Form(14, "Эллипс и эксцентр (сравнение) - Celvan7m      форма 14") {
  setDesignDefaults();
  connectHandlers();
  classifyControlsDuringRun();
  layoutControls();
}

void Form14::setDesignDefaults() {
  Check1.setCaption("dAlfa, град");
  Check2.setCaption("dR, тыс.км.");
  Check1.setValue(1);
  Frame1.setCaption("траектория");
  Option1.setCaption("простой эксцентр");
  Option2.setCaption("эксцентр с эквантом");
  Option1.setValue(true);
  Command1.setCaption("Начать расчет");
  Command4.setCaption("Остановить");
  Command5.setCaption("Продолжить");
  Command6.setCaption("Сделать 1 шаг");
  Command8.setCaption("Очистить рисунки");
  Command14.setCaption("Закрыть форму");
  Picture1.setBackColor(RGB(255, 255, 255));
  Picture3.setBackColor(RGB(255, 255, 255));
}

void Form14::connectHandlers() {
  Command1.onClick([this] { Command1_Click(); });
  Command4.onClick([this] { Command4_Click(); });
  Command5.onClick([this] { Command5_Click(); });
  Command6.onClick([this] { Command6_Click(); });
  Command8.onClick([this] { Command8_Click(); });
  Command14.onClick([this] { Command14_Click(); });
}

// What each control does while the run goes: the trajectory (the simple
// eccentric or the one with the equant) is refused, since every pass
// places the eccentric body by it, and changed after "Остановить" it has
// "Продолжить" and "Сделать 1 шаг" refused until it is put back; the
// boxes every pass reads again, the results, the pictures, the stop and
// closing act as between passes.
void Form14::classifyControlsDuringRun() {
  using enum ui::WhileItsRunGoes;
  duringRun_.classify(Refused, {&Option1, &Option2});
  duringRun_.classify(Acts, {&Text6, &Text8, &Text9, &Text10, &Text11, &Text12, &Text14, &Text15, &Check1, &Text13,
                             &Check2, &Text16, &Text17, &Picture1, &Picture3, &Command4, &Command8, &Command14});
  duringRun_.closesAs(Command14);
  duringRun_.classify(Steers, {&Command1, &Command5, &Command6});
}
