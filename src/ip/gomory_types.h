// INTPROG0's road through Form8's grid: Gomory fractional cuts on the big-M tableau with the dual
// simplex, shown by the results screens Form9 ("求解算法1"), Form10 ("过程显示", the dual
// steps shown) and Form11 ("求解算法2", another rule for the cut's source row).
//
// Conventions: the problem arrives from the Zgh file, which has the layout of LINPROG0's gh
// file (lp::LinprogInput: record 1 = N, M, title, big-M flag, sense "-1" maximise / "1"
// minimise; boxes 1..690, 30 a grid row). Variables j = 1..N and rows i = 1..M are 1-based.
// The tableau (core::Tableau) is in maximisation form, as LINPROG0's Form9: decision
// columns 1..N, one slack (+1, "<") or surplus (-1, ">") column per inequality row N+1..nk,
// an artificial column nk+i per row, then one slack column per cut; the right-hand side is
// the last column, the check row the last row. p(i) is the column in the basis at row i;
// p(0) is N during the integer phase (the label the dual-step display prints on the cost
// row). A row belongs to a decision variable when 1 <= p(i) <= N.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tableau_simplex.h"
#include "lp/linprog_types.h"

namespace ip {

enum class GomoryScreen {
  kForm9,   // 求解算法1: the largest fraction gives the cut
  kForm10,  // 过程显示: as Form9, with the tableau before and after each dual step
  kForm11,  // 求解算法2: the cut's row chosen through the smallest positive check-row entry
};

// Pivot steps of the linear phase before the report gives up.
inline constexpr int kGomoryPivotCap = 100;
// Cuts: N + 10.
inline constexpr int kExtraCuts = 10;
// Dual steps after one cut before the report gives up (it steps until the point is feasible).
inline constexpr int kDualStepCap = 100;
// The tidying of the tableau: a fraction above this rounds up ...
inline constexpr double kRoundUpFraction = 0.99999;
// ... and below this rounds down; a right-hand side counts as fractional from here on.
inline constexpr double kWholeTolerance = 0.000001;
// A cut needs whole slack values: an inequality row with fractions is multiplied by the
// smallest whole factor up to this that makes its numbers whole.
inline constexpr int kMaxRowFactor = 1000;

// Where a cut's source row comes from.
enum class CutSource {
  kLargestFraction,     // Form9: the decision row with the largest fractional value
  kSmallestCheckEntry,  // Form11: through the smallest positive check-row entry
};

// The method's variable parts: INTPROG0's three screens and LINPROG1's two solve buttons
// are values of these, on one method.
struct GomoryRules {
  // The linear phase's primal step (GomoryPrimalRule). When its `enterable` shuts columns
  // out, an end without an entering column is the optimum only when no shut-out slack or
  // surplus column would still improve the objective (LinearEnd::kStoppedShort).
  core::PrimalRule primal;
  CutSource source = CutSource::kLargestFraction;
  bool keepTableaux = false;  // the display program's tableaux (fewer than five rows)
  // A linear optimum that breaks a row of the data still goes on to the cuts.
  bool cutsAfterFailedCheck = true;
  // The linear optimum counts as whole when every decision value's fraction lies below
  // wholeBand; two-sided: within wholeBand of a whole number on either side.
  double wholeBand = kWholeTolerance;
  bool twoSidedWhole = false;
  int cutCap = 0;  // 0: N + kExtraCuts
  // p(0) := N from the start, so that the tableau printer shows it on the cost row (INTPROG0
  // sets it when the integer phase begins).
  bool labelCostRow = false;
};

// Why the input cannot be solved (a red line before anything runs).
enum class GomoryFault {
  kLimit,          // a limit of the LP data model: see `limit`
  kFractionalRow,  // an inequality row that no factor up to kMaxRowFactor makes whole
};

struct GomoryLimitFault {
  GomoryFault fault = GomoryFault::kLimit;
  core::BoxFault limit;  // kLimit
  int row = 0;           // kFractionalRow
};

// How the linear phase ended.
enum class LinearEnd {
  kRefused,          // a limit: nothing runs
  kInvalidRelation,  // a relation other than "<", "=" or ">": nothing runs
  kOptimal,          // the optimum passes the check against the entered rows
  kCheckFailed,      // the optimum breaks row `linearCheckRow`: the integer phase still runs
  kUnbounded,        // a column no row stops, from a basis free of artificial values
  kInfeasible,       // no point satisfies the rows (proved by a phase-one solve)
  kArtificialLeft,   // the big M is too small to drive the artificial columns out
  kStepCap,          // kGomoryPivotCap pivots without an optimum
  kStoppedShort,     // no column the rule lets enter improves, but column `shortColumn` would
};

// How the integer phase ended.
enum class IntegerEnd {
  kNotRun,             // the linear phase did not reach an optimum
  kLinearWhole,        // the linear optimum is whole already (and passed its check)
  kFound,              // whole values that pass the check: the integer optimum
  kCheckFailed,        // whole values that break row `checkRow`: intermediate results only
  kNoIntegerSolution,  // a dual step found no entering column: no whole point exists
  kCutCap,             // N + 10 cuts without whole values
  kDualStepCap,        // kDualStepCap dual steps after one cut without a feasible tableau
  kRowNotWhole,        // row `fractionalRow` has no whole multiple: a cut would be unsound
};

struct ListedValue {
  int column = 0;
  double value = 0;
};

// One dual step as the display program prints it: the tableau after the pivot.
struct DualStepShown {
  core::PivotChoice choice;
  core::Tableau after;
};

// One iteration that appended a cut. The tableaux are kept only for the display program
// with fewer than five constraints.
struct CutIteration {
  int t = 0;              // the iteration number T
  int sourceRow = 0;      // II
  int sourceLabel = 0;    // p(II)
  double sourceRhs = 0;   // a(II, rhs) after tidying
  double fraction = 0;    // f0, the cut's right-hand side is -f0
  bool fallback = false;  // Form11: its own rule found no row, the largest fraction was used
  core::Tableau withCut;  // after the cut was appended, before the dual steps
  std::vector<DualStepShown> steps;
  int dualSteps = 0;  // pivots made after this cut
  bool noEnteringColumn = false;
};

struct GomoryResult {
  GomoryScreen screen = GomoryScreen::kForm9;
  lp::LinprogInput input;  // the boxes after the zero fill (what the echo prints)
  std::optional<GomoryLimitFault> fault;
  lp::LinprogModel model;
  std::vector<double> rowFactor;  // [1..M] the factor each row was multiplied by (1: none)
  int fractionalRow = 0;          // the first inequality row that no factor makes whole

  // Linear phase.
  LinearEnd linearEnd = LinearEnd::kRefused;
  int nk = 0;
  bool showInitial = false;  // M < 5 and the big-M flag not below 0
  core::Tableau initial;
  core::Tableau linearFinal;
  int pivots = 0;
  std::vector<ListedValue> linearListed;
  double linearObjective = 0;
  int linearCheckRow = 0;
  double linearCheckLhs = 0;
  int shortColumn = 0;  // kStoppedShort

  // Integer phase.
  IntegerEnd integerEnd = IntegerEnd::kNotRun;
  int iterations = 0;  // T when the phase ended
  std::vector<CutIteration> cuts;
  core::Tableau final;
  std::vector<double> values;  // [1..N] at the listed point, 0 off the basis
  std::vector<ListedValue> listed;
  double objective = 0;
  int checkRow = 0;  // kCheckFailed
  double checkLhs = 0;
};

}  // namespace ip
