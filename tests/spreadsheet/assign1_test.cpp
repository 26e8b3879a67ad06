// ASSIGN1 on the in-memory workbook: the worked examples' written cells (and the golden
// report), no artificial written as an assignment, the user's data left as it was, earlier
// results cleared and nothing else, refused cells named, the pivot cap; and random
// assignment problems solved through the workbook path against every permutation.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "edition_test_support.h"
#include "spreadsheet/assign1_edition.h"
#include "support/slot_test_support.h"
#include "transport/independent_optima.h"

namespace spreadsheet {
namespace {

using namespace sheet_test;

const char* const kExample = "assign1/data/ASSIGN0.txt";

TEST(Assign1, TheExampleWritesTheAssignmentBelowTheData) {
  auto workbook = ShippedExample(kExample);
  ASSERT_TRUE(workbook);
  const sheet::CellBlock before = workbook->read(1, 1, 6, 10);
  EXPECT_EQ(Assign1WriteBack(*workbook), "");
  // clang-format off
  const CellText kCells[] = {
      {"A10", 10, 1, "最优解:"},
      {"A11", 11, 1, "X(4-4)="}, {"B11", 11, 2, " 1"}, {"D11", 11, 4, "X(2-1)="}, {"E11", 11, 5, " 1"},
      {"A12", 12, 1, "X(3-2)="}, {"B12", 12, 2, " 1"}, {"D12", 12, 4, "X(4-3)="}, {"E12", 12, 5, " 0"},
      {"A13", 13, 1, "X(1-1)="}, {"B13", 13, 2, " 0"}, {"D13", 13, 4, "X(4-2)="}, {"E13", 13, 5, " 0"},
      {"A14", 14, 1, "X(1-3)="}, {"B14", 14, 2, " 1"},
      // Tableau row 8 holds the artificial of the last task row: its place stays empty.
      {"D14", 14, 4, ""}, {"E14", 14, 5, ""},
      {"A15", 15, 1, ""},
      {"A16", 16, 1, "总成本: "}, {"B16", 16, 2, " 17"},
      {"J1", 1, 10, ""},
  };
  // clang-format on
  ExpectCellTexts(*workbook, kCells);
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 10; ++column)
      EXPECT_EQ(workbook->text(row, column), before.text(row, column)) << row << "," << column;
  }
}

TEST(Assign1, TheExampleReportListsTheWrittenCells) {
  auto workbook = ShippedExample(kExample);
  ASSERT_TRUE(workbook);
  slot_test::ExpectGolden("assign1_worked_example", slot_test::DumpText(Assign1Written(*workbook)));
}

// ASSIGN1 holds doubles and makes no cut: the simplex's optimum is the answer.
TEST(Assign1, NoCutPhaseOnATableauOfDoubles) {
  auto workbook = ShippedExample(kExample);
  ASSERT_TRUE(workbook);
  const Assign1Result r = SolveAssign1(ReadAssign1Sheet(*workbook));
  ASSERT_FALSE(r.refusal);
  EXPECT_EQ(r.solve.outcome, transport::AssignOutcome::kOptimal);
  EXPECT_EQ(r.solve.final.t.cellRule(), core::CellRule::kExact);
  EXPECT_EQ(r.solve.dualPivots, 0);
  EXPECT_EQ(r.solve.final.cutRow, 0);
  EXPECT_EQ(r.solve.leastCost, 17);
}

TEST(Assign1, TheTwoByTwoTable) {
  auto workbook = SheetFrom("A2: 2\nA3: 2 | 3\nA4: 4 | 1\n");
  EXPECT_EQ(Assign1WriteBack(*workbook), "");
  EXPECT_EQ(workbook->text(6, 1), "最优解:");
  EXPECT_EQ(workbook->text(10, 1), "总成本: ");
  EXPECT_EQ(workbook->text(10, 2), " 3");
  std::set<std::string> ones;
  for (int row = 7; row <= 8; ++row) {
    for (const int column : {1, 4}) {
      if (workbook->text(row, column + 1) == " 1") ones.insert(workbook->text(row, column));
    }
  }
  EXPECT_EQ(ones, (std::set<std::string>{"X(1-1)=", "X(2-2)="}));
}

TEST(Assign1, EarlierResultsAreClearedAndNothingElse) {
  auto workbook = SheetFrom(
      "A2: 2\nA3: 2 | 3\nA4: 4 | 1\nJ1: 解无界!\n"
      "A5: X(6-4)= | 0\nA12: 最优解:\nD14: X(1-1)= | 1 | 备注\nA16: \"总成本: \" | 17\n"
      "A20: 注意 | 5\nD4: X(2-2)= | 1\n");
  ASSERT_TRUE(workbook);
  EXPECT_EQ(Assign1WriteBack(*workbook), "");
  ExpectEmptyCells(
      *workbook,
      {{1, 10}, {4, 4}, {4, 5}, {5, 1}, {5, 2}, {12, 1}, {14, 4}, {14, 5}, {16, 1}, {16, 2}});
  EXPECT_EQ(workbook->text(14, 6), "备注");
  EXPECT_EQ(workbook->text(20, 1), "注意");
  EXPECT_EQ(workbook->text(20, 2), "5");
  EXPECT_EQ(workbook->text(10, 2), " 3");
}

TEST(Assign1, RefusedCellsAreNamed) {
  // clang-format off
  const struct { const char* sheet; const char* named; } kCases[] = {
      {"A2: 0\n",                       "单元格A2“0”"},
      {"A2: 12\n",                      "单元格A2“12”"},
      {"A2: 四\n",                      "单元格A2“四”"},
      {"",                              "单元格A2“”"},
      {"A2: 2\nA3: 2 | 3\nA4: 4 | x\n", "单元格B4“x”"},
      {"A2: 2\nA3: 2 | 3\nA4: 4 | 2E9\n", "单元格B4“2000000000”"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    auto workbook = SheetFrom(c.sheet);
    ASSERT_TRUE(workbook);
    const std::string line = Assign1WriteBack(*workbook);
    EXPECT_NE(line.find(c.named), std::string::npos) << line;
    for (int row = 1; row <= 40; ++row) EXPECT_NE(workbook->text(row, 1), "最优解:") << c.named;
  }
}

// Eleven persons are the largest table; twelve are refused before anything is read.
TEST(Assign1, ElevenPersonsSolve) {
  std::string sheet = "A2: 11\n";
  for (int i = 1; i <= 11; ++i) {
    sheet += "A" + std::to_string(2 + i) + ": ";
    for (int j = 1; j <= 11; ++j) sheet += (j > 1 ? " | " : "") + std::to_string((i * j) % 7 + 1);
    sheet += "\n";
  }
  auto workbook = SheetFrom(sheet);
  EXPECT_EQ(Assign1WriteBack(*workbook), "");
  EXPECT_EQ(workbook->text(24, 1), "最优解:");
  EXPECT_EQ(workbook->text(37, 1), "总成本: ");
}

// The declared limits are checked before anything is solved: the red line says what the cell
// holds, what is wrong, and the cell with its text; nothing is written. Cells within their
// limits pass.
TEST(Assign1, DeclaredLimitsOfTheCells) {
  const std::string table = "A3: 1 | 2\nA4: 3 | 4\n";
  // clang-format off
  const struct { const char* extra; const char* message; } kCases[] = {
      {"A2: x\n",        "人员数必须是 1 到 11 的整数（单元格A2“x”）"},
      {"A2: 12\n",       "人员数必须是 1 到 11 的整数（单元格A2“12”）"},
      {"A2: 0.5\n",      "人员数必须是 1 到 11 的整数（单元格A2“0.5”）"},
      {"",               "人员数未填写（单元格A2“”）"},
      {"A2: 2\nB3: abc\n", "第1个人员做第2项任务的成本必须是 -1000000000 到 1000000000 之间的数（单元格B3“abc”）"},
      {"A2: 2\nA4: -2E9\n", "第2个人员做第1项任务的成本必须是 -1000000000 到 1000000000 之间的数（单元格A4“-2000000000”）"},
      // Within the limits: edges and cells that are not read.
      {"A2: 2\nB4: 1E9\n", ""},
      {"A2: 2\nB4:\nC3: x\nA5: y\n", ""},
      {"A2: 2.5\n",      ""},  // 2, halves to even
  };
  // clang-format on
  for (const auto& c : kCases) {
    auto workbook = SheetFrom(table + c.extra);
    ASSERT_TRUE(workbook);
    EXPECT_EQ(Assign1Refusal(*workbook), c.message) << c.extra;
    if (*c.message == '\0') continue;
    EXPECT_EQ(Assign1WriteBack(*workbook), c.message);
    EXPECT_EQ(workbook->text(6, 1), "") << c.message;
    EXPECT_EQ(workbook->text(1, 10), "") << c.message;
  }
}

TEST(Assign1, ThePivotCapEndsWithAMessageInJ1) {
  auto workbook = ShippedExample(kExample);
  ASSERT_TRUE(workbook);
  const Assign1Result r = SolveAssign1(ReadAssign1Sheet(*workbook), 2);
  EXPECT_EQ(r.solve.outcome, transport::AssignOutcome::kStepCap);
  ExpectOneMessage(Assign1Texts(r), 1, 10, "2次仍未求出最优解");
}

// Random tables (many ties among them) through the worksheet: the written assignments at 1
// form a permutation whose cost is the written total and the least of all permutations; no
// artificial is written.
TEST(Assign1Property, RandomTablesThroughTheWorksheetReachTheOptimum) {
  std::mt19937 random(5114);
  std::uniform_int_distribution<int> size(1, 7);
  for (int k = 0; k < 200; ++k) {
    const int n = size(random);
    const transport_optima::Matrix cost =
        transport_optima::RandomCosts(random, n, n, k % 4 == 0 ? 3 : 30);
    std::vector<sheet::CellValue> cells{{2, 1, true, static_cast<double>(n), ""}};
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j)
        cells.push_back({3 + i, 1 + j, true, static_cast<double>(cost[i][j]), ""});
    }
    sheet::MemoryWorkbookApp app;
    ASSERT_EQ(app.create("A.XLS", cells), "");
    auto workbook = app.open("A.XLS", sheet::Visibility::kVisible).workbook;
    const std::string what = "table " + std::to_string(k) + " (" + std::to_string(n) + ")";
    ASSERT_EQ(Assign1WriteBack(*workbook), "") << what;
    ASSERT_EQ(workbook->text(2 * n + 2, 1), "最优解:") << what;
    ASSERT_EQ(workbook->text(3 * n + 4, 1), "总成本: ") << what;
    const long long optimum = transport_optima::BruteForceAssignment(cost);
    EXPECT_EQ(workbook->number(3 * n + 4, 2), static_cast<double>(optimum)) << what;
    std::set<int> persons, tasks;
    long long sum = 0;
    for (int row = 2 * n + 3; row <= 3 * n + 2; ++row) {
      for (const int column : {1, 4}) {
        const std::string label = workbook->text(row, column);
        if (label.empty()) continue;
        int i = 0, j = 0;
        ASSERT_EQ(std::sscanf(label.c_str(), "X(%d-%d)=", &i, &j), 2) << what << " " << label;
        ASSERT_TRUE(i >= 1 && i <= n && j >= 1 && j <= n) << what << ": an artificial " << label;
        const std::string value = workbook->text(row, column + 1);
        ASSERT_TRUE(value == " 0" || value == " 1") << what << ": " << value;
        if (value != " 1") continue;
        persons.insert(i);
        tasks.insert(j);
        sum += cost[i - 1][j - 1];
      }
    }
    EXPECT_EQ(static_cast<int>(persons.size()), n) << what;
    EXPECT_EQ(static_cast<int>(tasks.size()), n) << what;
    EXPECT_EQ(sum, optimum) << what;
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace spreadsheet
