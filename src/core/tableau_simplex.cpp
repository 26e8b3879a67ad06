#include "core/tableau_simplex.h"

#include <cassert>
#include <stdexcept>

#include "core/cell_text.h"
#include "core/number_text.h"

namespace core {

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
  return i * (k_ + 2) + j;
}

int Tableau::Checked(int i, int last) {
  if (i < 0 || i > last) throw std::out_of_range("Tableau label");
  return i;
}

void Tableau::store(int i, int j, double value) {
  a(i, j) = rule_ == CellRule::kText15 ? CellValue(value) : value;
}

void Tableau::RecomputeCheckRow(int first, int last) {
  const int check = m_ + 1;
  for (int j = first; j <= last; ++j) {
    double sum = 0.0;
    for (int i = 1; i <= m_; ++i) sum += a(i, 0) * a(i, j);
    store(check, j, sum - a(0, j));
  }
}

void Tableau::AppendColumn() {
  Tableau grown(m_, k_ + 1);
  for (int i = 0; i <= m_ + 1; ++i) {
    for (int j = 0; j <= k_; ++j) grown.a(i, j) = a(i, j);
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
    grown.a(m_ + 2, j) = a(m_ + 1, j);  // the check row moves down
  }
  for (int i = 0; i <= m_; ++i) grown.labels_[i] = labels_[i];
  grown.labels_[m_ + 2] = labels_[m_ + 1];
  grown.rule_ = rule_;
  *this = std::move(grown);
}

namespace {

int EnterableLast(const Tableau& t, int enterable) {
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
  double best = InPrecision(rule.ratioStart, rule.ratioPrecision);
  for (int i = 1; i <= t.rows(); ++i) {
    const double entry = t.a(i, column);
    if (!(entry > rule.pivotTolerance)) continue;
    if (rule.skipNegativeRhs && t.a(i, rhs) < 0.0) continue;
    const double ratio = InPrecision(t.a(i, rhs) / entry, rule.ratioPrecision);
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
  t.p(row) = column;
  t.a(row, 0) = t.a(0, column);
  for (int j = 1; j <= last; ++j) {
    if (j != column) t.store(row, j, t.a(row, j) / pivot);
  }
  // A text cell that loses 0 keeps its text: no conversion for it.
  const bool skipZeroSteps = t.cellRule() != CellRule::kExact;
  const int lastRow = update == CheckRowUpdate::kEliminate ? check : m;
  for (int i = 1; i <= lastRow; ++i) {
    if (i == row) continue;
    const double factor = t.a(i, column);
    if (factor == 0.0) continue;  // subtracting 0·x changes no finite cell
    for (int j = 1; j <= last; ++j) {
      if (j == column) continue;
      const double step = t.a(row, j);
      if (skipZeroSteps && step == 0.0) continue;
      t.store(i, j, t.a(i, j) - factor * step);
    }
  }
  if (update == CheckRowUpdate::kRecomputeEnterableAndRhs) {
    t.RecomputeCheckRow(1, EnterableLast(t, enterable));
    t.RecomputeCheckRow(last, last);
  }
  for (int i = 1; i <= check; ++i) t.a(i, column) = 0.0;
  t.a(row, column) = 1.0;
  if (update == CheckRowUpdate::kRecomputeAll) t.RecomputeCheckRow(1, last);
}

StepStatus PrimalStep(Tableau& t, const PrimalRule& rule, PivotChoice* choice) {
  const std::optional<int> column = ChooseEntering(t, rule);
  if (!column) return StepStatus::kOptimal;
  const std::optional<int> row = ChooseLeaving(t, rule, *column);
  if (choice) *choice = PivotChoice{row.value_or(0), *column};
  if (!row) return StepStatus::kNoPartner;
  Pivot(t, *row, *column, rule.update, rule.enterable);
  return StepStatus::kPivoted;
}

StepStatus DualStep(Tableau& t, const DualRule& rule, PivotChoice* choice) {
  const int rhs = t.rhsColumn();
  const int check = t.checkRow();
  std::optional<int> row;
  double most = 0.0;
  for (int i = 1; i <= t.rows(); ++i) {
    const double value = t.a(i, rhs);
    if (value < -rule.rhsTolerance && (!row || value < most)) {
      row = i;
      most = value;
    }
  }
  if (!row) return StepStatus::kOptimal;
  std::optional<int> column;
  double best = rule.ratioStart;
  for (int j = 1; j <= t.columns(); ++j) {
    const double entry = t.a(*row, j);
    if (!(entry < -rule.pivotTolerance) || !(t.a(check, j) >= -rule.checkTolerance)) continue;
    const double ratio = -t.a(check, j) / entry;
    if (ratio < best) {
      column = j;
      best = ratio;
    }
  }
  if (choice) *choice = PivotChoice{*row, column.value_or(0)};
  if (!column) return StepStatus::kNoPartner;
  Pivot(t, *row, *column, rule.update, 0);
  return StepStatus::kPivoted;
}

RunResult RunPrimal(Tableau& t, const PrimalRule& rule, int cap, const PivotObserver& beforePivot) {
  RunResult result;
  for (;;) {
    const std::optional<int> column = ChooseEntering(t, rule);
    if (!column) {
      result.end = RunEnd::kOptimal;
      return result;
    }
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
    if (beforePivot) beforePivot(t, PivotChoice{*row, *column});
    Pivot(t, *row, *column, rule.update, rule.enterable);
    ++result.pivots;
  }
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
        report.put(isCheck ? FormatNumber(t.a(i, j) / 1000.0, "##0.0###")
                           : FormatNumber(t.a(i, j), "##0.0##"));
        report.color(kRed).put(isCheck ? style.checkRowSeparator : style.separator).color(kBlack);
      }
      if (isCheck) report.put("/此行缩1000倍");
    } else {
      for (int j = 0; j <= last; ++j) {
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
