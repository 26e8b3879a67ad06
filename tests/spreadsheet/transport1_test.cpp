// TRANSPORT1 on the in-memory workbook: the worked example's written cells (and their golden
// report), the user's data left as it was, the message cell moved out of the data, earlier
// results cleared and nothing else, the balance check, the cells' declared limits, the pivot cap, a
// solve that never saves; and random balanced problems solved through the workbook path
// against an independent min-cost flow.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "edition_test_support.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/transport1_edition.h"
#include "support/slot_test_support.h"
#include "transport/independent_optima.h"
#include "transport/transport_method.h"

namespace spreadsheet {
namespace {

using namespace sheet_test;

const char* const kExample = "transport1/data/TRANSPORT0.txt";

// The example's data cells: rows 2..6, columns A..I.
std::vector<std::string> DataCells(sheet::Workbook& workbook) {
  std::vector<std::string> texts;
  for (int row = 2; row <= 6; ++row) {
    for (int column = 1; column <= 9; ++column) texts.push_back(workbook.text(row, column));
  }
  return texts;
}

TEST(Transport1, TheExampleWritesItsRoutesBelowTheData) {
  auto workbook = ShippedExample(kExample);
  ASSERT_TRUE(workbook);
  const std::vector<std::string> before = DataCells(*workbook);
  EXPECT_EQ(Transport1WriteBack(*workbook), "");
  // clang-format off
  const CellText kCells[] = {
      {"A8", 8, 1, "最优解:"},
      {"A9", 9, 1, "X(3-2)="},  {"B9", 9, 2, " 15"},  {"D9", 9, 4, "X(1-3)="},  {"E9", 9, 5, " 50"},
      {"A10", 10, 1, "X(2-3)="}, {"B10", 10, 2, " 10"}, {"D10", 10, 4, "X(3-1)="}, {"E10", 10, 5, " 40"},
      {"A11", 11, 1, "X(2-2)="}, {"B11", 11, 2, " 40"}, {"D11", 11, 4, ""},        {"E11", 11, 5, ""},
      {"A12", 12, 1, "X(3-4)="}, {"B12", 12, 2, " 20"}, {"D12", 12, 4, ""},
      {"A13", 13, 1, ""}, {"A14", 14, 1, ""},
      {"A15", 15, 1, "总成本数值:"}, {"B15", 15, 2, " 565"},
      {"I3", 3, 9, ""},
  };
  // clang-format on
  ExpectCellTexts(*workbook, kCells);
  EXPECT_EQ(DataCells(*workbook), before);
}

TEST(Transport1, TheExampleReportListsTheWrittenCells) {
  auto workbook = ShippedExample(kExample);
  ASSERT_TRUE(workbook);
  slot_test::ExpectGolden("transport1_worked_example",
                          slot_test::DumpText(Transport1Written(*workbook)));
}

TEST(Transport1, SolvesWithTheSevenPivotsOfTheExample) {
  auto workbook = ShippedExample(kExample);
  ASSERT_TRUE(workbook);
  const Transport1Result r = SolveTransport1(ReadTransport1Sheet(*workbook));
  ASSERT_FALSE(r.refusal);
  EXPECT_EQ(r.solve.outcome, transport::Outcome::kOptimal);
  EXPECT_EQ(r.solve.pivots, 7);
  EXPECT_EQ(r.solve.total, 565);
}

// A second solve first takes away what an earlier one wrote (at other counts, too), but
// leaves every other text of the user's below the data.
TEST(Transport1, EarlierResultsAreClearedAndNothingElse) {
  auto workbook = SheetFrom(
      "A2: 3 | 4\nA3: 50 | 50 | 75 | 40 | 55 | 60 | 20\n"
      "A4: 3 | 1 | 4 | 5\nA5: 7 | 3 | 8 | 6\nA6: 2 | 3 | 9 | 2\n"
      "I3: 解无界!! 请检查原始数据.\n"
      "A13: X(1-1)= | 7 | 备注 | X(5-5)= | 3\n"
      "A20: 最优解:\nA21: X(4-4)= | 11\nA24: 备注文字 | 42\nA30: 总成本数值: | 999\n"
      "A31: \" 这是不平衡运输问题，请化为平衡运输问题后再求解！ 1 ≠ 2 退出!\"\n");
  ASSERT_TRUE(workbook);
  EXPECT_EQ(Transport1WriteBack(*workbook), "");
  EXPECT_EQ(workbook->text(3, 9), "");
  ExpectEmptyCells(
      *workbook,
      {{13, 1}, {13, 2}, {13, 4}, {13, 5}, {20, 1}, {21, 1}, {21, 2}, {30, 1}, {30, 2}, {31, 1}});
  EXPECT_EQ(workbook->text(13, 3), "备注");
  EXPECT_EQ(workbook->text(24, 1), "备注文字");
  EXPECT_EQ(workbook->text(24, 2), "42");
  EXPECT_EQ(workbook->text(15, 2), " 565");
}

// Beside the cost rows of a narrow table, column D held routes of an earlier, smaller table.
TEST(Transport1, EarlierRoutesBesideANarrowTableAreCleared) {
  auto workbook = SheetFrom(
      "A2: 3 | 2\nA3: 5 | 5 | 5 | 5 | 5\nA4: 1 | 2 | | X(1-2)= | 5\nA5: 3 | 4 | 备注\n"
      "A6: 2 | 2 | | X(2-1)= | 5 | 注\n");
  ASSERT_TRUE(workbook);
  EXPECT_NE(Transport1WriteBack(*workbook).find("不平衡"), std::string::npos);
  for (const int row : {4, 6}) {
    EXPECT_EQ(workbook->text(row, 4), "") << row;
    EXPECT_EQ(workbook->text(row, 5), "") << row;
  }
  EXPECT_EQ(workbook->text(5, 3), "备注");
  EXPECT_EQ(workbook->text(6, 6), "注");
  EXPECT_EQ(workbook->text(6, 1), "2");
}

// An unbalanced table is not solved: its message goes to I3 while I3 is no data cell, and
// to A(m+5) once row 3 reaches column I (m + n >= 9); the data stay as they are.
TEST(Transport1, TheMessageCellNeverFallsInsideTheData) {
  // clang-format off
  const struct { const char* sheet; int row, column; } kCases[] = {
      {"A2: 2 | 2\nA3: 5 | 6 | 5 | 5\nA4: 1 | 2\nA5: 3 | 4\n", 3, 9},
      {"A2: 4 | 4\nA3: 1 | 1 | 1 | 2 | 1 | 1 | 1 | 1\nA4: 1|1|1|1\nA5: 1|1|1|1\nA6: 1|1|1|1\n"
       "A7: 1|1|1|1\n", 3, 9},
      {"A2: 5 | 4\nA3: 1 | 1 | 1 | 1 | 2 | 1 | 1 | 1 | 1\nA4: 1|1|1|1\nA5: 1|1|1|1\n"
       "A6: 1|1|1|1\nA7: 1|1|1|1\nA8: 1|1|1|1\n", 10, 1},
  };
  // clang-format on
  for (const auto& c : kCases) {
    auto workbook = SheetFrom(c.sheet);
    ASSERT_TRUE(workbook);
    const std::string row3 = workbook->text(3, 9);
    const std::string line = Transport1WriteBack(*workbook);
    EXPECT_NE(line.find("这是不平衡运输问题"), std::string::npos) << c.sheet;
    EXPECT_EQ(workbook->text(c.row, c.column), line) << c.sheet;
    if (c.row != 3) {
      EXPECT_EQ(workbook->text(3, 9), row3) << "a supply overwritten";
    }
    for (int row = 1; row <= 30; ++row) {
      EXPECT_NE(workbook->text(row, 1), "最优解:") << "solved although unbalanced";
    }
  }
}

TEST(Transport1, BalanceIsCheckedAsTransport0ChecksIt) {
  // 10.1 against 10 passes the tolerance but no plan meets it: no routes, a message.
  auto within = SheetFrom("A2: 2 | 2\nA3: 5 | 5.1 | 5 | 5\nA4: 1 | 2\nA5: 3 | 4\n");
  const std::string message = Transport1WriteBack(*within);
  EXPECT_NE(message.find("无可行解"), std::string::npos) << message;
  EXPECT_EQ(within->text(3, 9), message);
  EXPECT_EQ(within->text(7, 1), "");
  // 10.3 against 10: unbalanced, with both totals.
  auto plain = SheetFrom("A2: 2 | 2\nA3: 5 | 5.3 | 5 | 5\nA4: 1 | 2\nA5: 3 | 4\n");
  EXPECT_EQ(Transport1WriteBack(*plain),
            " 这是不平衡运输问题，请化为平衡运输问题后再求解！ 10 ≠ 10.3 退出!");
}

// `count` cells holding `value` from `cell` rightwards, as a line of a sheet description.
std::string RowOf(const std::string& cell, int count, const std::string& value) {
  std::string row = cell + ": " + value;
  for (int k = 1; k < count; ++k) row += " | " + value;
  return row + "\n";
}

// The declared limits are checked before anything is solved: the red line says what the cell
// holds, what is wrong, and the cell with its text; nothing is written (an earlier result
// below the data is still cleared when the counts hold). Cells within their limits pass.
TEST(Transport1, DeclaredLimitsOfTheCells) {
  const std::string table = "A3: 5 | 5 | 5 | 5\nA4: 1 | 2\nA5: 3 | 4\nA9: 最优解:\n";
  // clang-format off
  const struct { const char* counts; std::string extra; const char* message; bool cleared; } kCases[] = {
      {"A2: abc | 2\n", "",           "供应点数必须是 1 到 28 的整数（单元格A2“abc”）", false},
      {"A2: 0 | 2\n",   "",           "供应点数必须是 1 到 28 的整数（单元格A2“0”）", false},
      {"A2: 2 | 29\n",  "",           "需求点数必须是 1 到 28 的整数（单元格B2“29”）", false},
      {"A2: 2 |\n",     "",           "需求点数未填写（单元格B2“”）", false},
      {"A2: 14 | 14\n", "",           "供应点和需求点太多：本程序要求 m+n≤29，m·n+m+n≤329，"
                                      "(m·n+1)(2m+n+2)≤4000（单元格A2“14”、B2“14”）", false},
      {"A2: 2 | 2\n",   "B3: x\n",    "第2个供应点的供应量必须是 0 到 1000000000 之间的数（单元格B3“x”）", true},
      {"A2: 2 | 2\n",   "C3: -5\n",   "第1个需求点的需求量必须是 0 到 1000000000 之间的数（单元格C3“-5”）", true},
      {"A2: 2 | 2\n",   "D3: 2E9\n",  "第2个需求点的需求量必须是 0 到 1000000000 之间的数（单元格D3“2000000000”）", true},
      {"A2: 2 | 2\n",   "B5: 3x\n",   "第2个供应点到第2个需求点的单位运费必须是 -1000000000 到 1000000000 之间的数（单元格B5“3x”）", true},
      {"A2: 2 | 2\n",   "A4: 1E10\n", "第1个供应点到第1个需求点的单位运费必须是 -1000000000 到 1000000000 之间的数（单元格A4“10000000000”）", true},
      // Within the limits: the largest counts the tables hold, edges, cells that are not read.
      {"A2: 1 | 28\n",  "A3: 28\n" + RowOf("B3", 28, "1") + RowOf("A4", 28, "2"), "", true},
      {"A2: 1 | 28\n",  "A3: 28\n" + RowOf("B3", 27, "1") + RowOf("A4", 28, "2"),
       "第28个需求点的需求量未填写（单元格AC3“”）", true},
      {"A2: 2 | 2\n",   "D3: 0\nA4: -1E9\n", "", true},
      {"A2: 2 | 2\n",   "E3: x\nC4: y\nA6: z\n", "", true},
      {"A2: 2.5 | 1.5\n", "",         "", true},  // 2 and 2, halves to even
  };
  // clang-format on
  for (const auto& c : kCases) {
    auto workbook = SheetFrom(std::string(c.counts) + table + c.extra);
    ASSERT_TRUE(workbook);
    EXPECT_EQ(Transport1Refusal(*workbook), c.message) << c.counts << c.extra;
    if (*c.message == '\0') continue;
    EXPECT_EQ(Transport1WriteBack(*workbook), c.message);
    EXPECT_EQ(workbook->text(7, 1), "") << c.message;
    EXPECT_EQ(workbook->text(9, 1), c.cleared ? "" : "最优解:") << c.message;
  }
}

TEST(Transport1, ThePivotCapEndsWithAMessage) {
  auto workbook = ShippedExample(kExample);
  ASSERT_TRUE(workbook);
  const Transport1Result r = SolveTransport1(ReadTransport1Sheet(*workbook), 3);
  EXPECT_EQ(r.solve.outcome, transport::Outcome::kStepCap);
  ExpectOneMessage(Transport1Texts(r), 3, 9, "3次仍未求出最优解");
}

// The solve writes into the open workbook only: the stored file stays as it was.
TEST(Transport1, SolvingNeverSavesTheWorkbook) {
  sheet::MemoryWorkbookApp app;
  const std::string path = std::string(ORC_TEST_DATA_DIR) + "/../../src/spreadsheet/" + kExample;
  {
    sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kHidden);
    ASSERT_TRUE(opened.workbook);
    EXPECT_EQ(Transport1WriteBack(*opened.workbook), "");
    EXPECT_EQ(opened.workbook->text(8, 1), "最优解:");
    opened.workbook->close();
  }
  sheet::OpenedWorkbook again = app.open(path, sheet::Visibility::kHidden);
  ASSERT_TRUE(again.workbook);
  EXPECT_EQ(again.workbook->text(8, 1), "");
  EXPECT_EQ(again.workbook->text(2, 1), "3");
}

// Random balanced problems (degenerate ones among them) through the worksheet: the written
// total is the min-cost-flow optimum, and the written routes meet every supply and demand.
TEST(Transport1Property, RandomProblemsThroughTheWorksheetReachTheOptimum) {
  using transport_optima::Matrix;
  std::mt19937 random(5111);
  std::uniform_int_distribution<int> size(1, 7);
  std::uniform_int_distribution<int> totalOf(1, 40);
  for (int k = 0; k < 200; ++k) {
    const int m = size(random), n = size(random);
    const Matrix cost = transport_optima::RandomCosts(random, m, n, k % 5 == 0 ? 2 : 20);
    const long long total = totalOf(random);
    const std::vector<long long> supply = transport_optima::RandomSplit(random, m, total);
    std::vector<long long> demand = transport_optima::RandomSplit(random, n, total);
    if (k % 3 == 0 && n >= m) {
      demand.assign(n, 0);
      for (int i = 0; i < m; ++i) demand[i] = supply[i];
    }
    std::vector<sheet::CellValue> cells;
    auto put = [&cells](int row, int column, double value) {
      cells.push_back({row, column, true, value, ""});
    };
    put(2, 1, m);
    put(2, 2, n);
    for (int i = 0; i < m; ++i) put(3, i + 1, static_cast<double>(supply[i]));
    for (int j = 0; j < n; ++j) put(3, m + j + 1, static_cast<double>(demand[j]));
    for (int i = 0; i < m; ++i) {
      for (int j = 0; j < n; ++j) put(4 + i, j + 1, static_cast<double>(cost[i][j]));
    }
    sheet::MemoryWorkbookApp app;
    ASSERT_EQ(app.create("T.XLS", cells), "");
    auto workbook = app.open("T.XLS", sheet::Visibility::kVisible).workbook;
    const std::string what =
        "problem " + std::to_string(k) + " (" + std::to_string(m) + "x" + std::to_string(n) + ")";
    ASSERT_EQ(Transport1WriteBack(*workbook), "") << what;
    ASSERT_EQ(workbook->text(m + 5, 1), "最优解:") << what;
    const int totalRow = m + (m + n) / 2 + 9;
    ASSERT_EQ(workbook->text(totalRow, 1), "总成本数值:") << what;
    EXPECT_NEAR(workbook->number(totalRow, 2),
                static_cast<double>(transport_optima::MinCostFlow(cost, supply, demand)), 1e-6)
        << what;
    std::vector<double> out(m, 0.0), in(n, 0.0);
    int routes = 0;
    for (int row = m + 6; row < totalRow; ++row) {
      for (const int column : {1, 4}) {
        const std::string label = workbook->text(row, column);
        if (label.empty()) continue;
        int i = 0, j = 0;
        ASSERT_EQ(std::sscanf(label.c_str(), "X(%d-%d)=", &i, &j), 2) << what << " " << label;
        ASSERT_TRUE(i >= 1 && i <= m && j >= 1 && j <= n) << what << ": " << label;
        const double amount = workbook->number(row, column + 1);
        EXPECT_GE(amount, -1e-9) << what;
        out[i - 1] += amount;
        in[j - 1] += amount;
        ++routes;
      }
    }
    EXPECT_LE(routes, m + n - 1) << what;
    for (int i = 0; i < m; ++i) EXPECT_NEAR(out[i], supply[i], 1e-7) << what << " supply";
    for (int j = 0; j < n; ++j) EXPECT_NEAR(in[j], demand[j], 1e-7) << what << " demand";
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace spreadsheet

namespace spreadsheet {
namespace {

// Ratios 16777216 and 16777217 are equal in single precision: TRANSPORT0's rule lets the
// first row (supply 1) leave, TRANSPORT1's double-precision rule the smaller ratio (demand 1).
TEST(Transport1, LeavingRatiosAreComparedInDouble) {
  transport::TransportTable table;
  table.m = 2;
  table.n = 2;
  table.cost = {{}, {0, 1, 5}, {0, 5, 5}};
  table.supply = {0, 16777217, 1};
  table.demand = {0, 16777216, 2};
  transport::TransportResult single, twice;
  transport::SolveTable(table, {core::Precision::kSingle, 1}, single);
  transport::SolveTable(table, {core::Precision::kDouble, 1}, twice);
  EXPECT_EQ(single.final.p(1), 1);  // X(1-1) entered in the supply row
  EXPECT_EQ(twice.final.p(3), 1);   // ... in the demand row
  EXPECT_EQ(twice.final.p(1), 5);   // the supply row keeps its artificial
  // The edition solves by the double-precision rule.
  auto workbook = SheetFrom("A2: 2 | 2\nA3: 16777217 | 1 | 16777216 | 2\nA4: 1 | 5\nA5: 5 | 5\n");
  const Transport1Result edition = SolveTransport1(ReadTransport1Sheet(*workbook), 1);
  EXPECT_EQ(edition.solve.final.p(3), 1);
}

}  // namespace
}  // namespace spreadsheet
