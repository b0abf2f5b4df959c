#pragma once
// The messages and title of Form11.
namespace form11text {

inline constexpr const char* kBadData = "Введите правильно данные ";
// The same before the box it names: "Введите правильно данные: \"VYsys\" - ...".
inline constexpr const char* kBadBox = "Введите правильно данные";
inline constexpr const char* kOneTarget = "Должен быть отмечен только 1 объект";
// The second button pressed before the first one found the Earth and the
// target in this window.
inline constexpr const char* kFindFirst =
    "Наблюдаемые координаты считаются от Земли и объекта наблюдения, найденных в этом окне. Сначала нажмите "
    "\"Найти параметры Земли и объекта наблюдения\".";
inline constexpr const char* kComputeError = "Ошибка при расчете";
inline constexpr const char* kTitle = "Celvan7";
// The stepping passes as the refusal of another window's "Продолжить" names
// them.
inline constexpr const char* kSteppingRun = "шел расчет \"С шагом\" (форма 11)";
// The way on when "Продолжить" has no series to go on with.
inline constexpr const char* kStartSeries = "Начните расчет кнопкой \"С шагом\".";

}  // namespace form11text
