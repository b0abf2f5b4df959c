#pragma once
// What each number of a plan over the observations can be: the zero
// level, the interval of variation and the optima of the nine rows, the
// velocity of the Solar System, the precession rate and the weight of the
// data point. The reading of the plan window's boxes and the load of the
// plan-experiment file both take a number only inside its range, in the
// units of the boxes, and name it by the same words.
#include <array>
#include <functional>
#include <string>

namespace planrange {

// The numbers from `lowest` to `highest`, either end taken or not.
struct Range {
  double lowest = 0;
  double highest = 0;
  bool lowestTaken = true;
  bool highestTaken = true;

  // False for a number beyond the range, and for one that is no finite
  // number.
  bool holds(double value) const;
  // As a refusal names it: "число от -180 до 180", "число не меньше 0 и
  // меньше 1", "число больше 0 и не больше 1000000000".
  std::string text() const;
};

// What the runs take the zero level of a row for: an element of the orbit
// of the observed object (with "План" on the observation window), a
// coefficient of the perturbations (rows 2..9 of a plan over them), or
// nothing (the orbit from a theory, and no plan over the perturbations).
enum class LevelUse { OrbitElement, Coefficient, None };

// What the zero level of row `parameter` (1..9) can be, and so every
// level of the plan's runs, for the use the runs make of it. A level that
// no run takes lies within the widest of the ranges of its row, made
// symmetric about zero.
Range levelRange(int parameter, LevelUse use);
// The natural optimum of the row, which the fitted regression may put
// beyond the levels its quantity has (it is no level until the user makes
// it one): the range of a level that no run takes.
Range optimumRange(int parameter);
// A coded optimum, in intervals from the zero level.
Range codedOptimumRange();
// The velocity of the Solar System along each axis, km/s.
Range velocityRange();
// The precession rate, arc seconds per Julian century.
Range precessionRange();
// The weight of the data point of the plan: above 0.
Range weightRange();

// What a zero level of row `parameter` in a plan-experiment file is: a
// coefficient of the perturbations in rows 2..9 of a file whose title says
// so (`coefficients`), an element of the observed object's orbit
// otherwise. A load checks the level as that, whatever the observation
// window takes the levels for at the time.
LevelUse levelUseInFile(int parameter, bool coefficients);

// Why a number read is refused ("число от -1 до 1"), "" when it is taken.
using ValueCheck = std::function<std::string(double)>;
ValueCheck within(const Range& range);
// Why the levels of the runs, the zero level of row i plus and minus its
// interval as far as the runs of the plan in force take it, are no values
// of the row's quantity (levelRange); "" when every one is. A factor of
// the observation plan in force reaches as far as its star points, any
// other row one interval either way.
std::string levelsBeyondRange(int parameter, LevelUse use, double level, double interval);

// The captions of the rows of the nine parameters.
inline constexpr const char* kRowCaptions[] = {"Rsr, тыс.км.", "Eks",          "Betta, град ",
                                               "AlfaP, град",  "AlfaU, град",  "Wsr, рад/век",
                                               "AlfaL0, град", "dP11,рад/век", "dU11,рад/век"};
// The caption of parameter i's row, as a message names it ("Betta, град").
std::string rowName(int parameter);
// The numbers of row i as a refusal names them: the zero level ("нулевой
// уровень Eks"), the interval, the coded and the natural optimum.
std::array<std::string, 4> rowBoxNames(int parameter);
// The precession rate, as the refusals name it: the observation window's
// box that holds it.
inline constexpr const char* kPrecessionBox = "\"Прецессия, сек\" (форма 10)";

}  // namespace planrange
