#include "platform/form.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/colors.h"
#include "platform/enter_presses_button.h"
#include "platform/fonts.h"
#include "platform/program.h"
#include "platform/screen_fit.h"
#include "platform/text_label.h"
#include "platform/twips.h"
#include "platform/typing_boxes.h"

namespace platform {

Form::Form(Program& program, const QString& name)
    : QWidget(nullptr), program_(program), name_(name) {
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The default control font of every screen: 宋体, 9 points.
  setFont(FontFor(kSong, 9));
  scroller_ = new QScrollArea(this);
  scroller_->setObjectName(QStringLiteral("FormScroller"));
  scroller_->setFrameShape(QFrame::NoFrame);
  // Only the controls take the keyboard: the scroll area itself would be a Tab stop that shows
  // nothing (it still scrolls a focused control into view).
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidgetResizable(false);
  content_ = new QWidget;
  content_->setObjectName(QStringLiteral("FormContent"));
  scroller_->setWidget(content_);
  scale_ = new FormScale(content_);
  // A screen never captioned carries the program's subject, not the window system's default
  // (the executable's name).
  setWindowTitle(program_.subject());
}

double Form::scale() const { return scale_->factor(); }

void Form::showForm() {
  if (!loaded_) {
    loaded_ = true;
    load();
  }
  adoptControls();
  if (!isVisible()) {
    fitToScreen();
    checkFrame_ = true;
  }
  show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
  activateWindow();
}

void Form::hideForm() { hide(); }

QPixmap Form::storedPicture(const PictureRecipe& recipe) const {
  return StoredOrDrawn(recipe, StoredPictureFolder(program_.folder()));
}

void Form::setSizeTwips(double width, double height) {
  designedContent_ = TwipsSize(width, height);
  content_->resize(designedContent_);
  fitToScreen();
}

void Form::fitToScreen() {
  // A framed window tells its frame, and a window shown again keeps the frame it had; before
  // its first framing the usual frame is assumed.
  const QSize framed = frameGeometry().size() - size();
  if (isVisible() && framed != QSize(0, 0)) knownFrame_ = framed;
  // The message line is room the window needs beside its frame.
  const QSize foot(0, messageLineHeight());
  const QSize frame = knownFrame_.value_or(kFrameEstimate) + foot;
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
  const std::optional<QSize> available = AvailableScreenSize(this);
  if (designedContent_.isEmpty()) designedContent_ = content_->size();
  const double factor = FitScale(designedContent_, available, frame);
  // Controls are scaled once the form is built (a form not yet shown may still be adding them).
  if (factor != scale_->factor() && (loaded_ || factor == 1)) {
    scale_->setFactor(factor, designedContent_);
  }
  resize(FittedWindowSize(content_->size(), available, frame, bar) + foot);
  layOutFoot();
}

void Form::setMessageLine(QWidget* line) {
  if (messageLine_ == line) return;
  if (messageLine_) messageLine_->removeEventFilter(this);
  messageLine_ = line;
  if (line) {
    // A child of the form outside the content: adoptControls leaves it where it is.
    line->setParent(this);
    line->installEventFilter(this);
  }
  fitToScreen();
}

int Form::messageLineHeight() const {
  if (!messageLine_ || messageLine_->isHidden()) return 0;
  const int width = std::max(1, content_->width());
  return messageLine_->hasHeightForWidth() ? messageLine_->heightForWidth(width)
                                           : messageLine_->sizeHint().height();
}

void Form::layOutFoot() {
  const int foot = messageLineHeight();
  scroller_->setGeometry(0, 0, width(), std::max(0, height() - foot));
  if (foot > 0) {
    messageLine_->setGeometry(0, height() - foot, width(), foot);
    messageLine_->raise();
  }
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  // The line shown or hidden: the window makes room for it, or gives the room back.
  if (watched == messageLine_ &&
      (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
    fitToScreen();
  }
  if (auto* box = qobject_cast<QLineEdit*>(watched)) {
    if (event->type() == QEvent::ReadOnlyChange) KeepTabStopsOnTypingBoxes(box);
    if (event->type() == QEvent::KeyPress) {
      const auto& key = *static_cast<QKeyEvent*>(event);
      if (IsEnterKey(key) && enterIn(box, key)) return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool Form::enterIn(QLineEdit* box, const QKeyEvent& key) {
  if (const QPointer<QPushButton> button = returnButtons_.value(box)) {
    // As on a focused button: once per key, and only while the button can be pressed.
    if (!key.isAutoRepeat() && button->isEnabled()) button->click();
    return true;
  }
  // The key goes on to the box as well, as it would without the move.
  if (QLineEdit* next = nextTypingBox(box)) {
    PutCursorIn(next);
    bringIntoView(next);  // also where the window is not active and gets no focus event
  }
  return false;
}

QLineEdit* Form::nextTypingBox(QLineEdit* from) {
  return NextTypingBoxInTabOrder(from, content_,
                                 [this](const QLineEdit* box) { return takesTyping(box); });
}

bool Form::takesTyping(const QLineEdit* box) const { return TakesTyping(box, content_); }

void Form::bringIntoView(QWidget* control) { scroller_->ensureWidgetVisible(control); }

void Form::pressOnReturn(QLineEdit* box, QPushButton* button) {
  returnButtons_.insert(box, button);
}

void Form::keepFrameOnScreen() {
  const QScreen* where = screen();
  if (!where || !AvailableScreenSize(this)) return;
  fitToScreen();
  const QRect area = where->availableGeometry();
  QRect frame = frameGeometry();
  if (area.contains(frame)) return;
  // Left and top edges win, so the caption stays within reach.
  frame.moveRight(std::min(frame.right(), area.right()));
  frame.moveBottom(std::min(frame.bottom(), area.bottom()));
  frame.moveLeft(std::max(frame.left(), area.left()));
  frame.moveTop(std::max(frame.top(), area.top()));
  move(frame.topLeft());
}

void Form::resizeEvent(QResizeEvent* event) {
  layOutFoot();
  QWidget::resizeEvent(event);
}

bool Form::event(QEvent* event) {
  // The window manager frames and places a window after it is shown: the first move that
  // shows a frame is when the whole frame can be kept on the screen.
  if (checkFrame_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
      frameGeometry() != geometry()) {
    checkFrame_ = false;
    keepFrameOnScreen();
  }
  return QWidget::event(event);
}

void Form::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  // A control being made is not finished yet: it moves once the event loop comes round.
  if (event->added() && event->child()->isWidgetType() && event->child() != scroller_ &&
      event->child() != messageLine_ && !adoptionQueued_) {
    adoptionQueued_ = true;
    QMetaObject::invokeMethod(this, &Form::adoptControls, Qt::QueuedConnection);
  }
}

void Form::adoptControls() {
  adoptionQueued_ = false;
  // The control given the focus while the form was built keeps it: a new parent takes it away.
  QWidget* focus = focusWidget();
  const QObjectList controls = children();  // bottom first: the order they are stacked in
  for (QObject* child : controls) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control == scroller_ || control == messageLine_ || control->isWindow())
      continue;
    // A new parent hides a control: it is shown again unless it was hidden on purpose.
    const bool shown = !control->isHidden();
    const bool hidden =
        control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
    control->setParent(content_);
    if (shown) {
      control->show();
    } else if (hidden) {
      control->hide();
    }
  }
  if (focus && focusWidget() != focus) focus->setFocus();
}

void ApplyStyle(QWidget* control, const TextStyle& style) {
  control->setFont(FontFor(style.font, style.points, style.bold));
  if (style.foreBgr >= 0) Form::SetForeBgr(control, static_cast<uint32_t>(style.foreBgr));
  if (style.backBgr >= 0) Form::SetBackBgr(control, static_cast<uint32_t>(style.backBgr));
}

void Form::setCaption(const QString& caption) {
  static const QRegularExpression kDefaultName(QStringLiteral("^\\s*Form\\d*\\s*$"));
  const bool none = caption.trimmed().isEmpty() || kDefaultName.match(caption).hasMatch();
  setWindowTitle(none ? program_.subject() : caption);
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
  auto* label = new TextLabel(text, parent ? parent : this);
  label->setObjectName(name);
  label->setGeometry(TwipsRect(left, top, width, height));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ApplyStyle(label, style);
  return label;
}

QPushButton* Form::addButton(const QString& name, const QString& caption, double left, double top,
                             double width, double height, QWidget* parent) {
  auto* button = new QPushButton(caption, parent ? parent : this);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(left, top, width, height));
  // Not auto-default: that would draw it with a default frame that narrows its caption.
  button->setAutoDefault(false);
  PressOnEnter(button);
  return button;
}

QLineEdit* Form::addTextBox(const QString& name, const QString& text, double left, double top,
                            double width, double height, QWidget* parent) {
  auto* box = new QLineEdit(text, parent ? parent : this);
  box->setObjectName(name);
  box->setGeometry(TwipsRect(left, top, width, height));
  // Return and Enter in it, and whether it is a Tab stop (eventFilter).
  box->installEventFilter(this);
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
