// The stage-table engine on its own: tables, tie rules, bounds, the negative-remainder stop.
#include "core/stage_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using core::RunStageTable;
using core::StageLine;
using core::StageTableOutcome;
using core::StageTableProblem;

// V_j(x) = c_j * x^p_j for x = 0..b.
StageTableProblem Separable(int b, std::vector<float> a, std::vector<std::pair<int, int>> cp) {
  StageTableProblem p;
  p.n = static_cast<int>(a.size());
  p.b = b;
  p.weights.push_back(0.0f);
  for (float w : a) p.weights.push_back(w);
  p.values = core::ValueTable(p.n);
  for (int j = 1; j <= p.n; ++j) {
    for (int x = 0; x <= b; ++x) {
      p.values.set(j, x, static_cast<float>(cp[j - 1].first * std::pow(x, cp[j - 1].second)));
    }
  }
  return p;
}

std::vector<long long> Decisions(const core::StageTableResult& r) {
  std::vector<long long> x(r.lines.size());
  for (const StageLine& line : r.lines) x[line.stage - 1] = line.x;
  return x;
}

TEST(StageTable, WorkedExampleFillsTablesAndBacktracks) {
  const auto r = RunStageTable(Separable(10, {2, 4, 3}, {{4, 1}, {9, 1}, {2, 2}}));
  ASSERT_EQ(r.outcome, StageTableOutcome::kSolved);
  EXPECT_EQ(r.maximum, 22.0f);
  EXPECT_EQ(r.bestCapacity, 10);
  ASSERT_EQ(r.lines.size(), 3u);
  EXPECT_EQ(r.lines[0].stage, 3);
  EXPECT_EQ(r.lines[0].z, 22.0f);
  EXPECT_EQ(r.lines[0].x, 0);
  EXPECT_EQ(r.lines[1].stage, 2);
  EXPECT_EQ(r.lines[1].z, 22.0f);
  EXPECT_EQ(r.lines[1].x, 2);
  EXPECT_EQ(r.lines[2].stage, 1);
  EXPECT_EQ(r.lines[2].z, 4.0f);
  EXPECT_EQ(r.lines[2].x, 1);
  // Tables cleared for stages 0..n+3 and entries 0..b+2; f(2, s+1) = 4 * floor(s/2).
  EXPECT_EQ(r.stageTable.rows(), 7);
  EXPECT_EQ(r.stageTable.entries(), 13);
  for (int s = 0; s <= 10; ++s) EXPECT_EQ(r.stageTable.at(2, s + 1), 4.0f * (s / 2)) << s;
  EXPECT_EQ(r.decisionTable.at(2, 8), 3.0f);  // stage 1 at capacity 7 takes x = 3
  EXPECT_EQ(r.stageTable.at(1, 5), 0.0f);     // stage 1 starts from nothing
}

TEST(StageTable, EqualValuesKeepTheSmallerDecisionAndTheSmallestCapacity) {
  // Both stages are worth x per unit weight 1: every split of 2 units ties.
  const auto r = RunStageTable(Separable(2, {1, 1}, {{1, 1}, {1, 1}}));
  EXPECT_EQ(r.maximum, 2.0f);
  EXPECT_EQ(r.bestCapacity, 2);
  EXPECT_EQ(Decisions(r), (std::vector<long long>{2, 0}));
  // Flat values: 10 is first reached with 1 unit, so s* = 1 and the capacity is not used up.
  StageTableProblem flat = Separable(3, {1}, {{0, 0}});
  for (int x = 1; x <= 3; ++x) flat.values.set(1, x, 10.0f);
  const auto f = RunStageTable(flat);
  EXPECT_EQ(f.maximum, 10.0f);
  EXPECT_EQ(f.bestCapacity, 1);
  EXPECT_EQ(Decisions(f), (std::vector<long long>{1}));
}

TEST(StageTable, NothingAboveZeroGivesZeroEverywhere) {
  const auto r = RunStageTable(Separable(9, {1, 2}, {{-2, 1}, {0, 2}}));
  EXPECT_EQ(r.maximum, 0.0f);
  EXPECT_EQ(r.bestCapacity, 0);
  EXPECT_EQ(Decisions(r), (std::vector<long long>{0, 0}));
}

TEST(StageTable, NegativeTotalsAreFlooredAtZeroUnlessKept) {
  // Stage 1 is worth -3 whatever it decides (c = -3, p = 0); stage 2 is worth 5x.
  StageTableProblem p = Separable(2, {1, 1}, {{-3, 0}, {5, 1}});
  const auto floored = RunStageTable(p);
  EXPECT_EQ(floored.maximum, 10.0f);  // the start at 0 forgets the -3
  p.keepNegativeTotals = true;
  const auto kept = RunStageTable(p);
  EXPECT_EQ(kept.maximum, 7.0f);
  EXPECT_EQ(Decisions(kept), (std::vector<long long>{0, 2}));
  EXPECT_EQ(kept.lines.back().z, -3.0f);  // stage 1's best at the capacity left
  // All negative: the maximum is the true one, below 0.
  const auto negative = RunStageTable([] {
    StageTableProblem q = Separable(4, {1}, {{-3, 0}});
    q.keepNegativeTotals = true;
    return q;
  }());
  EXPECT_EQ(negative.maximum, -3.0f);
  EXPECT_EQ(Decisions(negative), (std::vector<long long>{0}));
}

TEST(StageTable, KeepingNegativeTotalsChangesNothingForValuesAtLeastZero) {
  StageTableProblem p = Separable(10, {2, 4, 3}, {{4, 1}, {9, 1}, {2, 2}});
  const auto a = RunStageTable(p);
  p.keepNegativeTotals = true;
  const auto b = RunStageTable(p);
  EXPECT_EQ(a.maximum, b.maximum);
  EXPECT_EQ(a.bestCapacity, b.bestCapacity);
  EXPECT_EQ(Decisions(a), Decisions(b));
  for (int j = 0; j < a.stageTable.rows(); ++j) {
    for (int e = 0; e < a.stageTable.entries(); ++e) {
      EXPECT_EQ(a.stageTable.at(j, e), b.stageTable.at(j, e));
      EXPECT_EQ(a.decisionTable.at(j, e), b.decisionTable.at(j, e));
    }
  }
}

TEST(StageTable, DecisionBoundUsesSinglePrecisionAndTheAllowance) {
  EXPECT_EQ(core::StageDecisionBound(10, 3.0f, 0.00001), 3);
  EXPECT_EQ(core::StageDecisionBound(9, 3.0f, 0.00001), 3);
  EXPECT_EQ(core::StageDecisionBound(2, 3.0f, 0.00001), 0);
  // 0.3 in single is a little above 0.3: 3/0.3 is just below 10; the allowance lifts it.
  EXPECT_EQ(core::StageDecisionBound(3, 0.3f, 0.00001), 10);
  EXPECT_EQ(core::StageDecisionBound(3, 0.3f, 0.0), 9);
  EXPECT_EQ(core::StageDecisionBound(4, 1.0f, 0.1), 4);
}

TEST(StageTable, NegativeRemainderStopsWhenAsked) {
  // One kind of weight 0.3 and capacity 3: at s = 3 the bound is 10, and 3 - 10*0.3 is just
  // below 0 in single precision.
  StageTableProblem p = Separable(3, {0.3f}, {{1, 1}});
  p.stopAtNegativeRemainder = true;
  const auto r = RunStageTable(p);
  ASSERT_EQ(r.outcome, StageTableOutcome::kNegativeRemainder);
  ASSERT_TRUE(r.stop.has_value());
  EXPECT_EQ(r.stop->stage, 1);
  EXPECT_EQ(r.stop->decision, 10);
  EXPECT_LT(r.stop->remainder, 0.0f);
  EXPECT_GT(r.stop->remainder, -1e-6f);
  EXPECT_EQ(r.stop->capacity, 3);
  EXPECT_EQ(r.stop->weight, 0.3f);
  EXPECT_EQ(r.stop->maxDecision, 10);
  EXPECT_TRUE(r.lines.empty());
  // Without the stop the same decision is taken: it uses the whole capacity.
  p.stopAtNegativeRemainder = false;
  for (int x = 4; x <= 10; ++x) p.values.set(1, x, static_cast<float>(x));
  const auto go = RunStageTable(p);
  ASSERT_EQ(go.outcome, StageTableOutcome::kSolved);
  EXPECT_EQ(go.maximum, 10.0f);
  EXPECT_EQ(Decisions(go), (std::vector<long long>{10}));
}

TEST(StageTable, DecisionsBeyondTheValueTableAreWorthZero) {
  // A weight below 1 admits x above b; the caller tabulated only x = 0..b.
  const auto r = RunStageTable(Separable(2, {0.5f}, {{1, 1}}));
  EXPECT_EQ(r.maximum, 2.0f);
  EXPECT_EQ(r.bestCapacity, 1);  // x = 2 fits in capacity 1; x = 3 and 4 read 0
  EXPECT_EQ(Decisions(r), (std::vector<long long>{2}));
}

TEST(StageTable, NoStagesGiveNoLines) {
  StageTableProblem p;
  p.n = 0;
  p.b = 0;
  p.weights = {0.0f};
  const auto r = RunStageTable(p);
  EXPECT_EQ(r.outcome, StageTableOutcome::kSolved);
  EXPECT_EQ(r.maximum, 0.0f);
  EXPECT_TRUE(r.lines.empty());
}

struct RefusedCase {
  const char* name;
  StageTableProblem problem;
};

class StageTableRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(StageTableRefuses, ComputesNothing) {
  const auto r = RunStageTable(GetParam().problem);
  EXPECT_EQ(r.outcome, StageTableOutcome::kRefused);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_EQ(r.stageTable.rows(), 0);
}

StageTableProblem With(StageTableProblem p, void (*change)(StageTableProblem&)) {
  change(p);
  return p;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Inputs, StageTableRefuses,
    ::testing::Values(
        RefusedCase{"ZeroWeight", Separable(5, {1, 0}, {{1, 1}, {1, 1}})},
        RefusedCase{"NegativeWeight", Separable(5, {-1}, {{1, 1}})},
        RefusedCase{"NotANumberWeight", Separable(5, {std::nanf("")}, {{1, 1}})},
        RefusedCase{"TinyWeight", Separable(64, {1e-6f}, {{1, 1}})},
        RefusedCase{"MissingWeights",
                    With(Separable(5, {1, 1}, {{1, 1}, {1, 1}}),
                         [](StageTableProblem& p) { p.weights.resize(2); })},
        RefusedCase{"NegativeCount",
                    With(Separable(5, {1}, {{1, 1}}), [](StageTableProblem& p) { p.n = -1; })},
        RefusedCase{"NegativeCapacity",
                    With(Separable(5, {1}, {{1, 1}}), [](StageTableProblem& p) { p.b = -1; })},
        RefusedCase{"TooFewValueStages",
                    With(Separable(5, {1}, {{1, 1}}), [](StageTableProblem& p) { p.n = 2; p.weights = {0, 1, 1}; })}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
