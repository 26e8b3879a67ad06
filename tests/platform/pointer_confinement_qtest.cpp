// Pointer confinement: offscreen it is not available and says so; under an X server (the
// xvfb run of this test) XFixes barriers hold the pointer in the rectangle, a pointer
// outside is moved in, and after release the pointer can leave again. Pointer moves are made
// as relative device motion through XTest (loaded at run time), which barriers act on.
#include <QCursor>
#include <QGuiApplication>
#include <QtTest>
#include <dlfcn.h>

#include "platform/pointer_confinement.h"
#include "support/qtest_registry.h"

namespace {

// XTestFakeRelativeMotionEvent and XSync, from the X libraries the platform plugin loaded.
struct XTest {
  using Motion = int (*)(void*, int, int, unsigned long);
  using Sync = int (*)(void*, int);
  Motion motion = nullptr;
  Sync sync = nullptr;
  void* display = nullptr;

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
  // Moves the pointer by (dx, dy) in small steps, as a hand on a mouse would.
  void move(int dx, int dy) {
    const int steps = 20;
    for (int i = 0; i < steps; ++i) {
      motion(display, dx / steps, dy / steps, 0);
      sync(display, 0);
    }
  }
};

}  // namespace

class PointerConfinementTest : public QObject {
  Q_OBJECT

 private slots:
  void offscreenSaysItIsNotAvailable() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) QSKIP("an X server is here");
    auto confinement = platform::MakePointerConfinement();
    QVERIFY(!confinement->available());
    QVERIFY(!confinement->confine(QRect(0, 0, 100, 100)));
    QVERIFY(!confinement->isConfined());
    confinement->release();  // harmless
  }

  void barriersHoldThePointerUntilReleased() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server");
    auto confinement = platform::MakePointerConfinement();
    QVERIFY(confinement->available());
    QCursor::setPos(20, 20);
    const QRect box(100, 120, 300, 200);
    QVERIFY(confinement->confine(box));
    QVERIFY(confinement->isConfined());
    QTRY_VERIFY(box.contains(QCursor::pos()));  // moved in, as ClipCursor does
    XTest xtest;
    if (!xtest.load()) QSKIP("XTest is not installed");
    xtest.move(600, 0);
    QTRY_COMPARE(QCursor::pos().x(), box.right());
    xtest.move(0, 600);
    QTRY_COMPARE(QCursor::pos().y(), box.bottom());
    xtest.move(-900, -900);
    QTRY_COMPARE(QCursor::pos(), box.topLeft());
    confinement->release();
    QVERIFY(!confinement->isConfined());
    xtest.move(-60, -60);
    QTRY_VERIFY(!box.contains(QCursor::pos()));
  }
};

ORC_QTEST_REGISTER(PointerConfinementTest)
#include "pointer_confinement_qtest.moc"
