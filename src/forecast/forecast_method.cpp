// Least-squares trend fits through the normal equations in the centred and scaled variable
// u = (x - mean x) / max |x - mean x|. Powers of u stay within [-1, 1], so the sums of the
// normal equations keep their digits whatever the x values are (years, thousands); the
// normal equations in raw powers of years lose every digit of a cubic in double precision.
// The report's coefficients of powers of x are expanded from the fit in u afterwards, and
// the fitted values and forecasts are taken from the fit in u.
#include "forecast/forecast_method.h"

#include <algorithm>
#include <cmath>

#include "core/gauss_jordan.h"
#include "core/number_box.h"
#include "core/number_text.h"

namespace forecast {

namespace {

int CoefficientCount(TrendModel model) {
  switch (model) {
    case TrendModel::kLinear:
      return 2;
    case TrendModel::kQuadratic:
      return 3;
    case TrendModel::kCubic:
      return 4;
    case TrendModel::kExponential:
      return 2;
  }
  return 2;
}

// Every box the limits name, indexed by box number: the stored boxes, the count and, where it
// tells the spacing, the equal-interval flag.
std::vector<std::string> ForecastCells(const ForecastInput& input, const ForecastLimits& limits) {
  if (limits.intervals != IntervalRule::kFlag) {
    return core::BoxCells(input.cells, {{limits.countBox, input.count}});
  }
  return core::BoxCells(input.cells,
                        {{limits.countBox, input.count}, {kForecastFlagBox, input.flag}});
}

// At unequal intervals, x_1..x_N: one row of as many boxes as N gives, each typed.
core::BoxLimit ObservedXRow(const ForecastLimits& limits) {
  return {.box = limits.xBase + 1,
          .name = (limits.numbered ? "第{c}个" : "") + std::string("自变量数据"),
          .runLength = 1,
          .columnCountBox = limits.countBox,
          .rowStride = 1};
}

// At unequal intervals, the points of up to ten forecasts straight after x_N, where an empty
// box is a forecast at 0 (fewer than ten may be wanted). BoxValue reads x_(N+k) as member N+k.
core::BoxLimit ForecastXRow(const ForecastLimits& limits) {
  return {.box = limits.xBase + 1,
          .name = (limits.numbered ? "第{k}个" : "") + std::string("预测点的自变量数据"),
          .blank = core::BlankBox::kZero,
          .runLength = kForecastAhead,
          .afterCountBox = limits.countBox};
}

double Binomial(int k, int j) {
  double b = 1;
  for (int i = 1; i <= j; ++i) b = b * (k - j + i) / i;
  return b;
}

// c_j, the coefficient of x^j, of sum over k of g_k ((x - m) / s)^k.
std::array<double, 4> PowerCoefficients(const std::vector<double>& g, double m, double s) {
  std::array<double, 4> c = {0, 0, 0, 0};
  const int n = static_cast<int>(g.size());
  for (int j = 0; j < n; ++j) {
    for (int k = j; k < n; ++k) {
      c[j] += g[k] / std::pow(s, k) * Binomial(k, j) * std::pow(-m, k - j);
    }
  }
  return c;
}

bool AllFinite(const TrendFit& fit) {
  for (double c : fit.coefficients) {
    if (!std::isfinite(c)) return false;
  }
  for (size_t i = 1; i < fit.values.size(); ++i) {
    if (!std::isfinite(fit.values[i])) return false;
  }
  return std::isfinite(fit.deviation);
}

}  // namespace

std::vector<core::BoxLimit> ForecastBoxLimits(const ForecastLimits& limits, bool equalIntervals) {
  const std::string numbered = limits.numbered ? "第{k}个" : "";
  std::vector<core::BoxLimit> rows = {
      {.box = limits.countBox,
       .name = "数据个数",
       .holds = core::BoxHolds::kWhole,
       .lo = 1,
       .hi = static_cast<double>(limits.maxCount),
       .width = core::WholeWidth::k16},
  };
  if (limits.intervals == IntervalRule::kFlag) {
    // A number (1: equal intervals, any other: unequal); blank reads 0.
    rows.push_back(
        {.box = kForecastFlagBox, .name = "等间隔采样标志", .blank = core::BlankBox::kZero});
  }
  // y_1..y_N: every observation the count announces is typed.
  rows.push_back({.box = 1, .name = numbered + "观测数据", .runCountBox = limits.countBox});
  if (!equalIntervals) {
    rows.push_back(ObservedXRow(limits));
    rows.push_back(ForecastXRow(limits));
  } else if (limits.intervals == IntervalRule::kFirstTwoXEmpty) {
    // The two x values that tell the spacing are read whatever they tell.
    rows.push_back({.box = limits.xBase + 1,
                    .name = numbered + "自变量数据",
                    .blank = core::BlankBox::kZero,
                    .runLength = 2});
  }
  return rows;
}

bool EqualIntervalFlag(const std::string& flag) {
  const std::optional<int32_t> f =
      core::WholeNumber(core::ParseNumber(flag), core::WholeWidth::k16);
  return f && *f == 1;
}

bool ForecastEqualIntervals(const ForecastInput& input, const ForecastLimits& limits) {
  if (limits.intervals == IntervalRule::kFlag) return EqualIntervalFlag(input.flag);
  // A text that is no number reads 0 here; the limits of either spacing refuse it.
  const auto x = [&](int i) {
    return core::BoxNumber(core::BoxText(input.cells, limits.xBase + i), core::BlankBox::kZero)
        .value_or(0);
  };
  return std::fabs(x(1)) + std::fabs(x(2)) < 0.00001;
}

std::optional<core::BoxFault> CheckLimits(const ForecastInput& input,
                                          const ForecastLimits& limits) {
  return core::CheckBoxes(ForecastBoxLimits(limits, ForecastEqualIntervals(input, limits)),
                          ForecastCells(input, limits));
}

std::optional<core::BoxFault> CheckCount(const ForecastInput& input, const ForecastLimits& limits) {
  const std::vector<core::BoxLimit> rows = ForecastBoxLimits(limits, true);
  return core::CheckBoxes({core::RowAt(rows, limits.countBox)}, ForecastCells(input, limits));
}

ForecastProblem ForecastProblemOf(const ForecastInput& input, const ForecastLimits& limits) {
  ForecastProblem p;
  p.equalIntervals = ForecastEqualIntervals(input, limits);
  const std::vector<core::BoxLimit> rows = ForecastBoxLimits(limits, p.equalIntervals);
  const std::vector<std::string> cells = ForecastCells(input, limits);
  // The count and the observations by their rows' first boxes; the x values, which share
  // their first box, by their own rows.
  p.n = static_cast<int>(core::BoxValue(core::RowAt(rows, limits.countBox), cells));
  p.x.assign(static_cast<size_t>(p.n + kForecastAhead) + 1, 0.0);
  p.y.assign(static_cast<size_t>(p.n) + 1, 0.0);
  for (int i = 1; i <= p.n; ++i) p.y[i] = core::BoxValue(core::RowAt(rows, 1), cells, i);
  const core::BoxLimit observed = ObservedXRow(limits), ahead = ForecastXRow(limits);
  for (int i = 1; i <= p.n + kForecastAhead; ++i) {
    if (p.equalIntervals) {
      p.x[i] = i;
    } else {
      p.x[i] = i <= p.n ? core::BoxValue(observed, cells, 1, i) : core::BoxValue(ahead, cells, i);
    }
  }
  return p;
}

double TrendValue(const TrendFit& fit, double x) {
  const double u = (x - fit.centre) / fit.scale;
  if (fit.model == TrendModel::kExponential) {
    return std::exp(fit.centred[0] + fit.centred[1] * u);
  }
  double v = 0;
  for (size_t k = fit.centred.size(); k-- > 0;) v = v * u + fit.centred[k];
  return v;
}

TrendFit FitTrend(TrendModel model, const ForecastProblem& p) {
  TrendFit fit;
  fit.model = model;
  const int n = CoefficientCount(model);
  if (p.n < n) {
    fit.status = TrendStatus::kTooFewPoints;
    return fit;
  }
  const bool exponential = model == TrendModel::kExponential;
  if (exponential) {
    for (int i = 1; i <= p.n; ++i) {
      if (p.y[i] <= 0) {
        fit.status = TrendStatus::kNonPositive;
        return fit;
      }
    }
  }
  double centre = 0;
  for (int i = 1; i <= p.n; ++i) centre += p.x[i];
  centre /= p.n;
  double scale = 0;
  for (int i = 1; i <= p.n; ++i) scale = std::max(scale, std::fabs(p.x[i] - centre));
  fit.centre = centre;
  fit.scale = scale > 0 ? scale : 1.0;  // all x equal: the system is singular anyway

  core::AugmentedMatrix normal(n);
  for (int i = 1; i <= p.n; ++i) {
    const double u = (p.x[i] - fit.centre) / fit.scale;
    const double target = exponential ? std::log(p.y[i]) : p.y[i];
    std::vector<double> power(static_cast<size_t>(2 * n), 1.0);
    for (size_t k = 1; k < power.size(); ++k) power[k] = power[k - 1] * u;
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) normal.at(r, c) += power[r + c];
      normal.at(r, n) += power[r] * target;
    }
  }
  const core::GaussJordanSolution solution = core::SolveGaussJordan(normal);
  fit.pivotColumns = solution.pivotColumns;
  if (solution.singular) {
    fit.status = TrendStatus::kSingular;
    return fit;
  }
  fit.centred = solution.values;
  if (exponential) {
    const double b = fit.centred[1] / fit.scale;
    fit.coefficients = {std::exp(fit.centred[0] - b * fit.centre), b, 0, 0};
  } else {
    fit.coefficients = PowerCoefficients(fit.centred, fit.centre, fit.scale);
  }
  fit.values.assign(p.x.size(), 0.0);
  for (size_t i = 1; i < p.x.size(); ++i) fit.values[i] = TrendValue(fit, p.x[i]);
  double squares = 0;
  for (int i = 1; i <= p.n; ++i) squares += (fit.values[i] - p.y[i]) * (fit.values[i] - p.y[i]);
  fit.deviation = std::sqrt(squares / (p.n - 1));
  fit.status = AllFinite(fit) ? TrendStatus::kFitted : TrendStatus::kOverflow;
  return fit;
}

ForecastResult SolveForecast(const ForecastInput& input, const ForecastLimits& limits) {
  ForecastResult result;
  result.input = input;
  result.fault = CheckLimits(input, limits);
  if (result.fault) return result;
  result.problem = ForecastProblemOf(input, limits);
  const TrendModel models[kTrendModels] = {TrendModel::kLinear, TrendModel::kQuadratic,
                                           TrendModel::kCubic, TrendModel::kExponential};
  for (int m = 0; m < kTrendModels; ++m) result.fits[m] = FitTrend(models[m], result.problem);
  return result;
}

bool ForecastWantsPrinterCopy(const ForecastInput& input) {
  return core::ParseNumber(input.printFlag) == 1.0;
}

}  // namespace forecast
