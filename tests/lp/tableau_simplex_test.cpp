// The shared tableau engine: the pivot arithmetic, each rule variant (sense form, entering
// range and precision, ratio start and tests, check-row update), the caps, the dual step,
// growth for cutting planes and the tableau printer.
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
  // Two constraint rows and six variable columns. Row 0 holds the costs, rows 1 and 2 the
  // constraints and row 3 the check row. Column 0 holds each row's basic cost and column 7 the
  // right-hand side.
  Tableau t(2, 6);
  // Index 0 is unused because the loop starts at column 1. The artificial columns carry -3000 as
  // their penalty cost in maximisation form.
  const double cost[] = {0, 3, 2, 0, 0, -3000, -3000};
  for (int j = 1; j <= 6; ++j) t.a(0, j) = cost[j];
  // Each row starts with -3000, the cost of its basic artificial, then the six coefficients and
  // the right-hand side.
  const double rows[2][8] = {{-3000, 1, 1, 1, 0, 1, 0, 4}, {-3000, 1, 3, 0, 1, 0, 1, 6}};
  for (int i = 1; i <= 2; ++i) {
    for (int j = 0; j <= 7; ++j) t.a(i, j) = rows[i - 1][j];
    // Rows 1 and 2 start with the artificials 5 and 6 as their basic variables, matching the -3000
    // in column 0.
    t.p(i) = 4 + i;
  }
  // Fills check-row columns 1 to 7 from column 0 and the cost row. For column 1 that is -3000·1 +
  // -3000·1 - 3 = -6003, and for the right-hand side -3000·4 + -3000·6 - 0 = -30000.
  t.RecomputeCheckRow(1, 7);
  return t;
}

PrimalRule MaximiseRule() {
  PrimalRule rule;
  rule.form = SenseForm::kMaximise;
  // Only columns 1 to 4 may enter, so the artificials 5 and 6 are never chosen to enter. The range
  // case below shows a column past the bound is passed over even when its entry is more negative.
  rule.enterable = 4;
  // Rows with a negative right-hand side are left out of the ratio test.
  rule.skipNegativeRhs = true;
  return rule;
}

TEST(Tableau, CheckRowIsCostWeightedSumMinusCost) {
  const Tableau t = WorkedTableau();
  const double want[] = {0, -6003, -12002, -3000, -3000, 0, 0, -30000};
  for (int j = 1; j <= 7; ++j) EXPECT_DOUBLE_EQ(t.a(3, j), want[j]) << j;
}

TEST(Tableau, IndexOutsideTheTableIsRefused) {
  // Valid indices run to rows+1 and columns+1, here rows 0..3 and columns 0..4. The check row's
  // right-hand side a(3, 4) is the last cell, and p(4) is already out of range.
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
  // Column 0 of the pivot row now holds the entering variable's cost, 2, in place of the
  // artificial's -3000.
  EXPECT_EQ(t.a(2, 0), 2);
  // Row 2 divided by its pivot 3.
  const double row2[] = {1.0 / 3, 1, 0, 1.0 / 3, 0, 1.0 / 3, 2};
  for (int j = 1; j <= 7; ++j) EXPECT_NEAR(t.a(2, j), row2[j - 1], 1e-15) << j;
  // Row 1 less the new row 2, since row 1's column-2 entry was 1; on the right-hand side, 4 - 2 =
  // 2.
  const double row1[] = {2.0 / 3, 0, 1, -1.0 / 3, 1, -1.0 / 3, 2};
  for (int j = 1; j <= 7; ++j) EXPECT_NEAR(t.a(1, j), row1[j - 1], 1e-15) << j;
  EXPECT_EQ(t.a(3, 2), 0.0);  // the entering column is 0 in the check row
  // Recomputed: -3000·2/3 + 2·1/3 - 3 = -2002.333...
  EXPECT_NEAR(t.a(3, 1), -3000.0 * 2 / 3 + 2.0 / 3 - 3, 1e-9);
}

TEST(RunPrimal, WorkedExampleEndsOptimalAtFour) {
  Tableau t = WorkedTableau();
  std::vector<core::PivotChoice> seen;
  // The callback is called once for each pivot, as the count of four below shows.
  const core::RunResult run = core::RunPrimal(
      t, MaximiseRule(), 100, [&](const Tableau&, const core::PivotChoice& c) { seen.push_back(c); });
  EXPECT_EQ(run.end, core::RunEnd::kOptimal);
  EXPECT_EQ(run.pivots, 4);
  EXPECT_EQ(seen.size(), 4u);
  // The optimum is x1 = 4, with objective 3·4 = 12 read from the check row's right-hand side.
  EXPECT_EQ(t.p(1), 1);
  EXPECT_DOUBLE_EQ(t.a(1, 7), 4);
  EXPECT_NEAR(t.a(3, 7), 12, 1e-9);
}

TEST(RunPrimal, CapEndsTheRunAndAnOptimumAtTheCapStillCounts) {
  Tableau capped = WorkedTableau();
  // A cap of 2 stops the run two pivots short of the optimum.
  const core::RunResult early = core::RunPrimal(capped, MaximiseRule(), 2);
  EXPECT_EQ(early.end, core::RunEnd::kStepCap);
  EXPECT_EQ(early.pivots, 2);
  Tableau exact = WorkedTableau();
  // With the cap equal to the four pivots needed, optimality is still checked after the last
  // pivot, so the run reports kOptimal rather than kStepCap.
  const core::RunResult enough = core::RunPrimal(exact, MaximiseRule(), 4);
  EXPECT_EQ(enough.end, core::RunEnd::kOptimal);
  EXPECT_EQ(enough.pivots, 4);
}

// ---- Entering column -----------------------------------------------------------------------

struct EnterCase {
  std::string name;
  SenseForm form;
  std::vector<double> check;  // check-row entries of columns 1..k
  // 0 lets every column enter; otherwise only columns 1..enterable are considered.
  int enterable;
  // A minimising candidate must exceed this strictly: 0.0001 against a tolerance of 0.0001 does
  // not enter, while 0.00011 does.
  double tolerance;
  // The precision the candidates are compared in; in single precision, distinct doubles can tie.
  Precision precision;
  int want;  // 0: none
};

class Entering : public testing::TestWithParam<EnterCase> {};

TEST_P(Entering, ChoosesTheRulesColumn) {
  const EnterCase& c = GetParam();
  const int k = static_cast<int>(c.check.size());
  // With one constraint row, row 2 is the check row, so the entries go there.
  Tableau t(1, k);
  for (int j = 1; j <= k; ++j) t.a(2, j) = c.check[j - 1];
  PrimalRule rule;
  rule.form = c.form;
  rule.enterable = c.enterable;
  rule.enterTolerance = c.tolerance;
  rule.enterPrecision = c.precision;
  // No choice reads as 0 through value_or, matching want's convention.
  EXPECT_EQ(core::ChooseEntering(t, rule).value_or(0), c.want);
}

// Maximisation takes the most negative entry and minimisation the largest positive one. Ties go to
// the lowest column in both senses.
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

// ---- Leaving row ---------------------------------------------------------------------------

struct LeaveCase {
  std::string name;
  std::vector<double> column;  // a(i, col), i = 1..m
  std::vector<double> rhs;
  // The initial best ratio. A row is taken only when its ratio is below the best so far, which is
  // also why ties keep the upper row.
  double ratioStart;
  bool skipNegativeRhs;
  Precision precision;
  int want;  // 0: none
};

class Leaving : public testing::TestWithParam<LeaveCase> {};

TEST_P(Leaving, ChoosesTheRulesRow) {
  const LeaveCase& c = GetParam();
  const int m = static_cast<int>(c.column.size());
  // Column 1 is the entering column and column 2, the last, the right-hand side.
  Tableau t(m, 1);
  for (int i = 1; i <= m; ++i) {
    t.a(i, 1) = c.column[i - 1];
    t.a(i, 2) = c.rhs[i - 1];
  }
  PrimalRule rule;
  rule.ratioStart = c.ratioStart;
  rule.skipNegativeRhs = c.skipNegativeRhs;
  rule.ratioPrecision = c.precision;
  EXPECT_EQ(core::ChooseLeaving(t, rule, 1).value_or(0), c.want);
}

// least_ratio traces as 4/1 = 4, 6/3 = 2 and 8/2 = 4, so row 2 wins. When negative right-hand
// sides are not skipped, row 1's ratio of -1 beats 5.
INSTANTIATE_TEST_SUITE_P(
    Rules, Leaving,
    testing::Values(
        LeaveCase{"least_ratio", {1, 3, 2}, {4, 6, 8}, core::kInfinity, false, Precision::kDouble, 2},
        LeaveCase{"tie_lowest_row", {1, 2}, {2, 4}, core::kInfinity, false, Precision::kDouble, 1},
        LeaveCase{"only_positive_entries", {-1, 0, 2}, {1, 1, 8}, core::kInfinity, false, Precision::kDouble, 3},
        LeaveCase{"none_positive", {-1, 0}, {1, 1}, core::kInfinity, false, Precision::kDouble, 0},
        // A start of 99999 refuses a step of 100000; infinity takes it.
        LeaveCase{"start_99999_refuses_long_step", {1}, {100000}, 99999, false, Precision::kDouble, 0},
        LeaveCase{"infinity_takes_long_step", {1}, {100000}, core::kInfinity, false, Precision::kDouble, 1},
        LeaveCase{"negative_rhs_skipped", {1, 1}, {-1, 5}, core::kInfinity, true, Precision::kDouble, 2},
        LeaveCase{"negative_rhs_taken", {1, 1}, {-1, 5}, core::kInfinity, false, Precision::kDouble, 1},
        // Rounding noise is no pivot.
        LeaveCase{"noise_is_not_positive", {1e-17, 1}, {1, 5}, core::kInfinity, false, Precision::kDouble, 2},
        // 1/3 and 0.33333334 are one float: the upper row wins in single precision.
        LeaveCase{"single_precision_tie", {3, 1}, {1, 0.33333334}, core::kInfinity, false, Precision::kSingle, 1},
        LeaveCase{"double_precision_no_tie", {3, 1}, {1, 0.33333332}, core::kInfinity, false, Precision::kDouble, 2}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

// ---- Check-row updates ---------------------------------------------------------------------

TEST(Pivot, CheckRowUpdatesAgreeOnTheColumnsTheyKeep) {
  Tableau recomputed = WorkedTableau();
  Tableau eliminated = WorkedTableau();
  Tableau partial = WorkedTableau();
  // All three pivot row 2 on column 2. With 4 as the last argument, the partial update keeps
  // columns 1 to 4 and the right-hand side in step, as checked below.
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
  // Column 0 holds cost 0 for the basic slacks 3 and 4, and column 5 the right-hand sides -2 and
  // -3, so both rows are primal infeasible.
  const double rows[2][6] = {{0, -1, -1, 1, 0, -2}, {0, -1, -2, 0, 1, -3}};
  for (int i = 1; i <= 2; ++i) {
    for (int j = 0; j <= 5; ++j) t.a(i, j) = rows[i - 1][j];
    t.p(i) = 2 + i;
  }
  // Index 0 is a placeholder. Every entry is non-negative, the dual-feasible start this test sets
  // up.
  const double check[] = {0, 4, 6, 0, 0, 0};
  for (int j = 1; j <= 5; ++j) t.a(3, j) = check[j];
  core::PivotChoice choice;
  ASSERT_EQ(core::DualStep(t, core::DualRule{}, &choice), StepStatus::kPivoted);
  EXPECT_EQ(choice.row, 2);     // -3 below -2
  EXPECT_EQ(choice.column, 2);  // ratios 4/1 = 4 and 6/2 = 3
  // Row 2 was divided by its pivot -2, so -3 becomes 1.5.
  EXPECT_DOUBLE_EQ(t.a(2, 5), 1.5);
  EXPECT_DOUBLE_EQ(t.a(3, 1), 4 - 6 * 0.5);  // the check row is eliminated, not recomputed
  // Variable 2 replaces slack 4 as row 2's basic variable.
  EXPECT_EQ(t.p(2), 2);
}

TEST(DualStep, NothingToDoAndNoPartner) {
  Tableau done(1, 2);
  // The only right-hand side, 2, is non-negative, so there is nothing to pivot.
  done.a(1, 3) = 2;
  EXPECT_EQ(core::DualStep(done, core::DualRule{}), StepStatus::kOptimal);
  Tableau stuck(1, 2);
  // Row 1 has right-hand side -2 but no negative entry (only 1 and 0) to pivot on.
  stuck.a(1, 1) = 1;
  stuck.a(1, 3) = -2;
  EXPECT_EQ(core::DualStep(stuck, core::DualRule{}), StepStatus::kNoPartner);
  // A step with no partner leaves the tableau untouched.
  EXPECT_EQ(stuck.a(1, 3), -2);
}

// ---- Growth for cutting planes -------------------------------------------------------------

TEST(Tableau, AppendColumnAndRowMoveRhsAndCheckRow) {
  Tableau t = WorkedTableau();
  // p(0) is given a mark to show it survives the growth below. After AppendRow, p(3) is the new
  // row's entry.
  t.p(3) = 0;
  t.p(0) = 2;
  // The new column 7 sits before the right-hand side, which moves from column 7 to 8 in every row,
  // the check row included.
  t.AppendColumn();
  ASSERT_EQ(t.columns(), 7);
  EXPECT_EQ(t.a(1, 8), 4);  // the right-hand side moved right
  EXPECT_EQ(t.a(1, 7), 0);
  EXPECT_EQ(t.a(3, 8), -30000);
  // The new row 3 sits between the constraints and the check row, which moves from row 3 to row 4
  // with its entries.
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
  // The default style prints the cost row, each constraint row labelled by its basic variable,
  // then the check row divided by 1000 with a note: -6003 shows as -6.003.
  core::PrintTableau(WorkedTableau(), core::TableauPrintStyle{}, report);
  EXPECT_EQ(core::ReportToText(report),
            " 0 | 0.0；  3.0；  2.0；  0.0；  0.0；  -3000.0；  -3000.0；  0.0；\n"
            " 5 | -3000.0；  1.0；  1.0；  1.0；  0.0；  1.0；  0.0；  4.0；\n"
            " 6 | -3000.0；  1.0；  3.0；  0.0；  1.0；  0.0；  1.0；  6.0；\n"
            " 0 | 0.0；  -6.003；  -12.002；  -3.0；  -3.0；  0.0；  0.0；  -30.0；  /此行缩1000倍\n");
  // Four rows of eight cells, each cell followed by one red separator, give 4 · 8 = 32 red texts.
  EXPECT_EQ(core::TextsInColor(report, core::kRed).size(), 4u * 8u);
}

TEST(PrintTableau, PlainLookShowsBigM) {
  Tableau t(1, 1);
  // In the plain look a cost of 1000000 prints as M.
  t.a(0, 1) = 1000000;
  t.a(1, 1) = 2;
  t.a(1, 2) = 0.5;
  t.a(2, 1) = 1000000;  // the check row is never shown as M
  t.p(1) = 1;
  core::Report report;
  core::PrintTableau(t, core::TableauPrintStyle{core::TableauLook::kPlain}, report);
  // The .5 shows that the plain look drops a leading zero.
  EXPECT_EQ(core::ReportToText(report),
            " 0  0 ； M   0 ；\n"
            " 1  0 ； 2 ； .5 ；\n"
            " 0  0 ； 1000000 ； 0 ；\n");
  EXPECT_TRUE(core::TextsInColor(report, core::kRed).empty());
}

}  // namespace
