// Every edition's example through LibreOffice Calc: the example's cells are written as a
// real Excel 97 workbook, read back through the layer and solved, and the report is the
// example's golden report. Our soffice ends with the application object (no process left).
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "spreadsheet/workbook/sheet_description.h"
#include "spreadsheet/workbook_uno/calc_workbook.h"
#include "support/slot_test_support.h"

namespace spreadsheet {
namespace {

namespace fs = std::filesystem;

struct Example {
  const char* program;
  const char* description;  // relative to src/spreadsheet
  const char* golden;       // beside the tests
};

// clang-format off
const Example kExamples[] = {
    {"RESALLOC1", "resalloc1/data/RESALLOC0.txt", "resalloc1_worked_example"},
    {"NLPROG1",   "nlprog1/data/NLPROG0.txt",     "nlprog1_worked_example"},
    {"TOURPLAN1", "tourplan1/data/TOURPLAN0.txt", "tourplan1_worked_example"},
    {"FORECAST1", "forecast1/data/FORECAST0.txt", "forecast1_worked_example"},
    {"LINPROG1",  "linprog1/data/LINPROG0.txt",   "linprog1_worked_example"},
    {"NETPLAN1",  "netplan1/data/NETPLAN0.txt",   "netplan1_worked_example"},
};
// clang-format on

TEST(CalcEditions, ExamplesWrittenAsWorkbooksGiveTheirReports) {
  const fs::path folder = fs::temp_directory_path() / "orc_calc_editions";
  fs::remove_all(folder);
  fs::create_directories(folder);
  int pid = 0;
  {
    sheet::CalcWorkbookApp app({(folder / "profile").string(), true});
    for (const Example& e : kExamples) {
      const auto description = sheet::ReadSheetDescription(
          std::string(ORC_TEST_DATA_DIR) + "/../../src/spreadsheet/" + e.description);
      ASSERT_TRUE(description);
      const std::string path = (folder / (std::string(e.program) + "0.XLS")).string();
      ASSERT_EQ(app.create(path, description->cells), "") << e.program;
      const std::string stored = slot_test::ReadText(path);
      sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kHidden);
      ASSERT_TRUE(opened.workbook) << opened.message;
      for (const WorkbookResultsPage& page : EditionPages()) {
        if (page.program != e.program) continue;
        slot_test::ExpectGolden(e.golden, slot_test::DumpText(page.compute(*opened.workbook)));
        break;  // an edition's first page is its load; the example's golden is the load's
      }
      opened.workbook->close();
      EXPECT_EQ(slot_test::ReadText(path), stored) << e.program << ": reading saved the workbook";
    }
    pid = app.processId();
    ASSERT_GT(pid, 0);
  }
  EXPECT_NE(kill(pid, 0), 0) << "soffice outlived its application object";
}

// The editions that write their results back, each with its example and the golden of the
// cells it writes: the example is written as a real workbook, opened, written back and saved
// through Calc; reopened, every written cell holds its text and every data cell its value.
// clang-format off
const Example kWriteBacks[] = {
    {"INTPROG1", "intprog1/data/INTPROG0.txt", "intprog1_worked_example"},
};
// clang-format on

TEST(CalcEditions, WriteBacksAreSavedWhereTheLayoutPutsThemAndKeepTheData) {
  const fs::path folder = fs::temp_directory_path() / "orc_calc_write_backs";
  fs::remove_all(folder);
  fs::create_directories(folder);
  int pid = 0;
  {
    sheet::CalcWorkbookApp app({(folder / "profile").string(), true});
    for (const Example& e : kWriteBacks) {
      const auto description = sheet::ReadSheetDescription(
          std::string(ORC_TEST_DATA_DIR) + "/../../src/spreadsheet/" + e.description);
      ASSERT_TRUE(description);
      const std::string path = (folder / (std::string(e.program) + "0.XLS")).string();
      ASSERT_EQ(app.create(path, description->cells), "") << e.program;
      std::string written;
      for (const WorkbookResultsPage& page : EditionPages()) {
        if (page.program != e.program) continue;
        ASSERT_TRUE(page.writeBack) << e.program;
        sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kVisible);
        ASSERT_TRUE(opened.workbook) << opened.message;
        written = slot_test::DumpText(WrittenCellsReport(page.writeBack, *opened.workbook));
        EXPECT_EQ(opened.workbook->save(), "") << e.program;
        opened.workbook->close();
      }
      slot_test::ExpectGolden(e.golden, written);
      sheet::OpenedWorkbook reopened = app.open(path, sheet::Visibility::kHidden);
      ASSERT_TRUE(reopened.workbook) << reopened.message;
      // Each line of the golden is "A8  text": the cell, two blanks, the text written.
      std::istringstream lines(written);
      std::string line;
      int cells = 0;
      while (std::getline(lines, line)) {
        const size_t gap = line.find("  ");
        int row = 0, column = 0;
        if (gap == std::string::npos ||
            !sheet::ParseCellReference(line.substr(0, gap), row, column)) {
          continue;
        }
        EXPECT_EQ(reopened.workbook->text(row, column), line.substr(gap + 2))
            << e.program << " " << line;
        ++cells;
      }
      EXPECT_GT(cells, 0) << e.program;
      for (const sheet::CellValue& cell : description->cells) {
        EXPECT_EQ(reopened.workbook->text(cell.row, cell.column), sheet::CellValueText(cell))
            << e.program << " " << sheet::CellName(cell.row, cell.column);
      }
    }
    pid = app.processId();
  }
  EXPECT_NE(kill(pid, 0), 0) << "soffice outlived its application object";
}

}  // namespace
}  // namespace spreadsheet
