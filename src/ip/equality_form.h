// The linear programme of the equality-grid solvers (INTPROG0's cutting planes, Form4, and
// sequential branching, Form5; the spreadsheet edition INTPROG1 next) as a parameter set
// over the shared tableau engine: its equality-form problem, its big-M tableau, its rules
// and its tidying of the tableau between cuts.
//
// Tableau conventions (core::Tableau, 1-based): row 0 the costs (maximised); rows 1..m the
// equality rows, then one row per cut; the check row last. Columns 1..N the entered columns,
// N+1..N+M the artificial columns (one per row as entered, cost -kBigM until the cutting
// starts), then one slack column per cut; the right-hand side last.
// The rules: the entering column by the smallest check-row entry in single precision
// (lowest column on ties, only entered columns, optimal from -0.0001 up); pivots only on
// cells above 0.00001; the ratio test starts at infinity; the check row is recomputed at
// each pivot. The dual steps take the last row below -0.0001 and, among the columns other
// than the artificials with a cell below -0.0001, the least check(j)/|a(r,j)|. An
// artificial left above zero after the big-M run is decided by a first phase.
#pragma once

#include <vector>

#include "core/tableau_simplex.h"
#include "ip/equality_grid_types.h"

namespace ip {

inline constexpr double kBigM = 100000.0;

// maximise cost·x subject to row·x = rhs, x >= 0.
struct EqualityProblem {
  int n = 0;                             // entered columns
  int m = 0;                             // equality rows
  std::vector<double> cost;              // [1..n]
  std::vector<std::vector<double>> row;  // [1..m][1..n+1], item n+1 the right-hand side
};

// The big-M start: artificial basis, artificial costs -kBigM, the check row. A row with a
// negative right-hand side is multiplied by -1 first, so that the start is feasible.
core::Tableau BuildEqualityTableau(const EqualityProblem& problem);
core::ColumnRange ArtificialColumns(const EqualityProblem& problem);  // N+1..N+M

core::PrimalRule EqualityPrimalRule(const EqualityProblem& problem);
core::DualRule EqualityDualRule(const EqualityProblem& problem);
// Column j of a cut gets -(fraction of a(s,j) + 0.00000001), a fraction within 0.0001 of a
// whole number counting 0, the artificials 0; the check row is recomputed. The coefficients
// are held in double precision: rounded to single precision, they drift from the true
// fractions by a few ten-millionths a cut, and after several cuts the rounds misread whole
// values and cut off whole-number points; in double precision the small margin keeps every
// cut on the safe side.
core::CutRule EqualityCutRule(const EqualityProblem& problem);

// The linear programme: the big-M run with its first phase (core::SolveWithPhaseOne), an
// artificial above 0.000001 counting as a violated row.
core::SolveResult SolveEqualityLinear(core::Tableau& t, const EqualityProblem& problem,
                                      int pivotCap);

// Before the first cut: the artificial costs become 0, and an artificial that is still in
// the basis at zero leaves it where its row has another column; the primal steps then
// restore the optimum for the true costs.
core::SolveResult StartCutting(core::Tableau& t, const EqualityProblem& problem, int pivotCap);

// The tidying of each round (core::TidyTableau): cells within 0.00001 below or 0.000001
// above a whole number to it, then cells below 0.0001 in size to 0.
core::TidyRule EqualityTidyRule();

// The basis rows 1..m with their values and costs, and the last check-row cell.
BasisSnapshot Snapshot(const core::Tableau& t);

// Whole by the test of the linear phase: x - Int(x + 0.00001) <= 0.0001.
bool IsWholeValue(double x);

}  // namespace ip
