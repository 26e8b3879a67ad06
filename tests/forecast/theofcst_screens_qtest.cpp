// THEOFCST walked through its screens under the offscreen platform: main screen -> entry
// screen -> Form4 (report and chart) or, through the right-hand panel, Form5 -> the button
// that ends the run; new data; the print flag loaded back and kept; the failure report; a
// refused count named in red; the main screen's three pictures of the growth curve.
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "core/slot_file.h"
#include "forecast/theofcst/theofcst_screens.h"
#include "forecast/theofcst_examples.h"
#include "forecast/theofcst_results.h"
#include "forecast/theofcst_types.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/picture_check.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = forecast::theofcst_ui;

namespace {

std::vector<std::pair<int, core::Record>> Stored(const std::string& example,
                                                 const std::string& printFlag = "0") {
  forecast::TheoInput input = forecast::TheoExampleInput(forecast::TheoExampleNamed(example));
  input.printFlag = printFlag;
  return forecast::TheofcstRecords(input);
}

}  // namespace

class TheofcstScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  shell::ResultsScreen* solveGivenStock(shell::EntryScreen* entry) {
    Click(entry, ui::kGivenStockSolveButton);
    shell::ResultsScreen* results = program_->resultsScreen(ui::kGivenStockScreen);
    return results && results->isVisible() && !entry->isVisible() ? results : nullptr;
  }

 private slots:
  void init() {
    ProgramUnderTest p{QStringLiteral("THEOFCST"), QStringLiteral("THEOFCST"),
                       ui::AddTheofcstScreens};
    p.resultsScreen = ui::kEstimatedStockScreen;
    start(p);
  }
  void cleanup() { stop(); }

  void mainScreenShowsItsThreePictures() {
    const QStringList problems = picturetest::PictureProblemsOnScreens(
        *program_, ui::kMainScreen, {ui::kGrowthPicture, ui::kSpeedPicture, ui::kModelPicture});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // The title box is narrower than the worked example's title: it shows the title's start,
  // its first character at the box's left edge, not only its end.
  void titleBoxShowsTheStartOfItsTitle() {
    storeRecords(5, Stored("worked_example"));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    QLineEdit* title = entry->box(forecast::kTheoTitleBox);
    QVERIFY(!readingtest::ShowsWholeText(title));  // the case in question: a title too long
    QCOMPARE(title->cursorPosition(), 0);
    QVERIFY(title->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < title->width() / 4);
  }

  void walkToTheEstimatedStockFitAndItsChart() {
    storeRecords(5, Stored("worked_example", "1"));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    QCOMPARE(entry->box(forecast::kTheoCountBox)->text(), QStringLiteral("30"));
    QCOMPARE(entry->box(forecast::kTheoPriorStockBox)->text(), QStringLiteral("4.95"));
    QCOMPARE(entry->box(forecast::kTheoPrintBox)->text(), QStringLiteral("1"));
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results && results->isVisible());
    const QString report = results->reportText();
    QVERIFY2(report.contains(QStringLiteral("  迭代次数: 1     生长理论曲线参数:")),
             qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("A= 500.00718452")));
    // The chart: its heading, the axes, two circles per period from period 1 on.
    QVERIFY(report.contains(QStringLiteral("生长理论曲线示意图")));
    QVERIFY(report.contains(QStringLiteral("@line 200 4200 200 9000\n")));
    QCOMPARE(report.count(QStringLiteral("@circle")), 60);
    QVERIFY(report.contains(QStringLiteral("@circle 271 ")));  // x(1) = 200 + 5000 / 70
    QCOMPARE(recorded_.printed.size(), size_t{1});
    const QStringList printed = readingtest::ReportProblems(results);
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
    Click(results, ui::kExitButton);
    QCOMPARE(exits_, 1);
  }

  void rightHandPanelFitsWithTheGivenStock() {
    storeRecords(5, Stored("worked_example"));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    shell::ResultsScreen* results = solveGivenStock(entry);
    QVERIFY(results);
    const QString report = results->reportText();
    QVERIFY2(report.contains(QStringLiteral("(前期数量:4.95  速度拐点:23 )")), qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("拟合差 S=")));
    // The fit's own lines, the chart, then the corrections of every iteration under it:
    // no line of them runs through the chart or its axes.
    QVERIFY(report.startsWith(QStringLiteral("迭代次数:")));
    QVERIFY(report.indexOf(QStringLiteral("\nA=")) >
            report.indexOf(QStringLiteral("生长理论曲线示意图")));
    const QStringList printed = readingtest::ReportProblems(results);
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
    Click(results, ui::kExitButton);  // "返回" ends the run
    QCOMPARE(exits_, 1);
  }

  // The two boxes on the green panel take a click and typing, and "存盘计算" there uses what
  // was typed (they once lay under the panel's label).
  void thePanelBoxesTakeWhatIsTypedAndTheFitUsesIt() {
    storeRecords(5, Stored("worked_example"));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    for (int k : {forecast::kTheoPriorStockBox, forecast::kTheoInflectionBox}) {
      QLineEdit* box = entry->box(k);
      const QPoint middle = box->mapTo(entry->content(), box->rect().center());
      QCOMPARE(entry->content()->childAt(middle), static_cast<QWidget*>(box));
    }
    Type(entry->box(forecast::kTheoPriorStockBox), QStringLiteral("5"));
    Type(entry->box(forecast::kTheoInflectionBox), QStringLiteral("22"));
    shell::ResultsScreen* results = solveGivenStock(entry);
    QVERIFY(results);
    const QString report = results->reportText();
    QVERIFY2(report.contains(QStringLiteral("(前期数量:5  速度拐点:22 )")), qPrintable(report));
  }

  void newDataIsSavedAndANonFittingSeriesGetsTheFailureReport() {
    shell::EntryScreen* entry = openEntry({1});
    QVERIFY(entry);
    QCOMPARE(entry->box(forecast::kTheoCountBox)->text(), QString());
    QCOMPARE(entry->box(forecast::kTheoCoefficientBox)->text(), QStringLiteral(" 0.00001"));
    QCOMPARE(entry->box(forecast::kTheoPrintBox)->text(), QStringLiteral("0"));
    Type(entry->box(forecast::kTheoCountBox), QStringLiteral("21"));
    for (int t = 1; t <= 21; ++t) Type(entry->box(t), QStringLiteral("0"));
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results);
    QVERIFY(results->reportText().contains(
        QStringLiteral("此组统计数据不适合生长理论曲线模型,数据太少或拟合偏差太大!")));
    QVERIFY(!results->reportText().contains(QStringLiteral("迭代次数")));
    QCOMPARE(read(5, 1)[0], std::string("21"));
  }

  void modifySaveKeepsThePrintFlag() {
    storeRecords(5, Stored("worked_example", "1"));
    shell::EntryScreen* entry = openEntry({3});
    QVERIFY(entry);
    Type(entry->box(forecast::kTheoTitleBox), QStringLiteral("新题目"));
    QVERIFY(solve(entry));
    QCOMPARE(read(5, 1)[3], std::string("1"));
    QCOMPARE(read(5, 1)[2], std::string("新题目"));
  }

  // A box beyond its limit is refused on the entry screen by its label, beside the box, with
  // the cursor in it: nothing is saved and what was typed stays; the slot file's copy of the
  // same fault gets the same words on the results page.
  // Every declared limit of both solve buttons, walked on the shipped example.
  void everyDeclaredLimitGivesOneVerdict_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("estimated stock") << ui::kSolveButton;
    QTest::newRow("given stock") << ui::kGivenStockSolveButton;
  }
  void everyDeclaredLimitGivesOneVerdict() {
    QFETCH(QString, button);
    storeRecords(5, Stored("worked_example"));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(entry, button, slotPath(5), forecast::TheofcstPages()) >
            0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("count") << forecast::kTheoCountBox << QStringLiteral("20")
                           << QStringLiteral("数据个数必须是 21 到 49 的整数（输入的是“20”）");
    QTest::newRow("value") << 12 << QStringLiteral("abc")
                           << QStringLiteral(
                                  "第12个统计数据必须是 -1E15 到 1E15 之间的数（输入的是“abc”）");
    QTest::newRow("too large")
        << 3 << QStringLiteral("1E300")
        << QStringLiteral("第3个统计数据必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, Stored("worked_example"));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    Type(entry->box(forecast::kTheoTitleBox), QStringLiteral("改过的题目"));  // not saved either
    limitcheck::ExpectRefusedBesideItsBox(entry, ui::kSolveButton,
                                          program_->resultsScreen(ui::kEstimatedStockScreen),
                                          slotPath(5), box, typed, message);
  }

  // The same fault in a slot file (saved before, or written by another program) is refused
  // on the results page in the same words.
  void aFaultInTheFileIsNamedInRed() {
    storeRecords(5, Stored("count_20"));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    limitcheck::ExpectStoredFaultSaid(
        entry, ui::kSolveButton, forecast::TheofcstPages(), slotPath(5),
        QStringLiteral("数据个数必须是 21 到 49 的整数（输入的是“20”）"));
  }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    storeRecords(5, Stored("worked_example"));
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("THEOFCST_Form1.png")));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    QVERIFY(entry->grab().save(out.filePath("THEOFCST_Form3.png")));
    Type(entry->box(12), QStringLiteral("abc"));
    Click(entry, ui::kSolveButton);
    QVERIFY(entry->grab().save(out.filePath("THEOFCST_Form3_refused.png")));
    Type(entry->box(12), QStringLiteral("1"));
    shell::ResultsScreen* estimated = solve(entry);
    QVERIFY(estimated);
    QVERIFY(estimated->grab().save(out.filePath("THEOFCST_Form4.png")));
    estimated->hide();
    program_->show(ui::kMainScreen);
    entry = openEntry({});
    QVERIFY(entry);
    shell::ResultsScreen* given = solveGivenStock(entry);
    QVERIFY(given);
    QVERIFY(given->grab().save(out.filePath("THEOFCST_Form5.png")));
  }
};

ORC_QTEST_REGISTER(TheofcstScreensTest)
#include "theofcst_screens_qtest.moc"
