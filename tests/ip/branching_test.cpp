// INTPROG0 Form5, sequential branching by elimination: the worked examples (numbers and
// golden reports), the branching patterns, and one test per mend of the plain method.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "ip/branching_method.h"
#include "ip/branching_report.h"
#include "ip/equality_grid_examples.h"
#include "ip/equality_grid_input.h"
#include "ip/equality_grid_results.h"
#include "ip_test_support.h"

namespace ip {

namespace {

using ip_test::DumpText;
using ip_test::ExpectGolden;
using ip_test::SlotFolder;

BranchingResult Solve(const EqualityGridInput& input) {
  return SolveSequentialBranching(MakeEqualityGridProblem(input));
}

std::string ScreenText(const EqualityGridInput& input) {
  const EqualityGridProblem problem = MakeEqualityGridProblem(input);
  core::Report screen;
  WriteBranchingReport(problem, SolveSequentialBranching(problem), screen);
  return core::ReportToText(screen);
}

std::vector<std::pair<int, double>> Printed(const BranchingResult& r) {
  std::vector<std::pair<int, double>> x;
  for (int k = 1; k <= r.n0; ++k) {
    if (r.records[k].label > 0) x.emplace_back(r.records[k].label, r.records[k].value);
  }
  return x;
}

// ---- Worked examples ----

class BranchingExampleTest : public ::testing::TestWithParam<EqualityGridExample> {};

TEST_P(BranchingExampleTest, SolvesToTheExpectedAnswer) {
  const EqualityGridExample& e = GetParam();
  const BranchingResult r = Solve(e.input);
  ASSERT_EQ(r.outcome, e.branchOutcome);
  if (e.branchOutcome != BranchOutcome::kFound) return;
  EXPECT_FLOAT_EQ(r.objective, e.branchObjective);
  EXPECT_EQ(Printed(r), e.branchX);
  EXPECT_TRUE(AllRowsHold(r.check));
}

TEST_P(BranchingExampleTest, ReportMatchesGolden) {
  const EqualityGridExample& e = GetParam();
  SlotFolder folder;
  const core::ResultsOutput output = IntprogForm5Results(folder.Write(e.input));
  EXPECT_FALSE(output.printer.has_value());
  EXPECT_TRUE(core::TextsInColor(output.screen, core::kRed).empty());
  ExpectGolden(std::string("form5_") + e.name, DumpText(output));
}

INSTANTIATE_TEST_SUITE_P(Examples, BranchingExampleTest,
                         ::testing::ValuesIn(EqualityGridExamples()),
                         [](const auto& info) { return info.param.name; });

TEST(BranchingReport, TwoRowsPrintsTheWorkedExampleLines) {
  const std::string text = ScreenText(EqualityGridExamples()[0].input);
  EXPECT_NE(text.find("    原始数据:N= 4 M= 2 N0=2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    X(2)= 1.25                  X(1)= 3.25\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    目标函数最大值: So= 12.25\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    X(1)= 3       X(2)= 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    目标函数值: S= 11\n"), std::string::npos) << text;
}

TEST(BranchingReport, TwoRowsScoresPatternTwoAsNotCounting) {
  const BranchingResult r = Solve(EqualityGridExamples()[0].input);
  ASSERT_EQ(r.patterns, 2);
  const BranchLeaf* down = LeafOfPattern(r, 1);
  const BranchLeaf* up = LeafOfPattern(r, 2);
  ASSERT_TRUE(down && up);
  EXPECT_TRUE(down->counts);
  EXPECT_FLOAT_EQ(down->score, 11.0f);
  EXPECT_FALSE(up->counts);  // x1 = 4: the bounds of x2 cross
  EXPECT_EQ(r.chosenPattern, 1);
}

// The linear block lists every basic column, the slack x5 too.
TEST(BranchingReport, LinearBlockListsSlackColumns) {
  const std::string text = ScreenText(EqualityGridExamples()[5].input);
  EXPECT_NE(text.find("X(5)= 1"), std::string::npos) << text;
  EXPECT_NE(text.find("X(3)= 5"), std::string::npos) << text;
  EXPECT_NE(text.find("    目标函数最大值: So= 15\n"), std::string::npos) << text;
}

// Five rows x_i + s_i = i: five records, four to a line.
TEST(BranchingReport, FourRecordsToALine) {
  std::vector<std::string> objective(10, "0");
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= 5; ++i) {
    objective[i - 1] = "1";
    std::vector<std::string> row(11, "0");
    row[i - 1] = "1";
    row[4 + i] = "1";
    row[10] = std::to_string(i);
    rows.push_back(row);
  }
  const EqualityGridInput input = MakeEqualityGridInput("五行", "5", objective, rows);
  const BranchingResult r = Solve(input);
  ASSERT_EQ(r.outcome, BranchOutcome::kFound);
  EXPECT_FLOAT_EQ(r.objective, 15.0f);
  const std::string text = ScreenText(input);
  EXPECT_NE(text.find("    X(1)= 1       X(2)= 2       X(3)= 3       X(4)= 4\n    X(5)= 5\n"),
            std::string::npos)
      << text;
}

TEST(BranchingPatterns, DigitsAreTheBitsOfThePatternNumber) {
  EXPECT_EQ(PatternCount(7), 64);
  EXPECT_EQ(PatternCount(14), 8192);
  for (int pass = 1; pass <= 13; ++pass) {
    EXPECT_EQ(PatternDigit(1, pass), 0) << pass;
    EXPECT_EQ(PatternDigit(33, pass), pass == 6 ? 1 : 0) << pass;
    EXPECT_EQ(PatternDigit(8192, pass), 1) << pass;
  }
  EXPECT_EQ(PatternDigit(2, 1), 1);
  EXPECT_EQ(PatternDigit(3, 1), 0);
  EXPECT_EQ(PatternDigit(3, 2), 1);
}

// ---- Mends of the plain method, one test each ----

// 2x1 + 2x2 <= 5: the pattern that ends at x1 = 3, x2 = 1 (S = 4) breaks the row, so it
// scores nothing.
TEST(BranchingMend, PatternCountsOnlyWhenItsPointSatisfiesEveryRow) {
  const BranchingResult r = Solve(EqualityGridExamples()[1].input);
  ASSERT_EQ(r.outcome, BranchOutcome::kFound);
  const BranchLeaf* up = LeafOfPattern(r, 2);
  ASSERT_NE(up, nullptr);
  EXPECT_FALSE(up->counts);
  EXPECT_EQ(r.chosenPattern, 1);
  EXPECT_FLOAT_EQ(r.objective, 2.0f);
  EXPECT_FLOAT_EQ(r.values[3], 1.0f);  // the slack completes the row: 2*2 + 0 + 1 = 5
}

// Each pattern is worked from the problem as read: a pattern that ends without a point
// does not stop the later ones (no mode cell stays set across patterns).
// Maximise 2x1 + 2x3, 4x1 + 3x2 + 5x3 <= 9, 2x1 + 4x2 + x3 >= 5: pattern 1 ends without a
// point, pattern 2 finds the optimum 2.
TEST(BranchingMend, EveryPatternIsScoredFromTheProblemAsRead) {
  const EqualityGridInput input =
      MakeEqualityGridInput("重置", "3", {"2", "0", "2", "0", "0"},
                            {{"4", "3", "5", "1", "0", "9"}, {"2", "4", "1", "0", "-1", "5"}});
  const BranchingResult r = Solve(input);
  ASSERT_EQ(r.outcome, BranchOutcome::kFound);
  const BranchLeaf* first = LeafOfPattern(r, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->counts);
  EXPECT_GT(r.chosenPattern, 1);
  EXPECT_FLOAT_EQ(r.objective, 2.0f);
  EXPECT_TRUE(AllRowsHold(r.check));
}

// 2x1 + 2x2 = 3 has no whole solution: pattern 1 (X(1)=1, X(2)=0) must not be printed as one.
TEST(BranchingMend, NoFeasiblePatternIsSaidInRed) {
  const EqualityGridInput input =
      MakeEqualityGridInput("无整数解", "2", {"1", "1"}, {{"2", "2", "3"}});
  const BranchingResult r = Solve(input);
  EXPECT_EQ(r.outcome, BranchOutcome::kNoneFound);
  SlotFolder folder;
  const core::ResultsOutput output = IntprogForm5Results(folder.Write(input));
  EXPECT_EQ(ip_test::Join(core::TextsInColor(output.screen, core::kRed)),
            "    分支消元法没有找到满足全部约束条件的整数解！\n");
  const std::string text = core::ReportToText(output.screen);
  EXPECT_NE(text.find("线型规划最优解"), std::string::npos) << text;
  EXPECT_EQ(text.find("分支消元法的优化整数解"), std::string::npos) << text;
  ExpectGolden("form5_none_found", DumpText(output));
}

// One decision variable: both roundings are tried with the same test, rather than
// fixing x1 and then taking a slack column for the "last variable".
TEST(BranchingMend, OneDecisionVariableRoundsDownAndUp) {
  // Maximise x1, 2x1 + x2 = 5: rounding down (x1 = 2) holds, rounding up does not.
  const BranchingResult down =
      Solve(MakeEqualityGridInput("下取整", "1", {"1", "0"}, {{"2", "1", "5"}}));
  ASSERT_EQ(down.outcome, BranchOutcome::kFound);
  EXPECT_EQ(down.patterns, 2);
  EXPECT_EQ(Printed(down), (std::vector<std::pair<int, double>>{{1, 2}}));
  EXPECT_EQ(down.chosenPattern, 1);
  // Maximise -x1, 2x1 - x2 = 3 (x1 >= 1.5): only rounding up holds.
  const BranchingResult up =
      Solve(MakeEqualityGridInput("上取整", "1", {"-1", "0"}, {{"2", "-1", "3"}}));
  ASSERT_EQ(up.outcome, BranchOutcome::kFound);
  EXPECT_EQ(Printed(up), (std::vector<std::pair<int, double>>{{1, 2}}));
  EXPECT_EQ(up.chosenPattern, 2);
  EXPECT_FLOAT_EQ(up.objective, -2.0f);
  EXPECT_FALSE(LeafOfPattern(up, 1)->counts);
}

TEST(BranchingMend, ConstraintCheckStandsUnderTheResult) {
  const std::string text = ScreenText(EqualityGridExamples()[0].input);
  const size_t result = text.find("    目标函数值: S= 11\n");
  const size_t check = text.find("    约束条件检查： 4  2\n");
  ASSERT_NE(result, std::string::npos) << text;
  ASSERT_NE(check, std::string::npos) << text;
  EXPECT_LT(result, check);
  EXPECT_NE(text.find("     1   2.00  2.00  1.00  0.00    9.0  右端项:9.0\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("     2   3.00  1.00  0.00  1.00    11.0  右端项:11.0\n"), std::string::npos)
      << text;
}

TEST(BranchingMend, UnboundedIsPrintedOnce) {
  const std::string text = ScreenText(EqualityGridExamples()[3].input);
  const size_t first = text.find("解无界!! 请检查原始数据.");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("解无界!! 请检查原始数据.", first + 1), std::string::npos) << text;
}

TEST(BranchingMend, ContradictoryRowsAreReportedAsNoFeasibleSolution) {
  const EqualityGridInput input =
      MakeEqualityGridInput("矛盾", "2", {"1", "1"}, {{"1", "1", "1"}, {"1", "1", "3"}});
  EXPECT_EQ(Solve(input).outcome, BranchOutcome::kInfeasible);
  EXPECT_NE(ScreenText(input).find("线性规划无可行解"), std::string::npos);
}

TEST(BranchingMend, CappedBranchesAreNamedInRed) {
  const EqualityGridProblem problem = MakeEqualityGridProblem(EqualityGridExamples()[0].input);
  BranchingResult r = SolveSequentialBranching(problem);
  r.someBranchCapped = true;
  core::Report screen;
  WriteBranchingReport(problem, r, screen);
  EXPECT_EQ(ip_test::Join(core::TextsInColor(screen, core::kRed)),
            "    部分分支的单纯形法迭代超过1000次，这些分支未计入。\n");
}

}  // namespace
}  // namespace ip
