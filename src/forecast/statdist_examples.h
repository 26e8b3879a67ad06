// STATDIST0's worked examples with their expected summaries, for the numeric, golden and
// screen tests. Texts are as a user would type them into the boxes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "forecast/statdist_types.h"

namespace forecast {

struct StatExample {
  std::string name;  // test name and golden file stem
  std::string size;  // box 1
  std::vector<std::string> values;
  float mean = 0;
  float sd = 0;
  std::vector<float> outliers;
};

inline void PrintTo(const StatExample& e, std::ostream* os) { *os << e.name; }

inline const std::vector<StatExample>& StatExamples() {
  // clang-format off
  static const std::vector<StatExample> examples = {
      // Mean 15, standard deviation the square root of 175; 50 is an outlier.
      {"one_outlier", "8", {"10", "10", "10", "10", "10", "10", "10", "50"}, 15.0f, 13.228757f, {50.0f}},
      // Sixteen values: the data and the sequence take two lines each.
      {"sixteen_values", "16",
       {"16", "15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"},
       8.5f, 4.6097722f, {}},
      // Equal values: standard deviation 0 and no outlier.
      {"equal_values", "4", {"3", "3", "3", "3"}, 3.0f, 0.0f, {}},
      // Values far beyond 1E8 are sorted like any other.
      {"large_values", "4", {"3E9", "-2.5E8", "123456789.25", "1"}, 718364197.5625f, 1.3241557e9f, {}},
      // Forty examination marks, the shipped example.
      {"examination_marks", "40",
       {"72", "85", "64", "91", "58", "77", "83", "69", "95", "61",
        "74", "88", "55", "79", "66", "82", "71", "90", "63", "76",
        "87", "59", "73", "80", "68", "93", "70", "84", "62", "78",
        "86", "67", "75", "97", "57", "81", "65", "89", "74", "12"},
       73.9f, 14.924477f, {12.0f}},
  };
  // clang-format on
  return examples;
}

inline StatInput StatExampleInput(const StatExample& e) {
  StatInput input;
  input.cells[kStatSizeBox] = e.size;
  for (int k = 2; k <= 5; ++k)
    input.cells[k] = std::string(1, ' ');  // the unused boxes keep their start blank
  for (size_t j = 1; j <= e.values.size() && j <= static_cast<size_t>(kStatMaxValues); ++j) {
    input.cells[StatValueBox(static_cast<int>(j))] = e.values[j - 1];
  }
  return input;
}

}  // namespace forecast
