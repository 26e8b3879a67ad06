#include "stochastic/stockan_method.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/cell_text.h"
#include "core/number_box.h"
#include "core/number_text.h"
#include "stochastic/stockan_report.h"

namespace stochastic {

namespace {

// A figure of the quick calculation or of a model: within 1E9 and held in single precision;
// a divisor must be above 0 and typed, any other figure reads a blank as 0.
core::BoxLimit OrderFigure(int box, std::string name, bool divisor) {
  core::BoxLimit row{.box = box,
                     .name = std::move(name),
                     .lo = divisor ? 0 : -kStockMaxValue,
                     .hi = kStockMaxValue,
                     .aboveLo = divisor,
                     .blank = divisor ? core::BlankBox::kRefused : core::BlankBox::kZero,
                     .single = true};
  return row;
}

// The figures of `limits` (which CheckBoxes has passed) as the formulas take them, by box; a
// divisor above 0 that is 0 in single precision is said, as the formulas would divide by it.
BoxOutcome FiguresOf(const std::vector<core::BoxLimit>& limits,
                     const std::vector<std::string>& cells, std::vector<double>& figures) {
  if (const std::optional<core::BoxFault> fault = core::CheckBoxes(limits, cells)) {
    return {core::BoxFaultMessage(*fault), {}, fault->box};
  }
  for (const core::BoxLimit& row : limits) {
    const double v = core::BoxValue(row, cells);  // single precision
    if (row.aboveLo && !(v > 0)) return {FigureVanishesText(row.name), {}, row.box};
    if (figures.size() <= static_cast<size_t>(row.box)) figures.resize(row.box + 1);
    figures[static_cast<size_t>(row.box)] = v;
  }
  return {};
}

struct UsageRow {
  float usage = 0, p = 0;
  double typedUsage = 0, typedPercent = 0;  // the decimals as typed and printed
};

// The mean usage as the typed decimals make it, not as their singles add up: usages 1, 2, 3
// at 5 %, 90 %, 5 % give the 2 the report prints, where the singles give 1.9999999 and would
// make the level 2 an excess of 1.192093E-07.
double TypedMean(const std::vector<UsageRow>& rows) {
  double mean = 0;
  for (const UsageRow& row : rows) mean += row.typedUsage * row.typedPercent / 100;
  return core::PrintedValue(mean);
}

// Probabilities added up as the typed decimals make them: 0.006 + 99.993 is 99.999 and
// 0.5 + 0.49999 is 0.99999, where the singles give 99.99899 and the doubles 0.9999899999999999,
// and would fall outside the allowance of core::DecimalMisses.
double TypedSum(const std::vector<double>& typed) {
  double sum = 0;
  for (const double p : typed) sum = core::SteppedValue(sum, core::PrintedValue(p), 1);
  return sum;
}

// How far probabilities may add up from their whole and still count as whole: a
// hundred-thousandth of it (99.999 % to 100.001 %, 0.99999 to 1.00001).
constexpr double kPercentAllowance = 0.001, kFractionAllowance = 0.00001;

}  // namespace

const std::vector<core::BoxLimit>& SafetyLimits() {
  using core::BlankBox;
  using core::BoxHolds;
  // A figure: 0..1E9 (so every product stays in range), blank read as 0, single precision.
  const auto figure = [](int box, std::string name) {
    return core::BoxLimit{.box = box,
                          .name = std::move(name),
                          .lo = 0,
                          .hi = kStockMaxValue,
                          .blank = BlankBox::kZero,
                          .single = true};
  };
  static const std::vector<core::BoxLimit> rows = [&] {
    std::vector<core::BoxLimit> table = {
        figure(kSafetyHoldingBox, "库存费用"),
        figure(kSafetyShortageBox, "缺货成本"),
        // N and n are read in single precision, like every figure, then rounded.
        {.box = kSafetyOrdersBox,
         .name = "订货次数",
         .holds = BoxHolds::kWhole,
         .lo = 0,
         .hi = kSafetyMaxOrders,
         .blank = BlankBox::kZero,
         .width = core::WholeWidth::k32,
         .wholeFromSingle = true},
        {.box = kSafetyRowsBox,
         .name = "统计数据组数",
         .holds = BoxHolds::kWhole,
         .lo = 1,
         .hi = kSafetyMaxRows,
         .width = core::WholeWidth::k32,
         .wholeFromSingle = true},
    };
    core::BoxLimit usage = figure(UsageBox(1), "第{k}组耗用量");
    usage.runCountBox = kSafetyRowsBox;
    usage.rowStride = 2;
    core::BoxLimit percent = usage;
    percent.box = PercentBox(1);
    percent.name = "第{k}组耗用量的概率";
    table.push_back(usage);
    table.push_back(percent);
    return table;
  }();
  return rows;
}

std::optional<core::BoxFault> CheckSafetyLimits(const SafetyInput& input) {
  return core::CheckBoxes(SafetyLimits(), input.cells);
}

SafetyResult SolveSafetyStock(const SafetyInput& input) {
  SafetyResult r;
  r.printCopy = core::ParseNumber(core::BoxText(input.cells, kSafetyPrintBox)) == 1;
  r.fault = CheckSafetyLimits(input);
  if (r.fault) return r;
  // The rows of SafetyLimits, in order: H, Cs, N, n, usages, probabilities.
  const std::vector<core::BoxLimit>& limits = SafetyLimits();
  const auto value = [&](size_t row, int member = 1) {
    return static_cast<float>(core::BoxValue(limits[row], input.cells, member));
  };
  const float holding = value(0);
  const float shortageCost = value(1);
  const float orders = value(2);
  const int n = static_cast<int>(value(3));

  std::vector<UsageRow> rows;
  for (int k = 1; k <= n; ++k) {
    const float percent = value(5, k);
    const float usage = value(4, k);
    rows.push_back({usage, percent / 100.0f, core::PrintedSingleValue(usage),
                    core::PrintedSingleValue(percent)});
  }
  // The sum is judged on the percentages as typed: a single holds 7 digits, and 100.00101 %
  // misses 100 % by more than the allowance though its single prints 100.001.
  core::BoxLimit percentAsTyped = limits[5];
  percentAsTyped.single = false;
  std::vector<double> percents;
  for (int k = 1; k <= n; ++k) percents.push_back(core::BoxValue(percentAsTyped, input.cells, k));
  r.percentSum = TypedSum(percents);
  r.sumWarning = core::DecimalMisses(r.percentSum, 100, kPercentAllowance);
  // A candidate's shortage counts every level above it: the rows go in order of usage.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const UsageRow& a, const UsageRow& b) { return a.usage < b.usage; });
  const double mean = TypedMean(rows);
  r.mean = static_cast<float>(mean);
  for (const UsageRow& row : rows) {
    if (!(row.typedUsage > mean)) continue;
    ExcessRow x;
    x.p = row.p;
    x.e = static_cast<float>(core::PrintedValue(row.typedUsage - mean));
    x.c = x.e * x.p * shortageCost * orders;
    r.totalShortage += x.c;
    r.excess.push_back(x);
  }
  // A safety stock of 0 competes first; a later candidate must be strictly cheaper.
  r.candidates.push_back({0.0f, r.totalShortage, 0.0f, r.totalShortage});
  for (size_t l = 0; l < r.excess.size(); ++l) {
    SafetyCandidate c;
    c.ss = r.excess[l].e;
    c.holding = holding * c.ss;
    for (size_t m = l; m < r.excess.size(); ++m) {
      c.shortage += orders * shortageCost * r.excess[m].p * (r.excess[m].e - c.ss);
    }
    c.total = c.shortage + c.holding;
    r.candidates.push_back(c);
    if (c.total < r.candidates[r.chosen].total)
      r.chosen = static_cast<int>(r.candidates.size()) - 1;
  }
  return r;
}

const std::vector<core::BoxLimit>& QuickOrderLimits() {
  static const std::vector<core::BoxLimit> rows = {
      OrderFigure(1, "全年耗用量", true),
      OrderFigure(2, "每次订货费用", true),
      OrderFigure(3, "库存费用", true),
  };
  return rows;
}

BoxOutcome QuickEconomicOrder(const std::vector<std::string>& cells) {
  std::vector<double> x;
  BoxOutcome outcome = FiguresOf(QuickOrderLimits(), cells, x);
  if (outcome.error) return outcome;
  const double d = x[1], s = x[2], h = x[3];
  outcome.texts = {core::GeneralText(std::sqrt(d * h / 2 / s)),
                   core::GeneralText(std::sqrt(2 * d * s / h))};
  return outcome;
}

int ModelOutputCount(OrderModel model) { return model == OrderModel::kModel3 ? 4 : 5; }

std::vector<core::BoxLimit> OrderModelLimits(OrderModel model) {
  // R, C1 and C3 (and C2 where shortage is allowed) are divisors.
  const bool shortage = model == OrderModel::kModel2 || model == OrderModel::kGeneral;
  return {OrderFigure(1, "R", true), OrderFigure(kSupplyBox, "P", false),
          OrderFigure(3, "C1", true), OrderFigure(4, "C2", shortage), OrderFigure(5, "C3", true)};
}

std::vector<core::BoxLimit> SharedModelLimits(std::initializer_list<OrderModel> models) {
  std::vector<core::BoxLimit> shared = OrderModelLimits(*models.begin());
  for (const OrderModel model : models) {
    const std::vector<core::BoxLimit> own = OrderModelLimits(model);
    for (size_t i = 0; i < shared.size(); ++i) {
      if (!own[i].aboveLo) shared[i] = own[i];  // a divisor of one model alone: any figure here
    }
  }
  return shared;
}

BoxOutcome SolveOrderModel(OrderModel model, const std::vector<std::string>& cells) {
  std::vector<double> x;
  if (BoxOutcome refused = FiguresOf(OrderModelLimits(model), cells, x); refused.error) {
    return refused;
  }
  const double r = x[1], p = x[2], c1 = x[3], c2 = x[4], c3 = x[5];
  const bool finite = model == OrderModel::kModel3 || model == OrderModel::kGeneral;
  if (finite && !(p > r)) return {SupplyNotAboveDemandText(), {}, kSupplyBox};

  std::vector<double> out;
  switch (model) {
    case OrderModel::kModel1:
      out = {std::sqrt(2 * c3 / (c1 * r)), std::sqrt(2 * r * c3 / c1), std::sqrt(2 * c3 * r / c1),
             0.0, std::sqrt(2 * c1 * c3 * r)};
      break;
    case OrderModel::kModel2:
      out = {std::sqrt(2 * c3 * (c1 + c2) / (c1 * c2 * r)),
             std::sqrt(2 * r * c3 * (c1 + c2) / (c1 * c2)),
             std::sqrt(2 * c3 * c2 * r / (c1 * (c1 + c2))),
             std::sqrt(2 * c3 * c1 * r / (c2 * (c1 + c2))),
             std::sqrt(2 * c1 * c2 * c3 * r / (c1 + c2))};
      break;
    case OrderModel::kModel3:
      out = {std::sqrt(2 * c3 * p / (c1 * r * (p - r))), std::sqrt(2 * r * c3 * p / (c1 * (p - r))),
             std::sqrt(2 * c3 * r * (p - r) / (c1 * p)), std::sqrt(2 * c1 * c3 * r * (p - r) / p)};
      break;
    case OrderModel::kGeneral:
      out = {std::sqrt(2 * c3 * p * (c1 + c2) / (c1 * c2 * (p - r) * r)),
             std::sqrt(2 * r * c3 * p * (c1 + c2) / (c1 * c2 * (p - r))),
             std::sqrt(2 * c3 * c2 * r * (p - r) / (c1 * p * (c1 + c2))),
             std::sqrt(2 * c3 * c1 * r * (p - r) / (c2 * p * (c1 + c2))),
             std::sqrt(2 * c1 * c2 * c3 * r * (p - r) / (p * (c1 + c2)))};
      break;
  }
  BoxOutcome outcome;
  for (double v : out) outcome.texts.push_back(core::GeneralText(v));
  return outcome;
}

const std::vector<core::BoxLimit>& SinglePeriodLimits() {
  using core::BlankBox;
  static const std::vector<core::BoxLimit> rows = {
      {.box = 1, .name = "k", .lo = 0, .hi = kStockMaxValue, .blank = BlankBox::kZero},
      {.box = 2, .name = "h", .lo = 0, .hi = kStockMaxValue, .blank = BlankBox::kZero},
      {.box = kSingleRowsBox,
       .name = "数据段数",
       .holds = core::BoxHolds::kWhole,
       .lo = 1,
       .hi = kSingleMaxRows,
       .width = core::WholeWidth::k32},
      {.box = DemandBox(1),
       .name = "序号{k}的需求量",
       .lo = -kStockMaxValue,
       .hi = kStockMaxValue,
       .runCountBox = kSingleRowsBox,
       .rowStride = 2},
      // A fraction: a percentage typed here (50 for one half) is refused, said as such.
      {.box = FractionBox(1),
       .name = "序号{k}的概率",
       .lo = 0,
       .hi = 1,
       .runCountBox = kSingleRowsBox,
       .rowStride = 2,
       .rangeSaid = "概率是小数，不是百分数"},
  };
  return rows;
}

SinglePeriodResult SolveSinglePeriod(const SinglePeriodInput& input) {
  SinglePeriodResult r;
  const auto& cells = input.cells;
  if (const std::optional<core::BoxFault> fault = core::CheckBoxes(SinglePeriodLimits(), cells)) {
    r.refused = true;
    r.ratioText = r.recommendation = core::BoxFaultMessage(*fault);
    return r;
  }
  // The rows of SinglePeriodLimits, in order: k, h, n, demands, probabilities.
  const std::vector<core::BoxLimit>& limits = SinglePeriodLimits();
  const double k = core::BoxValue(limits[0], cells);
  const double h = core::BoxValue(limits[1], cells);
  const int n = static_cast<int>(core::BoxValue(limits[2], cells));
  std::vector<double> demand(n + 1), p(n + 1);
  for (int i = 1; i <= n; ++i) {
    demand[i] = core::BoxValue(limits[3], cells, i);
    p[i] = core::BoxValue(limits[4], cells, i);
  }
  // Probabilities that do not add up to 1 are warned of and taken as typed.
  r.probabilitySum = TypedSum(std::vector<double>(p.begin() + 1, p.end()));
  r.sumWarning = core::DecimalMisses(r.probabilitySum, 1, kFractionAllowance);
  // F of a row: the probability that demand does not exceed the row's demand. Rows typed in
  // ascending order of demand give the running sums.
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return demand[a] < demand[b]; });
  std::vector<double> cumulative(n + 1);
  double sum = 0;
  for (size_t j = 0; j < order.size();) {
    size_t end = j;
    while (end < order.size() && demand[order[end]] == demand[order[j]]) sum += p[order[end++]];
    for (; j < end; ++j) cumulative[order[j]] = sum;
  }
  for (int i = 1; i <= n; ++i) r.cumulative[i] = core::GeneralText(cumulative[i] * 100);
  if (!(k + h > 0)) {
    r.ratioText = r.recommendation = RatioUndefinedText();
    return r;
  }
  r.ratio = k / (k + h);
  r.ratioText = core::GeneralText(*r.ratio);
  constexpr double kSlack = 1e-12;  // sums of decimal fractions carry rounding noise
  for (int i : order) {
    if (cumulative[i] >= *r.ratio - kSlack) {
      r.bestRow = i;
      r.bestDemand = demand[i];
      break;
    }
  }
  r.recommendation =
      r.bestRow ? SinglePeriodAnswer(*r.bestRow, r.bestDemand) : SinglePeriodUndeterminedText();
  return r;
}

}  // namespace stochastic
