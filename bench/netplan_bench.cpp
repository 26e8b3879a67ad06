// NETPLAN0's results screen when "最短路径" traces a path of 24 arcs: 24 x 25 000 = 600 000
// dots, kept as 24 ops. From the press to the window showing the whole trace, drawn over
// frames of a few tens of milliseconds (never a repaint per dot); the same report painted at
// once; and, for comparison, the 600 000 dots painted one circle each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <utility>

#include "core/report.h"
#include "platform/fonts.h"
#include "platform/report_canvas.h"
#include "platform/report_layout.h"
#include "routes/netplan_examples.h"
#include "routes/netplan_method.h"
#include "routes/netplan_report.h"

namespace {

constexpr int kViewWidth = 1024;  // the results screen's canvas, 15360 x 11010 twips
constexpr int kViewHeight = 734;

// Nodes 1..25 in a chain on places 1..25: both paths are all 24 arcs.
const routes::NetResult& LongestTrace() {
  static const routes::NetResult result = routes::SolveNetwork(routes::ChainNetwork(25));
  return result;
}

core::Report PressedShortest() {
  core::Report report;
  routes::WriteNetworkReport(LongestTrace(), report);
  routes::WritePathReport(LongestTrace(), routes::NetButton::kShortest, report);
  return report;
}

// The press of "最短路径" to the window showing the whole traced path: the report handed
// to the canvas, the trace drawn over its frames (the event loop running), the last frame
// painted. Counters: the canvas's repaints during the trace and the time between them.
void TraceShown(benchmark::State& state) {
  double paints = 0;
  double traces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::ReportView view;
    view.resize(kViewWidth, kViewHeight);
    view.canvas()->setBaseFont(platform::FontFor(platform::kSong, 14.25));
    view.show();
    QCoreApplication::processEvents();
    const int before = view.canvas()->paintCount();
    state.ResumeTiming();
    view.setReport(PressedShortest());
    while (view.canvas()->tracing()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    state.PauseTiming();
    paints += view.canvas()->paintCount() - before;
    traces += 1;
    state.ResumeTiming();
  }
  state.counters["dots"] = 24.0 * routes::kShortestTraceSteps;
  state.counters["repaints"] = paints / traces;
}
BENCHMARK(TraceShown)->Unit(benchmark::kMillisecond)->UseRealTime();

// The report laid out and painted once, without showing the trace being drawn.
void TracePaintedAtOnce(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    platform::ReportView view;
    view.resize(kViewWidth, kViewHeight);
    view.canvas()->setBaseFont(platform::FontFor(platform::kSong, 14.25));
    core::Report report = PressedShortest();
    report.setX(0);  // a report that does not end in a trace shows at once
    state.ResumeTiming();
    view.setReport(std::move(report));
    const QPixmap shot = view.viewport()->grab();
    benchmark::DoNotOptimize(shot.cacheKey());
  }
}
BENCHMARK(TracePaintedAtOnce)->Unit(benchmark::kMillisecond);

// The same 600 000 dots painted one circle each on an off-screen image.
void EveryDotPainted(benchmark::State& state) {
  const core::Report report = PressedShortest();
  for (auto _ : state) {
    QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::blue);
    report.forEachOp([&](const auto& op) {
      if constexpr (std::is_same_v<std::decay_t<decltype(op)>, core::op::Dots>) {
        for (int k = 1; k <= op.steps; ++k) {
          painter.drawEllipse(platform::DotCentre(op, k) / 15, op.radius / 15, op.radius / 15);
        }
      }
    });
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(EveryDotPainted)->Unit(benchmark::kMillisecond);

}  // namespace
