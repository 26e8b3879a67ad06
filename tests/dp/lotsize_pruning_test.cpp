// The middle periods stop trying larger productions once a lower bound shows that none can
// win. This test recomputes every middle period's table with the plain loop over every X,
// from the solver's own table of the following period, and asks for the same costs and the
// same chosen X (an equal total keeps the smaller X), on models whose costs are not whole
// numbers so that single-precision rounding is exercised.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "dp/lotsize_method.h"

namespace dp {
namespace {

// One middle period k worked by trying every X, given the states of period k+1.
std::vector<LotState> PlainMiddlePeriod(const LotSizeModel& m, int k, size_t stateCount,
                                        const std::vector<LotState>& next) {
  std::vector<LotState> states;
  const long long d = m.demand[k];
  for (long long q = 0; q < static_cast<long long>(stateCount); ++q) {
    LotState s;
    s.q = static_cast<int>(q);
    const float held = m.holdingCost * static_cast<float>(q);
    for (long long x = std::max<long long>(0, d - q); x <= m.capacity && q + x <= m.rest[k]; ++x) {
      const long long left = q + x - d;
      const float nextCost = left < static_cast<long long>(next.size())
                                 ? next[static_cast<size_t>(left)].cost
                                 : kLotInfeasible;
      if (nextCost == kLotInfeasible) continue;
      const float total = x > 0 ? held + m.batchCost + m.unitCost * static_cast<float>(x) + nextCost
                                : held + nextCost;
      if (total < s.cost) {
        s.cost = total;
        s.quantity = static_cast<int>(x);
      }
    }
    states.push_back(s);
  }
  return states;
}

std::string CostText(double lo, double hi, std::mt19937& rng) {
  return std::to_string(std::uniform_real_distribution<double>(lo, hi)(rng));
}

TEST(LotSizePruning, EveryMiddlePeriodMatchesThePlainLoop) {
  std::mt19937 rng(1312);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int middlePeriods = 0;
  for (int trial = 0; trial < 300; ++trial) {
    LotSizeInput input;
    const int n = pick(3, 9);
    input.cells[kLotSizePeriodsBox] = std::to_string(n);
    input.cells[kLotSizeCapacityBox] = std::to_string(pick(1, 40));
    // Zero costs switch the bound off or make every total tie; others round in float.
    input.cells[kLotSizeUnitCostBox] = pick(0, 4) == 0 ? "0" : CostText(0, 9, rng);
    input.cells[kLotSizeHoldingCostBox] = pick(0, 4) == 0 ? "0" : CostText(0, 3, rng);
    input.cells[kLotSizeBatchCostBox] = pick(0, 4) == 0 ? "0" : CostText(0, 50, rng);
    for (int k = 1; k <= n; ++k) input.cells[LotSizeDemandBox(k)] = std::to_string(pick(0, 30));
    SCOPED_TRACE("trial " + std::to_string(trial));

    const LotSizeResult r = SolveLotSize(input);
    ASSERT_NE(r.outcome, LotSizeOutcome::kRefused);
    // periods[0] is period N; periods[i] is period N - i, worked from periods[i-1].
    for (size_t i = 1; i < r.periods.size(); ++i) {
      const LotPeriod& period = r.periods[i];
      const std::vector<LotState> plain =
          PlainMiddlePeriod(r.model, period.k, period.states.size(), r.periods[i - 1].states);
      ASSERT_EQ(plain.size(), period.states.size());
      for (size_t q = 0; q < plain.size(); ++q) {
        SCOPED_TRACE("period " + std::to_string(period.k) + ", stock " + std::to_string(q));
        EXPECT_EQ(period.states[q].cost, plain[q].cost);
        EXPECT_EQ(period.states[q].quantity, plain[q].quantity);
      }
      ++middlePeriods;
    }
  }
  EXPECT_GT(middlePeriods, 1000);  // the generator must reach many middle periods
}

}  // namespace
}  // namespace dp
