// What is checked before the experiments of a plan over observations run,
// after their inputs are read: every experiment starts from one date, the
// one the user set for the plan, never from where an earlier run's loop
// left the date boxes; with "План" the plan's levels are the orbit of the
// observed object at that very date (its mean longitude refers to the date
// the levels were loaded for) and hold no coefficients of the
// perturbations; at least one factor of the plan can enter an experiment,
// or all of them give one criterion; and a plan over the perturbations
// holds coefficients, not orbit elements, in its rows. "Начать" is checked
// for what its run takes of the levels alike. A regression is not fitted
// to criteria that are all equal; its refusal says why the factors entered
// none of them. A refusal names only ways out that end it.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/stat/Stat.h"
#include "core/state/SharedState.h"
#include "core/theory/PlanetPerturbationSeries.h"
#include "observations/Form10.h"
#include "observations/Form10Texts.h"
#include "observations/Form13.h"
#include "observations/Form13Texts.h"

namespace {

// Two Julian Days nearer than this are one date (the boxes show a day
// with fifteen digits; this is a tenth of a second).
constexpr double kSameDate = 1e-6;

// The Julian Day box holds a date to four decimals (8,6 s) after
// "DMY->JD", and "JD->DMY" brings that date back into the date boxes: a
// date nearer than this many seconds (four decimals and the rounding of
// the two conversions) is the date the boxes showed.
constexpr double kSameShownSeconds = 9;
constexpr double kSameShownDate = kSameShownSeconds / astro::kSecondsPerDay;

// The object whose orbit alone takes the motions of the perigee and the
// node (parameters 8 and 9) from the plan's levels.
constexpr int kMoon = 11;
constexpr int kFirstMoonMotion = 8;
// The Sun, whose place takes the plan over the perturbations through the
// Earth's perturbations ("+dLzl").
constexpr int kSun = 0;

bool sameDate(double a, double b) { return std::abs(a - b) < kSameDate; }
bool sameShownDate(double a, double b) { return std::abs(a - b) < kSameShownDate; }

// The switch of form 10 through which the plan over the perturbations
// enters the runs over `object`; "" when no plan over the perturbations
// enters them.
std::string perturbationSwitch(int object) {
  if (object == kSun) return "\"+dLzl\"";
  if (hasPlanetPerturbationSeries(object)) return "\"+dLp\"";
  return "";
}

// The plan over the perturbations ticked together with `perturbations`,
// the switch through which it enters.
std::string perturbationPlanWith(const std::string& perturbations) {
  return "\"план возмущений от планет №1 или №2\" (форма 13) вместе с " + perturbations + " (форма 10)";
}

// What makes the factors of a plan enter the runs over `object`: the orbit
// of "План" always, the plan over the perturbations where it enters.
std::string howFactorsEnter(int object) {
  const std::string plan =
      "Факторы плана входят в эксперименты, когда параметры орбит планет берутся из \"План\" (форма 10): орбита "
      "объекта из уровней плана (форма 13)";
  const std::string perturbations = perturbationSwitch(object);
  if (perturbations.empty())
    return plan + "; план возмущений от планет в эксперименты над объектом № " + std::to_string(object) + " не входит.";
  return plan + ", или когда отмечен " + perturbationPlanWith(perturbations) + ".";
}

// Rows of the plan window as a message names them: "X2 (Eks), X3 (Betta,
// град)".
std::string rowsText(const std::vector<int>& rows) {
  std::string text;
  for (const int row : rows)
    text += (text.empty() ? "" : ", ") + ("X" + std::to_string(row) + " (" + planrange::rowName(row) + ")");
  return text;
}

// The reasons given, one line each; "" when there is none.
std::string joinedReasons(std::initializer_list<std::string> reasons) {
  std::string joined;
  for (const std::string& reason : reasons)
    if (!reason.empty()) joined += (joined.empty() ? "" : "\r\n") + reason;
  return joined;
}

constexpr const char* kLoadLevels = "\"Загрузить параметры плана из\" (шаблона, форма 13)";

}  // namespace

std::string Form10::RunStart::text() const { return Str(day) + "." + std::to_string(month) + "." + std::to_string(year); }

Form10::RunStart Form10::runStart() { return {Main.JD0, Main.StartDay, Main.StartMonth, Main.StartYear}; }

Form10::RunStart Form10::ownRunStart() const {
  if (!startWork_.isKept()) return runStart();
  const auto& [julianDay, day, month, year] = startWork_.kept();
  return {julianDay, day, month, year};
}

// Called by the loop each time it writes an epoch's date into the boxes,
// which show it as the calendar date the loop left.
void Form10::noteDateReached() {
  dateReached_ = {true, {epochJD_, Main.CalendarDay, Main.CalendarMonth, Main.CalendarYear}, ownRunStart()};
}

bool Form10::putBackIfRefused(KeptBeforeInputs& asLeft, const std::function<std::string()>& checks) {
  const std::string refusal = Main.StopFlag == 1 ? "" : checks();
  if (Main.StopFlag != 1 && refusal.empty()) return false;
  asLeft.putBack();
  if (!refusal.empty()) MsgBox(refusal, form10text::kRunTitle);
  return true;
}

std::string Form10::planRunRefusal(const RunStart& previous) const {
  return joinedReasons({dateReachedRefusal(previous), levelsRefusal(), coefficientLevelsRefusal(), factorsRefusal(),
                        perturbationLevelsRefusal()});
}

// "Начать" takes the plan's levels too, as the experiments do: as the
// orbit with "План", of the observed object at the date the run starts
// from; as the coefficients of the plan over the perturbations where that
// plan enters.
std::string Form10::startRefusal() const {
  return joinedReasons({startLevelsRefusal(), coefficientLevelsRefusal(), perturbationLevelsRefusal()});
}

// The epoch where a run's loop stopped (and not the date that run started
// from), or a date within the boxes' precision of it, as "DMY->JD" and
// "JD->DMY" leave it.
bool Form10::isDateReached(double julianDay) const {
  const DateReached& reached = dateReached_;
  return reached.shown && sameShownDate(julianDay, reached.where.julianDay) &&
         !sameDate(reached.where.julianDay, reached.start.julianDay);
}

// The date named is the one where the run stopped, as its loop showed it,
// also when the boxes show it converted.
std::string Form10::dateReachedRefusal(const RunStart& previous) const {
  if (!isDateReached(Main.JD0)) return "";
  return "Эксперименты начались бы с даты " + dateReached_.where.text() +
         ", на которой остановился прошлый прогон (начатый с " + dateReached_.start.text() + "). " +
         startReturnAdvice(previous) + "; дату, введенную вами, эксперименты примут (дата ближе " +
         Str(kSameShownSeconds) + " с к дате остановки прогона считается ею)." + levelsAdviceAfterDateReached(previous);
}

// "JD = JD0" brings back `previous`: after the template was loaded at the
// date reached that is the date refused, and only choosing the source
// again brings back a start.
std::string Form10::startReturnAdvice(const RunStart& previous) const {
  const std::string again = "выбор обсерватории или таблицы заново";
  if (isDateReached(previous.julianDay))
    return "Кнопка \"JD = JD0\" вернет эту же дату; дату начала возвращает " + again;
  return "Дату начала возвращают кнопка \"JD = JD0\" (сейчас она вернет " + previous.text() + ") и " + again;
}

// With "План" the runs also need the levels of the object for the date
// they start from: said are those already loaded for the date "JD = JD0"
// brings back, else that they must be loaded for the date chosen.
std::string Form10::levelsAdviceAfterDateReached(const RunStart& previous) const {
  if (!Option10.Value()) return "";
  const Form13::LevelsOrigin& levels = form13().levelsOrigin;
  const bool loadedForPrevious =
      levels.object == Main.SelectedObject && sameShownDate(levels.julianDay, previous.julianDay);
  if (loadedForPrevious && !isDateReached(previous.julianDay))
    return " С \"План\" уровни плана (форма 13) загружены на дату " + previous.text() +
           "; на другую дату их загружает кнопка " + kLoadLevels + ".";
  return std::string(" С \"План\" затем загрузите уровни плана (форма 13) на эту дату кнопкой ") + kLoadLevels + ".";
}

// With "План" a run takes the orbit from the plan's levels: they must be
// the observed object's, loaded for the date the run starts from (or one
// within the boxes' precision of it, as "DMY->JD" and "JD->DMY" leave the
// date the levels were loaded for).
// The experiments, refused for starting from the date reached, are told
// about the levels with that refusal; the date of the levels is offered as
// their start only when it is not the date reached.
std::string Form10::levelsRefusal() const {
  if (isDateReached(Main.JD0)) return "";
  return levelsRefusalFor("эксперименты начались бы", !isDateReached(form13().levelsOrigin.julianDay));
}

// "Начать" may start from any date, the one where a run stopped among
// them: there too the levels' mean longitude refers to the date they were
// loaded for, and the refusal names that date as the one where the run
// stopped.
std::string Form10::startLevelsRefusal() const { return levelsRefusalFor("прогон начался бы", true); }

std::string Form10::levelsRefusalFor(const std::string& wouldStart, bool levelsDateOffered) const {
  if (!Option10.Value()) return "";
  const Form13::LevelsOrigin& levels = form13().levelsOrigin;
  const std::string load = kLoadLevels;
  if (levels.object != Main.SelectedObject)
    return "Уровни плана (форма 13) - параметры орбиты объекта № " + std::to_string(levels.object) +
           ", а на форме 10 задан объект № " + std::to_string(Main.SelectedObject) + ". Загрузите уровни объекта № " +
           std::to_string(Main.SelectedObject) + " кнопкой " + load + ".";
  if (sameShownDate(levels.julianDay, Main.JD0)) return "";
  const bool reached = isDateReached(Main.JD0);
  const std::string start = reached ? dateReached_.where.text() : shownDate();
  return "Уровни плана (форма 13) загружены на дату " + levels.date + ", а " + wouldStart + " с даты " + start +
         (reached ? ", на которой остановился прошлый прогон" : "") +
         ": средняя долгота плана относится к дате уровней. Загрузите уровни на дату " + start + " кнопкой " + load +
         (levelsDateOffered ? " или задайте дату " + levels.date : "") + ".";
}

// With "План" the orbit of the observed object is the plan's levels: rows
// that the file of a plan over the perturbations loaded hold coefficients,
// which the orbit would take for its elements. Those coefficients enter the
// runs where a plan over the perturbations does: with a theory, through the
// switch of the observed object.
std::string Form10::coefficientLevelsRefusal() const {
  if (!Option10.Value()) return "";
  const std::string rows = rowsText(form13().coefficientRows());
  if (rows.empty()) return "";
  std::string refusal =
      "С \"План\" (форма 10) орбита объекта берется из нулевых уровней плана (форма 13), а в строках " + rows +
      " стоят коэффициенты возмущений (файла плана опыта, записанного с планом возмущений). Загрузите параметры "
      "орбиты кнопкой \"Загрузить параметры плана из\" (шаблона или файла плана по орбите, форма 13) или введите их "
      "в эти строки";
  const std::string perturbations = perturbationSwitch(Main.SelectedObject);
  if (!perturbations.empty())
    refusal += "; чтобы варьировать эти коэффициенты, выберите \"JPL0\" или \"Ser0\" (форма 10) и отметьте " +
               perturbationPlanWith(perturbations);
  return refusal + ".";
}

// Without "План" the orbit comes from a theory: only a plan over the
// perturbations enters, through the perturbations of the longitude (of a
// planet 1..4 with "+dLp", of the Earth with "+dLzl" when the Sun is
// observed); none enters the runs over any other object, the Moon's
// among them.
std::string Form10::factorsRefusal() const {
  if (Option10.Value()) return "";
  const Form13& plan = form13();
  const bool perturbed = perturbationsTicked();
  if (plan.PerturbationPlan == 1 && perturbed) return "";
  const int object = Main.SelectedObject;
  const std::string perturbations = perturbationSwitch(object);
  std::string why = "план возмущений от планет (форма 13) не отмечен";
  if (plan.PerturbationPlan == 1 && perturbations.empty())
    why =
        "план возмущений (форма 13) отмечен, но возмущения долготы входят в расчет только у Солнца (\"+dLzl\") "
        "и планет № 1 - 4 (\"+dLp\")";
  else if (plan.PerturbationPlan == 1)
    why = "план возмущений (форма 13) входит в расчет только с " + perturbations + ", а он не отмечен";
  return std::string("Ни один фактор плана не войдет в эксперименты: орбита объекта берется из теории ") +
         (Option12.Value() ? "Ser0" : "JPL0") + ", " + why + ", и все эксперименты дали бы один и тот же критерий. " +
         howFactorsEnter(object);
}

bool Form10::perturbationsTicked() const {
  return Check27.Value() == 1 || (Check31.Value() == 1 && Main.SelectedObject == 0);
}

// The plan over the perturbations takes the levels of rows 2..9 of the plan
// window, factors or not, as the planned perturber's eight coefficients
// (degrees): an orbit element left there (as the window opened, or as the
// template loaded it) would move the planet's place by its value.
std::string Form10::perturbationLevelsRefusal() const {
  const Form13& plan = form13();
  if (Option10.Value() || plan.PerturbationPlan != 1 || !perturbationsTicked()) return "";
  const std::string rows = rowsText(plan.orbitElementRows());
  if (rows.empty()) return "";
  return "План возмущений (форма 13) берет нулевые уровни строк X2...X9, факторов плана и остальных, за коэффициенты "
         "dL3, dL4, dL7, dL5, dL8, dL9, dL10, dL21 возмущений от планеты №" +
         std::to_string(plan.PlannedPerturber) + ", а в строках " + rows +
         " стоят параметры орбиты (шаблона или файла плана по орбите). Введите в эти строки коэффициенты: нулевые "
         "уровни в градусах (например 0) и интервалы варьирования факторов (например 0,01), или загрузите файл "
         "плана опыта, записанный с планом возмущений.";
}

std::string Form10::equalCriteriaRefusal() const {
  for (int run = 2; run <= Stat.RunCount; ++run)
    if (Stat.Criterion[run] != Stat.Criterion[1]) return "";
  return "Критерии всех " + std::to_string(Stat.RunCount) + " экспериментов равны (" +
         Str(Fix(Main.MK * Stat.Criterion[1]) / Main.MK) +
         "): факторы плана не изменили ни одного эксперимента, и уравнение регрессии по ним не находится. " +
         whyNoFactorEntered();
}

// With "План" the orbit is the plan's own: the motions of the perigee and
// the node (rows 8 and 9) enter it only when the Moon is observed; every
// other row enters the orbit of any object.
std::string Form10::whyNoFactorEntered() const {
  if (!Option10.Value()) return howFactorsEnter(Main.SelectedObject);
  const std::string number = "№ " + std::to_string(Main.SelectedObject);
  std::string idle;
  for (int i = 1; i <= Stat.Nf; ++i) {
    const int p = Stat.FactorIndex[i];
    if (p < kFirstMoonMotion || Main.SelectedObject == kMoon) continue;
    if (!idle.empty()) idle += ", ";
    idle += std::string(planrange::kRowCaptions[p - 1]) + " (строка " + std::to_string(p) + ")";
  }
  if (idle.empty())
    return "С \"План\" все факторы этого плана входят в орбиту объекта " + number +
           ": проверьте их интервалы варьирования (форма 13).";
  const std::string enter = "строки 1 - " + std::to_string(kFirstMoonMotion - 1);
  return "С \"План\" факторы " + idle + " формы 13 не входят в план над объектом " + number +
         ": движения перигея и узла входят только в орбиту Луны (объект № " + std::to_string(kMoon) +
         "); в эксперименты над объектом " + number + " входят " + enter + ".";
}
