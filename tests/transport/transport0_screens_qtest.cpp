// TRANSPORT0 walked through its screens under the offscreen platform, on a temporary program
// folder with recorded messages and printer copies: OK, the table, colouring, each solve
// button, refused counts, the typed file number and "退出".
#include <QLineEdit>
#include <memory>

#include "core/slot_file.h"
#include "support/form_layout_check.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"
#include "support/screen_reading_check.h"
#include "transport/transport0/transport0_screens.h"
#include "transport/transport_examples.h"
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

  // Every screen fits 1280 x 800 and 1024 x 768 with every button and box in view, no
  // control lies under another, and every text lies inside its control without touching.
  void everyScreenFitsAndReadsCleanly() {
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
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

  void countTextsThatDifferRefuseTheAssignment() {
    shell::EntryScreen* e = openEntry({1});
    Type(header(e, ui::kRowsBox), QStringLiteral("3"));
    Type(header(e, ui::kColumnsBox), QStringLiteral(" 3"));
    QCOMPARE(solve(e, ui::kAssignmentButton), QStringLiteral("<not shown>"));
    QCOMPARE(header(e, ui::kRowsBox)->text(), ui::kCountError);
    QCOMPARE(header(e, ui::kColumnsBox)->text(), ui::kCountError);
    QVERIFY(readingtest::ShowsWholeText(header(e, ui::kRowsBox)));
    QVERIFY(e->isVisible());
  }

  void countsOutsideTheTableAreRefusedBeforeColouringOrSolving() {
    for (const auto& [rows, columns] :
         std::vector<std::pair<QString, QString>>{{QStringLiteral("0"), QStringLiteral("4")},
                                                  {QStringLiteral("23"), QStringLiteral("4")},
                                                  {QStringLiteral("3"), QStringLiteral("30")},
                                                  {QStringLiteral("abc"), QStringLiteral("4")}}) {
      shell::EntryScreen* e = openEntry({1});
      QVERIFY(e);
      Type(header(e, ui::kRowsBox), rows);
      Type(header(e, ui::kColumnsBox), columns);
      Click(e, ui::kColourButton);
      QCOMPARE(header(e, ui::kRowsBox)->text(), ui::kCountError);
      QCOMPARE(header(e, ui::kColumnsBox)->text(), ui::kCountError);
      QVERIFY(!coloured(e, transport::SupplyBox(1, 4)));
      Type(header(e, ui::kRowsBox), rows);
      Type(header(e, ui::kColumnsBox), columns);
      QCOMPARE(solve(e, ui::kTransportButton), QStringLiteral("<not shown>"));
      QCOMPARE(header(e, ui::kRowsBox)->text(), ui::kCountError);
      program_->show(ui::kMainScreen);
    }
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
