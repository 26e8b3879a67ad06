// The write-back editions' start screen under the offscreen platform with the in-memory
// workbook. TRANSPORT1: the solve press writes the routes into the workbook left open in the
// visible application (as the user sees it there) and the start screen stays; a second solve
// after the user's saved edit clears the old results; one bad or emptied cell gives the red
// line naming it and leaves the sheet as it is.
// TRANSPORT1's example table beside its note.
// ASSIGN1: its captions and notes, that the screens fit and read cleanly, and its example
// table with the diagonal of its corner cell. Every write-back edition: the window that shows
// the results has the first of them as its active cell (ASSIGN1's N = 11 writes from row 24),
// and a refused solve leaves it where it was; a workbook another office has locked is written
// nothing, and the red line says what the lock says, fitting its room.
#include <QLabel>
#include <QPushButton>

#include "edition_screens_fixture.h"
#include "sheet_cells.h"
#include "spreadsheet/assign1/assign1_screens.h"
#include "spreadsheet/intprog1/intprog1_screens.h"
#include "spreadsheet/transport1/transport1_screens.h"
#include "spreadsheet/workbook/lock_file.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "support/form_layout_check.h"
#include "support/picture_check.h"
#include "support/qtest_registry.h"

using namespace editiontest;
using namespace screenstest;
namespace ui = spreadsheet::ui;

class WriteBackScreensTest : public QObject, public EditionScreensFixture {
  Q_OBJECT

 private slots:
  void cleanup() { finish(); }

  void aWriteBackShowsItsFirstResult_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<void*>("add");
    QTest::addColumn<int>("persons");  // an ASSIGN1 table of its own; 0: the example
    QTest::addColumn<int>("row");      // the first cell written
    QTest::addColumn<int>("column");
    const auto add = [](AddEditionScreens f) { return reinterpret_cast<void*>(f); };
    QTest::newRow("INTPROG1") << QStringLiteral("INTPROG1") << QStringLiteral("INTPROG")
                              << add(spreadsheet::intprog1_ui::AddIntprog1Screens) << 0 << 7 << 1;
    QTest::newRow("TRANSPORT1") << QStringLiteral("TRANSPORT1") << QStringLiteral("TRANSPORT")
                                << add(spreadsheet::transport1_ui::AddTransport1Screens) << 0 << 8
                                << 1;
    QTest::newRow("ASSIGN1") << QStringLiteral("ASSIGN1") << QStringLiteral("ASSIGN")
                             << add(spreadsheet::assign1_ui::AddAssign1Screens) << 0 << 10 << 1;
    QTest::newRow("ASSIGN1 N=11") << QStringLiteral("ASSIGN1") << QStringLiteral("ASSIGN")
                                  << add(spreadsheet::assign1_ui::AddAssign1Screens) << 11 << 24
                                  << 1;
  }
  void aWriteBackShowsItsFirstResult() {
    QFETCH(QString, program);
    QFETCH(QString, stem);
    QFETCH(void*, add);
    QFETCH(int, persons);
    QFETCH(int, row);
    QFETCH(int, column);
    start(edition(program, stem, reinterpret_cast<AddEditionScreens>(add)));
    if (persons == 0) {
      storeExample();
    } else {
      const std::string path = filePath(stem + QStringLiteral("0.XLS")).toStdString();
      QCOMPARE(app_->create(path, sheettest::AssignTable(persons)), std::string());
    }
    program_->show(ui::kStartScreen);
    shell::ShellScreen* start = program_->screen(ui::kStartScreen);
    Click(start, ui::kInputButton);  // the user's window, at A1 as a workbook opens
    QCOMPARE(app_->shownView(lastPath()).activeRow, 1);

    Click(start, ui::kSolveButton);
    QCOMPARE(message(), QString());
    QVERIFY(!shown(row, column).isEmpty());
    const sheet::WorkbookView view = app_->shownView(lastPath());
    QCOMPARE(view.activeRow, row);
    QCOMPARE(view.activeColumn, column);

    // The user spoils the count in A2: the refused solve writes nothing and leaves the window
    // where it stands.
    edit(2, 1, "x");
    saveShown();
    Click(start, ui::kSolveButton);
    QVERIFY2(message().contains(QStringLiteral("单元格")), qPrintable(message()));
    QCOMPARE(app_->shownView(lastPath()).activeRow, row);
  }

  void transport1SolveWritesIntoTheVisibleWorkbook() {
    start(edition(QStringLiteral("TRANSPORT1"), QStringLiteral("TRANSPORT"),
                  spreadsheet::transport1_ui::AddTransport1Screens));
    storeExample();
    shell::ShellScreen* start = program_->screen(ui::kStartScreen);
    program_->show(ui::kStartScreen);

    Click(start, ui::kSolveButton);
    QVERIFY(start->isVisible());
    QCOMPARE(message(), QString());
    QCOMPARE(app_->opened().back().visibility, sheet::Visibility::kVisible);
    QCOMPARE(shown(8, 1), QStringLiteral("最优解:"));
    QCOMPARE(shown(9, 1), QStringLiteral("X(3-2)="));
    QCOMPARE(shown(9, 5), QStringLiteral(" 50"));
    QCOMPARE(shown(15, 1), QStringLiteral("总成本数值:"));
    QCOMPARE(shown(15, 2), QStringLiteral(" 565"));
    QCOMPARE(shown(3, 1), QStringLiteral("50"));  // the data as they were

    // The user makes the table unbalanced and solves again: the old routes go, the message
    // stands in I3 and on the start screen.
    edit(3, 1, "60");
    saveShown();
    Click(start, ui::kSolveButton);
    QVERIFY(start->isVisible());
    QVERIFY2(message().contains(QStringLiteral("不平衡运输问题")), qPrintable(message()));
    QVERIFY(shown(3, 9).contains(QStringLiteral("不平衡运输问题")));
    for (const int row : {8, 9, 10, 11, 12, 15}) {
      QCOMPARE(shown(row, 1), QString());
      QCOMPARE(shown(row, 2), QString());
    }
    QCOMPARE(shown(3, 1), QStringLiteral("60"));

    // One cost cell holds a letter: the red line names it.
    edit(3, 1, "50");
    edit(5, 2, "3a");
    saveShown();
    Click(start, ui::kSolveButton);
    QVERIFY2(message().contains(QStringLiteral("单元格B5“3a”")), qPrintable(message()));
    // Refused before anything is written: the sheet stays as the last solve left it.
    QVERIFY(shown(3, 9).contains(QStringLiteral("不平衡运输问题")));

    // The user empties the last demand instead: the blank is named, not read as 0 (which
    // would make the table unbalanced), and again nothing is written.
    edit(5, 2, "3");
    edit(3, 7, "");
    saveShown();
    Click(start, ui::kSolveButton);
    QCOMPARE(message(), QStringLiteral("第4个需求点的需求量未填写（单元格G3“”）"));
    QVERIFY(shown(3, 9).contains(QStringLiteral("不平衡运输问题")));
    QCOMPARE(exits_, 0);
  }

  // Another office's lock stands beside the workbook (that office may be gone): a solve writes
  // nothing and its red line says what the lock says and the ways on, the input button opens it
  // read-only with a note that says the same. Both fit the start screen's red line, also for the
  // longest lock the message shows, on a workbook in a student's own folder.
  void aWorkbookLockedElsewhereSaysWhatTheLockSays_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<void*>("add");
    const auto add = [](AddEditionScreens f) { return reinterpret_cast<void*>(f); };
    QTest::newRow("INTPROG1") << QStringLiteral("INTPROG1") << QStringLiteral("INTPROG")
                              << add(spreadsheet::intprog1_ui::AddIntprog1Screens);
    QTest::newRow("TRANSPORT1") << QStringLiteral("TRANSPORT1") << QStringLiteral("TRANSPORT")
                                << add(spreadsheet::transport1_ui::AddTransport1Screens);
    QTest::newRow("ASSIGN1") << QStringLiteral("ASSIGN1") << QStringLiteral("ASSIGN")
                             << add(spreadsheet::assign1_ui::AddAssign1Screens);
  }
  void aWorkbookLockedElsewhereSaysWhatTheLockSays() {
    QFETCH(QString, program);
    QFETCH(QString, stem);
    QFETCH(void*, add);
    start(edition(program, stem, reinterpret_cast<AddEditionScreens>(add)));
    storeExample();
    const std::string path = filePath(stem + QStringLiteral("0.XLS")).toStdString();
    // The longest lock the message shows: each field beyond what it shows of it.
    const std::string lock = "王同学王同学王同学王同学,wang," + std::string(40, 'h') +
                             ",14.12.2024 09:05,file:///home/wang/.config/libreoffice/4;";
    app_->setLockedElsewhere(path, lock);
    program_->show(ui::kStartScreen);
    shell::ShellScreen* start = program_->screen(ui::kStartScreen);
    auto* line = start->findChild<QLabel*>(ui::kMessageLabel);
    const auto fits = [line] { return line->heightForWidth(line->width()) <= line->height(); };

    Click(start, ui::kSolveButton);
    const QString said = QStringLiteral("锁定者 王同学王同学王同学…，计算机 ") +
                         QString(23, QLatin1Char('h')) +
                         QStringLiteral("…，锁定于 2024-12-14 09:05。");
    QCOMPARE(message(), QStringLiteral("工作簿 ") + QString::fromStdString(path) +
                            QStringLiteral(" 已被锁定，结果没有写入。") + said +
                            QStringLiteral("请用“数据输入”只读打开，另存为新的编号后再求解"));
    QVERIFY2(fits(), qPrintable(message()));
    QVERIFY(!app_->isShown(path));  // nothing written, no window kept
    QCOMPARE(app_->unsavedWorkbooks(), std::vector<std::string>{});

    Click(start, ui::kInputButton);
    QCOMPARE(message(), QStringLiteral("该EXCEL工作表已被锁定，已以只读方式打开。") + said +
                            QStringLiteral("要保存修改，请另存为新的编号"));
    QVERIFY2(fits(), qPrintable(message()));

    // The same lock on a workbook in a student's own folder, whose name is longer.
    line->setText(QString::fromStdString(sheet::ForeignLockWriteBackMessage(
        "/home/student/Documents/orcourse/" + program.toStdString() + "/" + stem.toStdString() +
            "99.XLS",
        lock)));
    QVERIFY2(fits(), qPrintable(line->text()));
    QCOMPARE(exits_, 0);
  }

  void transport1StartScreenCarriesItsTexts() {
    start(edition(QStringLiteral("TRANSPORT1"), QStringLiteral("TRANSPORT"),
                  spreadsheet::transport1_ui::AddTransport1Screens));
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    shell::ShellScreen* start = program_->screen(ui::kStartScreen);
    program_->show(ui::kStartScreen);
    QCOMPARE(start->windowTitle(), QStringLiteral("投资分配"));
    QCOMPARE(label("Label2"), QStringLiteral("         运输规划计算程序"));
    QVERIFY(label("Label6_1").startsWith(QStringLiteral("   2.这里的运输规划问题")));
    QCOMPARE(label("Label6_4"), QStringLiteral("   3.计算操作分为三步："));
    QCOMPARE(start->findChild<QPushButton*>(ui::kInputButton)->text(), QStringLiteral("数据输入"));
    QCOMPARE(start->findChild<QPushButton*>(ui::kSolveButton)->text(),
             QStringLiteral("运输规划(极小)求解按钮"));
  }

  // TRANSPORT1's example transportation table beside its note: a table picture whose every
  // number stands in its own cell (the demands under their demand points, the supplies in their
  // column, the total in the corner) on both small screens, holding the problem of the shipped
  // example workbook.
  void transport1ExampleTableStandsInItsColumns() {
    namespace t1 = spreadsheet::transport1_ui;
    start(edition(QStringLiteral("TRANSPORT1"), QStringLiteral("TRANSPORT"),
                  t1::AddTransport1Screens));
    const platform::TablePicture table = t1::ExampleTable();
    const QStringList problems =
        picturetest::ProblemsOnScreens(*program_, ui::kStartScreen, [&](platform::Form* form) {
          QStringList found = picturetest::PictureProblems(form, {t1::kExampleTable});
          found << picturetest::TableTextProblems(form, t1::kExampleTable, table);
          // Beside the note, not under it.
          const QRect note = form->findChild<QWidget*>(QStringLiteral("Label10"))->geometry();
          const QRect picture = form->findChild<QLabel*>(t1::kExampleTable)->geometry();
          if (note.intersects(picture)) found << QStringLiteral("the table lies over its note");
          return found;
        });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // The numbers are the example workbook's: row 3 the supplies and demands, rows 4.. costs.
    sheet::MemoryWorkbookApp app;
    sheet::OpenedWorkbook example =
        app.open(ORC_TEST_DATA_DIR "/../../src/spreadsheet/transport1/data/TRANSPORT0.txt",
                 sheet::Visibility::kHidden);
    QVERIFY2(example.workbook, example.message.c_str());
    sheet::Workbook& sheet = *example.workbook;
    const int m = QString::fromStdString(sheet.text(2, 1)).toInt();
    const int n = QString::fromStdString(sheet.text(2, 2)).toInt();
    QCOMPARE(static_cast<int>(table.cells.size()), m + 2);
    const auto cellText = [&](int r, int c) { return table.cells[r][c].text; };
    const auto sheetText = [&](int r, int c) { return QString::fromStdString(sheet.text(r, c)); };
    double total = 0;
    for (int i = 1; i <= m; ++i) {
      QCOMPARE(static_cast<int>(table.cells[i].size()), n + 2);
      for (int j = 1; j <= n; ++j) QCOMPARE(cellText(i, j), sheetText(3 + i, j));
      QCOMPARE(cellText(i, n + 1), sheetText(3, i));
      total += sheetText(3, i).toDouble();
    }
    for (int j = 1; j <= n; ++j) QCOMPARE(cellText(m + 1, j), sheetText(3, m + j));
    QCOMPARE(cellText(m + 1, n + 1), QString::number(total));
  }

  void assign1StartScreenCarriesItsTexts() {
    start(edition(QStringLiteral("ASSIGN1"), QStringLiteral("ASSIGN"),
                  spreadsheet::assign1_ui::AddAssign1Screens));
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    shell::ShellScreen* start = program_->screen(ui::kStartScreen);
    program_->show(ui::kStartScreen);
    QCOMPARE(start->windowTitle(), QStringLiteral("投资分配"));
    QCOMPARE(label("Label2"), QStringLiteral("           任务指派求解程序"));
    QCOMPARE(label("Label6_4"), QStringLiteral("   2.计算操作分为三步："));
    QVERIFY(label("Label6_2").contains(QStringLiteral("接下显示最优解数据")));
    QCOMPARE(label("Label7"), QStringLiteral("表格中间的紫色数字表示成本"));
    QCOMPARE(label("Label6_1"), QStringLiteral("<none>"));
    QCOMPARE(start->findChild<QPushButton*>(ui::kInputButton)->text(), QStringLiteral("数据输入"));
    QCOMPARE(start->findChild<QPushButton*>(ui::kSolveButton)->text(),
             QStringLiteral("任务指派(极小)求解按钮"));
    QCOMPARE(start->findChild<QPushButton*>(ui::kExitButton)->text(), QStringLiteral("退出"));
  }

  // ASSIGN1's example cost table under the hints, and the diagonal (a line of its own) across
  // the table's corner cell, at 4680, 8280 to 6120, 8880 twips; on both small screens.
  void assign1ExampleTableHasItsCornerDiagonal() {
    namespace a1 = spreadsheet::assign1_ui;
    start(edition(QStringLiteral("ASSIGN1"), QStringLiteral("ASSIGN"),
                  spreadsheet::assign1_ui::AddAssign1Screens));
    const QStringList problems =
        picturetest::ProblemsOnScreens(*program_, ui::kStartScreen, [](platform::Form* form) {
          QStringList found = picturetest::PictureProblems(form, {a1::kExampleTable});
          found << picturetest::LineProblem(form, a1::kCornerDiagonal, {4680, 8280}, {6120, 8880});
          const QRectF corner =
              picturetest::TableCellOnForm(form, a1::kExampleTable, a1::ExampleTable(), 0, 0);
          if (!picturetest::SameLine(
                  picturetest::LineOnForm(form, a1::kCornerDiagonal).value_or(QLineF()),
                  QLineF(corner.topLeft(), corner.bottomRight()))) {
            found << QStringLiteral("the diagonal misses the table's corner cell");
          }
          return found;
        });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
};

ORC_QTEST_REGISTER(WriteBackScreensTest)
#include "write_back_screens_qtest.moc"
