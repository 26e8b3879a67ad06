// The decision programs' longest computations: INVEVAL's rate search that runs to its pass
// cap (100 000 passes of a 40-year net present value) and to the worked example's rate,
// GAMEAN's largest table and EQREPLACE's fourteen lives.
#include <benchmark/benchmark.h>

#include <string>

#include "decision/eqreplace_examples.h"
#include "decision/eqreplace_method.h"
#include "decision/gamean_method.h"
#include "decision/inveval_examples.h"
#include "decision/inveval_method.h"

namespace {

void BM_InvestSearchToThePassCap(benchmark::State& state) {
  // 40 years, +1000 in year 1 and -1 in year 40: the value stays positive and the tolerance
  // 1E-9 of 1 is never reached, so every pass runs.
  decision::InvestInput input;
  input.cells[decision::kInvestYearsBox] = "40";
  input.cells[decision::kInvestAmountBox] = "1";
  input.cells[decision::InflowBox(1)] = "1000";
  input.cells[decision::OutflowBox(40)] = "1";
  input.cells[decision::kInvestRateBox] = "0.05";
  input.cells[decision::kInvestToleranceBox] = "1E-9";
  for (auto _ : state) benchmark::DoNotOptimize(decision::SolveInvestment(input));
}
BENCHMARK(BM_InvestSearchToThePassCap)->Unit(benchmark::kMillisecond);

void BM_InvestWorkedExample(benchmark::State& state) {
  const decision::InvestInput input =
      decision::InvestExampleInput(decision::InvestExamples().front());
  for (auto _ : state) benchmark::DoNotOptimize(decision::SolveInvestment(input));
}
BENCHMARK(BM_InvestWorkedExample)->Unit(benchmark::kMicrosecond);

void BM_GameanLargestTable(benchmark::State& state) {
  decision::GameanInput input;
  input.cells[1] = "3";
  input.cells[2] = "22";
  for (int box = 3; box <= 68; ++box) input.cells[box] = std::to_string(box * 7 % 31);
  for (int j = 1; j <= 22; ++j) input.cells[decision::ProbabilityBox(j)] = "4.5";
  for (auto _ : state) benchmark::DoNotOptimize(decision::SolveGamean(input));
}
BENCHMARK(BM_GameanLargestTable)->Unit(benchmark::kMicrosecond);

void BM_RenewalFourteenLives(benchmark::State& state) {
  decision::RenewalInput input = decision::RenewalExampleInput(decision::RenewalExamples().front());
  input.cells[decision::kRenewalYearsBox] = "14";
  for (int i = 1; i <= 14; ++i) {
    input.cells[decision::YearNumberBox(i)] = std::to_string(i);
    input.cells[decision::SalvageBox(i)] = std::to_string(9000 - 600 * i);
    input.cells[decision::OperatingBox(i)] = std::to_string(800 * i);
  }
  for (auto _ : state) benchmark::DoNotOptimize(decision::SolveRenewal(input));
}
BENCHMARK(BM_RenewalFourteenLives)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
