// INTPROG0's equality-grid solvers against brute force on small random integer programmes: 2 to 4
// decision variables, 1 to 3 rows of small whole coefficients (<=, >= and = rows, turned
// into equations with the user's slack columns as the equality grid wants them).
//   Form4: a listed integer solution is whole, satisfies every row and is optimal; "no
//          feasible solution" and "no solution" only when brute force finds no point.
//   Form5: a listed solution is whole and satisfies every row, and its S is its objective;
//          when brute force finds no point the report says none was found.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ip/branching_method.h"
#include "ip/cutting_plane_method.h"
#include "ip/equality_grid_examples.h"
#include "ip/equality_grid_input.h"
#include "random_integer_programmes.h"

namespace ip {
namespace {

using namespace ip_random;

// The equality grid's form of the equality columns.
EqualityGridInput ToInput(const SmallProgramme& p) {
  const EqualityTexts texts = EqualityColumns(p);
  return MakeEqualityGridInput("随机", std::to_string(p.n0), texts.objective, texts.rows);
}

// IP_CASES and IP_SEED widen a run by hand; the suite runs 400 cases of fixed seeds.
const int kCases = std::getenv("IP_CASES") ? std::atoi(std::getenv("IP_CASES")) : 400;
const unsigned kSeedShift = std::getenv("IP_SEED") ? std::atoi(std::getenv("IP_SEED")) : 0;

TEST(EqualityGridProperty, CuttingPlanesListOnlyFeasibleOptimalSolutions) {
  std::mt19937 rng(20240611 + kSeedShift);
  int listed = 0, gaveUp = 0, noPoint = 0;
  for (int t = 0; t < kCases; ++t) {
    const SmallProgramme p = Random(rng);
    const Optimum brute = BruteForce(p);
    const EqualityGridProblem problem = MakeEqualityGridProblem(ToInput(p));
    const CuttingPlaneResult r = SolveCuttingPlanes(ToEqualityProblem(problem), problem.n0);
    SCOPED_TRACE("case " + std::to_string(t) + "\n" + Describe(p));
    switch (r.outcome) {
      case CutOutcome::kLinearWhole:
      case CutOutcome::kCutWhole: {
        ++listed;
        const std::optional<std::vector<int>> x = WholeDecisions(r.values, p.n0);
        ASSERT_TRUE(x.has_value()) << "listed values are not whole";
        const std::optional<long long> value = Objective(p, *x);
        ASSERT_TRUE(value.has_value()) << "listed point breaks a row";
        ASSERT_TRUE(brute.feasible);
        EXPECT_EQ(*value, brute.value) << "not optimal";
        const float f = r.outcome == CutOutcome::kCutWhole ? r.integerObjective : r.linearObjective;
        EXPECT_NEAR(f, static_cast<double>(brute.value), 0.001);
        EXPECT_TRUE(AllRowsHold(r.check));
        break;
      }
      case CutOutcome::kInfeasible:
      case CutOutcome::kNoEnteringColumn:
        ++noPoint;
        EXPECT_FALSE(brute.feasible) << "a point exists, value " << brute.value;
        break;
      case CutOutcome::kCutLimit:
      case CutOutcome::kStepCap:
        ++gaveUp;
        break;
      case CutOutcome::kUnbounded:
        ADD_FAILURE() << "row 1 bounds every variable";
        break;
    }
  }
  std::cout << "Form4: " << listed << " listed, " << noPoint << " without a point, " << gaveUp
            << " gave up, of " << kCases << "\n";
  // The cut limit is a teaching limit, not a fault; it must stay the exception.
  EXPECT_LE(gaveUp, kCases / 10);
}

TEST(EqualityGridProperty, BranchingListsOnlyFeasibleSolutionsOrSaysNoneWasFound) {
  std::mt19937 rng(20240612 + kSeedShift);
  int found = 0, foundOptimal = 0, none = 0, noneThoughFeasible = 0;
  for (int t = 0; t < kCases; ++t) {
    const SmallProgramme p = Random(rng);
    const Optimum brute = BruteForce(p);
    const EqualityGridProblem problem = MakeEqualityGridProblem(ToInput(p));
    const BranchingResult r = SolveSequentialBranching(problem);
    SCOPED_TRACE("case " + std::to_string(t) + "\n" + Describe(p));
    switch (r.outcome) {
      case BranchOutcome::kFound: {
        ++found;
        const std::optional<std::vector<int>> x = WholeDecisions(r.values, p.n0);
        ASSERT_TRUE(x.has_value()) << "listed values are not whole";
        const std::optional<long long> value = Objective(p, *x);
        ASSERT_TRUE(value.has_value()) << "listed point breaks a row";
        EXPECT_NEAR(r.objective, static_cast<double>(*value), 0.001)
            << "S is not the point's value";
        ASSERT_TRUE(brute.feasible);
        EXPECT_LE(*value, brute.value);
        if (*value == brute.value) ++foundOptimal;
        // The printed records are exactly the point's decision values.
        for (int k = 1; k <= r.n0; ++k) {
          if (r.records[k].label > 0) {
            EXPECT_EQ(r.records[k].value, r.values[r.records[k].label]);
          }
        }
        break;
      }
      case BranchOutcome::kNoneFound:
      case BranchOutcome::kInfeasible:
        ++none;
        if (brute.feasible) ++noneThoughFeasible;
        if (r.outcome == BranchOutcome::kInfeasible) {
          EXPECT_FALSE(brute.feasible);
        }
        break;
      case BranchOutcome::kUnbounded:
      case BranchOutcome::kStepCap:
        ADD_FAILURE() << "the linear programme is bounded and small";
        break;
    }
  }
  std::cout << "Form5: " << found << " found (" << foundOptimal << " optimal), " << none
            << " none found (" << noneThoughFeasible << " of them with a point), of " << kCases
            << "\n";
}

}  // namespace
}  // namespace ip
