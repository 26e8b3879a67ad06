#include "transport/sitesel_method.h"

#include <cmath>
#include <utility>

#include "core/box_limits.h"
#include "core/number_text.h"

namespace transport {

namespace {

// The rows of GravityLimits and CostLimits, in order.
enum GravityRow { kNodesRow, kXRow, kYRow, kFlowRow, kRateRow };
enum CostRow { kCandidatesRow, kCostNodesRow, kFlowsRow, kUnitRow, kPriceRow };

// Every box GravityLimits names, indexed by box number: the grid as stored, N from record 1.
std::vector<std::string> GravityCells(const GravityInput& input) {
  return core::BoxCells(input.cells, {{kGravityCountBox, input.count}});
}

// A node's column of the grid: x, y, flow or rate for node 1..N, four boxes apart, each typed.
core::BoxLimit NodeColumn(int column, const char* name, double lo) {
  return {.box = column, .name = name, .lo = lo, .runCountBox = kGravityCountBox, .rowStride = 4};
}

double Weight(const GravityNode& node) { return node.flow * node.rate; }

std::vector<double> DistancesFrom(const std::vector<GravityNode>& nodes, double x, double y) {
  std::vector<double> d;
  d.reserve(nodes.size());
  for (const GravityNode& node : nodes) d.push_back(std::hypot(x - node.x, y - node.y));
  return d;
}

// X = sum(w x / d) / sum(w / d), Y likewise; nodes without weight add nothing.
GravityStep Centre(const std::vector<GravityNode>& nodes, const std::vector<double>& d, int k) {
  double sx = 0, sy = 0, sw = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const double w = Weight(nodes[i]);
    if (w == 0) continue;
    sx += w * nodes[i].x / d[i];
    sy += w * nodes[i].y / d[i];
    sw += w / d[i];
  }
  GravityStep step;
  step.k = k;
  step.x = sx / sw;
  step.y = sy / sw;
  step.distances = DistancesFrom(nodes, step.x, step.y);
  for (size_t i = 0; i < nodes.size(); ++i) {
    step.cost += nodes[i].flow * step.distances[i] * nodes[i].rate;
  }
  return step;
}

}  // namespace

const std::vector<core::BoxLimit>& GravityLimits() {
  // Every box of the N rows is typed (a node without weight has flow or rate 0); flows and
  // rates are not negative.
  static const std::vector<core::BoxLimit> limits = {
      {.box = kGravityCountBox,
       .name = "结点个数",
       .holds = core::BoxHolds::kWhole,
       .lo = 1,
       .hi = kGravityMaxNodes},
      NodeColumn(1, "第{k}个结点的横坐标", -core::kBoxMagnitude),
      NodeColumn(2, "第{k}个结点的纵坐标", -core::kBoxMagnitude),
      NodeColumn(3, "第{k}个结点的流通量", 0),
      NodeColumn(4, "第{k}个结点的费率", 0),
  };
  return limits;
}

std::optional<GravityFault> CheckGravityLimits(const GravityInput& input) {
  const std::vector<std::string> cells = GravityCells(input);
  if (std::optional<core::BoxFault> box = core::CheckBoxes(GravityLimits(), cells)) {
    return GravityFault{std::move(box)};
  }
  // The one check of the whole problem: some node must carry weight.
  const std::vector<core::BoxLimit>& rows = GravityLimits();
  double total = 0;
  const int n = static_cast<int>(core::BoxValue(rows[kNodesRow], cells));
  for (int i = 1; i <= n; ++i) {
    total += core::BoxValue(rows[kFlowRow], cells, i) * core::BoxValue(rows[kRateRow], cells, i);
  }
  if (!(total > 0)) return GravityFault{};
  return std::nullopt;
}

std::variant<GravityFault, GravityStep> StartGravity(const GravityInput& input,
                                                     GravityState& state) {
  if (std::optional<GravityFault> fault = CheckGravityLimits(input)) return *fault;
  const std::vector<core::BoxLimit>& rows = GravityLimits();
  const std::vector<std::string> cells = GravityCells(input);
  const int n = static_cast<int>(core::BoxValue(rows[kNodesRow], cells));
  state = GravityState{};
  for (int i = 1; i <= n; ++i) {
    GravityNode node;
    node.x = core::BoxValue(rows[kXRow], cells, i);
    node.y = core::BoxValue(rows[kYRow], cells, i);
    node.flow = core::BoxValue(rows[kFlowRow], cells, i);
    node.rate = core::BoxValue(rows[kRateRow], cells, i);
    state.nodes.push_back(node);
  }
  GravityStep first = Centre(state.nodes, std::vector<double>(n, 1.0), 1);
  state.k = 1;
  state.distances = first.distances;
  return first;
}

std::optional<GravityStep> RefineGravity(GravityState& state) {
  if (state.ended || state.nodes.empty()) return std::nullopt;
  ++state.k;
  // A weighted node at the centre would be divided by 0: the centre cannot move off it, so
  // it is the optimum. A distance so small that the weights overflow counts the same.
  std::optional<size_t> atCentre;
  for (size_t i = 0; i < state.nodes.size(); ++i) {
    if (Weight(state.nodes[i]) == 0) continue;
    const double share = Weight(state.nodes[i]) / state.distances[i];
    if (state.distances[i] == 0 || !std::isfinite(share)) {
      if (!atCentre || state.distances[i] < state.distances[*atCentre]) atCentre = i;
    }
  }
  GravityStep step;
  if (!atCentre) {
    step = Centre(state.nodes, state.distances, state.k);
    if (!std::isfinite(step.x) || !std::isfinite(step.y)) {
      size_t nearest = 0;
      for (size_t i = 1; i < state.distances.size(); ++i) {
        if (state.distances[i] < state.distances[nearest]) nearest = i;
      }
      atCentre = nearest;
    }
  }
  if (atCentre) {
    const GravityNode& node = state.nodes[*atCentre];
    step = GravityStep{};
    step.k = state.k;
    step.x = node.x;
    step.y = node.y;
    step.distances = DistancesFrom(state.nodes, node.x, node.y);
    for (size_t i = 0; i < state.nodes.size(); ++i) {
      step.cost += state.nodes[i].flow * step.distances[i] * state.nodes[i].rate;
    }
    step.nodeAtCentre = static_cast<int>(*atCentre) + 1;
    state.ended = true;
  }
  state.distances = step.distances;
  return step;
}

const std::vector<core::BoxLimit>& CostLimits(CostForm form) {
  using core::BoxHolds;
  // m candidates of n nodes each fit in the data the form stores (`room`): n is refused
  // where m x n would not, before any datum is read. Every flow, cost and pair of the m x n
  // in use must be typed.
  static const auto counts = [](int room, const char* roomSaid) {
    return std::vector<core::BoxLimit>{
        {.box = 1, .name = "候选地个数", .holds = BoxHolds::kWhole, .lo = 1, .hi = double(room)},
        {.box = 2,
         .name = "相关结点个数",
         .holds = BoxHolds::kWhole,
         .lo = 1,
         .hi = kCostMaxNodes,
         .hiShareBox = 1,
         .hiShare = room,
         .hiShareSaid = roomSaid},
        {.box = CostFlowBox(1), .name = "第{k}个结点的物流量", .runCountBox = 2},
    };
  };
  static const std::vector<core::BoxLimit> first = [&] {
    std::vector<core::BoxLimit> rows = counts(kCostFirstFormCells, "运输费用表最多 {n} 个数");
    rows.push_back({.box = CostUnitBox(1, 1, 1),
                    .name = "第{k}个运输费用",
                    .runCountBox = 1,
                    .runTimesBox = 2});
    return rows;
  }();
  static const std::vector<core::BoxLimit> second = [&] {
    std::vector<core::BoxLimit> rows =
        counts(kCostSecondFormPairs, "本形式最多存 {n} 对距离和单价");
    rows.push_back({.box = CostDistanceBox(1),
                    .name = "第{k}个距离",
                    .runCountBox = 1,
                    .runTimesBox = 2,
                    .rowStride = 2});
    rows.push_back({.box = CostPriceBox(1),
                    .name = "第{k}个单价",
                    .runCountBox = 1,
                    .runTimesBox = 2,
                    .rowStride = 2});
    return rows;
  }();
  return form == CostForm::kFirst ? first : second;
}

CostResult SolveCostComparison(const CostInput& input, CostForm form) {
  CostResult r;
  r.input = input;
  r.form = form;
  r.fault = core::CheckBoxes(CostLimits(form), input.cells);
  if (r.fault) return r;
  const std::vector<core::BoxLimit>& rows = CostLimits(form);
  const auto& cells = input.cells;
  r.m = static_cast<int>(core::BoxValue(rows[kCandidatesRow], cells));
  r.n = static_cast<int>(core::BoxValue(rows[kCostNodesRow], cells));
  for (int i = 1; i <= r.m; ++i) {
    // Each product at the digits a report prints and each partial sum at its terms' digits
    // (costs may be negative: SteppedValue drops the noise cancellation leaves), as the typed
    // decimals make them: totals equal in decimal (0.1 + 0.2 and 0.3) tie, the first chosen.
    double total = 0;
    for (int j = 1; j <= r.n; ++j) {
      const double flow = core::BoxValue(rows[kFlowsRow], cells, j);
      // Both grids run candidate after candidate, n data each: datum p = n(i-1) + j.
      const int p = CostPair(r.n, i, j);
      double unit = core::BoxValue(rows[kUnitRow], cells, p);
      if (form == CostForm::kSecond) unit *= core::BoxValue(rows[kPriceRow], cells, p);
      total = core::SteppedValue(total, core::PrintedValue(unit * flow), 1);
    }
    r.totals.push_back(total);
    if (r.chosen == 0 || total < r.totals[r.chosen - 1]) r.chosen = i;
  }
  return r;
}

}  // namespace transport
