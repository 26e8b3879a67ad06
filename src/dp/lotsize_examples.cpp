#include "dp/lotsize_examples.h"

namespace dp {

const std::vector<LotSizeExample>& LotSizeExamples() {
  // clang-format off
  static const std::vector<LotSizeExample> examples = {
      // The worked example: produce 3, 4, 0 at least cost 20.
      {"worked_example", "分批生产例题", "3", "4", "1", "1", "5", {"2", "3", "2"}, "0", true,
       20.0f, {3, 4, 0}},
      // Without a batch cost every period makes its own demand.
      {"no_batch_cost", "无固定成本", "3", "4", "1", "1", "0", {"2", "3", "2"}, "0", true, 7.0f,
       {2, 3, 2}},
      // One period: last-period and first-period listings both print; nothing may be left
      // over, so producing 3 or 4 is not feasible.
      {"single_period", "单期", "1", "4", "1", "1", "5", {"2"}, "0", true, 7.0f, {2}},
      // A middle period without demand may produce nothing.
      {"zero_middle_demand", "中间期需求为零", "3", "4", "1", "1", "5", {"2", "0", "2"}, "0",
       true, 13.0f, {4, 0, 0}},
      // Reading stock 3 entering period 2 (never computed) as free would report 10.
      {"over_production", "超量生产", "2", "10", "1", "1", "5", {"2", "2"}, "0", true, 11.0f,
       {4, 0}},
      // Reading stocks above the capacity entering period 3 as free would report 20.
      {"stock_above_capacity", "库存超过生产能力", "4", "4", "1", "1", "5",
       {"1", "0", "3", "3"}, "0", true, 22.0f, {1, 0, 3, 3}},
      // A first demand above the capacity: no plan, a red line instead of a plan of cost 0.
      {"first_demand_above_capacity", "首期需求超过生产能力", "2", "4", "1", "1", "5",
       {"5", "1"}, "0", false, 0.0f, {}},
      // Capacities of 50 and more: quantities and costs are kept apart.
      {"large_capacity", "生产能力较大", "3", "60", "1", "1", "5", {"30", "40", "50"}, "0", true,
       135.0f, {30, 40, 50}},
      // A long last-period listing reaches the summary's place: the summary goes below it.
      {"long_listing", "长列表", "2", "40", "1", "1", "5", {"5", "30"}, "0", true, 45.0f,
       {5, 30}},
      // Print flag 1: the printer receives the data section only.
      {"printer_copy", "打印副本", "3", "4", "1", "1", "5", {"2", "3", "2"}, "1", true, 20.0f,
       {3, 4, 0}},
  };
  // clang-format on
  return examples;
}

LotSizeInput LotSizeExampleInput(const LotSizeExample& e) {
  LotSizeInput input;
  input.title = e.title;
  input.printFlag = e.printFlag;
  input.cells[kLotSizePeriodsBox] = e.periods;
  input.cells[kLotSizeCapacityBox] = e.capacity;
  input.cells[kLotSizeUnitCostBox] = e.unitCost;
  input.cells[kLotSizeHoldingCostBox] = e.holdingCost;
  input.cells[kLotSizeBatchCostBox] = e.batchCost;
  for (size_t k = 1; k <= e.demands.size(); ++k) {
    const size_t box = static_cast<size_t>(LotSizeDemandBox(static_cast<int>(k)));
    if (box < input.cells.size()) input.cells[box] = e.demands[k - 1];
  }
  return input;
}

std::vector<std::pair<int, core::Record>> LotSizeRecords(const LotSizeInput& input) {
  return core::CellRecords(core::Record{"", "", input.title, input.printFlag, ""}, input.cells, 21);
}

}  // namespace dp
