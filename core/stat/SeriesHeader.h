#pragma once
// What a model run into a plan's folder writes into the header of its
// orbit-parameter series besides the factors of line 3: how far and with
// which step and masses it ran, the design of the plan it ran for, and how
// it ended. The plan checks read them to tell a plan's own finished runs
// from a stopped run, a run over another span or with other masses, or a
// run of another plan. (Lines 1 to 4 are written in
// science/engine/RunFiles.cpp and read in science/sample/PlanSeries.cpp.)
//
// Each item stands at the end of its line, after everything the readers of
// the line read, as "label= value":
//   line 1, after "начало <start date>":
//     "   конец= <end year>   направление= вперед|назад   расчет= <state>"
//     the state "идет" from the start, and when the run ends "окончен" (its
//     end year passed), "остановлен" (stopped, or every window closed) or
//     "прерван ошибкой";
//   line 3, after "m5= <ratio>":
//     "   массы, кг: M0= <mass> M1= <mass> ... M10= <mass>" as the run
//     started, then "   план= Orto|Roto  факторы= X1 X4  экспериментов= 9",
//     the design of the plan in force at the start.
// A series of the earlier layout has none of them.
#include <cstdint>
#include <string>

namespace seriesheader {

inline constexpr const char* kEndYearLabel = "конец=";
inline constexpr const char* kDirectionLabel = "направление=";
inline constexpr const char* kRunStateLabel = "расчет=";
inline constexpr const char* kMassesLabel = "массы, кг:";
inline constexpr const char* kPlanTypeLabel = "план=";
inline constexpr const char* kFactorsLabel = "факторы=";
inline constexpr const char* kRunCountLabel = "экспериментов=";
// The bodies whose masses line 3 lists: the Sun and bodies 1 to 10.
inline constexpr int kLastBodyWithMass = 10;

// How far a run got: going on, or how it ended.
enum class RunState { Running, Completed, Stopped, Failed };

const char* runStateWord(RunState state);
// false for a word that names no state.
bool runStateOfWord(const std::string& word, RunState& state);

const char* directionWord(int timeDirection);

// The end of line 1 for a run to endYear in the direction given, in the
// state given.
std::string runEndText(int32_t endYear, int timeDirection, RunState state);

// withRunEnd: line 1 with its end (from kEndYearLabel on) replaced by
// runEnd; the line as it is when it has none (a series of the earlier
// layout gets nothing it did not have).
std::string withRunEnd(const std::string& line, const std::string& runEnd);

// "M" & body & "=": the label of a mass in line 3.
std::string massLabel(int body);

// The name of a plan type in line 3: "Orto", "Roto", or "тип " & type.
std::string planTypeName(int planType);
// Whether name is the name of some plan type (of 16 bits).
bool isPlanTypeName(const std::string& name);

}  // namespace seriesheader
