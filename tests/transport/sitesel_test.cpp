// SITESEL: the centre of gravity press by press (numbers and golden reports, the second
// print column, a node at the centre, the limits), and the cost comparison in both forms
// (totals, the first least total, the limits of each form, pairs that are not numbers).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/report.h"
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

struct GravityFaultCase {
  const char* name;
  std::string count;
  int box;  // 0: the count itself
  std::string text;
  GravityFault fault;
  int namedBox;
};

TEST(Gravity, LimitsAreCheckedBeforeTheCentre) {
  const std::vector<GravityFaultCase> cases = {
      {"no nodes", "0", 0, "", GravityFault::kNodes, kGravityCountBox},
      {"blank count", " ", 0, "", GravityFault::kNodes, kGravityCountBox},
      {"beyond the stored rows", "21", 0, "", GravityFault::kNodes, kGravityCountBox},
      {"letters in the count", "5x", 0, "", GravityFault::kNodes, kGravityCountBox},
      {"letters in a coordinate", "5", GravityBox(3, 2), "5abc", GravityFault::kValue, 10},
      {"huge flow", "5", GravityBox(2, 3), "1E300", GravityFault::kValue, 7},
      {"negative rate", "5", GravityBox(4, 4), "-1", GravityFault::kNegative, 16},
  };
  for (const GravityFaultCase& c : cases) {
    GravityInput input = GravityExampleInput(FiveNodes());
    input.count = c.count;
    if (c.box) input.cells[c.box] = c.text;
    const auto fault = CheckGravityLimits(input);
    ASSERT_TRUE(fault.has_value()) << c.name;
    EXPECT_EQ(fault->fault, c.fault) << c.name;
    EXPECT_EQ(fault->box, c.namedBox) << c.name;
    core::Report out;
    out.error(GravityFaultMessage(*fault));
    EXPECT_NE(RedLines(out).front().find("第" + std::to_string(c.namedBox) + "框"),
              std::string::npos)
        << c.name;
  }
  GravityInput zero = GravityExampleInput(FiveNodes());
  for (int i = 1; i <= 5; ++i) zero.cells[GravityBox(i, 3)] = "0";
  const auto fault = CheckGravityLimits(zero);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->fault, GravityFault::kZeroWeight);
  // A blank node reads 0 and has no weight: the others decide.
  GravityInput blank = GravityExampleInput(FiveNodes());
  blank.count = "6";
  EXPECT_FALSE(CheckGravityLimits(blank).has_value());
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
  ASSERT_EQ(RedLines(out.screen).size(), 1u);
  EXPECT_NE(RedLines(out.screen).front().find("第139框“21”"), std::string::npos);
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
      EXPECT_TRUE(std::holds_alternative<GravityLimitFault>(start));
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
  ASSERT_FALSE(r.fault.has_value()) << CostFaultMessage(*r.fault);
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

struct CostFaultCase {
  const char* name;
  CostForm form;
  std::string m, n;
  int box;  // a box to spoil, 0: none
  std::string text;
  CostFault fault;
  std::string named;  // a piece of the red line
};

TEST(CostComparison, LimitsOfEachFormAreRefusedWithAMessage) {
  const std::vector<CostFaultCase> cases = {
      {"no candidates", CostForm::kFirst, "0", "3", 0, "", CostFault::kCandidates, "第1框“0”"},
      {"no nodes", CostForm::kFirst, "2", "", 0, "", CostFault::kNodes, "第2框“”"},
      {"21 nodes", CostForm::kFirst, "2", "21", 0, "", CostFault::kNodes, "第2框“21”"},
      {"91 first-form costs", CostForm::kFirst, "7", "13", 0, "", CostFault::kTooMany, " 90 "},
      {"76 pairs", CostForm::kSecond, "4", "19", 0, "", CostFault::kTooMany, " 75 "},
      {"letters in a flow", CostForm::kFirst, "2", "3", 7, "2o", CostFault::kFlow, "第7框“2o”"},
      {"letters in a cost", CostForm::kFirst, "2", "3", 30, "x", CostFault::kUnitCost,
       "第2候选地到第2结点"},
      {"empty distance", CostForm::kSecond, "2", "3", CostDistanceBox(5), "", CostFault::kPair,
       "第2候选地到第2结点"},
      {"partly numeric price", CostForm::kSecond, "2", "3", CostPriceBox(1), "0.1元",
       CostFault::kPair, "第1候选地到第1结点"},
  };
  for (const CostFaultCase& c : cases) {
    CostInput input = CostExampleInput(CostExamples()[c.form == CostForm::kFirst ? 0 : 1]);
    input.cells[1] = c.m;
    input.cells[2] = c.n;
    if (c.box) input.cells[c.box] = c.text;
    const CostResult r = SolveCostComparison(input, c.form);
    ASSERT_TRUE(r.fault.has_value()) << c.name;
    EXPECT_EQ(r.fault->fault, c.fault) << c.name;
    core::Report out;
    WriteCostReport(r, out);
    const auto red = RedLines(out);
    ASSERT_EQ(red.size(), 1u) << c.name;
    EXPECT_NE(red.front().find(c.named), std::string::npos) << c.name << ": " << red.front();
  }
  // 76 unit costs fit the first form though not the second.
  CostInput wide = CostExampleInput(CostExamples()[0]);
  wide.cells[1] = "4";
  wide.cells[2] = "19";
  EXPECT_FALSE(CheckCostLimits(wide, CostForm::kFirst).has_value());
}

}  // namespace
}  // namespace transport
