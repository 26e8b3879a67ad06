#include "transport/vehsched_method.h"

#include <array>
#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace transport {

namespace {

constexpr float kNoSaving = -9999.0f;
constexpr float kSavingLeft = 0.001f;
constexpr int kListLength = 20;

std::optional<double> BoxValue(const std::string& text, core::BlankBox blank) {
  const std::optional<double> v = core::BoxNumber(text, blank);
  if (!v || std::fabs(*v) > kVehMaxValue) return std::nullopt;
  return v;
}

std::optional<int> NodeCount(const std::string& text) {
  if (!core::BoxNumber(text, core::BlankBox::kZero)) return std::nullopt;
  const auto whole = core::WholeNumber(core::ParseNumber(text), core::WholeWidth::k16);
  if (!whole || *whole < kVehMinNodes || *whole > kVehMaxNodes) return std::nullopt;
  return *whole;
}

using Matrix = std::vector<std::vector<float>>;

// The route being built: the left and the right list, entry 1 the current end, the seed
// pair deepest; 0 marks an empty entry (customers are 1..n-1).
struct RouteLists {
  std::array<int, kListLength + 1> left{}, right{};
  bool Holds(int k) const {
    for (int m = 1; m <= kListLength; ++m) {
      if (left[m] == k || right[m] == k) return true;
    }
    return false;
  }
  static void PushOutward(std::array<int, kListLength + 1>& list, int k) {
    for (int m = kListLength - 1; m >= 1; --m) list[m + 1] = list[m];
    list[1] = k;
  }
  // From the right end through the seed pair to the left end.
  std::vector<int> Sequence() const {
    std::vector<int> stops;
    for (int m = 1; m <= kListLength; ++m) {
      if (right[m] > 0) stops.push_back(right[m]);
    }
    for (int m = kListLength; m >= 1; --m) {
      if (left[m] > 0) stops.push_back(left[m]);
    }
    return stops;
  }
};

// The seed pair: the last pair in scan order with the largest positive saving whose demands
// fit together; a pair that does not fit loses its saving and the scan starts again.
std::optional<std::pair<int, int>> FindSeed(Matrix& s, const std::vector<float>& q, float cap,
                                            int n) {
  for (;;) {
    float best = kNoSaving;
    std::optional<std::pair<int, int>> seed;
    bool restart = false;
    for (int i = 1; i < n && !restart; ++i) {
      for (int j = 1; j < n; ++j) {
        if (!(s[i][j] >= best && s[i][j] > 0)) continue;
        if (q[i] + q[j] > cap) {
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

// The unrouted customer not on this route that fits the load and has the largest saving
// with `end` (the first of equal savings); 0 when none.
int BestNeighbour(const Matrix& s, const std::vector<float>& q, float cap, float load, int end,
                  const RouteLists& lists, const std::vector<bool>& routed, float& best) {
  best = kNoSaving;
  int pick = 0;
  for (int k = 1; k < static_cast<int>(q.size()); ++k) {
    if (routed[k] || lists.Holds(k)) continue;
    if (s[end][k] > best && q[k] + load <= cap) {
      best = s[end][k];
      pick = k;
    }
  }
  return pick;
}

bool SavingLeft(const Matrix& s, int n) {
  for (int i = 1; i < n; ++i) {
    for (int j = 1; j < n; ++j) {
      if (s[i][j] > kSavingLeft) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<VehLimitFault> CheckVehLimits(const VehInput& input) {
  const std::optional<int> n = NodeCount(input.count);
  if (!n) return VehLimitFault{VehFault::kNodes, 0, 0, 0, input.count};
  for (int i = 1; i < *n; ++i) {
    for (int j = 0; j < i; ++j) {
      const int box = VehDistanceBox(i, j);
      if (!BoxValue(core::BoxText(input.cells, box), core::BlankBox::kRefused)) {
        return VehLimitFault{VehFault::kDistance, i, j, box, core::BoxText(input.cells, box)};
      }
    }
  }
  for (int k = 1; k < *n; ++k) {
    const std::string& text = core::BoxText(input.cells, VehDemandBox(k));
    const auto v = BoxValue(text, core::BlankBox::kZero);
    if (!v || *v < 0) return VehLimitFault{VehFault::kDemand, k, 0, VehDemandBox(k), text};
  }
  const std::string& cap = core::BoxText(input.cells, kVehCapacityBox);
  const auto v = BoxValue(cap, core::BlankBox::kZero);
  if (!v || *v < 0) return VehLimitFault{VehFault::kCapacity, 0, 0, kVehCapacityBox, cap};
  return std::nullopt;
}

float VehMileage(const Matrix& d, const std::vector<int>& stops) {
  if (stops.empty()) return 0;
  float sum = d[stops.front()][0];
  for (size_t m = 1; m < stops.size(); ++m) sum += d[stops[m - 1]][stops[m]];
  sum += d[stops.back()][0];
  return sum;
}

VehResult SolveVehSchedule(const VehInput& input) {
  VehResult r;
  r.input = input;
  r.fault = CheckVehLimits(input);
  if (r.fault) return r;
  const int n = *NodeCount(input.count);
  r.n = n;

  // Distances below the diagonal as typed, then every positive one mirrored.
  Matrix d(n, std::vector<float>(n, 0.0f));
  for (int i = 1; i < n; ++i) {
    for (int j = 0; j < i; ++j) {
      d[i][j] = static_cast<float>(*core::BoxNumber(core::BoxText(input.cells, VehDistanceBox(i, j))));
    }
  }
  for (int i = 1; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (d[i][j] == 0 && d[j][i] > 0) d[i][j] = d[j][i];
    }
  }
  r.distance = d;
  r.demand.assign(n, 0.0f);
  for (int k = 1; k < n; ++k) {
    r.demand[k] = static_cast<float>(
        *core::BoxNumber(core::BoxText(input.cells, VehDemandBox(k)), core::BlankBox::kZero));
  }
  r.capacity = static_cast<float>(
      *core::BoxNumber(core::BoxText(input.cells, kVehCapacityBox), core::BlankBox::kZero));
  const std::vector<float>& q = r.demand;
  const float cap = r.capacity;

  // S(i, j) = D(i, 0) + D(j, 0) - D(h, l), the entered distance (h > l).
  Matrix s(n, std::vector<float>(n, 0.0f));
  for (int i = 1; i < n; ++i) {
    for (int j = 1; j < n; ++j) {
      if (i == j) continue;
      const int h = std::max(i, j), l = std::min(i, j);
      s[i][j] = d[i][0] + d[j][0] - d[h][l];
    }
  }
  r.savings = s;

  std::vector<bool> routed(n, false);
  auto finish = [&](VehRoute route) {
    route.number = static_cast<int>(r.routes.size()) + 1;
    route.mileage = VehMileage(d, route.stops);
    route.load = 0;
    for (const int v : route.stops) {
      route.load += q[v];
      routed[v] = true;
      for (int j = 1; j < n; ++j) s[j][v] = s[v][j] = 0;
    }
    r.routes.push_back(route);
  };

  for (;;) {
    const auto seed = FindSeed(s, q, cap, n);
    if (!seed) break;
    const auto [a, b] = *seed;
    RouteLists lists;
    lists.left[1] = a;
    lists.right[1] = b;
    float load = q[a] + q[b];
    // b has no saving left with anyone but a: the pair is a route of its own.
    float total = 0;
    for (int k = 1; k < n; ++k) total += s[k][b];
    if (std::fabs(total - s[a][b]) < kSavingLeft) {
      VehRoute route;
      route.stops = {a, b};
      route.lastPair = true;
      finish(route);
    } else {
      for (int step = 0; step < n - 3; ++step) {
        float bestL = kNoSaving, bestR = kNoSaving;
        const int kl = BestNeighbour(s, q, cap, load, lists.left[1], lists, routed, bestL);
        const int kr = BestNeighbour(s, q, cap, load, lists.right[1], lists, routed, bestR);
        if (kl == 0 && kr == 0) continue;
        const int k = bestL > bestR ? kl : kr;
        RouteLists::PushOutward(bestL > bestR ? lists.left : lists.right, k);
        load += q[k];
      }
      VehRoute route;
      route.stops = lists.Sequence();
      finish(route);
    }
    if (!SavingLeft(s, n)) break;
  }

  // Whoever no pair could take: alone when the demand fits, otherwise not loadable.
  for (int k = 1; k < n; ++k) {
    if (routed[k]) continue;
    if (q[k] <= cap) {
      VehRoute route;
      route.stops = {k};
      route.single = true;
      finish(route);
    } else {
      r.unloadable.push_back(k);
    }
  }
  return r;
}

}  // namespace transport
