// COMPSTRAT walked through its screens under the offscreen platform: the shared table screen
// under its own stem, the payoffs in index order, "存盘计算", the result, a fault refused
// beside its box and in the same words on the results page, a game beyond the payoff boxes
// with the way back to the data, the load mode and "退出".
#include <QLineEdit>

#include "core/slot_file.h"
#include "decision/compstrat/compstrat_screens.h"
#include "decision/compstrat_examples.h"
#include "decision/compstrat_results.h"
#include "decision/compstrat_types.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = decision::compstrat_ui;

// Each private slot runs between init and cleanup, so every test gets a freshly started COMPSTRAT
// program and leaves nothing behind for the next one.
class CompstratScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private slots:
  void init() {
    // The second string is the stem the program's slot files are named by, and the lambda adds
    // COMPSTRAT's screens to the shell program before any screen is opened.
    start({QStringLiteral("COMPSTRAT"), QStringLiteral("compstrat"),
           [](shell::ShellProgram& p) { ui::AddCompstratScreens(p); }});
  }
  void cleanup() { stop(); }

  void screensCarryTheirTexts() {
    QCOMPARE(program_->mainScreen(ui::kMainScreen)->windowTitle(), QStringLiteral("线型规划"));
    // Menu path {1} opens the entry screen with every box empty, as newDataTypedInIndexOrderSolves
    // checks; {} is used where slot 5 has just been stored and its data should be shown.
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    QVERIFY(e->findChild<QLabel*>(QStringLiteral("Label1"))
                ->text()
                .contains(QStringLiteral("对策论应用程序数据录入修改")));
    QCOMPARE(e->findChild<QPushButton*>(ui::kSolveButton)->text(), QStringLiteral("存盘计算"));
    // The table: boxes 21..80 on the left, 81..138 on the right, five a line.
    QCOMPARE(e->box(21)->y(), e->box(25)->y());
    QVERIFY(e->box(26)->y() > e->box(21)->y());
    // Box 81 lies to the right of box 80, so the payoff table continues in a second column of
    // boxes rather than below the first.
    QVERIFY(e->box(81)->x() > e->box(80)->x());
    QCOMPARE(e->findChild<QLabel*>(QStringLiteral("LabelPayoff11"))->text(), QStringLiteral("11"));
  }

  void newDataTypedInIndexOrderSolves() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    // Indices that have no box return null and are skipped; every box that does exist must start
    // empty in new-data mode.
    for (int k = 1; k <= 141; ++k)
      QVERIFY2(!e->box(k) || e->box(k)->text().isEmpty(), qPrintable(QString::number(k)));
    Type(e->box(decision::kGameColumnsBox), QStringLiteral("3"));
    Type(e->box(decision::kGameRowsBox), QStringLiteral("3"));
    Type(e->box(decision::kGameTitleBox), QStringLiteral("例题"));
    // The example holds its payoffs as text, indexed from 0, while CompstratPayoffBox takes
    // 1-based row and column plus the column count, so the box for (i, j) is fed payoffs[i - 1][j
    // - 1].
    const auto& payoffs = decision::GameExamples().front().payoffs;
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        Type(e->box(decision::CompstratPayoffBox(i, j, 3)),
             QString::fromStdString(payoffs[i - 1][j - 1]));
      }
    }
    // solve presses "存盘计算", which saves the boxes to slot 5 and then shows the results screen.
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    const QString report = r->reportText();
    QVERIFY2(report.contains(QStringLiteral("X(3)=0.6")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("竞争值: F= 3.2")), qPrintable(report));
    // Record 1 is the header written from the counts and the title; its fifth field repeats the
    // column count, in the same layout storeGame writes.
    const core::Record header = read(5, 1);
    QCOMPARE(header[0], std::string("3"));
    QCOMPARE(header[1], std::string("3"));
    QCOMPARE(header[2], std::string("例题"));
    QCOMPARE(header[4], std::string("3"));
    QCOMPARE(read(5, 6)[0], std::string("3"));  // record 6: boxes 21..25, the first payoffs
    // Exit from the results page must reach the shell's exit handler exactly once.
    Click(r, ui::kExitButton);
    QCOMPARE(exits_, 1);
  }

  void enterMovesInIndexOrder() {
    // Each pair is a box and the box Enter moves to; 80 to 81 crosses from the left half of the
    // table to the right, and 139 to 140 to 141 covers the boxes after the table.
    expectEnterMoves(openEntry({1}), {{21, 22}, {80, 81}, {139, 140}, {140, 141}});
  }

  // Every declared limit, walked on the shipped example.
  void everyDeclaredLimitGivesOneVerdict() {
    // The shipped example is written to slot 5 first, so every limit is walked from data that is
    // accepted as stored; the walk must find at least one declared limit.
    storeGame(decision::GameExampleInput(decision::GameExamples().front()));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, ui::kSolveButton, slotPath(5),
                                           decision::CompstratPages()) > 0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The rows count of 31 goes past the fixed range of 1 to 30 before any payoff count is
    // considered.
    QTest::newRow("rows") << decision::kGameRowsBox << QStringLiteral("31")
                          << QStringLiteral("竞争矩阵行数必须是 1 到 30 的整数（输入的是“31”）");
    QTest::newRow("payoff")
        << 23 << QStringLiteral("1x")
        << QStringLiteral("第3个竞争矩阵系数必须是大于 -99999 且小于 99999 的数（输入的是“1x”）");
    // "1E300" parses as a number, so this row shows that the refusal comes from the ±99999 bound
    // and not from a parse failure.
    QTest::newRow("too large")
        << 27 << QStringLiteral("1E300")
        << QStringLiteral(
               "第7个竞争矩阵系数必须是大于 -99999 且小于 99999 的数（输入的是“1E300”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeGame(decision::GameExampleInput(decision::GameExamples().front()));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    // A valid edit to the title, made before the faulty box, must be lost along with it, since a
    // refused run saves nothing.
    Type(e->box(decision::kGameTitleBox), QStringLiteral("改过的题目"));  // not saved either
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kSolveButton,
                                          program_->existingForm(ui::kResultsScreen), slotPath(5),
                                          box, typed, message);
  }

  void aFaultInTheFileIsNamedInRed() {
    decision::GameInput input = decision::GameExampleInput(decision::GameExamples().front());
    // Box 22, the second payoff, is stored with text that is not a number, so the fault comes from
    // the file rather than from typing.
    input.boxes[22] = "二";
    storeGame(input);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    limitcheck::ExpectStoredFaultSaid(
        e, ui::kSolveButton, decision::CompstratPages(), slotPath(5),
        QStringLiteral("第2个竞争矩阵系数必须是大于 -99999 且小于 99999 的数（输入的是“二”）"));
  }

  // m·n beyond the 110 payoff boxes is refused beside 竞争矩阵行数, naming 竞争矩阵列数 and the
  // bound, before any payoff is asked for and before anything is saved.
  void aGameBeyondThePayoffBoxesIsRefusedByItsCounts() {
    storeGame(decision::GameExampleInput(decision::GameExamples().front()));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    // With 11 columns the 110 payoff boxes allow at most 110 / 11 = 10 rows, so typing 11 rows is
    // refused with the bound of 10.
    Type(e->box(decision::kGameColumnsBox), QStringLiteral("11"));
    limitcheck::ExpectRefusedBesideItsBox(
        e, ui::kSolveButton, program_->existingForm(ui::kResultsScreen), slotPath(5),
        decision::kGameRowsBox, QStringLiteral("11"),
        QStringLiteral("竞争矩阵行数必须是 1 到 10 的整数，竞争矩阵列数为 11 时竞争矩阵最多 110 "
                       "个系数（输入的是“11”）"));
  }

  void loadModeComputesFromTheFile() {
    // The second shipped example is stored in slot 2, and its outcome is a saddle point.
    const decision::GameInput input =
        decision::GameExampleInput(decision::GameExamples()[1]);  // saddle point
    storeRecords(
        2, core::CellRecords({input.columns, input.rows, input.title, input.columns, input.columns},
                             input.boxes, decision::kGameLastRecord));
    shell::EntryScreen* e = openEntry({2, 5});  // load, file 2
    QVERIFY(e);
    QCOMPARE(e->box(decision::kGameRowsBox)->text(), QStringLiteral("2"));
    // In load mode the typed change to box 21 is neither saved nor used: the report still gives
    // the stored value and record 6 of slot 2 still starts with "4".
    Type(e->box(21), QStringLiteral("100"));  // not stored, not used
    shell::ResultsScreen* r = solve(e);
    QVERIFY2(r->reportText().contains(QStringLiteral("竞争值为：2")), qPrintable(r->reportText()));
    QCOMPARE(read(2, 6)[0], std::string("4"));
  }

 private:
  // Writes the header fields (columns, rows, title, columns, columns) and the payoff boxes up to
  // kGameLastRecord into slot 5, the layout that the entry screen reads back.
  void storeGame(const decision::GameInput& input) {
    storeRecords(
        5, core::CellRecords({input.columns, input.rows, input.title, input.columns, input.columns},
                             input.boxes, decision::kGameLastRecord));
  }
};

// Registers the class with the shared QtTest runner; the .moc include below supplies the Qt
// meta-object code that the Q_OBJECT class needs.
ORC_QTEST_REGISTER(CompstratScreensTest)
#include "compstrat_screens_qtest.moc"
