// INTPROG0's equality-grid solvers against brute force on small random integer programmes: 2 to 4
// decision variables, 1 to 3 rows of small whole coefficients (<=, >= and = rows, turned
// into equations with the user's slack columns as the equality grid wants them), typed as
// whole numbers and again in tenths (the same points, decimal sums).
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

// A whole number's text divided by 10, as a decimal: "-3" gives "-0.3", "12" gives "1.2".
std::string Tenths(const std::string& whole) {
  const bool negative = whole.front() == '-';
  std::string digits = whole.substr(negative ? 1 : 0);
  if (digits == "0") return digits;
  digits.insert(0, digits.size() < 2 ? 2 - digits.size() : 0, '0');
  digits.insert(digits.size() - 1, ".");
  if (digits.back() == '0') digits.erase(digits.size() - 2);  // "1.0" -> "1"
  return (negative ? "-" : "") + digits;
}

// The equality grid's form of the equality columns; with `tenths`, every row (its slack column
// too) divided by 10, which keeps its points and makes its sums decimal (0.1 x 3 = 0.3).
EqualityGridInput ToInput(const SmallProgramme& p, bool tenths) {
  EqualityTexts texts = EqualityColumns(p);
  if (tenths) {
    for (std::vector<std::string>& row : texts.rows) {
      for (std::string& text : row) text = Tenths(text);
    }
  }
  return MakeEqualityGridInput("随机", std::to_string(p.n0), texts.objective, texts.rows);
}

// The rows as typed: whole numbers, or the same rows in tenths.
class EqualityGridProperty : public testing::TestWithParam<bool> {};

// IP_CASES and IP_SEED widen a run by hand; the suite runs 400 cases of fixed seeds.
const int kCases = std::getenv("IP_CASES") ? std::atoi(std::getenv("IP_CASES")) : 400;
const unsigned kSeedShift = std::getenv("IP_SEED") ? std::atoi(std::getenv("IP_SEED")) : 0;

TEST_P(EqualityGridProperty, CuttingPlanesListOnlyFeasibleOptimalSolutions) {
  std::mt19937 rng(20240611 + kSeedShift);
  int listed = 0, gaveUp = 0, noPoint = 0;
  for (int t = 0; t < kCases; ++t) {
    const SmallProgramme p = Random(rng);
    const Optimum brute = BruteForce(p);
    const EqualityGridProblem problem = MakeEqualityGridProblem(ToInput(p, GetParam()));
    const CuttingPlaneResult r = SolveCuttingPlanes(ToEqualityProblem(problem), problem.n0);
    SCOPED_TRACE("case " + std::to_string(t) + "\n" + Describe(p));
    // The rows in tenths hold the same points: the same end (of equal optima, the rounding
    // may list another).
    if (GetParam()) {
      const EqualityGridProblem whole = MakeEqualityGridProblem(ToInput(p, false));
      EXPECT_EQ(r.outcome, SolveCuttingPlanes(ToEqualityProblem(whole), whole.n0).outcome);
    }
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

TEST_P(EqualityGridProperty, BranchingListsOnlyFeasibleSolutionsOrSaysNoneWasFound) {
  std::mt19937 rng(20240612 + kSeedShift);
  int found = 0, foundOptimal = 0, none = 0, noneThoughFeasible = 0;
  for (int t = 0; t < kCases; ++t) {
    const SmallProgramme p = Random(rng);
    const Optimum brute = BruteForce(p);
    const EqualityGridProblem problem = MakeEqualityGridProblem(ToInput(p, GetParam()));
    const BranchingResult r = SolveSequentialBranching(problem);
    SCOPED_TRACE("case " + std::to_string(t) + "\n" + Describe(p));
    // The rows in tenths hold the same points: the same end at the same point.
    if (GetParam()) {
      const BranchingResult w =
          SolveSequentialBranching(MakeEqualityGridProblem(ToInput(p, false)));
      EXPECT_EQ(r.outcome, w.outcome);
      EXPECT_EQ(r.values, w.values);
    }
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

INSTANTIATE_TEST_SUITE_P(Rows, EqualityGridProperty, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Tenths" : "Whole";
                         });

}  // namespace
}  // namespace ip
