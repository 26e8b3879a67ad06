// NETPLAN0 walked through its screens under the offscreen platform: main screen -> entry ->
// drawn network -> both path buttons (pressed again and in either order), the chained help
// pages, new data, the load mode, a box refused beside itself before saving, and a network
// refused on the results screen with its way back, on a temporary program folder.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/slot_file.h"
#include "routes/netplan0/netplan0_screens.h"
#include "routes/netplan_examples.h"
#include "routes/netplan_results.h"
#include "support/event_wait.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screen_state_check.h"
#include "support/screens_test_support.h"
#include "support/slot_test_support.h"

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
    // The drawing is wider than the screen: its bar's thumb stands at the left, where the view
    // is, drawn darker than its groove so it is seen there.
    QVERIFY(results->canvas()->width() > results->canvas()->parentWidget()->width());
    const QStringList bars = statecheck::ScrollBarProblems(results);
    QVERIFY2(bars.isEmpty(), qPrintable(bars.join(QLatin1Char('\n'))));
    QCOMPARE(read(5, 3)[1], std::string("4-8,"));  // saving kept row 2 across the seam
    Click(results, ui::kExitButton);
    QCOMPARE(exits_, 1);
  }

  // After an order error the path buttons add nothing: the load's message stands once, and no
  // text is printed over or beside another.
  void orderErrorIsNotPrintedOverItself() {
    storeRecords(5, routes::NetRecords(routes::OrderErrorNetwork()));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results && results->isVisible());
    const QString load = results->reportText();
    for (const QString& button : {ui::kCriticalButton, ui::kShortestButton, ui::kCriticalButton}) {
      Click(results, button);
    }
    QCOMPARE(results->reportText().count(QStringLiteral("结点数据顺序错误:结点 2 应往后排列.")), 1);
    QCOMPARE(results->reportText(), load);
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

  void newDataOffersTwentyFiveRows() {
    shell::EntryScreen* entry = openEntry({1});
    QVERIFY(entry);
    QVERIFY(entry->box(1)->text().isEmpty());
    QVERIFY(entry->box(88)->text().isEmpty());
    QCOMPARE(entry->box(89)->text(), QStringLiteral(" "));
    QCOMPARE(entry->box(routes::kNetTitleBox)->text(), QStringLiteral("  "));
    QVERIFY(entry->box(100));
    for (int b = 101; b <= 104; ++b)
      QVERIFY(!entry->findChild<QLineEdit*>(QStringLiteral("Text2_%1").arg(b)));
  }

  // A box beyond its limit is refused on the entry screen by its heading, beside the box,
  // with the cursor in it: nothing is saved and what was typed stays.
  // Every declared limit, walked on the help screen's network.
  void everyDeclaredLimitGivesOneVerdict() {
    storeRecords(5, routes::NetRecords(routes::HelpNetwork()));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(entry, ui::kSaveDrawButton, slotPath(5),
                                           routes::NetPlanPages()) > 0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("count") << routes::kNetCountBox << QStringLiteral("1")
                           << QStringLiteral("结点总数必须是 2 到 25 的整数（输入的是“1”）");
    QTest::newRow("count beyond the grid's rows")
        << routes::kNetCountBox << QStringLiteral("26")
        << QStringLiteral("结点总数必须是 2 到 25 的整数（输入的是“26”）");
    QTest::newRow("links blank") << routes::NetBox(6, 2) << QStringLiteral(" ")
                                 << QStringLiteral("第6行链数未填写");
    QTest::newRow("node") << routes::NetBox(3, 1) << QStringLiteral("7")
                          << QStringLiteral("第3行结点必须是 1 到 6 的整数（输入的是“7”）");
    QTest::newRow("links") << routes::NetBox(4, 2) << QStringLiteral("x")
                           << QStringLiteral("第4行链数必须是 0 到 64 的整数（输入的是“x”）");
    QTest::newRow("place") << routes::NetBox(6, 4) << QStringLiteral("31")
                           << QStringLiteral("第6行图位必须是 1 到 30 的整数（输入的是“31”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, routes::NetRecords(routes::HelpNetwork()));
    std::vector<core::Record> before;
    for (int n = 1; n <= routes::kNetStoredLastRecord; ++n) before.push_back(read(5, n));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    Type(entry->box(routes::kNetTitleBox), QStringLiteral("改过的题目"));
    Type(entry->box(box), typed);
    Click(entry, ui::kSaveDrawButton);
    QVERIFY(entry->isVisible());
    QVERIFY(!program_->form(ui::kResultsScreen)->isVisible());
    QLabel* said = entry->limitMessage();
    QVERIFY(said && said->isVisible());
    QCOMPARE(said->text(), message);
    QCOMPARE(entry->box(box)->text(), typed);
    QCOMPARE(entry->focusWidget(), static_cast<QWidget*>(entry->box(box)));
    for (int n = 1; n <= routes::kNetStoredLastRecord; ++n) {
      QCOMPARE(read(5, n), before[static_cast<size_t>(n - 1)]);  // nothing saved
    }
  }

  // The same fault in a slot file (saved by another program) is refused on the results page,
  // its load and its buttons, in the same words.
  void aFaultInTheFileIsNamedInRed() {
    routes::NetInput input = routes::HelpNetwork();
    input.count = "1";
    storeRecords(5, routes::NetRecords(input));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    Click(entry, ui::kSaveDrawButton);
    const QString said = entry->limitMessage()->text();
    QCOMPARE(said, QStringLiteral("结点总数必须是 2 到 25 的整数（输入的是“1”）"));
    core::SlotError error;
    auto file = core::SlotFile::Open(slotPath(5).toStdString(), &error, core::SlotAccess::kRead);
    QVERIFY(file);
    for (const core::ResultsPage& page : routes::NetPlanPages()) {
      const core::ResultsOutput out = page.compute(*file);
      const std::vector<std::string> red = slot_test::RedLines(out.screen);
      QVERIFY(!red.empty());
      for (const std::string& line : red) QCOMPARE(QString::fromStdString(line), said);
      QVERIFY(core::ReportToText(out.screen).find("@dots") == std::string::npos);
    }
  }

  // A network the boxes' limits cannot judge (a successor list without its comma, a row that
  // a list names but that has no successor) is refused on the results screen, whose "返回"
  // leads back to the entry screen with the data as typed, to mend it there.
  void aRefusedNetworkGoesBackToItsData_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("mended");
    QTest::newRow("no comma")
        << routes::NetBox(4, 3) << QStringLiteral("6-5")
        << QStringLiteral(
               "结点数据错误:第4行的连点应写成“结点号-长度,”，减号和逗号不能省略，"
               "个数不能少于链数.")
        << QStringLiteral("6-5,");
    QTest::newRow("dead end") << routes::NetBox(5, 2) << QStringLiteral("0")
                              << QStringLiteral("结点数据错误:结点5没有连点.")
                              << QStringLiteral("1");
  }
  void aRefusedNetworkGoesBackToItsData() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, mended);
    storeRecords(5, routes::NetRecords(routes::HelpNetwork()));
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    Type(entry->box(box), typed);
    shell::ResultsScreen* results = solve(entry);
    QVERIFY(results && results->isVisible());
    QCOMPARE(redLines(results), QStringList{message});
    Click(results, ui::kBackButton);
    QVERIFY(entry->isVisible());
    QVERIFY(!results->isVisible());
    QCOMPARE(entry->box(box)->text(), typed);
    QCOMPARE(entry->box(routes::NetBox(3, 3))->text(), QStringLiteral("4-8,5-6,"));
    Type(entry->box(box), mended);
    results = solve(entry);
    QVERIFY(results && results->isVisible());
    QVERIFY(redLines(results).isEmpty());
    QVERIFY(results->reportText().contains(QStringLiteral(" 网络示意图")));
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

  // "调用磁盘数据" draws what the file holds and saves no edit: a node count the file holds
  // beyond the limit is refused as the file's, whatever the box shows when "存盘绘图" is
  // pressed: on the entry screen when the box still holds it, on the drawing (its load and
  // both path buttons) when the student typed a count the limit takes; a count typed beyond
  // the limit is refused as typed, with the word that this mode saves no edit.
  void loadModeNamesTheFileForAStoredFault_data() {
    QTest::addColumn<QString>("typed");  // into the count box; empty: left as loaded
    QTest::addColumn<bool>("drawn");     // the results screen shows the refusal
    QTest::addColumn<QString>("message");
    const QString stored = QStringLiteral(
        "结点总数必须是 2 到 25 的整数（数据文件中存的是“26”；“调用磁盘数据”方式不保存修改）");
    QTest::newRow("typed over with 6") << QStringLiteral("6") << true << stored;
    QTest::newRow("left as loaded") << QString() << false << stored;
    QTest::newRow("typed over with 27")
        << QStringLiteral("27") << false
        << QStringLiteral(
               "结点总数必须是 2 到 25 的整数（输入的是“27”；“调用磁盘数据”方式不保存修改）");
  }
  void loadModeNamesTheFileForAStoredFault() {
    QFETCH(QString, typed);
    QFETCH(bool, drawn);
    QFETCH(QString, message);
    routes::NetInput input = routes::HelpNetwork();
    input.count = "26";
    storeRecords(5, routes::NetRecords(input));
    const core::Record header = read(5, 1);
    shell::EntryScreen* entry = openEntry({2});
    QVERIFY(entry);
    QCOMPARE(entry->box(routes::kNetCountBox)->text(), QStringLiteral("26"));
    if (!typed.isEmpty()) Type(entry->box(routes::kNetCountBox), typed);
    Click(entry, ui::kSaveDrawButton);
    shell::ResultsScreen* results = program_->resultsScreen(ui::kResultsScreen);
    QCOMPARE(results->isVisible(), drawn);
    QCOMPARE(read(5, 1), header);  // nothing saved
    if (!drawn) {
      QVERIFY(entry->isVisible());
      QVERIFY(entry->limitMessage() && entry->limitMessage()->isVisible());
      QCOMPARE(entry->limitMessage()->text(), message);
      return;
    }
    QCOMPARE(redLines(results), QStringList{message});
    for (const QString& button : {ui::kCriticalButton, ui::kShortestButton}) {
      Click(results, button);
      QCOMPARE(redLines(results), QStringList{message});
    }
    Click(results, ui::kBackButton);
    QCOMPARE(entry->box(routes::kNetCountBox)->text(), typed);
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
    QTRY_VERIFY_WITH_TIMEOUT(!results->canvas()->tracing(), support::kEventWaitMs);
    QVERIFY(results->grab().save(out.filePath(QStringLiteral("NETPLAN0_Form4.png"))));
  }

  // Every text of every screen stands out from its background and lies under no box or
  // button.
  void everyTextIsReadable() {
    const QStringList problems = readingtest::ReadingProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
};

ORC_QTEST_REGISTER(NetPlan0ScreensTest)
#include "netplan0_screens_qtest.moc"
