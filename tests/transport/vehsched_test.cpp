// VEHSCHED0: the savings method with capacity on the worked examples (routes and golden
// reports), customers never served twice nor left out, the limits, the savings table's
// threshold, and a property test over random small networks.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/report.h"
#include "support/exact_decimal.h"
#include "support/slot_test_support.h"
#include "transport/vehsched_examples.h"
#include "transport/vehsched_method.h"
#include "transport/vehsched_report.h"
#include "transport/vehsched_results.h"

namespace transport {

namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

std::vector<std::vector<int>> Stops(const VehResult& r) {
  std::vector<std::vector<int>> stops;
  for (const VehRoute& route : r.routes) stops.push_back(route.stops);
  return stops;
}

class VehExampleTest : public ::testing::TestWithParam<VehExample> {};

TEST_P(VehExampleTest, RoutesAndGolden) {
  const VehExample& e = GetParam();
  const VehResult r = SolveVehSchedule(VehExampleInput(e));
  ASSERT_FALSE(r.fault.has_value()) << core::BoxFaultMessage(*r.fault);
  EXPECT_EQ(Stops(r), e.routes);
  EXPECT_EQ(r.unloadable, e.unloadable);
  SlotFolder folder;
  const core::SlotFile file = folder.Write("CLDD5.dat", VehRecords(VehExampleInput(e)));
  ExpectGolden("vehsched_" + e.name, DumpText(VehSchedResults(file)));
}

INSTANTIATE_TEST_SUITE_P(Examples, VehExampleTest, ::testing::ValuesIn(VehExamples()),
                         [](const auto& info) { return info.param.name; });

TEST(VehSchedule, TwoCustomersMakeOneLastPairRoute) {
  const VehResult r = SolveVehSchedule(VehExampleInput(VehExamples()[0]));
  ASSERT_EQ(r.routes.size(), 1u);
  EXPECT_TRUE(r.routes[0].lastPair);
  EXPECT_FLOAT_EQ(r.routes[0].mileage, 6 + 4 + 5);  // D(2,0) + D(2,1) + D(1,0)
  core::Report out;
  WriteVehReport(r, out);
  const std::string text = core::ReportToText(out);
  EXPECT_NE(text.find("      运行路线 1 : 0 → 2  → 1  → 0          路线里程: 15"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("计算结果"), std::string::npos);
}

// A pair whose demands exceed the capacity together never becomes a seed; a load equal to
// the capacity fits.
TEST(VehSchedule, CapacityIsInclusive) {
  VehInput input = VehExampleInput(VehExamples()[0]);
  input.cells[kVehCapacityBox] = "2";
  EXPECT_EQ(Stops(SolveVehSchedule(input)), (std::vector<std::vector<int>>{{2, 1}}));
  input.cells[kVehCapacityBox] = "1.5";
  const VehResult apart = SolveVehSchedule(input);
  EXPECT_EQ(Stops(apart), (std::vector<std::vector<int>>{{1}, {2}}));
  EXPECT_FLOAT_EQ(apart.routes[0].mileage, 10);
  EXPECT_FLOAT_EQ(apart.routes[1].mileage, 12);
}

// Loads that equal the capacity in decimal fit, as whole units do, however the binary
// singles of the typed demands add up. The network: every customer 10 from the depot, 1 and 2
// 2 apart (the seed pair), 3 five from both (the right end takes it on a tie).
struct DecimalLoadCase {
  const char* name;
  std::vector<std::string> demands;  // customers 1.., the count one more
  std::string capacity;
  std::vector<std::vector<int>> routes;
};

void PrintTo(const DecimalLoadCase& c, std::ostream* os) { *os << c.name; }

class DecimalLoads : public ::testing::TestWithParam<DecimalLoadCase> {};

TEST_P(DecimalLoads, FillTheCapacityExactly) {
  const DecimalLoadCase& c = GetParam();
  VehInput input;
  input.count = std::to_string(c.demands.size() + 1);
  for (const int k : {1, 2, 3}) input.cells[VehDistanceBox(k, 0)] = "10";
  input.cells[VehDistanceBox(2, 1)] = "2";
  input.cells[VehDistanceBox(3, 1)] = "5";
  input.cells[VehDistanceBox(3, 2)] = "5";
  for (size_t k = 0; k < c.demands.size(); ++k)
    input.cells[VehDemandBox(static_cast<int>(k) + 1)] = c.demands[k];
  input.cells[kVehCapacityBox] = c.capacity;
  const VehResult r = SolveVehSchedule(input);
  ASSERT_FALSE(r.fault.has_value()) << core::BoxFaultMessage(*r.fault);
  EXPECT_EQ(Stops(r), c.routes);
  EXPECT_TRUE(r.unloadable.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Capacity, DecimalLoads,
    ::testing::Values(
        DecimalLoadCase{"whole_units", {"1", "6"}, "7", {{2, 1}}},
        DecimalLoadCase{"tenths_one_and_six", {"0.1", "0.6"}, "0.7", {{2, 1}}},
        DecimalLoadCase{"tenths_three_and_four", {"0.3", "0.4"}, "0.7", {{2, 1}}},
        DecimalLoadCase{"hundredths", {"0.03", "0.09"}, "0.12", {{2, 1}}},
        DecimalLoadCase{"a_hundredth_too_much", {"0.1", "0.61"}, "0.7", {{1}, {2}}},
        DecimalLoadCase{"third_joins_at_the_capacity", {"0.1", "0.2", "0.4"}, "0.7", {{3, 1, 2}}},
        DecimalLoadCase{"third_a_tenth_too_much", {"0.1", "0.2", "0.5"}, "0.7", {{1, 2}, {3}}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(VehSchedule, SavingsTableOnlyBelowElevenNodes) {
  for (const int n : {10, 11}) {
    VehInput input;
    input.count = std::to_string(n);
    for (int i = 1; i < n; ++i) {
      for (int j = 0; j < i; ++j)
        input.cells[VehDistanceBox(i, j)] = std::to_string(3 + (i * 7 + j * 3) % 11);
      input.cells[VehDemandBox(i)] = "1";
    }
    input.cells[kVehCapacityBox] = "4";
    core::Report out;
    WriteVehReport(SolveVehSchedule(input), out);
    const std::string text = core::ReportToText(out);
    EXPECT_EQ(text.find("节约值") != std::string::npos, n == 10) << n;
    EXPECT_NE(text.find("计算结果"), std::string::npos);
  }
}

// An entered 0 between two customers stays 0 both ways: their saving is D(i,0) + D(j,0).
TEST(VehSchedule, ZeroDistanceBetweenCustomers) {
  VehInput input = VehExampleInput(VehExamples()[3]);
  input.cells[VehDistanceBox(3, 1)] = "0";
  const VehResult r = SolveVehSchedule(input);
  EXPECT_EQ(r.distance[3][1], 0.0f);
  EXPECT_EQ(r.distance[1][3], 0.0f);
  EXPECT_FLOAT_EQ(r.savings[3][1], 10 + 9);
}

// Equal best savings at both ends of the route: the customer joins at the right end.
TEST(VehSchedule, EqualSavingsJoinAtTheRightEnd) {
  VehInput input;
  input.count = "4";
  input.cells[VehDistanceBox(1, 0)] = "10";
  input.cells[VehDistanceBox(2, 0)] = "10";
  input.cells[VehDistanceBox(2, 1)] = "2";  // S(1,2) = 18: the seed (2, 1)
  input.cells[VehDistanceBox(3, 0)] = "10";
  input.cells[VehDistanceBox(3, 1)] = "5";  // S(1,3) = S(2,3) = 15
  input.cells[VehDistanceBox(3, 2)] = "5";
  for (int k = 1; k <= 3; ++k) input.cells[VehDemandBox(k)] = "1";
  input.cells[kVehCapacityBox] = "10";
  // Right list 3, 1 then left list 2: joined at the left end it would read 1, 2, 3.
  EXPECT_EQ(Stops(SolveVehSchedule(input)), (std::vector<std::vector<int>>{{3, 1, 2}}));
}

// One box of the five-node example changed (the node count as kVehCountBox), and the
// refusal: the box named and the exact red line, or "" where the box is accepted.
struct VehLimitCase {
  const char* name;
  int box;
  std::string text;
  std::string red;
};

TEST(VehSchedule, DeclaredLimitsAreRefusedWithTheirMessage) {
  // clang-format off
  const std::vector<VehLimitCase> cases = {
      {"two nodes", kVehCountBox, "2", "结点个数必须是 3 到 20 的整数（输入的是“2”）"},
      {"21 nodes", kVehCountBox, "21", "结点个数必须是 3 到 20 的整数（输入的是“21”）"},
      {"letters in the count", kVehCountBox, "5个", "结点个数必须是 3 到 20 的整数（输入的是“5个”）"},
      {"a blank count", kVehCountBox, "", "结点个数未填写"},
      {"2.5 rounds to the even 2", kVehCountBox, "2.5", "结点个数必须是 3 到 20 的整数（输入的是“2.5”）"},
      {"3.5 rounds to 4", kVehCountBox, "3.5", ""},
      {"an empty distance", VehDistanceBox(3, 2), "", "第3行第3列的距离未填写"},
      {"letters in a distance", VehDistanceBox(4, 0), "9km", "第4行第1列的距离必须是 0 到 1E15 之间的数（输入的是“9km”）"},
      {"a distance beyond 1E15", VehDistanceBox(1, 0), "1E300", "第1行第1列的距离必须是 0 到 1E15 之间的数（输入的是“1E300”）"},
      {"a negative distance", VehDistanceBox(4, 3), "-1E15", "第4行第4列的距离必须是 0 到 1E15 之间的数（输入的是“-1E15”）"},
      {"a distance just below 0", VehDistanceBox(2, 0), "-0.5", "第2行第1列的距离必须是 0 到 1E15 之间的数（输入的是“-0.5”）"},
      {"a distance of 0", VehDistanceBox(4, 3), "0", ""},
      {"letters in a demand", VehDemandBox(2), "a", "用户2的货运量必须是 0 到 1E15 之间的数（输入的是“a”）"},
      {"a negative demand", VehDemandBox(4), "-0.1", "用户4的货运量必须是 0 到 1E15 之间的数（输入的是“-0.1”）"},
      {"a blank demand reads 0", VehDemandBox(4), " ", ""},
      {"a negative capacity", kVehCapacityBox, "-9", "车载重量必须是 0 到 1E15 之间的数（输入的是“-9”）"},
      {"a capacity of 0", kVehCapacityBox, "0", ""},
  };
  // clang-format on
  for (const VehLimitCase& c : cases) {
    VehInput input = VehExampleInput(VehExamples()[2]);
    if (c.box == kVehCountBox) {
      input.count = c.text;
    } else {
      input.cells[c.box] = c.text;
    }
    const std::optional<core::BoxFault> fault = CheckVehLimits(input);
    if (c.red.empty()) {
      EXPECT_FALSE(fault.has_value()) << c.name << ": " << core::BoxFaultMessage(*fault);
      continue;
    }
    ASSERT_TRUE(fault.has_value()) << c.name;
    EXPECT_EQ(fault->box, c.box) << c.name;
    // The results page on a file that holds the fault says the same one line.
    SlotFolder folder;
    const core::SlotFile file = folder.Write("CLDD5.dat", VehRecords(input));
    EXPECT_EQ(RedLines(VehSchedResults(file).screen), std::vector<std::string>{c.red}) << c.name;
  }
  // Cells above the diagonal and beyond n are never read.
  VehInput input = VehExampleInput(VehExamples()[2]);
  input.cells[VehDistanceBox(2, 3)] = "x";
  input.cells[VehDistanceBox(6, 0)] = "x";
  EXPECT_FALSE(CheckVehLimits(input).has_value());
}

// Random small networks: every customer whose demand fits is on exactly one route, the
// others are listed as not loadable, no route carries more than the capacity, and each
// mileage is the sum of its legs over the mirrored distances.
TEST(VehScheduleProperty, EveryLoadableCustomerOnceWithinCapacity) {
  std::mt19937 rng(20261213);
  for (int trial = 0; trial < 3000; ++trial) {
    const int n = 3 + static_cast<int>(rng() % 9);
    VehInput input;
    input.count = std::to_string(n);
    std::vector<std::vector<double>> d(n, std::vector<double>(n, 0));
    for (int i = 1; i < n; ++i) {
      for (int j = 0; j < i; ++j) {
        const int v = static_cast<int>(rng() % 30);  // 0 now and then
        input.cells[VehDistanceBox(i, j)] = std::to_string(v);
        d[i][j] = v;
        if (j > 0) d[j][i] = v;
      }
    }
    const int cap = 1 + static_cast<int>(rng() % 15);
    std::vector<int> q(n, 0);
    for (int k = 1; k < n; ++k) {
      q[k] = static_cast<int>(rng() % 12);
      input.cells[VehDemandBox(k)] = std::to_string(q[k]);
    }
    input.cells[kVehCapacityBox] = std::to_string(cap);
    const VehResult r = SolveVehSchedule(input);
    ASSERT_FALSE(r.fault.has_value());
    std::vector<int> served(n, 0);
    for (const VehRoute& route : r.routes) {
      int load = 0;
      double legs = d[route.stops.front()][0] + d[route.stops.back()][0];
      for (size_t m = 0; m < route.stops.size(); ++m) {
        const int v = route.stops[m];
        ASSERT_GE(v, 1);
        ASSERT_LT(v, n);
        ++served[v];
        load += q[v];
        if (m > 0) legs += d[route.stops[m - 1]][v];
      }
      EXPECT_LE(load, cap) << "trial " << trial;
      EXPECT_FLOAT_EQ(route.mileage, static_cast<float>(legs)) << "trial " << trial;
    }
    for (int k = 1; k < n; ++k) {
      const bool unloadable = std::count(r.unloadable.begin(), r.unloadable.end(), k) == 1;
      EXPECT_EQ(served[k], q[k] <= cap ? 1 : 0) << "trial " << trial << " customer " << k;
      EXPECT_EQ(unloadable, q[k] > cap) << "trial " << trial << " customer " << k;
    }
  }
}

// Demands and capacity typed in tenths or hundredths route as the same whole numbers do
// (which singles add exactly): a load's fit depends on the decimals, not on their binary
// singles. Random small networks, demands and capacity that often meet exactly.
TEST(VehScheduleProperty, DecimalUnitsRouteAsWholeUnits) {
  std::mt19937 rng(20261214);
  for (int trial = 0; trial < 3000; ++trial) {
    const int n = 3 + static_cast<int>(rng() % 7);
    VehInput whole;
    whole.count = std::to_string(n);
    for (int i = 1; i < n; ++i) {
      for (int j = 0; j < i; ++j)
        whole.cells[VehDistanceBox(i, j)] = std::to_string(1 + static_cast<int>(rng() % 30));
    }
    std::vector<long long> q(n, 0);
    for (int k = 1; k < n; ++k) q[k] = static_cast<long long>(rng() % 10);
    const long long cap = 1 + static_cast<long long>(rng() % 20);
    const int exponent = trial % 2 == 0 ? -1 : -2;
    VehInput scaled = whole;
    for (int k = 1; k < n; ++k) {
      whole.cells[VehDemandBox(k)] = std::to_string(q[k]);
      scaled.cells[VehDemandBox(k)] = exact_decimal::Text(q[k], exponent);
    }
    whole.cells[kVehCapacityBox] = std::to_string(cap);
    scaled.cells[kVehCapacityBox] = exact_decimal::Text(cap, exponent);
    const VehResult expected = SolveVehSchedule(whole);
    const VehResult r = SolveVehSchedule(scaled);
    EXPECT_EQ(Stops(r), Stops(expected)) << "trial " << trial;
    EXPECT_EQ(r.unloadable, expected.unloadable) << "trial " << trial;
  }
}

}  // namespace
}  // namespace transport
