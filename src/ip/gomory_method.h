// INTPROG0's Gomory cuts: the Zgh problem becomes LINPROG0's model, the model a big-M
// tableau in maximisation form, the shared tableau engine solves it with INTPROG0's rule
// (every column may enter, the check row carried by the elimination), and the integer
// phase appends cuts and repairs the tableau with dual steps. Pure functions; conventions in
// gomory_types.h.
#pragma once

#include <optional>
#include <vector>

#include "core/bigm_model.h"
#include "core/tableau_simplex.h"
#include "ip/gomory_types.h"

namespace ip {

// The first limit that the input breaks: N, M and the numbers as LINPROG0 checks them,
// then an inequality row whose numbers no factor up to kMaxRowFactor makes whole.
std::optional<GomoryLimitFault> CheckGomoryLimits(const lp::LinprogInput& input);

// Solves for the screen. `cutCap` replaces N + 10 when above 0 (tests).
GomoryResult SolveGomory(const lp::LinprogInput& input, GomoryScreen screen, int cutCap = 0);

// The rules of INTPROG0's screens.
GomoryRules ScreenRules(GomoryScreen screen, int cutCap = 0);

// Both phases on a model built elsewhere (LINPROG1 reads it from a worksheet) with the given
// cost row (maximisation form) and rules. A row with an invalid relation solves nothing; an
// inequality row that no factor up to kMaxRowFactor makes whole leaves the integer phase out
// (IntegerEnd::kRowNotWhole). The initial tableau is shown when M < 5.
GomoryResult SolveGomoryModel(const lp::LinprogModel& model, const core::BigMCosts& costs,
                              const GomoryRules& rules);

// The engine's rules: INTPROG0's DCXF, DOSF and cut.
core::PrimalRule GomoryPrimalRule();
core::DualRule GomoryDualRule();
core::CutRule GomoryCutRule();
core::TidyRule GomoryTidyRule();

// The tidying of one tableau cell: a fraction above kRoundUpFraction rounds up, one below
// kWholeTolerance down, and what is then within kWholeTolerance of 0 becomes 0.
double TidyCell(double x);
// True when the tidied value is a whole number.
bool IsWholeAfterTidying(double x);
// The fractional part x - floor(x).
double FractionalPart(double x);

// The cut's source row in a tidied tableau (0 when none qualifies). Form9: the decision row
// with the largest fractional right-hand side above kWholeTolerance, the lower row on ties.
// Form11: the non-decision column with the smallest check-row entry above kWholeTolerance,
// then, among the decision rows whose right-hand side is fractional, the row whose entry in
// that column has the smallest fractional part (the lower row on ties).
int LargestFractionSourceRow(const core::Tableau& t, int n);
int SmallestCheckEntrySourceRow(const core::Tableau& t, int n);

// The smallest factor 1..kMaxRowFactor that makes every number whole; empty when none does.
std::optional<int> WholeRowFactor(const std::vector<double>& numbers);

// The first entered row that `values` ([1..N]) breaks, 0 when every row holds: "=" beyond
// 0.001, ">" and "<" beyond 0.0001, as the report's constraint check. *lhs receives that row's sum.
int FirstBrokenRow(const lp::LinprogModel& model, const std::vector<double>& values, double* lhs);

}  // namespace ip
