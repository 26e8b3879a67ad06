// INVEVAL: the investment appraisal on its worked examples (numbers and golden reports with
// the five boxes), the refused data, the halved step, and a property test against an
// independent root finder on random cash flows; the operating ratios with zero divisors.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/report.h"
#include "decision/inveval_examples.h"
#include "decision/inveval_method.h"
#include "decision/inveval_report.h"
#include "decision/inveval_results.h"
#include "support/slot_test_support.h"

namespace decision {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

std::string Box(const core::ResultsOutput& output, const std::string& name) {
  for (const auto& [box, text] : output.boxes) {
    if (box == name) return text;
  }
  ADD_FAILURE() << "no box " << name;
  return {};
}

class InvestExampleTest : public testing::TestWithParam<InvestExample> {};

TEST_P(InvestExampleTest, SearchPaybackAndAverageReturn) {
  const InvestExample& e = GetParam();
  const InvestResult r = SolveInvestment(InvestExampleInput(e));
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.outcome, e.outcome);
  EXPECT_EQ(r.last.k, e.passes);
  if (e.outcome == RateOutcome::kFound) {
    EXPECT_NEAR(r.last.rate, e.rateFound, 0.0000005);
    EXPECT_LT(std::fabs(r.last.npv), r.tolerance);
  }
  EXPECT_EQ(r.payback, e.payback);
  EXPECT_NEAR(r.averageReturn, e.averageReturn, 0.005);
}

TEST_P(InvestExampleTest, GoldenReportWithTheBoxes) {
  const InvestExample& e = GetParam();
  SlotFolder folder;
  const core::SlotFile file = folder.Write("LSE5.dat", InvevalRecords(InvestExampleInput(e).cells));
  ExpectGolden(e.name, DumpText(InvestResults(file)));
}

INSTANTIATE_TEST_SUITE_P(Examples, InvestExampleTest, testing::ValuesIn(InvestExamples()),
                         [](const auto& info) { return info.param.name; });

TEST(Invest, WorkedExampleFirstValueAndBoxes) {
  const InvestResult r = SolveInvestment(InvestExampleInput(InvestExamples().front()));
  ASSERT_EQ(r.firstPasses.size(), 3u);
  EXPECT_NEAR(r.firstPasses[0].npv, 16000, 1000);  // "about 16 thousand" at 0.05
  EXPECT_NEAR(r.last.npv, 11.2, 0.1);
  const auto boxes = InvestBoxes(r);
  EXPECT_EQ(boxes[0], (std::pair<std::string, std::string>{"Text3", "5.0 %"}));
  EXPECT_EQ(boxes[2].second, "   21.9 %");
  EXPECT_EQ(boxes[3].second, "   6.0");
  EXPECT_EQ(boxes[4].second, "   15.14 %");
}

TEST(Invest, RateAtZeroLeavesTheRateBoxEmptyAndStillAppraises) {
  SlotFolder folder;
  const InvestExample& e = InvestExamples().at(3);
  const core::SlotFile file = folder.Write("LSE5.dat", InvevalRecords(InvestExampleInput(e).cells));
  const core::ResultsOutput output = InvestResults(file);
  EXPECT_NE(DumpText(output).find("贴现率已降至0,无法达到误差范围: .001"), std::string::npos);
  EXPECT_EQ(Box(output, "Text2"), "");
  EXPECT_EQ(Box(output, "Text4"), "   未收回");
  EXPECT_EQ(Box(output, "Text6"), "   -13.33 %");
}

// Net flows -1000 and +1000 have their rate of return at 0, so the search falls from any
// first rate in steps of 0.001 and must stop when the rate reaches 0: the last rate tried is
// 0.001, after as many passes as the first rate holds steps, whatever that start does in
// binary (1.5 less 1500 steps is 5.4E-14 when summed; the single 0.05 lies above 0.05).
class RateToZeroTest : public testing::TestWithParam<std::string> {};

TEST_P(RateToZeroTest, TheRateReachesZeroAfterItsOwnStepsAndNoFurther) {
  InvestInput input;
  input.cells[kInvestYearsBox] = "2";
  input.cells[kInvestAmountBox] = "1000";
  input.cells[OutflowBox(1)] = "1000";
  input.cells[InflowBox(2)] = "1000";
  input.cells[kInvestRateBox] = GetParam();
  input.cells[kInvestToleranceBox] = "1E-9";  // T = 1E-6: 0.001 gives -0.998, no root there
  const InvestResult r = SolveInvestment(input);
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.outcome, RateOutcome::kRateAtZero) << "last rate " << r.last.rate;
  EXPECT_EQ(r.last.k, std::lround(std::stod(GetParam()) * 1000));
  EXPECT_EQ(r.last.rate, 0.001);
}

INSTANTIATE_TEST_SUITE_P(FirstRates, RateToZeroTest,
                         testing::Values("0.05", "0.3", "0.5", "1", "1.5", "2", "0.125"),
                         [](const auto& info) {
                           std::string name = "from_" + info.param;
                           for (char& c : name) c = c == '.' ? '_' : c;
                           return name;
                         });

// Flows whose rate of return is the typed first rate: pass 1 is within a tolerance of 1E-9 of
// the investment and ends the search there, though the singles of pass 1 miss it (-1000 and
// 1050 at 0.05 leave 1.2E-4).
struct TypedRateCase {
  std::string name;
  std::vector<std::string> net;  // years 1..n: an outflow when it starts with "-"
  std::string rate;
};

void PrintTo(const TypedRateCase& c, std::ostream* os) { *os << c.name; }

class TypedRateTest : public testing::TestWithParam<TypedRateCase> {};

TEST_P(TypedRateTest, FirstPassIsTheRateOfReturn) {
  const TypedRateCase& c = GetParam();
  InvestInput input;
  const int n = static_cast<int>(c.net.size());
  input.cells[kInvestYearsBox] = std::to_string(n);
  input.cells[kInvestAmountBox] = c.net.front().substr(1);
  for (int t = 1; t <= n; ++t) {
    const std::string& flow = c.net[t - 1];
    if (flow.front() == '-') {
      input.cells[OutflowBox(t)] = flow.substr(1);
    } else {
      input.cells[InflowBox(t)] = flow;
    }
  }
  input.cells[kInvestRateBox] = c.rate;
  input.cells[kInvestToleranceBox] = "1E-9";
  const InvestResult r = SolveInvestment(input);
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.outcome, RateOutcome::kFound);
  EXPECT_EQ(r.last.k, 1);
  EXPECT_EQ(r.last.rate, r.firstRate);
  EXPECT_LT(std::fabs(r.last.npv), r.tolerance);
  EXPECT_FALSE(r.bracket);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Flows, TypedRateTest, testing::Values(
    TypedRateCase{"one_year_at_5_per_cent",    {"-1000", "1050"},              "0.05"},
    TypedRateCase{"one_year_at_7_per_cent",    {"-1000", "1070"},              "0.07"},
    TypedRateCase{"one_year_at_30_per_cent",   {"-2000", "2600"},              "0.3"},
    TypedRateCase{"two_years_at_10_per_cent",  {"-1000", "0", "1210"},         "0.1"},
    TypedRateCase{"three_years_at_10_per_cent", {"-500", "0", "0", "665.5"},   "0.1"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(Invest, InvestmentOnlyInBoxTwoIsSaidToBeLeftOut) {
  const InvestResult r = SolveInvestment(InvestExampleInput(InvestExamples().at(5)));
  EXPECT_TRUE(r.amountNotAFlow);
  core::Report out;
  WriteInvestReport(r, out);
  EXPECT_NE(core::ReportToText(out).find("投资总额没有作为现金流出量输入"), std::string::npos);
  // With the investment entered as an outflow too, no note.
  InvestInput input = InvestExampleInput(InvestExamples().at(5));
  input.cells[OutflowBox(1)] = "1000";
  EXPECT_FALSE(SolveInvestment(input).amountNotAFlow);
}

// InvestLimits row by row on the three-year example (n = 3): letters, blank, beyond the
// range and at its edge, the exact message and the box, on the results page of a saved file
// whose five boxes stay empty; and the one fault only the whole computation finds.
struct InvestCase {
  std::string name;
  int box;
  std::string text;
  std::string message;  // empty: accepted
};

class InvestLimitsTest : public testing::TestWithParam<InvestCase> {};

TEST_P(InvestLimitsTest, RefusedByItsLabelOrAccepted) {
  const InvestCase& c = GetParam();
  InvestInput input = InvestExampleInput(InvestExamples().at(1));
  input.cells[c.box] = c.text;
  const std::optional<core::BoxFault> fault = SolveInvestment(input).fault;
  ASSERT_EQ(fault.has_value(), !c.message.empty());
  if (!fault) return;
  EXPECT_EQ(fault->box, c.box);
  SlotFolder folder;
  const core::SlotFile file = folder.Write("LSE5.dat", InvevalRecords(input.cells));
  const core::ResultsOutput output = InvestResults(file);
  const std::vector<std::string> red = RedLines(output.screen);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0], c.message);
  for (const auto& box : output.boxes) EXPECT_EQ(box.second, "") << box.first;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, InvestLimitsTest, testing::Values(
    InvestCase{"years_0",        1,             "0",     "项目运行时间（年）必须是 1 到 40 的整数（输入的是“0”）"},
    InvestCase{"years_41",       1,             "41",    "项目运行时间（年）必须是 1 到 40 的整数（输入的是“41”）"},
    InvestCase{"years_40",       1,             "40",    ""},
    InvestCase{"years_letters",  1,             "三",    "项目运行时间（年）必须是 1 到 40 的整数（输入的是“三”）"},
    InvestCase{"years_blank",    1,             "",      "项目运行时间（年）未填写"},
    InvestCase{"inflow_letters", InflowBox(2),  "6oo",   "第2年净现金流入量必须是 -1E15 到 1E15 之间的数（输入的是“6oo”）"},
    InvestCase{"inflow_blank",   InflowBox(2),  "",      ""},
    InvestCase{"inflow_unused",  InflowBox(4),  "x",     ""},
    InvestCase{"outflow_huge",   OutflowBox(1), "1E16",  "第1年净现金流出量必须是 -1E15 到 1E15 之间的数（输入的是“1E16”）"},
    InvestCase{"outflow_edge",   OutflowBox(1), "1E15",  ""},
    InvestCase{"no_amount",      2,             "",      "项目投资总额未填写"},
    InvestCase{"zero_amount",    2,             "0",     "项目投资总额必须是大于 0 且不大于 1E15 的数（输入的是“0”）"},
    InvestCase{"tiny_amount",    2,             "1E-40", "项目投资总额太小，平均报酬率超出单精度数的范围（输入的是“1E-40”）"},
    InvestCase{"negative_rate",  99,            "-0.05", "贴现率初值必须是 0 到 1E15 之间的数（输入的是“-0.05”）"},
    InvestCase{"zero_rate",      99,            "0",     ""},
    InvestCase{"no_tolerance",   100,           "",      "误差范围未填写"},
    InvestCase{"zero_tolerance", 100,           "0",     "误差范围必须是大于 0 且不大于 1E15 的数（输入的是“0”）"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(Invest, YearsRoundHalfToEvenWithinTheLimits) {
  InvestInput input = InvestExampleInput(InvestExamples().at(1));
  input.cells[1] = "2.5";
  EXPECT_EQ(SolveInvestment(input).n, 2);
  input.cells[1] = "40.4";
  EXPECT_EQ(SolveInvestment(input).n, 40);
  input.cells[1] = "40.5";
  EXPECT_FALSE(SolveInvestment(input).fault);  // 40.5 rounds to 40
  input.cells[1] = "40.6";
  EXPECT_TRUE(SolveInvestment(input).fault);
}

// Flows whose cumulative sum is exactly 0 in decimal at `year` pay back in that year, however
// their singles add up (-0.3f + 0.1f + 0.2f is -1.5E-8).
struct PaybackCase {
  std::string name;
  std::vector<std::pair<std::string, std::string>> flows;  // inflow, outflow of years 1..n
  std::optional<int> year;
};

void PrintTo(const PaybackCase& c, std::ostream* os) { *os << c.name; }

class PaybackTest : public testing::TestWithParam<PaybackCase> {};

TEST_P(PaybackTest, CumulativeFlowOfZeroInDecimalIsPaidBack) {
  const PaybackCase& c = GetParam();
  InvestInput input;
  const int n = static_cast<int>(c.flows.size());
  input.cells[kInvestYearsBox] = std::to_string(n);
  input.cells[kInvestAmountBox] = "1";
  input.cells[kInvestRateBox] = "0.05";
  input.cells[kInvestToleranceBox] = "0.001";
  for (int t = 1; t <= n; ++t) {
    input.cells[InflowBox(t)] = c.flows[t - 1].first;
    input.cells[OutflowBox(t)] = c.flows[t - 1].second;
  }
  const InvestResult r = SolveInvestment(input);
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.payback, c.year);
  const std::string shown = c.year ? "   " + std::to_string(*c.year) + ".0" : "   未收回";
  EXPECT_EQ(InvestBoxes(r)[3].second, shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Flows, PaybackTest, testing::Values(
    PaybackCase{"tenths_then_a_later_year", {{"", "0.3"}, {"0.1", ""}, {"0.2", ""}, {"0.1", ""}}, 3},
    PaybackCase{"in_the_last_year",         {{"", "0.3"}, {"0.1", ""}, {"0.2", ""}}, 3},
    PaybackCase{"six_tenths",               {{"", "0.6"}, {"0.5", ""}, {"0.1", ""}}, 3},
    PaybackCase{"in_and_out_in_one_year",   {{"0.1", "0.4"}, {"0.1", ""}, {"0.2", ""}}, 3},
    PaybackCase{"after_a_large_outflow",    {{"", "1000000"}, {"999999.9", ""}, {"0.1", ""}}, 3},
    PaybackCase{"two_point_two",            {{"", "2.2"}, {"0.3", ""}, {"1.9", ""}, {"5", ""}}, 3}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// An independent root finder: bisection on NPV(r) = sum c_t (1+r)^-t over a bracket found by
// scanning, here only to check that a reported rate is a root and a missing one is not.
std::optional<double> RootBetween(const std::vector<float>& net, double lo, double hi) {
  auto npv = [&](double r) {
    double v = 0;
    for (size_t t = 0; t < net.size(); ++t)
      v += net[t] * std::pow(1 + r, -static_cast<double>(t + 1));
    return v;
  };
  double vlo = npv(lo);
  if ((vlo < 0) == (npv(hi) < 0)) return std::nullopt;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    if ((npv(mid) < 0) == (vlo < 0)) {
      lo = mid;
      vlo = npv(mid);
    } else {
      hi = mid;
    }
  }
  return (lo + hi) / 2;
}

TEST(InvestProperty, FoundRatesAreRootsAndFlowsWithoutSignChangeHaveNone) {
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> years(1, 12), amount(-3000, 3000), share(0, 3);
  int found = 0, noSign = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int n = years(random);
    InvestInput input;
    input.cells[kInvestYearsBox] = std::to_string(n);
    input.cells[kInvestAmountBox] = "1000";
    input.cells[kInvestRateBox] = "0.05";
    input.cells[kInvestToleranceBox] = share(random) == 0 ? "0.00001" : "0.001";
    const bool oneSigned = trial % 4 == 0;
    for (int t = 1; t <= n; ++t) {
      const int c = oneSigned ? std::abs(amount(random)) : amount(random);
      input.cells[c >= 0 ? InflowBox(t) : OutflowBox(t)] = std::to_string(std::abs(c));
    }
    const InvestResult r = SolveInvestment(input);
    ASSERT_FALSE(r.fault);
    // The net present value against the closed form at the first rate (single precision).
    double closed = 0;
    for (int t = 1; t <= n; ++t) closed += r.net[t - 1] / std::pow(1.05, t);
    EXPECT_NEAR(r.firstPasses.front().npv, closed, 1e-3 * (1 + std::fabs(closed)));
    bool positive = false, negative = false;
    for (const float c : r.net) {
      positive = positive || c > 0;
      negative = negative || c < 0;
    }
    if (!(positive && negative)) {
      EXPECT_EQ(r.outcome, RateOutcome::kNoSignChange) << "trial " << trial;
      EXPECT_EQ(InvestBoxes(r)[2].second, "");
      ++noSign;
      continue;
    }
    if (r.outcome == RateOutcome::kFound) {
      ++found;
      // Within the tolerance, by the program's and by an independent evaluation...
      EXPECT_LT(std::fabs(r.last.npv), r.tolerance) << "trial " << trial;
      double v = 0;
      for (int t = 1; t <= n; ++t) v += r.net[t - 1] * std::pow(1 + r.last.rate, -t);
      EXPECT_LT(std::fabs(v), r.tolerance * 1.0001) << "trial " << trial;
      // ...and a true root lies within one step of the rate, unless the value is flat there.
      const auto root = RootBetween(r.net, std::max(0.0, r.last.rate - 0.002), r.last.rate + 0.002);
      if (root) {
        EXPECT_NEAR(*root, r.last.rate, 0.002);
      }
    } else if (r.outcome == RateOutcome::kRateAtZero) {
      // Negative at the rate where the search gave up, and no root between 0 and r0.
      EXPECT_FALSE(RootBetween(r.net, 0.0001, r.firstRate)) << "trial " << trial;
    }
  }
  EXPECT_GT(found, 50);
  EXPECT_GT(noSign, 50);
}

// ---- Operating ratios ----

TEST(Ratios, OneRowOfTheEdgeCase) {
  const RatioResult r =
      ComputeRatios(RatioCells("1", "", {{"2020", "100", "1000", "600", "1000", "400", "800"}}));
  ASSERT_FALSE(r.fault);
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.rows[0].year, "2020");
  EXPECT_EQ(r.rows[0].ratios,
            (std::vector<std::string>{"0.25", "2.5", "0.6", "0.125", "0.1", "1.25"}));
}

TEST(Ratios, OperatingExampleSecondYear) {
  const RatioResult r = ComputeRatios(RatioExampleCells());
  ASSERT_EQ(r.rows.size(), 2u);
  const std::vector<double> expected = {0.19497, 1.5233, 0.34353, 0.12473, 0.071153, 1.7530};
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(std::stod(r.rows[1].ratios[k]), expected[k], 0.00005) << k;
  }
}

TEST(Ratios, ZeroDivisorsShowADashAndTheRestGoesOn) {
  // Row 1: equity, assets and average assets 0; row 2: liabilities equal to assets, revenue 0.
  const RatioResult r = ComputeRatios(RatioCells(
      "2", "",
      {{"甲", "10", "50", "5", "", "0", ""}, {"乙", "10", "0", "200", "200", "20", "100"}}));
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.rows[0].ratios, (std::vector<std::string>{"—", "—", "—", "—", "0.2", "—"}));
  EXPECT_EQ(r.rows[1].ratios, (std::vector<std::string>{"0.5", "—", "1.", "0.1", "—", "0."}));
  EXPECT_EQ(r.rows[0].year, "甲");
}

TEST(Ratios, QuotientsBeyondSinglePrecisionAreSaid) {
  // Equity, assets and average assets of 1E-45 are not 0 in single precision, but every
  // quotient by them lies beyond it (a debt ratio beyond it has no multiplier either); the
  // profit margin, by a revenue of 1000, is computed as ever.
  const RatioResult r = ComputeRatios(
      RatioCells("1", "", {{"2020", "100", "1000", "600", "1E-45", "1E-45", "1E-45"}}));
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.rows[0].ratios, (std::vector<std::string>{"超出范围", "超出范围", "超出范围",
                                                        "超出范围", "0.1", "超出范围"}));
  // A tiny numerator stays a finite quotient.
  const RatioResult tiny =
      ComputeRatios(RatioCells("1", "", {{"2020", "1E-45", "1000", "600", "1000", "400", "800"}}));
  EXPECT_EQ(tiny.rows[0].ratios[0], "0.");
}

// RatioLimits: the row count, the years and each column of figures by its heading, rows after
// n not read; the exact message and the box.
TEST(Ratios, RowCountAndFiguresAreChecked) {
  struct Case {
    std::string count;
    std::vector<std::vector<std::string>> rows;
    int box;  // 0: accepted
    std::string message;
  };
  const std::vector<std::string> good = {"2020", "1", "1", "1", "1", "1", "1"};
  // clang-format off
  const Case cases[] = {
      {"0",   {},     1, "统计年数必须是 1 到 5 的整数（输入的是“0”）"},
      {"6",   {},     1, "统计年数必须是 1 到 5 的整数（输入的是“6”）"},
      {"",    {},     1, "统计年数未填写"},
      {"x",   {},     1, "统计年数必须是 1 到 5 的整数（输入的是“x”）"},
      {"5",   {},     0, ""},
      {"1",   {{"2020", "100", "十", "600", "1000", "400", "800"}}, 5, "第1行的业务收入必须是 -1E15 到 1E15 之间的数（输入的是“十”）"},
      {"2",   {good, {"2021", "1", "1", "1", "1", "1", "2E15"}}, RatioRowBox(2) + 6, "第2行的平均资产额必须是 -1E15 到 1E15 之间的数（输入的是“2E15”）"},
      {"1",   {{"二〇二〇", "", "1", "1", "1", "1", "-1E15"}}, 0, ""},
      // The year is a text copied as typed; a damaged year that spells no number is refused.
      {"1",   {{"2020年", "1", "1", "1", "1", "1", "1"}}, 0, ""},
      {"1",   {{"", "1", "1", "1", "1", "1", "1"}}, 0, ""},
      {"1",   {{"NaN", "1", "1", "1", "1", "1", "1"}}, RatioRowBox(1), "第1行的年度不能是表示非数或无穷大的文字（输入的是“NaN”）"},
      {"2",   {good, {" -Infinity", "1", "1", "1", "1", "1", "1"}}, RatioRowBox(2), "第2行的年度不能是表示非数或无穷大的文字（输入的是“ -Infinity”）"},
      {"1",   {{"1.#QNAN", "1", "1", "1", "1", "1", "1"}}, RatioRowBox(1), "第1行的年度不能是表示非数或无穷大的文字（输入的是“1.#QNAN”）"},
      {"1",   {good, {"2021", "x", "x", "x", "x", "x", "x"}}, 0, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    const RatioResult r = ComputeRatios(RatioCells(c.count, "", c.rows));
    ASSERT_EQ(r.fault.has_value(), c.box != 0) << c.message;
    if (!r.fault) continue;
    EXPECT_EQ(r.fault->box, c.box);
    EXPECT_EQ(core::BoxFaultMessage(*r.fault), c.message);
    const core::ResultsOutput shown = RatioOutput(RatioCells(c.count, "", c.rows));
    EXPECT_EQ(shown.boxes.front().second, c.message);
  }
}

}  // namespace
}  // namespace decision
