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

void noteGoingAhead(const std::string& what) {
  Journal& j = journal();
  ++j.count;
  const auto same = std::find_if(j.notes.begin(), j.notes.end(), [&what](const Note& n) { return n.what == what; });
  if (same != j.notes.end()) j.notes.erase(same);
  j.notes.push_back({what, j.count});
}

std::uint64_t journalMark() { return journal().count; }

std::string notedSince(std::uint64_t mark) {
  std::string text;
  for (const Note& note : journal().notes)
    if (note.count > mark) text += (text.empty() ? "" : ", ") + note.what;
  return text;
}

std::string goingOnRefusal(const std::string& why, const std::string& wayOn) {
  return "Расчет нельзя продолжить: после его остановки " + why + ", и он пошел бы дальше уже не со своими данными. " +
         wayOn;
}

}  // namespace runs
