#pragma once
// Messages and titles of the message boxes of the two-body window.

namespace form25text {

// "Задать координаты и скорости m1 и m2" with wrong boxes.
inline constexpr const char* kBadInitialData = "Введите правильно данные";
// "Проверить параметры орбиты m1" with wrong boxes; loading with a wrong
// file number.
inline constexpr const char* kBadData = "Задайте правильно данные";
// A run-time error inside the run loop.
inline constexpr const char* kSolveError = "Ошибка решения уравнений";
// "закончить" when the drifts cannot be computed.
inline constexpr const char* kCalculationError = "Ошибка в расчетах";
// "закончить" pressed while no run of the window goes, and the window has
// no stopped run of its own, or another run has since taken what it left
// (the words of that run follow "после остановки расчета ").
inline constexpr const char* kNoRunToMeasure =
    "Смещения за интервал не рассчитаны: в этом окне нет остановленного расчета, по которому их считать.";
inline constexpr const char* kIntervalOvertaken = "Смещения за интервал не рассчитаны: после остановки расчета ";
inline constexpr const char* kIntervalOvertakenEnd =
    ", и данных расчета этого окна уже нет. Начните расчет снова кнопкой \"Проверить параметры орбиты m1\".";
// The pulsar parameter files.
inline constexpr const char* kGiveFileNumber = "Задайте номер файла";
inline constexpr const char* kCannotFindFile = "Не могу найти файл \\Dat\\Pulsar";
inline constexpr const char* kWriteError = "Ошибка записи в файл \\Dat\\Pulsar";
inline constexpr const char* kReadError = "Ошибка чтения данных из файла \\Dat\\Pulsar";

// The boxes of a run's start, as their refusals name them: the time scale
// of the graphs, the system velocity, the speed of gravity, the step, its
// divisor near periastron, the output rhythm, the search windows and the
// force typed for the interval.
inline constexpr const char* kTimeScaleBox = "MT, дни /см";
inline constexpr const char* kSystemVXBox = "VXsys, км/с";
inline constexpr const char* kSystemVYBox = "VYsys, км/с";
inline constexpr const char* kGravitySpeedBox = "Vgr = Vsv *";
inline constexpr const char* kStepBox = "с шагом, сек";
inline constexpr const char* kStepDivisorBox = "с шагом, сек ... /";
inline constexpr const char* kOutputStepsBox = "данные выводить через ... шагов";
inline constexpr const char* kSearchWindowBox = "поиск в интервале +/- dAlfa, град=";
inline constexpr const char* kForceBox = "Ft1, н";

inline constexpr const char* kTitle7mm = "Celvan7mm";
// The way on after "Продолжить" of an overtaken run was refused.
inline constexpr const char* kStartRunAgain = "Начните расчет снова кнопкой \"Проверить параметры орбиты m1\".";
inline constexpr const char* kTitle7m = "Celvan7m";

}  // namespace form25text
