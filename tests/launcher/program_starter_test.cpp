// Starting a program file: the "NAME.EXE" to executable mapping, and real starts with the
// stand-in probe program (no argument, no working folder of its own, not waited for).
#include "platform/program_starter.h"
#include "support/event_wait.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <thread>

namespace platform {
namespace {

// label names the generated test case, file is the input to ExecutableName, and executable is the
// expected result.
struct NameCase {
  const char* label;
  const char* file;
  const char* executable;
};

class ExecutableNameTest : public testing::TestWithParam<NameCase> {};

// Only one trailing ".exe", in any case, is dropped, and only when something comes before it. So
// ".EXE" stays as it is, "A.EXE.EXE" loses one extension, and other extensions are kept.
TEST_P(ExecutableNameTest, DropsAnExeExtensionInAnyCase) {
  EXPECT_EQ(ExecutableName(QString::fromUtf8(GetParam().file)).toStdString(),
            GetParam().executable);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, ExecutableNameTest,
    testing::Values(NameCase{"Upper", "LINPROG0.EXE", "LINPROG0"},
                    NameCase{"Lower", "SITESEL.exe", "SITESEL"},
                    NameCase{"Mixed", "WorkedEx.ExE", "WorkedEx"},
                    NameCase{"NoExtension", "DYNPROG", "DYNPROG"},
                    NameCase{"OtherExtension", "SELFPROG.doc", "SELFPROG.doc"},
                    NameCase{"OnlyTheLastExe", "A.EXE.EXE", "A.EXE"},
                    NameCase{"ExtensionAlone", ".EXE", ".EXE"},
                    NameCase{"Chinese", "程序.EXE", "程序"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });
// clang-format on

TEST(ExecutablePathTest, JoinsTheFolderAndTheExecutable) {
  // The executable name, with its ".exe" dropped, is joined to the folder with "/".
  EXPECT_EQ(ExecutablePath(QStringLiteral("/suite/bin"), QStringLiteral("LINPROG0.EXE")),
            QStringLiteral("/suite/bin/LINPROG0"));
  EXPECT_EQ(ExecutablePath(QStringLiteral("/suite/bin"), QStringLiteral("SITESEL.exe")),
            QStringLiteral("/suite/bin/SITESEL"));
}

// Each of these gives an empty path: an empty name, "." and "..", any name with a "/" or "\"
// separator, and an absolute path.
TEST(ExecutablePathTest, RefusesNamesThatLeaveTheFolder) {
  for (const char* bad :
       {"", ".", "..", "../DYNPROG.EXE", "sub/DYNPROG.EXE", "..\\DYNPROG.EXE", "/bin/sh"}) {
    EXPECT_TRUE(ExecutablePath(QStringLiteral("/f"), QString::fromUtf8(bad)).isEmpty()) << bad;
  }
}

class ProcessStarterTest : public testing::Test {
 protected:
  // Every test gets a fresh temporary folder for its files and for the probe's report; the test
  // stops here if the folder could not be made.
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
  // The execute rights are added after close(), on the written file. An ASSERT failure here
  // returns only from this helper.
  void writeFile(const char* name, const QByteArray& bytes, bool executable) {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (executable) {
      file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
  }
  // Gives an empty string while the probe has not yet written its report, so early polls just see
  // no lines.
  QString report() const {
    QFile file(path("probe_report.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Waits up to support::kEventWaitMs for the probe's report to hold `line`.
  bool waitForReport(const QString& line) const {
    // The report is polled every 50 ms, kEventWaitMs / 50 times; a 5000 ms wait would give 100
    // polls.
    for (int i = 0; i < support::kEventWaitMs / 50; ++i) {
      // The match is on whole lines, so "done" must stand as a line of its own.
      if (report().split(QLatin1Char('\n')).contains(line)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  QTemporaryDir folder_;
  ProcessStarter starter_;
};

// Both a path to a file that does not exist and an empty path are reported as kMissing.
TEST_F(ProcessStarterTest, AMissingFileIsReportedAsMissing) {
  const StartResult result = starter_.start(path("NOSUCH"), {});
  EXPECT_EQ(result.status, StartStatus::kMissing);
  EXPECT_FALSE(result.detail.isEmpty());
  EXPECT_EQ(starter_.start(QString(), {}).status, StartStatus::kMissing);
}

TEST_F(ProcessStarterTest, AFolderIsNotStartable) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("FOLDER")));
  EXPECT_EQ(starter_.start(path("FOLDER"), {}).status, StartStatus::kNotStartable);
}

TEST_F(ProcessStarterTest, AFileWithoutTheExecuteRightIsNotStartable) {
  writeFile("PLAIN", "just text\n", false);
  EXPECT_EQ(starter_.start(path("PLAIN"), {}).status, StartStatus::kNotStartable);
}

TEST_F(ProcessStarterTest, AnExecutableFileTheSystemCannotRunIsNotStartable) {
  // The file has the execute right and starts with the byte 0x7f and "ELF", but the system cannot
  // run it. The length 27 covers that first byte plus the 26 characters of text.
  writeFile("BROKEN",
            QByteArray("\x7f"
                       "ELF garbage, not a program",
                       27),
            true);
  const StartResult result = starter_.start(path("BROKEN"), {});
  EXPECT_EQ(result.status, StartStatus::kNotStartable);
  EXPECT_FALSE(result.detail.isEmpty());
}

// The probe is copied into the temporary folder so that its report and go file are written beside
// it there.
TEST_F(ProcessStarterTest, StartsWithNoArgumentInTheCallersFolderAndDoesNotWait) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(ORC_START_PROBE), path("PROBE")));
  const StartResult result = starter_.start(path("PROBE"), {});
  ASSERT_TRUE(result.started()) << result.detail.toStdString();
  ASSERT_TRUE(waitForReport(QStringLiteral("shown=Form1"))) << report().toStdString();
  // The probe is still waiting for its go file: start() came back without waiting for it.
  EXPECT_FALSE(report().contains(QStringLiteral("done")));
  const QStringList lines = report().split(QLatin1Char('\n'));
  EXPECT_TRUE(lines.contains(QStringLiteral("arguments=0"))) << report().toStdString();
  // The probe's cwd equals this test's current folder, which shows the starter gave it no working
  // folder of its own.
  EXPECT_TRUE(lines.contains(QStringLiteral("cwd=") + QDir::currentPath()))
      << report().toStdString();
  // Creating probe_go lets the probe end now instead of running on until its own timeout.
  QFile go(path("probe_go"));
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();
  EXPECT_TRUE(waitForReport(QStringLiteral("done"))) << report().toStdString();
}

// Blanks, a semicolon and "$HOME" must reach the probe as exactly two arguments. If a shell read
// them, "touch x" would create x in the current folder, which the last line checks for.
TEST_F(ProcessStarterTest, ArgumentsArePassedAsTheyAreWithoutAShell) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(ORC_START_PROBE), path("PROBE")));
  ASSERT_TRUE(
      starter_.start(path("PROBE"), {QStringLiteral("a b; touch x"), QStringLiteral("$HOME")})
          .started());
  EXPECT_TRUE(waitForReport(QStringLiteral("arguments=2"))) << report().toStdString();
  QFile go(path("probe_go"));
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();
  EXPECT_TRUE(waitForReport(QStringLiteral("done")));
  EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("x"))));
}

// RecordingStarter answers each start with its result member, which starts out as a successful
// start, and appends each call's program and arguments to starts.
TEST(RecordingStarterTest, RecordsEveryStartAndAnswersAsSet) {
  RecordingStarter starter;
  EXPECT_TRUE(starter.start(QStringLiteral("/f/A"), {}).started());
  starter.result = {StartStatus::kMissing, QStringLiteral("gone")};
  EXPECT_EQ(starter.start(QStringLiteral("/f/B"), {QStringLiteral("x")}).status,
            StartStatus::kMissing);
  ASSERT_EQ(starter.starts.size(), 2u);
  EXPECT_EQ(starter.starts[0].program, QStringLiteral("/f/A"));
  EXPECT_TRUE(starter.starts[0].arguments.isEmpty());
  EXPECT_EQ(starter.starts[1].arguments, QStringList{QStringLiteral("x")});
}

}  // namespace
}  // namespace platform
