// COMPSTRAT: the worked examples (numbers and golden reports), the limits of the data model,
// the saddle test by value, the shift for games of value 0 or below, the pivot cap.
#include <gtest/gtest.h>

#include <cmath>

#include "decision/compstrat_examples.h"
#include "decision/compstrat_method.h"
#include "decision/compstrat_report.h"
#include "decision/compstrat_results.h"
#include "support/slot_test_support.h"

namespace decision {
namespace {

// Runs once for each shipped GameExample, so adding an example adds both tests below.
class GameExamples_ : public testing::TestWithParam<GameExample> {};

TEST_P(GameExamples_, SolvesAsExpected) {
  const GameExample& e = GetParam();
  const GameResult r = SolveGame(GameExampleInput(e));
  ASSERT_EQ(r.outcome, e.outcome);
  EXPECT_NEAR(r.value, e.value, 1e-9);
  if (e.outcome == GameOutcome::kSaddle) {
    EXPECT_EQ(r.saddleRow, e.saddle.first);
    EXPECT_EQ(r.saddleColumn, e.saddle.second);
  } else {
    // The solver's strategy vectors are 1-based with slot 0 unused, so they are one longer than
    // the example's 0-based list, and column j + 1 is compared with entry j.
    ASSERT_EQ(r.columnStrategy.size(), e.columnStrategy.size() + 1);
    for (size_t j = 0; j < e.columnStrategy.size(); ++j) {
      EXPECT_NEAR(r.columnStrategy[j + 1], e.columnStrategy[j], 1e-12) << "column " << j + 1;
    }
  }
}

TEST_P(GameExamples_, ReportMatchesGolden) {
  const GameExample& e = GetParam();
  // The golden report is looked up by the example's name and compared with the full dump of the
  // results output.
  slot_test::ExpectGolden(e.name, slot_test::DumpText(GameResultsFor(GameExampleInput(e))));
}

// The example names become the test names, so they must be unique and use only letters, digits and
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, GameExamples_, testing::ValuesIn(GameExamples()),
                         [](const testing::TestParamInfo<GameExample>& info) {
                           return info.param.name;
                         });

// Finds a shipped example by name and throws std::runtime_error carrying that name when none
// matches, so a misspelt name fails the test instead of reading a wrong example.
const GameExample& Example(const std::string& name) {
  for (const GameExample& e : GameExamples()) {
    if (e.name == name) return e;
  }
  throw std::runtime_error(name);
}

TEST(Compstrat, WorkedExampleListsTheSlackAndTheColumnsInRowOrder) {
  const GameResult r = SolveGame(GameExampleInput(Example("compstrat_worked_example")));
  // With 3 columns the slack of row 1 is numbered column 4, one past the last real column; the
  // shares 0.0, 0.6 and 0.4 are compared exactly, not within a tolerance.
  ASSERT_EQ(r.lines.size(), 3u);
  EXPECT_EQ(r.lines[0].column, 4);  // the slack of row 1
  EXPECT_EQ(r.lines[0].share, 0.0);
  EXPECT_EQ(r.lines[1].column, 3);
  EXPECT_EQ(r.lines[1].share, 0.6);
  EXPECT_EQ(r.lines[2].column, 1);
  EXPECT_EQ(r.lines[2].share, 0.4);
  EXPECT_EQ(r.shift, 0.0);  // positive payoffs are solved as entered
}

TEST(Compstrat, SharesAreHeldInDouble) {
  const GameResult r = SolveGame(GameExampleInput(Example("compstrat_two_rows")));
  const std::string report =
      slot_test::DumpText(GameResultsFor(GameExampleInput(Example("compstrat_two_rows"))));
  // The shares must come out as exactly 0.5 in double, and the report must print ")=0.5" with no
  // trace of a rounded "0.4999".
  EXPECT_EQ(r.columnStrategy[1], 0.5);
  EXPECT_EQ(r.columnStrategy[2], 0.5);
  EXPECT_NE(report.find(")=0.5"), std::string::npos);
  EXPECT_EQ(report.find("0.4999"), std::string::npos);
}

TEST(Compstrat, GamesOfValueZeroOrBelowAreSolvedAfterTheShift) {
  // Each of the three games is expected to be solved as mixed with a positive shift added to the
  // payoffs, and its report must give "竞争值: F=" and never "解无界".
  for (const char* name :
       {"compstrat_negative_value", "compstrat_zero_value", "compstrat_positive_value"}) {
    const GameInput input = GameExampleInput(Example(name));
    const GameResult r = SolveGame(input);
    EXPECT_EQ(r.outcome, GameOutcome::kMixed) << name;
    EXPECT_GT(r.shift, 0.0) << name;
    const std::string report = slot_test::DumpText(GameResultsFor(input));
    EXPECT_EQ(report.find("解无界"), std::string::npos) << name;
    EXPECT_NE(report.find("竞争值: F="), std::string::npos) << name;
  }
}

TEST(Compstrat, SaddlePointIsFoundByValueAtACellThatIsRowMinimumAndColumnMaximum) {
  // Row 1's first minimum is column 1 (whose maximum is 3), but column 2 holds the saddle.
  GameInput input = GameExampleInput(
      GameExample{"", "", {{"1", "1"}, {"3", "0"}}, GameOutcome::kSaddle, 1, {}, {}});
  const GameResult r = SolveGame(input);
  ASSERT_EQ(r.outcome, GameOutcome::kSaddle);
  EXPECT_EQ(r.saddleRow, 1);
  EXPECT_EQ(r.saddleColumn, 2);
  EXPECT_EQ(r.value, 1);
}

TEST(Compstrat, SaddleReportNamesBothStrategiesAndTheEnteredText) {
  GameInput input = GameExampleInput(Example("compstrat_saddle_point"));
  // Payoff (1, 2) of the 3-column game is entered as "2.0", and the report must echo that exact
  // text as the value rather than a reformatted number.
  input.boxes[CompstratPayoffBox(1, 2, 3)] = "2.0";
  const std::string report = slot_test::DumpText(GameResultsFor(input));
  EXPECT_NE(report.find("此项竞争为既定竞争，甲方的既定策略为： 1"), std::string::npos) << report;
  EXPECT_NE(report.find("乙方的既定策略为： 2"), std::string::npos) << report;
  EXPECT_NE(report.find("竞争值为：2.0\n"), std::string::npos) << report;
}

// CompstratLimits row by row on the worked example (3 x 3, payoffs 1..9 in boxes 21..29),
// and m·n beyond the payoff boxes: letters, blank, beyond the range and at its edge, with
// the exact message and the box.
struct LimitCase {
  std::string name;
  // The counts are kept as text so that blanks, letters and fractions such as "2.5" reach the
  // limits unchanged.
  std::string columns, rows;
  int box;  // a payoff box set to `text`, 0: none
  std::string text;
  int named;            // the box the fault names
  std::string message;  // empty: accepted
};

// Each LimitCase changes the worked example's counts and at most one payoff box, then checks the
// solver's verdict and the red line on the results screen.
class GameLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(GameLimits, RefusedByItsLabelOrAccepted) {
  const LimitCase& c = GetParam();
  GameInput input = GameExampleInput(Example("compstrat_worked_example"));
  input.columns = c.columns;
  input.rows = c.rows;
  if (c.box > 0) input.boxes[c.box] = c.text;
  const GameResult r = SolveGame(input);
  // A case is refused exactly when it carries a message; an accepted case stops here after that
  // check.
  ASSERT_EQ(r.outcome == GameOutcome::kRefused, !c.message.empty());
  if (c.message.empty()) return;
  ASSERT_TRUE(r.fault);
  EXPECT_EQ(r.fault->box, c.named);
  const core::ResultsOutput out = GameResultsFor(input);
  // The results screen must show exactly one red line, and it must be the fault's message word for
  // word.
  const std::vector<std::string> red = slot_test::RedLines(out.screen);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0], c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, GameLimits, testing::Values(
    LimitCase{"no_columns",        "",    "3",  0,  "",       kGameColumnsBox, "竞争矩阵列数未填写"},
    LimitCase{"letters_columns",   "3a",  "3",  0,  "",       kGameColumnsBox, "竞争矩阵列数必须是 1 到 30 的整数（输入的是“3a”）"},
    LimitCase{"columns_2_5_to_even", "2.5", "3", 0, "",       0,               ""},
    LimitCase{"zero_rows",         "3",   "0",  0,  "",       kGameRowsBox,    "竞争矩阵行数必须是 1 到 30 的整数（输入的是“0”）"},
    LimitCase{"thirty_one_rows",   "3",   "31", 0,  "",       kGameRowsBox,    "竞争矩阵行数必须是 1 到 30 的整数（输入的是“31”）"},
    LimitCase{"too_many_payoffs",  "11",  "11", 0,  "",       kGameRowsBox,    "竞争矩阵行数必须是 1 到 10 的整数，竞争矩阵列数为 11 时竞争矩阵最多 110 个系数（输入的是“11”）"},
    LimitCase{"thirty_columns_of_four", "30", "4", 0, "",     kGameRowsBox,    "竞争矩阵行数必须是 1 到 3 的整数，竞争矩阵列数为 30 时竞争矩阵最多 110 个系数（输入的是“4”）"},
    LimitCase{"letter_payoff",     "3",   "3",  25, "x",      25,              "第5个竞争矩阵系数必须是大于 -99999 且小于 99999 的数（输入的是“x”）"},
    LimitCase{"payoff_at_the_bound", "3", "3",  21, "99999",  21,              "第1个竞争矩阵系数必须是大于 -99999 且小于 99999 的数（输入的是“99999”）"},
    LimitCase{"payoff_below_the_bound", "3", "3", 29, "-1E5", 29,              "第9个竞争矩阵系数必须是大于 -99999 且小于 99999 的数（输入的是“-1E5”）"},
    LimitCase{"payoff_too_large",  "3",   "3",  22, "1E300",  22,              "第2个竞争矩阵系数必须是大于 -99999 且小于 99999 的数（输入的是“1E300”）"},
    LimitCase{"payoff_inside_the_bound", "3", "3", 21, "-99998.99", 0,         ""},
    LimitCase{"payoff_blank",      "3",   "3",  24, "",       24,              "第4个竞争矩阵系数未填写"},
    LimitCase{"last_payoff_blank", "3",   "3",  29, " ",      29,              "第9个竞争矩阵系数未填写"},
    LimitCase{"payoff_unused",     "3",   "3",  30, "x",      0,               ""}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });
// clang-format on

// The entry screen's table refuses m x n beyond the matrix's room by its counts, before any
// payoff (so no box past the matrix, a count or the title, is read as one).
TEST(Compstrat, TheEntryTableRefusesAGameBeyondTheMatrix) {
  GameInput input = GameExampleInput(Example("compstrat_worked_example"));
  input.columns = "11";
  input.rows = "11";
  input.title = "题目";
  // The cells vector is resized to reach the title box so the counts and the title sit at their
  // own indices; 11 × 11 = 121 payoffs exceed the 110 boxes, and 110 / 11 = 10 rows is the bound
  // named.
  std::vector<std::string> cells = input.boxes;
  cells.resize(kGameTitleBox + 1);
  cells[kGameColumnsBox] = input.columns;
  cells[kGameRowsBox] = input.rows;
  cells[kGameTitleBox] = input.title;
  const std::optional<core::BoxFault> fault = core::CheckBoxes(CompstratLimits(), cells);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->box, kGameRowsBox);
  EXPECT_EQ(core::BoxFaultMessage(*fault),
            "竞争矩阵行数必须是 1 到 10 的整数，竞争矩阵列数为 11 时竞争矩阵最多 110 个系数"
            "（输入的是“11”）");
  // CheckLimits on the GameInput must name the same rows box as the raw table check; value_or
  // turns a missing fault into a box that cannot match.
  EXPECT_EQ(CheckLimits(input).value_or(core::BoxFault{}).box, kGameRowsBox);
}

// 10 rows by 11 columns fill all 110 payoff boxes; (i * 7 + j * 3) % 11 - 5 gives payoffs from -5
// to 5, and the game must still be solved.
TEST(Compstrat, TheLargestGameOfTheBoxesIsSolved) {
  GameInput input;
  input.columns = "11";
  input.rows = "10";
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 11; ++j)
      input.boxes[CompstratPayoffBox(i, j, 11)] = std::to_string((i * 7 + j * 3) % 11 - 5);
  }
  const GameResult r = SolveGame(input);
  EXPECT_TRUE(r.outcome == GameOutcome::kMixed || r.outcome == GameOutcome::kSaddle);
}

TEST(Compstrat, PivotCapEndsTheRunWithARedLine) {
  const GameInput input = GameExampleInput(Example("compstrat_worked_example"));
  // A pivot cap of 1 is too small for the worked example, so the run ends as kStepCap, and the
  // report shows that as one red line.
  const GameResult r = SolveGame(input, 1);
  ASSERT_EQ(r.outcome, GameOutcome::kStepCap);
  core::Report report;
  WriteGameReport(r, report);
  EXPECT_EQ(slot_test::RedLines(report).size(), 1u);
}

}  // namespace
}  // namespace decision
