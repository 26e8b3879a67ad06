// TOURPLAN0's old method: the fixed lists of route codes and the search over them.
// Conventions in tourplan_route_codes_types.h.
#pragma once

#include <optional>
#include <vector>

#include "routes/tourplan_route_codes_types.h"

namespace routes {

// The accepted node counts: 6..9 open (Form4), 5..8 closed (Form5).
int OldTourMinStations(TourKind kind);
int OldTourMaxStations(TourKind kind);

// The route codes of m = 4..7 intermediate stations (2..m+1) in the order they are met:
// Orders24 in groups of first digit 2, 4, 3, 5; Orders120 in groups of the first pair
// 23, 24, .., 65 (the group 32 with its third and fourth codes exchanged); the 720 and 5040
// codes by inserting the next digit into each code, from the last place to the first.
std::vector<int> OldRouteCodes(int m);

// The digits of a code, first to last.
std::vector<int> CodeDigits(int code);

// The first box that breaks a limit: N must be a number, and for N in range each of the
// N x N cells a number (blank 0) whose nearest whole number fits in 32 bits.
std::optional<OldTourLimitFault> CheckLimits(const OldTourInput& input, TourKind kind);

OldTourResult SolveOldTour(const OldTourInput& input, TourKind kind);

// The search on a checked table, (n+1) x (n+1), n in the kind's range.
OldTourResult SolveOldTourTable(TourKind kind, std::vector<std::vector<long long>> dist);

}  // namespace routes
