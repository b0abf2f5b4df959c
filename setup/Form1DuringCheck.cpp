// What each control of the start-up window does while its orbit check
// goes. The check follows the pair it took at its start; every other
// setting of the window (the bodies, the date, the source and the load of
// the parameters, the initial data, the centre-of-mass tools, the file,
// the check's own numbers, "при Vsol=const", which decides whether the
// centre is accelerated by the body) waits: its handler runs over the
// windows' values, and the check goes on over its own to its end,
// "Продолжить" included. What each pass reads again acts as between runs:
// the trails, the centre of mass drawn, the grid's choice and the
// picture's scale; so do the boxes the check shows its results in.
#include "setup/Form1.h"

void Form1::classifyControlsDuringCheck() {
  using enum ui::WhileItsRunGoes;
  duringCheck_.classify(Acts,
                        {&Check1, &Check7, &Option2, &Option3, &Picture1, &HScroll1, &Command5, &Command9});
  duringCheck_.classify(Acts, {&Text22, &Text13, &Text14, &Text15, &Text16, &Text21, &Text27, &Text8, &Text35, &Text12,
                               &Text9, &Text17, &Text18, &Text19, &Text20, &Text36, &Text37, &Text40});
  duringCheck_.classify(Steers, {&Command13, &Command6, &Command7});
}
