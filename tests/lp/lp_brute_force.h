// An independent solver for small linear programmes, for the property tests: every vertex of
// { x >= 0, rows } is found by making n of the constraints tight and solving the n x n
// system (a feasible point meets every "=" row anyway); the best feasible vertex is the optimum. A
// programme with x >= 0 has a vertex when it has a feasible point, and a bounded one attains its
// optimum at a vertex. Unboundedness shows as a better optimum once a far bound sum(x) <= kFar is
// added.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace lp_test {

struct Row {
  std::vector<double> a;  // a[0..n-1]
  char relation = '<';    // '<', '=', '>'
  double rhs = 0;
};

// Minimise cost·x + constant subject to rows and x >= 0.
struct Programme {
  int n = 0;
  std::vector<Row> rows;
  std::vector<double> cost;  // minimised
};

enum class Verdict { kOptimal, kInfeasible, kUnbounded };

struct BruteResult {
  Verdict verdict = Verdict::kInfeasible;
  double value = 0;  // the minimum, when optimal
};

inline constexpr double kFar = 1e7;
inline constexpr double kFeasibleTolerance = 1e-7;

inline bool Satisfies(const Programme& p, const std::vector<double>& x, double tolerance) {
  for (double v : x) {
    if (v < -tolerance) return false;
  }
  for (const Row& row : p.rows) {
    double lhs = 0;
    for (int j = 0; j < p.n; ++j) lhs += row.a[j] * x[j];
    const double slack = tolerance * (1 + std::fabs(row.rhs));
    if (row.relation == '<' && lhs > row.rhs + slack) return false;
    if (row.relation == '>' && lhs < row.rhs - slack) return false;
    if (row.relation == '=' && std::fabs(lhs - row.rhs) > slack) return false;
  }
  return true;
}

// Solves the square system by Gaussian elimination with partial pivoting; empty when singular.
// The cost of x (0-based, as the rows' coefficients).
inline double Cost(const Programme& p, const std::vector<double>& x) {
  double value = 0;
  for (int j = 0; j < p.n; ++j) value += p.cost[j] * x[j];
  return value;
}

inline std::optional<std::vector<double>> SolveSquare(std::vector<std::vector<double>> m,
                                                      std::vector<double> b) {
  const int n = static_cast<int>(b.size());
  for (int c = 0; c < n; ++c) {
    int best = c;
    for (int r = c + 1; r < n; ++r) {
      if (std::fabs(m[r][c]) > std::fabs(m[best][c])) best = r;
    }
    if (std::fabs(m[best][c]) < 1e-10) return std::nullopt;
    std::swap(m[best], m[c]);
    std::swap(b[best], b[c]);
    for (int r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = m[r][c] / m[c][c];
      for (int k = c; k < n; ++k) m[r][k] -= f * m[c][k];
      b[r] -= f * b[c];
    }
  }
  std::vector<double> x(n);
  for (int i = 0; i < n; ++i) x[i] = b[i] / m[i][i];
  return x;
}

// The best vertex of the programme, or none.
inline std::optional<double> BestVertex(const Programme& p) {
  // Candidate tight constraints: rows 0..R-1, then x_j = 0 for j = 0..n-1.
  const int rowsCount = static_cast<int>(p.rows.size());
  const int total = rowsCount + p.n;
  std::optional<double> best;
  std::vector<int> pick;
  // Enumerate subsets of size n with a bit mask (total stays small in the tests).
  for (unsigned mask = 0; mask < (1u << total); ++mask) {
    if (__builtin_popcount(mask) != p.n) continue;
    std::vector<std::vector<double>> m;
    std::vector<double> b;
    for (int k = 0; k < total; ++k) {
      if (!(mask & (1u << k))) continue;
      if (k < rowsCount) {
        m.push_back(p.rows[k].a);
        b.push_back(p.rows[k].rhs);
      } else {
        std::vector<double> unit(p.n, 0.0);
        unit[k - rowsCount] = 1.0;
        m.push_back(unit);
        b.push_back(0.0);
      }
    }
    const std::optional<std::vector<double>> x = SolveSquare(m, b);
    if (!x || !Satisfies(p, *x, kFeasibleTolerance)) continue;
    const double value = Cost(p, *x);
    if (!best || value < *best) best = value;
  }
  return best;
}

inline BruteResult SolveByVertices(const Programme& p) {
  const std::optional<double> plain = BestVertex(p);
  if (!plain) return {Verdict::kInfeasible, 0};
  Programme far = p;
  far.rows.push_back(Row{std::vector<double>(p.n, 1.0), '<', kFar});
  const std::optional<double> bounded = BestVertex(far);
  if (bounded && *bounded < *plain - 1e-6 * (1 + std::fabs(*plain))) {
    return {Verdict::kUnbounded, 0};
  }
  return {Verdict::kOptimal, *plain};
}

}  // namespace lp_test
