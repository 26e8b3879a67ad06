// The equality grid's problem as Form4 and Form5 read it from the open slot file (Form3's
// Zghs file or Form6's Zs file): record 1 = (N, M, title, N0, print flag), records 2..81 =
// boxes 1..400, five a record. Objective coefficient of column j in box j; row i, item k
// (k = 1..N+1, the last the right-hand side) in box 20i+k.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/box_limits.h"
#include "core/slot_file.h"
#include "ip/equality_form.h"
#include "ip/equality_grid_types.h"
#include "ip/integer_point.h"

namespace ip {

enum class EqualityGridScreen { kCuttingPlanes, kBranching };  // Form4, Form5

// Empty with *error set when a record is damaged.
std::optional<EqualityGridInput> ReadEqualityGridInput(const core::SlotFile& file,
                                                       core::SlotError* error);

// The records that hold `input` (record 1 and records 2..81), as the entry screen saves them.
std::vector<std::pair<int, core::Record>> EqualityGridRecords(const EqualityGridInput& input);

// The boxes' declared limits of each screen's solve: N (1..19) and M (1..19) as whole
// numbers, N0 one whole number 1..N (Form5: up to 14 as well), then the N costs and the M
// rows of N coefficients and a right-hand side; a blank cost or coefficient reads 0 (a
// blank row item is filled with "0", as the equality form's slack columns are mostly 0).
const std::vector<core::BoxLimit>& EqualityGridLimits(EqualityGridScreen screen);

// The rows of EqualityGridLimits that N and M alone hold, one pair for both screens (their
// tables differ in N0 only): what the grids' colouring checks.
const std::vector<core::BoxLimit>& EqualityGridCountLimits();

// Every box the limits name, indexed by box number: the grid, then N0, N and M.
std::vector<std::string> EqualityGridCells(const EqualityGridInput& input);

// The first box of `input` that breaks EqualityGridLimits(screen); nullopt when all hold.
std::optional<core::BoxFault> CheckEqualityGridLimits(const EqualityGridInput& input,
                                                      EqualityGridScreen screen);

// The problem as the solvers take it; only for an input whose limits hold.
EqualityGridProblem MakeEqualityGridProblem(const EqualityGridInput& input);

EqualityProblem ToEqualityProblem(const EqualityGridProblem& problem);

}  // namespace ip
