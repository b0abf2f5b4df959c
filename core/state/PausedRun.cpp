#include "core/state/PausedRun.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace runs {

namespace {

// Each note once, with the count at which it last came: the journal stays
// as short as the kinds of runs and actions.
struct Note {
  std::string what;
  std::string run;  // the run it concerns; "" for every run
  std::uint64_t count = 0;
};

struct Journal {
  std::vector<Note> notes;
  std::uint64_t count = 0;
};

Journal& journal() {
  static Journal instance;
  return instance;
}

}  // namespace

namespace {

void note(const std::string& what, const std::string& run) {
  Journal& j = journal();
  ++j.count;
  const auto same =
      std::find_if(j.notes.begin(), j.notes.end(), [&](const Note& n) { return n.what == what && n.run == run; });
  if (same != j.notes.end()) j.notes.erase(same);
  j.notes.push_back({what, run, j.count});
}

}  // namespace

void noteGoingAhead(const std::string& what) { note(what, ""); }

void noteSetBack(const std::string& what, const std::string& run) { note(what, run); }

std::uint64_t journalMark() { return journal().count; }

std::string notedSince(std::uint64_t mark, const std::string& run) {
  std::string text;
  for (const Note& n : journal().notes)
    if (n.count > mark && (n.run.empty() || n.run == run)) text += (text.empty() ? "" : ", ") + n.what;
  return text;
}

std::string goingOnRefusal(const std::string& why, const std::string& wayOn) {
  return "Расчет нельзя продолжить: после его остановки " + why + ", и он пошел бы дальше уже не со своими данными. " +
         wayOn;
}

}  // namespace runs
