// The equality grid's two solvers on rows with decimal coefficients whose whole-number point
// meets them exactly in decimal (0.1 × 3 + 0.2 × 0 = 0.3) though not in binary: both find the
// point, and the slack columns that complete the rows take the decimal remainders, not the
// binary noise (0.3 − 0.1 × 3 is 0, not −5.6E−17 or 4.4E−16); the rows the branching passes
// on after fixing a column hold the decimal remainders too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ip/branching_method.h"
#include "ip/cutting_plane_method.h"
#include "ip/equality_grid_examples.h"
#include "ip/equality_grid_input.h"

namespace ip {
namespace {

struct DecimalCase {
  std::string name;
  std::string n0;
  std::vector<std::string> objective;          // maximised
  std::vector<std::vector<std::string>> rows;  // coefficients, then the right-hand side
  std::vector<float> cutPoint;                 // [0..n-1]: the cutting planes' optimum
  std::vector<float> branchPoint;              // the branching's point (empty: the same)
};
void PrintTo(const DecimalCase& c, std::ostream* os) { *os << c.name; }

std::vector<float> Point(const std::vector<float>& values) {
  return values.empty() ? values : std::vector<float>(values.begin() + 1, values.end());
}

class DecimalRowsTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalRowsTest, BothSolversFindThePointTheDecimalsMeet) {
  const DecimalCase& c = GetParam();
  const EqualityGridInput input = MakeEqualityGridInput("t", c.n0, c.objective, c.rows);
  ASSERT_FALSE(CheckEqualityGridLimits(input, EqualityGridScreen::kCuttingPlanes));
  const EqualityGridProblem problem = MakeEqualityGridProblem(input);

  const CuttingPlaneResult cut = SolveCuttingPlanes(ToEqualityProblem(problem), problem.n0);
  EXPECT_TRUE(cut.outcome == CutOutcome::kLinearWhole || cut.outcome == CutOutcome::kCutWhole)
      << "cutting planes end " << static_cast<int>(cut.outcome);
  EXPECT_EQ(Point(cut.values), c.cutPoint);

  const BranchingResult branch = SolveSequentialBranching(problem);
  EXPECT_EQ(branch.outcome, BranchOutcome::kFound);
  EXPECT_EQ(Point(branch.values), c.branchPoint.empty() ? c.cutPoint : c.branchPoint);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, DecimalRowsTest,
    testing::Values(
        DecimalCase{"LinearOptimumWhole", "2", {"1", "1"}, {{"0.1", "0.2", "0.3"}}, {3, 0}},
        DecimalCase{"AfterACut", "2", {"0", "1"}, {{"0.1", "0.2", "0.3"}}, {1, 1}},
        DecimalCase{"LargerDecimals", "2", {"-1", "-1"}, {{"1.1", "2.2", "3.3"}}, {1, 1}},
        DecimalCase{"SlackTakesNothing", "2", {"1", "1", "0"}, {{"0.1", "0.2", "1", "0.7"}}, {7, 0, 0}},
        DecimalCase{"SlackOfASecondRow", "2", {"1", "1", "0"},
                    {{"0.1", "0.2", "0", "0.3"}, {"0.7", "0", "1", "2.1"}}, {3, 0, 0}},
        // The branching fixes x1 = 6 and takes 6 x 2.1 off 12.6 for the rows of its next pass.
        DecimalCase{"BranchingFixesAColumn", "3", {"2", "2", "-1", "0"},
                    {{"2.6", "2.3", "0.1", "1", "17.4"}, {"2.1", "0.9", "1.5", "0", "12.6"}},
                    {4, 3, 1, 0}, {6, 0, 0, 1.8f}}),
    [](const testing::TestParamInfo<DecimalCase>& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace ip
