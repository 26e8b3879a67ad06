// Work put off until a window's first paint, under the offscreen platform: it waits for the
// window to be shown and painted, runs once, and never runs for a window destroyed first.
#include <QPointer>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "platform/first_paint.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"

namespace {

// A window that counts its paints.
class CountingWindow : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class FirstPaintTest : public QObject {
  Q_OBJECT

 private slots:
  void runsOnceAfterTheFirstPaint() {
    CountingWindow window;
    window.resize(200, 100);
    int runs = 0;
    int paintsSeen = -1;
    platform::AfterFirstPaint(&window, [&] {
      ++runs;
      paintsSeen = window.paints;
    });
    QTest::qWait(50);
    QCOMPARE(runs, 0);  // not shown yet
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, support::kEventWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, support::kEventWaitMs);
    QVERIFY(paintsSeen >= 1);
    window.hide();
    window.show();
    window.update();
    QTest::qWait(50);
    QCOMPARE(runs, 1);
  }

  void aControlOfTheWindowWaitsForTheWholeWindow() {
    QWidget window;
    window.resize(200, 100);
    auto* control = new QWidget(&window);
    bool ran = false;
    platform::AfterFirstPaint(control, [&] { ran = true; });
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(ran, support::kEventWaitMs);
  }

  void aWindowAlreadyShownWaitsForItsNextExposure() {
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, support::kEventWaitMs));
    bool ran = false;
    platform::AfterFirstPaint(&window, [&] { ran = true; });
    window.hide();
    QVERIFY(!ran);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(ran, support::kEventWaitMs);
  }

  void neverRunsForAWindowDestroyedFirst() {
    int runs = 0;
    {
      auto window = std::make_unique<QWidget>();
      platform::AfterFirstPaint(window.get(), [&] { ++runs; });
      window->show();
      // Destroyed before the event loop delivers its exposure.
    }
    QTest::qWait(100);
    QCOMPARE(runs, 0);
  }
};

ORC_QTEST_REGISTER(FirstPaintTest)
#include "first_paint_qtest.moc"
