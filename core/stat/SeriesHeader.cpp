#include "core/stat/SeriesHeader.h"

#include <array>

namespace seriesheader {
namespace {

constexpr std::array<const char*, 4> kRunStateWords{"идет", "окончен", "остановлен", "прерван ошибкой"};
// The blanks that part the items of a header line.
constexpr const char* kGap = "   ";

}  // namespace

const char* runStateWord(RunState state) { return kRunStateWords[static_cast<std::size_t>(state)]; }

bool runStateOfWord(const std::string& word, RunState& state) {
  for (std::size_t i = 0; i < kRunStateWords.size(); ++i)
    if (word == kRunStateWords[i]) {
      state = static_cast<RunState>(i);
      return true;
    }
  return false;
}

const char* directionWord(int timeDirection) { return timeDirection < 0 ? "назад" : "вперед"; }

std::string runEndText(int32_t endYear, int timeDirection, RunState state) {
  return std::string(kGap) + kEndYearLabel + " " + std::to_string(endYear) + kGap + kDirectionLabel + " " +
         directionWord(timeDirection) + kGap + kRunStateLabel + " " + runStateWord(state);
}

std::string withRunEnd(const std::string& line, const std::string& runEnd) {
  const std::size_t at = line.rfind(std::string(kGap) + kEndYearLabel);
  if (at == std::string::npos) return line;
  return line.substr(0, at) + runEnd;
}

std::string massLabel(int body) { return "M" + std::to_string(body) + "="; }

std::string planTypeName(int planType) {
  if (planType == 1) return "Orto";
  if (planType == 2) return "Roto";
  return "тип " + std::to_string(planType);
}

}  // namespace seriesheader
