// What the editions' tests share: a worksheet from a sheet description (text or a shipped
// example file) opened in the in-memory workbook, an edition's listed results page, and
// checks of the cells a write-back edition wrote or cleared and of the one message it writes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "results_pages.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "spreadsheet/workbook/sheet_description.h"
#include "spreadsheet/workbook/workbook.h"
#include "spreadsheet/write_back_cells.h"

namespace sheet_test {

// A workbook holding the described cells (see sheet_description.h).
inline std::unique_ptr<sheet::Workbook> SheetFrom(const std::string& description) {
  const sheet::SheetDescription d = sheet::ParseSheetDescription(description);
  EXPECT_EQ(d.fault, "");
  sheet::MemoryWorkbookApp app;
  EXPECT_EQ(app.create("SHEET.XLS", d.cells), "");
  return app.open("SHEET.XLS", sheet::Visibility::kHidden).workbook;
}

// The example workbook that ships with an edition, e.g. "resalloc1/data/RESALLOC0.txt".
inline std::unique_ptr<sheet::Workbook> ShippedExample(const std::string& path) {
  sheet::MemoryWorkbookApp app;
  sheet::OpenedWorkbook opened =
      app.open(std::string(ORC_TEST_DATA_DIR) + "/../../src/spreadsheet/" + path,
               sheet::Visibility::kHidden);
  EXPECT_TRUE(opened.workbook) << opened.message;
  return std::move(opened.workbook);
}

// The results page that the edition's page function lists for `program` and `screen` (an empty
// screen: the edition's first page, its results screen's load or its solve press). A test fails
// here when the edition or the screen has dropped out of the list, so no check is skipped unseen;
// the caller stops on an empty result (ASSERT_TRUE).
inline std::optional<spreadsheet::WorkbookResultsPage> PageOf(std::string_view program,
                                                              std::string_view screen = {}) {
  for (const spreadsheet::WorkbookResultsPage& page : report_dump::AllWorkbookPages()) {
    if (page.program == program && (screen.empty() || page.screen == screen)) return page;
  }
  ADD_FAILURE() << "no edition lists a page of " << program << " " << screen;
  return std::nullopt;
}

// A cell's expected text, with the cell's name for the failure message.
struct CellText {
  const char* cell;
  int row, column;
  const char* text;
};

// Each listed cell holds its text.
inline void ExpectCellTexts(sheet::Workbook& workbook, std::span<const CellText> cells) {
  for (const CellText& c : cells) EXPECT_EQ(workbook.text(c.row, c.column), c.text) << c.cell;
}

// Each listed cell (row, column) is empty.
inline void ExpectEmptyCells(sheet::Workbook& workbook,
                             const std::vector<std::pair<int, int>>& cells) {
  for (const auto& [row, column] : cells) {
    EXPECT_EQ(workbook.text(row, column), "") << sheet::CellName(row, column);
  }
}

// An edition's texts are one message at (row, column) that holds `part`.
inline void ExpectOneMessage(const std::vector<spreadsheet::SheetText>& texts, int row, int column,
                             const std::string& part) {
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].row, row);
  EXPECT_EQ(texts[0].column, column);
  EXPECT_NE(texts[0].text.find(part), std::string::npos) << texts[0].text;
}

}  // namespace sheet_test
