// TOURPLAN0's largest problems: the closed tour of 11 stations and the open route of 12
// (3,628,800 routes each), solved from the entry texts as the results screens do, against a
// bare loop over the same permutations that sums the same costs and keeps the least. The
// *_full_list cases are the limit: a tolerance wide enough that the list of similar routes
// is full (1000 listed, more counted). Counters: ms per solve, bare_ms for the bare loop,
// x_bare the ratio of the two, listed and not_listed similar routes, and peak_MB the whole
// process's peak resident memory so far (targets: 2x the bare loop in the process; the whole
// process against a bare loop program in bench/tourplan_vs_bare_loop.sh, 2.5x).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "routes/tourplan_examples.h"
#include "routes/tourplan_method.h"

namespace {

using Clock = std::chrono::steady_clock;

routes::TourInput RandomTable(int n, const std::string& tolerance) {
  std::mt19937 rng(4242);
  std::uniform_int_distribution<int> value(1, 999);
  return routes::TourTable(std::to_string(n), "1", tolerance, n,
                           [&](int, int) { return std::to_string(value(rng)); });
}

// The least cost over every order of the movable stations by std::next_permutation.
double BareLoop(routes::TourKind kind, const std::vector<std::vector<double>>& d) {
  const int n = static_cast<int>(d.size()) - 1;
  std::vector<int> a = routes::TourItems(kind, n);
  const int m = static_cast<int>(a.size()) - 1;
  const int end = routes::TourEnd(kind, n);
  double best = std::numeric_limits<double>::infinity();
  do {
    best = std::min(best, routes::RouteCost(d, a, m, end));
  } while (std::next_permutation(a.begin() + 1, a.end()));
  return best;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void SolveLargest(benchmark::State& state, routes::TourKind kind, int n,
                  const std::string& tolerance, bool fullList) {
  const routes::TourInput input = RandomTable(n, tolerance);
  const routes::TourResult reference = routes::SolveTour(input, kind);
  if ((reference.similarNotListed > 0) != fullList) {
    state.SkipWithError(fullList ? "the list of similar routes is not full" : "the list is full");
  }
  auto bareStart = Clock::now();
  const double bare = BareLoop(kind, reference.dist);
  const double bareMs = std::chrono::duration<double, std::milli>(Clock::now() - bareStart).count();
  if (bare != reference.best.cost) state.SkipWithError("the bare loop finds another least cost");
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    routes::TourResult r = routes::SolveTour(input, kind);
    totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    benchmark::DoNotOptimize(r);
  }
  const double ms = totalMs / static_cast<double>(state.iterations());
  state.counters["routes"] = static_cast<double>(reference.routeCount);
  state.counters["ms"] = ms;
  state.counters["bare_ms"] = bareMs;
  state.counters["x_bare"] = ms / bareMs;
  state.counters["listed"] = static_cast<double>(reference.similar.size());
  state.counters["not_listed"] = static_cast<double>(reference.similarNotListed);
  state.counters["peak_MB"] = PeakMegabytes();
}

}  // namespace

BENCHMARK_CAPTURE(SolveLargest, closed_11, routes::TourKind::kClosed, 11, "1", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveLargest, open_12, routes::TourKind::kOpen, 12, "1", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveLargest, closed_11_full_list, routes::TourKind::kClosed, 11, "1200", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveLargest, open_12_full_list, routes::TourKind::kOpen, 12, "1200", true)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
