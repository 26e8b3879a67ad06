// VEHSCHED0's method: the savings method with vehicle capacity. Pure functions;
// conventions in vehsched_types.h.
#pragma once

#include <optional>
#include <vector>

#include "transport/vehsched_types.h"

namespace transport {

// The first limit the data break: n, then the distances in use (row by row), the demands of
// customers 1..n-1 and the capacity; empty when all hold.
std::optional<VehLimitFault> CheckVehLimits(const VehInput& input);

// Checks the limits and builds the routes. Every route starts from the unrouted pair with
// the largest saving whose demands fit together and grows at either end by the unrouted
// customer with the largest saving that still fits. When no such pair is left, every
// customer not yet served gets a route of its own if its demand fits the vehicle, and is
// listed as not loadable otherwise. So each customer is served at most once, and every
// customer whose demand fits is served.
VehResult SolveVehSchedule(const VehInput& input);

// The closed length 0 -> stops -> 0, summed in single precision over the cells D(x, y).
float VehMileage(const std::vector<std::vector<float>>& distance, const std::vector<int>& stops);

}  // namespace transport
