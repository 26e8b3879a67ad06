// ASSIGN's method: the cost table becomes an equality programme in maximum form, the
// programme a big-M tableau of text cells that the shared engine solves, and a fractional
// cutting-plane phase with dual pivots runs until the right-hand sides are whole numbers.
// Pure functions; conventions in assign_types.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/bigm_model.h"
#include "transport/assign_types.h"

namespace transport {

// The entry boxes' declared limits: N ("任务数目", box 139) 1..10, rounded to a 16-bit whole
// number, halves to the even neighbour; then the N² costs of boxes 31.. in index order, each
// typed, |cost| at most kMaxDataMagnitude (transport_method.h).
const std::vector<core::BoxLimit>& AssignLimits();

// The first box of `input` that breaks AssignLimits(); nullopt when all hold.
std::optional<core::BoxFault> CheckLimits(const AssignInput& input);

// The programme of a checked input: minimise the total cost, every row of the N × N table
// and every column taking one 1 (the tableau maximises minus the total cost).
core::LinearModel BuildAssignProgramme(int n, const std::vector<std::vector<double>>& cost);

// The cutting-plane phase on the optimal tableau of the simplex: the artificial columns'
// costs become 0, then passes of clean, snap, source row, stop test, pending repair and a new
// cut with its dual pivot, at most `passCap` passes. `dualPivots` counts the pivots made.
CutEnd RunCutPhase(CutTableau& cut, int passCap, int* dualPivots = nullptr);

// The basis rows as the report labels them: i-1 = the whole part of p/N - 0.0001 (toward
// zero), j = p - N(i-1); every row 1..row count.
std::vector<AssignListed> ListBasis(const core::Tableau& t, int n);

// Solves the N × N cost table cost[i][j] (1-based, checked) with `rules`; the result's input
// stays empty.
AssignResult SolveAssignTable(int n, const std::vector<std::vector<double>>& cost,
                              const AssignSolveRules& rules);

// Checks the limits, solves, runs the cut phase. `cap` replaces the simplex's pivot cap when
// above 0 (tests).
AssignResult SolveAssign(const AssignInput& input, int cap = 0);

}  // namespace transport
