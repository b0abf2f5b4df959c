// Steering a run and leaving the window: stop, continue (in the direction of
// time chosen now), one pass of NC0 steps, the navigation buttons, closing
// the window and leaving the program. A run that is going on runs these
// handlers nested inside its event pump.
#include <optional>

#include "core/de405/DE405.h"
#include "core/runtime/MessageBox.h"
#include "core/state/SharedState.h"
#include "model/Form2.h"
#include "model/Form23.h"
#include "model/Form7.h"
#include "statistics/Form15.h"
#include "statistics/Form6.h"

// Command4_Click "Остановить": the run ends at its next output pass, and a
// running plan with it (its current experiment becomes its last).
void Form2::Command4_Click() {
  runs::stopOwnRun(pausedRun_.name());
  Main.PlanNumber = 0;
  Stat.RunIndex = Stat.RunCount;
}

// The run loop entered by every press that runs it.
void Form2::runExperiment() {
  const auto loop = duringRun_.loop();
  const auto going = pausedRun_.going(modelRunReads);
  run_.RunExperiment(*this);
  if (Main.StopFlag != 1) pausedRun_.ranToItsEnd();
}

bool Form2::refusedAsOvertaken() const {
  const std::string wayOn = "Начните расчет снова кнопкой \"Начать\".";
  std::string refusal = duringRun_.goingOnRefusal(pausedRun_.ranToItsEndLast(), wayOn);
  if (refusal.empty()) refusal = pausedRun_.refusal(modelRunReads(), wayOn);
  if (refusal.empty()) return false;
  MsgBox(refusal, "Celvan7");
  return true;
}

// Command5_Click "Продолжить": the run goes on from where it stopped, over
// what it left (refusedAsOvertaken); when "Вперед"/"Назад" now differs from
// the direction of the run, the velocities and M0sys change sign first. The
// numbers it reads again at its output passes are checked first, as
// "Начать" checks them, over the run's own values.
void Form2::Command5_Click() {
  if (refusedAsOvertaken()) return;
  const auto own = pausedRun_.ownValues();
  if (!numbersToGoOn(Option2.Value() ? -1 : 1)) return;
  Main.StopFlag = 0;
  Main.StepCounter = 0;
  run_.chooseTimeDirection(Option2.Value() ? -1 : 1);
  runExperiment();
}

// Command2_Click "NC0 шагов": exactly NC0 steps and one output pass, in
// the direction of the run, refused as "Продолжить" is. The numbers it
// reads are checked first, as "Продолжить" checks them, before the run
// moves.
void Form2::Command2_Click() {
  if (refusedAsOvertaken()) return;
  const auto own = pausedRun_.ownValues();
  const std::optional<RunNumbers> numbers = numbersToGoOn(Main.TimeDirection);
  if (!numbers) return;
  Main.StopFlag = 1;
  Main.StepCounter = 0;
  Main.NC0 = numbers->outputSteps;
  runExperiment();
}

// Check2_Click "Записать координаты  X, Y, Z", Check20_Click "Записать
// параметры орбиты в файл": read by the run at each record, into the file
// its start named.
void Form2::Check2_Click() { tellRecordBoxWaitsForStart(Check2, run_.writesTrajectory()); }
void Form2::Check20_Click() { tellRecordBoxWaitsForStart(Check20, run_.writesOrbitSample()); }

void Form2::tellRecordBoxWaitsForStart(const ui::CheckBox& box, bool runHasItsFile) {
  if (box.Value() != 1 || runsBegun_ == 0 || runHasItsFile || settingForPlanRuns_) return;
  MsgBox("Флажок \"" + box.Caption() +
             "\" начнет действовать со следующего нажатия \"Начать\": файл для этой записи открывается в "
             "начале расчета, а этот расчет начат без него.",
         "Celvan7");
}

// Command9_Click "Дополнительные параметры": the options window of the
// gravitational interaction, loaded first when it is not loaded.
void Form2::Command9_Click() { form23().Show(); }

// Command7_Click "Тест гравитации*", Command3_Click "К статистике",
// Command10_Click "К плану": the DE405 file is closed and the window of each
// is shown. A run going on stays suspended.
void Form2::Command7_Click() {
  closeDE405File();
  form7().Show();
}
void Form2::Command3_Click() {
  closeDE405File();
  form6().Show();
}
void Form2::Command10_Click() {
  closeDE405File();
  form15().Show();
}

// Command8_Click "Закрыть форму": this window only.
void Form2::Command8_Click() {
  closeDE405File();
  Unload();
}
void Form2::closeByTitleBar() { Command8_Click(); }

// Command6_Click "Выход": this window first, then every other in number
// order; the program ends with the last window.
void Form2::Command6_Click() {
  closeDE405File();
  Unload();
  ui::unloadAllForms();
}
