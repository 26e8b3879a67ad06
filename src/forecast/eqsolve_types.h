// EQSOLVE: a system of n linear equations in n unknowns (n = 1..14), solved by the direct
// method (triangular decomposition without pivoting) and by the Gauss method (Gauss-Jordan
// elimination with complete pivoting); the quadratic equation and the golden-section
// demonstration have headers of their own (eqsolve_quadratic.h, eqsolve_golden.h).
//
// Conventions: equation i (1..14) in column k (1..15) is box 15(i-1) + k; columns 1..n hold
// the coefficients of x1..xn and column n+1 the right-hand side. Records 2..43 hold boxes
// 1..210; record 1 holds n, the title, the title, n, n. Box texts are kept as typed, box k in
// cells[k] (cells[0] unused). The system is read as single-precision numbers; the direct
// method computes in single precision, the Gauss method in double on the shared kernel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace forecast {

inline constexpr int kEqMaxEquations = 14;
inline constexpr int kEqColumns = 15;
inline constexpr int kEqCells = 210;
inline constexpr int kEqLastRecord = 43;
// The count n typed in its own box (Text3) beside the grid, named for the limits by a number
// the grid does not use.
inline constexpr int kEqCountBox = kEqCells + 1;
// A pivot of the direct method at most this share of the terms it was formed from counts as
// zero: single precision holds about seven digits.
inline constexpr float kEqDirectRelativePivot = 1e-6f;

inline int EqBox(int equation, int column) { return kEqColumns * (equation - 1) + column; }

struct EqInput {
  std::string count;  // record 1 sy1: n as typed ("变量个数")
  std::string title;  // record 1 sy3
  std::vector<std::string> cells = std::vector<std::string>(kEqCells + 1);
};

// The system as read: rows 1..n at a[0..n-1], columns 1..n+1 at a[i][0..n].
using EqMatrix = std::vector<std::vector<float>>;

struct EqSystem {
  std::optional<core::BoxFault> fault;
  int n = 0;
  EqMatrix a;
};

struct DirectSolution {
  // The step (1-based) whose pivot vanished; the system then has no values.
  std::optional<int> zeroPivot;
  std::vector<float> values;  // x1..xn at values[0..n-1]; |x| < 0.00001 shows as 0
  bool overflow = false;      // a value beyond the single-precision range
};

struct GaussSolution {
  bool singular = false;
  std::vector<int> order;      // the unknowns (1-based) in the order of the pivot steps
  std::vector<double> values;  // the value of order[l] at values[l]
};

}  // namespace forecast
