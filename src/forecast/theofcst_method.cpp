// The logistic fit. A start curve through X(1) and X(N) gives A0; the log-linear fit of
// ln(A0 / X(t) - 1) = ln B - C t gives B and C; then damped Gauss-Newton steps move A, B and
// C a tenth of their increments at a time until every increment is small against its
// parameter.
//
// Each step solves the normal equations of the residuals r = X(t) - f(t) in the columns
// fA = df/dA, fB = df/dB and fC = -df/dC (with its opposite sign, so C moves by +dC while A
// and B move by -dA and -dB). Form5 ties B = e^(k C); its columns are fA and the derivative
// of f along that tie, (t - k) B fB, so the step fits A and C with B following C.
#include "forecast/theofcst_method.h"

#include <array>
#include <cmath>

#include "core/gauss_jordan.h"
#include "core/number_box.h"
#include "core/number_text.h"

namespace forecast {

namespace {

bool Finite(double a, double b, double c) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

// Every box the limits name, indexed by box number: the values and panel boxes as stored,
// the count and coefficient from record 1.
std::vector<std::string> TheoCells(const TheoInput& input) {
  return core::BoxCells(input.cells,
                        {{kTheoCountBox, input.count}, {kTheoCoefficientBox, input.coefficient}});
}

LogisticFit Failed(LogisticFit fit, TheoFailure failure) {
  fit.failure = failure;
  return fit;
}

// ln B and C of the log-linear fit z(t) = ln B - C t, z(t) = ln(a0 / X(t) - 1).
std::optional<TheoFailure> LogLinearFit(const std::vector<double>& x, int n, double a0,
                                        double& logB, double& c) {
  core::AugmentedMatrix m(2);
  for (int t = 1; t <= n; ++t) {
    const double ratio = a0 / x[t] - 1;
    if (!(ratio > 0) || !std::isfinite(ratio)) return TheoFailure::kStartValues;
    const double z = std::log(ratio);
    m.at(0, 0) += 1;
    m.at(0, 1) -= t;
    m.at(0, 2) += z;
    m.at(1, 0) += t;
    m.at(1, 1) -= static_cast<double>(t) * t;
    m.at(1, 2) += t * z;
  }
  const core::GaussJordanSolution s = core::SolveGaussJordan(m);
  if (s.singular) return TheoFailure::kSingular;
  logB = s.values[0];
  c = s.values[1];
  return std::nullopt;
}

// The increments of one Gauss-Newton step; empty when the system is singular. The columns
// differ in size by many powers of ten (fC carries t B), so each is scaled to unit length
// before the solve and the solution scaled back: the pivot test then judges the shape of the
// system, not the units of its parameters.
std::optional<TheoStep> Increments(const std::vector<double>& x, int n, double a, double b,
                                   double c, TheoForm form, double k) {
  const bool tied = form == TheoForm::kGivenStock;
  const int size = tied ? 2 : 3;
  std::vector<std::array<double, 3>> columns(static_cast<size_t>(n) + 1);
  std::vector<double> residual(static_cast<size_t>(n) + 1);
  std::array<double, 3> length = {0, 0, 0};
  for (int t = 1; t <= n; ++t) {
    const double e = std::exp(-c * t);
    const double f = a / (1 + b * e);
    const double fA = f / a;
    const double fB = e * (fA * -f);
    const double fC = (tied ? t - k : t) * (b * fB);
    columns[t] = tied ? std::array<double, 3>{fA, fC, 0} : std::array<double, 3>{fA, fB, fC};
    residual[t] = x[t] - f;
    for (int i = 0; i < size; ++i) length[i] += columns[t][i] * columns[t][i];
  }
  for (int i = 0; i < size; ++i) {
    length[i] = std::sqrt(length[i]);
    if (!(length[i] > 0) || !std::isfinite(length[i])) return std::nullopt;
  }
  core::AugmentedMatrix m(size);
  for (int t = 1; t <= n; ++t) {
    for (int i = 0; i < size; ++i) {
      const double ci = columns[t][i] / length[i];
      for (int j = 0; j < size; ++j) m.at(i, j) += ci * columns[t][j] / length[j];
      m.at(i, size) -= residual[t] * ci;
    }
  }
  const core::GaussJordanSolution s = core::SolveGaussJordan(m);
  if (s.singular) return std::nullopt;
  std::array<double, 3> d = {0, 0, 0};
  for (int i = 0; i < size; ++i) d[i] = s.values[i] / length[i];
  if (!tied) return TheoStep{d[0], d[1], d[2]};
  // B follows C: to first order B moves by k B times C's move; as an increment it carries
  // the sign convention of A's (B - 0.1 dB).
  return TheoStep{d[0], -k * b * d[1], d[1]};
}

bool Converged(const TheoStep& d, double a, double b, double c, double coefficient, TheoForm form) {
  const bool bSmall =
      form == TheoForm::kGivenStock || std::fabs(d.dB) <= coefficient * std::fabs(b);
  return std::fabs(d.dA) <= coefficient * std::fabs(a) && bSmall &&
         std::fabs(d.dC) <= coefficient * std::fabs(c);
}

// The parameters a step of `size` times the increments leads to.
void Move(const TheoStep& d, double size, TheoForm form, double k, double& a, double& b,
          double& c) {
  a -= size * d.dA;
  c += size * d.dC;
  b = form == TheoForm::kGivenStock ? std::exp(k * c) : b - size * d.dB;
}

double SquaredResiduals(const std::vector<double>& x, int n, double a, double b, double c) {
  double sum = 0;
  for (int t = 1; t <= n; ++t) {
    const double r = x[t] - LogisticValue(a, b, c, t);
    sum += r * r;
  }
  return sum;
}

// One damped step: a tenth of the increments, or less when a tenth would leave the curves
// that fit the data (A above X(N), B and C above 0) or raise the squared residuals, as a
// tenth can when the start lies far from the fit. False when no step of at least
// 2^-40 tenths helps.
bool TakeStep(const std::vector<double>& x, int n, const TheoStep& d, TheoForm form, double k,
              LogisticFit& fit) {
  const double before = SquaredResiduals(x, n, fit.a, fit.b, fit.c);
  double size = kTheoDamping;
  for (int halving = 0; halving <= 40; ++halving, size /= 2) {
    double a = fit.a, b = fit.b, c = fit.c;
    Move(d, size, form, k, a, b, c);
    if (!Finite(a, b, c) || !(a > x[n]) || !(b > 0) || !(c > 0)) continue;
    if (!(SquaredResiduals(x, n, a, b, c) <= before)) continue;
    fit.a = a;
    fit.b = b;
    fit.c = c;
    return true;
  }
  return false;
}

}  // namespace

double LogisticValue(double a, double b, double c, double t) {
  return a / (1 + b * std::exp(-c * t));
}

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

LogisticFit FitLogistic(const std::vector<double>& x, double coefficient, TheoForm form, double k) {
  LogisticFit fit;
  const int n = static_cast<int>(x.size()) - 1;
  if (n < 2) return Failed(fit, TheoFailure::kStartValues);
  for (int t = 1; t <= n; ++t) {
    if (!(x[t] > 0)) return Failed(fit, TheoFailure::kNotPositive);
  }
  const bool tied = form == TheoForm::kGivenStock;
  // The start curve: C0 from the growth between the ends, B0 through X(1) and X(N) (or tied
  // to the inflection period), A0 from X(N).
  const double c0 = (std::log(x[n]) - std::log(x[1])) / (n - 1) + 0.001;
  const double denominator = std::exp(-c0) * x[1] - std::exp(-c0 * n) * x[n];
  const double b0 = tied ? std::exp(c0 * k) : (x[n] - x[1]) / denominator;
  const double a0 = x[n] * (1 + b0 * std::exp(-c0 * n));
  if (!Finite(c0, b0, a0) || (!tied && denominator == 0)) {
    return Failed(fit, TheoFailure::kStartValues);
  }
  double logB = 0;
  if (const auto failure = LogLinearFit(x, n, a0, logB, fit.c)) return Failed(fit, *failure);
  // Form5's B follows C from the start, so every step compares curves of the tied form.
  fit.b = tied ? std::exp(k * fit.c) : std::exp(logB);
  fit.a = x[n] * (1 + fit.b * std::exp(-fit.c * n));
  if (!Finite(fit.a, fit.b, fit.c)) return Failed(fit, TheoFailure::kOverflow);

  for (fit.iterations = 1;; ++fit.iterations) {
    if (fit.iterations > kTheoMaxIterations) return Failed(fit, TheoFailure::kNoConvergence);
    const std::optional<TheoStep> d = Increments(x, n, fit.a, fit.b, fit.c, form, k);
    if (!d) return Failed(fit, TheoFailure::kSingular);
    if (tied) fit.trace.push_back(*d);
    if (!Finite(d->dA, d->dB, d->dC)) return Failed(fit, TheoFailure::kOverflow);
    if (Converged(*d, fit.a, fit.b, fit.c, coefficient, form)) break;
    if (!TakeStep(x, n, *d, form, k, fit)) return Failed(fit, TheoFailure::kNoConvergence);
  }
  if (!(fit.a > x[n]) || !(fit.b > 0) || !(fit.c > 0)) {
    return Failed(fit, TheoFailure::kDiverged);
  }
  return fit;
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
