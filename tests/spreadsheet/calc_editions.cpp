// Every edition's example through LibreOffice Calc: the example's cells are written as a
// real Excel 97 workbook, read back through the layer and solved, and the report is the
// example's golden report. Our soffice ends with the application object (no process left).
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <map>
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

// The editions that write back: the example as a real workbook, the solve written into it
// through Calc and saved, then the workbook opened again: every cell the golden lists holds
// its text, every data cell its value, and no other cell holds anything (the exact texts,
// trailing blanks included, are the in-memory tests' part).
struct WriteBackExample {
  const char* program;
  const char* description;  // relative to src/spreadsheet
  const char* golden;       // beside the tests: the written cells, "A8  最优解:"
};

// clang-format off
const WriteBackExample kWriteBacks[] = {
    {"TRANSPORT1", "transport1/data/TRANSPORT0.txt", "transport1_worked_example"},
    {"ASSIGN1",    "assign1/data/ASSIGN0.txt",       "assign1_worked_example"},
    {"INTPROG1",   "intprog1/data/INTPROG0.txt",     "intprog1_worked_example"},
};
// clang-format on

TEST(CalcEditions, WriteBackSavedAndReopenedKeepsResultsAndData) {
  const fs::path folder = fs::temp_directory_path() / "orc_calc_write_back";
  fs::remove_all(folder);
  fs::create_directories(folder);
  int pid = 0;
  {
    sheet::CalcWorkbookApp app({(folder / "profile").string(), true});
    for (const WriteBackExample& e : kWriteBacks) {
      const auto description = sheet::ReadSheetDescription(
          std::string(ORC_TEST_DATA_DIR) + "/../../src/spreadsheet/" + e.description);
      ASSERT_TRUE(description);
      const std::string path = (folder / (std::string(e.program) + "0.XLS")).string();
      ASSERT_EQ(app.create(path, description->cells), "") << e.program;
      std::map<std::pair<int, int>, std::string> expected;
      for (const sheet::CellValue& cell : description->cells)
        expected[{cell.row, cell.column}] = sheet::CellValueText(cell);
      const std::string golden =
          slot_test::ReadText(fs::path(ORC_TEST_DATA_DIR) / (std::string(e.golden) + ".txt"));
      std::istringstream lines(golden);
      for (std::string line; std::getline(lines, line);) {
        const size_t gap = line.find("  ");
        int row = 0, column = 0;
        ASSERT_TRUE(sheet::ParseCellReference(line.substr(0, gap), row, column)) << line;
        expected[{row, column}] = line.substr(gap + 2);
      }
      {
        sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kVisible);
        ASSERT_TRUE(opened.workbook) << opened.message;
        for (const WorkbookResultsPage& page : EditionPages()) {
          if (page.program == e.program) {
            EXPECT_EQ(page.writeBack(*opened.workbook), "");
          }
        }
        ASSERT_EQ(opened.workbook->save(), "") << e.program;
        opened.workbook->close();
      }
      sheet::OpenedWorkbook reopened = app.open(path, sheet::Visibility::kHidden);
      ASSERT_TRUE(reopened.workbook) << reopened.message;
      const sheet::CellBlock cells = reopened.workbook->read(1, 1, 24, 12);
      for (int row = 1; row <= 24; ++row) {
        for (int column = 1; column <= 12; ++column) {
          const auto it = expected.find({row, column});
          // A dump line ends without its trailing blanks ("总成本: " dumps as "总成本:").
          std::string text = cells.text(row, column);
          text.erase(text.find_last_not_of(' ') + 1);
          EXPECT_EQ(text, it == expected.end() ? "" : it->second)
              << e.program << " " << sheet::CellName(row, column);
        }
      }
    }
    pid = app.processId();
    ASSERT_GT(pid, 0);
  }
  EXPECT_NE(kill(pid, 0), 0) << "soffice outlived its application object";
}

}  // namespace
}  // namespace spreadsheet
