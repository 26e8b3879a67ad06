// The model-to-tableau-to-verdict module: the normalisation of the rows, the layout of the
// big-M tableau, the first phase and the verdict on a column that no row stops.
#include "core/bigm_model.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using core::LinearModel;
using core::Relation;
using core::Tableau;

struct Row {
  std::vector<double> a;
  Relation relation;
  double rhs;
};

LinearModel Model(std::vector<double> c, const std::vector<Row>& rows, bool maximise = true) {
  LinearModel model = LinearModel::Sized(static_cast<int>(c.size()), static_cast<int>(rows.size()));
  model.maximise = maximise;
  for (int j = 1; j <= model.n; ++j) model.c[j] = c[j - 1];
  for (int i = 1; i <= model.m; ++i) {
    for (int j = 1; j <= model.n; ++j) model.a[i][j] = rows[i - 1].a[j - 1];
    model.relation[i] = rows[i - 1].relation;
    model.rhs[i] = rows[i - 1].rhs;
  }
  return model;
}

// Maximisation form: costs as entered, the artificials at -1000.
Tableau Start(const LinearModel& model) {
  core::BigMCosts costs;
  costs.decision = model.c;
  costs.artificial = -1000;
  return core::BuildBigMTableau(model, costs);
}

TEST(BigMModel, NegativeRightHandSideTurnsTheRowRound) {
  const LinearModel model = Model({1, 1}, {{{-1, -3}, Relation::kLess, -6},
                                           {{1, 1}, Relation::kGreater, 4},
                                           {{2, -1}, Relation::kEqual, -1}});
  const LinearModel turned = core::WithNonNegativeRhs(model);
  EXPECT_EQ(turned.relation[1], Relation::kGreater);
  EXPECT_EQ(turned.a[1][2], 3);
  EXPECT_EQ(turned.rhs[1], 6);
  EXPECT_EQ(turned.relation[2], Relation::kGreater);  // untouched
  EXPECT_EQ(turned.relation[3], Relation::kEqual);
  EXPECT_EQ(turned.a[3][1], -2);
  EXPECT_EQ(turned.rhs[3], 1);
}

TEST(BigMModel, TableauLayoutSlackSurplusArtificial) {
  const LinearModel model = Model({3, 2}, {{{1, 1}, Relation::kLess, 4},
                                           {{1, 0}, Relation::kEqual, 1},
                                           {{1, 3}, Relation::kGreater, 6}});
  core::BigMCosts costs{{0, 3, 2}, -7, -1000};
  const Tableau t = core::BuildBigMTableau(model, costs);
  ASSERT_EQ(model.SlackEnd(), 4);
  ASSERT_EQ(t.rows(), 3);
  ASSERT_EQ(t.columns(), 7);
  EXPECT_EQ(t.a(1, 3), 1);   // slack of row 1
  EXPECT_EQ(t.a(3, 4), -1);  // surplus of row 3
  EXPECT_EQ(t.a(2, 3) + t.a(2, 4), 0);
  EXPECT_EQ(t.a(0, 3), -7);
  EXPECT_EQ(t.a(0, 4), -7);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(t.p(i), 4 + i);
    EXPECT_EQ(t.a(i, 4 + i), 1);
    EXPECT_EQ(t.a(i, 0), -1000);
    EXPECT_EQ(t.a(0, 4 + i), -1000);
  }
  EXPECT_EQ(t.a(3, 8), 6);
  EXPECT_EQ(model.Artificial().first, 5);
  EXPECT_EQ(model.Artificial().last, 7);
  // The check row: -1000·(1 + 1 + 1) - 3 in column 1.
  EXPECT_EQ(t.a(4, 1), -3003);
}

struct VerdictCase {
  std::string name;
  LinearModel model;
  std::optional<bool> feasible;
  core::BigMVerdict verdict;  // where the big-M run ends unbounded
};

class Verdicts : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, FeasibleAndUnboundedVerdict) {
  const VerdictCase& c = GetParam();
  EXPECT_EQ(core::Feasible(c.model), c.feasible);
  Tableau t = Start(c.model);
  core::PrimalRule rule;
  rule.form = core::SenseForm::kMaximise;
  rule.enterTolerance = 1e-9;  // every column may enter, the artificial ones too
  const core::RunResult run = core::RunPrimal(t, rule, 100);
  ASSERT_EQ(run.end, core::RunEnd::kUnbounded);
  EXPECT_EQ(core::UnboundedVerdict(t, run.column, c.model), c.verdict);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Models, Verdicts,
    testing::Values(
        // max x1 + x2, x1 - x2 <= 1: the ray along x2 keeps every row.
        VerdictCase{"unbounded", Model({1, 1}, {{{1, -1}, Relation::kLess, 1}}), true,
                    core::BigMVerdict::kUnbounded},
        // max 3000 x2 with x1 >= 2, x1 <= 1 (x2 in no row): x2 enters first, no row stops it,
        // and the rows have no common point.
        VerdictCase{"infeasible",
                    Model({0, 3000}, {{{1, 0}, Relation::kGreater, 2}, {{1, 0}, Relation::kLess, 1}}),
                    false, core::BigMVerdict::kInfeasible},
        // max 2000 x2 with x1 = 1: x2 enters while the artificial of row 1 still holds 1; the
        // rows hold, so the run proves nothing (the big M is too small for these costs).
        VerdictCase{"artificial_left", Model({0, 2000}, {{{1, 0}, Relation::kEqual, 1}}), true,
                    core::BigMVerdict::kArtificialLeft}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return info.param.name; });
// clang-format on

// A column that no row stops proves nothing when it is an artificial one.
TEST(BigMModel, ArtificialColumnWithoutPartnerIsNoProof) {
  const LinearModel model = Model({1}, {{{1}, Relation::kLess, 1}});
  Tableau t = Start(model);
  ASSERT_EQ(core::RunPrimal(t, core::PrimalRule{}, 10).end, core::RunEnd::kOptimal);
  // In the optimum x1 = 1 holds row 1; the artificial column 3 has entry 1 there. Make the
  // artificial column partnerless as a pivot chain could.
  t.a(1, 3) = -1;
  EXPECT_EQ(core::UnboundedVerdict(t, 3, model), core::BigMVerdict::kArtificialLeft);
  EXPECT_EQ(core::UnboundedVerdict(t, 2, model), core::BigMVerdict::kUnbounded);
}

TEST(BigMModel, ToleranceScalesWithTheLargestRightHandSide) {
  EXPECT_DOUBLE_EQ(core::ArtificialTolerance(Model({1}, {{{1}, Relation::kLess, 0.5}})), 1e-7);
  EXPECT_DOUBLE_EQ(core::ArtificialTolerance(Model({1}, {{{1}, Relation::kLess, -3000}})), 3e-4);
}

TEST(BigMModel, ToleranceCanScaleWithTheSumOfTheRightHandSides) {
  const core::BigMForm sum{core::CellRule::kExact, 1e-9, core::RhsScale::kSum};
  const LinearModel model =
      Model({1, 1}, {{{1, 0}, Relation::kEqual, -300}, {{0, 1}, Relation::kEqual, 200}});
  EXPECT_DOUBLE_EQ(core::ArtificialTolerance(model, sum), 5e-7);
  EXPECT_DOUBLE_EQ(core::ArtificialTolerance(Model({1}, {{{1}, Relation::kEqual, 0.25}}), sum),
                   1e-9);
}

// Text cells hold each stored cost, coefficient and right-hand side rounded to 15 significant
// digits, and the check row is computed from the rounded cells; exact cells keep the double.
TEST(BigMModel, TextCellFormRoundsEveryStoredCell) {
  const double longCost = 0.12345678901234567;
  const LinearModel model = Model({longCost, 1}, {{{1, 1}, Relation::kEqual, 2.0000000000000004}});
  core::BigMCosts costs{{0, longCost, 1}, 0, 100000};
  const core::BigMForm text{core::CellRule::kText15, 1e-9, core::RhsScale::kSum};
  const Tableau rounded = core::BuildBigMTableau(model, costs, text);
  const Tableau exact = core::BuildBigMTableau(model, costs);
  EXPECT_EQ(rounded.cellRule(), core::CellRule::kText15);
  EXPECT_EQ(rounded.a(0, 1), 0.123456789012346);
  EXPECT_EQ(exact.a(0, 1), longCost);
  EXPECT_EQ(rounded.a(1, rounded.rhsColumn()), 2.0);
  EXPECT_NE(exact.a(1, exact.rhsColumn()), 2.0);
  EXPECT_EQ(rounded.a(rounded.checkRow(), 1), 99999.876543211);  // 15 digits again
}

// The verdict on an optimal basis names the first row that keeps an artificial above the
// tolerance; an artificial within it passes as rounding only where the basis holds a point of
// the rows exactly.
TEST(BigMModel, UnsatisfiedRowIsTheFirstArtificialAboveTheTolerance) {
  const LinearModel model = Model({1, 1}, {{{1, 0}, Relation::kEqual, 1},
                                           {{0, 1}, Relation::kEqual, 1},
                                           {{1, 1}, Relation::kEqual, 2}});
  Tableau t = Start(model);  // every row still artificial
  EXPECT_EQ(core::UnsatisfiedRow(t, model), 1);
  t.p(1) = 1;
  EXPECT_EQ(core::UnsatisfiedRow(t, model), 2);
  t.p(2) = 2;
  t.a(2, t.rhsColumn()) = 1;
  EXPECT_EQ(core::UnsatisfiedRow(t, model), 3);
  t.a(3, t.rhsColumn()) = 2e-7;  // rounding noise: 1e-7 · max(1, 2) allows it
  EXPECT_EQ(core::UnsatisfiedRow(t, model), 0);
  const core::BigMForm tight{core::CellRule::kExact, 1e-9, core::RhsScale::kSum};
  EXPECT_EQ(core::UnsatisfiedRow(t, model, tight), 3);
}

// The same basis on rows that add up to 3: x1 = 1 and x2 = 1 miss the third row, and an
// artificial of 2e-7 left on it is no rounding, however small.
TEST(BigMModel, ArtificialWithinTheToleranceOnRowsThatDoNotHoldIsUnsatisfied) {
  const LinearModel model = Model({1, 1}, {{{1, 0}, Relation::kEqual, 1},
                                           {{0, 1}, Relation::kEqual, 1},
                                           {{1, 1}, Relation::kEqual, 2.0000001}});
  Tableau t = Start(model);
  t.p(1) = 1;
  t.p(2) = 2;
  t.a(3, t.rhsColumn()) = 1e-7;
  EXPECT_EQ(core::UnsatisfiedRow(t, model), 3);
}

// A supply of S + gap and a demand of S for one shipment, solved on text cells as the
// transportation programs do, from 10 to 1E8: the verdict and the first phase find no
// solution for any gap, and the balanced rows still have one.
struct NearMissCase {
  std::string name;
  double supply;
  double demand;
};

void PrintTo(const NearMissCase& c, std::ostream* os) { *os << c.name; }

class NearMiss : public testing::TestWithParam<NearMissCase> {};

TEST_P(NearMiss, NoSolutionUnlessBalancedExactly) {
  const NearMissCase& c = GetParam();
  const bool balanced = c.supply == c.demand;
  const LinearModel model =
      Model({2}, {{{1}, Relation::kEqual, c.supply}, {{1}, Relation::kEqual, c.demand}}, false);
  const core::BigMForm text{core::CellRule::kText15, 1e-9, core::RhsScale::kSum};
  core::BigMCosts costs{{0, 2}, 0, 100000};
  Tableau t = core::BuildBigMTableau(model, costs, text);
  core::PrimalRule rule;
  rule.form = core::SenseForm::kMinimise;
  rule.enterable = model.n;
  rule.enterTolerance = 0.0001;
  rule.update = core::CheckRowUpdate::kRecomputeEnterableAndRhs;
  ASSERT_EQ(core::RunPrimal(t, rule, 100).end, core::RunEnd::kOptimal);
  EXPECT_EQ(core::UnsatisfiedRow(t, model, text) == 0, balanced);
  EXPECT_EQ(core::UnsatisfiedRow(t, model) == 0, balanced);
  EXPECT_EQ(core::Feasible(model), std::optional<bool>(balanced));
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, NearMiss,
    testing::Values(NearMissCase{"s10_gap_0_001", 10.001, 10},
                    NearMissCase{"s1e5_gap_0_001", 100000.001, 100000},
                    NearMissCase{"s1e5_balanced", 100000.001, 100000.001},
                    NearMissCase{"s1e6_demand_ahead_0_001", 1000000, 1000000.001},
                    NearMissCase{"s1e8_gap_0_1", 100000000.1, 100000000},
                    NearMissCase{"s1e8_gap_0_19", 100000000.19, 100000000},
                    NearMissCase{"s1e8_gap_0_000001", 100000000.000001, 100000000},
                    NearMissCase{"s1e8_balanced", 100000000.19, 100000000.19}),
    [](const testing::TestParamInfo<NearMissCase>& info) { return info.param.name; });

}  // namespace
