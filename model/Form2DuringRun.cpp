// What each control of the model window does while its run goes. The run
// reads its step, its output rhythm, its end, its record boxes and its
// scales again at every output pass, so those boxes act on it as they did
// between runs (a box emptied or mistyped leaves the run with the value it
// had, rereadRunParameters); the source of the positions an imitator run
// follows is refused. What the run computes by and what its files' headers
// and the elements it shows state wait for the next start: the kind of
// run, the law and its numbers ("Vgr=Vsv *" among them), the frame of the
// coordinates ("Xsol=0", "Xzem=0", "Хцм=0"), the followed object and
// whether it is followed, the energy balance ("dEsys, dMsys, %"), the end
// year and the direction (the direction for the next "Продолжить" too).
#include "model/Form2.h"

void Form2::classifyControlsDuringRun() {
  using enum ui::WhileItsRunGoes;
  // The views, their scale and the boxes the run shows its progress and the
  // followed orbit in.
  duringRun_.classify(Acts, {&Picture1, &Picture2, &HScroll1, &Check3, &Check1, &Check5, &Check6, &Check7, &Check8,
                             &Check9, &Check10, &Check11, &Check15, &Check16});
  duringRun_.classify(Acts, {&Text44, &Text43, &Text42, &Text14, &Text1,  &Text50, &Text2,  &Text34, &Text11, &Text12,
                             &Text30, &Text19, &Text41, &Text3,  &Text4,  &Text25, &Text7,  &Text24, &Text23, &Text6,
                             &Text22, &Text16, &Text20, &Text18, &Text29, &Text46, &Text47, &Text10, &Text48, &Text49,
                             &Text15, &Text26, &Text27, &Text28, &Text31, &Text32, &Text33});
  // What every output pass reads again.
  duringRun_.classify(Acts, {&Text38, &Text39, &Text37, &Check14, &Check20, &Text8, &Check2, &Check21, &Text5, &Text9,
                             &Text21, &Text36});
  // The stop, closing and leaving. (The buttons to other windows wait: the
  // windows they open load over the windows' values, not the run's.)
  duringRun_.classify(Acts, {&Command4, &Command8, &Command6});
  duringRun_.closesAs(Command8);
  duringRun_.classify(Steers, {&Command1, &Command5, &Command2});
  // The source of an imitator run's positions.
  duringRun_.classify(Refused, {&Option5, &Option9, &Option6});
  duringRun_.takenByGoingOn({&Option1, &Option2});
}
