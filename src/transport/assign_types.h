// ASSIGN: the N × N assignment problem in its minimum form, solved as a linear programme in
// maximum form (maximise the negated total cost) by the big-M tableau simplex on text cells
// (transport_method.h), followed by a fractional cutting-plane phase.
//
// Conventions: assignees i = 1..N and tasks j = 1..N are 1-based. The cost of assignee i for
// task j is box 30 + (i-1)N + j (boxes 31..130, in index order); box 139 holds N, box 141
// the title. Tableau: column (i-1)N+j is x(i,j) (V = N²), rows 1..N "assignee i takes one
// task", rows N+1..2N "task j is taken once", artificial column V+r for row r, then one slack
// column per cut; the right-hand side is the last column. Row 0 holds the negated costs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/tableau_simplex.h"

namespace transport {

inline constexpr int kMaxAssignees = 10;  // boxes 31..130 hold 100 costs
inline constexpr int kAssignBoxes = 130;
inline constexpr int kAssignLastRecord = 27;  // records 2..27 hold boxes 1..130
inline constexpr int kAssignCountBox = 139;
inline constexpr int kAssignCostBase = 30;
// The cut phase stops after this many passes without reaching whole numbers.
inline constexpr int kCutPassCap = 200;

inline int AssignCostBox(int i, int j, int n) { return kAssignCostBase + (i - 1) * n + j; }

struct AssignInput {
  std::string count;   // record 1 sy1: box 139, N as typed
  std::string box140;  // sy2: stored, read by nothing
  std::string title;   // sy3: read, printed nowhere
  std::vector<std::string> boxes = std::vector<std::string>(kAssignBoxes + 1);
};

enum class AssignOutcome {
  kOptimal,       // the basis and the least total cost
  kUnbounded,     // no leaving row in the simplex (a sound model never ends here)
  kStepCap,       // the pivot cap of the simplex was reached
  kInfeasible,    // an artificial column stayed basic above 0
  kNegativeRhs,   // the cut phase left a negative right-hand side: no solution is shown
  kNoDualColumn,  // a cut found no column for its dual pivot
  kCutCap,        // the cut phase did not reach whole numbers within kCutPassCap passes
  kRefused,       // a declared limit of a box: see AssignResult::fault
};

// The tableau of the cut phase: `t` with its row count t.rows(), K = t.columns() (the right-
// hand side in column K+1), V decision columns, the cut row R (0 before the first cut; every
// later cut replaces row R) and the cut counter.
struct CutTableau {
  core::Tableau t;
  int variables = 0;  // V
  int cutRow = 0;     // R
  int cuts = 1;       // the cut counter starts at 1
};

enum class CutEnd { kWhole, kNoDualColumn, kCutCap };

struct AssignListed {
  int row = 0;  // the basis row
  int i = 0;    // decoded from p(row) as the report labels it
  int j = 0;
  double value = 0;
};

// What a program varies in the solve of a cost table: ASSIGN holds its tableau as text cells
// and runs the cut phase; ASSIGN1 holds doubles and stops at the simplex's optimum (an
// assignment programme's optimal basis is whole already). `cap` replaces the pivot cap when
// above 0.
struct AssignSolveRules {
  core::CellRule cells = core::CellRule::kText15;
  bool cutPhase = true;
  int cap = 0;
};

struct AssignResult {
  AssignInput input;
  AssignOutcome outcome = AssignOutcome::kRefused;
  std::optional<core::BoxFault> fault;
  int n = 0;
  double bigM = 0;
  int pivots = 0;
  int cap = 0;
  int dualPivots = 0;  // pivots of the cut phase
  CutTableau final;
  std::vector<AssignListed> listed;  // every basis row 1..row count, in order
  double leastCost = 0;              // minus the check row's right-hand side
};

}  // namespace transport
