// The near-balanced tables (near_balance_cases.h) as LINPROG0's grid takes them, which
// INTPROG0's Gomory screens read too: minimise the shipments' cost, every row an equation.
#pragma once

#include <vector>

#include "lp/linprog_examples.h"
#include "support/near_balance_cases.h"

namespace near_balance {

inline lp::LinprogInput LinprogInputOf(const Case& c) {
  const Equalities e = AsEqualities(c);
  std::vector<lp::LinprogRowText> rows;
  for (size_t r = 0; r < e.rhs.size(); ++r) rows.push_back({e.coefficients[r], "=", e.rhs[r]});
  return lp::LinprogExampleInput("t", false, "0", e.cost, rows);
}

}  // namespace near_balance
