// What the editions' tests share: a worksheet from a sheet description (text or a shipped
// example file) opened in the in-memory workbook, and the report as report-dump prints it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "spreadsheet/workbook/memory_workbook.h"
#include "spreadsheet/workbook/sheet_description.h"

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

}  // namespace sheet_test
