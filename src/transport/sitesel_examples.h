// SITESEL's worked examples with their expected answers, for the numeric, golden and screen
// tests. Texts are as a user would type them into the boxes.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "transport/sitesel_types.h"

namespace transport {

struct GravityExample {
  std::string name;  // test name and golden file stem
  std::string title;
  std::vector<std::array<std::string, 4>> nodes;  // x, y, flow, rate as typed
  std::vector<double> xs;  // expected X of steps 1, 2, ... (as many as given)
};

// A test case's name in GoogleTest's output.
inline void PrintTo(const GravityExample& e, std::ostream* os) { *os << e.name; }

inline const std::vector<GravityExample>& GravityExamples() {
  static const std::vector<GravityExample> examples = {
      // Five nodes: the first centre (5.16, 5.18), then X falls press by press.
      {"gravity_five_nodes",
       "五个结点",
       {{"3", "8", "2000", "0.5"},
        {"8", "2", "3000", "0.5"},
        {"2", "5", "2500", "0.75"},
        {"6", "4", "1000", "0.75"},
        {"8", "8", "1500", "0.75"}},
       {5.16, 5.03769, 4.99026, 4.96614, 4.95093}},
      // Node 2 carries the weight of the other two together and lies on the line between
      // them, at the first centre: the first press ends the refinement at node 2.
      {"gravity_node_at_centre",
       "结点在重心",
       {{"0", "0", "1", "1"}, {"5", "0", "2", "1"}, {"10", "0", "1", "1"}},
       {5.0, 5.0}},
  };
  return examples;
}

inline GravityInput GravityExampleInput(const GravityExample& e) {
  GravityInput input;
  input.count = std::to_string(e.nodes.size());
  input.title = e.title;
  for (size_t i = 0; i < e.nodes.size(); ++i) {
    for (int column = 1; column <= 4; ++column) {
      input.cells[GravityBox(static_cast<int>(i) + 1, column)] = e.nodes[i][column - 1];
    }
  }
  return input;
}

struct CostExample {
  std::string name;  // test name and golden file stem
  CostForm form;
  std::string m, n;
  std::vector<std::string> flows;
  std::vector<std::string> costs;  // first form: unit costs, candidate after candidate
  std::vector<std::pair<std::string, std::string>> pairs;  // second form: distance, price
  std::vector<double> totals;
  int chosen;
};

// A test case's name in GoogleTest's output.
inline void PrintTo(const CostExample& e, std::ostream* os) { *os << e.name; }

inline const std::vector<CostExample>& CostExamples() {
  // clang-format off
  static const std::vector<CostExample> examples = {
      // Totals 140 and 100: candidate 2.
      {"cost_first_form", CostForm::kFirst, "2", "3", {"10", "20", "30"},
       {"1", "2", "3", "3", "2", "1"}, {}, {140, 100}, 2},
      // The same problem as distances times a price of 0.1.
      {"cost_second_form", CostForm::kSecond, "2", "3", {"10", "20", "30"}, {},
       {{"10", "0.1"}, {"20", "0.1"}, {"30", "0.1"}, {"30", "0.1"}, {"20", "0.1"}, {"10", "0.1"}},
       {140, 100}, 2},
      // Equal least totals: the first of them is chosen.
      {"cost_equal_totals", CostForm::kFirst, "3", "2", {"1", "1"},
       {"5", "5", "2", "3", "3", "2"}, {}, {10, 5, 5}, 2},
      // Totals beyond 9 999 999 still choose a candidate.
      {"cost_large_totals", CostForm::kFirst, "2", "1", {"1000"}, {"20000", "30000"}, {},
       {20000000, 30000000}, 1},
  };
  // clang-format on
  return examples;
}

inline CostInput CostExampleInput(const CostExample& e) {
  CostInput input;
  input.cells[1] = e.m;
  input.cells[2] = e.n;
  input.cells[3] = input.cells[4] = input.cells[5] = " 空";
  for (size_t j = 0; j < e.flows.size(); ++j) input.cells[6 + j] = e.flows[j];
  for (size_t k = 0; k < e.costs.size(); ++k) input.cells[26 + k] = e.costs[k];
  for (size_t p = 1; p <= e.pairs.size(); ++p) {
    input.cells[CostDistanceBox(static_cast<int>(p))] = e.pairs[p - 1].first;
    input.cells[CostPriceBox(static_cast<int>(p))] = e.pairs[p - 1].second;
  }
  return input;
}

}  // namespace transport
