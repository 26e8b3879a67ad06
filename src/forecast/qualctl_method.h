// QUALCTL's method: mean, sample standard deviation and the places of the control chart.
// Pure functions; conventions in qualctl_types.h.
#pragma once

#include <optional>
#include <vector>

#include "forecast/qualctl_types.h"

namespace forecast {

// The entry boxes' declared limits: the count n (box 139, a whole number 2..130, a half to
// the even neighbour), then values 1..n (boxes 1..n, single precision; none blank).
const std::vector<core::BoxLimit>& QualLimits();

// The first box of `input` that breaks QualLimits(); nullopt when all hold.
std::optional<core::BoxFault> CheckQualLimits(const QualInput& input);

// Checks the limits, then computes the statistics in the stated precision and places the
// points. Equal values (s = 0) put every point on the centre line.
QualResult SolveQualityChart(const QualInput& input);

// The y of a line `sigmas` standard deviations above the centre line (below for negative
// `sigmas`), on the scale of the points: 2900 twips for three standard deviations.
double QualLineY(double sigmas);

}  // namespace forecast
