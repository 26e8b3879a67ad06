// INVEVAL's methods: the investment appraisal (net present value, the stepping search for
// the internal rate of return, static payback, average rate of return) and the operating
// ratios. Pure functions; conventions in inveval_types.h.
#pragma once

#include <optional>
#include <vector>

#include "decision/inveval_types.h"

namespace decision {

// The investment screen's declared limits: n (box 1, 1..40), I > 0 (box 2), the flows of
// years 1..n, r0 >= 0 (box 99) and a tolerance fraction > 0 (box 100). Blank flows and r0
// read 0; n, I and the tolerance must be typed.
const std::vector<core::BoxLimit>& InvestLimits();

// The net present value of `net` (year t at [t-1]) at `rate`, in double; the divisor is
// built by multiplying by (1 + rate) year after year.
double NetPresentValue(const std::vector<float>& net, double rate);

// Checks the limits, then appraises. Pass 1 computes in single precision (in double at the
// typed rate when only that value is within the tolerance), later passes in double; the rate
// steps by 0.001 up while the value is >= 0 and down while it is < 0, and the search ends
// within the tolerance, at a change of sign (then the step is halved in until the value is
// within the tolerance), when the rate falls to 0, or at the pass cap. An average rate of
// return beyond single precision (a tiny I) is refused at I's box.
InvestResult SolveInvestment(const InvestInput& input);

// The ratio screen's declared limits: n (box 1, 1..5), then the year of rows 1..n (a text
// copied to the result row as typed, refused only when it spells no number: "NaN") and their six
// figures (blank reads 0).
const std::vector<core::BoxLimit>& RatioLimits();

// The ratios of rows 1..n in single precision, as the pink boxes show them.
RatioResult ComputeRatios(const std::vector<std::string>& cells);

}  // namespace decision
