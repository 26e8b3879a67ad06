// Report building and its text form on the longest reports the programs write, and
// CARGOLOAD's slowest admitted case. report-dump does what Dump* measure (without reading a
// slot file): solve, write the report, and write its text a piece at a time as it is
// rendered; the screen lays out what *_Report builds (report_layout_bench). The whole
// process against the solve and against glpsol: bench/report_dump_ratios.sh.
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench_inputs.h"
#include "core/report.h"
#include "dp/cargoload_method.h"
#include "dp/lotsize_method.h"
#include "dp/lotsize_report.h"
#include "ip/gomory_results.h"
#include "lp/linprog_results.h"

namespace {

// LOTSIZE at its limit: the method alone, the report from a solved model, its text form,
// and the three together.
void LotSizeSolve(benchmark::State& state) {
  const dp::LotSizeInput input = bench_inputs::LongestLotSize();
  for (auto _ : state) benchmark::DoNotOptimize(dp::SolveLotSize(input));
}

void LotSizeReport(benchmark::State& state) {
  const dp::LotSizeResult result = dp::SolveLotSize(bench_inputs::LongestLotSize());
  for (auto _ : state) {
    core::Report report;
    dp::WriteLotSizeReport(result, report);
    benchmark::DoNotOptimize(report);
  }
}

void LotSizeText(benchmark::State& state) {
  core::Report report;
  dp::WriteLotSizeReport(dp::SolveLotSize(bench_inputs::LongestLotSize()), report);
  for (auto _ : state) benchmark::DoNotOptimize(core::ReportToText(report));
}

// The text as report-dump writes it: a piece at a time, here to nowhere.
size_t WrittenBytes(const core::Report& report) {
  size_t bytes = 0;
  core::WriteReportText(report, [&bytes](std::string_view piece) { bytes += piece.size(); });
  return bytes;
}

void LotSizeDump(benchmark::State& state) {
  const dp::LotSizeInput input = bench_inputs::LongestLotSize();
  for (auto _ : state) {
    core::Report report;
    dp::WriteLotSizeReport(dp::SolveLotSize(input), report);
    benchmark::DoNotOptimize(WrittenBytes(report));
  }
}

// LINPROG0's 过程显示 (Form12) and INTPROG0's 过程显示 (Form10) on the largest programme:
// the results page (solve and report), and its text form.
core::ResultsOutput Form12() {
  return lp::LinprogResultsFor(lp::Solver::kDisplay, bench_inputs::LargestProgramme());
}
core::ResultsOutput IntprogForm10() {
  return ip::GomoryResultsFor(ip::GomoryScreen::kForm10, bench_inputs::LargestProgramme());
}

void ResultsPage(benchmark::State& state, core::ResultsOutput (*page)()) {
  for (auto _ : state) benchmark::DoNotOptimize(page());
}

void ResultsText(benchmark::State& state, core::ResultsOutput (*page)()) {
  const core::ResultsOutput output = page();
  for (auto _ : state) benchmark::DoNotOptimize(core::ReportToText(output.screen));
}

void ResultsDump(benchmark::State& state, core::ResultsOutput (*page)()) {
  for (auto _ : state) benchmark::DoNotOptimize(WrittenBytes(page().screen));
}

// CARGOLOAD: 40 kinds of weight 0.00128 under W = 128.
void CargoLoadSlowest(benchmark::State& state) {
  const dp::CargoLoadInput input = bench_inputs::SlowestCargoLoad();
  for (auto _ : state) benchmark::DoNotOptimize(dp::SolveCargoLoad(input));
}

BENCHMARK(LotSizeSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(LotSizeReport)->Unit(benchmark::kMillisecond);
BENCHMARK(LotSizeText)->Unit(benchmark::kMillisecond);
BENCHMARK(LotSizeDump)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResultsPage, LinprogForm12, &Form12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResultsText, LinprogForm12, &Form12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResultsDump, LinprogForm12, &Form12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResultsPage, IntprogForm10, &IntprogForm10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResultsText, IntprogForm10, &IntprogForm10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResultsDump, IntprogForm10, &IntprogForm10)->Unit(benchmark::kMillisecond);
BENCHMARK(CargoLoadSlowest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
