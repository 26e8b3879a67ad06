// An edition ended from outside, against the real office, while Calc shows the numbered
// workbook. Ended by its session, SIGTERM (a logout) or SIGHUP (its terminal or session gone),
// the program ends as a normal exit does: it leaves its event loop and exits with status 0, its
// office closes the workbook and ends, and no lock file stays beside the workbook. Killed
// (SIGKILL), it takes its office with it and the lock file stays; but no office of ours that runs
// took that lock, so the next program of ours, on a profile of its own, opens the workbook for
// editing, also when another program of ours has taken the killed one's profile since. With a
// "lock" beside a workbook that no office could have written (a folder, a pipe, a link to a
// device, a file of 100 MB), each press opens its workbook read-only with the note a damaged lock
// gets, the program stays up and ends on SIGTERM as ever, and every "lock" stays as it was. The
// edition runs in a process of its own (edition_process.cpp) with its office showing documents on
// no display.
#include <signal.h>

#include <QProcess>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "spreadsheet/workbook/calc_workbook_app.h"
#include "spreadsheet/workbook/workbook.h"
#include "support/bad_files.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"

namespace fs = std::filesystem;

namespace {

// A folder of the test's own, removed at the end whatever happens: the program folder bin/ with
// an edition's example workbook (ASSIGN1's unless named), and cache/ for the office profiles.
struct Folder {
  fs::path path;
  std::string name;
  explicit Folder(const std::string& test, std::string example = "ASSIGN0.XLS")
      : path(calctest::TestFolder(test)), name(std::move(example)) {
    fs::remove_all(path);
    fs::create_directories(path / "bin");
    fs::copy_file(fs::path(ORC_PROGRAM_DIR) / name, workbook());
  }
  ~Folder() { fs::remove_all(path); }
  fs::path workbook() const { return path / "bin" / name; }
  // The first of the suite's office profiles, as the programs name it under the cache folder.
  fs::path profile() const { return path / "cache" / "orcourse" / "calc-profile"; }
};

// Starts `program` on the folder, which presses "数据输入" at once (for each of `numbers`, typed
// into the number box in turn, if any): its office starts and shows the numbered workbook; the
// edition writes its message line after each press.
void StartEdition(QProcess& edition, const Folder& folder, const QString& program,
                  const QStringList& numbers = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // The office shows its documents (and locks them) on its own null display.
  environment.insert(QStringLiteral("SAL_USE_VCLPLUGIN"), QStringLiteral("svp"));
  // Its profile in the test's folder, not the user's cache.
  environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                     QString::fromStdString((folder.path / "cache").string()));
  edition.setProcessEnvironment(environment);
  edition.start(
      QStringLiteral(ORC_EDITION_PROCESS),
      QStringList{program, QString::fromStdString((folder.path / "bin").string())} + numbers);
}

// Starts ASSIGN1 on the folder (StartEdition): its office shows the workbook, with its lock file
// `lock` beside it. The office's process, once the workbook is shown; 0 where the edition did not
// show it with an office of its own.
int StartShowing(QProcess& edition, const Folder& folder, const fs::path& lock) {
  edition.setProcessChannelMode(QProcess::ForwardedChannels);
  StartEdition(edition, folder, QStringLiteral("ASSIGN1"));
  if (!edition.waitForStarted(support::kEventWaitMs)) return 0;
  // The office's first start on a new profile takes a while longer; what came of the wait is
  // read just below.
  static_cast<void>(
      QTest::qWaitFor([&] { return fs::exists(lock) || edition.state() == QProcess::NotRunning; },
                      2 * support::kEventWaitMs));
  return fs::exists(lock) ? calctest::OfficeOf(edition.processId()) : 0;
}

// Sends `signal` to the edition: "" once it has ended as a normal exit does (status 0) and its
// office `office` has ended with it; else what went wrong (an edition or office left running is
// ended by force).
std::string EndedAsANormalExit(QProcess& edition, int signal, int office) {
  if (kill(pid_t(edition.processId()), signal) != 0) return "the edition could not be signalled";
  if (!edition.waitForFinished(support::kEventWaitMs)) {
    edition.kill();
    edition.waitForFinished();
    return "the edition did not end";
  }
  if (edition.exitStatus() != QProcess::NormalExit || edition.exitCode() != 0) {
    return "the edition ended with status " + std::to_string(edition.exitCode()) +
           (edition.exitStatus() == QProcess::NormalExit ? "" : " (crashed)");
  }
  if (!calctest::WaitEnded(office)) {
    kill(office, SIGKILL);
    return "its office outlived it";
  }
  return "";
}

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
    const fs::path lock = calctest::LockFile(folder.workbook().string());

    QProcess edition;
    const int office = StartShowing(edition, folder, lock);
    QVERIFY2(office > 0, "the edition did not show its workbook with an office of its own");

    const std::string ending = EndedAsANormalExit(edition, signal, office);
    QVERIFY2(ending.empty(), ending.c_str());
    QVERIFY2(!fs::exists(lock), "a lock file stayed beside the workbook");
  }
};

class KilledEditionTest : public QObject {
  Q_OBJECT

 private slots:
  // The next program started while the edition ran (its profile is idle once the edition is
  // killed), or after it (it takes that profile and runs an office of its own there).
  void itsLockGivesWayToTheNextProgram_data() {
    QTest::addColumn<bool>("profileTakenAgain");
    QTest::newRow("next program on the next profile") << false;
    QTest::newRow("its profile taken again") << true;
  }

  void itsLockGivesWayToTheNextProgram() {
    QFETCH(bool, profileTakenAgain);
    const Folder folder(std::string("orc_calc_killed_") + (profileTakenAgain ? "again" : "next"));
    const std::string workbook = folder.workbook().string();
    const fs::path lock = calctest::LockFile(workbook);
    const sheet::CalcOptions options =
        calctest::ShownOptions(folder.profile().string(), (folder.path / "bin").string());

    QProcess edition;
    const int office = StartShowing(edition, folder, lock);
    QVERIFY2(office > 0, "the edition did not show its workbook with an office of its own");

    // Each program's office answers once it has started on its profile.
    std::unique_ptr<sheet::CalcWorkbookApp> again;
    std::unique_ptr<sheet::CalcWorkbookApp> next;
    if (!profileTakenAgain) {
      next = std::make_unique<sheet::CalcWorkbookApp>(options);
      QCOMPARE(next->setting("/org.openoffice.Setup/L10N", "ooLocale"), std::string("zh-CN"));
    }
    edition.kill();
    QVERIFY(edition.waitForFinished(support::kEventWaitMs));
    QVERIFY2(calctest::WaitEnded(office), "its office outlived it");
    QVERIFY2(fs::exists(lock), "the killed edition's office let go of its workbook");
    if (profileTakenAgain) {
      again = std::make_unique<sheet::CalcWorkbookApp>(options);
      QCOMPARE(again->setting("/org.openoffice.Setup/L10N", "ooLocale"), std::string("zh-CN"));
      next = std::make_unique<sheet::CalcWorkbookApp>(options);
      QCOMPARE(next->setting("/org.openoffice.Setup/L10N", "ooLocale"), std::string("zh-CN"));
    }

    sheet::OpenedWorkbook opened = next->open(workbook, sheet::Visibility::kVisible);
    QVERIFY2(opened.workbook, opened.message.c_str());
    QVERIFY(!opened.readOnly);
    QCOMPARE(opened.note, std::string());
    // The next program's office, on the next profile, holds it now.
    std::ifstream in(lock);
    std::string line;
    std::getline(in, line);
    QVERIFY2(line.ends_with(folder.profile().string() + "-2;"), line.c_str());
  }
};

// TRANSPORT1 with its workbooks 0 to 3, each beside a "lock" of one kind (kBadFiles, in order),
// pressed in turn: one program and one office for the table.
class UnusableLockEditionTest : public QObject {
  Q_OBJECT

 private slots:
  void opensEachReadOnlyAndEndsOnSIGTERM() {
    const Folder folder("orc_calc_unusable_locks", "TRANSPORT0.XLS");
    QStringList numbers;
    std::vector<fs::path> locks;
    for (const support::BadFile& bad : support::kBadFiles) {
      const std::string number = std::to_string(locks.size());
      const fs::path workbook = folder.path / "bin" / ("TRANSPORT" + number + ".XLS");
      if (workbook != folder.workbook()) fs::copy_file(folder.workbook(), workbook);
      locks.push_back(calctest::LockFile(workbook.string()));
      QVERIFY(support::MakeBadFile(locks.back(), bad.kind));
      numbers << QString::fromStdString(number);
    }

    QProcess edition;
    edition.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    StartEdition(edition, folder, QStringLiteral("TRANSPORT1"), numbers);
    QVERIFY(edition.waitForStarted(support::kEventWaitMs));
    for (const support::BadFile& bad : support::kBadFiles) {
      // A line once the press has opened its workbook; the office's first start on a new
      // profile takes a while longer. What came of the wait is checked just below.
      static_cast<void>(QTest::qWaitFor(
          [&] { return edition.canReadLine() || edition.state() == QProcess::NotRunning; },
          2 * support::kEventWaitMs));
      QVERIFY2(edition.canReadLine(), bad.name);
      QCOMPARE(QString::fromUtf8(edition.readLine()).trimmed(),
               QStringLiteral("message: ") + QString::fromStdString(sheet::UnusableLockNote()));
    }
    const int office = calctest::OfficeOf(edition.processId());
    QVERIFY2(office > 0, "the edition runs no office");

    const std::string ending = EndedAsANormalExit(edition, SIGTERM, office);
    QVERIFY2(ending.empty(), ending.c_str());
    for (size_t i = 0; i < locks.size(); ++i) {
      QVERIFY2(support::IsBadFile(locks[i], support::kBadFiles[i].kind),
               support::kBadFiles[i].name);
    }
  }
};

ORC_QTEST_REGISTER(EditionSessionSignalsTest)
ORC_QTEST_REGISTER(UnusableLockEditionTest)
ORC_QTEST_REGISTER(KilledEditionTest)
#include "calc_session_signals.moc"
