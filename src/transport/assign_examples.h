// ASSIGN's worked examples, each once with its expected answer, for the numeric, golden and
// screen tests. Texts are as a user would type them into the boxes.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "transport/assign_types.h"

namespace transport {

struct AssignExample {
  std::string name;  // test name and golden file stem
  std::string title;
  std::vector<std::vector<std::string>> costs;  // costs[i-1][j-1]
  // Expected answer.
  AssignOutcome outcome;
  double leastCost;
  std::vector<std::pair<int, int>> assignments;  // (i, j) at 1; empty: not checked
};

// A test case's name in GoogleTest's output.
inline void PrintTo(const AssignExample& e, std::ostream* os) { *os << e.name; }

inline const std::vector<AssignExample>& AssignExamples() {
  using O = AssignOutcome;
  // clang-format off
  static const std::vector<AssignExample> examples = {
      // The worked example: x(1,3), x(2,1), x(3,2), x(4,4); eight basis rows in four lines.
      {"assign_worked_example", "指派问题例题",
       {{"4", "8", "7", "9"}, {"3", "6", "7", "8"}, {"2", "0", "3", "7"}, {"3", "3", "5", "6"}},
       O::kOptimal, 16, {{1, 3}, {2, 1}, {3, 2}, {4, 4}}},
      // Costs that are not whole numbers: F is the sum of the chosen costs.
      {"assign_fractional_costs", "小数成本",
       {{"1.5", "2.25", "9"}, {"2", "0.5", "7"}, {"8", "6", "3.75"}}, O::kOptimal, 5.75,
       {{1, 1}, {2, 2}, {3, 3}}},
      // One assignee, one task.
      {"assign_one", "一个任务", {{"7"}}, O::kOptimal, 7, {{1, 1}}},
  };
  // clang-format on
  return examples;
}

// The entry boxes of an example: N in box 139, the costs from box 31 on in index order.
inline AssignInput AssignExampleInput(const AssignExample& e) {
  AssignInput input;
  const int n = static_cast<int>(e.costs.size());
  input.count = std::to_string(n);
  input.title = e.title;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) input.boxes[AssignCostBox(i, j, n)] = e.costs[i - 1][j - 1];
  }
  return input;
}

}  // namespace transport
