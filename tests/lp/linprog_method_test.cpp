// LINPROG0's method: the worked examples' numbers, and each mend of the plain
// method, with the report lines that tell the user about it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/report.h"
#include "lp/linprog_examples.h"
#include "lp/linprog_method.h"
#include "lp/linprog_report.h"
#include "lp/linprog_results.h"

namespace {

using lp::LinprogExample;
using lp::LinprogInput;
using lp::LinprogRowText;
using lp::Outcome;
using lp::Solver;

const Solver kAllSolvers[] = {Solver::kTableau, Solver::kDisplay, Solver::kBigM,
                              Solver::kCorrected};

std::string ScreenText(const lp::LinprogResult& r) {
  core::Report report;
  lp::WriteLinprogReport(r, report);
  return core::ReportToText(report);
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// ---- The worked examples' numbers ----------------------------------------------------------

class WorkedExample : public testing::TestWithParam<LinprogExample> {};

TEST_P(WorkedExample, SolvesToTheExpectedAnswer) {
  const LinprogExample& e = GetParam();
  const lp::LinprogResult r = lp::SolveLinprog(lp::LinprogExampleInput(e), e.solver);
  ASSERT_EQ(r.outcome, e.outcome);
  if (e.outcome == Outcome::kOptimal || e.outcome == Outcome::kCheckFailed) {
    EXPECT_NEAR(r.objective, e.objective_value, 1e-9 * (1 + std::abs(e.objective_value)));
  }
  if (!e.listed.empty()) {
    std::map<int, double> want(e.listed.begin(), e.listed.end());
    std::map<int, double> got;
    for (const auto& x : r.listed) got[x.column] = x.value;
    ASSERT_EQ(got.size(), want.size());
    for (const auto& [column, value] : want) {
      ASSERT_TRUE(got.count(column)) << "X(" << column << ") not listed";
      EXPECT_NEAR(got[column], value, 1e-9 * (1 + std::abs(value))) << "X(" << column << ")";
    }
  }
  if (e.outcome == Outcome::kCheckFailed) {
    EXPECT_EQ(r.checkRow, e.failedRow);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExample, testing::ValuesIn(lp::LinprogExamples()),
                         [](const testing::TestParamInfo<LinprogExample>& info) {
                           return info.param.name;
                         });

LinprogInput WorkedInput() {
  return lp::LinprogExampleInput("例题", true, "0", {"3", "2"},
                                 {{{"1", "1"}, "<", "4"}, {{"1", "3"}, "<", "6"}});
}

TEST(DisplayProgram, ShowsThePivotsOfTheWorkedExample) {
  const lp::LinprogResult r = lp::SolveLinprog(WorkedInput(), Solver::kDisplay);
  ASSERT_EQ(r.steps.size(), 4u);
  const int rows[] = {2, 1, 1, 2};
  const int columns[] = {2, 3, 1, 4};
  const double pivots[] = {3, 1, 2.0 / 3.0, 0.5};
  for (size_t k = 0; k < 4; ++k) {
    const lp::PivotStep& step = r.steps[k];
    EXPECT_EQ(step.choice.row, rows[k]) << "pivot " << k + 1;
    EXPECT_EQ(step.choice.column, columns[k]) << "pivot " << k + 1;
    EXPECT_NEAR(step.before.a(step.choice.row, step.choice.column), pivots[k], 1e-12);
  }
}

TEST(TableauProgram, InitialTableauOfTheWorkedExample) {
  const lp::LinprogResult r = lp::SolveLinprog(WorkedInput(), Solver::kTableau);
  ASSERT_TRUE(r.showInitial);
  const core::Tableau& t = r.initial;
  ASSERT_EQ(t.columns() + 1, 7);  // columns 0..7
  EXPECT_EQ(t.p(1), 5);
  EXPECT_EQ(t.a(1, 0), -3000.0);  // -1000·bb with bb = 3
  const double check[] = {0, -6003, -12002, -3000, -3000, 0, 0, -30000};
  for (int j = 0; j <= 7; ++j) EXPECT_DOUBLE_EQ(t.a(3, j), check[j]) << "check row column " << j;
  EXPECT_EQ(r.pivots, 4);
}

// ---- Mend: the minimum-ratio search starts at infinity -------------------------------------

class LongStep : public testing::TestWithParam<Solver> {};

TEST_P(LongStep, MinusXWithXAtMost100000IsBounded) {
  const LinprogInput input =
      lp::LinprogExampleInput("长步", false, "0", {"-1"}, {{{"1"}, "<", "100000"}});
  const lp::LinprogResult r = lp::SolveLinprog(input, GetParam());
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  EXPECT_DOUBLE_EQ(r.values[1], 100000);
  EXPECT_DOUBLE_EQ(r.objective, -100000);
}

// ---- Mend: a negative right-hand side is multiplied by -1 ----------------------------------

class NegativeRhs : public testing::TestWithParam<Solver> {};

TEST_P(NegativeRhs, RowIsNormalisedBeforeTheTableau) {
  // min x1 + x2 with x1 + 3x2 >= 6 typed as -x1 - 3x2 <= -6, and x1 + x2 >= 4: 3, 1, 4.
  const LinprogInput input = lp::LinprogExampleInput(
      "右端为负", false, "0", {"1", "1"}, {{{"-1", "-3"}, "<", "-6"}, {{"1", "1"}, ">", "4"}});
  const lp::LinprogResult r = lp::SolveLinprog(input, GetParam());
  ASSERT_EQ(r.outcome, Outcome::kOptimal);
  EXPECT_NEAR(r.objective, 4, 1e-9);
  EXPECT_NEAR(r.values[1] + 3 * r.values[2], 6, 1e-9);
  // Every artificial starts at a value of 0 or more.
  for (int i = 1; i <= r.initial.rows(); ++i) EXPECT_GE(r.initial.a(i, r.initial.rhsColumn()), 0);
  EXPECT_EQ(r.model.normalised.relation[1], core::Relation::kGreater);
}

// ---- Mend: an invalid relation is refused by every solver ----------------------------------

class InvalidRelation : public testing::TestWithParam<Solver> {};

TEST_P(InvalidRelation, ErrorLinesNameTheRowAndNothingIsSolved) {
  for (const std::string relation : {"≥", "<=", "", " ", "0"}) {
    const LinprogInput input = lp::LinprogExampleInput(
        "符号", true, "0", {"3", "2"}, {{{"1", "1"}, "<", "4"}, {{"1", "3"}, relation, "6"}});
    const lp::LinprogResult r = lp::SolveLinprog(input, GetParam());
    EXPECT_EQ(r.outcome, Outcome::kInvalidRelation) << "relation '" << relation << "'";
    EXPECT_TRUE(r.listed.empty());
    const std::string text = ScreenText(r);
    EXPECT_TRUE(Contains(text, "   错误提示： 第 2 个约束条件表达式中符号有错误!")) << text;
    EXPECT_FALSE(Contains(text, "目标函数值")) << text;
    EXPECT_FALSE(Contains(text, "最优解")) << text;
  }
}

// ---- Mend: every pivot loop has a cap ------------------------------------------------------

class StepCap : public testing::TestWithParam<Solver> {};

TEST_P(StepCap, ReachingTheCapSaysSo) {
  const lp::LinprogResult r = lp::SolveLinprog(WorkedInput(), GetParam(), 1);
  EXPECT_EQ(r.outcome, Outcome::kStepCap);
  EXPECT_EQ(r.pivots, 1);
  const std::string text = ScreenText(r);
  EXPECT_TRUE(Contains(text, "##### 单纯形法迭代计算 1 次，未求出最优解！")) << text;
  EXPECT_FALSE(Contains(text, "目标函数值")) << text;
}

TEST(StepCap, SolverCaps) {
  EXPECT_EQ(lp::SolveLinprog(WorkedInput(), Solver::kTableau).cap, 100);
  EXPECT_EQ(lp::SolveLinprog(WorkedInput(), Solver::kDisplay).cap, 100);
  EXPECT_EQ(lp::SolveLinprog(WorkedInput(), Solver::kBigM).cap, 1000);
  EXPECT_EQ(lp::SolveLinprog(WorkedInput(), Solver::kCorrected).cap, 1000);
}

// ---- Mend: infeasible and unbounded programmes are never presented as solved ---------------

class NeverPresentedAsSolved : public testing::TestWithParam<Solver> {};

TEST_P(NeverPresentedAsSolved, InfeasibleWhereTheRunEndsUnbounded) {
  // max x1 with x2 >= 1 and x2 <= 0: x1 has no bound, but no point satisfies the rows.
  const LinprogInput input = lp::LinprogExampleInput(
      "矛盾", true, "0", {"1", "0"}, {{{"0", "1"}, ">", "1"}, {{"0", "1"}, "<", "0"}});
  const lp::LinprogResult r = lp::SolveLinprog(input, GetParam());
  EXPECT_NE(r.outcome, Outcome::kOptimal);
  EXPECT_NE(r.outcome, Outcome::kUnbounded);
  EXPECT_NE(r.outcome, Outcome::kPrimalUnbounded);
  const std::string text = ScreenText(r);
  EXPECT_FALSE(Contains(text, "最优解")) << text;
  EXPECT_FALSE(Contains(text, "优化解")) << text;
  EXPECT_FALSE(Contains(text, "解无界")) << text;
}

TEST_P(NeverPresentedAsSolved, InfeasibleProgrammeFailsTheCheck) {
  const LinprogInput input =
      lp::LinprogExampleInput("矛盾", false, "0", {"1"}, {{{"1"}, ">", "5"}, {{"1"}, "<", "3"}});
  const lp::LinprogResult r = lp::SolveLinprog(input, GetParam());
  EXPECT_EQ(r.outcome, Outcome::kCheckFailed);
  EXPECT_EQ(r.checkRow, 1);
  EXPECT_EQ(r.speak, GetParam() != Solver::kDisplay);
  EXPECT_TRUE(Contains(ScreenText(r), "中间结果（不符合约束条件）："));
}

INSTANTIATE_TEST_SUITE_P(AllSolvers, LongStep, testing::ValuesIn(kAllSolvers));
INSTANTIATE_TEST_SUITE_P(AllSolvers, NegativeRhs, testing::ValuesIn(kAllSolvers));
INSTANTIATE_TEST_SUITE_P(AllSolvers, InvalidRelation, testing::ValuesIn(kAllSolvers));
INSTANTIATE_TEST_SUITE_P(AllSolvers, StepCap, testing::ValuesIn(kAllSolvers));
INSTANTIATE_TEST_SUITE_P(AllSolvers, NeverPresentedAsSolved, testing::ValuesIn(kAllSolvers));

TEST(CorrectedSolve, UnboundedProgrammeIsNotPresentedAsTheCorrectedOptimum) {
  // min -x with x >= 1: the surplus charge 1003 stops the corrected model at x = 1.
  const LinprogInput input =
      lp::LinprogExampleInput("无界", false, "0", {"-1"}, {{{"1"}, ">", "1"}});
  const lp::LinprogResult r = lp::SolveLinprog(input, Solver::kCorrected);
  EXPECT_EQ(r.outcome, Outcome::kPrimalUnbounded);
  EXPECT_DOUBLE_EQ(r.slackCost, 1003);
  const std::string text = ScreenText(r);
  EXPECT_TRUE(Contains(text, "原问题解无界!!")) << text;
  EXPECT_FALSE(Contains(text, "优化解")) << text;
}

TEST(CorrectedSolve, ArtificialLeftAboveZeroIsReported) {
  // Costs above 33000 make the slack charge (3·150000 + 1000) and x's own cost exceed the
  // artificial cost 100000: the corrected simplex stops at its first basis with the
  // artificial at 1, where x = 0 passes the check but is no optimum of the corrected model.
  const LinprogInput input =
      lp::LinprogExampleInput("人工变量", false, "0", {"150000"}, {{{"1"}, "<", "1"}});
  const lp::LinprogResult r = lp::SolveLinprog(input, Solver::kCorrected);
  ASSERT_EQ(r.runEnd, core::RunEnd::kOptimal);
  EXPECT_EQ(r.outcome, Outcome::kArtificialLeft);
  EXPECT_TRUE(r.speak);
  const std::string text = ScreenText(r);
  EXPECT_FALSE(Contains(text, "优化解")) << text;
  EXPECT_TRUE(Contains(text, "无法求解！   人工变量仍在基中且大于0")) << text;
}

TEST(CorrectedSolve, SlackCostTexts) {
  struct Case {
    std::vector<std::string> costs;
    std::string text;
  };
  for (const Case& c :
       {Case{{"0", ""}, " 1000"}, Case{{"-2.5", "1"}, " 1007.5"}, Case{{"3", "5"}, " 1015"}}) {
    const LinprogInput input =
        lp::LinprogExampleInput("t", true, "0", c.costs, {{{"1", "1"}, "<", "4"}});
    const lp::LinprogResult r = lp::SolveLinprog(input, Solver::kCorrected);
    ASSERT_EQ(r.costTexts.size(), 4u);
    EXPECT_EQ(r.costTexts[3], c.text);
  }
}

// ---- Mend: limits of the data model are refused before anything is solved -----------------

struct LimitCase {
  std::string name;
  std::string variables;
  std::string constraints;
  int numberBox;  // a box to fill with an out-of-range number, 0 for none
  lp::LinprogFault fault;
  std::string message;
};

class Limits : public testing::TestWithParam<LimitCase> {};

TEST_P(Limits, RefusedWithARedMessage) {
  const LimitCase& c = GetParam();
  LinprogInput input = WorkedInput();
  input.variables = c.variables;
  input.constraints = c.constraints;
  if (c.numberBox > 0) input.boxes[c.numberBox] = "1E400";
  for (Solver solver : kAllSolvers) {
    const lp::LinprogResult r = lp::SolveLinprog(input, solver);
    ASSERT_EQ(r.outcome, Outcome::kRefused);
    ASSERT_TRUE(r.fault);
    EXPECT_EQ(r.fault->fault, c.fault);
    core::Report report;
    lp::WriteLinprogReport(r, report);
    const std::vector<std::string> red = core::TextsInColor(report, core::kRed);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_TRUE(Contains(red[0], c.message)) << red[0];
    EXPECT_FALSE(Contains(core::ReportToText(report), "原始数据"));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    DataModel, Limits,
    testing::Values(LimitCase{"n_29", "29", "2", 0, lp::LinprogFault::kVariables, "变量个数必须是 1 到 28"},
                    LimitCase{"n_0", "0", "2", 0, lp::LinprogFault::kVariables, "（现为“0”）"},
                    LimitCase{"n_letters", "abc", "2", 0, lp::LinprogFault::kVariables, "abc"},
                    LimitCase{"n_huge", "1E9", "2", 0, lp::LinprogFault::kVariables, "1E9"},
                    LimitCase{"m_23", "2", "23", 0, lp::LinprogFault::kConstraints, "约束条件个数必须是 1 到 22"},
                    LimitCase{"m_negative", "2", "-1", 0, lp::LinprogFault::kConstraints, "-1"},
                    LimitCase{"number_too_large", "2", "2", 34, lp::LinprogFault::kNumber, "第34框"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });
// clang-format on

TEST(Limits, LargestProgrammeUsesBox690) {
  LinprogInput input;
  input.variables = "28";
  input.constraints = "22";
  input.sense = "1";
  for (int j = 1; j <= 28; ++j) input.boxes[j] = "1";
  for (int i = 1; i <= 22; ++i) {
    for (int j = 1; j <= 28; ++j)
      input.boxes[lp::CoefficientBox(i, j)] = (i + j) % 3 == 0 ? "2" : "1";
    input.boxes[lp::RelationBox(i, 28)] = ">";
    input.boxes[lp::RhsBox(i, 28)] = "5";
  }
  EXPECT_EQ(lp::RhsBox(22, 28), 690);
  for (Solver solver : kAllSolvers) {
    const lp::LinprogResult r = lp::SolveLinprog(input, solver);
    EXPECT_EQ(r.outcome, Outcome::kOptimal) << static_cast<int>(solver);
  }
}

// ---- Sense: the heading and the solve read the same text -----------------------------------

TEST(Sense, AnyNegativeSenseTextMaximises) {
  LinprogInput input = WorkedInput();
  input.sense = " -1";  // written by a number text; heading and solve must both read it as max
  for (Solver solver : kAllSolvers) {
    const lp::LinprogResult r = lp::SolveLinprog(input, solver);
    ASSERT_EQ(r.outcome, Outcome::kOptimal);
    EXPECT_TRUE(r.model.maximise);
    EXPECT_NEAR(r.objective, solver == Solver::kCorrected ? 11 : 12, 1e-9);
  }
}

}  // namespace
