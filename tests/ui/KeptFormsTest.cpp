// Windows kept and put back: what a user changed on them goes back to what
// they showed when kept, quietly, and the windows loaded since are gone.
#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include "DemoForm.h"
#include "ui/KeptForms.h"
#include "ui/MovingMarks.h"
#include "ui/UserActions.h"

namespace {

const int32_t red = RGB(255, 0, 0);
const int32_t blue = RGB(0, 0, 255);

// Demo window 1 shown, with a picture holding a line and a mark.
class KeptFormsTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    demoForm<1>().Show();
    picture_ = std::make_unique<ui::PictureBox>(&demoForm<1>(), 100, 100);
    picture_->Scale(-5, 5, 5, -5);
    picture_->Line(-5, 0, 5, 0, red);
    marks_ = std::make_unique<ui::MovingMarks>(*picture_);
    const ui::DrawingMarks drawing(*marks_);
    picture_->Circle(0, 0, 1, blue);
  }
  void TearDown() override {
    marks_.reset();
    picture_.reset();
    FormsTest::TearDown();
  }
  std::unique_ptr<ui::PictureBox> picture_;
  std::unique_ptr<ui::MovingMarks> marks_;
};

// Every kind of control as a user and the window's code change it, then put
// back: the window's state is the kept one again, no handler ran while it
// was put back, and the box typed into has nothing left to undo.
TEST_F(KeptFormsTest, EveryControlGoesBackQuietly) {
  DemoForm<1>& form = demoForm<1>();
  const ui::FormState before = ui::stateOf(form);
  const ui::KeptForms kept;

  ui::typeAsUser(form.Text1, "12,5");
  ui::typeAsUser(form.Text1, "0,001");
  ui::clickAsUser(form.Check2[3]);
  ui::clickAsUser(form.Option1[0]);
  ui::stepAsUser(form.HScroll1, 2);
  form.HScroll1.setMax(20000);
  form.Command1.setCaption("Остановить");
  form.Command1.setEnabled(false);
  form.Frame2.setVisible(false);
  form.setCaption("другая");
  picture_->Scale(0, 0, 1, 1);
  picture_->setForeColor(red);
  picture_->Line(0, 0, 1, 1);
  picture_->setSizePixels(150, 120);
  ASSERT_NE(ui::stateOf(form), before);

  eventLog().clear();
  ASSERT_TRUE(kept.putBack());
  EXPECT_EQ(ui::stateOf(form), before);
  EXPECT_EQ(eventLog(), Log{});
  EXPECT_FALSE(static_cast<QLineEdit*>(form.Text1.widget())->isUndoAvailable());
  // The mark drawn before belongs to the picture no more: taking the marks
  // away leaves the picture as kept.
  marks_->eraseAll();
  EXPECT_EQ(ui::stateOf(form), before);
}

// A window loaded since is unloaded, the kept active window is the active
// one again without being activated, and a kept window that was unloaded
// leaves nothing to put back.
TEST_F(KeptFormsTest, WindowsLoadedSinceGoAndAnUnloadedOneCannotComeBack) {
  const ui::KeptForms kept;
  demoForm<2>().Show();
  eventLog().clear();
  ASSERT_TRUE(kept.putBack());
  EXPECT_FALSE(ui::isFormLoaded<DemoForm<2>>());
  EXPECT_EQ(ui::activeForm(), &demoForm<1>());
  EXPECT_EQ(eventLog(), Log{});

  marks_.reset();
  picture_.reset();
  demoForm<1>().Unload();
  EXPECT_FALSE(kept.putBack());
}

}  // namespace

namespace {

// A window with a control of every kind and members of its own, built but
// never loaded.
class WindowWithMembers : public ui::Form {
 public:
  WindowWithMembers() : Form(26, "с членами") {}
  ui::TextBox Text1{this};
  ui::Label Label1{this};
  ui::CommandButton Command1{this};
  ui::Frame Frame1{this};
  ui::CheckBox Check1{this};
  ui::OptionButton Option1{this};
  ui::HScrollBar HScroll1{this};
  ui::VScrollBar VScroll1{this};
  ui::Image Image1{this};
  ui::PictureBox Picture1{this, 40, 30};
  ui::ControlArray<ui::TextBox> Text2{this, 1, 3};
  int count = 0;
  std::string path;
  std::vector<double> values;
};

}  // namespace

// A window assigned from another of its class takes that one's members and
// keeps its own controls: their widgets and what they show.
TEST_F(FormsTest, AnAssignedWindowTakesTheMembersAndKeepsItsControls) {
  WindowWithMembers kept, changed;
  kept.count = 3;
  kept.path = "\\Ser\\Plan1\\Celvan1Nab.txt";
  kept.values = {1.5, 2.5};
  changed.Text1.setText("12,5");
  changed.Label1.setCaption("метка");
  changed.Command1.setCaption("Остановить");
  changed.Frame1.setCaption("рамка");
  changed.Check1.setValue(1);
  changed.Option1.setValue(true);
  changed.HScroll1.setValue(7);
  changed.VScroll1.setMax(20);
  changed.Picture1.Line(0, 0, 30, 20, red);
  changed.Text2[2].setText("0,001");
  const ui::FormState shown = ui::stateOf(changed);
  const QWidget* const box = changed.Text1.widget();

  changed = kept;
  EXPECT_EQ(changed.count, 3);
  EXPECT_EQ(changed.path, kept.path);
  EXPECT_EQ(changed.values, kept.values);
  EXPECT_EQ(ui::stateOf(changed), shown);
  EXPECT_EQ(changed.Text1.widget(), box);
  EXPECT_EQ(changed.Caption(), "с членами");
}
