// STATDIST0's method: the summary of a sample and its class counts. Pure functions;
// conventions in statdist_types.h.
#pragma once

#include <optional>

#include "forecast/statdist_types.h"

namespace forecast {

// The first limit the sample breaks: M, then values 1..M in order; empty when all hold.
std::optional<StatLimitFault> CheckStatLimits(const StatInput& input);

// Checks the limits, then lists, sorts and summarises the sample and names its outliers:
// the values more than 2.58 standard deviations from the mean.
StatResult SummariseSample(const StatInput& input);

// The first limit the class settings break; empty when they hold.
std::optional<ClassLimitFault> CheckClassLimits(const ClassSettings& settings);

// Checks the settings, then counts the sorted values of `sample` into the n + 2 classes.
ClassTable CountClasses(const StatResult& sample, const ClassSettings& settings);

}  // namespace forecast
