#pragma once
// Messages of the plan designer Form18, all shown under one title with an OK
// button, and the name of the model window's test-plan result file.
#include <string>
#include <vector>

#include "core/stat/Stat.h"

namespace form18text {

inline constexpr const char* kTitle = "Celvan7m";

// Plan creation
inline constexpr const char* kFactorCount = "К-во факторов должно быть от 2 до 6";
inline constexpr const char* kFactorOrder = "Факторы должны быть отмечены по порядку";
inline constexpr const char* kPlanError = "Ошибка при составление плана";
// A typed number of zero points that a plan of k factors cannot hold.
inline std::string zeroPointCount(int factors) {
  return "К-во нулевых точек должно быть от 0 до " + std::to_string(mostZeroPoints(factors)) + " при " +
         std::to_string(factors) + " факторах";
}

// Experiments and criterion
inline constexpr const char* kBadLevels = "Введите правильно нулевые уровни и интервалы";
inline constexpr const char* kDivisionInRun = "Деление на ноль в эксперименте  ";
inline constexpr const char* kFileMissing = "Не могу найти файл";
inline constexpr const char* kFileUnreadable = "Ошибка чтения данных из файла";
inline constexpr const char* kFileCounts = "Не верное количество факторов или экспериментов в файле";
inline constexpr const char* kFileNamesNoPlan = "В заголовке файла не указаны тип плана и его факторы";
inline constexpr const char* kCriterionError = "Ошибка при расчетах";

// Regression, graphs, optimum, value at a point
inline constexpr const char* kDPlanFactors = "D план только для 4-х или 5-и факторов";
inline constexpr const char* kRegressionError = "Ошибка при обработке данных";
inline constexpr const char* kGraphsError = "Ошибка при построение графиков";
inline constexpr const char* kOptimumError = "Ошибка при решение системы линейных уравнений\n";
inline constexpr const char* kPointError = "Введите правильно X1...X6 в поля нулевых уровней";

// "\Dat\NabPlan" & k & ".txt": the test-plan result file of a k-factor plan,
// as the program names it in its messages and below its folder.
inline std::string testPlanResultFileName(int factors) {
  return "\\Dat\\NabPlan" + std::to_string(factors) + ".txt";
}

// Parameters by their numbers: "X1, X4".
inline std::string factorNames(const std::vector<int>& factors) {
  std::string names;
  for (std::size_t i = 0; i < factors.size(); ++i) names += (i == 0 ? "X" : ", X") + std::to_string(factors[i]);
  return names;
}

// A plan by its type (1..5, as the options of the window name them) and the
// parameters its columns stand for: "рототабельный план по факторам X1, X4".
inline std::string planDescription(int planType, const std::vector<int>& factors) {
  static const char* const kTypes[] = {
      "", "ортогональный", "рототабельный", "униформрототабельный", "D-оптимальный Бокса", "композиционный Бокса"};
  std::string text = planType >= 1 && planType <= 5 ? kTypes[planType] : "неизвестный";
  return text + " план по факторам " + factorNames(factors);
}

// The experiments of a file belong to another plan than this window's.
inline std::string otherPlanMessage(const std::string& planOfFile, const std::string& planHere,
                                    const std::string& fileName) {
  return "Эксперименты в файле выполнены по другому плану:\nв файле " + planOfFile + ",\nздесь " + planHere + "\n" +
         fileName;
}

// The experiments of a file of the same design over other parameters are
// taken: the columns here stand for the file's factors in their order.
inline std::string columnsOfFileMessage(const std::string& planOfFile, const std::vector<int>& factorsHere,
                                        const std::string& fileName) {
  return "Эксперименты взяты из файла, в файле " + planOfFile + ":\nстолбцы " + factorNames(factorsHere) +
         " здесь стоят за его факторы по порядку, нулевые уровни и интервалы - из файла\n" + fileName;
}

// The title of a file names factors that no plan has: beyond X7, X0 or one
// named twice.
inline std::string impossibleFactorsMessage(const std::vector<int>& factors, const std::string& fileName) {
  return "В заголовке файла названы факторы, каких нет ни в одном плане: " + factorNames(factors) +
         "\n(факторы плана - от X1 до X7, каждый не более одного раза)\n" + fileName;
}

// The title of a file names a factor in a form no plan writes ("x3",
// "X3.5", "X03").
inline std::string unreadableFactorMessage(const std::string& word, const std::string& fileName) {
  return "В заголовке файла не читается фактор \"" + word + "\": факторы плана пишутся X1 ... X7, через пробел\n" +
         fileName;
}

// Experiments of the plan (of `runCount`) that no row of the file gives,
// and the press that gives them.
inline std::string missingRunsMessage(const std::vector<int>& runs, int runCount, const std::string& fileName) {
  std::string list;
  for (std::size_t i = 0; i < runs.size(); ++i) list += (i == 0 ? "" : ", ") + std::to_string(runs[i]);
  return std::string(runs.size() == 1 ? "В файле нет эксперимента № " : "В файле нет экспериментов № ") + list +
         " (в плане эксперименты с 1 по " + std::to_string(runCount) +
         "): их выполняет на модели (форма 2) кнопка \"4-1-Выполнить на математической модели (форма2) эксперименты "
         "с №\" с выбором \"теста\" (форма 15)\n" +
         fileName;
}

// A message about a file: the text, a line break and the file's name.
inline std::string fileMessage(const char* text, const std::string& fileName) {
  return std::string(text) + "\n" + fileName;
}

}  // namespace form18text
