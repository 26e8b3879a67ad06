// DYNPROG's method: the box texts become a model, the model fills the value table, and
// the stage-table engine solves it. Pure functions; conventions in dynprog_types.h.
#pragma once

#include <optional>

#include "dp/dynprog_types.h"

namespace dp {

// The rounding allowance of DYNPROG's decision bound.
inline constexpr double kDynprogEpsilon = 0.00001;

// The first limit of the data model that the input breaks, in the order of the boxes on the
// screen (n, a_1..a_n, b, then per variable c_j, p_j and the size of c_j*x^p_j); empty when
// every limit holds.
// A blank box reads 0; a box that holds letters or any text that is not one number
// ("12abc", "1.5.3", "1E400") breaks the limit of that box.
// Weights must be whole numbers: the states are whole capacities, and with a weight such
// as 2.5 the rounded remainder would hand earlier stages capacity that is not there.
std::optional<DynprogLimitFault> CheckLimits(const DynprogInput& input);

// Checks the limits, then runs the engine. A refused input has outcome kRefused and its
// fault; nothing is computed for it.
DynprogResult SolveDynprog(const DynprogInput& input);

// The value table of a checked model: V_j(x) = c_j*x^p_j (0^0 counted as 1), computed in
// double and kept in single, for every decision x the stage can take at capacity b.
core::ValueTable DynprogValueTable(const DynprogModel& model);

// The print flag asks for a printer copy only when it reads exactly 1.
bool DynprogWantsPrinterCopy(const DynprogInput& input);

}  // namespace dp
