// Whether the series in a plan's folder are the runs of the plan in force:
// line 3 of each series says with which velocity of the Solar System, speed
// of gravity, pressure-law coefficients and masses its run was made, and a
// series made for another plan (an earlier one in the same folder) must not
// give its shifts to this one.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/runtime/NumberText.h"
#include "core/stat/PlanState.h"
#include "core/state/SharedState.h"
#include "science/sample/OrbitSample.h"

namespace sample {
namespace {

constexpr int kLastRun = 91;

// The number after label, searched from `from` on; false when the label or
// the number is missing. `from` moves past the number.
bool numberAfter(const std::string& line, const std::string& label, std::size_t& from, double& value) {
  const std::size_t at = line.find(label, from);
  if (at == std::string::npos) return false;
  const std::size_t start = line.find_first_not_of(' ', at + label.size());
  if (start == std::string::npos) return false;
  const std::size_t end = std::min(line.find(' ', start), line.size());
  try {
    value = CDbl(line.substr(start, end - start));
  } catch (const std::exception&) {
    return false;
  }
  from = end;
  return true;
}

// A margin for the last digits of a value that was computed from the row
// (a mass from its ratio and back) before it was cut.
double roundingMargin(double value) { return 1e-9 * std::max(1.0, std::fabs(value)); }

// The value written in full (15 significant digits) is the row's.
bool writtenInFull(double written, double value) {
  return std::fabs(written - value) <= 1e-12 * std::fabs(value);
}

// The value written cut toward zero to steps of `step` is the row's.
bool writtenCut(double written, double value, double step) {
  const double margin = roundingMargin(value);
  if (value >= 0) return value >= written - margin && value < written + step + margin;
  return value <= written + margin && value > written - step - margin;
}

std::string runList(const std::vector<int>& runs) {
  std::string text;
  for (const int run : runs) text += (text.empty() ? "" : ", ") + std::to_string(run);
  return text;
}

}  // namespace

std::string modelSeriesPath(int plan, int body, int run) {
  const std::string b = Str(body);
  return "\\Plan" + Str(plan) + "\\Txt" + b + "\\Celvan" + b + "Ras" + Str(run) + ".txt";
}

bool readRunFactors(const std::string& line, RunFactors& factors) {
  std::size_t from = 0;
  return numberAfter(line, "VXsys=", from, factors.vx) && numberAfter(line, "VYsys=", from, factors.vy) &&
         numberAfter(line, "VZsys=", from, factors.vz) && numberAfter(line, "Vgr=", from, factors.gravitySpeed) &&
         numberAfter(line, "k1=", from, factors.k1) && numberAfter(line, "k2=", from, factors.k2) &&
         numberAfter(line, "m2=", from, factors.m2) && numberAfter(line, "m5=", from, factors.m5);
}

std::string factorsDiffer(const RunFactors& written, const OptimisationRow& row) {
  const auto differs = [](const char* label, double inSeries, double inPlan) {
    return std::string(label) + "= " + Str(inSeries) + " в серии, " + Str(inPlan) + " в плане";
  };
  if (!writtenInFull(written.vx, row[1])) return differs("VXsys", written.vx, row[1]);
  if (!writtenInFull(written.vy, row[2])) return differs("VYsys", written.vy, row[2]);
  if (!writtenInFull(written.vz, row[3])) return differs("VZsys", written.vz, row[3]);
  if (!writtenCut(written.gravitySpeed, row[4], 0.01)) return differs("Vgr", written.gravitySpeed, row[4]);
  if (!writtenInFull(written.k1, row[5])) return differs("k1", written.k1, row[5]);
  if (written.k2 != 0 && !writtenInFull(written.k2, row[5])) return differs("k2", written.k2, row[5]);
  if (!writtenCut(written.m5, row[6], 0.001)) return differs("m5", written.m5, row[6]);
  if (!writtenCut(written.m2, row[7], 1)) return differs("m2", written.m2, row[7]);
  return "";
}

PlanSeriesCheck checkPlanSeries(int plan, int body) {
  PlanSeriesCheck check;
  const int runs = std::clamp(static_cast<int>(Stat.RunCount), 0, kLastRun);
  for (int e = 1; e <= runs; ++e) {
    RunFactors written;
    bool read = false;
    try {
      read = readRunFactors(readSeriesHeader(modelSeriesPath(plan, body, e)).at(2), written);
    } catch (const std::exception&) {
      read = false;
    }
    if (!read) {
      check.withoutSeries.push_back(e);
      continue;
    }
    OptimisationRow row{};
    for (int p = 1; p <= 7; ++p) row[p] = planstate::naturalValue(p, e);
    const std::string difference = factorsDiffer(written, row);
    if (difference.empty()) continue;
    if (check.ofOtherFactors.empty()) check.firstDifference = "№ " + std::to_string(e) + ": " + difference;
    check.ofOtherFactors.push_back(e);
  }
  return check;
}

std::string planSeriesRefusal(const PlanSeriesCheck& check, int plan, int body) {
  if (check.passed()) return "";
  std::string text = "Серии расчета плана № " + Str(plan) + " по планете № " + Str(body) +
                     " не все получены по действующему плану:";
  if (!check.ofOtherFactors.empty())
    text += "\r\nэксперименты № " + runList(check.ofOtherFactors) +
            " выполнены с другими скоростью системы, Vgr, k1, k2 или массами, чем в строках плана (" +
            check.firstDifference + ")";
  if (!check.withoutSeries.empty())
    text += "\r\nэксперименты № " + runList(check.withoutSeries) + ": нет серии или в ее заголовке нет этих данных";
  return text + "\r\nВыполните эти эксперименты по действующему плану или загрузите план, по которому они выполнены.";
}

}  // namespace sample
