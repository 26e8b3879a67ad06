// The tableau simplex that the linear, integer, transport, game and spreadsheet programs
// share: the tableau `a` with its basis list `p`, the primal pivot step `DCXF`, the dual
// pivot step `DOSF`, the first phase on the artificial columns, the cutting plane and the
// tableau printer `dcxb`. Each program's variant of the method is a rule value here, not a
// copy of the code.
//
// Conventions (1-based, as in the solver listings that LINPROG0 shows):
//   - m constraint rows, k columns before the right-hand side;
//   - a(0, j), j = 1..k: the cost row; a(0, 0) is not used;
//   - a(i, 0), i = 1..m: the cost of the column in the basis at row i;
//   - a(i, j), i = 1..m, j = 1..k: the coefficients; a(i, k+1): the right-hand side;
//   - a(m+1, j): the check row, sum over i = 1..m of a(i, 0)·a(i, j), minus a(0, j); its
//     right-hand-side cell is the objective value of the basis in tableau terms;
//   - p(i), i = 1..m: the column in the basis at row i; p(0) and p(m+1) are labels that the
//     printer shows in front of the cost row and the check row (0 unless a program sets them).
// A programme with n decision and slack columns that may enter has k = n + m (the listings'
// DCXF(n, m, p, a)); the rules say which columns may enter. No Qt.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/report.h"

namespace core {

// How a cell is held. kText15: as the general text of its value (core/cell_text.h), so every
// cell that a pivot or the check row writes is rounded to 15 significant digits before the
// next step reads it (the transportation and assignment tableaux).
enum class CellRule { kExact, kText15 };

class Tableau {
 public:
  Tableau() = default;
  Tableau(int rows, int columns);  // all cells 0, all labels 0

  int rows() const { return m_; }     // m
  int columns() const { return k_; }  // k
  int rhsColumn() const { return k_ + 1; }
  int checkRow() const { return m_ + 1; }

  double& a(int i, int j) { return cells_[Index(i, j)]; }
  double a(int i, int j) const { return cells_[Index(i, j)]; }
  int& p(int i) { return labels_[Checked(i, m_ + 1)]; }
  int p(int i) const { return labels_[Checked(i, m_ + 1)]; }

  CellRule cellRule() const { return rule_; }
  void setCellRule(CellRule rule) { rule_ = rule; }
  // a(i, j) := value, held as the cell rule says.
  void store(int i, int j, double value);

  // a(m+1, j) := sum over i = 1..m of a(i, 0)·a(i, j) (rows in order), minus a(0, j),
  // for j = first..last.
  void RecomputeCheckRow(int first, int last);

  // Growth for cutting planes: a new column k+1 (all 0) before the right-hand side, which
  // moves one column to the right; a new constraint row m+1 (all 0, label 0) before the
  // check row, which moves one row down with its label.
  void AppendColumn();
  void AppendRow();

 private:
  int Index(int i, int j) const;
  static int Checked(int i, int last);
  int m_ = 0;
  int k_ = 0;
  std::vector<double> cells_;  // (m+2) x (k+2), row-major
  std::vector<int> labels_;    // p(0..m+1)
  CellRule rule_ = CellRule::kExact;
};

// Which way the check row points.
enum class SenseForm {
  kMaximise,  // the most negative check-row entry enters (LINPROG0's DCXF)
  kMinimise,  // the largest positive check-row entry enters (the display and big-M solves)
};

enum class Precision { kDouble, kSingle };  // kSingle: rounded to float before comparing

// What the pivot does to the check row.
enum class CheckRowUpdate {
  kRecomputeAll,              // afresh for columns 1..k+1 (LINPROG0's DCXF)
  kRecomputeEnterableAndRhs,  // afresh for the enterable columns and the right-hand side;
                              // the other columns keep their entries (the big-M solve)
  kEliminate,                 // like any other row, never recomputed (INTPROG0, DOSF)
};

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The one rule for right-hand sides in every ratio test of the primal step: a value in
// [-kRhsNoise, 0) is what the rounding of earlier pivots leaves of a 0, so its row counts as
// 0 and may leave (ratio 0); a row below -kRhsNoise holds no feasible value and never leaves.
inline constexpr double kRhsNoise = 1e-6;

// Columns first..last (an empty range when last < first), e.g. the artificial columns.
struct ColumnRange {
  int first = 1;
  int last = 0;
  bool Contains(int j) const { return j >= first && j <= last; }
};

// The primal step's rule. The defaults are the sound textbook ones; each program states its
// own values (see the programs' rule functions).
struct PrimalRule {
  SenseForm form = SenseForm::kMaximise;
  // Columns 1..enterable may enter; 0 means every column 1..k (artificial columns too).
  int enterable = 0;
  // An entry enters only when it improves by more than this (kMaximise: below -tolerance;
  // kMinimise: above +tolerance), compared in enterPrecision. The best entry wins; on equal
  // entries the lowest column.
  double enterTolerance = 0.0;
  Precision enterPrecision = Precision::kDouble;
  // Leaving row: a(i, col) > 0 and a right-hand side that kRhsNoise allows; the least ratio
  // rhs/a(i, col), compared in ratioPrecision, strictly below ratioStart and below every
  // earlier one (so the lowest row wins ties).
  // A start at 99999 would call a programme with a larger step unbounded;
  // every program here starts at infinity.
  double ratioStart = kInfinity;
  Precision ratioPrecision = Precision::kDouble;
  // A column entry counts as positive only above this: the rounding of earlier pivots leaves
  // entries of about 1e-17 where exact arithmetic has 0, and a pivot on one of them would
  // blow the tableau up, so a plain test for an entry above 0 is not enough.
  double pivotTolerance = 1e-9;
  CheckRowUpdate update = CheckRowUpdate::kRecomputeAll;
};

// Which row the dual step takes among those with a negative right-hand side.
enum class DualLeaving {
  kMostNegative,  // the most negative, the lowest row on ties (INTPROG0's DOSF)
  kLastNegative,  // the last one (the cutting planes of INTPROG0's equality grid)
};

// The dual step's rule (INTPROG0's DOSF): a row with a negative right-hand side leaves (as
// `leaving` says); among columns 1..k outside `barred` with a(e, j) < 0 and a check-row
// entry >= 0 the least ratio -a(m+1, j)/a(e, j), strictly below ratioStart, enters (lowest
// column on ties).
struct DualRule {
  DualLeaving leaving = DualLeaving::kMostNegative;
  ColumnRange barred;  // columns that never enter (the artificial ones, once cutting starts)
  double ratioStart = kInfinity;
  double pivotTolerance = 1e-9;  // a(e, j) counts as negative only below -pivotTolerance
  CheckRowUpdate update = CheckRowUpdate::kEliminate;
  // A right-hand side counts as negative only below -rhsTolerance, and a check-row entry
  // counts as 0 or more from -checkTolerance up: a cutting-plane program that repeats the
  // dual step until the tableau is feasible must not take rounding noise (-1e-15) for a row
  // to repair, nor shut out a column whose entry is 0 in exact arithmetic. 0: exact tests;
  // checkTolerance kInfinity: any check-row entry.
  double rhsTolerance = 0.0;
  double checkTolerance = 0.0;
};

// The listings' p(99): 1 a pivot was made, -1 nothing to do (optimal / no negative
// right-hand side), 0 a column (row) wants to move but nothing can partner it.
enum class StepStatus { kPivoted = 1, kOptimal = -1, kNoPartner = 0 };

struct PivotChoice {
  int row = 0;     // IK
  int column = 0;  // JK
};

std::optional<int> ChooseEntering(const Tableau& t, const PrimalRule& rule);
std::optional<int> ChooseLeaving(const Tableau& t, const PrimalRule& rule, int column);
std::optional<int> ChooseDualLeaving(const Tableau& t, const DualRule& rule);
std::optional<int> ChooseDualEntering(const Tableau& t, const DualRule& rule, int row);

// The pivot on a(row, column), in the order the printed digits rely on: the pivot row is
// divided (every column 1..k+1 but `column`), every other constraint row (and the check row
// for kEliminate) loses a(i, column) times it, the check row is recomputed as `update` says
// (`enterable` as in PrimalRule), column `column` becomes 0 but for 1 at `row`,
// a(row, 0) := a(0, column) and p(row) := column.
void Pivot(Tableau& t, int row, int column, CheckRowUpdate update, int enterable);

// One DCXF call. `choice` receives the pivot (also for kNoPartner: the column, row 0).
StepStatus PrimalStep(Tableau& t, const PrimalRule& rule, PivotChoice* choice = nullptr);

// One DOSF call.
StepStatus DualStep(Tableau& t, const DualRule& rule, PivotChoice* choice = nullptr);

enum class RunEnd { kOptimal, kUnbounded, kStepCap };

struct RunResult {
  RunEnd end = RunEnd::kOptimal;
  int pivots = 0;
  int column = 0;      // kUnbounded: the column that could not be partnered
  int lastColumn = 0;  // the column that entered at the last pivot (0: no pivot)
};

// Primal steps until optimal, unbounded or `cap` pivots have been made without an optimum
// (the optimality test after the last allowed pivot still counts). `beforePivot`, when set,
// sees the tableau and the choice before each pivot (the pivot-by-pivot display).
using PivotObserver = std::function<void(const Tableau&, const PivotChoice&)>;
RunResult RunPrimal(Tableau& t, const PrimalRule& rule, int cap,
                    const PivotObserver& beforePivot = {});

enum class DualEnd { kFeasible, kNoPartner, kStepCap };

struct DualRunResult {
  DualEnd end = DualEnd::kFeasible;
  int pivots = 0;
  int row = 0;         // kNoPartner: the row that found no column
  int lastColumn = 0;  // the column that entered at the last pivot (0: no pivot)
};

// Dual steps until no right-hand side is negative, a row finds no column, or `cap` pivots
// have been made (a row that finds no column after the last allowed pivot still counts).
DualRunResult RunDual(Tableau& t, const DualRule& rule, int cap);

// ---- The first phase on the artificial columns ----------------------------------------------

// The first row whose basic column is in `artificial` and that holds more than `tolerance`,
// or 0 when there is none.
int FirstArtificialAboveZero(const Tableau& t, ColumnRange artificial, double tolerance);
inline bool ArtificialAboveZero(const Tableau& t, ColumnRange artificial, double tolerance) {
  return FirstArtificialAboveZero(t, artificial, tolerance) != 0;
}

// Whether the basis of `t` holds a point of the rows of `initial` (the same tableau before its
// first pivot) exactly, every number as the decimal it prints as: the right-hand side is a
// combination of the basis's columns outside `artificial` (core/exact_span.h), so every
// artificial in the basis is 0 in exact arithmetic. A tolerance on the artificial values can
// only say that they are small: at amounts of 1E8 a shortfall of 0.001 is below the rounding
// any tolerance must allow, and only this test tells it from rounding.
bool BasisMeetsRows(const Tableau& initial, const Tableau& t, ColumnRange artificial);

// Each row whose basic column is in `artificial` (its value within `tolerance` of 0 set to
// 0) pivots on its largest entry above `tolerance` outside `artificial`; a row without one
// is a repeated equation and keeps its artificial at 0. Returns the pivots made.
RunResult DriveOutArtificials(Tableau& t, ColumnRange artificial, double tolerance,
                              CheckRowUpdate update);

enum class SolveEnd { kOptimal, kUnbounded, kInfeasible, kStepCap };

struct SolveResult {
  SolveEnd end = SolveEnd::kOptimal;
  int lastColumn = 0;  // the column that entered at the last pivot (0: no pivot)
};

// The big-M run with a second pass on a tableau as built (no pivot yet): primal steps; when
// they end optimal with an artificial above `tolerance`, or with a basis that does not meet
// the rows exactly (BasisMeetsRows), the penalty was too small or the rows cannot hold. A
// first phase with the artificial columns charged 1 and every other column 0 (in the rule's
// sense form) decides: kInfeasible when an artificial stays above `tolerance` or its basis
// does not meet the rows exactly; otherwise the costs come back, the artificials leave the
// basis and the primal steps go on. Each run has `cap`.
// a(i, 0) := a(0, p(i)) for every row, and the check row afresh: after a change of costs.
void RestartCheckRow(Tableau& t);

SolveResult SolveWithPhaseOne(Tableau& t, const PrimalRule& rule, int cap, ColumnRange artificial,
                              double tolerance);

// ---- The cutting plane ---------------------------------------------------------------------

// How a fractional cut is written.
struct CutRule {
  // Coefficient of column j: -(frac(a(s, j)) + margin), frac(x) = x - floor(x + floorNudge);
  // a fraction below wholeBand or above 1 - wholeBand counts 0 (wholeBand 0: never).
  double floorNudge = 0.0;
  double wholeBand = 0.0;
  double margin = 0.0;
  ColumnRange zeroColumns;  // columns whose coefficient is 0 (the artificial ones)
  // The check row after the cut: kRecomputeAll recomputes it, any other update keeps it
  // (the new row's basic cost is 0, so the row carried by elimination stays right).
  CheckRowUpdate update = CheckRowUpdate::kEliminate;
};

// The tidying of a tableau between cuts: a cell whose fraction x - floor(x) lies above
// roundUp rounds up, one below roundDown rounds down, and what is then smaller than zeroBelow
// in size becomes 0.
struct TidyRule {
  double roundUp = 0.99999;
  double roundDown = 0.000001;
  double zeroBelow = 0.000001;
};
double TidyValue(double x, const TidyRule& rule);
// Every cell of rows 1..m, columns 1..k+1 (the check row and the basic costs stay).
void TidyTableau(Tableau& t, const TidyRule& rule);

// Appends the cut from row `source`: a new row before the check row, its own slack column
// before the right-hand side (cost 0, the row's basic column, coefficient 1) and the
// right-hand side -f0, f0 = frac(a(source, rhs)) = a - floor(a). Returns the source's
// right-hand side.
double AppendCut(Tableau& t, int source, const CutRule& rule);

// ---- The tableau printer -------------------------------------------------------------------

// The tableau printer dcxb: one line per row i = 0..m+1, p(i) as a number, then the cells of
// columns 0..k+1.
enum class TableauLook {
  // LINPROG0: "| " after the label; cells by FormatNumber "##0.0##", the check row divided
  // by 1000 with "##0.0###"; each cell followed by a red separator (then black again); the
  // check row ends with "/此行缩1000倍".
  kFormatted,
  // INTPROG0: no "| "; a cell above 99999 outside the check row prints " M  ", any other as
  // a number followed by "；"; no colour, no scaling, no closing note.
  kPlain,
};

struct TableauPrintStyle {
  TableauLook look = TableauLook::kFormatted;
  std::string separator = "；  ";          // kFormatted, rows 0..m
  std::string checkRowSeparator = "；  ";  // kFormatted, the check row
};

void PrintTableau(const Tableau& t, const TableauPrintStyle& style, Report& report);

}  // namespace core
