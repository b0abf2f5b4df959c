/*
 * Builds the between::Step values: each is a name, a lambda that works other windows only through
 * user clicks, typing and ticks, and the form numbers it touches. stepsOfOtherWindows builds all
 * ten steps afresh and drops those that touch the tested window. layFilesForSteps must run first,
 * into the test's program folder, because the steps read the folders and fixture files it lays.
 * Each lambda fetches its windows anew, so a step works whether or not they were already open.
 */
#include "windows/support/StepsBetween.h"

#include <algorithm>
#include <string>

#include "core/runtime/NumberText.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "setup/Form1.h"
#include "setup/Form20.h"
#include "setup/Form24.h"
#include "statistics/Form15.h"
#include "statistics/Form18.h"
#include "ui/UserActions.h"

namespace between {
namespace {

void click(ui::Control& control) { ui::clickAsUser(control); }
void type(ui::TextBox& box, const std::string& text) { ui::typeAsUser(box, text); }
void tick(ui::CheckBox& box, bool ticked) {
  // Clicks only on a mismatch, so a Check20 left ticked by an earlier step is cleared when
  // withItsSeries is false.
  if ((box.Value() == 1) != ticked) click(box);
}

// The experiment number of the series a model run by hand writes: no
// plan of the tests has so many experiments.
constexpr const char* kSeriesNumber = "77";
// Used both as the object number typed into forms 24 and 10 and in the name of the second copy of
// the Mars file.
constexpr int kJupiter = 5;

// Form 2 opened from form 1 and set for a short run over Venus, its
// series written or not, then started.
void runTheModelOverVenus(bool withItsSeries) {
  Form1& startUp = form1();
  // CInt reads form 1's year box; with 1850 there, the run goes to 1854.
  const int endYear = CInt(startUp.Text34.Text()) + 4;
  click(startUp.Command1);  // "К моделированию"
  Form2& model = form2();
  type(model.Text38, "86400");
  type(model.Text37, "10");
  tick(model.Check14, true);
  type(model.Text40, std::to_string(endYear));
  tick(model.Check4, true);
  type(model.Text13, "2");
  // Set either way, so a tick from an earlier run does not carry over; the series number is typed
  // only when the box is ticked.
  tick(model.Check20, withItsSeries);
  if (withItsSeries) type(model.Text8, kSeriesNumber);
  click(model.Command1);  // "Начать"
}

void copyIfMissing(const std::filesystem::path& from, const std::filesystem::path& to) {
  // The copy happens only when the target is absent, so a file already laid or changed by the test
  // is left alone.
  if (!std::filesystem::exists(to)) std::filesystem::copy_file(from, to);
}

// Form 10 shown as "К наблюдениям" shows it (which opens form 13 under
// it), unless it is open already.
Form10& observationWindow() {
  // Form 1's Command20 is clicked only when form 10 is not loaded, because that click also opens
  // form 13. A loaded form 10 is just shown again.
  if (!ui::isFormLoaded<Form10>()) click(form1().Command20);
  Form10& form = form10();
  form.Show();
  return form;
}

}  // namespace

void layFilesForSteps(const std::filesystem::path& programFolder) {
  namespace fs = std::filesystem;
  for (const char* sub : {"Dat", "Arhiv", "JPL", "NEW", "Ser", "Obs"}) fs::create_directories(programFolder / sub);
  // Plan0, Plan1 and Plan2 each get Txt1 to Txt11, which makes 33 folders.
  for (int plan = 0; plan <= 2; ++plan)
    for (int body = 1; body <= 11; ++body)
      fs::create_directories(programFolder / ("Plan" + std::to_string(plan)) / ("Txt" + std::to_string(body)));
  const fs::path fixtures(CELVAN_FIXTURES_DIR);
  copyIfMissing(fixtures / "de405" / "JPL" / "ascp2000.405", programFolder / "JPL" / "ascp2000.405");
  copyIfMissing(fixtures / ".." / ".." / "data" / "Dat" / "dL1.dat", programFolder / "Dat" / "dL1.dat");
  const fs::path mars = fixtures / "observations" / "GREN4_G_100.txt";
  copyIfMissing(mars, programFolder / "Obs" / "GREN4_G_100.txt");
  // The Mars records are copied again as GREN5_G_100.txt, which the Jupiter observation run reads.
  copyIfMissing(mars, programFolder / "Obs" / ("GREN" + std::to_string(kJupiter) + "_G_100.txt"));
}

Step modelRunByHand() {
  return {"a model run of Venus by hand (form 2)", [] { runTheModelOverVenus(false); }, {2}};
}

Step modelRunWithItsSeries() {
  return {"a model run of Venus with its series (form 2)", [] { runTheModelOverVenus(true); }, {2}};
}

Step startUpParametersLoaded() {
  return {"\"Загрузить параметры на\" 1850 (form 1)",
          [] {
            Form1& form = form1();
            type(form.Text34, "1850");
            click(form.Command3);
          },
          {1}};
}

Step weightsWindowOpened() {
  return {"form 19 opened (from form 15)",
          [] {
            Form15& plan = form15();
            plan.Show();
            click(plan.Command6);  // "Весовые коэффициенты и данные моделирования *"
          },
          {19, 15}};
}

Step ephemerisOfJupiter() {
  return {"the DE405 coordinates of Jupiter on 1.1.2000 (form 24)",
          [] {
            click(form1().Command26);  // "JPL (DE405)*"
            Form24& form = form24();
            type(form.Text9, "2000");
            type(form.Text8, "1");
            type(form.Text7, "1,5");
            type(form.Text11, std::to_string(kJupiter));
            click(form.Command1);
          },
          {24}};
}

Step planBuiltOn(int form) {
  switch (form) {
    case 13:
      return {"form 13's plan built",
              [] {
                // Form 10 is opened first, as the header says form 13's plan step needs.
                observationWindow();
                Form13& plan = form13();
                plan.Show();
                click(plan.Command4);  // "Создать план"
              },
              {13, 10}};
    case 15:
      return {"form 15's plan built",
              [] {
                Form15& plan = form15();
                plan.Show();
                click(plan.Command5);  // "1-Создать план"
              },
              {15}};
    // Any number other than 13 or 15 gives form 18's step.
    default:
      return {"form 18's plan built",
              [] {
                click(form1().Command21);   // "Планы*"
                click(form18().Command14);  // "Создать план"
              },
              {18}};
  }
}

Step observationRunOnJupiter() {
  return {"an observation run over Jupiter (form 10)",
          [] {
            Form10& form = observationWindow();
            click(form.Option2);  // "Obs"
            type(form.Text1, std::to_string(kJupiter));
            click(form.Option9[0]);  // no observatory, then GREN: its file opened afresh
            click(form.Option9[1]);
            type(form.Text65, "2004");
            tick(form.Check4, true);  // "без анимации"
            click(form.Command1);     // "Начать"
          },
          {10, 13}};
}

Step moonAndEarthSetForm20() {
  return {"the Moon and the Earth set for 1.1.1990 by New0 (form 20)",
          [] {
            click(form1().Command25);  // "Bary - Geo*"
            Form20& form = form20();
            click(form.Option7);  // "New0 (JD)"
            type(form.Text34, "1990");
            type(form.Text33, "1");
            type(form.Text32, "1,5");
            click(form.Command6);  // "Задать координаты и скорости Луны и Земли"
          },
          {20}};
}

std::vector<Step> stepsOfOtherWindows(int ownForm) {
  std::vector<Step> all = {modelRunByHand(),       modelRunWithItsSeries(), startUpParametersLoaded(),
                           weightsWindowOpened(),  ephemerisOfJupiter(),    planBuiltOn(13),
                           planBuiltOn(15),        planBuiltOn(18),         observationRunOnJupiter(),
                           moonAndEarthSetForm20()};
  // A step is dropped when ownForm appears anywhere in its windows, not only in first place. For
  // example, stepsOfOtherWindows(13) drops planBuiltOn(13) ({13, 10}) and observationRunOnJupiter
  // ({10, 13}), leaving eight steps.
  std::erase_if(all, [ownForm](const Step& step) {
    return std::find(step.windows.begin(), step.windows.end(), ownForm) != step.windows.end();
  });
  return all;
}

}  // namespace between
