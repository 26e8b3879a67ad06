// VEHSCHED0's method: the savings method with vehicle capacity. Pure functions;
// conventions in vehsched_types.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "transport/vehsched_types.h"

namespace transport {

// The entry boxes' declared limits: n (3..20), the distances below the diagonal of rows
// 1..n-1 (typed, not negative, single precision), the demands of customers 1..n-1 and the
// capacity (not negative; a blank reads 0: one vehicle for every customer).
const std::vector<core::BoxLimit>& VehLimits();

// The boxes VehLimits reads, indexed by box number: the stored boxes and n in kVehCountBox.
std::vector<std::string> VehCells(const VehInput& input);

// The first box of `input` beyond VehLimits; empty when all hold.
std::optional<core::BoxFault> CheckVehLimits(const VehInput& input);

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
