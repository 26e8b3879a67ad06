// INTPROG0's integer solvers on the equality grid: the cutting-plane screen (Form4) and the
// sequential branching screen (Form5), both fed from that grid (Form3's Zghs file, Form6's
// Zs file).
//
// Conventions: everything is 1-based, as the grid numbers its boxes (element 0 unused).
// The problem is "maximise c·x subject to A·x = b, x >= 0" with N entered columns in M
// equality rows; the first N0 columns are the decision variables, which must be whole
// numbers, and columns N0+1..N are the user's own slack columns. In a row, item N+1 is the
// right-hand side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ip {

// Limits of the equality grid: box 20r+N+1 (the right-hand side) must stay in grid row r.
inline constexpr int kGridMaxColumns = 19;  // N
inline constexpr int kGridMaxRows = 19;     // M
inline constexpr int kGridBoxes = 400;      // boxes 1..400, records 2..81
inline constexpr int kGridLastRecord = 81;
// Sequential branching tries 2^(N0-1) patterns; its pattern table holds 8192 of them.
inline constexpr int kBranchingMaxN0 = 14;
// Cuts before the cutting-plane solver gives up.
inline constexpr int kMaxCuts = 20;
// Pivots of one simplex run, and dual steps after one cut, before a solver stops.
inline constexpr int kPivotCap = 1000;

inline int GridObjectiveBox(int j) { return j; }
inline int GridRowBox(int i, int k) { return 20 * i + k; }  // k = 1..N+1

// The slot file as the results screens read it: record 1 and boxes 1..400, as stored.
struct EqualityGridInput {
  std::string nText;          // record 1 sy1: N
  std::string mText;          // sy2: M
  std::string title;          // sy3
  std::string n0Text;         // sy4: N0
  std::string printFlagText;  // sy5: a value above 0.1 asks Form4 for a printer copy
  std::vector<std::string> boxes = std::vector<std::string>(kGridBoxes + 1);  // box k at [k]
};

// The entry grid's boxes of record 1 that the limits read: N0 (sy4), N (sy1) and M (sy2).
inline constexpr int kGridN0BoxIndex = 414;
inline constexpr int kGridVariablesBoxIndex = 417;
inline constexpr int kGridRowsBoxIndex = 418;

// The problem once its limits hold.
struct EqualityGridProblem {
  int n = 0;
  int m = 0;
  int n0 = 0;  // the whole number nearest to N0 as typed
  std::string title;
  std::string n0Text;  // as typed; the echo prints it
  bool printCopy = false;
  std::vector<std::string> objectiveText;         // [1..n], as typed (empty stays empty)
  std::vector<std::vector<std::string>> rowText;  // [1..m][1..n+1], an empty box reads "0"
  std::vector<double> cost;                       // [1..n], the objective texts as numbers
  std::vector<std::vector<double>> row;           // [1..m][1..n+1], the row texts as numbers
};

// One tableau row at a moment of the solve: the basic column, its value and its cost.
struct BasisRow {
  int column = 0;
  double value = 0;
  double cost = 0;
};

// The basis of a tableau: rows[1..m] (rows[0] unused) and the last cell of the check row.
struct BasisSnapshot {
  std::vector<BasisRow> rows;
  double checkLast = 0;
  int m() const { return rows.empty() ? 0 : static_cast<int>(rows.size()) - 1; }
};

// Which loop of a solver reached its step cap.
enum class CapStage { kNone, kSimplex, kDualSteps };

// A constraint row checked at a point: sum of coefficient times value over the entered
// columns, against the right-hand side.
struct RowCheck {
  double sum = 0;
  double rhs = 0;
  bool holds = true;
};

// ---- Form4: Gomory cutting planes ----

enum class CutOutcome {
  kLinearWhole,       // the linear optimum is whole already
  kCutWhole,          // the cuts reached whole decision variables
  kUnbounded,         // the linear programme has no leaving row
  kInfeasible,        // no point satisfies the rows (an artificial stays above zero)
  kNoEnteringColumn,  // a dual step finds no column: no whole-number solution
  kCutLimit,          // still fractional after kMaxCuts cuts
  kStepCap,           // a simplex or dual-step loop reached kPivotCap
};

struct CuttingPlaneResult {
  CutOutcome outcome = CutOutcome::kUnbounded;
  int n = 0;  // entered columns
  int m = 0;  // rows as entered
  int n0 = 0;
  BasisSnapshot linear;       // at the linear optimum (when reached)
  float linearObjective = 0;  // F: cost times value over the rows with an entered column
  BasisSnapshot integer;      // at the end of the cuts (kCutWhole), rows 1..M with cut rows
  float integerObjective = 0;
  std::vector<float> values;    // [1..n] the entered columns at the reported point, 0 off the basis
  std::vector<RowCheck> check;  // [1..m] the rows at that point (kCutWhole)
  int cuts = 0;
  CapStage cap = CapStage::kNone;
  // kNoEnteringColumn: the leaving row's cells a(M0,1..N+1) and the counters it prints.
  std::vector<double> failedRowCells;
  int ij = 0;
  int m1 = 0;
  int m0 = 0;
  int k = 0;
};

// ---- Form5: sequential branching by elimination ----

enum class BranchOutcome {
  kFound,       // some pattern ends in a point that satisfies every row
  kNoneFound,   // no pattern does
  kUnbounded,   // the linear programme of the problem as read has no leaving row
  kInfeasible,  // no point satisfies the rows
  kStepCap,     // the first linear programme reached kPivotCap
};

// A fixed variable: its column in the problem as read (0 for an empty record) and value.
struct BranchRecord {
  int label = 0;
  float value = 0;
};

// The patterns that end alike: those whose digits agree with `digits` wherever `usedDigits`
// has a bit (bit k-1 for pass k). `counts` when their point satisfies every row.
struct BranchLeaf {
  uint32_t usedDigits = 0;
  uint32_t digits = 0;
  bool counts = false;
  float score = 0;
};

struct BranchingResult {
  BranchOutcome outcome = BranchOutcome::kUnbounded;
  int n = 0;
  int m = 0;
  int n0 = 0;
  BasisSnapshot linear;               // the first pass's linear optimum (the problem as read)
  int patterns = 0;                   // branching patterns tried
  int chosenPattern = 0;              // 1-based: the first pattern with the best score
  std::vector<BranchRecord> records;  // [1..n0] of the chosen pattern
  float objective = 0;                // S of the chosen pattern
  std::vector<float> values;       // [1..n] its point: records, slack columns completing the rows
  std::vector<RowCheck> check;     // [1..m] the rows at that point
  bool someBranchCapped = false;   // a pass of some pattern reached kPivotCap
  std::vector<BranchLeaf> leaves;  // every distinct end of the patterns, in the order worked
};

}  // namespace ip
