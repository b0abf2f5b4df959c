#include "core/stat/PlanRefusals.h"

#include <algorithm>
#include <string>
#include <utility>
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
  const char* goOnButton;       // goes on with its stopped run, with its window ("" for none)
};

PlanWindowTexts textsOf(Builder builder) {
  switch (builder) {
    case Builder::ObservationPlan:
      return {"13",
              "план экспериментов по наблюдениям",
              "\"Создать план\"",
              "\"Выполнить эксперименты с\" (форма 10)",
              "\"Найти коэффициенты уравнения регрессии\" (форма 10)",
              "\"Продолжить\" (форма 10)"};
    case Builder::OptimisationPlan:
      return {"15",
              "оптимизация скорости гравитации",
              "\"1-Создать план\"",
              "\"4-2- Рассчитать критерий оптимизации по данным\" (форма 15)",
              "\"5- Найти коэффициенты уравнения регрессии\" (форма 15)",
              ""};
    case Builder::PlanDesigner:
      return {"18",
              "планы многофакторного планирования",
              "\"Создать план\"",
              "\"Выполнить эксперименты и рассчитать критерий\" (форма 18)",
              "\"Найти коэффициенты уравнения регрессии\" (форма 18)",
              ""};
    case Builder::None:
      break;
  }
  return {"", "", "", "", "", ""};
}

// A run stopped before its end counts for nothing: the ways on are its
// window's going on to its end and the run made again.
std::string stoppedReason(Builder asker) {
  const PlanWindowTexts texts = textsOf(asker);
  const std::string again = std::string("его снова кнопкой ") + texts.criterionButton;
  const std::string wayOn = *texts.goOnButton == '\0' ? "Выполните " + again
                                                      : std::string("Продолжите его до конца кнопкой ") +
                                                            texts.goOnButton + " или выполните " + again;
  return ": эксперимент остановлен (кнопкой \"Остановить\" или ошибкой) до своего конца, и то, что он успел "
         "получить, - не результат. " +
         wayOn;
}

std::string reasonText(Absence why, Builder asker) {
  switch (why) {
    case Absence::NoEpochAccepted:
      return ": нет принятых наблюдений. Выполните снова, изменив уровни факторов или фильтр";
    case Absence::Stopped:
      return stoppedReason(asker);
    case Absence::Interrupted:
      return std::string(
                 ": эксперимент прерван (остановлен или окончен ошибкой) до своего конца, и продолжить его "
                 "уже нельзя: после него начат другой расчет. Выполните его снова кнопкой ") +
             textsOf(asker).criterionButton;
    case Absence::SourceNotReopened:
      return ": файл наблюдений не удалось открыть снова. Выполните эксперимент снова, когда файл будет доступен";
    case Absence::NotRun:
    case Absence::None:
      break;
  }
  return std::string(": для действующего плана он не получен. Нажмите ") + textsOf(asker).criterionButton;
}

// How the criteria of a kind were got, as "получены ..." says it, and the
// choice that gives them, as "Верните ..., как было" names it ("" when no
// choice of a window gives them run by run).
struct KindTexts {
  const char* gotBy;
  const char* choice;
};

KindTexts textsOfKind(CriterionKind kind) {
  switch (kind) {
    case CriterionKind::DistanceDeviation:
      return {"с выбором \"dR\" без флажка \"+ Sqr(E(dR^2)/N)\" (форма 10)",
              "выбор \"dR\" без флажка \"+ Sqr(E(dR^2)/N)\""};
    case CriterionKind::DistanceDeviationWithSigma:
      return {"с выбором \"dR\" и флажком \"+ Sqr(E(dR^2)/N)\" (форма 10)",
              "выбор \"dR\" с флажком \"+ Sqr(E(dR^2)/N)\""};
    case CriterionKind::LongitudeDeviation:
      return {"с выбором \"Abs(dL)\" без флажка \"+ Sqr(E(dR^2)/N)\" (форма 10)",
              "выбор \"Abs(dL)\" без флажка \"+ Sqr(E(dR^2)/N)\""};
    case CriterionKind::LongitudeDeviationWithSigma:
      return {"с выбором \"Abs(dL)\" и флажком \"+ Sqr(E(dR^2)/N)\" (форма 10)",
              "выбор \"Abs(dL)\" с флажком \"+ Sqr(E(dR^2)/N)\""};
    case CriterionKind::ObservationTest:
      return {"с флажком \"использовать тест\" (форма 10)", "флажок \"использовать тест\""};
    case CriterionKind::ModelShifts:
      return {"кнопкой \"4-2- Рассчитать критерий оптимизации по данным\" с выбором \"модели\" (форма 15)", ""};
    case CriterionKind::PlanTest:
      return {"кнопкой \"4-2- Рассчитать критерий оптимизации по данным\" с выбором \"теста\" (форма 15)", ""};
    case CriterionKind::ModelWindowTest:
      return {"расчетом по тесту на модели (форма 2) с выбором \"теста\" (форма 15)", ""};
    case CriterionKind::DesignerExperiments:
      return {"кнопкой \"Выполнить эксперименты и рассчитать критерий\" (форма 18)", ""};
    case CriterionKind::None:
      break;
  }
  return {"", ""};
}

// The runs as a message names them, a row of three or more as its ends:
// "1 - 24", "2, 5 - 9".
std::string runRanges(const std::vector<int>& runs) {
  std::string text;
  for (std::size_t i = 0; i < runs.size();) {
    std::size_t end = i;
    while (end + 1 < runs.size() && runs[end + 1] == runs[end] + 1) ++end;
    text += (text.empty() ? "" : ", ") + std::to_string(runs[i]);
    if (end >= i + 2)
      text += " - " + std::to_string(runs[end]);
    else if (end == i + 1)
      text += ", " + std::to_string(runs[end]);
    i = end + 1;
  }
  return text;
}

// The runs grouped by what `keyOf` gives each (why it has no criterion,
// the kind of its criterion), the groups in the order of their first run.
template <class Key>
std::vector<std::pair<Key, std::vector<int>>> groupedRuns(const std::vector<int>& runs, Key (*keyOf)(int)) {
  std::vector<std::pair<Key, std::vector<int>>> groups;
  for (const int run : runs) {
    const Key key = keyOf(run);
    auto at = std::find_if(groups.begin(), groups.end(), [key](const auto& group) { return group.first == key; });
    if (at == groups.end()) at = groups.insert(groups.end(), {key, {}});
    at->second.push_back(run);
  }
  return groups;
}

// "Критерии экспериментов № 1 - 24 действующего плана получены с ..."
std::string criteriaGotBy(const std::vector<int>& runs, CriterionKind kind) {
  const bool one = runs.size() == 1;
  return std::string(one ? "Критерий эксперимента № " : "Критерии экспериментов № ") + runRanges(runs) +
         " действующего плана " + (one ? "получен " : "получены ") + textsOfKind(kind).gotBy + ".";
}

// The plan's runs, all of them, as a way on names them.
std::string everyRun() { return "с 1 по " + std::to_string(Stat.RunCount); }

// The ways on from runs whose criteria would be of `kind` among `kept`
// criteria of other kinds: the choice that gives no other kind, and every
// run again with the new choice.
std::string wayOnFromAnotherKind(CriterionKind kind, const std::vector<CriterionKind>& kept) {
  const std::string again = "все эксперименты плана заново с новым выбором: " + everyRun();
  if (kind == CriterionKind::ModelWindowTest)
    return "Выберите \"модели\" на форме 15 (эксперименты на модели дадут серии, а критерий всех экспериментов - "
           "кнопка \"4-2- Рассчитать критерий оптимизации по данным\") или выполните " +
           again + " кнопкой \"4-1-Выполнить на математической модели (форма2) эксперименты с №\".";
  if (kept.size() == 1 && *textsOfKind(kept.front()).choice != '\0')
    return std::string("Верните ") + textsOfKind(kept.front()).choice + ", как было, или выполните " + again + ".";
  return "Выполните " + again + ".";
}

std::string runList(const std::vector<int>& runs) {
  std::string text = runs.size() == 1 ? "Нет критерия в эксперименте № " : "Нет критерия в экспериментах № ";
  for (std::size_t i = 0; i < runs.size(); ++i) text += (i == 0 ? "" : ", ") + std::to_string(runs[i]);
  return text;
}

// One line per reason for the runs without criterion, naming the runs.
std::string whyNoCriterionLines(const std::vector<int>& runs, Builder asker) {
  std::string lines;
  for (const auto& [why, runsOfReason] : groupedRuns(runs, whyNoCriterion))
    lines += (lines.empty() ? "" : kCrLf) + runList(runsOfReason) + reasonText(why, asker);
  return lines;
}

bool isStopped(int run) {
  const Absence why = whyNoCriterion(run);
  return why == Absence::Stopped || why == Absence::Interrupted;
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
  std::string refusal = whyNoCriterionLines(runsWithoutCriterion(), asker);
  if (kindsOfCriteria().size() > 1) {
    std::vector<int> runs;
    for (int run = 1; run <= Stat.RunCount; ++run)
      if (hasCriterion(run)) runs.push_back(run);
    std::string kinds;
    for (const auto& [kind, runsOfKind] : groupedRuns(runs, kindOfCriterion))
      kinds += criteriaGotBy(runsOfKind, kind) + " ";
    refusal += (refusal.empty() ? "" : kCrLf) + kinds +
               "По критериям разного вида уравнение регрессии не находится. Получите критерий всех экспериментов "
               "заново с одним выбором: " +
               textsOf(asker).criterionButton + ", " + everyRun() + ".";
  }
  return refusal;
}

std::string refusalOfAnotherKind(CriterionKind kind, int first, int last) {
  // A kind that keeps no criterion, or runs that are none of the plan's
  // (a run by hand numbered 0), add none to the plan.
  const bool ofThePlan = kind != CriterionKind::None && last >= 1 && first <= Stat.RunCount;
  const std::vector<int> others = ofThePlan ? runsOfAnotherKind(kind, first, last) : std::vector<int>{};
  if (others.empty()) return "";
  std::string refusal;
  std::vector<CriterionKind> kept;
  for (const auto& [keptKind, runs] : groupedRuns(others, kindOfCriterion)) {
    refusal += criteriaGotBy(runs, keptKind) + " ";
    kept.push_back(keptKind);
  }
  const std::string these =
      first == last ? "Эксперимент № " + std::to_string(first) + " получил"
                    : "Эксперименты с " + std::to_string(first) + " по " + std::to_string(last) + " получили";
  return refusal + these + " бы критерий " + textsOfKind(kind).gotBy +
         ": в одном плане были бы критерии разного вида, и уравнение регрессии по ним не находится." + kCrLf +
         wayOnFromAnotherKind(kind, kept);
}

std::string refusalOfOptimum(Builder asker) {
  if (std::string refusal = refusalOfAnotherPlan(asker); !refusal.empty()) return refusal;
  if (fitIsOfPlanInForce()) return "";
  // A run stopped before its end is named: the part it ran would be no
  // criterion of a fit either.
  std::vector<int> stopped = runsWithoutCriterion();
  std::erase_if(stopped, [](int run) { return !isStopped(run); });
  const std::string stoppedLines = whyNoCriterionLines(stopped, asker);
  return std::string("Коэффициенты уравнения регрессии действующего плана не найдены.") + kCrLf +
         (stoppedLines.empty() ? "" : stoppedLines + "." + kCrLf) + "Найдите их кнопкой " + textsOf(asker).fitButton +
         ".";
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
