// LINPROG0 on its largest programme, 28 variables and 22 constraints (72 tableau columns):
// each solver's solve, which must stay well under 50 ms, and its whole results screen.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_inputs.h"
#include "lp/linprog_method.h"
#include "lp/linprog_results.h"
#include "lp/linprog_types.h"

namespace {

using bench_inputs::LargestProgramme;

// The method alone: build the tableau, pivot to the end, check the values.
void SolveLargest(benchmark::State& state, lp::Solver solver) {
  const lp::LinprogInput input = LargestProgramme();
  for (auto _ : state) {
    lp::LinprogResult result = lp::SolveLinprog(input, solver);
    benchmark::DoNotOptimize(result);
  }
}

// The whole results screen without its window: solve and write the report (the display
// program prints the full tableau before each of its pivots).
void ScreenLargest(benchmark::State& state, lp::Solver solver) {
  const lp::LinprogInput input = LargestProgramme();
  for (auto _ : state) {
    core::ResultsOutput output = lp::LinprogResultsFor(solver, input);
    benchmark::DoNotOptimize(output);
  }
}

BENCHMARK_CAPTURE(SolveLargest, Form9_tableau, lp::Solver::kTableau)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveLargest, Form12_display, lp::Solver::kDisplay)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveLargest, Form4_bigM, lp::Solver::kBigM)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveLargest, Form5_corrected, lp::Solver::kCorrected)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenLargest, Form9_tableau, lp::Solver::kTableau)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenLargest, Form12_display, lp::Solver::kDisplay)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenLargest, Form4_bigM, lp::Solver::kBigM)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenLargest, Form5_corrected, lp::Solver::kCorrected)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
