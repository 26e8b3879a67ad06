// INVEVAL's worked examples with their expected answers, for the numeric, golden and screen
// tests. Texts are as a user would type them into the boxes.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "decision/inveval_types.h"

namespace decision {

struct InvestExample {
  std::string name;  // test name and golden file stem
  std::string years, amount, rate, tolerance;
  std::map<int, std::string> inflows, outflows;  // by year; other years empty
  RateOutcome outcome;
  int passes;                  // k of the last pass
  double rateFound;            // the last pass's rate
  std::optional<int> payback;  // empty: never recovered
  double averageReturn;        // per cent
};

inline void PrintTo(const InvestExample& e, std::ostream* os) { *os << e.name; }

inline const std::vector<InvestExample>& InvestExamples() {
  // clang-format off
  static const std::vector<InvestExample> examples = {
      // 16 years: the rate rises pass by pass and stops in pass 170 within 12.5 at 0.219.
      {"inveval_worked_example", "16", "12500", "0.05", "0.001",
       {{2, "1411"}, {3, "3165"}, {4, "2729"}, {5, "2729"}, {6, "2729"}, {7, "2729"},
        {8, "2976"}, {9, "2976"}, {10, "2976"}, {11, "2976"}, {12, "2976"}, {13, "2976"},
        {14, "2976"}, {15, "2976"}, {16, "3476"}},
       {{1, "6000"}, {2, "6500"}},
       RateOutcome::kFound, 170, 0.219, 6, 15.14},
      // -1000, 600, 600: the value at 0.05 is about 110.14; pass 81 at 0.13 is within 1.
      {"inveval_three_years", "3", "1000", "0.05", "0.001", {{2, "600"}, {3, "600"}}, {{1, "1000"}},
       RateOutcome::kFound, 81, 0.13, 3, 200.0 / 3 / 10},
      // The same flows with a tolerance of 0.1: the step of 0.001 crosses the change of sign,
      // and halving that step finds the rate.
      {"inveval_halved_step", "3", "1000", "0.05", "0.0001", {{2, "600"}, {3, "600"}},
       {{1, "1000"}}, RateOutcome::kFound, 85, 0.130625, 3, 200.0 / 3 / 10},
      // -1000, 300, 300: negative at every rate from 0; the rate reaches 0 after pass 50,
      // at 0.001, fifty steps below 0.05.
      {"inveval_rate_at_zero", "3", "1000", "0.05", "0.001", {{2, "300"}, {3, "300"}},
       {{1, "1000"}}, RateOutcome::kRateAtZero, 50, 0.000, std::nullopt, -400.0 / 3 / 10},
      // Within the tolerance at the first rate: -1050 / 1.05 + 1102.5 / 1.05^2 = 0.
      {"inveval_first_pass", "2", "1000", "0.05", "0.001", {{2, "1102.5"}}, {{1, "1050"}},
       RateOutcome::kFound, 1, 0.05, 2, 2.625},
      // The investment only in box 2: no outflow, no change of sign, no rate; payback year 1
      // with the note that the investment is not counted.
      {"inveval_amount_not_a_flow", "3", "1000", "0.05", "0.001",
       {{1, "300"}, {2, "300"}, {3, "300"}}, {}, RateOutcome::kNoSignChange, 1, 0.05, 1, 30},
      // +1000 then -10: the value stays positive and shrinks slower than the rate climbs;
      // the pass cap ends the search.
      {"inveval_pass_cap", "2", "1", "0.05", "0.001", {{1, "1000"}}, {{2, "10"}},
       RateOutcome::kNotReached, kInvestMaxPasses, 0, 1, 49500},
  };
  // clang-format on
  return examples;
}

inline InvestInput InvestExampleInput(const InvestExample& e) {
  InvestInput input;
  input.cells[kInvestYearsBox] = e.years;
  input.cells[kInvestAmountBox] = e.amount;
  for (const auto& [year, text] : e.inflows) input.cells[InflowBox(year)] = text;
  for (const auto& [year, text] : e.outflows) input.cells[OutflowBox(year)] = text;
  input.cells[kInvestNameBox] = e.name;
  input.cells[kInvestRateBox] = e.rate;
  input.cells[kInvestToleranceBox] = e.tolerance;
  return input;
}

// The operating-ratio screen's boxes 1..100 for `rows` of figures (year, net profit,
// revenue, liabilities, assets, equity, average assets), with the title in box 2.
inline std::vector<std::string> RatioCells(const std::string& count, const std::string& title,
                                           const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> cells(101);
  cells[kRatioCountBox] = count;
  cells[2] = title;
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t k = 0; k < rows[i].size(); ++k) {
      cells[RatioRowBox(static_cast<int>(i) + 1) + static_cast<int>(k)] = rows[i][k];
    }
  }
  return cells;
}

// The operating example: two years of a listed firm. The second year's figures are those of
// the examples screen; the first year's assets follow from the second year's average assets.
inline std::vector<std::string> RatioExampleCells() {
  return RatioCells(
      "2", "上市公司运营效益分析",
      {{"2001", "41235.6", "652318.9", "131254", "387688.1", "238713.5", "365020.4"},
       {"2002", "53162.5", "747153.4", "159656", "464754.1", "272666.6", "426221.1"}});
}

}  // namespace decision
