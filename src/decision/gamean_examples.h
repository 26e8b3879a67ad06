// GAMEAN's worked examples with their expected choices, for the numeric, golden and screen
// tests. Texts are as a user would type them into the boxes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "decision/gamean_types.h"

namespace decision {

struct GameanExample {
  std::string name;                               // test name and golden file stem
  std::vector<std::vector<std::string>> payoffs;  // rows: alternatives
  std::vector<std::string> probabilities;         // states 1.. (may be shorter than n)
  std::string printFlag;
  int bestExpected;  // 0: no decision under risk
  int pessimistic, optimistic, leastRegret, average;
};

inline void PrintTo(const GameanExample& e, std::ostream* os) { *os << e.name; }

inline const std::vector<GameanExample>& GameanExamples() {
  // clang-format off
  static const std::vector<GameanExample> examples = {
      // Means 20 and 15, largest regrets 5 and 15: pessimistic 2, optimistic 1, regret 1,
      // average 1; no probabilities.
      {"gamean_worked_example", {{"10", "20", "30"}, {"15", "15", "15"}}, {}, "0", 0, 2, 1, 1, 1},
      // Three alternatives, three states with 30, 50 and 20 per cent; a printer copy.
      // Expected payoffs 41, 44 and 42: alternative 2. Minima 30, 20, 30; largest regrets
      // 20, 30, 15; the means are all 40.
      {"gamean_risk_printed",
       {{"50", "40", "30"}, {"20", "60", "40"}, {"45", "45", "30"}}, {"30", "50", "20"}, "1",
       2, 1, 2, 3, 1},
      // Payoffs keep their decimals: 2.5 and 3.5 stay as typed.
      {"gamean_decimal_payoffs", {{"2.5", "3.5"}, {"3", "2.9"}}, {"50", "50"}, "", 1, 2, 1, 1, 1},
      // Only the first state's probability: still a decision under risk, with the warning
      // that the probabilities do not sum to 100.
      {"gamean_probabilities_not_100", {{"100", "0"}, {"0", "100"}}, {"60"}, "", 1, 1, 1, 1, 1},
      // Every expected payoff below -1000: the best is still named.
      {"gamean_large_losses", {{"-5000", "-4000"}, {"-3000", "-6000"}}, {"50", "50"}, "", 1,
       1, 2, 1, 1},
      // Equal rows: the first alternative wins every criterion.
      {"gamean_equal_rows", {{"7", "3"}, {"7", "3"}, {"3", "7"}}, {"50", "50"}, "", 1, 1, 1, 1, 1},
  };
  // clang-format on
  return examples;
}

inline GameanInput GameanExampleInput(const GameanExample& e) {
  GameanInput input;
  const int m = static_cast<int>(e.payoffs.size());
  const int n = static_cast<int>(e.payoffs.front().size());
  input.cells[1] = std::to_string(m);
  input.cells[2] = std::to_string(n);
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) input.cells[GameanPayoffBox(n, i, j)] = e.payoffs[i - 1][j - 1];
  }
  input.printFlag = input.cells[kGameanPrintFlagBox] = e.printFlag;
  for (size_t j = 0; j < e.probabilities.size(); ++j) {
    input.cells[ProbabilityBox(static_cast<int>(j) + 1)] = e.probabilities[j];
  }
  return input;
}

}  // namespace decision
