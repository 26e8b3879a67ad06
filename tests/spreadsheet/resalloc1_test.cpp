// RESALLOC1: the example workbook solved through the in-memory workbook (numbers and the
// golden report), the cells read in the edition's layout, the limits named by cell, blank
// cells, and the printer copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report.h"
#include "dp/investalloc_method.h"
#include "edition_test_support.h"
#include "spreadsheet/resalloc1_edition.h"
#include "spreadsheet/resalloc1_results.h"
#include "support/slot_test_support.h"

namespace spreadsheet {
namespace {

using sheet_test::SheetFrom;
using sheet_test::ShippedExample;

std::vector<long long> Decisions(const dp::InvestAllocResult& r) {
  std::vector<long long> x(r.engine.lines.size());
  for (const auto& line : r.engine.lines) x.at(static_cast<size_t>(line.stage - 1)) = line.x;
  return x;
}

TEST(Resalloc1, TheExampleWorkbookGivesFortyTwo) {
  auto workbook = ShippedExample("resalloc1/data/RESALLOC0.txt");
  ASSERT_TRUE(workbook);
  const dp::InvestAllocInput input = ReadResallocSheet(*workbook);
  EXPECT_EQ(input.count, "4");
  EXPECT_EQ(input.title, "投资分配例题");
  EXPECT_EQ(input.cells.at(dp::InvestAllocProfitBox(2, 1, 4)), "10");  // C5
  const dp::InvestAllocResult r = SolveResalloc(input);
  ASSERT_EQ(r.outcome, dp::InvestAllocOutcome::kOptimal);
  EXPECT_EQ(r.engine.maximum, 42.0f);
  EXPECT_EQ(r.engine.bestCapacity, 4);
  EXPECT_EQ(Decisions(r), (std::vector<long long>{0, 1, 2, 1}));
  ASSERT_EQ(r.engine.lines.size(), 4u);
  const float z[] = {42, 27, 10, 0};  // stage 4 down to stage 1
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(r.engine.lines[i].z, z[i]);
}

TEST(Resalloc1, TheExampleReport) {
  auto workbook = ShippedExample("resalloc1/data/RESALLOC0.txt");
  ASSERT_TRUE(workbook);
  const core::ResultsOutput out = ResallocResults(*workbook);
  EXPECT_FALSE(out.printer);
  slot_test::ExpectGolden("resalloc1_worked_example", slot_test::DumpText(out));
}

TEST(Resalloc1, PrintFlagOneGivesThePrinterCopy) {
  auto workbook = SheetFrom("A2: 2 | 1 | 1 | 打印\nB4: 0 | 3\nB5: 0 | 4\n");
  const core::ResultsOutput out = ResallocResults(*workbook);
  ASSERT_TRUE(out.printer);
  slot_test::ExpectGolden("resalloc1_printer_copy", slot_test::DumpText(out));
  for (const char* flag : {"2", "", "x"}) {
    auto other = SheetFrom(std::string("A2: 2 | 1 | \"") + flag + "\"\nB4: 0 | 3\nB5: 0 | 4\n");
    EXPECT_FALSE(ResallocResults(*other).printer) << flag;
  }
}

// The profit rows of n projects from row 4: `none` for 0 units, `some` for each of 1..m.
std::string ProfitRows(int n, int m, const std::string& none = "0", const std::string& some = "1") {
  std::string rows;
  for (int j = 0; j < n; ++j) {
    rows += "B" + std::to_string(4 + j) + ": " + none;
    for (int x = 1; x <= m; ++x) rows += " | " + some;
    rows += "\n";
  }
  return rows;
}

// A blank profit inside the N × (M+1) table is a miscount, refused naming the first one; the
// table filled in solves, and blank cells beyond it are not read.
TEST(Resalloc1, BlankProfitCellsAreRefusedNamingTheCell) {
  auto blanks = SheetFrom("A2: 2 | 2\nB4: | 7\nB5: 0 | | 9\n");
  const dp::InvestAllocResult refused = SolveResalloc(ReadResallocSheet(*blanks));
  EXPECT_NE(refused.outcome, dp::InvestAllocOutcome::kOptimal);
  EXPECT_EQ(ResallocRefusal(refused), "项目1投资0单位的利润未填写（单元格B4“”）");

  auto filled = SheetFrom("A2: 2 | 2\nB4: 0 | 7 | 0\nB5: 0 | 0 | 9\n");
  const dp::InvestAllocResult r = SolveResalloc(ReadResallocSheet(*filled));
  ASSERT_EQ(r.outcome, dp::InvestAllocOutcome::kOptimal);
  EXPECT_EQ(r.engine.maximum, 9.0f);
  EXPECT_EQ(Decisions(r), (std::vector<long long>{0, 2}));
}

TEST(Resalloc1, TheLargestTablesFitAndOneMoreIsRefused) {
  const std::string big = "A2: 52 | 64\n" + ProfitRows(52, 64);
  const dp::InvestAllocResult r = SolveResalloc(ReadResallocSheet(*SheetFrom(big)));
  ASSERT_EQ(r.outcome, dp::InvestAllocOutcome::kOptimal);
  EXPECT_EQ(r.engine.maximum, 52.0f);  // one unit to each project
}

// Every limit is a red line naming the cell and what it holds; nothing is computed.
TEST(Resalloc1, LimitsNameTheCell) {
  struct Case {
    std::string sheet;
    const char* red;  // nullptr: solved
  };
  // clang-format off
  const Case cases[] = {
      {"A2: 53 | 4",             "项目个数必须是 0 到 52 的整数（单元格A2“53”）"},
      {"A2: | 4",                "项目个数未填写（单元格A2“”）"},
      {"A2: 2.5 | 4",            "项目个数必须是 0 到 52 的整数（单元格A2“2.5”）"},
      {"A2: 52 | 0\n" + ProfitRows(52, 0), nullptr},  // the edges
      {"A2: 4 | 65",             "投资总额必须是 0 到 64 的整数（单元格B2“65”）"},
      {"A2: 4 | abc",            "投资总额必须是 0 到 64 的整数（单元格B2“abc”）"},
      {"A2: 1 | 64\n" + ProfitRows(1, 64), nullptr},
      {"A2: 1 | 64\n" + ProfitRows(1, 63), "项目1投资64单位的利润未填写（单元格BN4“”）"},
      {"A2: 2 | 1\nB4: 0 | 1\nB5: 0 | 5x", "项目2投资1单位的利润必须是 -1E15 到 1E15 之间的数（单元格C5“5x”）"},
      {"A2: 2 | 2\nB4: 0 | 1 | 2\nB5: 0 | 1 | 5abc", "项目2投资2单位的利润必须是 -1E15 到 1E15 之间的数（单元格D5“5abc”）"},
      {"A2: 1 | 0\nB4: 1E16",    "项目1投资0单位的利润必须是 -1E15 到 1E15 之间的数（单元格B4“1E+16”）"},
      {"A2: 1 | 0\nB4: -1E15",   nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto workbook = SheetFrom(c.sheet);
    const core::ResultsOutput out = ResallocResults(*workbook);
    const std::vector<std::string> red = slot_test::RedLines(out.screen);
    if (!c.red) {
      EXPECT_TRUE(red.empty()) << c.sheet;
      continue;
    }
    EXPECT_EQ(red, std::vector<std::string>{c.red}) << c.sheet;
    EXPECT_FALSE(out.printer);
  }
}

TEST(Resalloc1, NoProjectsGiveZero) {
  const dp::InvestAllocResult r = SolveResalloc(ReadResallocSheet(*SheetFrom("A2: 0 | 3")));
  ASSERT_EQ(r.outcome, dp::InvestAllocOutcome::kOptimal);
  EXPECT_EQ(r.engine.maximum, 0.0f);
  EXPECT_TRUE(r.engine.lines.empty());
}

}  // namespace
}  // namespace spreadsheet
