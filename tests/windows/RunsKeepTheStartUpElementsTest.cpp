// The runs of the model, observation and eclipse windows take the elements
// of a theory for their own computations (the turns of a model run's
// records, an imitator's positions, an epoch of the reduction, a pass of
// the eclipse window) and leave the start-up window's element tables as they
// found them, however the run ends. So "К моделированию" after any of them
// hands the model window the start-up window's own elements, and the same
// model run writes the same series as in a freshly started program.
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/Clock.h"
#include "core/state/SharedState.h"
#include "core/theory/Theory.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "setup/Form1.h"
#include "tools/Form16.h"
#include "windows/support/ChangedElementTables.h"
#include "windows/support/WindowTest.h"

namespace {

void click(ui::Control& control) { ui::clickAsUser(control); }
void type(ui::TextBox& box, const std::string& text) { ui::typeAsUser(box, text); }

// The model window as "К моделированию" opens it, set to write the series of
// a run from the start date of the initial data (1801) to the end of
// endYear; "Начать" is left to the caller.
Form2& modelWindowWithSeriesTo(const char* endYear) {
  click(form1().Command1);
  Form2& form = form2();
  form.Show();
  type(form.Text40, endYear);
  click(form.Check20);  // "Записать параметры орбиты в файл"
  return form;
}

// A click that starts a run loop, with an action done once during the run,
// at the first event pass at which the run's date (what day() reads) lies
// `days` past the date of its first event pass.
void clickAndActAfterDays(ui::CommandButton& start, double (*day)(), double days,
                          const std::function<void()>& action) {
  double firstDay = 0;
  bool done = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (firstDay == 0) firstDay = day();
    if (done || day() - firstDay < days) return;
    done = true;
    action();
  });
  watch.start(0);
  click(start);
}

double modelDay() { return Main.ElapsedTime / Main.SecondsPerDay; }
double eclipseDay() { return Main.JDut; }

// "Начать" on the model window, and the action once the model date is 300
// days on: after Mercury's first records (the first comes at 241 days).
void startAndAfter300Days(Form2& form, const std::function<void()>& action) {
  clickAndActAfterDays(form.Command1, modelDay, 300, action);
}

// A run of a window as a user makes it. The masses that an imitator run puts
// in force stay in force after it on purpose; the run to compare with gets
// them in its fresh program too, so that only the elements can tell the two
// apart.
struct WindowRun {
  const char* name;
  std::function<void()> run;
  void (*massesLeftInForce)() = nullptr;
  const char* message = nullptr;  // the message box the run ends with
};

const std::vector<WindowRun> kWindowRuns = {
    {"ModelRun", [] { click(modelWindowWithSeriesTo("1801").Command1); }},
    {"JPL0ImitatorRun",
     [] {
       Form2& form = modelWindowWithSeriesTo("1801");
       click(form.Option4);  // "имитатор", with "JPL0" preselected
       click(form.Command1);
     },
     SetMassesDE405},
    {"New0ImitatorRun",
     [] {
       Form2& form = modelWindowWithSeriesTo("1801");
       click(form.Option4);
       click(form.Option5);  // "New0"
       click(form.Command1);
     },
     SetMassesNew0},
    {"ModelRunStopped",
     [] {
       Form2& form = modelWindowWithSeriesTo("1801");
       startAndAfter300Days(form, [&form] { click(form.Command4); });  // "Остановить"
     }},
    {"ModelRunEndedByAnError",
     [] {
       Form2& form = modelWindowWithSeriesTo("1801");
       // No end year, and steps of some 300 000 years: the date soon leaves
       // the calendar, which ends the run by its error.
       startAndAfter300Days(form, [&form] {
         click(form.Check14);
         type(form.Text38, "10000000000000");
       });
     },
     nullptr, "Ошибка решения уравнений"},
    {"ObservationRun",
     [] {
       Form10& form = form10();
       form.Show();
       click(form.Option2);     // "Obs"
       type(form.Text1, "4");   // Mars
       click(form.Option9[1]);  // GREN
       type(form.Text65, "2004");
       click(form.Command1);
     },
     nullptr, "Пропущено строк в файле наблюдений (пустых, коротких или с неизвестным месяцем): 1"},
    {"EclipseDay",
     [] {
       Form16& form = form16();
       form.Show();
       click(form.Option9[2]);  // the theory JPL0
       type(form.Text26, "0,01");
       clickAndActAfterDays(form.Command1, eclipseDay, 1, [&form] { click(form.Command4); });  // "Остановить"
     }},
};

class RunsKeepTheStartUpElements : public WindowTest {
 protected:
  void SetUp() override {
    useTemporaryProgramFolder({"Dat", "Obs", "JPL", "NEW"});
    addPlanFolders(0);
    const std::filesystem::path fixtures(CELVAN_FIXTURES_DIR);
    std::filesystem::copy_file(fixtures / ".." / ".." / "data" / "Dat" / "dL1.dat", programFile("Dat/dL1.dat"));
    std::filesystem::copy_file(fixtures / "observations" / "GREN4_G_100.txt", programFile("Obs/GREN4_G_100.txt"));
    previousSleep_ = setSleepHandler([](int) {});
  }

  void TearDown() override {
    setSleepHandler(previousSleep_);
    WindowTest::TearDown();
  }

  // The program as a user starts it: no window of an earlier use, the
  // shared state of a fresh start, the start-up window shown.
  static void startProgram() {
    ui::unloadAllForms();
    resetSharedState();
    form1().Show();
  }

  // "Закрыть форму" on the model window when it is open, then a model run to
  // the end of 1805 opened by "К моделированию": Mercury's series without
  // its title, which holds the day of the run. Its search windows lie about
  // the elements handed over, and within these years a passage near their
  // edge shows elements other than the start-up window's.
  std::string seriesOfTheModelRun() {
    if (ui::isFormLoaded<Form2>()) click(form2().Command8);
    click(modelWindowWithSeriesTo("1805").Command1);
    const std::string series = fileBytes("Plan0/Txt1/Celvan1Ras1.txt");
    return series.substr(series.find("\r\n"));
  }

  std::function<void(int)> previousSleep_;
};

TEST_F(RunsKeepTheStartUpElements, EachRunLeavesTheElementTablesAndTheNextModelRunAsInAFreshProgram) {
  for (const WindowRun& window : kWindowRuns) {
    SCOPED_TRACE(window.name);
    startProgram();
    if (window.massesLeftInForce) window.massesLeftInForce();
    const std::string freshSeries = seriesOfTheModelRun();

    startProgram();
    boxes.clear();
    // Braces, not make_unique: clang 14 (the sanitizer build) cannot build an
    // aggregate from parentheses.
    const auto before = std::unique_ptr<MainModule>(new MainModule{Main});
    window.run();
    EXPECT_EQ(changedElementTables(*before, Main), "");
    if (window.message) {
      ASSERT_GE(boxes.count(), 1);
      EXPECT_EQ(boxes.last().text, window.message);
    } else {
      EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
    }
    EXPECT_EQ(seriesOfTheModelRun(), freshSeries);
  }
}

}  // namespace
