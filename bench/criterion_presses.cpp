// The presses that compute a plan's criterion and draw it, made through
// the windows as a user makes them, in a program folder of their own:
//   optimisationCriterion  "4-2- Рассчитать критерий оптимизации по данным"
//                          of the optimisation window, the test option and
//                          the kind "Y", over its plan of X1 and X2
//   designerCriterion      "Выполнить эксперименты и рассчитать критерий"
//                          of the plan designer, the standard test over its
//                          default plan
// Each press is timed alone: the events it leaves (the painting of the
// picture) are handled outside the time, as they are long before the next
// press of a user. The counter peakMiB is how far the presses raised the
// peak resident memory of the process above where it stood before the
// first of them; it means that only with one benchmark per process
// (--benchmark_filter=optimisationCriterion, or designerCriterion).
#include <sys/resource.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench/WindowRun.h"
#include "core/stat/Stat.h"
#include "statistics/Form15.h"
#include "statistics/Form18.h"
#include "ui/UserActions.h"

namespace {

double peakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // ru_maxrss is in KiB
}

// The peak before the first press of the process; below 0 before it.
double peakBeforeTheFirstPress = -1;

// The button pressed once per iteration, the events of each press handled
// outside the time.
void timePresses(benchmark::State& state, ui::CommandButton& button) {
  QApplication::processEvents();
  if (peakBeforeTheFirstPress < 0) peakBeforeTheFirstPress = peakResidentMiB();
  for (auto _ : state) {
    ui::clickAsUser(button);
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["peakMiB"] = peakResidentMiB() - peakBeforeTheFirstPress;
}

void optimisationCriterion(benchmark::State& state) {
  Form15& form = form15();
  form.Show();
  ui::clickAsUser(form.Option1);  // "Orto"
  for (int i = 1; i <= 7; ++i)
    if ((form.Check3[i].Value() == 1) != (i <= 2)) ui::clickAsUser(form.Check3[i]);
  ui::clickAsUser(form.Command5);  // "1-Создать план"
  ui::clickAsUser(form.Option5);   // the test
  ui::clickAsUser(form.Option18);  // "Y"
  timePresses(state, form.Command10);
  ui::unloadAllForms();
  ui::destroyUnloadedForms();
}
BENCHMARK(optimisationCriterion)->Unit(benchmark::kMillisecond);

void designerCriterion(benchmark::State& state) {
  Form18& form = form18();
  form.Show();
  ui::clickAsUser(form.Command14);  // "Создать план"
  const char* zeroLevels[] = {"1", "-0,5", "2", "0"};
  const char* intervals[] = {"0,5", "2", "1", "3"};
  for (int i = 1; i <= 4; ++i) {
    ui::typeAsUser(form.Text1[i], zeroLevels[i - 1]);
    ui::typeAsUser(form.Text2[i], intervals[i - 1]);
  }
  timePresses(state, form.Command4);
  ui::unloadAllForms();
  ui::destroyUnloadedForms();
}
BENCHMARK(designerCriterion)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  bench::WindowRun run(argc, argv, {});
  fillDesignColumns();  // the plan windows build their default plans at their load
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  run.printMessageBoxes();
  return 0;
}
