#include "routes/tourplan_method.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_box.h"
#include "core/number_text.h"
#include "routes/route_perms.h"
#include "routes/tourplan_near_best.h"

namespace routes {

namespace {

constexpr int kCountClamp = 1000;

// A cell as the student reads it in the grid: the distance from station r to station c.
std::string LegName(int row, int column) {
  return "第" + std::to_string(row) + "站到第" + std::to_string(column) + "站的距离";
}

bool CellInUse(bool equalDirections, int row, int column) {
  return equalDirections ? column < row : column != row;
}

bool EqualDirections(const TourInput& input) { return EqualDirectionsFlag(input.flag); }

// No route costs less than m + 1 legs of the least distance between two stations.
double LowestRouteCost(const std::vector<std::vector<double>>& d, int m) {
  double least = std::numeric_limits<double>::infinity();
  for (size_t r = 1; r < d.size(); ++r) {
    for (size_t c = 1; c < d.size(); ++c) {
      if (c != r) least = std::min(least, d[r][c]);
    }
  }
  return (m + 1) * least;
}

}  // namespace

bool EqualDirectionsFlag(const std::string& flag) {
  return core::BoxNumber(flag, core::BlankBox::kZero).value_or(1) == 0;
}

int TourMinStations(TourKind kind) { return kind == TourKind::kClosed ? 4 : 5; }
int TourMaxStations(TourKind kind) { return kind == TourKind::kClosed ? 11 : 12; }

long long RoundHalfEven(double value) {
  // nearbyint rounds in the current mode, which is to nearest, halves to even.
  return static_cast<long long>(std::nearbyint(value));
}

std::optional<int> TourStationCount(const std::string& text) {
  const std::optional<double> value = core::BoxNumber(text, core::BlankBox::kZero);
  if (!value) return std::nullopt;
  if (*value > kCountClamp) return kCountClamp;
  if (*value < -kCountClamp) return -kCountClamp;
  return static_cast<int>(RoundHalfEven(*value));
}

std::vector<int> TourItems(TourKind kind, int n) {
  const int last = kind == TourKind::kClosed ? n : n - 1;
  std::vector<int> items{0};
  for (int s = 2; s <= last; ++s) items.push_back(s);
  return items;
}

int TourEnd(TourKind kind, int n) { return kind == TourKind::kClosed ? 1 : n; }

const std::vector<core::BoxLimit>& TourColourLimits() {
  // N counts rows of the grid, which has 23; a count the solvers do not take (below 4 or 5,
  // above 11 or 12) is said in the report ("站点太少", "站点太多").
  static const std::vector<core::BoxLimit> limits = {
      {.box = kTourCountBox,
       .name = "站点个数",
       .holds = core::BoxHolds::kWhole,
       .lo = 0,
       .hi = kGridRows,
       .blank = core::BlankBox::kZero,
       .width = core::WholeWidth::k32},
  };
  return limits;
}

const std::vector<core::BoxLimit>& TourHeaderLimits() {
  static const std::vector<core::BoxLimit> limits = {
      TourColourLimits().front(),
      {.box = kTourFlagBox, .name = "距离标志", .blank = core::BlankBox::kZero},
      {.box = kTourToleranceBox, .name = "允许误差", .blank = core::BlankBox::kZero},
  };
  return limits;
}

std::vector<core::BoxLimit> TourLimits(TourKind kind, const std::string& count,
                                       const std::string& flag) {
  std::vector<core::BoxLimit> limits = TourHeaderLimits();
  const std::optional<int> n = TourStationCount(count);
  if (!n || !core::BoxNumber(flag, core::BlankBox::kZero)) return limits;
  if (*n < TourMinStations(kind) || *n > TourMaxStations(kind)) return limits;
  // One row a cell, in the order the rows of the grid are read: which cells are checked
  // depends on N and the flag as typed.
  const bool equal = EqualDirectionsFlag(flag);
  for (int r = 1; r <= *n; ++r) {
    for (int c = 1; c <= *n; ++c) {
      const bool inUse = CellInUse(equal, r, c);
      if (!inUse && c != r) continue;  // mirrored from below the diagonal
      limits.push_back({.box = GridBox(r, c),
                        .name = LegName(r, c),
                        .lo = -kMaxDistance,
                        .hi = kMaxDistance,
                        .blank = inUse ? core::BlankBox::kRefused : core::BlankBox::kZero});
    }
  }
  return limits;
}

std::vector<std::string> TourCells(const TourInput& input) {
  return core::BoxCells(input.cells, {{kTourCountBox, input.count},
                                      {kTourFlagBox, input.flag},
                                      {kTourToleranceBox, input.tolerance}});
}

std::optional<core::BoxFault> CheckLimits(const TourInput& input, TourKind kind) {
  return core::CheckBoxes(TourLimits(kind, input.count, input.flag), TourCells(input));
}

TourResult SolveTourTable(TourKind kind, std::vector<std::vector<double>> dist, double tolerance) {
  TourResult result;
  result.kind = kind;
  result.n = static_cast<int>(dist.size()) - 1;
  result.dist = std::move(dist);
  result.outcome = TourOutcome::kSolved;
  const auto& d = result.dist;
  const int end = TourEnd(kind, result.n);
  std::vector<int> items = TourItems(kind, result.n);
  const int m = static_cast<int>(items.size()) - 1;

  // One pass prices every route in enumeration order and keeps only the best and the
  // routes that may be similar; the similar routes' stations are found again from their
  // numbers.
  TourNearBest tally(tolerance, LowestRouteCost(d, m), kSimilarRouteCap);
  long long count = 0;
  const FlatDistances flat(d);
  auto price = [&](const std::vector<int>& a) { tally.Offer(count++, RouteCost(flat, a, m, end)); };
  DoPerms(items, m, price);
  result.routeCount = count;
  const std::vector<int> best = PermutationAt(items, tally.bestIndex());
  result.best = TourRoute{std::vector<int>(best.begin() + 1, best.end()), tally.bestCost(),
                          tally.bestRounded()};
  for (const TourNearBest::Similar& s : tally.Listed()) {
    const std::vector<int> a = PermutationAt(items, s.index);
    result.similar.push_back(
        TourRoute{std::vector<int>(a.begin() + 1, a.end()), RouteCost(d, a, m, end), s.rounded});
  }
  result.similarNotListed = tally.NotListed();
  return result;
}

TourResult SolveTour(const TourInput& input, TourKind kind) {
  TourResult result;
  result.kind = kind;
  const std::vector<core::BoxLimit> limits = TourLimits(kind, input.count, input.flag);
  const std::vector<std::string> cells = TourCells(input);
  if (auto fault = core::CheckBoxes(limits, cells)) {
    result.fault = std::move(fault);
    return result;
  }
  result.n = *TourStationCount(input.count);
  if (result.n < TourMinStations(kind)) {
    result.outcome = TourOutcome::kTooFew;
    return result;
  }
  if (result.n > TourMaxStations(kind)) {
    result.outcome = TourOutcome::kTooMany;
    return result;
  }
  const int n = result.n;
  const bool equal = EqualDirections(input);
  // The rows after the header are the cells of the N x N block that the limits checked.
  std::vector<std::vector<double>> dist(n + 1, std::vector<double>(n + 1, 0.0));
  for (size_t k = TourHeaderLimits().size(); k < limits.size(); ++k) {
    const int box = limits[k].box;
    dist[(box - 1) / kGridColumns + 1][(box - 1) % kGridColumns + 1] =
        core::BoxValue(limits[k], cells);
  }
  if (equal) {
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c < r; ++c) dist[c][r] = dist[r][c];
    }
  }
  const double tolerance = core::BoxValue(TourHeaderLimits()[2], cells);
  TourResult solved = SolveTourTable(kind, std::move(dist), tolerance);
  solved.equalDirections = equal;
  return solved;
}

}  // namespace routes
