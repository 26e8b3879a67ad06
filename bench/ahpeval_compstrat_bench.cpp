// COMPSTRAT on the largest game its boxes hold (10 rows by 11 columns, no saddle point: a
// tableau of 10 rows and 31 columns of text cells) and AHPEVAL0 on its largest problem (ten
// criteria, five alternatives: eleven MatrixWeights). Both run inside one screen load and
// must stay below a millisecond (measured: about 0.3 ms and 0.1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "decision/ahpeval_entry.h"
#include "decision/ahpeval_method.h"
#include "decision/compstrat_method.h"

namespace {

decision::GameInput LargestGame() {
  decision::GameInput input;
  input.rows = "10";
  input.columns = "11";
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 11; ++j) {
      input.boxes[decision::CompstratPayoffBox(i, j, 11)] =
          std::to_string((7 * i + 11 * j) % 13 - 6) + ".5";
    }
  }
  return input;
}

decision::AhpInput LargestHierarchy() {
  decision::AhpInput input;
  input.criteria = "10";
  input.alternatives = "5";
  for (int i = 2; i <= 10; ++i) {
    for (int j = 1; j < i; ++j)
      input.boxes[decision::CriteriaBox(i, j)] = std::to_string((i + j) % 9 + 1);
  }
  for (int i = 1; i <= 10; ++i) input.boxes[decision::CriteriaBox(i, i)] = "1";
  for (int k = 1; k <= 10; ++k) {
    for (int i = 2; i <= 5; ++i) {
      for (int j = 1; j < i; ++j)
        input.boxes[decision::AlternativesBox(k, i, j)] =
            "1/" + std::to_string((k + i * j) % 9 + 1);
    }
  }
  decision::ApplyReciprocalFill(input, decision::AhpModel::kStandard);
  return input;
}

void BM_LargestGame(benchmark::State& state) {
  const decision::GameInput input = LargestGame();
  for (auto _ : state) {
    const decision::GameResult r = decision::SolveGame(input);
    if (r.outcome != decision::GameOutcome::kMixed)
      state.SkipWithError("the game was not solved by the simplex");
    benchmark::DoNotOptimize(r.value);
  }
}
BENCHMARK(BM_LargestGame)->Unit(benchmark::kMicrosecond);

void BM_LargestHierarchy(benchmark::State& state) {
  const decision::AhpInput input = LargestHierarchy();
  for (auto _ : state) {
    const decision::AhpResult r = decision::SolveAhp(input, decision::AhpModel::kStandard);
    if (r.outcome != decision::AhpOutcome::kSolved)
      state.SkipWithError("the hierarchy was refused");
    benchmark::DoNotOptimize(r.best);
  }
}
BENCHMARK(BM_LargestHierarchy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
