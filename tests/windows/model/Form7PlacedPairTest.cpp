// The bench's iteration and its picture work on the pair its placement
// placed. A model run between the placement and the press moves every body
// and leaves its own delays, accelerations and count in the shared state;
// form 2 opened afresh puts its pair numbers 1 and 2 there. Neither changes
// what the iteration or the scale's redraw of the bench shows.
#include <QImage>

#include <functional>
#include <string>

#include "tests/windows/model/Form7Fixture.h"
#include "windows/support/PicturePixels.h"
#include "windows/support/StateBeforePress.h"

namespace {

// What the iteration shows of the pair: both traces, the delay and the
// distance of each direction, the force, and the count.
std::string iterationShows(const Form7& form) {
  std::string shows;
  for (const ui::TextBox* box : {&form.Text24, &form.Text25, &form.Text26, &form.Text27, &form.Text28, &form.Text29,
                                 &form.Text59, &form.Text55, &form.Text42, &form.Text41, &form.Text10})
    shows += box->Text() + "|";
  return shows;
}

// A program started afresh, as the fixture starts it.
void startAfresh() {
  ui::unloadAllForms();
  ui::destroyUnloadedForms();
  resetSharedState();
  form1().Show();
}

struct Between {
  const char* name;
  std::function<void()> make;
};

// The model window's default run (Mercury) to the end of 1801 at a day's
// step, ten steps a pass.
void modelRun() {
  ui::clickAsUser(form1().Command1);  // "К моделированию"
  Form2& model = form2();
  ui::typeAsUser(model.Text40, "1801");
  ui::typeAsUser(model.Text38, "86400");
  ui::typeAsUser(model.Text37, "10");
  ui::clickAsUser(model.Command1);  // "Начать"
}

// The model window closed and opened again: its load sets the pair
// numbers and every body back on its initial data.
void modelWindowOpenedAfresh() {
  form2().Unload();
  ui::clickAsUser(form1().Command1);
  form2().Show();
}

}  // namespace

// Earth and Jupiter placed, one iteration: alone, after a model run and
// after form 2 opened afresh, the same traces, delay, distance and force.
TEST_F(Form7Test, TheIterationWorksOnThePairItsPlacementPlaced) {
  const auto iteration = [&](const std::function<void()>& between) {
    Form7& form = openBench();
    tickObjects(form, {3, 5});
    click(form.Command1);
    between();
    click(form.Command3);
    const std::string shows = iterationShows(form);
    startAfresh();
    return shows;
  };
  const std::string alone = iteration([] {});
  for (const Between& b :
       {Between{"a model run", modelRun}, Between{"form 2 opened afresh", modelWindowOpenedAfresh}}) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(iteration(b.make), alone);
  }
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
}

// A step of the scale redraws the grid and the pair the bench placed, the
// same picture whatever a model run left in the shared state.
TEST_F(Form7Test, TheScalesRedrawShowsThePairItPlaced) {
  const auto redrawn = [&](bool runBetween) {
    Form7& form = openBench();
    tickObjects(form, {3, 5});
    click(form.Command1);
    if (runBetween) modelRun();
    ui::stepAsUser(form.HScroll1, 1);
    const QImage picture = form.Picture1.image();
    startAfresh();
    return picture;
  };
  const QImage alone = redrawn(false);
  EXPECT_TRUE(redrawn(true) == alone);
  EXPECT_EQ(boxes.count(), 0) << boxes.last().text;
}

// Before a placement, and after one that ended with its message, the bench
// has no pair: the iteration is refused, naming the placement, and changes
// nothing; the scale's redraw shows the grid alone. The placement named
// then lets the iteration go.
TEST_F(Form7Test, WithoutAPlacementTheIterationIsRefused) {
  Form7& form = openBench();
  const auto expectRefused = [&](int messagesBefore) {
    const StateBeforePress before({&form});
    click(form.Command3);
    ASSERT_EQ(boxes.count(), messagesBefore + 1);
    EXPECT_EQ(boxes.last().text, form7text::kPlaceFirst);
    EXPECT_EQ(before.changed(), "");
  };
  expectRefused(0);
  ui::stepAsUser(form.HScroll1, 1);
  const int32_t mercury = RGB(Main.ColorR[1], Main.ColorG[1], Main.ColorB[1]);
  EXPECT_EQ(picturepixels::pixelsOfColour(form.Picture1, mercury), 0);

  click(form.Command1);
  click(form.Command3);
  EXPECT_EQ(boxes.count(), 1);
  EXPECT_EQ(form.Text10.Text(), "1");

  type(form.Text23, "MF");
  click(form.Command1);
  ASSERT_EQ(boxes.count(), 2);
  EXPECT_EQ(boxes.last().text, form7text::kBadData);
  expectRefused(2);
}
