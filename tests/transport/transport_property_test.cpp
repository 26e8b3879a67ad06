// TRANSPORT0 and ASSIGN against independent optima: random balanced transportation problems
// up to 6 × 6 (degenerate ones among them) against a min-cost flow by successive shortest
// paths, and random assignment problems up to 7 × 7 against every permutation. Every
// reported total must be the optimum, every listed route a real cell of the table, the plan
// must meet the supplies and demands, and no balanced problem may be called unbounded. The
// balance test and the totals it prints against the exact decimals of random amounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "support/exact_decimal.h"
#include "transport/assign_method.h"
#include "transport/independent_optima.h"
#include "transport/transport_method.h"
#include "transport/transport_report.h"

namespace {

using transport_optima::BruteForceAssignment;
using transport_optima::Matrix;
using transport_optima::MinCostFlow;
using transport_optima::RandomCosts;
using transport_optima::RandomSplit;

transport::TransportInput Input(const Matrix& cost, const std::vector<long long>& supply,
                                const std::vector<long long>& demand, transport::ProblemKind kind) {
  const int m = static_cast<int>(cost.size()), n = static_cast<int>(cost[0].size());
  transport::TransportInput input;
  input.rows = std::to_string(m);
  input.columns = std::to_string(n);
  input.kind = kind;
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j)
      input.boxes[transport::CostBox(i, j)] = std::to_string(cost[i - 1][j - 1]);
  }
  if (kind == transport::ProblemKind::kTransport) {
    for (int i = 1; i <= m; ++i)
      input.boxes[transport::SupplyBox(i, n)] = std::to_string(supply[i - 1]);
    for (int j = 1; j <= n; ++j)
      input.boxes[transport::DemandBox(j, m)] = std::to_string(demand[j - 1]);
  }
  return input;
}

void ExpectOptimalPlan(const transport::TransportResult& r, const Matrix& cost,
                       const std::vector<long long>& supply, const std::vector<long long>& demand,
                       long long optimum, const std::string& what) {
  ASSERT_EQ(r.outcome, transport::Outcome::kOptimal) << what;
  EXPECT_NEAR(r.total, static_cast<double>(optimum), 1e-6) << what;
  std::vector<double> out(supply.size(), 0.0), in(demand.size(), 0.0);
  double sum = 0;
  for (const transport::Route& route : r.routes) {
    ASSERT_GE(route.i, 1) << what;
    ASSERT_LE(route.i, static_cast<int>(supply.size())) << what << ": an artificial listed";
    ASSERT_GE(route.j, 1) << what;
    ASSERT_LE(route.j, static_cast<int>(demand.size())) << what;
    EXPECT_GE(route.value, -1e-9) << what;
    out[route.i - 1] += route.value;
    in[route.j - 1] += route.value;
    sum += route.value * static_cast<double>(cost[route.i - 1][route.j - 1]);
  }
  for (size_t i = 0; i < supply.size(); ++i)
    EXPECT_NEAR(out[i], supply[i], 1e-7) << what << " supply " << i + 1;
  for (size_t j = 0; j < demand.size(); ++j)
    EXPECT_NEAR(in[j], demand[j], 1e-7) << what << " demand " << j + 1;
  EXPECT_NEAR(sum, r.total, 1e-6) << what;
}

TEST(TransportProperty, RandomBalancedProblemsReachTheMinCostFlowOptimum) {
  std::mt19937 random(5102);
  std::uniform_int_distribution<int> size(1, 6);
  std::uniform_int_distribution<int> totalOf(1, 40);
  for (int k = 0; k < 300; ++k) {
    const int m = size(random), n = size(random);
    const Matrix cost = RandomCosts(random, m, n, k % 5 == 0 ? 2 : 20);  // few distinct costs: ties
    const long long total = totalOf(random);
    const std::vector<long long> supply = RandomSplit(random, m, total);
    // Every third problem is degenerate: demands that repeat the supplies' partial sums.
    std::vector<long long> demand = RandomSplit(random, n, total);
    if (k % 3 == 0 && n >= m) {
      demand.assign(n, 0);
      for (int i = 0; i < m; ++i) demand[i] = supply[i];
    }
    const std::string what =
        "problem " + std::to_string(k) + " (" + std::to_string(m) + "x" + std::to_string(n) + ")";
    const transport::TransportResult r =
        transport::SolveTransport(Input(cost, supply, demand, transport::ProblemKind::kTransport));
    ExpectOptimalPlan(r, cost, supply, demand, MinCostFlow(cost, supply, demand), what);
    if (HasFatalFailure()) return;
  }
}

// Amounts with two decimals (the flow is solved on hundredths): the ratio test reads ratios
// in single precision, whose ties must not lead the plan astray.
TEST(TransportProperty, DecimalAmountsReachTheMinCostFlowOptimum) {
  std::mt19937 random(5105);
  std::uniform_int_distribution<int> size(1, 6);
  std::uniform_int_distribution<int> totalOf(1, 4000);
  for (int k = 0; k < 200; ++k) {
    const int m = size(random), n = size(random);
    const Matrix cost = RandomCosts(random, m, n, 20);
    const long long total = totalOf(random);
    const std::vector<long long> supply = RandomSplit(random, m, total);
    const std::vector<long long> demand = RandomSplit(random, n, total);
    transport::TransportInput input =
        Input(cost, supply, demand, transport::ProblemKind::kTransport);
    auto hundredths = [](long long v) {
      char text[32];
      std::snprintf(text, sizeof text, "%lld.%02lld", v / 100, v % 100);
      return std::string(text);
    };
    for (int i = 1; i <= m; ++i)
      input.boxes[transport::SupplyBox(i, n)] = hundredths(supply[i - 1]);
    for (int j = 1; j <= n; ++j)
      input.boxes[transport::DemandBox(j, m)] = hundredths(demand[j - 1]);
    const std::string what =
        "problem " + std::to_string(k) + " (" + std::to_string(m) + "x" + std::to_string(n) + ")";
    const transport::TransportResult r = transport::SolveTransport(input);
    ASSERT_EQ(r.outcome, transport::Outcome::kOptimal) << what;
    EXPECT_NEAR(r.total, MinCostFlow(cost, supply, demand) / 100.0, 1e-6) << what;
    for (const transport::Route& route : r.routes) {
      EXPECT_GE(route.value, -1e-9) << what;
      EXPECT_LE(route.i, m) << what;
    }
    if (HasFatalFailure()) return;
  }
}

// The value prints as mantissa × 10^exponent, exactly.
bool ReadsAs(double value, long long mantissa, int exponent) {
  return exact_decimal::Compare(core::NumberText(value), exact_decimal::Text(mantissa, exponent)) ==
         0;
}

// Amounts with one to three decimals, small or up to 10^9, the supplies' total set at, just
// inside or just outside 0.2 from the demands' (either side): the balance test decides as the
// exact decimal difference does, and the totals it keeps read as the exact decimal sums.
TEST(TransportProperty, BalanceDecidesAsTheExactDecimalDifference) {
  std::mt19937 random(5106);
  std::uniform_int_distribution<int> size(1, 4), decimals(1, 3), magnitude(0, 2);
  for (int k = 0; k < 3000; ++k) {
    const int m = size(random), n = size(random), exponent = -decimals(random);
    long long unitsPerOne = 1;
    for (int e = exponent; e < 0; ++e) unitsPerOne *= 10;
    const long long tolerance = 2 * unitsPerOne / 10;  // 0.2 in units of 10^exponent
    const long long largest[] = {100, 1000000, 999999998};
    const long long demandTotal = std::uniform_int_distribution<long long>(
        1, largest[magnitude(random)] * unitsPerOne)(random);
    const long long gaps[] = {tolerance, tolerance - 1, tolerance + 1, 0};
    const long long gap = gaps[k % 4] * (k % 8 < 4 ? 1 : -1);
    if (demandTotal + gap < 0) continue;
    const std::vector<long long> supply = RandomSplit(random, m, demandTotal + gap);
    const std::vector<long long> demand = RandomSplit(random, n, demandTotal);
    transport::TransportInput input = Input(Matrix(m, std::vector<long long>(n, 1)), supply, demand,
                                            transport::ProblemKind::kTransport);
    for (int i = 1; i <= m; ++i)
      input.boxes[transport::SupplyBox(i, n)] = exact_decimal::Text(supply[i - 1], exponent);
    for (int j = 1; j <= n; ++j)
      input.boxes[transport::DemandBox(j, m)] = exact_decimal::Text(demand[j - 1], exponent);
    const std::string what = "problem " + std::to_string(k) + ": demands " +
                             exact_decimal::Text(demandTotal, exponent) + ", supplies " +
                             exact_decimal::Text(demandTotal + gap, exponent);
    const transport::TransportResult r = transport::SolveTransport(input);
    EXPECT_EQ(r.outcome != transport::Outcome::kUnbalanced, std::llabs(gap) < tolerance) << what;
    EXPECT_TRUE(ReadsAs(r.demandTotal, demandTotal, exponent))
        << what << ": demand total " << core::NumberText(r.demandTotal);
    EXPECT_TRUE(ReadsAs(r.supplyTotal, demandTotal + gap, exponent))
        << what << ": supply total " << core::NumberText(r.supplyTotal);
    if (r.outcome == transport::Outcome::kUnbalanced) {
      // The line shows the demand total as it is, not rounded to a single's 7 digits.
      const std::string line = transport::UnbalancedText(r.demandTotal, r.supplyTotal);
      const size_t from = line.find("！") + std::string("！").size(), to = line.find(" ≠");
      EXPECT_TRUE(exact_decimal::Compare(line.substr(from, to - from),
                                         exact_decimal::Text(demandTotal, exponent)) == 0)
          << what << ": " << line;
    }
  }
}

TEST(TransportProperty, RandomAssignmentsReachTheBruteForceOptimum) {
  std::mt19937 random(5104);
  std::uniform_int_distribution<int> size(1, 7);
  for (int k = 0; k < 200; ++k) {
    const int n = size(random);
    const Matrix cost = RandomCosts(random, n, n, k % 4 == 0 ? 3 : 30);
    const long long optimum = BruteForceAssignment(cost);
    const std::string what = "assignment " + std::to_string(k) + " (" + std::to_string(n) + "x" +
                             std::to_string(n) + ")";
    const std::vector<long long> ones(n, 1);

    // TRANSPORT0's assignment kind.
    const transport::TransportResult viaTable =
        transport::SolveTransport(Input(cost, ones, ones, transport::ProblemKind::kAssignment));
    ExpectOptimalPlan(viaTable, cost, ones, ones, optimum, what + " on TRANSPORT0");
    if (HasFatalFailure()) return;

    // ASSIGN: the assignments at 1 form a permutation of the least cost.
    transport::AssignInput input;
    input.count = std::to_string(n);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j)
        input.boxes[transport::AssignCostBox(i, j, n)] = std::to_string(cost[i - 1][j - 1]);
    }
    const transport::AssignResult r = transport::SolveAssign(input);
    ASSERT_EQ(r.outcome, transport::AssignOutcome::kOptimal) << what;
    EXPECT_NEAR(r.leastCost, static_cast<double>(optimum), 1e-6) << what;
    std::set<int> rows, columns;
    long long sum = 0;
    for (const transport::AssignListed& l : r.listed) {
      const int p = r.final.t.p(l.row);
      if (p > r.final.variables) {
        EXPECT_NEAR(l.value, 0, 1e-9) << what << ": an artificial above 0";
        continue;
      }
      if (l.value < 0.5) continue;
      EXPECT_NEAR(l.value, 1, 1e-9) << what;
      rows.insert(l.i);
      columns.insert(l.j);
      sum += cost[l.i - 1][l.j - 1];
    }
    EXPECT_EQ(static_cast<int>(rows.size()), n) << what;
    EXPECT_EQ(static_cast<int>(columns.size()), n) << what;
    EXPECT_EQ(sum, optimum) << what;
    if (HasFatalFailure()) return;
  }
}

}  // namespace
