// DYNPROG's method: the box texts become a model, the model fills the value table, and
// the stage-table engine solves it. Pure functions; conventions in dynprog_types.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dp/dynprog_types.h"

namespace dp {

// The rounding allowance of DYNPROG's decision bound.
inline constexpr double kDynprogEpsilon = 0.00001;

// The entry boxes' declared limits, in the order of the boxes on the screen: n, a_1..a_n,
// b (in the box after a_n), then every c_j and every p_j. Weights must be whole numbers 1 or
// more: the states are whole capacities, and with a weight such as 2.5 the rounded remainder
// would hand earlier stages capacity that is not there. A blank b reads 0; the weights and the
// objective's coefficients and powers are typed.
const std::vector<core::BoxLimit>& DynprogLimits();

// Every box the limits name, indexed by box number: the grid as stored, n from record 1.
std::vector<std::string> DynprogCells(const DynprogInput& input);

// The first box of `input` that breaks DynprogLimits(); nullopt when all hold.
std::optional<core::BoxFault> CheckLimits(const DynprogInput& input);

// The first term j whose values at the largest decisions, added to those of the terms before
// it, pass single precision; 0 when the sums stay finite. Needs the whole checked model.
int TermBeyondSingle(const DynprogModel& model);

// Checks the limits and the size of the values, then runs the engine. A refused input has
// outcome kRefused and its fault (or term beyond single precision); nothing is computed.
DynprogResult SolveDynprog(const DynprogInput& input);

// The value table of a checked model: V_j(x) = c_j*x^p_j (0^0 counted as 1), computed in
// double and kept in single, for every decision x the stage can take at capacity b.
core::ValueTable DynprogValueTable(const DynprogModel& model);

// The print flag asks for a printer copy only when it reads exactly 1.
bool DynprogWantsPrinterCopy(const DynprogInput& input);

}  // namespace dp
