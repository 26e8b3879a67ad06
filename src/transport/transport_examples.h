// TRANSPORT0's worked examples, each once with its expected answer, for the numeric, golden
// and screen tests. Texts are as a user would type them into the boxes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "transport/transport_types.h"

namespace transport {

struct TransportExample {
  std::string name;  // test name and golden file stem
  ProblemKind kind;
  std::string title;
  std::string printFlag;
  std::vector<std::vector<std::string>> costs;  // costs[i-1][j-1]
  std::vector<std::string> supplies;            // empty for an assignment
  std::vector<std::string> demands;
  // Expected answer.
  Outcome outcome;
  double total;               // kOptimal
  std::vector<Route> routes;  // kOptimal, in basis-row order; empty: not checked
};

// A test case's name in GoogleTest's output.
inline void PrintTo(const TransportExample& e, std::ostream* os) { *os << e.name; }

// A table of m × n costs c(i,j) = (3i + 5j) mod 11 + 1, for the larger examples.
inline std::vector<std::vector<std::string>> PatternCosts(int m, int n) {
  std::vector<std::vector<std::string>> costs(static_cast<size_t>(m), std::vector<std::string>(n));
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) costs[i - 1][j - 1] = std::to_string((3 * i + 5 * j) % 11 + 1);
  }
  return costs;
}

inline const std::vector<TransportExample>& TransportExamples() {
  using O = Outcome;
  using K = ProblemKind;
  // clang-format off
  static const std::vector<TransportExample> examples = {
      // The worked example: six routes in the order of the basis rows; the seventh row holds
      // the artificial of the fourth demand equation at 0 and is not listed.
      {"transport_worked_example", K::kTransport, "运输问题例题", "0",
       {{"3", "11", "3", "10"}, {"1", "9", "2", "8"}, {"7", "4", "10", "5"}},
       {"7", "4", "9"}, {"3", "6", "5", "6"}, O::kOptimal, 85,
       {{1, 1, 2}, {2, 4, 3}, {3, 4, 3}, {2, 1, 1}, {3, 2, 6}, {1, 3, 5}}},
      // The same with the print flag "1": data and solution on one printer document.
      {"transport_worked_example_printed", K::kTransport, "运输问题例题", "1",
       {{"3", "11", "3", "10"}, {"1", "9", "2", "8"}, {"7", "4", "10", "5"}},
       {"7", "4", "9"}, {"3", "6", "5", "6"}, O::kOptimal, 85,
       {{1, 1, 2}, {2, 4, 3}, {3, 4, 3}, {2, 1, 1}, {3, 2, 6}, {1, 3, 5}}},
      // The balance tolerance: supplies 10.3 against demands 10 is plainly unbalanced.
      {"transport_unbalanced", K::kTransport, "不平衡", "1", {{"1", "2"}, {"3", "4"}},
       {"5", "5.3"}, {"5", "5"}, O::kUnbalanced, 0, {}},
      // 10.1 against 10 passes the balance test, but no plan meets both: not a solution.
      {"transport_within_tolerance", K::kTransport, "差0.1", "1", {{"1", "2"}, {"3", "4"}},
       {"5", "5.1"}, {"5", "5"}, O::kInfeasible, 0, {}},
      // Costs above the base big-M: the big-M cost grows with them (true optimum 600000).
      {"transport_large_costs", K::kTransport, "大成本", "0", {{"300000", "300000"}},
       {"2"}, {"1", "1"}, O::kOptimal, 600000, {{1, 2, 1}, {1, 1, 1}}},
      // A step of 100000 is taken: a balanced problem is never called unbounded.
      {"transport_long_step", K::kTransport, "大运量", "0", {{"3"}}, {"100000"}, {"100000"},
       O::kOptimal, 300000, {{1, 1, 100000}}},
      // Costs of 0; fractional amounts.
      {"transport_zero_costs", K::kTransport, "零成本", "0", {{"0", "2.5"}, {"1", "0"}},
       {"1.5", "2"}, {"2", "1.5"}, O::kOptimal, 0, {}},
      // 15 × 19 (M·N = 285): the wait line.
      {"transport_wait_line", K::kTransport, "较大的问题", "0", PatternCosts(15, 19),
       std::vector<std::string>(15, "19"), std::vector<std::string>(19, "15"), O::kOptimal, 0, {}},
      // The assignment kind: supplies and demands print as 1 (ASSIGN's worked example).
      {"transport_assignment", K::kAssignment, "指派问题", "0",
       {{"4", "8", "7", "9"}, {"3", "6", "7", "8"}, {"2", "0", "3", "7"}, {"3", "3", "5", "6"}},
       {}, {}, O::kOptimal, 16, {}},
      // The worked example's 3 × 4 table solved as an assignment: refused, naming the counts.
      {"transport_assignment_not_square", K::kAssignment, "运输问题例题", "1",
       {{"3", "11", "3", "10"}, {"1", "9", "2", "8"}, {"7", "4", "10", "5"}},
       {}, {}, O::kNotSquare, 0, {}},
  };
  // clang-format on
  return examples;
}

// The entry grid of an example: M and N, title, print flag and the 690 boxes.
inline TransportInput TransportExampleInput(const TransportExample& e) {
  TransportInput input;
  const int m = static_cast<int>(e.costs.size());
  const int n = static_cast<int>(e.costs.front().size());
  input.rows = std::to_string(m);
  input.columns = std::to_string(n);
  input.title = e.title;
  input.printFlag = e.printFlag;
  input.kind = e.kind;
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) input.boxes[CostBox(i, j)] = e.costs[i - 1][j - 1];
  }
  for (size_t i = 0; i < e.supplies.size(); ++i)
    input.boxes[SupplyBox(static_cast<int>(i) + 1, n)] = e.supplies[i];
  for (size_t j = 0; j < e.demands.size(); ++j)
    input.boxes[DemandBox(static_cast<int>(j) + 1, m)] = e.demands[j];
  return input;
}

}  // namespace transport
