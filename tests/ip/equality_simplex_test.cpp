// The equality-form big-M simplex of the old integer solvers: start, ratio tests, the
// decision on artificials left in the basis, cuts and dual steps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ip/branching_method.h"
#include "ip/cutting_plane_method.h"
#include "ip/equality_simplex.h"
#include "ip/intprog_old_examples.h"
#include "ip/intprog_old_input.h"

namespace ip {
namespace {

// maximise cost·x subject to rows (each row's last number the right-hand side).
EqualityProblem Problem(std::vector<double> cost, std::vector<std::vector<double>> rows) {
  EqualityProblem p;
  p.n = static_cast<int>(cost.size());
  p.m = static_cast<int>(rows.size());
  p.cost.assign(1, 0.0);
  p.cost.insert(p.cost.end(), cost.begin(), cost.end());
  p.row.assign(1, {});
  for (auto& r : rows) {
    r.insert(r.begin(), 0.0);
    p.row.push_back(r);
  }
  return p;
}

double ValueOf(const EqualityTableau& t, int column) {
  for (int i = 1; i <= t.rows(); ++i) {
    if (t.basis(i) == column) return t.rhs(i);
  }
  return 0;
}

void ExpectCheckRowConsistent(const EqualityTableau& t) {
  for (int j = 1; j <= t.columns() + 1; ++j) {
    double sum = 0;
    for (int i = 1; i <= t.rows(); ++i) sum += t.at(i, 0) * t.at(i, j);
    EXPECT_NEAR(t.at(t.checkRow(), j), sum - t.at(0, j), 1e-6) << "column " << j;
  }
}

TEST(EqualitySimplex, StartsFromTheArtificialBasis) {
  const EqualityTableau t(Problem({3, 2}, {{2, 2, 9}, {3, 1, 11}}), 0);
  EXPECT_EQ(t.columns(), 4);
  EXPECT_EQ(t.basis(1), 3);
  EXPECT_EQ(t.basis(2), 4);
  EXPECT_TRUE(t.isArtificial(3));
  EXPECT_FALSE(t.isArtificial(2));
  EXPECT_EQ(t.at(1, 0), -kBigM);
  EXPECT_EQ(t.at(0, 4), -kBigM);
  EXPECT_EQ(t.rhs(2), 11);
  // Check row: -100000 * (2 + 3) - 3 for column 1.
  EXPECT_DOUBLE_EQ(t.at(3, 1), -500003);
  ExpectCheckRowConsistent(t);
}

TEST(EqualitySimplex, RowWithNegativeRightHandSideIsTurnedRound) {
  const EqualityTableau t(Problem({-1, -2, 0}, {{-1, -1, 1, -2}}), 0);
  EXPECT_EQ(t.rhs(1), 2);
  EXPECT_EQ(t.at(1, 1), 1);
  EXPECT_EQ(t.at(1, 3), -1);
  EXPECT_EQ(t.at(1, 4), 1);  // the artificial keeps +1
}

// Ties in the check row: the lowest column enters (x1 for maximise x1 + x2).
TEST(EqualitySimplex, LowestColumnWinsATie) {
  EqualityTableau t(Problem({1, 1, 0}, {{2, 2, 1, 5}}), 0);
  EXPECT_EQ(t.primalEntering(), 1);
  ASSERT_EQ(t.solveLinear(kPivotCap), SimplexStatus::kOptimal);
  EXPECT_EQ(t.basis(1), 1);
  EXPECT_DOUBLE_EQ(t.rhs(1), 2.5);
}

// A ratio test starting at 99999 would call a larger step "unbounded".
TEST(EqualitySimplex, RatioTestStartsAtInfinity) {
  EqualityTableau t(Problem({1, 0}, {{1, 1, 200000}}), 0);
  ASSERT_EQ(t.solveLinear(kPivotCap), SimplexStatus::kOptimal);
  EXPECT_DOUBLE_EQ(ValueOf(t, 1), 200000);
}

// A row with a negative right-hand side never gives a (negative) ratio b/a.
TEST(EqualitySimplex, LeavingRowHasANonNegativeRightHandSide) {
  EqualityTableau t(Problem({1, 0, 0}, {{1, 1, 0, 2}, {1, 0, 1, 4}}), 0);
  t.at(1, t.rhsColumn()) = -1;
  EXPECT_EQ(t.primalLeaving(1), 2);
  t.at(1, t.rhsColumn()) = 2;
  EXPECT_EQ(t.primalLeaving(1), 1);
}

TEST(EqualitySimplex, NoLeavingRowIsUnbounded) {
  EqualityTableau t(Problem({1, 0, 0}, {{1, -1, 1, 1}}), 0);
  EXPECT_EQ(t.solveLinear(kPivotCap), SimplexStatus::kUnbounded);
}

TEST(EqualitySimplex, ContradictoryRowsAreInfeasible) {
  EqualityTableau t(Problem({1, 1}, {{1, 1, 1}, {1, 1, 3}}), 0);
  EXPECT_EQ(t.solveLinear(kPivotCap), SimplexStatus::kInfeasible);
}

// Maximise 1000000 x1 with x1 + x2 = 1 and x2 = 1: the penalty 100000 is smaller than the
// gain, so the big-M simplex alone ends with an artificial above zero. The first phase
// shows that the rows can hold, and the simplex then finds x1 = 0, x2 = 1.
TEST(EqualitySimplex, PenaltyTooSmallForTheCostsIsNotCalledInfeasible) {
  const EqualityProblem p = Problem({1000000, 0}, {{1, 1, 1}, {0, 1, 1}});
  EqualityTableau bigM(p, 0);
  for (int e; (e = bigM.primalEntering()) != 0;) bigM.pivot(bigM.primalLeaving(e), e);
  EXPECT_TRUE(bigM.artificialAboveZero());

  EqualityTableau t(p, 0);
  ASSERT_EQ(t.solveLinear(kPivotCap), SimplexStatus::kOptimal);
  EXPECT_FALSE(t.artificialAboveZero());
  EXPECT_NEAR(ValueOf(t, 1), 0, 1e-9);
  EXPECT_NEAR(ValueOf(t, 2), 1, 1e-9);
}

TEST(EqualitySimplex, PivotCapEndsTheSimplex) {
  EqualityTableau t(Problem({3, 2, 0, 0}, {{2, 2, 1, 0, 9}, {3, 1, 0, 1, 11}}), 0);
  EXPECT_EQ(t.solveLinear(0), SimplexStatus::kStepCap);
}

TEST(EqualitySimplex, WholeValueTestOfTheLinearPhase) {
  EXPECT_TRUE(IsWholeValue(2));
  EXPECT_TRUE(IsWholeValue(2.00009));
  EXPECT_TRUE(IsWholeValue(1.999995));
  EXPECT_FALSE(IsWholeValue(2.0002));
  EXPECT_FALSE(IsWholeValue(1.9999));
  EXPECT_FALSE(IsWholeValue(2.5));
}

// After a cut, the dual step enters the column with the least check(j)/|a(r,j)|; after the
// steps every column other than the artificials has a check-row entry >= 0 (the tableau is
// optimal again) and every right-hand side is >= 0.
TEST(EqualitySimplex, DualStepsUseTheDualRatioTestAndRestoreOptimality) {
  EqualityTableau t(Problem({3, 2, 0, 0}, {{2, 2, 1, 0, 9}, {3, 1, 0, 1, 11}}), 5);
  ASSERT_EQ(t.solveLinear(kPivotCap), SimplexStatus::kOptimal);
  ASSERT_EQ(t.startCutting(kPivotCap), SimplexStatus::kOptimal);
  for (int round = 0; round < 3; ++round) {
    t.clean();
    t.snap();
    int source = 0;
    double best = 0;
    for (int i = 1; i <= t.rows(); ++i) {
      const double f = t.rhs(i) - std::floor(t.rhs(i));
      if (t.basis(i) <= 2 && f > 0.0001 && f < 0.9999 && f > best) {
        best = f;
        source = i;
      }
    }
    if (source == 0) break;
    ASSERT_TRUE(t.addCut(source, best));
    ExpectCheckRowConsistent(t);
    const int r = t.rows();
    int expected = 0;
    double least = std::numeric_limits<double>::infinity();
    for (int j = 1; j <= t.columns(); ++j) {
      if (t.isArtificial(j) || t.at(r, j) >= -0.0001) continue;
      const double ratio = t.at(t.checkRow(), j) / -t.at(r, j);
      if (ratio < least) {
        least = ratio;
        expected = j;
      }
    }
    EXPECT_EQ(t.dualEntering(r), expected) << "round " << round;
    int failed = 0;
    ASSERT_EQ(t.dualSteps(r, kPivotCap, &failed), DualStatus::kFeasible);
    ExpectCheckRowConsistent(t);
    for (int j = 1; j <= t.columns(); ++j) {
      if (!t.isArtificial(j)) {
        EXPECT_GE(t.at(t.checkRow(), j), -1e-6) << "column " << j;
      }
    }
    for (int i = 1; i <= t.rows(); ++i) EXPECT_GE(t.rhs(i), -0.0001) << "row " << i;
  }
}

TEST(EqualitySimplex, CutAddsARowAndItsSlackColumn) {
  EqualityTableau t(Problem({1, 1, 0}, {{2, 2, 1, 5}}), 1);
  ASSERT_EQ(t.solveLinear(kPivotCap), SimplexStatus::kOptimal);
  ASSERT_EQ(t.startCutting(kPivotCap), SimplexStatus::kOptimal);
  ASSERT_TRUE(t.addCut(1, 0.5));
  EXPECT_EQ(t.rows(), 2);
  EXPECT_EQ(t.columns(), 5);
  EXPECT_EQ(t.basis(2), 5);
  EXPECT_NEAR(t.at(2, 2), 0, 1e-7);     // 2x2 / 2: whole
  EXPECT_NEAR(t.at(2, 3), -0.5, 1e-7);  // x3 / 2
  EXPECT_EQ(t.at(2, 4), 0);             // the artificial
  EXPECT_EQ(t.at(2, 5), 1);
  EXPECT_EQ(t.rhs(2), -0.5);
  EXPECT_EQ(t.rhs(1), 2.5);  // moved one column right
  EXPECT_FALSE(t.addCut(1, 0.5));  // room for one cut only
}

// A repeated equation keeps its artificial in the basis at zero; both solvers still find
// the optimum 4 of maximise x1 + 2x2 with 2x1 + 2x2 <= 5.
TEST(EqualitySimplex, RepeatedEquationLeavesTheSolversSound) {
  const OldIpInput input = MakeOldIpInput(
      "重复", "2", {"1", "2", "0"}, {{"2", "2", "1", "5"}, {"2", "2", "1", "5"}});
  const OldIpProblem problem = MakeOldIpProblem(input);
  const CuttingPlaneResult cut = SolveCuttingPlanes(ToEqualityProblem(problem), 2);
  ASSERT_EQ(cut.outcome, CutOutcome::kCutWhole);
  EXPECT_FLOAT_EQ(cut.integerObjective, 4.0f);
  EXPECT_FLOAT_EQ(cut.values[2], 2.0f);
  const BranchingResult branch = SolveSequentialBranching(problem);
  ASSERT_EQ(branch.outcome, BranchOutcome::kFound);
  EXPECT_FLOAT_EQ(branch.objective, 4.0f);
}

}  // namespace
}  // namespace ip
