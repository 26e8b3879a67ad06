// From a linear programme to its big-M tableau and, when the simplex finds a column that no
// row stops, to the verdict on what that means. One module for every program that solves a
// general model on the tableau engine: LINPROG0's four solvers, INTPROG0's cutting planes
// (both roads), TRANSPORT0 and ASSIGN, COMPSTRAT's game, and the spreadsheet editions through
// these methods. (A transportation or assignment table has no ray: a non-negative direction
// that leaves every row sum unchanged is zero. So those two never ask for UnboundedVerdict.)
//
// Conventions (1-based as the tableau): variables j = 1..n, rows i = 1..m, element 0 unused.
// Tableau layout: decision columns 1..n, one slack (+1, "<" row) or surplus (-1, ">" row)
// column per inequality row in row order n+1..nk, an artificial column nk+i per row, then
// the right-hand side nk+m+1. The costs are given in the tableau's own form (the caller
// knows whether its rule maximises or minimises). No Qt.
#pragma once

#include <optional>
#include <vector>

#include "core/tableau_simplex.h"

namespace core {

enum class Relation { kLess, kEqual, kGreater };  // "<" (≤), "=", ">" (≥)

// optimise c·x subject to a(i)·x (relation i) rhs(i), x >= 0.
struct LinearModel {
  int n = 0;
  int m = 0;
  bool maximise = false;
  std::vector<double> c;               // [1..n]
  std::vector<std::vector<double>> a;  // [1..m][1..n]
  std::vector<Relation> relation;      // [1..m]
  std::vector<double> rhs;             // [1..m]

  // An empty model of n variables and m rows (every row "=" 0).
  static LinearModel Sized(int n, int m);
  int Inequalities() const;
  int SlackEnd() const { return n + Inequalities(); }  // nk
  ColumnRange Artificial() const { return ColumnRange{SlackEnd() + 1, SlackEnd() + m}; }
};

// Every row with a right-hand side below 0 multiplied by -1, its inequality turned round,
// so that each artificial column starts at a value of 0 or more.
LinearModel WithNonNegativeRhs(const LinearModel& model);

// The tableau's cost row: costs of the decision columns, of every slack and surplus column,
// of every artificial column.
struct BigMCosts {
  std::vector<double> decision;  // [1..n]
  double slack = 0.0;
  double artificial = 0.0;
};

// How a program holds its big-M tableau and how large an artificial value may be and still
// pass as the rounding of the pivots: toleranceFactor times the larger of 1 and the
// right-hand sides' scale. The defaults are LINPROG0's exact cells and 1e-7 of the largest
// right-hand side. The tolerance only spares a rounding error a verdict of "no solution";
// whether the basis holds a point of the rows at all is decided exactly (BasisMeetsRows).
enum class RhsScale { kLargest, kSum };  // the largest |rhs(i)|, or the sum of them
struct BigMForm {
  CellRule cells = CellRule::kExact;
  double toleranceFactor = 1e-7;
  RhsScale toleranceScale = RhsScale::kLargest;
};

// The initial tableau of WithNonNegativeRhs(model): the artificial basis, a(i, 0) the
// artificial cost, the check row computed; every cell held as form.cells says.
Tableau BuildBigMTableau(const LinearModel& model, const BigMCosts& costs,
                         const BigMForm& form = {});

double ArtificialTolerance(const LinearModel& model, const BigMForm& form = {});

// The verdict on the basis an optimal run ended on: the first row whose basic column is
// artificial and whose value is above ArtificialTolerance (an equation the basis does not
// satisfy); else, when the basis does not hold a point of the model's rows exactly (an
// artificial below the tolerance that is no rounding: supplies of 100000.001 against demands
// of 100000), its basic artificial row of the largest value (row 1 if none is basic: its
// columns are then dependent in exact arithmetic); 0 when the basis is a solution.
int UnsatisfiedRow(const Tableau& t, const LinearModel& model, const BigMForm& form = {});

// Pivot cap of the first phase below.
inline constexpr int kPhaseOneCap = 1000;

// Is there a point that satisfies every row? The first phase on the same tableau (artificial
// columns cost 1, the others 0, the artificial columns never re-enter); its optimum answers
// yes when the artificials add up to no more than the rounding and its basis meets the rows
// exactly. Empty when it does not end within kPhaseOneCap pivots.
std::optional<bool> Feasible(const LinearModel& model);

enum class BigMVerdict {
  kUnbounded,       // the programme has no finite optimum
  kInfeasible,      // no point satisfies every row
  kArtificialLeft,  // undecided: an artificial column takes part (the big M may be too small)
};

// The primal steps of `t` (built by BuildBigMTableau from `model`) found `column` that no row
// stops. That proves the programme unbounded only when the column is no artificial one and
// every artificial column in the basis is 0 and stays 0 along the ray; otherwise the first
// phase tells whether the rows have a common point at all.
BigMVerdict UnboundedVerdict(const Tableau& t, int column, const LinearModel& model);

}  // namespace core
