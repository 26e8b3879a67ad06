#include "shell/shell_screen.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "platform/colors.h"
#include "platform/control_array.h"
#include "platform/form_scale.h"
#include "platform/seen_controls.h"
#include "platform/typing_boxes.h"
#include "shell/refusal_note.h"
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

QLineEdit* ShellScreen::limitBox(int k) const {
  for (const auto& [own, name] : spec_.limitBoxes) {
    if (own == k) return findChild<QLineEdit*>(name);
  }
  return nullptr;
}

void ShellScreen::clearRefusal() {
  if (limitMessage_) limitMessage_->hide();
  delete refusedMark_;
}

void ShellScreen::refuse(QLineEdit* box, const QString& message) {
  clearRefusal();
  if (!limitMessage_) {
    limitMessage_ = new QLabel(content());
    limitMessage_->setObjectName(QStringLiteral("LimitMessage"));
    // Placed in pixels as the form is drawn now, so a form drawn smaller does not shrink its
    // place a second time; clicks go through it.
    platform::FormScale::KeepAsDrawn(limitMessage_);
    limitMessage_->setAttribute(Qt::WA_TransparentForMouseEvents);
    limitMessage_->setAutoFillBackground(true);
    QPalette colours = limitMessage_->palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0));
    colours.setColor(QPalette::WindowText, platform::ReadableRed());
    limitMessage_->setPalette(colours);
    limitMessage_->setFrameShape(QFrame::Box);
    limitMessage_->setMargin(2);
    limitMessage_->setWordWrap(true);
  }
  limitMessage_->setFont(platform::FormScale::DrawnFont(font(), content()));
  limitMessage_->setText(message);
  if (box) {
    bringIntoView(box);
    platform::PutCursorIn(box);
    refusedMark_ = MarkRefused(box);
    QObject::connect(box, &QLineEdit::textEdited, limitMessage_, &QLabel::hide,
                     Qt::UniqueConnection);
  }
  placeNote(box);
  limitMessage_->show();
  limitMessage_->raise();
}

void ShellScreen::refuse(const core::BoxRefusal& refusal) {
  refuse(limitBox(refusal.box), QString::fromStdString(refusal.message));
}

void ShellScreen::showCalculation(const core::ResultsOutput& output) {
  if (output.refusal) {
    refuse(*output.refusal);
  } else {
    clearRefusal();
  }
  showBoxes(output.boxes);
}

void ShellScreen::placeNote(QLineEdit* box) {
  QLabel* note = limitMessage_;
  const QRect shown = shownPart();
  // The box as the panels that hold it show it; a note about no box starts from the top left.
  const QRect near =
      box ? platform::SeenPart(box, box->rect(), content()) : QRect(shown.topLeft(), QSize(1, 1));
  if (messageLine() == note) setMessageLine(nullptr);
  if (note->parentWidget() != content()) note->setParent(content());
  if (const std::optional<QPoint> at =
          FreePlaceNear(note, near, shown, TakenPlaces(content(), {note, box}))) {
    note->move(*at);
    return;
  }
  // No free room in view holds it: the screen's message line, at the window's foot.
  note->setMinimumSize(0, 0);
  note->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setMessageLine(note);
}

QRect ShellScreen::shownPart() const {
  // The window's view shows part of the form where the form is larger than the window.
  const QWidget* view = scroller()->viewport();
  return content()->rect() & QRect(content()->mapFrom(view, QPoint(0, 0)), view->size());
}

}  // namespace shell
