// STOCKSIM's run: the shared checks, tables and draws (simulation_method.h), then the
// stock day by day. Conventions in stocksim_types.h.
#pragma once

#include <string>
#include <vector>

#include "core/random_source.h"
#include "stochastic/stocksim_types.h"

namespace stochastic {

// The days of a run from its draws. Day 1 opens with Q. Every day: opening = yesterday's
// closing + today's receipt; closing = opening - demand, and what is missing is lost (the
// closing stock stays at 0). From day 2, while ordering is allowed, a closing stock
// strictly below R orders Q to arrive on day i + L + 1 and blocks ordering; an opening
// stock of at least Q allows it again. Receipts due the same day add up; an order due after
// the last day is kept in `late`.
std::vector<StockDay> RunStock(const std::vector<StepDraw>& draws, double reorderLevel,
                               int32_t orderQuantity, std::vector<LateOrder>& late, int& orders);

// Checks the boxes (texts[k] is box k), draws and runs the days; totals over all days.
StockRun SimulateStock(const std::vector<std::string>& texts, core::RandomSource& source);

}  // namespace stochastic
