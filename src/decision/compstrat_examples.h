// COMPSTRAT's worked examples, each once with its expected answer, for the numeric, golden and
// screen tests. Payoffs are texts as a user would type them into the boxes.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "decision/compstrat_types.h"

namespace decision {

struct GameExample {
  std::string name;  // test name and golden file stem
  std::string title;
  std::vector<std::vector<std::string>> payoffs;  // payoffs[i-1][j-1]
  // Expected answer.
  GameOutcome outcome;
  double value;
  std::pair<int, int> saddle;          // kSaddle: (row, column)
  std::vector<double> columnStrategy;  // kMixed: shares of columns 1..n
};

inline void PrintTo(const GameExample& e, std::ostream* os) { *os << e.name; }

const std::vector<GameExample>& GameExamples();

// The entry boxes of an example: n in box 139, m in box 140, the payoffs from box 21 on.
GameInput GameExampleInput(const GameExample& e);

}  // namespace decision
