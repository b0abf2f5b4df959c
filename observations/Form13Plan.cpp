// Form13's plan: "Создать план" over the ticked orbit parameters, and
// "Загрузить параметры плана из" the template of the observed object's
// theory or the plan-experiment file.
#include <string>

#include "core/Constants.h"
#include "core/runtime/ErrorTrap.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/RuntimeError.h"
#include "core/stat/PlanExperimentFile.h"
#include "core/stat/PlanState.h"
#include "core/stat/Stat.h"
#include "core/state/ModelBodiesKeeper.h"
#include "core/state/SharedState.h"
#include "core/theory/Theory.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "observations/Form13Texts.h"

namespace {

constexpr int kEarth = 3;
constexpr int kMoon = 11;
constexpr int kLeastFactors = 2;
constexpr int kMostFactors = 6;
// Years of observations the template's plan covers from its start.
constexpr int kTemplateYears = 20;
// The Moon's perigee and node move by these many degrees per Julian
// century relative to the equinox of the date.
constexpr double kMoonPerigeeRate = 4069.037111;
constexpr double kMoonNodeRate = -1934.136185;
// General precession used to refer the rates to J2000, arc seconds per
// Julian century, and the template's precession rate.
constexpr double kTemplatePrecession = kTemplatePrecessionRate;
using astro::kArcSecondsPerDegree;
constexpr double kKilometresPerInterval = 10;  // thousand km of parameter 1's interval

// The template's intervals of parameters 2..9: 0.0001, 0.01 degree, 0.1
// degree, 0.1 degree, 0.001 radian per century, 0.01 degree, 0.1 and 0.1
// radian per century.
constexpr double kTemplateIntervals[] = {0, 0, 0.0001, 0.01, 0.1, 0.1, 0.001, 0.01, 0.1, 0.1};

}  // namespace

void Form13::Command4_Click() {
  int count = 0;
  for (int i = 1; i <= 9; ++i)
    if (Check1[i].Value() == 1) ++count;
  if (count < kLeastFactors || count > kMostFactors) {
    MsgBox(form13text::kFactorCount, form13text::kTitle);
    return;
  }
  withErrorTrap(form13text::kPlanError, form13text::kTitle, [this] {
    Stat.PlanType = static_cast<int16_t>(Option4.Value() ? 2 : 1);
    Stat.Nf = 0;
    for (int i = 1; i <= 9; ++i) {
      if (Check1[i].Value() != 1) continue;
      ++Stat.Nf;
      Stat.FactorIndex[Stat.Nf] = static_cast<int16_t>(i);
    }
    SetZeroPointCount();
    BuildPlanMatrix();
    ComputeRotatableCoefficients();
    planstate::startPlan(planstate::Builder::ObservationPlan);
    form10().showLastExperiment(Stat.RunCount);
  });
}

int16_t Form13::typedPlanNumber() const { return CInt(WholeNumberFromText(Text26.Text())); }

bool Form13::readExperimentNumbers(const char* refusal, int& plan, std::string& experiment) {
  return withErrorTrap(refusal, form13text::kTitle, [&] {
    const int16_t planNumber = typedPlanNumber();
    experiment = FileNumberText(Text27.Text());
    const Form10& observations = form10();
    if (observations.observatoryChosen()) observations.observationFileNumber();
    plan = planNumber;
  });
}

bool Form13::readTypedObject(const char* refusal, int& object) {
  return withErrorTrap(refusal, form13text::kTitle, [&] { object = form10().typedObject(); });
}

void Form13::takeExperimentNumbers(int plan, int object) {
  Main.SelectedObject = object;
  Main.PlanNumber = static_cast<int16_t>(plan);
}

void Form13::Command1_Click() {
  int plan = 0, object = 0;
  std::string experiment;
  if (!readExperimentNumbers(form13text::kBadLoadNumbers, plan, experiment) ||
      !readTypedObject(form13text::kBadLoadNumbers, object))
    return;
  const bool fromTemplate = Option2.Value();
  // A file refused changes nothing: the numbers are taken with its levels.
  if (!fromTemplate && !loadPlanExperimentFile(plan, experiment, object)) return;
  takeExperimentNumbers(plan, object);
  if (fromTemplate && !withErrorTrap(form13text::kTemplateError, form13text::kTitle, [this] { loadTemplate(); }))
    return;
  planstate::renewLevels(planstate::Builder::ObservationPlan);
  levelsOrigin = {Main.SelectedObject, Main.JD0, form10().shownDate()};
  showPlanCaption();
  ShowPlanBoxes();
  const int perturber = fromTemplate ? 0 : planexperiment::markedPerturber(Main.TextLines[2]);
  takeLevelsAs(perturber == 0 ? LevelKind::OrbitElement : LevelKind::Coefficient);
  if (perturber != 0) choosePerturbationPlan(perturber);
  planWork_.keep();
  objectChosen_ = true;
  showExportCaption();
  form10().requestPlanSummary();
}

// The levels just loaded are the coefficients of `perturber`: its plan
// over the perturbations chosen, so that the runs take them as that
// perturber's. The plan over the perturbations is ticked where it can be
// (a theory, not "План", gives the orbit on the observation window).
void Form13::choosePerturbationPlan(int perturber) {
  (perturber == 2 ? Option6 : Option3).setValue(true);
  if (Check2.Enabled()) Check2.setValue(1);
}

// The template: the observation window's date as the start, twenty years
// of observations, the object's elements of that date as the zero levels.
void Form13::loadTemplate() {
  Form10& observations = form10();
  observations.takeTypedDate();
  Main.StartYear = Main.ObsYear;
  Main.StartMonth = Main.ObsMonth;
  Main.StartDay = Main.ObsDayWithTime;
  Main.EndYear = Main.ObsYear + kTemplateYears;
  observations.showLastYear(Main.EndYear);
  observations.requestDateConversion();
  Main.JD0 = Main.JD;
  Main.JDet2 = 1000;  // the mean Julian Day of the observations: an experiment replaces it

  const int object = Main.SelectedObject == 0 ? kEarth : Main.SelectedObject;
  if (object < 0 || object > 13) throw RuntimeError(ErrorCode::SubscriptOutOfRange, "object number");
  double perigeeRate = 0, nodeRate = 0;
  if (object == kMoon) {
    perigeeRate = kMoonPerigeeRate / Main.kUgol;
    nodeRate = kMoonNodeRate / Main.kUgol;
  }
  Main.CurrentObject = static_cast<int16_t>(object);
  const auto modelBodies = keepModelBodies();
  if (observations.elementsOfJ2000()) {
    SetElementsJPL0();
    if (object == kMoon) ReduceMoonElementsToJ2000();
    const double precession = kTemplatePrecession / kArcSecondsPerDegree / Main.kUgol;
    perigeeRate -= precession;
    nodeRate -= precession;
  } else {
    SetElementsNew0();
  }
  Main.TextLines[2] = form13text::kTemplateTitle;

  const double zero[] = {0,
                         Main.Rsr[object],
                         Main.Eks[object],
                         Main.Betta[object] * Main.kUgol,
                         Main.AlfaP[object] * Main.kUgol,
                         Main.AlfaU[object] * Main.kUgol,
                         Main.Wsr[object] * 100 * Main.sekG,
                         Main.AlfaL[object] * Main.kUgol,
                         perigeeRate,
                         nodeRate};
  for (int i = 1; i <= 9; ++i) {
    Stat.ZeroLevels[i] = zero[i];
    Stat.VariationIntervals[i] = i == 1 ? kKilometresPerInterval * Main.MK : kTemplateIntervals[i];
    Stat.Xopt[i] = 0;
    Stat.XoptNatural[i] = zero[i];
  }
  VXsys = VYsys = VZsys = 0;
  form10().takePrecessionRate(kTemplatePrecession);
  Stat.ZeroLevels[10] = 1;  // the weight of the data point
}

// Label20: the source and object of the plan and its years of observations.
void Form13::showPlanCaption() {
  Label20.setCaption(form10().sourceName() + std::to_string(Main.SelectedObject) + "  (с " + Str(Main.StartDay) + "." +
                     std::to_string(Main.StartMonth) + "." + std::to_string(Main.StartYear) + " по " +
                     std::to_string(Main.EndYear) + ")");
}
