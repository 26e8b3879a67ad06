// CARGOLOAD's method: the box texts become a value table and the stage-table engine solves
// it, stopping where a remainder falls below 0. Pure functions; conventions in
// cargoload_types.h.
#pragma once

#include <optional>

#include "dp/cargoload_types.h"

namespace dp {

// The rounding allowance of CARGOLOAD's decision bound.
inline constexpr double kCargoLoadEpsilon = 0.00001;

// The first limit of the data model that the input breaks (N, W, the mode flag, then per
// kind its weight and its count or value); empty when every limit holds. A box that holds
// letters or nothing breaks its limit, except the mode flag, which may be empty (by weight).
std::optional<CargoLoadLimitFault> CheckLimits(const CargoLoadInput& input);

// Checks the limits, then runs the engine. A refused input has outcome kRefused and its
// fault; nothing is computed for it.
CargoLoadResult SolveCargoLoad(const CargoLoadInput& input);

// By value when the integer part of the mode flag is 1.
bool CargoLoadByValue(const CargoLoadInput& input);

// The value table of a checked model, for x = 0..W: by weight V(i, x) = x*w(i) while
// x <= c(i), else 0; by value V(i, 1) = v(i) and every other entry 0.
core::ValueTable CargoLoadValueTable(const CargoLoadModel& model);

// The print flag asks for a printer copy only when it reads exactly 1.
bool CargoLoadWantsPrinterCopy(const CargoLoadInput& input);

}  // namespace dp
