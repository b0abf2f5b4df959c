// What each control of the aberration window does while its stepping
// goes. Every pass presses both buttons again at the date of the boxes,
// reading the date, the theory, the target (the star's place and velocity
// too), the speed of light, the system's velocity and the scales there,
// and writes the next date back: those boxes and both buttons are
// refused, since what was typed would be taken up half-way or written
// over. Each pass is a computation of its own from the boxes, and the
// stepping writes no file: "Продолжить" takes them as they stand, as "С
// шагом" does. The views of the picture act as between passes, and so do
// the boxes the passes show their results in.
#include "setup/Form11.h"

void Form11::classifyControlsDuringSteps() {
  using enum ui::WhileItsRunGoes;
  // The boxes each pass reads, the star's place and velocity among them
  // (the target's state, which a planet's pass writes and the star's reads).
  const std::initializer_list<const ui::Control*> passInputs = {
      &Text23, &Text33, &Text43, &Command8, &Check2, &Text1,  &Text2,  &Text6,  &Check7, &Text3,    &Text4,
      &Text5,  &Text7,  &Text8,  &Text12,   &Text14, &Text16, &Text18, &Text20, &Text22, &Command1, &Command3};
  duringSteps_.classify(Refused, passInputs);
  duringSteps_.classify(Refused, Check1);
  duringSteps_.takenByGoingOn(passInputs);
  duringSteps_.takenByGoingOn(Check1);
  duringSteps_.classify(Acts, {&Text11, &Text13, &Text15, &Text17, &Text19, &Text21, &Text30, &Text31, &Text24, &Text25,
                               &Text26, &Text27, &Text28, &Text29, &Text37, &Text47, &Text32, &Text42, &Text34, &Text44,
                               &Text35, &Text45, &Text36, &Text46, &Text10, &Check3, &Check4, &Check5});
  duringSteps_.classify(Acts, {&Option3, &Option4, &Option5, &Check6, &Option1, &Option2, &Picture1, &HScroll1,
                               &Command2, &Command6, &Command4});
  duringSteps_.closesAs(Command4);
  duringSteps_.classify(Steers, {&Command5, &Command9, &Command7});
}
