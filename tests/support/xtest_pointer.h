// Pointer moves as a hand on a mouse makes them, for tests under an X server: relative
// device motion through XTest (loaded at run time from the X libraries the xcb platform
// plugin uses), which pointer barriers act on, unlike a warp of the pointer.
#pragma once

#include <dlfcn.h>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>

namespace xtesttest {

struct XTestPointer {
  using Motion = int (*)(void*, int, int, unsigned long);
  using Sync = int (*)(void*, int);
  Motion motion = nullptr;
  Sync sync = nullptr;
  void* display = nullptr;

  // False when there is no X display or XTest is not installed.
  bool load() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return false;
    display = x11->display();
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    void* xlib = dlopen("libX11.so.6", RTLD_NOW);
    if (!xtst || !xlib) return false;
    motion = reinterpret_cast<Motion>(dlsym(xtst, "XTestFakeRelativeMotionEvent"));
    sync = reinterpret_cast<Sync>(dlsym(xlib, "XSync"));
    return motion && sync && display;
  }

  // Moves the pointer by (dx, dy) in steps of at most 30 pixels.
  void move(int dx, int dy) {
    const int steps = std::max({1, (std::abs(dx) + 29) / 30, (std::abs(dy) + 29) / 30});
    int doneX = 0, doneY = 0;
    for (int i = 1; i <= steps; ++i) {
      const int x = dx * i / steps, y = dy * i / steps;
      motion(display, x - doneX, y - doneY, 0);
      sync(display, 0);
      doneX = x;
      doneY = y;
    }
  }
};

}  // namespace xtesttest
