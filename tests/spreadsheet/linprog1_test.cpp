// LINPROG1: the example workbook solved by both algorithms through the in-memory workbook
// (numbers and the golden report), the sheet read into sA with its 50-column stride and the
// relation codes, the limits named by cell, and the sound endings: "算法2" stopping short,
// a failed check that ends the report, the integer phase's source row and dual steps, the
// two-sided whole-number test, the pivot cap and an all-zero objective.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/report.h"
#include "edition_test_support.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/linprog1_edition.h"
#include "support/slot_test_support.h"

namespace spreadsheet {
namespace {

using ip::IntegerEnd;
using ip::LinearEnd;
using sheet_test::SheetFrom;
using sheet_test::ShippedExample;

constexpr LinprogAlgorithm kBoth[] = {LinprogAlgorithm::kOne, LinprogAlgorithm::kTwo};

Linprog1Result Solve(const std::string& description, LinprogAlgorithm algorithm) {
  auto workbook = SheetFrom(description);
  return SolveLinprog1(ReadLinprogSheet(*workbook), algorithm);
}

std::string ReportOf(const Linprog1Result& r) {
  core::Report report;
  WriteLinprog1Report(r, report);
  return core::ReportToText(report);
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::vector<double> Values(const std::vector<ip::ListedValue>& listed, int n) {
  std::vector<double> x(static_cast<size_t>(n) + 1, 0.0);
  for (const ip::ListedValue& v : listed) x.at(static_cast<size_t>(v.column)) = v.value;
  return x;
}

TEST(Linprog1, TheExampleWorkbookIsReadIntoTheBuffer) {
  auto workbook = ShippedExample("linprog1/data/LINPROG0.txt");
  ASSERT_TRUE(workbook);
  const LinprogSheet s = ReadLinprogSheet(*workbook);
  EXPECT_EQ(s.n, 3);
  EXPECT_EQ(s.m, 3);
  EXPECT_EQ(s.sA[0], "生产计划例题");
  EXPECT_EQ(s.sA[2], "-5");        // c_2, B3
  EXPECT_EQ(s.sA[50 + 2], "3");    // constraint 1, x_2 (B4)
  EXPECT_EQ(s.sA[50 + 4], "<");    // D4 holds "X"
  EXPECT_EQ(s.sA[100 + 5], "10");  // constraint 2's right-hand side (E5)
  EXPECT_EQ(s.sA[150 + 3], "4");   // constraint 3, x_3 (C6)
  EXPECT_FALSE(CheckLinprogSheet(s));
}

TEST(Linprog1, BothAlgorithmsSolveTheExample) {
  for (LinprogAlgorithm algorithm : kBoth) {
    auto workbook = ShippedExample("linprog1/data/LINPROG0.txt");
    const Linprog1Result r = SolveLinprog1(ReadLinprogSheet(*workbook), algorithm);
    ASSERT_FALSE(r.fault);
    ASSERT_EQ(r.solve.linearEnd, LinearEnd::kOptimal);
    const std::vector<double> lp = Values(r.solve.linearListed, 3);
    EXPECT_NEAR(lp[1], 89.0 / 41, 1e-12);
    EXPECT_NEAR(lp[2], 50.0 / 41, 1e-12);
    EXPECT_NEAR(lp[3], 62.0 / 41, 1e-12);
    EXPECT_NEAR(r.solve.linearObjective, -765.0 / 41, 1e-12);
    ASSERT_EQ(r.solve.integerEnd, IntegerEnd::kFound);
    EXPECT_EQ(Values(r.solve.listed, 3), (std::vector<double>{0, 1, 2, 1}));
    EXPECT_EQ(r.solve.objective, -17);
    // The first cut comes from the row with the largest fraction: x_3 = 1.512 (row 2).
    ASSERT_FALSE(r.solve.cuts.empty());
    EXPECT_EQ(r.solve.cuts[0].sourceLabel, 3);
  }
}

TEST(Linprog1, TheExampleReportsOfBothButtons) {
  const std::optional<WorkbookResultsPage> page = sheet_test::PageOf("LINPROG1");
  ASSERT_TRUE(page);
  auto workbook = ShippedExample("linprog1/data/LINPROG0.txt");
  slot_test::ExpectGolden("linprog1_worked_example", slot_test::DumpText(page->compute(*workbook)));
}

// The echo prints columns 1..n+4 of every row, the codes X, E and D as the relations they
// stand for; a constraint's line ends with its number.
TEST(Linprog1, TheEchoShowsFourCellsBeyondTheCoefficients) {
  const std::string text =
      ReportOf(Solve("A2: 2 | 2 | 回显\nA3: 1 | 1\nA4: 1 | 2 | D | 4 | 注 | 9\nA5: 3 | 1 | E | 6\n",
                     LinprogAlgorithm::kOne));
  EXPECT_TRUE(Has(text, "   原始数据：   n= 2    m= 2   目标回显\n"));
  // (the text form drops the blanks that end a line)
  EXPECT_TRUE(Has(text, "回显\n   1   1\n"));
  EXPECT_TRUE(Has(text, "\n   1   2   >   4   注   9 1\n"));
  EXPECT_TRUE(Has(text, "\n   3   1   =   6       2\n"));
}

// Each declared limit, and the relation codes' own check, against letters, blanks, the edges
// of its range and beyond: one red line naming the cell by its address, nothing solved.
TEST(Linprog1, LimitsAreRedLinesNamingTheCell) {
  struct Case {
    const char* sheet;
    const char* cell;  // empty: solved
    std::string message;
  };
  // clang-format off
  const Case cases[] = {
      {"A2: 49 | 1\n",                                      "A2", "变量个数必须是 1 到 48 的整数（单元格A2“49”）"},
      {"A2: 0 | 1\n",                                       "A2", "变量个数必须是 1 到 48 的整数（单元格A2“0”）"},
      {"A2: abc | 1\n",                                     "A2", "变量个数必须是 1 到 48 的整数（单元格A2“abc”）"},
      {"A2: 2 | 36\n",                                      "B2", "约束条件个数必须是 1 到 35 的整数（单元格B2“36”）"},
      {"A2: 2\n",                                           "B2", "约束条件个数未填写（单元格B2“”）"},
      {"A2: 1.5 | 1\nA3: 1 | 2\nA4: 1 | 1 | < | 1\n",        "",   ""},  // 1.5 reads 2
      {"A2: 2 | 1\nA3: 1 | 2x\nA4: 1 | 1 | < | 1\n",         "B3", "第2个目标函数系数必须是 -1E15 到 1E15 之间的数（单元格B3“2x”）"},
      {"A2: 2 | 1\nA3: 1 | 2\nA4: 1 | 1 | < | 1E400\n",      "D4", "第1个约束条件的右端常数必须是 -1E15 到 1E15 之间的数（单元格D4“1E400”）"},
      {"A2: 2 | 1\nA3: 1 | 2\nA4: 1 | 1E16 | < | 1\n",       "B4", "第1个约束条件的第2个系数必须是 -1E15 到 1E15 之间的数（单元格B4“1E+16”）"},
      {"A2: 2 | 1\nA3: 1 | 2\nA4: 1 | -1E15 | < | \n",       "",   ""},
      {"A2: 2 | 2\nA3: 1 | 2\nA4: 1 | 1 | < | 1\nA5: 1 | 1 | x | 1\n", "C5", "第2个约束条件的符号只能是 <、=、>（或 X、E、D）（单元格C5“x”）"},
      {"A2: 2 | 1\nA3: 1 | 2\nA4: 1 | 1 |  | 1\n",          "C4", "第1个约束条件的符号只能是 <、=、>（或 X、E、D）（单元格C4“”）"},
      {"A2: 1 | 1\nA3: 1\nA4: 1 | ≤ | 1\n",                  "B4", "第1个约束条件的符号只能是 <、=、>（或 X、E、D）（单元格B4“≤”）"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    const Linprog1Result r = Solve(c.sheet, LinprogAlgorithm::kOne);
    ASSERT_EQ(r.fault.has_value(), !c.message.empty());
    if (!r.fault) continue;
    EXPECT_EQ(sheet::CellName(r.fault->row, r.fault->column), c.cell);
    core::Report report;
    WriteLinprog1Report(r, report);
    EXPECT_EQ(slot_test::RedLines(report), std::vector<std::string>{c.message});
    EXPECT_FALSE(Has(core::ReportToText(report), "原始数据"));
  }
}

// n = 48 and m = 35 are read in full: the last right-hand side stands in column 50 of row 38.
TEST(Linprog1, TheLargestSheetIsReadInFull) {
  std::string sheet = "A2: 48 | 35 | 最大\nA3:";
  for (int j = 1; j <= 48; ++j) sheet += " -1 |";
  sheet.pop_back();
  sheet += "\n";
  for (int i = 1; i <= 35; ++i) {
    sheet += "A" + std::to_string(3 + i) + ":";
    for (int j = 1; j <= 48; ++j) sheet += j == i || j == i + 13 ? " 1 |" : " 0 |";
    sheet += " < | " + std::to_string(i) + "\n";
  }
  const Linprog1Result r = Solve(sheet, LinprogAlgorithm::kOne);
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.sheet.sA[static_cast<size_t>(LinprogBufferIndex(38, 50))], "35");
  EXPECT_EQ(r.solve.model.rhs[35], 35);
  EXPECT_EQ(r.solve.linearEnd, LinearEnd::kOptimal);
}

// "算法2" lets only the decision variables enter: where a slack or surplus column would still
// improve, it says that it stops short and never heads the values as the optimum; "算法1"
// solves the same sheet.
TEST(Linprog1, AlgorithmTwoSaysWhenItStopsShort) {
  const char* sheet =
      "A2: 2 | 5 | 多约束\nA3: -5 | -8\nA4: 1 | 1 | < | 6\nA5: 5 | 9 | X | 45\n"
      "A6: 1 | 0 | < | 5\nA7: 0 | 1 | < | 6\nA8: 1 | 2 | D | 2\n";
  const Linprog1Result two = Solve(sheet, LinprogAlgorithm::kTwo);
  EXPECT_EQ(two.solve.linearEnd, LinearEnd::kStoppedShort);
  EXPECT_GT(two.solve.shortColumn, 2);
  EXPECT_EQ(two.solve.integerEnd, IntegerEnd::kNotRun);
  const std::string text = ReportOf(two);
  EXPECT_TRUE(Has(text, "只让决策变量进基的迭代在此停止"));
  EXPECT_FALSE(Has(text, "最优解："));
  slot_test::ExpectGolden("linprog1_stops_short", text);

  const Linprog1Result one = Solve(sheet, LinprogAlgorithm::kOne);
  ASSERT_EQ(one.solve.linearEnd, LinearEnd::kOptimal);
  EXPECT_NEAR(one.solve.linearObjective, -41.25, 1e-9);
  ASSERT_EQ(one.solve.integerEnd, IntegerEnd::kFound);
  EXPECT_EQ(Values(one.solve.listed, 2), (std::vector<double>{0, 0, 5}));
}

// An unbounded programme is never an optimum: "算法1" finds the ray; "算法2", whose ray
// runs through a surplus column, stops short.
TEST(Linprog1, AnUnboundedProgrammeIsNoOptimum) {
  const char* sheet = "A2: 2 | 2\nA3: -1 | -1\nA4: 1 | -1 | < | 2\nA5: 1 | 0 | > | 1\n";
  const Linprog1Result one = Solve(sheet, LinprogAlgorithm::kOne);
  EXPECT_EQ(one.solve.linearEnd, LinearEnd::kUnbounded);
  EXPECT_TRUE(Has(ReportOf(one), "无解！！！！！\n无解！！！！\n"));
  const Linprog1Result two = Solve(sheet, LinprogAlgorithm::kTwo);
  EXPECT_TRUE(two.solve.linearEnd == LinearEnd::kUnbounded ||
              two.solve.linearEnd == LinearEnd::kStoppedShort)
      << static_cast<int>(two.solve.linearEnd);
  for (const Linprog1Result* r : {&one, &two}) EXPECT_FALSE(Has(ReportOf(*r), "最优解："));
}

// Values that break a row of the sheet end the report with the red line and a note; the
// integer phase does not run on them, also when they are fractional.
TEST(Linprog1, AFailedCheckEndsTheReport) {
  const Linprog1Result r =
      Solve("A2: 2 | 2 | 矛盾\nA3: -1 | -1\nA4: 1 | 1 | < | 1.5\nA5: 2 | 2 | > | 7\n",
            LinprogAlgorithm::kOne);
  ASSERT_EQ(r.solve.linearEnd, LinearEnd::kCheckFailed);
  EXPECT_EQ(r.solve.linearCheckRow, 2);
  EXPECT_EQ(r.solve.integerEnd, IntegerEnd::kNotRun);
  core::Report report;
  WriteLinprog1Report(r, report);
  const std::string text = core::ReportToText(report);
  EXPECT_FALSE(Has(text, "整数最优解"));
  EXPECT_FALSE(Has(text, "最优解："));
  EXPECT_TRUE(Has(text, "上面的解不符合约束条件，不再求整数解。"));
  // Red: the tableaux' separators and the items of the broken row's line, whose message is
  // the one of a ">" row (three blanks at its end).
  const std::vector<std::string> red = slot_test::RedLines(report);
  EXPECT_NE(std::find(red.begin(), red.end(), "无法求解！可调整数据屏幕中的大M，再试算一次。   "),
            red.end());
  EXPECT_TRUE(Has(text, "无法求解！可调整数据屏幕中的大M，再试算一次。    2 : 3 NO>  7\n"));
  slot_test::ExpectGolden("linprog1_check_fails", text);
}

// The whole-number test of the linear optimum is two-sided (within 0.0001 of a whole number
// either way); a value outside that band starts the cuts.
TEST(Linprog1, TheWholeNumberTestIsTwoSided) {
  struct Case {
    const char* rhs;
    bool whole;
  };
  const Case cases[] = {
      {"2.99999", true}, {"2.0000001", true}, {"3.00009", true}, {"2.9998", false}, {"2.5", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rhs);
    const Linprog1Result r = Solve(std::string("A2: 1 | 1\nA3: -1\nA4: 1 | E | ") + c.rhs + "\n",
                                   LinprogAlgorithm::kOne);
    ASSERT_EQ(r.solve.linearEnd, LinearEnd::kOptimal);
    EXPECT_EQ(r.solve.integerEnd == IntegerEnd::kLinearWhole, c.whole);
    EXPECT_EQ(Has(ReportOf(r), " 线性规划解已经是整数解!!"), c.whole);
    // x = 2.5 and x = 2.9998 are fixed by the equation: no whole point, and no
    // non-whole point is called one.
    if (!c.whole) {
      EXPECT_EQ(r.solve.integerEnd, IntegerEnd::kNoIntegerSolution);
      EXPECT_FALSE(Has(ReportOf(r), "整数最优解"));
    }
  }
}

// The integer phase repairs every cut with dual steps until no right-hand side is negative:
// the point it reports is whole, non-negative and satisfies every row.
TEST(Linprog1, TheIntegerOptimumIsAWholeFeasiblePoint) {
  const Linprog1Result r =
      Solve("A2: 2 | 3\nA3: -1 | -1\nA4: 2 | 2 | < | 7\nA5: 3 | -2 | < | 4\nA6: -1 | 3 | < | 6\n",
            LinprogAlgorithm::kOne);
  ASSERT_EQ(r.solve.integerEnd, IntegerEnd::kFound);
  const core::Tableau& t = r.solve.final;
  for (int i = 1; i <= t.rows(); ++i) EXPECT_GE(t.a(i, t.rhsColumn()), 0.0) << "row " << i;
  for (const ip::CutIteration& it : r.solve.cuts) EXPECT_GE(it.dualSteps, 1);
  const std::vector<double> x = Values(r.solve.listed, 2);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_GE(x[j], 0);
    EXPECT_EQ(x[j], std::floor(x[j]));
  }
  EXPECT_LE(2 * x[1] + 2 * x[2], 7);
  EXPECT_LE(3 * x[1] - 2 * x[2], 4);
  EXPECT_LE(-x[1] + 3 * x[2], 6);
  EXPECT_EQ(r.solve.objective, -3);  // x1 + x2 <= 3.5: three at best
}

// A cut needs whole slack values: a row that no factor up to 1000 makes whole leaves the
// integer phase out with a red line that names it, after the linear optimum.
TEST(Linprog1, ARowWithoutWholeMultipleHasNoCuts) {
  const Linprog1Result r =
      Solve("A2: 1 | 1\nA3: -1\nA4: 1 | < | 2.0001234\n", LinprogAlgorithm::kOne);
  ASSERT_EQ(r.solve.linearEnd, LinearEnd::kOptimal);
  EXPECT_EQ(r.solve.integerEnd, IntegerEnd::kRowNotWhole);
  const std::string text = ReportOf(r);
  EXPECT_TRUE(Has(text, "最优解："));
  EXPECT_TRUE(Has(text, "第1个约束条件的系数和右端常数"));
}

// 100 pivots without an optimum (the Klee-Minty cube of seven variables) say so.
TEST(Linprog1, AHundredPivotsWithoutOptimumSaySo) {
  const int n = 7;
  std::string sheet = "A2: 7 | 7 | KM\nA3:";
  for (int j = 1; j <= n; ++j) sheet += " " + std::to_string(-(1 << (n - j))) + " |";
  sheet.pop_back();
  sheet += "\n";
  for (int i = 1; i <= n; ++i) {
    sheet += "A" + std::to_string(3 + i) + ":";
    for (int j = 1; j <= n; ++j) {
      sheet += " " + std::to_string(j < i ? 1 << (i - j + 1) : j == i ? 1 : 0) + " |";
    }
    sheet += " < | " + std::to_string(static_cast<long long>(std::pow(5, i))) + "\n";
  }
  const Linprog1Result r = Solve(sheet, LinprogAlgorithm::kOne);
  EXPECT_EQ(r.solve.linearEnd, LinearEnd::kStepCap);
  EXPECT_EQ(r.solve.pivots, 100);
  core::Report report;
  WriteLinprog1Report(r, report);
  const std::vector<std::string> red = slot_test::RedLines(report);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0], "##### 单纯形法迭代计算 100 次，未求出最优解！");
}

// An all-zero objective still has a penalty on the artificial columns: the solve finds a
// feasible point.
TEST(Linprog1, AnAllZeroObjectiveStillSolves) {
  for (LinprogAlgorithm algorithm : kBoth) {
    const Linprog1Result r =
        Solve("A2: 2 | 2\nA3: 0 | 0\nA4: 1 | 1 | > | 2\nA5: 1 | -1 | E | 1\n", algorithm);
    ASSERT_EQ(r.solve.linearEnd, LinearEnd::kOptimal);
    const std::vector<double> x = Values(r.solve.linearListed, 2);
    EXPECT_GE(x[1] + x[2], 2 - 1e-9);
    EXPECT_NEAR(x[1] - x[2], 1, 1e-9);
    EXPECT_EQ(r.solve.linearObjective, 0);
  }
}

}  // namespace
}  // namespace spreadsheet
