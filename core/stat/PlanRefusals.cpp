#include "core/stat/PlanRefusals.h"

#include <map>
#include <vector>

#include "core/runtime/MessageBox.h"
#include "core/state/SharedState.h"

namespace planstate {
namespace {

constexpr const char* kCrLf = "\r\n";

// What the windows of a kind of plan are called and where their buttons are.
struct PlanWindowTexts {
  const char* form;             // the window that builds it
  const char* description;      // what the window is
  const char* buildButton;      // builds it, on that window
  const char* criterionButton;  // gives its runs their criterion, with its window
  const char* fitButton;        // fits its regression, with its window
};

PlanWindowTexts textsOf(Builder builder) {
  switch (builder) {
    case Builder::ObservationPlan:
      return {"13", "план экспериментов по наблюдениям", "\"Создать план\"", "\"Выполнить эксперименты с\" (форма 10)",
              "\"Найти коэффициенты уравнения регрессии\" (форма 10)"};
    case Builder::OptimisationPlan:
      return {"15", "оптимизация скорости гравитации", "\"1-Создать план\"",
              "\"4-2- Рассчитать критерий оптимизации по данным\" (форма 15)",
              "\"5- Найти коэффициенты уравнения регрессии\" (форма 15)"};
    case Builder::PlanDesigner:
      return {"18", "планы многофакторного планирования", "\"Создать план\"",
              "\"Выполнить эксперименты и рассчитать критерий\" (форма 18)",
              "\"Найти коэффициенты уравнения регрессии\" (форма 18)"};
    case Builder::None:
      break;
  }
  return {"", "", "", "", ""};
}

std::string reasonText(Absence why, Builder asker) {
  switch (why) {
    case Absence::NoEpochAccepted:
      return ": нет принятых наблюдений. Выполните снова, изменив уровни факторов или фильтр";
    case Absence::Stopped:
      return ": эксперимент прерван (остановлен или окончен ошибкой) до первого принятого наблюдения. Выполните его снова";
    case Absence::SourceNotReopened:
      return ": файл наблюдений не удалось открыть снова. Выполните эксперимент снова, когда файл будет доступен";
    case Absence::NotRun:
    case Absence::None:
      break;
  }
  return std::string(": для действующего плана он не получен. Нажмите ") + textsOf(asker).criterionButton;
}

std::string runList(const std::vector<int>& runs) {
  std::string text = runs.size() == 1 ? "Нет критерия в эксперименте № " : "Нет критерия в экспериментах № ";
  for (std::size_t i = 0; i < runs.size(); ++i) text += (i == 0 ? "" : ", ") + std::to_string(runs[i]);
  return text;
}

}  // namespace

std::string refusalOfAnotherPlan(Builder asker) {
  const Builder inForce = builder();
  if (inForce == asker) return "";
  const PlanWindowTexts wanted = textsOf(asker);
  const std::string build = std::string(kCrLf) + "Здесь нужен план формы " + wanted.form + ": составьте его кнопкой " +
                            wanted.buildButton + " на форме " + wanted.form + ".";
  if (inForce == Builder::None)
    return "Нет действующего плана: он еще не составлен или изменен вне окна, которое его составило." + build;
  const PlanWindowTexts other = textsOf(inForce);
  return std::string("Действующий план составлен на форме ") + other.form + " (" + other.description + ")." + build;
}

std::string refusalOfRegression(Builder asker) {
  if (std::string refusal = refusalOfAnotherPlan(asker); !refusal.empty()) return refusal;
  // The runs by reason, the reasons in the order of their first run.
  std::vector<Absence> order;
  std::map<Absence, std::vector<int>> runsOf;
  for (const int run : runsWithoutCriterion()) {
    const Absence why = whyNoCriterion(run);
    if (runsOf[why].empty()) order.push_back(why);
    runsOf[why].push_back(run);
  }
  std::string refusal;
  for (const Absence why : order)
    refusal += (refusal.empty() ? "" : kCrLf) + runList(runsOf[why]) + reasonText(why, asker);
  return refusal;
}

std::string refusalOfOptimum(Builder asker) {
  if (std::string refusal = refusalOfAnotherPlan(asker); !refusal.empty()) return refusal;
  if (fitIsOfPlanInForce()) return "";
  return std::string("Коэффициенты уравнения регрессии действующего плана не найдены.") + kCrLf +
         "Найдите их кнопкой " + textsOf(asker).fitButton + ".";
}

std::string refusalOfRunRange(int first, int last) {
  const int runs = Stat.RunCount;
  const std::string allowed = std::string(kCrLf) + "Задайте номера экспериментов от 1 до " + std::to_string(runs) +
                              ", первый не больше последнего.";
  for (const int run : {first, last})
    if (run < 1 || run > runs)
      return "Эксперимента № " + std::to_string(run) + " нет в действующем плане: в нем эксперименты с 1 по " +
             std::to_string(runs) + "." + allowed;
  if (first > last)
    return "Первый эксперимент № " + std::to_string(first) + " стоит после последнего № " + std::to_string(last) + "." +
           allowed;
  return "";
}

bool refused(const std::string& refusal, const std::string& title) {
  if (refusal.empty()) return false;
  MsgBox(refusal, title);
  return true;
}

}  // namespace planstate
