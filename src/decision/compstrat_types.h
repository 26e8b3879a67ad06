// COMPSTRAT: a two-person zero-sum game given by its payoff matrix, solved for a saddle point
// in pure strategies or, without one, for the value and the optimal mixed strategies by the
// linear programme of the column player on the big-M tableau simplex with text cells.
//
// Conventions: rows i = 1..m are the row player's (甲方) strategies, columns j = 1..n the
// column player's (乙方); payoff(i, j) is what the row player wins. The entry boxes are those
// of the assignment program's screen: box 139 n, box 140 m, box 141 the title, the payoff of
// row i and column j in box 20 + (i-1)n + j (boxes 21..130). Tableau (1-based, core's
// SimplexTableau layout): columns 1..n the y_j, n+1..n+m the slacks, n+m+1..n+2m the
// artificial columns, the right-hand side in column n+2m+1; row 0 the costs in minimum form
// (-1 for each y, 0 for a slack, kArtificialCost for an artificial column).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/tableau_simplex.h"

namespace decision {

inline constexpr int kGameBoxes = 130;
inline constexpr int kGameLastRecord = 27;  // records 2..27 hold boxes 1..130
inline constexpr int kGameColumnsBox = 139;
inline constexpr int kGameRowsBox = 140;
inline constexpr int kGameTitleBox = 141;
inline constexpr int kGamePayoffBase = 20;
inline constexpr int kMaxGameSide = 30;      // m and n
inline constexpr int kMaxGamePayoffs = 110;  // m·n: boxes 21..130
// A payoff lies strictly between -kMaxPayoff and kMaxPayoff.
inline constexpr double kMaxPayoff = 99999;
inline constexpr double kArtificialCost = 100000;
// The tableau is optimal when no check-row entry of a y or slack column exceeds this
// (compared in single precision).
inline constexpr double kGameOptimalityTolerance = 0.0001;

inline int CompstratPayoffBox(int i, int j, int n) { return kGamePayoffBase + (i - 1) * n + j; }

struct GameInput {
  std::string columns;  // record 1 sy1: box 139, n as typed
  std::string rows;     // sy2: box 140, m as typed
  std::string title;    // sy3: box 141
  std::vector<std::string> boxes = std::vector<std::string>(kGameBoxes + 1);
};

enum class GameOutcome {
  kSaddle,     // a saddle point in pure strategies
  kMixed,      // the mixed strategies and the value from the optimal tableau
  kUnbounded,  // no leaving row (the shifted programme is bounded: a sound run never ends here)
  kStepCap,    // the pivot cap was reached without an optimum
  kRefused,    // a limit of the data model: see GameResult::fault
};

// One line of the strategy list: the basis column of a constraint row and its share.
struct StrategyShare {
  int column = 0;
  double share = 0;
};

struct GameResult {
  GameInput input;
  GameOutcome outcome = GameOutcome::kRefused;
  // A box beyond CompstratLimits, or m·n beyond the payoff boxes (said at m's box).
  std::optional<core::BoxFault> fault;
  int m = 0;
  int n = 0;
  std::vector<std::vector<double>> payoff;  // payoff[i][j], 1-based

  // The saddle test, in single precision: the largest row minimum and the smallest column
  // maximum; the first row that attains the maximin and the first column that attains the
  // minimax (the saddle point when the two values are equal).
  float maximin = 0;
  float minimax = 0;
  int saddleRow = 0;
  int saddleColumn = 0;

  // The mixed strategies: every payoff is raised by `shift` so that all are positive (the
  // programme is then bounded and its optimum positive); the value is 1/S - shift.
  double shift = 0;
  core::Tableau final;
  int pivots = 0;
  int cap = 0;
  double sum = 0;                      // S = Σ y over the basis, in double precision
  std::vector<StrategyShare> lines;    // one per constraint row, in row order
  std::vector<double> columnStrategy;  // [1..n]: the column player's shares
  std::vector<double> rowStrategy;     // [1..m]: the row player's shares (from the duals)
  double value = 0;                    // the value of the game
};

}  // namespace decision
