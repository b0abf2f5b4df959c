// What each control of the optimisation window does while a sequence of
// its plan's experiments runs on the model window. The sequence takes its
// next experiment's number, the law's second coefficient and the test mode
// from here at every run, and fills the criteria the regression and the
// optimum are made from: those, and whatever changes the plan in force or
// closes the window the runs hand over to, are refused. The levels, the
// factors, the plan's number and type and the criterion's choices wait for
// the next sequence or press; the pictures, the plan's save and the other
// windows act as between runs. The model window's runs are the sequence's
// experiments: its "Начать", "Продолжить" and "NC0 шагов" are refused
// meanwhile, since a run by hand in the sequence would take the plan past
// the experiments it was given.
#include "statistics/Form15.h"

void Form15::classifyControlsDuringRuns() {
  using enum ui::WhileItsRunGoes;
  duringRuns_.classify(Refused, {&Text5, &Check5, &Option5, &Option6, &Text3});
  duringRuns_.classify(Refused, {&Command5, &Command14, &Command4, &Command8, &Command10, &Command1, &Command7,
                                 &Command9, &Command13, &Command3});
  duringRuns_.closesAs(Command3);
  duringRuns_.drivesTheRunsOf(2);
  duringRuns_.classify(Acts,
                       {&Picture1, &Picture3, &HScroll1, &VScroll1, &Command16, &Command15, &Command6, &Command12});
  duringRuns_.classify(Acts, Text13);
  duringRuns_.classify(Acts, Text14);
  duringRuns_.classify(Acts, Text15);
}
