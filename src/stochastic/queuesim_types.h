// QUEUESIM: a single server that serves its customers in order of arrival, simulated from
// an inter-arrival table (boxes 1..27) and a service-time table (boxes 28..52) for N
// customers (box 54); box 53 is the print flag. Times are whole numbers in 32 bits.
// Customer i is customers[i-1].
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "stochastic/simulation_types.h"

namespace stochastic {

// One customer's row of the run table (columns 0..8 in this order).
struct QueueCustomer {
  int32_t randomNumber = 0;  // 0: the draw's digits read as a number
  int32_t interArrival = 0;  // 1
  int32_t arrival = 0;       // 2
  int32_t start = 0;         // 3
  int32_t service = 0;       // 4
  int32_t finish = 0;        // 5
  int32_t idle = 0;          // 6: the server's idle time before this customer
  int32_t wait = 0;          // 7: this customer's waiting time
  int32_t queued = 0;        // 8: 1 when the customer waited
};

struct QueueRun {
  std::optional<core::BoxFault> fault;  // set: nothing below was computed
  SimulationSetup setup;
  std::vector<StepDraw> draws;
  std::vector<QueueCustomer> customers;
  int64_t totalService = 0, totalIdle = 0, totalWait = 0, totalQueued = 0;
  // Each total divided by the number of customers simulated.
  double averageService = 0, averageIdle = 0, averageWait = 0, averageQueue = 0;
};

}  // namespace stochastic
