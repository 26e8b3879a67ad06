#include "platform/enter_presses_button.h"

#include <QKeyEvent>

namespace platform {

bool IsEnterKey(const QKeyEvent& key) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  // The keypad's Enter carries the keypad modifier; any other modifier makes another shortcut.
  return enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

namespace {

// Watches one button, and is deleted with it.
class EnterPresses : public QObject {
 public:
  explicit EnterPresses(QPushButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != button_ || event->type() != QEvent::KeyPress || !button_->isEnabled()) {
      return QObject::eventFilter(watched, event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!IsEnterKey(key)) return QObject::eventFilter(watched, event);
    // A repeat is taken too, so that neither the button nor the window acts on a held key.
    if (!key.isAutoRepeat()) button_->click();
    return true;
  }

 private:
  QPushButton* button_;
};

}  // namespace

void PressOnEnter(QPushButton* button) { new EnterPresses(button); }

}  // namespace platform
