// GAMEAN: the examples' choices and golden reports (screen and printer copy), the mended
// behaviours (decimals kept, a risk decision whenever a probability is given, the largest
// regret labelled as such, every box stored, limits), and the criteria against a direct
// enumeration on random payoff tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/report.h"
#include "decision/gamean_examples.h"
#include "decision/gamean_method.h"
#include "decision/gamean_report.h"
#include "decision/gamean_results.h"
#include "support/slot_test_support.h"

namespace decision {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

class GameanExampleTest : public testing::TestWithParam<GameanExample> {};

TEST_P(GameanExampleTest, ChoicesAndGoldenReport) {
  const GameanExample& e = GetParam();
  const GameanResult r = SolveGamean(GameanExampleInput(e));
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.risk, e.bestExpected != 0);
  if (r.risk) {
    EXPECT_EQ(r.bestExpected, e.bestExpected);
  }
  EXPECT_EQ(r.pessimistic, e.pessimistic);
  EXPECT_EQ(r.optimistic, e.optimistic);
  EXPECT_EQ(r.leastRegret, e.leastRegret);
  EXPECT_EQ(r.average, e.average);
  SlotFolder folder;
  const core::SlotFile file = folder.Write("GAMEAN5.dat", GameanRecords(GameanExampleInput(e)));
  const core::ResultsOutput output = GameanResults(file);
  EXPECT_EQ(output.printer.has_value(), e.printFlag == "1");
  ExpectGolden(e.name, DumpText(output));
}

INSTANTIATE_TEST_SUITE_P(Examples, GameanExampleTest, testing::ValuesIn(GameanExamples()),
                         [](const auto& info) { return info.param.name; });

std::string ReportOf(const GameanExample& e) {
  core::Report out;
  WriteGameanReport(SolveGamean(GameanExampleInput(e)), out);
  return core::ReportToText(out);
}

TEST(Gamean, WorkedExampleRegretsAndMeans) {
  const GameanResult r = SolveGamean(GameanExampleInput(GameanExamples().front()));
  EXPECT_EQ(r.regrets, (std::vector<std::vector<double>>{{5, 0, 0}, {0, 5, 15}}));
  EXPECT_EQ(r.largestRegret, (std::vector<double>{5, 15}));
  EXPECT_EQ(r.mean, (std::vector<float>{20, 15}));
  const std::string text = ReportOf(GameanExamples().front());
  EXPECT_EQ(text.find("风险"), std::string::npos);  // no probabilities: no risk decision
  // The least-regret line labels its value as the largest regret.
  EXPECT_NE(text.find("      方案,最大遗憾值: 5\n"), std::string::npos);
}

TEST(Gamean, PayoffsKeepTheirDecimals) {
  const GameanResult r = SolveGamean(GameanExampleInput(GameanExamples().at(2)));
  EXPECT_EQ(r.payoffs[0], (std::vector<double>{2.5, 3.5}));
  EXPECT_FLOAT_EQ(r.expected[0], 3.0f);
  EXPECT_FLOAT_EQ(r.expected[1], 2.95f);
  EXPECT_NE(ReportOf(GameanExamples().at(2)).find(" 2.5    3.5\n"), std::string::npos);
}

TEST(Gamean, AnyProbabilityGivesARiskDecisionAndAWrongSumIsSaid) {
  const std::string text = ReportOf(GameanExamples().at(3));
  EXPECT_NE(text.find("风险(已知概率)情况下的决策:"), std::string::npos);
  EXPECT_NE(text.find("注意:各状态的概率之和为 60 ％,不等于100％。"), std::string::npos);
  // Summing to 100: no warning.
  EXPECT_EQ(ReportOf(GameanExamples().at(1)).find("注意"), std::string::npos);
}

TEST(Gamean, BestExpectedPayoffStartsFromTheFirstAlternative) {
  const GameanResult r = SolveGamean(GameanExampleInput(GameanExamples().at(4)));
  EXPECT_EQ(r.bestExpected, 1);
  EXPECT_NE(ReportOf(GameanExamples().at(4)).find("最优方案为:第 1 种方案, 期望收益为:-4500\n"),
            std::string::npos);
}

// Alternatives whose values are equal in decimal tie, and the first is named by each
// criterion, however the binary sums and differences of their payoffs come out.
class GameanTieTest : public testing::TestWithParam<GameanExample> {};

TEST_P(GameanTieTest, FirstOfEqualDecimalValuesIsNamed) {
  const GameanExample& e = GetParam();
  const GameanResult r = SolveGamean(GameanExampleInput(e));
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.bestExpected, e.bestExpected);
  EXPECT_EQ(r.pessimistic, e.pessimistic);
  EXPECT_EQ(r.optimistic, e.optimistic);
  EXPECT_EQ(r.leastRegret, e.leastRegret);
  EXPECT_EQ(r.average, e.average);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ties, GameanTieTest, testing::Values(
    // 1.8 + 3.6 and 5.4 are both 5.4.
    GameanExample{"expected_value", {{"0", "6", "6"}, {"0", "0", "9"}}, {"10", "30", "60"}, "",
                  1, 1, 2, 1, 1},
    // 500.05 - 500 and 0.05: the singles cancel to .04998779.
    GameanExample{"expected_value_cancelling", {{"1000.1", "-1000"}, {"0.1", "0"}}, {"50", "50"},
                  "", 1, 2, 1, 1, 1},
    // Largest regrets 0.5 - 0.3 and 0.3 - 0.1, both 0.2.
    GameanExample{"largest_regret", {{"0.3", "0.3"}, {"0.1", "0.5"}}, {}, "", 0, 1, 2, 1, 1},
    // Means 0 and (0.1 + 0.2 - 0.3) / 3, both 0.
    GameanExample{"mean_at_zero", {{"0", "0", "0"}, {"0.1", "0.2", "-0.3"}}, {}, "",
                  0, 1, 2, 1, 1}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// Probabilities that add up in decimal to 100 +- 1E-4, within the tolerance of the warning
// that they do not make 100, however their singles add up.
class ProbabilitySumTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ProbabilitySumTest, SumAtTheToleranceIsNotWarned) {
  const std::vector<std::string>& probabilities = GetParam();
  const std::vector<std::string> row(probabilities.size(), "1");
  const GameanExample e{"sum", {row, row}, probabilities, "", 1, 1, 1, 1, 1};
  const std::string text = ReportOf(e);
  EXPECT_NE(text.find("风险(已知概率)情况下的决策:"), std::string::npos);
  EXPECT_EQ(text.find("注意"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Decimals, ProbabilitySumTest,
                         testing::Values(std::vector<std::string>{"28.3857", "71.6144"},
                                         std::vector<std::string>{"13.373", "6.1824", "80.4447"},
                                         std::vector<std::string>{"28.7729", "19.6453",
                                                                  "51.5817"}));

// Per cents whose typed decimals add up to just off 100 or just within 1E-4 of it: the warning
// follows the decimal sum (a single near 100 holds it only to 7.6E-6) and shows it at its own
// digits.
struct SumCase {
  std::string name;
  std::vector<std::string> probabilities;
  std::string warned;  // the sum as the warning shows it; empty: no warning
};

void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }

class ProbabilitySumEdgeTest : public testing::TestWithParam<SumCase> {};

TEST_P(ProbabilitySumEdgeTest, WarningFollowsTheDecimalSum) {
  const SumCase& c = GetParam();
  const std::vector<std::string> row(c.probabilities.size(), "1");
  const std::string text = ReportOf({"sum", {row, row}, c.probabilities, "", 1, 1, 1, 1, 1});
  ASSERT_NE(text.find("风险(已知概率)情况下的决策:"), std::string::npos);
  if (c.warned.empty()) {
    EXPECT_EQ(text.find("注意"), std::string::npos) << text;
  } else {
    EXPECT_NE(text.find("注意:各状态的概率之和为" + c.warned + "％,不等于100％。"),
              std::string::npos)
        << text;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimals, ProbabilitySumEdgeTest, testing::Values(
    SumCase{"over_by_0_000102", {"100", "0.000102"}, " 100.000102 "},
    SumCase{"over_by_0_000102_in_halves", {"50.000051", "50.000051"}, " 100.000102 "},
    SumCase{"under_by_0_000102", {"99.999898", "0"}, " 99.999898 "},
    SumCase{"under_by_0_0001001", {"33.3333333", "33.3333333", "33.3332333"}, " 99.9998999 "},
    SumCase{"over_by_0_0001", {"100", "0.0001"}, ""},
    SumCase{"under_by_0_0001", {"99.9999", "0"}, ""},
    SumCase{"over_by_0_00005_in_thirds", {"33.33335", "33.33335", "33.33335"}, ""},
    SumCase{"far_off_in_a_single", {"60", ""}, " 60 "}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(Gamean, EveryBoxOnTheScreenIsStored) {
  GameanInput input = GameanExampleInput(GameanExamples().front());
  for (int box = 96; box <= 100; ++box) input.cells[box] = std::to_string(box);
  SlotFolder folder;
  const core::SlotFile file = folder.Write("GAMEAN5.dat", GameanRecords(input));
  EXPECT_EQ(file.RecordCount(), kGameanLastRecord);
  core::SlotError error;
  const auto read = ReadGameanInput(file, &error);
  ASSERT_TRUE(read);
  for (int box = 96; box <= 100; ++box) EXPECT_EQ(read->cells[box], std::to_string(box));
}

// GameanLimits row by row on the worked example (m = 2, n = 3, payoffs in boxes 3..8), and
// the two faults that need m and n together: letters, blank, beyond the range and at its
// edge, with the exact message and the box.
struct GameanCase {
  std::string name;
  std::vector<std::pair<int, std::string>> boxes;
  int box;              // the box named (0: accepted)
  std::string message;  // empty: accepted
};

class GameanLimitsTest : public testing::TestWithParam<GameanCase> {};

TEST_P(GameanLimitsTest, RefusedByItsLabelOrAccepted) {
  const GameanCase& c = GetParam();
  GameanInput input = GameanExampleInput(GameanExamples().front());
  // Every payoff box past the example's six typed, so a larger table is filled too.
  slot_test::FillBlankBoxes(input.cells, 3, 2 + kGameanPayoffBoxes, "1");
  for (const auto& [box, text] : c.boxes) input.cells[box] = text;
  const GameanResult r = SolveGamean(input);
  ASSERT_EQ(r.fault.has_value(), !c.message.empty());
  if (!r.fault) return;
  EXPECT_EQ(r.fault->box, c.box);
  core::Report out;
  WriteGameanReport(r, out);
  const auto red = RedLines(out);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0], c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, GameanLimitsTest, testing::Values(
    GameanCase{"no_alternatives",      {{1, ""}},             1, "方案（行）数未填写"},
    GameanCase{"alternatives_letters", {{1, "二"}},           1, "方案（行）数必须是 1 到 20 的整数（输入的是“二”）"},
    GameanCase{"alternatives_21",      {{1, "21"}, {2, "1"}}, 1, "方案（行）数必须是 1 到 20 的整数（输入的是“21”）"},
    GameanCase{"alternatives_20",      {{1, "20"}, {2, "1"}}, 0, ""},
    // 20.50000001 is 20.5 in single precision, which rounds to the even 20.
    GameanCase{"alternatives_single",  {{1, "20.50000001"}, {2, "1"}}, 0, ""},
    GameanCase{"alternatives_20_5",    {{1, "20.51"}, {2, "1"}}, 1, "方案（行）数必须是 1 到 20 的整数（输入的是“20.51”）"},
    GameanCase{"states_0",             {{2, "0"}},            2, "状态（列）数必须是 1 到 30 的整数（输入的是“0”）"},
    GameanCase{"states_31",            {{1, "1"}, {2, "31"}}, 2, "状态（列）数必须是 1 到 30 的整数（输入的是“31”）"},
    GameanCase{"states_30",            {{1, "1"}, {2, "30"}}, 0, ""},
    // m x n payoffs within the 75 boxes: n's range ends where m rows fill them.
    GameanCase{"beyond_the_boxes",     {{1, "8"}, {2, "10"}}, 2, "状态（列）数必须是 1 到 9 的整数，方案（行）数为 8 时收益表最多 75 个数（输入的是“10”）"},
    GameanCase{"letters_beyond_the_boxes", {{1, "20"}, {2, "x"}}, 2, "状态（列）数必须是 1 到 3 的整数，方案（行）数为 20 时收益表最多 75 个数（输入的是“x”）"},
    GameanCase{"just_the_boxes",       {{1, "3"}, {2, "25"}}, 0, ""},
    GameanCase{"eight_rows_of_nine",   {{1, "8"}, {2, "9"}},  0, ""},
    GameanCase{"payoff_letters",       {{5, "三十"}},         5, "第3个收益数据必须是 -1E15 到 1E15 之间的数（输入的是“三十”）"},
    GameanCase{"payoff_too_large",     {{8, "-2E15"}},        8, "第6个收益数据必须是 -1E15 到 1E15 之间的数（输入的是“-2E15”）"},
    GameanCase{"payoff_blank",         {{8, ""}},             8, "第6个收益数据未填写"},
    GameanCase{"payoff_blanks",        {{4, " "}},            4, "第2个收益数据未填写"},
    GameanCase{"probabilities_blank",  {{79, ""}, {80, ""}, {81, ""}}, 0, ""},
    GameanCase{"payoff_unused",        {{9, "x"}},            0, ""},
    GameanCase{"probability_letters",  {{80, "半"}},          80, "第2个状态的概率(％) 必须是 0 到 100 之间的数（输入的是“半”）"},
    GameanCase{"probability_negative", {{79, "-10"}},         79, "第1个状态的概率(％) 必须是 0 到 100 之间的数（输入的是“-10”）"},
    GameanCase{"probability_100",      {{79, "100"}},         0, ""},
    GameanCase{"probability_unused",   {{82, "x"}},           0, ""},
    GameanCase{"probability_without_box", {{1, "3"}, {2, "25"}, {79, "100"}}, 2,
               "状态（列）数给出概率时不能超过 22（概率文本框的个数）（输入的是“25”）"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(Gamean, ManyStatesWithoutProbabilitiesAreDecided) {
  GameanInput input;
  input.cells[1] = "2";
  input.cells[2] = "30";
  for (int box = 3; box <= 62; ++box) input.cells[box] = std::to_string(box % 7);
  const GameanResult r = SolveGamean(input);
  EXPECT_FALSE(r.fault);
  EXPECT_FALSE(r.risk);
}

// Direct enumeration of each criterion on random tables (integers and decimals, many ties).
TEST(GameanProperty, CriteriaMatchADirectEnumeration) {
  std::mt19937 random(1213);
  std::uniform_int_distribution<int> size(1, 8), value(-20, 20), decimals(0, 1);
  for (int trial = 0; trial < 500; ++trial) {
    const int m = size(random), n = std::min(size(random), 75 / m);
    GameanInput input;
    input.cells[1] = std::to_string(m);
    input.cells[2] = std::to_string(n);
    std::vector<std::vector<double>> a(m, std::vector<double>(n));
    for (int i = 0; i < m; ++i) {
      for (int j = 0; j < n; ++j) {
        a[i][j] = value(random) + (decimals(random) ? 0.25 : 0.0);
        input.cells[GameanPayoffBox(n, i + 1, j + 1)] = std::to_string(a[i][j]);
      }
    }
    std::vector<double> p(n, 100.0 / n);
    for (int j = 0; j < n; ++j) input.cells[ProbabilityBox(j + 1)] = std::to_string(p[j]);
    const GameanResult r = SolveGamean(input);
    ASSERT_FALSE(r.fault);
    // For each alternative every criterion's value, straight from the definitions.
    std::vector<double> worst(m), best(m), mean(m), regret(m, 0), expected(m, 0);
    for (int i = 0; i < m; ++i) {
      worst[i] = *std::min_element(a[i].begin(), a[i].end());
      best[i] = *std::max_element(a[i].begin(), a[i].end());
      double sum = 0;
      for (int j = 0; j < n; ++j) {
        sum += a[i][j];
        expected[i] += a[i][j] * p[j] / 100;
        double column = a[0][j];
        for (int k = 0; k < m; ++k) column = std::max(column, a[k][j]);
        regret[i] = std::max(regret[i], column - a[i][j]);
      }
      mean[i] = sum / n;
    }
    // The chosen alternative is a best one, and no earlier alternative is as good.
    auto check = [&](int chosen, const std::vector<double>& v, bool larger, const char* what) {
      const double target =
          larger ? *std::max_element(v.begin(), v.end()) : *std::min_element(v.begin(), v.end());
      EXPECT_NEAR(v[chosen - 1], target, 1e-4) << what << " trial " << trial;
      for (int i = 0; i < chosen - 1; ++i) {
        EXPECT_GT(std::fabs(v[i] - target), 1e-4) << what << " trial " << trial;
      }
    };
    check(r.pessimistic, worst, true, "pessimistic");
    check(r.optimistic, best, true, "optimistic");
    check(r.leastRegret, regret, false, "least regret");
    check(r.average, mean, true, "average");
    check(r.bestExpected, expected, true, "expected");
  }
}

}  // namespace
}  // namespace decision
