#pragma once
// A value typed into a box that a press cannot take, refused naming the box
// and what it takes: the press's error trap shows its own message followed
// by them ("Введите правильно данные: \"ObsL, град\" - число от -360 до 360").
//
//   const double l = typedWithin(Text24.Text(), "ObsL, град", -360, 360);
//   const double p = typedNumber(Text45.Text(), "F=G*m*M/R^");
#include <cstdint>
#include <string>

#include "core/runtime/RuntimeError.h"

class TypedValueRefused : public RuntimeError {
 public:
  // box: the box as the user finds it on the window (its caption);
  // takes: what it takes ("число от 1 до 10").
  TypedValueRefused(const std::string& box, const std::string& takes);
  // The box and what it takes, as a message shows them: "\"box\" - takes".
  const std::string& namedBox() const { return namedBox_; }

 private:
  std::string namedBox_;
};

// What a box of numbers from least to largest takes: "число от -360 до 360".
std::string numberFrom(double least, double largest);

// typedNumber: the number typed in a box (CDbl); text that is no number
// throws TypedValueRefused naming the box ("\"F=G*m*M/R^\" - число").
double typedNumber(const std::string& text, const std::string& box);
// typedWithin: the same, a number from least to largest; one beyond them
// (or no number at all) throws TypedValueRefused naming the box and the
// range.
double typedWithin(const std::string& text, const std::string& box, double least, double largest);
// typedAccepted: the same, a number that `accepts` takes; text that is no
// number, or a number it refuses, throws TypedValueRefused naming the box
// and what it takes, in the words given ("число больше 0").
double typedAccepted(const std::string& text, const std::string& box, bool (*accepts)(double),
                     const std::string& takes);
// typedWholeWithin: a whole number from least to largest (a number that
// counts or chooses: a fraction would round to another); text that is no
// such number throws TypedValueRefused ("\"объект №\" - целое число от 0
// до 11"; over the whole range of 32 bits "целое число").
int32_t typedWholeWithin(const std::string& text, const std::string& box, int32_t least, int32_t largest);
// typedRoundedWithin: the same for a box whose number is rounded half to
// even, as CInt and CLng round it ("10,5" is 10); refused when it rounds
// beyond least and largest.
int32_t typedRoundedWithin(const std::string& text, const std::string& box, int32_t least, int32_t largest);

// typedFileNumber: the number typed in a box that names a file (FileNumberText:
// its digits as typed); any other text throws TypedValueRefused naming the
// box ("\"файл Obs №\" - номер из одних цифр").
std::string typedFileNumber(const std::string& text, const std::string& box);

// The boxes of a run, read as it starts, where a refused box refuses the
// start, or again at a pass while it goes, where a box emptied or mistyped
// meanwhile keeps the value the run holds (the next start refuses it).
//
//   const TypedRunBoxes boxes(again);
//   boxes.take(in.step, [&] { return typedWithin(Text18.Text(), "шаг", 0, 10); });
class TypedRunBoxes {
 public:
  explicit TypedRunBoxes(bool again) : again_(again) {}
  template <typename T, typename Read>
  void take(T& value, const Read& read) const {
    if (!again_) {
      value = read();
      return;
    }
    try {
      value = read();
    } catch (const TypedValueRefused&) {
    }
  }

 private:
  bool again_;
};
