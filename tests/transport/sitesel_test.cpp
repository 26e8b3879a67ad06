// SITESEL: the centre of gravity press by press (numbers and golden reports, the second
// print column, a node at the centre, the limits), and the cost comparison in both forms
// (totals, the first least total, the limits of each form, pairs that are not numbers).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/report.h"
#include "support/exact_decimal.h"
#include "support/slot_test_support.h"
#include "transport/sitesel_examples.h"
#include "transport/sitesel_method.h"
#include "transport/sitesel_report.h"
#include "transport/sitesel_results.h"

namespace transport {

namespace {

using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::RedLines;
using slot_test::SlotFolder;

const GravityExample& FiveNodes() { return GravityExamples().front(); }

// The load and `presses` presses, step by step.
std::vector<GravityStep> Steps(const GravityInput& input, int presses) {
  GravityState state;
  const auto start = StartGravity(input, state);
  EXPECT_TRUE(std::holds_alternative<GravityStep>(start));
  if (!std::holds_alternative<GravityStep>(start)) return {};
  std::vector<GravityStep> steps{std::get<GravityStep>(start)};
  for (int p = 0; p < presses; ++p) {
    if (auto step = RefineGravity(state)) steps.push_back(*step);
  }
  return steps;
}

// ---- Centre of gravity ----

TEST(Gravity, FiveNodesFirstCentreAndRefinements) {
  const std::vector<GravityStep> steps = Steps(GravityExampleInput(FiveNodes()), 4);
  ASSERT_EQ(steps.size(), 5u);
  for (size_t k = 0; k < steps.size(); ++k) {
    EXPECT_EQ(steps[k].k, static_cast<int>(k) + 1);
    EXPECT_NEAR(steps[k].x, FiveNodes().xs[k], 0.000005) << "step " << k + 1;
  }
  EXPECT_NEAR(steps[0].y, 5.18, 0.000005);
  EXPECT_NEAR(steps[1].y, 5.05659, 0.000005);
  const std::vector<double> first = {3.6, 4.3, 3.2, 1.4, 4.0};
  for (size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(steps[0].distances[i], first[i], 0.05);
  // Each press lowers the total cost.
  for (size_t k = 2; k < steps.size(); ++k) EXPECT_LT(steps[k].cost, steps[k - 1].cost);
}

TEST(Gravity, PressesPrintInTwoColumnsAndMatchTheGoldens) {
  SlotFolder folder;
  const core::SlotFile file =
      folder.Write("LOCATOR15.dat", GravityRecords(GravityExampleInput(FiveNodes())));
  ExpectGolden("sitesel_gravity_five_nodes", DumpText(GravityResults(file, 4)));
  const std::string twenty = DumpText(GravityResults(file, 20));
  ExpectGolden("sitesel_gravity_twenty_presses", twenty);
  // Step 16 starts the second column at (7800, 200); step 17 stands below it, each of its
  // lines moved to x 7800.
  const size_t sixteen = twenty.find("@y 200\n@x 7800\n第 16 次");
  ASSERT_NE(sixteen, std::string::npos);
  EXPECT_NE(twenty.find("@x 7800\n第 17 次", sixteen), std::string::npos);
  EXPECT_EQ(twenty.find("@x 7800\n第 15 次"), std::string::npos);
}

TEST(Gravity, NodeAtTheCentreEndsTheRefinementAtThatNode) {
  const GravityExample& e = GravityExamples().at(1);
  GravityState state;
  const auto start = StartGravity(GravityExampleInput(e), state);
  ASSERT_TRUE(std::holds_alternative<GravityStep>(start));
  EXPECT_DOUBLE_EQ(std::get<GravityStep>(start).x, 5.0);
  const std::optional<GravityStep> step = RefineGravity(state);
  ASSERT_TRUE(step.has_value());
  ASSERT_TRUE(step->nodeAtCentre.has_value());
  EXPECT_EQ(*step->nodeAtCentre, 2);
  EXPECT_EQ(step->x, 5.0);
  EXPECT_EQ(step->y, 0.0);
  EXPECT_DOUBLE_EQ(step->cost, 10.0);              // nodes 1 and 3 at distance 5, weight 1 each
  EXPECT_FALSE(RefineGravity(state).has_value());  // later presses add nothing

  SlotFolder folder;
  const core::SlotFile file = folder.Write("LOCATOR15.dat", GravityRecords(GravityExampleInput(e)));
  const std::string text = DumpText(GravityResults(file, 3));
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("Inf"), std::string::npos);
  ExpectGolden("sitesel_gravity_node_at_centre", text);
}

// One box of the five-node example changed (box 0: none; the count is box 139), and the
// refusal it gives: the box named and the exact red line, or "" where the box is accepted.
struct GravityLimitCase {
  const char* name;
  int box;
  std::string text;
  int refusedBox;
  std::string red;
};

TEST(Gravity, DeclaredLimitsAreCheckedBeforeTheCentre) {
  constexpr int kCount = kGravityCountBox;
  // clang-format off
  const std::vector<GravityLimitCase> cases = {
      {"no nodes", kCount, "0", kCount, "结点个数必须是 1 到 20 的整数（输入的是“0”）"},
      {"blank count", kCount, " ", kCount, "结点个数未填写"},
      {"beyond the grid's rows", kCount, "21", kCount, "结点个数必须是 1 到 20 的整数（输入的是“21”）"},
      {"letters in the count", kCount, "5x", kCount, "结点个数必须是 1 到 20 的整数（输入的是“5x”）"},
      {"a half to the even 0", kCount, "0.5", kCount, "结点个数必须是 1 到 20 的整数（输入的是“0.5”）"},
      {"twenty nodes, the sixth not typed", kCount, "20", 21, "第6个结点的横坐标未填写"},
      {"letters in an x", GravityBox(3, 1), "5abc", 9, "第3个结点的横坐标必须是 -1E15 到 1E15 之间的数（输入的是“5abc”）"},
      {"a y beyond 1E15", GravityBox(2, 2), "1E300", 6, "第2个结点的纵坐标必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）"},
      {"a y at -1E15", GravityBox(2, 2), "-1E15", 0, ""},
      {"a blank x", GravityBox(1, 1), "", 1, "第1个结点的横坐标未填写"},
      {"a blank rate", GravityBox(5, 4), " ", 20, "第5个结点的费率未填写"},
      {"a negative flow", GravityBox(4, 3), "-1", 15, "第4个结点的流通量必须是 0 到 1E15 之间的数（输入的是“-1”）"},
      {"a flow of 0", GravityBox(4, 3), "0", 0, ""},
      {"letters in a rate", GravityBox(5, 4), "0.7x", 20, "第5个结点的费率必须是 0 到 1E15 之间的数（输入的是“0.7x”）"},
      {"a node past N is not read", GravityBox(6, 1), "x", 0, ""},
  };
  // clang-format on
  for (const GravityLimitCase& c : cases) {
    GravityInput input = GravityExampleInput(FiveNodes());
    if (c.box == kCount) {
      input.count = c.text;
    } else {
      input.cells[c.box] = c.text;
    }
    const std::optional<GravityFault> fault = CheckGravityLimits(input);
    if (c.red.empty()) {
      EXPECT_FALSE(fault.has_value()) << c.name << ": " << GravityFaultMessage(*fault);
      continue;
    }
    ASSERT_TRUE(fault.has_value() && fault->box) << c.name;
    EXPECT_EQ(fault->box->box, c.refusedBox) << c.name;
    EXPECT_EQ(GravityFaultMessage(*fault), c.red) << c.name;
  }
  GravityInput zero = GravityExampleInput(FiveNodes());
  for (int i = 1; i <= 5; ++i) zero.cells[GravityBox(i, 3)] = "0";
  const auto fault = CheckGravityLimits(zero);
  ASSERT_TRUE(fault.has_value());
  EXPECT_FALSE(fault->box.has_value());
  EXPECT_EQ(GravityFaultMessage(*fault), "各结点的流通量与费率之积全为 0，重心无法确定");
  // A node typed with no weight (flow 0) counts for nothing: the others decide.
  GravityInput weightless = GravityExampleInput(FiveNodes());
  weightless.count = "6";
  for (int column = 1; column <= 4; ++column) weightless.cells[GravityBox(6, column)] = "0";
  EXPECT_FALSE(CheckGravityLimits(weightless).has_value());
}

TEST(Gravity, ReadsOnlyTheTwentyStoredRowsAndRefusesMore) {
  SlotFolder folder;
  GravityInput input = GravityExampleInput(FiveNodes());
  input.count = "21";
  auto records = GravityRecords(input);
  // Records past 17 that the entry screen never writes, filled with a phantom node.
  records.push_back({18, core::Record{"1", "1", "1", "1", "1"}});
  const core::SlotFile file = folder.Write("LOCATOR15.dat", records);
  const std::optional<GravityInput> read = ReadGravityInput(file, nullptr);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->cells.size(), static_cast<size_t>(kGravityStoredCells + 1));
  const core::ResultsOutput out = GravityResults(file, 1);
  EXPECT_EQ(RedLines(out.screen),
            std::vector<std::string>{"结点个数必须是 1 到 20 的整数（输入的是“21”）"});
}

// Random nodes: the first centre is the weighted mean computed here independently, and no
// press raises the total cost (each step minimises a bound of the cost that touches it at
// the last centre, so the cost never rises).
TEST(GravityProperty, FirstCentreIsTheWeightedMeanAndCostNeverRises) {
  std::mt19937 rng(105);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 1 + static_cast<int>(rng() % kGravityMaxNodes);
    GravityInput input;
    input.count = std::to_string(n);
    double sw = 0, sx = 0, sy = 0;
    for (int i = 1; i <= n; ++i) {
      const int x = static_cast<int>(rng() % 100), y = static_cast<int>(rng() % 100);
      const int flow = 1 + static_cast<int>(rng() % 5000), rate = static_cast<int>(rng() % 4);
      input.cells[GravityBox(i, 1)] = std::to_string(x);
      input.cells[GravityBox(i, 2)] = std::to_string(y);
      input.cells[GravityBox(i, 3)] = std::to_string(flow);
      input.cells[GravityBox(i, 4)] = std::to_string(rate);
      sw += double(flow) * rate;
      sx += double(flow) * rate * x;
      sy += double(flow) * rate * y;
    }
    GravityState state;
    const auto start = StartGravity(input, state);
    if (sw == 0) {
      EXPECT_TRUE(std::holds_alternative<GravityFault>(start));
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<GravityStep>(start)) << "trial " << trial;
    EXPECT_NEAR(std::get<GravityStep>(start).x, sx / sw, 1e-9 * (1 + sx / sw));
    EXPECT_NEAR(std::get<GravityStep>(start).y, sy / sw, 1e-9 * (1 + sy / sw));
    double last = -1;
    for (int press = 0; press < 30; ++press) {
      const std::optional<GravityStep> step = RefineGravity(state);
      if (!step) break;
      ASSERT_TRUE(std::isfinite(step->x) && std::isfinite(step->y)) << "trial " << trial;
      if (last >= 0) {
        EXPECT_LE(step->cost, last * (1 + 1e-12) + 1e-9) << "trial " << trial;
      }
      last = step->cost;
    }
  }
}

// Nodes 19 and 20 (boxes 73..80) survive the records as all others.
TEST(Gravity, LastRowsSurviveSaveAndReload) {
  SlotFolder folder;
  GravityInput input;
  input.count = "20";
  input.title = "二十个结点";
  for (int b = 1; b <= kGravityStoredCells; ++b) input.cells[b] = std::to_string(b);
  const core::SlotFile file = folder.Write("LOCATOR15.dat", GravityRecords(input));
  const std::optional<GravityInput> read = ReadGravityInput(file, nullptr);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->cells, input.cells);
  EXPECT_EQ(read->count, "20");
  EXPECT_EQ(read->title, "二十个结点");
}

// ---- Cost comparison ----

class CostExampleTest : public ::testing::TestWithParam<CostExample> {};

TEST_P(CostExampleTest, TotalsChoiceAndGolden) {
  const CostExample& e = GetParam();
  const CostResult r = SolveCostComparison(CostExampleInput(e), e.form);
  ASSERT_FALSE(r.fault.has_value()) << core::BoxFaultMessage(*r.fault);
  ASSERT_EQ(r.totals.size(), e.totals.size());
  for (size_t i = 0; i < e.totals.size(); ++i) EXPECT_NEAR(r.totals[i], e.totals[i], 1e-9);
  EXPECT_EQ(r.chosen, e.chosen);
  SlotFolder folder;
  const core::SlotFile file = folder.Write("LOCATOR5.dat", CostRecords(CostExampleInput(e)));
  ExpectGolden("sitesel_" + e.name, DumpText(CostResults(file, e.form)));
}

INSTANTIATE_TEST_SUITE_P(Examples, CostExampleTest, ::testing::ValuesIn(CostExamples()),
                         [](const auto& info) { return info.param.name; });

TEST(CostComparison, FirstAndSecondFormAgree) {
  const auto& examples = CostExamples();
  const CostResult first = SolveCostComparison(CostExampleInput(examples[0]), CostForm::kFirst);
  const CostResult second = SolveCostComparison(CostExampleInput(examples[1]), CostForm::kSecond);
  EXPECT_EQ(first.chosen, second.chosen);
  for (size_t i = 0; i < first.totals.size(); ++i) {
    EXPECT_NEAR(first.totals[i], second.totals[i], 1e-9);
  }
}

// With n = 4 candidate 2's costs start in box 30, whatever the grid's rows of five.
TEST(CostComparison, CostsRunAsOneSequenceAcrossRows) {
  CostInput input;
  input.cells[1] = "2";
  input.cells[2] = "4";
  for (int j = 1; j <= 4; ++j) input.cells[CostFlowBox(j)] = "1";
  for (int b = 26; b <= 33; ++b) input.cells[b] = std::to_string(b);
  const CostResult r = SolveCostComparison(input, CostForm::kFirst);
  ASSERT_FALSE(r.fault.has_value());
  EXPECT_DOUBLE_EQ(r.totals[0], 26 + 27 + 28 + 29);
  EXPECT_DOUBLE_EQ(r.totals[1], 30 + 31 + 32 + 33);
  EXPECT_EQ(r.chosen, 1);
}

// The choice is the first least total: against a plain search over random totals, big
// ones included.
TEST(CostComparison, ChoosesTheFirstLeastTotal) {
  std::mt19937 rng(17);
  for (int trial = 0; trial < 200; ++trial) {
    const int m = 1 + static_cast<int>(rng() % 9), n = 1 + static_cast<int>(rng() % 10);
    CostInput input;
    input.cells[1] = std::to_string(m);
    input.cells[2] = std::to_string(n);
    for (int j = 1; j <= n; ++j) input.cells[CostFlowBox(j)] = std::to_string(rng() % 4 * 1000);
    for (int k = 0; k < m * n; ++k) input.cells[26 + k] = std::to_string(rng() % 5 * 3000);
    const CostResult r = SolveCostComparison(input, CostForm::kFirst);
    ASSERT_FALSE(r.fault.has_value());
    int best = 1;
    for (int i = 1; i <= m; ++i) {
      double total = 0;
      for (int j = 1; j <= n; ++j) {
        total +=
            std::stod(input.cells[CostFlowBox(j)]) * std::stod(input.cells[CostUnitBox(n, i, j)]);
      }
      EXPECT_DOUBLE_EQ(r.totals[i - 1], total);
      if (total < r.totals[best - 1]) best = i;
    }
    EXPECT_EQ(r.chosen, best);
  }
}

// Totals equal in decimal are a tie, whatever their binary sums and products: the first of
// them is chosen (0.1 + 0.2 against 0.3, 3 × 0.1 against 0.3).
class CostDecimalTies : public ::testing::TestWithParam<CostExample> {};

TEST_P(CostDecimalTies, ChooseTheFirst) {
  const CostExample& e = GetParam();
  const CostResult r = SolveCostComparison(CostExampleInput(e), e.form);
  ASSERT_FALSE(r.fault.has_value()) << core::BoxFaultMessage(*r.fault);
  ASSERT_EQ(r.totals.size(), e.totals.size());
  for (size_t i = 0; i < e.totals.size(); ++i) EXPECT_NEAR(r.totals[i], e.totals[i], 1e-12);
  EXPECT_EQ(r.chosen, e.chosen);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Totals, CostDecimalTies,
    ::testing::Values(
        CostExample{"tenths_added", CostForm::kFirst, "2", "2", {"1", "1"},
                    {"0.1", "0.2", "0.3", "0"}, {}, {0.3, 0.3}, 1},
        CostExample{"tenth_times_flow", CostForm::kFirst, "2", "2", {"3", "1"},
                    {"0.1", "0", "0", "0.3"}, {}, {0.3, 0.3}, 1},
        CostExample{"distance_times_price", CostForm::kSecond, "2", "2", {"1", "1"}, {},
                    {{"3", "0.1"}, {"0", "0"}, {"0", "0"}, {"1", "0.3"}}, {0.3, 0.3}, 1},
        CostExample{"a_hundredth_less", CostForm::kFirst, "2", "2", {"1", "1"},
                    {"0.1", "0.2", "0.29", "0"}, {}, {0.3, 0.29}, 2}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// Random costs (some below 0) and flows in tenths, many totals equal: the choice is the first
// least exact decimal total, and every total prints as that decimal.
TEST(CostComparison, ChoosesTheFirstLeastExactDecimalTotal) {
  std::mt19937 rng(18);
  for (int trial = 0; trial < 2000; ++trial) {
    const int m = 2 + static_cast<int>(rng() % 4), n = 1 + static_cast<int>(rng() % 4);
    CostInput input;
    input.cells[1] = std::to_string(m);
    input.cells[2] = std::to_string(n);
    std::vector<long long> flow(n), unit(m * n);  // in tenths
    for (int j = 1; j <= n; ++j) {
      flow[j - 1] = static_cast<long long>(rng() % 4);
      input.cells[CostFlowBox(j)] = exact_decimal::Text(flow[j - 1], -1);
    }
    for (int k = 0; k < m * n; ++k) {
      unit[k] = static_cast<long long>(rng() % 7) - 3;
      input.cells[26 + k] = exact_decimal::Text(unit[k], -1);
    }
    const CostResult r = SolveCostComparison(input, CostForm::kFirst);
    ASSERT_FALSE(r.fault.has_value());
    int first = 1;
    std::vector<long long> exact(m, 0);  // in hundredths
    for (int i = 1; i <= m; ++i) {
      for (int j = 1; j <= n; ++j) exact[i - 1] += flow[j - 1] * unit[CostPair(n, i, j) - 1];
      EXPECT_TRUE(exact_decimal::Compare(core::NumberText(r.totals[i - 1]),
                                         exact_decimal::Text(exact[i - 1], -2)) == 0)
          << "trial " << trial << " candidate " << i;
      if (exact[i - 1] < exact[first - 1]) first = i;
    }
    EXPECT_EQ(r.chosen, first) << "trial " << trial;
  }
}

// The example of one form with m, n and one box changed (box 0: none), and the refusal: the
// box named (0: a fault of m x n, which names none) and the exact red line, or "" for none.
struct CostLimitCase {
  const char* name;
  CostForm form;
  std::string m, n;
  int box;
  std::string text;
  int refusedBox;
  std::string red;
};

TEST(CostComparison, DeclaredLimitsOfEachFormAreRefusedWithAMessage) {
  const CostForm first = CostForm::kFirst, second = CostForm::kSecond;
  // clang-format off
  const std::vector<CostLimitCase> cases = {
      {"no candidates", first, "0", "3", 0, "", 1, "候选地个数必须是 1 到 90 的整数（输入的是“0”）"},
      {"letters in m", second, "2x", "3", 0, "", 1, "候选地个数必须是 1 到 75 的整数（输入的是“2x”）"},
      {"more candidates than pairs", second, "76", "1", 0, "", 1, "候选地个数必须是 1 到 75 的整数（输入的是“76”）"},
      {"no nodes", first, "2", "", 0, "", 2, "相关结点个数未填写"},
      {"21 nodes", first, "2", "21", 0, "", 2, "相关结点个数必须是 1 到 20 的整数（输入的是“21”）"},
      {"91 first-form costs", first, "7", "13", 0, "", 2, "相关结点个数必须是 1 到 12 的整数，候选地个数为 7 时运输费用表最多 90 个数（输入的是“13”）"},
      {"90 first-form costs", first, "9", "10", 0, "", 0, ""},
      {"76 pairs", second, "4", "19", 0, "", 2, "相关结点个数必须是 1 到 18 的整数，候选地个数为 4 时本形式最多存 75 对距离和单价（输入的是“19”）"},
      {"75 pairs", second, "5", "15", 0, "", 0, ""},
      {"letters in a flow", first, "2", "3", 7, "2o", 7, "第2个结点的物流量必须是 -1E15 到 1E15 之间的数（输入的是“2o”）"},
      {"a flow beyond 1E15", first, "2", "3", 8, "2E15", 8, "第3个结点的物流量必须是 -1E15 到 1E15 之间的数（输入的是“2E15”）"},
      {"a flow at 1E15", first, "2", "3", 8, "1E15", 0, ""},
      {"letters in a cost", first, "2", "3", 30, "x", 30, "第5个运输费用必须是 -1E15 到 1E15 之间的数（输入的是“x”）"},
      {"a blank cost", first, "2", "3", 30, " ", 30, "第5个运输费用未填写"},
      {"a blank flow", second, "2", "3", 8, "", 8, "第3个结点的物流量未填写"},
      {"an empty distance", second, "2", "3", CostDistanceBox(5), "", CostDistanceBox(5), "第5个距离未填写"},
      {"a partly numeric price", second, "2", "3", CostPriceBox(1), "0.1元", CostPriceBox(1), "第1个单价必须是 -1E15 到 1E15 之间的数（输入的是“0.1元”）"},
      {"a pair past m x n is not read", second, "2", "3", CostPriceBox(7), "x", 0, ""},
  };
  // clang-format on
  for (const CostLimitCase& c : cases) {
    CostInput input = CostExampleInput(CostExamples()[c.form == first ? 0 : 1]);
    // Every flow and datum box the example leaves blank typed, so larger tables are filled.
    slot_test::FillBlankBoxes(input.cells, CostFlowBox(1), kCostStoredCells, "1");
    input.cells[1] = c.m;
    input.cells[2] = c.n;
    if (c.box) input.cells[c.box] = c.text;
    const CostResult r = SolveCostComparison(input, c.form);
    if (c.red.empty()) {
      EXPECT_FALSE(r.fault.has_value()) << c.name << ": " << core::BoxFaultMessage(*r.fault);
      continue;
    }
    ASSERT_TRUE(r.fault.has_value()) << c.name;
    EXPECT_EQ(r.fault->box, c.refusedBox) << c.name;
    core::Report out;
    WriteCostReport(r, out);
    EXPECT_EQ(RedLines(out), std::vector<std::string>{c.red}) << c.name;
  }
  // 76 unit costs fit the first form though not the second.
  CostInput wide = CostExampleInput(CostExamples()[0]);
  wide.cells[1] = "4";
  wide.cells[2] = "19";
  slot_test::FillBlankBoxes(wide.cells, CostFlowBox(1), kCostStoredCells, "1");
  EXPECT_FALSE(SolveCostComparison(wide, CostForm::kFirst).fault.has_value());
  EXPECT_EQ(SolveCostComparison(wide, CostForm::kSecond).fault.value_or(core::BoxFault{}).box, 2);
}

}  // namespace
}  // namespace transport
