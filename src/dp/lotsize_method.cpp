// Backward dynamic programming over the periods, the state being the entering stock.
//
// The blocks of the method: the last period produces exactly what its
// entering stock lacks; a middle period tries X from what its demand lacks upward while X
// stays within the capacity and the stock within the demand still to come; the first period
// tries X from its demand up to the capacity. Sums are single precision, added in the
// method's fixed order, and equal totals keep the smaller X.
//
// Rather than read a never-computed state as a cost of 0 (which could present a plan
// cheaper than any real one, or a plan of cost 0 for demands it cannot meet), a state that is
// never computed, or for which no production fits, is infeasible here: its cost is +infinity,
// every best value starts at infinity, and the middle periods list every stock that can
// enter them (at most what the earlier periods can make beyond their demands, and at most
// the demand still to come).
#include "dp/lotsize_method.h"

#include <algorithm>
#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace dp {

namespace {

// The rows of LotSizeLimits, in order.
enum Row { kPeriodsRow, kCapacityRow, kUnitCostRow, kHoldingCostRow, kBatchCostRow, kDemandRow };

// The cost of a state, +infinity when the state lies outside the computed ones.
float CostAt(const std::vector<LotState>& states, long long q) {
  if (q < 0 || q >= static_cast<long long>(states.size())) return kLotInfeasible;
  return states[static_cast<size_t>(q)].cost;
}

// floor[j]: the least cost of the states j, j+1, ... of a period. Single-precision rounding
// is monotone, so for X > 0 the sum held + K + p*X + floor[left] never exceeds the total of
// any X' >= X: p*X grows with X and floor grows with the leftover stock.
std::vector<float> SuffixMinimum(const std::vector<LotState>& states) {
  std::vector<float> floor(states.size());
  float least = kLotInfeasible;
  for (size_t j = states.size(); j-- > 0;) {
    least = std::min(least, states[j].cost);
    floor[j] = least;
  }
  return floor;
}

}  // namespace

const std::vector<core::BoxLimit>& LotSizeLimits() {
  using core::BoxHolds;
  using core::WholeRounding;
  const auto cost = [](int box, const char* name) {
    return core::BoxLimit{.box = box, .name = name, .lo = 0, .hi = kLotSizeMaxCost, .single = true};
  };
  static const std::vector<core::BoxLimit> rows = {
      {.box = kLotSizePeriodsBox,
       .name = "分期数",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hi = kLotSizeMaxPeriods,
       .rounding = WholeRounding::kExact},
      {.box = kLotSizeCapacityBox,
       .name = "每期生产能力",
       .holds = BoxHolds::kWhole,
       .lo = 0,
       .hi = kLotSizeMaxQuantity,
       .rounding = WholeRounding::kExact},
      cost(kLotSizeUnitCostBox, "每件生产成本"),
      cost(kLotSizeHoldingCostBox, "每件库存费用"),
      cost(kLotSizeBatchCostBox, "每批固定成本"),
      {.box = LotSizeDemandBox(1),
       .name = "第{k}期需求量",
       .holds = BoxHolds::kWhole,
       .lo = 0,
       .hi = kLotSizeMaxQuantity,
       .rounding = WholeRounding::kExact,
       .runCountBox = kLotSizePeriodsBox},
  };
  return rows;
}

std::optional<core::BoxFault> CheckLimits(const LotSizeInput& input) {
  return core::CheckBoxes(LotSizeLimits(), input.cells);
}

std::optional<LotSizeTotalFault> CheckTotalDemand(const LotSizeModel& model) {
  const long long total = model.n >= 1 ? model.rest[1] : 0;
  if (total > kLotSizeMaxQuantity) return LotSizeTotalFault{total};
  return std::nullopt;
}

LotSizeModel LotSizeModelOf(const LotSizeInput& input) {
  const std::vector<core::BoxLimit>& rows = LotSizeLimits();
  const std::vector<std::string>& cells = input.cells;
  LotSizeModel m;
  m.n = static_cast<int>(core::BoxValue(rows[kPeriodsRow], cells));
  m.capacity = static_cast<int>(core::BoxValue(rows[kCapacityRow], cells));
  m.unitCost = static_cast<float>(core::BoxValue(rows[kUnitCostRow], cells));
  m.holdingCost = static_cast<float>(core::BoxValue(rows[kHoldingCostRow], cells));
  m.batchCost = static_cast<float>(core::BoxValue(rows[kBatchCostRow], cells));
  m.demand.assign(static_cast<size_t>(m.n) + 2, 0);
  for (int k = 1; k <= m.n; ++k) {
    m.demand[k] = static_cast<int>(core::BoxValue(rows[kDemandRow], cells, k));
  }
  m.rest.assign(static_cast<size_t>(m.n) + 2, 0);
  for (int k = m.n; k >= 1; --k) m.rest[k] = m.demand[k] + m.rest[k + 1];
  return m;
}

LotSizeResult SolveLotSizeModel(const LotSizeModel& m) {
  LotSizeResult result;
  result.model = m;
  if (m.n < 1 || m.demand.size() < static_cast<size_t>(m.n) + 2 ||
      m.rest.size() < static_cast<size_t>(m.n) + 2) {
    return result;  // not a checked model: refused, nothing computed
  }
  const int n = m.n;
  const int cap = m.capacity;
  const float p = m.unitCost;
  const float h = m.holdingCost;
  const float K = m.batchCost;
  const auto& d = m.demand;
  const auto& rest = m.rest;  // the true demand still to come; rest[n+1] = 0

  // The states of periods N down to 2 are built in place in result.periods (period k at
  // periods[n - k]), each reserved at its full size: the listing shows them all, so they are
  // kept once and never copied or regrown (a long listing holds a hundred thousand states).
  result.periods.reserve(static_cast<size_t>(n > 1 ? n - 1 : 1));
  const auto statesOf = [&result, n](int k) -> const std::vector<LotState>& {
    return result.periods[static_cast<size_t>(n - k)].states;
  };

  // Last period: produce exactly what the entering stock lacks, within the capacity.
  {
    LotPeriod& period = result.periods.emplace_back(LotPeriod{n, {}});
    auto& states = period.states;
    states.reserve(static_cast<size_t>(d[n]) + 1);
    for (int q = 0; q <= d[n]; ++q) {
      LotState s;
      s.q = q;
      const int x = d[n] - q;
      if (x <= cap) {
        s.quantity = x;
        s.cost = x > 0 ? K + p * static_cast<float>(x) + h * static_cast<float>(q)
                       : h * static_cast<float>(q);
      }
      states.push_back(s);
    }
  }

  // Middle periods, N-1 down to 2. The stock entering period k is at most what periods
  // 1..k-1 can make beyond their demands, and at most the demand still to come.
  for (int k = n - 1; k >= 2; --k) {
    const long long madeBefore = static_cast<long long>(cap) * (k - 1);
    const long long demandBefore = static_cast<long long>(rest[1]) - rest[k];
    const long long qmax = std::min<long long>(rest[k], madeBefore - demandBefore);
    LotPeriod& period = result.periods.emplace_back(LotPeriod{k, {}});
    auto& states = period.states;
    const std::vector<LotState>& after = statesOf(k + 1);
    const std::vector<float> floor = SuffixMinimum(after);
    if (qmax >= 0) states.reserve(static_cast<size_t>(qmax) + 1);
    for (long long q = 0; q <= qmax; ++q) {
      LotState s;
      s.q = static_cast<int>(q);
      const float held = h * static_cast<float>(q);
      for (long long x = std::max<long long>(0, d[k] - q); x <= cap && q + x <= rest[k]; ++x) {
        const long long left = q + x - d[k];
        if (left >= static_cast<long long>(floor.size())) break;  // beyond every state: infeasible
        // Every later X costs at least this much (see SuffixMinimum), and an equal total
        // keeps the smaller X, so no later X can win once the bound reaches the best.
        if (x > 0 &&
            held + K + p * static_cast<float>(x) + floor[static_cast<size_t>(left)] >= s.cost) {
          break;
        }
        const float next = CostAt(after, left);
        if (next == kLotInfeasible) continue;
        const float total = x > 0 ? held + K + p * static_cast<float>(x) + next : held + next;
        if (total < s.cost) {
          s.cost = total;
          s.quantity = static_cast<int>(x);
        }
      }
      states.push_back(s);
    }
  }

  // First period: entering stock 0, X from its demand up to the capacity.
  result.hasFirstPeriod = true;
  LotState first;
  for (long long x = d[1]; x <= cap; ++x) {
    LotCandidate c;
    c.x = static_cast<int>(x);
    const long long left = x - d[1];
    // With one period nothing may be left over; otherwise the stock must be a state of
    // period 2 that can still meet its demands.
    const float next = n == 1 ? (left == 0 ? 0.0f : kLotInfeasible) : CostAt(statesOf(2), left);
    if (next != kLotInfeasible) {
      c.total = x > 0 ? K + p * static_cast<float>(x) + next : next;
      if (c.total < first.cost) {
        first.cost = c.total;
        first.quantity = c.x;
      }
    }
    result.firstCandidates.push_back(c);
  }
  result.first = first;

  if (!first.feasible()) {
    result.outcome = LotSizeOutcome::kInfeasible;
    long long made = 0;
    long long needed = 0;
    for (int k = 1; k <= n; ++k) {
      made += cap;
      needed += d[k];
      if (needed > made) {
        result.shortPeriod = k;
        break;
      }
    }
    return result;
  }

  // The plan: follow the chosen productions forward from stock 0.
  result.plan.assign(static_cast<size_t>(n) + 1, 0);
  result.plan[1] = first.quantity;
  long long q = 0;
  for (int k = 2; k <= n; ++k) {
    q += result.plan[k - 1] - d[k - 1];
    const auto& states = statesOf(k);
    // A feasible state leads only to feasible states, so q is always a computed state here.
    result.plan[k] = q >= 0 && q < static_cast<long long>(states.size())
                         ? states[static_cast<size_t>(q)].quantity
                         : 0;
  }
  result.leastCost = first.cost;
  result.outcome = LotSizeOutcome::kOptimal;
  return result;
}

LotSizeResult SolveLotSize(const LotSizeInput& input) {
  LotSizeResult refused;
  refused.input = input;
  refused.fault = CheckLimits(input);
  if (refused.fault) return refused;  // outcome kRefused
  const LotSizeModel model = LotSizeModelOf(input);
  refused.totalFault = CheckTotalDemand(model);
  if (refused.totalFault) return refused;
  LotSizeResult result = SolveLotSizeModel(model);
  result.input = input;
  return result;
}

bool LotSizeWantsPrinterCopy(const LotSizeInput& input) {
  return core::ParseNumber(input.printFlag) == 1.0;
}

}  // namespace dp
