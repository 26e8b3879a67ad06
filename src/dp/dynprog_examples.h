// DYNPROG's worked examples, each once with its expected answer, for the numeric, golden
// and screen tests. Texts are as a user would type them into the boxes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/slot_file.h"
#include "dp/dynprog_types.h"

namespace dp {

struct DynprogExample {
  std::string name;  // test name and golden file stem: letters, digits, "_"
  std::string title;
  std::vector<std::string> a;  // a_1..a_n as typed
  std::string b;
  std::vector<std::pair<std::string, std::string>> cp;  // (c_j, p_j) as typed
  std::string printFlag;
  float maximum;             // expected F
  std::vector<long long> x;  // expected x_1..x_n
};

const std::vector<DynprogExample>& DynprogExamples();

// The boxes of an example as the entry screen keeps them: count, title, print flag, and
// a_j in box j, b in box n+1, c_j in box 19+2j, p_j in box 20+2j.
DynprogInput DynprogExampleInput(const DynprogExample& e);

// The slot records that hold an input, as the entry screen writes them: record 1 is
// count, spare, title, print flag, count; records 2..21 hold boxes 1..100.
std::vector<std::pair<int, core::Record>> DynprogRecords(const DynprogInput& input);

}  // namespace dp
