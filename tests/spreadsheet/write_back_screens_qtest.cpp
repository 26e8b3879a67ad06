// The write-back editions' start screen under the offscreen platform with the in-memory
// workbook. TRANSPORT1: the solve press writes the routes into the workbook left open in the
// visible application (as the user sees it there) and the start screen stays; a second solve
// after the user's edit clears the old results; one bad cell gives the red line naming it.
// ASSIGN1: its captions and notes, and that the screens fit and read cleanly.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "spreadsheet/assign1/assign1_screens.h"
#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/transport1/transport1_screens.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "support/form_layout_check.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = spreadsheet::ui;

class WriteBackScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  std::shared_ptr<sheet::MemoryWorkbookApp> app_;

  QString labelText(shell::ShellScreen* screen, const char* name) {
    auto* label = screen->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
  }

  // What the user sees in the workbook the solve left open.
  std::string shown(int row, int column) {
    return app_->shownText(app_->opened().back().path, row, column);
  }

  // The user edits a cell of the open workbook (the application shows it afterwards).
  void edit(int row, int column, const std::string& text) {
    const std::string path = app_->opened().back().path;  // a copy: open() records another
    auto opened = app_->open(path, sheet::Visibility::kVisible);
    QVERIFY(opened.workbook);
    opened.workbook->write(row, column, text);
  }

 private slots:
  void init() { app_ = std::make_shared<sheet::MemoryWorkbookApp>(); }
  void cleanup() { stop(); }

  void transport1SolveWritesIntoTheVisibleWorkbook() {
    auto app = app_;
    start(
        {QStringLiteral("TRANSPORT1"), QStringLiteral("TRANSPORT"), [app](shell::ShellProgram& p) {
           spreadsheet::transport1_ui::AddTransport1Screens(p, app);
         }});
    QVERIFY(QFile::copy(
        QStringLiteral(ORC_TEST_DATA_DIR "/../../src/spreadsheet/transport1/data/TRANSPORT0.txt"),
        filePath(QStringLiteral("TRANSPORT0.XLS"))));
    shell::ShellScreen* start = program_->screen(ui::kStartScreen);
    program_->show(ui::kStartScreen);

    Click(start, ui::kSolveButton);
    QVERIFY(start->isVisible());
    QCOMPARE(labelText(start, "LabelMessage"), QString());
    QCOMPARE(app_->opened().back().visibility, sheet::Visibility::kVisible);
    QCOMPARE(shown(8, 1), std::string("最优解:"));
    QCOMPARE(shown(9, 1), std::string("X(3-2)="));
    QCOMPARE(shown(9, 5), std::string(" 50"));
    QCOMPARE(shown(15, 1), std::string("总成本数值:"));
    QCOMPARE(shown(15, 2), std::string(" 565"));
    QCOMPARE(shown(3, 1), std::string("50"));  // the data as they were

    // The user makes the table unbalanced and solves again: the old routes go, the message
    // stands in I3 and on the start screen.
    edit(3, 1, "60");
    Click(start, ui::kSolveButton);
    QVERIFY(start->isVisible());
    QVERIFY2(labelText(start, "LabelMessage").contains(QStringLiteral("不平衡运输问题")),
             qPrintable(labelText(start, "LabelMessage")));
    QVERIFY(QString::fromStdString(shown(3, 9)).contains(QStringLiteral("不平衡运输问题")));
    for (const int row : {8, 9, 10, 11, 12, 15}) {
      QCOMPARE(shown(row, 1), std::string());
      QCOMPARE(shown(row, 2), std::string());
    }
    QCOMPARE(shown(3, 1), std::string("60"));

    // One cost cell holds a letter: the red line names it.
    edit(3, 1, "50");
    edit(5, 2, "3a");
    Click(start, ui::kSolveButton);
    QVERIFY2(labelText(start, "LabelMessage").contains(QStringLiteral("单元格B5“3a”")),
             qPrintable(labelText(start, "LabelMessage")));
    QCOMPARE(shown(3, 9), std::string());  // the earlier message is cleared
    QCOMPARE(shown(8, 1), std::string());
    QCOMPARE(exits_, 0);
  }

  void transport1StartScreenCarriesItsTexts() {
    auto app = app_;
    start(
        {QStringLiteral("TRANSPORT1"), QStringLiteral("TRANSPORT"), [app](shell::ShellProgram& p) {
           spreadsheet::transport1_ui::AddTransport1Screens(p, app);
         }});
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    shell::ShellScreen* start = program_->screen(ui::kStartScreen);
    program_->show(ui::kStartScreen);
    QCOMPARE(start->windowTitle(), QStringLiteral("投资分配"));
    QCOMPARE(labelText(start, "Label2"), QStringLiteral("         运输规划计算程序"));
    QVERIFY(labelText(start, "Label6_1").startsWith(QStringLiteral("   2.这里的运输规划问题")));
    QCOMPARE(labelText(start, "Label6_4"), QStringLiteral("   3.计算操作分为三步："));
    QCOMPARE(start->findChild<QPushButton*>(ui::kInputButton)->text(), QStringLiteral("数据输入"));
    QCOMPARE(start->findChild<QPushButton*>(ui::kSolveButton)->text(),
             QStringLiteral("运输规划(极小)求解按钮"));
  }

  void assign1StartScreenCarriesItsTexts() {
    auto app = app_;
    start({QStringLiteral("ASSIGN1"), QStringLiteral("ASSIGN"),
           [app](shell::ShellProgram& p) { spreadsheet::assign1_ui::AddAssign1Screens(p, app); }});
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    shell::ShellScreen* start = program_->screen(ui::kStartScreen);
    program_->show(ui::kStartScreen);
    QCOMPARE(start->windowTitle(), QStringLiteral("投资分配"));
    QCOMPARE(labelText(start, "Label2"), QStringLiteral("           任务指派求解程序"));
    QCOMPARE(labelText(start, "Label6_4"), QStringLiteral("   2.计算操作分为三步："));
    QVERIFY(labelText(start, "Label6_2").contains(QStringLiteral("接下显示最优解数据")));
    QCOMPARE(labelText(start, "Label7"), QStringLiteral("表格中间的紫色数字表示成本"));
    QCOMPARE(labelText(start, "Label6_1"), QStringLiteral("<none>"));
    QCOMPARE(start->findChild<QPushButton*>(ui::kInputButton)->text(), QStringLiteral("数据输入"));
    QCOMPARE(start->findChild<QPushButton*>(ui::kSolveButton)->text(),
             QStringLiteral("任务指派(极小)求解按钮"));
    QCOMPARE(start->findChild<QPushButton*>(ui::kExitButton)->text(), QStringLiteral("退出"));
  }
};

ORC_QTEST_REGISTER(WriteBackScreensTest)
#include "write_back_screens_qtest.moc"
