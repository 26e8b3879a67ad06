// STOCKAN: the safety-stock analysis (numbers, goldens, the mended choice rules, limits, the
// print flag), the quick economic order and the four order-quantity models (worked figures,
// preconditions, and a fine search over the order quantity and the shortage), and the
// single-period model (worked rows and a direct search over the expected profit).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/cell_text.h"
#include "core/number_text.h"
#include "core/report.h"
#include "stochastic/stockan_examples.h"
#include "stochastic/stockan_method.h"
#include "stochastic/stockan_report.h"
#include "stochastic/stockan_results.h"
#include "support/slot_test_support.h"

namespace stochastic {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

// ---- Safety stock ----

class SafetyExampleTest : public ::testing::TestWithParam<SafetyExample> {};

TEST_P(SafetyExampleTest, FiguresAndGoldenReport) {
  const SafetyExample& e = GetParam();
  const SafetyResult r = SolveSafetyStock(SafetyExampleInput(e));
  ASSERT_FALSE(r.fault);
  EXPECT_FLOAT_EQ(r.mean, e.mean);
  EXPECT_NEAR(r.totalShortage, e.totalShortage, 1e-3);
  EXPECT_FLOAT_EQ(r.candidates[r.chosen].ss, e.chosenStock);
  SlotFolder folder;
  const core::SlotFile file = folder.Write("STOCKAN5.dat", SafetyRecords(SafetyExampleInput(e)));
  ExpectGolden(e.name, DumpText(SafetyResults(file)));
}

INSTANTIATE_TEST_SUITE_P(Stockan, SafetyExampleTest, ::testing::ValuesIn(SafetyExamples()),
                         [](const auto& info) { return info.param.name; });

const SafetyExample& Example(const std::string& name) {
  for (const SafetyExample& e : SafetyExamples()) {
    if (e.name == name) return e;
  }
  throw std::out_of_range(name);
}

TEST(Safety, ThreeRowsTableAsTheRowsGive) {
  const SafetyResult r = SolveSafetyStock(SafetyExampleInput(Example("safety_three_rows")));
  ASSERT_EQ(r.excess.size(), 1u);
  EXPECT_FLOAT_EQ(r.excess[0].e, 9);
  EXPECT_FLOAT_EQ(r.excess[0].c, 54);
  ASSERT_EQ(r.candidates.size(), 2u);
  EXPECT_FLOAT_EQ(r.candidates[1].shortage, 0);
  EXPECT_FLOAT_EQ(r.candidates[1].holding, 18);
  EXPECT_EQ(r.chosen, 1);
  core::Report out;
  WriteSafetyReport(r, out);
  const std::string text = core::ReportToText(out);
  EXPECT_NE(text.find("交货期间平均耗用量 21"), std::string::npos) << text;
  EXPECT_NE(text.find("         0        54.00          0              54.00"), std::string::npos)
      << text;
  EXPECT_NE(text.find("安全库存量可取: 9"), std::string::npos) << text;
}

TEST(Safety, ZeroStockCompetesAndWinsWhenCheapest) {
  const SafetyResult r = SolveSafetyStock(SafetyExampleInput(Example("safety_zero_cheapest")));
  EXPECT_EQ(r.chosen, 0);
  EXPECT_LT(r.candidates[0].total, r.candidates[1].total);
}

TEST(Safety, EqualTotalsKeepTheEarlierCandidate) {
  const SafetyResult r = SolveSafetyStock(SafetyExampleInput(Example("safety_equal_totals")));
  ASSERT_EQ(r.candidates.size(), 3u);
  EXPECT_FLOAT_EQ(r.candidates[1].total, r.candidates[2].total);
  EXPECT_EQ(r.chosen, 1);
}

TEST(Safety, RowOrderDoesNotMatter) {
  SafetyExample sorted = Example("safety_unsorted_rows");
  std::sort(sorted.rows.begin(), sorted.rows.end(),
            [](const auto& a, const auto& b) { return std::stod(a.first) < std::stod(b.first); });
  const SafetyResult a = SolveSafetyStock(SafetyExampleInput(Example("safety_unsorted_rows")));
  const SafetyResult b = SolveSafetyStock(SafetyExampleInput(sorted));
  ASSERT_EQ(a.candidates.size(), b.candidates.size());
  for (size_t i = 0; i < a.candidates.size(); ++i) {
    EXPECT_FLOAT_EQ(a.candidates[i].total, b.candidates[i].total);
  }
  // 8 units still pay for the shortage of the 40 level above them.
  EXPECT_FLOAT_EQ(a.candidates[1].ss, 8);
  EXPECT_FLOAT_EQ(a.candidates[1].shortage, 20);
}

// A level equal to the mean the typed decimals make is no excess, however their singles add
// up (1·5 % + 2·90 % + 3·5 % is 1.9999999 in single precision).
struct MeanLevelCase {
  std::string name;
  std::vector<std::pair<std::string, std::string>> rows;  // usage, percent as typed
  std::vector<float> excess;                              // ascending, as the report lists them
  std::string advice;                                     // the report's closing line
};
void PrintTo(const MeanLevelCase& c, std::ostream* os) { *os << c.name; }

class SafetyMeanLevelTest : public ::testing::TestWithParam<MeanLevelCase> {};

TEST_P(SafetyMeanLevelTest, OnlyLevelsAboveTheMeanAreExcess) {
  const MeanLevelCase& c = GetParam();
  SafetyExample example = Example("safety_three_rows");  // H 2, Cs 5, N 4
  example.rows = c.rows;
  const SafetyResult r = SolveSafetyStock(SafetyExampleInput(example));
  ASSERT_FALSE(r.fault);
  std::vector<float> excess;
  for (const ExcessRow& x : r.excess) excess.push_back(x.e);
  EXPECT_EQ(excess, c.excess);
  core::Report out;
  WriteSafetyReport(r, out);
  const std::string text = core::ReportToText(out);
  EXPECT_NE(text.find(c.advice + "\n"), std::string::npos) << text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimals, SafetyMeanLevelTest, testing::Values(
    // Shortage 1 a year beats holding 1 unit for 2: no safety stock.
    MeanLevelCase{"level_at_the_mean_cheapest_without_stock",
                  {{"1", "5"}, {"2", "90"}, {"3", "5"}}, {1}, "安全库存量可取: 0"},
    MeanLevelCase{"level_at_the_mean_one_unit_cheapest",
                  {{"1", "45"}, {"2", "10"}, {"3", "45"}}, {1}, "安全库存量可取: 1"},
    MeanLevelCase{"decimal_levels",
                  {{"0.1", "5"}, {"0.2", "90"}, {"0.3", "5"}}, {0.1f}, "安全库存量可取: 0"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(Safety, ProbabilitiesNotAddingUpTo100Warn) {
  const SafetyResult r = SolveSafetyStock(SafetyExampleInput(Example("safety_sum_warning")));
  EXPECT_TRUE(r.sumWarning);
  EXPECT_FLOAT_EQ(r.percentSum, 90);
  core::Report out;
  WriteSafetyReport(r, out);
  const auto red = RedLines(out);
  ASSERT_FALSE(red.empty());
  EXPECT_NE(red[0].find("概率之和"), std::string::npos);
  EXPECT_FALSE(SolveSafetyStock(SafetyExampleInput(Example("safety_three_rows"))).sumWarning);
}

// The warning holds the total the typed percentages make: 99.999 % or 100.001 % is within the
// 0.001 allowed however it is typed (0.006 + 99.993 is 99.99899 as singles, 1 + 98.999 is
// 99.999), and a warning names that total.
struct PercentSumCase {
  std::string name;
  std::vector<std::string> percents;  // of the usages 10, 20, 30, ...
  std::string total;                  // as the warning prints it; empty: no warning
};
void PrintTo(const PercentSumCase& c, std::ostream* os) { *os << c.name; }

class SafetyPercentSumTest : public ::testing::TestWithParam<PercentSumCase> {};

TEST_P(SafetyPercentSumTest, WarnsOfTheTypedSumBeyondTheAllowance) {
  const PercentSumCase& c = GetParam();
  SafetyExample example = Example("safety_three_rows");
  example.rows.clear();
  for (size_t k = 0; k < c.percents.size(); ++k) {
    example.rows.push_back({std::to_string(10 * (k + 1)), c.percents[k]});
  }
  const SafetyResult r = SolveSafetyStock(SafetyExampleInput(example));
  ASSERT_FALSE(r.fault);
  EXPECT_EQ(r.sumWarning, !c.total.empty());
  core::Report out;
  WriteSafetyReport(r, out);
  const std::string warning =
      c.total.empty() ? "" : "注意:各耗用量的概率之和为 " + c.total + " %,不是100%。";
  EXPECT_EQ(slot_test::RedMessage(out), warning);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimals, SafetyPercentSumTest, testing::Values(
    PercentSumCase{"whole_and_thousandths_below", {"1", "98.999"}, ""},
    PercentSumCase{"thousandths_below", {".006", "99.993"}, ""},
    PercentSumCase{"thousandths_above", {".007", "99.994"}, ""},
    PercentSumCase{"three_rows_above", {".001", ".118", "99.882"}, ""},
    PercentSumCase{"just_short", {"1", "98.998"}, "99.998"},
    // 90.14999 as singles.
    PercentSumCase{"three_alike", {"30.05", "30.05", "30.05"}, "90.15"},
    // More digits than a single holds: the typed decimals judge the sum, and the warning
    // shows it at its own digits (the singles would make 100.001 and 100.00101).
    PercentSumCase{"eight_digits_over", {"100.00101"}, "100.00101"},
    PercentSumCase{"eight_digits_on_the_bound", {"33.3336667", "33.3336667", "33.3336666"}, ""},
    PercentSumCase{"eight_digits_just_over", {"50.0005001", "50.0005"}, "100.0010001"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(Safety, PrintFlag) {
  struct Case {
    std::string flag;
    bool prints;
  };
  for (const Case& c : std::vector<Case>{
           {"1", true}, {"1.0", true}, {" 1", true}, {"0", false}, {"", false}, {"2", false}}) {
    SafetyInput input = SafetyExampleInput(Example("safety_three_rows"));
    input.cells[kSafetyPrintBox] = c.flag;
    SlotFolder folder;
    const core::ResultsOutput out =
        SafetyResults(folder.Write("STOCKAN5.dat", SafetyRecords(input)));
    EXPECT_EQ(out.printer.has_value(), c.prints) << "flag \"" << c.flag << "\"";
  }
}

// Each row of the declared limits: letters, blank, beyond its range, at its edges; the
// report's one red line is the message, naming the box as the screen shows it.
TEST(Safety, DeclaredLimitsNameTheBoxByItsLabel) {
  struct Case {
    const char* name;
    int box;
    std::string text;
    std::string message;  // empty: accepted
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"no rows",                  kSafetyRowsBox,     "0",        "统计数据组数必须是 1 到 44 的整数（输入的是“0”）"},
      {"rows beyond the boxes",    kSafetyRowsBox,     "45",       "统计数据组数必须是 1 到 44 的整数（输入的是“45”）"},
      {"letters in the row count", kSafetyRowsBox,     "3a",       "统计数据组数必须是 1 到 44 的整数（输入的是“3a”）"},
      {"blank row count",          kSafetyRowsBox,     " ",        "统计数据组数未填写"},
      {"44 rows fit the boxes",    kSafetyRowsBox,     "44",       ""},
      {"44.5 rounds to even",      kSafetyRowsBox,     "44.5",     ""},
      {"letters in a cost",        kSafetyHoldingBox,  "2元",      "库存费用必须是 0 到 1000000000 之间的数（输入的是“2元”）"},
      {"blank cost is 0",          kSafetyHoldingBox,  "",         ""},
      {"negative shortage cost",   kSafetyShortageBox, "-5",       "缺货成本必须是 0 到 1000000000 之间的数（输入的是“-5”）"},
      {"orders beyond the limit",  kSafetyOrdersBox,   "200000",   "订货次数必须是 0 到 100000 的整数（输入的是“200000”）"},
      {"orders at the edge",       kSafetyOrdersBox,   "100000.5", ""},
      {"negative percent",         PercentBox(2),      "-50",      "第2组耗用量的概率必须是 0 到 1000000000 之间的数（输入的是“-50”）"},
      {"usage above 1E9",          UsageBox(3),        "2E9",      "第3组耗用量必须是 0 到 1000000000 之间的数（输入的是“2E9”）"},
      {"huge usage",               UsageBox(3),        "1E20",     "第3组耗用量必须是 0 到 1000000000 之间的数（输入的是“1E20”）"},
      {"usage at the edge",        UsageBox(3),        "1E9",      ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SafetyInput input = SafetyExampleInput(Example("safety_three_rows"));
    input.cells[c.box] = c.text;
    const SafetyResult r = SolveSafetyStock(input);
    ASSERT_EQ(r.fault.has_value(), !c.message.empty()) << c.name;
    if (!r.fault) continue;
    EXPECT_EQ(r.fault->box, c.box) << c.name;
    core::Report out;
    WriteSafetyReport(r, out);
    const auto red = RedLines(out);
    ASSERT_EQ(red.size(), 1u) << c.name;
    EXPECT_EQ(red[0], c.message) << c.name;
  }
}

// N and n are used rounded, halves to even, as the limits check them.
TEST(Safety, CheckedCountsAreReadRounded) {
  SafetyInput input = SafetyExampleInput(Example("safety_three_rows"));
  const SafetyResult plain = SolveSafetyStock(input);
  input.cells[kSafetyRowsBox] = "3.4";
  input.cells[kSafetyOrdersBox] =
      core::NumberText(core::ParseNumber(input.cells[kSafetyOrdersBox]) + 0.4);
  const SafetyResult rounded = SolveSafetyStock(input);
  ASSERT_FALSE(rounded.fault);
  EXPECT_EQ(rounded.candidates.size(), plain.candidates.size());
  EXPECT_EQ(rounded.totalShortage, plain.totalShortage);
}

// The chosen safety stock against every level tried independently: expected yearly
// shortage N·Cs·Σ p·max(0, u - mean - SS) plus holding H·SS, in double.
TEST(Safety, ChoiceIsTheCheapestOfAllLevels) {
  std::mt19937 rng(7);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 1 + static_cast<int>(rng() % 8);
    SafetyInput input;
    const int h = static_cast<int>(rng() % 20), cs = static_cast<int>(rng() % 20),
              orders = 1 + static_cast<int>(rng() % 12);
    input.cells[kSafetyHoldingBox] = std::to_string(h);
    input.cells[kSafetyShortageBox] = std::to_string(cs);
    input.cells[kSafetyOrdersBox] = std::to_string(orders);
    input.cells[kSafetyRowsBox] = std::to_string(n);
    std::vector<int> usage(n), percent(n);
    int left = 100;
    for (int k = 0; k < n; ++k) {
      usage[k] = static_cast<int>(rng() % 100);
      percent[k] = k + 1 == n ? left : static_cast<int>(rng() % (left + 1));
      left -= percent[k];
      input.cells[UsageBox(k + 1)] = std::to_string(usage[k]);
      input.cells[PercentBox(k + 1)] = std::to_string(percent[k]);
    }
    const SafetyResult r = SolveSafetyStock(input);
    ASSERT_FALSE(r.fault);
    double mean = 0;
    for (int k = 0; k < n; ++k) mean += usage[k] * percent[k] / 100.0;
    auto cost = [&](double ss) {
      double shortage = 0;
      for (int k = 0; k < n; ++k)
        shortage += percent[k] / 100.0 * std::max(0.0, usage[k] - mean - ss);
      return orders * cs * shortage + h * ss;
    };
    double best = cost(0);
    for (int k = 0; k < n; ++k) {
      if (usage[k] > mean + 1e-9) best = std::min(best, cost(usage[k] - mean));
    }
    const double chosen = cost(r.candidates[r.chosen].ss);
    EXPECT_NEAR(chosen, best, 1e-3 * (1 + best)) << "trial " << trial;
    EXPECT_NEAR(r.candidates[r.chosen].total, chosen, 1e-3 * (1 + chosen)) << "trial " << trial;
  }
}

// ---- Quick economic order ----

// The quick calculation on D, S and H as typed in boxes 1..3.
BoxOutcome QuickOrder(const std::string& d, const std::string& s, const std::string& h) {
  return QuickEconomicOrder({"", d, s, h});
}

TEST(QuickOrder, WorkedFigures) {
  const BoxOutcome o = QuickOrder("3600", "50", "10");
  ASSERT_FALSE(o.error);
  EXPECT_EQ(o.texts, (std::vector<std::string>{"18.9736659610103", "189.736659610103"}));
}

TEST(QuickOrder, PreconditionsGiveAnErrorText) {
  struct Case {
    std::string d, s, h, error;
  };
  const std::string wanted = "必须是大于 0 且不大于 1000000000 的数";
  for (const Case& c :
       std::vector<Case>{{"0", "50", "10", "全年耗用量" + wanted + "（输入的是“0”）"},
                         {"3600", "", "10", "每次订货费用未填写"},
                         {"3600", "50", "-1", "库存费用" + wanted + "（输入的是“-1”）"},
                         {"3600", "5o", "10", "每次订货费用" + wanted + "（输入的是“5o”）"},
                         // Numbers too large for the box: said as such, not as letters.
                         {"1E300", "50", "10", "全年耗用量" + wanted + "（输入的是“1E300”）"},
                         {"1E15", "50", "10", "全年耗用量" + wanted + "（输入的是“1E15”）"},
                         {"3600", "50", "1E400", "库存费用" + wanted + "（输入的是“1E400”）"}}) {
    const BoxOutcome o = QuickOrder(c.d, c.s, c.h);
    ASSERT_TRUE(o.error) << c.error;
    EXPECT_EQ(*o.error, c.error);
  }
}

// A figure that passes "> 0" but is 0 in single precision would be a divisor of 0: the box
// says so instead of showing Inf or NaN.
TEST(QuickOrder, AFigureThatVanishesInSinglePrecisionIsRefused) {
  struct Case {
    std::string d, s, h, error;
  };
  for (const Case& c :
       std::vector<Case>{{"7", "1E-300", "0.5", "每次订货费用太接近0（单精度下为0），须大于0"},
                         {"1E-320", "1E-320", "2", "全年耗用量太接近0（单精度下为0），须大于0"},
                         {"3600", "50", "1E-46", "库存费用太接近0（单精度下为0），须大于0"}}) {
    const BoxOutcome o = QuickOrder(c.d, c.s, c.h);
    ASSERT_TRUE(o.error) << c.error;
    EXPECT_EQ(*o.error, c.error);
  }
}

// At the edges of what the boxes take, every figure is a finite number.
TEST(QuickOrder, ExtremeFiguresGiveFiniteResults) {
  for (const char* d : {"1E9", "1E-44", "1"}) {
    for (const char* s : {"1E9", "1E-44", "1"}) {
      for (const char* h : {"1E9", "1E-44", "1"}) {
        const BoxOutcome o = QuickOrder(d, s, h);
        ASSERT_FALSE(o.error) << d << " " << s << " " << h << ": " << *o.error;
        for (const std::string& text : o.texts) {
          EXPECT_TRUE(std::isfinite(std::stod(text))) << d << " " << s << " " << h << ": " << text;
        }
      }
    }
  }
}

// Total yearly cost D·S/Q + H·Q/2 at the reported quantity is the least over a fine grid.
TEST(QuickOrder, QuantityBeatsAFineSearch) {
  std::mt19937 rng(11);
  for (int trial = 0; trial < 50; ++trial) {
    const double d = 100 + rng() % 10000, s = 1 + rng() % 500, h = 1 + rng() % 50;
    const BoxOutcome o =
        QuickOrder(std::to_string(static_cast<int>(d)), std::to_string(static_cast<int>(s)),
                   std::to_string(static_cast<int>(h)));
    ASSERT_FALSE(o.error);
    const double q = std::stod(o.texts[1]);
    auto cost = [&](double x) { return d * s / x + h * x / 2; };
    double best = std::numeric_limits<double>::infinity();
    for (double x = 1; x < 20000; x += 0.25) best = std::min(best, cost(x));
    EXPECT_LE(cost(q), best + 1e-9);
    EXPECT_NEAR(std::stod(o.texts[0]), d / q, 1e-9 * d);
  }
}

// ---- Order-quantity models ----

class ModelExampleTest : public ::testing::TestWithParam<ModelExample> {};

TEST_P(ModelExampleTest, WorkedFigures) {
  const ModelExample& e = GetParam();
  const BoxOutcome o = SolveOrderModel(e.model, e.cells);
  ASSERT_FALSE(o.error) << *o.error;
  EXPECT_EQ(o.texts, e.texts);
  EXPECT_EQ(static_cast<int>(o.texts.size()), ModelOutputCount(e.model));
}

INSTANTIATE_TEST_SUITE_P(Stockan, ModelExampleTest, ::testing::ValuesIn(ModelExamples()),
                         [](const auto& info) { return info.param.name; });

TEST(Models, PreconditionsGiveAnErrorTextInsteadOfAFigure) {
  struct Case {
    const char* name;
    OrderModel model;
    std::vector<std::string> cells;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"zero demand",
       OrderModel::kModel1,
       {"", "0", "", "0.1", "", "1200"},
       "R 必须是大于 0 且不大于 1000000000 的数（输入的是“0”）"},
      {"blank holding cost", OrderModel::kModel1, {"", "6000", "", " ", "", "1200"}, "C1 未填写"},
      {"zero order cost",
       OrderModel::kModel3,
       {"", "100", "200", "2", "", "0"},
       "C3 必须是大于 0 且不大于 1000000000 的数（输入的是“0”）"},
      {"no shortage cost",
       OrderModel::kModel2,
       {"", "6000", "", "0.1", "0", "1200"},
       "C2 必须是大于 0 且不大于 1000000000 的数（输入的是“0”）"},
      {"demand too large",
       OrderModel::kModel1,
       {"", "1E300", "", "0.1", "", "1200"},
       "R 必须是大于 0 且不大于 1000000000 的数（输入的是“1E300”）"},
      {"supply letters",
       OrderModel::kModel1,
       {"", "6000", "2x", "0.1", "", "1200"},
       "P 必须是 -1000000000 到 1000000000 之间的数（输入的是“2x”）"},
      {"supply equal to demand",
       OrderModel::kModel3,
       {"", "100", "100", "2", "", "400"},
       "供应能力P须大于需求速度R"},
      {"supply below demand",
       OrderModel::kGeneral,
       {"", "100", "50", "2", "2", "400"},
       "供应能力P须大于需求速度R"},
      {"letters",
       OrderModel::kModel2,
       {"", "6000", "", "0.1", "1元", "1200"},
       "C2 必须是大于 0 且不大于 1000000000 的数（输入的是“1元”）"},
  };
  for (const Case& c : cases) {
    const BoxOutcome o = SolveOrderModel(c.model, c.cells);
    ASSERT_TRUE(o.error) << c.name;
    EXPECT_EQ(*o.error, c.error) << c.name;
  }
  const BoxOutcome tiny =
      SolveOrderModel(OrderModel::kModel2, {"", "6000", "", "0.1", "1E-300", "1200"});
  ASSERT_TRUE(tiny.error);
  EXPECT_EQ(*tiny.error, "C2太接近0（单精度下为0），须大于0");
  // Model 1 needs neither C2 nor P.
  EXPECT_FALSE(SolveOrderModel(OrderModel::kModel1, {"", "6000", "", "0.1", "", "1200"}).error);
}

// A model's refusal names the entry box it is about, so the screens can lead the student
// there: the box the checker refused, a divisor that is 0 in single precision, or P where it is
// not above R.
TEST(Models, ARefusalNamesItsBox) {
  struct Case {
    OrderModel model;
    std::vector<std::string> cells;
    int box;
  };
  const std::vector<Case> cases = {
      {OrderModel::kModel1, {"", "0", "", "0.1", "", "1200"}, 1},
      {OrderModel::kModel1, {"", "6000", "2x", "0.1", "", "1200"}, 2},
      {OrderModel::kModel1, {"", "6000", "", "1E-50", "", "1200"}, 3},
      {OrderModel::kModel2, {"", "6000", "", "0.1", "", "1200"}, 4},
      {OrderModel::kModel2, {"", "6000", "", "0.1", "1E-300", "1200"}, 4},
      {OrderModel::kModel3, {"", "6000", "100", "0.1", "", "1200"}, 2},
      {OrderModel::kGeneral, {"", "100", "100", "2", "2", "400"}, 2},
      {OrderModel::kGeneral, {"", "100", "200", "2", "2", ""}, 5},
  };
  for (const Case& c : cases) {
    const BoxOutcome o = SolveOrderModel(c.model, c.cells);
    ASSERT_TRUE(o.error) << c.box;
    EXPECT_EQ(o.box, c.box) << *o.error;
  }
  EXPECT_EQ(SolveOrderModel(OrderModel::kModel1, {"", "6000", "", "0.1", "", "1200"}).box, 0);
}

// What a screen's models all need: the pair model 2 and model 3 takes P below R and a blank C2
// (each needed by one model only) but never letters; model 1 alone asks what model 1 asks.
TEST(Models, SharedLimitsAskWhatEveryModelOfTheScreenNeeds) {
  const std::vector<core::BoxLimit> pair =
      SharedModelLimits({OrderModel::kModel2, OrderModel::kModel3});
  const std::vector<core::BoxLimit> one = SharedModelLimits({OrderModel::kModel1});
  struct Case {
    std::vector<std::string> cells;
    int pairFault, oneFault;  // the refused box; 0: taken
  };
  const std::vector<Case> cases = {
      {{"", "6000", "100", "0.1", "1", "1200"}, 0, 0},
      {{"", "6000", "", "0.1", "", "1200"}, 0, 0},
      {{"", "6000", "12abc", "0.1", "1", "1200"}, 2, 2},
      {{"", "6000", "1E300", "0.1", "1", "1200"}, 2, 2},
      {{"", "0", "100", "0.1", "1", "1200"}, 1, 1},
      {{"", "6000", "100", "", "1", "1200"}, 3, 3},
      {{"", "6000", "100", "0.1", "1元", "1200"}, 4, 4},
      {{"", "6000", "100", "0.1", "1", "-5"}, 5, 5},
  };
  for (const Case& c : cases) {
    const auto pairFault = core::CheckBoxes(pair, c.cells);
    const auto oneFault = core::CheckBoxes(one, c.cells);
    EXPECT_EQ(pairFault ? pairFault->box : 0, c.pairFault) << c.cells[2] << c.cells[4];
    EXPECT_EQ(oneFault ? oneFault->box : 0, c.oneFault) << c.cells[2] << c.cells[4];
    const auto ownFault = core::CheckBoxes(OrderModelLimits(OrderModel::kModel1), c.cells);
    EXPECT_EQ(oneFault.has_value(), ownFault.has_value());
  }
}

// The least cost a day over a fine search of the order quantity Q and the largest shortage
// S: ordering C3·R/Q, holding C1·(kQ - S)²/(2kQ), shortage C2·S²/(2kQ), with k = 1 - R/P
// (k = 1 for instantaneous supply; S = 0 where no shortage is allowed).
struct ModelCost {
  double r, p, c1, c2, c3;
  bool shortage, finite;
  double k() const { return finite ? 1 - r / p : 1.0; }
  double operator()(double q, double s) const {
    const double kq = k() * q;
    return c3 * r / q + c1 * (kq - s) * (kq - s) / (2 * kq) +
           (shortage ? c2 * s * s / (2 * kq) : 0);
  }
};

TEST(Models, FiguresAgreeWithAFineSearch) {
  std::mt19937 rng(5);
  for (OrderModel model :
       {OrderModel::kModel1, OrderModel::kModel2, OrderModel::kModel3, OrderModel::kGeneral}) {
    for (int trial = 0; trial < 12; ++trial) {
      const int r = 10 + static_cast<int>(rng() % 200), p = r + 10 + static_cast<int>(rng() % 300);
      const int c1 = 1 + static_cast<int>(rng() % 9), c2 = 1 + static_cast<int>(rng() % 9);
      const int c3 = 50 + static_cast<int>(rng() % 500);
      const std::vector<std::string> cells = {"",
                                              std::to_string(r),
                                              std::to_string(p),
                                              std::to_string(c1),
                                              std::to_string(c2),
                                              std::to_string(c3)};
      const BoxOutcome o = SolveOrderModel(model, cells);
      ASSERT_FALSE(o.error);
      const bool shortage = model == OrderModel::kModel2 || model == OrderModel::kGeneral;
      const bool finite = model == OrderModel::kModel3 || model == OrderModel::kGeneral;
      const ModelCost cost{double(r),  double(p), double(c1), double(c2),
                           double(c3), shortage,  finite};
      const double t = std::stod(o.texts[0]), q = std::stod(o.texts[1]),
                   stock = std::stod(o.texts[2]);
      const double least = std::stod(o.texts.back());
      const double s = model == OrderModel::kModel3 ? 0.0 : std::stod(o.texts[3]);
      EXPECT_NEAR(t * r, q, 1e-9 * q);
      EXPECT_NEAR(stock, cost.k() * q - s, 1e-6 * q);
      EXPECT_NEAR(cost(q, s), least, 1e-9 * least);
      // No (Q, S) on a fine grid around the answer does better.
      double best = std::numeric_limits<double>::infinity();
      for (double x = 0.5 * q; x <= 1.5 * q; x += q / 400) {
        const double top = shortage ? cost.k() * x : 0;
        for (double y = 0; y <= top; y += std::max(top / 200, 1e-9)) {
          best = std::min(best, cost(x, y));
          if (!shortage) break;
        }
      }
      EXPECT_LE(least, best * (1 + 1e-12));
      EXPECT_GE(least, best * (1 - 1e-3));
    }
  }
}

// ---- Single-period model ----

class SinglePeriodExampleTest : public ::testing::TestWithParam<SinglePeriodExample> {};

TEST_P(SinglePeriodExampleTest, ColumnRatioAndRecommendation) {
  const SinglePeriodExample& e = GetParam();
  const SinglePeriodResult r = SolveSinglePeriod(SinglePeriodExampleInput(e));
  EXPECT_FALSE(r.refused);
  for (size_t i = 1; i <= kSingleMaxRows; ++i) {
    EXPECT_EQ(r.cumulative[i], i <= e.cumulative.size() ? e.cumulative[i - 1] : "") << "row " << i;
  }
  EXPECT_EQ(r.ratioText, e.ratioText);
  EXPECT_EQ(r.recommendation, e.recommendation);
  EXPECT_EQ(r.sumWarning, !e.warning.empty());
}

INSTANTIATE_TEST_SUITE_P(Stockan, SinglePeriodExampleTest,
                         ::testing::ValuesIn(SinglePeriodExamples()),
                         [](const auto& info) { return info.param.name; });

// Each row of the declared limits (letters, blank, beyond the range, at the edge): a refusal
// says why, naming the box as the screen shows it, in the ratio and recommendation boxes.
TEST(SinglePeriod, RefusalsSayWhyInTheOutputBoxes) {
  struct Case {
    const char* name;
    int box;
    std::string text, says;  // says empty: accepted
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"thirteen rows",        kSingleRowsBox, "13",    "数据段数必须是 1 到 12 的整数（输入的是“13”）"},
      {"no rows",              kSingleRowsBox, " ",     "数据段数未填写"},
      {"6.5 rounds to 6",      kSingleRowsBox, "6.5",   ""},
      {"negative loss",        2,              "-4",    "h 必须是 0 到 1000000000 之间的数（输入的是“-4”）"},
      {"profit above 1E9",     1,              "2E9",   "k 必须是 0 到 1000000000 之间的数（输入的是“2E9”）"},
      {"blank profit is 0",    1,              "",      ""},
      {"letters in a demand",  DemandBox(3),   "3O",    "序号3的需求量必须是 -1000000000 到 1000000000 之间的数（输入的是“3O”）"},
      {"demand too large",     DemandBox(3),   "1E300", "序号3的需求量必须是 -1000000000 到 1000000000 之间的数（输入的是“1E300”）"},
      {"blank probability",    FractionBox(2), "",      "序号2的概率未填写"},
      {"negative probability", FractionBox(5), "-0.15", "序号5的概率必须是 0 到 1 之间的数，概率是小数，不是百分数（输入的是“-0.15”）"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SinglePeriodInput input = SinglePeriodExampleInput(SinglePeriodExamples().front());
    input.cells[c.box] = c.text;
    const SinglePeriodResult r = SolveSinglePeriod(input);
    EXPECT_EQ(r.refused, !c.says.empty()) << c.name;
    if (!r.refused) continue;
    EXPECT_EQ(r.recommendation, c.says) << c.name;
    EXPECT_EQ(r.ratioText, c.says) << c.name;
    EXPECT_EQ(r.cumulative[1], "") << c.name;
    const auto fault = core::CheckBoxes(SinglePeriodLimits(), input.cells);
    ASSERT_TRUE(fault) << c.name;
    EXPECT_EQ(fault->box, c.box) << c.name;
  }
  // Twelve rows fit.
  SinglePeriodInput input;
  input.cells[1] = "1";
  input.cells[2] = "1";
  input.cells[kSingleRowsBox] = "12";
  for (int i = 1; i <= 12; ++i) {
    input.cells[DemandBox(i)] = std::to_string(i);
    input.cells[FractionBox(i)] = "0.0833333333333333";
  }
  const SinglePeriodResult r = SolveSinglePeriod(input);
  EXPECT_FALSE(r.refused);
  EXPECT_EQ(r.bestRow, 6);
}

// The probabilities of the single-period rows are fractions. A percentage (as the
// safety-stock screen takes them), a value above 1, letters or a blank are refused by the
// row's name, telling the range 0 to 1 and that a probability is a fraction; probabilities
// whose typed decimals add up to more than 0.00001 away from 1 are warned of under the
// recommendation and taken as typed, the recommendation still given. Rows of demands 10, 20,
// ... with k = 3 and h = 5 (ratio 0.375).
struct SingleProbabilityCase {
  std::string name;
  std::vector<std::string> probabilities;
  std::string refusal;  // the whole message; empty: accepted
  std::string warning;  // under the recommendation; empty: none
  int bestRow;          // the recommended row; 0: refused
};
void PrintTo(const SingleProbabilityCase& c, std::ostream* os) { *os << c.name; }

class SingleProbabilityTest : public ::testing::TestWithParam<SingleProbabilityCase> {
 protected:
  // What report-dump prints for Form8 on `file`.
  static std::string Form8Dump(const core::SlotFile& file) {
    for (const core::ResultsPage& page : StockanPages()) {
      if (page.screen == "Form8") return DumpText(page.compute(file));
    }
    return "<no page Form8>";
  }

  static SinglePeriodInput Input(const SingleProbabilityCase& c) {
    SinglePeriodInput input;
    input.cells[1] = "3";
    input.cells[2] = "5";
    input.cells[kSingleRowsBox] = std::to_string(c.probabilities.size());
    for (size_t i = 1; i <= c.probabilities.size(); ++i) {
      input.cells[DemandBox(static_cast<int>(i))] = std::to_string(10 * i);
      input.cells[FractionBox(static_cast<int>(i))] = c.probabilities[i - 1];
    }
    return input;
  }
};

TEST_P(SingleProbabilityTest, FractionsAreTakenAndTheirSumWarnedOf) {
  const SingleProbabilityCase& c = GetParam();
  const SinglePeriodInput input = Input(c);
  const SinglePeriodResult r = SolveSinglePeriod(input);
  EXPECT_EQ(r.refused, !c.refusal.empty());
  if (r.refused) {
    EXPECT_EQ(r.recommendation, c.refusal);
    EXPECT_EQ(r.cumulative[1], "");
  }
  // The entry screen refuses with the same table, in the same words.
  const std::optional<core::BoxFault> fault = core::CheckBoxes(SinglePeriodLimits(), input.cells);
  EXPECT_EQ(fault ? core::BoxFaultMessage(*fault) : "", c.refusal);
  EXPECT_EQ(r.bestRow.value_or(0), c.bestRow);
  // The warning stands in its label on the screen, and so in report-dump's page.
  SlotFolder folder;
  const core::SlotFile file = folder.Write("STOCKANY5.dat", SinglePeriodRecords(input));
  const std::string dump = Form8Dump(file);
  EXPECT_NE(dump.find(std::string("@box ") + kSumWarningLabel + "|" + c.warning + "\n"),
            std::string::npos)
      << dump;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(SinglePeriod, SingleProbabilityTest, testing::Values(
    SingleProbabilityCase{"percentages", {"10", "20", "30", "25", "15"},
        "序号1的概率必须是 0 到 1 之间的数，概率是小数，不是百分数（输入的是“10”）", "", 0},
    SingleProbabilityCase{"the_same_rows_as_fractions", {"0.1", "0.2", "0.3", "0.25", "0.15"}, "", "", 3},
    SingleProbabilityCase{"a_half_as_a_percentage", {"0.1", "0.2", "50"},
        "序号3的概率必须是 0 到 1 之间的数，概率是小数，不是百分数（输入的是“50”）", "", 0},
    SingleProbabilityCase{"just_above_1", {"0.1", "0.2", "1.000001"},
        "序号3的概率必须是 0 到 1 之间的数，概率是小数，不是百分数（输入的是“1.000001”）", "", 0},
    SingleProbabilityCase{"letters", {"0.1", "0.2", "O.3"},
        "序号3的概率必须是 0 到 1 之间的数，概率是小数，不是百分数（输入的是“O.3”）", "", 0},
    SingleProbabilityCase{"blank", {"0.1", "", "0.3"}, "序号2的概率未填写", "", 0},
    SingleProbabilityCase{"certain", {"0", "1"}, "", "", 2},
    SingleProbabilityCase{"exact_fractions", {"0.25", "0.25", "0.5"}, "", "", 2},
    SingleProbabilityCase{"sum_0_99", {"0.1", "0.2", "0.3", "0.25", "0.14"}, "",
        "注意:各需求量的概率之和为0.99,不是1。", 3},
    SingleProbabilityCase{"sum_1_01", {"0.1", "0.2", "0.3", "0.25", "0.16"}, "",
        "注意:各需求量的概率之和为1.01,不是1。", 3},
    SingleProbabilityCase{"thirds_to_four_places", {"0.3333", "0.3333", "0.3333"}, "",
        "注意:各需求量的概率之和为0.9999,不是1。", 2},
    // Binary sums that miss the decimals: 0.4 + 0.3 + 0.2 + 0.1 is 0.9999999999999999, and
    // 0.5 + 0.49999 is 0.9999899999999999, below the 0.99999 that still counts as 1.
    SingleProbabilityCase{"tenths_downwards", {"0.4", "0.3", "0.2", "0.1"}, "", "", 1},
    SingleProbabilityCase{"tenths_upwards", {"0.1", "0.2", "0.3", "0.4"}, "", "", 3},
    SingleProbabilityCase{"just_within_below", {"0.5", "0.49999"}, "", "", 1},
    SingleProbabilityCase{"just_short", {"0.5", "0.49998"}, "",
        "注意:各需求量的概率之和为0.99998,不是1。", 1},
    SingleProbabilityCase{"just_within_above", {"0.50001", "0.5"}, "", "", 1},
    SingleProbabilityCase{"just_over", {"0.50002", "0.5"}, "",
        "注意:各需求量的概率之和为1.00002,不是1。", 1}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// The named demand against a direct search: the expected profit
// Σ p_i·(k·min(Q, d_i) - h·max(Q - d_i, 0)) is largest at it, and no smaller demand does as well.
TEST(SinglePeriod, AnswerMaximisesTheExpectedProfit) {
  std::mt19937 rng(3);
  for (int trial = 0; trial < 400; ++trial) {
    const int n = 1 + static_cast<int>(rng() % 12);
    const int k = static_cast<int>(rng() % 10), h = static_cast<int>(rng() % 10);
    if (k + h == 0) continue;
    SinglePeriodInput input;
    input.cells[1] = std::to_string(k);
    input.cells[2] = std::to_string(h);
    input.cells[kSingleRowsBox] = std::to_string(n);
    std::vector<int> demand(n), weight(n);
    int total = 0;
    for (int i = 0; i < n; ++i) {
      demand[i] = static_cast<int>(rng() % 60);
      weight[i] = static_cast<int>(rng() % 5);
      total += weight[i];
    }
    if (total == 0) continue;
    for (int i = 0; i < n; ++i) {
      input.cells[DemandBox(i + 1)] = std::to_string(demand[i]);
      input.cells[FractionBox(i + 1)] = core::GeneralText(double(weight[i]) / total);
    }
    const SinglePeriodResult r = SolveSinglePeriod(input);
    ASSERT_TRUE(r.bestRow) << "trial " << trial;
    EXPECT_FALSE(r.sumWarning) << "trial " << trial;  // shares of a whole add up to 1
    auto profit = [&](double q) {
      double e = 0;
      for (int i = 0; i < n; ++i) {
        e += double(weight[i]) / total *
             (k * std::min(q, double(demand[i])) - h * std::max(q - demand[i], 0.0));
      }
      return e;
    };
    double best = -std::numeric_limits<double>::infinity();
    for (int d : demand) best = std::max(best, profit(d));
    EXPECT_NEAR(profit(r.bestDemand), best, 1e-9) << "trial " << trial;
    for (int d : demand) {
      if (d < r.bestDemand) {
        EXPECT_LT(profit(d), best - 1e-9) << "trial " << trial;
      }
    }
    EXPECT_EQ(r.bestDemand, demand[*r.bestRow - 1]);
  }
}

}  // namespace
}  // namespace stochastic
