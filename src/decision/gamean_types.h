// GAMEAN: choosing among m alternatives (rows) facing n states of nature (columns) from a
// payoff table, under risk (probabilities given) and by four criteria under uncertainty.
//
// File GAMEAN<slot>.dat: record 1 holds the print flag (box 78) and four single blanks;
// records 2..21 hold boxes 1..100. Box 1 m, box 2 n, payoff of alternative i under state j
// in box 2 + (i-1)n + j (boxes 3..77), box 78 the print flag, the probability of state j in
// per cent in box 78 + j (boxes 79..100). Box texts as typed, box k in cells[k].
// Alternatives and states are numbered from 1; vectors hold alternative i at [i-1].
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace decision {

inline constexpr int kGameanBoxes = 100;
inline constexpr int kGameanLastRecord = 21;
inline constexpr int kGameanMaxAlternatives = 20;
inline constexpr int kGameanMaxStates = 30;
inline constexpr int kGameanPayoffBoxes = 75;  // boxes 3..77
inline constexpr int kGameanPrintFlagBox = 78;
inline constexpr int kGameanMaxProbabilities = 22;  // boxes 79..100

inline int GameanPayoffBox(int n, int i, int j) { return 2 + (i - 1) * n + j; }
inline int ProbabilityBox(int j) { return 78 + j; }

struct GameanInput {
  std::string printFlag;  // record 1 sy1
  std::vector<std::string> cells = std::vector<std::string>(kGameanBoxes + 1);
};

struct GameanResult {
  // A box beyond GameanLimits (m x n beyond the payoff boxes among them), or probabilities
  // given for more states than have a box (said at n's box).
  std::optional<core::BoxFault> fault;
  int m = 0, n = 0;
  std::vector<std::vector<double>> payoffs;  // [i-1][j-1]
  bool printCopy = false;                    // the print flag reads 1

  // Under risk: made when any probability box of the n states holds a number.
  bool risk = false;
  std::vector<std::string> probabilityTexts;  // as typed, states 1..n
  double probabilitySum = 0;                  // per cent: the typed decimals' sum
  bool sumWarning = false;                    // that sum misses 100 by more than 1E-4
  std::vector<float> expected;                // E(i) from the typed decimals, as a single
  int bestExpected = 0;                       // the first alternative with the largest E

  // Under uncertainty.
  std::vector<float> minimum, maximum, mean;
  std::vector<double> columnMax;             // per state
  std::vector<std::vector<double>> regrets;  // [i-1][j-1]
  std::vector<double> largestRegret;         // per alternative
  int pessimistic = 0, optimistic = 0, leastRegret = 0, average = 0;
};

}  // namespace decision
