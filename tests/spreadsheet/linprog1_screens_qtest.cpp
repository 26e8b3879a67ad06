// LINPROG1's screens walked under the offscreen platform with the in-memory workbook: the
// main screen's slot names the workbook, "Excel求解" shows the workbook screen, whose first
// showing opens it visibly; "算法1" reads it hidden and shows the report, "返回" comes back,
// "算法2" on a sheet with a bad cell shows the red line naming it; the workbook file is never
// written; a missing workbook and a typed file number behave as the main screen says. The main
// screen shows the model of a linear programme and the flow charts of a solve and of a pivot,
// readable on the smallest screen too; its report keeps its text size there.
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>

#include "edition_screens_fixture.h"
#include "platform/report_layout.h"
#include "platform/screen_fit.h"
#include "spreadsheet/linprog1/linprog1_pictures.h"
#include "spreadsheet/linprog1/linprog1_screens.h"
#include "support/event_wait.h"
#include "support/flow_chart_check.h"
#include "support/picture_check.h"
#include "support/qtest_registry.h"

using namespace editiontest;
using namespace screenstest;
namespace ui = spreadsheet::ui;
namespace lp1 = spreadsheet::linprog1_ui;

namespace {

const char* const kExample =
    "A2: 3 | 3 | 生产计划例题\nA3: -3 | -5 | -4\nA4: 2 | 3 | 0 | X | 8\n"
    "A5: 0 | 2 | 5 | < | 10\nA6: 3 | 2 | 4 | < | 15\n";

}  // namespace

class Linprog1ScreensTest : public QObject, public EditionScreensFixture {
  Q_OBJECT

 private:
  void begin() {
    ProgramUnderTest under =
        edition(QStringLiteral("LINPROG1"), QStringLiteral("LINPROG"), lp1::AddLinprog1Screens);
    under.mainScreen = lp1::kMainScreen;
    under.resultsScreen = lp1::kResultsScreen;
    startEdition(under, lp1::kMainScreen);
  }

  QByteArray fileBytes(const QString& name) {
    QFile file(filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  shell::ShellScreen* mainScreen() { return program_->screen(lp1::kMainScreen); }
  shell::ShellScreen* workbookScreen() { return program_->screen(lp1::kWorkbookScreen); }
  shell::ResultsScreen* results() { return program_->resultsScreen(lp1::kResultsScreen); }
  QString workbookMessage() { return messageOn(workbookScreen()); }

 private slots:
  void cleanup() { finish(); }

  void theSpreadsheetApplicationStartsOnceTheMainScreenIsDrawn() {
    begin();
    QCOMPARE(app_->prepares(), 0);  // shown, not yet drawn
    QVERIFY(QTest::qWaitForWindowExposed(mainScreen(), support::kEventWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(app_->prepares(), 1, support::kEventWaitMs);
  }

  void mainScreenShowsTheModelAndBothFlowCharts() {
    begin();
    const QStringList problems = picturetest::PictureProblemsOnScreens(
        *program_, lp1::kMainScreen,
        {lp1::kModelPicture, lp1::kSolveChartPicture, lp1::kPivotChartPicture});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // On screens of 1280 x 800 and 1024 x 768 the main screen is drawn smaller, its flow charts
  // with it: every box still fits, at a readable size, and every arrow's label ("-1" under
  // "p(99)=？") stands clear of the lines.
  void flowChartsFitOnTheSmallestScreen() {
    begin();
    const std::pair<QString, platform::FlowChart> charts[] = {
        {lp1::kSolveChartPicture, lp1::SolvePressChart()},
        {lp1::kPivotChartPicture, lp1::PivotChart()}};
    std::vector<double> scales;  // at 1280 x 800, then at 1024 x 768
    const QStringList problems =
        picturetest::ProblemsOnScreens(*program_, lp1::kMainScreen, [&](platform::Form* form) {
          scales.push_back(form->scale());
          QStringList found;
          for (const auto& [name, chart] : charts) {
            const QSize size = form->findChild<QLabel*>(name)->size();
            for (const QString& p : flowtest::ChartProblems(chart, size)) found << name + ": " + p;
          }
          return found;
        });
    QCOMPARE(scales.size(), size_t{2});
    QVERIFY(scales.back() < 0.8);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void startSolveReportBackAndABadCell() {
    begin();
    storeWorkbook(QStringLiteral("LINPROG2.XLS"), kExample);
    const QByteArray stored = fileBytes(QStringLiteral("LINPROG2.XLS"));
    Tick(mainScreen(), 5);  // "第2个文件"
    Click(mainScreen(), lp1::kExcelButton);
    QVERIFY(workbookScreen()->isVisible());
    QVERIFY(!mainScreen()->isVisible());
    QCOMPARE(workbookMessage(), QString());
    // The first showing opens the workbook visibly, for the user to fill in.
    QCOMPARE(app_->opened().size(), size_t{1});
    QVERIFY(app_->opened()[0].path.ends_with("LINPROG2.XLS"));
    QCOMPARE(app_->opened()[0].visibility, sheet::Visibility::kVisible);

    Click(workbookScreen(), lp1::kAlgorithmOneButton);
    QCOMPARE(app_->opened().back().visibility, sheet::Visibility::kHidden);
    QVERIFY(results() && results()->isVisible());
    QVERIFY(!workbookScreen()->isVisible());
    const QString report = results()->reportText();
    QVERIFY(report.contains(QStringLiteral("线性规划VB-Excel求解程序")));
    QVERIFY(report.contains(QStringLiteral("目标生产计划例题")));
    QVERIFY(report.contains(QStringLiteral("整数最优解")));
    QVERIFY(report.contains(QStringLiteral("目标函数值：-17")));
    QVERIFY(redLines(results()).filter(QStringLiteral("单元格")).isEmpty());

    Click(results(), lp1::kBackButton);  // "返回"
    QVERIFY(!results()->isVisible());
    QVERIFY(workbookScreen()->isVisible());

    // The user saves a sheet with a letter in a coefficient: "算法2" names the cell.
    storeWorkbook(QStringLiteral("LINPROG2.XLS"),
                  "A2: 2 | 1 | 坏\nA3: 1 | 1\nA4: 1 | 2o | < | 4\n");
    const QByteArray bad = fileBytes(QStringLiteral("LINPROG2.XLS"));
    Click(workbookScreen(), lp1::kAlgorithmTwoButton);
    QVERIFY(results()->isVisible());
    const QStringList red = redLines(results());
    QCOMPARE(red.size(), 1);
    QCOMPARE(red[0], QStringLiteral(
                         "第1个约束条件的第2个系数必须是 -1E15 到 1E15 之间的数（单元格B4“2o”）"));
    QVERIFY(!results()->reportText().contains(QStringLiteral("生产计划例题")));
    // Reading never saves: the file is as the user left it.
    QCOMPARE(fileBytes(QStringLiteral("LINPROG2.XLS")), bad);
    QVERIFY(stored != bad);
    QCOMPARE(app_->opened().size(), size_t{3});  // the visible one was opened once only
    QCOMPARE(exits_, 0);
  }

  void noSlotTickedNamesTheFifthOrTheTypedNumber() {
    begin();
    storeWorkbook(QStringLiteral("LINPROG12.XLS"), kExample);
    Type(mainScreen()->findChild<QLineEdit*>(lp1::kFileNumberBox), QStringLiteral("12"));
    Click(mainScreen(), lp1::kExcelButton);
    QVERIFY(app_->opened().back().path.ends_with("LINPROG12.XLS"));
    Click(workbookScreen(), lp1::kAlgorithmOneButton);
    QVERIFY(results()->isVisible());
    QVERIFY(results()->reportText().contains(QStringLiteral("生产计划例题")));
  }

  // The report is read, not pressed: on a screen of 1024 x 768, where the screen is drawn
  // smaller, its answers ("Ｘ( 2 )= 1.2195…", "目标函数值：-18.658…") keep the size they have on
  // 1280 x 800 and the report scrolls; "返回" stays in view.
  void theReportKeepsItsTextSizeOnTheSmallestScreen() {
    begin();
    storeWorkbook(QStringLiteral("LINPROG2.XLS"), kExample);
    Tick(mainScreen(), 5);  // "第2个文件"
    Click(mainScreen(), lp1::kExcelButton);
    QStringList drawn[2];  // each answer's text and height, on each screen
    const auto realScreen =
        qScopeGuard([] { platform::SetAvailableScreenSizeForTesting(std::nullopt); });
    const QSize screens[] = {QSize(1280, 800), QSize(1024, 768)};
    for (int s = 0; s < 2; ++s) {
      platform::SetAvailableScreenSizeForTesting(screens[s]);
      results()->hide();
      Click(workbookScreen(), lp1::kAlgorithmOneButton);
      QVERIFY(results()->isVisible());
      // The canvas's own layout: what it paints.
      results()->canvas()->layout().forEachItem([&](const platform::ReportDrawItem& item) {
        const QString text = QString::fromUtf8(item.text.data(), item.text.size());
        if (text.contains(QStringLiteral("目标函数值")) || text.contains(QStringLiteral("Ｘ("))) {
          drawn[s] << QStringLiteral("\"%1\" %2 pixels high, %3 points")
                          .arg(text)
                          .arg(item.bounds.height())
                          .arg(item.face->font().pointSizeF());
        }
      });
      auto* back = results()->findChild<QPushButton*>(lp1::kBackButton);
      QVERIFY(back);
      const QRect place(back->mapTo(results(), QPoint(0, 0)), back->size());
      QVERIFY2(results()->rect().contains(place), "\"返回\" is out of view");
      Click(results(), lp1::kBackButton);
    }
    // The screen is drawn smaller on the smaller screen; the report is not.
    QVERIFY(results()->scale() < 0.8);
    QVERIFY(drawn[0].size() >= 8);  // the two solutions' variables and objectives
    QCOMPARE(drawn[1], drawn[0]);
  }

  void aMissingWorkbookIsAMessage() {
    begin();
    Click(mainScreen(), lp1::kExcelButton);  // nothing ticked: LINPROG5.XLS
    QVERIFY(workbookMessage().startsWith(QStringLiteral("找不到EXCEL工作表文件：")));
    QVERIFY(workbookMessage().endsWith(QStringLiteral("LINPROG5.XLS")));
    Click(workbookScreen(), lp1::kAlgorithmTwoButton);
    QVERIFY(workbookMessage().endsWith(QStringLiteral("LINPROG5.XLS")));
    QVERIFY(workbookScreen()->isVisible());
    QVERIFY(!results()->isVisible());
    Click(workbookScreen(), lp1::kWorkbookExitButton);
    QCOMPARE(exits_, 1);
  }
};

ORC_QTEST_REGISTER(Linprog1ScreensTest)
#include "linprog1_screens_qtest.moc"
