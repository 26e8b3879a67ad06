// FORECAST1's start and results screens walked under the offscreen platform with the
// in-memory workbook: the start screen's caption, banner and buttons, both screens fit the
// small screens, the input button opens the numbered workbook visibly, the solve button reads
// the shipped example hidden and shows its models, forecasts and chart, "返回" ends the
// program, a refused cell is one red line naming it, a second solve reports its own data, and
// a missing workbook is a red line on the start screen.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/forecast1/forecast1_screens.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "support/form_layout_check.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = spreadsheet::ui;
namespace fc1 = spreadsheet::forecast1_ui;

class Forecast1ScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private:
  std::shared_ptr<sheet::MemoryWorkbookApp> app_;

  void begin() {
    app_ = std::make_shared<sheet::MemoryWorkbookApp>();
    auto app = app_;
    start({QStringLiteral("FORECAST1"), QStringLiteral("FORECAST"),
           [app](shell::ShellProgram& p) { fc1::AddForecast1Screens(p, app); }});
    program_->show(ui::kStartScreen);
  }

  void storeExample() {
    QVERIFY(QFile::copy(
        QStringLiteral(ORC_TEST_DATA_DIR "/../../src/spreadsheet/forecast1/data/FORECAST0.txt"),
        filePath(QStringLiteral("FORECAST0.XLS"))));
  }

  // A workbook file in the program folder (the in-memory workbook reads its description).
  void storeWorkbook(const QString& name, const char* description) {
    QFile file(filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(description);
  }

  shell::ShellScreen* startScreen() { return program_->screen(ui::kStartScreen); }
  shell::ResultsScreen* results() { return program_->resultsScreen(fc1::kResultsScreen); }
  QString message() { return startScreen()->findChild<QLabel*>(ui::kMessageLabel)->text(); }
  QString label(const char* name) {
    return startScreen()->findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  QString buttonText(shell::ShellScreen* screen, const QString& name) {
    return screen->findChild<QPushButton*>(name)->text();
  }
  void setNumber(const QString& text) {
    Type(startScreen()->findChild<QLineEdit*>(ui::kNumberBox), text);
  }

 private slots:
  void cleanup() {
    stop();
    app_.reset();
  }

  // Both screens fit the small screens (scrolling where larger) and their texts lie inside
  // their controls without touching.
  void everyScreenFitsAndReadsCleanly() {
    begin();
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void startScreenTexts() {
    begin();
    QCOMPARE(startScreen()->windowTitle(), QStringLiteral("投资分配"));
    QCOMPARE(label("Label2"), QStringLiteral("           定量预测计算程序"));
    QCOMPARE(buttonText(startScreen(), ui::kInputButton), QStringLiteral("数据输入EXCEL表"));
    QCOMPARE(buttonText(startScreen(), ui::kSolveButton), QStringLiteral("定量预测计算按钮"));
    QCOMPARE(buttonText(startScreen(), ui::kExitButton), QStringLiteral("退出"));
    QVERIFY(label("Label6_6").contains(QStringLiteral("点击“数据输入”按钮进入EXCEL表")));
    QVERIFY(label("Label6_6").contains(QStringLiteral("另存于\"FORECAST??\"")));
    QVERIFY(label("Label6_2").contains(QStringLiteral("在屏幕上显示四种模型参数和预测值")));
    QCOMPARE(startScreen()->findChild<QLineEdit*>(ui::kNumberBox)->text(), QStringLiteral("0"));
  }

  void inputSolveReportAndReturn() {
    begin();
    storeExample();
    Click(startScreen(), ui::kInputButton);
    QCOMPARE(message(), QString());
    QCOMPARE(app_->opened().size(), size_t{1});
    QCOMPARE(app_->opened()[0].visibility, sheet::Visibility::kVisible);
    QVERIFY(app_->opened()[0].path.ends_with("FORECAST0.XLS"));
    QVERIFY(startScreen()->isVisible());

    Click(startScreen(), ui::kSolveButton);
    QCOMPARE(app_->opened().back().visibility, sheet::Visibility::kHidden);
    QVERIFY(results() && results()->isVisible());
    QVERIFY(!startScreen()->isVisible());
    const QString report = results()->reportText();
    QVERIFY2(report.contains(QStringLiteral("模型参数: 8.270/  11.441/  10.971/   11.523")),
             qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("   13   40.50     43.67     44.14    45.33")));
    QVERIFY(report.contains(QString(58, QLatin1Char('-'))));
    QVERIFY(report.contains(QStringLiteral("指数曲线")));  // the chart's labels
    QVERIFY(redLines(results()).isEmpty());
    QCOMPARE(results()->printStatus(), QString());  // print flag 0: no printer copy

    QCOMPARE(buttonText(results(), fc1::kReturnButton), QStringLiteral("返回"));
    Click(results(), fc1::kReturnButton);  // "返回" ends the program
    QCOMPARE(exits_, 1);
  }

  // A count beyond the tables is one red line naming A2; a later solve of another workbook
  // reports that workbook's data, not the refused one's.
  void aBadCellAndASecondSolve() {
    begin();
    storeWorkbook(QStringLiteral("FORECAST1.XLS"), "A2: 91\nA3: 1 | 2 | 3\n");
    setNumber(QStringLiteral("1"));
    Click(startScreen(), ui::kSolveButton);
    expectOneRedLineNaming(results(), QStringLiteral("（单元格A2“91”）"));
    QVERIFY(redLines(results())[0].startsWith(QStringLiteral("数据个数 N 必须是 1 到 90 的整数")));

    storeWorkbook(QStringLiteral("FORECAST2.xls"), "A2: 3\nA3: 2 | 5 | 4\n");
    program_->show(ui::kStartScreen);
    setNumber(QStringLiteral("2"));
    Click(startScreen(), ui::kSolveButton);
    QVERIFY(results()->isVisible());
    QVERIFY(redLines(results()).isEmpty());
    QVERIFY2(results()->reportText().contains(QStringLiteral("/  数据不足/")),
             qPrintable(results()->reportText()));
    QCOMPARE(exits_, 0);
  }

  void missingWorkbookIsAMessage() {
    begin();
    setNumber(QStringLiteral("5"));
    Click(startScreen(), ui::kSolveButton);
    QVERIFY(message().startsWith(QStringLiteral("找不到EXCEL工作表文件：")));
    QVERIFY2(message().endsWith(QStringLiteral("FORECAST5.XLS")), qPrintable(message()));
    QVERIFY(startScreen()->isVisible());
    QVERIFY(!results()->isVisible());
  }
};

ORC_QTEST_REGISTER(Forecast1ScreensTest)
#include "forecast1_screens_qtest.moc"
