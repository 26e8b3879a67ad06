// THEOFCST's least-squares fit of the logistic growth curve A / (1 + B e^(-C t)) to a
// cumulative series. No Qt.
#pragma once

#include <vector>

#include "forecast/theofcst_types.h"

namespace forecast {

// The curve of least squared residuals to cumulative[1..n] (cumulative[0] unused) among those
// with A above cumulative[n], B > 0 and C > 0; `inflection` ties B = e^(inflection C) for
// kGivenStock and is not read for kEstimatedStock. A failure when no such curve has the least
// squares (they are approached only as A grows without end, as A comes down to
// cumulative[n], or as C comes down to 0) or a value is not above 0. `coefficient` is the
// stop test of the polishing rounds (every increment at most coefficient times its
// parameter); `iterations` counts the rounds and, for kGivenStock, `trace` holds each
// round's increments.
LogisticFit FitLogistic(const std::vector<double>& cumulative, double coefficient, TheoForm form,
                        double inflection);

// A / (1 + B e^(-C t)).
double LogisticValue(double a, double b, double c, double t);

}  // namespace forecast
