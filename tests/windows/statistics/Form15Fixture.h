#pragma once
// What the tests of the optimisation window Form15 and the weights window
// Form19 share: the shared state as after the program's start, a program
// folder of their own with the plan, imitator and sound folders, no pauses,
// a message-box recorder, and writers of the plan and shift files as the
// layouts of those files describe them (Windows-1251, CR LF).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/runtime/Clock.h"
#include "core/runtime/NumberText.h"
#include "core/runtime/ProgramFolder.h"
#include "core/runtime/TextFile.h"
#include "core/stat/Stat.h"
#include "core/state/SharedState.h"
#include "core/state/StartUpState.h"
#include "setup/Form1.h"
#include "science/sample/OrbitSample.h"
#include "statistics/Form15.h"
#include "statistics/Form19.h"
#include "ui/MessageBoxRecorder.h"
#include "ui/UserActions.h"
#include "windows/support/WindowTest.h"

// Rows of the files as the tests write them: a factor row of the plan file
// (X0, dX, Xopt, XoptNatural in whole millionths), a weight row (six weights
// as written), a shift row (six shifts in whole millionths).
using FactorRow = std::array<long long, 4>;
using WeightRow = std::array<std::string, 6>;
using ShiftRowMillionths = std::array<long long, 6>;

class Form15Test : public WindowTest {
 protected:
  void SetUp() override {
    startWithStartUpState();
    useTemporaryProgramFolder({"Dat", "Arhiv", "Ser", "JPL", "NEW", "Plan2"});
    addPlanFolders(1);
    fillDesignColumns();
    previousSleep_ = setSleepHandler([](int) {});
  }

  void TearDown() override {
    setSleepHandler(previousSleep_);
    WindowTest::TearDown();
  }

  static Form15& openOptimisationWindow() {
    Form15& form = form15();
    form.Show();
    return form;
  }

  // The levels of a test plan over X1 (3 +- 2) and X4 (2 +- 0,5), with the
  // mass ratios of Jupiter and Venus a model run accepts, and that plan
  // made, run by the test criterion ("теста").
  static void makeTestPlanOverX1AndX4(Form15& form, bool rotatable = false) {
    type(form.Text11[1], "3");
    type(form.Text12[1], "2");
    type(form.Text11[4], "2");
    type(form.Text12[4], "0,5");
    type(form.Text11[6], "1047,3486");
    type(form.Text11[7], "408523,71");
    createPlan(form, {1, 4}, rotatable);
    click(form.Option5);  // "теста"
  }

  // Ticks exactly the factors given (1..7) and presses "1-Создать план".
  static void createPlan(Form15& form, const std::vector<int>& factors, bool rotatable = false) {
    click(rotatable ? form.Option2 : form.Option1);
    for (int i = 1; i <= 7; ++i) {
      const bool wanted = std::find(factors.begin(), factors.end(), i) != factors.end();
      if ((form.Check3[i].Value() == 1) != wanted) click(form.Check3[i]);
    }
    click(form.Command5);
  }

  // --- Files below the program folder ---

  // Lines written in Windows-1251 with CR LF.
  void writeLines(const std::string& relative, const std::vector<std::string>& lines) const {
    std::ofstream out(folder_ / relative, std::ios::binary);
    for (const std::string& line : lines) out << utf8ToCp1251(line) << "\r\n";
  }

  // The lines of a file, read back from Windows-1251, without their CR LF.
  std::vector<std::string> readLines(const std::string& relative) const {
    std::ifstream in(folder_ / relative, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < bytes.size()) {
      const std::string::size_type end = bytes.find("\r\n", start);
      if (end == std::string::npos) break;
      lines.push_back(cp1251ToUtf8(bytes.substr(start, end - start)));
      start = end + 2;
    }
    return lines;
  }

  // A plan file in its layout: the seven factor rows (X0, dX, Xopt,
  // XoptNatural, whole millionths) and the ten weight rows (per cent).
  void writePlanFile(int plan, const std::array<FactorRow, 7>& factors, const std::array<WeightRow, 10>& weights) const {
    std::vector<std::string> lines{"Уровни варьирования плана № " + std::to_string(plan), "Orto - для  2  факторов "};
    for (const FactorRow& row : factors)
      lines.push_back(" " + std::to_string(row[0]) + "  " + std::to_string(row[1]) + "  " + std::to_string(row[2]) +
                      "  " + std::to_string(row[3]) + " ");
    lines.push_back("весовые коэффициенты смещений параметров орбит планет");
    for (const WeightRow& row : weights) {
      std::string line;
      for (const std::string& w : row) line += " " + w + " ";
      lines.push_back(line);
    }
    writeLines("Plan" + std::to_string(plan) + "/CelvanPlan" + std::to_string(plan) + ".dat", lines);
  }

  // Factor rows with every level 0 and interval 1, and weights of 100 for
  // every planet and parameter.
  static std::array<FactorRow, 7> unitFactors() {
    std::array<FactorRow, 7> rows{};
    for (FactorRow& row : rows) row = {0, 1000000, 0, 0};
    return rows;
  }
  static std::array<WeightRow, 10> uniformWeights(const std::string& weight) {
    std::array<WeightRow, 10> rows;  // strings start empty
    for (WeightRow& row : rows) row.fill(weight);
    return rows;
  }

  // A shift row: its number and six shifts in millionths.
  static std::string shiftRowLine(int number, const ShiftRowMillionths& shifts) {
    std::string line = " " + std::to_string(number) + " ";
    for (long long s : shifts) line += (s < 0 ? "" : " ") + std::to_string(s) + " ";
    return line;
  }

  // The model shift file of a plan and a body: title, count, column titles,
  // one row per experiment; then, unless told otherwise, the sources that
  // say each shift was fitted from the series now in the plan's folder (as
  // the statistics window's batch writes them after fitting those series).
  void writeModelShiftFile(int plan, int body, const std::vector<ShiftRowMillionths>& rows,
                           int declaredCount = -1, bool fittedFromTheSeries = true) const {
    std::vector<std::string> lines{"Обработанные данные расчета для плана № " + std::to_string(plan) +
                                       "  по планете № " + std::to_string(body),
                                   " " + std::to_string(declaredCount < 0 ? rows.size() : declaredCount) + " ",
                                   "№ эксперимента  перигелий   восхождение     наклон    эксцентриситет    полуось        "
                                   "угл. скорость"};
    for (std::size_t e = 0; e < rows.size(); ++e) lines.push_back(shiftRowLine(static_cast<int>(e) + 1, rows[e]));
    const std::string relative = "Plan" + std::to_string(plan) + "/Celvan" + std::to_string(body) + "Ras.dat";
    writeLines(relative, lines);
    if (!fittedFromTheSeries) return;
    const int count = static_cast<int>(rows.size());
    sample::ShiftSources sources(count + 1);
    for (int e = 1; e <= count; ++e) sources[e].fill(sample::seriesDigest(sample::modelSeriesPath(plan, body, e)));
    const int file = FreeFile();
    Open(programPath("\\" + relative), OpenMode::Append, file);
    sample::writeShiftSources(file, sources, count);
    Close(file);
  }

  // The observed shift file of an imitator folder ("Ser", "JPL", "NEW"):
  // title, column titles, rows of bodies 1..11.
  void writeObservedShiftFile(const std::string& folder, const std::array<ShiftRowMillionths, 11>& rows) const {
    std::vector<std::string> lines{"Обработанные данные  \\" + folder + "  по всем планетам",
                                   "№ планеты      перигелий    восхождение    наклон     эксцентриситет   полуось       "
                                   "угл. скорость"};
    for (int b = 1; b <= 11; ++b) lines.push_back(shiftRowLine(b, rows[b - 1]));
    writeLines(folder + "/CelvanNab.dat", lines);
  }

  // The natural value of factor p (1..7) in experiment e of the plan in
  // force: its zero level, plus for a factor of the plan its coded level
  // times its interval.
  static double planValue(int p, int e) {
    for (int j = 1; j <= Stat.Nf; ++j)
      if (Stat.FactorIndex[j] == p) return Stat.ZeroLevels[p] + Stat.PlanMatrix(j, e) * Stat.VariationIntervals[p];
    return Stat.ZeroLevels[p];
  }

  // How a run of the plan in force made its series, as its header says:
  // the natural factors X1..X7 of its row, its end year, how it ended, the
  // Sun's mass.
  struct PlanRunHeader {
    std::array<double, 8> x{};
    int endYear = 1901;
    std::string state = "окончен";
    double sunMass = 1.98892e30;
    bool earlierLayout = false;  // lines 1 and 3 without what follows the factors
  };

  // The series that the runs of the plan in force would have written for a
  // body into the folder of plan number `plan`, its header as a run into a
  // plan's folder writes it: line 3 with the factors of the experiment (the
  // speed of gravity cut to two decimals, m0/m2 to a whole number, m0/m5 to
  // three decimals), the masses and the plan's design, line 1 with the end
  // year and how the run ended; `change` may alter them first. Twenty
  // records, experiment e drifting 0.1·e degrees per century in perihelion.
  void writeSeriesOfPlanRuns(int plan, int body,
                             const std::function<void(int, PlanRunHeader&)>& change = {}) const {
    const std::string b = std::to_string(body);
    std::string design = std::string("   план= ") + (Stat.PlanType == 2 ? "Roto" : "Orto") + "  факторы=";
    for (int j = 1; j <= Stat.Nf; ++j) design += " X" + std::to_string(Stat.FactorIndex[j]);
    design += "  экспериментов= " + std::to_string(Stat.RunCount);
    for (int e = 1; e <= Stat.RunCount; ++e) {
      PlanRunHeader run;
      for (int p = 1; p <= 7; ++p) run.x[p] = planValue(p, e);
      if (change) change(e, run);
      const auto& x = run.x;
      std::string masses = "   массы, кг: M0= " + Str(run.sunMass);
      for (int m = 1; m <= 10; ++m) masses += " M" + std::to_string(m) + "= " + Str(1e23 * m);
      const std::string third = "КЛАССИКА  Ser0 (J2000)    VXsys=  " + Str(x[1]) + "   VYsys= " + Str(x[2]) +
                                "   VZsys= " + Str(x[3]) + "   Vgr= " + Str(Fix(100 * x[4]) / 100) + " Vsv   k1= " +
                                Str(x[5]) + "  k2= " + Str(x[5]) + "  m2=  " + Str(Fix(x[7])) + "     m5= " +
                                Str(Fix(1000 * x[6]) / 1000) + (run.earlierLayout ? "" : masses + design);
      const std::string runEnd = "   конец= " + std::to_string(run.endYear) + "   направление= вперед   расчет= " +
                                 run.state;
      std::vector<std::string> lines{
          "эксперимент № " + std::to_string(e) + " для объекта № " + b + " из 10 от 01.02.2024 плоскость эклиптики "
              "в эпоху J2000 начало 01,50.01.1801" + (run.earlierLayout ? "" : runEnd),
          "шаг решения 3600 сек  уменьшен у перигелия в 1000 раз     dAlfa= 1   kodBary= 0   kodMoon= 0   kodDX= 2   "
          "kodPgr= 0",
          third, " № замера     прошло дней   перигелий", " 20             237849700 "};
      for (int i = 0; i < 20; ++i)
        lines.push_back(" " + std::to_string(i + 1) + "  " + std::to_string(365250LL * i) + "  " +
                        std::to_string(7700000000LL + 1000000LL * e * i) + "  4800000000  700000000  20000  "
                        "5790000000  4090000 ");
      writeLines("Plan" + std::to_string(plan) + "/Txt" + b + "/Celvan" + b + "Ras" + std::to_string(e) + ".txt",
                 lines);
    }
  }

  std::function<void(int)> previousSleep_;
};

// Tests that take the optimisation window's files together with the
// statistics and observation windows: the folders of the observation files
// and of plan 1's observed series, the perturbation table Dat/dL1.dat that
// the program ships, the Greenwich observations of Mars, and the start-up
// window on the screen.
class Form15WithObservationsTest : public Form15Test {
 protected:
  void SetUp() override {
    Form15Test::SetUp();
    for (const char* folder : {"Obs", "Ser/Plan1"}) std::filesystem::create_directories(programFile(folder));
    const std::filesystem::path fixtures(CELVAN_FIXTURES_DIR);
    std::filesystem::copy_file(fixtures / ".." / ".." / "data" / "Dat" / "dL1.dat", programFile("Dat/dL1.dat"));
    std::filesystem::copy_file(fixtures / "observations" / "GREN4_G_100.txt", programFile("Obs/GREN4_G_100.txt"));
    form1().Show();
  }
};
