// The savings method's building blocks, shared by VEHSCHED0 (routes within a vehicle
// capacity) and the single closed route of the spreadsheet travel-route edition:
// the mirrored distance table, the savings S(i, j), the seed pair, the route's two lists
// and the best neighbour of a route end.
//
// Conventions: nodes 0..n-1, node 0 the depot; D(i, j) is typed below the diagonal (i > j);
// all values are single precision, but loads add up as the typed demands do (LoadWith).
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace transport {

using SavingsMatrix = std::vector<std::vector<float>>;

inline constexpr int kRouteListLength = 20;

// Fills the upper triangle of rows 1..n-1: D(i, j) = D(j, i) where D(i, j) is 0 and D(j, i)
// is above 0 (row 0 stays as it is; a distance entered as 0 stays 0).
void MirrorDistances(SavingsMatrix& d, int n);

// S(i, j) = D(i, 0) + D(j, 0) - D(h, l) with h = max(i, j), l = min(i, j), the entered
// distance; S(i, i) = 0; row and column 0 are 0.
SavingsMatrix Savings(const SavingsMatrix& d, int n);

// The route being built: the left and the right list, entry 1 the current end, the seed
// pair deepest; 0 marks an empty entry (customers are 1..n-1).
struct RouteLists {
  std::array<int, kRouteListLength + 1> left{}, right{};
  bool Holds(int k) const;
  static void PushOutward(std::array<int, kRouteListLength + 1>& list, int k);
  // From the right end through the seed pair to the left end.
  std::vector<int> Sequence() const;
};

// A route's load with one more customer, as the typed demands add up: each demand at the 7
// digits its single prints, the sum at the digits a report prints. The singles' own sum drifts
// (0.1 + 0.6 comes out above 0.7), and a load equal to the capacity in decimal must fit.
double LoadWith(double load, float demand);
// Whether a load (LoadWith) fits the capacity as typed.
bool Fits(double load, float capacity);

// The seed pair: the last pair in scan order (i, then j, over 1..n-1) with the largest
// positive saving whose demands q fit the capacity together; a pair that does not fit loses
// its saving (in s) and the scan starts again. Empty when no positive saving is left.
std::optional<std::pair<int, int>> FindSeed(SavingsMatrix& s, const std::vector<float>& q,
                                            float capacity, int n);

// The best node to join a route at `end`: not routed, on neither list, fitting the capacity
// with the load (LoadWith, Fits), with the largest saving (the first of equal savings). The
// search starts below every saving, so any such node is found; `found` is false only when
// there is none.
struct Neighbour {
  bool found = false;
  int node = 0;
  float saving = 0;
};
Neighbour BestNeighbour(const SavingsMatrix& s, const std::vector<float>& q, float capacity,
                        double load, int end, const RouteLists& lists,
                        const std::vector<bool>& routed);

// One closed route through every node 1..n-1 without capacity: the seed pair, then n-3
// steps that add the best neighbour of the left or the right end, whichever saves more (the
// right on a tie). Empty stops when no saving is above 0 (no seed pair).
std::vector<int> SingleSavingsRoute(const SavingsMatrix& s, int n);

}  // namespace transport
