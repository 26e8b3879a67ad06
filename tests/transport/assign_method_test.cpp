// ASSIGN's method: the worked examples, the limits, the decoding of the basis, and the cut
// phase on hand-made tableaux (valid assignment data never reach a cut: every pivot of the
// simplex is 1, so the right-hand sides stay whole).
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/report.h"
#include "support/slot_test_support.h"
#include "transport/assign_examples.h"
#include "transport/assign_method.h"
#include "transport/assign_report.h"

namespace {

using transport::AssignExample;
using transport::AssignOutcome;
using transport::CutEnd;
using transport::CutTableau;

class AssignExamples : public testing::TestWithParam<AssignExample> {};

TEST_P(AssignExamples, ReachesTheExpectedAnswer) {
  const AssignExample& e = GetParam();
  const transport::AssignResult r = transport::SolveAssign(transport::AssignExampleInput(e));
  ASSERT_EQ(r.outcome, e.outcome);
  EXPECT_DOUBLE_EQ(r.leastCost, e.leastCost);
  EXPECT_EQ(r.dualPivots, 0) << "whole right-hand sides need no cut";
  // 2N basis rows: the assignments at 1, other basic cells at 0, at least one artificial.
  ASSERT_EQ(r.listed.size(), 2 * e.costs.size());
  std::set<std::pair<int, int>> ones;
  bool artificial = false;
  for (const transport::AssignListed& l : r.listed) {
    if (l.value == 1)
      ones.insert({l.i, l.j});
    else
      EXPECT_EQ(l.value, 0);
    if (r.final.t.p(l.row) > r.final.variables) artificial = true;
  }
  EXPECT_TRUE(artificial);
  const std::set<std::pair<int, int>> expected(e.assignments.begin(), e.assignments.end());
  EXPECT_EQ(ones, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WorkedExamples, AssignExamples, testing::ValuesIn(transport::AssignExamples()),
                         [](const testing::TestParamInfo<AssignExample>& info) { return info.param.name; });
// clang-format on

TEST(AssignLimits, TenAssigneesSolve) {
  transport::AssignInput input;
  input.count = "10";
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j)
      input.boxes[transport::AssignCostBox(i, j, 10)] =
          std::to_string((i * j) % 7 + (i == j ? 0 : 3));
  }
  const transport::AssignResult r = transport::SolveAssign(input);
  ASSERT_EQ(r.outcome, AssignOutcome::kOptimal);
  // The diagonal (i·i) mod 7; every other cell costs 3 or more.
  EXPECT_DOUBLE_EQ(r.leastCost, 1 + 4 + 2 + 2 + 4 + 1 + 0 + 1 + 4 + 2);
}

// N (box 139) or a box of the worked example (N = 4: costs in boxes 31..46) set to `text`;
// `faultBox` 0: the table accepts it.
struct AssignLimitCase {
  const char* name;
  int box;
  std::string text;
  int faultBox;
  std::string message;  // the whole red line
};

class AssignLimits : public testing::TestWithParam<AssignLimitCase> {};

TEST_P(AssignLimits, DeclaredForEachBoxBeforeTheSolve) {
  const AssignLimitCase& c = GetParam();
  transport::AssignInput input = transport::AssignExampleInput(transport::AssignExamples().front());
  // Every cost box past the example's 16 typed, so a larger N finds its costs.
  slot_test::FillBlankBoxes(input.boxes, transport::kAssignCostBase + 1, transport::kAssignBoxes,
                            "7");
  if (c.box == transport::kAssignCountBox) {
    input.count = c.text;
  } else {
    input.boxes[c.box] = c.text;
  }
  ASSERT_TRUE(slot_test::FaultIs(transport::CheckLimits(input), c.faultBox, c.message));
  if (c.faultBox == 0) return;
  // The results page says the same, and nothing else.
  const transport::AssignResult r = transport::SolveAssign(input);
  ASSERT_EQ(r.outcome, AssignOutcome::kRefused);
  core::Report report;
  transport::WriteAssignReport(r, report);
  EXPECT_EQ(slot_test::RedLines(report), std::vector<std::string>{c.message});
}

constexpr int kN = transport::kAssignCountBox;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    DataModel, AssignLimits,
    testing::Values(
        AssignLimitCase{"count_letters", kN, "4a", kN, "任务数目必须是 1 到 10 的整数（输入的是“4a”）"},
        AssignLimitCase{"count_blank", kN, " ", kN, "任务数目未填写"},
        AssignLimitCase{"count_zero", kN, "0", kN, "任务数目必须是 1 到 10 的整数（输入的是“0”）"},
        AssignLimitCase{"count_11", kN, "11", kN, "任务数目必须是 1 到 10 的整数（输入的是“11”）"},
        AssignLimitCase{"count_huge", kN, "1E300", kN, "任务数目必须是 1 到 10 的整数（输入的是“1E300”）"},
        AssignLimitCase{"count_10", kN, "10", 0, ""},
        AssignLimitCase{"count_ten_and_a_half", kN, "10.5", 0, ""},  // 10, halves to even
        AssignLimitCase{"cost_letters", 36, "six", 36, "第6个成本或时间必须是 -1000000000 到 1000000000 之间的数（输入的是“six”）"},
        AssignLimitCase{"cost_beyond", 31, "-1000000001", 31, "第1个成本或时间必须是 -1000000000 到 1000000000 之间的数（输入的是“-1000000001”）"},
        AssignLimitCase{"cost_beyond_double", 46, "1E300", 46, "第16个成本或时间必须是 -1000000000 到 1000000000 之间的数（输入的是“1E300”）"},
        AssignLimitCase{"cost_at_the_edge", 46, "1E9", 0, ""},
        AssignLimitCase{"cost_blank", 40, "", 40, "第10个成本或时间未填写"},
        AssignLimitCase{"cost_blanks", 31, "  ", 31, "第1个成本或时间未填写"},
        AssignLimitCase{"past_the_last_cost", 47, "x", 0, ""}),
    [](const testing::TestParamInfo<AssignLimitCase>& info) { return info.param.name; });
// clang-format on

TEST(AssignBasis, LabelsDecodeAsTheReportShowsThem) {
  core::Tableau t(4, 6);
  t.p(1) = 3;   // x(1,3) for N = 4
  t.p(2) = 4;   // x(1,4): 4/4 - 0.0001 cuts to 0
  t.p(3) = 17;  // the first artificial: i = 5, j = 1
  t.p(4) = -1;  // a cut's slack: i = 1, j = -1
  const std::vector<transport::AssignListed> listed = transport::ListBasis(t, 4);
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(std::make_pair(listed[0].i, listed[0].j), std::make_pair(1, 3));
  EXPECT_EQ(std::make_pair(listed[1].i, listed[1].j), std::make_pair(1, 4));
  EXPECT_EQ(std::make_pair(listed[2].i, listed[2].j), std::make_pair(5, 1));
  EXPECT_EQ(std::make_pair(listed[3].i, listed[3].j), std::make_pair(1, -1));
}

// ---- The cut phase on hand-made tableaux --------------------------------------------------

// An optimal tableau in maximum form with V = 2 and two more columns (3, 4):
//   row 1: x1 + 0.5·c3 = 1.5   (basic x1, cost 1)
//   row 2: x2 + c4 = 2         (basic x2, cost 1)
// Row 2 is the last row, which the source search leaves out; row 1 gives the cut.
CutTableau FractionalTableau() {
  CutTableau cut;
  cut.variables = 2;
  core::Tableau& t = cut.t = core::Tableau(2, 4);
  t.setCellRule(core::CellRule::kText15);
  t.a(0, 1) = 1;
  t.a(0, 2) = 1;
  t.a(0, 3) = 7;  // an artificial's cost: the phase sets it to 0
  t.p(1) = 1;
  t.a(1, 0) = 1;
  t.a(1, 1) = 1;
  t.a(1, 3) = 0.5;
  t.a(1, 5) = 1.5;
  t.p(2) = 2;
  t.a(2, 0) = 1;
  t.a(2, 2) = 1;
  t.a(2, 4) = 1;
  t.a(2, 5) = 2;
  t.RecomputeCheckRow(1, 5);
  return cut;
}

TEST(CutPhase, OneCutAndItsDualPivotMakeTheRightHandSidesWhole) {
  CutTableau cut = FractionalTableau();
  int pivots = 0;
  ASSERT_EQ(transport::RunCutPhase(cut, 10, &pivots), CutEnd::kWhole);
  const core::Tableau& t = cut.t;
  EXPECT_EQ(pivots, 1);
  EXPECT_EQ(cut.cuts, 2);
  EXPECT_EQ(cut.cutRow, 3);
  ASSERT_EQ(t.rows(), 3);
  ASSERT_EQ(t.columns(), 5);  // the cut's slack is column 5, the right-hand side column 6
  EXPECT_EQ(t.a(0, 3), 0);
  // The cut -0.5·c3 + c5 = -0.5 entered c3 in row 3: c3 = 1, x1 = 1, x2 = 2.
  EXPECT_EQ(t.p(3), 3);
  EXPECT_DOUBLE_EQ(t.a(3, 6), 1);
  EXPECT_DOUBLE_EQ(t.a(1, 6), 1);
  EXPECT_DOUBLE_EQ(t.a(2, 6), 2);
  EXPECT_DOUBLE_EQ(t.a(1, 5), 1);
  EXPECT_DOUBLE_EQ(t.a(3, 5), -2);
  EXPECT_DOUBLE_EQ(t.a(t.checkRow(), 6), 3);
}

TEST(CutPhase, PassCapEndsAPhaseThatNeedsMorePasses) {
  CutTableau cut = FractionalTableau();
  EXPECT_EQ(transport::RunCutPhase(cut, 1), CutEnd::kCutCap);
  EXPECT_EQ(cut.cuts, 2);
}

TEST(CutPhase, PendingNegativeRowIsRepairedBeforeANewCut) {
  // V = 1; row 2 is an earlier cut (R = 2) left at -0.5.
  CutTableau cut;
  cut.variables = 1;
  cut.cutRow = 2;
  core::Tableau& t = cut.t = core::Tableau(2, 3);
  t.setCellRule(core::CellRule::kText15);
  t.a(0, 1) = 1;
  t.p(1) = 1;
  t.a(1, 0) = 1;
  t.a(1, 1) = 1;
  t.a(1, 2) = 0.5;
  t.a(1, 4) = 1.5;
  t.p(2) = 3;
  t.a(2, 2) = -0.5;
  t.a(2, 3) = 1;
  t.a(2, 4) = -0.5;
  t.RecomputeCheckRow(1, 4);
  int pivots = 0;
  ASSERT_EQ(transport::RunCutPhase(cut, 10, &pivots), CutEnd::kWhole);
  EXPECT_EQ(pivots, 1);
  EXPECT_EQ(cut.cuts, 1) << "a repair makes no new cut";
  EXPECT_EQ(cut.t.columns(), 3);
  EXPECT_EQ(cut.t.p(2), 2);
  EXPECT_DOUBLE_EQ(cut.t.a(2, 4), 1);
  EXPECT_DOUBLE_EQ(cut.t.a(1, 4), 1);
  EXPECT_DOUBLE_EQ(cut.t.a(cut.t.checkRow(), 4), 1);
}

TEST(CutPhase, CutWithoutANegativeCellEndsWithoutAPivot) {
  // Only a decision column is fractional: the cut row has no negative cell to pivot on.
  CutTableau cut;
  cut.variables = 2;
  core::Tableau& t = cut.t = core::Tableau(2, 3);
  t.setCellRule(core::CellRule::kText15);
  t.p(1) = 1;
  t.a(1, 1) = 1;
  t.a(1, 2) = 0.5;
  t.a(1, 4) = 1.5;
  t.p(2) = 3;
  t.a(2, 3) = 1;
  t.a(2, 4) = 1;
  t.RecomputeCheckRow(1, 4);
  EXPECT_EQ(transport::RunCutPhase(cut, 10), CutEnd::kNoDualColumn);
  EXPECT_EQ(cut.cutRow, 3);
  EXPECT_DOUBLE_EQ(cut.t.a(3, cut.t.rhsColumn()), -0.5);
}

TEST(CutPhase, SnapMakesNearlyWholeCellsWhole) {
  CutTableau cut = FractionalTableau();
  cut.t.a(1, 5) = 0.9999999;     // snaps up to 1
  cut.t.a(2, 5) = 2.0000000001;  // snaps down to 2
  cut.t.a(1, 3) = 0.00005;       // cleaned to 0
  ASSERT_EQ(transport::RunCutPhase(cut, 10), CutEnd::kWhole);
  EXPECT_EQ(cut.t.a(1, 5), 1);
  EXPECT_EQ(cut.t.a(2, 5), 2);
  EXPECT_EQ(cut.t.a(1, 3), 0);
  EXPECT_EQ(cut.cuts, 1);
}

}  // namespace
