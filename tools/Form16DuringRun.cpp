// What each control of the eclipse window does while its run goes. Every
// pass reads the source (the theory or the table), the perturbations, the
// kind of eclipse, the refraction, the time scales and the typed ET - UT,
// the calendar the date buttons take, and its report files; it writes the
// laws' ET - UT into their boxes: those are refused, since a change would
// switch the source under the run or mix two computations in its report.
// The step and its divisor act as the window means them between passes (a
// box emptied or mistyped keeps the step in force), and so do the pictures
// and the boxes of the results. The date boxes show the date of the step,
// which the next pass writes again: "Начать" pressed while the run goes
// starts afresh from the date they show ("JD = JD0" puts the start date
// back into them). The body, the observer, the calendar, the day start,
// the direction and "Start+Stop" wait for the next start (the direction
// also for "+ 1 шаг" and "Продолжить"). A refused control changed between
// "Остановить" and "Продолжить" has "Продолжить" and "+ 1 шаг" refused,
// naming it, until it is put back (refusedToGoOn).
#include "tools/Form16.h"

void Form16::classifyControlsDuringRun() {
  using enum ui::WhileItsRunGoes;
  duringRun_.classify(Refused, {&Option1, &Option2, &Check4, &Check9, &Check11, &Option3, &Option8, &Option10,
                                &Option11, &Check10, &Check13, &Check23, &Check30, &Check5, &Check6, &Text14, &Text15});
  duringRun_.classify(Refused, Option9);
  duringRun_.classify(Refused, Option4);
  duringRun_.classify(Refused, {&Command2, &Command3});
  duringRun_.classify(Acts, {&Text2, &Text3, &Text4, &Text5, &Command18});
  duringRun_.classify(Acts, {&Text26, &Text8, &Check8, &Command4, &Command14, &Command8, &HScroll1, &Picture1,
                             &Picture2, &Picture3, &Picture4, &Check2, &Check3, &Check7, &Option12, &Option13});
  duringRun_.classify(
      Acts, {&Text31, &Text41, &Text19, &Text16, &Text9, &Text18, &Text30, &Text51, &Text17, &Text28, &Text29});
  duringRun_.classify(Acts, {&Text32, &Text42, &Text52, &Text62, &Text33, &Text43, &Text53, &Text63, &Text34,
                             &Text44, &Text54, &Text64, &Text35, &Text45, &Text55, &Text65, &Text36, &Text46,
                             &Text56, &Text66, &Text37, &Text47, &Text57, &Text67, &Text38, &Text48, &Text58,
                             &Text68, &Text39, &Text49, &Text59, &Text69, &Text40, &Text50, &Text60, &Text70});
  duringRun_.closesAs(Command14);
  duringRun_.classify(Steers, {&Command1, &Command5, &Command6});
  duringRun_.takenByGoingOn({&Option18, &Option19});
}
