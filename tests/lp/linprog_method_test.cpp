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

// The list that every parameterised suite below is instantiated over, and that the Limits and
// Sense tests loop over directly, so each mend is checked on all four solvers.
const Solver kAllSolvers[] = {Solver::kTableau, Solver::kDisplay, Solver::kBigM,
                              Solver::kCorrected};

// Renders the result through the same report writer the screens use and flattens it to text, so
// the tests check the lines a user would read, not only the result's fields.
std::string ScreenText(const lp::LinprogResult& r) {
  core::Report report;
  lp::WriteLinprogReport(r, report);
  return core::ReportToText(report);
}

// A plain substring search; the absence checks that use it also pass when the report holds no text
// at all.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// ---- The worked examples' numbers ----------------------------------------------------------

class WorkedExample : public testing::TestWithParam<LinprogExample> {};

// Each catalogued example is solved with the solver it names; the tolerance is relative, 1e-9·(1 +
// |v|), so an expected objective of 12 allows about 1.3e-8.
TEST_P(WorkedExample, SolvesToTheExpectedAnswer) {
  const LinprogExample& e = GetParam();
  const lp::LinprogResult r = lp::SolveLinprog(lp::LinprogExampleInput(e), e.solver);
  ASSERT_EQ(r.outcome, e.outcome);
  // An objective is compared only for the two outcomes that produce one; a failed check still
  // reports the intermediate objective.
  if (e.outcome == Outcome::kOptimal || e.outcome == Outcome::kCheckFailed) {
    EXPECT_NEAR(r.objective, e.objective_value, 1e-9 * (1 + std::abs(e.objective_value)));
  }
  // Values are compared as column-to-value maps, so the order of r.listed does not matter, and the
  // size check catches any column the example does not name.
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
  // For a failed check, the row the check stopped on must also match the example's.
  if (e.outcome == Outcome::kCheckFailed) {
    EXPECT_EQ(r.checkRow, e.failedRow);
  }
}

// Each instance is named after the example's name field.
INSTANTIATE_TEST_SUITE_P(Examples, WorkedExample, testing::ValuesIn(lp::LinprogExamples()),
                         [](const testing::TestParamInfo<LinprogExample>& info) {
                           return info.param.name;
                         });

// max 3x1 + 2x2 with x1 + x2 <= 4 and x1 + 3x2 <= 6, whose optimum is 12 at (4, 0); shared by the
// display, tableau, cap, limits and sense tests.
LinprogInput WorkedInput() {
  return lp::LinprogExampleInput("例题", true, "0", {"3", "2"},
                                 {{{"1", "1"}, "<", "4"}, {{"1", "3"}, "<", "6"}});
}

// The display solver must take exactly four pivots on the worked example, each given as (row,
// column) together with the tableau entry at that position before the pivot: 3, 1, 2/3 and then
// 0.5.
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

// Row 3 is the check row below the two constraint rows, and its eight entries, column 0 through
// the right-hand side, are fixed exactly; bb is the largest absolute cost, max(3, 2) = 3.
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

// min -x with x <= 100000 has its only ratio at 100000, so a minimum-ratio search that began from
// any finite bound below that value would find no pivot row. Each solver must instead reach x =
// 100000.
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
  // The first row must hold as an equality, x1 + 3x2 = 6, for example at (3, 1), which together
  // with the cost of 4 rules out the other vertex, (4, 0).
  EXPECT_NEAR(r.values[1] + 3 * r.values[2], 6, 1e-9);
  // Every artificial starts at a value of 0 or more.
  for (int i = 1; i <= r.initial.rows(); ++i) EXPECT_GE(r.initial.a(i, r.initial.rhsColumn()), 0);
  // Rows are indexed from 1; the typed "<" of row 1 must be turned into ">" once its right-hand
  // side is multiplied by -1.
  EXPECT_EQ(r.model.normalised.relation[1], core::Relation::kGreater);
}

// ---- Mend: an invalid relation is refused by every solver ----------------------------------

class InvalidRelation : public testing::TestWithParam<Solver> {};

// Five bad relation texts are tried on row 2 while row 1 stays valid: a full-width sign, a
// two-character "<=", an empty text, a blank and a digit. Each must give the row-2 error line,
// with its leading spaces, and no objective or optimum heading.
TEST_P(InvalidRelation, ErrorLinesNameTheRowAndNothingIsSolved) {
  for (const std::string relation : {"≥", "<=", "", " ", "0"}) {
    const LinprogInput input = lp::LinprogExampleInput(
        "符号", true, "0", {"3", "2"}, {{{"1", "1"}, "<", "4"}, {{"1", "3"}, relation, "6"}});
    const lp::LinprogResult r = lp::SolveLinprog(input, GetParam());
    // The relation is streamed into the message so a failure shows which of the five texts it came
    // from.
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

// The third argument caps the pivots at one, which is fewer than every solver needs here, so each
// one must stop with kStepCap after exactly one pivot and report that the optimum was not found.
TEST_P(StepCap, ReachingTheCapSaysSo) {
  const lp::LinprogResult r = lp::SolveLinprog(WorkedInput(), GetParam(), 1);
  EXPECT_EQ(r.outcome, Outcome::kStepCap);
  EXPECT_EQ(r.pivots, 1);
  const std::string text = ScreenText(r);
  EXPECT_TRUE(Contains(text, "##### 单纯形法迭代计算 1 次，未求出最优解！")) << text;
  EXPECT_FALSE(Contains(text, "目标函数值")) << text;
}

// Without a third argument, the tableau and display solvers cap at 100 pivots and the big-M and
// corrected solvers cap at 1000.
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
  // The run may end looking unbounded because x1 has no bound, but since no point satisfies both
  // rows, none of the three "solved" outcomes may be reported.
  EXPECT_NE(r.outcome, Outcome::kOptimal);
  EXPECT_NE(r.outcome, Outcome::kUnbounded);
  EXPECT_NE(r.outcome, Outcome::kPrimalUnbounded);
  const std::string text = ScreenText(r);
  EXPECT_FALSE(Contains(text, "最优解")) << text;
  EXPECT_FALSE(Contains(text, "优化解")) << text;
  EXPECT_FALSE(Contains(text, "解无界")) << text;
}

// x >= 5 and x <= 3 cannot both hold, so the check must fail at row 1; every solver except the
// display one sets speak, and the report heads the values as an intermediate result that breaks
// the constraints.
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
  // The slack charge is 3·max|c| + 1000, which is 3·1 + 1000 = 1003 here.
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
  // The run itself ends as optimal, and the outcome is kArtificialLeft only because of what it
  // finds in the basis afterwards.
  ASSERT_EQ(r.runEnd, core::RunEnd::kOptimal);
  EXPECT_EQ(r.outcome, Outcome::kArtificialLeft);
  EXPECT_TRUE(r.speak);
  const std::string text = ScreenText(r);
  EXPECT_FALSE(Contains(text, "优化解")) << text;
  EXPECT_TRUE(Contains(text, "无法求解！   人工变量仍在基中且大于0")) << text;
}

// The fourth cost text is the slack charge 3·max|c| + 1000, with a leading space. A blank cost
// reads as 0, which gives 1000; costs of -2.5 and 1 give 3·2.5 + 1000 = 1007.5; costs of 3 and 5
// give 1015.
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

// Each row of LinprogLimits against letters, blanks, the edges of its range and beyond, on the
// worked example (n = 2, m = 2): the box the fault names and the one red line of every solver.
TEST(Limits, EachRowRefusesItsBoxBeforeAnythingIsSolved) {
  // An empty message means the changed input must pass the limits and be solved; faultBox covers a
  // change that moves the fault to another box.
  struct Case {
    const char* name;
    int box;
    std::string text;
    std::string message;  // empty: solved
    // For "n 1", re-reading the worked example's boxes with one variable makes box 33 the rhs of
    // row 1, and it holds "<".
    int faultBox = 0;     // the box the fault names, when not `box`
  };
  // With n = 2, row 2's relation sits in box 63 and its rhs in box 64.
  const int rhs2 = lp::RhsBox(2, 2);  // 64, after the relation in box 63
  // clang-format off
  const Case cases[] = {
      {"n 1: box 33 is a rhs",  lp::kVariablesCountBox,   "1",     "第1个约束条件的右端常数必须是 -1E15 到 1E15 之间的数（输入的是“<”）", 33},
      {"n 2.5 to even",         lp::kVariablesCountBox,   "2.5",   ""},
      {"n 29",                  lp::kVariablesCountBox,   "29",    "变量个数必须是 1 到 28 的整数（输入的是“29”）"},
      {"n 0",                   lp::kVariablesCountBox,   "0",     "变量个数必须是 1 到 28 的整数（输入的是“0”）"},
      {"n half to even 0",      lp::kVariablesCountBox,   "0.5",   "变量个数必须是 1 到 28 的整数（输入的是“0.5”）"},
      {"n letters",             lp::kVariablesCountBox,   "abc",   "变量个数必须是 1 到 28 的整数（输入的是“abc”）"},
      {"n beyond 16 bits",      lp::kVariablesCountBox,   "1E9",   "变量个数必须是 1 到 28 的整数（输入的是“1E9”）"},
      {"n blank",               lp::kVariablesCountBox,   " ",     "变量个数未填写"},
      {"m 23",                  lp::kConstraintsCountBox, "23",    "约束条件个数必须是 1 到 22 的整数（输入的是“23”）"},
      {"m negative",            lp::kConstraintsCountBox, "-1",    "约束条件个数必须是 1 到 22 的整数（输入的是“-1”）"},
      {"m 2.5 to even",         lp::kConstraintsCountBox, "2.5",   ""},
      {"flag letters",          lp::kBigMFlagBox,         "x",     "大Ｍ标志必须是 -1E15 到 1E15 之间的数（输入的是“x”）"},
      {"flag blank",            lp::kBigMFlagBox,         "",      ""},
      {"flag too large",        lp::kBigMFlagBox,         "2E15",  "大Ｍ标志必须是 -1E15 到 1E15 之间的数（输入的是“2E15”）"},
      {"cost letters",          2,                        "1o",    "第2个目标函数系数必须是 -1E15 到 1E15 之间的数（输入的是“1o”）"},
      {"cost at the edge",      1,                        "-1E15", ""},
      {"cost blank",            2,                        "  ",    ""},
      {"cost past n",           3,                        "abc",   ""},
      {"coefficient beyond",    lp::CoefficientBox(2, 1), "1E400", "第2个约束条件的第1个系数必须是 -1E15 到 1E15 之间的数（输入的是“1E400”）"},
      {"coefficient too large", lp::CoefficientBox(1, 2), "1E16",  "第1个约束条件的第2个系数必须是 -1E15 到 1E15 之间的数（输入的是“1E16”）"},
      {"rhs letters",           rhs2,                     "6abc",  "第2个约束条件的右端常数必须是 -1E15 到 1E15 之间的数（输入的是“6abc”）"},
      {"rhs blank",             rhs2,                     "",      ""},
      // The stored sense: "-1" maximise, "1" (or blank) minimise; a damaged field is refused,
      // never read as minimise.
      {"sense NaN",             lp::kSenseBox,            "NaN",   "求极大/求极小标志必须是 -1 到 1 的整数（输入的是“NaN”）"},
      {"sense letters",         lp::kSenseBox,            "12abc", "求极大/求极小标志必须是 -1 到 1 的整数（输入的是“12abc”）"},
      {"sense Infinity",        lp::kSenseBox,            "Infinity", "求极大/求极小标志必须是 -1 到 1 的整数（输入的是“Infinity”）"},
      {"sense 2",               lp::kSenseBox,            "2",     "求极大/求极小标志必须是 -1 到 1 的整数（输入的是“2”）"},
      {"sense half",            lp::kSenseBox,            "-0.5",  "求极大/求极小标志必须是 -1 到 1 的整数（输入的是“-0.5”）"},
      {"sense minimise",        lp::kSenseBox,            "1",     ""},
      {"sense maximise",        lp::kSenseBox,            "-1",    ""},
      {"sense blank",           lp::kSenseBox,            "",      ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The cells are the input flattened into one box-indexed vector; the count, flag and sense
    // fields are copied back from them so that a change to any of those cells reaches the input.
    SCOPED_TRACE(c.name);
    LinprogInput input = WorkedInput();
    std::vector<std::string> cells = lp::LinprogCells(input);
    cells[static_cast<size_t>(c.box)] = c.text;
    input.variables = cells[lp::kVariablesCountBox];
    input.constraints = cells[lp::kConstraintsCountBox];
    input.bigMFlag = cells[lp::kBigMFlagBox];
    input.sense = cells[lp::kSenseBox];
    // Only an index up to kBoxes is written into input.boxes, since the count, flag and sense
    // cells are carried by their own fields.
    if (c.box <= lp::kBoxes) input.boxes[static_cast<size_t>(c.box)] = c.text;
    const std::optional<core::BoxFault> fault = lp::CheckLimits(input);
    ASSERT_EQ(fault.has_value(), !c.message.empty());
    if (!fault) {
      // An input the limits accept must not be refused later by the solve.
      EXPECT_NE(lp::SolveLinprog(input, Solver::kBigM).outcome, Outcome::kRefused);
      continue;
    }
    // A refused input must be refused by every solver, with exactly the one expected red line and
    // no raw-data section.
    EXPECT_EQ(fault->box, c.faultBox != 0 ? c.faultBox : c.box);
    for (Solver solver : kAllSolvers) {
      const lp::LinprogResult r = lp::SolveLinprog(input, solver);
      ASSERT_EQ(r.outcome, Outcome::kRefused);
      core::Report report;
      lp::WriteLinprogReport(r, report);
      EXPECT_EQ(core::TextsInColor(report, core::kRed), std::vector<std::string>{c.message});
      EXPECT_FALSE(Contains(core::ReportToText(report), "原始数据"));
    }
  }
}

// A count refused leaves the boxes it counts unread; the boxes are checked in the table's
// order, the costs before the constraints.
TEST(Limits, ACountComesBeforeTheBoxesItCounts) {
  // A bad variable count is reported even though cost box 1 is also bad, because the count is
  // checked first. Once the count is good, cost box 1 is reported ahead of the bad coefficient
  // box.
  LinprogInput input = WorkedInput();
  input.variables = "x";
  input.boxes[1] = "abc";
  EXPECT_EQ(lp::CheckLimits(input)->box, lp::kVariablesCountBox);
  input.variables = "2";
  input.boxes[lp::CoefficientBox(1, 1)] = "abc";
  EXPECT_EQ(lp::CheckLimits(input)->box, 1);
}

// The full 28 × 22 programme minimises a positive cost subject to ">= 5" rows with positive
// coefficients, so it is feasible and bounded. Every solver must solve it, and its last box is
// numbered 690.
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
    // The corrected solve optimises a model that also charges the slacks, so its objective line
    // shows 11 here, while the other solvers show the entered optimum of 12.
    EXPECT_NEAR(r.objective, solver == Solver::kCorrected ? 11 : 12, 1e-9);
  }
}

}  // namespace
