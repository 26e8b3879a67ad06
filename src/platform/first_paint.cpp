#include "platform/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace platform {
namespace {

// Watches the widget until it is shown, then its window until the window system first exposes
// it: Qt paints and flushes an exposed window while it handles that event, so work queued
// then runs after the first paint.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> then)
      : QObject(window), widget_(window), then_(std::move(then)) {
    widget_->installEventFilter(this);
    if (widget_->isVisible()) watchWindow();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::Show) {
      watchWindow();
    } else if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed()) {
      handle_->removeEventFilter(this);
      widget_->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        auto then = std::move(then_);
        deleteLater();
        then();
      });
    }
    return false;
  }

 private:
  void watchWindow() {
    QWindow* handle = widget_->windowHandle();
    if (!handle || handle == handle_) return;
    handle_ = handle;
    handle_->installEventFilter(this);
  }

  QWidget* widget_;
  QWindow* handle_ = nullptr;
  std::function<void()> then_;
};

}  // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> then) {
  if (!window || !then) return;
  new FirstPaintWatch(window->window(), std::move(then));
}

}  // namespace platform
