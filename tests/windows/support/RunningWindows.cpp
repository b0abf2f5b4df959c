/*
 * Defines the eight windows whose runs stop and go on, and two variants of forms 20 and 25, each
 * as a RunningWindow made of lambdas that drive the window only through user clicks, typing and
 * ticks. The pass-watching helpers start a zero-interval QTimer before pressing a button. While
 * the pressed button's loop runs, each time it lets events run the timer fires, and a callback
 * learns how many passes have gone by. This is how a stop press lands inside a running loop.
 * Buttons and boxes are fetched through accessor lambdas on each use, so a window opened afresh
 * between tests is still found.
 */
#include "windows/support/RunningWindows.h"

#include <QCoreApplication>
#include <QTimer>

#include "model/Form2.h"
#include "observations/Form10.h"
#include "setup/Form1.h"
#include "setup/Form11.h"
#include "setup/Form14.h"
#include "setup/Form20.h"
#include "tools/Form16.h"
#include "twobody/Form25.h"
#include "ui/UserActions.h"
#include "windows/observations/Form10Fixture.h"
#include "windows/support/WindowTest.h"

namespace {

// Each action goes through the ui user-action calls, as a user's press or typing would, so the
// window's own handlers react to it.
void click(ui::Control& control) { ui::clickAsUser(control); }
void type(ui::TextBox& box, const std::string& text) { ui::typeAsUser(box, text); }
void tick(ui::CheckBox& box, bool ticked) {
  // Clicks only when the box's state differs from the one asked for, so ticking an already ticked
  // box leaves it ticked instead of toggling it off. Any Value other than 1 counts as unticked.
  if ((box.Value() == 1) != ticked) click(box);
}

}  // namespace

// Each box's text is followed by "|", so texts {"12", ""} give "12||" and {"1", "2"} give "1|2|".
// Two lists that differ only in where one text ends and the next begins do not compare equal.
std::string textsOf(const std::vector<const ui::TextBox*>& boxes) {
  std::string text;
  for (const ui::TextBox* box : boxes) text += box->Text() + "|";
  return text;
}

void startAndStopAtFirstPass(ui::CommandButton& start, ui::CommandButton& stop) {
  // The stop is armed before the start click because, per the header, the click does not return
  // while the run's loop goes on. If it were armed afterwards, the stop would only come once the
  // run had already finished.
  pressAtNextPass(stop);
  click(start);
}

void pressWatchingPasses(ui::CommandButton& button, const std::function<void(int)>& atPass) {
  int pass = 0;
  // The timer lives on this stack frame and is stopped once the press returns. Its callback
  // captures `pass` and `atPass` by reference, so it must not fire after this function ends.
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] { atPass(++pass); });
  // An interval of 0 makes the timer fire whenever the event loop gets to run. If the run's loop
  // lets events run three times, atPass is called with 1, 2 and 3.
  watcher.start(0);
  click(button);
  // When the press ran no loop, the timer is stopped before it ever fired, so atPass is never
  // called.
  watcher.stop();
}

void goOnForPasses(ui::CommandButton& goOn, ui::CommandButton& stop, int passes) {
  pressWatchingPasses(goOn, [&](int pass) {
    // Stop is clicked from inside the watcher, that is, inside the continued run's own event
    // processing. With kPassesOnGoingOn of 4, it comes the fourth time the loop lets events run. A
    // run that ends sooner is never stopped.
    if (pass == passes) click(stop);
  });
}

void makeActiveAsAPressWould(ui::Form& window) {
  for (ui::Form* other : ui::loadedForms())
    if (other != &window) {
      // Activating one other loaded window first makes the later activation of `window` a real
      // change; one is enough, hence the break. If no other window is loaded, only `window` is
      // activated.
      ui::activateAsUser(*other);
      break;
    }
  ui::activateAsUser(window);
  // Activation arrives through the window system's events, so at most 10 rounds of event
  // processing run until `window` is reported active. If it is still not active after 10 rounds,
  // the function returns without reporting it.
  for (int events = 0; events < 10 && ui::activeForm() != &window; ++events) QCoreApplication::processEvents();
}

namespace running {

// Form 1's run does not end by itself (goesOnToItsEnd stays false), so goOn continues it for
// kPassesOnGoingOn passes and then presses Command5. Prepare does not call Show on form 1.
const RunningWindow orbitCheck{
    .name = "Form1OrbitCheck",
    .form = 1,
    .run = "шла проверка параметров орбиты (форма 1)",
    .prepare = []() -> ui::Form& {
      Form1& form = form1();
      click(form.Option1[1]);  // Mercury
      type(form.Text30, "86400");
      type(form.Text29, "5");
      return form;
    },
    .startAndStop = [] { startAndStopAtFirstPass(form1().Command13, form1().Command5); },
    .goOn = [] { goOnForPasses(form1().Command6, form1().Command5, kPassesOnGoingOn); },
    .shownBoxes =
        boxesIn(form1, {&Form1::Text8, &Form1::Text9, &Form1::Text12, &Form1::Text13, &Form1::Text14, &Form1::Text15,
                        &Form1::Text16, &Form1::Text17, &Form1::Text18, &Form1::Text19, &Form1::Text20, &Form1::Text21,
                        &Form1::Text27, &Form1::Text35, &Form1::Text36, &Form1::Text37, &Form1::Text40}),
    .dateBoxes = boxesIn(form1, {&Form1::Text40}),
    .startButton = []() -> ui::CommandButton& { return form1().Command13; },
    .stopButton = []() -> ui::CommandButton& { return form1().Command5; },
    .goOnButton = []() -> ui::CommandButton& { return form1().Command6; },
    .stepButton = nullptr,
};

// Form 2 is opened through form 1's Command1 before form2() is fetched. Because goesOnToItsEnd is
// true, goOn is a plain click with no stop armed: the continued run finishes by itself.
const RunningWindow model{
    .name = "Form2",
    .form = 2,
    .run = "шел расчет модели (форма 2)",
    .prepare = []() -> ui::Form& {
      click(form1().Command1);
      Form2& form = form2();
      form.Show();
      type(form.Text38, "86400");
      type(form.Text37, "10");
      type(form.Text40, "1801");
      return form;
    },
    .startAndStop = [] { startAndStopAtFirstPass(form2().Command1, form2().Command4); },
    .goOn = [] { click(form2().Command5); },
    // Every box the run shows but the real time it took (Text50).
    .shownBoxes =
        boxesIn(form2, {&Form2::Text1,  &Form2::Text2,  &Form2::Text3,  &Form2::Text4,  &Form2::Text6,  &Form2::Text7,
                        &Form2::Text10, &Form2::Text14, &Form2::Text15, &Form2::Text16, &Form2::Text18, &Form2::Text19,
                        &Form2::Text20, &Form2::Text22, &Form2::Text23, &Form2::Text24, &Form2::Text25, &Form2::Text26,
                        &Form2::Text27, &Form2::Text28, &Form2::Text29, &Form2::Text31, &Form2::Text32, &Form2::Text33,
                        &Form2::Text34, &Form2::Text41, &Form2::Text42, &Form2::Text43, &Form2::Text44, &Form2::Text46,
                        &Form2::Text47, &Form2::Text48, &Form2::Text49}),
    .dateBoxes = boxesIn(form2, {&Form2::Text14}),
    .startButton = []() -> ui::CommandButton& { return form2().Command1; },
    .stopButton = []() -> ui::CommandButton& { return form2().Command4; },
    .goOnButton = []() -> ui::CommandButton& { return form2().Command5; },
    .stepButton = nullptr,
    .goesOnToItsEnd = true,
};

// GREN chosen for Mars (tests/fixtures/observations), the run from October
// 2004 to the end of the file.
const RunningWindow observations{
    .name = "Form10",
    .form = 10,
    .run = "шла обработка наблюдений (форма 10)",
    .prepare = []() -> ui::Form& {
      // The Form10 fixture returns the window already opened and set for the Mars run over GREN.
      // Only Text3 and the Check4 tick are added here.
      Form10& form = showMarsRunOverGreenwich();
      type(form.Text3, "10");
      tick(form.Check4, true);  // без анимации
      return form;
    },
    .startAndStop = [] { startAndStopAtFirstPass(form10().Command1, form10().Command4); },
    .goOn = [] { click(form10().Command5); },
    .shownBoxes = boxesIn(form10, {&Form10::Text9, &Form10::Text10, &Form10::Text11, &Form10::Text12, &Form10::Text13,
                                   &Form10::Text23, &Form10::Text60, &Form10::Text78}),
    .dateBoxes = boxesIn(form10, {&Form10::Text5}),
    .startButton = []() -> ui::CommandButton& { return form10().Command1; },
    .stopButton = []() -> ui::CommandButton& { return form10().Command4; },
    .goOnButton = []() -> ui::CommandButton& { return form10().Command5; },
    .stepButton = []() -> ui::CommandButton& { return form10().Command6; },
    .goesOnToItsEnd = true,
};

// Like form 1, this run only ends when stopped, so goOn stops it after kPassesOnGoingOn passes.
const RunningWindow stepping{
    .name = "Form11",
    .form = 11,
    .run = "шел расчет \"С шагом\" (форма 11)",
    .prepare = []() -> ui::Form& {
      Form11& form = form11();
      form.Show();
      type(form.Text9, "3");
      return form;
    },
    .startAndStop = [] { startAndStopAtFirstPass(form11().Command5, form11().Command6); },
    .goOn = [] { goOnForPasses(form11().Command7, form11().Command6, kPassesOnGoingOn); },
    .shownBoxes = boxesIn(form11, {&Form11::Text10, &Form11::Text23, &Form11::Text24, &Form11::Text25, &Form11::Text26,
                                   &Form11::Text27, &Form11::Text28, &Form11::Text29, &Form11::Text30, &Form11::Text31,
                                   &Form11::Text33, &Form11::Text37, &Form11::Text43, &Form11::Text47}),
    .dateBoxes = boxesIn(form11, {&Form11::Text23, &Form11::Text33, &Form11::Text43}),
    .startButton = []() -> ui::CommandButton& { return form11().Command5; },
    .stopButton = []() -> ui::CommandButton& { return form11().Command6; },
    .goOnButton = []() -> ui::CommandButton& { return form11().Command7; },
    .stepButton = nullptr,
};

const RunningWindow ellipses{
    .name = "Form14",
    .form = 14,
    .run = "шел расчет эллипса и эксцентра (форма 14)",
    .prepare = []() -> ui::Form& {
      // Shown with no values typed, so the run uses whatever form 14 holds when it is opened.
      Form14& form = form14();
      form.Show();
      return form;
    },
    .startAndStop = [] { startAndStopAtFirstPass(form14().Command1, form14().Command4); },
    .goOn = [] { goOnForPasses(form14().Command5, form14().Command4, kPassesOnGoingOn); },
    .shownBoxes = boxesIn(form14, {&Form14::Text11, &Form14::Text12, &Form14::Text13, &Form14::Text14, &Form14::Text15,
                                   &Form14::Text16, &Form14::Text17}),
    .dateBoxes = boxesIn(form14, {&Form14::Text17}),
    .startButton = []() -> ui::CommandButton& { return form14().Command1; },
    .stopButton = []() -> ui::CommandButton& { return form14().Command4; },
    .goOnButton = []() -> ui::CommandButton& { return form14().Command5; },
    .stepButton = nullptr,
};

const RunningWindow eclipses{
    .name = "Form16",
    .form = 16,
    .run = "шел расчет (форма 16)",
    .prepare = []() -> ui::Form& {
      Form16& form = form16();
      form.Show();
      // Form 16 and form 10 are the only windows here with a stepButton.
      click(form.Option9[2]);  // JPL0
      return form;
    },
    .startAndStop =
        [] {
          // Form 16 is not stopped by an armed stop press. Check1 is ticked before Command1, as
          // the existing comment describes, and unticked afterwards so that the presses that
          // follow find it clear.
          tick(form16().Check1, true);  // Start+Stop: one pass
          click(form16().Command1);
          tick(form16().Check1, false);
        },
    .goOn = [] { goOnForPasses(form16().Command5, form16().Command4, kPassesOnGoingOn); },
    .shownBoxes =
        boxesIn(form16, {&Form16::Text2, &Form16::Text3, &Form16::Text4, &Form16::Text5, &Form16::Text9,
                         &Form16::Text16, &Form16::Text17, &Form16::Text18, &Form16::Text19, &Form16::Text28,
                         &Form16::Text29, &Form16::Text30, &Form16::Text31, &Form16::Text41, &Form16::Text51}),
    .dateBoxes = boxesIn(form16, {&Form16::Text5}),
    .startButton = []() -> ui::CommandButton& { return form16().Command1; },
    .stopButton = []() -> ui::CommandButton& { return form16().Command4; },
    .goOnButton = []() -> ui::CommandButton& { return form16().Command5; },
    .stepButton = []() -> ui::CommandButton& { return form16().Command6; },
};

const RunningWindow moonCheck{
    .name = "Form20",
    .form = 20,
    .run = "шла проверка параметров орбиты Луны (форма 20)",
    .prepare = []() -> ui::Form& {
      Form20& form = form20();
      form.Show();
      // Command6 is the setup press that moonCheckWithoutItsPair leaves out.
      click(form.Command6);
      return form;
    },
    .startAndStop = [] { startAndStopAtFirstPass(form20().Command1, form20().Command2); },
    .goOn = [] { goOnForPasses(form20().Command3, form20().Command2, kPassesOnGoingOn); },
    .shownBoxes =
        boxesIn(form20, {&Form20::Text2,  &Form20::Text3,  &Form20::Text6,  &Form20::Text12, &Form20::Text13,
                         &Form20::Text17, &Form20::Text18, &Form20::Text19, &Form20::Text20, &Form20::Text25,
                         &Form20::Text27, &Form20::Text28, &Form20::Text29, &Form20::Text30, &Form20::Text37,
                         &Form20::Text38, &Form20::Text39, &Form20::Text41, &Form20::Text42, &Form20::Text43}),
    .dateBoxes = boxesIn(form20, {&Form20::Text25}),
    .startButton = []() -> ui::CommandButton& { return form20().Command1; },
    .stopButton = []() -> ui::CommandButton& { return form20().Command2; },
    .goOnButton = []() -> ui::CommandButton& { return form20().Command3; },
    .stepButton = nullptr,
};

const RunningWindow twoBodies{
    .name = "Form25",
    .form = 25,
    .run = "шел расчет задачи двух тел (форма 25)",
    .prepare = []() -> ui::Form& {
      Form25& form = form25();
      form.Show();
      // Command6 here is the press that twoBodiesWithoutTheirPair leaves out.
      click(form.Command6);
      return form;
    },
    .startAndStop = [] { startAndStopAtFirstPass(form25().Command1, form25().Command2); },
    .goOn = [] { goOnForPasses(form25().Command3, form25().Command2, kPassesOnGoingOn); },
    .shownBoxes = boxesIn(
        form25, {&Form25::Text11, &Form25::Text13, &Form25::Text14, &Form25::Text15, &Form25::Text16, &Form25::Text17,
                 &Form25::Text18, &Form25::Text19, &Form25::Text20, &Form25::Text25, &Form25::Text27, &Form25::Text28,
                 &Form25::Text29, &Form25::Text30, &Form25::Text33, &Form25::Text34, &Form25::Text35, &Form25::Text38,
                 &Form25::Text39, &Form25::Text40, &Form25::Text41, &Form25::Text42}),
    .dateBoxes = boxesIn(form25, {&Form25::Text25}),
    .startButton = []() -> ui::CommandButton& { return form25().Command1; },
    .stopButton = []() -> ui::CommandButton& { return form25().Command2; },
    .goOnButton = []() -> ui::CommandButton& { return form25().Command3; },
    .stepButton = nullptr,
};

namespace {

// `window` opened without its "Задать".
RunningWindow withoutItsPair(const RunningWindow& window, const std::string& name,
                             const std::function<ui::Form&()>& open) {
  // Every field is copied, so the buttons, boxes, run text and goOn stay those of the source
  // window; only name and prepare change.
  RunningWindow opened = window;
  opened.name = name;
  // `open` is captured by value because the caller passes a temporary lambda, and prepare is
  // called long after that temporary is gone.
  opened.prepare = [open]() -> ui::Form& {
    ui::Form& form = open();
    // Shown but not set up: no setup press, so the run works on the pair the window already holds.
    form.Show();
    return form;
  };
  return opened;
}

}  // namespace

// These are built during static initialization from moonCheck and twoBodies. That is sound because
// both are defined earlier in this same file and so are initialized first.
const RunningWindow moonCheckWithoutItsPair =
    withoutItsPair(moonCheck, "Form20WithoutItsPair", []() -> ui::Form& { return form20(); });
const RunningWindow twoBodiesWithoutTheirPair =
    withoutItsPair(twoBodies, "Form25WithoutTheirPair", []() -> ui::Form& { return form25(); });

const std::vector<const RunningWindow*>& all() {
  // A function-local static built on the first call. It holds pointers to the eight objects above;
  // the two variants are not in it.
  static const std::vector<const RunningWindow*> windows = {&orbitCheck, &model,    &observations, &stepping,
                                                            &ellipses,   &eclipses, &moonCheck,    &twoBodies};
  return windows;
}

}  // namespace running
