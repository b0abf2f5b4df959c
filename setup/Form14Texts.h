#pragma once
// The messages and title of Form14's error traps.
namespace form14text {

inline constexpr const char* kBadData = "Введите правильно данные";
inline constexpr const char* kComputeError = "Ошибка при расчете координат";
inline constexpr const char* kDrawError = "Ошибка при рисовании";
inline constexpr const char* kTitle = "Celvan7.0";
// The way on after "Продолжить" with no run to go on with.
inline constexpr const char* kStartAgain = "Начните расчет кнопкой \"Начать расчет\".";

}  // namespace form14text
