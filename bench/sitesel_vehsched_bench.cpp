// Speed of SITESEL's refinement and VEHSCHED0's savings method at their largest inputs:
// 20 nodes, the centre refined 1000 times; 20 nodes (19 customers) routed.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "transport/sitesel_method.h"
#include "transport/vehsched_method.h"

namespace {

// Each of the 20 nodes gets four cells of whole numbers from 1 to 50, drawn from a generator with
// a fixed seed, so every run times the same table.
void BM_GravityThousandPresses(benchmark::State& state) {
  transport::GravityInput input;
  input.count = "20";
  std::mt19937 rng(5);
  for (int i = 1; i <= 20; ++i) {
    for (int c = 1; c <= 4; ++c)
      input.cells[transport::GravityBox(i, c)] = std::to_string(1 + rng() % 50);
  }
  for (auto _ : state) {
    // A fresh state on each iteration makes the thousand presses start from StartGravity's result,
    // not from where the last iteration's refinement stopped.
    transport::GravityState gravity;
    benchmark::DoNotOptimize(transport::StartGravity(input, gravity));
    for (int press = 0; press < 1000; ++press)
      benchmark::DoNotOptimize(transport::RefineGravity(gravity));
  }
}
BENCHMARK(BM_GravityThousandPresses);

void BM_SavingsTwentyNodes(benchmark::State& state) {
  transport::VehInput input;
  input.count = "20";
  std::mt19937 rng(7);
  // Only pairs with j below i get a distance, one cell per pair, for nodes 1 to 19 (1 to 40 each);
  // each of those nodes also gets a demand of 1 to 6.
  for (int i = 1; i < 20; ++i) {
    for (int j = 0; j < i; ++j)
      input.cells[transport::VehDistanceBox(i, j)] = std::to_string(1 + rng() % 40);
    input.cells[transport::VehDemandBox(i)] = std::to_string(1 + rng() % 6);
  }
  // A capacity of 15 against demands of up to 6 leaves room for only a few customers per vehicle.
  input.cells[transport::kVehCapacityBox] = "15";
  for (auto _ : state) benchmark::DoNotOptimize(transport::SolveVehSchedule(input));
}
BENCHMARK(BM_SavingsTwentyNodes);

}  // namespace

BENCHMARK_MAIN();
