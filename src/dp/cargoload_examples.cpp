#include "dp/cargoload_examples.h"

namespace dp {

const std::vector<CargoLoadExample>& CargoLoadExamples() {
  // clang-format off
  static const std::vector<CargoLoadExample> examples = {
      // By weight: 3 stages, 11 states, load 10 with x = 2, 1, 0.
      {"by_weight", "按重量装载", "10", "0", {{"3", "2"}, {"4", "1"}, {"5", "1"}}, "0", false,
       10.0f, {2, 1, 0}},
      // By value: the weights 3, 4, 5 and 10 in the constraint; 12 first reached at load 9.
      {"by_value", "按价值装载", "10", "1", {{"3", "4"}, {"4", "5"}, {"5", "7"}}, "0", false,
       12.0f, {0, 1, 1}},
      // The same kinds by weight: counts 4, 5 and 7 allow every combination.
      {"by_weight_every_combination", "件数充足", "10", "", {{"3", "4"}, {"4", "5"}, {"5", "7"}},
       "0", false, 10.0f, {2, 1, 0}},
      // Twelve items by value: every kind's values come from its own boxes.
      {"twelve_kinds", "十二种货物", "20", "1",
       {{"5", "10"}, {"6", "12"}, {"4", "3"}, {"7", "8"}, {"9", "2"}, {"10", "9"},
        {"3", "1"}, {"8", "5"}, {"11", "4"}, {"2", "1"}, {"12", "6"}, {"13", "7"}},
       "0", false, 31.0f, {1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0}},
      // W = 0: one state, nothing loaded.
      {"zero_load", "装载量为零", "0", "0", {{"3", "2"}, {"4", "1"}}, "0", false, 0.0f, {0, 0}},
      // A weight of 1.5: the total is the loaded weight 6 * 1.5 = 9.
      {"fractional_weight", "非整数重量", "10", "0", {{"1.5", "10"}}, "0", false, 9.0f, {6}},
      // A weight of 1.5 leaves a remainder of 2.5 at load 4: it counts as 2, never as 3, so
      // the loading never weighs more than W (rounded to the nearest, it would weigh 4.5).
      {"half_weight_remainder", "余量取整", "4", "0", {{"1", "10"}, {"1.5", "10"}}, "0", false,
       4.0f, {4, 0}},
      // A weight of 0.3 and W = 3: 3 - 10*0.3 falls just below 0, the diagnostic line only.
      {"negative_remainder", "负余量", "3", "0", {{"0.3", "10"}}, "0", true, 0.0f, {}},
      // Print flag 1: title, summary and stage lines on the printer.
      {"printer_copy", "打印副本", "10", "0", {{"3", "2"}, {"4", "1"}, {"5", "1"}}, "1", false,
       10.0f, {2, 1, 0}},
  };
  // clang-format on
  return examples;
}

CargoLoadInput CargoLoadExampleInput(const CargoLoadExample& e) {
  CargoLoadInput input;
  input.count = std::to_string(e.kinds.size());
  input.limit = e.limit;
  input.title = e.title;
  input.printFlag = e.printFlag;
  input.cells[kCargoLoadModeBox] = e.mode;
  for (size_t i = 1; i <= e.kinds.size(); ++i) {
    const int kind = static_cast<int>(i);
    if (static_cast<size_t>(CargoLoadAmountBox(kind)) >= input.cells.size()) break;
    input.cells[CargoLoadWeightBox(kind)] = e.kinds[i - 1].first;
    input.cells[CargoLoadAmountBox(kind)] = e.kinds[i - 1].second;
  }
  return input;
}

std::vector<std::pair<int, core::Record>> CargoLoadRecords(const CargoLoadInput& input) {
  return core::CellRecords(
      core::Record{input.count, input.limit, input.title, input.printFlag, input.count},
      input.cells, 21);
}

}  // namespace dp
