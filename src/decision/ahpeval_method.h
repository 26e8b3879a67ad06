// AHPEVAL0's method: the judgements as typed, the limits, MatrixWeights and the two models
// (see ahpeval_types.h for the layout).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decision/ahpeval_types.h"

namespace decision {

// A judgement as typed: a number ("3", "0.25") or a fraction of two numbers ("1/3"); empty
// for a blank box, letters, or a fraction over 0.
std::optional<double> ReadJudgement(std::string_view text);

// nc or na as typed, rounded to a whole number (halves to even); empty when no number.
std::optional<int> ReadAhpCount(const std::string& text);

// The random index RI(g), g = 1..15 (RI(1) = RI(2) = 1).
float RandomIndex(int g);

// Weights by the column-normalised row means, λmax, CI, CR and the asymmetric pairs of the
// matrix a[1..g][1..g] (all entries positive), in single precision.
MatrixWeightsResult MatrixWeights(const std::vector<std::vector<float>>& a, int g);

std::optional<AhpLimitFault> CheckLimits(const AhpInput& input, AhpModel model);

AhpResult SolveAhp(const AhpInput& input, AhpModel model);

}  // namespace decision
