#include "core/stat/TestPlanResultFile.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "core/runtime/NumberText.h"
#include "core/stat/PlanState.h"
#include "core/state/SharedState.h"

namespace {

constexpr int kRotatable = 2;
constexpr const char* kOrthogonalWord = "Orto";
constexpr const char* kRotatableWord = "Roto";
constexpr const char* kFactorsWord = "факторам";
// The parameters of the optimisation window, whose plans write the file.
constexpr int kLastParameter = 7;
// A factor word's number stops growing here: any number this large is no
// parameter, and a long run of digits does not overflow.
constexpr int kBeyondEveryParameter = 1000;

// "X" & p for parameter p, and p for such a word, written as factorWord
// writes it: none for any other word ("x3", "X", "X3.5", "X-1", "X03").
std::string factorWord(int p) { return "X" + std::to_string(p); }
std::optional<int> factorOfWord(const std::string& word) {
  if (word.size() < 2 || word[0] != 'X' || word.find_first_not_of("0123456789", 1) != std::string::npos)
    return std::nullopt;
  if (word[1] == '0' && word.size() > 2) return std::nullopt;
  int p = 0;
  for (std::size_t i = 1; i < word.size(); ++i) p = std::min(10 * p + (word[i] - '0'), kBeyondEveryParameter);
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
      const std::optional<int> p = factorOfWord(word);
      if (!p) {
        plan.unreadableFactor = word;
        break;
      }
      plan.factors.push_back(*p);
    }
    if (word == kFactorsWord) factorsFollow = true;
  }
  if (plan.planType == 0 || (plan.factors.empty() && plan.unreadableFactor.empty())) return std::nullopt;
  return plan;
}

bool factorsCanBeOfAPlan(const std::vector<int>& factors) {
  std::vector<int> sorted = factors;
  std::sort(sorted.begin(), sorted.end());
  return !sorted.empty() && sorted.front() >= 1 && sorted.back() <= kLastParameter &&
         std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}
