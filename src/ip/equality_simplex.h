// The equality-form big-M simplex of the old integer solvers: INTPROG0's cutting planes
// (Form4) and sequential branching (Form5), and the spreadsheet edition INTPROG1.
//
// Tableau conventions, 1-based as the old grid numbers its boxes:
//   row 0         the costs a(0,j) of the columns (maximised);
//   rows 1..m     the constraint rows, then one row per cut; a(i,0) is the cost of the
//                 column in the basis at row i, basis(i) that column;
//   row m+1       the check row: a(m+1,j) = sum over rows 1..m of a(i,0)*a(i,j) - a(0,j);
//   columns 1..N  the entered columns, N+1..N+M the artificial columns (one per row as
//                 entered, cost -kBigM until the cutting starts), then one slack column per
//                 cut; column n+1 holds the right-hand sides (n the current column count).
// Tie rules and tolerances that shape the tables shown: entering column by the smallest
// check-row entry in single precision (lowest column on ties), pivots only on cells above
// 0.00001. Where those rules would be unsound the standard form is used: the ratio test starts
// at infinity and takes only rows with a right-hand side >= 0, an artificial left above zero
// means the rows cannot hold, the dual steps take the least check(j)/|a(r,j)|, and the cut
// coefficients are held in double precision. Every loop takes a pivot cap and reports
// kStepCap when it is reached.
#pragma once

#include <vector>

#include "ip/intprog_old_types.h"

namespace ip {

inline constexpr double kBigM = 100000.0;

// maximise cost·x subject to row·x = rhs, x >= 0.
struct EqualityProblem {
  int n = 0;                             // entered columns
  int m = 0;                             // equality rows
  std::vector<double> cost;              // [1..n]
  std::vector<std::vector<double>> row;  // [1..m][1..n+1], item n+1 the right-hand side
};

enum class SimplexStatus { kOptimal, kUnbounded, kInfeasible, kStepCap };

enum class DualStatus { kFeasible, kNoEnteringColumn, kStepCap };

class EqualityTableau {
 public:
  // The big-M start: artificial basis, artificial costs -kBigM, the check row. A row with a
  // negative right-hand side is multiplied by -1 first, so that the start is a feasible
  // basis. `spareCuts` is the number of cut rows (and columns) the tableau can take.
  EqualityTableau(const EqualityProblem& problem, int spareCuts);

  int enteredColumns() const { return entered_; }  // N
  int headerRows() const { return headerRows_; }    // M as entered
  int rows() const { return m_; }                   // constraint and cut rows
  int columns() const { return n_; }                // columns before the right-hand side
  int checkRow() const { return m_ + 1; }
  int rhsColumn() const { return n_ + 1; }
  int basis(int i) const;
  bool isArtificial(int j) const { return j > entered_ && j <= entered_ + headerRows_; }
  double at(int i, int j) const;
  double& at(int i, int j);
  double rhs(int i) const { return at(i, n_ + 1); }
  // The column that entered at the last pivot (0 before any).
  int lastEntering() const { return lastEntering_; }
  int pivotCount() const { return pivotCount_; }

  // The linear programme: the big-M simplex until no entered column has a check-row entry
  // below -0.0001. When an artificial is left above zero, a first phase on the artificials
  // alone decides: kInfeasible when they cannot all reach zero, otherwise the artificials
  // leave the basis and the simplex goes on with the true costs (the penalty was too small
  // for these costs).
  SimplexStatus solveLinear(int pivotCap);

  // The primal steps: entering column (0 when optimal) and leaving row (0 when unbounded).
  int primalEntering() const;
  int primalLeaving(int e) const;
  // One pivot on (r, e); the check row is recomputed for every column.
  void pivot(int r, int e);
  void recomputeCheckRow();
  bool artificialAboveZero() const;

  // Before the first cut: the artificial costs become 0, and an artificial that is still in
  // the basis at zero leaves it where its row has another column; the simplex then restores
  // the optimum for the true costs.
  SimplexStatus startCutting(int pivotCap);
  // Small cells to 0; cells within 0.00001 below or 0.000001 above a whole number to it.
  void clean();
  void snap();
  // A cut from `sourceRow` with the right-hand-side fraction f0: a new row and slack column;
  // column j gets -(fraction of a(s,j) + 0.00000001), a fraction within 0.0001 of a whole
  // number counting 0, the artificials 0. False when the tableau has no room for it.
  bool addCut(int sourceRow, double f0);
  // The dual ratio test on row r: among the columns other than the artificials with
  // a(r,j) < -0.0001, the least check(j)/|a(r,j)|, lowest column on ties; 0 when none.
  int dualEntering(int r) const;
  // The last row whose right-hand side is below -0.0001 (0 when none).
  int lastNegativeRow() const;
  // Dual steps from row r until no right-hand side is negative. On kNoEnteringColumn,
  // *failedRow is the row that found no column.
  DualStatus dualSteps(int r, int stepCap, int* failedRow);

  // The basis rows 1..m with their values and costs, and the last check-row cell.
  BasisSnapshot snapshot() const;

 private:
  int primalLoop(int pivotCap, SimplexStatus* status);
  int driveOutArtificials();  // the pivots it made

  int entered_ = 0;
  int headerRows_ = 0;
  int m_ = 0;
  int n_ = 0;
  int capacityRows_ = 0;
  int capacityColumns_ = 0;
  std::vector<std::vector<double>> a_;
  std::vector<int> p_;
  int lastEntering_ = 0;
  int pivotCount_ = 0;
};

// Whole by the linear-phase test: x - Int(x + 0.00001) <= 0.0001.
bool IsWholeValue(double x);

}  // namespace ip
