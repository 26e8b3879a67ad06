// STOCKAN's worked examples with their expected answers, for the numeric, golden and screen
// tests. Texts are as a user would type them into the boxes.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "stochastic/stockan_types.h"

namespace stochastic {

struct SafetyExample {
  std::string name;  // test name and golden file stem
  std::string holding, shortage, orders, print;
  std::vector<std::pair<std::string, std::string>> rows;  // usage, percent as typed
  float mean;
  float totalShortage;
  float chosenStock;
};

inline void PrintTo(const SafetyExample& e, std::ostream* os) { *os << e.name; }

// clang-format off
inline const std::vector<SafetyExample>& SafetyExamples() {
  static const std::vector<SafetyExample> examples = {
      // One level above the mean 21: excess 9 costs 54 a year; holding 9 units costs 18.
      {"safety_three_rows", "2", "5", "4", "0", {{"10", "20"}, {"20", "50"}, {"30", "30"}}, 21, 54, 9},
      // The only row is the mean: no shortage, no candidate but 0.
      {"safety_one_row", "2", "5", "4", "0", {{"50", "100"}}, 50, 0, 0},
      // Holding is dear: no safety stock (total 54) beats 9 units (total 900).
      {"safety_zero_cheapest", "100", "5", "4", "0", {{"10", "20"}, {"20", "50"}, {"30", "30"}}, 21, 54, 0},
      // Rows typed out of order: taken by usage, 18 units cost 18, 8 units 8 + 20.
      {"safety_unsorted_rows", "1", "10", "2", "0", {{"40", "10"}, {"10", "20"}, {"30", "20"}, {"20", "50"}}, 22, 68, 18},
      // 2.5 and 12.5 units both cost 12.5: the smaller is chosen.
      {"safety_equal_totals", "1", "4", "1", "0", {{"10", "50"}, {"20", "25"}, {"30", "25"}}, 17.5, 15, 2.5},
      // Probabilities adding up to 90: the report warns and goes on.
      {"safety_sum_warning", "2", "5", "4", "0", {{"10", "20"}, {"20", "50"}, {"30", "20"}}, 18, 68, 12},
      // The print flag: the table goes to the printer too.
      {"safety_printer_copy", "2", "5", "4", " 1", {{"10", "20"}, {"20", "50"}, {"30", "30"}}, 21, 54, 9},
  };
  return examples;
}
// clang-format on

inline SafetyInput SafetyExampleInput(const SafetyExample& e) {
  SafetyInput input;
  for (int k = 1; k <= kSafetyCells; ++k) input.cells[k] = " ";
  input.cells[1] = "3600";
  input.cells[2] = "50";
  input.cells[3] = "10";
  input.cells[kSafetyHoldingBox] = e.holding;
  input.cells[kSafetyShortageBox] = e.shortage;
  input.cells[kSafetyOrdersBox] = e.orders;
  input.cells[kSafetyRowsBox] = std::to_string(e.rows.size());
  input.cells[kSafetyPrintBox] = e.print;
  for (size_t k = 1; k <= e.rows.size(); ++k) {
    input.cells[UsageBox(static_cast<int>(k))] = e.rows[k - 1].first;
    input.cells[PercentBox(static_cast<int>(k))] = e.rows[k - 1].second;
  }
  return input;
}

struct ModelExample {
  std::string name;
  OrderModel model;
  std::vector<std::string> cells;  // boxes 0..5: R, P, C1, C2, C3 in 1..5
  std::vector<std::string> texts;  // the output boxes
};

inline void PrintTo(const ModelExample& e, std::ostream* os) { *os << e.name; }

// clang-format off
inline const std::vector<ModelExample>& ModelExamples() {
  static const std::vector<ModelExample> examples = {
      // The loudspeaker order: 0.10 is held in single precision, so the figures are not whole.
      {"model1_loudspeakers", OrderModel::kModel1, {"", "6000", "", "0.10", "1", "1200"},
       {"1.99999998509884", "11999.999910593", "11999.999910593", "0", "1200.0000089407"}},
      {"model2_loudspeakers", OrderModel::kModel2, {"", "6000", "", "0.10", "1", "1200"},
       {"2.0976176821326", "12585.7060927956", "11441.5509779513", "1144.15511484437", "1144.15511484437"}},
      {"model3_finite_supply", OrderModel::kModel3, {"", "100", "200", "2", "", "400"},
       {"2.82842712474619", "282.842712474619", "141.42135623731", "282.842712474619"}},
      {"general_model", OrderModel::kGeneral, {"", "100", "200", "2", "2", "400"},
       {"4", "400", "100", "100", "200"}},
  };
  return examples;
}
// clang-format on

struct SinglePeriodExample {
  std::string name;
  std::string k, h;
  std::vector<std::pair<std::string, std::string>> rows;  // demand, probability as typed
  std::vector<std::string> cumulative;
  std::string ratioText;
  std::string recommendation;
  std::string warning;  // under the recommendation; empty: the probabilities add up to 1
};

inline void PrintTo(const SinglePeriodExample& e, std::ostream* os) { *os << e.name; }

// clang-format off
inline const std::vector<SinglePeriodExample>& SinglePeriodExamples() {
  static const std::vector<SinglePeriodExample> examples = {
      // Ratio 7/11: the fourth row (cumulative 80 %) is the first to reach it.
      {"skates", "7", "4",
       {{"10", "0.05"}, {"20", "0.15"}, {"30", "0.25"}, {"40", "0.35"}, {"50", "0.15"}, {"60", "0.05"}},
       {"5", "20", "45", "80", "95", "100"}, "0.636363636363636", " 经营量应取序号 4 的需求量 40。", ""},
      // A cumulative probability equal to the ratio reaches it.
      {"ratio_reached_exactly", "1", "4",
       {{"0", "0.1"}, {"1", "0.1"}, {"2", "0.3"}, {"3", "0.5"}},
       {"10", "20", "50", "100"}, "0.2", " 经营量应取序号 2 的需求量 1。", ""},
      // The first row already reaches the ratio.
      {"first_row", "1", "9", {{"5", "0.2"}, {"6", "0.8"}}, {"20", "100"}, "0.1",
       " 经营量应取序号 1 的需求量 5。", ""},
      // Probabilities that stop short of the ratio: no level can be named, and their sum is
      // warned of.
      {"never_reached", "3", "1", {{"5", "0.2"}, {"6", "0.3"}}, {"20", "50"}, "0.75",
       " 累计概率达不到临界比,经营量无法确定。", "注意:各需求量的概率之和为0.5,不是1。"},
      // Rows typed out of order: each row's cumulative counts the demands not above it.
      {"unsorted_rows", "7", "4", {{"30", "0.25"}, {"10", "0.05"}, {"40", "0.35"}, {"20", "0.15"}, {"50", "0.2"}},
       {"45", "5", "80", "20", "100"}, "0.636363636363636", " 经营量应取序号 3 的需求量 40。", ""},
      // k + h = 0: the column is filled, the ratio cannot be formed.
      {"no_ratio", "0", "0", {{"5", "0.5"}, {"6", "0.5"}}, {"50", "100"}, "k+h须大于0", "k+h须大于0", ""},
  };
  return examples;
}
// clang-format on

inline SinglePeriodInput SinglePeriodExampleInput(const SinglePeriodExample& e) {
  SinglePeriodInput input;
  input.cells[1] = e.k;
  input.cells[2] = e.h;
  input.cells[kSingleRowsBox] = std::to_string(e.rows.size());
  for (size_t i = 1; i <= e.rows.size(); ++i) {
    input.cells[DemandBox(static_cast<int>(i))] = e.rows[i - 1].first;
    input.cells[FractionBox(static_cast<int>(i))] = e.rows[i - 1].second;
  }
  return input;
}

}  // namespace stochastic
