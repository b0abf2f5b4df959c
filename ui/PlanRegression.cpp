/*
 * Prints a fitted regression's coefficient list and its optimum system onto a scrolled picture,
 * reading Stat and writing Main's text buffers. printOptimumSystem solves with BuildOptimumSystem
 * before formatting, since the reduced systems it prints come from that solve.
 */
#include "ui/PlanRegression.h"

#include "core/runtime/RuntimeError.h"
#include "core/runtime/NumberText.h"
#include "core/stat/Stat.h"
#include "core/state/SharedState.h"
#include "core/stat/ScaledNumbers.h"
#include "ui/ScrolledPicture.h"

namespace planregression {

void printRegressionCoefficients(ui::PictureBox& picture, double listX, double below) {
  scrolled::printAt(picture, 15, below - 0.5, "Номер коэффициента уравнения регрессии и его значение");
  const int k = Stat.Nf;
  // For k = 3 factors, 2·3 + 3·2/2 = 9, so b0 through b9 are printed, ten lines.
  const int lastTerm = 2 * k + k * (k - 1) / 2;
  for (int i = 0; i <= lastTerm; ++i) scrolled::printAt(picture, listX, below - 1.5 - i / 2.0, coefficientLine(i));
}

std::string coefficientLine(int i) {
  return "b" + Str(i) + "  =  " + Str(cutToMillionths(Stat.RegressionCoefficients[i]));
}

void printOptimumSystem(ui::PictureBox& picture, double below, const ReducedSystemRows& rows,
                        const std::string& systemLead) {
  Main.ScratchText = "Исходная система линейных уравнений и ее решение";
  scrolled::printAt(picture, 1, below - 0.5, Main.ScratchText);
  BuildOptimumSystem();
  // Checked right after the solve, so a floating-point fault raises before any reduced system is
  // printed.
  throwOnFloatingPointFlags();
  for (int line = 5; line >= 1; --line) scrolled::printAt(picture, 0, below + rows[line], Main.TextLines[line]);
  Main.ScratchText = systemLead;
  FormatOptimumSystem();
  scrolled::printAt(picture, 0, below - 2, Main.ScratchText);
}

}  // namespace planregression
