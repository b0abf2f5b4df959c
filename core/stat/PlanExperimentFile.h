#pragma once
// The plan-experiment file of the plan over the observations: its title
// (which says when the levels of rows 2..9 are the coefficients of a plan
// over the perturbations), the start date and last year of the
// observations, the zero levels, intervals and optima of the nine orbit
// parameters, the velocity of the Solar System, the precession rate and
// the weight, then the runs of the plan with their criteria and the
// regression coefficients. The plan window writes it whole; its load reads
// the first fifteen lines, the head, and checks every number of them, as
// the window's boxes take it (PlanExperimentRanges.h), before it takes any.
//
// Layout of the head (Windows-1251, CR LF, numbers in print zones):
//   1       title
//   2       caption
//   3       day of the start date, its month and year, the last year, the
//           mean Julian Day of the observations
//   4       caption
//   4+i     parameter i = 1..9: i, zero level, interval, coded optimum,
//           natural optimum
//   14      caption
//   15      VXsys, VYsys, VZsys, the precession rate, the weight
// Numbers are kept as whole numbers: parameter 1 in km, the zero levels of
// parameters 2..9 in billionths (parameter 7, the mean longitude, in
// millionths of a degree), every other value in millionths, the velocity
// in m/s.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace planexperiment {

// How many times finer than millionths the file keeps the zero level of
// row i (2..9): nine decimals, the mean longitude six.
double zeroLevelScale(int parameter);

// What the title of a file written with the plan over the perturbations
// adds: its levels of rows 2..9 are the perturber's coefficients, and a
// load takes them as such.
std::string coefficientsMark(int perturber);
// The perturber (1 or 2) whose coefficients the title says the levels are;
// 0 when it says none.
int markedPerturber(const std::string& title);

// What the head holds, in the units of the plan state: row 1 in metres,
// the velocity in m/s.
struct Head {
  std::string title;
  double day = 0;
  int month = 0, year = 0, endYear = 0;
  double meanJulianDay = 0;
  std::array<double, 10> zero{}, interval{}, coded{}, natural{};
  double vx = 0, vy = 0, vz = 0, precession = 0, weight = 0;
};

// The lines of the head from the file open on `file`, as many as it holds.
std::vector<std::string> headLines(int file);

// readHead: the head from its lines, checked whole.
// Given:    the start date is a date of the calendar `calendar`
// Reads:    Main.MK; the plan in force (how far its runs take each row)
// Returns:  "" with `head` filled; otherwise why the head is refused,
//           naming the first line and field refused, its box and range
//           ("Строка 5, поле 2: нулевой уровень Rsr, тыс.км. = 0 - число от
//           0,001 до 1000000000"), `head` then holding nothing to take
std::string readHead(const std::vector<std::string>& lines, int16_t calendar, Head& head);

}  // namespace planexperiment
