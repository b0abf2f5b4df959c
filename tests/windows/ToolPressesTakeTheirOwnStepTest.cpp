// The presses of the test bench (form 7), the aberration window (form 11),
// the converter (form 12), the Moon's start data (form 20) and the two-body
// window (form 25) that follow a step of their own window, made once right after that step and once with
// another window's step between (a model run by hand and with its series,
// form 1's load, form 19 opened, form 24's ephemeris, a plan built, an
// observation run, form 20's start data): each shows the same boxes and the
// same picture.
#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "core/state/StartUpState.h"
#include "model/Form2.h"
#include "model/Form7.h"
#include "setup/Form1.h"
#include "setup/Form11.h"
#include "setup/Form20.h"
#include "tools/Form12.h"
#include "twobody/Form25.h"
#include "ui/KeptForms.h"
#include "windows/support/StepsBetween.h"
#include "windows/support/WindowTest.h"

namespace {

// What a window shows after a press: its controls and its picture.
struct Shown {
  ui::FormState controls;
  QImage picture;
  bool operator==(const Shown&) const = default;
};

// A window's own step and the presses that follow it, each shown.
struct OwnRoad {
  const char* window;
  int form;
  std::function<void()> ownStep;
  struct Press {
    const char* name;
    std::function<void()> press;
  };
  std::vector<Press> presses;
  std::function<Shown()> shown;
};

void click(ui::Control& control) { ui::clickAsUser(control); }
void type(ui::TextBox& box, const std::string& text) { ui::typeAsUser(box, text); }

template <class Window>
Shown shownBy(Window& window) {
  return {ui::stateOf(window), window.Picture1.image()};
}

OwnRoad benchRoad() {
  return {"form 7",
          7,
          [] {
            click(form1().Command1);  // "К моделированию"
            click(form2().Command7);  // "Тест гравитации*"
            Form7& form = form7();
            for (int object = 0; object <= 9; ++object)
              if ((form.Check1[object].Value() == 1) != (object == 3 || object == 5)) click(form.Check1[object]);
            click(form.Command1);  // "Задать положение 2-х планет"
          },
          {{"\"Сделать 1 итерацию с заданными условиями движения\"", [] { click(form7().Command3); }},
           {"a step of the scale", [] { ui::stepAsUser(form7().HScroll1, 1); }}},
          [] { return shownBy(form7()); }};
}

OwnRoad aberrationRoad() {
  return {"form 11",
          11,
          [] {
            click(form1().Command24);  // "Аберрация*"
            click(form11().Command1);  // "Найти параметры Земли и объекта наблюдения "
          },
          {{"\"Очистить\" and a step of the scale",
            [] {
              click(form11().Command2);
              ui::stepAsUser(form11().HScroll1, 1);
            }},
           {"the iteration of the observed coordinates", [] { click(form11().Command3); }}},
          [] { return shownBy(form11()); }};
}

OwnRoad converterRoad() {
  return {"form 12",
          12,
          [] {
            click(form1().Command22);  // "Координаты*"
            Form12& form = form12();
            type(form.Text17, "12");
            type(form.Text18, "15");
            click(form.Command4);  // "Считать угол "
            click(form.Option1[4]);
            click(form.Command6);  // "Задать координаты"
          },
          {{"\"Преобразовать угол\"", [] { click(form12().Command5); }},
           {"\"Задать долготу в град.\"", [] { click(form12().Command12); }},
           {"\"Преобразовать координаты\" (геоцентрическая)",
            [] {
              click(form12().Option19);
              click(form12().Command7);
            }},
           {"\"Задать координаты для JD = JD + \"", [] { click(form12().Command2); }}},
          [] { return shownBy(form12()); }};
}

OwnRoad moonStartRoad() {
  return {"form 20",
          20,
          [] {
            click(form1().Command25);  // "Bary - Geo*"
            click(form20().Command6);  // "Задать координаты и скорости Луны и Земли"
          },
          {{"a step of the scale", [] { ui::stepAsUser(form20().HScroll1, 10); }}},
          [] { return shownBy(form20()); }};
}

OwnRoad twoBodyRoad() {
  return {"form 25",
          25,
          [] {
            click(form1().Command27);  // "2-а тела*"
            click(form25().Command6);  // "Задать координаты и скорости m1 и m2"
          },
          {{"a step of the scale", [] { ui::stepAsUser(form25().HScroll1, 1); }}},
          [] { return shownBy(form25()); }};
}

class ToolPressesTakeTheirOwnStepTest : public WindowTest {
 protected:
  void SetUp() override {
    useTemporaryProgramFolder({});
    between::layFilesForSteps(folder_);
  }

  static void startAfresh() {
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    startWithStartUpState();
    form1().Show();
  }

  // The road's own step, the step between (none: the start-up window
  // activated, as any step between leaves another window active), then
  // each press, shown.
  static std::vector<Shown> made(const OwnRoad& road, const between::Step* step) {
    startAfresh();
    road.ownStep();
    if (step != nullptr)
      step->make();
    else
      ui::activateAsUser(form1());
    std::vector<Shown> shown;
    for (const OwnRoad::Press& press : road.presses) {
      press.press();
      shown.push_back(road.shown());
    }
    return shown;
  }
};

}  // namespace

TEST_F(ToolPressesTakeTheirOwnStepTest, EachPressShowsTheSameWithAnotherWindowsStepBetween) {
  for (const OwnRoad& road : {benchRoad(), aberrationRoad(), converterRoad(), moonStartRoad(), twoBodyRoad()}) {
    SCOPED_TRACE(road.window);
    boxes.clear();
    const std::vector<Shown> alone = made(road, nullptr);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
    for (const between::Step& step : between::stepsOfOtherWindows(road.form)) {
      SCOPED_TRACE(step.name);
      const std::vector<Shown> withStep = made(road, &step);
      for (std::size_t i = 0; i < road.presses.size(); ++i)
        EXPECT_TRUE(withStep[i] == alone[i]) << road.presses[i].name;
    }
  }
}
