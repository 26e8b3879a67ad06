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

class RenewalExampleTest : public testing::TestWithParam<RenewalExample> {};

TEST_P(RenewalExampleTest, AnnualCostsBestLifeAndGoldenReport) {
  const RenewalExample& e = GetParam();
  const RenewalResult r = SolveRenewal(RenewalExampleInput(e));
  ASSERT_FALSE(r.fault);
  ASSERT_EQ(r.annual.size(), e.annual.size());
  for (size_t n = 0; n < e.annual.size(); ++n)
    EXPECT_NEAR(r.annual[n], e.annual[n], 0.0006) << n + 1;
  EXPECT_EQ(r.best, e.best);
  EXPECT_EQ(r.plainAverage, e.rate == "0");
  SlotFolder folder;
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
  for (const char* figure : {"6000.000", "4857.143", "4583.082", "4748.330", "5076.199"}) {
    EXPECT_NE(text.find(figure), std::string::npos) << figure;
  }
  EXPECT_NE(text.find("    分析结果:设备在第 3 年底进行更新最为适宜。"), std::string::npos);
  EXPECT_NE(text.find("    设备初购置成本C= 10000 ,  使用年限N0= 5 ,  年利率 .1"),
            std::string::npos);
}

TEST(Renewal, YearColumnShowsWhatWasTypedAndTheResultCountsByPosition) {
  RenewalInput input = RenewalExampleInput(RenewalExamples().front());
  for (int i = 1; i <= 5; ++i) input.cells[YearNumberBox(i)] = std::to_string(2020 + i);
  core::Report out;
  WriteRenewalReport(SolveRenewal(input), input.cells, out);
  const std::string text = core::ReportToText(out);
  EXPECT_NE(text.find("             2023         3500            2500"), std::string::npos);
  EXPECT_NE(text.find("第 3 年底"), std::string::npos);
}

struct RenewalRefused {
  std::string name;
  int box;
  std::string text;
  RenewalFault fault;
};

class RenewalRefusedTest : public testing::TestWithParam<RenewalRefused> {};

TEST_P(RenewalRefusedTest, OneRedLineNamingTheBox) {
  const RenewalRefused& c = GetParam();
  RenewalInput input = RenewalExampleInput(RenewalExamples().front());
  input.cells[c.box] = c.text;
  const RenewalResult r = SolveRenewal(input);
  ASSERT_TRUE(r.fault);
  EXPECT_EQ(r.fault->fault, c.fault);
  SlotFolder folder;
  const core::SlotFile file = folder.Write("RENEWAL5.dat", RenewalRecords(input));
  const auto red = RedLines(RenewalResults(file).screen);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_NE(red[0].find("第" + std::to_string(c.box) + "框“" + c.text + "”"), std::string::npos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RenewalRefusedTest, testing::Values(
    RenewalRefused{"years_0", 3, "0", RenewalFault::kYears},
    RenewalRefused{"years_blank", 3, "", RenewalFault::kYears},
    RenewalRefused{"years_15", 3, "15", RenewalFault::kYears},
    RenewalRefused{"years_minus_2", 3, "-2", RenewalFault::kYears},
    RenewalRefused{"rate_minus_100", 2, "-100", RenewalFault::kRate},
    RenewalRefused{"rate_close_to_minus_100", 2, "-99.9999999", RenewalFault::kRange},
    RenewalRefused{"cost_letters", 1, "一万", RenewalFault::kValue},
    RenewalRefused{"salvage_letters", SalvageBox(2), "4500元", RenewalFault::kValue}),
    [](const auto& info) { return info.param.name; });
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
    const double c = cost(random), alpha = percent / 100.0;
    input.cells[kRenewalCostBox] = std::to_string(static_cast<int>(c));
    input.cells[kRenewalRateBox] = std::to_string(percent);
    input.cells[kRenewalYearsBox] = std::to_string(n0);
    std::vector<double> salvage, operating;
    double s = c, o = 0;
    for (int i = 1; i <= n0; ++i) {
      s = std::max(0.0, s - step(random));
      o += step(random) / 3.0;
      salvage.push_back(s);
      operating.push_back(std::round(o));
      input.cells[YearNumberBox(i)] = std::to_string(i);
      input.cells[SalvageBox(i)] = std::to_string(static_cast<int>(salvage.back()));
      input.cells[OperatingBox(i)] = std::to_string(static_cast<int>(operating.back()));
    }
    const RenewalResult r = SolveRenewal(input);
    ASSERT_FALSE(r.fault);
    std::vector<double> annual;
    for (int n = 1; n <= n0; ++n) {
      double present = c - salvage[n - 1] * std::pow(1 + alpha, -n);
      double plain = c - salvage[n - 1];
      for (int i = 1; i <= n; ++i) {
        present += operating[i - 1] * std::pow(1 + alpha, -i);
        plain += operating[i - 1];
      }
      annual.push_back(alpha == 0 ? plain / n : present * alpha / (1 - std::pow(1 + alpha, -n)));
      EXPECT_NEAR(r.annual[n - 1], annual.back(), 1e-5 * annual.back() + 0.01) << trial;
    }
    const double least = *std::min_element(annual.begin(), annual.end());
    const double tolerance = 1e-5 * std::fabs(least) + 0.01;  // single precision of A(n)
    EXPECT_NEAR(annual[r.best - 1], least, tolerance) << "trial " << trial;
    for (int n = 1; n < r.best; ++n) {
      EXPECT_GT(annual[n - 1], least - tolerance) << "trial " << trial;
    }
  }
}

}  // namespace
}  // namespace decision
