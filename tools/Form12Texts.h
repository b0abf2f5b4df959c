/*
 * Fixed texts that Form12's handlers pass to MsgBox and withErrorTrap as message and title.
 */
#pragma once
// The messages and title of Form12's error traps and the heads of its time
// boxes.
namespace form12text {

// Command6_Click's trap shows this when placing the bodies throws.
inline constexpr const char* kBadData = "Введите правильно данные";
inline constexpr const char* kBadDate = "Введите правильно дату";
inline constexpr const char* kBadJulianDay = "Введите правильно юлианскую дату";
inline constexpr const char* kBadSourceCoordinates = "Введите правильно исходные координаты";
inline constexpr const char* kBadDayStep = "Введите правильно к-во дней";
inline constexpr const char* kTitle = "Celvan7.0";
// The "\n" splits the message over two lines; Command6_Click shows it and stops when horizon
// coordinates lack an observer.
inline constexpr const char* kHorizonOnlyTopocentric = "ГОРизонтальные координаты\nзадаются только ТОПОцентрические";
inline constexpr const char* kHorizonConversionOnlyTopocentric =
    "Преобразование в ГОРизонтальные координаты\nпроизводится только в ТОПОцентрические";

// The adjacent literals join into one string; refusedWithoutPlaces shows it while no places are
// kept.
inline constexpr const char* kSetFirst =
    "Координаты преобразуются и дата сдвигается для тела и даты, заданных в этом окне. Сначала нажмите "
    "\"Задать координаты\".";

inline constexpr const char* kLocalMeanTimeHead = "LTut  =";
inline constexpr const char* kZoneTimeHead = "LT =";

}  // namespace form12text
