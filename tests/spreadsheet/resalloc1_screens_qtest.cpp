// RESALLOC1's start and results screens walked under the offscreen platform with the
// in-memory workbook: the input button opens the numbered workbook visibly, the solve button
// reads it hidden and shows the report, "返回" goes back, a second solve reports the new
// data, a bad number, a missing workbook or no spreadsheet application is a red line on the
// start screen, and beside a read-only program folder the user's workbooks live in a folder
// of the user's own.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "edition_screens_fixture.h"
#include "spreadsheet/resalloc1/resalloc1_screens.h"
#include "support/qtest_registry.h"
#include "support/read_only_support.h"

using namespace editiontest;
using namespace screenstest;
namespace ui = spreadsheet::ui;

namespace {

const char* const kExample =
    "A2: 4 | 4 | 0 | 投资分配例题\n"
    "B4: 0 | 5 | 12 | 19 | 25\nB5: 0 | 10 | 18 | 24 | 28\n"
    "B6: 0 | 6 | 17 | 24 | 26\nB7: 0 | 15 | 20 | 24 | 27\n";

}  // namespace

class Resalloc1ScreensTest : public QObject, public EditionScreensFixture {
  Q_OBJECT

 private:
  void begin() {
    startEdition(QStringLiteral("RESALLOC1"), QStringLiteral("RESALLOC"),
                 spreadsheet::resalloc1_ui::AddResalloc1Screens);
  }

 private slots:
  void cleanup() { finish(); }

  void inputSolveReportAndBack() {
    begin();
    QCOMPARE(startScreen()->findChild<QLineEdit*>(ui::kNumberBox)->text(), QStringLiteral("0"));
    storeWorkbook(QStringLiteral("RESALLOC0.XLS"), kExample);
    Click(startScreen(), ui::kInputButton);
    QCOMPARE(message(), QString());
    QCOMPARE(app_->opened().size(), size_t{1});
    QCOMPARE(app_->opened()[0].visibility, sheet::Visibility::kVisible);
    QVERIFY(startScreen()->isVisible());  // the input button leaves the start screen up

    Click(startScreen(), ui::kSolveButton);
    QCOMPARE(app_->opened().back().visibility, sheet::Visibility::kHidden);
    shell::ResultsScreen* results =
        program_->resultsScreen(spreadsheet::resalloc1_ui::kResultsScreen);
    QVERIFY(results && results->isVisible());
    QVERIFY(!startScreen()->isVisible());
    QVERIFY(results->reportText().contains(QStringLiteral("最佳投资方案的投资利润值： 42")));
    QVERIFY(results->reportText().contains(QStringLiteral("投资分配计算结果:有4个项目可供选择")));

    Click(results, QStringLiteral("Command1"));  // "返回"
    QVERIFY(!results->isVisible());
    QVERIFY(startScreen()->isVisible());

    // A second solve, on another workbook saved as ".xls", reports its own data.
    storeWorkbook(QStringLiteral("RESALLOC7.xls"), "A2: 1 | 2 | 0 | 第二题\nB4: 0 | 3 | 8\n");
    setNumber(QStringLiteral("7"));
    Click(startScreen(), ui::kSolveButton);
    QVERIFY(results->isVisible());
    QVERIFY(results->reportText().contains(QStringLiteral("题目:第二题")));
    QVERIFY(results->reportText().contains(QStringLiteral("最佳投资方案的投资利润值： 8")));
    QVERIFY(!results->reportText().contains(QStringLiteral("投资分配例题")));
    QCOMPARE(exits_, 0);
  }

  void missingWorkbookAndBadNumberAreMessages() {
    begin();
    setNumber(QStringLiteral("5"));
    Click(startScreen(), ui::kSolveButton);
    QVERIFY(message().startsWith(QStringLiteral("找不到EXCEL工作表文件：")));
    QVERIFY(message().endsWith(QStringLiteral("RESALLOC5.XLS")));
    QVERIFY(startScreen()->isVisible());
    QVERIFY(!program_->resultsScreen(spreadsheet::resalloc1_ui::kResultsScreen)->isVisible());

    for (const QString& bad : {QStringLiteral("../0"), QStringLiteral(""), QStringLiteral("123")}) {
      setNumber(bad);
      Click(startScreen(), ui::kInputButton);
      QVERIFY2(message().startsWith(QStringLiteral("EXCEL工作表编号必须是1到2个字母或数字")),
               qPrintable(bad));
    }
    QCOMPARE(app_->opened().size(), size_t{1});  // a bad number opens nothing

    // A good press clears the old message.
    storeWorkbook(QStringLiteral("RESALLOC0.XLS"), kExample);
    setNumber(QStringLiteral("0"));
    Click(startScreen(), ui::kInputButton);
    QCOMPARE(message(), QString());
  }

  // A program folder that refuses writing: the input button opens a copy of the workbook in
  // the user's own folder (where Calc then saves it), and the solve button reads it there.
  void readOnlyProgramFolderKeepsTheUsersWorkbooksInTheirOwnFolder() {
    begin();
    storeWorkbook(QStringLiteral("RESALLOC0.XLS"), kExample);
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const QString user = ui::UserWorkbookFolder(QStringLiteral("RESALLOC1"));
    const QString copy = user + QStringLiteral("/RESALLOC0.XLS");
    {
      readonly_test::ReadOnly readOnly(
          QFileInfo(filePath(QStringLiteral("x"))).absolutePath().toStdString());
      readonly_test::PermissionsBind bind;
      QVERIFY(readonly_test::CreatingRefused(filePath(QStringLiteral("probe")).toStdString()));
      Click(startScreen(), ui::kInputButton);
      QCOMPARE(message(), QString());
      QCOMPARE(QString::fromStdString(app_->opened().back().path), copy);
      QCOMPARE(app_->opened().back().visibility, sheet::Visibility::kVisible);
      QVERIFY(QFile::exists(copy));
      Click(startScreen(), ui::kSolveButton);
      QCOMPARE(QString::fromStdString(app_->opened().back().path), copy);
      QVERIFY(program_->resultsScreen(spreadsheet::resalloc1_ui::kResultsScreen)->isVisible());
    }
    qputenv("HOME", oldHome);
    QVERIFY(user.startsWith(home.path()));
  }

  void noSpreadsheetApplicationIsAMessage() {
    begin();
    app_->setAvailable(false);
    storeWorkbook(QStringLiteral("RESALLOC0.XLS"), kExample);
    Click(startScreen(), ui::kSolveButton);
    QCOMPARE(message(), QString::fromStdString(sheet::NoSpreadsheetMessage()));
    QVERIFY(startScreen()->isVisible());
    Click(startScreen(), ui::kExitButton);
    QCOMPARE(exits_, 1);
  }
};

ORC_QTEST_REGISTER(Resalloc1ScreensTest)
#include "resalloc1_screens_qtest.moc"
