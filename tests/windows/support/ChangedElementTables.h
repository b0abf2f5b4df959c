#pragma once
// The names of the start-up window's element tables, and of the values the
// element procedures set beside them (the astronomical unit and their time
// argument), that differ between two states of Main: "" when a window left
// them as it found them.
#include <string>

#include "core/state/SharedState.h"

inline std::string changedElementTables(const MainModule& before, const MainModule& after) {
  std::string changed;
#define CELVAN_COMPARE(name) \
  if (!(before.name == after.name)) changed += std::string(changed.empty() ? "" : ", ") + #name
  CELVAN_COMPARE(AlfaL);
  CELVAN_COMPARE(AlfaP);
  CELVAN_COMPARE(AlfaU);
  CELVAN_COMPARE(Betta);
  CELVAN_COMPARE(Eks);
  CELVAN_COMPARE(Rsr);
  CELVAN_COMPARE(RsrAU);
  CELVAN_COMPARE(Wsr);
  CELVAN_COMPARE(Lae);
  CELVAN_COMPARE(TheoryT);
#undef CELVAN_COMPARE
  return changed;
}
