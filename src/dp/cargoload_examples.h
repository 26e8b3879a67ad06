// CARGOLOAD's worked examples, each once with its expected answer, for the numeric, golden
// and screen tests. Texts are as a user would type them into the boxes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/slot_file.h"
#include "dp/cargoload_types.h"

namespace dp {

struct CargoLoadExample {
  std::string name;  // test name and golden file stem: letters, digits, "_"
  std::string title;
  std::string limit;                                       // W as typed
  std::string mode;                                        // box 16 as typed
  std::vector<std::pair<std::string, std::string>> kinds;  // (w, c) or (w, v) as typed
  std::string printFlag;
  bool stops;                // expected to stop at a negative remainder
  float maximum;             // expected Z*, when it does not stop
  std::vector<long long> x;  // expected x_1..x_N, when it does not stop
};

const std::vector<CargoLoadExample>& CargoLoadExamples();

// The boxes of an example as the entry screen keeps them: N and W in the header, the mode
// flag in box 16, kind i in boxes 19+2i and 20+2i.
CargoLoadInput CargoLoadExampleInput(const CargoLoadExample& e);

// The slot records that hold an input, as the entry screen writes them: record 1 is N, W,
// title, print flag, N; records 2..21 hold boxes 1..100.
std::vector<std::pair<int, core::Record>> CargoLoadRecords(const CargoLoadInput& input);

}  // namespace dp
