// TRANSPORT0 walked through its screens under the offscreen platform, on a temporary program
// folder with recorded messages and printer copies: OK, the table, colouring, each solve
// button, boxes refused beside them before saving, the way back from the results, the typed
// file number and "退出"; the overview's picture of a balanced table between its two texts.
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <memory>

#include "core/slot_file.h"
#include "platform/colors.h"
#include "platform/screen_fit.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/picture_check.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screens_test_support.h"
#include "transport/transport0/transport0_screens.h"
#include "transport/transport_examples.h"
#include "transport/transport_results.h"
#include "transport/transport_types.h"

using namespace screenstest;
namespace ui = transport::transport0_ui;

namespace {

// The worked example as the entry screen stores it.
std::vector<std::pair<int, core::Record>> WorkedExample(const std::string& printFlag = "0") {
  const transport::TransportInput input =
      transport::TransportExampleInput(transport::TransportExamples().front());
  return core::CellRecords({input.rows, input.columns, input.title, printFlag, input.title},
                           input.boxes, transport::kLastRecord);
}

}  // namespace

class Transport0ScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  shell::EntryScreen* openEntry(std::initializer_list<int> ticks, const QString& typed = {}) {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    for (int k : ticks) Tick(main, k);
    if (!typed.isEmpty()) Type(main->typedBox(), typed);
    Click(main, ui::kOkButton);
    shell::EntryScreen* entry = program_->entryScreen(ui::kEntryScreen);
    return entry && entry->isVisible() ? entry : nullptr;
  }

  QLineEdit* header(shell::EntryScreen* e, const QString& name) {
    return e->findChild<QLineEdit*>(name);
  }

  QString solve(shell::EntryScreen* entry, const QString& button) {
    Click(entry, button);
    shell::ResultsScreen* results = program_->resultsScreen(ui::kResultsScreen);
    if (!results || !results->isVisible() || entry->isVisible())
      return QStringLiteral("<not shown>");
    return results->reportText();
  }

  static bool coloured(shell::EntryScreen* e, int box) {
    return e->box(box)->palette().color(QPalette::Base) == QColor(0xFF, 0xC0, 0xC0);
  }

 private slots:
  void init() {
    start({QStringLiteral("TRANSPORT0"), QStringLiteral("Ty"),
           [](shell::ShellProgram& p) { ui::AddTransport0Screens(p); }, ui::kMainScreen,
           ui::kEntryScreen, ui::kResultsScreen, ui::kOkButton, ui::kTransportButton});
  }
  void cleanup() { stop(); }

  // Every text of every screen stands out from its background and lies under no box or
  // button.
  void everyTextIsReadable() {
    const QStringList problems = readingtest::ReadingProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // The overview's picture, a balanced table with its supplies and demands, stands between
  // the overview's two texts, on every screen.
  void overviewShowsItsPictureBetweenItsTexts() {
    const QStringList problems =
        picturetest::PictureProblemsOnScreens(*program_, ui::kMainScreen, {ui::kOverviewPicture});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    const QRect picture = main->findChild<QLabel*>(ui::kOverviewPicture)->geometry();
    const QRect before = main->findChild<QWidget*>(QStringLiteral("Label7"))->geometry();
    const QRect after = main->findChild<QWidget*>(QStringLiteral("Label8"))->geometry();
    QVERIFY(before.bottom() < picture.top() && picture.bottom() < after.top());
    QCOMPARE(picture.left(), before.left());
    QCOMPARE(picture.width(), before.width());
  }

  void screensCarryTheirCaptions() {
    QCOMPARE(program_->mainScreen(ui::kMainScreen)->windowTitle(), QStringLiteral("运输规划"));
    shell::EntryScreen* entry = program_->entryScreen(ui::kEntryScreen);
    QCOMPARE(entry->findChild<QPushButton*>(ui::kTransportButton)->text(),
             QStringLiteral("运输问题求解"));
    QCOMPARE(entry->findChild<QPushButton*>(ui::kAssignmentButton)->text(),
             QStringLiteral("指派问题求解"));
    QCOMPARE(entry->findChild<QPushButton*>(ui::kColourButton)->text(),
             QStringLiteral("文本框标色"));
    QVERIFY(entry->box(690) && !entry->box(691));
    QCOMPARE(entry->box(31)->y(), entry->box(60)->y());  // box 30(i-1)+j: row i, column j
    QVERIFY(entry->box(31)->y() > entry->box(1)->y());
    QCOMPARE(entry->box(31)->x(), entry->box(1)->x());
    QVERIFY(entry->box(1)->parent() == entry->panel());  // the table scrolls
    QVERIFY(entry->box(0)->parent() == entry);           // the print flag does not
  }

  // OK -> table (loaded and coloured) -> "运输问题求解" -> the report and the printer copy.
  void walkToTheTransportResult() {
    storeRecords(5, WorkedExample("1"));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    QCOMPARE(header(e, ui::kRowsBox)->text(), QStringLiteral("3"));
    QCOMPARE(e->box(0)->text(), QStringLiteral("1"));
    QVERIFY(coloured(e, transport::SupplyBox(3, 4)));
    QVERIFY(coloured(e, transport::DemandBox(4, 3)));
    QVERIFY(!coloured(e, transport::CostBox(1, 1)));
    const QString report = solve(e, ui::kTransportButton);
    QVERIFY2(report.contains(QStringLiteral("X(1-1)=2")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("运输总成本值: F=85")), qPrintable(report));
    QCOMPARE(recorded_.printed.size(), size_t{1});
    QVERIFY(EndsWithEndDoc(recorded_.printed[0]));
    const QStringList printed =
        readingtest::ReportProblems(program_->resultsScreen(ui::kResultsScreen));
    QVERIFY2(printed.isEmpty(),
             qPrintable(printed.join(QLatin1Char('\n'))));  // no text over another
    Click(program_->resultsScreen(ui::kResultsScreen), shell::kResultsExitButton);
    QCOMPARE(exits_, 1);
  }

  void assignmentButtonSolvesTheTableAsAnAssignment() {
    shell::EntryScreen* e = openEntry({1});  // Check1: new data
    QVERIFY(e);
    Type(header(e, ui::kRowsBox), QStringLiteral("2"));
    Type(header(e, ui::kColumnsBox), QStringLiteral("2"));
    Type(e->box(1), QStringLiteral("4"));
    Type(e->box(2), QStringLiteral("8"));
    Type(e->box(31), QStringLiteral("3"));
    Type(e->box(32), QStringLiteral("6"));
    const QString report = solve(e, ui::kAssignmentButton);
    QVERIFY2(report.contains(QStringLiteral("F=10")), qPrintable(report));
    QCOMPARE(read(5, 1)[0], std::string("2"));  // saved in data mode 1
  }

  // An assignment table needs as many rows as columns: counts that differ are refused in red
  // beside the count boxes, which keep what was typed, with the cursor in "列数"; nothing is
  // saved. Counts equal as numbers are one square table, however they were typed.
  void countsThatDifferRefuseTheAssignment_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("square");
    QTest::newRow("3 x 4") << QStringLiteral("3") << QStringLiteral("4") << false;
    QTest::newRow("4 x 3") << QStringLiteral("4") << QStringLiteral("3") << false;
    QTest::newRow("3 x 2") << QStringLiteral("3") << QStringLiteral("2") << false;
    QTest::newRow("blank before") << QStringLiteral("3") << QStringLiteral(" 3") << true;
    QTest::newRow("with a point") << QStringLiteral("3.0") << QStringLiteral("3") << true;
  }
  void countsThatDifferRefuseTheAssignment() {
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(bool, square);
    storeRecords(5, WorkedExample());  // 3 x 4, its costs in rows 1..3, columns 1..4
    std::vector<core::Record> before;
    for (int n = 1; n <= transport::kLastRecord; ++n) before.push_back(read(5, n));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(transport::CostBox(1, 1)), QStringLiteral("9"));  // saved only when solved
    Type(header(e, ui::kRowsBox), rows);
    Type(header(e, ui::kColumnsBox), columns);
    const QString report = solve(e, ui::kAssignmentButton);
    auto* note = e->findChild<QLabel*>(ui::kAssignmentNote);
    QVERIFY(note);
    if (square) {
      QVERIFY2(report.contains(QStringLiteral("原始数据: M= 3  N= 3")), qPrintable(report));
      QCOMPARE(note->text(), QString());
      QCOMPARE(read(5, 2)[0], std::string("9"));
      return;
    }
    QCOMPARE(report, QStringLiteral("<not shown>"));
    QVERIFY(e->isVisible());
    QVERIFY(note->isVisible());
    QVERIFY(!e->limitMessage() || !e->limitMessage()->isVisible());  // no box limit broken
    QCOMPARE(note->text(), QStringLiteral("指派问题的行数必须等于列数"));
    QCOMPARE(note->palette().color(QPalette::WindowText), platform::ReadableRed());
    QCOMPARE(header(e, ui::kRowsBox)->text(), rows);
    QCOMPARE(header(e, ui::kColumnsBox)->text(), columns);
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(header(e, ui::kColumnsBox)));
    for (int n = 1; n <= transport::kLastRecord; ++n) QCOMPARE(read(5, n), before[n - 1]);
    // The note stands whole, clear of every box and button, readable on the screen's green.
    const QStringList problems = readingtest::ReadingProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    program_->show(ui::kEntryScreen);
    QCOMPARE(note->text(), QStringLiteral("指派问题的行数必须等于列数"));
    // Made square, the counts solve the assignment, and the note goes with the edit.
    Type(header(e, ui::kColumnsBox), rows);
    QCOMPARE(note->text(), QString());
    QVERIFY2(solve(e, ui::kAssignmentButton).contains(QStringLiteral("运输总成本值")),
             qPrintable(rows));
  }

  // The transportation problem takes any counts within the table: the assignment's refusal
  // does not stand in its way, and goes when it is solved.
  void theTransportationTableNeedsNoSquare() {
    storeRecords(5, WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    QCOMPARE(solve(e, ui::kAssignmentButton), QStringLiteral("<not shown>"));
    auto* note = e->findChild<QLabel*>(ui::kAssignmentNote);
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("指派问题的行数必须等于列数"));
    QVERIFY(solve(e, ui::kTransportButton).contains(QStringLiteral("运输总成本值: F=85")));
    Click(program_->resultsScreen(ui::kResultsScreen), shell::kResultsBackButton);
    QVERIFY(e->isVisible());
    QCOMPARE(note->text(), QString());
  }

  // "文本框标色" refuses a count outside the table as the solve buttons do: in their words
  // beside the count it names, which is framed in red and keeps the cursor; both counts keep
  // what was typed and no box is coloured. Mended, the counts colour the table.
  void countsOutsideTheTableAreRefusedBeforeColouringOrSolving_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("named");  // the count box the refusal names
    QTest::addColumn<QString>("message");
    QTest::newRow("no rows") << QStringLiteral("0") << QStringLiteral("4") << ui::kRowsBox
                             << QStringLiteral("行数必须是 1 到 22 的整数（输入的是“0”）");
    QTest::newRow("rows beyond") << QStringLiteral("23") << QStringLiteral("4") << ui::kRowsBox
                                 << QStringLiteral("行数必须是 1 到 22 的整数（输入的是“23”）");
    QTest::newRow("columns beyond")
        << QStringLiteral("3") << QStringLiteral("30") << ui::kColumnsBox
        << QStringLiteral("列数必须是 1 到 29 的整数（输入的是“30”）");
    QTest::newRow("rows in letters")
        << QStringLiteral("abc") << QStringLiteral("4") << ui::kRowsBox
        << QStringLiteral("行数必须是 1 到 22 的整数（输入的是“abc”）");
    QTest::newRow("columns blank")
        << QStringLiteral("3") << QString() << ui::kColumnsBox << QStringLiteral("列数未填写");
  }
  void countsOutsideTheTableAreRefusedBeforeColouringOrSolving() {
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(QString, named);
    QFETCH(QString, message);
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    limitcheck::ExpectColouringRefused(
        e, ui::kColourButton, ui::kTransportButton, program_->resultsScreen(ui::kResultsScreen),
        {{header(e, ui::kRowsBox), rows}, {header(e, ui::kColumnsBox), columns}}, header(e, named),
        message);
    if (QTest::currentTestFailed()) return;
    QLabel* said = e->limitMessage();
    // Mended, the note goes with the edit and the counts colour their table.
    Type(header(e, ui::kRowsBox), QStringLiteral("3"));
    Type(header(e, ui::kColumnsBox), QStringLiteral("4"));
    QVERIFY(!said->isVisible());
    Click(e, ui::kColourButton);
    QVERIFY(!said->isVisible());
    QVERIFY(coloured(e, transport::SupplyBox(3, 4)));
    QVERIFY(coloured(e, transport::DemandBox(4, 3)));
  }

  // Counts stored outside the table load as they are, for the student to mend: nothing is
  // coloured and nothing written over them, until "文本框标色" says why it refuses them.
  void countsLoadedOutsideTheTableStayAsStored() {
    std::vector<std::pair<int, core::Record>> records = WorkedExample();
    records.front().second[0] = "3行";
    storeRecords(5, records);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    QCOMPARE(header(e, ui::kRowsBox)->text(), QStringLiteral("3行"));
    QCOMPARE(header(e, ui::kColumnsBox)->text(), QStringLiteral("4"));
    for (int k = 1; k <= transport::kBoxes; ++k)
      QVERIFY2(!coloured(e, k), qPrintable(QString::number(k)));
    Click(e, ui::kColourButton);
    QCOMPARE(header(e, ui::kRowsBox)->text(), QStringLiteral("3行"));
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("行数必须是 1 到 22 的整数（输入的是“3行”）"));
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(header(e, ui::kRowsBox)));
  }

  // A stored table that is not square, solved as an assignment from data mode 2 (the file as
  // it is, whatever the counts typed over it): the results page says why in red, naming the
  // counts the file holds, and "返回" leads back to the table as typed.
  void aStoredTableThatIsNotSquareIsNoAssignment() {
    storeRecords(5, WorkedExample("1"));  // 3 x 4, a printer copy asked for
    shell::EntryScreen* e = openEntry({2});
    QVERIFY(e);
    Type(header(e, ui::kColumnsBox), QStringLiteral("3"));  // square on the screen only
    QVERIFY(solve(e, ui::kAssignmentButton) != QStringLiteral("<not shown>"));
    shell::ResultsScreen* r = program_->resultsScreen(ui::kResultsScreen);
    QCOMPARE(redLines(r),
             QStringList{QStringLiteral("指派问题的行数必须等于列数（行数为 3，列数为 4）")});
    QVERIFY(!r->reportText().contains(QStringLiteral("不平衡")));
    QVERIFY(recorded_.printed.empty());
    Click(r, shell::kResultsBackButton);
    QVERIFY(e->isVisible());
    QCOMPARE(header(e, ui::kColumnsBox)->text(), QStringLiteral("3"));
  }

  // A box beyond the table's declared limits, typed over the worked example: refused beside
  // it before anything is saved, by either solve button where that button reads it.
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("own");  // a count box by name, or empty
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString transportation = ui::kTransportButton, assignment = ui::kAssignmentButton;
    QTest::newRow("rows") << transportation << ui::kRowsBox << 0 << QStringLiteral("23")
                          << QStringLiteral("行数必须是 1 到 22 的整数（输入的是“23”）");
    QTest::newRow("columns blank")
        << transportation << ui::kColumnsBox << 0 << QString() << QStringLiteral("列数未填写");
    QTest::newRow("cost") << transportation << QString() << transport::CostBox(2, 3)
                          << QStringLiteral("2x")
                          << QStringLiteral(
                                 "第2行第3列的成本系数必须是 -1000000000 到 "
                                 "1000000000 之间的数（输入的是“2x”）");
    QTest::newRow("supply") << transportation << QString() << transport::SupplyBox(3, 4)
                            << QStringLiteral("-9")
                            << QStringLiteral(
                                   "第3行的供应量必须是 0 到 1000000000 之间的数"
                                   "（输入的是“-9”）");
    QTest::newRow("demand") << transportation << QString() << transport::DemandBox(4, 3)
                            << QStringLiteral("1E300")
                            << QStringLiteral(
                                   "第4列的需求量必须是 0 到 1000000000 之间的数"
                                   "（输入的是“1E300”）");
    QTest::newRow("assignment cost")
        << assignment << QString() << transport::CostBox(1, 1) << QStringLiteral("七")
        << QStringLiteral(
               "第1行第1列的成本系数必须是 -1000000000 到 "
               "1000000000 之间的数（输入的是“七”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(QString, button);
    QFETCH(QString, own);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    std::vector<std::pair<int, core::Record>> records = WorkedExample();
    if (button == ui::kAssignmentButton) {
      records.front().second[1] = "3";  // a 3 × 3 assignment: the counts' texts agree
    }
    storeRecords(5, records);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    QLineEdit* where = own.isEmpty() ? e->box(box) : header(e, own);
    limitcheck::ExpectRefusedBesideItsBox(e, button, program_->resultsScreen(ui::kResultsScreen),
                                          slotPath(5), where, typed, message);
  }

  // A cost refused in row 1, column 1 on the screens the suite runs on: the note hides none
  // of the boxes under it (rows 2 and 3, columns 1 to 6) nor any other control, and the box
  // carries a red frame.
  void aRefusedCostHidesNoBoxAroundIt_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("1024x768") << QSize(1024, 768);
  }
  void aRefusedCostHidesNoBoxAroundIt() {
    QFETCH(QSize, screen);
    platform::SetAvailableScreenSizeForTesting(screen);
    const auto back = qScopeGuard([] { platform::SetAvailableScreenSizeForTesting(std::nullopt); });
    storeRecords(5, WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    QCoreApplication::processEvents();  // the form is drawn at its scale
    QLineEdit* refused = e->box(transport::CostBox(1, 1));
    Type(refused, QStringLiteral("1E300"));
    Click(e, ui::kTransportButton);
    QCoreApplication::processEvents();
    QLabel* note = e->limitMessage();
    QVERIFY(note && note->isVisible());
    const QRect said(note->mapTo(e, QPoint(0, 0)), note->size());
    for (int row = 2; row <= 3; ++row) {
      for (int column = 1; column <= 6; ++column) {
        QLineEdit* under = e->box(transport::CostBox(row, column));
        const QRect place(under->mapTo(e, QPoint(0, 0)), under->size());
        QVERIFY2(!said.intersects(place), qPrintable(under->objectName()));
      }
    }
    const QStringList problems = limitcheck::RefusalNoteProblems(e, refused);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(refused));
  }

  // Every row of each solve button's declared limits, at its first and last box: letters,
  // blank, each end and just beyond. The entry screen and the results page of that button give
  // the same verdict in the same words.
  void everyDeclaredLimitGivesOneVerdict_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");  // of TransportPages()
    QTest::newRow("transportation") << ui::kTransportButton << 0;
    QTest::newRow("assignment") << ui::kAssignmentButton << 1;
  }
  void everyDeclaredLimitGivesOneVerdict() {
    QFETCH(QString, button);
    QFETCH(int, page);
    storeRecords(5, WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, button, slotPath(5),
                                           {transport::TransportPages()[page]}) > 0);
  }

  // The same fault in the slot file gets the same words on both results pages; "返回" leads
  // back to the table as loaded.
  void aFaultInTheFileIsNamedInRed() {
    std::vector<std::pair<int, core::Record>> records = WorkedExample();
    const int box = transport::SupplyBox(2, 4);  // record 2 + (box - 1) / 5, field (box - 1) % 5
    records[1 + (box - 1) / 5].second[(box - 1) % 5] = "-4";
    storeRecords(5, records);
    const QString said = QStringLiteral(
        "第2行的供应量必须是 0 到 1000000000 之间的数（数据文件中存的是“-4”；“调用磁盘数据”方式"
        "不保存修改）");
    shell::EntryScreen* e = openEntry({2});  // data mode 2: the file as it is
    limitcheck::ExpectStoredFaultSaid(e, ui::kTransportButton, {transport::TransportPages()[0]},
                                      slotPath(5), said);
    expectResultsRefuseAndLeadBack(e, ui::kResultsScreen, said, e->box(box), QStringLiteral("-4"));
  }

  // An unbalanced table needs the whole problem: the results screen says so and leads back to
  // the table as typed, where it can be balanced and solved again.
  void anUnbalancedTableGoesBackToItsData() {
    storeRecords(5, WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    const int supply = transport::SupplyBox(1, 4);
    const QString kept = e->box(supply)->text();
    Type(e->box(supply), QStringLiteral("8"));
    QVERIFY(solve(e, ui::kTransportButton).contains(QStringLiteral("这是不平衡运输问题")));
    shell::ResultsScreen* r = program_->resultsScreen(ui::kResultsScreen);
    Click(r, shell::kResultsBackButton);
    QVERIFY(e->isVisible());
    QVERIFY(!r->isVisible());
    QCOMPARE(e->box(supply)->text(), QStringLiteral("8"));
    QCOMPARE(header(e, ui::kRowsBox)->text(), QStringLiteral("3"));
    Type(e->box(supply), kept);
    QVERIFY(solve(e, ui::kTransportButton).contains(QStringLiteral("运输总成本值: F=85")));
  }

  // The scroll bar moves the table one column per arrow until column 30 stands where column
  // 1 stood; the print flag and the buttons of the top strip stay put.
  void scrollBarMovesTheTableColumnByColumn() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    const QString problem = readingtest::GridBarProblem(e, 1, transport::kGridColumns);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
  }

  void colouringIsNeverTakenBack() {
    shell::EntryScreen* e = openEntry({1});
    Type(header(e, ui::kRowsBox), QStringLiteral("3"));
    Type(header(e, ui::kColumnsBox), QStringLiteral("4"));
    Click(e, ui::kColourButton);
    Type(header(e, ui::kRowsBox), QStringLiteral("2"));
    Click(e, ui::kColourButton);
    QVERIFY(coloured(e, transport::SupplyBox(3, 4)));  // row 3 stays coloured
    QVERIFY(coloured(e, transport::DemandBox(1, 2)));
  }

  void typedFileNumberNamesTheFile() {
    storeFile(QStringLiteral("Ty12.dat"), WorkedExample());
    shell::EntryScreen* e = openEntry({}, QStringLiteral("12"));
    QVERIFY(e);
    QCOMPARE(header(e, ui::kColumnsBox)->text(), QStringLiteral("4"));
    QVERIFY(solve(e, ui::kTransportButton).contains(QStringLiteral("F=85")));
  }

  void refusedTypedFileNumberStaysOnTheMainScreen() {
    QVERIFY(!openEntry({}, QStringLiteral("1/")));
    QCOMPARE(recorded_.messages.size(), qsizetype{1});
  }
};

ORC_QTEST_REGISTER(Transport0ScreensTest)
#include "transport0_screens_qtest.moc"
