// LOTSIZE's worked examples, each once with its expected answer, for the numeric, golden
// and screen tests. Texts are as a user would type them into the boxes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/slot_file.h"
#include "dp/lotsize_types.h"

namespace dp {

struct LotSizeExample {
  std::string name;  // test name and golden file stem: letters, digits, "_"
  std::string title;
  std::string periods, capacity, unitCost, holdingCost, batchCost;  // boxes 1..5
  std::vector<std::string> demands;                                 // boxes 6..
  std::string printFlag;
  bool feasible;
  float leastCost;        // expected, when feasible
  std::vector<int> plan;  // expected X(1..N), when feasible
};

const std::vector<LotSizeExample>& LotSizeExamples();

LotSizeInput LotSizeExampleInput(const LotSizeExample& e);

// The slot records that hold an input, as the entry screen writes them: record 1 is
// box 139, box 140, title, print flag, box 139; records 2..21 hold boxes 1..100.
std::vector<std::pair<int, core::Record>> LotSizeRecords(const LotSizeInput& input);

}  // namespace dp
