// INVESTALLOC's worked examples, each once with its expected answer, for the numeric,
// golden and screen tests. Texts are as a user would type them into the boxes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/slot_file.h"
#include "dp/investalloc_types.h"

namespace dp {

struct InvestAllocExample {
  std::string name;  // test name and golden file stem: letters, digits, "_"
  std::string title;
  std::string count, units;                      // N, M as typed
  std::vector<std::vector<std::string>> profit;  // one row of M+1 texts per project
  std::string printFlag;
  float maximum;             // expected Z*
  std::vector<long long> x;  // expected x_1..x_N
};

std::vector<std::vector<std::string>> InvestAllocRepeatedRows(int n,
                                                              const std::vector<std::string>& row);

const std::vector<InvestAllocExample>& InvestAllocExamples();

// The boxes of an example as the entry screen keeps them: the rows in index order from
// box 1, whatever M is.
InvestAllocInput InvestAllocExampleInput(const InvestAllocExample& e);

// The slot records that hold an input, as the entry screen writes them: record 1 is N, M,
// title, print flag, N; records 2..21 hold boxes 1..100.
std::vector<std::pair<int, core::Record>> InvestAllocRecords(const InvestAllocInput& input);

}  // namespace dp
