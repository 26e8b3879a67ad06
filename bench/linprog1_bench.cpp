// LINPROG1 at its limits: a dense sheet of 48 variables and 35 constraints read from the
// in-memory workbook and solved by each algorithm, cuts included.
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/spreadsheet/sheet_cells.h"
#include "core/report.h"
#include "spreadsheet/linprog1_edition.h"
#include "spreadsheet/workbook/memory_workbook.h"

namespace {

using sheettest::Number;
using sheettest::Text;

// minimise -sum (j mod 5 + 1) x_j subject to 35 dense "<" rows with whole coefficients 1..9.
std::vector<sheet::CellValue> LargestSheet() {
  const int n = spreadsheet::kLinprogMaxVariables;
  const int m = spreadsheet::kLinprogMaxConstraints;
  std::vector<sheet::CellValue> cells = {Number(2, 1, n), Number(2, 2, m)};
  for (int j = 1; j <= n; ++j) cells.push_back(Number(3, j, -(j % 5 + 1)));
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) cells.push_back(Number(3 + i, j, (i * 7 + j * 3) % 9 + 1));
    cells.push_back(Text(3 + i, n + 1, "<"));
    cells.push_back(Number(3 + i, n + 2, 100 + 3 * i));
  }
  return cells;
}

void BM_Linprog1Largest(benchmark::State& state) {
  sheet::MemoryWorkbookApp app;
  app.create("LINPROG0.XLS", LargestSheet());
  const auto algorithm = state.range(0) == 1 ? spreadsheet::LinprogAlgorithm::kOne
                                             : spreadsheet::LinprogAlgorithm::kTwo;
  for (auto _ : state) {
    sheet::OpenedWorkbook opened = app.open("LINPROG0.XLS", sheet::Visibility::kHidden);
    core::Report report;
    spreadsheet::WriteLinprog1Report(
        spreadsheet::SolveLinprog1(spreadsheet::ReadLinprogSheet(*opened.workbook), algorithm),
        report);
    benchmark::DoNotOptimize(report.opCount());
  }
}
BENCHMARK(BM_Linprog1Largest)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
