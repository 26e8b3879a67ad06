#include "transport/vehsched_method.h"

#include <array>
#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"
#include "transport/savings_route.h"

namespace transport {

namespace {

constexpr float kSavingLeft = 0.001f;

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

using Matrix = SavingsMatrix;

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
      d[i][j] =
          static_cast<float>(*core::BoxNumber(core::BoxText(input.cells, VehDistanceBox(i, j))));
    }
  }
  MirrorDistances(d, n);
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

  Matrix s = Savings(d, n);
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
        const Neighbour atLeft = BestNeighbour(s, q, cap, load, lists.left[1], lists, routed);
        const Neighbour atRight = BestNeighbour(s, q, cap, load, lists.right[1], lists, routed);
        if (!atLeft.found && !atRight.found) continue;
        const bool toLeft = atLeft.found && (!atRight.found || atLeft.saving > atRight.saving);
        const int k = toLeft ? atLeft.node : atRight.node;
        RouteLists::PushOutward(toLeft ? lists.left : lists.right, k);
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
