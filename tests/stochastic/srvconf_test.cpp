// SRVCONF: the M/M/c figures against closed forms and the Erlang-B recurrence, the channel
// analysis (the worked example, every size competing, ties, heavy loads, a search over the
// sizes), the equipment analysis (interpolation, all twenty segments, a fractile that is
// never reached), the configuration goldens, limits, and the calculator's two buttons.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "stochastic/srvconf_examples.h"
#include "stochastic/srvconf_method.h"
#include "stochastic/srvconf_report.h"
#include "stochastic/srvconf_results.h"
#include "support/slot_test_support.h"

namespace stochastic {
namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

// ---- Queue figures ----

// M/M/c by the Erlang-B recurrence B(k) = aB(k-1)/(k + aB(k-1)), the Erlang-C probability of
// waiting C = cB/(c - a(1 - B)), and P0 from the sum of a^n/n! through lgamma.
struct Independent {
  double p0, lq, wq, w, l;
};

Independent ErlangFigures(double lambda, double mu, int c, double rho) {
  const double a = c * rho;
  double b = 1;
  for (int k = 1; k <= c; ++k) b = a * b / (k + a * b);
  const double wait = c * b / (c - a * (1 - b));
  const double lq = wait * rho / (1 - rho);
  double sum = 0;
  for (int n = 0; n < c; ++n) sum += std::exp(n * std::log(a) - std::lgamma(n + 1.0));
  sum += std::exp(c * std::log(a) - std::lgamma(c + 1.0)) / (1 - rho);
  const double wq = lq / lambda;
  return {1 / sum, lq, wq, wq + 1 / mu, lambda * (wq + 1 / mu)};
}

TEST(Queue, SingleChannelMatchesTheClosedForms) {
  for (double lambda : {0.5, 1.0, 2.0, 4.5, 9.0}) {
    for (double mu : {1.0, 3.0, 5.0, 10.0}) {
      if (lambda >= mu) continue;
      const QueueFigures q = MmcFigures(lambda, mu, 1);
      const double rho = q.rho;
      EXPECT_FLOAT_EQ(q.rho, static_cast<float>(lambda / mu));
      EXPECT_NEAR(q.p0, 1 - rho, 1e-12);
      EXPECT_NEAR(q.lq, rho * rho / (1 - rho), 1e-9);
      EXPECT_NEAR(q.l, lambda / (mu - lambda), 1e-5 * q.l);
      EXPECT_NEAR(q.w, 1 / (mu - lambda), 1e-5 * q.w);
      EXPECT_NEAR(q.wq, lambda / (mu * (mu - lambda)), 1e-5 * q.w);
      for (int n : {0, 1, 2, 7})
        EXPECT_NEAR(MmcStateProbability(q, 1, n), (1 - rho) * std::pow(rho, n), 1e-12);
    }
  }
}

TEST(Queue, SeveralChannelsMatchTheErlangRecurrence) {
  for (int c : {2, 3, 5, 8, 20, 60, 200}) {
    for (double load : {0.3, 0.7, 0.95}) {
      const double mu = 1.5, lambda = load * c * mu;
      const QueueFigures q = MmcFigures(lambda, mu, c);
      const Independent x = ErlangFigures(lambda, mu, c, q.rho);
      EXPECT_NEAR(q.p0, x.p0, 1e-9 * x.p0 + 1e-300) << c << " " << load;
      EXPECT_NEAR(q.lq, x.lq, 1e-9 * (1 + x.lq)) << c << " " << load;
      EXPECT_NEAR(q.wq, x.wq, 1e-9 * (1 + x.wq)) << c << " " << load;
      EXPECT_NEAR(q.w, x.w, 1e-9 * x.w) << c << " " << load;
      EXPECT_NEAR(q.l, x.l, 1e-9 * x.l) << c << " " << load;
      const double a = c * static_cast<double>(q.rho);
      for (int n : {0, 1, c - 1, c, c + 3}) {
        const double pn = n <= c ? x.p0 * std::exp(n * std::log(a) - std::lgamma(n + 1.0))
                                 : x.p0 * std::exp(c * std::log(a) - std::lgamma(c + 1.0)) *
                                       std::pow(static_cast<double>(q.rho), n - c);
        EXPECT_NEAR(MmcStateProbability(q, c, n), pn, 1e-9 * pn + 1e-300) << c << " n " << n;
      }
    }
  }
}

TEST(Queue, LoadsOfTwentyFiveAndMoreStayFinite) {
  // 34! and more overflow a float; the terms built one from the last do not.
  for (double lambda : {25.0, 34.0, 100.0, 499.0}) {
    const int c = static_cast<int>(lambda) + 2;
    const QueueFigures q = MmcFigures(lambda, 1, c);
    EXPECT_TRUE(std::isfinite(q.lq) && q.lq > 0) << lambda;
    EXPECT_GT(q.p0, 0) << lambda;
    const Independent x = ErlangFigures(lambda, 1, c, q.rho);
    EXPECT_NEAR(q.lq, x.lq, 1e-7 * x.lq) << lambda;
  }
}

// ---- Configuration report ----

class ConfigExampleTest : public ::testing::TestWithParam<ConfigExample> {};

TEST_P(ConfigExampleTest, AnswersAndGoldenReport) {
  const ConfigExample& e = GetParam();
  const ConfigResult r = SolveConfiguration(ConfigExampleInput(e));
  if (e.channels) {
    ASSERT_EQ(r.channels.state, PartState::kSolved);
    EXPECT_EQ(r.channels.rows[r.channels.chosen].m, *e.channels);
  } else {
    EXPECT_NE(r.channels.state, PartState::kSolved);
  }
  if (e.count) {
    ASSERT_TRUE(r.equipment.count);
    EXPECT_NEAR(*r.equipment.count, *e.count, 1e-4);
  } else {
    EXPECT_FALSE(r.equipment.count);
  }
  SlotFolder folder;
  const core::SlotFile file = folder.Write("SYSCONFIG5.dat", ConfigRecords(ConfigExampleInput(e)));
  ExpectGolden(e.name, DumpText(ConfigResults(file)));
}

INSTANTIATE_TEST_SUITE_P(Srvconf, ConfigExampleTest, ::testing::ValuesIn(ConfigExamples()),
                         [](const auto& info) { return info.param.name; });

TEST(Channels, WorkedExampleLetsEverySizeCompete) {
  const ChannelPart p = SolveChannels(ConfigExampleInput(ConfigExamples().front()));
  ASSERT_EQ(p.rows.size(), 10u);
  EXPECT_EQ(p.c0, 5);
  const std::vector<std::string> costs = {"52.16", "41.70", "43.80", "48.59"};
  for (size_t i = 0; i < costs.size(); ++i) {
    EXPECT_EQ(p.rows[i].m, static_cast<int>(5 + i));
    EXPECT_EQ(core::FormatNumber(p.rows[i].cost, "#####.00"), costs[i]);
  }
  EXPECT_EQ(p.rows[p.chosen].m, 6);
  core::Report out;
  WriteConfigReport({p, {}}, out);
  EXPECT_NE(core::ReportToText(out).find("  按总成本分析,设立 6 个通道比较适宜."),
            std::string::npos);
}

TEST(Channels, EqualCostsKeepTheSmallerSize) {
  const ChannelPart p = SolveChannels(ConfigExampleInput(ConfigExamples().at(2)));
  for (const ChannelRow& row : p.rows) EXPECT_EQ(row.cost, 0);
  EXPECT_EQ(p.chosen, 0);
}

// The named size is the first least cost Cw·Lq + Cs·M over the ten sizes, each costed
// independently.
TEST(Channels, ChoiceIsTheCheapestSize) {
  std::mt19937 rng(9);
  for (int trial = 0; trial < 200; ++trial) {
    ConfigInput input;
    const int lambda = 1 + static_cast<int>(rng() % 60), mu = 1 + static_cast<int>(rng() % 10);
    const int cw = static_cast<int>(rng() % 50), cs = static_cast<int>(rng() % 50);
    input.cells[kArrivalBox] = std::to_string(lambda);
    input.cells[kServiceBox] = std::to_string(mu);
    input.cells[kWaitingCostBox] = std::to_string(cw);
    input.cells[kChannelCostBox] = std::to_string(cs);
    const ChannelPart p = SolveChannels(input);
    ASSERT_EQ(p.state, PartState::kSolved);
    EXPECT_GT(p.rows.front().m * double(mu), double(lambda));
    EXPECT_LE((p.rows.front().m - 1) * double(mu), double(lambda));
    std::vector<double> cost;
    for (const ChannelRow& row : p.rows) {
      const Independent x = ErlangFigures(lambda, mu, row.m, row.q.rho);
      cost.push_back(cw * lambda * x.wq + cs * row.m);
    }
    const size_t best = std::min_element(cost.begin(), cost.end()) - cost.begin();
    EXPECT_NEAR(cost[p.chosen], cost[best], 1e-9 * (1 + cost[best])) << "trial " << trial;
    for (int i = 0; i < p.chosen; ++i)
      EXPECT_GT(cost[i], cost[p.chosen] - 1e-9) << "trial " << trial;
  }
}

// The smallest size is the whole part of the load λ/μ the typed rates make, plus 1: a load
// of exactly 13 starts at 14 channels whatever λ/μ is as singles (1.3 / 0.1 there is 12.99999).
struct SmallestSizeCase {
  std::string name;
  std::string lambda, mu;
  int smallest;
};
void PrintTo(const SmallestSizeCase& c, std::ostream* os) { *os << c.name; }

class SmallestSizeTest : public testing::TestWithParam<SmallestSizeCase> {};

TEST_P(SmallestSizeTest, IsOneAboveTheTypedLoad) {
  const SmallestSizeCase& c = GetParam();
  ConfigInput input;
  input.cells[kArrivalBox] = c.lambda;
  input.cells[kServiceBox] = c.mu;
  input.cells[kWaitingCostBox] = "10";
  input.cells[kChannelCostBox] = "6";
  const ChannelPart p = SolveChannels(input);
  ASSERT_EQ(p.state, PartState::kSolved);
  EXPECT_EQ(p.c0, c.smallest);
  ASSERT_FALSE(p.rows.empty());
  EXPECT_EQ(p.rows.front().m, c.smallest);
  // Every size listed has a steady state.
  for (const ChannelRow& row : p.rows) EXPECT_LT(row.q.rho, 1) << "M=" << row.m;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimals, SmallestSizeTest, testing::Values(
    SmallestSizeCase{"whole_rates", "13", "1", 14},
    SmallestSizeCase{"load_below_as_singles", "1.3", ".1", 14},
    SmallestSizeCase{"twenty_one", "2.1", "0.1", 22},
    SmallestSizeCase{"three_tenths_divisor", "0.9", "0.3", 4},
    SmallestSizeCase{"load_above_as_singles", ".3", ".1", 4},
    SmallestSizeCase{"fractional_load", "2.5", "1", 3}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// The load limit λ/μ ≤ 500 holds the load the typed rates make: 350 / 0.7 is 500 exactly,
// though 500.0000085 as singles and 500.00000000000006 as doubles.
struct LoadLimitCase {
  std::string name;
  std::string lambda, mu;
  bool accepted;
};
void PrintTo(const LoadLimitCase& c, std::ostream* os) { *os << c.name; }

class LoadLimitTest : public testing::TestWithParam<LoadLimitCase> {};

TEST_P(LoadLimitTest, ChannelAnalysisAndCalculatorAgree) {
  const LoadLimitCase& c = GetParam();
  ConfigInput input;
  input.cells[kArrivalBox] = c.lambda;
  input.cells[kServiceBox] = c.mu;
  const ChannelPart p = SolveChannels(input);
  EXPECT_EQ(p.state == PartState::kSolved, c.accepted);
  EXPECT_EQ(!p.fault, c.accepted);
  const CalculatorOutcome o = MultiChannelCalculation(c.lambda, c.mu, "2", "1");
  EXPECT_EQ(!o.fault, c.accepted) << o.fault.value_or("");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimals, LoadLimitTest, testing::Values(
    LoadLimitCase{"whole_load_at_the_limit", "500", "1", true},
    LoadLimitCase{"seven_tenths_at_the_limit", "350", "0.7", true},
    LoadLimitCase{"two_point_three_at_the_limit", "1150", "2.3", true},
    LoadLimitCase{"single_hundredths_at_the_limit", "5", "0.01", true},
    LoadLimitCase{"just_beyond_the_limit", "350.001", "0.7", false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(Equipment, WorkedExampleInterpolatesInTheThirdSegment) {
  const EquipmentPart p = SolveEquipment(ConfigExampleInput(ConfigExamples().front()));
  ASSERT_EQ(p.state, PartState::kSolved);
  EXPECT_NEAR(p.r, 83.3333333, 1e-6);
  ASSERT_TRUE(p.count);
  EXPECT_NEAR(*p.count, 20 + 10 * (83.3333333 - 70) / 30, 1e-6);
}

TEST(Equipment, AllTwentySegmentsAreRead) {
  ConfigInput input;
  input.cells[1] = "100";
  input.cells[2] = "100";
  input.cells[3] = "200";  // r = 50 %
  input.cells[kSegmentCountBox] = "20";
  for (int k = 1; k <= 20; ++k) {
    input.cells[SegmentStartBox(k)] = std::to_string(k - 1);
    input.cells[SegmentEndBox(k)] = std::to_string(k);
    input.cells[SegmentPercentBox(k)] = k == 20 ? "52" : "2";  // 38 % before the last
  }
  const EquipmentPart p = SolveEquipment(input);
  ASSERT_EQ(p.segments.size(), 20u);
  ASSERT_TRUE(p.count);
  EXPECT_NEAR(*p.count, 19 + (50.0 - 38) / 52, 1e-5);
  EXPECT_NEAR(p.reached, 90, 1e-9);
}

// A fractile on the end of a segment, typed as decimals whose singles miss it by 1E-6: the
// count is that segment's end, as the printed percentages and fractile say.
struct FractileCase {
  std::string name;
  std::string u, d, h;                               // r = (h - u) x 100 / (h + d - u)
  std::vector<std::array<std::string, 3>> segments;  // N0, N1, P
  double count;  // the count expected where the fractile is reached
};
void PrintTo(const FractileCase& c, std::ostream* os) { *os << c.name; }

// The equipment part of a case as typed, the channel part blank.
ConfigInput EquipmentInput(const FractileCase& c) {
  ConfigInput input;
  input.cells[1] = c.u;
  input.cells[2] = c.d;
  input.cells[3] = c.h;
  input.cells[kSegmentCountBox] = std::to_string(c.segments.size());
  for (size_t k = 1; k <= c.segments.size(); ++k) {
    input.cells[SegmentStartBox(static_cast<int>(k))] = c.segments[k - 1][0];
    input.cells[SegmentEndBox(static_cast<int>(k))] = c.segments[k - 1][1];
    input.cells[SegmentPercentBox(static_cast<int>(k))] = c.segments[k - 1][2];
  }
  return input;
}

class FractileOnASegmentEndTest : public testing::TestWithParam<FractileCase> {};

TEST_P(FractileOnASegmentEndTest, CountIsTheSegmentEnd) {
  const FractileCase& c = GetParam();
  const EquipmentPart p = SolveEquipment(EquipmentInput(c));
  ASSERT_EQ(p.state, PartState::kSolved);
  core::Report out;
  WriteConfigReport({{}, p}, out);
  const std::string text = core::ReportToText(out);
  ASSERT_TRUE(p.count) << text;
  EXPECT_NEAR(*p.count, c.count, 1e-9);
  const std::string printed = core::NumberTextSingle(static_cast<float>(c.count));
  EXPECT_NE(text.find("  车辆配置的合理数量:" + printed + "\n"), std::string::npos) << text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimals, FractileOnASegmentEndTest, testing::Values(
    // 12.7 and 57.3 as singles add up to 69.999999.
    FractileCase{"percentages_below_as_singles", "0", "30", "70",
                 {{"0", "10", "12.7"}, {"10", "20", "57.3"}}, 20},
    // 70.3 - 0.3 as singles is 70.000003, above the 70 % of the segments.
    FractileCase{"fractile_above_as_singles", "0.3", "30", "70.3",
                 {{"0", "10", "35"}, {"10", "20", "35"}}, 20},
    FractileCase{"third_segment", "0", "10", "90",
                 {{"0", "5", "12.7"}, {"5", "8", "47.3"}, {"8", "12", "30"}, {"12", "20", "10"}}, 12},
    // Costs that nearly cancel: (3.18272 - 3.1) x 100 / (3.18272 + 0.01728 - 3.1) is 82.72.
    FractileCase{"costs_nearly_cancel", "3.1", "0.01728", "3.18272", {{"0", "1", "82.72"}}, 1},
    FractileCase{"costs_nearly_cancel_second_segment", "3.4", "0.0258", "3.4742",
                 {{"0", "5", "43.9"}, {"5", "5", "30.3"}}, 5},
    // 10.26 / 3 is 3.42: the first segment, not an interpolation in the second.
    FractileCase{"costs_nearly_cancel_at_zero", "1.9", "2.8974", "2.0026",
                 {{"0", "0", "3.42"}, {"0", "5", "1.25"}}, 0},
    // Renting costs the same as using: a fractile of 0, however small the idle cost.
    FractileCase{"renting_as_dear_as_using", "1E9", "1E-7", "1E9",
                 {{"0", "0", "10"}, {"0", "5", "90"}}, 0}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// Percentages whose typed decimals stop short of the fractile, however little: no count.
class FractileJustMissedTest : public testing::TestWithParam<FractileCase> {};

TEST_P(FractileJustMissedTest, CountIsUndetermined) {
  const EquipmentPart p = SolveEquipment(EquipmentInput(GetParam()));
  ASSERT_EQ(p.state, PartState::kSolved);
  EXPECT_FALSE(p.count) << *p.count;
  core::Report out;
  WriteConfigReport({{}, p}, out);
  EXPECT_NE(core::ReportToText(out).find("  车辆配置的合理数量:无法确定"), std::string::npos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimals, FractileJustMissedTest, testing::Values(
    // 69.999999999999 % of the 70 % fractile.
    FractileCase{"short_by_a_trillionth", "10", "30", "80",
                 {{"0", "10", "69.99999"}, {"10", "20", "0.000009999999"}}, 0},
    // 33.333333333333 % of a fractile of 100 / 3 %.
    FractileCase{"short_of_a_third", "0", "2", "1",
                 {{"0", "10", "33.33333"}, {"10", "20", "0.000003333333"}}, 0}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(Equipment, FractileNeverReachedSaysSo) {
  const EquipmentPart p = SolveEquipment(ConfigExampleInput(ConfigExamples().at(4)));
  ASSERT_EQ(p.state, PartState::kSolved);
  EXPECT_FALSE(p.count);
  core::Report out;
  WriteConfigReport({{}, p}, out);
  EXPECT_NE(core::ReportToText(out).find("  车辆配置的合理数量:无法确定"), std::string::npos);
}

// Each part's declared limits (letters, blank, beyond the range, at the edge) and the faults
// that need the whole part: the red line names the box by its label with the text as typed,
// and only that part stops.
TEST(Config, LimitsNameTheBoxAndSkipOnlyTheirPart) {
  struct Case {
    const char* name;
    int box;
    std::string text;
    std::string message;  // empty: accepted
    bool channels;        // the box is in the channel part (else the equipment part)
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"no arrivals",           kArrivalBox,          "0",     "单位时间到达顾客数必须是大于 0 且不大于 1000000000 的数（输入的是“0”）", true},
      {"arrivals vanish",       kArrivalBox,          "1E-50", "单位时间到达顾客数必须是大于 0 且不大于 1000000000 的数（输入的是“1E-50”）", true},
      {"letters in μ",          kServiceBox,          "1个",   "单位时间被服务的顾客数必须是大于 0 且不大于 1000000000 的数（输入的是“1个”）", true},
      {"no service",            kServiceBox,          " ",     "单位时间被服务的顾客数必须是大于 0 且不大于 1000000000 的数（输入的是“ ”）", true},
      {"load beyond 500",       kArrivalBox,          "600",   "单位时间到达顾客数与单位时间被服务的顾客数之比不能超过 500（输入的是“600”）", true},
      {"negative channel cost", kChannelCostBox,      "-6",    "通道单位时间运营费用必须是 0 到 1000000000 之间的数（输入的是“-6”）", true},
      {"waiting cost above 1E9",kWaitingCostBox,      "2E9",   "顾客等待费用必须是 0 到 1000000000 之间的数（输入的是“2E9”）", true},
      {"waiting cost at 1E9",   kWaitingCostBox,      "1E9",   "", true},
      {"blank waiting cost",    kWaitingCostBox,      "",      "", true},
      {"21 segments",           kSegmentCountBox,     "21",    "统计数据分段数必须是 1 到 20 的整数（输入的是“21”）", false},
      {"no segments",           kSegmentCountBox,     "0",     "统计数据分段数必须是 1 到 20 的整数（输入的是“0”）", false},
      {"letters in the count",  kSegmentCountBox,     "3段",   "统计数据分段数必须是 1 到 20 的整数（输入的是“3段”）", false},
      {"negative percent",      SegmentPercentBox(2), "-50",   "第2段的概率必须是 0 到 1000000000 之间的数（输入的是“-50”）", false},
      {"huge start",            SegmentStartBox(1),   "1E20",  "第1段的起点必须是 -1000000000 到 1000000000 之间的数（输入的是“1E20”）", false},
      {"segment backwards",     SegmentEndBox(3),     "10",    "第3段的止点不能小于起点（输入的是“10”）", false},
      {"letters in a cost",     3,                    "2x",    "租用设备费用必须是 -1000000000 到 1000000000 之间的数（输入的是“2x”）", false},
      {"renting cheaper",       3,                    "50",    "租用设备费用不能低于自备设备使用费,临界值无从计算（输入的是“50”）", false},
      {"negative idle cost",    2,                    "-20",   "自备设备闲置费必须是 0 到 1000000000 之间的数（输入的是“-20”）", false},
  };
  // clang-format on
  for (const Case& c : cases) {
    ConfigInput input = ConfigExampleInput(ConfigExamples().front());
    input.cells[c.box] = c.text;
    const ConfigResult r = SolveConfiguration(input);
    const auto& fault = c.channels ? r.channels.fault : r.equipment.fault;
    ASSERT_EQ(fault.has_value(), !c.message.empty()) << c.name;
    EXPECT_EQ(c.channels ? r.equipment.state : r.channels.state, PartState::kSolved) << c.name;
    if (!fault) continue;
    EXPECT_EQ(fault->box, c.box) << c.name;
    core::Report out;
    WriteConfigReport(r, out);
    const auto red = RedLines(out);
    ASSERT_EQ(red.size(), 1u) << c.name;
    EXPECT_EQ(red[0], c.message) << c.name;
    // A fault the declared limits see is what the entry screen refuses before saving.
    const auto declared = core::CheckBoxes(ConfigLimits(input.cells), input.cells);
    if (declared) {
      EXPECT_EQ(core::BoxFaultMessage(*declared), c.message) << c.name;
    }
  }
  // h + d - u = 0: u = h and d = 0.
  ConfigInput input = ConfigExampleInput(ConfigExamples().front());
  input.cells[2] = "0";
  input.cells[3] = "100";
  const EquipmentPart part = SolveEquipment(input);
  ASSERT_TRUE(part.fault);
  EXPECT_EQ(core::BoxFaultMessage(*part.fault),
            "自备设备闲置费与租用设备费用之和必须大于使用费,临界值无从计算（输入的是“0”）");
}

// Only the parts the boxes fill are checked: a blank part adds no rows.
TEST(Config, LimitsOfTheFilledPartsOnly) {
  const ConfigInput blank = ConfigExampleInput(ConfigExamples().back());  // config_blank
  EXPECT_TRUE(ConfigLimits(blank.cells).empty());
  ConfigInput channels = blank;
  channels.cells[kChannelCostBox] = "6";
  EXPECT_EQ(ConfigLimits(channels.cells).size(), ChannelLimits().size());
  const auto fault = core::CheckBoxes(ConfigLimits(channels.cells), channels.cells);
  ASSERT_TRUE(fault);
  EXPECT_EQ(core::BoxFaultMessage(*fault),
            "单位时间到达顾客数必须是大于 0 且不大于 1000000000 的数（输入的是“ ”）");
  ConfigInput both = ConfigExampleInput(ConfigExamples().front());
  EXPECT_EQ(ConfigLimits(both.cells).size(), ChannelLimits().size() + EquipmentLimits().size());
}

// ---- Calculator ----

TEST(Calculator, SingleChannelWorkedFigures) {
  const CalculatorOutcome o = SingleChannelCalculation("2", "3", "2");
  ASSERT_FALSE(o.fault);
  EXPECT_EQ(o.texts, (std::vector<std::string>{"0.6667", "0.3333", "0.1481", "2.", "1.3333", "1.",
                                               "0.6667"}));
}

TEST(Calculator, SeveralChannelsWorkedFigures) {
  CalculatorOutcome o = MultiChannelCalculation("3", "2", "2", "1");
  ASSERT_FALSE(o.fault);
  EXPECT_EQ(o.texts, (std::vector<std::string>{"0.75", "0.1429", "0.2143", "3.4286", "1.9286",
                                               "1.1429", "0.6429"}));
  EXPECT_EQ(MultiChannelCalculation("3", "2", "2", "4").texts[2], "0.0904");
  // 2.95 is taken as 3 channels, 2.5 as 2.
  EXPECT_EQ(MultiChannelCalculation("3", "2", "2.95", "1").texts[0], "0.5");
  EXPECT_EQ(MultiChannelCalculation("3", "2", "2.5", "1").texts[0], "0.75");
}

TEST(Calculator, SmallRatesAreAccepted) {
  // λ·μ below 1 is an ordinary queue.
  const CalculatorOutcome o = SingleChannelCalculation("0.5", "1.5", "0");
  ASSERT_FALSE(o.fault);
  EXPECT_EQ(o.texts[0], "0.3333");
  EXPECT_EQ(o.texts[1], "0.6667");
  EXPECT_EQ(o.texts[2], "0.6667");
}

TEST(Calculator, TooFewChannelsShowTheRealLoad) {
  const CalculatorOutcome left = SingleChannelCalculation("5", "4", "1");
  ASSERT_FALSE(left.fault);
  EXPECT_EQ(left.texts, (std::vector<std::string>{"1.25", "0.", "通道太少!", "通道太少!",
                                                  "通道太少!", "通道太少!", "通道太少!"}));
  const CalculatorOutcome exactlyOne = MultiChannelCalculation("4", "2", "2", "1");
  EXPECT_EQ(exactlyOne.texts, (std::vector<std::string>{"1.", "0", "通道太少!", "通道太少!",
                                                        "通道太少!", "通道太少!", "通道太少!"}));
}

TEST(Calculator, RefusalsClearEveryOutput) {
  struct Case {
    std::string lambda, mu, m, n, says;
  };
  for (const Case& c : std::vector<Case>{{"", "3", "2", "1", "λ"},
                                         {"2", "0", "2", "1", "μ"},
                                         {"1E-9", "1E-9", "2", "1", "λ"},
                                         {"2", "3", "0", "1", "通道数M"},
                                         {"2", "3", "1000", "1", "通道数M"},
                                         {"2", "3", "2", "-1", "顾客数N"},
                                         {"2", "3", "2", "x", "顾客数N"},
                                         {"2000", "3", "2", "1", "500"}}) {
    const CalculatorOutcome o = MultiChannelCalculation(c.lambda, c.mu, c.m, c.n);
    ASSERT_TRUE(o.fault) << c.says;
    EXPECT_NE(o.fault->find(c.says), std::string::npos) << *o.fault;
    for (const std::string& t : o.texts) EXPECT_EQ(t, "");
  }
  EXPECT_TRUE(SingleChannelCalculation("2", "", "1").fault);
}

// A refused input of either half is the page's refusal of its box (the box a student types
// it in, as the calculator numbers them), and the page sets no figure: the screen keeps those
// of the last good press.
TEST(Calculator, ARefusalNamesItsBoxAndSetsNoFigure) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> typed;
    bool single;
    std::string lines;
  };
  const std::vector<std::pair<int, std::string>> good = {{1, "2"},  {2, "3"},  {3, "2"}, {11, "3"},
                                                         {12, "2"}, {13, "2"}, {14, "4"}};
  const Case cases[] = {
      {"left λ", {{1, ""}}, true, "@refused 1|λ未填写\n"},
      {"left μ", {{2, "0"}}, true, "@refused 2|μ必须是 1E-6 到 1E9 之间的数（“0”）\n"},
      {"left N", {{3, "x"}}, true, "@refused 3|顾客数N必须是 0 到 99999 的整数（“x”）\n"},
      {"left load", {{1, "2000"}}, true, "@refused 1|λ/μ不能超过 500\n"},
      {"right λ", {{11, "-1"}}, false, "@refused 11|λ必须是 1E-6 到 1E9 之间的数（“-1”）\n"},
      {"right μ", {{12, "abc"}}, false, "@refused 12|μ必须是 1E-6 到 1E9 之间的数（“abc”）\n"},
      {"right M", {{13, "1000"}}, false, "@refused 13|通道数M必须是 1 到 999 的整数（“1000”）\n"},
      {"right N", {{14, "-1"}}, false, "@refused 14|顾客数N必须是 0 到 99999 的整数（“-1”）\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> cells(kCalculatorLastBox + 1);
    for (const auto& [k, text] : good) cells[static_cast<size_t>(k)] = text;
    for (const auto& [k, text] : c.typed) cells[static_cast<size_t>(k)] = text;
    const core::ResultsOutput o = c.single ? SingleChannelOutput(cells) : MultiChannelOutput(cells);
    EXPECT_EQ(core::BoxLines(o), c.lines);
  }
}

// A figure typed in full-width characters ("２", as a Chinese input method in full-width mode
// types it) is refused saying so, naming the box and the text, not told a range that holds it.
TEST(Calculator, FullWidthFiguresAreRefusedWithTheirCause) {
  struct Case {
    std::string lambda, mu, m, n, fault;
  };
  for (const Case& c : std::vector<Case>{
           {"２", "3", "2", "1", "λ含有全角字符，请用半角数字输入（“２”）"},
           {"2", "3．5", "2", "1", "μ含有全角字符，请用半角数字输入（“3．5”）"},
           {"2", "3", "２", "1", "通道数M含有全角字符，请用半角数字输入（“２”）"},
           {"2", "3", "2", "１　", "顾客数N含有全角字符，请用半角数字输入（“１　”）"}}) {
    const CalculatorOutcome o = MultiChannelCalculation(c.lambda, c.mu, c.m, c.n);
    EXPECT_EQ(o.fault.value_or(""), c.fault);
  }
  EXPECT_EQ(SingleChannelCalculation("2", "3", "１").fault.value_or(""),
            "顾客数N含有全角字符，请用半角数字输入（“１”）");
}

// A figure the calculation needs, left blank, is told so, not a range and an empty "（“”）";
// a blank N reads 0 customers, which is a count.
TEST(Calculator, ABlankFigureIsSaidToBeUnfilled) {
  struct Case {
    std::string lambda, mu, m, fault;
  };
  for (const Case& c : std::vector<Case>{{"", "3", "2", "λ未填写"},
                                         {"2", " ", "2", "μ未填写"},
                                         {"2", "3", "", "通道数M未填写"}}) {
    EXPECT_EQ(MultiChannelCalculation(c.lambda, c.mu, c.m, "").fault.value_or(""), c.fault);
  }
  EXPECT_EQ(SingleChannelCalculation("2", "", "1").fault.value_or(""), "μ未填写");
  EXPECT_FALSE(SingleChannelCalculation("2", "3", "").fault);
}

}  // namespace
}  // namespace stochastic
