// Speed of STOCKAN's safety-stock analysis and SRVCONF's queue figures at their largest
// inputs: 44 usage rows; ten channel sizes from λ/μ = 500; the calculator with 999 channels.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "stochastic/srvconf_method.h"
#include "stochastic/stockan_method.h"

namespace {

void BM_SafetyStockFortyFourRows(benchmark::State& state) {
  stochastic::SafetyInput input;
  input.cells[stochastic::kSafetyHoldingBox] = "2";
  input.cells[stochastic::kSafetyShortageBox] = "5";
  input.cells[stochastic::kSafetyOrdersBox] = "12";
  input.cells[stochastic::kSafetyRowsBox] = "44";
  std::mt19937 rng(3);
  // Every row up to kSafetyMaxRows gets a usage of 0 to 499 and a percent of 0 to 4, though the
  // rows box says 44; the fixed seed keeps the table the same from run to run.
  for (int k = 1; k <= stochastic::kSafetyMaxRows; ++k) {
    input.cells[stochastic::UsageBox(k)] = std::to_string(rng() % 500);
    input.cells[stochastic::PercentBox(k)] = std::to_string(rng() % 5);
  }
  // The input is built once outside the loop, so only the solve is timed.
  for (auto _ : state) benchmark::DoNotOptimize(stochastic::SolveSafetyStock(input));
}
BENCHMARK(BM_SafetyStockFortyFourRows);

void BM_ChannelsAtTheLargestLoad(benchmark::State& state) {
  stochastic::ConfigInput input;
  // An arrival of 500 against a service of 1 gives λ/μ = 500.
  input.cells[stochastic::kArrivalBox] = "500";
  input.cells[stochastic::kServiceBox] = "1";
  input.cells[stochastic::kWaitingCostBox] = "10";
  input.cells[stochastic::kChannelCostBox] = "6";
  for (auto _ : state) benchmark::DoNotOptimize(stochastic::SolveChannels(input));
}
BENCHMARK(BM_ChannelsAtTheLargestLoad);

void BM_CalculatorMostChannels(benchmark::State& state) {
  for (auto _ : state) {
    // The same four texts go in on every iteration, so each one times a whole calculation from the
    // texts.
    benchmark::DoNotOptimize(stochastic::MultiChannelCalculation("499", "1", "999", "99999"));
  }
}
BENCHMARK(BM_CalculatorMostChannels);

}  // namespace

BENCHMARK_MAIN();
