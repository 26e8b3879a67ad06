/*
 * Works the savings method for routes out of node 0. MirrorDistances fills zero entries from their
 * transposes, and Savings gives s[i][j] = d(i,0) + d(j,0) - d(i,j). FindSeed picks the largest
 * positive saving whose two demands fit the capacity, and BestNeighbour extends one end of a route
 * held in RouteLists. Loads pass through core's printed-value rounding before each capacity test.
 * SingleSavingsRoute runs this with zero demands and zero capacity, growing one route from both
 * ends.
 */
#include "transport/savings_route.h"

#include <algorithm>
#include <limits>

#include "core/number_text.h"

namespace transport {

namespace {
constexpr float kBelowEverySaving = -std::numeric_limits<float>::infinity();
constexpr float kNoSeed = -9999.0f;  // the seed needs a saving above 0 anyway
}  // namespace

void MirrorDistances(SavingsMatrix& d, int n) {
  for (int i = 1; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // Only a zero entry is filled, and only from a positive transpose; row 0 is never changed.
      if (d[i][j] == 0 && d[j][i] > 0) d[i][j] = d[j][i];
    }
  }
}

SavingsMatrix Savings(const SavingsMatrix& d, int n) {
  SavingsMatrix s(n, std::vector<float>(n, 0.0f));
  for (int i = 1; i < n; ++i) {
    for (int j = 1; j < n; ++j) {
      if (i == j) continue;
      // Only the entry with the higher index first is read; d(1,0)=5, d(2,0)=7, d(2,1)=4 give
      // s[1][2] = s[2][1] = 8.
      const int h = std::max(i, j), l = std::min(i, j);
      s[i][j] = d[i][0] + d[j][0] - d[h][l];
    }
  }
  return s;
}

bool RouteLists::Holds(int k) const {
  for (int m = 1; m <= kRouteListLength; ++m) {
    if (left[m] == k || right[m] == k) return true;
  }
  return false;
}

void RouteLists::PushOutward(std::array<int, kRouteListLength + 1>& list, int k) {
  // Older stops shift one place outward and entry kRouteListLength drops off, so list[1] holds the
  // end the route grows from.
  for (int m = kRouteListLength - 1; m >= 1; --m) list[m + 1] = list[m];
  list[1] = k;
}

std::vector<int> RouteLists::Sequence() const {
  std::vector<int> stops;
  // Runs from the right end in toward the seed, then out along the left list to the left end; zero
  // entries are empty slots.
  for (int m = 1; m <= kRouteListLength; ++m) {
    if (right[m] > 0) stops.push_back(right[m]);
  }
  for (int m = kRouteListLength; m >= 1; --m) {
    if (left[m] > 0) stops.push_back(left[m]);
  }
  return stops;
}

double LoadWith(double load, float demand) {
  return core::PrintedValue(load + core::PrintedSingleValue(demand));
}

bool Fits(double load, float capacity) { return load <= core::PrintedSingleValue(capacity); }

std::optional<std::pair<int, int>> FindSeed(SavingsMatrix& s, const std::vector<float>& q,
                                            float capacity, int n) {
  for (;;) {
    float best = kNoSeed;
    std::optional<std::pair<int, int>> seed;
    bool restart = false;
    for (int i = 1; i < n && !restart; ++i) {
      for (int j = 1; j < n; ++j) {
        // Because of >=, an equal saving found later replaces the seed, so ties go to the last
        // pair scanned.
        if (!(s[i][j] >= best && s[i][j] > 0)) continue;
        if (!Fits(LoadWith(LoadWith(0, q[i]), q[j]), capacity)) {
          // A best candidate whose two demands exceed the capacity is zeroed in both directions,
          // and the scan starts over, dropping one pair per restart; a scan that finishes returns
          // its seed, or nullopt when no saving is above 0.
          s[i][j] = s[j][i] = 0;
          restart = true;
          break;
        }
        seed = std::make_pair(i, j);
        best = s[i][j];
      }
    }
    if (!restart) return seed;
  }
}

Neighbour BestNeighbour(const SavingsMatrix& s, const std::vector<float>& q, float capacity,
                        double load, int end, const RouteLists& lists,
                        const std::vector<bool>& routed) {
  Neighbour best;
  best.saving = kBelowEverySaving;
  for (int k = 1; k < static_cast<int>(q.size()); ++k) {
    if (routed[k] || lists.Holds(k)) continue;
    // Strict > keeps the first node of a tied saving, and starting at -infinity lets a zero or
    // negative saving be taken when it fits.
    if (s[end][k] > best.saving && Fits(LoadWith(load, q[k]), capacity)) {
      best.found = true;
      best.node = k;
      best.saving = s[end][k];
    }
  }
  return best;
}

std::vector<int> SingleSavingsRoute(const SavingsMatrix& savings, int n) {
  SavingsMatrix s = savings;
  const std::vector<float> noDemand(static_cast<size_t>(n), 0.0f);
  const std::vector<bool> routed(static_cast<size_t>(n), false);
  const auto seed = FindSeed(s, noDemand, 0.0f, n);
  // No positive saving gives an empty route.
  if (!seed) return {};
  RouteLists lists;
  lists.left[1] = seed->first;
  lists.right[1] = seed->second;
  // The seed places two stops and at most n-3 more follow, one for each remaining node besides
  // depot 0.
  for (int step = 0; step < n - 3; ++step) {
    const Neighbour l = BestNeighbour(s, noDemand, 0.0f, 0.0, lists.left[1], lists, routed);
    const Neighbour r = BestNeighbour(s, noDemand, 0.0f, 0.0, lists.right[1], lists, routed);
    if (!l.found && !r.found) break;  // every node is on the route
    // The left end grows only on a strictly larger saving; a tie goes to the right end.
    if (l.found && (!r.found || l.saving > r.saving)) {
      RouteLists::PushOutward(lists.left, l.node);
    } else {
      RouteLists::PushOutward(lists.right, r.node);
    }
  }
  return lists.Sequence();
}

}  // namespace transport
