// EQREPLACE: the annual costs of the worked examples and their golden reports, the rate of
// 0 (plain average), the refused data, and the economic life against an enumeration of every
// life on random machines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/report.h"
#include "decision/eqreplace_examples.h"
#include "decision/eqreplace_method.h"
#include "decision/eqreplace_report.h"
#include "decision/eqreplace_results.h"
#include "support/slot_test_support.h"

namespace decision {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

// Runs once for each shipped renewal example, so adding an example adds its costs and its golden
// report to the check.
class RenewalExampleTest : public testing::TestWithParam<RenewalExample> {};

TEST_P(RenewalExampleTest, AnnualCostsBestLifeAndGoldenReport) {
  const RenewalExample& e = GetParam();
  const RenewalResult r = SolveRenewal(RenewalExampleInput(e));
  ASSERT_FALSE(r.fault);
  ASSERT_EQ(r.annual.size(), e.annual.size());
  for (size_t n = 0; n < e.annual.size(); ++n)
    EXPECT_NEAR(r.annual[n], e.annual[n], 0.0006) << n + 1;
  EXPECT_EQ(r.best, e.best);
  // The plain-average path must be taken exactly when the rate was entered as the text "0".
  EXPECT_EQ(r.plainAverage, e.rate == "0");
  SlotFolder folder;
  // The golden report is produced from a slot file written with the example's records, so it goes
  // through the same path as a saved file.
  const core::SlotFile file = folder.Write("RENEWAL5.dat", RenewalRecords(RenewalExampleInput(e)));
  ExpectGolden(e.name, DumpText(RenewalResults(file)));
}

INSTANTIATE_TEST_SUITE_P(Examples, RenewalExampleTest, testing::ValuesIn(RenewalExamples()),
                         [](const auto& info) { return info.param.name; });

TEST(Renewal, WorkedExamplePrintsThePartsFigures) {
  core::Report out;
  const RenewalInput input = RenewalExampleInput(RenewalExamples().front());
  WriteRenewalReport(SolveRenewal(input), input.cells, out);
  const std::string text = core::ReportToText(out);
  // Each figure is printed with three decimals; 4583.082 is the least of the five, so life 3 is
  // the one named.
  for (const char* figure : {"6000.000", "4857.143", "4583.082", "4748.330", "5076.199"}) {
    EXPECT_NE(text.find(figure), std::string::npos) << figure;
  }
  EXPECT_NE(text.find("    分析结果:设备在第 3 年底进行更新最为适宜。"), std::string::npos);
  EXPECT_NE(text.find("    设备初购置成本C= 10000 ,  使用年限N0= 5 ,  年利率 .1"),
            std::string::npos);
}

TEST(Renewal, YearColumnShowsWhatWasTypedAndTheResultCountsByPosition) {
  RenewalInput input = RenewalExampleInput(RenewalExamples().front());
  // The year numbers are typed as 2021 to 2025; the year column must echo 2023 on row 3, but the
  // verdict still says "第 3 年底" because the best life is counted by row position.
  for (int i = 1; i <= 5; ++i) input.cells[YearNumberBox(i)] = std::to_string(2020 + i);
  core::Report out;
  WriteRenewalReport(SolveRenewal(input), input.cells, out);
  const std::string text = core::ReportToText(out);
  EXPECT_NE(text.find("             2023         3500            2500"), std::string::npos);
  EXPECT_NE(text.find("第 3 年底"), std::string::npos);
}

// At a rate of 0, lives whose plain averages are equal in decimal tie and the shorter is named,
// however the singles of the amounts add up.
class RenewalTieTest : public testing::TestWithParam<RenewalExample> {};

// Each case has rate 0 and rows of {salvage, operating}; for "two", A(1) = (1 - 0 + 1) / 1 = 2 and
// A(2) = (1 - 1.2 + 1 + 3.2) / 2 = 2, so the tie must name life 1.
TEST_P(RenewalTieTest, EqualDecimalAveragesNameTheShorterLife) {
  const RenewalExample& e = GetParam();
  const RenewalResult r = SolveRenewal(RenewalExampleInput(e));
  ASSERT_FALSE(r.fault);
  EXPECT_TRUE(r.plainAverage);
  ASSERT_EQ(r.annual.size(), e.annual.size());
  for (size_t n = 0; n < e.annual.size(); ++n)
    EXPECT_EQ(r.annual[n], static_cast<float>(e.annual[n])) << n + 1;
  EXPECT_EQ(r.best, e.best);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimals, RenewalTieTest, testing::Values(
    // 1 - 0 + 1 and (1 - 1.2 + 1 + 3.2) / 2.
    RenewalExample{"two", "1", "0", "2", {{"0", "1"}, {"1.2", "3.2"}}, {2, 2}, 1},
    RenewalExample{"seven_point_two", "10", "0", "2", {{"3.6", "0.8"}, {"0", "3.6"}}, {7.2, 7.2}, 1},
    RenewalExample{"two_point_nine", "3.3", "0", "2", {{"0.6", "0.2"}, {"0.3", "2.6"}}, {2.9, 2.9}, 1}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// RenewalLimits row by row on the worked example (N0 = 5): letters, blank, beyond the range
// and at its edge; the exact message and the box, on the results page of a saved file.
struct RenewalCase {
  // The case name becomes the test name once its dots are replaced.
  std::string name;
  int box;
  std::string text;
  std::string message;  // empty: accepted
  // Defaults to 0, meaning the fault names the box the text was typed in; the "years" cases set it
  // to row 6's year box, which a larger count brings into use blank.
  int named = 0;        // the box named, where not the one typed in
};

class RenewalLimitsTest : public testing::TestWithParam<RenewalCase> {};

TEST_P(RenewalLimitsTest, RefusedByItsLabelOrAccepted) {
  const RenewalCase& c = GetParam();
  RenewalInput input = RenewalExampleInput(RenewalExamples().front());
  // Only the one box is changed on the worked example, whose life N0 is 5, so boxes from row 6 on
  // are outside the data and are not checked.
  input.cells[c.box] = c.text;
  const RenewalResult r = SolveRenewal(input);
  // The solver must refuse the data exactly when the case carries a message.
  ASSERT_EQ(r.fault.has_value(), !c.message.empty());
  SlotFolder folder;
  const core::SlotFile file = folder.Write("RENEWAL5.dat", RenewalRecords(input));
  // The same input is saved as a slot file and computed through RenewalResults, so the red lines
  // come from the results page a user would see.
  const auto red = RedLines(RenewalResults(file).screen);
  if (!r.fault) {
    EXPECT_TRUE(red.empty());
    return;
  }
  EXPECT_EQ(r.fault->box, c.named != 0 ? c.named : c.box);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0], c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RenewalLimitsTest, testing::Values(
    RenewalCase{"cost_letters",     1,              "一万",   "购置成本必须是 -1E15 到 1E15 之间的数（输入的是“一万”）"},
    RenewalCase{"cost_too_large",   1,              "2E15",   "购置成本必须是 -1E15 到 1E15 之间的数（输入的是“2E15”）"},
    RenewalCase{"cost_blank_is_0",  1,              "",       ""},
    RenewalCase{"rate_minus_100",   2,              "-100",   "年利率(%) 必须是大于 -100 且不大于 1E15 的数（输入的是“-100”）"},
    RenewalCase{"rate_letters",     2,              "10%",    "年利率(%) 必须是大于 -100 且不大于 1E15 的数（输入的是“10%”）"},
    RenewalCase{"rate_just_above",  2,              "-99",    ""},
    RenewalCase{"rate_close_to_minus_100", 2,       "-99.9999999", "年利率(%) 使年平均成本超出单精度数的范围,请检查年利率和各项金额（输入的是“-99.9999999”）"},
    RenewalCase{"years_0",          3,              "0",      "使用年限(n的最大值) 必须是 1 到 14 的整数（输入的是“0”）"},
    RenewalCase{"years_blank",      3,              "",       "使用年限(n的最大值) 未填写"},
    RenewalCase{"years_15",         3,              "15",     "使用年限(n的最大值) 必须是 1 到 14 的整数（输入的是“15”）"},
    RenewalCase{"years_minus_2",    3,              "-2",     "使用年限(n的最大值) 必须是 1 到 14 的整数（输入的是“-2”）"},
    // A count that puts a row in use whose boxes are blank names that row.
    RenewalCase{"years_14.5_to_even", 3,            "14.5",   "第6行的年限未填写", YearNumberBox(6)},
    RenewalCase{"years_6_asks_row_6", 3,            "6",      "第6行的年限未填写", YearNumberBox(6)},
    RenewalCase{"years_letters",    3,              "五",     "使用年限(n的最大值) 必须是 1 到 14 的整数（输入的是“五”）"},
    RenewalCase{"year_number_letters", YearNumberBox(5), "第五年", "第5行的年限必须是 -1E15 到 1E15 之间的数（输入的是“第五年”）"},
    RenewalCase{"salvage_letters",  SalvageBox(2),  "4500元", "第2行的设备残值必须是 -1E15 到 1E15 之间的数（输入的是“4500元”）"},
    RenewalCase{"operating_at_edge", OperatingBox(1), "-1E15", ""},
    RenewalCase{"year_number_blank", YearNumberBox(2), " ",   "第2行的年限未填写"},
    RenewalCase{"salvage_blank",    SalvageBox(5),  "",       "第5行的设备残值未填写"},
    RenewalCase{"operating_blank",  OperatingBox(3), "",      "第3行的操作成本未填写"},
    RenewalCase{"operating_too_large", OperatingBox(3), "1E300", "第3行的操作成本必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）"},
    RenewalCase{"beyond_n0_ignored", SalvageBox(6),  "x",      ""}),
    [](const auto& info) {
      std::string name = info.param.name;
      // gtest allows only letters, digits and underscores in parameter names, so the dot in
      // "years_14.5_to_even" becomes an underscore.
      for (char& ch : name) if (ch == '.') ch = '_';
      return name;
    });
// clang-format on

// The least equivalent annual cost by enumerating every life in double precision, computed
// from the definition: A(n) = (C - S_n v^n + sum C_i v^i) * alpha / (1 - v^n), v = 1/(1+alpha).
TEST(RenewalProperty, EconomicLifeMatchesAnEnumerationOfEveryLife) {
  std::mt19937 random(1409);
  std::uniform_int_distribution<int> years(1, 14), rate(0, 25), cost(1000, 50000), step(0, 3000);
  for (int trial = 0; trial < 500; ++trial) {
    const int n0 = years(random);
    RenewalInput input;
    const int percent = rate(random);
    // alpha is the rate as a fraction, a whole percent from 0 to 25; a draw of 0 takes the
    // plain-average branch below.
    const double c = cost(random), alpha = percent / 100.0;
    input.cells[kRenewalCostBox] = std::to_string(static_cast<int>(c));
    input.cells[kRenewalRateBox] = std::to_string(percent);
    input.cells[kRenewalYearsBox] = std::to_string(n0);
    std::vector<double> salvage, operating;
    // Salvage starts at the cost and falls by up to 3000 a year, never below 0, while the
    // operating cost grows by up to 1000 a year and is rounded, so every value is a whole number.
    double s = c, o = 0;
    for (int i = 1; i <= n0; ++i) {
      s = std::max(0.0, s - step(random));
      o += step(random) / 3.0;
      salvage.push_back(s);
      operating.push_back(std::round(o));
      input.cells[YearNumberBox(i)] = std::to_string(i);
      // Because salvage and operating values are already whole numbers, writing them as ints gives
      // the solver exactly the values the reference uses.
      input.cells[SalvageBox(i)] = std::to_string(static_cast<int>(salvage.back()));
      input.cells[OperatingBox(i)] = std::to_string(static_cast<int>(operating.back()));
    }
    const RenewalResult r = SolveRenewal(input);
    ASSERT_FALSE(r.fault);
    std::vector<double> annual;
    for (int n = 1; n <= n0; ++n) {
      // Present value of cost minus discounted salvage plus discounted operating costs; e.g. at
      // alpha 0.1 and n = 1 the factor 0.1 / (1 - 1/1.1) is 1.1, so A(1) = 1.1C - S1 + O1.
      double present = c - salvage[n - 1] * std::pow(1 + alpha, -n);
      double plain = c - salvage[n - 1];
      for (int i = 1; i <= n; ++i) {
        present += operating[i - 1] * std::pow(1 + alpha, -i);
        plain += operating[i - 1];
      }
      // At rate 0 the annuity factor becomes 0 / 0, so the plain average (C - S_n + sum O_i) / n
      // is used instead.
      annual.push_back(alpha == 0 ? plain / n : present * alpha / (1 - std::pow(1 + alpha, -n)));
      // The solver works in single precision, so each A(n) may differ by a relative 1e-5 plus a
      // cent.
      EXPECT_NEAR(r.annual[n - 1], annual.back(), 1e-5 * annual.back() + 0.01) << trial;
    }
    const double least = *std::min_element(annual.begin(), annual.end());
    const double tolerance = 1e-5 * std::fabs(least) + 0.01;  // single precision of A(n)
    // The chosen life must be within single-precision tolerance of the least cost, and no shorter
    // life may lie clearly below it, so near-ties may fall to either life but a clearly better
    // life is never skipped.
    EXPECT_NEAR(annual[r.best - 1], least, tolerance) << "trial " << trial;
    for (int n = 1; n < r.best; ++n) {
      EXPECT_GT(annual[n - 1], least - tolerance) << "trial " << trial;
    }
  }
}

}  // namespace
}  // namespace decision
