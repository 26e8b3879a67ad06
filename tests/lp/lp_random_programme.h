// The small random linear programmes of the property tests (LINPROG0's solvers and LINPROG1's
// workbook path): 1 to 4 variables, 1 to 4 rows with "<", ">" and "=", small whole and half
// coefficients, right-hand sides from -5 to 12, so that optimal, infeasible and unbounded
// programmes all occur often.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "lp/linprog_examples.h"
#include "lp/linprog_types.h"
#include "lp_brute_force.h"

namespace lp_test {

struct Random {
  std::mt19937 engine;
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); }
  double Coefficient() {
    const int pick = Int(0, 9);
    if (pick < 2) return 0;
    if (pick == 9) return Int(-5, 9) + 0.5;
    return Int(-3, 5);
  }
};

inline std::string NumberTyped(double v) { return core::PlainNumberText(v); }

inline lp::LinprogInput RandomProgramme(Random& rnd) {
  const int n = rnd.Int(1, 4);
  const int m = rnd.Int(1, 4);
  std::vector<std::string> objective;
  for (int j = 0; j < n; ++j) objective.push_back(NumberTyped(rnd.Int(-5, 5)));
  std::vector<lp::LinprogRowText> rows;
  for (int i = 0; i < m; ++i) {
    lp::LinprogRowText row;
    for (int j = 0; j < n; ++j) row.coefficients.push_back(NumberTyped(rnd.Coefficient()));
    const int r = rnd.Int(0, 19);
    row.relation = r < 9 ? "<" : r < 16 ? ">" : "=";
    row.rhs = NumberTyped(rnd.Int(-5, 12));
    rows.push_back(row);
  }
  return lp::LinprogExampleInput("随机", rnd.Int(0, 1) == 1, "0", objective, rows);
}

// A solver's model as entered, in minimisation form (a maximisation's costs negated), for
// the vertex enumeration.
inline Programme Minimised(const lp::LinprogModel& model) {
  Programme p;
  p.n = model.n;
  const double sense = model.maximise ? -1.0 : 1.0;
  for (int j = 1; j <= model.n; ++j) p.cost.push_back(sense * model.c[j]);
  for (int i = 1; i <= model.m; ++i) {
    Row row;
    row.a.assign(model.a[i].begin() + 1, model.a[i].end());
    row.relation = model.relation[i][0];
    row.rhs = model.rhs[i];
    p.rows.push_back(row);
  }
  return p;
}

}  // namespace lp_test
