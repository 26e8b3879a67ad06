// Whether a right-hand side lies in the span of some columns, decided without rounding: the
// test that tells a basis that truly holds a point of a model's rows from one whose shortfall
// the rounding of the pivots hides (100000.001 supplied against 100000 demanded differs by
// 1E-8 of the amounts, less than any tolerance the pivots need at 1E8).
//
// Every number is taken as the decimal it prints as (core::PrintedDecimalOf: 15 significant
// digits, the number as typed). Each row is scaled to whole numbers, and the ranks of the
// columns with and without the right-hand side are taken modulo primes near 2^61, as many as
// make their product exceed every minor of the rows (Hadamard's bound): a minor that is not 0
// is then not 0 modulo one of them, so the largest rank found is the exact rank. No Qt.
#pragma once

#include <vector>

namespace core {

// rows[i]: the entries of row i in the chosen columns, its right-hand side last (every row of
// one length, every number finite). True when some combination of the chosen columns equals
// the right-hand side exactly; true for no rows.
bool LastColumnInSpan(const std::vector<std::vector<double>>& rows);

}  // namespace core
