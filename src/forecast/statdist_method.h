// STATDIST0's method: the summary of a sample and its class counts. Pure functions;
// conventions in statdist_types.h.
#pragma once

#include <optional>
#include <vector>

#include "forecast/statdist_types.h"

namespace forecast {

// The entry boxes' declared limits: the sample size M (box 1, a whole number 1..120, a half
// to the even neighbour), then values 1..M (boxes 6..5+M; none blank).
const std::vector<core::BoxLimit>& StatLimits();

// The first box of `input` that breaks StatLimits(); nullopt when all hold.
std::optional<core::BoxFault> CheckStatLimits(const StatInput& input);

// Checks the limits, then lists, sorts and summarises the sample and names its outliers:
// the values more than 2.58 standard deviations from the mean.
StatResult SummariseSample(const StatInput& input);

// The class settings' declared limits: a and b numbers, c a number above 0 (none blank).
const std::vector<core::BoxLimit>& ClassLimits();

// The first limit the class settings break: ClassLimits(), then b not below a, then at most
// 64 classes; empty when they hold.
std::optional<core::BoxFault> CheckClassLimits(const ClassSettings& settings);

// Checks the settings, then counts the sorted values of `sample` into the n + 2 classes.
ClassTable CountClasses(const StatResult& sample, const ClassSettings& settings);

}  // namespace forecast
