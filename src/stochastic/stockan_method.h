// STOCKAN's methods: the safety-stock analysis, the quick economic order, the four
// order-quantity models and the single-period model. Pure functions; conventions in
// stockan_types.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stochastic/stockan_types.h"

namespace stochastic {

// The safety-stock entry boxes' declared limits, in the order they are checked: H and Cs
// (0..1E9), N (a whole number 0..100000), n (a whole number 1..44), then the n usages and
// the n probabilities (0..1E9). N and n are rounded, halves to even; every box but n reads
// a blank as 0; the figures are held in single precision.
const std::vector<core::BoxLimit>& SafetyLimits();

// The first box of `input` that breaks SafetyLimits(); nullopt when all hold.
std::optional<core::BoxFault> CheckSafetyLimits(const SafetyInput& input);

// Checks the limits, then takes the rows in ascending order of usage: the mean usage, the
// shortage each level above the mean causes, and every excess (and a safety stock of 0) as
// a candidate; the first least total is chosen. Single precision throughout.
SafetyResult SolveSafetyStock(const SafetyInput& input);

// Boxes 4 and 5 from boxes 1..3: the economic number of orders sqrt(D·H/2/S) and the
// economic order quantity sqrt(2·D·S/H); an error text in both unless D, S, H > 0.
BoxOutcome QuickEconomicOrder(const std::string& annualUsage, const std::string& orderCost,
                              const std::string& holdingCost);

// One model's output boxes from boxes 1..5 (R, P, C1, C2, C3 at cells[1..5]): cycle length,
// order quantity, largest stock, largest shortage (not in model 3), least cost a day. An
// error text in every box when a precondition fails (R, C1, C3 > 0; C2 > 0 where shortage
// is allowed; P > R where supply is finite).
BoxOutcome SolveOrderModel(OrderModel model, const std::vector<std::string>& cells);

// How many output boxes `model` fills.
int ModelOutputCount(OrderModel model);

// The single-period entry boxes' declared limits: k and h (0..1E9, blank read as 0), the
// row count (a whole number 1..12, rounded halves to even), then the rows' demands (within
// ±1E9) and probabilities (0..1E9), which must be filled.
const std::vector<core::BoxLimit>& SinglePeriodLimits();

// Checks SinglePeriodLimits (a refusal says why in the ratio and recommendation), then the
// cumulative probability of each row's demand, the critical ratio k/(k+h) and the row
// whose demand is the smallest with a cumulative probability that reaches the ratio.
SinglePeriodResult SolveSinglePeriod(const SinglePeriodInput& input);

}  // namespace stochastic
