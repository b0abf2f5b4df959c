// Runs whose output files and end states are compared byte for byte before
// and after a change that must not change any result
// (scripts/compare-outputs.sh). Each run works in the program folder given
// (the script lays the data tree there) and leaves there the files it wrote,
// "state.hex" (the shared tables and values it ends with, every number as
// the 16 hex digits of its bits) and "messages.txt" (the message boxes it
// showed, answered "No"). The headless runs also write "passes.hex": the
// state vector at every output pass.
//
//   output_runs default <folder>       the model window's default run, 1801
//                                      to 2000, with the orbit records and
//                                      the coordinates written
//   output_runs w<0..3> <folder> [years]  workload W (the Sun and planets by
//                                      JPL0 at J2000, one-hour steps, no step
//                                      reduction), default 100 years: w0
//                                      Newtonian, w1..w3 retardation DX1..DX3
//   output_runs w2-law5 <folder> [years]  workload W with retardation DX2
//                                      under the Л-В law (k1 = k2 = 1, the
//                                      kinematics at every stage), as the
//                                      plans over the model run set it;
//                                      default 10 years
//   output_runs w2-law5-jerks, w2-law5-midstep, w1-law2-midstep <folder> [years]
//                                      the same with the rates taken from
//                                      jerks; with the kinematics moved to
//                                      the middle of the step instead of
//                                      recomputed at every stage; Weber's
//                                      law with DX1 and the kinematics so
//   output_runs observation <folder>   the observation window over the Mars
//                                      file (tests/fixtures/observations), the
//                                      trace, kept and rejected records and
//                                      the statistics written
//   output_runs observation-plan <folder>  a plan over the same file: the
//                                      template of Mars, an orthogonal plan
//                                      over the perihelion and the mean
//                                      longitude, its nine experiments run,
//                                      the regression, its optimum and
//                                      plots, the plan-experiment file
//                                      written and read back, the optimum
//                                      exported to the statistics window as
//                                      a point of the observed series
//                                      (tests/fixtures/observations), and
//                                      the test function over the plan;
//                                      "boxes.txt" keeps what the boxes of
//                                      the three windows show; the result
//                                      picture with the optimum and plots
//                                      ("optimum.png") and at the end
//                                      ("result.png") and the listing
//                                      ("listing.png") are kept
//   output_runs model-plan <folder>    the plan over the speed of gravity
//                                      along the README's first session
//                                      from its step 6, in a freshly
//                                      started program: the JPL0 imitator
//                                      run to 1901 and its fit written as the
//                                      observed shift, a plan over X1 and X4
//                                      saved with a weight for Mercury's
//                                      perihelion, its nine runs, the batch
//                                      fit of their series, the criterion
//                                      "Abs(dY)", the regression and the
//                                      optimum, then the same with "dY^2";
//                                      "boxes.txt" keeps what the plan and
//                                      statistics windows show, "plan.hex"
//                                      the criteria and coefficients, and
//                                      the plan picture of each criterion is
//                                      kept ("abs.png", "squared.png")
//   output_runs eclipse-theory <folder>, eclipse-de405 <folder>
//                                      a day of the eclipse window from its
//                                      defaults at a one-minute step, the
//                                      contact and equinox reports written
//   output_runs twobody <folder>       the two-body right-hand side with the
//                                      finite-speed interval open, 20 000 steps
//   output_runs orbitcheck <folder>    the start-up window's orbit check of
//                                      Mercury, 200 passes
#include <QApplication>
#include <QImage>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "bench/EclipseDayRun.h"
#include "core/runtime/MessageBoxRecorder.h"
#include "core/runtime/ProgramFolder.h"
#include "core/stat/Stat.h"
#include "core/state/SharedState.h"
#include "core/state/StartUpState.h"
#include "model/Form2.h"
#include "observations/Form10.h"
#include "observations/Form13.h"
#include "setup/Form1.h"
#include "statistics/Form15.h"
#include "statistics/Form19.h"
#include "statistics/Form6.h"
#include "tests/science/engine/SolarSystemSetup.h"
#include "tools/Form16.h"
#include "science/twobody/TwoBody.h"
#include "ui/Forms.h"
#include "ui/Runtime.h"
#include "ui/UserActions.h"

namespace {

namespace fs = std::filesystem;

fs::path fixturesFolder() { return CELVAN_FIXTURES_DIR; }

// An input file of the tests laid into the program folder with the time of
// its source, so that it does not count among the files the run wrote.
void copyInput(const fs::path& fixture, const fs::path& target) {
  const fs::path source = fixturesFolder() / fixture;
  fs::copy_file(source, target, fs::copy_options::overwrite_existing);
  fs::last_write_time(target, fs::last_write_time(source));
}

// Lines of names and the bits of the numbers they hold.
class HexWriter {
 public:
  explicit HexWriter(const fs::path& file) : out_(file, std::ios::binary) {}

  // Any table of doubles or a double: its bytes as 64-bit words.
  template <class T>
  void add(const char* name, const T& value) {
    static_assert(sizeof(T) % sizeof(double) == 0);
    out_ << name << ':';
    words(reinterpret_cast<const unsigned char*>(&value), sizeof(T) / sizeof(double));
    out_ << '\n';
  }
  void add(const char* name, int64_t value) { out_ << name << ": " << value << '\n'; }

  void line(const double* values, int count) {
    words(reinterpret_cast<const unsigned char*>(values), count);
    out_ << '\n';
  }

 private:
  void words(const unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      uint64_t bits;
      std::memcpy(&bits, bytes + i * sizeof(double), sizeof bits);
      char text[20];
      std::snprintf(text, sizeof text, " %016llx", static_cast<unsigned long long>(bits));
      out_ << text;
    }
  }
  std::ofstream out_;
};

// The shared values a run ends with.
void writeSharedState(const fs::path& folder) {
  HexWriter hex(folder / "state.hex");
  hex.add("X", Main.X);
  hex.add("Y", Main.Y);
  hex.add("Z", Main.Z);
  hex.add("VX", Main.VX);
  hex.add("VY", Main.VY);
  hex.add("VZ", Main.VZ);
  hex.add("X0", Main.X0);
  hex.add("Y0", Main.Y0);
  hex.add("Z0", Main.Z0);
  hex.add("VX0", Main.VX0);
  hex.add("VY0", Main.VY0);
  hex.add("VZ0", Main.VZ0);
  hex.add("StateVector", Main.StateVector);
  hex.add("StateDerivative", Main.StateDerivative);
  hex.add("LonL", Main.LonL);
  hex.add("LatB", Main.LatB);
  hex.add("RadiusVector", Main.RadiusVector);
  hex.add("AlfaP", Main.AlfaP);
  hex.add("AlfaU", Main.AlfaU);
  hex.add("AlfaL", Main.AlfaL);
  hex.add("Betta", Main.Betta);
  hex.add("Eks", Main.Eks);
  hex.add("Rsr", Main.Rsr);
  hex.add("Mass", Main.Mass);
  hex.add("PrecessionMatrix", Main.PrecessionMatrix);
  hex.add("JD", Main.JD);
  hex.add("JDut", Main.JDut);
  hex.add("ModelTime", Main.ModelTime);
  hex.add("ElapsedTime", Main.ElapsedTime);
  hex.add("TheoryT", Main.TheoryT);
  hex.add("GeneralPrecession", Main.GeneralPrecession);
  hex.add("AlfaPCurrent", Main.AlfaPCurrent);
  hex.add("AlfaUCurrent", Main.AlfaUCurrent);
  hex.add("BettaCurrent", Main.BettaCurrent);
  hex.add("EksCurrent", Main.EksCurrent);
  hex.add("Period", Main.Period);
  hex.add("Esys", Main.Esys);
  hex.add("MKDsys", Main.MKDsys);
  hex.add("Vpl", Main.Vpl);
  hex.add("Vsol", Main.Vsol);
  hex.add("HourAngle", Main.HourAngle);
  hex.add("LocalSiderealTime", Main.LocalSiderealTime);
  hex.add("Altitude", Main.Altitude);
  hex.add("RevolutionCount", int64_t{Main.RevolutionCount});
  hex.add("StepCounter", int64_t{Main.StepCounter});
}

void writeMessageBoxes(const fs::path& folder, const MessageBoxRecorder& boxes) {
  std::ofstream out(folder / "messages.txt", std::ios::binary);
  for (const MessageBoxRequest& box : boxes.boxes()) out << box.title << ": " << box.text << '\n';
}

// --- Runs through the windows ---

void defaultModelRun() {
  form1().Show();
  ui::clickAsUser(form1().Command1);
  Form2& form = form2();
  form.Show();
  ui::clickAsUser(form.Check20);
  ui::clickAsUser(form.Check2);
  ui::clickAsUser(form.Command1);
}

void observationRun(const fs::path& folder) {
  startWithStartUpState();
  fillDesignColumns();  // the plan window builds its default plan at its load
  copyInput(fs::path("observations") / "GREN4_G_100.txt", folder / "Obs" / "GREN4_G_100.txt");
  Form10& form = form10();
  form.Show();
  ui::clickAsUser(form.Option2);
  ui::typeAsUser(form.Text1, "4");
  ui::clickAsUser(form.Option9[1]);
  ui::typeAsUser(form.Text65, "2004");
  for (ui::CheckBox* box : {&form.Check13, &form.Check21, &form.Check22})
    if (box->Value() != 1) ui::clickAsUser(*box);
  ui::clickAsUser(form.Command1);
  ui::clickAsUser(form.Command15);
}

void setTicked(ui::CheckBox& box, bool ticked) {
  if ((box.Value() == 1) != ticked) ui::clickAsUser(box);
}

void savePicture(const ui::PictureBox& picture, const fs::path& file) {
  picture.image().save(QString::fromStdString(file.string()));
}

// What the plan over the observations leaves on its windows: the boxes the
// observation, plan and statistics windows show, one a line, and the
// result and listing pictures.
void writePlanWindows(const fs::path& folder) {
  std::ofstream out(folder / "boxes.txt", std::ios::binary);
  const auto write = [&out](const char* name, const std::string& text) { out << name << ": " << text << '\n'; };
  const Form10& observations = form10();
  for (const auto& [name, box] : {std::pair{"observation Text1", &observations.Text1}, {"observation Text2", &observations.Text2},
                                  {"observation Text3", &observations.Text3}, {"observation Text4", &observations.Text4},
                                  {"observation Text5", &observations.Text5}, {"observation Text26", &observations.Text26},
                                  {"observation Text27", &observations.Text27}, {"observation Text47", &observations.Text47},
                                  {"observation Text65", &observations.Text65}})
    write(name, box->Text());
  const Form13& plan = form13();
  for (int i = 1; i <= 9; ++i)
    write("plan row", plan.Text1[i].Text() + " | " + plan.Text2[i].Text() + " | " + plan.Text3[i].Text() + " | " +
                          plan.Text4[i].Text());
  write("plan caption", plan.Label20.Caption());
  write("plan perturbations", std::to_string(plan.Check2.Value()) + (plan.Check2.Enabled() ? " open" : " closed"));
  const Form6& statistics = form6();
  for (const auto& [name, box] : {std::pair{"statistics Text3", &statistics.Text3}, {"statistics Text4", &statistics.Text4},
                                  {"statistics Text6", &statistics.Text6}, {"statistics Text8", &statistics.Text8},
                                  {"statistics Text9", &statistics.Text9}, {"statistics Text15", &statistics.Text15},
                                  {"statistics Text16", &statistics.Text16}, {"statistics Text20", &statistics.Text20},
                                  {"statistics Text21", &statistics.Text21}, {"statistics Text22", &statistics.Text22},
                                  {"statistics Text28", &statistics.Text28}})
    write(name, box->Text());
  write("statistics choices", std::to_string(statistics.Option7.Value()) + std::to_string(statistics.Option17.Value()) +
                                  std::to_string(statistics.Option3[4].Value()));
  savePicture(observations.Picture4, folder / "result.png");
  savePicture(statistics.Picture1, folder / "listing.png");
}

void observationPlanRun(const fs::path& folder) {
  startWithStartUpState();
  fillDesignColumns();  // the plan window builds its default plan at its load
  copyInput(fs::path("observations") / "GREN4_G_100.txt", folder / "Obs" / "GREN4_G_100.txt");
  copyInput(fs::path("observations") / "Celvan4Nab.txt", folder / "Ser" / "Plan1" / "Celvan4Nab.txt");
  Form10& form = form10();
  form.Show();
  ui::clickAsUser(form.Option2);
  ui::typeAsUser(form.Text1, "4");
  ui::clickAsUser(form.Option9[1]);
  ui::clickAsUser(form.Option11);  // "JPL0", then the plan's own elements
  ui::clickAsUser(form.Option10);
  setTicked(form.Check4, true);    // "без анимации"
  setTicked(form.Check30, false);  // no sound at the end
  Form13& plan = form13();
  ui::clickAsUser(plan.Command1);  // the template of Mars at the file's start
  for (int i = 1; i <= 9; ++i) setTicked(plan.Check1[i], i == 4 || i == 7);
  ui::clickAsUser(plan.Command4);
  ui::typeAsUser(form.Text65, "2004");
  ui::typeAsUser(form.Text26, "1");
  ui::typeAsUser(form.Text27, "9");
  ui::clickAsUser(form.Command7);
  ui::clickAsUser(form.Command10);
  ui::clickAsUser(plan.Command3);
  ui::clickAsUser(form.Command12);
  savePicture(form.Picture4, folder / "optimum.png");
  ui::clickAsUser(plan.Command5);
  ui::clickAsUser(plan.Command2);
  ui::clickAsUser(plan.Option1);  // "файла"
  ui::clickAsUser(plan.Command1);
  ui::clickAsUser(plan.Command7);
  setTicked(form.Check8, true);  // "использовать тест"
  ui::clickAsUser(form.Command7);
  writePlanWindows(folder);
}

// What the plan over the speed of gravity leaves on its windows after a
// criterion: the factor rows, the criterion's boxes and the plan number of
// the plan window, the shift boxes of the statistics window, one a line;
// the criteria and coefficients as bits; the plan picture.
void writeModelPlanWindows(const fs::path& folder, const char* criterion) {
  std::ofstream out(folder / "boxes.txt", std::ios::binary | std::ios::app);
  const auto write = [&out, criterion](const std::string& name, const std::string& text) {
    out << criterion << " " << name << ": " << text << '\n';
  };
  const Form15& plan = form15();
  for (int i = 1; i <= 7; ++i)
    write("factor row " + std::to_string(i), plan.Text11[i].Text() + " | " + plan.Text12[i].Text() + " | " +
                                                 plan.Text13[i].Text() + " | " + plan.Text14[i].Text() + " | " +
                                                 plan.Text15[i].Text());
  for (const auto& [name, box] : {std::pair{"plan Text1", &plan.Text1}, {"plan Text2", &plan.Text2},
                                  {"plan Text4", &plan.Text4}, {"plan Text5", &plan.Text5}, {"plan Text6", &plan.Text6}})
    write(name, box->Text());
  const Form6& statistics = form6();
  for (const auto& [name, box] : {std::pair{"statistics Text10", &statistics.Text10},
                                  {"statistics Text24", &statistics.Text24}, {"statistics Text25", &statistics.Text25},
                                  {"statistics Text27", &statistics.Text27}, {"statistics Text28", &statistics.Text28}})
    write(name, box->Text());
  HexWriter hex(folder / (std::string(criterion) + ".hex"));
  hex.add("Criterion", Stat.Criterion);
  hex.add("RegressionCoefficients", Stat.RegressionCoefficients);
  hex.add("ZeroLevels", Stat.ZeroLevels);
  hex.add("VariationIntervals", Stat.VariationIntervals);
  savePicture(plan.Picture1, folder / (std::string(criterion) + ".png"));
}

// The README's first session from its step 6 on, through the windows'
// buttons as a user presses them.
void modelPlanRun(const fs::path& folder) {
  startWithStartUpState();
  fillDesignColumns();  // the plan window builds its default plan at its load
  ui::setWaveFilePlayer([](const std::string&) {});  // no sound at the plan's end
  form1().Show();
  ui::clickAsUser(form1().Command1);  // "К моделированию"
  Form2& model = form2();
  model.Show();
  // Step 6: the JPL0 imitator to 1901, its series written.
  ui::typeAsUser(model.Text40, "1901");
  ui::clickAsUser(model.Option4);
  setTicked(model.Check20, true);
  ui::clickAsUser(model.Command1);
  // Steps 7 and 8: its fit becomes the observed shift of "JPL".
  ui::clickAsUser(model.Command3);  // "К статистике"
  Form6& statistics = form6();
  ui::clickAsUser(statistics.Option7);
  ui::clickAsUser(statistics.Command6);
  ui::clickAsUser(statistics.Command9);
  ui::clickAsUser(statistics.Command4);
  ui::clickAsUser(statistics.Command5);
  // Steps 9 to 12: the plan over X1 and X4, its levels saved, the weight of
  // Mercury's perihelion, the plan loaded.
  ui::clickAsUser(statistics.Command16);  // "К плану"
  Form15& plan = form15();
  setTicked(plan.Check3[2], false);
  setTicked(plan.Check3[3], false);
  ui::clickAsUser(plan.Command5);
  ui::typeAsUser(plan.Text11[1], "10");
  ui::typeAsUser(plan.Text12[1], "5");
  ui::typeAsUser(plan.Text11[4], "2");
  ui::typeAsUser(plan.Text12[4], "1");
  ui::typeAsUser(plan.Text11[6], "1047,3486");
  ui::typeAsUser(plan.Text11[7], "408523,71");
  ui::clickAsUser(plan.Command12);
  ui::clickAsUser(plan.Command6);
  Form19& weights = form19();
  ui::clickAsUser(weights.Command4);
  ui::typeAsUser(weights.weightBox(1, 1), "100");
  ui::clickAsUser(weights.Command5);
  ui::clickAsUser(weights.Command3);
  ui::clickAsUser(plan.Command14);
  // Step 13: the nine runs.
  ui::clickAsUser(plan.Command8);
  // Step 14: the batch fit of their series.
  ui::clickAsUser(statistics.Option8);
  ui::typeAsUser(statistics.Text28, "1");
  ui::clickAsUser(statistics.Command4);
  setTicked(statistics.Check12, true);
  ui::clickAsUser(statistics.Command5);
  // Step 15: criterion, regression and optimum, by "Abs(dY)" and by "dY^2".
  ui::clickAsUser(plan.Command14);
  ui::clickAsUser(plan.Option11);
  ui::clickAsUser(plan.Command4);
  ui::clickAsUser(plan.Command10);
  ui::clickAsUser(plan.Command1);
  ui::clickAsUser(plan.Command7);
  writeModelPlanWindows(folder, "abs");
  ui::clickAsUser(plan.Command16);  // "Очистить"
  ui::clickAsUser(plan.Option20);
  ui::clickAsUser(plan.Command10);
  ui::clickAsUser(plan.Command1);
  ui::clickAsUser(plan.Command7);
  writeModelPlanWindows(folder, "squared");
}

// A day of the eclipse window at a one-minute step.
void eclipseDay(const fs::path& folder, bool de405) {
  startWithStartUpState();
  copyInput(fs::path("de405-2004-2006") / "JPL" / "ascp2000.405", folder / "JPL" / "ascp2000.405");
  Form16& form = form16();
  form.Show();
  ui::clickAsUser(form.Option9[de405 ? 3 : 2]);
  ui::typeAsUser(form.Text26, "0,000694444444444444");
  for (ui::CheckBox* box : {&form.Check13, &form.Check30})
    if (box->Value() != 1) ui::clickAsUser(*box);
  bench::runForADay(form, [&] { ui::clickAsUser(form.Command1); });
}

// "Проверить параметры орбиты" for Mercury, stopped at its first pass, then
// "сделать NC0 шагов" pass by pass.
void orbitCheck() {
  Form1& form = form1();
  form.Show();
  ui::clickAsUser(form.Option1[1]);
  QTimer::singleShot(0, [&form] { ui::clickAsUser(form.Command5); });
  ui::clickAsUser(form.Command13);
  for (int pass = 0; pass < 200; ++pass) ui::clickAsUser(form.Command7);
}

// --- Runs without a window ---

// How a W run under a law of gravity pressure takes the pair kinematics.
struct LawKinematics {
  bool everyStage = true;
  bool fromJerks = false;
};

void workloadW(const fs::path& folder, int retardation, double years, int law = 0, LawKinematics kinematics = {}) {
  solar::placePlanetsByJPL0();
  Main.StepDivisor = 1;
  if (retardation != 0) {
    Main.FiniteVgrFlag = 1;
    Main.kodDX = static_cast<int16_t>(retardation);
  }
  if (law != 0) {
    Main.kodPgr = static_cast<int16_t>(law);
    Main.kPgr1 = 1;
    Main.kPgr2 = 1;
    Main.EveryStageKinematicsFlag = kinematics.everyStage ? 1 : 0;
    Main.JerkKinematicsFlag = kinematics.fromJerks ? 1 : 0;
  }
  HexWriter passes(folder / "passes.hex");
  solar::Experiment experiment;
  experiment.start();
  experiment.runYears(years, 1000, [&] { passes.line(Main.StateVector.data(), 66); });
}

// A pulsar-like pair on an eccentric orbit with the interval of the finite
// speed of gravity open: drag, the analytical tangential force on both
// bodies and the retardation of the attracting body.
void twoBodyRun(const fs::path& folder) {
  startWithStartUpState();
  Main.gamma = 66.7259e-12;
  Main.Vgr = 299792458;
  Main.FiniteVgrFlag = 1;
  Main.kPgr1 = 1e9;
  Main.SelectedObject = 11;
  Main.SecondObject = 0;
  Main.Mass[11] = 2.8e30;
  Main.Mass[0] = 2.7e30;
  const double state[12] = {-9.6e8, 0, 0, 9.3e8, 0, 0, 0, -2.2e5, 0, 0, 2.27e5, 1e3};
  for (int j = 0; j < 12; ++j) Main.StateVector[j + 1] = state[j];
  const twobody::ForceOptions options{true, twobody::FtMode::Analytically, false, true, 0, 1e-12};
  HexWriter passes(folder / "passes.hex");
  for (int step = 1; step <= 20000; ++step) {
    twobody::rungeKuttaStep(2, options);
    if (step % 100 == 0) passes.line(Main.StateVector.data(), 13);
  }
}

int usage() {
  std::fprintf(stderr,
               "usage: output_runs default|w0|w1|w2|w3|w2-law5|w2-law5-jerks|w2-law5-midstep|w1-law2-midstep|observation|"
               "observation-plan|model-plan|eclipse-theory|eclipse-de405|twobody|orbitcheck "
               "<program folder> [years of a W run]\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) return usage();
  const std::string run = argv[1];
  const fs::path folder = fs::absolute(argv[2]);
  if (std::getenv("DISPLAY") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ui::installRuntime(application);
  ui::endProcessWithLastForm(false);
  MessageBoxRecorder boxes;
  setProgramFolder(folder.string());

  const double lawYears = argc > 3 ? std::atof(argv[3]) : 10;
  if (run == "default") defaultModelRun();
  else if (run.size() == 2 && run[0] == 'w' && run[1] >= '0' && run[1] <= '3')
    workloadW(folder, run[1] - '0', argc > 3 ? std::atof(argv[3]) : 100);
  else if (run == "w2-law5") workloadW(folder, 2, lawYears, 5);
  else if (run == "w2-law5-jerks") workloadW(folder, 2, lawYears, 5, {.fromJerks = true});
  else if (run == "w2-law5-midstep") workloadW(folder, 2, lawYears, 5, {.everyStage = false});
  else if (run == "w1-law2-midstep") workloadW(folder, 1, lawYears, 2, {.everyStage = false});
  else if (run == "observation") observationRun(folder);
  else if (run == "observation-plan") observationPlanRun(folder);
  else if (run == "model-plan") modelPlanRun(folder);
  else if (run == "eclipse-theory" || run == "eclipse-de405") eclipseDay(folder, run == "eclipse-de405");
  else if (run == "twobody") twoBodyRun(folder);
  else if (run == "orbitcheck") orbitCheck();
  else return usage();

  writeSharedState(folder);
  writeMessageBoxes(folder, boxes);
  ui::unloadAllForms();
  return 0;
}
