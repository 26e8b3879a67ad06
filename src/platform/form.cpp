#include "platform/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QRegularExpression>

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/program.h"
#include "platform/twips.h"

namespace platform {

Form::Form(Program& program, const QString& name)
    : QWidget(nullptr), program_(program), name_(name) {
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The default control font of every screen: 宋体, 9 points.
  setFont(OriginalFont(kSong, 9));
}

void Form::showForm() {
  if (!loaded_) {
    loaded_ = true;
    load();
  }
  show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
  activateWindow();
}

void Form::hideForm() { hide(); }

void Form::setSizeTwips(double width, double height) { resize(TwipsSize(width, height)); }

void ApplyStyle(QWidget* control, const TextStyle& style) {
  control->setFont(OriginalFont(style.font, style.points, style.bold));
  if (style.foreBgr >= 0) Form::SetForeBgr(control, static_cast<uint32_t>(style.foreBgr));
  if (style.backBgr >= 0) Form::SetBackBgr(control, static_cast<uint32_t>(style.backBgr));
}

void Form::setCaption(const QString& caption) {
  static const QRegularExpression kDefaultName(QStringLiteral("^\\s*Form\\d*\\s*$"));
  const bool none = caption.trimmed().isEmpty() || kDefaultName.match(caption).hasMatch();
  setWindowTitle(none ? program_.name() : caption);
}

void Form::SetBackBgr(QWidget* control, uint32_t bgr) {
  QPalette pal = control->palette();
  pal.setColor(QPalette::Base, ColorFromBgr(bgr));
  pal.setColor(QPalette::Window, ColorFromBgr(bgr));
  pal.setColor(QPalette::Button, ColorFromBgr(bgr));
  control->setPalette(pal);
  control->setAutoFillBackground(true);
}

void Form::SetForeBgr(QWidget* control, uint32_t bgr) {
  QPalette pal = control->palette();
  pal.setColor(QPalette::WindowText, ColorFromBgr(bgr));
  pal.setColor(QPalette::Text, ColorFromBgr(bgr));
  pal.setColor(QPalette::ButtonText, ColorFromBgr(bgr));
  control->setPalette(pal);
}

QLabel* Form::addLabel(const QString& name, const QString& text, double left, double top,
                       double width, double height, const TextStyle& style, QWidget* parent) {
  auto* label = new QLabel(text, parent ? parent : this);
  label->setObjectName(name);
  label->setGeometry(TwipsRect(left, top, width, height));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ApplyStyle(label, style);
  return label;
}

QPushButton* Form::addButton(const QString& name, const QString& caption, double left,
                             double top, double width, double height, QWidget* parent) {
  auto* button = new QPushButton(caption, parent ? parent : this);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(left, top, width, height));
  button->setAutoDefault(false);
  return button;
}

QLineEdit* Form::addTextBox(const QString& name, const QString& text, double left, double top,
                            double width, double height, QWidget* parent) {
  auto* box = new QLineEdit(text, parent ? parent : this);
  box->setObjectName(name);
  box->setGeometry(TwipsRect(left, top, width, height));
  return box;
}

QCheckBox* Form::addCheck(const QString& name, const QString& caption, double left, double top,
                          double width, double height, QWidget* parent) {
  auto* check = new QCheckBox(caption, parent ? parent : this);
  check->setObjectName(name);
  check->setGeometry(TwipsRect(left, top, width, height));
  return check;
}

void Form::closeEvent(QCloseEvent* event) {
  // Closing through the window frame ends the program as its exit button does; when the
  // program is already ending, the close is part of that.
  if (!program_.isEnding()) {
    event->ignore();
    program_.exit();
    return;
  }
  event->accept();
}

}  // namespace platform
