// AHPEVAL0's method: the declared limits, the judgements as typed, MatrixWeights and the two
// models (see ahpeval_types.h for the layout).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "decision/ahpeval_types.h"

namespace decision {

// Every box the limits name, indexed by box number: boxes 0..350, then nc and na as typed.
std::vector<std::string> AhpCells(const AhpInput& input);

// A count as typed (nc or na), rounded to a whole number (halves to even); 0 when no number.
int AhpCountOf(const std::string& text);

// The value of entry (i, j) of matrix `matrix` (0: A, k: Bk), a number or a fraction "1/3";
// 0 when it holds neither.
double AhpEntryOf(const std::vector<std::string>& cells, int matrix, int i, int j);

// A solve button's declared limits: nc 2..10 and na 2..5 (whole numbers, halves to even), then
// the standard model's judgements below the diagonal of A or the mixed model's weights in
// row 1 of A (0.00001 to 99999), then the judgements below the diagonals of B1..B(nc). A
// judgement is a number or a fraction 0.1 to 99999; no box of them may be blank.
const std::vector<core::BoxLimit>& AhpEntryLimits(AhpModel model);

// The results page's: AhpEntryLimits, then every entry of the matrices in use (the upper
// triangles and diagonals the solve buttons fill) 0.00001 to 99999.
const std::vector<core::BoxLimit>& AhpLimits(AhpModel model);

// The random index RI(g), g = 1..15 (RI(1) = RI(2) = 1).
float RandomIndex(int g);

// Weights by the column-normalised row means, λmax, CI, CR and the asymmetric pairs of the
// matrix a[1..g][1..g] (all entries positive), in single precision.
MatrixWeightsResult MatrixWeights(const std::vector<std::vector<float>>& a, int g);

// The first box of `input` that breaks AhpLimits(model); nullopt when all hold.
std::optional<core::BoxFault> CheckLimits(const AhpInput& input, AhpModel model);

AhpResult SolveAhp(const AhpInput& input, AhpModel model);

}  // namespace decision
