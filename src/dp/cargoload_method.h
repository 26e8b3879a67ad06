// CARGOLOAD's method: the box texts become a value table and the stage-table engine solves
// it, stopping where a remainder falls below 0. Pure functions; conventions in
// cargoload_types.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dp/cargoload_types.h"

namespace dp {

// The rounding allowance of CARGOLOAD's decision bound.
inline constexpr double kCargoLoadEpsilon = 0.00001;

// The entry boxes' declared limits: N, W, the mode flag (blank: by weight), every weight
// (above 0, held in single precision), then every count or value. Weights need not be whole.
const std::vector<core::BoxLimit>& CargoLoadLimits();

// Every box the limits name, indexed by box number: the grid as stored, N and W from record 1.
std::vector<std::string> CargoLoadCells(const CargoLoadInput& input);

// The first box of `input` that breaks CargoLoadLimits(); nullopt when all hold.
std::optional<core::BoxFault> CheckLimits(const CargoLoadInput& input);

// Once the limits hold: the first weight so small that its kind could take more than
// kStageTableMaxDecision pieces within W (it needs W as well as the weight).
std::optional<core::BoxFault> CheckWeightsAgainstLoad(const CargoLoadInput& input);

// Checks the limits, then runs the engine. A refused input has outcome kRefused and its
// fault; nothing is computed for it.
CargoLoadResult SolveCargoLoad(const CargoLoadInput& input);

// The value table of a checked model, for x = 0..W: by weight V(i, x) = x*w(i) while
// x <= c(i), else 0; by value V(i, 1) = v(i) and every other entry 0.
core::ValueTable CargoLoadValueTable(const CargoLoadModel& model);

// The print flag asks for a printer copy only when it reads exactly 1.
bool CargoLoadWantsPrinterCopy(const CargoLoadInput& input);

}  // namespace dp
