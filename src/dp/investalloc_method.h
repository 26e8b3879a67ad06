// INVESTALLOC's method: the box texts become a profit table and the stage-table engine
// solves it. Pure functions; conventions in investalloc_types.h.
#pragma once

#include <optional>

#include "dp/investalloc_types.h"

namespace dp {

// The rounding allowance of INVESTALLOC's decision bound: with unit weights the bound at
// capacity s is s itself.
inline constexpr double kInvestAllocEpsilon = 0.1;

// The first limit of the data model that the input breaks (N, M, the table's size, then
// the profits in box order); empty when every limit holds. A box that holds letters or
// nothing breaks its limit.
std::optional<InvestAllocLimitFault> CheckLimits(const InvestAllocInput& input,
                                                 const InvestAllocLimits& limits);
std::optional<InvestAllocLimitFault> CheckLimits(const InvestAllocInput& input);

// Checks the limits, then runs the engine. A refused input has outcome kRefused and its
// fault; nothing is computed for it.
InvestAllocResult SolveInvestAlloc(const InvestAllocInput& input, const InvestAllocLimits& limits);
InvestAllocResult SolveInvestAlloc(const InvestAllocInput& input);

// The print flag asks for a printer copy only when it reads exactly 1.
bool InvestAllocWantsPrinterCopy(const InvestAllocInput& input);

}  // namespace dp
