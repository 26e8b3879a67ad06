// Gomory's fractional cutting planes on the equality form of the tableau engine: the method of
// INTPROG0's Form4, also used by the spreadsheet edition INTPROG1.
//
// The linear programme is solved first; unless it is whole already, each round cleans and
// rounds the tableau, takes the decision row with the largest fraction as the source of a
// cut, adds the cut as a new row with its own slack column and restores feasibility by dual
// steps. The rounds end when every decision variable in the basis is whole (within
// 0.0001), after `maxCuts` cuts, or when a dual step finds no column.
#pragma once

#include "ip/equality_form.h"
#include "ip/equality_grid_types.h"

namespace ip {

struct CuttingPlaneOptions {
  int maxCuts = kMaxCuts;
  int pivotCap = kPivotCap;          // pivots of one simplex run, dual steps after one cut
  bool wholeCheckBeforeCuts = true;  // INTPROG1 starts the rounds at once
};

// `n0`: the first n0 columns are the decision variables (1 <= n0 <= problem.n).
CuttingPlaneResult SolveCuttingPlanes(const EqualityProblem& problem, int n0,
                                      const CuttingPlaneOptions& options = {});

// True when the tableau row's basic column is a decision variable: 0.1 < column < n0 + 1.
inline bool IsDecisionColumn(int column, int n0) { return column >= 1 && column <= n0; }

// F: the single-precision sum of value times cost over the rows whose basic column is an
// entered column (1..n).
float BasisObjective(const BasisSnapshot& basis, int n);

}  // namespace ip
