// STOCKAN's methods: the safety-stock analysis, the quick economic order, the four
// order-quantity models and the single-period model. Pure functions; conventions in
// stockan_types.h.
#pragma once

#include <initializer_list>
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

// The quick calculation's declared limits: D, S and H in boxes 1..3, each typed, above 0 and
// at most 1E9, held in single precision.
const std::vector<core::BoxLimit>& QuickOrderLimits();

// Boxes 4 and 5 from boxes 1..3 (D, S, H at cells[1..3]): the economic number of orders
// sqrt(D·H/2/S) and the economic order quantity sqrt(2·D·S/H); the refusal of
// QuickOrderLimits (or of a figure that is 0 in single precision) in both otherwise.
BoxOutcome QuickEconomicOrder(const std::vector<std::string>& cells);

// A model's declared limits on R, P, C1, C2, C3 (boxes 1..5, single precision, at most 1E9 in
// absolute value): the divisors R, C1, C3, and C2 where shortage is allowed, typed and above
// 0; P and an unused C2 any figure, a blank read as 0.
std::vector<core::BoxLimit> OrderModelLimits(OrderModel model);

// What every model of `models` (one screen's) needs of boxes 1..5: a box is a divisor (typed,
// above 0) only where each of them divides by it; every box a figure within 1E9. The entry
// screen's button to a model screen checks these before it saves and leaves; what one model
// alone needs (C2 above 0 for model 2, P above R for model 3) that model's "计算" refuses.
std::vector<core::BoxLimit> SharedModelLimits(std::initializer_list<OrderModel> models);

// One model's output boxes from boxes 1..5 (R, P, C1, C2, C3 at cells[1..5]): cycle length,
// order quantity, largest stock, largest shortage (not in model 3), least cost a day. An
// error text (naming its box) when OrderModelLimits refuses a box, or P is not above R where
// supply is finite.
BoxOutcome SolveOrderModel(OrderModel model, const std::vector<std::string>& cells);

// How many output boxes `model` fills.
int ModelOutputCount(OrderModel model);

// The single-period entry boxes' declared limits: k and h (0..1E9, blank read as 0), the
// row count (a whole number 1..12, rounded halves to even), then the rows' demands (within
// ±1E9) and probabilities (fractions 0..1, a refusal saying that they are no percentages),
// which must be filled.
const std::vector<core::BoxLimit>& SinglePeriodLimits();

// Checks SinglePeriodLimits (a refusal says why in the ratio and recommendation), then the
// cumulative probability of each row's demand, the critical ratio k/(k+h) and the row
// whose demand is the smallest with a cumulative probability that reaches the ratio.
// Probabilities whose typed decimals add up to more than 0.00001 away from 1 are taken as
// they are, with a warning.
SinglePeriodResult SolveSinglePeriod(const SinglePeriodInput& input);

}  // namespace stochastic
