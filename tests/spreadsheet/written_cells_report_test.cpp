// The report of a write-back edition lists the texts it wrote, in writing order, and its
// red line; the worksheet underneath receives every write, clearing ones too.
#include <gtest/gtest.h>

#include "edition_test_support.h"
#include "spreadsheet/edition_pages.h"
#include "support/slot_test_support.h"

namespace spreadsheet {
namespace {

std::string WriteTwoAndClearOne(sheet::Workbook& workbook) {
  workbook.write(9, 1, "");  // an earlier result cleared
  workbook.write(8, 1, "最优解:");
  workbook.write(9, 4, " 50");
  return workbook.number(2, 1) > 2 ? "超出范围" : "";
}

TEST(WrittenCellsReport, ListsTheTextsWrittenAndTheMessage) {
  auto workbook = sheet_test::SheetFrom("A2: 3\nA9: old\n");
  ASSERT_TRUE(workbook);
  const core::ResultsOutput out = WrittenCellsReport(&WriteTwoAndClearOne, *workbook);
  const std::string text = slot_test::DumpText(out);
  EXPECT_NE(text.find("A8  最优解:"), std::string::npos) << text;
  EXPECT_LT(text.find("A8  最优解:"), text.find("D9   50")) << text;
  EXPECT_NE(text.find("超出范围"), std::string::npos) << text;
  EXPECT_EQ(text.find("A9"), std::string::npos) << text;  // the clear is not listed
  EXPECT_EQ(workbook->text(9, 1), "");                    // but done
  EXPECT_EQ(workbook->text(9, 4), " 50");
}

}  // namespace
}  // namespace spreadsheet
