// THEOFCST's method: the limits of the boxes, the cumulative series, and the logistic fit
// (theofcst_fit.h) whose every failure is checked for and named.
#pragma once

#include <optional>
#include <vector>

#include "forecast/theofcst_fit.h"
#include "forecast/theofcst_types.h"

namespace forecast {

// The first limit the input breaks: the count (box 139), the iteration coefficient (box
// 140), the values of boxes 1..N, then for Form5 boxes 129 and 130. Boxes 129 and 130 read a
// blank as 0; the count, the coefficient and every value are typed.
// The entry boxes' declared limits of each form: the count N, the iteration coefficient, the
// N values and, for Form5, the prior stock and the inflection period.
const std::vector<core::BoxLimit>& TheoLimits(TheoForm form);

// The first box of `input` that breaks TheoLimits(form); nullopt when all hold.
std::optional<core::BoxFault> CheckLimits(const TheoInput& input, TheoForm form);

// Checks the limits, builds the cumulative series and fits the curve.
TheoResult SolveTheofcst(const TheoInput& input, TheoForm form);

// The print flag asks for a printer copy when it reads 1.
bool TheoWantsPrinterCopy(const TheoInput& input);

}  // namespace forecast
