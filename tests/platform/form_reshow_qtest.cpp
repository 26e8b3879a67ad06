// A window the window manager has framed keeps its size when it is hidden and shown again (a
// screen left by "返回" and come back to): it is fitted with the frame it had, not with the
// frame assumed before the first framing. Run under a window manager (ctest form_reshow_openbox:
// Xvfb 1024 x 768 with openbox); skipped where no window is framed.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/form.h"
#include "platform/program.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"

namespace {

// Waits until `form` is framed and has settled (no change of its geometry for a while).
bool WaitFramed(platform::Form& form) {
  QElapsedTimer clock;
  clock.start();
  QRect last;
  qint64 steadySince = 0;
  while (clock.elapsed() < support::kEventWaitMs) {
    QTest::qWait(50);
    const QRect now = form.frameGeometry();
    if (now == form.geometry()) continue;  // not framed yet
    if (now != last) {
      last = now;
      steadySince = clock.elapsed();
    } else if (clock.elapsed() - steadySince > 600) {
      return true;
    }
  }
  return false;
}

}  // namespace

class FormReshowTest : public QObject {
  Q_OBJECT

 private slots:
  void shownAgainKeepsItsSize_data() {
    QTest::addColumn<double>("widthTwips");
    QTest::newRow("drawn smaller to fit") << 19080.0;  // 1272 pixels: wider than the screen
    QTest::newRow("as designed") << 9000.0;
  }
  void shownAgainKeepsItsSize() {
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
      QSKIP("needs a window manager that frames the window");
    QFETCH(double, widthTwips);
    QTemporaryDir dir;
    platform::Program program(QStringLiteral("TEST"), dir.path());
    platform::Form form(program, QStringLiteral("Form1"));
    form.setSizeTwips(widthTwips, 11010);
    form.addButton(QStringLiteral("Command1"), QStringLiteral("返回"), 600, 10200, 1200, 495);
    form.showForm();
    if (!WaitFramed(form)) QSKIP("no window manager framed the window");
    const QSize first = form.size();
    const double scale = form.scale();
    for (int round = 1; round <= 2; ++round) {
      form.hideForm();
      QTest::qWait(200);
      form.showForm();
      QVERIFY(WaitFramed(form));
      QCOMPARE(form.size(), first);
      QCOMPARE(form.scale(), scale);
    }
  }
};

ORC_QTEST_REGISTER(FormReshowTest)
#include "form_reshow_qtest.moc"
