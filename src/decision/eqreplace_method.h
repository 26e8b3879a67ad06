// EQREPLACE's method: the equivalent annual cost of every service life 1..N0 and the life
// with the least. Pure functions; conventions in eqreplace_types.h.
#pragma once

#include <optional>

#include "decision/eqreplace_types.h"

namespace decision {

// The entry boxes' declared limits: C, the rate (above -100 per cent), N0 (1..14), then the
// three boxes of each year 1..N0. A blank C or rate reads 0; N0 and the year table are typed.
const std::vector<core::BoxLimit>& RenewalLimits();

// Checks the limits, then A(n) = (C - S_n/d + P(n)) * alpha d / (d - 1) with d = (1+alpha)^n
// and P(n) the operating costs discounted to the start; the plain average where d = 1. An
// annual cost beyond single precision is refused rather than printed.
RenewalResult SolveRenewal(const RenewalInput& input);

}  // namespace decision
