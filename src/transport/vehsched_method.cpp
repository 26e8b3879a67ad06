#include "transport/vehsched_method.h"

#include <array>
#include <cmath>

#include "transport/savings_route.h"

namespace transport {

namespace {

constexpr float kSavingLeft = 0.001f;

// The rows of VehLimits, in order.
enum VehRow { kNodesRow, kDistanceRow, kDemandRow, kCapacityRow };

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

const std::vector<core::BoxLimit>& VehLimits() {
  using core::BlankBox;
  // Distances must be typed, none below 0. Demands and capacity are filled only for routes
  // of several vehicles: left blank they are 0, and one vehicle takes every customer. All are
  // held in single precision, as the savings are computed.
  static const std::vector<core::BoxLimit> limits = {
      {.box = kVehCountBox,
       .name = "结点个数",
       .holds = core::BoxHolds::kWhole,
       .lo = kVehMinNodes,
       .hi = kVehMaxNodes},
      {.box = VehDistanceBox(1, 0),
       .name = "第{r}行第{c}列的距离",
       .lo = 0,
       .single = true,
       .runCountBox = kVehCountBox,
       .runCountLess = 1,
       .rowStride = 20,
       .lowerTriangle = true},
      {.box = VehDemandBox(1),
       .name = "用户{k}的货运量",
       .lo = 0,
       .blank = BlankBox::kZero,
       .single = true,
       .runCountBox = kVehCountBox,
       .runCountLess = 1},
      {.box = kVehCapacityBox,
       .name = "车载重量",
       .lo = 0,
       .blank = BlankBox::kZero,
       .single = true},
  };
  return limits;
}

std::vector<std::string> VehCells(const VehInput& input) {
  return core::BoxCells(input.cells, {{kVehCountBox, input.count}});
}

std::optional<core::BoxFault> CheckVehLimits(const VehInput& input) {
  return core::CheckBoxes(VehLimits(), VehCells(input));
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
  const std::vector<core::BoxLimit>& rows = VehLimits();
  const std::vector<std::string> cells = VehCells(input);
  const int n = static_cast<int>(core::BoxValue(rows[kNodesRow], cells));
  r.n = n;

  // Distances below the diagonal as typed (customer i's to node j in column j + 1), then
  // every positive one mirrored.
  Matrix d(n, std::vector<float>(n, 0.0f));
  for (int i = 1; i < n; ++i) {
    for (int j = 0; j < i; ++j) {
      d[i][j] = static_cast<float>(core::BoxValue(rows[kDistanceRow], cells, i, j + 1));
    }
  }
  MirrorDistances(d, n);
  r.distance = d;
  r.demand.assign(n, 0.0f);
  for (int k = 1; k < n; ++k) {
    r.demand[k] = static_cast<float>(core::BoxValue(rows[kDemandRow], cells, k));
  }
  r.capacity = static_cast<float>(core::BoxValue(rows[kCapacityRow], cells));
  const std::vector<float>& q = r.demand;
  const float cap = r.capacity;

  Matrix s = Savings(d, n);
  r.savings = s;

  std::vector<bool> routed(n, false);
  auto finish = [&](VehRoute route) {
    route.number = static_cast<int>(r.routes.size()) + 1;
    route.mileage = VehMileage(d, route.stops);
    double load = 0;
    for (const int v : route.stops) {
      load = LoadWith(load, q[v]);
      routed[v] = true;
      for (int j = 1; j < n; ++j) s[j][v] = s[v][j] = 0;
    }
    route.load = static_cast<float>(load);
    r.routes.push_back(route);
  };

  for (;;) {
    const auto seed = FindSeed(s, q, cap, n);
    if (!seed) break;
    const auto [a, b] = *seed;
    RouteLists lists;
    lists.left[1] = a;
    lists.right[1] = b;
    double load = LoadWith(LoadWith(0, q[a]), q[b]);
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
        load = LoadWith(load, q[k]);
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
    if (Fits(LoadWith(0, q[k]), cap)) {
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
