// A state that says a file was read follows the read: a press whose file
// cannot be opened or read whole leaves what was loaded before loaded, with
// the file it came from, or leaves nothing counted as loaded; never a file
// read in part, nor a file that was not read, counted as loaded.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/runtime/NumberText.h"
#include "core/stat/Stat.h"
#include "core/state/SharedState.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "statistics/Form15.h"
#include "statistics/Form6.h"
#include "windows/statistics/Form6Fixture.h"

namespace {

using form6test::Point;

constexpr double kJ2000 = 2451545.0;

class LoadStates : public form6test::Form6Test {
 protected:
  void SetUp() override {
    Form6Test::SetUp();
    std::filesystem::create_directories(path("Obs"));
    const std::filesystem::path fixtures(CELVAN_FIXTURES_DIR);
    std::filesystem::copy_file(fixtures / ".." / ".." / "data" / "Dat" / "dL1.dat", path("Dat/dL1.dat"));
    std::filesystem::copy_file(fixtures / "observations" / "GREN4_G_100.txt", path("Obs/GREN4_G_100.txt"));
  }

  // Lines written in Windows-1251 with CR LF; the first `kept` of them when
  // given, as a file cut short.
  void writeLines(const std::string& relative, const std::vector<std::string>& lines,
                  std::size_t kept = std::string::npos) const {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < kept; ++i) text += lines[i] + "\r\n";
    writeFileBytes(relative, utf8ToCp1251(text));
  }

  // An observed shift file of a folder: Mercury's perihelion shift (whole
  // millionths), every other shift 1 millionth.
  static std::vector<std::string> observedShiftLines(const std::string& folder, long long mercury) {
    std::vector<std::string> lines{"Обработанные данные  \\" + folder + "  по всем планетам", "№ планеты ..."};
    for (int b = 1; b <= 11; ++b)
      lines.push_back(" " + std::to_string(b) + "  " + std::to_string(b == 1 ? mercury : 1) + "  1  1  1  1  1 ");
    return lines;
  }

  // A plan file of plan 1: the zero level of factor i `level` times i,
  // intervals 1, every weight `weight` per cent.
  static std::vector<std::string> planFileLines(int level, const std::string& weight) {
    std::vector<std::string> lines{"Уровни варьирования плана № 1", "Orto - для  2  факторов "};
    for (int i = 1; i <= 7; ++i) lines.push_back(" " + std::to_string(level * i) + "000000  1000000  0  0 ");
    lines.push_back("весовые коэффициенты смещений параметров орбит планет");
    for (int p = 1; p <= 10; ++p)
      lines.push_back(" " + weight + "  " + weight + "  " + weight + "  " + weight + "  " + weight + "  " + weight +
                      " ");
    return lines;
  }

  // Mercury's imitated series of JPL: ten points four years apart.
  void writeImitatedSeries(const std::string& relative) const {
    std::vector<Point> points;
    for (int k = 0; k < 10; ++k) {
      Point p;
      p.dT = k * 1461.0;
      p.alfaP = 77.4 + 0.0016 * k;
      p.alfaU = 48.3;
      p.betta = 7.0;
      p.eks = 0.2056;
      p.rsr = 57.9;
      p.w0 = 2608.8;
      points.push_back(p);
    }
    writeSeries(relative, kJ2000, points);
  }

  // That series loaded on the statistics window ("имитаторе", "JPL").
  void loadImitatedSeries() const {
    writeImitatedSeries("JPL/Celvan1Nab.txt");
    Form6& statistics = openStatistics();
    click(statistics.Option7);
    click(statistics.Option14);
    click(statistics.Command6);
  }

  static std::string observedShiftsState() {
    std::string state = "folder " + Main.ImitatorFolder + ", shifts";
    for (int b = 1; b <= 10; ++b)
      for (int s = 1; s <= 6; ++s) state += " " + Str(Main.ObservedShifts(b, s));
    return state;
  }

  static std::string planFileState() {
    std::string state = "plan " + Str(Main.PlanNumber) + " " + Stat.PlanFileTitle + ", levels";
    for (int i = 1; i <= 7; ++i) state += " " + Str(Stat.ZeroLevels[i]);
    return state + ", weight " + Str(Stat.ShiftWeights(1, 1));
  }

  static std::string sampleState() { return "kind " + Str(Main.FileState) + " of " + Main.FilePath2; }

  static std::string observatoryState() {
    return "file state " + Str(form10().ObsFileState) + ", stop " + Str(Main.StopFlag);
  }
};

// Each press whose file cannot be read whole, after a whole load: what
// says a file is loaded stays as that load left it, or (stateAfter) says
// that nothing is.
TEST_F(LoadStates, EveryLoadCountsOnlyAWholeRead) {
  struct Row {
    const char* name;
    std::function<void()> loadWhole;
    std::function<void()> failToLoad;
    std::string message;  // the failure's message begins so
    std::function<std::string()> state;
    std::string stateAfter = "";  // "" when the state must stay as loadWhole left it
  };
  const auto loadJPLShifts = [this] {
    writeLines("JPL/CelvanNab.dat", observedShiftLines("JPL", 10000000));
    Form15& form = form15();
    click(form.Option11);
    click(form.Command4);
  };
  const auto loadPlanFile = [this] {
    writeLines("Plan1/CelvanPlan1.dat", planFileLines(1, "100"));
    type(form15().Text4, "1");
    click(form15().Command14);
  };
  const Row rows[] = {
      {"the optimisation window's observed shifts, another source's file missing", loadJPLShifts,
       [] {
         click(form15().Option9);
         click(form15().Command4);
       },
       "Не могу найти файл \\NEW\\CelvanNab.dat", observedShiftsState},
      {"the optimisation window's observed shifts, their file cut short", loadJPLShifts,
       [&] {
         writeLines("JPL/CelvanNab.dat", observedShiftLines("JPL", 20000000), 5);
         click(form15().Command4);
       },
       "Ошибка при чтении данных из файла \\JPL\\CelvanNab.dat", observedShiftsState},
      {"the plan file, cut short", loadPlanFile,
       [&] {
         writeLines("Plan1/CelvanPlan1.dat", planFileLines(2, "50"), 19);
         click(form15().Command14);
       },
       "Ошибка при чтении данных из файла \\Plan1\\CelvanPlan1.dat", planFileState},
      {"the plan file, another plan's missing", loadPlanFile,
       [] {
         type(form15().Text4, "7");
         click(form15().Command14);
       },
       "Не могу найти файл \\Plan7\\CelvanPlan7.dat", planFileState},
      {"the statistics window's sample, a model shift file missing", [&] { loadImitatedSeries(); },
       [] {
         Form6& statistics = form6();
         click(statistics.Option8);
         type(statistics.Text28, "1");
         click(statistics.Command4);
       },
       "Не могу найти файл\r\n\\Plan1\\Celvan1Ras.dat", sampleState},
      {"the statistics window's sample, an observed shift file cut short", [&] { loadImitatedSeries(); },
       [&] {
         writeLines("JPL/CelvanNab.dat", observedShiftLines("JPL", 10000000), 6);
         click(form6().Command4);
       },
       "Ошибка чтения данных из файла\r\n\\JPL\\CelvanNab.dat", sampleState},
      {"the statistics window's sample, another series missing", [&] { loadImitatedSeries(); },
       [] {
         click(form6().Option13);
         click(form6().Command6);
       },
       "Не могу найти файл\r\n\\NEW\\Celvan1Nab.txt", sampleState},
      {"the statistics window's sample, another series cut short", [&] { loadImitatedSeries(); },
       [&] {
         writeImitatedSeries("NEW/Celvan1Nab.txt");
         std::vector<std::string> lines = fileLines("NEW/Celvan1Nab.txt");
         lines.back() = " 10  1314  7740 ";
         writeLines("NEW/Celvan1Nab.txt", lines);
         click(form6().Option13);
         click(form6().Command6);
       },
       "Ошибка чтения данных из файла\r\n\\NEW\\Celvan1Nab.txt", sampleState, "kind 0 of \\NEW\\Celvan1Nab.txt"},
      {"the statistics window's sample, the observed series of a plan missing for an optimum",
       [&] { loadImitatedSeries(); },
       [] {
         form10().Show();
         type(form13().Text26, "1");
         click(form13().Command7);
       },
       "Не могу найти файл\r\n\\Ser\\Plan1\\Celvan", sampleState},
      {"the observation window's observatory file, its header cut short",
       [] {
         Form10& observations = form10();
         observations.Show();
         click(observations.Option2);
         type(observations.Text1, "4");
         click(observations.Option9[1]);
       },
       [&] {
         writeLines("Obs/GREN4_G_100.txt", fileLines("Obs/GREN4_G_100.txt"), 3);
         click(form10().Option9[0]);
         click(form10().Option9[1]);
       },
       "", observatoryState, "file state 0, stop 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.loadWhole();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    const std::string loaded = row.state();
    row.failToLoad();
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.rfind(row.message, 0), 0u) << boxes.last().text;
    EXPECT_EQ(row.state(), row.stateAfter.empty() ? loaded : row.stateAfter);
    ui::unloadAllForms();
    boxes.clear();
  }
}

}  // namespace
