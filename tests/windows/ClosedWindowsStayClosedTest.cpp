// A window closed by its title bar stays closed when another window's press
// needs one of its values: the press gives the same messages, leaves the
// same shared state and writes the same files as with that window open.
// Loaded again hidden, the window's load would set up anew what it owns:
// the start-up window the whole model (masses, system velocity, initial
// data), a plan window its default plan over the plan in force, the model
// window its run options.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/state/SharedState.h"
#include "model/Form2.h"
#include "model/Form23.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "setup/Form1.h"
#include "setup/Form4.h"
#include "statistics/Form15.h"
#include "windows/support/WindowTest.h"

namespace {

void click(ui::Control& control) { ui::clickAsUser(control); }
void type(ui::TextBox& box, const std::string& text) { ui::typeAsUser(box, text); }

// The system velocity of 7,13 km/s along X, set on form 4.
void setSystemVelocity() {
  click(form1().Command10);  // "Скорость системы* "
  type(form4().Text1, "7,13");
  click(form4().Command1);  // "Задать скорость системе"
}

// "К моделированию", set for a run by hand with the speed of gravity 2,07 c
// to the end of 1802 that writes its orbit series; "Начать" is the press.
void openModelWindowForARun() {
  click(form1().Command1);
  Form2& form = form2();
  click(form.Check13);  // "Vgr=Vsv *"
  type(form.Text35, "2,07");
  type(form.Text40, "1802");
  click(form.Check20);  // "Записать параметры орбиты в файл"
}

// The plan of the observation window in force: "К наблюдениям" opens it
// with its plan window, which makes its plan.
void openObservationWindow() { click(form1().Command20); }

// The optimisation plan window opened from the model window.
void openOptimisationPlanWindow() { click(form2().Command10); }  // "К плану"

struct Case {
  const char* name;
  std::function<void()> prepare;      // the windows opened and set
  std::function<ui::Form&()> closed;  // the window then closed by its title bar
  bool (*isLoaded)();
  std::function<void()> press;  // the presses of other windows
  const char* series;           // the series file the press writes, or nullptr
};

const Case kCases[] = {
    {"the start-up window under a model run with a system velocity",
     [] {
       openModelWindowForARun();
       setSystemVelocity();
     },
     []() -> ui::Form& { return form1(); }, ui::isFormLoaded<Form1>,
     [] {
       click(form2().Command1);  // "Начать"
       click(form4().Command1);  // "Задать скорость системе" again
     },
     "Plan0/Txt1/Celvan1Ras1.txt"},
    {"the optimisation plan window under a run by hand into its plan's folder",
     [] {
       openModelWindowForARun();
       openOptimisationPlanWindow();
       click(form15().Command12);  // "Сохранить": plan 1, whose folder the next run writes into
     },
     []() -> ui::Form& { return form15(); }, ui::isFormLoaded<Form15>,
     [] {
       openObservationWindow();  // another window's plan in force
       click(form2().Command1);
     },
     "Plan1/Txt1/Celvan1Ras1.txt"},
    {"the observation plan window under the choices of the planets' orbits", [] { openObservationWindow(); },
     []() -> ui::Form& { return form13(); }, ui::isFormLoaded<Form13>,
     [] {
       click(form1().Command1);
       openOptimisationPlanWindow();  // another window's plan in force
       click(form10().Option10);      // "План"
       click(form10().Option12);      // "Ser0"
     },
     nullptr},
    {"the model window under its options window",
     [] {
       click(form1().Command1);
       click(form2().Command9);   // "Дополнительные параметры"
       click(form23().Option10);  // the retardation variant DX2
       click(form23().Command1);
     },
     []() -> ui::Form& { return form2(); }, ui::isFormLoaded<Form2>,
     [] {
       click(form23().Option2);  // a law of gravity pressure, which needs a finite speed
       click(form23().Command1);
     },
     nullptr},
};

class ClosedWindowsStayClosed : public WindowTest {
 protected:
  void SetUp() override {
    useTemporaryProgramFolder({"Dat", "Obs", "JPL", "NEW"});
    addPlanFolders(1);
    // The planets' perturbation coefficients that the observation window's
    // companions read as they load.
    std::filesystem::copy_file(std::filesystem::path(CELVAN_FIXTURES_DIR) / ".." / ".." / "data" / "Dat" / "dL1.dat",
                               programFile("Dat/dL1.dat"));
  }

  // What a press leaves: its messages, the shared state and the series it
  // wrote, without the series' title, which holds the day of the run.
  struct Outcome {
    std::vector<std::string> messages;
    std::unique_ptr<MainModule> main;
    std::unique_ptr<StatModule> stat;
    std::string series;
  };

  Outcome pressWith(const Case& c, bool windowClosed) {
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    resetSharedState();
    std::filesystem::remove_all(programFile("Plan0"));
    std::filesystem::remove_all(programFile("Plan1"));
    addPlanFolders(1);
    form1().Show();
    c.prepare();
    if (windowClosed) ui::closeAsUser(c.closed());
    boxes.clear();
    c.press();
    Outcome outcome;
    for (const auto& box : boxes.boxes()) outcome.messages.push_back(box.text);
    // Braces, not make_unique: clang 14 (the sanitizer build) cannot build an
    // aggregate from parentheses.
    outcome.main = std::unique_ptr<MainModule>(new MainModule{Main});
    outcome.main->StartTimer = 0;  // the clock's time as the run started
    outcome.stat = std::unique_ptr<StatModule>(new StatModule{Stat});
    if (c.series != nullptr) {
      const std::string series = fileBytes(c.series);
      EXPECT_FALSE(series.empty()) << c.series;
      outcome.series = series.substr(series.find("\r\n") + 1);
    }
    return outcome;
  }
};

TEST_F(ClosedWindowsStayClosed, ThePressesOfOtherWindowsDoAsWithTheWindowOpen) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome open = pressWith(c, false);
    const Outcome closed = pressWith(c, true);
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(closed.messages, open.messages);
    EXPECT_TRUE(*closed.main == *open.main);
    EXPECT_TRUE(*closed.stat == *open.stat);
    EXPECT_EQ(closed.series, open.series);
  }
}

}  // namespace
