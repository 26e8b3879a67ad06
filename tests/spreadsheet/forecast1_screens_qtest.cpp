// FORECAST1's start and results screens walked under the offscreen platform with the
// in-memory workbook: the start screen's caption, banner and buttons, both screens fit the
// small screens, the input button opens the numbered workbook visibly, the solve button reads
// the shipped example hidden and shows its models, forecasts and chart, "返回" ends the
// program, a refused cell is one red line naming it, a second solve reports its own data, and
// a missing workbook is a red line on the start screen.
#include <QLineEdit>

#include "edition_screens_fixture.h"
#include "spreadsheet/forecast1/forecast1_screens.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"

using namespace editiontest;
using namespace screenstest;
namespace ui = spreadsheet::ui;
namespace fc1 = spreadsheet::forecast1_ui;

class Forecast1ScreensTest : public QObject, public EditionScreensFixture {
  Q_OBJECT

 private:
  void begin() {
    startEdition(QStringLiteral("FORECAST1"), QStringLiteral("FORECAST"), fc1::AddForecast1Screens);
  }

  shell::ResultsScreen* results() { return program_->resultsScreen(fc1::kResultsScreen); }

 private slots:
  void cleanup() { finish(); }

  void startScreenTexts() {
    begin();
    QCOMPARE(startScreen()->windowTitle(), QStringLiteral("投资分配"));
    QCOMPARE(label("Label2"), QStringLiteral("           定量预测计算程序"));
    QCOMPARE(text(startScreen(), ui::kInputButton), QStringLiteral("数据输入EXCEL表"));
    QCOMPARE(text(startScreen(), ui::kSolveButton), QStringLiteral("定量预测计算按钮"));
    QCOMPARE(text(startScreen(), ui::kExitButton), QStringLiteral("退出"));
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

    QCOMPARE(text(results(), fc1::kReturnButton), QStringLiteral("返回"));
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
    QCOMPARE(redLines(results()),
             QStringList{QStringLiteral("数据个数必须是 1 到 90 的整数（单元格A2“91”）")});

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

  // The chart keeps to its frame: no curve runs through the report's lines, the vertical
  // rule or another curve's name, the names stand apart, and every text stands whole in view.
  void chartKeepsClearOfTheReport_data() {
    QTest::addColumn<QString>("cells");
    QTest::newRow("shipped example") << QStringLiteral(
        "A2: 12\nA3: 12.5 | 14.1 | 15.8 | 17.9 | 19.6 | 22 | 24.3 | 27.1 | 29.8 | "
        "33\nA4: 36.4 | 40.1\n");
    QTest::newRow("its first three") << QStringLiteral("A2: 3\nA3: 12.5 | 14.1 | 15.8\n");
    QTest::newRow("two below zero") << QStringLiteral("A2: 2\nA3: -5 | -3\n");
    QTest::newRow("a steep end") << QStringLiteral("A2: 6\nA3: 1 | 2 | 3 | 4 | 5 | 30\n");
  }
  void chartKeepsClearOfTheReport() {
    QFETCH(QString, cells);
    begin();
    storeWorkbook(QStringLiteral("FORECAST1.XLS"), cells.toUtf8().constData());
    setNumber(QStringLiteral("1"));
    Click(startScreen(), ui::kSolveButton);
    QVERIFY(results() && results()->isVisible());
    QVERIFY2(redLines(results()).isEmpty(), qPrintable(redLines(results()).join('\n')));
    QVERIFY(results()->reportText().contains(QStringLiteral("一次曲线\n")));
    const QStringList problems =
        readingtest::ReportProblems(results()) + readingtest::DrawingProblems(results());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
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
