/*
 * Confines the pointer with XFixes pointer barriers when the program runs on X11 and the server
 * has XFixes 5 or later; otherwise MakePointerConfinement returns the no-op. confine() first
 * releases any earlier barriers, then creates four one-way barriers just outside the rectangle's
 * edges, moves a pointer that lies outside into the rectangle, and flushes. release() destroys the
 * barriers and syncs with the server. The barriers_ array and the confined_ flag are the state
 * these calls share, and the destructor releases too.
 */
#include "platform/pointer_confinement.h"

#include <QGuiApplication>
#include <algorithm>
#include <array>

#ifdef ORC_HAVE_XFIXES
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#endif

namespace platform {

#ifdef ORC_HAVE_XFIXES
namespace {

// Four barriers around the rectangle, each letting the pointer pass only inwards.
class XFixesConfinement : public PointerConfinement {
 public:
  explicit XFixesConfinement(Display* display) : display_(display) {
    // Passing major 5 asks for version 5, which pointer barriers need; the server writes back its
    // own version, which is then checked.
    int event = 0, error = 0, major = 5, minor = 0;
    usable_ = display_ && XFixesQueryExtension(display_, &event, &error) &&
              XFixesQueryVersion(display_, &major, &minor) && major >= 5;
  }
  ~XFixesConfinement() override { release(); }

  bool available() const override { return usable_; }

  bool confine(const QRect& rect) override {
    release();
    if (!usable_ || rect.isEmpty()) return false;
    const Window root = DefaultRootWindow(display_);
    const int left = rect.left(), top = rect.top();
    // The barriers lie on the pixel lines just outside the rectangle: for a rect at (0,0) of size
    // 100 by 50, right() is 99, so the right barrier runs at x 100.
    const int right = rect.right() + 1, bottom = rect.bottom() + 1;
    // The horizontal barriers reach one pixel past the vertical ones, and the vertical ones past
    // the horizontal, so the corners leave no gap. Each direction flag lets the pointer cross only
    // inwards, for example downward through the top edge.
    barriers_ = {
        XFixesCreatePointerBarrier(display_, root, left - 1, top, right + 1, top, BarrierPositiveY,
                                   0, nullptr),
        XFixesCreatePointerBarrier(display_, root, left - 1, bottom, right + 1, bottom,
                                   BarrierNegativeY, 0, nullptr),
        XFixesCreatePointerBarrier(display_, root, left, top - 1, left, bottom + 1,
                                   BarrierPositiveX, 0, nullptr),
        XFixesCreatePointerBarrier(display_, root, right, top - 1, right, bottom + 1,
                                   BarrierNegativeX, 0, nullptr),
    };
    // As ClipCursor does, a pointer outside the rectangle is moved into it.
    Window rootReturn = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    if (XQueryPointer(display_, root, &rootReturn, &child, &x, &y, &wx, &wy, &mask) &&
        !rect.contains(x, y)) {
      // Clamping to left()..right() and top()..bottom() puts the pointer on the nearest pixel
      // inside the rectangle.
      XWarpPointer(display_, None, root, 0, 0, 0, 0, std::clamp(x, rect.left(), rect.right()),
                   std::clamp(y, rect.top(), rect.bottom()));
    }
    // Sends the queued requests to the server without waiting for it to act on them.
    XFlush(display_);
    confined_ = true;
    return true;
  }

  void release() override {
    // Only a successful confine() set barriers; confine() calls this first so that a new rectangle
    // replaces the old one.
    if (!confined_) return;
    for (PointerBarrier barrier : barriers_) {
      // Barrier ids that are zero are skipped.
      if (barrier) XFixesDestroyPointerBarrier(display_, barrier);
    }
    barriers_ = {};
    // Waits until the server has removed them: the pointer is free when this returns, also
    // for a move that reaches the server on another connection right after.
    XSync(display_, False);
    confined_ = false;
  }

  bool isConfined() const override { return confined_; }

 private:
  Display* display_;
  bool usable_ = false;
  bool confined_ = false;
  std::array<PointerBarrier, 4> barriers_{};
};

}  // namespace
#endif

std::unique_ptr<PointerConfinement> MakePointerConfinement() {
#ifdef ORC_HAVE_XFIXES
  // Only the xcb platform has an X display to put barriers on; other platforms fall through to the
  // no-op.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
      auto confinement = std::make_unique<XFixesConfinement>(x11->display());
      // A server without XFixes 5 also gets the no-op.
      if (confinement->available()) return confinement;
    }
  }
#endif
  return std::make_unique<NoPointerConfinement>();
}

}  // namespace platform
