// LINPROG0 walked through its screens under the offscreen platform, on a temporary program
// folder with recorded messages, printer copies and speech: OK, the grid, each solve button,
// "返回", changed data and a second solve that shows the new result.
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "core/slot_file.h"
#include "lp/linprog0/linprog0_screens.h"
#include "lp/linprog0/teaching_screens.h"
#include "lp/linprog_results.h"
#include "lp/linprog_types.h"
#include "platform/speech.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/recording_speech.h"
#include "support/screens_test_support.h"
#include "support/slot_test_support.h"

using namespace screenstest;
namespace ui = lp::linprog0_ui;

namespace {

// The worked example as the entry screen stores it: maximise 3x1 + 2x2 with x1 + x2 < 4 and
// x1 + 3x2 < 6 (x1 = 4, objective 12).
std::vector<std::pair<int, core::Record>> WorkedExample() {
  std::vector<std::pair<int, core::Record>> records;
  records.push_back({1, {"2", "2", "线性规划例题", "0", "-1"}});
  for (int n = 2; n <= lp::kLastRecord; ++n) records.push_back({n, {}});
  records[1].second = {"3", "2", "", "", ""};     // record 2: boxes 1..5
  records[7].second = {"1", "1", "<", "4", ""};   // record 8: boxes 31..35
  records[13].second = {"1", "3", "<", "6", ""};  // record 14: boxes 61..65
  return records;
}

}  // namespace

class Linprog0ScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  QStringList said_;

  shell::EntryScreen* openEntry(std::initializer_list<int> ticks, const QString& typed = {}) {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    for (int k : ticks) Tick(main, k);
    if (!typed.isEmpty()) Type(main->typedBox(), typed);
    Click(main, ui::kOkButton);
    shell::EntryScreen* entry = program_->entryScreen(ui::kEntryScreen);
    return entry && entry->isVisible() ? entry : nullptr;
  }

  QString solve(shell::EntryScreen* entry, const QString& button, const QString& screen) {
    Click(entry, button);
    shell::ResultsScreen* results = program_->resultsScreen(screen);
    if (!results || !results->isVisible() || entry->isVisible())
      return QStringLiteral("<not shown>");
    return results->reportText();
  }

  QLineEdit* header(shell::EntryScreen* e, const QString& name) {
    return e->findChild<QLineEdit*>(name);
  }
  QCheckBox* check(QWidget* w, const QString& name) { return w->findChild<QCheckBox*>(name); }

 private slots:
  void init() {
    said_.clear();
    start({QStringLiteral("LINPROG0"), QStringLiteral("gh"), [this](shell::ShellProgram& p) {
             p.setSpeechService(std::make_unique<test_support::RecordingSpeech>(said_));
             ui::AddLinprog0Screens(p);
           }});
  }

  void cleanup() { stop(); }

  void screensCarryTheirCaptions() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    QCOMPARE(main->windowTitle(), QStringLiteral("线型规划求解程序"));
    QCOMPARE(main->findChild<QPushButton*>(ui::kOkButton)->text(), QStringLiteral("VB程序求解"));
    shell::EntryScreen* entry = program_->entryScreen(ui::kEntryScreen);
    QCOMPARE(entry->windowTitle(), QStringLiteral("  LP数据录入"));
    QCOMPARE(entry->findChild<QPushButton*>(ui::kBigMSolveButton)->text(),
             QStringLiteral("线性规划求解"));
    QCOMPARE(entry->findChild<QPushButton*>(ui::kTableauSolveButton)->text(),
             QStringLiteral("LP程序2"));
    QCOMPARE(entry->findChild<QPushButton*>(ui::kDisplaySolveButton)->text(),
             QStringLiteral("过程显示"));
    QCOMPARE(entry->findChild<QPushButton*>(ui::kColourButton)->text(),
             QStringLiteral("文本框标色"));
    QCOMPARE(entry->boxes().items().size(), size_t{691});  // boxes 0..690
    QVERIFY(entry->box(690) && !entry->box(691));
    // Box 30r + c: row r, column c of the grid.
    QCOMPARE(entry->box(31)->y(), entry->box(60)->y());
    QVERIFY(entry->box(61)->y() > entry->box(31)->y());
    QCOMPARE(entry->box(31)->x(), entry->box(1)->x());
    QCOMPARE(program_->resultsScreen(ui::kBigMScreen)
                 ->findChild<QPushButton*>(ui::kCorrectButton)
                 ->text(),
             QStringLiteral("修正求解"));
    QCOMPARE(program_->resultsScreen(ui::kTableauScreen)
                 ->findChild<QPushButton*>(ui::kBackButton)
                 ->text(),
             QStringLiteral("返回"));
  }

  void showChartsRevealsTheHiddenControls() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    QVERIFY(!main->findChild<QPushButton*>(ui::kToolboxButton)->isVisible());
    QVERIFY(!main->findChild<QLabel*>(ui::kChart1)->isVisible());
    // A hidden chart is not drawn while the screen starts.
    QVERIFY(main->findChild<QLabel*>(ui::kChart1)->pixmap().isNull());
    Click(main, ui::kShowChartsButton);
    QVERIFY(main->findChild<QPushButton*>(ui::kToolboxButton)->isVisible());
    QVERIFY(main->findChild<QPushButton*>(ui::kListingButton)->isVisible());
    QVERIFY(main->findChild<QLabel*>(ui::kChart1)->isVisible());
    QVERIFY(!main->findChild<QLabel*>(ui::kChart1)->pixmap().isNull());
  }

  // OK -> grid -> each solve button -> "返回" -> changed data -> solve again.
  void walkThroughEverySolverAndSolveChangedData() {
    storeFile(QStringLiteral("gh5.dat"), WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    QCOMPARE(program_->dataMode(), 3);
    QCOMPARE(header(e, ui::kVariablesBox)->text(), QStringLiteral("2"));
    QCOMPARE(header(e, ui::kTitleBox)->text(), QStringLiteral("线性规划例题"));
    QCOMPARE(e->box(33)->text(), QStringLiteral("<"));
    QVERIFY(check(e, ui::kMaximiseCheck)->isChecked());
    // Loading coloured the grid: coefficients, relation and right-hand side of each row.
    QCOMPARE(e->box(62)->palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xC0));
    QCOMPARE(e->box(63)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));

    QString report = solve(e, ui::kTableauSolveButton, ui::kTableauScreen);
    QVERIFY2(report.contains(QStringLiteral("Ｘ( 1 )= 4")), qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("目标函数值： 12")));
    Click(program_->resultsScreen(ui::kTableauScreen), ui::kBackButton);
    QVERIFY(e->isVisible());

    report = solve(e, ui::kDisplaySolveButton, ui::kDisplayScreen);
    QVERIFY2(report.contains(QStringLiteral("IK= 2   JK= 2   A= 3")), qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("目标函数值： 12")));
    Click(program_->resultsScreen(ui::kDisplayScreen), ui::kBackButton);

    // Changed data: the second row's right-hand side 6 becomes 3, so x1 = 3, x2 = 0 and 9.
    Type(e->box(64), QStringLiteral("3"));
    report = solve(e, ui::kTableauSolveButton, ui::kTableauScreen);
    QVERIFY2(report.contains(QStringLiteral("目标函数值： 9")), qPrintable(report));
    QCOMPARE(readFile(QStringLiteral("gh5.dat"), 14), (core::Record{"1", "3", "<", "3", ""}));
    QCOMPARE(readFile(QStringLiteral("gh5.dat"), 1),
             (core::Record{"2", "2", "线性规划例题", "0", "-1"}));
    Click(program_->resultsScreen(ui::kTableauScreen), ui::kBackButton);
    report = solve(e, ui::kDisplaySolveButton, ui::kDisplayScreen);
    QVERIFY2(report.contains(QStringLiteral("目标函数值： 9")), qPrintable(report));
    Click(program_->resultsScreen(ui::kDisplayScreen), ui::kBackButton);

    report = solve(e, ui::kBigMSolveButton, ui::kBigMScreen);
    QVERIFY2(report.contains(QStringLiteral("目标函数值: F= 9")), qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("最优解")));
    shell::ResultsScreen* bigM = program_->resultsScreen(ui::kBigMScreen);
    Click(bigM, ui::kCorrectButton);
    shell::ResultsScreen* corrected = program_->resultsScreen(ui::kCorrectedScreen);
    QVERIFY(corrected->isVisible() && !bigM->isVisible());
    QVERIFY2(corrected->reportText().contains(QStringLiteral("优化解")),
             qPrintable(corrected->reportText()));
    QVERIFY(corrected->reportText().contains(QStringLiteral("修正求解的意思是")));
    QVERIFY(said_.isEmpty());
    QVERIFY(recorded_.printed.empty());
    QVERIFY(recorded_.messages.isEmpty());
  }

  void failedCheckIsSpokenAndPrinted() {
    storeFile(QStringLiteral("gh5.dat"), WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    // x1 + x2 < 4 and x1 + 3x2 > 13 clash: with x1 + x2 <= 4, x1 + 3x2 is at most 12.
    Type(e->box(63), QStringLiteral(">"));
    Type(e->box(64), QStringLiteral("13"));
    check(e, ui::kPrintCheck)->setChecked(true);
    QString report = solve(e, ui::kBigMSolveButton, ui::kBigMScreen);
    QVERIFY2(report.contains(QStringLiteral("中间结果（不符合约束条件）：")), qPrintable(report));
    QVERIFY(!report.contains(QStringLiteral("最优解")));
    QCOMPARE(said_, QStringList{QStringLiteral("error message ")});
    QCOMPARE(recorded_.printed.size(), size_t{1});
    QVERIFY(EndsWithEndDoc(recorded_.printed[0]));
    const std::string copy = core::ReportToText(recorded_.printed[0]);
    QVERIFY2(copy.find("中间结果（不符合约束条件）：") != std::string::npos, copy.c_str());
  }

  void displayProgramDoesNotSpeak() {
    storeFile(QStringLiteral("gh5.dat"), WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(63), QStringLiteral(">"));
    Type(e->box(64), QStringLiteral("13"));
    const QString report = solve(e, ui::kDisplaySolveButton, ui::kDisplayScreen);
    QVERIFY2(!report.contains(QStringLiteral("最优解：")), qPrintable(report));
    QVERIFY(said_.isEmpty());
    Click(program_->resultsScreen(ui::kDisplayScreen), ui::kBackButton);
    solve(e, ui::kTableauSolveButton, ui::kTableauScreen);
    QCOMPARE(said_, QStringList{QStringLiteral("error message ")});
  }

  void newDataTypedFileNumberAndColouring() {
    shell::EntryScreen* e = openEntry({1}, QStringLiteral("12"));
    QVERIFY(e);
    QCOMPARE(program_->dataMode(), 1);
    QCOMPARE(e->box(1)->text(), QString());
    Type(header(e, ui::kVariablesBox), QStringLiteral("29"));
    Type(header(e, ui::kConstraintsBox), QStringLiteral("2"));
    Click(e, ui::kColourButton);
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("变量个数必须是 1 到 28 的整数（输入的是“29”）"));
    QVERIFY(e->box(30)->palette().color(QPalette::Base) != QColor(0xFF, 0xE0, 0xC0));
    // A programme beyond the grid is refused by the solve button too, before anything is saved.
    QCOMPARE(solve(e, ui::kBigMSolveButton, ui::kBigMScreen), QStringLiteral("<not shown>"));
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("变量个数必须是 1 到 28 的整数（输入的是“29”）"));
    QVERIFY(QFile::exists(filePath(QStringLiteral("gh12.dat"))));
  }

  void typedWorkedExampleSolvesInANewFile() {
    shell::EntryScreen* e = openEntry({1, 4});  // new data, first file
    QVERIFY(e);
    Type(header(e, ui::kVariablesBox), QStringLiteral("2"));
    Type(header(e, ui::kConstraintsBox), QStringLiteral("2"));
    Type(header(e, ui::kTitleBox), QStringLiteral("例题"));
    Click(e, ui::kColourButton);
    QVERIFY(!e->limitMessage() || !e->limitMessage()->isVisible());
    QCOMPARE(e->box(34)->palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xC0));
    QCOMPARE(e->box(33)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
    QVERIFY(e->box(35)->palette().color(QPalette::Base) != QColor(0xFF, 0xE0, 0xC0));
    // clang-format off
    const std::pair<int, const char*> boxes[] = {{1, "3"},  {2, "2"},  {31, "1"}, {32, "1"}, {33, "<"},
                                                 {34, "4"}, {61, "1"}, {62, "3"}, {63, "<"}, {64, "6"}};
    // clang-format on
    for (const auto& [k, text] : boxes) Type(e->box(k), QString::fromUtf8(text));
    check(e, ui::kMaximiseCheck)->setChecked(true);
    const QString report = solve(e, ui::kTableauSolveButton, ui::kTableauScreen);
    QVERIFY2(report.contains(QStringLiteral("目标函数值： 12")), qPrintable(report));
    QCOMPARE(readFile(QStringLiteral("gh1.dat"), 1), (core::Record{"2", "2", "例题", "0", "-1"}));
    QCOMPARE(readFile(QStringLiteral("gh1.dat"), 8), (core::Record{"1", "1", "<", "4", ""}));
  }

  // The bar stands between the grid and the big-M flag's row, and its arrows move the grid
  // by one column of boxes.
  void scrollBarStandsClearOfTheFlagRowAndStepsByAColumn() {
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    QScrollBar* bar = e->scrollBar();
    const QRect barPlace = bar->geometry();
    for (const QWidget* w : {static_cast<QWidget*>(header(e, ui::kBigMBox)),
                             static_cast<QWidget*>(e->findChild<QLabel*>(ui::kBigMLabel))}) {
      QVERIFY(w->isVisible());
      QVERIFY2(!barPlace.intersects(w->geometry()), qPrintable(w->objectName()));
    }
    QVERIFY(!barPlace.intersects(e->findChild<QWidget*>(shell::kGridFrame)->geometry()));
    const int pitch = e->box(2)->x() - e->box(1)->x();
    QCOMPARE(bar->singleStep(), pitch * 15);
    const int before = e->box(1)->mapTo(e, QPoint(0, 0)).x();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(e->box(1)->mapTo(e, QPoint(0, 0)).x(), before - pitch);
    // Box 0 takes no data and is not shown; the print tick box has a word beside it.
    QVERIFY(!e->box(0)->isVisible());
    QCOMPARE(e->findChild<QLabel*>(ui::kPrintLabel)->text(), QStringLiteral("打印"));
  }

  // Enter into a box that the frame does not show scrolls the grid until it does.
  void enterScrollsTheNextBoxIntoView() {
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    e->activateWindow();
    QWidget* frame = e->findChild<QWidget*>(shell::kGridFrame);
    auto inView = [frame](QWidget* box) {
      const QRect place(box->mapTo(frame, QPoint(0, 0)), box->size());
      return frame->rect().contains(place);
    };
    QCOMPARE(e->scrollBar()->value(), 0);
    QVERIFY(!inView(e->box(30)));
    expectEnterMoves(e, {{29, 30}});
    QVERIFY(inView(e->box(30)));
    QVERIFY(e->scrollBar()->value() > 0);
    // On to the first box of the next row, at the left edge again.
    expectEnterMoves(e, {{30, 31}});
    QVERIFY(inView(e->box(31)));
    QCOMPARE(e->scrollBar()->value(), 0);
  }

  // A refused colouring stands until the count it names is changed.
  void colourRefusalGoesWhenACountIsChanged() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    Type(header(e, ui::kVariablesBox), QStringLiteral("29"));
    Type(header(e, ui::kConstraintsBox), QStringLiteral("2"));
    Click(e, ui::kColourButton);
    QLabel* message = e->limitMessage();
    QVERIFY(message && message->isVisible());
    Type(header(e, ui::kVariablesBox), QStringLiteral("2"));
    QVERIFY(!message->isVisible());
    Type(header(e, ui::kConstraintsBox), QStringLiteral("23"));
    Click(e, ui::kColourButton);
    QVERIFY(message->isVisible());
    QVERIFY(message->text().startsWith(QStringLiteral("约束条件个数")));
    Type(header(e, ui::kConstraintsBox), QStringLiteral("2"));
    QVERIFY(!message->isVisible());
  }

  // "文本框标色" refuses a count as the solve buttons do, by their one limit table: in their
  // words beside the count it names (a count in full-width characters, "２", said as such),
  // framed in red with the cursor in it; both counts keep what was typed and no box is
  // coloured. Mended, the counts colour the grid.
  void colourRefusesACountAsTheSolveButtonsDo_data() {
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("constraints");
    QTest::addColumn<QString>("named");  // the count box the refusal names
    QTest::addColumn<QString>("message");
    QTest::newRow("no variables") << QStringLiteral("0") << QStringLiteral("2") << ui::kVariablesBox
                                  << QStringLiteral("变量个数必须是 1 到 28 的整数（输入的是“0”）");
    QTest::newRow("no constraints")
        << QStringLiteral("2") << QStringLiteral("0") << ui::kConstraintsBox
        << QStringLiteral("约束条件个数必须是 1 到 22 的整数（输入的是“0”）");
    QTest::newRow("variables beyond")
        << QStringLiteral("29") << QStringLiteral("2") << ui::kVariablesBox
        << QStringLiteral("变量个数必须是 1 到 28 的整数（输入的是“29”）");
    QTest::newRow("constraints beyond")
        << QStringLiteral("2") << QStringLiteral("23") << ui::kConstraintsBox
        << QStringLiteral("约束条件个数必须是 1 到 22 的整数（输入的是“23”）");
    QTest::newRow("variables in letters")
        << QStringLiteral("x") << QStringLiteral("2") << ui::kVariablesBox
        << QStringLiteral("变量个数必须是 1 到 28 的整数（输入的是“x”）");
    QTest::newRow("variables full-width")
        << QStringLiteral("２") << QStringLiteral("2") << ui::kVariablesBox
        << QStringLiteral("变量个数含有全角字符，请用半角数字输入（输入的是“２”）");
    QTest::newRow("constraints full-width")
        << QStringLiteral("2") << QStringLiteral("2　") << ui::kConstraintsBox
        << QStringLiteral("约束条件个数含有全角字符，请用半角数字输入（输入的是“2　”）");
    QTest::newRow("variables blank") << QString() << QStringLiteral("2") << ui::kVariablesBox
                                     << QStringLiteral("变量个数未填写");
  }
  void colourRefusesACountAsTheSolveButtonsDo() {
    QFETCH(QString, variables);
    QFETCH(QString, constraints);
    QFETCH(QString, named);
    QFETCH(QString, message);
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    limitcheck::ExpectColouringRefused(
        e, ui::kColourButton, ui::kBigMSolveButton, program_->resultsScreen(ui::kBigMScreen),
        {{header(e, ui::kVariablesBox), variables}, {header(e, ui::kConstraintsBox), constraints}},
        header(e, named), message);
    if (QTest::currentTestFailed()) return;
    QLabel* said = e->limitMessage();
    // Mended, the note goes with the edit and the counts colour their grid.
    Type(header(e, ui::kVariablesBox), QStringLiteral("3"));
    Type(header(e, ui::kConstraintsBox), QStringLiteral("2"));
    QVERIFY(!said->isVisible());
    Click(e, ui::kColourButton);
    QVERIFY(!said->isVisible());
    QCOMPARE(e->box(63)->palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xC0));
    QCOMPARE(e->box(64)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(e->box(65)->palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xC0));
  }

  // Counts stored beyond the solve's limits load as they are, uncoloured and unremarked, for
  // the student to mend: "文本框标色" then says why it refuses them.
  void countsLoadedBeyondTheLimitsStayUncoloured_data() {
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("message");
    QTest::newRow("no variables") << QStringLiteral("0")
                                  << QStringLiteral("变量个数必须是 1 到 28 的整数（输入的是“0”）");
    QTest::newRow("variables beyond")
        << QStringLiteral("29") << QStringLiteral("变量个数必须是 1 到 28 的整数（输入的是“29”）");
  }
  void countsLoadedBeyondTheLimitsStayUncoloured() {
    QFETCH(QString, variables);
    QFETCH(QString, message);
    std::vector<std::pair<int, core::Record>> records = WorkedExample();
    records.front().second[0] = variables.toStdString();
    storeFile(QStringLiteral("gh5.dat"), records);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    QCOMPARE(header(e, ui::kVariablesBox)->text(), variables);
    const QColor plain = e->box(lp::kBoxes)->palette().color(QPalette::Base);
    for (int k = 1; k <= lp::kBoxes; ++k)
      QVERIFY2(e->box(k)->palette().color(QPalette::Base) == plain, qPrintable(QString::number(k)));
    QVERIFY(!e->limitMessage() || !e->limitMessage()->isVisible());
    Click(e, ui::kColourButton);
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    QCOMPARE(e->limitMessage()->text(), message);
  }

  // A title longer than record 1 has room for goes into its box as typed; the save refuses it
  // beside the box, saying in characters how long it may be, and nothing is saved.
  void titleTooLongForRecordOneIsSaidInWords() {
    shell::EntryScreen* e = openEntry({1, 4});
    QVERIFY(e);
    Type(header(e, ui::kVariablesBox), QStringLiteral("2"));
    Type(header(e, ui::kConstraintsBox), QStringLiteral("2"));
    QLineEdit* title = header(e, ui::kTitleBox);
    // Record 1 = ("2", "2", title, "0", "1"): 10 count bytes and 4 text bytes leave 114.
    QCOMPARE(e->titleRoom(), 114);
    Type(title, QString(60, QChar(0x9898)));
    QCOMPARE(title->text().size(), 60);  // typing is not cut short without a word
    Click(e, ui::kBigMSolveButton);
    QVERIFY(e->isVisible());
    QVERIFY(recorded_.messages.isEmpty());
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("标题最多可写 57 个汉字或 114 个字母、数字（现在多出 3 个字）"));
    QCOMPARE(e->focusWidget(), title);
    QCOMPARE(QFileInfo(filePath(QStringLiteral("gh1.dat"))).size(), 0);
    // A larger big-M flag leaves less room.
    Type(title, QString(57, QChar(0x9898)));
    Type(header(e, ui::kBigMBox), QStringLiteral("100"));
    Click(e, ui::kBigMSolveButton);
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("标题最多可写 56 个汉字或 112 个字母、数字（现在多出 1 个字）"));
    QCOMPARE(QFileInfo(filePath(QStringLiteral("gh1.dat"))).size(), 0);
  }

  void refusedFileNumberNamesTheButtonAsCaptioned() {
    QVERIFY(!openEntry({}, QStringLiteral("1.5")));
    QCOMPARE(recorded_.messages.size(), 1);
    QVERIFY2(recorded_.messages[0].endsWith(QStringLiteral("请改正后再按“VB程序求解”。")),
             qPrintable(recorded_.messages[0]));
  }

  void screenWithoutACaptionCarriesTheProgramsSubject() {
    QCOMPARE(program_->resultsScreen(ui::kBigMScreen)->windowTitle(), QStringLiteral("线性规划"));
    QCOMPARE(program_->resultsScreen(ui::kTableauScreen)->windowTitle(),
             QStringLiteral("线性规划"));
  }

  // A box beyond its limit is refused by every solve button, in red beside the box, with
  // the cursor in it: nothing is saved (not even a new title) and what was typed stays.
  // Every declared limit of each solve button, walked on the worked example.
  void everyDeclaredLimitGivesOneVerdict_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("big M") << ui::kBigMSolveButton;
    QTest::newRow("tableau") << ui::kTableauSolveButton;
    QTest::newRow("display") << ui::kDisplaySolveButton;
  }
  void everyDeclaredLimitGivesOneVerdict() {
    QFETCH(QString, button);
    storeRecords(5, WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, button, slotPath(5), lp::LinprogPages()) > 0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("headerBox");  // a box outside the grid, else empty
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("n") << ui::kBigMSolveButton << ui::kVariablesBox << 0 << QStringLiteral("29")
                       << QStringLiteral("变量个数必须是 1 到 28 的整数（输入的是“29”）");
    QTest::newRow("flag") << ui::kTableauSolveButton << ui::kBigMBox << 0 << QStringLiteral("x")
                          << QStringLiteral("大Ｍ标志必须是 -1E15 到 1E15 之间的数（输入的是“x”）");
    QTest::newRow("coefficient")
        << ui::kDisplaySolveButton << QString() << 62 << QStringLiteral("1o")
        << QStringLiteral("第2个约束条件的第2个系数必须是 -1E15 到 1E15 之间的数（输入的是“1o”）");
    QTest::newRow("rhs too large")
        << ui::kBigMSolveButton << QString() << 64 << QStringLiteral("1E300")
        << QStringLiteral(
               "第2个约束条件的右端常数必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(QString, button);
    QFETCH(QString, headerBox);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, WorkedExample());
    const core::Record before = read(5, 1);
    const core::Record rowBefore = read(5, 14);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    QLineEdit* where = headerBox.isEmpty() ? e->box(box) : header(e, headerBox);
    Type(header(e, ui::kTitleBox), QStringLiteral("改过的题目"));
    Type(where, typed);
    Click(e, button);
    QVERIFY(e->isVisible());
    for (const QString& screen : {ui::kBigMScreen, ui::kTableauScreen, ui::kDisplayScreen}) {
      shell::ResultsScreen* results = program_->resultsScreen(screen);
      QVERIFY(!results || !results->isVisible());
    }
    QLabel* said = e->limitMessage();
    QVERIFY(said && said->isVisible());
    QCOMPARE(said->text(), message);
    QCOMPARE(where->text(), typed);
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(where));
    QCOMPARE(read(5, 1), before);
    QCOMPARE(read(5, 14), rowBefore);
    // The whole message shows, clear of its box, over whatever lies near it.
    const QStringList problems = limitcheck::RefusalNoteProblems(e, where);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QTest::keyClick(where, Qt::Key_Backspace);
    QVERIFY(!said->isVisible());
  }

  // The same fault in a slot file (saved before the limits were checked) is refused on every
  // results page in the same words, and Form4, which had no way back, leads to the data.
  void aFaultInTheFileIsNamedInRedAndForm4LeadsBack() {
    std::vector<std::pair<int, core::Record>> records = WorkedExample();
    records[13].second = {"1", "1o", "<", "6", ""};  // box 62
    storeRecords(5, records);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Click(e, ui::kBigMSolveButton);
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    const QString said = e->limitMessage()->text();
    QCOMPARE(said, QStringLiteral(
                       "第2个约束条件的第2个系数必须是 -1E15 到 1E15 之间的数（输入的是“1o”）"));
    core::SlotError error;
    auto file = core::SlotFile::Open(slotPath(5).toStdString(), &error, core::SlotAccess::kRead);
    QVERIFY(file);
    for (const core::ResultsPage& page : lp::LinprogPages()) {
      const std::vector<std::string> red = slot_test::RedLines(page.compute(*file).screen);
      QCOMPARE(red.size(), size_t{1});
      QCOMPARE(QString::fromStdString(red[0]), said);
    }
    Type(e->box(62), QStringLiteral("3"));
    const QString report = solve(e, ui::kBigMSolveButton, ui::kBigMScreen);
    QVERIFY2(report.contains(QStringLiteral("最优解")), qPrintable(report));
    Click(program_->resultsScreen(ui::kBigMScreen), ui::kBigMBackButton);
    QVERIFY(e->isVisible());
    QCOMPARE(e->box(62)->text(), QStringLiteral("3"));
  }

  // Pictures of the mended entry grid, for a look before a change goes in.
  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir().mkpath(QString::fromLocal8Bit(dirName));
    storeRecords(5, WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(header(e, ui::kVariablesBox), QStringLiteral("29"));
    Click(e, ui::kColourButton);
    QVERIFY(e->grab().save(QString::fromLocal8Bit(dirName) +
                           QStringLiteral("/LINPROG0_Form3_refused.png")));
    Type(header(e, ui::kVariablesBox), QStringLiteral("2"));
    Click(e, ui::kColourButton);
    expectEnterMoves(e, {{29, 30}});
    QVERIFY(e->grab().save(QString::fromLocal8Bit(dirName) +
                           QStringLiteral("/LINPROG0_Form3_scrolled.png")));
  }
};

ORC_QTEST_REGISTER(Linprog0ScreensTest)
#include "linprog0_screens_qtest.moc"
