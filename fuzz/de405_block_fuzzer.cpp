// DE405 files walked through day by day, forwards and back, as the model
// run's imitator, the eclipse run and the evaluator walk them: every object
// is evaluated in both frames at each day, which walks the reader to the
// block of that day (the block in memory, a later one read on in the open
// file, or one loaded afresh from that file or another one); a day no file
// serves ends at the reader's refusal.
//
// The input: the days of the walk on its first line (Julian Days, blanks
// between them, at most kLongestWalk), then the files, each after a line
// "file YYYY" that names it (ascpYYYY.405 in the program's JPL folder):
//   2451540 2451610 2451545 2473460
//   file 2000
//        1  1018
//     0.245153650000000000D+07  0.245156850000000000D+07 ...
//   file 2060
//   ...
// A name no file of the layout has is skipped with its text. Each input
// starts as the program does: no other file in the folder, no block in
// memory, the reader's file closed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/de405/DE405.h"
#include "core/de405/DE405Format.h"
#include "core/runtime/ProgramFolder.h"
#include "core/state/SharedState.h"
#include "core/state/StartUpState.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::size_t kLongestWalk = 16;
constexpr std::string_view kFileLine = "file ";

struct Walk {
  std::vector<double> days;
  std::vector<std::pair<std::string, std::string_view>> files;  // year, text
};

std::string_view nextLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return line;
}

std::vector<double> daysOf(std::string_view line) {
  const std::string text(line);
  std::vector<double> days;
  const char* at = text.c_str();
  while (days.size() < kLongestWalk) {
    char* end = nullptr;
    const double day = std::strtod(at, &end);
    if (end == at) break;
    days.push_back(day);
    at = end;
  }
  return days;
}

// A year that names a file of the layout, or "" for any other name.
std::string fileYear(std::string_view name) {
  if (!name.empty() && name.back() == '\r') name.remove_suffix(1);
  for (int k = 0; k < de405::kFileCount; ++k) {
    const std::string year = std::to_string(de405::kFirstFileYear + de405::kYearsPerFile * k);
    if (name == year) return year;
  }
  return "";
}

Walk readWalk(std::string_view input) {
  Walk walk;
  walk.days = daysOf(nextLine(input));
  while (!input.empty()) {
    const std::string_view header = nextLine(input);
    if (header.substr(0, kFileLine.size()) != kFileLine) continue;
    const std::size_t next = input.find("\n" + std::string(kFileLine));
    const std::string_view text = input.substr(0, next == std::string_view::npos ? input.size() : next + 1);
    input.remove_prefix(text.size());
    const std::string year = fileYear(header.substr(kFileLine.size()));
    if (!year.empty()) walk.files.emplace_back(year, text);
  }
  return walk;
}

void layOutFiles(const Walk& walk) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(programPath("\\JPL"), ignored))
    std::filesystem::remove(entry.path(), ignored);
  for (const auto& [year, text] : walk.files)
    fuzz::writeProgramFile("JPL/ascp" + year + ".405", reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const MainModule& startUp = []() -> const MainModule& {
    startWithStartUpState();
    fuzz::useProgramFolder({"JPL"});
    static const MainModule kept = Main;
    return kept;
  }();
  const Walk walk = readWalk(std::string_view(reinterpret_cast<const char*>(data), size));
  layOutFiles(walk);
  Main = startUp;
  fuzz::runReader([&] {
    for (const double day : walk.days) {
      Main.StopFlag = 0;
      Main.EphemerisJD = day;
      // As the runs do, the day is left at the reader's first refusal.
      for (int32_t body = 0; body <= 11 && Main.StopFlag == 0; ++body)
        for (int16_t frame = 0; frame <= 1 && Main.StopFlag == 0; ++frame) EvaluateDE405Body(body, frame);
    }
  });
  Main.FileState = 0;  // the file was closed with every other
  return 0;
}
