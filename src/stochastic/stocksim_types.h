// STOCKSIM: a stock kept by a reorder level R (box 52) and an order quantity Q (box 53),
// simulated for N days (box 54) from a daily-demand table (boxes 1..25) and a lead-time
// table in days (boxes 26..50); box 51 is the print flag. Day i is days[i-1]. Demand that
// the stock cannot meet is lost; an order placed on day i with lead time L arrives at the
// start of day i + L + 1. Stocks are whole numbers in 32 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "stochastic/simulation_types.h"

namespace stochastic {

// One day's row of the run table (columns 0..6 in this order).
struct StockDay {
  int32_t randomNumber = 0;  // 0: the draw's digits read as a number
  int32_t receipt = 0;       // 1: what arrives at the start of the day
  int32_t opening = 0;       // 2
  int32_t demand = 0;        // 3: the demand drawn, lost part included
  int32_t closing = 0;       // 4: never below 0
  int32_t lost = 0;          // 5
  int32_t leadTime = 0;      // 6: the lead time of the order placed that day, else 0
};

// An order that the run placed but that arrives after its last day.
struct LateOrder {
  int placedOn = 0;
  int64_t dueOn = 0;
};

struct StockRun {
  std::optional<core::BoxFault> fault;  // set: nothing below was computed
  SimulationSetup setup;
  double reorderLevel = 0;    // R as typed
  int32_t orderQuantity = 0;  // Q rounded
  std::vector<StepDraw> draws;
  std::vector<StockDay> days;
  std::vector<LateOrder> lateOrders;
  int64_t totalDemand = 0, cumulativeStock = 0, totalLost = 0;
  int orders = 0;  // late orders included
};

}  // namespace stochastic
