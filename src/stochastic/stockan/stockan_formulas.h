// The formulas STOCKAN's screens show as pictures beside the boxes they fill: each
// order-quantity model's figures (the cycle, the order quantity, the largest stock, the largest
// shortage where shortage is allowed, the least cost a day) as its calculation computes them,
// and the single-period model's cumulative probability and its rule for the quantity to stock.
#pragma once

#include <vector>

#include "platform/formula_picture.h"
#include "stochastic/stockan_types.h"

namespace stochastic::stockan_ui {

// One formula per output box of `model`, top to bottom in the order of its boxes.
std::vector<platform::Formula> OrderModelFormulas(OrderModel model);

// The single-period screen's two: the cumulative probability of a demand (of every demand not
// above it), and the quantity to stock, the least demand whose cumulative probability reaches
// the critical ratio k/(k+h).
platform::Formula CumulativeFormula();
platform::Formula StockRuleFormula();

}  // namespace stochastic::stockan_ui
