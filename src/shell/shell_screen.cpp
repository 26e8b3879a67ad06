#include "shell/shell_screen.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "platform/control_array.h"
#include "shell/shell_program.h"

namespace shell {

ShellScreen::ShellScreen(ShellProgram& program, const QString& name, const ScreenSpec& spec)
    : platform::Form(program, name), spec_(spec) {
  setCaption(spec.caption);
  setSizeTwips(spec.width, spec.height);
}

ShellProgram& ShellScreen::shell() const { return static_cast<ShellProgram&>(program()); }

void ShellScreen::setUp() {
  buildOwn();
  for (const LabelSpec& l : spec_.labels) {
    addLabel(l.name, l.text, l.left, l.top, l.width, l.height, l.style, l.onPanel ? panel() : this);
  }
  for (const ButtonSpec& b : spec_.buttons) {
    QPushButton* button =
        addButton(b.name, b.caption, b.left, b.top, b.width, b.height, b.onPanel ? panel() : this);
    connect(button, &QPushButton::clicked, this, [this, &b] { runButton(b); });
  }
  if (spec_.build) spec_.build(*this);
  RaiseInputsAboveLabels();
}

void ShellScreen::RaiseInputsAboveLabels() {
  // The labels are made after the boxes of an entry grid, and a label with a background
  // (a coloured panel) would lie over the boxes in it and take their clicks.
  for (QWidget* control : findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractButton*>(control)) {
      control->raise();
    }
  }
}

void ShellScreen::runButton(const ButtonSpec& button) {
  switch (button.action) {
    case ButtonSpec::Action::kChange:
    case ButtonSpec::Action::kChoose:
    case ButtonSpec::Action::kSolve:
      program().change(this, button.target);
      break;
    case ButtonSpec::Action::kExit:
      program().exit();
      break;
    case ButtonSpec::Action::kCustom:
      if (button.custom) button.custom(*this);
      break;
  }
}

const ButtonSpec* ShellScreen::buttonSpec(const QString& name) const {
  for (const ButtonSpec& button : spec_.buttons) {
    if (button.name == name) return &button;
  }
  return nullptr;
}

void ShellScreen::showBoxes(const std::vector<std::pair<std::string, std::string>>& boxes) {
  for (const auto& [name, text] : boxes) {
    const QString objectName = platform::ControlObjectName(QString::fromStdString(name));
    const QString shown = QString::fromStdString(text);
    if (auto* box = findChild<QLineEdit*>(objectName)) {
      box->setText(shown);
    } else if (auto* label = findChild<QLabel*>(objectName)) {
      label->setText(shown);
    }
  }
}

}  // namespace shell
