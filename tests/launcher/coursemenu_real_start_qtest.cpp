// Real starts from the launcher's main screen: a button starts the program file that lies in
// the launcher's folder (the stand-in probe, then the built DYNPROG of the program folder),
// and a missing or unrunnable file gets a message naming it while the launcher goes on.
#include <sys/types.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <set>

#include "launcher/coursemenu/coursemenu_forms.h"
#include "launcher/coursemenu/coursemenu_names.h"
#include "launcher/launch_table.h"
#include "platform/messages.h"
#include "platform/program.h"
#include "platform/program_starter.h"
#include "support/event_wait.h"
#include "support/process_state.h"
#include "support/qtest_registry.h"

namespace {

class RecordingMessages : public platform::MessageService {
 public:
  explicit RecordingMessages(QStringList* texts) : texts_(texts) {}
  void warn(QWidget*, const QString& text) override { texts_->push_back(text); }

 private:
  QStringList* texts_;
};

// Processes whose program file is `path`.
std::set<qint64> ProcessesRunning(const QString& path) {
  std::set<qint64> pids;
  const QString wanted = QFileInfo(path).canonicalFilePath();
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number) continue;
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (!exe.isEmpty() && exe == wanted) pids.insert(pid);
  }
  return pids;
}

// Running or sleeping, not ended and not a zombie.
bool Alive(qint64 pid) { return !support::ProcessEnded(pid); }

// Under an X server: whether a top-level window of the program `windowClass` is on screen.
bool WindowShown(const QString& xwininfo, const QString& windowClass) {
  QProcess tree;
  tree.start(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
  if (!tree.waitForFinished(support::kEventWaitMs)) return false;
  const QString listing = QString::fromUtf8(tree.readAllStandardOutput());
  const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"[^\"]*\": \\(\"%1\" \"%1\"\\)")
                                    .arg(QRegularExpression::escape(windowClass)));
  for (const QRegularExpressionMatch& m : line.globalMatch(listing)) {
    QProcess window;
    window.start(xwininfo, {QStringLiteral("-id"), m.captured(1)});
    if (window.waitForFinished(support::kEventWaitMs) &&
        window.readAllStandardOutput().contains("Map State: IsViewable")) {
      return true;
    }
  }
  return false;
}

}  // namespace

class CoursemenuRealStartTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void buttonStartsTheProgramBesideTheLauncher();
  void missingOrUnrunnableProgramGivesAMessageAndTheLauncherGoesOn();
  void builtDynprogStartsFromTheProgramFolder();

 private:
  void openLauncher(const QString& folder);
  void click(const char* name);
  QString report() const;
  bool waitForReport(const QString& line) const;
  void releaseProbe();

  std::unique_ptr<QTemporaryDir> folder_;
  platform::ProcessStarter starter_;
  QStringList messages_;
  std::unique_ptr<platform::Program> program_;
};

void CoursemenuRealStartTest::init() {
  messages_.clear();
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
}

void CoursemenuRealStartTest::cleanup() {
  releaseProbe();
  program_.reset();
  // Give a probe that is still running its moment to see its go file and end.
  QTest::qWait(200);
  folder_.reset();
}

void CoursemenuRealStartTest::openLauncher(const QString& folder) {
  program_ =
      std::make_unique<platform::Program>(QString::fromLatin1(coursemenu::kProgramName), folder);
  program_->setMessageService(std::make_unique<RecordingMessages>(&messages_));
  program_->setExitHandler([] {});
  coursemenu::AddCoursemenuForms(*program_, starter_);
  QVERIFY(program_->show(QString::fromLatin1(coursemenu::kForm1)));
}

void CoursemenuRealStartTest::click(const char* name) {
  auto* button = program_->form(QString::fromLatin1(coursemenu::kForm1))
                     ->findChild<QPushButton*>(QString::fromLatin1(name));
  QVERIFY2(button, name);
  QTest::mouseClick(button, Qt::LeftButton);
}

QString CoursemenuRealStartTest::report() const {
  QFile file(folder_->filePath(QStringLiteral("probe_report.txt")));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool CoursemenuRealStartTest::waitForReport(const QString& line) const {
  return QTest::qWaitFor([&] { return report().split(QLatin1Char('\n')).contains(line); },
                         support::kEventWaitMs);
}

void CoursemenuRealStartTest::releaseProbe() {
  QFile go(folder_->filePath(QStringLiteral("probe_go")));
  if (go.open(QIODevice::WriteOnly)) go.close();
}

void CoursemenuRealStartTest::buttonStartsTheProgramBesideTheLauncher() {
  // The probe stands in for DYNPROG in the launcher's folder; "非线性规划" starts it.
  QVERIFY(
      QFile::copy(QStringLiteral(ORC_START_PROBE), folder_->filePath(QStringLiteral("DYNPROG"))));
  openLauncher(folder_->path());
  click(launcher::LaunchControlFor("DYNPROG.EXE").data());
  QVERIFY(messages_.isEmpty());
  QVERIFY2(waitForReport(QStringLiteral("shown=Form1")), qPrintable(report()));
  const QStringList lines = report().split(QLatin1Char('\n'));
  QVERIFY2(lines.contains(QStringLiteral("arguments=0")), qPrintable(report()));
  QVERIFY2(lines.contains(QStringLiteral("cwd=") + QDir::currentPath()), qPrintable(report()));
  // The launcher did not wait: the started program is still running, the main screen is up.
  QVERIFY(!lines.contains(QStringLiteral("done")));
  QVERIFY(program_->form(QString::fromLatin1(coursemenu::kForm1))->isVisible());
  releaseProbe();
  QVERIFY(waitForReport(QStringLiteral("done")));
}

void CoursemenuRealStartTest::missingOrUnrunnableProgramGivesAMessageAndTheLauncherGoesOn() {
  QVERIFY(
      QFile::copy(QStringLiteral(ORC_START_PROBE), folder_->filePath(QStringLiteral("DYNPROG"))));
  QFile text(folder_->filePath(QStringLiteral("LOTSIZE")));  // a file that is no program
  QVERIFY(text.open(QIODevice::WriteOnly));
  text.write("not a program\n");
  text.close();
  openLauncher(folder_->path());

  click(launcher::LaunchControlFor("SMOOTH0.EXE")
            .data());  // "数据平滑": another edition's, not in the folder
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_[0].contains(QStringLiteral("SMOOTH0.EXE")), qPrintable(messages_[0]));
  click(launcher::LaunchControlFor("LOTSIZE.EXE").data());  // "分批经营": a plain text file here
  QCOMPARE(messages_.size(), 2);
  QVERIFY2(messages_[1].contains(QStringLiteral("LOTSIZE.EXE")), qPrintable(messages_[1]));
  QVERIFY(program_->form(QString::fromLatin1(coursemenu::kForm1))->isVisible());
  QVERIFY(!program_->isEnding());

  click(launcher::LaunchControlFor("DYNPROG.EXE")
            .data());  // and the next button still starts its program
  QCOMPARE(messages_.size(), 2);
  QVERIFY2(waitForReport(QStringLiteral("shown=Form1")), qPrintable(report()));
}

void CoursemenuRealStartTest::builtDynprogStartsFromTheProgramFolder() {
  const QString programFolder = QStringLiteral(ORC_PROGRAM_DIR);
  const QString dynprog = programFolder + QStringLiteral("/DYNPROG");
  if (!QFileInfo(dynprog).isExecutable()) QSKIP("DYNPROG is not built in the program folder");
  const std::set<qint64> before = ProcessesRunning(dynprog);
  openLauncher(programFolder);
  click(launcher::LaunchControlFor("DYNPROG.EXE").data());
  QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(QLatin1Char('\n'))));

  qint64 started = 0;
  QVERIFY(QTest::qWaitFor(
      [&] {
        for (qint64 pid : ProcessesRunning(dynprog)) {
          if (!before.count(pid)) started = pid;
        }
        return started != 0;
      },
      support::kEventWaitMs));
  // Under an X server its main screen is seen on screen; offscreen, it is seen still running
  // a while later, waiting for the user on its main screen.
  const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
  bool shown = true;
  if (QGuiApplication::platformName() == QStringLiteral("xcb") && !xwininfo.isEmpty()) {
    shown = QTest::qWaitFor([&] { return WindowShown(xwininfo, QStringLiteral("DYNPROG")); },
                            support::kEventWaitMs);
  }
  QTest::qWait(1500);
  const bool alive = Alive(started);
  ::kill(static_cast<pid_t>(started), SIGTERM);
  QVERIFY2(shown, "DYNPROG's main screen did not come up");
  QVERIFY(alive);
  QVERIFY(QTest::qWaitFor([&] { return !Alive(started); }, support::kEventWaitMs));
}

ORC_QTEST_REGISTER(CoursemenuRealStartTest)
#include "coursemenu_real_start_qtest.moc"
