// The forecasting programs' heaviest computations, solved from the entry texts as their
// results screens do: FORECAST0 with 50 observations at unequal intervals (years), THEOFCST's
// fit of 49 values of a logistic curve on both screens, a series no growth curve fits, and
// the worst case, a coefficient no increment meets, so that every one of the 1000 polishing
// rounds runs (each trying up to 41 step sizes). Target: the worst case within 100 ms, so a
// results screen never hangs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "forecast/forecast_method.h"
#include "forecast/theofcst_examples.h"
#include "forecast/theofcst_method.h"

namespace {

void BM_TrendFitsOfFiftyYears(benchmark::State& state) {
  forecast::ForecastInput input;
  input.count = "50";
  input.flag = "2";
  for (int i = 1; i <= 50; ++i) {
    input.cells[i] = std::to_string(100 + 3.0 * i + 0.05 * i * i + std::sin(i));
  }
  for (int i = 1; i <= 60; ++i) input.cells[60 + i] = std::to_string(1970 + i);
  for (auto _ : state) benchmark::DoNotOptimize(forecast::SolveForecast(input));
}
BENCHMARK(BM_TrendFitsOfFiftyYears)->Unit(benchmark::kMicrosecond);

forecast::TheoInput GrowthInput(std::vector<std::string> values, const std::string& coefficient) {
  forecast::TheoInput input;
  input.count = std::to_string(values.size());
  input.coefficient = coefficient;
  for (size_t t = 0; t < values.size(); ++t) input.cells[t + 1] = values[t];
  return input;
}

void BM_LogisticFitOfFortyNineValues(benchmark::State& state) {
  const forecast::TheoInput input =
      GrowthInput(forecast::LogisticSeries(1000, 200, 0.1, 49, 6), "0.00001");
  for (auto _ : state) {
    benchmark::DoNotOptimize(forecast::SolveTheofcst(input, forecast::TheoForm::kEstimatedStock));
  }
}
BENCHMARK(BM_LogisticFitOfFortyNineValues)->Unit(benchmark::kMillisecond);

void BM_GivenStockFitOfFortyNineValues(benchmark::State& state) {
  // Prior stock 2, inflection period ln 200 / 0.1: the tie B = e^(k C) holds for the curve.
  forecast::TheoInput input =
      GrowthInput(forecast::LogisticSeriesAfterStock(1000, 200, 0.1, 49, 2, 6), "0.00001");
  input.cells[forecast::kTheoPriorStockBox] = "2";
  input.cells[forecast::kTheoInflectionBox] = forecast::TheoDigits(std::log(200.0) / 0.1, 17);
  for (auto _ : state) {
    benchmark::DoNotOptimize(forecast::SolveTheofcst(input, forecast::TheoForm::kGivenStock));
  }
}
BENCHMARK(BM_GivenStockFitOfFortyNineValues)->Unit(benchmark::kMillisecond);

void BM_LogisticFitOfGrowthThatNeverBends(benchmark::State& state) {
  // The cumulative series 50 * 1.1^t from the estimated prior stock (5.8 times the first
  // value): it grows by 10% a period without end, and the fit ends in the failure report.
  std::vector<std::string> values = {forecast::TheoDigits(55 / 6.8, 17)};
  for (int t = 2; t <= 49; ++t) {
    values.push_back(forecast::TheoDigits(50 * (std::pow(1.1, t) - std::pow(1.1, t - 1)), 17));
  }
  const forecast::TheoInput input = GrowthInput(values, "0.00001");
  for (auto _ : state) {
    benchmark::DoNotOptimize(forecast::SolveTheofcst(input, forecast::TheoForm::kEstimatedStock));
  }
}
BENCHMARK(BM_LogisticFitOfGrowthThatNeverBends)->Unit(benchmark::kMillisecond);

void BM_LogisticFitToTheIterationCap(benchmark::State& state) {
  // A coefficient no increment can meet: every one of the 1000 rounds runs.
  const forecast::TheoInput input =
      GrowthInput(forecast::LogisticSeries(1000, 200, 0.1, 49, 6), "1E-300");
  for (auto _ : state) {
    benchmark::DoNotOptimize(forecast::SolveTheofcst(input, forecast::TheoForm::kEstimatedStock));
  }
}
BENCHMARK(BM_LogisticFitToTheIterationCap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
