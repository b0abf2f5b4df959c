// A state that says a file was read follows the read: a press whose file
// cannot be opened or read whole leaves what was loaded before loaded, with
// the file it came from, or leaves nothing counted as loaded; never a file
// read in part, nor a file that was not read, counted as loaded. What
// relies on the read (a save, the experiments, a fit) then acts on the
// whole file read before, or refuses; never on the part of the failed one.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/runtime/NumberText.h"
#include "core/stat/Stat.h"
#include "core/state/SharedState.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "setup/Form1.h"
#include "statistics/Form15.h"
#include "statistics/Form18.h"
#include "statistics/Form19.h"
#include "statistics/Form6.h"
#include "twobody/Form25.h"
#include "windows/statistics/Form15Fixture.h"
#include "windows/statistics/Form6Fixture.h"
#include "windows/support/StateBeforePress.h"

namespace {

// The first `count` of the lines, as a file cut short holds them.
std::vector<std::string> firstLines(std::vector<std::string> lines, std::size_t count) {
  lines.resize(std::min(count, lines.size()));
  return lines;
}

class LoadStates : public Form15WithObservationsTest {
 protected:
  // An observed shift file of a folder: Mercury's perihelion shift (whole
  // millionths), every other shift 1 millionth.
  static std::vector<std::string> observedShiftLines(const std::string& folder, long long mercury) {
    std::vector<std::string> lines{"Обработанные данные  \\" + folder + "  по всем планетам", "№ планеты ..."};
    for (int b = 1; b <= 11; ++b)
      lines.push_back(" " + std::to_string(b) + "  " + std::to_string(b == 1 ? mercury : 1) + "  1  1  1  1  1 ");
    return lines;
  }

  // A plan file of plan N: the zero level of factor i `level` times i,
  // intervals 1, every weight `weight` per cent.
  static std::vector<std::string> planFileLines(int plan, int level, const std::string& weight) {
    std::vector<std::string> lines{"Уровни варьирования плана № " + std::to_string(plan), "Orto - для  2  факторов "};
    for (int i = 1; i <= 7; ++i) lines.push_back(" " + std::to_string(level * i * 1000000LL) + "  1000000  0  0 ");
    lines.push_back("весовые коэффициенты смещений параметров орбит планет");
    for (int p = 1; p <= 10; ++p) {
      std::string row;
      for (int s = 1; s <= 6; ++s) row += " " + weight + " ";
      lines.push_back(row);
    }
    return lines;
  }

  // That series of JPL loaded on the statistics window ("имитаторе", "JPL").
  Form6& loadImitatedSeries() const {
    writeLines("JPL/Celvan1Nab.txt", form6test::mercuryImitatedSeriesLines());
    Form6& statistics = form6();
    statistics.Show();
    click(statistics.Option7);
    click(statistics.Option14);
    click(statistics.Command6);
    return statistics;
  }

  // The model shift file of Mercury in plan 1, three experiments, read on
  // the statistics window with experiment 3 shown.
  Form6& readModelShiftsOfPlanOne() const {
    writeModelShiftFile(1, 1, {{11, 12, 13, 14, 15, 16}, {21, 22, 23, 24, 25, 26}, {31, 32, 33, 34, 35, 36}}, -1,
                        false);
    return readModelShifts("1", "3");
  }

  // "Смещение в файле =" on the statistics window, Mercury's model shift
  // file of the plan given, with the experiment given shown.
  static Form6& readModelShifts(const std::string& plan, const std::string& experiment) {
    Form6& statistics = form6();
    statistics.Show();
    type(statistics.Text28, plan);
    type(statistics.Text10, experiment);
    click(statistics.Command4);
    return statistics;
  }

  // The model shift file of the Earth in plan 1, viewed on the weights
  // window.
  Form19& viewPlanOne() const {
    writeModelShiftFile(1, 3, std::vector<ShiftRowMillionths>(25, ShiftRowMillionths{1, 2, 3, 4, 5, 6}));
    Form19& form = form19();
    form.Show();
    type(form.Text7, "1");
    click(form.Option9[3]);
    click(form.Command1);
    return form;
  }

  // The weights of plan 1's file loaded on the weights window.
  Form19& weightsOfPlanOne() const {
    writeLines("Plan1/CelvanPlan1.dat", planFileLines(1, 0, "100"));
    Form19& form = form19();
    form.Show();
    type(form.Text7, "1");
    click(form.Command4);
    return form;
  }

  // The plan designer's orthogonal plan of X1 and X2 (9 runs) with its
  // experiments from a test-plan result file of that plan.
  Form18& designerWithExperimentsFromTheFile() const {
    writeFileBytes("Dat/NabPlan2.txt", resultFileOfNineRuns(9));
    Form18& form = form18();
    form.Show();
    click(form.Option12);
    for (int i = 3; i <= 6; ++i)
      if (form.Check3[i].Value() == 1) click(form.Check3[i]);
    click(form.Command14);
    click(form.Option7);
    click(form.Command4);
    return form;
  }

  // A test-plan result file of the orthogonal plan of X1 and X2, its nine
  // runs' values r + 0,5, of which the first `runs` are written.
  static std::string resultFileOfNineRuns(int runs) {
    std::string bytes =
        utf8ToCp1251(
            "эксперименты выполненные на форме 2 по тесту для  2 факторного   Orto   плана по факторам X1 X2") +
        "\r\n 2             9             0 \r\n 1000000       500000 \r\n 2000000       250000 \r\n   \r\n";
    for (int r = 1; r <= runs; ++r)
      bytes += " " + std::to_string(r) + "  " + std::to_string(r * 1000000 + 500000) + " \r\n";
    return bytes;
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

  // The kind of the sample and Mercury's model shifts of experiments 1..3.
  static std::string modelShiftsState() {
    std::string state = sampleState() + ", shifts";
    for (int e = 1; e <= 3; ++e)
      for (int s = 1; s <= 6; ++s) state += " " + Str(Main.ModelShifts(1, s, e));
    return state;
  }

  static std::string observatoryState() {
    return "file state " + Str(form10().ObsFileState) + ", stop " + Str(Main.StopFlag);
  }
};

// Each press whose file cannot be read whole, after a whole read: the
// message; what says a file was read (state) stays as the whole read left
// it, or (stateAfter) says that nothing is; a row without such a state
// changes neither Main nor Stat nor its window at all. Then what relies on
// the whole read acts on it.
TEST_F(LoadStates, EveryLoadCountsOnlyAWholeRead) {
  // The whole read (the window that read), the read that fails (the files
  // and boxes it reads; the button that reads them), the failure's message
  // (it begins so), what says a file was read, and what relies on the whole
  // read with its check.
  struct Row {
    const char* name;
    std::function<ui::Form&()> readWhole;
    std::function<ui::Control&(ui::Form&)> failToRead;
    std::string message;
    std::function<std::string()> state = {};
    std::string stateAfter = "";  // "" when the state must stay as readWhole left it
    std::function<void(ui::Form&)> useWhatWasRead = {};
  };
  const auto statistics = [](ui::Form& form) -> Form6& { return static_cast<Form6&>(form); };
  const auto weights = [](ui::Form& form) -> Form19& { return static_cast<Form19&>(form); };
  const auto designer = [](ui::Form& form) -> Form18& { return static_cast<Form18&>(form); };
  const auto loadJPLShifts = [this]() -> ui::Form& {
    writeLines("JPL/CelvanNab.dat", observedShiftLines("JPL", 10000000));
    Form15& form = openOptimisationWindow();
    click(form.Option11);
    click(form.Command4);
    return form;
  };
  const auto loadPlanFile = [this]() -> ui::Form& {
    writeLines("Plan1/CelvanPlan1.dat", planFileLines(1, 1, "100"));
    Form15& form = openOptimisationWindow();
    type(form.Text4, "1");
    click(form.Command14);
    return form;
  };
  const auto newShifts = [](ui::Form&) -> ui::Control& {
    click(form15().Option9);
    return form15().Command4;
  };
  const auto imitatedSeries = [this]() -> ui::Form& { return loadImitatedSeries(); };
  const auto saveRefusedWithout = [this, weights](const std::string& file) {
    return [this, weights, file](ui::Form& form) {
      const std::string bytes = fileBytes(file);
      click(weights(form).Command2);
      EXPECT_EQ(boxes.last().text, "Сначала просмотрите данные моделирования по одной планете");
      EXPECT_EQ(fileBytes(file), bytes);
    };
  };
  const Row rows[] = {
      {"the optimisation window's observed shifts, another source's file missing", loadJPLShifts, newShifts,
       "Не могу найти файл \\NEW\\CelvanNab.dat", observedShiftsState},
      // Nor the file the shifts are counted as read from.
      {"the optimisation window's observed shifts, another source's file missing, nothing changed", loadJPLShifts,
       newShifts, "Не могу найти файл \\NEW\\CelvanNab.dat"},
      {"the optimisation window's observed shifts, their file cut short", loadJPLShifts,
       [this](ui::Form&) -> ui::Control& {
         writeLines("JPL/CelvanNab.dat", firstLines(observedShiftLines("JPL", 20000000), 5));
         return form15().Command4;
       },
       "Ошибка при чтении данных из файла \\JPL\\CelvanNab.dat", observedShiftsState},
      {"the plan file, cut short", loadPlanFile,
       [this](ui::Form&) -> ui::Control& {
         writeLines("Plan1/CelvanPlan1.dat", firstLines(planFileLines(1, 2, "50"), 19));
         return form15().Command14;
       },
       "Ошибка при чтении данных из файла \\Plan1\\CelvanPlan1.dat", planFileState},
      {"the plan file, another plan's missing", loadPlanFile,
       [](ui::Form&) -> ui::Control& {
         type(form15().Text4, "7");
         return form15().Command14;
       },
       "Не могу найти файл \\Plan7\\CelvanPlan7.dat", planFileState},
      {"the statistics window's sample, a model shift file missing", imitatedSeries,
       [statistics](ui::Form& form) -> ui::Control& {
         click(statistics(form).Option8);
         type(statistics(form).Text28, "1");
         return statistics(form).Command4;
       },
       "Не могу найти файл\r\n\\Plan1\\Celvan1Ras.dat", sampleState},
      {"the statistics window's sample, an observed shift file cut short", imitatedSeries,
       [this, statistics](ui::Form& form) -> ui::Control& {
         writeLines("JPL/CelvanNab.dat", firstLines(observedShiftLines("JPL", 10000000), 6));
         return statistics(form).Command4;
       },
       "Ошибка чтения данных из файла\r\n\\JPL\\CelvanNab.dat", sampleState},
      {"the statistics window's sample, another series missing", imitatedSeries,
       [statistics](ui::Form& form) -> ui::Control& {
         click(statistics(form).Option13);
         return statistics(form).Command6;
       },
       "Не могу найти файл\r\n\\NEW\\Celvan1Nab.txt", sampleState},
      {"the statistics window's sample, another series cut short", imitatedSeries,
       [this, statistics](ui::Form& form) -> ui::Control& {
         std::vector<std::string> lines = form6test::mercuryImitatedSeriesLines();
         lines.back() = " 10  1314  7740 ";
         writeLines("NEW/Celvan1Nab.txt", lines);
         click(statistics(form).Option13);
         return statistics(form).Command6;
       },
       "Ошибка чтения данных из файла\r\n\\NEW\\Celvan1Nab.txt", sampleState, "kind 0 of \\NEW\\Celvan1Nab.txt"},
      {"the statistics window's sample, the observed series of a plan missing for an optimum", imitatedSeries,
       [](ui::Form&) -> ui::Control& {
         form10().Show();
         type(form13().Text26, "1");
         return form13().Command7;
       },
       "Не могу найти файл\r\n\\Ser\\Plan1\\Celvan", sampleState},
      // The shift of the last fit is not written into the file that the
      // failed read could not read whole: neither the rows read before nor
      // the rows it got as far as take the place of the rows it lost.
      {"the statistics window's model shifts, their file cut short",
       [this]() -> ui::Form& { return readModelShiftsOfPlanOne(); },
       [this, statistics](ui::Form& form) -> ui::Control& {
         writeModelShiftFile(1, 1, {{91, 92, 93, 94, 95, 96}, {81, 82, 83, 84, 85, 86}}, 3, false);
         return statistics(form).Command4;
       },
       "Ошибка чтения данных из файла\r\n\\Plan1\\Celvan1Ras.dat", modelShiftsState, "",
       [this, statistics](ui::Form& form) {
         const std::string bytes = fileBytes("Plan1/Celvan1Ras.dat");
         type(statistics(form).Text24, "0,5");
         click(statistics(form).Command5);
         ASSERT_EQ(boxes.count(), 1);
         EXPECT_EQ(boxes.last().text.rfind(
                       "Файл \\Plan1\\Celvan1Ras.dat прочитан не весь: прочитано строк экспериментов: 2 из 3.", 0),
                   0u)
             << boxes.last().text;
         EXPECT_EQ(fileBytes("Plan1/Celvan1Ras.dat"), bytes);
       }},
      {"the observation window's observatory file, its header cut short",
       []() -> ui::Form& {
         Form10& observations = form10();
         observations.Show();
         click(observations.Option2);
         type(observations.Text1, "4");
         click(observations.Option9[1]);
         return observations;
       },
       [this](ui::Form& form) -> ui::Control& {
         writeLines("Obs/GREN4_G_100.txt", firstLines(readLines("Obs/GREN4_G_100.txt"), 3));
         Form10& observations = static_cast<Form10&>(form);
         click(observations.Option9[0]);
         return observations.Option9[1];
       },
       "", observatoryState, "file state 0, stop 0",
       [this](ui::Form& form) {
         // No run starts over the file cut short.
         click(static_cast<Form10&>(form).Command1);
         ASSERT_EQ(boxes.count(), 1);
         EXPECT_EQ(boxes.last().text.rfind("Файл обсерватории \"GREN\" \\Obs\\GREN4_G_100.txt не открыт", 0), 0u)
             << boxes.last().text;
       }},
      {"the two-body window's pulsar file, another number's missing",
       []() -> ui::Form& {
         Form25& pulsars = form25();
         pulsars.Show();
         type(pulsars.Text2, "1913");
         click(pulsars.Command8);
         click(pulsars.Command7);
         return pulsars;
       },
       [](ui::Form& form) -> ui::Control& {
         Form25& pulsars = static_cast<Form25&>(form);
         type(pulsars.Text2, "7");
         return pulsars.Command7;
       },
       "Не могу найти файл \\Dat\\Pulsar7.dat"},
      {"the weights window's view of a plan without the file",
       [this]() -> ui::Form& { return viewPlanOne(); },
       [weights](ui::Form& form) -> ui::Control& {
         type(weights(form).Text7, "2");
         return weights(form).Command1;
       },
       "Не могу найти файл \\Plan2\\Celvan3Ras.dat",
       {},
       "",
       saveRefusedWithout("Plan1/Celvan3Ras.dat")},
      {"the weights window's view of a file cut short",
       [this]() -> ui::Form& { return viewPlanOne(); },
       [this, weights](ui::Form& form) -> ui::Control& {
         writeModelShiftFile(2, 3, {{7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7}}, 25, false);
         type(weights(form).Text7, "2");
         return weights(form).Command1;
       },
       "Ошибка при чтении данных из файла \\Plan2\\Celvan3Ras.dat",
       {},
       "",
       saveRefusedWithout("Plan2/Celvan3Ras.dat")},
      {"the weights of a plan file cut short after its factor rows",
       [this]() -> ui::Form& { return weightsOfPlanOne(); },
       [this, weights](ui::Form& form) -> ui::Control& {
         writeLines("Plan2/CelvanPlan2.dat", firstLines(planFileLines(2, 5, "50"), 11));
         type(weights(form).Text7, "2");
         return weights(form).Command4;
       },
       "Ошибка при чтении данных из файла \\Plan2\\CelvanPlan2.dat",
       {},
       "",
       [this, weights](ui::Form& form) {
         // The weights saved into plan 1 keep plan 1's lines and levels.
         const std::vector<std::string> before = readLines("Plan1/CelvanPlan1.dat");
         type(weights(form).Text7, "1");
         click(weights(form).Command5);
         EXPECT_EQ(readLines("Plan1/CelvanPlan1.dat"), before);
       }},
      {"the weights of a plan without its file",
       [this]() -> ui::Form& { return weightsOfPlanOne(); },
       [weights](ui::Form& form) -> ui::Control& {
         type(weights(form).Text7, "3");
         return weights(form).Command4;
       },
       "Не могу найти файл \\Plan3\\CelvanPlan3.dat\r\nЕго записывает кнопка \"Сохранить\" формы 15 с номером плана 3.",
       {},
       "",
       [](ui::Form&) { EXPECT_EQ(Main.PlanNumber, 1); }},
      {"the plan designer's experiments of a result file cut short",
       [this]() -> ui::Form& { return designerWithExperimentsFromTheFile(); },
       [this, designer](ui::Form& form) -> ui::Control& {
         writeFileBytes("Dat/NabPlan2.txt", resultFileOfNineRuns(5));
         return designer(form).Command4;
       },
       "В файле нет экспериментов № 6, 7, 8, 9 (в плане эксперименты с 1 по 9): их выполняет на модели (форма 2) "
       "кнопка \"4-1-Выполнить на математической модели (форма2) эксперименты с №\" с выбором \"теста\" (форма "
       "15)\n\\Dat\\NabPlan2.txt",
       {},
       "",
       [this, designer](ui::Form& form) {
         // The experiments of the whole file are fitted.
         click(designer(form).Command1);
         EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
         for (int r = 1; r <= 9; ++r) EXPECT_EQ(Stat.Criterion[r], r + 0.5) << "run " << r;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ui::Form& form = row.readWhole();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    const std::string loaded = row.state ? row.state() : "";
    ui::Control& read = row.failToRead(form);
    const StateBeforePress before({&form});
    click(read);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.rfind(row.message, 0), 0u) << boxes.last().text;
    if (row.state) {
      EXPECT_EQ(row.state(), row.stateAfter.empty() ? loaded : row.stateAfter);
    } else {
      EXPECT_EQ(boxes.count(), 1);
      EXPECT_EQ(boxes.last().text, row.message);
      EXPECT_EQ(before.changed(), "");
    }
    if (row.useWhatWasRead) {
      boxes.clear();
      row.useWhatWasRead(form);
    }
    boxes.clear();
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    form1().Show();
  }
}

// Each write that puts a whole file back from what the window holds of it
// and what the press adds, after another file was read whole on the window
// and the file written was then read and failed: a file that is there but
// could not be read whole is not written (the message names it, what its
// read found, that it is left as it is and the way on; nothing changes,
// and the way on writes it); a file that is missing is made from the press
// alone, every other value of it empty, never from what the other file
// left. The plan window's write of its plan takes nothing from the file it
// replaces: after a failed load it writes the window's plan as before.
TEST_F(LoadStates, EveryWriteTakesOnlyItsOwnFileAndThePress) {
  // The other file read whole (the window that writes), the file written
  // read and failing, the press (its values typed; its button), the file
  // written, and either the refusal with the way on it names, or what the
  // file written holds.
  struct Row {
    const char* name;
    std::function<ui::Form&()> readAnother;
    std::function<void(ui::Form&)> failToReadItsOwn;
    std::function<ui::Control&(ui::Form&)> press;
    std::string file;
    std::string refusal = "";
    std::function<void(ui::Form&)> wayOn = {};
    std::function<void()> written = {};
  };
  const auto statistics = [](ui::Form& form) -> Form6& { return static_cast<Form6&>(form); };
  const auto shiftFileNotReadWhole = [](const std::string& path, const std::string& found) {
    return "Файл " + path + " прочитан не весь: " + found +
           ".\r\nСмещения в него не записаны, файл оставлен как есть.\r\nИсправьте или удалите его и снова нажмите "
           "\"Смещение в файле =\": файл, которого нет, \"Изменить смещение в файле\" запишет заново.";
  };
  // The numbers of the experiment rows of a model shift file (or the body
  // rows of an observed one), after its two or three header lines.
  const auto shiftRows = [this](const std::string& file, std::size_t header, std::size_t rows) {
    const std::vector<std::string> lines = readLines(file);
    std::vector<std::vector<double>> numbers;
    for (std::size_t i = header; i < header + rows && i < lines.size(); ++i)
      numbers.push_back(form6test::numbersOfLine(lines[i]));
    return numbers;
  };
  // The rows of a file of `count` rows whose row `at` holds `row` and every
  // other row nothing.
  const auto onlyRow = [](int count, int at, const std::vector<double>& row) {
    std::vector<std::vector<double>> rows;
    for (int r = 1; r <= count; ++r)
      rows.push_back(r == at ? row : std::vector<double>{static_cast<double>(r), 0, 0, 0, 0, 0, 0});
    return rows;
  };
  // Plan 2's model shift file of Mercury read on the statistics window, the
  // plan over X1 and X2 in force (nine experiments).
  const auto planTwoRead = [this]() -> ui::Form& {
    writePlanFile(1, unitFactors(), uniformWeights("100"));
    Form15& plan = openOptimisationWindow();
    createPlan(plan, {1, 2});
    click(plan.Command14);
    writeModelShiftFile(2, 1, std::vector<ShiftRowMillionths>(9, ShiftRowMillionths{7, 7, 7, 7, 7, 7}), -1, false);
    return readModelShifts("2", "1");
  };
  const auto serRead = [this]() -> ui::Form& {
    writeLines("Ser/CelvanNab.dat", observedShiftLines("Ser", 20000000));
    Form6& form = form6();
    form.Show();
    click(form.Option7);
    click(form.Option17);
    click(form.Command4);
    return form;
  };
  const auto planOneShiftsCutAfterRowFour = [this, statistics](ui::Form& form) {
    writeModelShiftFile(1, 1, std::vector<ShiftRowMillionths>(6, ShiftRowMillionths{1, 2, 3, 4, 5, 6}));
    writeLines("Plan1/Celvan1Ras.dat", firstLines(readLines("Plan1/Celvan1Ras.dat"), 3 + 4));
    type(statistics(form).Text28, "1");
    click(statistics(form).Command4);
  };
  const auto planOneShiftsMissing = [this, statistics](ui::Form& form) {
    std::filesystem::remove(programFile("Plan1/Celvan1Ras.dat"));
    type(statistics(form).Text28, "1");
    click(statistics(form).Command4);
  };
  const auto shiftOfExperimentTwo = [statistics](ui::Form& form) -> ui::Control& {
    type(statistics(form).Text10, "2");
    type(statistics(form).Text24, "0,5");
    return statistics(form).Command5;
  };
  const auto batch = [statistics](ui::Form& form) -> ui::Control& {
    click(statistics(form).Check12);
    return statistics(form).Command5;
  };
  const auto mercuryShift = [statistics](ui::Form& form) -> ui::Control& {
    type(statistics(form).Text24, "577,72");
    return statistics(form).Command5;
  };
  // What each press writes into a file that is not there: the shift of
  // experiment 2 alone; the fits of the series, 0.1·e degrees per century
  // in experiment e; Mercury's shift alone.
  const auto experimentTwoAlone = [onlyRow, shiftRows] {
    EXPECT_EQ(shiftRows("Plan1/Celvan1Ras.dat", 3, 9), onlyRow(9, 2, {2, 500000, 0, 0, 0, 0, 0}));
  };
  const auto fitsOfTheSeries = [shiftRows] {
    const std::vector<std::vector<double>> written = shiftRows("Plan1/Celvan1Ras.dat", 3, 9);
    ASSERT_EQ(written.size(), 9u);
    for (int e = 1; e <= 9; ++e) {
      SCOPED_TRACE(e);
      ASSERT_EQ(written[e - 1].size(), 7u);
      EXPECT_NEAR(written[e - 1][1], 360e6 * e, 1);
      EXPECT_EQ(std::vector<double>(written[e - 1].begin() + 2, written[e - 1].end()), std::vector<double>(5, 0));
    }
  };
  const auto mercuryAlone = [onlyRow, shiftRows] {
    EXPECT_EQ(shiftRows("JPL/CelvanNab.dat", 2, 11), onlyRow(11, 1, {1, 577720000, 0, 0, 0, 0, 0}));
  };
  // The way on of a shift file not read whole: the file deleted and read
  // again (not found), the same press writes it anew from the press alone.
  const auto deletedAndWrittenAnew = [this, statistics](const std::string& file, const std::string& shown,
                                                        const std::function<void()>& written) {
    return [this, statistics, file, shown, written](ui::Form& form) {
      std::filesystem::remove(programFile(file));
      click(statistics(form).Command4);
      ASSERT_EQ(boxes.count(), 1);
      EXPECT_EQ(boxes.last().text, "Не могу найти файл\r\n" + shown);
      boxes.clear();
      click(statistics(form).Command5);
      EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
      written();
    };
  };
  // Plan 2's model shifts read with the series of plan 1's runs there, which
  // the batch takes its shifts from.
  const auto planTwoReadWithSeries = [this, planTwoRead]() -> ui::Form& {
    ui::Form& form = planTwoRead();
    writeSeriesOfPlanRuns(1, 1);
    return form;
  };
  std::string planFileWritten;
  const Row rows[] = {
      {"the statistics window's model shifts, after another plan's, their file cut short", planTwoRead,
       planOneShiftsCutAfterRowFour, shiftOfExperimentTwo, "Plan1/Celvan1Ras.dat",
       shiftFileNotReadWhole("\\Plan1\\Celvan1Ras.dat", "прочитано строк экспериментов: 4 из 6"),
       deletedAndWrittenAnew("Plan1/Celvan1Ras.dat", "\\Plan1\\Celvan1Ras.dat", experimentTwoAlone)},
      // The shifts of "все из плана" are the fits of the series.
      {"the statistics window's batch, after another plan's, its file cut short", planTwoReadWithSeries,
       planOneShiftsCutAfterRowFour, batch, "Plan1/Celvan1Ras.dat",
       shiftFileNotReadWhole("\\Plan1\\Celvan1Ras.dat", "прочитано строк экспериментов: 4 из 6"),
       deletedAndWrittenAnew("Plan1/Celvan1Ras.dat", "\\Plan1\\Celvan1Ras.dat", fitsOfTheSeries)},
      {"the statistics window's observed shifts, after another folder's, their file cut short", serRead,
       [this, statistics](ui::Form& form) {
         writeLines("JPL/CelvanNab.dat", firstLines(observedShiftLines("JPL", 10000000), 6));
         click(statistics(form).Option14);
         click(statistics(form).Command4);
       },
       mercuryShift, "JPL/CelvanNab.dat",
       shiftFileNotReadWhole("\\JPL\\CelvanNab.dat", "прочитано строк планет: 4 из 11"),
       deletedAndWrittenAnew("JPL/CelvanNab.dat", "\\JPL\\CelvanNab.dat", mercuryAlone)},
      {"the statistics window's model shifts, after another plan's, their file missing", planTwoRead,
       planOneShiftsMissing, shiftOfExperimentTwo, "Plan1/Celvan1Ras.dat", "", {},
       [this, experimentTwoAlone] {
         experimentTwoAlone();
         EXPECT_EQ(readLines("Plan1/Celvan1Ras.dat").size(), 3u + 9 + 1 + 9);
       }},
      {"the statistics window's batch, after another plan's, its file missing", planTwoReadWithSeries,
       planOneShiftsMissing, batch, "Plan1/Celvan1Ras.dat", "", {}, fitsOfTheSeries},
      {"the statistics window's observed shifts, after another folder's, their file missing", serRead,
       [this, statistics](ui::Form& form) {
         std::filesystem::remove(programFile("JPL/CelvanNab.dat"));
         click(statistics(form).Option14);
         click(statistics(form).Command4);
       },
       mercuryShift, "JPL/CelvanNab.dat", "", {}, mercuryAlone},
      {"the weights of a plan file cut short after its factor rows, after another plan's",
       [this]() -> ui::Form& { return weightsOfPlanOne(); },
       [this](ui::Form& form) {
         writeLines("Plan2/CelvanPlan2.dat", firstLines(planFileLines(2, 5, "50"), 11));
         type(static_cast<Form19&>(form).Text7, "2");
         click(static_cast<Form19&>(form).Command4);
       },
       [](ui::Form& form) -> ui::Control& {
         type(static_cast<Form19&>(form).weightBox(1, 1), "75");
         return static_cast<Form19&>(form).Command5;
       },
       "Plan2/CelvanPlan2.dat",
       "Файл \\Plan2\\CelvanPlan2.dat прочитан не весь: прочитано строк: 11 из 20.\r\nВесовые коэффициенты в него "
       "не записаны, файл оставлен как есть.\r\nИсправьте его или запишите заново кнопкой \"Сохранить\" формы 15 с "
       "номером плана 2, затем снова \"Сохранить\" здесь.",
       [this](ui::Form& form) {
         Form15& plan = openOptimisationWindow();
         type(plan.Text4, "2");
         click(plan.Command12);
         click(static_cast<Form19&>(form).Command5);
         EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
         const std::vector<std::string> lines = readLines("Plan2/CelvanPlan2.dat");
         ASSERT_EQ(lines.size(), 20u);
         EXPECT_EQ(lines[10].substr(0, 4), " 75 ");
       }},
      {"the plan window's plan-experiment file, after another's, cut short",
       [this]() -> ui::Form& {
         std::filesystem::create_directories(programFile("Obs/Plan1"));
         Form10& observations = form10();
         observations.Show();
         click(observations.Option2);
         type(observations.Text1, "4");
         click(observations.Option9[1]);
         Form13& plan = form13();
         type(plan.Text27, "1");
         click(plan.Command2);
         click(plan.Option1);
         click(plan.Command1);
         return plan;
       },
       [this, &planFileWritten](ui::Form& form) {
         Form13& plan = static_cast<Form13&>(form);
         type(plan.Text27, "2");
         click(plan.Command2);
         planFileWritten = fileBytes("Obs/Plan1/GREN4_100_2.dat");
         writeLines("Obs/Plan1/GREN4_100_2.dat", firstLines(readLines("Obs/Plan1/GREN4_100_2.dat"), 5));
         click(plan.Command1);
       },
       [](ui::Form& form) -> ui::Control& { return static_cast<Form13&>(form).Command2; },
       "Obs/Plan1/GREN4_100_2.dat", "", {},
       [this, &planFileWritten] { EXPECT_EQ(fileBytes("Obs/Plan1/GREN4_100_2.dat"), planFileWritten); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ui::Form& form = row.readAnother();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    row.failToReadItsOwn(form);
    ASSERT_EQ(boxes.count(), 1) << "the read of the file written fails";
    boxes.clear();
    ui::Control& write = row.press(form);
    const std::string bytes = programFileExists(row.file) ? fileBytes(row.file) : "";
    const StateBeforePress before({&form});
    click(write);
    if (!row.refusal.empty()) {
      ASSERT_EQ(boxes.count(), 1);
      EXPECT_EQ(boxes.last().text, row.refusal);
      EXPECT_EQ(before.changed(), "");
      EXPECT_EQ(fileBytes(row.file), bytes);
      boxes.clear();
      if (row.wayOn) row.wayOn(form);
    } else {
      EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
      row.written();
    }
    boxes.clear();
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    form1().Show();
  }
}

// The weights saved into a plan file that is there and reads whole, while
// another plan's file is the one read last: the file keeps its own title,
// kind and factor rows, and takes the weights typed.
TEST_F(LoadStates, TheWeightsGoIntoAPlanFileWithItsOwnLevels) {
  Form19& weights = weightsOfPlanOne();
  const std::vector<std::string> planTwo = planFileLines(2, 5, "50");
  writeLines("Plan2/CelvanPlan2.dat", planTwo);
  type(weights.Text7, "2");
  type(weights.weightBox(1, 1), "75");
  click(weights.Command5);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
  const std::vector<std::string> lines = readLines("Plan2/CelvanPlan2.dat");
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], planTwo[0]);
  EXPECT_EQ(lines[1], planTwo[1]);
  for (int i = 2; i <= 8; ++i)
    EXPECT_EQ(form6test::numbersOfLine(lines[i]), form6test::numbersOfLine(planTwo[i])) << "factor " << i - 1;
  EXPECT_EQ(lines[10].substr(0, 4), " 75 ");
}

}  // namespace
