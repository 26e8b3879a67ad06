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

// The node count's box: a whole number 0..11 (halves to even, blank 0), the largest table
// the 135 boxes hold; an N outside the kind's range is the report's.
const std::vector<core::BoxLimit>& OldTourCountLimits();

// The limits of a problem of `kind` with this N as typed: the count's row and, once it holds
// and N lies within the range, each of the N x N cells typed one after another, row by row:
// a number whose nearest whole number (halves to even) fits in 32 bits, typed but for a
// point's distance to itself (blank 0).
std::vector<core::BoxLimit> OldTourLimits(TourKind kind, const std::string& count);

// The first box of `input` that breaks OldTourLimits; nullopt when all hold.
std::optional<core::BoxFault> CheckLimits(const OldTourInput& input, TourKind kind);

OldTourResult SolveOldTour(const OldTourInput& input, TourKind kind);

// The search on a checked table, (n+1) x (n+1), n in the kind's range.
OldTourResult SolveOldTourTable(TourKind kind, std::vector<std::vector<long long>> dist);

}  // namespace routes
