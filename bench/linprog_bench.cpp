// LINPROG0 on its largest programme, 28 variables and 22 constraints (72 tableau columns):
// each solver's solve, which must stay well under 50 ms, and its whole results screen.
#include <benchmark/benchmark.h>

#include <string>

#include "core/number_text.h"
#include "lp/linprog_method.h"
#include "lp/linprog_results.h"
#include "lp/linprog_types.h"

namespace {

// A dense feasible programme: maximise the sum of c_j x_j under a mix of "<", ">" and "="
// rows with small whole coefficients, every row satisfied by x = 1.
lp::LinprogInput LargestProgramme() {
  lp::LinprogInput input;
  const int n = lp::kMaxVariables;
  const int m = lp::kMaxConstraints;
  input.variables = std::to_string(n);
  input.constraints = std::to_string(m);
  input.title = "28 x 22";
  input.bigMFlag = "0";
  input.sense = "-1";
  for (int j = 1; j <= n; ++j) input.boxes[lp::CoefficientBox(0, j)] = std::to_string(1 + (j * 7) % 5);
  for (int i = 1; i <= m; ++i) {
    double rowSum = 0;
    for (int j = 1; j <= n; ++j) {
      const int a = 1 + (i * 13 + j * 5) % 9;
      rowSum += a;
      input.boxes[lp::CoefficientBox(i, j)] = std::to_string(a);
    }
    const char* relation = i % 7 == 0 ? "=" : i % 3 == 0 ? ">" : "<";
    const double rhs = relation[0] == '<' ? rowSum + 10 * i : relation[0] == '>' ? rowSum - 5 * i : rowSum;
    input.boxes[lp::RelationBox(i, n)] = relation;
    input.boxes[lp::RhsBox(i, n)] = core::PlainNumberText(rhs);
  }
  return input;
}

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
BENCHMARK_CAPTURE(SolveLargest, Form12_display, lp::Solver::kDisplay)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveLargest, Form4_bigM, lp::Solver::kBigM)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveLargest, Form5_corrected, lp::Solver::kCorrected)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenLargest, Form9_tableau, lp::Solver::kTableau)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenLargest, Form12_display, lp::Solver::kDisplay)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenLargest, Form4_bigM, lp::Solver::kBigM)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenLargest, Form5_corrected, lp::Solver::kCorrected)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
