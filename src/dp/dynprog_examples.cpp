#include "dp/dynprog_examples.h"

namespace dp {

const std::vector<DynprogExample>& DynprogExamples() {
  // clang-format off
  static const std::vector<DynprogExample> examples = {
      // The worked example: 3 stages, 11 states, maximum 22 at x = 1, 2, 0.
      {"worked_example", "非线性整数规划例题", {"2", "4", "3"}, "10",
       {{"4", "1"}, {"9", "1"}, {"2", "2"}}, "0", 22.0f, {1, 2, 0}},
      // No decision may use more capacity than its stage has: 12 + 10 = 22 of 23.
      {"capacity_left_over", "容量有剩余", {"12", "5"}, "23", {{"10", "1"}, {"3", "1"}}, "0",
       16.0f, {1, 2}},
      // b = 0: one state, maximum 0, every x = 0.
      {"zero_capacity", "容量为零", {"2", "3"}, "0", {{"5", "1"}, {"4", "2"}}, "0", 0.0f, {0, 0}},
      // A weight larger than b: that x is 0.
      {"weight_above_capacity", "重量大于容量", {"2", "20"}, "10", {{"3", "1"}, {"100", "1"}},
       "0", 15.0f, {5, 0}},
      // Every c <= 0: maximum 0 and every x = 0.
      {"no_positive_value", "系数都不为正", {"1", "2", "3"}, "9",
       {{"-2", "1"}, {"0", "2"}, {"-5", "1"}}, "0", 0.0f, {0, 0, 0}},
      // A square in the middle, a plain term last, an exponent 0, blanks as typed.
      {"term_printing", "幂次的写法", {" 1", "2", "4"}, " 5", {{"3", "2"}, {" 1", " 0"}, {"5", "1"}},
       "0", 76.0f, {5, 0, 0}},
      // Equal values: the smaller decision wins at each stage and the smallest capacity is
      // reported, so x_2 = 0 and x_1 = 2.
      {"ties", "同值取小", {"1", "1"}, "2", {{"1", "1"}, {"1", "1"}}, "0", 2.0f, {2, 0}},
      // Print flag 1: a printer copy of title, summary and stage lines.
      {"printer_copy", "打印副本", {"2", "4", "3"}, "10", {{"4", "1"}, {"9", "1"}, {"2", "2"}},
       "1", 22.0f, {1, 2, 0}},
  };
  // clang-format on
  return examples;
}

DynprogInput DynprogExampleInput(const DynprogExample& e) {
  DynprogInput input;
  const int n = static_cast<int>(e.a.size());
  input.count = std::to_string(n);
  input.title = e.title;
  input.printFlag = e.printFlag;
  for (int j = 1; j <= n; ++j) input.cells[j] = e.a[j - 1];
  input.cells[n + 1] = e.b;
  for (int j = 1; j <= static_cast<int>(e.cp.size()); ++j) {
    input.cells[DynprogCoefficientBox(j)] = e.cp[j - 1].first;
    input.cells[DynprogExponentBox(j)] = e.cp[j - 1].second;
  }
  return input;
}

std::vector<std::pair<int, core::Record>> DynprogRecords(const DynprogInput& input) {
  return core::CellRecords(core::Record{input.count, "", input.title, input.printFlag, input.count},
                           input.cells, 21);
}

}  // namespace dp
