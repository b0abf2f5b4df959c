#pragma once
// Other windows' steps that a user may make between a window's own step
// and its later press, each made as the user makes it, through the
// windows' controls. They write the shared values that the windows' work is
// described by: the object, the plan number, the series' count and start,
// the sample's kind, the bodies' states, the dates, the plan in force.
//
// A table test makes a window's press once right after the window's own
// step and once with one of these between, and asks for the same result
// and files, or a refusal that changes nothing:
//
//   between::layFilesForSteps(folder_);      // after useTemporaryProgramFolder
//   for (const between::Step& step : between::stepsOfOtherWindows(6)) {
//     SCOPED_TRACE(step.name);
//     ... the window's own step ...; step.make(); ... the press ...
//   }
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace between {

struct Step {
  std::string name;
  std::function<void()> make;
  // The window the step is made on, and the others it opens on its way
  // (their numbers): a table leaves out the steps of the window it tests.
  std::vector<int> windows;
};

// The folders and files the steps read, laid into the test's program
// folder: Dat, Arhiv, JPL with the DE405 excerpt around J2000, NEW, Ser,
// Obs with the observations of Mars (and the same records as those of
// Jupiter, object 5), Plan0..Plan2 with Txt1..Txt11. Files already there
// are left as they are.
void layFilesForSteps(const std::filesystem::path& programFolder);

// Form 2 opened from form 1 ("К моделированию"), Venus followed with a
// step of a day, 10 steps a pass, to four years after form 1's date,
// "Начать": the run ends by itself. By hand it writes no series; with its
// series it writes the orbit parameters of Venus as experiment 77 (of no
// plan's numbers).
Step modelRunByHand();
Step modelRunWithItsSeries();
// Form 1's "Загрузить параметры на" 1850.
Step startUpParametersLoaded();
// Form 19 opened from form 15 ("Весовые коэффициенты и данные
// моделирования *"): its load makes a plan number of 0 into 1. Form 15 is
// opened for it when it is not (its opening puts its plan in force).
Step weightsWindowOpened();
// Form 24 opened from form 1 ("JPL (DE405)*"): the DE405 coordinates of
// Jupiter (object 5) on 1.1.2000.
Step ephemerisOfJupiter();
// A plan built on form 13 ("Создать план", form 10 opened for it from
// form 1 when it is not), form 15 ("1-Создать план") or form 18 ("Создать
// план", opened from form 1's "Планы*").
Step planBuiltOn(int form);
// Form 10 (opened from form 1's "К наблюдениям" when it is not): "Obs",
// object 5 (Jupiter, over the records of the Mars file), GREN, "до" 2004,
// "без анимации", "Начать": the run ends by itself.
Step observationRunOnJupiter();
// Form 20 opened from form 1 ("Bary - Geo*"): "New0 (JD)" for 1.1.1990,
// "Задать координаты и скорости Луны и Земли".
Step moonAndEarthSetForm20();

// Every step above whose windows do not include `ownForm`: the steps of
// other windows for a table of that window's presses.
std::vector<Step> stepsOfOtherWindows(int ownForm);

}  // namespace between
