// The program on a real X display, driven by real X input.
//
// Starts the program as app/main.cpp does, on the X display it is given
// (run-on-display.sh starts one, with or without a window manager), and
// follows a user's road with clicks and keys sent through the X server's
// XTest extension (xdotool): form 1 "К моделированию" opens form 2, its
// "К статистике" form 6, its "Удалить точку №" a message box, whose "ОК"
// closes it; then form 1 comes to the front again (Alt+Tab under a window
// manager; without one, "Закрыть форму" on form 6 and on form 2), and
// "Выход" ends the program.
//
// Each window that comes to the front is read back from the X server (the
// screen where the window stands, as the user sees it) and held against
// what the window draws itself (QWidget::grab). Drawing is asynchronous, so
// each step waits, for a generous bound, until what it waits for holds; a
// window that still differs then fails the test, and both pictures are
// written into the current folder.
//
//   windows_on_display [--window-manager]
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/ProgramStart.h"
#include "ui/Forms.h"

namespace {

// How long a step may wait for what it waits for: far more than any step
// takes on a loaded machine.
constexpr int kStepBoundMilliseconds = 30000;
constexpr int kPollMilliseconds = 50;

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The window of form `number` when it is loaded and shown, else nullptr.
QWidget* shownForm(int number) {
  for (ui::Form* form : ui::loadedForms())
    if (form->Number() == number && form->Visible()) return form->window();
  return nullptr;
}

QWidget* shownMessageBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// The button of `window` that shows `caption`, or nullptr.
QAbstractButton* buttonOf(QWidget* window, const QString& caption) {
  if (window == nullptr) return nullptr;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->text() == caption && button->isVisible()) return button;
  return nullptr;
}

// Sends X input through xdotool; false when it could not be sent.
bool xdotool(const QStringList& arguments) { return QProcess::execute("xdotool", arguments) == 0; }

// A left click in the middle of the button, as a user clicks it.
bool clickOn(QAbstractButton* button) {
  if (button == nullptr) return false;
  const QPoint centre = button->mapToGlobal(button->rect().center());
  return xdotool({"mousemove", "--sync", QString::number(centre.x()), QString::number(centre.y()), "click", "1"});
}

QImage asRgb(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_RGB32); }

int differingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if ((rowA[x] & RGB_MASK) != (rowB[x] & RGB_MASK)) ++differing;
  }
  return differing;
}

// What a window draws against what the X server shows where it stands.
struct Comparison {
  QImage drawn;
  QImage shown;
  int differing = 0;
  bool same() const { return drawn.size() == shown.size() && differing == 0; }
};

Comparison compareWithDisplay(QWidget& window) {
  Comparison comparison;
  comparison.drawn = asRgb(window.grab());
  comparison.shown = asRgb(window.screen()->grabWindow(window.winId()));
  if (comparison.drawn.size() == comparison.shown.size())
    comparison.differing = differingPixels(comparison.drawn, comparison.shown);
  return comparison;
}

// Why the running step's last attempt fell short, with the pictures that
// show it; reported, and the pictures written, only when the step fails.
struct Shortfall {
  std::string reason;
  std::vector<std::pair<QString, QImage>> pictures;
};
Shortfall shortfall;

// The user's road: steps run one after another from the event loop (also
// from inside a message box's own loop), each tried every 50 ms until it
// succeeds or its bound runs out.
class Road {
 public:
  struct Step {
    std::string what;
    std::function<bool()> attempt;  // true once the step is done
  };

  explicit Road(std::vector<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&ticks_, &QTimer::timeout, [this] { tick(); });
  }
  void start() {
    clock_.start();
    ticks_.start(kPollMilliseconds);
  }
  bool failed() const { return failed_; }
  bool done() const { return next_ == steps_.size(); }

 private:
  void tick() {
    if (done() || failed_) return;
    const Step& step = steps_[next_];
    shortfall = {};
    if (step.attempt()) {
      say("ok   " + step.what + " (" + std::to_string(clock_.restart()) + " ms)");
      ++next_;
    } else if (clock_.elapsed() > kStepBoundMilliseconds) {
      fail(step);
    }
  }

  void fail(const Step& step) {
    std::string pictures;
    for (const auto& [file, picture] : shortfall.pictures) {
      picture.save(file);
      pictures += (pictures.empty() ? " (" : ", ") + file.toStdString();
    }
    if (!pictures.empty()) pictures += ")";
    say("FAIL " + step.what + ": " + (shortfall.reason.empty() ? "not within the bound" : shortfall.reason) +
        pictures);
    failed_ = true;
    ticks_.stop();
    QCoreApplication::exit(1);
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QTimer ticks_;
  QElapsedTimer clock_;
  bool failed_ = false;
};

std::string sizeText(const QImage& image) {
  return std::to_string(image.width()) + "x" + std::to_string(image.height());
}

// The window found by `find` is on the screen, and the display shows there
// what the window draws.
bool showsWhatItDraws(const std::string& name, const std::function<QWidget*()>& find) {
  QWidget* window = find();
  if (window == nullptr || window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) {
    shortfall.reason = name + " is not on the screen";
    return false;
  }
  const Comparison comparison = compareWithDisplay(*window);
  if (comparison.same()) return true;
  const QString stem = QString::fromStdString(name).replace(' ', '-');
  shortfall.pictures = {{stem + "-drawn.png", comparison.drawn}, {stem + "-on-display.png", comparison.shown}};
  shortfall.reason = comparison.drawn.size() != comparison.shown.size()
                         ? name + " draws " + sizeText(comparison.drawn) + " but the display shows " +
                               sizeText(comparison.shown)
                         : name + ": " + std::to_string(comparison.differing) + " of " +
                               std::to_string(comparison.drawn.width() * comparison.drawn.height()) +
                               " pixels on the display differ from what it draws";
  return false;
}

Road::Step formShowsWhatItDraws(int number) {
  const std::string name = "form " + std::to_string(number);
  return {name + " on the display shows what it draws",
          [=] { return showsWhatItDraws(name, [=] { return shownForm(number); }); }};
}

Road::Step click(int form, const QString& caption) {
  return {"click \"" + caption.toStdString() + "\" on form " + std::to_string(form),
          [=] { return clickOn(buttonOf(shownForm(form), caption)); }};
}

Road::Step waitUntil(const std::string& what, const std::function<bool()>& holds) { return {what, holds}; }

std::vector<Road::Step> userRoad(bool windowManager) {
  std::vector<Road::Step> steps = {
      formShowsWhatItDraws(1),
      click(1, "К моделированию"),
      formShowsWhatItDraws(2),
      click(2, "К статистике"),
      formShowsWhatItDraws(6),
      click(6, "Удалить точку №"),
      {"the message box on the display shows what it draws",
       [] { return showsWhatItDraws("message box", shownMessageBox); }},
      {"click \"ОК\" on the message box", [] { return clickOn(buttonOf(shownMessageBox(), "ОК")); }},
      waitUntil("the message box is closed", [] { return shownMessageBox() == nullptr; }),
  };
  if (windowManager) {
    // Alt held while Tab goes down the window manager's list of windows,
    // the most recently active first: form 6, form 2, then form 1, which
    // comes to the front when Alt is let go. Should the list stand in
    // another order, the keys go again a second later, until form 1 is in
    // front.
    steps.push_back({"Alt+Tab+Tab brings form 1 to the front", [keys = QElapsedTimer()]() mutable {
                       if (shownForm(1) != nullptr && QApplication::activeWindow() == shownForm(1)) return true;
                       if (!keys.isValid() || keys.hasExpired(1000)) {
                         xdotool({"keydown", "alt", "key", "Tab", "key", "Tab", "keyup", "alt"});
                         keys.start();
                       }
                       return false;
                     }});
  } else {
    // Without a window manager nothing raises a window but the program:
    // the windows over form 1 are closed.
    steps.push_back(click(6, "Закрыть форму"));
    steps.push_back(waitUntil("form 6 is closed", [] { return shownForm(6) == nullptr; }));
    steps.push_back(click(2, "Закрыть форму"));
    steps.push_back(waitUntil("form 2 is closed", [] { return shownForm(2) == nullptr; }));
  }
  steps.push_back(formShowsWhatItDraws(1));
  steps.push_back(click(1, "Выход"));
  return steps;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool windowManager = argc > 1 && std::string(argv[1]) == "--window-manager";
  QApplication app(argc, argv);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    say("windows_on_display needs an X display (QT_QPA_PLATFORM=xcb), not " +
        QGuiApplication::platformName().toStdString());
    return 2;
  }
  Road userSteps(userRoad(windowManager));
  startProgram(app);
  userSteps.start();
  app.exec();  // "Выход" ends it, a failed step too
  if (userSteps.failed()) return 1;
  if (!userSteps.done()) {
    say("FAIL the program ended before the road did");
    return 1;
  }
  say("ok   \"Выход\" ended the program");
  return 0;
}
