// The plan-experiment file of Form13 (core/stat/PlanExperimentFile.h):
// its path, the load of its head into the plan state and the window, and
// "Записать план опыта в файл", which writes it whole.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/runtime/Clock.h"
#include "core/runtime/MessageBox.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFiles.h"
#include "core/runtime/TextFile.h"
#include "core/stat/PlanExperimentFile.h"
#include "core/stat/PlanRefusals.h"
#include "core/stat/PlanState.h"
#include "core/stat/ScaledNumbers.h"
#include "core/state/SharedState.h"
#include "observations/Form10.h"
#include "observations/Form10Texts.h"
#include "observations/Form13.h"
#include "observations/Form13Texts.h"

using astro::kMetresPerKilometre;

std::string Form13::planExperimentPath(int plan, const std::string& experiment, int object) const {
  const Form10& observations = form10();
  std::string path = "\\" + Main.SourceKind + "\\Plan" + std::to_string(plan) + "\\" + observations.sourceName() +
                     std::to_string(object);
  if (observations.observatoryChosen()) path += "_" + observations.observationFileNumber();
  return path + "_" + experiment + ".dat";
}

// Everything is read and checked before anything is taken: a file that
// ends early or holds a field that is no number, or a number beyond what
// its box takes, or a start date of no calendar month, changes nothing.
bool Form13::loadPlanExperimentFile(int plan, const std::string& experiment, int object) {
  if (Main.SourceIndex == 0) {
    MsgBox(form13text::kChooseSource, form13text::kTitle);
    return false;
  }
  const std::string path = planExperimentPath(plan, experiment, object);
  const std::string missing = std::string(form13text::kFileNotFound) + "\r\n" + path + "\r\n" +
                              form13text::writtenByWriteButton(plan, experiment);
  const std::string failed = std::string(form13text::kReadFailed) + "\r\n" + path;
  std::vector<std::string> lines;
  FileReadMark read;
  read.keep(path);
  if (!readProgramFile(path, {missing, failed, form13text::kTitle},
                       [&](int file) { lines = planexperiment::headLines(file); }))
    return false;
  planexperiment::Head head;
  const std::string refused = planexperiment::readHead(lines, form10().chosenCalendar(), head);
  if (!refused.empty()) {
    MsgBox(failed + "\r\n" + refused, form13text::kTitle);
    return false;
  }

  Main.TextLines[2] = head.title;
  Main.ObsDayWithTime = head.day;
  Main.ObsMonth = head.month;
  Main.ObsYear = head.year;
  Main.EndYear = head.endYear;
  Main.StartDay = head.day;
  Main.StartMonth = head.month;
  Main.StartYear = head.year;
  for (int i = 1; i <= 9; ++i) {
    Stat.ZeroLevels[i] = head.zero[i];
    Stat.VariationIntervals[i] = head.interval[i];
    Stat.Xopt[i] = head.coded[i];
    Stat.XoptNatural[i] = head.natural[i];
  }
  VXsys = head.vx;
  VYsys = head.vy;
  VZsys = head.vz;
  form10().takePrecessionRate(head.precession);
  Stat.ZeroLevels[10] = head.weight;

  Form10& observations = form10();
  observations.showLastYear(head.endYear);
  observations.showStartDate(head.year, head.month, head.day);
  observations.requestDateConversion();
  Main.JD0 = Main.JD;
  Main.JDet2 = head.meanJulianDay;
  experimentFileMark_ = read;
  return true;
}

Form13::PlanReads Form13::planReadsNow() {
  return PlanReads{Main.SelectedObject, Main.JD0,       Main.JDet2,   Main.StartDay,
                   Main.StartMonth,     Main.StartYear, Main.EndYear, Stat.ZeroLevels[10]};
}

void Form13::keepExperimentOfPlan(double shownCriterion) {
  planWork_.keep();
  objectChosen_ = true;
  showExportCaption();
  experimentCriterion_ = ExperimentCriterion{planstate::inForce(), shownCriterion};
}

// The file of the object the observation window shows, which must be the
// plan's once the user gave the plan one, with the plan's dates and weight,
// whatever another window's run set since; the plan in force must be this
// window's, whose runs the file lists.
void Form13::Command2_Click() {
  if (Main.SourceIndex == 0) {
    MsgBox(form13text::kChooseObservationSource, form13text::kTitle);
    return;
  }
  if (planstate::refused(planstate::refusalOfAnotherPlan(planstate::Builder::ObservationPlan), form13text::kTitle))
    return;
  const auto own = planWork_.inForce();
  int plan = 0, object = 0;
  std::string experiment;
  if (!readExperimentNumbers(form13text::kBadWriteNumbers, plan, experiment) ||
      !readTypedObject(form13text::kBadWriteNumbers, object))
    return;
  if (objectChosen_ && object != Main.SelectedObject) {
    MsgBox(form13text::objectOfAnotherPlan(Main.SelectedObject, object), form13text::kTitle);
    return;
  }
  const std::string path = planExperimentPath(plan, experiment, object);
  if (experimentFileMark_.writtenSince(path)) {
    MsgBox(writtenSinceReadRefusal(path, Command1.Caption()), form13text::kTitle);
    return;
  }
  if (!ReadPlanBoxes()) return;
  // The object that names the file is the plan's from now on, as a load's.
  takeExperimentNumbers(plan, object);
  objectChosen_ = true;
  const std::string failed = std::string(form13text::kWriteFailed) + "\r\n" + path;
  if (writeProgramFile(path, {failed, failed, form13text::kTitle},
                       [&](int file) { writePlanExperimentFile(file, plan, experiment); }))
    experimentFileMark_.keep(path);
}

void Form13::writePlanExperimentFile(int file, int plan, const std::string& experiment) const {
  const Form10& observations = form10();
  const double mk = Main.MK;
  const auto whole = [](double scaled) { return wholeUnits(scaled); };
  const std::string epoch = observations.elementsOfJ2000() ? "J2000" : "JD";
  const std::string criterion = observations.criterionName();
  std::string title = "план № " + std::to_string(plan) + " опыт № " + experiment + " по планете № " +
                      std::to_string(Main.SelectedObject) + " для " + observations.sourceName() + " в эпохе " + epoch +
                      " по " + criterion + " от " + DateText();
  // Rows 2..9 that all hold coefficients say so in the title, and a load of
  // the file then takes them as such: those of a plan over the
  // perturbations with no orbit element left, or those the file of such a
  // plan loaded, also while "План" keeps that plan unticked.
  const bool loadedAsCoefficients = std::all_of(levelKind_.begin() + 2, levelKind_.end(),
                                                [](LevelKind kind) { return kind == LevelKind::Coefficient; });
  const bool coefficients = (PerturbationPlan == 1 && orbitElementRows().empty()) || loadedAsCoefficients;
  if (coefficients) title += planexperiment::coefficientsMark(PlannedPerturber);
  PrintZones(file, {title});
  PrintZones(file, {form13text::kDatesLine});
  PrintZones(file, {whole(Main.StartDay * mk), Main.StartMonth, Main.StartYear, Main.EndYear, whole(Main.JDet2 * mk)});
  PrintZones(file, {form13text::kLevelsLine});
  PrintZones(file, {1, whole(Stat.ZeroLevels[1] / kMetresPerKilometre),
                    whole(Stat.VariationIntervals[1] / kMetresPerKilometre), whole(mk * Stat.Xopt[1]),
                    whole(Stat.XoptNatural[1] / kMetresPerKilometre)});
  for (int i = 2; i <= 9; ++i)
    PrintZones(file,
               {i, whole(Stat.ZeroLevels[i] * planexperiment::zeroLevelScale(i) * mk),
                whole(mk * Stat.VariationIntervals[i]), whole(mk * Stat.Xopt[i]), whole(mk * Stat.XoptNatural[i])});
  PrintZones(file, {form13text::kVelocityLine});
  PrintZones(file, {whole(VXsys), whole(VYsys), whole(VZsys), whole(form10().precessionRate() * mk),
                    whole(mk * Stat.ZeroLevels[10])});
  PrintZones(file, {form13text::kRunsLine});
  // The computed criteria and the coefficients are written only when they
  // are the fit of this plan: before its regression they are another
  // plan's, or none. The criteria, which the title names, are only this
  // window's plan's.
  const bool ownPlan = planstate::builder() == planstate::Builder::ObservationPlan;
  const bool fitted = ownPlan && planstate::fitIsOfPlanInForce();
  for (int r = 1; r <= Stat.RunCount; ++r) {
    std::string levels = std::to_string(r) + "    ";
    for (int j = 1; j <= Stat.Nf; ++j) levels += Str(whole(1000 * Stat.PlanMatrix(j, r))) + "       ";
    // An experiment with no criterion of this plan (not run in it, or it
    // accepted no epoch) has neither criterion: its number holds no result.
    if (!ownPlan || !planstate::hasCriterion(r))
      PrintZones(file, {levels, form10text::kNoCriterion});
    else if (fitted)
      PrintZones(file, {levels, whole(mk * Stat.Criterion[r]), whole(mk * Stat.CriterionCalc[r])});
    else
      PrintZones(file, {levels, whole(mk * Stat.Criterion[r])});
  }
  const bool criterionOfPlan = experimentCriterion_ && planstate::isInForce(experimentCriterion_->plan);
  PrintZones(file, {form13text::kCoefficientsLine +
                    (criterionOfPlan ? Str(whole(mk * experimentCriterion_->shown)) : form10text::kNoCriterion)});
  if (!fitted) {
    PrintZones(file, {form13text::kNoRegression});
    return;
  }
  for (int i = 0; i <= 27; ++i) PrintZones(file, {i, whole(mk * Stat.RegressionCoefficients[i])});
}
