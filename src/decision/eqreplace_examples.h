// EQREPLACE's worked examples with their expected annual costs, for the numeric, golden and
// screen tests. Texts are as a user would type them into the boxes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "decision/eqreplace_types.h"

namespace decision {

struct RenewalExample {
  std::string name;  // test name and golden file stem
  std::string cost, rate, years;
  std::vector<std::pair<std::string, std::string>> rows;  // salvage, operating cost
  std::vector<double> annual;                             // A(1) .. as printed
  int best;
};

inline void PrintTo(const RenewalExample& e, std::ostream* os) { *os << e.name; }

inline const std::vector<RenewalExample>& RenewalExamples() {
  // clang-format off
  static const std::vector<RenewalExample> examples = {
      {"eqreplace_worked_example", "10000", "10", "5",
       {{"6000", "1000"}, {"4500", "1500"}, {"3500", "2500"}, {"2500", "4000"}, {"2000", "6000"}},
       {6000.000, 4857.143, 4583.082, 4748.330, 5076.199}, 3},
      // One year: A(1) = C(1 + alpha) - S_1 + C_1 = 11000 - 6000 + 1000.
      {"eqreplace_one_year", "10000", "10", "1", {{"6000", "1000"}}, {6000.000}, 1},
      // A rate of 0: the plain average (C - S_n + C_1 + ... + C_n) / n.
      {"eqreplace_rate_zero", "10000", "0", "4",
       {{"6000", "1000"}, {"4500", "1500"}, {"3500", "2500"}, {"2500", "5000"}},
       {5000, 4000, 11500.0 / 3, 4375}, 3},
      // Equal annual costs of lives 1 and 2 at a rate of 0: the shorter life is named.
      {"eqreplace_equal_costs", "100", "0", "2", {{"50", "10"}, {"20", "30"}}, {60, 60}, 1},
  };
  // clang-format on
  return examples;
}

inline RenewalInput RenewalExampleInput(const RenewalExample& e) {
  RenewalInput input;
  input.cells[kRenewalCostBox] = e.cost;
  input.cells[kRenewalRateBox] = e.rate;
  input.cells[kRenewalYearsBox] = e.years;
  for (size_t i = 0; i < e.rows.size(); ++i) {
    const int year = static_cast<int>(i) + 1;
    input.cells[YearNumberBox(year)] = std::to_string(year);
    input.cells[SalvageBox(year)] = e.rows[i].first;
    input.cells[OperatingBox(year)] = e.rows[i].second;
  }
  return input;
}

}  // namespace decision
