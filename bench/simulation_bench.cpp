// QUEUESIM and STOCKSIM: one press of a start button at the largest run (200 customers or
// days with full tables) from the clock-seeded source, report included, and the source's
// draw on its own.
#include <benchmark/benchmark.h>

#include "core/random_source.h"
#include "core/report.h"
#include "stochastic/queuesim_examples.h"
#include "stochastic/queuesim_method.h"
#include "stochastic/queuesim_report.h"
#include "stochastic/stocksim_examples.h"
#include "stochastic/stocksim_method.h"
#include "stochastic/stocksim_report.h"

namespace {

void BM_Draw(benchmark::State& state) {
  core::MixedRandomSource source;
  for (auto _ : state) benchmark::DoNotOptimize(source.Draw());
}
BENCHMARK(BM_Draw);

void BM_QueueRunAndReport(benchmark::State& state) {
  std::vector<std::string> texts = stochastic::QueueExampleTexts();
  texts[stochastic::kCountBox] = "200";
  core::MixedRandomSource source;
  for (auto _ : state) {
    const stochastic::QueueRun run = stochastic::SimulateQueue(texts, source);
    core::Report out;
    stochastic::WriteQueueReport(run, out);
    benchmark::DoNotOptimize(out.opCount());
  }
}
BENCHMARK(BM_QueueRunAndReport);

void BM_StockRunAndReport(benchmark::State& state) {
  std::vector<std::string> texts = stochastic::StockExampleTexts();
  texts[stochastic::kCountBox] = "200";
  core::MixedRandomSource source;
  for (auto _ : state) {
    const stochastic::StockRun run = stochastic::SimulateStock(texts, source);
    core::Report out;
    stochastic::WriteStockReport(run, out);
    benchmark::DoNotOptimize(out.opCount());
  }
}
BENCHMARK(BM_StockRunAndReport);

}  // namespace

BENCHMARK_MAIN();
