// Small random integer programmes and their optimum by brute force, for the property tests
// of the cutting-plane solver: INTPROG0's equality grid and INTPROG1's workbook both solve them.
// 2 to 4 decision variables, 1 to 3 rows of small whole coefficients (<=, >= and = rows,
// turned into equations with slack columns of their own); row 1 bounds every variable.
#pragma once

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace ip_random {

enum class Relation { kAtMost, kAtLeast, kEqual };

struct SmallProgramme {
  int n0 = 0;
  std::vector<int> c;               // [0..n0)
  std::vector<std::vector<int>> a;  // [row][0..n0)
  std::vector<int> b;
  std::vector<Relation> relation;
  std::vector<int> slackCost;  // per row (0 for an equation, which has no slack)
};

struct Optimum {
  bool feasible = false;
  long long value = 0;
};

// The slack of row i at x (its column's value), or nothing when the row does not hold.
inline std::optional<int> SlackAt(const SmallProgramme& p, size_t i, const std::vector<int>& x) {
  long long lhs = 0;
  for (int j = 0; j < p.n0; ++j) lhs += static_cast<long long>(p.a[i][j]) * x[j];
  switch (p.relation[i]) {
    case Relation::kAtMost:
      if (lhs > p.b[i]) return std::nullopt;
      return static_cast<int>(p.b[i] - lhs);
    case Relation::kAtLeast:
      if (lhs < p.b[i]) return std::nullopt;
      return static_cast<int>(lhs - p.b[i]);
    case Relation::kEqual:
      if (lhs != p.b[i]) return std::nullopt;
      return 0;
  }
  return std::nullopt;
}

// c·x plus the slack columns' costs, or nothing when x breaks a row.
inline std::optional<long long> Objective(const SmallProgramme& p, const std::vector<int>& x) {
  long long value = 0;
  for (int j = 0; j < p.n0; ++j) {
    if (x[j] < 0) return std::nullopt;
    value += static_cast<long long>(p.c[j]) * x[j];
  }
  for (size_t i = 0; i < p.b.size(); ++i) {
    const std::optional<int> slack = SlackAt(p, i, x);
    if (!slack) return std::nullopt;
    value += static_cast<long long>(p.slackCost[i]) * *slack;
  }
  return value;
}

// Row 0 has positive coefficients and bounds every variable by b0 / a0j.
inline Optimum BruteForce(const SmallProgramme& p) {
  std::vector<int> upper(p.n0);
  for (int j = 0; j < p.n0; ++j) upper[j] = p.b[0] / p.a[0][j];
  Optimum best;
  std::vector<int> x(p.n0, 0);
  for (;;) {
    if (const std::optional<long long> v = Objective(p, x)) {
      if (!best.feasible || *v > best.value) best = Optimum{true, *v};
    }
    int j = 0;
    while (j < p.n0 && x[j] == upper[j]) x[j++] = 0;
    if (j == p.n0) break;
    ++x[j];
  }
  return best;
}

inline SmallProgramme Random(std::mt19937& rng) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  SmallProgramme p;
  p.n0 = pick(2, 4);
  const int m = pick(1, 3);
  for (int j = 0; j < p.n0; ++j) p.c.push_back(pick(-2, 6));
  for (int i = 0; i < m; ++i) {
    std::vector<int> row;
    for (int j = 0; j < p.n0; ++j) row.push_back(i == 0 ? pick(1, 5) : pick(-3, 5));
    p.a.push_back(row);
    if (i == 0) {
      p.relation.push_back(Relation::kAtMost);
      p.b.push_back(pick(4, 15));
    } else {
      const int kind = pick(0, 5);
      p.relation.push_back(kind < 3   ? Relation::kAtMost
                           : kind < 5 ? Relation::kAtLeast
                                      : Relation::kEqual);
      p.b.push_back(pick(0, 12));
    }
    const bool costly = pick(0, 9) == 0 && p.relation.back() != Relation::kEqual;
    p.slackCost.push_back(costly ? pick(-2, 2) : 0);
  }
  return p;
}

// The equality form the integer programs take: decision columns, then one slack column per
// inequality (+1 for <=, -1 for >=), as texts; each row's last text is its right-hand side.
struct EqualityTexts {
  std::vector<std::string> objective;
  std::vector<std::vector<std::string>> rows;
};

inline EqualityTexts EqualityColumns(const SmallProgramme& p) {
  std::vector<int> slackOf(p.b.size(), -1);
  int n = p.n0;
  for (size_t i = 0; i < p.b.size(); ++i) {
    if (p.relation[i] != Relation::kEqual) slackOf[i] = n++;
  }
  EqualityTexts texts;
  texts.objective.assign(n, "0");
  for (int j = 0; j < p.n0; ++j) texts.objective[j] = std::to_string(p.c[j]);
  for (size_t i = 0; i < p.b.size(); ++i) {
    if (slackOf[i] >= 0) texts.objective[slackOf[i]] = std::to_string(p.slackCost[i]);
  }
  for (size_t i = 0; i < p.b.size(); ++i) {
    std::vector<std::string> row(n + 1, "0");
    for (int j = 0; j < p.n0; ++j) row[j] = std::to_string(p.a[i][j]);
    if (slackOf[i] >= 0) row[slackOf[i]] = p.relation[i] == Relation::kAtMost ? "1" : "-1";
    row[n] = std::to_string(p.b[i]);
    texts.rows.push_back(row);
  }
  return texts;
}

inline std::string Describe(const SmallProgramme& p) {
  std::string s = "max";
  for (int j = 0; j < p.n0; ++j) s += " " + std::to_string(p.c[j]) + "x" + std::to_string(j + 1);
  for (size_t i = 0; i < p.b.size(); ++i) {
    s += "\n ";
    for (int j = 0; j < p.n0; ++j) s += " " + std::to_string(p.a[i][j]);
    s += p.relation[i] == Relation::kAtMost    ? " <= "
         : p.relation[i] == Relation::kAtLeast ? " >= "
                                               : " = ";
    s += std::to_string(p.b[i]) + " (slack cost " + std::to_string(p.slackCost[i]) + ")";
  }
  return s;
}

// The decision values of a listed solution as whole numbers; empty when one is not whole.
inline std::optional<std::vector<int>> WholeDecisions(const std::vector<float>& values, int n0) {
  std::vector<int> x(n0);
  for (int j = 1; j <= n0; ++j) {
    const double v = values.at(j);
    const double r = std::round(v);
    if (std::fabs(v - r) > 0.001) return std::nullopt;
    x[j - 1] = static_cast<int>(r);
  }
  return x;
}

}  // namespace ip_random
