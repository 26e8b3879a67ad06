// EQSOLVE's worked examples with their expected solutions, for the numeric, golden and screen
// tests. Texts are as a user would type them into the boxes.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "forecast/eqsolve_types.h"

namespace forecast {

struct EqExample {
  std::string name;  // test name and golden file stem
  std::string title;
  std::vector<std::vector<std::string>> rows;  // row i: coefficients, then the right-hand side
  std::vector<double> solution;                // x1..xn; empty when the system is singular
  std::optional<int> directZeroPivot;          // the direct method's step that finds pivot 0
  std::vector<int> gaussOrder;                 // the unknowns in the order of the pivot steps
};

inline void PrintTo(const EqExample& e, std::ostream* os) { *os << e.name; }

// The tridiagonal system 4x(i) - x(i-1) - x(i+1) = b(i) of n equations whose solution is
// x(i) = i.
inline EqExample EqTridiagonalExample(int n) {
  EqExample e{"tridiagonal_" + std::to_string(n), "三对角方程组", {}, {}, std::nullopt, {}};
  for (int i = 1; i <= n; ++i) {
    std::vector<std::string> row(static_cast<size_t>(n) + 1, "0");
    row[i - 1] = "4";
    double rhs = 4.0 * i;
    if (i > 1) {
      row[i - 2] = "-1";
      rhs -= i - 1;
    }
    if (i < n) {
      row[i] = "-1";
      rhs -= i + 1;
    }
    row[n] = std::to_string(static_cast<int>(rhs));
    e.rows.push_back(row);
    e.solution.push_back(i);
  }
  return e;
}

inline const std::vector<EqExample>& EqExamples() {
  // clang-format off
  static const std::vector<EqExample> examples = [] {
    std::vector<EqExample> list = {
        // The largest coefficient, 3, belongs to x2: the Gauss method lists x2 first.
        {"two_equations", "二元方程组", {{"2", "1", "5"}, {"1", "3", "10"}}, {1, 3}, std::nullopt, {2, 1}},
        // The first diagonal element is 0: the direct method stops, the Gauss method solves.
        {"zero_first_diagonal", "首个主元为零", {{"0", "2", "4"}, {"3", "1", "5"}}, {1, 2}, 1, {1, 2}},
        // Two equal equations: singular.
        {"equal_equations", "两个相同的方程", {{"1", "2", "3"}, {"1", "2", "3"}}, {}, 2, {}},
        // A small scale: every pivot is far below 1E-6 and the system is regular.
        {"scaled_small", "小系数", {{"1E-6", "5E-7", "1.5E-6"}, {"5E-7", "1E-6", "1.5E-6"}}, {1, 1}, std::nullopt, {1, 2}},
        // 1E-8 times the unit matrix is regular.
        {"tiny_unit_matrix", "1E-8倍单位阵",
         {{"1E-8", "0", "0", "1E-8"}, {"0", "1E-8", "0", "2E-8"}, {"0", "0", "1E-8", "3E-8"}},
         {1, 2, 3}, std::nullopt, {1, 2, 3}},
        // Three equations, the shipped example: x = 2, y = -1, z = 3.
        {"three_equations", "三元一次方程组",
         {{"2", "1", "-1", "0"}, {"1", "-3", "2", "11"}, {"3", "2", "4", "16"}},
         {2, -1, 3}, std::nullopt, {3, 2, 1}},
    };
    // Fourteen equations: every row of the grid. Each pivot step lowers its neighbours'
    // diagonal to 3.75 or less, so the complete pivoting takes every other unknown first.
    EqExample fourteen = EqTridiagonalExample(14);
    fourteen.gaussOrder = {1, 3, 5, 7, 9, 11, 13, 14, 2, 10, 6, 12, 4, 8};
    list.push_back(fourteen);
    return list;
  }();
  // clang-format on
  return examples;
}

inline EqInput EqExampleInput(const EqExample& e) {
  EqInput input;
  input.count = std::to_string(e.rows.size());
  input.title = e.title;
  for (size_t i = 1; i <= e.rows.size(); ++i) {
    for (size_t k = 1; k <= e.rows[i - 1].size(); ++k) {
      input.cells[EqBox(static_cast<int>(i), static_cast<int>(k))] = e.rows[i - 1][k - 1];
    }
  }
  return input;
}

}  // namespace forecast
