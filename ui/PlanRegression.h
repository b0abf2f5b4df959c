#pragma once
// What the plan windows print alike of a fitted quadratic regression: the
// list of its coefficients, and the system of the optimum with its reduced
// forms. The window decides where on its picture they stand. Its values at
// a coded point and at every run are in core/stat/Stat.h.
#include <array>
#include <string>

#include "ui/PictureBox.h"

namespace planregression {

// printRegressionCoefficients: the heading "Номер коэффициента уравнения
// регрессии и его значение" at (15, below - 0.5), then b0 .. bM (M = 2k +
// k(k-1)/2), one a half unit under the other from (listX, below - 1.5), as
// "b" & i & "  =  " & the value cut to six decimals.
// Reads:    Stat.Nf, Stat.RegressionCoefficients, Main.MK
void printRegressionCoefficients(ui::PictureBox& picture, double listX, double below);
// The line of coefficient b_i in that list.
std::string coefficientLine(int i);

// The heights, relative to the line below the run table, at which the
// reduced systems TextLines(1..5) of the elimination are printed (slot 0
// unused).
using ReducedSystemRows = std::array<double, 6>;

// printOptimumSystem: "Исходная система линейных уравнений и ее решение" at
// (1, below - 0.5); the optimum solved (BuildOptimumSystem), its reduced
// systems at (0, below + rows(line)); the initial system (FormatOptimumSystem)
// at (0, below - 2), after systemLead: the observation plan's window leads
// it with a line break, so that its equations stand below the optimum values
// it prints beside them.
// Reads:    Stat.Nf, Stat.RegressionCoefficients
// Writes:   Main.ScratchText, Main.TextLines, Stat.Xopt(1..Nf) and the
//           solver's work state
// Notes:    a zero pivot raises the solver's RuntimeError after the title
//           has been printed; a floating-point fault raises one as well.
void printOptimumSystem(ui::PictureBox& picture, double below, const ReducedSystemRows& rows,
                        const std::string& systemLead);

}  // namespace planregression
