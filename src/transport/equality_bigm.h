// The big-M tableau of an equality programme on text cells, shared by TRANSPORT0 and ASSIGN:
// the model becomes a tableau, the engine (core/tableau_simplex.h) pivots it, and the verdict
// says whether the basis it ends on is a solution of the model.
//
// Conventions (as core::Tableau, 1-based): decision columns 1..V, one artificial column V+r
// per equation row r = 1..R (coefficient 1), the right-hand side in column V+R+1; row 0 the
// costs of the tableau's own sense (TRANSPORT0 minimises the costs, ASSIGN maximises the
// negated costs), the artificial columns charged `artificialCost`; column 0 the cost of each
// row's basic column; the check row R+1. Every cell is held by core::CellRule::kText15.
#pragma once

#include <vector>

#include "core/tableau_simplex.h"

namespace transport {

// The big-M cost that the programs start from.
inline constexpr double kBaseBigM = 100000.0;
// Costs and amounts beyond this magnitude are outside the data model of both programs: the
// big-M cost must stay far above them within the 15 digits of a text cell.
inline constexpr double kMaxDataMagnitude = 1e9;

struct EqualityProgramme {
  int variables = 0;                   // V
  std::vector<double> cost;            // cost[1..V] in the tableau's sense (row 0)
  std::vector<std::vector<int>> rows;  // rows[r], r = 1..R: the columns with coefficient 1
  std::vector<double> rhs;             // rhs[1..R], not negative
  int equations() const { return static_cast<int>(rhs.size()) - 1; }
};

// A big-M cost that no cost of the model can beat: at least kBaseBigM, and above every dual
// value of the model. A transportation or assignment basis is a spanning tree of its rows, so
// a dual value is a sum of at most R costs: 2·R·(largest |cost|) + 1 is above all of them, and
// then no optimum of the big-M model keeps an artificial above 0 unless the model has no
// feasible point.
double BigMFor(const EqualityProgramme& programme);

// The initial tableau: every artificial basic (p(r) = V + r, column 0 = artificialCost), the
// check row computed for every column 1..V+R+1. `artificialCost` is +bigM for a minimum form
// and -bigM for a maximum form.
core::Tableau BigMTableau(const EqualityProgramme& programme, double artificialCost);

// The verdict on the basis a run ended on: the first row whose basic column is artificial and
// whose value is above `tolerance` (an equation the basis does not satisfy), or 0.
int ArtificialAboveZero(const core::Tableau& t, int variables, double tolerance);

// The tolerance for ArtificialAboveZero: the rounding of the pivots leaves about 1e-12 of the
// right-hand sides' size where exact arithmetic has 0.
double ArtificialTolerance(const EqualityProgramme& programme);

// Engine rules shared by both programs: the check row is recomputed for the decision columns
// and the right-hand side only; artificial columns never enter; the ratio search starts at
// infinity, so a long step is never taken for an unbounded problem. The entering test reads
// the check row in single precision as long as the big-M cost is the base one (its entries
// are then whole numbers below 2^24 for whole-number data); a larger big-M is read in double.
core::PrimalRule EqualityRule(const EqualityProgramme& programme, double bigM,
                              core::SenseForm form, double pivotTolerance);

// A pivot cap that no run of a sound model reaches: a guard against a degenerate cycle.
int StepCapFor(const EqualityProgramme& programme);

}  // namespace transport
