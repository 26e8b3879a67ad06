// TOURPLAN0's current method: read the LX texts into a distance table, enumerate every order
// of the movable stations with DoPerms and price each route as it is generated; TourNearBest
// keeps the best and the few routes that may still be similar (tourplan_near_best.h), not a
// cost for each route, and the similar routes' stations are recovered from their numbers by
// PermutationAt. Conventions in tourplan_types.h.
#pragma once

#include <optional>
#include <vector>

#include "routes/tourplan_types.h"

namespace routes {

// The accepted station counts: 4..11 closed, 5..12 open.
int TourMinStations(TourKind kind);
int TourMaxStations(TourKind kind);

// N as the screen reads it: the number in Text1 rounded to the nearest whole number (halves
// to even), blank 0; empty when Text1 holds something other than a number. Far beyond the
// range it is clamped to +-1000 (still out of range).
std::optional<int> TourStationCount(const std::string& text);

// The distance flag read by its value: 0 (also " 0", "00" or blank) means equal directions,
// so only the lower triangle is typed; any other number means the directions differ.
bool EqualDirectionsFlag(const std::string& flag);

// The boxes above the grid: N as TourColourLimits reads it, then the distance flag and the
// tolerance, each a number (blank 0).
const std::vector<core::BoxLimit>& TourHeaderLimits();

// The station count as "文本框标色" and the solve buttons read it: a whole number 0..23
// (halves to even, blank 0), at most the grid's rows; 0 colours nothing, and a count the
// kind's solver does not take is said in its report.
const std::vector<core::BoxLimit>& TourColourLimits();

// The limits of a problem of `kind` with this N and flag, as typed: the header rows; then,
// once they hold and N lies within the kind's range, each cell of the N x N block in rows:
// a cell the routes use (below the diagonal with equal directions, off the diagonal
// otherwise) a number of at most kMaxDistance in magnitude, a diagonal cell, which no route
// uses, such a number or nothing. An N outside the range is the report's to say.
std::vector<core::BoxLimit> TourLimits(TourKind kind, const std::string& count,
                                       const std::string& flag);

// Every box the limits name, indexed by box number: the grid and the header boxes.
std::vector<std::string> TourCells(const TourInput& input);

// The first box of `input` that breaks TourLimits; nullopt when all hold.
std::optional<core::BoxFault> CheckLimits(const TourInput& input, TourKind kind);

// Reads, checks and solves one screen's problem.
TourResult SolveTour(const TourInput& input, TourKind kind);

// The method on a table: dist is (n+1) x (n+1), 1-based, finite, n inside the kind's range.
TourResult SolveTourTable(TourKind kind, std::vector<std::vector<double>> dist, double tolerance);

// The cost of the route 1 -> a[1] .. a[m] -> end, summed as the closing leg, the first leg,
// then the legs in visiting order. dist[r][c] reads the distance from r to c: the table as a
// vector of rows, or a FlatDistances.
template <class Distances>
double RouteCost(const Distances& dist, const std::vector<int>& a, int m, int end) {
  double cost = dist[a[m]][end] + dist[1][a[1]];
  for (int k = 1; k < m; ++k) cost += dist[a[k]][a[k + 1]];
  return cost;
}

// The distance table in one block, row after row: a leg is one load, not two, in the loop
// that prices every route.
class FlatDistances {
 public:
  explicit FlatDistances(const std::vector<std::vector<double>>& dist) : stride_(dist.size()) {
    for (const auto& row : dist) cells_.insert(cells_.end(), row.begin(), row.end());
  }
  const double* operator[](int row) const { return cells_.data() + row * stride_; }

 private:
  size_t stride_;
  std::vector<double> cells_;
};

// The movable stations of a route in the order DoPerms starts from: 0 (placeholder), 2..N
// closed, 2..N-1 open; and the station the route ends at.
std::vector<int> TourItems(TourKind kind, int n);
int TourEnd(TourKind kind, int n);

// Nearest whole number, halves to the even neighbour (10.5 -> 10, 11.5 -> 12).
long long RoundHalfEven(double value);

}  // namespace routes
