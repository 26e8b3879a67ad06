// TRANSPORT0 on supplies and demands that differ by less than 0.2 (tests/support/
// near_balance_cases.h): from 10 to 1E8 a table that is not balanced exactly is no plan (the
// report says so, with no total), however small the gap against the amounts; one that is
// balanced exactly still has its optimum, every shipment as printed adding up to the typed
// amounts; and random tables at large amounts reach the least cost of a min-cost flow with a
// plan that meets every typed amount exactly.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/cell_text.h"
#include "core/report.h"
#include "support/near_balance_cases.h"
#include "transport/independent_optima.h"
#include "transport/transport_method.h"
#include "transport/transport_report.h"

namespace {

using near_balance::Case;
using transport::Outcome;

transport::TransportInput Input(const Case& c) {
  const int m = static_cast<int>(c.supply.size()), n = static_cast<int>(c.demand.size());
  transport::TransportInput input;
  input.rows = std::to_string(m);
  input.columns = std::to_string(n);
  input.title = "t";
  input.printFlag = "0";
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j)
      input.boxes[transport::CostBox(i, j)] = std::to_string(c.cost[i - 1][j - 1]);
    input.boxes[transport::SupplyBox(i, n)] = c.supply[i - 1];
  }
  for (int j = 1; j <= n; ++j) input.boxes[transport::DemandBox(j, m)] = c.demand[j - 1];
  return input;
}

// The plan as the report prints it.
std::vector<near_balance::Shipment> Plan(const transport::TransportResult& r) {
  std::vector<near_balance::Shipment> plan;
  for (const transport::Route& route : r.routes)
    plan.push_back({route.i, route.j, core::GeneralText(route.value)});
  return plan;
}

// The plan's cost in units of 1E-7, from the printed shipments (one that is no amount of
// the table, which PlanBreak names, counts 0).
int64_t PlanCost(const Case& c, const std::vector<near_balance::Shipment>& plan) {
  int64_t cost = 0;
  for (const near_balance::Shipment& s : plan)
    cost += c.cost[s.i - 1][s.j - 1] * near_balance::Units(s.amount).value_or(0);
  return cost;
}

class NearBalance : public testing::TestWithParam<Case> {};

TEST_P(NearBalance, NoOptimumBreaksATypedAmount) {
  const Case& c = GetParam();
  const transport::TransportResult r = transport::SolveTransport(Input(c));
  core::Report report;
  transport::WriteTransportReport(r, report);
  const std::string text = core::ReportToText(report);
  if (!c.balanced) {
    EXPECT_EQ(r.outcome, Outcome::kInfeasible) << text;
    EXPECT_NE(text.find(transport::InfeasibleText()), std::string::npos) << text;
    EXPECT_EQ(text.find("F="), std::string::npos) << text;
    return;
  }
  ASSERT_EQ(r.outcome, Outcome::kOptimal) << text;
  const std::vector<near_balance::Shipment> plan = Plan(r);
  EXPECT_EQ(near_balance::PlanBreak(c, plan), "") << text;
  EXPECT_EQ(near_balance::Units(core::GeneralText(r.total)), PlanCost(c, plan)) << text;
}

INSTANTIATE_TEST_SUITE_P(Tables, NearBalance, testing::ValuesIn(near_balance::Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Random tables up to 4 × 4 with amounts of 1E5 to 1E8 and three decimals, balanced exactly
// or one amount off by 0.001 to 0.19: a balanced table's reported optimum meets every typed
// amount exactly and costs what a min-cost flow finds (in whole units of 0.001); an
// unbalanced one is no plan.
TEST(NearBalanceProperty, LargeAmountsMeetTheTypedAmountsExactly) {
  std::mt19937 random(61002);
  std::uniform_int_distribution<int> size(1, 4), power(5, 8), offBy(0, 3);
  const int64_t gaps[] = {0, 1, 100, 190};  // in units of 0.001
  int optima = 0;
  for (int k = 0; k < 160; ++k) {
    const int m = size(random), n = size(random);
    int64_t scale = 1000;  // units of 0.001
    for (int p = power(random); p > 0; --p) scale *= 10;
    const int64_t total = std::uniform_int_distribution<int64_t>(scale, 9 * scale)(random);
    const transport_optima::Matrix cost = transport_optima::RandomCosts(random, m, n, 9);
    const std::vector<long long> supply = transport_optima::RandomSplit(random, m, total);
    std::vector<long long> demand = transport_optima::RandomSplit(random, n, total);
    const int64_t gap = gaps[offBy(random)] * (k % 2 == 0 ? 1 : -1);
    if (demand[0] + gap < 0) continue;
    demand[0] += gap;
    Case c;
    c.name = "random " + std::to_string(k);
    c.balanced = gap == 0;
    for (const auto& row : cost) c.cost.emplace_back(row.begin(), row.end());
    for (const long long a : supply) c.supply.push_back(near_balance::AmountText(a * 10000));
    for (const long long a : demand) c.demand.push_back(near_balance::AmountText(a * 10000));
    const transport::TransportResult r = transport::SolveTransport(Input(c));
    SCOPED_TRACE(c.name + ": supplies " + testing::PrintToString(c.supply) + ", demands " +
                 testing::PrintToString(c.demand));
    if (!c.balanced) {
      EXPECT_EQ(r.outcome, Outcome::kInfeasible);
      continue;
    }
    ++optima;
    ASSERT_EQ(r.outcome, Outcome::kOptimal);
    const std::vector<near_balance::Shipment> plan = Plan(r);
    EXPECT_EQ(near_balance::PlanBreak(c, plan), "");
    const int64_t least = transport_optima::MinCostFlow(cost, supply, demand) * 10000;
    EXPECT_EQ(PlanCost(c, plan), least);
    EXPECT_EQ(near_balance::Units(core::GeneralText(r.total)), least);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(optima, 20);
}

}  // namespace
