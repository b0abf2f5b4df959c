#pragma once
// The boxes of the model window by the captions it shows beside them, which
// its refusals name them with.
namespace form2text {

inline constexpr const char* kObjectBox = "Найти показатели планеты №";
inline constexpr const char* kGravitySpeedBox = "Vgr=Vsv *";
inline constexpr const char* kExponentBox = "F=G*m*M/R^";
inline constexpr const char* kStepBox = "Шаг решения, с";
inline constexpr const char* kStepDivisorBox = "/";
inline constexpr const char* kOutputStepsBox = "с выводом через ... шагов";
inline constexpr const char* kEndYearBox = "эксперимент закончить в ... году";
inline constexpr const char* kSearchWindowBox = "при +/- Alfa, град=";
inline constexpr const char* kExperimentBox = "Записать параметры орбиты в файл";
inline constexpr const char* kAngleScaleBox = "MdAlfa, сек/см";
inline constexpr const char* kTimeScaleBox = "MT, лет/см";
inline constexpr const char* kDistanceScaleBox = "Mx, тыс.км/см";
inline constexpr const char* kPlotOffsetBox = "dY, см";

}  // namespace form2text
