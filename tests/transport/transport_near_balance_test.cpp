// TRANSPORT0 on supplies and demands that differ by less than 0.2 (tests/support/
// near_balance_cases.h): from 10 to 1E8 a table that is not balanced exactly is no plan (the
// report says so, with no total), however small the gap against the amounts; one that is
// balanced exactly still has its optimum, every shipment as printed adding up to the typed
// amounts; and random tables at large amounts reach the least cost of a min-cost flow with a
// plan that meets every typed amount exactly.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/cell_text.h"
#include "core/report.h"
#include "support/near_balance_cases.h"
#include "transport/near_balance_random.h"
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
  EXPECT_EQ(near_balance::Units(core::GeneralText(r.total)), near_balance::PlanCost(c, plan))
      << text;
}

INSTANTIATE_TEST_SUITE_P(Tables, NearBalance, testing::ValuesIn(near_balance::Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Random tables at large amounts (near_balance_random.h): a balanced table's reported optimum
// meets every typed amount exactly and costs what a min-cost flow finds; an unbalanced one is
// no plan.
TEST(NearBalanceProperty, LargeAmountsMeetTheTypedAmountsExactly) {
  std::mt19937 random(61002);
  int optima = 0;
  for (int k = 0; k < 160; ++k) {
    const std::optional<near_balance::RandomTable> t = near_balance::RandomNearBalance(random, k);
    if (!t) continue;
    const Case& c = t->c;
    SCOPED_TRACE(c.name + ": supplies " + testing::PrintToString(c.supply) + ", demands " +
                 testing::PrintToString(c.demand));
    const transport::TransportResult r = transport::SolveTransport(Input(c));
    if (!c.balanced) {
      EXPECT_EQ(r.outcome, Outcome::kInfeasible);
      continue;
    }
    ++optima;
    ASSERT_EQ(r.outcome, Outcome::kOptimal);
    const std::vector<near_balance::Shipment> plan = Plan(r);
    EXPECT_EQ(near_balance::PlanBreak(c, plan), "");
    EXPECT_EQ(near_balance::PlanCost(c, plan), *t->least);
    EXPECT_EQ(near_balance::Units(core::GeneralText(r.total)), *t->least);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(optima, 20);
}

}  // namespace
