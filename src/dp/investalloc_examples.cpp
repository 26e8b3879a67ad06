#include "dp/investalloc_examples.h"

namespace dp {

std::vector<std::vector<std::string>> InvestAllocRepeatedRows(int n,
                                                              const std::vector<std::string>& row) {
  return std::vector<std::vector<std::string>>(static_cast<size_t>(n), row);
}

const std::vector<InvestAllocExample>& InvestAllocExamples() {
  // clang-format off
  static const std::vector<InvestAllocExample> examples = {
      // The worked example: 4 projects, 5 states, best profit 42 at x = 1, 2, 1, 0.
      {"worked_example", "投资分配例题", "4", "4",
       {{"0", "15", "20", "24", "27"},
        {"0", "6", "17", "24", "26"},
        {"0", "10", "18", "24", "28"},
        {"0", "5", "12", "19", "25"}},
       "0", 42.0f, {1, 2, 1, 0}},
      // Profits that stop rising: 10 is first reached with one unit.
      {"profits_stop_rising", "利润不再增加", "1", "3", {{"0", "10", "10", "10"}}, "0", 10.0f,
       {1}},
      // No projects (N = 0, M = 0): no table rows, no stage lines, 1 state, profit 0.
      {"no_projects", "无项目", "0", "0", {}, "0", 0.0f, {}},
      // Nothing to invest: a single state, every x = 0.
      {"no_units", "投资为零", "3", "0", {{"0"}, {"0"}, {"0"}}, "0", 0.0f, {0, 0, 0}},
      // Twenty projects with four units use exactly the 100 boxes of the slot file.
      {"full_table", "二十个项目", "20", "4",
       InvestAllocRepeatedRows(20, {"0", "3", "5", "6", "6"}), "0", 12.0f,
       {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Equal totals: the later project keeps the smaller decision.
      {"equal_totals", "同值", "2", "1", {{"0", "5"}, {"0", "5"}}, "0", 5.0f, {1, 0}},
      // A project that loses 2 even without investment: the best total is 1, not 3.
      {"loss_without_investment", "不投资也亏损", "2", "1", {{"-2", "-5"}, {"0", "3"}}, "0",
       1.0f, {0, 1}},
      // Print flag 1: the table before the result, one printer document.
      {"printer_copy", "打印副本", "4", "4",
       {{"0", "15", "20", "24", "27"},
        {"0", "6", "17", "24", "26"},
        {"0", "10", "18", "24", "28"},
        {"0", "5", "12", "19", "25"}},
       "1", 42.0f, {1, 2, 1, 0}},
  };
  // clang-format on
  return examples;
}

InvestAllocInput InvestAllocExampleInput(const InvestAllocExample& e) {
  InvestAllocInput input;
  input.count = e.count;
  input.units = e.units;
  input.title = e.title;
  input.printFlag = e.printFlag;
  size_t box = 1;
  for (const auto& row : e.profit) {
    for (const std::string& text : row) {
      if (box < input.cells.size()) input.cells[box] = text;
      ++box;
    }
  }
  return input;
}

std::vector<std::pair<int, core::Record>> InvestAllocRecords(const InvestAllocInput& input) {
  return core::CellRecords(
      core::Record{input.count, input.units, input.title, input.printFlag, input.count},
      input.cells, 21);
}

}  // namespace dp
