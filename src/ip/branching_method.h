// Sequential branching by elimination: the method of INTPROG0's Form5.
//
// A branching pattern gives each pass a digit, 0 to round down and 1 to round up. A pass
// solves the current linear programme on the equality-form simplex, fixes one decision
// variable at a whole number (its rounded value when it is whole, otherwise rounded as the
// pass's digit says) and eliminates it, moving its column times the value into the
// right-hand sides. When one decision variable is left, its value comes from the bounds the
// rows give. A pattern counts only when the point it ends with satisfies every row, the
// user's slack columns taking values that complete the rows; the first pattern with the best
// objective value is the answer.
//
// Patterns are numbered from 1; digit k of pattern j is bit k-1 of j-1. Patterns that agree
// in every digit a pass uses end alike, so each distinct branch is worked once.
#pragma once

#include "ip/equality_grid_types.h"

namespace ip {

struct BranchingOptions {
  int pivotCap = kPivotCap;  // pivots of each linear programme
};

// Only for a problem whose limits hold (1 <= n0 <= 14, n0 <= n).
BranchingResult SolveSequentialBranching(const EqualityGridProblem& problem,
                                         const BranchingOptions& options = {});

// 2^(n0-1) patterns; with one decision variable two (round down, round up).
int PatternCount(int n0);
// Digit `pass` (1-based) of pattern `pattern` (1-based).
int PatternDigit(int pattern, int pass);

// The leaf that pattern `pattern` (1-based) ends in; null when `pattern` is out of range.
const BranchLeaf* LeafOfPattern(const BranchingResult& result, int pattern);

}  // namespace ip
