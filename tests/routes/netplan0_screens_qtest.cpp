// NETPLAN0 walked through its screens under the offscreen platform: main screen -> entry ->
// drawn network -> both path buttons (pressed again and in either order), the chained help
// pages, new data, the load mode, and a refused node count, on a temporary program folder.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "core/slot_file.h"
#include "routes/netplan0/netplan0_screens.h"
#include "routes/netplan_examples.h"
#include "routes/netplan_results.h"
#include "support/form_layout_check.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"
#include "support/screen_reading_check.h"

using namespace screenstest;
namespace ui = routes::netplan0_ui;

namespace {

ProgramUnderTest NetPlan() {
  return ProgramUnderTest{QStringLiteral("NETPLAN0"), QStringLiteral("TC"), ui::AddNetPlanScreens};
}

const QString kCriticalLine = QStringLiteral("主要矛盾线(红色):  1 → 3 → 4 → 6      总长度: 21");
const QString kShortestLine = QStringLiteral("最短路径(兰色线):  1 → 2 → 4 → 6      总长度: 20");

}  // namespace

class NetPlan0ScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private slots:
  void init() { start(NetPlan()); }
  void cleanup() { stop(); }

  void walkDrawsTheNetworkAndTracesBothPaths() {
    storeRecords(5, routes::NetRecords(routes::HelpNetwork()));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    QCOMPARE(entry->box(routes::kNetCountBox)->text(), QStringLiteral("6"));
    QCOMPARE(entry->box(routes::NetBox(3, 3))->text(), QStringLiteral("4-8,5-6,"));
    QCOMPARE(entry->box(routes::NetBox(2, 1))->text(), QStringLiteral("2"));  // across a seam
    expectEnterMoves(entry, {{1, 2}, {4, 5}, {99, 100}});
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results && results->isVisible());
    QVERIFY(results->reportText().contains(QStringLiteral(" 网络示意图")));
    QVERIFY(!results->reportText().contains(kCriticalLine));
    Click(results, ui::kCriticalButton);
    QVERIFY(results->reportText().contains(kCriticalLine));
    QVERIFY(
        results->reportText().contains(QStringLiteral("@dots 150 5800 4800 7900 19000 6 #FF0000")));
    Click(results, ui::kShortestButton);
    Click(results, ui::kCriticalButton);
    const QString text = results->reportText();
    QVERIFY(text.contains(kShortestLine));
    QCOMPARE(text.count(kCriticalLine), 1);  // pressed twice, printed over its own line
    QVERIFY(text.indexOf(kShortestLine) < text.indexOf(kCriticalLine));  // red traced last
    const QStringList problems = readingtest::ReportProblems(results);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QCOMPARE(read(5, 3)[1], std::string("4-8,"));  // saving kept row 2 across the seam
    Click(results, ui::kExitButton);
    QCOMPARE(exits_, 1);
  }

  // After an order error each path button says it again: the critical path's line where the
  // load printed it, the shortest path's on its own line; no text is printed beside itself.
  void orderErrorIsNotPrintedOverItself() {
    storeRecords(5, routes::NetRecords(routes::OrderErrorNetwork()));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results && results->isVisible());
    for (const QString& button : {ui::kCriticalButton, ui::kShortestButton, ui::kCriticalButton}) {
      Click(results, button);
    }
    QCOMPARE(results->reportText().count(QStringLiteral("结点数据顺序错误:结点 2 应往后排列.")), 3);
    const QStringList problems = readingtest::ReportProblems(results);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void helpPagesChain() {
    program_->show(ui::kMainScreen);
    const std::pair<QString, QString> steps[] = {{ui::kHelpButton, ui::kHelpPage1},
                                                 {QStringLiteral("Command2"), ui::kHelpPage2},
                                                 {QStringLiteral("Command2"), ui::kHelpPage3},
                                                 {QStringLiteral("Command2"), ui::kHelpPage4},
                                                 {QStringLiteral("Command2"), ui::kHelpPage3},
                                                 {QStringLiteral("Command1"), ui::kHelpPage2},
                                                 {QStringLiteral("Command1"), ui::kHelpPage1},
                                                 {QStringLiteral("Command2"), ui::kHelpPage2},
                                                 {QStringLiteral("Command2"), ui::kHelpPage3},
                                                 {QStringLiteral("Command2"), ui::kHelpPage4},
                                                 {QStringLiteral("Command1"), ui::kHelpPage1},
                                                 {QStringLiteral("Command1"), ui::kMainScreen}};
    QString at = ui::kMainScreen;
    for (const auto& [button, target] : steps) {
      Click(program_->form(at), button);
      QVERIFY2(program_->form(target)->isVisible(), qPrintable(button + " -> " + target));
      QVERIFY(!program_->form(at)->isVisible());
      at = target;
    }
  }

  void newDataOffersTwentyFiveRowsAndRefusesOneNode() {
    shell::EntryScreen* entry = openEntry({1});
    QVERIFY(entry);
    QVERIFY(entry->box(1)->text().isEmpty());
    QVERIFY(entry->box(88)->text().isEmpty());
    QCOMPARE(entry->box(89)->text(), QStringLiteral(" "));
    QCOMPARE(entry->box(routes::kNetTitleBox)->text(), QStringLiteral("  "));
    QVERIFY(entry->box(100));
    for (int b = 101; b <= 104; ++b)
      QVERIFY(!entry->findChild<QLineEdit*>(QStringLiteral("Text2_%1").arg(b)));
    entry->box(routes::kNetCountBox)->setText(QStringLiteral("1"));
    shell::ResultsScreen* results = solve(entry);
    expectOneRedLineNaming(results, QStringLiteral("结点总数"));
    Click(results, ui::kShortestButton);  // repeats the line instead of tracing nothing
    QCOMPARE(redLines(results).size(), 2);
    QVERIFY(!results->reportText().contains(QStringLiteral("@dots")));
  }

  void loadModeDrawsTheStoredNetwork() {
    storeRecords(5, routes::NetRecords(routes::TwoNodeNetwork()));
    shell::EntryScreen* entry = openEntry({2});
    QVERIFY(entry);
    entry->box(routes::NetBox(1, 3))->setText(QStringLiteral("2-50,"));
    shell::ResultsScreen* results = solve(entry);
    Click(results, ui::kShortestButton);
    QVERIFY(
        results->reportText().contains(QStringLiteral("最短路径(兰色线):  1 → 2      总长度: 9")));
    QCOMPARE(read(5, 2)[2], std::string("2-9,"));
  }

  // Set ORC_SCREENSHOT_DIR to save a picture of each screen (NETPLAN0_Form1.png ...).
  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    storeRecords(5, routes::NetRecords(routes::HelpNetwork()));
    for (const QString& name :
         {ui::kMainScreen, ui::kHelpPage1, ui::kHelpPage2, ui::kHelpPage3, ui::kHelpPage4}) {
      QVERIFY(program_->show(name)->grab().save(
          out.filePath(QStringLiteral("NETPLAN0_%1.png").arg(name))));
    }
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    QVERIFY(entry->grab().save(out.filePath(QStringLiteral("NETPLAN0_Form3.png"))));
    shell::ResultsScreen* results = solve(entry);
    Click(results, ui::kShortestButton);
    Click(results, ui::kCriticalButton);
    QTRY_VERIFY_WITH_TIMEOUT(!results->canvas()->tracing(), 5000);
    QVERIFY(results->grab().save(out.filePath(QStringLiteral("NETPLAN0_Form4.png"))));
  }

  // Every text of every screen stands out from its background and lies under no box or
  // button.
  void everyTextIsReadable() {
    const QStringList problems = readingtest::ReadingProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void everyScreenFitsAndReadsCleanly() {
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
};

ORC_QTEST_REGISTER(NetPlan0ScreensTest)
#include "netplan0_screens_qtest.moc"
