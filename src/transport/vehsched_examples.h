// VEHSCHED0's worked examples with their expected routes, for the numeric, golden and screen
// tests. Texts are as a user would type them into the boxes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "transport/vehsched_types.h"

namespace transport {

struct VehExample {
  std::string name;  // test name and golden file stem
  std::string title;
  std::vector<std::vector<std::string>> lower;  // row i: distances to nodes 0..i-1
  std::vector<std::string> demands;             // customers 1..n-1
  std::string capacity;
  std::vector<std::vector<int>> routes;  // expected stops of every route, in order
  std::vector<int> unloadable;
};

// A test case's name in GoogleTest's output.
inline void PrintTo(const VehExample& e, std::ostream* os) { *os << e.name; }

inline const std::vector<VehExample>& VehExamples() {
  // clang-format off
  static const std::vector<VehExample> examples = {
      // Two customers: the seed (2, 1) is the last pair at once; mileage 6 + 4 + 5.
      {"veh_three_nodes", "两个用户", {{"5"}, {"6", "4"}}, {"1", "1"}, "5", {{2, 1}}, {}},
      // The pair (5, 4) fills the vehicle; customer 4 is never taken again by the second route.
      {"veh_no_customer_twice", "用户不重复",
       {{"12"}, {"6", "6"}, {"5", "9", "4"}, {"15", "3", "9", "11"}, {"16", "5", "10", "14", "5"}},
       {"1", "1", "1", "5", "4"}, "9", {{4, 5}, {3, 1, 2}}, {}},
      // Customer 4 fits with nobody once 2, 1 and 3 are routed: it gets a route of its own.
      {"veh_no_customer_left_out", "用户不遗漏",
       {{"15"}, {"3", "13"}, {"23", "11", "22"}, {"9", "11", "10", "15"}},
       {"5", "2", "2", "4"}, "9", {{2, 1, 3}, {4}}, {}},
      // All demands 0: the first route takes every customer.
      {"veh_zero_demands", "货运量为零",
       {{"10"}, {"12", "5"}, {"9", "8", "6"}, {"11", "7", "9", "4"}},
       {"0", "0", "0", "0"}, "1", {{1, 2, 3, 4}}, {}},
      // Customer 3's demand exceeds the vehicle: listed as not loadable.
      {"veh_unloadable", "不能装车",
       {{"8"}, {"9", "3"}, {"7", "6", "5"}},
       {"2", "3", "12"}, "10", {{1, 2}}, {3}},
  };
  // clang-format on
  return examples;
}

inline VehInput VehExampleInput(const VehExample& e) {
  VehInput input;
  input.count = std::to_string(e.lower.size() + 1);
  input.printFlag = "0";
  input.cells[0] = "0";
  for (size_t i = 1; i <= e.lower.size(); ++i) {
    for (size_t j = 0; j < e.lower[i - 1].size(); ++j) {
      input.cells[VehDistanceBox(static_cast<int>(i), static_cast<int>(j))] = e.lower[i - 1][j];
    }
    input.cells[VehDiagonalBox(static_cast<int>(i))] = " 0";
  }
  input.cells[kVehTitleBox] = e.title;
  for (size_t k = 1; k <= e.demands.size(); ++k) {
    input.cells[VehDemandBox(static_cast<int>(k))] = e.demands[k - 1];
  }
  input.cells[kVehCapacityBox] = e.capacity;
  return input;
}

}  // namespace transport
