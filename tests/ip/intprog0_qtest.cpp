// INTPROG0 walked through its three roads under the offscreen platform, on a temporary
// program folder with recorded messages and starts: "求解程序" to Form8 and Form9, Form10,
// Form11 on the Zgh file; "旧版程序" to Form3 and Form4, Form5 on the Zghs file; the small
// button to Form6 and Form5 on Zs.dat; each in data modes 1 and 3, checking which file was
// written. Also the limits each solve button checks before saving, the N0 check, the
// colouring, the notes and the toolbox guide.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

#include "core/slot_file.h"
#include "ip/equality_grid_results.h"
#include "ip/gomory_results.h"
#include "ip/intprog0/intprog0_screens.h"
#include "lp/lp_screens/linprog_entry_screen.h"
#include "lp/lp_screens/toolbox_guide.h"
#include "platform/colors.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"
#include "support/slot_test_support.h"

using namespace screenstest;
namespace ui = ip::intprog0_ui;
namespace lpui = lp::linprog0_ui;  // Form8 names its controls as LINPROG0's entry screen

namespace {

// Maximise 3x1 + 2x2 with 2x1 + 2x2 < 9 and 3x1 - x2 < 6 as Form8 stores it (x1 = x2 = 2, 10).
std::vector<std::pair<int, core::Record>> WorkedExample() {
  // Record 1 holds variable count, constraint count, title, big-M flag and a fifth field; "-1"
  // there is what loads with the maximise box ticked, and what a ticked box saves back in
  // newRoadNewDataInATypedFile.
  std::vector<std::pair<int, core::Record>> records;
  records.push_back({1, {"2", "2", "整数规划例题", "0", "-1"}});
  // Blank records 2 to 139 give the file every slot, so `records[n - 1]` is record n; the three
  // assignments below index by that rule.
  for (int n = 2; n <= 139; ++n) records.push_back({n, {}});
  // Each record after the first carries five boxes: record r holds boxes 5(r−2)+1 to 5(r−2)+5, so
  // record 8 gives 31..35 and record 14 gives 61..65. Constraint rows therefore start 30 boxes
  // apart.
  records[1].second = {"3", "2", "", "", ""};      // record 2: boxes 1..5
  records[7].second = {"2", "2", "<", "9", ""};    // record 8: boxes 31..35
  records[13].second = {"3", "-1", "<", "6", ""};  // record 14: boxes 61..65
  return records;
}

// Maximise 3x1 + 2x2 with 2x1 + 2x2 + x3 = 9 and 3x1 + x2 + x4 = 11 as Form3 stores it
// (x1 = 3, x2 = 1, 11).
std::vector<std::pair<int, core::Record>> GridExample(const std::string& n0 = "2") {
  // Record 1 holds N, M, title, N0 and the print flag. With N = 4 and N0 = 2, x3 and x4 are the
  // slack columns. Records 2 to 81 give 80 records of five boxes each, boxes 1 to 400.
  std::vector<std::pair<int, core::Record>> records;
  records.push_back({1, {"4", "2", "例1", n0, "0"}});
  for (int n = 2; n <= 81; ++n) records.push_back({n, {}});
  // Boxes 1 to 4 are the objective row. Boxes 21 and 41 start constraint rows 1 and 2, and column
  // N + 1 (boxes 25 and 45) holds the right-hand side. This matches the refusal text for box 45
  // naming "第2行第5列".
  records[1].second = {"3", "2", "0", "0", ""};    // boxes 1..5
  records[5].second = {"2", "2", "1", "0", "9"};   // boxes 21..25
  records[9].second = {"3", "1", "0", "1", "11"};  // boxes 41..45
  return records;
}

// The Base role is the background the colouring buttons and the load change, so the tests compare
// this colour against `ColorFromBgr` values.
QColor Back(QLineEdit* box) { return box->palette().color(QPalette::Base); }

}  // namespace

// Test class for the INTPROG0 screens; `program_`, `dir_`, `recorded_`, `exits_` and the file
// helpers are not declared here, so they come from ProgramScreensTest. Each test slot runs between
// `init` and `cleanup`, so every test starts from a freshly started program.
class Intprog0ScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  std::shared_ptr<platform::RecordingStarter> starter_;

  // The data files in the program folder.
  QStringList files() const {
    // Only `*.dat` names, sorted by name. Comparing the list with one name proves that a road
    // wrote to that file and created no other slot file.
    return QDir(dir_->path()).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
  }

  // Form1 with the given tick boxes and typed number, then `button`; the screen it shows.
  shell::EntryScreen* open(const QString& button, const QString& screen,
                           std::initializer_list<int> ticks, const QString& typed = {}) {
    // Tick boxes and the typed slot number are set on Form1 before the click, so the data mode and
    // file are chosen from them. `init` restarts the program, so earlier ticks don't carry over
    // between tests.
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    for (int k : ticks) Tick(main, k);
    if (!typed.isEmpty()) Type(main->typedBox(), typed);
    Click(main, button);
    shell::EntryScreen* entry = program_->entryScreen(screen);
    // Null unless the entry screen replaced Form1, so a road that stays on Form1 fails at
    // `QVERIFY(e)` rather than later.
    return entry && entry->isVisible() && !main->isVisible() ? entry : nullptr;
  }

  // Returns the report of the results page, or "<not shown>" when the click left the entry screen
  // up. Refusal tests compare against that marker.
  QString solve(shell::EntryScreen* entry, const QString& button, const QString& screen) {
    Click(entry, button);
    shell::ResultsScreen* results = program_->resultsScreen(screen);
    if (!results || !results->isVisible() || entry->isVisible())
      return QStringLiteral("<not shown>");
    return results->reportText();
  }

  // Both look up a child by object name through the whole widget tree and give null when none
  // matches.
  QLineEdit* named(QWidget* w, const QString& name) { return w->findChild<QLineEdit*>(name); }
  QCheckBox* check(QWidget* w, const QString& name) { return w->findChild<QCheckBox*>(name); }

  // The small button reads neither mode nor slot: Form6 loads and saves Zs.dat as data
  // mode 0 does, whatever is ticked or typed.
  void walkSmallButtonRoad(bool tickNewDataAndSlot) {
    // The stored example keeps its own N0 of "2" and print flag; the checks below read it back
    // from the Form6 grid.
    storeFile(QStringLiteral("Zs.dat"), GridExample());
    // With tick boxes 1 and 5 and slot "7", the road still ends in data mode 0 and loads Zs.dat.
    // This shows the small button ignores both, unlike the other buttons, where tick 1 gives mode
    // 1.
    shell::EntryScreen* e =
        tickNewDataAndSlot
            ? open(ui::kSmallButton, ui::kSecondGridEntryScreen, {1, 5}, QStringLiteral("7"))
            : open(ui::kSmallButton, ui::kSecondGridEntryScreen, {});
    QVERIFY(e);
    QCOMPARE(program_->dataMode(), 0);
    QCOMPARE(e->box(ui::kGridVariablesBox)->text(), QStringLiteral("4"));
    QCOMPARE(e->box(21)->text(), QStringLiteral("2"));
    // The print box shows " 0" with a leading space, and the save below writes it back in that
    // form.
    QCOMPARE(e->box(ui::kGridPrintBox)->text(), QStringLiteral(" 0"));
    Type(e->box(ui::kGridTitleBox), QStringLiteral("第三条路"));
    const QString report = solve(e, ui::kEliminationButton, ui::kBranchingScreen);
    QVERIFY2(report.contains(QStringLiteral("题目:第三条路")), qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("X(1)= 3")));
    // Only the title changed in record 1; N, M, N0 and the print flag keep what Zs.dat held.
    QCOMPARE(readFile(QStringLiteral("Zs.dat"), 1),
             (core::Record{"4", "2", "第三条路", "2", " 0"}));
    // No slot-numbered file such as Zs7 or Zghs7 appears, even with "7" typed on Form1.
    QCOMPARE(files(), QStringList{QStringLiteral("Zs.dat")});
    // Form5 leads back to Form6, whose button solved.
    Click(program_->resultsScreen(ui::kBranchingScreen), ui::kBackBesideExitButton);
    QVERIFY(e->isVisible());
  }

 private slots:
  void init() {
    // A fresh starter each test keeps `starts` empty at the start of `notesAndToolboxLeadBack`.
    // The lambda hands it to the screens so the toolbox start is recorded rather than run.
    starter_ = std::make_shared<platform::RecordingStarter>();
    start({QStringLiteral("INTPROG0"), QStringLiteral("Zgh"),
           [this](shell::ShellProgram& p) { ui::AddIntprog0Screens(p, starter_); }, ui::kMainScreen,
           ui::kEntryScreen, ui::kGomoryScreen, ui::kSolveProgramButton, ui::kAlgorithm1Button});
  }

  // Pairs with `start` in `init`, so no program outlives its test.
  void cleanup() { stop(); }

  void screensCarryTheirCaptions() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    // Each caption is compared exactly, so a changed or trimmed character fails the test.
    QCOMPARE(main->windowTitle(), QStringLiteral("整数规划"));
    // clang-format off
    const std::pair<QString, QString> buttons[] = {
        {ui::kSolveProgramButton, QStringLiteral("求解程序")}, {ui::kGridProgramButton, QStringLiteral("旧版程序")},
        {ui::kToolboxButton, QStringLiteral("运筹学工具箱")},   {ui::kNotesButton, QStringLiteral("补充说明")},
        {ui::kExitButton, QStringLiteral("退出")}};
    // clang-format on
    for (const auto& [name, caption] : buttons) {
      QCOMPARE(main->findChild<QPushButton*>(name)->text(), caption);
    }
    QVERIFY(main->findChild<QPushButton*>(ui::kSmallButton));
    QVERIFY(main->typedBox());

    shell::EntryScreen* form8 = program_->entryScreen(ui::kEntryScreen);
    QCOMPARE(form8->windowTitle(), QStringLiteral(" ILP数据处理"));
    QCOMPARE(form8->findChild<QPushButton*>(ui::kAlgorithm1Button)->text(),
             QStringLiteral("求解算法1"));
    QCOMPARE(form8->findChild<QPushButton*>(ui::kDisplayButton)->text(),
             QStringLiteral("过程显示"));
    QCOMPARE(form8->findChild<QPushButton*>(ui::kAlgorithm2Button)->text(),
             QStringLiteral("求解算法2"));
    QCOMPARE(form8->findChild<QPushButton*>(ui::kNewColourButton)->text(),
             QStringLiteral("文本框标色"));
    // Form8's box count is compared whole, so any added or dropped box is caught.
    QCOMPARE(form8->boxes().items().size(), size_t{691});
    // The big-M flag moves with the grid.
    QCOMPARE(named(form8, lpui::kBigMBox)->parentWidget(), form8->panel());

    shell::EntryScreen* form3 = program_->entryScreen(ui::kGridEntryScreen);
    QCOMPARE(form3->windowTitle(), QStringLiteral("元"));
    // Boxes are numbered 0 to 419 on Form3.
    QCOMPARE(form3->boxes().items().size(), size_t{420});  // boxes 0..419
    // Box 21 sits in line with box 40 and directly under box 1, so a row holds 20 boxes. This is
    // why constraint row 1 begins at box 21 and row 2 at box 41.
    QCOMPARE(form3->box(21)->y(), form3->box(40)->y());
    QCOMPARE(form3->box(21)->x(), form3->box(1)->x());
    QCOMPARE(form3->findChild<QPushButton*>(ui::kCuttingPlaneButton)->text(),
             QStringLiteral("割平面法"));
    QCOMPARE(form3->findChild<QPushButton*>(ui::kBranchingButton)->text(),
             QStringLiteral("序列分支法"));
    QCOMPARE(form3->findChild<QPushButton*>(ui::kEliminationButton)->text(),
             QStringLiteral("消元法"));
    // Form6 shares the button object name with Form3 but shows a different caption.
    shell::EntryScreen* form6 = program_->entryScreen(ui::kSecondGridEntryScreen);
    QCOMPARE(form6->findChild<QPushButton*>(ui::kEliminationButton)->text(),
             QStringLiteral("序列消元法"));
    QCOMPARE(program_->resultsScreen(ui::kGomoryScreen)
                 ->findChild<QPushButton*>(ui::kBackButton)
                 ->text(),
             QStringLiteral("返回"));
    QCOMPARE(program_->resultsScreen(ui::kDisplayScreen)
                 ->findChild<QPushButton*>(ui::kExitBesideBackButton)
                 ->text(),
             QStringLiteral("退出"));
  }

  // ---- Road 1: "求解程序", Form8, the Zgh file --------------------------------------------

  void newRoadModifyStoredData() {
    // With nothing ticked or typed, Form1 opens Form8 in data mode 3 on Zgh5.dat; the loaded boxes
    // below come from that file.
    storeFile(QStringLiteral("Zgh5.dat"), WorkedExample());
    shell::EntryScreen* e = open(ui::kSolveProgramButton, ui::kEntryScreen, {});
    QVERIFY(e);
    QCOMPARE(program_->dataMode(), 3);
    QCOMPARE(named(e, lpui::kVariablesBox)->text(), QStringLiteral("2"));
    QCOMPARE(named(e, lpui::kTitleBox)->text(), QStringLiteral("整数规划例题"));
    QCOMPARE(named(e, lpui::kBigMBox)->text(), QStringLiteral("0"));
    // Box 62 is the second box of record 14, the "-1" coefficient of x2 in 3x1 − x2 < 6.
    QCOMPARE(e->box(62)->text(), QStringLiteral("-1"));
    QVERIFY(check(e, lpui::kMaximiseCheck)->isChecked());
    // The load colours the grid, and different boxes of the same row get different colours.
    QCOMPARE(Back(e->box(62)), platform::ColorFromBgr(0xC0E0FF));  // coloured on loading
    QCOMPARE(Back(e->box(63)), platform::ColorFromBgr(0xFFFFC0));

    Type(named(e, lpui::kTitleBox), QStringLiteral("改过的标题"));
    QString report = solve(e, ui::kAlgorithm1Button, ui::kGomoryScreen);
    QVERIFY2(report.contains(QStringLiteral("整数最优解:")), qPrintable(report));
    // x1 = x2 = 2 meets 2·2 + 2·2 = 8 ≤ 9 and 3·2 − 2 = 4 ≤ 6, giving 3·2 + 2·2 = 10.
    QVERIFY(report.contains(QStringLiteral("Ｘ( 2 )= 2   Ｘ( 1 )= 2")));
    QVERIFY(report.contains(QStringLiteral("目标函数值： 10")));
    // Only the title changed; the counts, big-M flag and the "-1" maximise field are written as
    // loaded.
    QCOMPARE(readFile(QStringLiteral("Zgh5.dat"), 1),
             (core::Record{"2", "2", "改过的标题", "0", "-1"}));
    QCOMPARE(files(), QStringList{QStringLiteral("Zgh5.dat")});

    // "返回", a changed right-hand side, and the screen computes the new data.
    Click(program_->resultsScreen(ui::kGomoryScreen), ui::kBackButton);
    QVERIFY(e->isVisible());
    // Box 34 is the right-hand side of the first constraint. With 7, x1 = 2, x2 = 1 gives 6 ≤ 7
    // and 5 ≤ 6 for 8. x1 = 3 would need x2 ≥ 3 and break 2x1 + 2x2 ≤ 7, and x1 = 1, x2 = 2 gives
    // only 7.
    Type(e->box(34), QStringLiteral("7"));  // 2x1 + 2x2 <= 7: x1 = 2, x2 = 1 (8)
    report = solve(e, ui::kAlgorithm1Button, ui::kGomoryScreen);
    QVERIFY2(report.contains(QStringLiteral("目标函数值： 8")), qPrintable(report));
    // Record 8 holds boxes 31 to 35, so the new right-hand side shows that the second solve saved
    // again before computing.
    QCOMPARE(readFile(QStringLiteral("Zgh5.dat"), 8), (core::Record{"2", "2", "<", "7", ""}));
    // Both solves ran without a message box or any printing.
    QVERIFY(recorded_.messages.isEmpty());
    QVERIFY(recorded_.printed.empty());
  }

  void newRoadNewDataInATypedFile() {
    // Tick box 1 with "12" typed gives data mode 1, a blank grid, and a save to Zgh12.dat rather
    // than the default slot.
    shell::EntryScreen* e =
        open(ui::kSolveProgramButton, ui::kEntryScreen, {1}, QStringLiteral("12"));
    QVERIFY(e);
    QCOMPARE(program_->dataMode(), 1);
    QCOMPARE(e->box(1)->text(), QString());
    QVERIFY(!check(e, lpui::kMaximiseCheck)->isChecked());
    Type(named(e, lpui::kVariablesBox), QStringLiteral("2"));
    Type(named(e, lpui::kConstraintsBox), QStringLiteral("2"));
    Type(named(e, lpui::kTitleBox), QStringLiteral("例题"));
    // Colouring follows the typed counts, so it already colours box 64 before any grid box is
    // filled.
    Click(e, ui::kNewColourButton);
    QCOMPARE(Back(e->box(64)), platform::ColorFromBgr(0xC0E0FF));
    // clang-format off
    const std::pair<int, const char*> boxes[] = {{1, "5"},  {2, "8"},  {31, "1"}, {32, "1"}, {33, "<"},
                                                 {34, "6"}, {61, "5"}, {62, "9"}, {63, "<"}, {64, "45"}};
    // clang-format on
    for (const auto& [k, text] : boxes) Type(e->box(k), QString::fromUtf8(text));
    check(e, lpui::kMaximiseCheck)->setChecked(true);
    const QString report = solve(e, ui::kAlgorithm2Button, ui::kSecondRuleScreen);
    QVERIFY2(report.contains(QStringLiteral("Ｘ( 1 )= 0   Ｘ( 2 )= 5 目标函数值： 40")),
             qPrintable(report));
    // The big-M flag was never typed yet is saved as "0", and the ticked maximise box is saved as
    // "-1".
    QCOMPARE(readFile(QStringLiteral("Zgh12.dat"), 1), (core::Record{"2", "2", "例题", "0", "-1"}));
    // Record 14 holds boxes 61 to 65, the second constraint row.
    QCOMPARE(readFile(QStringLiteral("Zgh12.dat"), 14), (core::Record{"5", "9", "<", "45", ""}));
    QCOMPARE(files(), QStringList{QStringLiteral("Zgh12.dat")});
  }

  // A count beyond the grid is refused beside its box before anything is saved; Form10, which
  // can still refuse a file's data, leads back to them.
  void newRoadDisplayAndRefusedCount() {
    storeFile(QStringLiteral("Zgh5.dat"), WorkedExample());
    shell::EntryScreen* e = open(ui::kSolveProgramButton, ui::kEntryScreen, {});
    QVERIFY(e);
    // 29 is one past Form8's variable limit of 28.
    Type(named(e, lpui::kVariablesBox), QStringLiteral("29"));
    // The refused count keeps the display page hidden, so `solve` gives its marker.
    QCOMPARE(solve(e, ui::kDisplayButton, ui::kDisplayScreen), QStringLiteral("<not shown>"));
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("变量个数必须是 1 到 28 的整数（输入的是“29”）"));
    // The cursor is put in the refused box.
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(named(e, lpui::kVariablesBox)));
    // Record 1 still starts with "2", so the refusal came before any save.
    QCOMPARE(readFile(QStringLiteral("Zgh5.dat"), 1)[0], std::string("2"));
    Type(named(e, lpui::kVariablesBox), QStringLiteral("2"));
    const QString report = solve(e, ui::kDisplayButton, ui::kDisplayScreen);
    QVERIFY2(report.contains(QStringLiteral("目标函数值")), qPrintable(report));
    shell::ResultsScreen* display = program_->resultsScreen(ui::kDisplayScreen);
    // The back button beside exit returns to Form8 with the mended count still typed.
    Click(display, ui::kBackBesideExitButton);
    QVERIFY(e->isVisible() && !display->isVisible());
    QCOMPARE(named(e, lpui::kVariablesBox)->text(), QStringLiteral("2"));
    solve(e, ui::kDisplayButton, ui::kDisplayScreen);
    // The exit button on the display page ends the program once, as `exits_` counts.
    Click(display, ui::kExitBesideBackButton);
    QCOMPARE(exits_, 1);
  }

  // ---- Road 2: "旧版程序", Form3, the Zghs file -----------------------------------------

  void gridRoadModifyStoredData() {
    // With nothing ticked, "旧版程序" opens Form3 in data mode 3 on Zghs5.dat.
    storeFile(QStringLiteral("Zghs5.dat"), GridExample());
    shell::EntryScreen* e = open(ui::kGridProgramButton, ui::kGridEntryScreen, {});
    QVERIFY(e);
    QCOMPARE(program_->dataMode(), 3);
    QCOMPARE(e->box(ui::kGridVariablesBox)->text(), QStringLiteral("4"));
    QCOMPARE(e->box(ui::kGridN0Box)->text(), QStringLiteral("2"));
    QCOMPARE(e->box(ui::kGridPrintBox)->text(), QStringLiteral(" 0"));
    QCOMPARE(e->box(45)->text(), QStringLiteral("11"));
    // Box 42 is a coefficient of constraint row 2 and box 45 its right-hand side; they are
    // coloured differently.
    QCOMPARE(Back(e->box(42)), platform::ColorFromBgr(0x80FFFF));
    QCOMPARE(Back(e->box(45)), platform::ColorFromBgr(0xC0E0FF));
    Type(e->box(ui::kGridTitleBox), QStringLiteral("例1改"));
    const QString report = solve(e, ui::kCuttingPlaneButton, ui::kCuttingPlaneScreen);
    // x1 = 3, x2 = 1 meets 2·3 + 2·1 = 8 ≤ 9 and 3·3 + 1 = 10 ≤ 11, and gives 3·3 + 2·1 = 11.
    QVERIFY2(report.contains(QStringLiteral("X(1)= 3")), qPrintable(report));
    QCOMPARE(readFile(QStringLiteral("Zghs5.dat"), 1),
             (core::Record{"4", "2", "例1改", "2", " 0"}));
    QCOMPARE(files(), QStringList{QStringLiteral("Zghs5.dat")});
  }

  void gridRoadNewData() {
    storeFile(QStringLiteral("Zghs5.dat"), GridExample());
    // Tick box 1 blanks the grid and counts but still targets Zghs5.dat, overwriting the stored
    // example.
    shell::EntryScreen* e = open(ui::kGridProgramButton, ui::kGridEntryScreen, {1});
    QVERIFY(e);
    QCOMPARE(program_->dataMode(), 1);
    for (int k : {1, 20, 45, ui::kGridVariablesBox, ui::kGridN0Box, ui::kGridTitleBox}) {
      QCOMPARE(e->box(k)->text(), QString());
    }
    // The print box is the one field mode 1 doesn't blank; it shows " 0".
    QCOMPARE(e->box(ui::kGridPrintBox)->text(), QStringLiteral(" 0"));
    // clang-format off
    const std::pair<int, const char*> boxes[] = {
        {ui::kGridVariablesBox, "3"}, {ui::kGridRowsBox, "1"}, {ui::kGridN0Box, "2"}, {ui::kGridTitleBox, "例2"},
        {1, "1"}, {2, "1"}, {3, "0"}, {21, "2"}, {22, "2"}, {23, "1"}, {24, "5"}};
    // clang-format on
    for (const auto& [k, text] : boxes) Type(e->box(k), QString::fromUtf8(text));
    const QString report = solve(e, ui::kBranchingButton, ui::kBranchingScreen);
    QVERIFY2(!report.isEmpty() && report != QStringLiteral("<not shown>"), qPrintable(report));
    // Record 1 now holds the typed N, M, title and N0 with the kept print flag.
    QCOMPARE(readFile(QStringLiteral("Zghs5.dat"), 1), (core::Record{"3", "1", "例2", "2", " 0"}));
    // Record 6 holds boxes 21 to 25, the typed constraint row with its fifth box blank.
    QCOMPARE(readFile(QStringLiteral("Zghs5.dat"), 6), (core::Record{"2", "2", "1", "5", ""}));
    QCOMPARE(files(), QStringList{QStringLiteral("Zghs5.dat")});
  }

  // The load's check still marks N0 below 1 with "???"; a solve button refuses it beside the
  // box and saves nothing.
  void n0BelowOneIsRefusedBesideItsBoxAndNothingIsSaved() {
    storeFile(QStringLiteral("Zghs5.dat"), GridExample("0"));
    shell::EntryScreen* e = open(ui::kGridProgramButton, ui::kGridEntryScreen, {});
    QVERIFY(e);
    QCOMPARE(e->box(ui::kGridN0Box)->text(), QStringLiteral("???"));  // the load's check
    QCOMPARE(Back(e->box(ui::kGridN0Box)), platform::ColorFromBgr(0xFF));
    Click(e, ui::kCuttingPlaneButton);
    QVERIFY(e->isVisible());
    QVERIFY(!program_->resultsScreen(ui::kCuttingPlaneScreen)->isVisible());
    // The upper bound in the refusal is 4, the N of this file, so the N0 limit follows the loaded
    // variable count.
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("原始变量个数必须是 1 到 4 的整数（输入的是“???”）"));
    // Field 3 of record 1 is N0 and still holds the stored "0", so the refused click saved
    // nothing.
    QCOMPARE(readFile(QStringLiteral("Zghs5.dat"), 1)[3], std::string("0"));
    Type(e->box(ui::kGridN0Box), QStringLiteral("2"));
    // Once a valid N0 is typed, the same button solves the unchanged example.
    const QString report = solve(e, ui::kCuttingPlaneButton, ui::kCuttingPlaneScreen);
    QVERIFY2(report.contains(QStringLiteral("X(1)= 3")), qPrintable(report));
  }

  // N0 typed in full-width characters ("２", which reads 0) keeps its text on red at the load's
  // check, where "???" would hide what was typed; a solve refuses it saying why.
  void n0InFullWidthKeepsItsTextAndIsRefusedWithItsCause() {
    storeFile(QStringLiteral("Zghs5.dat"), GridExample("２"));
    shell::EntryScreen* e = open(ui::kGridProgramButton, ui::kGridEntryScreen, {});
    QVERIFY(e);
    // The full-width digit stays as typed while its box turns red.
    QCOMPARE(e->box(ui::kGridN0Box)->text(), QStringLiteral("２"));
    QCOMPARE(Back(e->box(ui::kGridN0Box)), platform::ColorFromBgr(0xFF));
    Click(e, ui::kCuttingPlaneButton);
    QVERIFY(e->isVisible());
    // The refusal names full-width characters as the cause, not the numeric range.
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("原始变量个数含有全角字符，请用半角数字输入（输入的是“２”）"));
  }

  // "文本框标色" on each grid refuses a count as that screen's solve buttons do, by their limit
  // table: in their words beside the count it names (a count in full-width characters, "１",
  // said as such), framed in red with the cursor in it; both counts keep what was typed and no
  // box of the grid is coloured. Mended, the counts colour the grid. Form8 is LINPROG0's grid.
  void colourRefusesACountAsTheSolveButtonsDo_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("solveButton");
    QTest::addColumn<QString>("solveScreen");
    QTest::addColumn<QString>("variablesBox");
    QTest::addColumn<QString>("constraintsBox");
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("constraints");
    QTest::addColumn<bool>("namesVariables");  // the count the refusal names
    QTest::addColumn<QString>("message");
    QTest::addColumn<uint>("firstBoxBgr");  // box 1 once the mended counts colour the grid
    // These object names are used here as the variables and constraints boxes of both equality
    // grids, Form3 and Form6.
    const QString n = QStringLiteral("Text2_417");
    const QString m = QStringLiteral("Text2_418");
    // Each helper fills the six columns fixed for one screen, and each row then adds the typed
    // counts, the count its message names, the message and the colour expected on box 1.
    const auto form3 = [&](const char* name) -> QTestData& {
      return QTest::newRow(name) << ui::kGridProgramButton << ui::kGridEntryScreen
                                 << ui::kCuttingPlaneButton << ui::kCuttingPlaneScreen << n << m;
    };
    const auto form6 = [&](const char* name) -> QTestData& {
      return QTest::newRow(name) << ui::kSmallButton << ui::kSecondGridEntryScreen
                                 << ui::kEliminationButton << ui::kBranchingScreen << n << m;
    };
    const auto form8 = [&](const char* name) -> QTestData& {
      return QTest::newRow(name) << ui::kSolveProgramButton << ui::kEntryScreen
                                 << ui::kAlgorithm1Button << ui::kGomoryScreen
                                 << lpui::kVariablesBox << lpui::kConstraintsBox;
    };
    // Form3 and Form6 allow 1 to 19 for both counts. Form8 allows 1 to 28 variables and 1 to 22
    // constraints, as the Form8 rows show.
    form3("Form3 no variables") << QStringLiteral("0") << QStringLiteral("2") << true
                                << QStringLiteral("变量个数必须是 1 到 19 的整数（输入的是“0”）")
                                << 0x80FFFFu;
    form3("Form3 constraints beyond")
        << QStringLiteral("3") << QStringLiteral("20") << false
        << QStringLiteral("约束条件个数必须是 1 到 19 的整数（输入的是“20”）") << 0x80FFFFu;
    form3("Form3 variables in letters")
        << QStringLiteral("x") << QStringLiteral("2") << true
        << QStringLiteral("变量个数必须是 1 到 19 的整数（输入的是“x”）") << 0x80FFFFu;
    form3("Form3 constraints full-width")
        << QStringLiteral("3") << QStringLiteral("１") << false
        << QStringLiteral("约束条件个数含有全角字符，请用半角数字输入（输入的是“１”）")
        << 0x80FFFFu;
    // A blank count is refused as unfilled, without quoting any input.
    form3("Form3 variables blank") << QString() << QStringLiteral("2") << true
                                   << QStringLiteral("变量个数未填写") << 0x80FFFFu;
    form6("Form6 variables beyond")
        << QStringLiteral("20") << QStringLiteral("2") << true
        << QStringLiteral("变量个数必须是 1 到 19 的整数（输入的是“20”）") << 0x80FFFFu;
    form6("Form6 no constraints") << QStringLiteral("3") << QStringLiteral("0") << false
                                  << QStringLiteral(
                                         "约束条件个数必须是 1 到 19 的整数（输入的是“0”）")
                                  << 0x80FFFFu;
    form6("Form6 variables full-width")
        << QStringLiteral("３") << QStringLiteral("2") << true
        << QStringLiteral("变量个数含有全角字符，请用半角数字输入（输入的是“３”）") << 0x80FFFFu;
    form8("Form8 no variables") << QStringLiteral("0") << QStringLiteral("2") << true
                                << QStringLiteral("变量个数必须是 1 到 28 的整数（输入的是“0”）")
                                << 0xC0E0FFu;
    form8("Form8 constraints beyond")
        << QStringLiteral("3") << QStringLiteral("23") << false
        << QStringLiteral("约束条件个数必须是 1 到 22 的整数（输入的是“23”）") << 0xC0E0FFu;
  }
  // Each row opens its screen with tick box 1, so the grid starts blank and only the counts typed
  // in the row matter.
  void colourRefusesACountAsTheSolveButtonsDo() {
    QFETCH(QString, opener);
    QFETCH(QString, screen);
    QFETCH(QString, solveButton);
    QFETCH(QString, solveScreen);
    QFETCH(QString, variablesBox);
    QFETCH(QString, constraintsBox);
    QFETCH(QString, variables);
    QFETCH(QString, constraints);
    QFETCH(bool, namesVariables);
    QFETCH(QString, message);
    QFETCH(uint, firstBoxBgr);
    shell::EntryScreen* e = open(opener, screen, {1});
    QVERIFY(e);
    // Form8 colours through its own button; both equality grids share one colour button name.
    const QString colour =
        screen == ui::kEntryScreen ? ui::kNewColourButton : ui::kGridColourButton;
    // The equality grids' N0 passes its own check, which their colouring makes first.
    if (screen != ui::kEntryScreen) Type(e->box(ui::kGridN0Box), QStringLiteral("2"));
    // The refusal is expected to name only the box picked by `namesVariables`, while both counts
    // keep what was typed.
    limitcheck::ExpectColouringRefused(
        e, colour, solveButton, program_->resultsScreen(solveScreen),
        {{named(e, variablesBox), variables}, {named(e, constraintsBox), constraints}},
        named(e, namesVariables ? variablesBox : constraintsBox), message);
    // The helper fails through QTest checks without aborting this slot, so the slot returns here
    // to avoid mending a screen already in a failed state.
    if (QTest::currentTestFailed()) return;
    QLabel* said = e->limitMessage();
    // Mended, the note goes with the edit and the counts colour their grid.
    Type(named(e, variablesBox), QStringLiteral("3"));
    Type(named(e, constraintsBox), QStringLiteral("2"));
    QVERIFY(!said->isVisible());
    // With 3 variables, boxes 1 and 3 of the first row take the colour and box 4, a column past N,
    // does not.
    Click(e, colour);
    QVERIFY(!said->isVisible());
    QCOMPARE(Back(e->box(1)), platform::ColorFromBgr(firstBoxBgr));
    QCOMPARE(Back(e->box(3)), platform::ColorFromBgr(firstBoxBgr));
    QVERIFY(Back(e->box(4)) != platform::ColorFromBgr(firstBoxBgr));
  }

  // N stored as 0 loads as it is, with nothing coloured and nothing said, for the student to
  // mend: "文本框标色" then refuses it as the solve buttons do.
  void noVariablesStoredLeavesTheGridUncoloured() {
    std::vector<std::pair<int, core::Record>> records = GridExample();
    // Field 0 of record 1 is N; only it changes, so the rest of the example still loads.
    records.front().second[0] = "0";
    storeFile(QStringLiteral("Zghs5.dat"), records);
    shell::EntryScreen* e = open(ui::kGridProgramButton, ui::kGridEntryScreen, {});
    QVERIFY(e);
    QCOMPARE(e->box(ui::kGridVariablesBox)->text(), QStringLiteral("0"));
    // Box 400 is taken as the uncoloured reference, and every box 1 to 400 must match it, so N = 0
    // colours no box at all.
    const QColor plain = Back(e->box(400));
    for (int k = 1; k <= 400; ++k)
      QVERIFY2(Back(e->box(k)) == plain, qPrintable(QString::number(k)));
    // Loading a zero N shows no refusal; the note appears only after the colour button is clicked.
    QVERIFY(!e->limitMessage() || !e->limitMessage()->isVisible());
    Click(e, ui::kGridColourButton);
    // The note's upper bound of 19 is the grid's limit, not the stored N.
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("变量个数必须是 1 到 19 的整数（输入的是“0”）"));
  }

  // Every declared limit of each solve button of each road, walked on a stored example.
  void everyDeclaredLimitGivesOneVerdict_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("button");
    QTest::newRow("Form8 algorithm 1") << ui::kSolveProgramButton << ui::kEntryScreen
                                       << QStringLiteral("Zgh5.dat") << ui::kAlgorithm1Button;
    QTest::newRow("Form8 display") << ui::kSolveProgramButton << ui::kEntryScreen
                                   << QStringLiteral("Zgh5.dat") << ui::kDisplayButton;
    QTest::newRow("Form8 algorithm 2") << ui::kSolveProgramButton << ui::kEntryScreen
                                       << QStringLiteral("Zgh5.dat") << ui::kAlgorithm2Button;
    QTest::newRow("Form3 cuts") << ui::kGridProgramButton << ui::kGridEntryScreen
                                << QStringLiteral("Zghs5.dat") << ui::kCuttingPlaneButton;
    QTest::newRow("Form3 branching") << ui::kGridProgramButton << ui::kGridEntryScreen
                                     << QStringLiteral("Zghs5.dat") << ui::kBranchingButton;
    QTest::newRow("Form6 elimination") << ui::kSmallButton << ui::kSecondGridEntryScreen
                                       << QStringLiteral("Zs.dat") << ui::kEliminationButton;
  }
  void everyDeclaredLimitGivesOneVerdict() {
    QFETCH(QString, opener);
    QFETCH(QString, screen);
    QFETCH(QString, file);
    QFETCH(QString, button);
    // Form8 uses the inequality example and the Gomory pages. The two equality grids use the grid
    // example and the equality-grid pages.
    const bool form8 = screen == ui::kEntryScreen;
    storeFile(file, form8 ? WorkedExample() : GridExample());
    shell::EntryScreen* e = open(opener, screen, {});
    std::vector<core::ResultsPage> pages =
        form8 ? ip::IntprogGomoryPages() : ip::IntprogEqualityGridPages();
    // A walk that checked no limit returns 0 and fails, so an empty limit table can't pass
    // silently.
    QVERIFY(limitcheck::WalkDeclaredLimits(e, button, filePath(file), pages) > 0);
  }

  // Each equality grid's solve buttons refuse a box beyond their limits beside it, with the
  // cursor in it: nothing is saved and what was typed stays.
  void aGridFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // 20 is one past the grid's variable limit of 19.
    QTest::newRow("Form3 cuts, N")
        << ui::kGridEntryScreen << ui::kCuttingPlaneButton << ui::kGridVariablesBox
        << QStringLiteral("20") << QStringLiteral("变量个数必须是 1 到 19 的整数（输入的是“20”）");
    // "1o" ends in a letter, so it isn't read as a number. Box 22 is row 1, column 2.
    QTest::newRow("Form3 branching, coefficient")
        << ui::kGridEntryScreen << ui::kBranchingButton << 22 << QStringLiteral("1o")
        << QStringLiteral("约束方程矩阵第1行第2列必须是 -1E15 到 1E15 之间的数（输入的是“1o”）");
    // 1E300 is a number but lies beyond ±1E15. Box 45 is row 2, column 5.
    QTest::newRow("Form6, right-hand side")
        << ui::kSecondGridEntryScreen << ui::kEliminationButton << 45 << QStringLiteral("1E300")
        << QStringLiteral("约束方程矩阵第2行第5列必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）");
  }
  void aGridFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const bool second = screen == ui::kSecondGridEntryScreen;
    const QString file = second ? QStringLiteral("Zs.dat") : QStringLiteral("Zghs5.dat");
    storeFile(file, GridExample());
    // Record 1 and record 10 (boxes 41 to 45) are kept for comparison, so the title typed first
    // and the faulty box both prove no save happened.
    const core::Record before = readFile(file, 1);
    const core::Record rowBefore = readFile(file, 10);  // boxes 41..45
    shell::EntryScreen* e = open(second ? ui::kSmallButton : ui::kGridProgramButton, screen, {});
    QVERIFY(e);
    Type(e->box(ui::kGridTitleBox), QStringLiteral("改过的题目"));
    Type(e->box(box), typed);
    Click(e, button);
    QVERIFY(e->isVisible());
    QLabel* said = e->limitMessage();
    QVERIFY(said && said->isVisible());
    QCOMPARE(said->text(), message);
    // The refused text stays in the box and the cursor is put there.
    QCOMPARE(e->box(box)->text(), typed);
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(e->box(box)));
    QCOMPARE(readFile(file, 1), before);
    QCOMPARE(readFile(file, 10), rowBefore);
    // The helper returns a list of problems with the refusal note beside the box; an empty list
    // passes.
    const QStringList problems = limitcheck::RefusalNoteProblems(e, e->box(box));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // The same fault in a file is refused on both grid pages in the same words; Form4 leads back
  // to Form3, and Form5 to the grid whose button solved.
  void aGridFaultInTheFileIsNamedInRedAndThePagesLeadBack() {
    std::vector<std::pair<int, core::Record>> records = GridExample();
    // Record 6 is boxes 21 to 25, so "1o" lands in box 22, the same fault typed in the previous
    // test.
    records[5].second = {"2", "1o", "1", "0", "9"};  // box 22
    storeFile(QStringLiteral("Zghs5.dat"), records);
    shell::EntryScreen* e = open(ui::kGridProgramButton, ui::kGridEntryScreen, {});
    QVERIFY(e);
    Click(e, ui::kCuttingPlaneButton);
    const QString said = e->limitMessage()->text();
    QCOMPARE(said,
             QStringLiteral("约束方程矩阵第1行第2列必须是 -1E15 到 1E15 之间的数（输入的是“1o”）"));
    core::SlotError error;
    // The file is opened read-only so each results page can compute from it directly, away from
    // the screens.
    auto slot = core::SlotFile::Open(filePath(QStringLiteral("Zghs5.dat")).toStdString(), &error,
                                     core::SlotAccess::kRead);
    QVERIFY(slot);
    // Each equality-grid page must show exactly one red line, and it must match the entry screen's
    // words.
    for (const core::ResultsPage& page : ip::IntprogEqualityGridPages()) {
      const std::vector<std::string> red = slot_test::RedLines(page.compute(*slot).screen);
      QCOMPARE(red.size(), size_t{1});
      QCOMPARE(QString::fromStdString(red[0]), said);
    }
    // Mending the box makes both solve buttons save and solve; the cutting-plane page's back
    // button returns to Form3 before the second solve.
    Type(e->box(22), QStringLiteral("2"));
    QVERIFY(solve(e, ui::kCuttingPlaneButton, ui::kCuttingPlaneScreen).contains("X(1)= 3"));
    Click(program_->resultsScreen(ui::kCuttingPlaneScreen), ui::kBackButton);
    QVERIFY(e->isVisible());
    QVERIFY(solve(e, ui::kBranchingButton, ui::kBranchingScreen).contains("X(1)= 3"));
    shell::ResultsScreen* branching = program_->resultsScreen(ui::kBranchingScreen);
    // The branching page leads back to Form3, the grid whose button solved, as the small-button
    // road shows for Form6.
    Click(branching, ui::kBackBesideExitButton);
    QVERIFY(e->isVisible() && !branching->isVisible());
  }

  void gridColouringFollowsNAndM() {
    // Tick box 1 gives a blank grid, so only the typed N, M and N0 decide the colouring.
    shell::EntryScreen* e = open(ui::kGridProgramButton, ui::kGridEntryScreen, {1});
    QVERIFY(e);
    Type(e->box(ui::kGridVariablesBox), QStringLiteral("3"));
    Type(e->box(ui::kGridRowsBox), QStringLiteral("2"));
    Type(e->box(ui::kGridN0Box), QStringLiteral("2"));
    Click(e, ui::kGridColourButton);
    // N = 3 and M = 2 colour columns 1 to 3 of the objective row and of constraint rows 1 and 2
    // (boxes 21 and 41 onward).
    for (int k : {1, 2, 3, 21, 22, 23, 41, 42, 43})
      QCOMPARE(Back(e->box(k)), platform::ColorFromBgr(0x80FFFF));
    // Column N + 1 of each constraint row takes the right-hand-side colour.
    for (int k : {24, 44}) QCOMPARE(Back(e->box(k)), platform::ColorFromBgr(0xC0E0FF));
    // Box 4 is the objective's column 4, past N. Box 61 starts a third constraint row, beyond M =
    // 2. Neither takes the coefficient colour.
    QVERIFY(Back(e->box(4)) != platform::ColorFromBgr(0x80FFFF));
    QVERIFY(Back(e->box(61)) != platform::ColorFromBgr(0x80FFFF));
    // N beyond the grid colours nothing and says so.
    Type(e->box(ui::kGridVariablesBox), QStringLiteral("25"));
    Click(e, ui::kGridColourButton);
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    QVERIFY(e->limitMessage()->text().startsWith(QStringLiteral("变量个数")));
    QVERIFY(Back(e->box(5)) != platform::ColorFromBgr(0x80FFFF));
    // The refusal goes once N is changed.
    Type(e->box(ui::kGridVariablesBox), QStringLiteral("4"));
    QVERIFY(!e->limitMessage()->isVisible());
  }

  // ---- Road 3: the small button, Form6, Zs.dat ----------------------------------------

  void smallButtonRoadInModeThree() { walkSmallButtonRoad(false); }
  void smallButtonRoadWithNewDataTicked() { walkSmallButtonRoad(true); }

  // ---- Notes and the toolbox guide ----------------------------------------------------

  void notesAndToolboxLeadBack() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    // The notes screen replaces Form1 and leads back to it.
    Click(main, ui::kNotesButton);
    shell::ShellScreen* notes = program_->screen(ui::kNotesScreen);
    QVERIFY(notes->isVisible() && !main->isVisible());
    QCOMPARE(notes->findChild<QLabel*>(ui::NotesLineName(2))->text(),
             QStringLiteral("一、旧版程序数据标准格式:"));
    Click(notes, ui::kNotesBackButton);
    QVERIFY(main->isVisible());

    Click(main, ui::kToolboxButton);
    shell::ShellScreen* guide = program_->screen(ui::kToolboxScreen);
    QVERIFY(guide->isVisible());
    // No toolbox in the program folder: a message, nothing started, the guide stays.
    Click(guide, ui::kStartToolboxButton);
    QVERIFY(starter_->starts.empty());
    QCOMPARE(recorded_.messages.size(), 1);
    QVERIFY2(recorded_.messages[0].contains(QStringLiteral("or.EXE")),
             qPrintable(recorded_.messages[0]));
    // With the toolbox there, it is started by path with no arguments.
    QFile toolbox(filePath(QStringLiteral("or")));
    QVERIFY(toolbox.open(QIODevice::WriteOnly));
    toolbox.close();
    Click(guide, ui::kStartToolboxButton);
    QCOMPARE(starter_->starts.size(), size_t{1});
    // The start uses the full path in the program folder and passes no arguments.
    QCOMPARE(starter_->starts[0].program, filePath(QStringLiteral("or")));
    QVERIFY(starter_->starts[0].arguments.isEmpty());
    // The second click adds no message, and the guide stays up until its back button returns to
    // Form1.
    QCOMPARE(recorded_.messages.size(), 1);
    QVERIFY(guide->isVisible());
    Click(guide, lp::guide::kBackButton);
    QVERIFY(main->isVisible());
    // Neither the notes nor the guide ended the program.
    QCOMPARE(exits_, 0);
  }

  // Set ORC_SCREENSHOT_DIR to save a picture of each screen (INTPROG0_Form1.png ...).
  void screenshots() {
    // Without the variable the test is skipped, so ordinary runs write no pictures.
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    auto save = [&out](QWidget* w, const QString& name) {
      // Each picture is named after its screen, such as INTPROG0_Form1.png; a failed save fails
      // the test.
      QVERIFY(w->grab().save(out.filePath(QStringLiteral("INTPROG0_%1.png").arg(name))));
    };
    storeFile(QStringLiteral("Zgh5.dat"), WorkedExample());
    storeFile(QStringLiteral("Zghs5.dat"), GridExample());
    program_->show(ui::kMainScreen);
    save(program_->form(ui::kMainScreen), ui::kMainScreen);
    // `change` moves from Form1 to each side screen and back, without the button clicks the other
    // tests use.
    for (const QString& side : {ui::kNotesScreen, ui::kToolboxScreen}) {
      program_->change(program_->form(ui::kMainScreen), side);
      save(program_->form(side), side);
      program_->change(program_->form(side), ui::kMainScreen);
    }
    shell::EntryScreen* e = open(ui::kSolveProgramButton, ui::kEntryScreen, {});
    QVERIFY(e);
    save(e, ui::kEntryScreen);
    solve(e, ui::kDisplayButton, ui::kDisplayScreen);
    save(program_->form(ui::kDisplayScreen), ui::kDisplayScreen);
    shell::EntryScreen* grid = program_->entryScreen(ui::kGridEntryScreen);
    // Form3 is shown directly, without its Form1 button, after Form8 has already opened the solve
    // road.
    program_->show(ui::kGridEntryScreen);
    save(grid, ui::kGridEntryScreen);
    solve(grid, ui::kCuttingPlaneButton, ui::kCuttingPlaneScreen);
    save(program_->form(ui::kCuttingPlaneScreen), ui::kCuttingPlaneScreen);
    program_->show(ui::kSecondGridEntryScreen);
    save(program_->form(ui::kSecondGridEntryScreen), ui::kSecondGridEntryScreen);
  }
};

// Registers the class with the support registry so the test runner finds it.
ORC_QTEST_REGISTER(Intprog0ScreensTest)
#include "intprog0_qtest.moc"
