// The shared tableau engine: the pivot arithmetic, each rule variant (sense form, entering
// range and precision, ratio start and tests, check-row update), the caps, the dual step
// and its run, the first phase on the artificial columns, growth for cutting planes, the
// cut and the tableau printer.
#include "core/tableau_simplex.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/report.h"

namespace {

using core::CheckRowUpdate;
using core::Precision;
using core::PrimalRule;
using core::SenseForm;
using core::StepStatus;
using core::Tableau;

// The worked example's initial tableau in maximisation form (LINPROG0's Form9): max 3x1 + 2x2,
// x1 + x2 + s1 = 4, x1 + 3x2 + s2 = 6, artificials 5 and 6 at cost -3000.
Tableau WorkedTableau() {
  Tableau t(2, 6);
  const double cost[] = {0, 3, 2, 0, 0, -3000, -3000};
  for (int j = 1; j <= 6; ++j) t.a(0, j) = cost[j];
  const double rows[2][8] = {{-3000, 1, 1, 1, 0, 1, 0, 4}, {-3000, 1, 3, 0, 1, 0, 1, 6}};
  for (int i = 1; i <= 2; ++i) {
    for (int j = 0; j <= 7; ++j) t.a(i, j) = rows[i - 1][j];
    t.p(i) = 4 + i;
  }
  t.RecomputeCheckRow(1, 7);
  return t;
}

PrimalRule MaximiseRule() {
  PrimalRule rule;
  rule.form = SenseForm::kMaximise;
  rule.enterable = 4;
  return rule;
}

TEST(Tableau, CheckRowIsCostWeightedSumMinusCost) {
  const Tableau t = WorkedTableau();
  const double want[] = {0, -6003, -12002, -3000, -3000, 0, 0, -30000};
  for (int j = 1; j <= 7; ++j) EXPECT_DOUBLE_EQ(t.a(3, j), want[j]) << j;
}

TEST(Tableau, IndexOutsideTheTableIsRefused) {
  Tableau t(2, 3);
  EXPECT_THROW(t.a(4, 0), std::out_of_range);
  EXPECT_THROW(t.a(0, 5), std::out_of_range);
  EXPECT_THROW(t.a(-1, 0), std::out_of_range);
  EXPECT_THROW(t.p(4), std::out_of_range);
  EXPECT_NO_THROW(t.a(3, 4));
}

TEST(PrimalStep, FirstPivotOfTheWorkedExample) {
  Tableau t = WorkedTableau();
  core::PivotChoice choice;
  ASSERT_EQ(core::PrimalStep(t, MaximiseRule(), &choice), StepStatus::kPivoted);
  EXPECT_EQ(choice.column, 2);  // -12002 is the most negative
  EXPECT_EQ(choice.row, 2);     // ratio 6/3 = 2 below 4/1
  EXPECT_EQ(t.p(2), 2);
  EXPECT_EQ(t.a(2, 0), 2);
  const double row2[] = {1.0 / 3, 1, 0, 1.0 / 3, 0, 1.0 / 3, 2};
  for (int j = 1; j <= 7; ++j) EXPECT_NEAR(t.a(2, j), row2[j - 1], 1e-15) << j;
  const double row1[] = {2.0 / 3, 0, 1, -1.0 / 3, 1, -1.0 / 3, 2};
  for (int j = 1; j <= 7; ++j) EXPECT_NEAR(t.a(1, j), row1[j - 1], 1e-15) << j;
  EXPECT_EQ(t.a(3, 2), 0.0);  // the entering column is 0 in the check row
  // Recomputed: -3000·2/3 + 2·1/3 - 3 = -2002.333...
  EXPECT_NEAR(t.a(3, 1), -3000.0 * 2 / 3 + 2.0 / 3 - 3, 1e-9);
}

TEST(RunPrimal, WorkedExampleEndsOptimalAtFour) {
  Tableau t = WorkedTableau();
  std::vector<core::PivotChoice> seen;
  const core::RunResult run =
      core::RunPrimal(t, MaximiseRule(), 100,
                      [&](const Tableau&, const core::PivotChoice& c) { seen.push_back(c); });
  EXPECT_EQ(run.end, core::RunEnd::kOptimal);
  EXPECT_EQ(run.pivots, 4);
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(t.p(1), 1);
  EXPECT_DOUBLE_EQ(t.a(1, 7), 4);
  EXPECT_NEAR(t.a(3, 7), 12, 1e-9);
}

TEST(RunPrimal, CapEndsTheRunAndAnOptimumAtTheCapStillCounts) {
  Tableau capped = WorkedTableau();
  const core::RunResult early = core::RunPrimal(capped, MaximiseRule(), 2);
  EXPECT_EQ(early.end, core::RunEnd::kStepCap);
  EXPECT_EQ(early.pivots, 2);
  Tableau exact = WorkedTableau();
  const core::RunResult enough = core::RunPrimal(exact, MaximiseRule(), 4);
  EXPECT_EQ(enough.end, core::RunEnd::kOptimal);
  EXPECT_EQ(enough.pivots, 4);
}

// ---- Entering column -----------------------------------------------------------------------

struct EnterCase {
  std::string name;
  SenseForm form;
  std::vector<double> check;  // check-row entries of columns 1..k
  int enterable;
  double tolerance;
  Precision precision;
  int want;  // 0: none
};

class Entering : public testing::TestWithParam<EnterCase> {};

TEST_P(Entering, ChoosesTheRulesColumn) {
  const EnterCase& c = GetParam();
  const int k = static_cast<int>(c.check.size());
  Tableau t(1, k);
  for (int j = 1; j <= k; ++j) t.a(2, j) = c.check[j - 1];
  PrimalRule rule;
  rule.form = c.form;
  rule.enterable = c.enterable;
  rule.enterTolerance = c.tolerance;
  rule.enterPrecision = c.precision;
  EXPECT_EQ(core::ChooseEntering(t, rule).value_or(0), c.want);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rules, Entering,
    testing::Values(
        EnterCase{"max_most_negative", SenseForm::kMaximise, {-1, -5, 3, -2}, 0, 0, Precision::kDouble, 2},
        EnterCase{"max_tie_lowest", SenseForm::kMaximise, {-5, -1, -5}, 0, 0, Precision::kDouble, 1},
        EnterCase{"max_none_negative", SenseForm::kMaximise, {0, 2, 0}, 0, 0, Precision::kDouble, 0},
        EnterCase{"max_range_excludes", SenseForm::kMaximise, {-1, 0, -9}, 2, 0, Precision::kDouble, 1},
        EnterCase{"min_largest_positive", SenseForm::kMinimise, {1, 5, -7, 4}, 0, 0, Precision::kDouble, 2},
        EnterCase{"min_tie_lowest", SenseForm::kMinimise, {2, 7, 7}, 0, 0, Precision::kDouble, 2},
        EnterCase{"min_artificial_may_enter", SenseForm::kMinimise, {1, 0, 9}, 0, 0, Precision::kDouble, 3},
        EnterCase{"min_tolerance_not_above", SenseForm::kMinimise, {0.0001, 0.00005}, 0, 0.0001,
                  Precision::kSingle, 0},
        EnterCase{"min_above_tolerance", SenseForm::kMinimise, {0.0001, 0.00011}, 0, 0.0001,
                  Precision::kSingle, 2},
        // 999999999 and 999999999.5 are one float: the lower column wins in single precision.
        EnterCase{"single_precision_tie", SenseForm::kMinimise, {999999999.0, 999999999.5}, 0, 0,
                  Precision::kSingle, 1},
        EnterCase{"double_precision_no_tie", SenseForm::kMinimise, {999999999.0, 999999999.5}, 0, 0,
                  Precision::kDouble, 2}),
    [](const testing::TestParamInfo<EnterCase>& info) { return info.param.name; });
// clang-format on

// ---- Leaving row ---------------------------------------------------------------------------

struct LeaveCase {
  std::string name;
  std::vector<double> column;  // a(i, col), i = 1..m
  std::vector<double> rhs;
  double ratioStart;
  Precision precision;
  int want;  // 0: none
};

class Leaving : public testing::TestWithParam<LeaveCase> {};

TEST_P(Leaving, ChoosesTheRulesRow) {
  const LeaveCase& c = GetParam();
  const int m = static_cast<int>(c.column.size());
  Tableau t(m, 1);
  for (int i = 1; i <= m; ++i) {
    t.a(i, 1) = c.column[i - 1];
    t.a(i, 2) = c.rhs[i - 1];
  }
  PrimalRule rule;
  rule.ratioStart = c.ratioStart;
  rule.ratioPrecision = c.precision;
  EXPECT_EQ(core::ChooseLeaving(t, rule, 1).value_or(0), c.want);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rules, Leaving,
    testing::Values(
        LeaveCase{"least_ratio", {1, 3, 2}, {4, 6, 8}, core::kInfinity, Precision::kDouble, 2},
        LeaveCase{"tie_lowest_row", {1, 2}, {2, 4}, core::kInfinity, Precision::kDouble, 1},
        LeaveCase{"only_positive_entries", {-1, 0, 2}, {1, 1, 8}, core::kInfinity, Precision::kDouble, 3},
        LeaveCase{"none_positive", {-1, 0}, {1, 1}, core::kInfinity, Precision::kDouble, 0},
        // A start at 99999 refuses a step of 100000; infinity takes it.
        LeaveCase{"start_99999_refuses_long_step", {1}, {100000}, 99999, Precision::kDouble, 0},
        LeaveCase{"infinity_takes_long_step", {1}, {100000}, core::kInfinity, Precision::kDouble, 1},
        // The one noise rule for right-hand sides: a row below -kRhsNoise holds no feasible
        // value and never leaves (its negative ratio would win every test) ...
        LeaveCase{"negative_rhs_never_leaves", {1, 1}, {-1, 5}, core::kInfinity, Precision::kDouble, 2},
        LeaveCase{"just_below_noise_never_leaves", {1, 1}, {-1.0001e-6, 5}, core::kInfinity, Precision::kDouble, 2},
        // ... one in [-kRhsNoise, 0) is the rounding of a 0: it counts as 0 and leaves,
        // where skipping it would take a later row and step the noisy row's value below 0.
        LeaveCase{"noise_counts_as_zero", {1, 1}, {-1e-15, 5}, core::kInfinity, Precision::kDouble, 1},
        LeaveCase{"noise_at_the_bound_counts_as_zero", {2, 1}, {-1e-6, 5}, core::kInfinity, Precision::kDouble, 1},
        // As 0, not below it: an earlier row at exactly 0 keeps the tie.
        LeaveCase{"noise_ties_with_zero", {1, 1}, {0, -1e-9}, core::kInfinity, Precision::kDouble, 1},
        // Rounding noise is no pivot.
        LeaveCase{"noise_is_not_positive", {1e-17, 1}, {1, 5}, core::kInfinity, Precision::kDouble, 2},
        // 1/3 and 0.33333334 are one float: the upper row wins in single precision.
        LeaveCase{"single_precision_tie", {3, 1}, {1, 0.33333334}, core::kInfinity, Precision::kSingle, 1},
        LeaveCase{"double_precision_no_tie", {3, 1}, {1, 0.33333332}, core::kInfinity, Precision::kDouble, 2}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });
// clang-format on

// ---- Check-row updates ---------------------------------------------------------------------

TEST(Pivot, CheckRowUpdatesAgreeOnTheColumnsTheyKeep) {
  Tableau recomputed = WorkedTableau();
  Tableau eliminated = WorkedTableau();
  Tableau partial = WorkedTableau();
  core::Pivot(recomputed, 2, 2, CheckRowUpdate::kRecomputeAll, 4);
  core::Pivot(eliminated, 2, 2, CheckRowUpdate::kEliminate, 4);
  core::Pivot(partial, 2, 2, CheckRowUpdate::kRecomputeEnterableAndRhs, 4);
  for (int j = 1; j <= 7; ++j) {
    EXPECT_NEAR(eliminated.a(3, j), recomputed.a(3, j), 1e-9) << j;
  }
  for (int j : {1, 2, 3, 4, 7}) EXPECT_NEAR(partial.a(3, j), recomputed.a(3, j), 1e-9) << j;
  // The big-M solve leaves the artificial columns' check entries at their start.
  EXPECT_EQ(partial.a(3, 5), 0.0);
  EXPECT_EQ(partial.a(3, 6), 0.0);
  EXPECT_NE(recomputed.a(3, 6), 0.0);
}

// ---- The dual step -------------------------------------------------------------------------

TEST(DualStep, MostNegativeRhsLeavesLeastRatioEnters) {
  // Rows: x1 + x2 - s1 = -2 (rhs -2), x1 - s2 = -3 (rhs -3); check row entries >= 0.
  Tableau t(2, 4);
  const double rows[2][6] = {{0, -1, -1, 1, 0, -2}, {0, -1, -2, 0, 1, -3}};
  for (int i = 1; i <= 2; ++i) {
    for (int j = 0; j <= 5; ++j) t.a(i, j) = rows[i - 1][j];
    t.p(i) = 2 + i;
  }
  const double check[] = {0, 4, 6, 0, 0, 0};
  for (int j = 1; j <= 5; ++j) t.a(3, j) = check[j];
  core::PivotChoice choice;
  ASSERT_EQ(core::DualStep(t, core::DualRule{}, &choice), StepStatus::kPivoted);
  EXPECT_EQ(choice.row, 2);     // -3 below -2
  EXPECT_EQ(choice.column, 2);  // ratios 4/1 = 4 and 6/2 = 3
  EXPECT_DOUBLE_EQ(t.a(2, 5), 1.5);
  EXPECT_DOUBLE_EQ(t.a(3, 1), 4 - 6 * 0.5);  // the check row is eliminated, not recomputed
  EXPECT_EQ(t.p(2), 2);
}

TEST(DualStep, NothingToDoAndNoPartner) {
  Tableau done(1, 2);
  done.a(1, 3) = 2;
  EXPECT_EQ(core::DualStep(done, core::DualRule{}), StepStatus::kOptimal);
  Tableau stuck(1, 2);
  stuck.a(1, 1) = 1;
  stuck.a(1, 3) = -2;
  EXPECT_EQ(core::DualStep(stuck, core::DualRule{}), StepStatus::kNoPartner);
  EXPECT_EQ(stuck.a(1, 3), -2);
}

struct DualLeavingCase {
  std::string name;
  core::DualLeaving leaving;
  std::vector<double> rhs;
  double rhsTolerance;
  int want;  // 0: none
};

class DualLeavingRow : public testing::TestWithParam<DualLeavingCase> {};

TEST_P(DualLeavingRow, ChoosesTheRulesRow) {
  const DualLeavingCase& c = GetParam();
  const int m = static_cast<int>(c.rhs.size());
  Tableau t(m, 1);
  for (int i = 1; i <= m; ++i) t.a(i, 2) = c.rhs[i - 1];
  core::DualRule rule;
  rule.leaving = c.leaving;
  rule.rhsTolerance = c.rhsTolerance;
  EXPECT_EQ(core::ChooseDualLeaving(t, rule).value_or(0), c.want);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rules, DualLeavingRow,
    testing::Values(
        DualLeavingCase{"most_negative", core::DualLeaving::kMostNegative, {-1, -3, -2}, 0, 2},
        DualLeavingCase{"most_negative_tie_lowest", core::DualLeaving::kMostNegative, {-3, -3}, 0, 1},
        DualLeavingCase{"last_negative", core::DualLeaving::kLastNegative, {-1, -3, -2, 4}, 0, 3},
        DualLeavingCase{"noise_is_no_row_to_repair", core::DualLeaving::kLastNegative, {-2, -0.00005}, 0.0001, 1},
        DualLeavingCase{"none_negative", core::DualLeaving::kMostNegative, {0, 1}, 0, 0}),
    [](const testing::TestParamInfo<DualLeavingCase>& info) { return info.param.name; });
// clang-format on

// The entering column skips the barred columns, and with checkTolerance kInfinity also takes
// a column whose check-row entry is below 0.
TEST(DualStep, BarredColumnsAndAnyCheckEntry) {
  Tableau t(1, 3);
  t.a(1, 1) = -1;
  t.a(1, 2) = -1;
  t.a(1, 3) = -1;
  t.a(1, 4) = -2;
  t.a(2, 1) = 1;
  t.a(2, 2) = 0.5;
  t.a(2, 3) = -3;
  core::DualRule rule;
  EXPECT_EQ(core::ChooseDualEntering(t, rule, 1).value_or(0), 2);
  rule.barred = core::ColumnRange{2, 2};
  EXPECT_EQ(core::ChooseDualEntering(t, rule, 1).value_or(0), 1);
  rule.checkTolerance = core::kInfinity;
  EXPECT_EQ(core::ChooseDualEntering(t, rule, 1).value_or(0), 3);  // ratio -3 is the least
}

// Two rows to repair: x1 + x2 >= 2 and x1 + 2x2 >= 3 as -x1 - x2 + s1 = -2, -x1 - 2x2 + s2 = -3,
// minimise x1 + x2 (check row 1, 1 in maximisation form). The run ends feasible at the
// optimum 2; a cap of one pivot stops it; a row with no negative cell has no partner.
TEST(RunDual, RepairsEveryRowOrStops) {
  auto start = [] {
    Tableau t(2, 4);
    const double rows[2][6] = {{0, -1, -1, 1, 0, -2}, {0, -1, -2, 0, 1, -3}};
    for (int i = 1; i <= 2; ++i) {
      for (int j = 0; j <= 5; ++j) t.a(i, j) = rows[i - 1][j];
      t.p(i) = 2 + i;
    }
    t.a(0, 1) = -1;
    t.a(0, 2) = -1;
    t.RecomputeCheckRow(1, 5);
    return t;
  };
  core::DualRule rule;
  rule.update = CheckRowUpdate::kRecomputeAll;
  Tableau t = start();
  const core::DualRunResult done = core::RunDual(t, rule, 10);
  EXPECT_EQ(done.end, core::DualEnd::kFeasible);
  EXPECT_EQ(done.pivots, 2);
  EXPECT_NEAR(-t.a(3, 5), 2, 1e-12);
  for (int i = 1; i <= 2; ++i) EXPECT_GE(t.a(i, 5), 0) << i;
  for (int j = 1; j <= 4; ++j) EXPECT_GE(t.a(3, j), 0) << j;

  Tableau capped = start();
  const core::DualRunResult stopped = core::RunDual(capped, rule, 1);
  EXPECT_EQ(stopped.end, core::DualEnd::kStepCap);
  EXPECT_EQ(stopped.pivots, 1);
  EXPECT_EQ(stopped.lastColumn, 2);

  Tableau stuck = start();
  stuck.a(2, 1) = 1;
  stuck.a(2, 2) = 2;
  const core::DualRunResult none = core::RunDual(stuck, rule, 10);
  EXPECT_EQ(none.end, core::DualEnd::kNoPartner);
  EXPECT_EQ(none.row, 2);
  EXPECT_EQ(none.pivots, 0);
}

// ---- The first phase on the artificial columns ----------------------------------------------

// maximise cost·x subject to equality rows, artificial columns n+1..n+m at cost -bigM.
Tableau EqualityStart(const std::vector<double>& cost, const std::vector<std::vector<double>>& rows,
                      double bigM) {
  const int n = static_cast<int>(cost.size());
  const int m = static_cast<int>(rows.size());
  Tableau t(m, n + m);
  for (int j = 1; j <= n; ++j) t.a(0, j) = cost[j - 1];
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) t.a(i, j) = rows[i - 1][j - 1];
    t.a(i, n + m + 1) = rows[i - 1][n];
    t.a(i, n + i) = 1;
    t.a(0, n + i) = -bigM;
    t.a(i, 0) = -bigM;
    t.p(i) = n + i;
  }
  t.RecomputeCheckRow(1, n + m + 1);
  return t;
}

PrimalRule EqualityRule(int n) {
  PrimalRule rule;
  rule.form = SenseForm::kMaximise;
  rule.enterable = n;
  return rule;
}

double ValueOf(const Tableau& t, int column) {
  for (int i = 1; i <= t.rows(); ++i) {
    if (t.p(i) == column) return t.a(i, t.rhsColumn());
  }
  return 0;
}

// Maximise 1000000 x1 with x1 + x2 = 1 and x2 = 1: the penalty 100000 is smaller than the
// gain, so the big-M run alone ends with an artificial above zero. The first phase shows
// that the rows can hold, and the second pass finds x1 = 0, x2 = 1.
TEST(SolveWithPhaseOne, PenaltyTooSmallForTheCostsIsNotCalledInfeasible) {
  const core::ColumnRange artificial{3, 4};
  Tableau bigM = EqualityStart({1000000, 0}, {{1, 1, 1}, {0, 1, 1}}, 100000);
  ASSERT_EQ(core::RunPrimal(bigM, EqualityRule(2), 100).end, core::RunEnd::kOptimal);
  EXPECT_TRUE(core::ArtificialAboveZero(bigM, artificial, 1e-6));

  Tableau t = EqualityStart({1000000, 0}, {{1, 1, 1}, {0, 1, 1}}, 100000);
  const core::SolveResult solved =
      core::SolveWithPhaseOne(t, EqualityRule(2), 100, artificial, 1e-6);
  ASSERT_EQ(solved.end, core::SolveEnd::kOptimal);
  EXPECT_FALSE(core::ArtificialAboveZero(t, artificial, 1e-6));
  EXPECT_NEAR(ValueOf(t, 1), 0, 1e-9);
  EXPECT_NEAR(ValueOf(t, 2), 1, 1e-9);
  EXPECT_EQ(t.a(0, 3), -100000);  // the costs are back
  EXPECT_NE(solved.lastColumn, 0);
}

struct PhaseCase {
  std::string name;
  std::vector<double> cost;
  std::vector<std::vector<double>> rows;
  int cap;
  core::SolveEnd want;
};

class PhaseOneEnds : public testing::TestWithParam<PhaseCase> {};

TEST_P(PhaseOneEnds, EndAsTheModelSays) {
  const PhaseCase& c = GetParam();
  const int n = static_cast<int>(c.cost.size());
  const int m = static_cast<int>(c.rows.size());
  Tableau t = EqualityStart(c.cost, c.rows, 100000);
  EXPECT_EQ(
      core::SolveWithPhaseOne(t, EqualityRule(n), c.cap, core::ColumnRange{n + 1, n + m}, 1e-6).end,
      c.want);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Models, PhaseOneEnds,
    testing::Values(
        PhaseCase{"optimal", {3, 2, 0, 0}, {{2, 2, 1, 0, 9}, {3, 1, 0, 1, 11}}, 100, core::SolveEnd::kOptimal},
        PhaseCase{"contradictory_rows", {1, 1}, {{1, 1, 1}, {1, 1, 3}}, 100, core::SolveEnd::kInfeasible},
        PhaseCase{"no_leaving_row", {1, 0, 0}, {{1, -1, 1, 1}}, 100, core::SolveEnd::kUnbounded},
        PhaseCase{"cap", {3, 2, 0, 0}, {{2, 2, 1, 0, 9}, {3, 1, 0, 1, 11}}, 0, core::SolveEnd::kStepCap},
        // x1 = 10000000.0000001 and x1 = 10000000: the artificial left is 1E-7, below the
        // tolerance, and still no rounding.
        PhaseCase{"rows_apart_below_the_tolerance", {-1}, {{1, 10000000.0000001}, {1, 10000000}}, 100,
                  core::SolveEnd::kInfeasible},
        PhaseCase{"rows_equal_in_decimal", {-1}, {{1, 10000000.0000001}, {1, 10000000.0000001}}, 100,
                  core::SolveEnd::kOptimal}),
    [](const testing::TestParamInfo<PhaseCase>& info) { return info.param.name; });
// clang-format on

// An artificial at 0 leaves for the largest other entry of its row; a row that has no other
// column (a repeated equation) keeps it.
TEST(DriveOutArtificials, PivotsOnTheLargestOtherEntry) {
  Tableau t = EqualityStart({1, 1}, {{1, 3, 0}, {0, 0, 0}}, 100000);
  t.a(1, 5) = 1e-9;  // rounding noise of a 0
  const core::RunResult out =
      core::DriveOutArtificials(t, core::ColumnRange{3, 4}, 1e-6, CheckRowUpdate::kRecomputeAll);
  EXPECT_EQ(out.pivots, 1);
  EXPECT_EQ(out.lastColumn, 2);
  EXPECT_EQ(t.p(1), 2);
  EXPECT_EQ(t.a(1, 5), 0);
  EXPECT_EQ(t.p(2), 4);
}

// ---- The cut -------------------------------------------------------------------------------

// The source row x1 + 0.5 x2 + 1.75 x3 - 0.25 x4 = 2.5 (x4 artificial).
Tableau CutSource() {
  Tableau t(1, 4);
  const double row[] = {0, 1, 0.5, 1.75, -0.25, 2.5};
  for (int j = 0; j <= 5; ++j) t.a(1, j) = row[j];
  t.a(0, 2) = 1;
  t.p(1) = 1;
  t.RecomputeCheckRow(1, 5);
  return t;
}

TEST(AppendCut, ExactFractionsCarryTheCheckRow) {
  Tableau t = CutSource();
  const double carried = t.a(2, 3);
  const double rhs = core::AppendCut(t, 1, core::CutRule{});
  EXPECT_EQ(rhs, 2.5);
  ASSERT_EQ(t.rows(), 2);
  ASSERT_EQ(t.columns(), 5);
  const double want[] = {0, -0.0, -0.5, -0.75, -0.75, 1, -0.5};
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(t.a(2, j), want[j]) << j;
  EXPECT_EQ(t.p(2), 5);
  EXPECT_EQ(t.a(2, 0), 0);
  EXPECT_EQ(t.a(0, 5), 0);        // the slack costs nothing
  EXPECT_EQ(t.a(1, 6), 2.5);      // the right-hand side moved right
  EXPECT_EQ(t.a(3, 3), carried);  // the check row moved down as it was
}

TEST(AppendCut, BandMarginZeroColumnsAndRecomputedCheckRow) {
  Tableau t = CutSource();
  t.a(1, 3) = 2.00005;  // within the band of a whole number
  t.a(2, 1) = 99;       // a stale check row is recomputed
  core::CutRule rule;
  rule.floorNudge = 1e-7;
  rule.wholeBand = 0.0001;
  rule.margin = 1e-8;
  rule.zeroColumns = core::ColumnRange{4, 4};
  rule.update = CheckRowUpdate::kRecomputeAll;
  core::AppendCut(t, 1, rule);
  EXPECT_EQ(t.a(2, 1), -1e-8);
  EXPECT_EQ(t.a(2, 2), -(0.5 + 1e-8));
  EXPECT_EQ(t.a(2, 3), -1e-8);  // whole within the band
  EXPECT_EQ(t.a(2, 4), 0);      // the artificial
  EXPECT_EQ(t.a(2, 6), -0.5);
  EXPECT_EQ(t.a(3, 1), t.a(1, 0) * t.a(1, 1) + t.a(2, 0) * t.a(2, 1) - t.a(0, 1));
}

// The tidying between cuts: near-whole cells round, the zero band clears what is left.
struct TidyCase {
  std::string name;
  double x;
  double zeroBelow;
  double want;
};

class Tidying : public testing::TestWithParam<TidyCase> {};

TEST_P(Tidying, RoundsOnlyNearWholeNumbers) {
  core::TidyRule rule;
  rule.zeroBelow = GetParam().zeroBelow;
  EXPECT_EQ(core::TidyValue(GetParam().x, rule), GetParam().want);
  Tableau t(1, 1);
  t.a(1, 1) = GetParam().x;
  t.a(1, 2) = GetParam().x;
  t.a(2, 1) = GetParam().x;  // the check row stays
  core::TidyTableau(t, rule);
  EXPECT_EQ(t.a(1, 1), GetParam().want);
  EXPECT_EQ(t.a(1, 2), GetParam().want);
  EXPECT_EQ(t.a(2, 1), GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Tidying,
    testing::Values(TidyCase{"just_below_whole_rounds_up", 2.9999995, 1e-6, 3.0},
                    TidyCase{"just_above_whole_rounds_down", 4.0000004, 1e-6, 4.0},
                    TidyCase{"negative_just_above_whole", -1.9999995, 1e-6, -2.0},
                    TidyCase{"fraction_stays", 2.00005, 1e-6, 2.00005},
                    TidyCase{"small_stays_in_a_narrow_band", 0.00005, 1e-6, 0.00005},
                    TidyCase{"small_cleared_in_a_wide_band", 0.00005, 0.0001, 0.0},
                    TidyCase{"small_negative_cleared_in_a_wide_band", -0.00005, 0.0001, 0.0}),
    [](const testing::TestParamInfo<TidyCase>& info) { return info.param.name; });

// ---- Growth for cutting planes -------------------------------------------------------------

TEST(Tableau, AppendColumnAndRowMoveRhsAndCheckRow) {
  Tableau t = WorkedTableau();
  t.p(3) = 0;
  t.p(0) = 2;
  t.AppendColumn();
  ASSERT_EQ(t.columns(), 7);
  EXPECT_EQ(t.a(1, 8), 4);  // the right-hand side moved right
  EXPECT_EQ(t.a(1, 7), 0);
  EXPECT_EQ(t.a(3, 8), -30000);
  t.AppendRow();
  ASSERT_EQ(t.rows(), 3);
  EXPECT_EQ(t.a(4, 1), -6003);  // the check row moved down
  EXPECT_EQ(t.a(3, 1), 0);
  EXPECT_EQ(t.p(0), 2);
  EXPECT_EQ(t.p(2), 6);
  EXPECT_EQ(t.p(3), 0);
}

// ---- The printer ---------------------------------------------------------------------------

TEST(PrintTableau, FormattedRowsWithRedSeparators) {
  core::Report report;
  core::PrintTableau(WorkedTableau(), core::TableauPrintStyle{}, report);
  EXPECT_EQ(
      core::ReportToText(report),
      " 0 | 0.0；  3.0；  2.0；  0.0；  0.0；  -3000.0；  -3000.0；  0.0；\n"
      " 5 | -3000.0；  1.0；  1.0；  1.0；  0.0；  1.0；  0.0；  4.0；\n"
      " 6 | -3000.0；  1.0；  3.0；  0.0；  1.0；  0.0；  1.0；  6.0；\n"
      " 0 | 0.0；  -6.003；  -12.002；  -3.0；  -3.0；  0.0；  0.0；  -30.0；  /此行缩1000倍\n");
  EXPECT_EQ(core::TextsInColor(report, core::kRed).size(), 4u * 8u);
}

TEST(PrintTableau, PlainLookShowsBigM) {
  Tableau t(1, 1);
  t.a(0, 1) = 1000000;
  t.a(1, 1) = 2;
  t.a(1, 2) = 0.5;
  t.a(2, 1) = 1000000;  // the check row is never shown as M
  t.p(1) = 1;
  core::Report report;
  core::PrintTableau(t, core::TableauPrintStyle{core::TableauLook::kPlain}, report);
  EXPECT_EQ(core::ReportToText(report),
            " 0  0 ； M   0 ；\n"
            " 1  0 ； 2 ； .5 ；\n"
            " 0  0 ； 1000000 ； 0 ；\n");
  EXPECT_TRUE(core::TextsInColor(report, core::kRed).empty());
}

}  // namespace
