#pragma once
// Texts of Form15 that several of its handlers share: captions of the
// planets and orbit parameters, messages and the titles of the boxes.
#include <array>
#include <string>

#include "core/runtime/NumberText.h"
#include "core/runtime/TypedValue.h"

namespace form15text {

inline constexpr std::array<const char*, 8> kFactorCaptions{
    "", "X1=VX, км/с", "X2=VY, км/с", "X3=VZ, км/с", "X4=Vgr, Vsv", "X5=kPgr1", "X6=m0/m5", "X7=m0/m2"};
inline constexpr std::array<const char*, 7> kParameterCaptions{
    "", "Перигелию", "Узлу восхождения", "Углу наклона", "Эксцентриситету", "Большой оси эллипса", "Угловой скорости"};
inline constexpr std::array<const char*, 11> kPlanetCaptions{"",       "Меркурий", "Венера", "Земля",  "Марс", "Юпитер",
                                                             "Сатурн", "Уран",     "Нептун", "Плутон", "Ксена"};

inline constexpr const char* kTitle7 = "Celvan7";
inline constexpr const char* kTitle7m = "Celvan7m";
inline constexpr const char* kBadData = "Задайте правильно данные";

// A plan run refused before it starts: the factor, the experiment, what is
// wrong with its value and the boxes that give it.
inline std::string meaninglessFactor(int factor, int experiment, const std::string& value, const std::string& fault,
                                     bool inPlan) {
  const std::string x = "X" + std::to_string(factor);
  return std::string("Фактор ") + kFactorCaptions[factor] + " в эксперименте № " + std::to_string(experiment) +
         " равен " + value + ": " + fault + "\r\n" +
         (inPlan ? "Исправьте нулевой уровень или интервал варьирования " + x
                 : "Исправьте нулевой уровень " + x + " (фактор учитывается, даже если он не отмечен в плане)");
}
// A plan number below 1, under which the runs of a plan do not go on.
inline std::string planNumberBelowOne(int plan) {
  return "С номером плана " + std::to_string(plan) +
         " план не продолжится после первого эксперимента: номер 0 - для опытов без плана.\r\n"
         "Задайте номер плана от 1 (его папка Plan1, Plan2, ...).";
}
// The ways on from criteria of two kinds run every experiment again, which
// the levels set now would refuse: why, and the levels to set.
inline std::string levelsRefuseEveryExperiment(const std::string& refusal) {
  return "Но с уровнями факторов, заданными сейчас, эксперименты плана не выполнятся. " + refusal +
         ", или загрузите уровни плана из файла кнопкой \"2-Загрузить параметры плана №\".";
}
// The model window's start by the test while no run of this window's plan
// in force set the experiment it would give the criterion: the button that
// sets it.
inline std::string noExperimentOfThePlan(const std::string& runButton) {
  return "Эксперимент плана формы 15, которому \"Начать\" дает критерий, - последний, выполненный кнопкой \"" +
         runButton +
         "\" формы 15, со значениями факторов, с которыми она его выполнила; с действующим планом формы 15 (с тех "
         "пор, как он составлен или загружены его уровни) она еще не выполнила ни одного. Выполните ею эксперимент "
         "плана.";
}
inline constexpr const char* kDivisionByZeroMass = "деление на ноль при расчете массы";
inline constexpr const char* kNegativeMass = "масса получается отрицательной";
inline constexpr const char* kNoGravitySpeed = "скорость гравитации должна быть больше нуля";
inline std::string lawCoefficientBeyond(double largest) {
  return "коэффициент закона давления гравитации - " + numberFrom(-largest, largest);
}
inline std::string fasterThanLight(int experiment, const std::string& speed) {
  return std::string("Скорость Солнечной системы (X1, X2, X3) в эксперименте № ") + std::to_string(experiment) +
         " равна " + speed + " км/с и не меньше скорости света\r\nИсправьте нулевые уровни или интервалы X1, X2, X3";
}

// "4-2" over shifts that were not fitted from the series now in the plan's
// folder: the file, the experiments of each parameter (lines after CR LF),
// and how the statistics window fits them again.
inline std::string shiftsNotOfTheSeries(const std::string& path, const std::string& lines, int plan, int planet,
                                        const std::string& parameters) {
  return "Смещения в файле " + path + " рассчитаны не по нынешним сериям плана:" + lines +
         "\r\n(серия выполнена заново после расчета смещения, смещение записано не по ее аппроксимации или файл "
         "записан прежней версией программы)\r\nРассчитайте их снова на форме 6: \"модели\", \"план №\" " +
         std::to_string(plan) + ", планета " + kPlanetCaptions[planet] + ", параметр " + parameters +
         (parameters.find(',') == std::string::npos ? "" : " (каждый по очереди)") +
         ": \"Смещение в файле =\", отметьте \"все из плана\", \"Изменить смещение в файле\".";
}

// The weights window's save into a plan file that is there but cannot be
// read whole: the file, what its read found, the file left as it is, and
// the way on.
inline std::string weightsNotSaved(const std::string& path, int plan, const std::string& found) {
  return "Файл " + path + " прочитан не весь: " + found + ".\r\nВесовые коэффициенты в него не записаны, файл " +
         "оставлен как есть.\r\nИсправьте его или запишите заново кнопкой \"Сохранить\" формы 15 с номером плана " +
         std::to_string(plan) + ", затем снова \"Сохранить\" здесь.";
}

// The option of Frame5 whose observed shifts are in a folder: "\JPL" is
// "JPL", "\NEW" is "New", "\Ser" is "Ser".
inline std::string observedSourceCaption(const std::string& folder) {
  return folder == "\\NEW" ? "New" : folder.substr(1);
}
inline constexpr const char* kLoadObservedButton = "3-Загрузить наблюдаемые вековые смещения параметров орбит планет";
// "4-2" over the model while the observed shifts of the source chosen are
// not loaded: the source, its file and the button, then, when there is
// one, what is loaded instead.
inline std::string loadObservedShifts(const std::string& folder, const std::string& path, const std::string& loaded) {
  return "Загрузите данные наблюдений \"" + observedSourceCaption(folder) + "\" (" + path + ") кнопкой \"" +
         kLoadObservedButton + "\"." + (loaded.empty() ? "" : "\r\n" + loaded);
}
inline std::string otherSourceLoaded(const std::string& folder) {
  return "Загружены данные \"" + observedSourceCaption(folder) + "\".";
}
inline constexpr const char* kObservedShiftsChanged = "Загруженные смещения изменены на форме 6 после загрузки.";

// A term of the criterion that makes it no finite number: the experiment,
// the planet and the parameter, the kind of criterion and the values.
struct CriterionTerm {
  int experiment = 0, planet = 0, parameter = 0;
  std::string kind;
  double model = 0, observed = 0, weight = 0;
};
inline std::string criterionTermPlace(const CriterionTerm& term) {
  return "Критерий эксперимента № " + std::to_string(term.experiment) + " не получается числом (планета " +
         kPlanetCaptions[term.planet] + ", критерий по \"" + kParameterCaptions[term.parameter] + "\")";
}
inline std::string criterionDividesByZero(const CriterionTerm& term, const std::string& observedFolder) {
  return criterionTermPlace(term) + ": наблюдаемое смещение равно 0 (" + observedFolder +
         "\\CelvanNab.dat), а критерий \"" + term.kind +
         "\" делит на него.\r\nЗагрузите наблюдаемые смещения, где оно "
         "не 0, снимите отметку этой планеты или этого параметра или выберите критерий \"Y\".";
}
inline std::string criterionNotANumber(const CriterionTerm& term, const std::string& modelFile,
                                       const std::string& observedFolder) {
  return criterionTermPlace(term) + ": смещение модели " + Str(term.model) + " (" + modelFile + "), наблюдаемое " +
         Str(term.observed) + " (" + observedFolder + "\\CelvanNab.dat), вес " + Str(term.weight) + " %, критерий \"" +
         term.kind + "\".\r\nПроверьте эти смещения и вес или снимите отметку этой планеты или этого параметра.";
}

// The criteria of the model option kept, and their plot failed.
inline constexpr const char* kCriterionPlotFailed = "Ошибка при построении графика критерия";
// Criteria equal in every experiment: no scale for their plot.
inline std::string equalCriteria(int runs, const std::string& value) {
  return "Критерий во всех " + std::to_string(runs) + " экспериментах равен " + value +
         ": масштаб графика (М, ед/см) равен 0, и график не построить.\r\nКритерий складывается по отмеченным "
         "планетам и параметрам: отметьте те, смещения которых различаются по экспериментам.";
}

}  // namespace form15text
