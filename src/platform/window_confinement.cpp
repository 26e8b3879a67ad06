// WindowConfinement, apart from the X11 headers (whose macros clash with Qt's event names).
#include <QEvent>
#include <QWindow>

#include "platform/pointer_confinement.h"

namespace platform {

WindowConfinement::WindowConfinement(PointerConfinement& confinement, QWidget* window)
    : confinement_(confinement), window_(window) {
  if (window_) window_->installEventFilter(this);
}

WindowConfinement::~WindowConfinement() { stop(); }

void WindowConfinement::start() {
  following_ = true;
  follow();
}

void WindowConfinement::stop() {
  following_ = false;
  confinedTo_ = {};
  confinement_.release();
}

bool WindowConfinement::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
      // The window manager places (and frames) a window after it is shown; the move and
      // expose events that follow carry its real place.
      if (following_) follow();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void WindowConfinement::follow() {
  if (!following_ || !window_ || !window_->isVisible()) return;
  // The native window reports the expose and configure events of the window manager.
  if (QWindow* handle = window_->windowHandle(); handle && watchedHandle_ != handle) {
    handle->installEventFilter(this);
    watchedHandle_ = handle;
  }
  const QRect frame = window_->frameGeometry();
  if (frame == confinedTo_ && confinement_.isConfined()) return;
  if (confinement_.confine(frame)) confinedTo_ = frame;
}

}  // namespace platform
