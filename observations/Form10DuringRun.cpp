// What each control of the observation window does while its run goes.
// The run reads its source (the observatory's file or the table's
// workbook), its object, its theories, the corrections of its reduction
// chain and its filter at every pass: those are refused, since a change
// would switch the file under the run or mix two reductions in one
// statistics; so are the date buttons, which set the run's date back, the
// filters and their limits and the criterion with its weight. The step,
// the pause and the scales, which every pass reads again, act as between
// runs (one emptied keeps the value the run holds), and so do the views,
// the plots and their scales ("L-долгота" and "B-широта" act on the
// plots; which positive deviations count stays as the start took it).
// The date boxes show the epoch the run stands at, which the next pass
// writes again: "Начать" pressed while the run goes starts afresh from
// the date they show. The calendar, the observer, the last year and the
// plan's range wait for the next start. A refused control changed between
// "Остановить" and "Продолжить" (here or in the plan window the run
// reads) has "Продолжить" and "Сделать 1 шаг" refused, naming it, until
// it is put back.
#include "observations/Form10.h"

void Form10::classifyControlsDuringRun() {
  using enum ui::WhileItsRunGoes;
  // The source, the object and the observatory's file.
  duringRun_.classify(Refused, {&Option1, &Option2, &Check19, &Text59, &Text56, &Check3, &Text1});
  // The observatory's file and the object name the file the start opens
  // and its report files: a change after the stop waits for the next start
  // (choosing the observatory again, which opens the file anew, refuses
  // "Продолжить" by itself).
  duringRun_.readAtItsStartOnly({&Text59, &Text56, &Text1});
  duringRun_.classify(Refused, Option4);
  duringRun_.classify(Refused, Option9);
  // The theories and the corrections of the reduction chain.
  duringRun_.classify(Refused, {&Option10, &Option11, &Option12, &Option13, &Option14, &Option19, &Option20, &Option21,
                                &Check31, &Check27, &Check15, &Check16, &Check24, &Check23, &Check17});
  // The buttons that set the run's date back, and the experiment of a plan
  // the run stands at.
  duringRun_.classify(Refused, {&Command2, &Command3, &Command18, &Text26});
  // The date of the epoch the run stands at.
  duringRun_.classify(Acts, {&Text2, &Text3, &Text4, &Text5});
  // What decides which epochs count (the filters and their limits) and
  // where their records go, and the criterion the run keeps: its row ("R",
  // "L"), whether it is the mean or the root-mean-square ("+ Sqr(E(dR^2)/N)")
  // and its weight ("+kVes=").
  duringRun_.classify(Refused, {&Check4, &Check13, &Check29, &Text46, &Check25, &Text48, &Check20, &Text50, &Option17,
                                &Option18, &Check7, &Check26, &Check21, &Check22, &Command10, &Command12});

  // The boxes every pass reads again (the step, the pause and the scales),
  // the pause and the run's own stop.
  duringRun_.classify(Acts,
                      {&Text18, &Check28, &Text17, &Text6, &Text19, &Text20, &Text49, &Text53, &Command4, &Check30});
  // What the passes show: the stages, the deviations, the statistics.
  duringRun_.classify(Acts, {&Text58, &Text16, &Text14, &Text54, &Text55, &Text63, &Text64,   &Text40, &Text21, &Text22,
                             &Text31, &Text41, &Text32, &Text42, &Text33, &Text43, &Text34,   &Text44, &Text35, &Text45,
                             &Text36, &Text38, &Text37, &Text39, &Text7,  &Text8,  &Text15,   &Text9,  &Text10, &Text11,
                             &Text12, &Text13, &Text23, &Text60, &Text78, &Text29, &Command15});
  // The plots, the pictures and their scales.
  duringRun_.classify(Acts, {&Check1,   &Check9,   &Check11,  &Check12,  &Check10,  &Check14, &Check34,  &Check35,
                             &Check6,   &Check18,  &Option8,  &Option3,  &Check2,   &Check5,  &Picture1, &Picture3,
                             &Picture2, &Picture4, &HScroll1, &VScroll1, &HScroll2, &Text28,  &Command8});
  // Closing and leaving. (The buttons to other windows wait: the windows
  // they open load over the windows' values, not the run's.)
  duringRun_.classify(Acts, {&Command14, &Command13});
  duringRun_.closesAs(Command14);
  duringRun_.classify(Steers, {&Command1, &Command5, &Command6, &Command7});
}
