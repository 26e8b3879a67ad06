// INVESTALLOC's method: the box texts become a profit table and the stage-table engine
// solves it. Pure functions; conventions in investalloc_types.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dp/investalloc_types.h"

namespace dp {

// The rounding allowance of INVESTALLOC's decision bound: with unit weights the bound at
// capacity s is s itself.
inline constexpr double kInvestAllocEpsilon = 0.1;

// The boxes' declared limits under `limits`: N, M (N rows of M+1 within the maxCells boxes
// the source keeps), then the profit table typed row after row, each profit typed (project
// j's profit with x units in box (j-1)(M+1)+x+1).
std::vector<core::BoxLimit> InvestAllocBoxLimits(const InvestAllocLimits& limits);

// Every box the limits name, indexed by box number: the profits as stored, N and M in the
// limits' boxes.
std::vector<std::string> InvestAllocCells(const InvestAllocInput& input,
                                          const InvestAllocLimits& limits);

// The first box of `input` that breaks the limits; nullopt when all hold.
std::optional<core::BoxFault> CheckLimits(const InvestAllocInput& input,
                                          const InvestAllocLimits& limits);
std::optional<core::BoxFault> CheckLimits(const InvestAllocInput& input);

// Checks N and M, the table's size, then the profits, then runs the engine. A refused input
// has outcome kRefused and its fault; nothing is computed for it.
InvestAllocResult SolveInvestAlloc(const InvestAllocInput& input, const InvestAllocLimits& limits);
InvestAllocResult SolveInvestAlloc(const InvestAllocInput& input);

// The print flag asks for a printer copy only when it reads exactly 1.
bool InvestAllocWantsPrinterCopy(const InvestAllocInput& input);

}  // namespace dp
