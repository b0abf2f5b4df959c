// The converter's presses after "Задать координаты" work on the body and
// the date that step computed for: "Преобразовать координаты" converts that
// body, "Задать координаты для JD = JD + " steps from that date, whatever
// another window's run or press chose and dated in the shared state since
// (a model run follows its own body, form 24 computes for its object, form
// 20 dates the Moon's start data). Before the step, both are refused.
#include <QImage>

#include <string>
#include <utility>
#include <vector>

#include "core/state/SharedState.h"
#include "core/state/StartUpState.h"
#include "setup/Form1.h"
#include "tools/Form12.h"
#include "tools/Form12Texts.h"
#include "windows/support/StateBeforePress.h"
#include "windows/support/StepsBetween.h"
#include "windows/support/WindowTest.h"

namespace {

constexpr int kMars = 4;

class Form12OwnPlacesTest : public WindowTest {
 protected:
  void SetUp() override {
    useTemporaryProgramFolder({});
    between::layFilesForSteps(folder_);
    startAfresh();
  }

  // A program started afresh, the start-up window shown.
  static void startAfresh() {
    ui::unloadAllForms();
    ui::destroyUnloadedForms();
    startWithStartUpState();
    form1().Show();
  }

  // The converter opened from form 1 ("Координаты*") with Mars computed for
  // its date, 1,5.1.2000.
  static Form12& marsComputed() {
    click(form1().Command22);
    Form12& form = form12();
    click(form.Option1[kMars]);
    click(form.Command6);
    return form;
  }

  static std::string shows(const std::vector<const ui::TextBox*>& boxes) {
    std::string text;
    for (const ui::TextBox* box : boxes) text += box->Text() + "|";
    return text;
  }
};

}  // namespace

// Mars geocentric, its distance and its picture: the same after a model
// run or form 24's coordinates of Jupiter as alone.
TEST_F(Form12OwnPlacesTest, TheConversionTakesTheBodyItsStepComputed) {
  const auto converted = [&](const between::Step* step) {
    Form12& form = marsComputed();
    if (step != nullptr) step->make();
    click(form.Option19);  // "геоцентрическая"
    click(form.Command7);
    const std::string text = shows({&form.Text4, &form.Text5, &form.Text6, &form.Text14, &form.Text15, &form.Text16});
    const QImage picture = form.Picture1.image();
    startAfresh();
    return std::pair{text, picture};
  };
  const auto alone = converted(nullptr);
  for (const between::Step& step : {between::modelRunByHand(), between::ephemerisOfJupiter()}) {
    SCOPED_TRACE(step.name);
    const auto withStep = converted(&step);
    EXPECT_EQ(withStep.first, alone.first);
    EXPECT_TRUE(withStep.second == alone.second);
  }
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
}

// A day on from 1,5.1.2000 is JD 2451546 (2451545,0 is 2000 January 1.5):
// the same date, the same boxes and the same Mars after form 20 set the
// Moon's start data for 1990 as alone.
TEST_F(Form12OwnPlacesTest, TheDayStepCountsFromTheDateItsStepComputedFor) {
  const auto stepped = [&](const between::Step* step) {
    Form12& form = marsComputed();
    type(form.Text29, "1");
    if (step != nullptr) step->make();
    click(form.Command2);
    const std::string text = shows({&form.Text31, &form.Text32, &form.Text33, &form.Text34, &form.Text1, &form.Text2,
                                    &form.Text3, &form.Text11, &form.Text12, &form.Text13});
    startAfresh();
    return text;
  };
  const std::string alone = stepped(nullptr);
  EXPECT_EQ(alone.substr(0, alone.find('|')), "2451546");
  const between::Step moon = between::moonAndEarthSetForm20();
  EXPECT_EQ(stepped(&moon), alone);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
}

// Before "Задать координаты", and after one that ended with its message,
// the window has no body and date of its own: the conversion and the day
// step are refused naming it, and change nothing. Made then, it lets both
// go.
TEST_F(Form12OwnPlacesTest, WithoutItsStepTheConversionAndTheDayStepAreRefused) {
  click(form1().Command22);
  Form12& form = form12();
  const auto expectRefused = [&] {
    for (ui::CommandButton* press : {&form.Command7, &form.Command2}) {
      boxes.clear();
      const StateBeforePress before;
      click(*press);
      ASSERT_EQ(boxes.count(), 1);
      EXPECT_EQ(boxes.last().text, form12text::kSetFirst);
      EXPECT_EQ(before.changed(), "");
    }
  };
  expectRefused();
  click(form.Option1[kMars]);
  click(form.Command6);
  boxes.clear();
  click(form.Command7);
  click(form.Command2);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;

  type(form.Text32, "день");
  click(form.Command6);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, form12text::kBadDate);
  expectRefused();
}
