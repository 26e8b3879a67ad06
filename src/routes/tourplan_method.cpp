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

std::string GridBoxName(int row, int column) {
  return "Text2(" + std::to_string(GridBox(row, column)) + ")";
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

std::optional<TourLimitFault> CheckLimits(const TourInput& input, TourKind kind) {
  const std::optional<int> n = TourStationCount(input.count);
  if (!n) return TourLimitFault{TourFault::kCount, 0, 0, "Text1", input.count};
  if (!core::BoxNumber(input.flag, core::BlankBox::kZero)) {
    return TourLimitFault{TourFault::kFlag, 0, 0, "Text3", input.flag};
  }
  if (!core::BoxNumber(input.tolerance, core::BlankBox::kZero)) {
    return TourLimitFault{TourFault::kTolerance, 0, 0, "Text6", input.tolerance};
  }
  if (*n < TourMinStations(kind) || *n > TourMaxStations(kind)) return std::nullopt;
  const bool equal = EqualDirections(input);
  for (int r = 1; r <= *n; ++r) {
    for (int c = 1; c <= *n; ++c) {
      const bool inUse = CellInUse(equal, r, c);
      if (!inUse && c != r) continue;  // mirrored from below the diagonal
      const std::string& text = core::BoxText(input.cells, GridBox(r, c));
      const std::optional<double> value = core::BoxNumber(text, core::BlankBox::kZero);
      TourLimitFault fault{TourFault::kCellText, r, c, GridBoxName(r, c), text};
      if (!value) return fault;
      if (inUse && core::IsBlankBox(text)) {
        fault.fault = TourFault::kCellEmpty;
        return fault;
      }
      if (std::fabs(*value) > kMaxDistance) {
        fault.fault = TourFault::kCellSize;
        return fault;
      }
    }
  }
  return std::nullopt;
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
  if (auto fault = CheckLimits(input, kind)) {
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
  std::vector<std::vector<double>> dist(n + 1, std::vector<double>(n + 1, 0.0));
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      dist[r][c] = core::BoxNumber(core::BoxText(input.cells, GridBox(r, c)), core::BlankBox::kZero)
                       .value_or(0);
    }
  }
  if (equal) {
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c < r; ++c) dist[c][r] = dist[r][c];
    }
  }
  const double tolerance = core::BoxNumber(input.tolerance, core::BlankBox::kZero).value_or(0);
  TourResult solved = SolveTourTable(kind, std::move(dist), tolerance);
  solved.equalDirections = equal;
  return solved;
}

}  // namespace routes
