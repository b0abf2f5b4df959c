/*
 * Keeps the check box's Value (0, 1 or 2) in value_ as the only truth and draws it onto the
 * QCheckBox through showValue. A user's click first asks refusedWhileItsRunGoes whether the
 * window's going run allows it, then toggles value_ and fires Click as a user event. setValue
 * fires Click as a code event, and only when the value changes. restoreState puts the caption and
 * value back without firing anything.
 */
#include <QCheckBox>

#include "core/runtime/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/ControlsOfARun.h"
#include "ui/Forms.h"

namespace ui {

CheckBox::CheckBox(Form* owner) : Control(owner, new QCheckBox(owner->window())) {
  box_ = static_cast<QCheckBox*>(widget());
  // clicked comes only from the user; Qt has toggled the box already, the
  // value follows the classic rule instead.
  QObject::connect(box_, &QCheckBox::clicked, connectionContext(), [this] {
    // A refused click redraws the kept value_, which undoes the toggle Qt has already shown, and
    // fires nothing.
    if (refusedWhileItsRunGoes(*this, [this] { showValue(); })) return;
    // A grey box (2) becomes ticked (1), as an unticked one does; only a ticked box becomes
    // unticked.
    value_ = value_ == 1 ? 0 : 1;
    showValue();
    fire(click_, EventOrigin::User);
  });
}

void CheckBox::setValue(int value) {
  if (value < 0 || value > 2)
    throw RuntimeError(ErrorCode::InvalidCall, "Invalid property value: " + std::to_string(value));
  if (value == value_) return;
  value_ = value;
  showValue();
  fire(click_, EventOrigin::Code);
}

std::string CheckBox::Caption() const { return box_->text().toStdString(); }

void CheckBox::setCaption(const std::string& caption) {
  box_->setText(QString::fromStdString(caption));
}

ControlState CheckBox::currentState() const {
  ControlState state = Control::currentState();
  state.text = Caption();
  state.value = value_;
  return state;
}

void CheckBox::restoreState(const ControlState& state) {
  Control::restoreState(state);
  if (Caption() != state.text) setCaption(state.text);
  value_ = state.value;
  showValue();
}

void CheckBox::showValue() {
  // The widget's signals are blocked while the kept value is drawn onto it.
  const QSignalBlocker quiet(box_);
  static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
  box_->setCheckState(states[value_]);
  // The tristate mode is on only while the value is 2, so a user's click on a box at 0 or 1 never
  // cycles it into grey.
  box_->setTristate(value_ == 2);
}

}  // namespace ui
