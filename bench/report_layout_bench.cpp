// The results screen's canvas on the longest reports: from a finished report to the first
// painted screenful (place the report, size the canvas, measure and paint what the window
// shows), the same from the solve on, the whole layout (what the canvas measures after the
// first paint), and one page of scrolling far down a report measured whole. Runs on the
// offscreen platform. From the click on the solve button: results_screen_bench.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <utility>

#include "bench_inputs.h"
#include "core/report.h"
#include "dp/lotsize_method.h"
#include "dp/lotsize_report.h"
#include "ip/gomory_results.h"
#include "lp/linprog_results.h"
#include "platform/fonts.h"
#include "platform/report_canvas.h"

namespace {

// The results screens' canvas size and font (宋体 12 points).
constexpr int kViewWidth = 960;
constexpr int kViewHeight = 560;

core::Report LotSize() {
  core::Report report;
  dp::WriteLotSizeReport(dp::SolveLotSize(bench_inputs::LongestLotSize()), report);
  return report;
}
core::Report Form12() {
  return lp::LinprogResultsFor(lp::Solver::kDisplay, bench_inputs::LargestProgramme()).screen;
}
core::Report IntprogForm10() {
  return ip::GomoryResultsFor(ip::GomoryScreen::kForm10, bench_inputs::LargestProgramme()).screen;
}

void NewView(platform::ReportView& view) {
  view.resize(kViewWidth, kViewHeight);
  view.canvas()->setBaseFont(platform::FontFor(platform::kSong, 12));
}

// setReport (the report handed over as the results screen hands it) and the first paint.
void FirstScreenful(benchmark::State& state, core::Report (*make)()) {
  const core::Report report = make();
  for (auto _ : state) {
    state.PauseTiming();
    core::Report copy = report;
    platform::ReportView view;
    NewView(view);
    state.ResumeTiming();
    view.setReport(std::move(copy));
    const QPixmap shot = view.viewport()->grab();
    benchmark::DoNotOptimize(shot.cacheKey());
  }
}

// LOTSIZE's solve, its report written and its first screenful painted.
void SolveToFirstScreenful(benchmark::State& state) {
  const dp::LotSizeInput input = bench_inputs::LongestLotSize();
  for (auto _ : state) {
    state.PauseTiming();
    platform::ReportView view;
    NewView(view);
    state.ResumeTiming();
    core::Report report;
    dp::WriteLotSizeReport(dp::SolveLotSize(input), report);
    view.setReport(std::move(report));
    const QPixmap shot = view.viewport()->grab();
    benchmark::DoNotOptimize(shot.cacheKey());
  }
}

// The report placed and every text of it measured (the canvas's work after its first paint).
void WholeLayout(benchmark::State& state, core::Report (*make)()) {
  const core::Report report = make();
  for (auto _ : state) {
    state.PauseTiming();
    core::Report copy = report;
    platform::ReportView view;
    NewView(view);
    state.ResumeTiming();
    view.setReport(std::move(copy));
    view.canvas()->finishLayout();
    benchmark::DoNotOptimize(view.canvas()->width());
  }
}

// One page down from three quarters of the way into the report, painted, once the canvas
// has measured the whole report.
void ScrollPage(benchmark::State& state, core::Report (*make)()) {
  platform::ReportView view;
  NewView(view);
  view.setReport(make());
  view.canvas()->finishLayout();
  QScrollBar* bar = view.verticalScrollBar();
  const int start = bar->maximum() * 3 / 4;
  int value = start;
  for (auto _ : state) {
    value = value + bar->pageStep() > bar->maximum() ? start : value + bar->pageStep();
    bar->setValue(value);
    const QPixmap shot = view.viewport()->grab();
    benchmark::DoNotOptimize(shot.cacheKey());
  }
}

BENCHMARK_CAPTURE(FirstScreenful, LotSize, &LotSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstScreenful, LinprogForm12, &Form12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstScreenful, IntprogForm10, &IntprogForm10)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveToFirstScreenful)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeLayout, LotSize, &LotSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeLayout, LinprogForm12, &Form12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollPage, LotSize, &LotSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollPage, LinprogForm12, &Form12)->Unit(benchmark::kMillisecond);

}  // namespace
