// FORECAST0's method: the box texts become a problem, and each of the four trend models is
// fitted on its own, so that one model without a fit leaves the others standing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forecast/forecast_types.h"

namespace forecast {

// The declared limits of the boxes the fit reads, for the spacing the data have: the count N
// (a whole number 1..maxCount, halves to even), the equal-interval flag where it tells the
// spacing (a number: letters are refused), observations 1..N, then the x values: at unequal
// intervals x_1..x_N and the ten forecast points after them; at equal intervals none where the
// flag tells the spacing, the first two where they tell it. An observation and x_1..x_N are
// typed; a blank flag, forecast point or spacing x reads 0.
std::vector<core::BoxLimit> ForecastBoxLimits(const ForecastLimits& limits, bool equalIntervals);

// Whether the equal-interval flag as typed tells equal intervals: it rounds to 1.
bool EqualIntervalFlag(const std::string& flag);

// Whether the input's observations are at equal intervals, as `limits` tells it.
bool ForecastEqualIntervals(const ForecastInput& input, const ForecastLimits& limits = {});

// The first box of `input` that breaks the limits of its spacing; nullopt when all hold.
std::optional<core::BoxFault> CheckLimits(const ForecastInput& input,
                                          const ForecastLimits& limits = {});

// The count N alone against its limit: what can be refused before the data are read.
std::optional<core::BoxFault> CheckCount(const ForecastInput& input,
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
