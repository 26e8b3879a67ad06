// THEOFCST's method: the boxes' limits, the cumulative series from the prior stock, the fit
// (theofcst_fit.cpp) and the fitted and forecast values.
#include "forecast/theofcst_method.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace forecast {

namespace {

// Every box the limits name, indexed by box number: the values and panel boxes as stored,
// the count and coefficient from record 1.
std::vector<std::string> TheoCells(const TheoInput& input) {
  return core::BoxCells(input.cells,
                        {{kTheoCountBox, input.count}, {kTheoCoefficientBox, input.coefficient}});
}

}  // namespace

const std::vector<core::BoxLimit>& TheoLimits(TheoForm form) {
  using core::BlankBox;
  using core::BoxHolds;
  // Every value the count announces is typed; Form5's prior stock and inflection period read
  // a blank as 0, as the fit reads them (none given).
  static const std::vector<core::BoxLimit> estimated = {
      {.box = kTheoCountBox,
       .name = "数据个数",
       .holds = BoxHolds::kWhole,
       .lo = kTheoMinCount,
       .hi = kTheoMaxCount,
       .width = core::WholeWidth::k16},
      {.box = kTheoCoefficientBox, .name = "迭代控制系数", .lo = 0, .aboveLo = true},
      {.box = 1, .name = "第{k}个统计数据", .runCountBox = kTheoCountBox},
  };
  static const std::vector<core::BoxLimit> given = [] {
    std::vector<core::BoxLimit> rows = estimated;
    rows.push_back({.box = kTheoPriorStockBox, .name = "前期数量", .blank = BlankBox::kZero});
    rows.push_back(
        {.box = kTheoInflectionBox, .name = "速度曲线拐点序号", .blank = BlankBox::kZero});
    return rows;
  }();
  return form == TheoForm::kGivenStock ? given : estimated;
}

std::optional<core::BoxFault> CheckLimits(const TheoInput& input, TheoForm form) {
  return core::CheckBoxes(TheoLimits(form), TheoCells(input));
}

TheoResult SolveTheofcst(const TheoInput& input, TheoForm form) {
  TheoResult r;
  r.input = input;
  r.form = form;
  r.fault = CheckLimits(input, form);
  if (r.fault) {
    r.outcome = TheoOutcome::kRefused;
    return r;
  }
  // The rows of TheoLimits, in order: count, coefficient, values, prior stock, inflection.
  const std::vector<core::BoxLimit>& rows = TheoLimits(form);
  const std::vector<std::string> cells = TheoCells(input);
  r.n = static_cast<int>(core::BoxValue(rows[0], cells));
  r.coefficient = core::BoxValue(rows[1], cells);
  r.values.assign(static_cast<size_t>(r.n) + 1, 0.0);
  for (int t = 1; t <= r.n; ++t) r.values[t] = core::BoxValue(rows[2], cells, t);
  if (form == TheoForm::kGivenStock) {
    r.priorStock = core::BoxValue(rows[3], cells);
    r.inflection = core::BoxValue(rows[4], cells);
  } else {
    r.priorStock = kTheoPriorFactor * r.values[1];
  }
  r.cumulative.assign(static_cast<size_t>(r.n) + 1, 0.0);
  double sum = r.priorStock;
  for (int t = 1; t <= r.n; ++t) {
    sum += r.values[t];
    r.cumulative[t] = sum;
  }
  r.fit = FitLogistic(r.cumulative, r.coefficient, form, r.inflection);
  if (r.fit.failure != TheoFailure::kNone) {
    r.outcome = TheoOutcome::kFailed;
    return r;
  }
  const int last = r.n + kTheoAhead + 1;
  r.curve.assign(static_cast<size_t>(last) + 1, 0.0);
  r.single.assign(static_cast<size_t>(last) + 1, 0.0);
  for (int j = 0; j <= last; ++j) r.curve[j] = LogisticValue(r.fit.a, r.fit.b, r.fit.c, j);
  for (int j = 1; j <= last; ++j) r.single[j] = r.curve[j] - r.curve[j - 1];
  double squares = 0;
  for (int t = 1; t <= r.n; ++t)
    squares += (r.single[t] - r.values[t]) * (r.single[t] - r.values[t]);
  r.deviation = std::sqrt(squares / r.n);
  for (double v : r.curve) {
    if (!std::isfinite(v)) {
      r.fit.failure = TheoFailure::kOverflow;
      r.outcome = TheoOutcome::kFailed;
      return r;
    }
  }
  r.outcome = TheoOutcome::kFitted;
  return r;
}

bool TheoWantsPrinterCopy(const TheoInput& input) {
  return core::ParseNumber(input.printFlag) == 1.0;
}

}  // namespace forecast
