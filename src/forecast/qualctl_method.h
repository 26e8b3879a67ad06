// QUALCTL's method: mean, sample standard deviation and the places of the control chart.
// Pure functions; conventions in qualctl_types.h.
#pragma once

#include <optional>

#include "forecast/qualctl_types.h"

namespace forecast {

// The first limit the data break: n (a whole number 2..130), then values 1..n in order;
// empty when all hold. Blank value boxes read 0; letters are refused.
std::optional<QualLimitFault> CheckQualLimits(const QualInput& input);

// Checks the limits, then computes the statistics in the stated precision and places the
// points. Equal values (s = 0) put every point on the centre line.
QualResult SolveQualityChart(const QualInput& input);

// The y of a line `sigmas` standard deviations above the centre line (below for negative
// `sigmas`), on the scale of the points: 2900 twips for three standard deviations.
double QualLineY(double sigmas);

}  // namespace forecast
