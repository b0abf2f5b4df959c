// The controls without state of their own: Label, CommandButton, Frame and
// Image.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/Controls.h"
#include "ui/ControlsOfARun.h"
#include "ui/Forms.h"

namespace ui {

Label::Label(Form* owner) : Control(owner, new QLabel(owner->window())) {
  label_ = static_cast<QLabel*>(widget());
  // Plain text format shows a caption verbatim, so text that looks like markup is not rendered as
  // rich text.
  label_->setTextFormat(Qt::PlainText);
}

std::string Label::Caption() const { return label_->text().toStdString(); }

void Label::setCaption(const std::string& caption) {
  label_->setText(QString::fromStdString(caption));
}

namespace {

// The state of a control whose caption is all it holds besides its own
// settings.
template <class Captioned>
ControlState captionedState(const Captioned& control, ControlState state) {
  // Takes the base state by value and adds only the caption, so each caller passes in
  // Control::currentState().
  state.text = control.Caption();
  return state;
}

template <class Captioned>
void restoreCaption(Captioned& control, const ControlState& state) {
  // Compares first, so restoring a state whose caption is unchanged calls no setter.
  if (control.Caption() != state.text) control.setCaption(state.text);
}

}  // namespace

ControlState Label::currentState() const { return captionedState(*this, Control::currentState()); }

// Base settings are restored before the caption, in the same order as the other captioned
// controls.
void Label::restoreState(const ControlState& state) {
  Control::restoreState(state);
  restoreCaption(*this, state);
}

CommandButton::CommandButton(Form* owner) : Control(owner, new QPushButton(owner->window())) {
  button_ = static_cast<QPushButton*>(widget());
  // Keeps the button from becoming a default button when it takes focus, so Enter does not press
  // it.
  button_->setAutoDefault(false);
  QObject::connect(button_, &QPushButton::clicked, connectionContext(), [this] {
    // A click while the control's run goes is refused, and with nothing to restore it is dropped;
    // otherwise Click fires as a user event.
    if (!refusedWhileItsRunGoes(*this, nullptr)) fire(click_, EventOrigin::User);
  });
}

std::string CommandButton::Caption() const { return button_->text().toStdString(); }

void CommandButton::setCaption(const std::string& caption) {
  button_->setText(QString::fromStdString(caption));
}

ControlState CommandButton::currentState() const { return captionedState(*this, Control::currentState()); }

void CommandButton::restoreState(const ControlState& state) {
  Control::restoreState(state);
  restoreCaption(*this, state);
}

Frame::Frame(Form* owner) : Control(owner, new QGroupBox(owner->window())) {
  box_ = static_cast<QGroupBox*>(widget());
  // Created with the box as parent, so the box owns the layout.
  grid_ = new QGridLayout(box_);
  grid_->setAlignment(Qt::AlignTop | Qt::AlignLeft);  // controls stay together at the top
}

std::string Frame::Caption() const { return box_->title().toStdString(); }

void Frame::setCaption(const std::string& caption) {
  box_->setTitle(QString::fromStdString(caption));
}

ControlState Frame::currentState() const { return captionedState(*this, Control::currentState()); }

void Frame::restoreState(const ControlState& state) {
  Control::restoreState(state);
  restoreCaption(*this, state);
}

Image::Image(Form* owner) : Control(owner, new QLabel(owner->window())) {
  label_ = static_cast<QLabel*>(widget());
}

void Image::setPicture(const QImage& picture) {
  label_->setPixmap(QPixmap::fromImage(picture));
  // Fixed to the image's size, so a layout can neither stretch nor crop the pixmap.
  label_->setFixedSize(picture.size());
}

}  // namespace ui
