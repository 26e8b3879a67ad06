// Speed of the equation and statistics methods at their largest inputs: a system of 14
// equations by the direct and the Gauss method, and a sample of 120 values summarised and
// counted into 64 classes.
#include <benchmark/benchmark.h>

#include <string>

#include "forecast/eqsolve_examples.h"
#include "forecast/eqsolve_method.h"
#include "forecast/statdist_method.h"

namespace {

forecast::EqSystem FourteenEquations() {
  return forecast::ReadEqSystem(forecast::EqExampleInput(forecast::EqTridiagonalExample(14)));
}

void BM_DirectFourteen(benchmark::State& state) {
  const forecast::EqSystem system = FourteenEquations();
  for (auto _ : state) benchmark::DoNotOptimize(forecast::SolveDirect(system));
}
BENCHMARK(BM_DirectFourteen);

void BM_GaussFourteen(benchmark::State& state) {
  const forecast::EqSystem system = FourteenEquations();
  for (auto _ : state) benchmark::DoNotOptimize(forecast::SolveGauss(system));
}
BENCHMARK(BM_GaussFourteen);

void BM_SampleOf120In64Classes(benchmark::State& state) {
  forecast::StatInput input;
  input.cells[forecast::kStatSizeBox] = "120";
  for (int j = 1; j <= forecast::kStatMaxValues; ++j) {
    input.cells[forecast::StatValueBox(j)] = std::to_string((j * 37) % 61) + ".5";
  }
  const forecast::ClassSettings classes{"0", "62", "1"};
  for (auto _ : state) {
    const forecast::StatResult sample = forecast::SummariseSample(input);
    benchmark::DoNotOptimize(forecast::CountClasses(sample, classes));
  }
}
BENCHMARK(BM_SampleOf120In64Classes);

}  // namespace

BENCHMARK_MAIN();
