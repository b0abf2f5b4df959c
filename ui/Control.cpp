#include <QPointer>

#include <utility>

#include "core/runtime/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/ControlsOfARun.h"
#include "ui/Forms.h"
#include "ui/PictureBox.h"

namespace ui {

Control::Control(Form* owner, QWidget* widget) : owner_(owner), widget_(widget) {
  owner_->controls_.push_back(this);
}

// The control takes its widget with it (unless the widget went already with
// a frame or picture that held it), so that nothing on the screen is left
// pointing at a control that is gone. Its handlers are cut off first: the
// parts of the derived control that hold them are gone already.
Control::~Control() {
  std::erase(owner_->controls_, this);
  if (waitingToShow_) std::erase(owner_->heldControls_, this);
  if (widget_.isNull()) return;
  QObject::disconnect(widget_, nullptr, &context_, nullptr);
  delete widget_.data();
}

bool Control::Enabled() const { return !widget_->testAttribute(Qt::WA_ForceDisabled); }

void Control::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

void Control::setVisible(bool visible) {
  visible_ = visible;
  widget_->setVisible(visible);
}

ControlState Control::currentState() const {
  ControlState state;
  state.enabled = Enabled();
  state.visible = visible_;
  return state;
}

void Control::restoreState(const ControlState& state) {
  if (Enabled() != state.enabled) setEnabled(state.enabled);
  if (visible_ != state.visible) setVisible(state.visible);
}

bool ControlState::operator==(const ControlState& other) const {
  const bool samePicture = picture == other.picture || (picture && other.picture && *picture == *other.picture);
  return enabled == other.enabled && visible == other.visible && text == other.text && value == other.value &&
         locked == other.locked && range == other.range && samePicture;
}

void Control::fire(const std::function<void()>& handler, EventOrigin origin) const {
  if (suppressed_ > 0) return;
  // The user's setting of a control that waits for the next start of its
  // window's going run is made over the windows' values.
  dispatchEvent(*owner_, origin, handler, origin == EventOrigin::User && handler && waitsForTheNextStart(*this));
}

bool Control::drawingHeld() const { return owner_->drawingHeld(); }

void Control::showWhenDrawn() {
  if (std::exchange(waitingToShow_, true)) return;
  owner_->heldControls_.push_back(this);
}

void Form::showHeldDrawing() {
  const std::vector<Control*> held = std::exchange(heldControls_, {});
  for (Control* control : held) {
    control->waitingToShow_ = false;
    control->showHeld();
  }
}

void checkControlIndex(int index, int lowest, int highest) { checkIndex(index, lowest, highest); }

}  // namespace ui
