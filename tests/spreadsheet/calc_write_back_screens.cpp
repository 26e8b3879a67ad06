// The write-back editions' start screens against the real LibreOffice, with documents shown on
// the office's own null display: while another office of the student's (a profile of its own)
// holds the numbered workbook, or has left its lock beside it, a solve writes nothing and says in
// red what the lock says, the input button shows it read-only with a note, and the lock stays;
// once that office lets go, the next solve writes its results into a workbook the student can
// save, and the window shows the first of them. A logical formula's value in a data cell is
// refused naming the cell. Our offices end with the test (no soffice left).
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "results_pages.h"
#include "sheet_cells.h"
#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/transport1/transport1_screens.h"
#include "spreadsheet/workbook/calc_workbook_app.h"
#include "spreadsheet/workbook/lock_file.h"
#include "spreadsheet/workbook/sheet_description.h"
#include "support/bad_files.h"
#include "support/process_state.h"
#include "support/program_screens.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"
#include "support/slot_test_support.h"

using namespace screenstest;
namespace fs = std::filesystem;
namespace ui = spreadsheet::ui;

namespace {

// A write-back edition, its example workbook and the first cell its golden lists.
struct WriteBackEdition {
  std::string program;
  std::string stem;
  program_screens::ProgramScreens screens;
  int row = 0, column = 0;
  std::string text;  // that cell's text, as the golden dumps it (no trailing blanks)
  int lastRow = 0;   // the lowest row the golden lists
};

std::vector<WriteBackEdition> WriteBackEditions() {
  std::vector<WriteBackEdition> editions;
  for (const report_dump::ListedWorkbookPage& listed : report_dump::ListedWorkbookPages()) {
    if (!listed.page.writeBack) continue;
    WriteBackEdition e;
    e.program = std::string(listed.page.program);
    e.stem = fs::path(std::string(listed.example)).stem().string();
    e.stem.pop_back();  // ASSIGN0 -> ASSIGN
    for (const program_screens::ProgramScreens& p : program_screens::AllProgramScreens()) {
      if (p.name == listed.page.program) e.screens = p;
    }
    const std::string golden = slot_test::ReadText(std::string(ORC_TEST_DATA_DIR) + "/../../" +
                                                   std::string(listed.golden));
    const std::string first = golden.substr(0, golden.find('\n'));
    const size_t gap = first.find("  ");
    if (gap == std::string::npos ||
        !sheet::ParseCellReference(first.substr(0, gap), e.row, e.column)) {
      continue;
    }
    e.text = first.substr(gap + 2);
    std::istringstream lines(golden);
    for (std::string line; std::getline(lines, line);) {
      int row = 0, column = 0;
      if (sheet::ParseCellReference(line.substr(0, line.find("  ")), row, column))
        e.lastRow = std::max(e.lastRow, row);
    }
    editions.push_back(e);
  }
  return editions;
}

// The text of a cell of the workbook as stored, trailing blanks dropped.
std::string StoredText(sheet::WorkbookApp& app, const std::string& path, int row, int column) {
  sheet::OpenedWorkbook stored = app.open(path, sheet::Visibility::kHidden);
  if (!stored.workbook) return "<" + stored.message + ">";
  std::string text = stored.workbook->text(row, column);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

class CalcWriteBackScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private:
  fs::path folder_;
  std::shared_ptr<sheet::CalcWorkbookApp> ours_;   // the edition's office
  std::unique_ptr<sheet::CalcWorkbookApp> other_;  // another office of the student's

  QString message() {
    return program_->screen(ui::kStartScreen)->findChild<QLabel*>(ui::kMessageLabel)->text();
  }

  // Starts edition `e` on our office; the path of its workbook 0 in the program folder.
  std::string startEdition(const WriteBackEdition& e) {
    auto add = e.screens.addScreens;
    start({QString::fromStdString(e.program), QString::fromStdString(e.stem),
           [add, this](shell::ShellProgram& p) { add(p, ours_); }});
    return filePath(QString::fromStdString(e.stem + "0.XLS")).toStdString();
  }

  // Copies the edition's shipped example workbook to `path`; whether it could.
  static bool CopyExample(const WriteBackEdition& e, const std::string& path) {
    return QFile::copy(QStringLiteral(ORC_PROGRAM_DIR "/") + QString::fromStdString(e.stem) +
                           QStringLiteral("0.XLS"),
                       QString::fromStdString(path));
  }

 private slots:
  void initTestCase() {
    folder_ = calctest::TestFolder("orc_calc_write_back_screens");
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ours_ = std::make_shared<sheet::CalcWorkbookApp>(
        calctest::ShownOptions((folder_ / "ours").string(), folder_.string()));
    other_ = std::make_unique<sheet::CalcWorkbookApp>(
        calctest::ShownOptions((folder_ / "other").string(), folder_.string()));
  }

  void cleanupTestCase() {
    const int pids[] = {ours_->processId(), other_->processId()};
    ours_.reset();
    other_.reset();
    for (const int pid : pids) QVERIFY2(pid == 0 || support::ProcessEnded(pid), "an office stayed");
    fs::remove_all(folder_);
  }

  void cleanup() {
    ours_->closeOpenWorkbooks();
    other_->closeOpenWorkbooks();
    stop();
  }

  void aWorkbookHeldElsewhereIsRefusedUntilItIsLetGo() {
    const std::vector<WriteBackEdition> editions = WriteBackEditions();
    QCOMPARE(editions.size(), size_t(3));
    for (const WriteBackEdition& e : editions) {
      QVERIFY2(e.screens.addScreens, e.program.c_str());
      const std::string path = startEdition(e);
      QVERIFY(CopyExample(e, path));
      const std::string stored = slot_test::ReadText(path);
      program_->show(ui::kStartScreen);
      shell::ShellScreen* start = program_->screen(ui::kStartScreen);

      // The student's other office holds the workbook.
      {
        sheet::OpenedWorkbook held = other_->open(path, sheet::Visibility::kVisible);
        QVERIFY2(held.workbook, held.message.c_str());
      }
      QVERIFY(fs::exists(calctest::LockFile(path)));

      // A solve writes nothing, says so in red with what the lock says, and leaves no
      // read-only window behind.
      const std::string lock = slot_test::ReadText(calctest::LockFile(path).string());
      Click(start, ui::kSolveButton);
      QCOMPARE(message(), QString::fromStdString(sheet::ForeignLockWriteBackMessage(path, lock)));
      QCOMPARE(ours_->unsavedWorkbooks(), std::vector<std::string>{});
      QCOMPARE(slot_test::ReadText(path), stored);

      // The input button shows it read-only, and says so.
      Click(start, ui::kInputButton);
      QVERIFY2(message().contains(QStringLiteral("只读")), qPrintable(message()));

      // The other office lets go: the next solve writes into a workbook the student can save.
      other_->closeOpenWorkbooks();
      QVERIFY(!fs::exists(calctest::LockFile(path)));
      Click(start, ui::kSolveButton);
      QCOMPARE(message(), QString());
      QCOMPARE(ours_->unsavedWorkbooks(), std::vector<std::string>{path});
      QCOMPARE(ours_->saveOpenWorkbooks(), std::string());
      QCOMPARE(StoredText(*ours_, path, e.row, e.column), e.text);
      QCOMPARE(exits_, 0);
      cleanup();
    }
  }

  // The lock another office of the student's wrote (a profile not ours), left beside the workbook
  // with nothing holding it, as when that office was ended without letting go: honoured, never
  // removed. A solve writes nothing and its red line says who took the lock, on which machine
  // and since when, and the ways on, never "close it"; the input button opens the workbook
  // read-only with a note that says the same. Both fit the red line.
  void aLockAnOfficeLeftSaysWhoTookItAndStays() {
    const std::vector<WriteBackEdition> editions = WriteBackEditions();
    const auto transport1 =
        std::find_if(editions.begin(), editions.end(),
                     [](const WriteBackEdition& e) { return e.program == "TRANSPORT1"; });
    QVERIFY(transport1 != editions.end());
    const std::string path = startEdition(*transport1);
    QVERIFY(CopyExample(*transport1, path));
    const std::string stored = slot_test::ReadText(path);
    const fs::path lockFile = calctest::LockFile(path);
    {
      sheet::OpenedWorkbook held = other_->open(path, sheet::Visibility::kVisible);
      QVERIFY2(held.workbook, held.message.c_str());
    }
    const std::string lock = slot_test::ReadText(lockFile.string());
    const auto taken = fs::last_write_time(lockFile);
    other_->closeOpenWorkbooks();
    QVERIFY(!fs::exists(lockFile));
    std::ofstream(lockFile, std::ios::binary) << lock;
    fs::last_write_time(lockFile, taken);

    // What the lock says, read here from its fields: "name,login,host,day.month.year hh:mm,url;".
    std::vector<std::string> fields(1);
    for (const char c : lock.substr(0, lock.find(';'))) {
      if (c == ',')
        fields.emplace_back();
      else
        fields.back() += c;
    }
    QCOMPARE(fields.size(), size_t(5));
    int day = 0, month = 0, year = 0, hour = 0, minute = 0;
    QCOMPARE(std::sscanf(fields[3].c_str(), "%d.%d.%d %d:%d", &day, &month, &year, &hour, &minute),
             5);
    const QString said = QStringLiteral("锁定者 %1，计算机 %2（本机），锁定于 %3。")
                             .arg(QString::fromStdString(fields[0].empty() ? fields[1] : fields[0]),
                                  QString::fromStdString(fields[2]),
                                  QDateTime(QDate(year, month, day), QTime(hour, minute))
                                      .toString(QStringLiteral("yyyy-MM-dd hh:mm")));

    program_->show(ui::kStartScreen);
    shell::ShellScreen* start = program_->screen(ui::kStartScreen);
    auto* line = start->findChild<QLabel*>(ui::kMessageLabel);
    for (int press = 1; press <= 2; ++press) {
      Click(start, ui::kSolveButton);
      QCOMPARE(message(), QStringLiteral("工作簿 ") + QString::fromStdString(path) +
                              QStringLiteral(" 已被锁定，结果没有写入。") + said +
                              QStringLiteral("请用“数据输入”只读打开，另存为新的编号后再求解"));
      QVERIFY2(line->heightForWidth(line->width()) <= line->height(), qPrintable(message()));
      QCOMPARE(ours_->unsavedWorkbooks(), std::vector<std::string>{});
      QCOMPARE(slot_test::ReadText(path), stored);
      QCOMPARE(slot_test::ReadText(lockFile.string()), lock);

      Click(start, ui::kInputButton);
      QCOMPARE(message(), QStringLiteral("该EXCEL工作表已被锁定，已以只读方式打开。") + said +
                              QStringLiteral("要保存修改，请另存为新的编号"));
      QVERIFY2(line->heightForWidth(line->width()) <= line->height(), qPrintable(message()));
      QCOMPARE(slot_test::ReadText(lockFile.string()), lock);
      QCOMPARE(fs::last_write_time(lockFile), taken);
    }
    ours_->closeOpenWorkbooks();
    QCOMPARE(slot_test::ReadText(lockFile.string()), lock);
    fs::remove(lockFile);
    QCOMPARE(exits_, 0);
  }

  // A lock file that is no lock file (a folder, a named pipe, a link to /dev/zero, a huge file)
  // opens the workbook read-only: a solve writes nothing and says that the lock file is the
  // cause, not another program (there is none to close); the "lock" stays as it was.
  void aSolveOnAWorkbookWithAnUnusableLockSaysTheLockIsTheCause() {
    const WriteBackEdition e = WriteBackEditions().front();
    const std::string path = startEdition(e);
    QVERIFY(CopyExample(e, path));
    const std::string stored = slot_test::ReadText(path);
    program_->show(ui::kStartScreen);
    shell::ShellScreen* start = program_->screen(ui::kStartScreen);
    for (const support::BadFile& bad : support::kBadFiles) {
      QVERIFY2(support::MakeBadFile(calctest::LockFile(path), bad.kind), bad.name);
      Click(start, ui::kSolveButton);
      QCOMPARE(message(), QString::fromStdString(sheet::UnusableLockWriteBackMessage(path)));
      QCOMPARE(ours_->unsavedWorkbooks(), std::vector<std::string>{});
      QCOMPARE(slot_test::ReadText(path), stored);
      QVERIFY2(support::IsBadFile(calctest::LockFile(path), bad.kind), bad.name);
      // After the input button has shown it read-only, a solve says the same.
      Click(start, ui::kInputButton);
      QCOMPARE(message(), QString::fromStdString(sheet::UnusableLockNote()));
      Click(start, ui::kSolveButton);
      QCOMPARE(message(), QString::fromStdString(sheet::UnusableLockWriteBackMessage(path)));
      ours_->closeOpenWorkbooks();
    }
    std::error_code error;
    fs::remove_all(calctest::LockFile(path), error);
    QCOMPARE(exits_, 0);
  }

  // A cost whose formula gives a logical value (D4 "=NOT(0)", TRUE) is refused in red naming
  // the cell, as TRUE typed there is, and nothing is written: the student's window of the
  // workbook stays as it was, with no edit of ours to save.
  void aLogicalFormulaIsRefusedNamingItsCell() {
    start(
        {QStringLiteral("TRANSPORT1"), QStringLiteral("TRANSPORT"), [this](shell::ShellProgram& p) {
           spreadsheet::transport1_ui::AddTransport1Screens(p, ours_);
         }});
    const std::string path = filePath(QStringLiteral("TRANSPORT0.XLS")).toStdString();
    std::optional<sheet::SheetDescription> example = sheet::ReadSheetDescription(
        std::string(ORC_TEST_DATA_DIR) + "/../../src/spreadsheet/transport1/data/TRANSPORT0.txt");
    QVERIFY(example && example->fault.empty());
    std::vector<sheet::CellValue> cells = example->cells;
    sheet::CellValue logical = sheettest::Logical(4, 4, true);
    logical.formula = "=NOT(0)";
    cells.push_back(logical);
    QCOMPARE(ours_->create(path, cells), std::string());
    program_->show(ui::kStartScreen);
    shell::ShellScreen* start = program_->screen(ui::kStartScreen);
    Click(start, ui::kInputButton);
    Click(start, ui::kSolveButton);
    QVERIFY2(message().endsWith(QStringLiteral("（单元格D4“TRUE”）")), qPrintable(message()));
    QCOMPARE(ours_->unsavedWorkbooks(), std::vector<std::string>{});
  }

  // After a write-back the window shows the cells written: the first is its active cell, and
  // every row down to the last written is in view. Each edition's example, and ASSIGN1's
  // largest table (N = 11), whose results run from row 24 to row 37, below the rows a window
  // shows as the workbook opens.
  void aWriteBackShowsItsFirstResult() {
    std::vector<WriteBackEdition> cases = WriteBackEditions();
    QCOMPARE(cases.size(), size_t(3));
    const auto assign1 = std::find_if(cases.begin(), cases.end(), [](const WriteBackEdition& e) {
      return e.program == "ASSIGN1";
    });
    QVERIFY(assign1 != cases.end());
    WriteBackEdition largest = *assign1;
    largest.row = 24;  // "最优解:" in row 2N + 2
    largest.column = 1;
    largest.lastRow = 37;  // "总成本: " in row 3N + 4
    largest.text.clear();  // a table of its own, not the example
    cases.push_back(largest);
    for (const WriteBackEdition& e : cases) {
      QVERIFY2(e.screens.addScreens, e.program.c_str());
      const std::string path = startEdition(e);
      if (e.text.empty()) {
        QCOMPARE(ours_->create(path, sheettest::AssignTable(11)), std::string());
      } else {
        QVERIFY(CopyExample(e, path));
      }
      program_->show(ui::kStartScreen);
      shell::ShellScreen* start = program_->screen(ui::kStartScreen);
      Click(start, ui::kInputButton);  // the student's window, as the workbook opens
      const sheet::WorkbookView opened = ours_->shownView(path);
      QCOMPARE(opened.activeRow, 1);
      QVERIFY(opened.lastRow > opened.firstRow);

      Click(start, ui::kSolveButton);
      QCOMPARE(message(), QString());
      const sheet::WorkbookView view = ours_->shownView(path);
      const QString where = QStringLiteral("%1: rows %2-%3, columns %4-%5, active %6,%7")
                                .arg(QString::fromStdString(e.program))
                                .arg(view.firstRow)
                                .arg(view.lastRow)
                                .arg(view.firstColumn)
                                .arg(view.lastColumn)
                                .arg(view.activeRow)
                                .arg(view.activeColumn);
      QVERIFY2(view.activeRow == e.row && view.activeColumn == e.column, qPrintable(where));
      QVERIFY2(view.inView(e.row, e.column), qPrintable(where));
      // The last row a window shows may be cut at its foot: the last result stands above it.
      QVERIFY2(view.inView(e.lastRow + 1, e.column), qPrintable(where));
      cleanup();
    }
  }
};

ORC_QTEST_REGISTER(CalcWriteBackScreensTest)
#include "calc_write_back_screens.moc"
