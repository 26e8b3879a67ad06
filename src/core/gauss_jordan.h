// Gauss-Jordan elimination with complete pivoting on a square system with its right-hand
// sides: the one linear solver behind the trend fits, the growth-curve fit and the equation
// program's Gauss method. No Qt.
//
// Each step searches the rows and columns that no earlier step used, exchanges the pivot row
// into the step's place (columns are never exchanged), and clears every non-zero entry of
// the pivot column in all other rows. The pivot test is relative to the largest coefficient
// of the system, so a system scaled by any power of ten solves (or fails) the same way.
#pragma once

#include <vector>

namespace core {

// n equations in n unknowns, 0-based; column n holds the right-hand sides.
class AugmentedMatrix {
 public:
  explicit AugmentedMatrix(int n);
  int size() const;
  double& at(int row, int column);
  double at(int row, int column) const;

 private:
  int n_;
  std::vector<double> cells_;
};

struct GaussJordanSolution {
  bool singular = false;          // no usable pivot, judged relative to the matrix's scale
  std::vector<double> values;     // values[j]: the value of unknown j (empty when singular)
  std::vector<int> pivotColumns;  // the column chosen at each step, in step order
};

// A pivot whose magnitude is at most n * kGaussJordanRelativeTolerance times the largest
// coefficient magnitude counts as zero: the system is singular. A coefficient that is not
// finite makes the system singular too.
inline constexpr double kGaussJordanRelativeTolerance = 1e-12;

// Pivot search at step k (rows k..n-1 after the earlier exchanges, unused columns only):
// the candidate starts at the diagonal (k, k) when column k is unused, else at the first
// unused column of row k; rows are scanned in order, columns in order within a row, and an
// entry replaces the candidate only when strictly larger in magnitude, so ties keep the
// first met. pivotColumns lists the steps' columns even when the system turns out singular
// (up to the failing step).
GaussJordanSolution SolveGaussJordan(AugmentedMatrix system);

}  // namespace core
