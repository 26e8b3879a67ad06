// An edition ended by its session, against the real office: SIGTERM (a logout) or SIGHUP (its
// terminal or session gone) while Calc shows the numbered workbook. The program ends as a normal
// exit does: it leaves its event loop and exits with status 0, its office closes the workbook
// and ends, and no lock file stays beside the workbook. The edition runs in a process of its own
// (edition_process.cpp) with its office showing documents on no display.
#include <signal.h>

#include <QProcess>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calc_test_support.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"

namespace fs = std::filesystem;

namespace {

// The soffice our edition process started (a child of it), or 0.
int OfficeOf(qint64 parent) {
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string state;
    qint64 ppid = 0;
    rest >> state >> ppid;
    if (ppid == parent && line.substr(open + 1, close - open - 1) == "soffice.bin") {
      return std::stoi(entry.path().filename().string());
    }
  }
  return 0;
}

// A folder of the test's own, removed at the end whatever happens.
struct Folder {
  fs::path path;
  explicit Folder(const std::string& name) : path(calctest::TestFolder(name)) {
    fs::remove_all(path);
    fs::create_directories(path / "bin");
  }
  ~Folder() { fs::remove_all(path); }
};

}  // namespace

class EditionSessionSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void endsAsANormalExitWithItsWorkbookShown_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
  }

  void endsAsANormalExitWithItsWorkbookShown() {
    QFETCH(int, signal);
    const Folder folder(std::string("orc_calc_signal_") + QTest::currentDataTag());
    const fs::path workbook = folder.path / "bin" / "ASSIGN0.XLS";
    fs::copy_file(fs::path(ORC_PROGRAM_DIR) / "ASSIGN0.XLS", workbook);
    const fs::path lock = calctest::LockFile(workbook.string());

    QProcess edition;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The office shows its documents (and locks them) on its own null display.
    environment.insert(QStringLiteral("SAL_USE_VCLPLUGIN"), QStringLiteral("svp"));
    // Its profile in the test's folder, not the user's cache.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                       QString::fromStdString((folder.path / "cache").string()));
    edition.setProcessEnvironment(environment);
    edition.setProcessChannelMode(QProcess::ForwardedChannels);
    edition.start(
        QStringLiteral(ORC_EDITION_PROCESS),
        {QStringLiteral("ASSIGN1"), QString::fromStdString((folder.path / "bin").string())});
    QVERIFY(edition.waitForStarted());
    // "数据输入": the office starts and shows the workbook.
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(lock) || edition.state() == QProcess::NotRunning, 120000);
    QVERIFY2(fs::exists(lock), "the edition did not show its workbook");
    const int office = OfficeOf(edition.processId());
    QVERIFY2(office > 0, "no soffice of the edition's own");

    QCOMPARE(kill(pid_t(edition.processId()), signal), 0);
    const bool ended = edition.waitForFinished(support::kEventWaitMs);
    if (!ended) {
      edition.kill();
      edition.waitForFinished();
    }
    QVERIFY2(ended, "the edition did not end");
    QCOMPARE(edition.exitStatus(), QProcess::NormalExit);
    QCOMPARE(edition.exitCode(), 0);
    const bool officeEnded = calctest::WaitEnded(office, support::kEventWaitMs / 1000);
    if (!officeEnded) kill(office, SIGKILL);
    QVERIFY2(officeEnded, "its office outlived it");
    QVERIFY2(!fs::exists(lock), "a lock file stayed beside the workbook");
  }
};

ORC_QTEST_REGISTER(EditionSessionSignalsTest)
#include "calc_session_signals.moc"
