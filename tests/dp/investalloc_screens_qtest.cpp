// INVESTALLOC walked through its screens under the offscreen platform: main screen, entry
// grid, results, on a temporary program folder with recorded messages and printer copies.
// Set ORC_SCREENSHOT_DIR to also save a picture of each screen.
#include <QDir>
#include <QFile>

#include "core/slot_file.h"
#include "dp/investalloc/investalloc_screens.h"
#include "dp/investalloc_examples.h"
#include "dp/investalloc_results.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = dp::investalloc_ui;

// Each private slot runs between init and cleanup, so every test gets a freshly started program;
// program_, recorded_ and exits_ come from the ProgramScreensTest base, since QObject declares
// none of them.
class InvestAllocScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  void store(int slot, const dp::InvestAllocInput& input) {
    // Writes the records that dp::InvestAllocRecords builds from the input into the given slot, so
    // a test can open the entry screen on a known stored problem.
    storeRecords(slot, dp::InvestAllocRecords(input));
  }

  // The tests below rely on the first example being N = 4, M = 4 with best profit 42 and first
  // project profits 0 15 20 24 27; reordering the examples list breaks them.
  static dp::InvestAllocInput WorkedExample() {
    return dp::InvestAllocExampleInput(dp::InvestAllocExamples().front());
  }

 private slots:
  void init() {
    start({QStringLiteral("INVESTALLOC"), QStringLiteral("investalloc"), ui::AddInvestAllocScreens,
           ui::kMainScreen, ui::kEntryScreen, ui::kResultsScreen, ui::kOkButton, ui::kSolveButton});
  }

  // Stopping here ends the program after every slot, failed or not, so no screen or temporary
  // folder leaks into the next test.
  void cleanup() { stop(); }

  void screensCarryTheirCaptionsAndLayout() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    QCOMPARE(main->findChild<QLabel*>(ui::kTitleLabel)->text(), QStringLiteral("投资分配程序"));
    // 19080 twips at 15 twips a pixel gives 1272 pixels.
    QCOMPARE(main->width(), 1272);                             // 19080 twips
    QVERIFY(!main->findChild<QPushButton*>(ui::kHintButton));  // no hint button
    shell::EntryScreen* entry = program_->entryScreen(ui::kEntryScreen);
    QCOMPARE(entry->width(), 1272);
    QCOMPARE(entry->findChild<QLabel*>(ui::kTitleLabel)->text(),
             QStringLiteral("            投资分配程序数据输入和修改"));
    QCOMPARE(entry->findChild<QLabel*>(ui::kTableHeading)->text(),
             QStringLiteral("投资利润数据表  || 按项目"));
    // Boxes 1..100 and 139..142: a box the slot file does not keep is not offered.
    QCOMPARE(entry->boxes().items().size(), size_t{100 + 4});
    // The count 100 + 4 is the profit boxes 1..100 plus 139..142; boxes 101..138 and 0 do not
    // exist.
    QVERIFY(entry->box(100) && !entry->box(101) && !entry->box(125) && !entry->box(0));
    QCOMPARE(entry->box(142)->text(), QStringLiteral("0"));
    QCOMPARE(entry->box(81)->palette().color(QPalette::Base), QColor(Qt::yellow));
    QVERIFY(entry->box(81)->x() > entry->box(80)->x());
    // Boxes 6..10 form the second row, so 6 and 10 share a y and 11 starts the row below.
    QCOMPARE(entry->box(6)->y(), entry->box(10)->y());  // five boxes a row
    QVERIFY(entry->box(11)->y() > entry->box(6)->y());
    shell::ResultsScreen* results = program_->resultsScreen(ui::kResultsScreen);
    QCOMPARE(results->windowTitle(), QStringLiteral("资源分配"));
    QCOMPARE(results->width(), 1272);
    QVERIFY(program_->screen(ui::kHintScreen));
  }

  // Mode {1} starts with blank profits; N = 4 and M = 4 give N(M+1) = 20 profits, typed into boxes
  // 1..20, and print flag 1 asks for a printer copy.
  void newDataTypedAndSolved() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    QCOMPARE(e->box(1)->text(), QString());
    QCOMPARE(e->box(140)->text(), QStringLiteral("  "));
    const dp::InvestAllocInput input = WorkedExample();
    Type(e->box(139), "4");
    Type(e->box(140), "4");
    Type(e->box(141), QStringLiteral("例题"));
    for (int k = 1; k <= 20; ++k) Type(e->box(k), QString::fromStdString(input.cells[k]));
    Type(e->box(142), "1");
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->isVisible());
    const QString text = r->reportText();
    QVERIFY2(text.contains(QStringLiteral("  最佳投资方案的投资利润值： 42")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("x( 3 )= 1")));
    // Record 1 holds the counts, title and flag; record k + 1 holds project k's profits, so record
    // 5 is project 4.
    QCOMPARE(read(5, 1), (core::Record{"4", "4", "例题", "1", "4"}));
    QCOMPARE(read(5, 2), (core::Record{"0", "15", "20", "24", "27"}));
    QCOMPARE(read(5, 5), (core::Record{"0", "5", "12", "19", "25"}));
    // The table needs 21 records of 128 bytes each, 2688 bytes.
    QCOMPARE(QFileInfo(slotPath(5)).size(), 21 * 128);
    // Print flag 1 gives exactly one printer copy, which must end with its end-of-document mark.
    QCOMPARE(recorded_.printed.size(), size_t{1});
    QVERIFY(EndsWithEndDoc(recorded_.printed[0]));
  }

  // The problem is stored in slot 3, not 5, so the solve has to follow the stored slot.
  void loadModeUsesTheStoredProblem() {
    store(3, WorkedExample());
    shell::EntryScreen* e = openEntry({2, 6});
    QVERIFY(e);
    QCOMPARE(e->box(139)->text(), QStringLiteral("4"));
    QCOMPARE(e->box(2)->text(), QStringLiteral("15"));
    // Typing 100 over box 2 still yields 42, and record 2 still reads 15, so this mode solves the
    // stored problem without saving the edit.
    Type(e->box(2), "100");
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->reportText().contains(QStringLiteral("投资利润值： 42")));
    QCOMPARE(read(3, 2)[1], std::string("15"));
    QVERIFY(recorded_.printed.empty());
  }

  // A box beyond its limit is refused on the entry screen by its label, beside the box, with
  // the cursor in it: nothing is saved and what was typed stays.
  // Every declared limit, walked on a stored example.
  void everyDeclaredLimitGivesOneVerdict() {
    store(5, WorkedExample());
    shell::EntryScreen* e = openEntry({});
    // The walk must cover at least one declared limit; a count of zero would mean no limit was
    // exercised.
    QVERIFY(limitcheck::WalkDeclaredLimits(e, ui::kSolveButton, slotPath(5),
                                           dp::InvestAllocPages()) > 0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters in N") << 139 << QStringLiteral("abc")
                                  << QStringLiteral(
                                         "项目个数必须是 0 到 52 的整数（输入的是“abc”）");
    QTest::newRow("empty M") << 140 << QStringLiteral("") << QStringLiteral("投资总额未填写");
    // N(M+1) must fit 100 boxes: with 4 projects M + 1 ≤ 25, so M ≤ 24 and 65 is refused.
    QTest::newRow("M above 24 for 4 projects")
        << 140 << QStringLiteral("65")
        << QStringLiteral(
               "投资总额必须是 0 到 24 的整数，项目个数为 4 时利润表最多 100 个数（输入的是“65”）");
    // With M at least 1 each project needs at least 2 boxes, so N ≤ 50.
    QTest::newRow("52 projects leave no room for one unit")
        << 139 << QStringLiteral("52")
        << QStringLiteral(
               "项目个数必须是 0 到 50 的整数，投资总额至少为 1 时利润表最多 100 个数"
               "（输入的是“52”）");
    // With five profits a project, boxes 6..10 hold project 2, and box 7 is its second profit.
    QTest::newRow("letters in a profit")
        << 7 << QStringLiteral("x")
        << QStringLiteral("项目2的第2个利润必须是 -1E15 到 1E15 之间的数（输入的是“x”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    store(5, WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    // The title is changed first so the check also shows that an unsaved edit does not reach the
    // slot file when the solve is refused.
    Type(e->box(dp::screens::kTitleBox), QStringLiteral("改过的题目"));
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kSolveButton,
                                          program_->resultsScreen(ui::kResultsScreen), slotPath(5),
                                          box, typed, message);
  }

  // The same fault in a slot file is refused on the results page in the same words.
  void aFaultInTheFileIsNamedInRed() {
    dp::InvestAllocInput input = WorkedExample();
    // Box 7 holds a fault that is only in the file, so the refusal must come from the results
    // pages, not from typing.
    input.cells[7] = "x";
    store(5, input);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    limitcheck::ExpectStoredFaultSaid(
        e, ui::kSolveButton, dp::InvestAllocPages(), slotPath(5),
        QStringLiteral("项目2的第2个利润必须是 -1E15 到 1E15 之间的数（输入的是“x”）"));
  }

  // A table of more profits than the file keeps is refused by its counts beside 投资总额,
  // before any profit is asked for and before anything is saved; the results page says the
  // same of the counts in a slot file.
  void aTableLargerThanTheFileIsRefusedByItsCounts() {
    store(5, WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    const QByteArray before = limitcheck::FileBytes(slotPath(5));
    // 21 projects × 5 profits needs 105 boxes; 21 × 4 = 84 fits, so M may be at most 3 and the
    // stored 4 is named at box 140.
    Type(e->box(139), QStringLiteral("21"));
    const QString said = QStringLiteral(
        "投资总额必须是 0 到 3 的整数，项目个数为 21 时利润表最多 100 个数（输入的是“4”）");
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kSolveButton,
                                          program_->resultsScreen(ui::kResultsScreen), slotPath(5),
                                          140, QStringLiteral("4"), said);
    // Later checks would only repeat a failure already reported.
    if (QTest::currentTestFailed()) return;
    QCOMPARE(limitcheck::FileBytes(slotPath(5)), before);
    QCOMPARE(e->box(139)->text(), QStringLiteral("21"));
    // Saving the refused counts is allowed, so the results pages can then be checked to state the
    // same message from the file.
    QVERIFY(e->save());
    limitcheck::ExpectPagesSay(dp::InvestAllocPages(), slotPath(5), said);
  }

  void enterMovesToTheNextBoxAndStaysAtTheLast() {
    // Each pair is a box and the box Enter moves to; box 100 is last, so Enter leaves the cursor
    // there.
    expectEnterMoves(openEntry({}), {{139, 140}, {141, 142}, {5, 6}, {80, 81}, {100, 100}});
  }

  void exitEndsTheProgram() {
    store(5, WorkedExample());
    shell::ResultsScreen* r = solve(openEntry({}));
    Click(r, shell::kResultsExitButton);
    // exits_ counts program exits, so one click must end the program exactly once.
    QCOMPARE(exits_, 1);
  }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    // Without the variable the slot is skipped, so normal runs write no pictures.
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    store(5, WorkedExample());
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("INVESTALLOC_Form1.png")));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath("INVESTALLOC_Form3.png")));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->grab().save(out.filePath("INVESTALLOC_Form4.png")));
  }
};

ORC_QTEST_REGISTER(InvestAllocScreensTest)
#include "investalloc_screens_qtest.moc"
