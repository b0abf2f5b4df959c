#pragma once
// A number typed in a text box, read as the core's typed values read it
// (core/runtime/TypedValue.h), with the box named by the words it is known
// by on its window (ui::givenName: its caption's words), so that a refusal
// and the controls' own messages name a box alike:
// "Задайте правильно данные: \"NC0, шагов\" - целое число от 1 до 32767".
//
//   const double scale = ui::typedAccepted(Text7, isScale, "число, не равное 0");
#include <cstdint>
#include <string>

#include "ui/Controls.h"

namespace ui {

double typedNumber(const TextBox& box);
double typedWithin(const TextBox& box, double least, double largest);
double typedAccepted(const TextBox& box, bool (*accepts)(double), const std::string& takes);
int32_t typedWholeWithin(const TextBox& box, int32_t least, int32_t largest);
int32_t typedRoundedWithin(const TextBox& box, int32_t least, int32_t largest);
std::string typedFileNumber(const TextBox& box);

}  // namespace ui
