// Pointer confinement: offscreen it is not available and says so; under an X server (the
// xvfb run of this test) XFixes barriers hold the pointer in the rectangle, a pointer
// outside is moved in, and after release the pointer can leave again. Pointer moves are made
// as relative device motion through XTest (loaded at run time), which barriers act on.
#include <QCursor>
#include <QGuiApplication>
#include <QtTest>

#include "platform/pointer_confinement.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"
#include "support/xtest_pointer.h"

using xtesttest::XTestPointer;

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
    QTRY_VERIFY_WITH_TIMEOUT(box.contains(QCursor::pos()),
                             support::kEventWaitMs);  // moved in, as ClipCursor does
    XTestPointer xtest;
    if (!xtest.load()) QSKIP("XTest is not installed");
    xtest.move(600, 0);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos().x(), box.right(), support::kEventWaitMs);
    xtest.move(0, 600);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos().y(), box.bottom(), support::kEventWaitMs);
    xtest.move(-900, -900);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), box.topLeft(), support::kEventWaitMs);
    confinement->release();
    QVERIFY(!confinement->isConfined());
    xtest.move(-60, -60);
    QTRY_VERIFY_WITH_TIMEOUT(!box.contains(QCursor::pos()), support::kEventWaitMs);
  }
};

ORC_QTEST_REGISTER(PointerConfinementTest)
#include "pointer_confinement_qtest.moc"
