// INTPROG0 Form4, cutting planes on the equality grid: the worked examples (numbers and golden
// reports), the printer copy, and one test per mend of the plain method.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "ip/cutting_plane_method.h"
#include "ip/cutting_plane_report.h"
#include "ip/equality_grid_examples.h"
#include "ip/equality_grid_input.h"
#include "ip/equality_grid_report.h"
#include "ip/equality_grid_results.h"
#include "ip_test_support.h"

namespace ip {

namespace {

using ip_test::DumpText;
using ip_test::ExpectGolden;
using ip_test::ListedX;
using ip_test::SlotFolder;

CuttingPlaneResult Solve(const EqualityGridInput& input, const CuttingPlaneOptions& options = {}) {
  const EqualityGridProblem problem = MakeEqualityGridProblem(input);
  return SolveCuttingPlanes(ToEqualityProblem(problem), problem.n0, options);
}

std::string ScreenText(const EqualityGridInput& input, const CuttingPlaneOptions& options = {}) {
  const EqualityGridProblem problem = MakeEqualityGridProblem(input);
  const CuttingPlaneResult result =
      SolveCuttingPlanes(ToEqualityProblem(problem), problem.n0, options);
  core::Report screen;
  WriteCuttingPlaneReport(problem, result, screen, nullptr);
  return core::ReportToText(screen);
}

void ExpectX(const std::vector<std::pair<int, double>>& actual,
             const std::vector<std::pair<int, double>>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].first, expected[i].first) << "item " << i;
    EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << "item " << i;
  }
}

// ---- Worked examples ----

class CuttingPlaneExampleTest : public ::testing::TestWithParam<EqualityGridExample> {};

TEST_P(CuttingPlaneExampleTest, SolvesToTheExpectedAnswer) {
  const EqualityGridExample& e = GetParam();
  const CuttingPlaneResult r = Solve(e.input);
  ASSERT_EQ(r.outcome, e.cutOutcome);
  if (e.cutOutcome == CutOutcome::kUnbounded) return;
  EXPECT_FLOAT_EQ(r.linearObjective, e.linearObjective);
  ExpectX(ListedX(r.linear, r.n0), e.linearX);
  if (e.cutOutcome != CutOutcome::kCutWhole) return;
  EXPECT_FLOAT_EQ(r.integerObjective, e.cutObjective);
  ExpectX(ListedX(r.integer, r.n0), e.cutX);
  EXPECT_TRUE(AllRowsHold(r.check));
}

TEST_P(CuttingPlaneExampleTest, ReportMatchesGolden) {
  const EqualityGridExample& e = GetParam();
  SlotFolder folder;
  const core::ResultsOutput output = IntprogForm4Results(folder.Write(e.input));
  EXPECT_FALSE(output.printer.has_value());
  ExpectGolden(std::string("form4_") + e.name, DumpText(output));
}

INSTANTIATE_TEST_SUITE_P(Examples, CuttingPlaneExampleTest,
                         ::testing::ValuesIn(EqualityGridExamples()),
                         [](const auto& info) { return info.param.name; });

TEST(CuttingPlaneReport, TwoRowsListsTheWorkedExampleLines) {
  const std::string text = ScreenText(EqualityGridExamples()[0].input);
  // Rows 1 and 2 hold x2 and x1 on one line: the first item reaches past column 14, so the
  // second starts in the zone at column 28.
  EXPECT_NE(text.find("    X(2)= 1.25                  X(1)= 3.25\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    X(2)= 1       X(1)= 3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    目标函数值: F= 12.25\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    目标函数值: 11\n"), std::string::npos) << text;
}

TEST(CuttingPlaneReport, PrinterCopyHoldsEchoLinearAndIntegerBlocks) {
  EqualityGridInput input = EqualityGridExamples()[0].input;
  input.printFlagText = "1";
  SlotFolder folder;
  const core::ResultsOutput output = IntprogForm4Results(folder.Write(input));
  ASSERT_TRUE(output.printer.has_value());
  ExpectGolden("form4_printer_copy", DumpText(output));
}

TEST(CuttingPlaneReport, PrintFlagAtOrBelowOneTenthAsksForNoCopy) {
  for (const char* flag : {"0.1", "0", "", "abc"}) {
    EqualityGridInput input = EqualityGridExamples()[0].input;
    input.printFlagText = flag;
    SlotFolder folder;
    EXPECT_FALSE(IntprogForm4Results(folder.Write(input)).printer.has_value()) << flag;
  }
}

// The echo ends a coefficient line after every twelfth coefficient (the printer copy after
// every tenth), so twelve coefficients leave an empty line on the screen.
TEST(CuttingPlaneReport, TwelveCoefficientsEndTheirEchoLineTwice) {
  std::vector<std::string> objective(12, "1");
  std::vector<std::string> row(13, "1");
  const EqualityGridInput input = MakeEqualityGridInput("t", "2", objective, {row}, "1");
  SlotFolder folder;
  const core::ResultsOutput output = IntprogForm4Results(folder.Write(input));
  const std::string screen = core::ReportToText(output.screen);
  std::string coefficients;
  for (int j = 0; j < 12; ++j) coefficients += "  1";
  EXPECT_NE(screen.find("    目标函数的价值系数:\n" + coefficients + "\n\n    约束矩阵系数:\n"),
            std::string::npos)
      << screen;
  ASSERT_TRUE(output.printer.has_value());
  const std::string printer = core::ReportToText(*output.printer);
  std::string ten;
  for (int j = 0; j < 10; ++j) ten += "       1";
  EXPECT_NE(
      printer.find("    目标函数的价值系数:\n" + ten + "\n       1       1\n\n    约束矩阵系数:\n"),
      std::string::npos)
      << printer;
}

// The spreadsheet edition starts the rounds at once. Its worked example: maximise x1 + x2,
// 2x1 + 2x2 + x3 = 3; one cut brings x3 into the basis with x1 = 1, x3 = 1.
TEST(CuttingPlaneOptionsTest, RoundsWithoutTheWholeCheckOfTheLinearOptimum) {
  CuttingPlaneOptions sheet;
  sheet.wholeCheckBeforeCuts = false;
  const EqualityGridProblem problem = MakeEqualityGridProblem(
      MakeEqualityGridInput("表", "2", {"1", "1", "0"}, {{"2", "2", "1", "3"}}));
  const CuttingPlaneResult r = SolveCuttingPlanes(ToEqualityProblem(problem), 2, sheet);
  ASSERT_EQ(r.outcome, CutOutcome::kCutWhole);
  ExpectX(ListedX(r.linear, 2), {{1, 1.5}});
  EXPECT_EQ(r.cuts, 1);
  ExpectX(ListedX(r.integer, 2), {{1, 1}});
  EXPECT_EQ(r.integer.rows[2].column, 3);  // the slack, not listed
  EXPECT_DOUBLE_EQ(r.integer.rows[2].value, 1);
  EXPECT_NEAR(r.integer.checkLast, 1, 1e-6);
  // A whole linear optimum goes through one round without a cut.
  const EqualityGridProblem whole = MakeEqualityGridProblem(EqualityGridExamples()[2].input);
  const CuttingPlaneResult w = SolveCuttingPlanes(ToEqualityProblem(whole), 2, sheet);
  EXPECT_EQ(w.outcome, CutOutcome::kCutWhole);
  EXPECT_EQ(w.cuts, 0);
}

// ---- Mends of the plain method, one test each ----

// A stop test at 0.04 would accept every decision variable within 0.04 above a whole number.
TEST(CuttingPlaneMend, FractionBelowFourHundredthsStillTakesACut) {
  const CuttingPlaneResult r = Solve(EqualityGridExamples()[4].input);  // 100x1 + x2 = 203
  ASSERT_EQ(r.outcome, CutOutcome::kCutWhole);
  EXPECT_EQ(r.cuts, 1);
  ExpectX(ListedX(r.integer, 1), {{1, 2}});
  EXPECT_FLOAT_EQ(r.values[2], 3.0f);
}

// Cut coefficients held in single precision drift a little with
// every cut. In these problems, found among random ones, the drift cut off the optimum
// (rounded to nearest) or led to a false "无解!" (rounded upwards); in double precision
// both reach their optimum.
struct ManyCutsCase {
  const char* name;
  EqualityGridInput input;
  float optimum;
};

void PrintTo(const ManyCutsCase& c, std::ostream* os) { *os << c.name; }

class CuttingPlaneManyCutsTest : public ::testing::TestWithParam<ManyCutsCase> {};

TEST_P(CuttingPlaneManyCutsTest, ReachesTheOptimum) {
  const CuttingPlaneResult r = Solve(GetParam().input);
  ASSERT_EQ(r.outcome, CutOutcome::kCutWhole);
  EXPECT_GT(r.cuts, 3);
  EXPECT_FLOAT_EQ(r.integerObjective, GetParam().optimum);
  EXPECT_TRUE(AllRowsHold(r.check));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, CuttingPlaneManyCutsTest,
    ::testing::Values(
        // max 4x1 + 3x3; x1 + 4x2 + x3 <= 14, 5x1 + 4x2 - 3x3 <= 5, 3x1 - 2x2 + 4x3 <= 5
        ManyCutsCase{"three_rows",
                     MakeEqualityGridInput("漂移1", "3", {"4", "0", "3", "0", "0", "0"},
                                    {{"1", "4", "1", "1", "0", "0", "14"},
                                     {"5", "4", "-3", "0", "1", "0", "5"},
                                     {"3", "-2", "4", "0", "0", "1", "5"}}),
                     6.0f},
        // max -x1 + 3x2 + 3x3 - 2x4 - s1; 4x1 + x2 + 3x3 + x4 + s1 = 14,
        // -3x1 + 4x2 + 4x3 - 2x4 = 5
        ManyCutsCase{"costly_slack",
                     MakeEqualityGridInput("漂移2", "4", {"-1", "3", "3", "-2", "-1"},
                                    {{"4", "1", "3", "1", "1", "14"},
                                     {"-3", "4", "4", "-2", "0", "5"}}),
                     3.0f}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Testing the cut limit first would give up on a tableau that the last cut had
// made whole.
TEST(CuttingPlaneMend, WholeTableauAfterTheLastAllowedCutIsReported) {
  CuttingPlaneOptions oneCut;
  oneCut.maxCuts = 1;
  const CuttingPlaneResult r = Solve(EqualityGridExamples()[1].input, oneCut);  // needs one cut
  EXPECT_EQ(r.outcome, CutOutcome::kCutWhole);
  EXPECT_EQ(r.cuts, 1);
}

TEST(CuttingPlaneMend, StillFractionalAfterTheLastCutGivesUp) {
  CuttingPlaneOptions oneCut;
  oneCut.maxCuts = 1;
  const EqualityGridInput input = EqualityGridExamples()[0].input;  // needs more than one cut
  ASSERT_GT(Solve(input).cuts, 1);
  EXPECT_EQ(Solve(input, oneCut).outcome, CutOutcome::kCutLimit);
  const std::string text = ScreenText(input, oneCut);
  EXPECT_NE(text.find("求整数解遇到困难"), std::string::npos) << text;
  EXPECT_EQ(text.find("用割平面法求出的整数解"), std::string::npos) << text;
}

// Rows that cannot all hold: an artificial left in the basis must not let the
// other variables be listed as a solution.
TEST(CuttingPlaneMend, ContradictoryRowsAreReportedAsNoFeasibleSolution) {
  const EqualityGridInput input =
      MakeEqualityGridInput("矛盾", "2", {"1", "1"}, {{"1", "1", "1"}, {"1", "1", "3"}});
  EXPECT_EQ(Solve(input).outcome, CutOutcome::kInfeasible);
  SlotFolder folder;
  const core::ResultsOutput output = IntprogForm4Results(folder.Write(input));
  EXPECT_EQ(ip_test::Join(core::TextsInColor(output.screen, core::kRed)),
            "   线性规划无可行解!! 约束方程不能同时满足，请检查原始数据。\n");
  EXPECT_EQ(core::ReportToText(output.screen).find("线性规划最优解"), std::string::npos);
}

// x1 + x2 >= 2 entered as -x1 - x2 + x3 = -2: a plain ratio test would take the row's
// negative ratio; here the row is turned round and the minimum is found.
TEST(CuttingPlaneMend, NegativeRightHandSideRowIsSolvedSoundly) {
  const EqualityGridInput input =
      MakeEqualityGridInput("负右端", "2", {"-1", "-2", "0"}, {{"-1", "-1", "1", "-2"}});
  const CuttingPlaneResult r = Solve(input);
  ASSERT_EQ(r.outcome, CutOutcome::kLinearWhole);
  EXPECT_FLOAT_EQ(r.linearObjective, -2.0f);
  EXPECT_FLOAT_EQ(r.values[1], 2.0f);
  EXPECT_FLOAT_EQ(r.values[2], 0.0f);
}

// The printer copy and the screen print the same objective F: c·x over the entered
// columns in the basis. A sum over every row (F') would differ from it when a slack
// column has a cost.
TEST(CuttingPlaneMend, PrinterCopyPrintsTheScreensObjective) {
  // Maximise 3x1 + 2x2 + x3 (the slack of row 1 has a cost): x1 = 3, x2 = 1, x3 = 1.
  EqualityGridInput input = EqualityGridExamples()[0].input;
  input.boxes[3] = "1";
  input.printFlagText = "1";
  SlotFolder folder;
  const core::ResultsOutput output = IntprogForm4Results(folder.Write(input));
  ASSERT_TRUE(output.printer.has_value());
  const std::string screen = core::ReportToText(output.screen);
  const std::string printer = core::ReportToText(*output.printer);
  const CuttingPlaneResult r = Solve(input);
  ASSERT_EQ(r.outcome, CutOutcome::kCutWhole);
  const std::string line = "    目标函数值:" + core::NumberTextSingle(r.integerObjective) + "\n";
  EXPECT_NE(screen.find(line), std::string::npos) << screen;
  EXPECT_NE(printer.find(line), std::string::npos) << printer;
  // The objective is c·x at the listed point, slack included.
  float cx = 0;
  for (int j = 1; j <= r.n; ++j)
    cx += static_cast<float>(core::ParseNumber(input.boxes[j])) * r.values[j];
  EXPECT_FLOAT_EQ(r.integerObjective, cx);
}

// The check prints each row's coefficients, sum and right-hand side; a failing row is red.
TEST(CuttingPlaneMend, ConstraintCheckPrintsRightHandSidesAndMarksAFailingRowRed) {
  const EqualityGridProblem problem = MakeEqualityGridProblem(EqualityGridExamples()[0].input);
  std::vector<RowCheck> check(3);
  check[1] = RowCheck{9, 9, true};
  check[2] = RowCheck{12, 11, false};
  core::Report report;
  WriteConstraintCheck(problem, check, report);
  const std::string text = core::ReportToText(report);
  EXPECT_NE(text.find("     1   2.00  2.00  1.00  0.00    9.0  右端项:9.0\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("     2   3.00  1.00  0.00  1.00    12.0  右端项:11.0  <== 不满足约束\n"),
            std::string::npos)
      << text;
  const std::string red = ip_test::Join(core::TextsInColor(report, core::kRed));
  EXPECT_NE(red.find("12.0"), std::string::npos) << red;
  EXPECT_EQ(red.find("9.0"), std::string::npos) << red;
}

TEST(CuttingPlaneMend, SimplexStepCapEndsTheReportInRed) {
  CuttingPlaneOptions tight;
  tight.pivotCap = 1;
  const EqualityGridInput input = EqualityGridExamples()[0].input;
  const CuttingPlaneResult r = Solve(input, tight);
  ASSERT_EQ(r.outcome, CutOutcome::kStepCap);
  EXPECT_EQ(r.cap, CapStage::kSimplex);
  core::Report screen;
  WriteCuttingPlaneReport(MakeEqualityGridProblem(input), r, screen, nullptr);
  EXPECT_EQ(ip_test::Join(core::TextsInColor(screen, core::kRed)),
            "   单纯形法迭代超过1000次仍未结束，计算中止！\n");
}

TEST(CuttingPlaneMend, DualStepCapEndsTheReportInRed) {
  CuttingPlaneResult r;
  r.outcome = CutOutcome::kStepCap;
  r.cap = CapStage::kDualSteps;
  const EqualityGridProblem problem = MakeEqualityGridProblem(EqualityGridExamples()[0].input);
  r.n = problem.n;
  r.m = problem.m;
  r.n0 = problem.n0;
  r.linear = Solve(EqualityGridExamples()[0].input).linear;
  core::Report screen;
  WriteCuttingPlaneReport(problem, r, screen, nullptr);
  EXPECT_EQ(ip_test::Join(core::TextsInColor(screen, core::kRed)),
            "   对偶单纯形法迭代超过1000次仍未结束，计算中止！\n");
  EXPECT_NE(core::ReportToText(screen).find("线性规划最优解"), std::string::npos);
}

// A dual step without a column: the cut row proves that no whole-number point exists.
// 2x1 + 2x2 = 3 has no whole solution.
TEST(CuttingPlaneReport, NoWholeSolutionEndsWithTheNoSolutionLine) {
  const EqualityGridInput input =
      MakeEqualityGridInput("无整数解", "2", {"1", "1"}, {{"2", "2", "3"}});
  const CuttingPlaneResult r = Solve(input);
  ASSERT_EQ(r.outcome, CutOutcome::kNoEnteringColumn);
  EXPECT_EQ(r.ij, 1);
  EXPECT_EQ(r.m1, 2);
  EXPECT_EQ(r.m0, 2);
  const std::string text = ScreenText(input);
  EXPECT_NE(text.find("无解!"), std::string::npos) << text;
  EXPECT_NE(text.find("IJ= 1 M1= 2 M0= 2 K="), std::string::npos) << text;
}

}  // namespace
}  // namespace ip
