// TRANSPORT0 on its largest table, 22 sources by 29 destinations (a tableau of 51 rows and
// 689 columns), with every cell held as the text of its value (15 significant digits): the
// solve must stay well under 50 ms. Beside it the same tableau on exact doubles, and the cost
// of one cell's text round trip by std::to_chars / from_chars (what the cells use) against
// printf / strtod.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/cell_text.h"
#include "core/tableau_simplex.h"
#include "transport/transport_method.h"
#include "transport/transport_types.h"

namespace {

// Costs c(i,j) = ((7i + 11j) mod 23 + 1) / divisor: whole numbers for divisor 1, decimal
// fractions (the cells then need their text conversions) otherwise. Supplies 29 and demands 22.
transport::TransportInput LargestTable(int divisor) {
  const int m = transport::kMaxSources, n = transport::kMaxDestinations;
  transport::TransportInput input;
  input.rows = std::to_string(m);
  input.columns = std::to_string(n);
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      const double cost = ((7 * i + 11 * j) % 23 + 1) / static_cast<double>(divisor);
      char text[32];
      std::snprintf(text, sizeof text, "%.15g", cost);
      input.boxes[transport::CostBox(i, j)] = text;
    }
    input.boxes[transport::SupplyBox(i, n)] = std::to_string(n);
  }
  for (int j = 1; j <= n; ++j) input.boxes[transport::DemandBox(j, m)] = std::to_string(m);
  return input;
}

void SolveLargest(benchmark::State& state, int divisor) {
  const transport::TransportInput input = LargestTable(divisor);
  int pivots = 0;
  for (auto _ : state) {
    const transport::TransportResult result = transport::SolveTransport(input);
    if (result.outcome != transport::Outcome::kOptimal) state.SkipWithError("not solved");
    pivots = result.pivots;
    benchmark::DoNotOptimize(result.total);
  }
  state.counters["pivots"] = pivots;
}

void BM_Transport22x29WholeCosts(benchmark::State& state) { SolveLargest(state, 1); }
void BM_Transport22x29DecimalCosts(benchmark::State& state) { SolveLargest(state, 7); }

// The decimal table's tableau run by the engine alone, with text cells and with exact cells.
void RunEngine(benchmark::State& state, core::CellRule rule) {
  const transport::TransportInput input = LargestTable(7);
  const int m = transport::kMaxSources, n = transport::kMaxDestinations;
  std::vector<std::vector<double>> cost(m + 1, std::vector<double>(n + 1));
  std::vector<double> supply(m + 1, n), demand(n + 1, m);
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j)
      cost[i][j] = std::strtod(input.boxes[transport::CostBox(i, j)].c_str(), nullptr);
  }
  const core::LinearModel p = transport::BuildProgramme(m, n, cost, supply, demand);
  const double bigM = transport::BigMFor(p);
  core::PrimalRule rule0 = transport::EqualityRule(p, bigM, core::SenseForm::kMinimise, 1e-9);
  rule0.ratioPrecision = core::Precision::kSingle;
  for (auto _ : state) {
    core::BigMForm form = transport::kTextCellForm;
    form.cells = rule;
    core::Tableau t = core::BuildBigMTableau(
        p, transport::TableauCosts(p, core::SenseForm::kMinimise, bigM), form);
    const core::RunResult run = core::RunPrimal(t, rule0, transport::StepCapFor(p));
    benchmark::DoNotOptimize(run.pivots);
  }
}

void BM_Engine22x29TextCells(benchmark::State& state) { RunEngine(state, core::CellRule::kText15); }
void BM_Engine22x29ExactCells(benchmark::State& state) { RunEngine(state, core::CellRule::kExact); }

std::vector<double> Values() {
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> value(-1000.0, 1000.0);
  std::vector<double> values(4096);
  for (double& v : values) v = value(random) / 7.0;
  return values;
}

void BM_CellRoundTripToChars(benchmark::State& state) {
  const std::vector<double> values = Values();
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::CellValue(values[k++ & 4095]));
  }
}

void BM_CellRoundTripPrintf(benchmark::State& state) {
  const std::vector<double> values = Values();
  size_t k = 0;
  for (auto _ : state) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", values[k++ & 4095]);
    benchmark::DoNotOptimize(std::strtod(text, nullptr));
  }
}

BENCHMARK(BM_Transport22x29WholeCosts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Transport22x29DecimalCosts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine22x29TextCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine22x29ExactCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellRoundTripToChars);
BENCHMARK(BM_CellRoundTripPrintf);

}  // namespace

BENCHMARK_MAIN();
