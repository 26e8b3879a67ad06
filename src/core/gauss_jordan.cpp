// The Gauss-Jordan elimination with complete pivoting over unused rows and columns.
#include "core/gauss_jordan.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace core {

// Holds n rows of n + 1 cells each, row after row; a negative n throws, and n = 0 gives an empty
// system.
AugmentedMatrix::AugmentedMatrix(int n) : n_(n) {
  if (n < 0) throw std::invalid_argument("AugmentedMatrix: negative size");
  cells_.assign(static_cast<size_t>(n) * static_cast<size_t>(n + 1), 0.0);
}

int AugmentedMatrix::size() const { return n_; }

// Cell (row, column) sits at row * (n + 1) + column: with n = 2, cell (1, 2) is index 5. An index
// past the storage throws std::out_of_range.
double& AugmentedMatrix::at(int row, int column) {
  return cells_.at(static_cast<size_t>(row) * static_cast<size_t>(n_ + 1) +
                   static_cast<size_t>(column));
}

double AugmentedMatrix::at(int row, int column) const {
  return cells_.at(static_cast<size_t>(row) * static_cast<size_t>(n_ + 1) +
                   static_cast<size_t>(column));
}

namespace {

// Largest coefficient magnitude, or a negative value when a cell is not finite.
double CoefficientScale(const AugmentedMatrix& a) {
  // The right-hand sides are checked for finiteness but left out of the scale, so only
  // coefficients set the pivot tolerance.
  const int n = a.size();
  double scale = 0.0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j <= n; ++j) {
      const double v = a.at(i, j);
      if (!std::isfinite(v)) return -1.0;
      if (j < n) scale = std::max(scale, std::fabs(v));
    }
  }
  return scale;
}

struct Pivot {
  int row = -1;
  int column = -1;
};

Pivot FindPivot(const AugmentedMatrix& a, int step, const std::vector<bool>& columnUsed) {
  const int n = a.size();
  Pivot best;
  best.row = step;
  // Column step may already be used by an earlier off-diagonal pivot; then the first unused column
  // starts the search. Fewer than n columns are used at any step, so one is always found.
  best.column = columnUsed[step] ? -1 : step;
  for (int j = 0; best.column < 0 && j < n; ++j) {
    if (!columnUsed[j]) best.column = j;
  }
  double bestSize = std::fabs(a.at(best.row, best.column));
  for (int i = step; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (columnUsed[j]) continue;
      const double size = std::fabs(a.at(i, j));
      if (size > bestSize) {
        best = {i, j};
        bestSize = size;
      }
    }
  }
  return best;
}

void ExchangeRows(AugmentedMatrix& a, int r1, int r2) {
  if (r1 == r2) return;
  for (int j = 0; j <= a.size(); ++j) std::swap(a.at(r1, j), a.at(r2, j));
}

// Clears the pivot column in every other row, above the pivot as well as below. That leaves each
// row's pivot column as its only non-zero coefficient among the used columns.
void Eliminate(AugmentedMatrix& a, int pivotRow, int pivotColumn) {
  const int n = a.size();
  const double pivot = a.at(pivotRow, pivotColumn);
  for (int i = 0; i < n; ++i) {
    if (i == pivotRow || a.at(i, pivotColumn) == 0.0) continue;
    const double factor = a.at(i, pivotColumn) / pivot;
    for (int j = 0; j <= n; ++j) a.at(i, j) -= factor * a.at(pivotRow, j);
    a.at(i, pivotColumn) = 0.0;  // exactly, whatever the rounding left
  }
}

}  // namespace

GaussJordanSolution SolveGaussJordan(AugmentedMatrix system) {
  AugmentedMatrix& a = system;
  const int n = a.size();
  GaussJordanSolution solution;
  const double scale = CoefficientScale(a);
  // With n = 3 and a largest coefficient of 1e6, a pivot must exceed 3e-6.
  const double tolerance = n * kGaussJordanRelativeTolerance * scale;
  if (scale < 0.0) {
    solution.singular = true;
    return solution;
  }
  std::vector<bool> columnUsed(static_cast<size_t>(n), false);
  for (int step = 0; step < n; ++step) {
    const Pivot pivot = FindPivot(a, step, columnUsed);
    // Written as a negated test so that a NaN pivot, arising from the arithmetic, also counts as
    // singular.
    if (!(std::fabs(a.at(pivot.row, pivot.column)) > tolerance)) {
      solution.singular = true;
      return solution;
    }
    ExchangeRows(a, step, pivot.row);
    Eliminate(a, step, pivot.column);
    columnUsed[pivot.column] = true;
    solution.pivotColumns.push_back(pivot.column);
  }
  solution.values.assign(static_cast<size_t>(n), 0.0);
  // Each row now has one non-zero coefficient, so its unknown is the right-hand side over it: a
  // row with 2 in pivot column 1 and right-hand side 6 gives values[1] = 3.
  for (int step = 0; step < n; ++step) {
    const int column = solution.pivotColumns[step];
    solution.values[column] = a.at(step, n) / a.at(step, column);
  }
  return solution;
}

}  // namespace core
