#include "core/stat/TestPlanResultFile.h"

#include <sstream>

#include "core/runtime/NumberText.h"
#include "core/stat/PlanState.h"
#include "core/state/SharedState.h"

namespace {

constexpr int kRotatable = 2;
constexpr const char* kOrthogonalWord = "Orto";
constexpr const char* kRotatableWord = "Roto";
constexpr const char* kFactorsWord = "факторам";

// "X" & p for parameter p, and p for such a word (0 for any other word).
std::string factorWord(int p) { return "X" + std::to_string(p); }
int factorOfWord(const std::string& word) {
  if (word.size() < 2 || word.size() > 3 || word[0] != 'X') return 0;
  int p = 0;
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return 0;
    p = 10 * p + (word[i] - '0');
  }
  return p;
}

}  // namespace

std::string testPlanResultTitle() {
  std::string title = "эксперименты выполненные на форме 2 по тесту для  " + Str(Stat.Nf) + " факторного   " +
                      (Stat.PlanType == kRotatable ? kRotatableWord : kOrthogonalWord) + "   плана по " + kFactorsWord;
  for (const int factor : planstate::factorsInForce()) title += " " + factorWord(factor);
  return title;
}

std::optional<TestPlanOfFile> testPlanNamedByTitle(const std::string& title) {
  TestPlanOfFile plan;
  std::istringstream words(title);
  std::string word;
  bool factorsFollow = false;
  while (words >> word) {
    if (word == kOrthogonalWord) plan.planType = 1;
    if (word == kRotatableWord) plan.planType = kRotatable;
    if (factorsFollow) {
      const int p = factorOfWord(word);
      if (p == 0) break;
      plan.factors.push_back(p);
    }
    if (word == kFactorsWord) factorsFollow = true;
  }
  if (plan.planType == 0 || plan.factors.empty()) return std::nullopt;
  return plan;
}
