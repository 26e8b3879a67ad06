/*
 * Reads the entry screen's boxes into an n by n+1 single-precision augmented matrix and solves it
 * in two ways. SolveDirect uses an LU decomposition without pivoting and stops at the first pivot
 * that vanishes. SolveGauss hands the matrix to the shared Gauss-Jordan kernel and reports the
 * order of its pivots. Both take the EqSystem that ReadEqSystem fills once the limits hold.
 */
#include "forecast/eqsolve_method.h"

#include <algorithm>
#include <cmath>

#include "core/gauss_jordan.h"

namespace forecast {

namespace {

// Solved values below 1E-5 in magnitude are set to exactly 0.
constexpr float kShownAsZero = 0.00001f;

// Every box the limits name, indexed by box number: the grid as stored, n from record 1.
std::vector<std::string> EqCells(const EqInput& input) {
  // The count is stored under kEqCountBox beside the grid boxes, so the limits can check n first
  // and then size the grid by it.
  return core::BoxCells(input.cells, {{kEqCountBox, input.count}});
}

}  // namespace

const std::vector<core::BoxLimit>& EqLimits() {
  // clang-format off
  static const std::vector<core::BoxLimit> rows = {
      {.box = kEqCountBox, .name = "变量个数", .holds = core::BoxHolds::kWhole, .lo = 1,
       .hi = kEqMaxEquations, .width = core::WholeWidth::k16},
      {.box = EqBox(1, 1), .name = "第{r}个方程第{c}列", .blank = core::BlankBox::kZero,
       .single = true, .runCountBox = kEqCountBox, .columnCountBox = kEqCountBox,
       .rowStride = kEqColumns, .columnsBeyondCount = 1},
  };
  // clang-format on
  return rows;
}

std::optional<core::BoxFault> CheckEqLimits(const EqInput& input) {
  return core::CheckBoxes(EqLimits(), EqCells(input));
}

EqSystem ReadEqSystem(const EqInput& input) {
  EqSystem s;
  s.fault = CheckEqLimits(input);
  if (s.fault) return s;
  // The rows of EqLimits, in order: n, the grid.
  const std::vector<core::BoxLimit>& rows = EqLimits();
  const std::vector<std::string> cells = EqCells(input);
  // rows[0] is the count and rows[1] the grid; BoxValue finds the box of equation i, column k from
  // i and k, and column n+1 is the right-hand side.
  s.n = static_cast<int>(core::BoxValue(rows[0], cells));
  s.a.assign(static_cast<size_t>(s.n), std::vector<float>(static_cast<size_t>(s.n) + 1, 0.0f));
  for (int i = 1; i <= s.n; ++i) {
    for (int k = 1; k <= s.n + 1; ++k) {
      s.a[i - 1][k - 1] = static_cast<float>(core::BoxValue(rows[1], cells, i, k));
    }
  }
  return s;
}

DirectSolution SolveDirect(const EqSystem& system) {
  DirectSolution out;
  const int n = system.n;
  const EqMatrix& a = system.a;
  EqMatrix l(n, std::vector<float>(n, 0.0f)), u(n, std::vector<float>(n, 0.0f));
  for (int k = 0; k < n; ++k) {
    // Row k of U is formed before column k of L, because L's column is divided by u(k, k).
    for (int j = k; j < n; ++j) {
      float sum = a[k][j];
      for (int p = 0; p < k; ++p) sum -= l[k][p] * u[p][j];
      u[k][j] = sum;
    }
    // The pivot vanishes when it is 0 or no more than rounding of the terms that formed it.
    float terms = std::fabs(a[k][k]);
    for (int p = 0; p < k; ++p) terms += std::fabs(l[k][p] * u[p][k]);
    // The negated comparison also stops on a NaN pivot. Example: rows (1, 2) and (1, 2) give
    // u(2,2) = 2 − 1 × 2 = 0 against terms 2 + 2 = 4, and 0 > 4E-6 fails, so the method stops at
    // step 2.
    if (!(std::fabs(u[k][k]) > kEqDirectRelativePivot * terms)) {
      // The step is 1-based: a first diagonal element of 0 stops the method at step 1.
      out.zeroPivot = k + 1;
      return out;
    }
    l[k][k] = 1.0f;
    for (int i = k + 1; i < n; ++i) {
      float sum = a[i][k];
      for (int p = 0; p < k; ++p) sum -= l[i][p] * u[p][k];
      l[i][k] = sum / u[k][k];
    }
  }
  std::vector<float> y(n);
  // Forward substitution needs no division, because L has a unit diagonal.
  for (int i = 0; i < n; ++i) {
    float sum = a[i][n];
    for (int p = 0; p < i; ++p) sum -= l[i][p] * y[p];
    y[i] = sum;
  }
  out.values.assign(n, 0.0f);
  for (int i = n - 1; i >= 0; --i) {
    float sum = y[i];
    for (int p = i + 1; p < n; ++p) sum -= u[i][p] * out.values[p];
    out.values[i] = sum / u[i][i];
  }
  for (float& v : out.values) {
    // An infinite or NaN value sets overflow but is kept as it is; the rounding to zero below does
    // not hide it.
    if (!std::isfinite(v)) out.overflow = true;
    if (std::fabs(v) < kShownAsZero) v = 0.0f;
  }
  return out;
}

GaussSolution SolveGauss(const EqSystem& system) {
  GaussSolution out;
  const int n = system.n;
  core::AugmentedMatrix m(n);
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k <= n; ++k) m.at(i, k) = system.a[i][k];
  }
  const core::GaussJordanSolution solved = core::SolveGaussJordan(std::move(m));
  out.singular = solved.singular;
  if (out.singular) return out;
  // pivotColumns lists 0-based columns in pivot-step order, and values follows that same order:
  // values[i] belongs to unknown order[i], not to x(i+1).
  for (const int column : solved.pivotColumns) {
    out.order.push_back(column + 1);
    out.values.push_back(solved.values[static_cast<size_t>(column)]);
  }
  return out;
}

}  // namespace forecast
