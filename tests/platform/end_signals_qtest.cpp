// The session's signals end a program from its event loop: SIGTERM and SIGHUP call the program's
// end there, never inside the handler; each fires once (a second signal ends the program at
// once, as without the watch), and with the watch's owner gone both end the program at once
// again.
#include <signal.h>

#include <QtTest>
#include <memory>

#include "platform/end_signals.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"

namespace {

// Whether the signal ends the process when it comes (its default action).
bool EndsAtOnce(int signal) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler == SIG_DFL;
}

}  // namespace

class EndSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void theEndRunsFromTheEventLoopOncePerSignal_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
  }

  void theEndRunsFromTheEventLoopOncePerSignal() {
    QFETCH(int, signal);
    auto owner = std::make_unique<QObject>();
    int ends = 0;
    platform::EndOnSessionSignals(owner.get(), [&ends] { ++ends; });
    QVERIFY(!EndsAtOnce(SIGTERM));
    QVERIFY(!EndsAtOnce(SIGHUP));
    QCOMPARE(raise(signal), 0);
    QCOMPARE(ends, 0);  // not inside the handler
    QTRY_COMPARE_WITH_TIMEOUT(ends, 1, support::kEventWaitMs);
    QVERIFY(EndsAtOnce(signal));  // a second one would end the program at once
    QTest::qWait(50);
    QCOMPARE(ends, 1);
    owner.reset();
    QVERIFY(EndsAtOnce(SIGTERM));
    QVERIFY(EndsAtOnce(SIGHUP));
  }

  void aSecondCallReplacesTheEnd() {
    QObject owner;
    int first = 0, second = 0;
    platform::EndOnSessionSignals(&owner, [&first] { ++first; });
    platform::EndOnSessionSignals(&owner, [&second] { ++second; });
    QVERIFY(!EndsAtOnce(SIGTERM));
    QCOMPARE(raise(SIGTERM), 0);
    QTRY_COMPARE_WITH_TIMEOUT(second, 1, support::kEventWaitMs);
    QCOMPARE(first, 0);
    platform::EndOnSessionSignals(&owner, [&second] { ++second; });
    QCOMPARE(raise(SIGHUP), 0);
    QTRY_COMPARE_WITH_TIMEOUT(second, 2, support::kEventWaitMs);
  }
};

ORC_QTEST_REGISTER(EndSignalsTest)
#include "end_signals_qtest.moc"
