#include "transport/sitesel_method.h"

#include <cmath>
#include <limits>

#include "core/number_box.h"
#include "core/number_text.h"

namespace transport {

namespace {

// A box read as a number within +-1E15, a blank box as 0.
std::optional<double> BoxValue(const std::vector<std::string>& cells, int box) {
  const std::optional<double> v = core::BoxNumber(core::BoxText(cells, box), core::BlankBox::kZero);
  if (!v || std::fabs(*v) > kGravityMaxValue) return std::nullopt;
  return v;
}

// A count in a box: ParseNumber rounded half to even, within lo..hi; letters refused.
std::optional<int> BoxCount(const std::string& text, int lo, int hi) {
  if (!core::BoxNumber(text, core::BlankBox::kZero)) return std::nullopt;
  const std::optional<int32_t> whole =
      core::WholeNumber(core::ParseNumber(text), core::WholeWidth::k16);
  if (!whole || *whole < lo || *whole > hi) return std::nullopt;
  return *whole;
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

std::optional<GravityLimitFault> CheckGravityLimits(const GravityInput& input) {
  const std::optional<int> n = BoxCount(input.count, 1, kGravityMaxNodes);
  if (!n) return GravityLimitFault{GravityFault::kNodes, 0, kGravityCountBox, input.count};
  double total = 0;
  for (int i = 1; i <= *n; ++i) {
    for (int column = 1; column <= 4; ++column) {
      const int box = GravityBox(i, column);
      const std::optional<double> v = BoxValue(input.cells, box);
      if (!v)
        return GravityLimitFault{GravityFault::kValue, i, box, core::BoxText(input.cells, box)};
      if (column >= 3 && *v < 0) {
        return GravityLimitFault{GravityFault::kNegative, i, box, core::BoxText(input.cells, box)};
      }
    }
    total += *BoxValue(input.cells, GravityBox(i, 3)) * *BoxValue(input.cells, GravityBox(i, 4));
  }
  if (!(total > 0)) return GravityLimitFault{GravityFault::kZeroWeight, 0, 0, {}};
  return std::nullopt;
}

std::variant<GravityLimitFault, GravityStep> StartGravity(const GravityInput& input,
                                                          GravityState& state) {
  if (const auto fault = CheckGravityLimits(input)) return *fault;
  const int n = *BoxCount(input.count, 1, kGravityMaxNodes);
  state = GravityState{};
  for (int i = 1; i <= n; ++i) {
    GravityNode node;
    node.x = *BoxValue(input.cells, GravityBox(i, 1));
    node.y = *BoxValue(input.cells, GravityBox(i, 2));
    node.flow = *BoxValue(input.cells, GravityBox(i, 3));
    node.rate = *BoxValue(input.cells, GravityBox(i, 4));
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

std::optional<CostLimitFault> CheckCostLimits(const CostInput& input, CostForm form) {
  const std::string& mText = core::BoxText(input.cells, 1);
  const std::string& nText = core::BoxText(input.cells, 2);
  const std::optional<int> m = BoxCount(mText, 1, std::numeric_limits<int16_t>::max());
  if (!m) return CostLimitFault{CostFault::kCandidates, 0, 0, 1, mText};
  const std::optional<int> n = BoxCount(nText, 1, kCostMaxNodes);
  if (!n) return CostLimitFault{CostFault::kNodes, 0, 0, 2, nText};
  const int room = form == CostForm::kFirst ? kCostFirstFormCells : kCostSecondFormPairs;
  if (static_cast<long>(*m) * *n > room) {
    return CostLimitFault{CostFault::kTooMany, *m, *n, 1, mText, room};
  }
  for (int j = 1; j <= *n; ++j) {
    if (!BoxValue(input.cells, CostFlowBox(j))) {
      return CostLimitFault{CostFault::kFlow, 0, j, CostFlowBox(j),
                            core::BoxText(input.cells, CostFlowBox(j))};
    }
  }
  for (int i = 1; i <= *m; ++i) {
    for (int j = 1; j <= *n; ++j) {
      if (form == CostForm::kFirst) {
        const int box = CostUnitBox(*n, i, j);
        if (!BoxValue(input.cells, box)) {
          return CostLimitFault{CostFault::kUnitCost, i, j, box, core::BoxText(input.cells, box)};
        }
        continue;
      }
      const int p = CostPair(*n, i, j);
      for (const int box : {CostDistanceBox(p), CostPriceBox(p)}) {
        const std::string& text = core::BoxText(input.cells, box);
        const std::optional<double> v = core::BoxNumber(text, core::BlankBox::kRefused);
        if (!v || std::fabs(*v) > kGravityMaxValue) {
          return CostLimitFault{CostFault::kPair, i, j, box, text};
        }
      }
    }
  }
  return std::nullopt;
}

CostResult SolveCostComparison(const CostInput& input, CostForm form) {
  CostResult r;
  r.input = input;
  r.form = form;
  r.fault = CheckCostLimits(input, form);
  if (r.fault) return r;
  r.m = *BoxCount(core::BoxText(input.cells, 1), 1, std::numeric_limits<int16_t>::max());
  r.n = *BoxCount(core::BoxText(input.cells, 2), 1, kCostMaxNodes);
  for (int i = 1; i <= r.m; ++i) {
    double total = 0;
    for (int j = 1; j <= r.n; ++j) {
      const double flow = *BoxValue(input.cells, CostFlowBox(j));
      double unit = 0;
      if (form == CostForm::kFirst) {
        unit = *BoxValue(input.cells, CostUnitBox(r.n, i, j));
      } else {
        const int p = CostPair(r.n, i, j);
        unit = *BoxValue(input.cells, CostDistanceBox(p)) * *BoxValue(input.cells, CostPriceBox(p));
      }
      total += unit * flow;
    }
    r.totals.push_back(total);
    if (r.chosen == 0 || total < r.totals[r.chosen - 1]) r.chosen = i;
  }
  return r;
}

}  // namespace transport
