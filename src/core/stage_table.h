// The stage-table engine: a forward dynamic programme over whole-number capacity states,
// shared by DYNPROG, INVESTALLOC and CARGOLOAD.
//
// Conventions: stages j = 1..n (stage j decides x_j), capacities s = 0..b, decisions
// x = 0, 1, 2, ... . The tables keep the DP programs' entry numbering, shifted by one:
// StageTable f(j, s+1) is the best value of stages 1..j-1 at capacity s (f(1, .) = 0) and
// DecisionTable D(j+1, s+1) the best decision of stage j at capacity s; entry 0 of both
// exists and stays 0. Every cell is single precision, deliberately, because the
// printed digits depend on it. No Qt, no fixed array: every table is sized from n and b.
#pragma once

#include <optional>
#include <vector>

namespace core {

// A table of single-precision cells, rows 0..rows-1 and entries 0..entries-1, all 0 at
// the start. Reading outside the table gives 0 (like an unused cell); writing outside
// it is a programming error and is refused by an assertion.
class StageGrid {
 public:
  StageGrid() = default;
  StageGrid(int rows, int entries);
  int rows() const { return rows_; }
  int entries() const { return entries_; }
  float at(int row, int entry) const;
  void set(int row, int entry, float value);

 private:
  int rows_ = 0;
  int entries_ = 0;
  std::vector<float> cells_;
};

// V_j(x): the value of decision x at stage j, j = 1..n. Each stage holds the values of
// x = 0..size-1 as the program tabulates them; a decision beyond that reads 0, like an
// untabulated cell.
class ValueTable {
 public:
  explicit ValueTable(int stages = 0) : rows_(static_cast<size_t>(stages) + 1) {}
  int stages() const { return static_cast<int>(rows_.size()) - 1; }
  // Sets V_j(x), growing stage j's row as needed (j in 1..stages(), x >= 0).
  void set(int j, int x, float value);
  float value(int j, long long x) const;
  int size(int j) const;  // how many decisions stage j tabulates

 private:
  std::vector<std::vector<float>> rows_;
};

// The largest decision any stage may try; the engine refuses larger bounds (see
// StageTableOutcome::kRefused) so that no loop runs without a bound.
inline constexpr long long kStageTableMaxDecision = 100000;

struct StageTableProblem {
  int n = 0;                   // stages 1..n (0 gives no stages)
  int b = 0;                   // capacities 0..b
  std::vector<float> weights;  // weights[j] = a_j for j = 1..n; weights[0] is not used
  ValueTable values;           // V_j(x), values.stages() >= n
  double epsilon = 0.00001;    // rounding allowance of the decision bound
  // CARGOLOAD: a remainder s - x*a_j below 0 stops the whole computation.
  bool stopAtNegativeRemainder = false;
  // By default every state's best, and the final maximum, start at 0, so a state whose
  // every total is below 0 shows 0 with decision 0 although decision 0 is worth less
  // (DYNPROG with c < 0 and p = 0). With this set, the best starts at decision 0 (always
  // admissible) and the maximum at capacity 0; where no total is below 0 the tables and
  // answers are the same as without it.
  bool keepNegativeTotals = false;
  // With a weight that is not a whole number the remainder s - x*a_j lies between two
  // capacities. By default it is rounded to the nearest, which can hand out capacity that is
  // not there (s = 4, a_j = 1.5, x = 1 leaves 2.5, looked up as 3). With this set the
  // remainder is rounded down, in the stage loop and in the backtracking, so no decision
  // uses more than the capacity; whole weights give the same tables either way.
  bool remainderRoundsDown = false;
};

enum class StageTableOutcome {
  kSolved,
  kNegativeRemainder,  // stopped (only with stopAtNegativeRemainder); see StageTableStop
  kRefused,            // n < 0, b < 0, a missing or non-positive weight, or a decision bound
                       // above kStageTableMaxDecision: nothing was computed
};

// Where a stage's loop met a negative remainder.
struct StageTableStop {
  int stage = 0;              // j
  long long decision = 0;     // x
  float remainder = 0;        // r = s - x*a_j (below 0)
  int capacity = 0;           // s
  float weight = 0;           // a_j
  long long maxDecision = 0;  // the stage's decision bound at this capacity
};

// One result line of the backtracking: stage j, the best value Z of stages 1..j at the
// capacity left for them, and the decision x_j.
struct StageLine {
  int stage = 0;
  float z = 0;
  long long x = 0;
};

struct StageTableResult {
  StageTableOutcome outcome = StageTableOutcome::kRefused;
  float maximum = 0;             // F: the largest f(n+1, s+1) above 0, else 0
  int bestCapacity = 0;          // s*: the smallest capacity reaching F (0 when F = 0)
                                 // (with keepNegativeTotals: the largest f(n+1, s+1) and its s)
  std::vector<StageLine> lines;  // stage n first, down to stage 1
  std::optional<StageTableStop> stop;
  StageGrid stageTable;     // f, rows 0..n+3, entries 0..b+2
  StageGrid decisionTable;  // D, rows 0..n+3, entries 0..b+2
};

// The decision bound of the stage loop: the integer part of s / a + eps, with s and a taken
// as single-precision values and the quotient in double precision.
long long StageDecisionBound(int s, float a, double epsilon);

// Runs the engine: fills the stage and decision tables stage by stage (strictly greater
// wins, so ties keep the smaller decision and no candidate at or below 0 is taken), picks
// the smallest capacity with the largest final value, and backtracks the decisions.
StageTableResult RunStageTable(const StageTableProblem& problem);

}  // namespace core
