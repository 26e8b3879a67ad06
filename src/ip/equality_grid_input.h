// The equality grid's problem as Form4 and Form5 read it from the open slot file (Form3's
// Zghs file or Form6's Zs file): record 1 = (N, M, title, N0, print flag), records 2..81 =
// boxes 1..400, five a record. Objective coefficient of column j in box j; row i, item k
// (k = 1..N+1, the last the right-hand side) in box 20i+k.
#pragma once

#include <optional>
#include <utility>
#include <vector>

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

// The first limit the input breaks, in the order the report names them: N0 below 1 (the
// entry screen's own check), N, M, N0 above N, N0 above 14 (Form5), a number beyond range.
EqualityGridLimitCheck CheckEqualityGridLimits(const EqualityGridInput& input,
                                               EqualityGridScreen screen);

// The problem as the solvers take it; only for an input whose limits hold.
EqualityGridProblem MakeEqualityGridProblem(const EqualityGridInput& input);

EqualityProblem ToEqualityProblem(const EqualityGridProblem& problem);

}  // namespace ip
