// FORECAST0's method: the box texts become a problem, and each of the four trend models is
// fitted on its own, so that one model without a fit leaves the others standing.
#pragma once

#include <optional>

#include "forecast/forecast_types.h"

namespace forecast {

// The first limit the input breaks: the count (box 139), then the observations of boxes
// 1..N, then the x values that tell the spacing (the first two, where they tell it), then
// (unequal intervals) the x values of boxes 61..70+N. Empty boxes read 0.
std::optional<ForecastLimitFault> CheckLimits(const ForecastInput& input,
                                              const ForecastLimits& limits = {});

// Checks the limits, then fits the four models.
ForecastResult SolveForecast(const ForecastInput& input, const ForecastLimits& limits = {});

// The problem of an input whose limits hold.
ForecastProblem ForecastProblemOf(const ForecastInput& input, const ForecastLimits& limits = {});

// One model fitted to x[1..n], y[1..n]; its values at x[1..x.size()-1].
TrendFit FitTrend(TrendModel model, const ForecastProblem& problem);

// The fitted model's value at x.
double TrendValue(const TrendFit& fit, double x);

// The print flag asks for a printer copy when it reads 1.
bool ForecastWantsPrinterCopy(const ForecastInput& input);

}  // namespace forecast
