#pragma once
// The element tables of the start-up window kept for the length of a scope
// and put back at its end, however it ends. The element procedures
// (SetElementsJPL0, SetElementsNew0, SetElementsSer0 and the Moon's) write
// the mean elements of the body they serve into these tables, and with them
// the astronomical unit (Lae) and their time argument (TheoryT). A run that
// needs a theory's elements only for its own computation (the turns of a
// model run's records, an imitator's positions, a bench placement) keeps
// the tables around it, so that the start-up window's elements, which
// "К моделированию" hands to the model window, stay its own whatever ran.
//
//   const auto elements = keepElementTables();
#include "core/state/KeptValues.h"
#include "core/state/SharedState.h"

inline auto keepElementTables() {
  return KeptValues(Main.AlfaL, Main.AlfaP, Main.AlfaU, Main.Betta, Main.Eks, Main.Rsr, Main.RsrAU, Main.Wsr,
                    Main.Lae, Main.TheoryT);
}
