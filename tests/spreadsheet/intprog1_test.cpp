// INTPROG1 on the in-memory workbook: the worked examples as the cells they write (the
// shipped example as a golden of the written cells), the layout of the result blocks for
// m = 3 and m = 4 and after cuts, the message cells, the mends (the standard dual ratio, a
// message when no column can enter, limits named by cell before any solve, the N0 message
// moved out of the data block, earlier results cleared, the user's data and notes never
// touched, pivot caps) and a solve that never saves the workbook.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/report.h"
#include "edition_test_support.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/intprog1_cells.h"
#include "spreadsheet/intprog1_edition.h"
#include "support/slot_test_support.h"

namespace spreadsheet {
namespace {

using sheet_test::SheetFrom;
using sheet_test::ShippedExample;
using Cells = std::vector<std::pair<std::string, std::string>>;  // "A6", "最优解:"

// The texts a write-back wrote, in writing order, and its red line.
struct WriteBack {
  Cells written;
  std::string red;
};

// Runs the write-back through a recording of its writes (as report-dump prints them).
WriteBack SolveSheet(sheet::Workbook& workbook) {
  const core::ResultsOutput out = IntprogWrittenCells(workbook);
  WriteBack result;
  for (const std::string& line : slot_test::RedLines(out.screen)) result.red += line;
  const std::string text = core::ReportToText(out.screen);
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    start = end == std::string::npos ? text.size() : end + 1;
    const size_t gap = line.find("  ");
    if (line.empty() || line == result.red || gap == std::string::npos) continue;
    result.written.emplace_back(line.substr(0, gap), line.substr(gap + 2));
  }
  return result;
}

WriteBack RunSheet(const std::string& description) {
  auto workbook = SheetFrom(description);
  EXPECT_TRUE(workbook);
  return SolveSheet(*workbook);
}

std::map<std::string, std::string> ByCell(const Cells& cells) {
  std::map<std::string, std::string> map;
  for (const auto& [cell, text] : cells) map[cell] = text;
  return map;
}

// ---- The worked examples ----

// Maximise x1 + x2 with 2x1 + 2x2 + x3 = 3: the linear optimum x1 = 1.5, one cut, x1 = 1.
TEST(Intprog1, TheWorkedExampleWritesItsCells) {
  const WriteBack w = RunSheet("A2: 3 | 1 | 2\nA3: 1 | 1 | 0\nA4: 2 | 2 | 1 | 3\n");
  EXPECT_EQ(w.red, "");
  // clang-format off
  const Cells expected = {
      {"A6", "最优解:"},
      {"A7", "X(1)="}, {"B7", " 1.5"},
      {"A8", "函数值:"}, {"B8", " 1.5"},
      {"A9", "** 整数解 *"}, {"B9", "**********"}, {"C9", "**********"}, {"D9", "**********"},
      {"E9", "**********"}, {"F9", "**********"},
      {"A10", "X(1)="}, {"B10", " 1"},
      {"A11", "目标函数值:"}, {"B11", " 1"},
      {"A12", "注:请把结果"}, {"B12", "与 约束条件"}, {"C12", "验证！"},
  };
  // clang-format on
  EXPECT_EQ(w.written, expected);
}

// The shipped example: maximise 3x1 + 2x2 with 2x1 + 3x2 <= 14, 4x1 + 2x2 <= 18.
TEST(Intprog1, TheShippedExampleWritesItsGolden) {
  auto workbook = ShippedExample("intprog1/data/INTPROG0.txt");
  ASSERT_TRUE(workbook);
  slot_test::ExpectGolden("intprog1_worked_example",
                          slot_test::DumpText(IntprogWrittenCells(*workbook)));
  // The integer optimum x1 = 4, x2 = 1 with 14, after the linear optimum 14.75.
  auto again = ShippedExample("intprog1/data/INTPROG0.txt");
  const std::map<std::string, std::string> cells = ByCell(SolveSheet(*again).written);
  EXPECT_EQ(cells.at("B9"), " 14.75");
  EXPECT_EQ(cells.at("A11"), "** 整数解 *");
  EXPECT_EQ(cells.at("E12"), " 4");
  EXPECT_EQ(cells.at("B16"), " 14");
}

// m = 3 and m = 4 with a whole linear optimum (no cut): every block in the rows that follow
// from m. Each row i has x_i plus its own slack x_{m+i} = i + 1.
std::string UnitRows(int m) {
  const int n = 2 * m;
  std::string sheet =
      "A2: " + std::to_string(n) + " | " + std::to_string(m) + " | " + std::to_string(m) + "\nA3:";
  for (int j = 1; j <= n; ++j) sheet += j <= m ? " 1 |" : " 0 |";
  sheet += "\n";
  for (int i = 1; i <= m; ++i) {
    sheet += "A" + std::to_string(3 + i) + ":";
    for (int j = 1; j <= n; ++j) sheet += j == i || j == m + i ? " 1 |" : " 0 |";
    sheet += " " + std::to_string(i + 1) + "\n";
  }
  return sheet;
}

// Maximise 8x1 + 8x2 with x1 + 5x2 <= 16, 4x2 <= 8, 7x1 + 7x2 <= 22, 4x1 + x2 <= 29: three
// cuts, so the tableau has r = 7 rows at the end and the integer block four pair rows.
const char* const kThreeCuts =
    "A2: 6 | 4 | 2\nA3: 8 | 8 | 0 | 0 | 0 | 0\nA4: 1 | 5 | 1 | 0 | 0 | 0 | 16\n"
    "A5: 0 | 4 | 0 | 1 | 0 | 0 | 8\nA6: 7 | 7 | 0 | 0 | 1 | 0 | 22\nA7: 4 | 1 | 0 | 0 | 0 | 1 | 29\n";

TEST(Intprog1, BlockRowsFollowFromTheNumberOfEquations) {
  struct Case {
    std::string name;
    std::string sheet;
    std::vector<std::pair<std::string, std::string>> cells;
    std::vector<std::string> empty;
  };
  // clang-format off
  const Case cases[] = {
      {"m = 3, no cut", UnitRows(3),
       {{"A8", "最优解:"}, {"A9", "X(1)="}, {"D9", "X(2)="}, {"A10", "X(3)="}, {"B10", " 4"},
        {"A11", "函数值:"}, {"B11", " 9"}, {"A12", "** 整数解 *"}, {"A13", "X(1)="},
        {"E13", " 3"}, {"A14", "X(3)="}, {"A15", "目标函数值:"}, {"A16", "注:请把结果"}},
       {"D10", "A17"}},
      {"m = 4, no cut", UnitRows(4),
       {{"A9", "最优解:"}, {"A10", "X(1)="}, {"D11", "X(4)="}, {"A12", "函数值:"},
        {"B12", " 14"}, {"A14", "** 整数解 *"}, {"A15", "X(1)="}, {"E16", " 5"},
        {"A17", "目标函数值:"}, {"B17", " 14"}, {"A18", "注:请把结果"}},
       {"A13", "B13", "A19"}},
      {"m = 4, three cuts", kThreeCuts,
       {{"A9", "最优解:"}, {"A12", "函数值:"}, {"A14", "** 整数解 *"}, {"F14", "**********"},
        {"A19", "目标函数值:"}, {"B19", " 24"}, {"A20", "注:请把结果"}, {"C20", "验证！"}},
       {"A13", "A21"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const WriteBack w = RunSheet(c.sheet);
    EXPECT_EQ(w.red, "") << c.name;
    const std::map<std::string, std::string> cells = ByCell(w.written);
    for (const auto& [cell, text] : c.cells) {
      EXPECT_EQ(cells.count(cell) ? cells.at(cell) : "(empty)", text) << c.name << " " << cell;
    }
    for (const std::string& cell : c.empty)
      EXPECT_EQ(cells.count(cell), 0u) << c.name << " " << cell;
  }
  // Only decision variables in the integer block; every listed value whole.
  for (const auto& [cell, text] : SolveSheet(*SheetFrom(kThreeCuts)).written) {
    const int row = std::stoi(cell.substr(1));
    if (row < 15 || row > 18) continue;
    if (cell[0] == 'A' || cell[0] == 'D') {
      EXPECT_TRUE(text == "X(1)=" || text == "X(2)=") << cell << " " << text;
    } else {
      EXPECT_EQ(text.find('.'), std::string::npos) << cell << " " << text;
    }
  }
}

// ---- Message cells ----

TEST(Intprog1, AnUnboundedProgrammeWritesOnlyG1) {
  const WriteBack w = RunSheet("A2: 2 | 1 | 1\nA3: 1 | 0\nA4: 1 | -1 | 1\n");
  EXPECT_EQ(w.written, (Cells{{"G1", "解无界!-1"}}));
  EXPECT_EQ(w.red, "解无界!! 请检查原始数据.");
}

TEST(Intprog1, NZeroBelowOneWritesOnlyItsMessageCells) {
  for (const char* n0 : {"0", "-1", "", "abc", "0.5"}) {
    const WriteBack w =
        RunSheet(std::string("A2: 3 | 1 | \"") + n0 + "\"\nA3: 1 | 1 | 0\nA4: 2 | 2 | 1 | 3\n");
    EXPECT_EQ(w.written, (Cells{{"I19", "********"}, {"J19", "原始变量"}, {"K19", "个数有误"}}))
        << n0;
    EXPECT_EQ(w.red, std::string("原始变量个数不能小于1（单元格C2“") + n0 + "”）");
  }
}

// I19 inside the data block (n >= 8, m >= 16) would overwrite a coefficient: the message
// moves to row m+5, below the data.
TEST(Intprog1, TheNZeroMessageMovesOutOfTheDataBlock) {
  std::string sheet = "A2: 8 | 16 | 0\nA3: 1\n";
  for (int i = 1; i <= 16; ++i) {
    sheet += "A" + std::to_string(3 + i) + ": 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 9\n";
  }
  auto workbook = SheetFrom(sheet);
  const WriteBack w = SolveSheet(*workbook);
  EXPECT_EQ(w.written, (Cells{{"I21", "********"}, {"J21", "原始变量"}, {"K21", "个数有误"}}));
  EXPECT_EQ(workbook->text(19, 9), "9");  // the right-hand side of equation 16
  // One column fewer: I19 lies right of the data and keeps its place.
  EXPECT_EQ(IntprogN0Cells(7, 16).front(), (SheetText{19, 9, "********"}));
  EXPECT_EQ(IntprogN0Cells(8, 15).front(), (SheetText{19, 9, "********"}));
}

TEST(Intprog1, RowsThatCannotHoldWriteNoFeasiblePoint) {
  const WriteBack w = RunSheet("A2: 2 | 2 | 2\nA3: 1 | 1\nA4: 1 | 1 | 1\nA5: 1 | 1 | 3\n");
  EXPECT_EQ(w.written, (Cells{{"A7", "无可行解!"}}));
  EXPECT_EQ(w.red, "线性规划无可行解!! 约束方程不能同时满足，请检查原始数据。");
}

// After 20 cuts: E2 and U2 (the cell of single index 277 on a 256-column sheet), the linear
// block staying; a pivot cap ends with its own message where the integer block would start.
TEST(Intprog1, CutLimitAndPivotCapsWriteTheirMessages) {
  IntprogProblem problem;
  problem.n = 3;
  problem.m = 1;
  problem.n0 = 2;
  ip::CuttingPlaneResult result;
  result.linear.rows = {{}, {1, 1.5, 1}};
  result.linearObjective = 1.5f;
  result.outcome = ip::CutOutcome::kCutLimit;
  std::vector<SheetText> cells = IntprogResultCells(problem, result);
  ASSERT_EQ(cells.size(), 7u);
  EXPECT_EQ(cells[0], (SheetText{6, 1, "最优解:"}));
  EXPECT_EQ(cells[4], (SheetText{8, 2, " 1.5"}));
  EXPECT_EQ(cells[5], (SheetText{2, 5, "求整数解遇到困难!"}));
  EXPECT_EQ(cells[6], (SheetText{2, 21, "求整数解遇到困难!"}));
  EXPECT_EQ(IntprogEndMessage(result),
            "求整数解遇到困难,请查看约束条件对整数解的影响,或试用分支法求解。");

  result.outcome = ip::CutOutcome::kStepCap;
  result.cap = ip::CapStage::kDualSteps;
  cells = IntprogResultCells(problem, result);
  EXPECT_EQ(cells.back(), (SheetText{9, 1, "计算中止!"}));
  EXPECT_EQ(IntprogEndMessage(result), "对偶单纯形法迭代超过1000次仍未结束，计算中止！");

  result.linear = {};
  result.cap = ip::CapStage::kSimplex;
  EXPECT_EQ(IntprogResultCells(problem, result), (std::vector<SheetText>{{6, 1, "计算中止!"}}));
  EXPECT_EQ(IntprogEndMessage(result), "单纯形法迭代超过1000次仍未结束，计算中止！");
}

// ---- Mends ----

// Maximise 3x1 + x2 with 6x1 + 5x2 <= 15. A dual step that took the column with the most
// negative cut coefficient, whatever its check-row entry, ended at x2 = 3 with 3; the
// standard dual ratio keeps the tableau optimal and finds x1 = 2 with 6.
TEST(Intprog1Mend, TheStandardDualRatioFindsTheOptimum) {
  const WriteBack w = RunSheet("A2: 3 | 1 | 2\nA3: 3 | 1 | 0\nA4: 6 | 5 | 1 | 15\n");
  EXPECT_EQ(w.red, "");
  const std::map<std::string, std::string> cells = ByCell(w.written);
  EXPECT_EQ(cells.at("B7"), " 2.5");
  EXPECT_EQ(cells.at("B8"), " 7.5");
  EXPECT_EQ(cells.at("A10"), "X(1)=");
  EXPECT_EQ(cells.at("B10"), " 2");
  EXPECT_EQ(cells.at("A12"), "目标函数值:");
  EXPECT_EQ(cells.at("B12"), " 6");
}

// 2x1 + 2x2 = 3 has no whole solution: the cut row finds no column to enter. The run said
// nothing; now the sheet and the start screen say so.
TEST(Intprog1Mend, NoEnteringColumnIsAMessage) {
  const WriteBack w = RunSheet("A2: 2 | 1 | 2\nA3: 1 | 1\nA4: 2 | 2 | 3\n");
  const std::map<std::string, std::string> cells = ByCell(w.written);
  EXPECT_EQ(cells.at("A6"), "最优解:");
  EXPECT_EQ(cells.at("A9"), "无整数解!");
  EXPECT_EQ(cells.count("A11"), 0u);
  EXPECT_EQ(w.red, "无整数解!! 割平面后的对偶单纯形法找不到进基变量，请检查约束条件。");
}

// The cut entries stay in double precision. Rounded to single precision, as the method
// states, the shipped example would take 3 cuts instead of 5 (its objective row one higher),
// but on these sheets the rounded cuts drift: the first loses its optimum 6 (it ends at 4), the
// second ends with a false "无整数解!" instead of its optimum 3.
struct DriftCase {
  const char* name;
  const char* sheet;
  int objectiveRow;  // "目标函数值:" in A, the value in B
  const char* objective;
};

void PrintTo(const DriftCase& c, std::ostream* os) { *os << c.name; }

class Intprog1CutPrecision : public testing::TestWithParam<DriftCase> {};

TEST_P(Intprog1CutPrecision, ManyCutsStillReachTheOptimum) {
  const WriteBack w = RunSheet(GetParam().sheet);
  EXPECT_EQ(w.red, "");
  const std::map<std::string, std::string> cells = ByCell(w.written);
  const std::string row = std::to_string(GetParam().objectiveRow);
  ASSERT_EQ(cells.count("A" + row), 1u);
  EXPECT_EQ(cells.at("A" + row), "目标函数值:");
  EXPECT_EQ(cells.at("B" + row), GetParam().objective);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Drift, Intprog1CutPrecision,
    testing::Values(
        // max 4x1 + 3x3; x1 + 4x2 + x3 <= 14, 5x1 + 4x2 - 3x3 <= 5, 3x1 - 2x2 + 4x3 <= 5
        DriftCase{"ThreeRows",
                  "A2: 6 | 3 | 3\nA3: 4 | 0 | 3 | 0 | 0 | 0\nA4: 1 | 4 | 1 | 1 | 0 | 0 | 14\n"
                  "A5: 5 | 4 | -3 | 0 | 1 | 0 | 5\nA6: 3 | -2 | 4 | 0 | 0 | 1 | 5\n",
                  23, " 6"},
        // max -x1 + 3x2 + 3x3 - 2x4 - s1; 4x1 + x2 + 3x3 + x4 + s1 = 14,
        // -3x1 + 4x2 + 4x3 - 2x4 = 5
        DriftCase{"CostlySlack",
                  "A2: 5 | 2 | 4\nA3: -1 | 3 | 3 | -2 | -1\nA4: 4 | 1 | 3 | 1 | 1 | 14\n"
                  "A5: -3 | 4 | 4 | -2 | 0 | 5\n",
                  17, " 3"}),
    [](const testing::TestParamInfo<DriftCase>& info) { return std::string(info.param.name); });
// clang-format on

// Every limit is checked before the solve: a red line naming the cell, nothing written.
TEST(Intprog1Mend, LimitsNameTheCellAndWriteNothing) {
  struct Case {
    const char* sheet;
    const char* red;
  };
  // clang-format off
  const Case cases[] = {
      {"A2: 0 | 1 | 1",        "变量数n 必须是 1 到 228 的整数（单元格A2“0”）"},
      {"A2: 229 | 1 | 1",      "变量数n 必须是 1 到 228 的整数（单元格A2“229”）"},
      {"A2: 2.5 | 1 | 1",      "变量数n 必须是 1 到 228 的整数（单元格A2“2.5”）"},
      {"A2: | 1 | 1",          "变量数n 未填写（单元格A2“”）"},
      {"A2: 3 | 80 | 1",       "方程数m 必须是 1 到 79 的整数（单元格B2“80”）"},
      {"A2: 3 | abc | 1",      "方程数m 必须是 1 到 79 的整数（单元格B2“abc”）"},
      {"A2: 100 | 60 | 1",     "变量个数与方程个数超出程序的范围：要求 n+m 不超过 229 且 n+m(n+1) 不超过 4000（单元格A2“100”）（单元格B2“60”）"},
      {"A2: 160 | 70 | 1",     "变量个数与方程个数超出程序的范围：要求 n+m 不超过 229 且 n+m(n+1) 不超过 4000（单元格A2“160”）（单元格B2“70”）"},
      {"A2: 3 | 1 | 2.5",      "原始变量数N0 必须是 1 到 3 的整数（单元格C2“2.5”）"},
      {"A2: 3 | 1 | 4",        "原始变量数N0 必须是 1 到 3 的整数（单元格C2“4”）"},
      {"A2: 3 | 1 | 2x",       "原始变量数N0 必须是 1 到 3 的整数（单元格C2“2x”）"},
      {"A2: 3 | 1 | 2\nB3: 1E16",        "第2个目标函数系数必须是 -1E15 到 1E15 之间的数（单元格B3“1E+16”）"},
      {"A2: 3 | 1 | 2\nA4: 2 | 5x | 1 | 3", "第1个约束方程第2列必须是 -1E15 到 1E15 之间的数（单元格B4“5x”）"},
      {"A2: 3 | 2 | 2\nD5: 1,5",          "第2个约束方程第4列必须是 -1E15 到 1E15 之间的数（单元格D5“1,5”）"},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto workbook = SheetFrom(std::string(c.sheet) + "\nA30: 备注\n");
    const WriteBack w = SolveSheet(*workbook);
    EXPECT_EQ(w.red, c.red) << c.sheet;
    EXPECT_TRUE(w.written.empty()) << c.sheet;
  }
  // The largest tables within the limits solve.
  EXPECT_EQ(RunSheet("A2: 228 | 1 | 1\nA3: 1\nA4: 1 | | | | 5\n").red, "");
  EXPECT_EQ(RunSheet("A2: 49 | 79 | 1\nA3: 1\nA4: 1 | | | | 5\n").red, "");
}

// A second solve clears what the first one wrote and writes its own results, exactly as on
// a fresh sheet; the user's data and notes beside and below stay as they are.
TEST(Intprog1Mend, EarlierResultsAreClearedAndTheUsersCellsKept) {
  const std::string notes = "E1: 我的例题\nH8: 备注 | 12\nA40: 说明\nB40: 7\n";
  auto workbook = SheetFrom("A2: 3 | 1 | 2\nA3: 1 | 1 | 0\nA4: 2 | 2 | 1 | 3\n" + notes);
  SolveSheet(*workbook);
  ASSERT_EQ(workbook->text(11, 1), "目标函数值:");
  // The user turns it into the problem with m = 3 (rows 4..6, columns A..G) and solves again.
  const std::string second = UnitRows(3);
  const sheet::SheetDescription d = sheet::ParseSheetDescription(second);
  for (const sheet::CellValue& cell : d.cells) {
    workbook->write(cell.row, cell.column, sheet::CellValueText(cell));
  }
  const WriteBack w = SolveSheet(*workbook);
  EXPECT_EQ(w.red, "");
  auto fresh = SheetFrom(second + notes);
  SolveSheet(*fresh);
  const sheet::CellBlock now = workbook->read(1, 1, 60, 24);
  const sheet::CellBlock clean = fresh->read(1, 1, 60, 24);
  for (int r = 1; r <= 60; ++r) {
    for (int c = 1; c <= 24; ++c) {
      EXPECT_EQ(now.text(r, c), clean.text(r, c)) << sheet::CellName(r, c);
    }
  }
  EXPECT_EQ(workbook->text(1, 5), "我的例题");
  EXPECT_EQ(workbook->text(8, 9), "12");
  EXPECT_EQ(workbook->text(40, 2), "7");
}

// The cells that ClearEarlierIntprog empties on the sheet, row by row.
std::vector<std::string> ClearedCells(const std::string& sheet, int n, int m) {
  auto workbook = SheetFrom(sheet);
  const int rows = IntprogLastResultRow();
  const sheet::CellBlock before = workbook->read(1, 1, rows, 24);
  ClearEarlierIntprog(*workbook, n, m);
  const sheet::CellBlock after = workbook->read(1, 1, rows, 24);
  std::vector<std::string> cleared;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= 24; ++c) {
      if (after.text(r, c) != before.text(r, c)) {
        EXPECT_EQ(after.text(r, c), "") << sheet::CellName(r, c);
        cleared.push_back(sheet::CellName(r, c));
      }
    }
  }
  return cleared;
}

TEST(Intprog1Mend, EarlierResultCellsAreOnlyTheEditionsOwn) {
  // Beside the edition's texts, the user's: a label with letters, a heading without its colon,
  // notes that only start like the edition's texts, a number after a plain note.
  const std::string sheet =
      "A2: 4 | 1 | 2\nA3: 1 | 1 | 0 | 0\nA4: 2 | 2 | 1 | 0 | 3\n"
      "G1: 解无界!-1\nE2: 求整数解遇到困难!\nU2: 求整数解遇到困难!\nI19: ******** | 原始变量 | 个数有误\n"
      "A8: X(12)= | 3.5 | | X(2)= | 7\nA9: 函数值: | 1\nA10: X(a)= | 5\nA11: 最优解 | 6\n"
      "H12: 目标函数值: | 4 | 8\nA13: 计算中止!\nA14: 注:请把结果写在这里 | 5\n"
      "C15: 最优解:以后再看\nE16: X(1-2)=\n";
  EXPECT_EQ(ClearedCells(sheet, 4, 1),
            (std::vector<std::string>{"G1", "E2", "U2", "A8", "B8", "D8", "E8", "A9", "B9", "H12",
                                      "I12", "A13", "I19", "J19", "K19"}));
  // With m = 6 the data block reaches row 9: a label there is the user's (a cell that reads
  // as no number), and so is the number beside it.
  EXPECT_EQ(ClearedCells(sheet, 4, 6).size(), 9u);
}

// Reading and writing back never saves: the stored workbook keeps its cells.
TEST(Intprog1Mend, ASolveNeverSavesTheWorkbook) {
  sheet::MemoryWorkbookApp app;
  ASSERT_EQ(
      app.create(
          "INTPROG0.XLS",
          sheet::ParseSheetDescription("A2: 3 | 1 | 2\nA3: 1 | 1 | 0\nA4: 2 | 2 | 1 | 3\n").cells),
      "");
  {
    sheet::OpenedWorkbook opened = app.open("INTPROG0.XLS", sheet::Visibility::kHidden);
    ASSERT_TRUE(opened.workbook);
    EXPECT_EQ(IntprogWriteBack(*opened.workbook), "");
    EXPECT_EQ(opened.workbook->text(6, 1), "最优解:");
  }
  sheet::OpenedWorkbook again = app.open("INTPROG0.XLS", sheet::Visibility::kHidden);
  ASSERT_TRUE(again.workbook);
  EXPECT_EQ(again.workbook->text(6, 1), "");
  EXPECT_EQ(again.workbook->text(4, 4), "3");
}

TEST(Intprog1, TheEditionPageWritesBack) {
  const std::optional<WorkbookResultsPage> page = sheet_test::PageOf("INTPROG1");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->stem, "INTPROG");
  EXPECT_EQ(page->writeBack, &IntprogWriteBack);
  auto workbook = ShippedExample("intprog1/data/INTPROG0.txt");
  EXPECT_EQ(slot_test::DumpText(page->compute(*workbook)),
            slot_test::DumpText(WrittenCellsReport(&IntprogWriteBack,
                                                   *ShippedExample("intprog1/data/INTPROG0.txt"))));
}

}  // namespace
}  // namespace spreadsheet
