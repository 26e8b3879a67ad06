// EQSOLVE's linear-system methods: reading the system and solving it by the direct method
// and by the Gauss method. Pure functions; conventions in eqsolve_types.h.
#pragma once

#include <optional>
#include <vector>

#include "forecast/eqsolve_types.h"

namespace forecast {

// The entry boxes' declared limits: n (kEqCountBox, a whole number 1..14, a half to the even
// neighbour), then the boxes of equations 1..n in columns 1..n+1, row by row, each a number
// held in single precision (a blank box reads 0).
const std::vector<core::BoxLimit>& EqLimits();

// The first box of `input` that breaks EqLimits(); nullopt when all hold.
std::optional<core::BoxFault> CheckEqLimits(const EqInput& input);

// Checks the limits and reads the system, every value rounded to single precision.
EqSystem ReadEqSystem(const EqInput& input);

// The direct method: the triangular decomposition A = LU (unit lower L) without pivoting,
// then forward and back substitution, in single precision. A pivot u(j, j) = a(j, j) - sum of
// l(j, p) u(p, j) that is 0, or no more than 1E-6 times the sum of those terms' magnitudes
// (nothing left but rounding), stops it at step j.
DirectSolution SolveDirect(const EqSystem& system);

// The Gauss method on the shared Gauss-Jordan kernel (core/gauss_jordan.h): complete
// pivoting over the columns not used yet, tolerances relative to the system's scale.
GaussSolution SolveGauss(const EqSystem& system);

}  // namespace forecast
