#include "core/stat/SeriesHeader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace seriesheader {
namespace {

// Indexed by the value of RunState, so the order must follow Running, Completed, Stopped, Failed.
constexpr std::array<const char*, 4> kRunStateWords{"идет", "окончен", "остановлен", "прерван ошибкой"};
// The blanks that part the items of a header line.
constexpr const char* kGap = "   ";
// The start of the name of a plan type other than the two the plan window
// builds.
constexpr const char* kOtherPlanType = "тип ";

}  // namespace

const char* runStateWord(RunState state) { return kRunStateWords[static_cast<std::size_t>(state)]; }

// Exact match only; state is left untouched when false is returned.
bool runStateOfWord(const std::string& word, RunState& state) {
  for (std::size_t i = 0; i < kRunStateWords.size(); ++i)
    if (word == kRunStateWords[i]) {
      state = static_cast<RunState>(i);
      return true;
    }
  return false;
}

// Only a negative direction gives "назад"; 0 goes with the positive ones.
const char* directionWord(int timeDirection) { return timeDirection < 0 ? "назад" : "вперед"; }

std::string runEndText(int32_t endYear, int timeDirection, RunState state) {
  // Starts with kGap before the end-year label, the very text withRunEnd searches for.
  return std::string(kGap) + kEndYearLabel + " " + std::to_string(endYear) + kGap + kDirectionLabel + " " +
         directionWord(timeDirection) + kGap + kRunStateLabel + " " + runStateWord(state);
}

std::string withRunEnd(const std::string& line, const std::string& runEnd) {
  // rfind takes the last such text, so writing the end again replaces it instead of adding a
  // second one.
  const std::size_t at = line.rfind(std::string(kGap) + kEndYearLabel);
  if (at == std::string::npos) return line;
  return line.substr(0, at) + runEnd;
}

std::string massLabel(int body) { return "M" + std::to_string(body) + "="; }

std::string planTypeName(int planType) {
  if (planType == 1) return "Orto";
  if (planType == 2) return "Roto";
  return kOtherPlanType + std::to_string(planType);
}

bool isPlanTypeName(const std::string& name) {
  if (name == planTypeName(1) || name == planTypeName(2)) return true;
  if (!name.starts_with(kOtherPlanType)) return false;
  const char* const last = name.data() + name.size();
  int16_t planType = 0;
  const auto [end, error] = std::from_chars(name.data() + std::string_view(kOtherPlanType).size(), last, planType);
  // The round trip rejects spellings the writer never makes: "тип 03" parses to 3 but its name is
  // "тип 3", and "тип 1" is named "Orto"; a number beyond 16 bits fails in from_chars.
  return error == std::errc() && end == last && name == planTypeName(planType);
}

}  // namespace seriesheader
