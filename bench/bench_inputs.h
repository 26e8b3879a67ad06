// Inputs at the limits of the programs' data models, shared by the benchmarks.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "dp/cargoload_examples.h"
#include "dp/cargoload_types.h"
#include "dp/lotsize_types.h"
#include "lp/linprog_types.h"

namespace bench_inputs {

// LINPROG0's largest programme, 28 variables and 22 constraints: maximise the sum of
// c_j x_j under a mix of "<", ">" and "=" rows with small whole coefficients, every row
// satisfied by x = 1.
inline lp::LinprogInput LargestProgramme() {
  lp::LinprogInput input;
  const int n = lp::kMaxVariables;
  const int m = lp::kMaxConstraints;
  input.variables = std::to_string(n);
  input.constraints = std::to_string(m);
  input.title = "28 x 22";
  input.bigMFlag = "0";
  input.sense = "-1";
  for (int j = 1; j <= n; ++j)
    input.boxes[lp::CoefficientBox(0, j)] = std::to_string(1 + (j * 7) % 5);
  for (int i = 1; i <= m; ++i) {
    double rowSum = 0;
    for (int j = 1; j <= n; ++j) {
      const int a = 1 + (i * 13 + j * 5) % 9;
      rowSum += a;
      input.boxes[lp::CoefficientBox(i, j)] = std::to_string(a);
    }
    const char* relation = i % 7 == 0 ? "=" : i % 3 == 0 ? ">" : "<";
    const double rhs = relation[0] == '<'   ? rowSum + 10 * i
                       : relation[0] == '>' ? rowSum - 5 * i
                                            : rowSum;
    input.boxes[lp::RelationBox(i, n)] = relation;
    input.boxes[lp::RhsBox(i, n)] = core::PlainNumberText(rhs);
  }
  return input;
}

// LOTSIZE's longest report: 95 periods, capacity 999, all 999 units due in the last period
// (95,300 report lines).
inline dp::LotSizeInput LongestLotSize() {
  dp::LotSizeInput input;
  input.title = "长报告";
  input.printFlag = "0";
  input.cells[dp::kLotSizePeriodsBox] = std::to_string(dp::kLotSizeMaxPeriods);
  input.cells[dp::kLotSizeCapacityBox] = std::to_string(dp::kLotSizeMaxQuantity);
  input.cells[dp::kLotSizeUnitCostBox] = "1";
  input.cells[dp::kLotSizeHoldingCostBox] = "1";
  input.cells[dp::kLotSizeBatchCostBox] = "5";
  for (int k = 1; k <= dp::kLotSizeMaxPeriods; ++k) {
    input.cells[dp::LotSizeDemandBox(k)] = k == dp::kLotSizeMaxPeriods ? "999" : "0";
  }
  return input;
}

// CARGOLOAD's slowest admitted case: 40 kinds of the smallest weight the load limit 128
// admits (100,000 decisions at the top state of every stage).
inline dp::CargoLoadInput SlowestCargoLoad() {
  std::vector<std::pair<std::string, std::string>> kinds(dp::kCargoLoadMaxKinds, {"0.00128", "20"});
  const dp::CargoLoadExample e{"slowest", "最慢", "128", "0", kinds, "0", false, 0, {}};
  return dp::CargoLoadExampleInput(e);
}

}  // namespace bench_inputs
