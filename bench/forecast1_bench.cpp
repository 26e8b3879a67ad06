// FORECAST1's largest worksheet, solved as its results screen does: 90 observations against
// years read from the in-memory workbook, the four trends fitted, the report and chart
// written. Target: well within 10 ms, so the results screen shows at once.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "../tests/spreadsheet/sheet_cells.h"
#include "spreadsheet/forecast1_edition.h"
#include "spreadsheet/workbook/memory_workbook.h"

namespace {

void BM_Forecast1OfNinetyYears(benchmark::State& state) {
  using sheettest::Number;
  std::vector<sheet::CellValue> cells = {Number(2, 1, 90)};
  for (int i = 1; i <= 100; ++i) {
    const int p = i - 1;
    cells.push_back(Number(14 + p / 10, 1 + p % 10, 1925.0 + i));
    if (i <= 90) cells.push_back(Number(3 + p / 10, 1 + p % 10, 100 + 3.0 * i + std::sin(i)));
  }
  sheet::MemoryWorkbookApp app;
  app.create("FORECAST9.XLS", cells);
  auto workbook = app.open("FORECAST9.XLS", sheet::Visibility::kHidden).workbook;
  for (auto _ : state) benchmark::DoNotOptimize(spreadsheet::Forecast1Results(*workbook));
}
BENCHMARK(BM_Forecast1OfNinetyYears)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
