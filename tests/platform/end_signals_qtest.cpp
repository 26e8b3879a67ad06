// The session's signals end a program from its event loop: SIGTERM and SIGHUP call the program's
// end there, never inside the handler; each fires once (a second signal ends the program at
// once, as without the watch), and with the watch's owner gone both end the program at once
// again. A program ended at once part-way through a save leaves no hidden file of the save
// beside the stored one, and the stored one whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/slot_file.h"
#include "platform/end_signals.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"

namespace {

// Whether the signal ends the process when it comes: a copy of this process (its handlers and
// their state) is sent it and watched. The copy holds no descriptor of ours, so a handler that
// would tell our event loop cannot reach it.
bool EndsAtOnce(int signal) {
  const pid_t child = fork();
  if (child == 0) {
    close_range(3, ~0U, 0);
    raise(signal);
    _exit(0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == signal;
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

  // The second signal comes while the save writes its hidden file (signalled_save.cpp: when
  // the file outgrows a limit of one record).
  void aSaveCutShortBySecondSignalLeavesNoHiddenFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("STOCKAN5.dat")).toStdString();
    core::SlotError error;
    std::optional<core::SlotFile> file = core::SlotFile::Open(path, &error);
    QVERIFY(file);
    const std::vector<std::pair<int, core::Record>> stored = {
        {1, {" 2", "", "原来的题目", "0", ""}}, {2, {"1", "2", "3", "4", "5"}}};
    QVERIFY(!file->Write(stored));
    QFile before(QString::fromStdString(path));
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();

    QProcess saving;
    saving.setProcessChannelMode(QProcess::ForwardedChannels);
    saving.start(QStringLiteral(ORC_SIGNALLED_SAVE),
                 {QString::fromStdString(path), QStringLiteral("128")});
    QVERIFY(saving.waitForStarted(support::kEventWaitMs));
    QVERIFY(saving.waitForFinished(support::kEventWaitMs));
    // Ended by the second signal, part-way: not by its event loop, not at the save's end.
    QCOMPARE(saving.exitStatus(), QProcess::CrashExit);
    QCOMPARE(saving.exitCode(), int(SIGTERM));

    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("STOCKAN5.dat")});
    QVERIFY(before.open(QIODevice::ReadOnly));
    QCOMPARE(before.readAll(), bytes);
  }
};

ORC_QTEST_REGISTER(EndSignalsTest)
#include "end_signals_qtest.moc"
