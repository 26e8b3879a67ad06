// The equality-grid solvers' equality form over the tableau engine: the start, its rules,
// the cuts and dual steps of the rounds, and both solvers on a repeated equation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ip/branching_method.h"
#include "ip/cutting_plane_method.h"
#include "ip/equality_form.h"
#include "ip/equality_grid_examples.h"
#include "ip/equality_grid_input.h"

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

double Rhs(const core::Tableau& t, int i) { return t.a(i, t.rhsColumn()); }

double ValueOf(const core::Tableau& t, int column) {
  for (int i = 1; i <= t.rows(); ++i) {
    if (t.p(i) == column) return Rhs(t, i);
  }
  return 0;
}

void ExpectCheckRowConsistent(const core::Tableau& t) {
  for (int j = 1; j <= t.rhsColumn(); ++j) {
    double sum = 0;
    for (int i = 1; i <= t.rows(); ++i) sum += t.a(i, 0) * t.a(i, j);
    EXPECT_NEAR(t.a(t.checkRow(), j), sum - t.a(0, j), 1e-6) << "column " << j;
  }
}

TEST(EqualityForm, StartsFromTheArtificialBasis) {
  const EqualityProblem p = Problem({3, 2}, {{2, 2, 9}, {3, 1, 11}});
  const core::Tableau t = BuildEqualityTableau(p);
  EXPECT_EQ(t.columns(), 4);
  EXPECT_EQ(t.p(1), 3);
  EXPECT_EQ(t.p(2), 4);
  EXPECT_TRUE(ArtificialColumns(p).Contains(3));
  EXPECT_FALSE(ArtificialColumns(p).Contains(2));
  EXPECT_EQ(t.a(1, 0), -kBigM);
  EXPECT_EQ(t.a(0, 4), -kBigM);
  EXPECT_EQ(Rhs(t, 2), 11);
  // Check row: -100000 * (2 + 3) - 3 for column 1.
  EXPECT_DOUBLE_EQ(t.a(3, 1), -500003);
  ExpectCheckRowConsistent(t);
}

TEST(EqualityForm, RowWithNegativeRightHandSideIsTurnedRound) {
  const core::Tableau t = BuildEqualityTableau(Problem({-1, -2, 0}, {{-1, -1, 1, -2}}));
  EXPECT_EQ(Rhs(t, 1), 2);
  EXPECT_EQ(t.a(1, 1), 1);
  EXPECT_EQ(t.a(1, 3), -1);
  EXPECT_EQ(t.a(1, 4), 1);  // the artificial keeps +1
}

// Ties in the check row: the lowest column enters (x1 for maximise x1 + x2).
TEST(EqualityForm, LowestColumnWinsATie) {
  const EqualityProblem p = Problem({1, 1, 0}, {{2, 2, 1, 5}});
  core::Tableau t = BuildEqualityTableau(p);
  EXPECT_EQ(core::ChooseEntering(t, EqualityPrimalRule(p)).value_or(0), 1);
  ASSERT_EQ(SolveEqualityLinear(t, p, kPivotCap).end, core::SolveEnd::kOptimal);
  EXPECT_EQ(t.p(1), 1);
  EXPECT_DOUBLE_EQ(Rhs(t, 1), 2.5);
}

// A ratio test that started at 99999 would call a larger step "unbounded".
TEST(EqualityForm, RatioTestStartsAtInfinity) {
  const EqualityProblem p = Problem({1, 0}, {{1, 1, 200000}});
  core::Tableau t = BuildEqualityTableau(p);
  ASSERT_EQ(SolveEqualityLinear(t, p, kPivotCap).end, core::SolveEnd::kOptimal);
  EXPECT_DOUBLE_EQ(ValueOf(t, 1), 200000);
}

// Only the entered columns enter; only cells above 0.00001 are pivots.
TEST(EqualityForm, PrimalRuleKeepsArtificialsOutAndSmallCellsUnpivoted) {
  const EqualityProblem p = Problem({1, 0, 0}, {{1, 1, 0, 2}, {1, 0, 1, 4}});
  core::Tableau t = BuildEqualityTableau(p);
  const core::PrimalRule rule = EqualityPrimalRule(p);
  t.a(t.checkRow(), 4) = -1e9;  // an artificial's entry never enters
  EXPECT_EQ(core::ChooseEntering(t, rule).value_or(0), 1);
  t.a(1, 1) = 0.000009;
  EXPECT_EQ(core::ChooseLeaving(t, rule, 1).value_or(0), 2);
}

TEST(EqualityForm, WholeValueTestOfTheLinearPhase) {
  EXPECT_TRUE(IsWholeValue(2));
  EXPECT_TRUE(IsWholeValue(2.00009));
  EXPECT_TRUE(IsWholeValue(1.999995));
  EXPECT_FALSE(IsWholeValue(2.0002));
  EXPECT_FALSE(IsWholeValue(1.9999));
  EXPECT_FALSE(IsWholeValue(2.5));
}

// After a cut, the dual step enters the column with the least check(j)/|a(r,j)| among the
// columns other than the artificials; after the steps every such column has a check-row
// entry >= 0 (the tableau is optimal again) and every right-hand side is >= 0.
TEST(EqualityForm, DualStepsUseTheDualRatioTestAndRestoreOptimality) {
  const EqualityProblem p = Problem({3, 2, 0, 0}, {{2, 2, 1, 0, 9}, {3, 1, 0, 1, 11}});
  core::Tableau t = BuildEqualityTableau(p);
  ASSERT_EQ(SolveEqualityLinear(t, p, kPivotCap).end, core::SolveEnd::kOptimal);
  ASSERT_EQ(StartCutting(t, p, kPivotCap).end, core::SolveEnd::kOptimal);
  const core::ColumnRange artificial = ArtificialColumns(p);
  int cuts = 0;
  for (int round = 0; round < 3; ++round) {
    core::TidyTableau(t, EqualityTidyRule());
    int source = 0;
    double best = 0;
    for (int i = 1; i <= t.rows(); ++i) {
      const double f = Rhs(t, i) - std::floor(Rhs(t, i));
      if (t.p(i) <= 2 && f > 0.0001 && f < 0.9999 && f > best) {
        best = f;
        source = i;
      }
    }
    if (source == 0) break;
    core::AppendCut(t, source, EqualityCutRule(p));
    ++cuts;
    ExpectCheckRowConsistent(t);
    const int r = t.rows();
    EXPECT_NEAR(Rhs(t, r), -best, 1e-12);
    int expected = 0;
    double least = std::numeric_limits<double>::infinity();
    for (int j = 1; j <= t.columns(); ++j) {
      if (artificial.Contains(j) || t.a(r, j) >= -0.0001) continue;
      const double ratio = t.a(t.checkRow(), j) / -t.a(r, j);
      if (ratio < least) {
        least = ratio;
        expected = j;
      }
    }
    const core::DualRule dual = EqualityDualRule(p);
    EXPECT_EQ(core::ChooseDualLeaving(t, dual).value_or(0), r) << "round " << round;
    EXPECT_EQ(core::ChooseDualEntering(t, dual, r).value_or(0), expected) << "round " << round;
    ASSERT_EQ(core::RunDual(t, dual, kPivotCap).end, core::DualEnd::kFeasible);
    ExpectCheckRowConsistent(t);
    for (int j = 1; j <= t.columns(); ++j) {
      if (!artificial.Contains(j)) {
        EXPECT_GE(t.a(t.checkRow(), j), -1e-6) << "column " << j;
      }
    }
    for (int i = 1; i <= t.rows(); ++i) EXPECT_GE(Rhs(t, i), -0.0001) << "row " << i;
  }
  EXPECT_GT(cuts, 0);
}

TEST(EqualityForm, CutAddsARowAndItsSlackColumn) {
  const EqualityProblem p = Problem({1, 1, 0}, {{2, 2, 1, 5}});
  core::Tableau t = BuildEqualityTableau(p);
  ASSERT_EQ(SolveEqualityLinear(t, p, kPivotCap).end, core::SolveEnd::kOptimal);
  ASSERT_EQ(StartCutting(t, p, kPivotCap).end, core::SolveEnd::kOptimal);
  core::AppendCut(t, 1, EqualityCutRule(p));
  EXPECT_EQ(t.rows(), 2);
  EXPECT_EQ(t.columns(), 5);
  EXPECT_EQ(t.p(2), 5);
  EXPECT_NEAR(t.a(2, 2), 0, 1e-7);     // 2x2 / 2: whole
  EXPECT_NEAR(t.a(2, 3), -0.5, 1e-7);  // x3 / 2
  EXPECT_EQ(t.a(2, 4), 0);             // the artificial
  EXPECT_EQ(t.a(2, 5), 1);
  EXPECT_EQ(Rhs(t, 2), -0.5);
  EXPECT_EQ(t.a(1, 6), 2.5);  // moved one column right
}

// A repeated equation keeps its artificial in the basis at zero; both solvers still find
// the optimum 4 of maximise x1 + 2x2 with 2x1 + 2x2 <= 5.
TEST(EqualitySimplex, RepeatedEquationLeavesTheSolversSound) {
  const EqualityGridInput input = MakeEqualityGridInput(
      "重复", "2", {"1", "2", "0"}, {{"2", "2", "1", "5"}, {"2", "2", "1", "5"}});
  const EqualityGridProblem problem = MakeEqualityGridProblem(input);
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
