#pragma once
// Messages and fixed texts of the plan window over observations.
#include <string>

namespace form13text {

inline constexpr const char* kTitle = "Celvan7";

inline constexpr const char* kFactorCount = "К-во факторов должно быть от 2 до 6";
inline constexpr const char* kPlanError = "Ошибка при составление плана";
inline constexpr const char* kBadLoadNumbers = "Введите правильно номер плана и опыта";
inline constexpr const char* kBadWriteNumbers = "Задайте правильно номер плана и опыта";
inline constexpr const char* kTemplateError = "Ошибка при расчете параметров для шаблона";
inline constexpr const char* kChooseSource = "Выберете источник данных";
inline constexpr const char* kChooseObservationSource = "Выберете источник данных наблюдений";
inline constexpr const char* kFileNotFound = "Не могу найти файл";
inline constexpr const char* kReadFailed = "Ошибка чтения данных из файла";
inline constexpr const char* kWriteFailed = "Ошибка при записи данных в файл";
inline constexpr const char* kBadPlanData = "Задайте правильно данные для плана";
inline constexpr const char* kBadData = "Введите правильно данные";
// "Задать нулевые уровни = X(i)opt" without an optimum solved for the plan
// in force, and the button that solves it.
inline constexpr const char* kNoOptimum = "Оптимум действующего плана не найден, нулевые уровни не изменены.";
inline constexpr const char* kSolveOptimum = "Найдите оптимум кнопкой \"Оптимизировать отмеченные параметры\".";
// The export of the optimum: the observed series that cannot be written,
// and the perturbation window that must be open first.
inline constexpr const char* kSeriesWriteFailed = "Ошибка записи данных в файл";
inline constexpr const char* kLoadForm22 = "Загрузите форму 22 (dLp)";
// The observed series of the plan is missing: no window makes one, the
// export only adds its point to a file that stands, so the user is told
// how to make it.
inline constexpr const char* kMakeSeries =
    "Этот ряд программа не создает: кнопка добавляет точку в готовый файл ряда. Создайте файл сами: четыре "
    "строки заголовка, затем строка \"0 0\" (ряд без точек), и нажмите кнопку снова: точка плана станет первой "
    "точкой ряда.";

// A plan-experiment file that a load misses is made by the window's write.
inline std::string writtenByWriteButton(int plan, const std::string& experiment) {
  return "Его записывает кнопка \"Записать план опыта в файл\" при плане № " + std::to_string(plan) +
         " и опыте № " + experiment + ".";
}

// "Записать план опыта в файл" while the observation window shows another
// object than the plan's: the file is named by the object, and the plan's
// levels and experiments are of its own.
inline std::string objectOfAnotherPlan(int planObject, int shownObject) {
  return "План (форма 13) - над объектом № " + std::to_string(planObject) +
         ": для него загружены или записаны в файл уровни плана, выполнены его эксперименты. На форме 10 задан "
         "объект № " +
         std::to_string(shownObject) +
         ", а файл плана опыта называется по объекту плана. Задайте на форме 10 объект № " +
         std::to_string(planObject) + " или загрузите уровни объекта № " + std::to_string(shownObject) +
         " кнопкой \"Загрузить параметры плана из\".";
}

// The plan title after a template.
inline constexpr const char* kTemplateTitle = "шаблон файла данных плана эксперимента";

// The text lines of the plan-experiment file.
inline constexpr const char* kDatesLine = "Начальная дата оптимизации и год окончания";
inline constexpr const char* kLevelsLine = "Нулевые уровни и интервалы варьирования параметров и оптимальные значения";
inline constexpr const char* kVelocityLine = "Скорость Солнечной системы по осям X Y Z и прецессия и вес ";
inline constexpr const char* kRunsLine =
    "№ эксперимента  закодированные уровни и экспериментальное и расчетное значение критерия";
inline constexpr const char* kCoefficientsLine =
    "№ коэффициента и его значение для закодированного уравнения регрессии и экспериментальный критерий без "
    "поправок= ";
// In place of the coefficients when the regression of the plan is not fitted.
inline constexpr const char* kNoRegression = "коэффициенты уравнения регрессии этого плана не найдены";

}  // namespace form13text
