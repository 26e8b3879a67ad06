// SRVCONF's worked examples with their expected answers, for the numeric, golden and screen
// tests. Texts are as a user would type them into the boxes.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "stochastic/srvconf_types.h"

namespace stochastic {

struct ConfigExample {
  std::string name;                                  // test name and golden file stem
  std::array<std::string, 4> queue;                  // λ, μ, Cw, Cs (boxes 66..69)
  std::array<std::string, 4> costs;                  // u, d, h, n (boxes 1..4)
  std::vector<std::array<std::string, 3>> segments;  // N0, N1, percent
  std::optional<int> channels;  // the size recommended; empty: the channel part not solved
  std::optional<double> count;  // the equipment count; empty: none
};

inline void PrintTo(const ConfigExample& e, std::ostream* os) { *os << e.name; }

// clang-format off
inline const std::vector<ConfigExample>& ConfigExamples() {
  static const std::vector<ConfigExample> examples = {
      // Sizes 5 to 14 cost 52.16, 41.70, 43.80, 48.59, ...: 6 channels. The fractile 83.33 %
      // falls in the third segment: about 24.44 units.
      {"config_worked_example", {"4", "1", "10", "6"}, {"100", "20", "200", "3"},
       {{"0", "10", "20"}, {"10", "20", "50"}, {"20", "30", "30"}}, 6, 24.4444},
      // λ/μ of 30: sizes from 31, far beyond what single-precision factorials reach; 36 is the
      // cheapest.
      {"config_heavy_load", {"30", "1", "10", "6"}, {" ", " ", " ", " "}, {}, 36, std::nullopt},
      // No cost at all: every size costs 0 and the smallest is named.
      {"config_equal_costs", {"4", "1", "0", "0"}, {" ", " ", " ", " "}, {}, 5, std::nullopt},
      // Twelve segments of 5 % and one of 40 %: the count lies in the thirteenth.
      {"config_thirteen_segments", {" ", " ", " ", " "}, {"100", "20", "200", "13"},
       {{"0", "1", "5"}, {"1", "2", "5"}, {"2", "3", "5"}, {"3", "4", "5"}, {"4", "5", "5"},
        {"5", "6", "5"}, {"6", "7", "5"}, {"7", "8", "5"}, {"8", "9", "5"}, {"9", "10", "5"},
        {"10", "11", "5"}, {"11", "12", "5"}, {"12", "13", "40"}},
       std::nullopt, 12.583333},
      // Percentages adding up to 60, short of the fractile: no count.
      {"config_fractile_not_reached", {" ", " ", " ", " "}, {"100", "20", "200", "2"},
       {{"0", "10", "20"}, {"10", "20", "40"}}, std::nullopt, std::nullopt},
      // A cost typed with letters and a negative waiting cost: both parts say why they stop.
      {"config_refused_parts", {"4", "1", "-1", "6"}, {"100", "20", "2x", "3"},
       {{"0", "10", "20"}, {"10", "20", "50"}, {"20", "30", "30"}}, std::nullopt, std::nullopt},
      // Nothing typed: each part says it has no data.
      {"config_blank", {" ", " ", " ", " "}, {" ", " ", " ", " "}, {}, std::nullopt, std::nullopt},
  };
  return examples;
}
// clang-format on

inline ConfigInput ConfigExampleInput(const ConfigExample& e) {
  ConfigInput input;
  for (int k = 1; k <= kConfigCells; ++k) input.cells[k] = " ";
  input.cells[5] = " 不填";
  for (int i = 0; i < 4; ++i) {
    input.cells[kArrivalBox + i] = e.queue[i];
    input.cells[1 + i] = e.costs[i];
  }
  for (size_t k = 1; k <= e.segments.size(); ++k) {
    input.cells[SegmentStartBox(static_cast<int>(k))] = e.segments[k - 1][0];
    input.cells[SegmentEndBox(static_cast<int>(k))] = e.segments[k - 1][1];
    input.cells[SegmentPercentBox(static_cast<int>(k))] = e.segments[k - 1][2];
  }
  return input;
}

}  // namespace stochastic
