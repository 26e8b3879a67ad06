// Random transportation tables at large amounts for the property tests of TRANSPORT0 and
// TRANSPORT1: up to 4 × 4, amounts of 1E5 to 1E8 with three decimals, costs 0 to 9, balanced
// exactly or with one demand off by 0.001, 0.1 or 0.19; a balanced table's least cost from a
// min-cost flow in whole units of 0.001 (independent_optima.h).
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/near_balance_cases.h"
#include "transport/independent_optima.h"

namespace near_balance {

struct RandomTable {
  Case c;
  std::optional<int64_t> least;  // balanced: the least cost in units of 1E-7
};

// Table number k of a run (even k ahead on the demand side, odd k behind); empty when the
// gap drew a demand below 0.
inline std::optional<RandomTable> RandomNearBalance(std::mt19937& random, int k) {
  std::uniform_int_distribution<int> size(1, 4), power(5, 8), offBy(0, 3);
  const int64_t gaps[] = {0, 1, 100, 190};  // in units of 0.001
  const int m = size(random), n = size(random);
  int64_t scale = 1000;  // units of 0.001
  for (int p = power(random); p > 0; --p) scale *= 10;
  const int64_t total = std::uniform_int_distribution<int64_t>(scale, 9 * scale)(random);
  const transport_optima::Matrix cost = transport_optima::RandomCosts(random, m, n, 9);
  const std::vector<long long> supply = transport_optima::RandomSplit(random, m, total);
  std::vector<long long> demand = transport_optima::RandomSplit(random, n, total);
  const int64_t gap = gaps[offBy(random)] * (k % 2 == 0 ? 1 : -1);
  if (demand[0] + gap < 0) return std::nullopt;
  demand[0] += gap;
  RandomTable t;
  t.c.name = "random " + std::to_string(k);
  t.c.balanced = gap == 0;
  for (const auto& row : cost) t.c.cost.emplace_back(row.begin(), row.end());
  for (const long long a : supply) t.c.supply.push_back(AmountText(a * 10000));
  for (const long long a : demand) t.c.demand.push_back(AmountText(a * 10000));
  if (t.c.balanced) t.least = transport_optima::MinCostFlow(cost, supply, demand) * 10000;
  return t;
}

// The cost of a plan in units of 1E-7 (a shipment that is no amount of the table, which
// PlanBreak names, counts 0).
inline int64_t PlanCost(const Case& c, const std::vector<Shipment>& plan) {
  int64_t cost = 0;
  for (const Shipment& s : plan) cost += c.cost[s.i - 1][s.j - 1] * Units(s.amount).value_or(0);
  return cost;
}

}  // namespace near_balance
