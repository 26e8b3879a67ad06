// TOURPLAN0's choice of the best and the similar routes while the routes are priced
// (TourNearBest), against the plain way that keeps every route's cost and chooses after the
// last: on streams of costs that fall, rise, tie and round on halves, for tolerances below
// zero to beyond every cost, short and full lists, and bounds on the least cost both tight
// and loose; then SolveTourTable on whole tables against the same plain way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "routes/route_perms.h"
#include "routes/tourplan_method.h"
#include "routes/tourplan_near_best.h"

namespace routes {

namespace {

struct Choice {
  long long bestIndex = -1;
  long long bestRounded = 0;
  std::vector<long long> listed;  // route numbers
  std::vector<long long> listedRounded;
  long long notListed = 0;
};

// Every cost kept; the best is the last of least cost, the similar routes are taken in
// order once it is known.
Choice KeepEveryCost(const std::vector<double>& costs, double tolerance, int cap) {
  Choice c;
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < costs.size(); ++i) {
    if (costs[i] <= best) {
      best = costs[i];
      c.bestIndex = static_cast<long long>(i);
    }
  }
  c.bestRounded = RoundHalfEven(best);
  for (size_t i = 0; i < costs.size(); ++i) {
    const long long rounded = RoundHalfEven(costs[i]);
    if (static_cast<long long>(i) == c.bestIndex) continue;
    if (tolerance < static_cast<double>(std::llabs(rounded - c.bestRounded))) continue;
    if (static_cast<int>(c.listed.size()) < cap) {
      c.listed.push_back(static_cast<long long>(i));
      c.listedRounded.push_back(rounded);
    } else {
      ++c.notListed;
    }
  }
  return c;
}

Choice Streamed(const std::vector<double>& costs, double tolerance, double lowest, int cap) {
  TourNearBest tally(tolerance, lowest, cap);
  for (size_t i = 0; i < costs.size(); ++i) tally.Offer(static_cast<long long>(i), costs[i]);
  Choice c;
  c.bestIndex = tally.bestIndex();
  c.bestRounded = tally.bestRounded();
  EXPECT_EQ(tally.bestCost(), costs[static_cast<size_t>(c.bestIndex)]);
  for (const TourNearBest::Similar& s : tally.Listed()) {
    c.listed.push_back(s.index);
    c.listedRounded.push_back(s.rounded);
  }
  c.notListed = tally.NotListed();
  return c;
}

void ExpectSameChoice(const Choice& got, const Choice& want, const std::string& where) {
  EXPECT_EQ(got.bestIndex, want.bestIndex) << where;
  EXPECT_EQ(got.bestRounded, want.bestRounded) << where;
  EXPECT_EQ(got.listed, want.listed) << where;
  EXPECT_EQ(got.listedRounded, want.listedRounded) << where;
  EXPECT_EQ(got.notListed, want.notListed) << where;
}

struct CostStream {
  std::string name;
  std::function<double(int, std::mt19937&)> cost;  // the cost of route i
};

const std::vector<CostStream>& Streams() {
  static const std::vector<CostStream> streams = {
      {"random_whole_with_ties",
       [](int, std::mt19937& rng) { return std::uniform_int_distribution<int>(100, 160)(rng); }},
      {"random_halves",
       [](int, std::mt19937& rng) {
         return std::uniform_int_distribution<int>(200, 320)(rng) / 2.0;
       }},
      // Each route the new best: every earlier route leaves the tolerance in turn.
      {"falling", [](int i, std::mt19937&) { return 30000.0 - i; }},
      {"falling_in_steps_of_four", [](int i, std::mt19937&) { return 9000.0 - i / 4; }},
      {"rising", [](int i, std::mt19937&) { return 100.0 + i; }},
      {"all_equal", [](int, std::mt19937&) { return 7.0; }},
      // A walk down with noise, as costs met in enumeration order drift.
      {"falling_with_noise",
       [](int i, std::mt19937& rng) {
         return 5000.0 - i / 8 + std::uniform_int_distribution<int>(0, 60)(rng) + 0.25;
       }},
      {"beyond_32_bits",
       [](int, std::mt19937& rng) {
         return 4e11 + std::uniform_int_distribution<int>(0, 30)(rng) * 0.5;
       }},
      {"negative",
       [](int, std::mt19937& rng) { return std::uniform_int_distribution<int>(-90, -40)(rng); }},
  };
  return streams;
}

TEST(TourNearBest, ChoosesAsKeepingEveryCost) {
  constexpr int kRoutes = 20000;
  for (const CostStream& stream : Streams()) {
    std::mt19937 rng(77);
    std::vector<double> costs;
    for (int i = 0; i < kRoutes; ++i) costs.push_back(stream.cost(i, rng));
    const double least = *std::min_element(costs.begin(), costs.end());
    for (double tolerance : {-1.0, 0.0, 0.5, 2.5, 3.0, 40.0, 1e9}) {
      for (int cap : {1, 5, 1000}) {
        // The least cost itself as the bound, and one far below it.
        for (double lowest : {least, least - 1000}) {
          const std::string where = stream.name + " tolerance " + std::to_string(tolerance) +
                                    " cap " + std::to_string(cap) + " lowest " +
                                    std::to_string(lowest);
          ExpectSameChoice(Streamed(costs, tolerance, lowest, cap),
                           KeepEveryCost(costs, tolerance, cap), where);
        }
      }
    }
  }
}

TEST(TourNearBest, OneRoute) {
  const Choice c = Streamed({12.5}, 3, 12.5, 1000);
  EXPECT_EQ(c.bestIndex, 0);
  EXPECT_EQ(c.bestRounded, 12);
  EXPECT_TRUE(c.listed.empty());
  EXPECT_EQ(c.notListed, 0);
}

// SolveTourTable on whole tables (closed N = 8, open N = 9: 5040 routes) against every
// route priced and kept in DoPerms's order: whole, fractional and negative distances, and
// tolerances that leave the list of similar routes short or full.
TEST(TourNearBest, SolveTourTableAsKeepingEveryCost) {
  std::mt19937 rng(5150);
  int shortLists = 0, fullLists = 0;
  for (int trial = 0; trial < 24; ++trial) {
    const TourKind kind = trial % 2 ? TourKind::kOpen : TourKind::kClosed;
    const int n = kind == TourKind::kClosed ? 8 : 9;
    const int style = (trial / 2) % 3;  // whole, fractional, with negative distances
    std::uniform_int_distribution<int> value(style == 2 ? -50 : 0, 999);
    std::vector<std::vector<double>> d(n + 1, std::vector<double>(n + 1, 0.0));
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) {
        if (r != c) d[r][c] = style == 1 ? value(rng) / 10.0 : value(rng);
      }
    }
    const double tolerance = std::vector<double>{0, 7.5, 150, 1e6}[(trial / 6) % 4];
    const TourResult r = SolveTourTable(kind, d, tolerance);

    std::vector<int> items = TourItems(kind, n);
    const int m = static_cast<int>(items.size()) - 1;
    const int end = TourEnd(kind, n);
    std::vector<double> costs;
    auto price = [&](const std::vector<int>& a) { costs.push_back(RouteCost(d, a, m, end)); };
    DoPerms(items, m, price);
    const Choice want = KeepEveryCost(costs, tolerance, kSimilarRouteCap);

    const std::string where = "trial " + std::to_string(trial);
    ASSERT_EQ(r.routeCount, static_cast<long long>(costs.size())) << where;
    const std::vector<int> best = PermutationAt(items, want.bestIndex);
    EXPECT_EQ(r.best.stations, std::vector<int>(best.begin() + 1, best.end())) << where;
    EXPECT_EQ(r.best.cost, costs[static_cast<size_t>(want.bestIndex)]) << where;
    EXPECT_EQ(r.best.rounded, want.bestRounded) << where;
    ASSERT_EQ(r.similar.size(), want.listed.size()) << where;
    for (size_t k = 0; k < want.listed.size(); ++k) {
      const std::vector<int> a = PermutationAt(items, want.listed[k]);
      EXPECT_EQ(r.similar[k].stations, std::vector<int>(a.begin() + 1, a.end())) << where;
      EXPECT_EQ(r.similar[k].cost, costs[static_cast<size_t>(want.listed[k])]) << where;
      EXPECT_EQ(r.similar[k].rounded, want.listedRounded[k]) << where;
    }
    EXPECT_EQ(r.similarNotListed, want.notListed) << where;
    ++(want.notListed > 0 ? fullLists : shortLists);
  }
  EXPECT_GT(shortLists, 0);
  EXPECT_GT(fullLists, 0);
}

}  // namespace
}  // namespace routes
