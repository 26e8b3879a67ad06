/*
 * Implements a simplex tableau and the pivot rules that work on it. Row 0 holds the costs, rows
 * 1..m the constraints, each labelled by its basic column, and row m+1 the check row; column 0
 * holds each row's basic cost and column k+1 the right-hand side. The Choose functions pick a
 * pivot, Pivot carries it out, and RunPrimal and RunDual repeat that until an end or a step cap.
 * SolveWithPhaseOne chains primal runs through a temporary cost row that charges only the
 * artificials. AppendCut grows the tableau for a fractional cut, and TidyTableau and PrintTableau
 * finish the results.
 */
#include "core/tableau_simplex.h"

#include <cassert>
#include <cmath>
#include <stdexcept>

#include "core/cell_text.h"
#include "core/exact_span.h"
#include "core/number_text.h"

namespace core {

// Cells are stored row by row with k+2 entries per row, so rows 0..m+1 and columns 0..k+1 all
// exist and start at 0.
Tableau::Tableau(int rows, int columns)
    : m_(rows),
      k_(columns),
      cells_(static_cast<size_t>(rows + 2) * static_cast<size_t>(columns + 2), 0.0),
      labels_(static_cast<size_t>(rows + 2), 0) {
  if (rows < 0 || columns < 0) throw std::invalid_argument("Tableau: negative size");
}

int Tableau::Index(int i, int j) const {
  // Every caller stays inside the tableau; an index outside is a programming error, and
  // it must never reach memory outside the table.
  if (i < 0 || i > m_ + 1 || j < 0 || j > k_ + 1) throw std::out_of_range("Tableau cell");
  // With k = 3, a row is 5 cells wide, so cell (1, 2) is at 1*5+2 = 7.
  return i * (k_ + 2) + j;
}

int Tableau::Checked(int i, int last) {
  if (i < 0 || i > last) throw std::out_of_range("Tableau label");
  return i;
}

void Tableau::store(int i, int j, double value) {
  // Under kText15 the value is passed through CellValue before it is kept. Direct writes through
  // a() skip this step.
  a(i, j) = rule_ == CellRule::kText15 ? CellValue(value) : value;
}

void Tableau::RecomputeCheckRow(int first, int last) {
  const int check = m_ + 1;
  for (int j = first; j <= last; ++j) {
    double sum = 0.0;
    // The entry is c_B·column − c_j. For one row with a(1,0)=2, a(1,1)=3 and a(0,1)=5, this gives
    // 6−5 = 1.
    for (int i = 1; i <= m_; ++i) sum += a(i, 0) * a(i, j);
    store(check, j, sum - a(0, j));
  }
}

void Tableau::AppendColumn() {
  Tableau grown(m_, k_ + 1);
  for (int i = 0; i <= m_ + 1; ++i) {
    for (int j = 0; j <= k_; ++j) grown.a(i, j) = a(i, j);
    // The new column k+1 is left at 0 everywhere, ready for a caller such as AppendCut to fill.
    grown.a(i, k_ + 2) = a(i, k_ + 1);  // the right-hand side moves right
  }
  grown.labels_ = labels_;
  grown.rule_ = rule_;
  *this = std::move(grown);
}

void Tableau::AppendRow() {
  Tableau grown(m_ + 1, k_);
  for (int j = 0; j <= k_ + 1; ++j) {
    for (int i = 0; i <= m_; ++i) grown.a(i, j) = a(i, j);
    // The new row m+1 starts at 0 and its label is 0 until it is set.
    grown.a(m_ + 2, j) = a(m_ + 1, j);  // the check row moves down
  }
  for (int i = 0; i <= m_; ++i) grown.labels_[i] = labels_[i];
  grown.labels_[m_ + 2] = labels_[m_ + 1];
  grown.rule_ = rule_;
  *this = std::move(grown);
}

namespace {

int EnterableLast(const Tableau& t, int enterable) {
  // A value of 1..columns−1 limits entry to columns 1..enterable. Any other value, including 0,
  // opens all columns.
  return enterable > 0 && enterable < t.columns() ? enterable : t.columns();
}

double InPrecision(double value, Precision precision) {
  return precision == Precision::kSingle ? static_cast<double>(static_cast<float>(value)) : value;
}

}  // namespace

std::optional<int> ChooseEntering(const Tableau& t, const PrimalRule& rule) {
  const int check = t.checkRow();
  const int last = EnterableLast(t, rule.enterable);
  const double tolerance = InPrecision(rule.enterTolerance, rule.enterPrecision);
  std::optional<int> chosen;
  double best = 0.0;
  for (int j = 1; j <= last; ++j) {
    const double entry = InPrecision(t.a(check, j), rule.enterPrecision);
    if (rule.form == SenseForm::kMaximise) {
      // Strict comparisons keep the lowest column on ties. An entry within the tolerance of 0
      // counts as optimal.
      if (entry < -tolerance && (!chosen || entry < best)) {
        chosen = j;
        best = entry;
      }
    } else if (entry > tolerance && (!chosen || entry > best)) {
      chosen = j;
      best = entry;
    }
  }
  return chosen;
}

std::optional<int> ChooseLeaving(const Tableau& t, const PrimalRule& rule, int column) {
  const int rhs = t.rhsColumn();
  std::optional<int> chosen;
  // A row must give a ratio strictly below ratioStart to be chosen, and ties keep the upper row.
  double best = InPrecision(rule.ratioStart, rule.ratioPrecision);
  for (int i = 1; i <= t.rows(); ++i) {
    const double entry = t.a(i, column);
    if (!(entry > rule.pivotTolerance)) continue;
    const double value = t.a(i, rhs);
    if (value < -kRhsNoise) continue;  // no feasible value: the row bounds nothing
    // A right-hand side slightly below 0 (within kRhsNoise) is treated as 0, so that row gives
    // ratio 0.
    const double ratio = InPrecision((value < 0.0 ? 0.0 : value) / entry, rule.ratioPrecision);
    if (ratio < best) {
      chosen = i;
      best = ratio;
    }
  }
  return chosen;
}

void Pivot(Tableau& t, int row, int column, CheckRowUpdate update, int enterable) {
  const int m = t.rows();
  const int last = t.rhsColumn();
  const int check = t.checkRow();
  const double pivot = t.a(row, column);
  assert(pivot != 0.0);
  // The pivot column keeps its old entries until the end, because the elimination below reads each
  // row's factor from it.
  t.p(row) = column;
  t.a(row, 0) = t.a(0, column);
  for (int j = 1; j <= last; ++j) {
    // Pivot row (2, 4 | 6) on column 1 becomes (2, 2 | 3), and the pivot cell becomes 1 at the
    // end.
    if (j != column) t.store(row, j, t.a(row, j) / pivot);
  }
  // A text cell that loses 0 keeps its text: no conversion for it. What it loses is taken off
  // as two cells of 15 digits differ (CellDifference), so that amounts typed as decimals
  // stay those decimals through the pivots of a transportation table.
  const bool textCells = t.cellRule() != CellRule::kExact;
  // With kEliminate the check row is updated like any other row. Otherwise it is left alone here
  // and recomputed below or by the caller.
  const int lastRow = update == CheckRowUpdate::kEliminate ? check : m;
  for (int i = 1; i <= lastRow; ++i) {
    if (i == row) continue;
    const double factor = t.a(i, column);
    if (factor == 0.0) continue;  // subtracting 0·x changes no finite cell
    for (int j = 1; j <= last; ++j) {
      if (j == column) continue;
      const double step = t.a(row, j);
      if (textCells && step == 0.0) continue;
      t.store(i, j,
              textCells ? CellDifference(t.a(i, j), factor * step) : t.a(i, j) - factor * step);
    }
  }
  if (update == CheckRowUpdate::kRecomputeEnterableAndRhs) {
    t.RecomputeCheckRow(1, EnterableLast(t, enterable));
    t.RecomputeCheckRow(last, last);
  }
  // This makes the pivot column a unit column, including a 0 in the check row. The partial
  // recompute above can therefore not leave a stale entry there.
  for (int i = 1; i <= check; ++i) t.a(i, column) = 0.0;
  t.a(row, column) = 1.0;
  if (update == CheckRowUpdate::kRecomputeAll) t.RecomputeCheckRow(1, last);
}

StepStatus PrimalStep(Tableau& t, const PrimalRule& rule, PivotChoice* choice) {
  const std::optional<int> column = ChooseEntering(t, rule);
  if (!column) return StepStatus::kOptimal;
  const std::optional<int> row = ChooseLeaving(t, rule, *column);
  // When no row bounds the column, the choice is reported with row 0.
  if (choice) *choice = PivotChoice{row.value_or(0), *column};
  if (!row) return StepStatus::kNoPartner;
  Pivot(t, *row, *column, rule.update, rule.enterable);
  return StepStatus::kPivoted;
}

std::optional<int> ChooseDualLeaving(const Tableau& t, const DualRule& rule) {
  const int rhs = t.rhsColumn();
  std::optional<int> row;
  double most = 0.0;
  for (int i = 1; i <= t.rows(); ++i) {
    const double value = t.a(i, rhs);
    if (!(value < -rule.rhsTolerance)) continue;
    // kLastNegative takes the last row below −rhsTolerance. Otherwise the most negative row is
    // taken, and the first one wins on ties.
    if (rule.leaving == DualLeaving::kLastNegative || !row || value < most) {
      row = i;
      most = value;
    }
  }
  return row;
}

std::optional<int> ChooseDualEntering(const Tableau& t, const DualRule& rule, int row) {
  const int check = t.checkRow();
  std::optional<int> column;
  double best = rule.ratioStart;
  for (int j = 1; j <= t.columns(); ++j) {
    if (rule.barred.Contains(j)) continue;
    const double entry = t.a(row, j);
    // Only columns with a negative pivot entry and a check entry that is not clearly negative are
    // kept, so the ratio −check/entry is 0 or more.
    if (!(entry < -rule.pivotTolerance) || !(t.a(check, j) >= -rule.checkTolerance)) continue;
    const double ratio = -t.a(check, j) / entry;
    if (ratio < best) {
      column = j;
      best = ratio;
    }
  }
  return column;
}

StepStatus DualStep(Tableau& t, const DualRule& rule, PivotChoice* choice) {
  const std::optional<int> row = ChooseDualLeaving(t, rule);
  if (!row) return StepStatus::kOptimal;
  const std::optional<int> column = ChooseDualEntering(t, rule, *row);
  if (choice) *choice = PivotChoice{*row, column.value_or(0)};
  if (!column) return StepStatus::kNoPartner;
  Pivot(t, *row, *column, rule.update, 0);
  return StepStatus::kPivoted;
}

DualRunResult RunDual(Tableau& t, const DualRule& rule, int cap) {
  DualRunResult result;
  for (;;) {
    const std::optional<int> row = ChooseDualLeaving(t, rule);
    if (!row) {
      result.end = DualEnd::kFeasible;
      return result;
    }
    const std::optional<int> column = ChooseDualEntering(t, rule, *row);
    if (!column) {
      result.end = DualEnd::kNoPartner;
      result.row = *row;
      return result;
    }
    // The cap is tested only once a pivot has been found. A tableau that is already feasible, or
    // has no partner, reports that even at the cap.
    if (result.pivots >= cap) {
      result.end = DualEnd::kStepCap;
      return result;
    }
    Pivot(t, *row, *column, rule.update, 0);
    ++result.pivots;
    result.lastColumn = *column;
  }
}

RunResult RunPrimal(Tableau& t, const PrimalRule& rule, int cap, const PivotObserver& beforePivot) {
  RunResult result;
  for (;;) {
    const std::optional<int> column = ChooseEntering(t, rule);
    if (!column) {
      result.end = RunEnd::kOptimal;
      return result;
    }
    // The cap is tested before the ratio test, so an unbounded column met at the cap is reported
    // as kStepCap.
    if (result.pivots >= cap) {
      result.end = RunEnd::kStepCap;
      return result;
    }
    const std::optional<int> row = ChooseLeaving(t, rule, *column);
    if (!row) {
      result.end = RunEnd::kUnbounded;
      result.column = *column;
      return result;
    }
    // The observer sees the tableau before the pivot is applied.
    if (beforePivot) beforePivot(t, PivotChoice{*row, *column});
    Pivot(t, *row, *column, rule.update, rule.enterable);
    ++result.pivots;
    result.lastColumn = *column;
  }
}

int FirstArtificialAboveZero(const Tableau& t, ColumnRange artificial, double tolerance) {
  for (int i = 1; i <= t.rows(); ++i) {
    if (artificial.Contains(t.p(i)) && t.a(i, t.rhsColumn()) > tolerance) return i;
  }
  // Row 0 means that no artificial basic variable lies above the tolerance.
  return 0;
}

bool BasisMeetsRows(const Tableau& initial, const Tableau& t, ColumnRange artificial) {
  std::vector<int> chosen;  // the basis's columns outside `artificial`
  for (int i = 1; i <= t.rows(); ++i) {
    const int column = t.p(i);
    if (column >= 1 && column <= initial.columns() && !artificial.Contains(column))
      chosen.push_back(column);
  }
  std::vector<std::vector<double>> rows;
  for (int i = 1; i <= initial.rows(); ++i) {
    std::vector<double>& row = rows.emplace_back();
    for (const int column : chosen) row.push_back(initial.a(i, column));
    // Each row lists the initial coefficients of the non-artificial basic columns, then the
    // initial right-hand side last, as LastColumnInSpan takes them.
    row.push_back(initial.a(i, initial.rhsColumn()));
  }
  return LastColumnInSpan(rows);
}

RunResult DriveOutArtificials(Tableau& t, ColumnRange artificial, double tolerance,
                              CheckRowUpdate update) {
  RunResult result;
  const int rhs = t.rhsColumn();
  for (int i = 1; i <= t.rows(); ++i) {
    if (!artificial.Contains(t.p(i))) continue;
    // Near-zero values are snapped to 0 first, so that pivoting on a negative entry cannot turn a
    // rounding residue into a negative right-hand side.
    if (std::fabs(t.a(i, rhs)) <= tolerance) t.a(i, rhs) = 0.0;
    int best = 0;
    double bestSize = tolerance;
    for (int j = 1; j <= t.columns(); ++j) {
      if (artificial.Contains(j)) continue;
      const double size = std::fabs(t.a(i, j));
      // The largest entry in magnitude above the tolerance is chosen, and the first column wins on
      // ties.
      if (size > bestSize) {
        bestSize = size;
        best = j;
      }
    }
    // A row without another column is a repeated equation: its artificial stays at zero.
    if (best != 0) {
      Pivot(t, i, best, update, 0);
      ++result.pivots;
      result.lastColumn = best;
    }
  }
  return result;
}

void RestartCheckRow(Tableau& t) {
  // Column 0 is refilled from the current cost row before the recompute, because the cost row may
  // have changed since the basis was chosen.
  for (int i = 1; i <= t.rows(); ++i) t.a(i, 0) = t.a(0, t.p(i));
  t.RecomputeCheckRow(1, t.rhsColumn());
}

namespace {

SolveEnd FromRun(RunEnd end) {
  switch (end) {
    case RunEnd::kOptimal:
      return SolveEnd::kOptimal;
    case RunEnd::kUnbounded:
      return SolveEnd::kUnbounded;
    case RunEnd::kStepCap:
      break;
  }
  // Both kStepCap and any value not listed in the switch map to kStepCap.
  return SolveEnd::kStepCap;
}

}  // namespace

SolveResult SolveWithPhaseOne(Tableau& t, const PrimalRule& rule, int cap, ColumnRange artificial,
                              double tolerance) {
  SolveResult result;
  // The starting tableau is kept so that the final basis can be checked against the original rows.
  const Tableau initial = t;
  const auto meetsRows = [&] {
    return !ArtificialAboveZero(t, artificial, tolerance) && BasisMeetsRows(initial, t, artificial);
  };
  RunResult run = RunPrimal(t, rule, cap);
  if (run.pivots > 0) result.lastColumn = run.lastColumn;
  if (run.end != RunEnd::kOptimal || meetsRows()) {
    result.end = FromRun(run.end);
    return result;
  }
  // The penalty left an artificial above zero: the artificials alone decide whether the
  // rows can hold at all.
  const double charge = rule.form == SenseForm::kMaximise ? -1.0 : 1.0;
  std::vector<double> costs(static_cast<size_t>(t.columns()) + 1, 0.0);
  for (int j = 1; j <= t.columns(); ++j) {
    costs[j] = t.a(0, j);
    t.a(0, j) = artificial.Contains(j) ? charge : 0.0;
  }
  // The check row must match the new cost row before the run, and must match again once the true
  // costs are restored after it.
  RestartCheckRow(t);
  run = RunPrimal(t, rule, cap);
  if (run.pivots > 0) result.lastColumn = run.lastColumn;
  const bool infeasible = run.end == RunEnd::kOptimal && !meetsRows();
  for (int j = 1; j <= t.columns(); ++j) t.a(0, j) = costs[j];
  RestartCheckRow(t);
  // Any phase-one end other than optimal, including an unbounded one, is reported as a step cap.
  if (run.end != RunEnd::kOptimal) {
    result.end = SolveEnd::kStepCap;
    return result;
  }
  if (infeasible) {
    result.end = SolveEnd::kInfeasible;
    return result;
  }
  // Artificials still basic at 0 are pivoted out before the final run, which then starts from a
  // basis that meets the rows.
  const RunResult out = DriveOutArtificials(t, artificial, tolerance, rule.update);
  if (out.pivots > 0) result.lastColumn = out.lastColumn;
  run = RunPrimal(t, rule, cap);
  if (run.pivots > 0) result.lastColumn = run.lastColumn;
  result.end = FromRun(run.end);
  return result;
}

double TidyValue(double x, const TidyRule& rule) {
  const double whole = std::floor(x);
  const double f = x - whole;
  double y = x;
  // With roundUp = 0.9999 and roundDown = 0.0001, 2.99995 becomes 3 and −0.00001 (floor −1,
  // fraction 0.99999) becomes 0.
  if (f > rule.roundUp) {
    y = whole + 1.0;
  } else if (f < rule.roundDown) {
    y = whole;
  }
  if (std::fabs(y) < rule.zeroBelow) y = 0.0;
  return y;
}

void TidyTableau(Tableau& t, const TidyRule& rule) {
  for (int i = 1; i <= t.rows(); ++i) {
    // The cost row, the check row and column 0 are left untouched.
    for (int j = 1; j <= t.rhsColumn(); ++j) t.a(i, j) = TidyValue(t.a(i, j), rule);
  }
}

double AppendCut(Tableau& t, int source, const CutRule& rule) {
  const int nc = t.columns();
  std::vector<double> g(static_cast<size_t>(nc) + 1, 0.0);
  for (int j = 1; j <= nc; ++j) {
    if (rule.zeroColumns.Contains(j)) continue;
    const double s = t.a(source, j);
    // A positive floorNudge counts values just below a whole number as whole. For example, 2.99999
    // with a nudge of 0.0001 floors to 3 and gives a fraction of −0.00001.
    double fraction =
        rule.floorNudge == 0.0 ? s - std::floor(s) : s - std::floor(s + rule.floorNudge);
    if (rule.wholeBand > 0.0 && (fraction < rule.wholeBand || fraction > 1.0 - rule.wholeBand)) {
      fraction = 0.0;
    }
    g[j] = rule.margin == 0.0 ? -fraction : -(fraction + rule.margin);
  }
  // This is read before AppendColumn, because column nc+1 becomes the cut's slack column
  // afterwards.
  const double sourceRhs = t.a(source, nc + 1);
  t.AppendColumn();
  t.AppendRow();
  const int cut = t.rows();
  for (int j = 1; j <= nc; ++j) t.a(cut, j) = g[j];
  t.a(cut, nc + 1) = 1.0;
  // A source row with entry 1.25 and right-hand side 3.75 gives a cut entry of −0.25 and a
  // right-hand side of −0.75. The negative right-hand side makes ChooseDualLeaving pick this row.
  t.a(cut, nc + 2) = -(sourceRhs - std::floor(sourceRhs));
  t.a(cut, 0) = 0.0;
  t.p(cut) = nc + 1;
  // The new row and column both cost 0, so they add nothing to the check row's sums. A recompute
  // only reapplies the store rule.
  if (rule.update == CheckRowUpdate::kRecomputeAll) t.RecomputeCheckRow(1, t.rhsColumn());
  return sourceRhs;
}

void PrintTableau(const Tableau& t, const TableauPrintStyle& style, Report& report) {
  const int check = t.checkRow();
  const int last = t.rhsColumn();
  for (int i = 0; i <= check; ++i) {
    report.numInt(t.p(i));
    if (style.look == TableauLook::kFormatted) {
      report.put("| ");
      const bool isCheck = i == check;
      for (int j = 0; j <= last; ++j) {
        // The check row is printed scaled down by 1000, with a trailing note saying so.
        report.put(isCheck ? FormatNumber(t.a(i, j) / 1000.0, "##0.0###")
                           : FormatNumber(t.a(i, j), "##0.0##"));
        report.color(kRed).put(isCheck ? style.checkRowSeparator : style.separator).color(kBlack);
      }
      if (isCheck) report.put("/此行缩1000倍");
    } else {
      for (int j = 0; j <= last; ++j) {
        // In plain output, cells above 99999 are printed as "M" everywhere except in the check
        // row.
        if (t.a(i, j) > 99999.0 && i < check) {
          report.put(" M  ");
        } else {
          report.num(t.a(i, j)).put("；");
        }
      }
    }
    report.endl();
  }
}

}  // namespace core
