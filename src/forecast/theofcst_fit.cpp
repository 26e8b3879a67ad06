// The logistic fit X(t) = A / (1 + B e^(-C t)) by least squares over A > X(N), B > 0, C > 0.
//
// Start curve. For a fixed ceiling A the curve is linear in ln B and C:
// ln(A / X(t) - 1) = ln B - C t (Form5, B = e^(k C): ln(A / X(t) - 1) = C (k - t)). At each A
// of a grid from just above the largest X(t) to 10^9 times it, that closed fit is polished by
// a few Gauss-Newton rounds in B and C alone, giving the least squares for that A; the best
// grid point is refined by golden sections between its neighbours.
//
// Polishing. Gauss-Newton rounds on the true residuals r = X(t) - f(t) in all the free
// parameters. Each round solves the normal equations in the columns fA = df/dA, fB = df/dB and
// fC = -df/dC (with its opposite sign, so C moves by +dC while A and B move by -dA and -dB);
// Form5's columns are fA and the derivative of f along the tie, (t - k) B fB, so A and C move
// with B following C. The round moves by the whole increments or by the largest half,
// quarter, ... of them that keeps A > X(N), B > 0, C > 0 and does not raise the squared
// residuals. The rounds end after the one whose increments are all at most the iteration
// coefficient times their parameter. Normal equations that lose their pivot are damped
// (Levenberg-Marquardt) until they have one. A round that cannot move, normal equations
// without a pivot even so, or more than kTheoMaxIterations rounds mean that the least squares
// have no optimum in that region: the best curves run off to A -> infinity (the data never
// bend), to A -> X(N) (they bend past their last value) or to C -> 0 (they do not grow). The
// start curve's search shows the first two at once when its best ceiling is an end of its
// grid.
#include "forecast/theofcst_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "core/gauss_jordan.h"

namespace forecast {

namespace {

// The start curve's grid over u = ln(A / top - 1), top the largest X(t): from a ceiling one
// part in 10^15 above the data to one about 10^9 times it (u from -34.5 to 20.5).
constexpr double kLowestU = -34.5, kGridU = 0.5;
constexpr int kGridPoints = 111;
constexpr int kGoldenSections = 30;
// The rounds in B and C at a fixed A, and their own stop test.
constexpr int kShapeRounds = 8;
constexpr double kShapeCoefficient = 1e-9;
// The Levenberg-Marquardt damping a round may add to its unit-scaled normal equations.
constexpr double kLeastDamping = 1e-10, kMostDamping = 1e-2;

bool Finite(double a, double b, double c) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

LogisticFit Failed(LogisticFit fit, TheoFailure failure) {
  fit.failure = failure;
  return fit;
}

double SquaredResiduals(const std::vector<double>& x, int n, double a, double b, double c) {
  double sum = 0;
  for (int t = 1; t <= n; ++t) {
    const double r = x[t] - LogisticValue(a, b, c, t);
    sum += r * r;
  }
  return sum;
}

struct Curve {
  double a = 0, b = 0, c = 0;
  double squares = std::numeric_limits<double>::infinity();  // squared residuals
};

// Which parameters a Gauss-Newton round moves: all the free ones, or B and C (Form5: C)
// under a fixed ceiling A.
enum class Moving { kAll, kShape };

// The increments of one Gauss-Newton round; empty when the system is singular. The columns
// differ in size by many powers of ten (fC carries t B), so each is scaled to unit length
// before the solve and the solution scaled back: the pivot test then judges the shape of the
// system, not the units of its parameters.
std::optional<TheoStep> Increments(const std::vector<double>& x, int n, const Curve& p,
                                   TheoForm form, double k, Moving moving) {
  const bool tied = form == TheoForm::kGivenStock;
  // The moving parameters' columns in order: 0 for A, 1 for B, 2 for C.
  std::vector<int> which;
  if (moving == Moving::kAll) which.push_back(0);
  if (!tied) which.push_back(1);
  which.push_back(2);
  const int size = static_cast<int>(which.size());
  std::vector<std::array<double, 3>> columns(static_cast<size_t>(n) + 1);
  std::vector<double> residual(static_cast<size_t>(n) + 1);
  std::array<double, 3> length = {0, 0, 0};
  for (int t = 1; t <= n; ++t) {
    const double e = std::exp(-p.c * t);
    const double f = p.a / (1 + p.b * e);
    const double fA = f / p.a;
    const double fB = e * (fA * -f);
    const std::array<double, 3> all = {fA, fB, (tied ? t - k : t) * (p.b * fB)};
    for (int i = 0; i < size; ++i) {
      columns[t][i] = all[which[i]];
      length[i] += columns[t][i] * columns[t][i];
    }
    residual[t] = x[t] - f;
  }
  for (int i = 0; i < size; ++i) {
    length[i] = std::sqrt(length[i]);
    if (!(length[i] > 0) || !std::isfinite(length[i])) return std::nullopt;
  }
  core::AugmentedMatrix normal(size);
  for (int t = 1; t <= n; ++t) {
    for (int i = 0; i < size; ++i) {
      const double ci = columns[t][i] / length[i];
      for (int j = 0; j < size; ++j) normal.at(i, j) += ci * columns[t][j] / length[j];
      normal.at(i, size) -= residual[t] * ci;
    }
  }
  // Far below their ceiling the columns of A and B are nearly parallel (the curve is nearly
  // an exponential in which only A / B counts), and the normal equations lose their pivot
  // although the data fix the curve. Then a Levenberg-Marquardt damping on the unit diagonal,
  // the least that gives a pivot, takes the round along the directions the data do fix.
  core::GaussJordanSolution s = core::SolveGaussJordan(normal);
  for (double damping = kLeastDamping; s.singular && damping <= kMostDamping; damping *= 100) {
    core::AugmentedMatrix damped = normal;
    for (int i = 0; i < size; ++i) damped.at(i, i) += damping;
    s = core::SolveGaussJordan(damped);
  }
  if (s.singular) return std::nullopt;
  std::array<double, 3> d = {0, 0, 0};
  for (int i = 0; i < size; ++i) d[which[i]] = s.values[i] / length[i];
  // Form5's B follows C: to first order B moves by k B times C's move; as an increment it
  // carries the sign convention of A's (B - dB).
  if (tied) d[1] = -k * p.b * d[2];
  return TheoStep{d[0], d[1], d[2]};
}

bool Converged(const TheoStep& d, const Curve& p, double coefficient, TheoForm form) {
  const bool bSmall =
      form == TheoForm::kGivenStock || std::fabs(d.dB) <= coefficient * std::fabs(p.b);
  return std::fabs(d.dA) <= coefficient * std::fabs(p.a) && bSmall &&
         std::fabs(d.dC) <= coefficient * std::fabs(p.c);
}

// The curve a step of `size` times the increments leads to.
Curve Moved(const Curve& p, const TheoStep& d, double size, TheoForm form, double k) {
  Curve q = p;
  q.a -= size * d.dA;
  q.c += size * d.dC;
  q.b = form == TheoForm::kGivenStock ? std::exp(k * q.c) : p.b - size * d.dB;
  return q;
}

// Moves `p` by the whole increments, or by the largest half, quarter, ... (down to 2^-40) of
// them that keeps a growth curve above the data (A above X(N), B and C above 0) and does not
// raise the squared residuals (rounding can leave them equal at the optimum). False when
// none does.
bool TakeStep(const std::vector<double>& x, int n, const TheoStep& d, TheoForm form, double k,
              Curve& p) {
  double size = 1;
  for (int halving = 0; halving <= 40; ++halving, size /= 2) {
    Curve q = Moved(p, d, size, form, k);
    if (!Finite(q.a, q.b, q.c) || !(q.a > x[n]) || !(q.b > 0) || !(q.c > 0)) continue;
    q.squares = SquaredResiduals(x, n, q.a, q.b, q.c);
    if (!(q.squares <= p.squares)) continue;
    p = q;
    return true;
  }
  return false;
}

// The closed fit of ln B and C for the ceiling `a` (above every X(t)); infinite squares when
// it gives no growth curve (C or B not above 0, a value beyond the double range). Form4 fits
// the line z(t) = ln B - C t about the mean period, so a series whose z(t) are all equal gets
// C = 0 exactly, not a rounding error of either sign; Form5 fits z(t) = C (k - t).
Curve LinearFitAt(const std::vector<double>& x, int n, double a, TheoForm form, double k) {
  std::vector<double> z(static_cast<size_t>(n) + 1);
  double zMean = 0;
  for (int t = 1; t <= n; ++t) {
    const double ratio = a / x[t] - 1;
    if (!(ratio > 0) || !std::isfinite(ratio)) return {};
    z[t] = std::log(ratio);
    zMean += z[t] / n;
  }
  const bool tied = form == TheoForm::kGivenStock;
  const double tMean = (n + 1) / 2.0;
  double squares = 0, products = 0;
  for (int t = 1; t <= n; ++t) {
    const double across = tied ? k - t : tMean - t;
    squares += across * across;
    products += across * (tied ? z[t] : z[t] - zMean);
  }
  Curve fit{.a = a, .c = products / squares};
  fit.b = std::exp(tied ? k * fit.c : zMean + fit.c * tMean);
  if (!Finite(fit.a, fit.b, fit.c) || !(fit.b > 0) || !(fit.c > 0)) return {};
  fit.squares = SquaredResiduals(x, n, fit.a, fit.b, fit.c);
  if (!std::isfinite(fit.squares)) return {};
  return fit;
}

// The least squares for the ceiling `a`: the closed fit, then Gauss-Newton rounds that move
// B and C (Form5: C) with A held. The closed fit weighs the values near the ceiling far more
// than the true residuals do; the rounds undo that.
Curve ShapeAt(const std::vector<double>& x, int n, double a, TheoForm form, double k) {
  Curve fit = LinearFitAt(x, n, a, form, k);
  if (!std::isfinite(fit.squares)) return fit;
  for (int round = 0; round < kShapeRounds; ++round) {
    const std::optional<TheoStep> d = Increments(x, n, fit, form, k, Moving::kShape);
    if (!d || !Finite(d->dA, d->dB, d->dC) || !TakeStep(x, n, *d, form, k, fit)) break;
    if (Converged(*d, fit, kShapeCoefficient, form)) break;
  }
  return fit;
}

// The start curve: the best ceiling of the grid, refined by golden sections between its
// neighbours; infinite squares when no ceiling gives a growth curve. When the best is an end
// of the grid, a ceiling at the data's rounding above them or about 10^9 times them, the least
// squares fall on towards A = X(N) or A = infinity: `atEnd`.
struct Start {
  Curve curve;
  bool atEnd = false;
};

Start StartCurve(const std::vector<double>& x, int n, TheoForm form, double k) {
  const double top = *std::max_element(x.begin() + 1, x.begin() + n + 1);
  auto at = [&](double u) { return ShapeAt(x, n, top * (1 + std::exp(u)), form, k); };
  Start start;
  Curve& best = start.curve;
  int bestPoint = 0;
  for (int point = 0; point < kGridPoints; ++point) {
    const Curve fit = at(kLowestU + point * kGridU);
    if (fit.squares < best.squares) {
      best = fit;
      bestPoint = point;
    }
  }
  start.atEnd = bestPoint == 0 || bestPoint == kGridPoints - 1;
  if (!std::isfinite(best.squares) || start.atEnd) return start;
  const double golden = (std::sqrt(5.0) - 1) / 2;
  double lo = kLowestU + (bestPoint - 1) * kGridU, hi = lo + 2 * kGridU;
  for (int section = 0; section < kGoldenSections; ++section) {
    const double u1 = hi - golden * (hi - lo), u2 = lo + golden * (hi - lo);
    const Curve left = at(u1), right = at(u2);
    for (const Curve& fit : {left, right}) {
      if (fit.squares < best.squares) best = fit;
    }
    if (left.squares < right.squares) {
      hi = u2;
    } else {
      lo = u1;
    }
  }
  return start;
}

}  // namespace

double LogisticValue(double a, double b, double c, double t) {
  return a / (1 + b * std::exp(-c * t));
}

LogisticFit FitLogistic(const std::vector<double>& x, double coefficient, TheoForm form, double k) {
  LogisticFit fit;
  const int n = static_cast<int>(x.size()) - 1;
  if (n < 2) return Failed(fit, TheoFailure::kStartValues);
  for (int t = 1; t <= n; ++t) {
    if (!(x[t] > 0)) return Failed(fit, TheoFailure::kNotPositive);
  }
  const Start start = StartCurve(x, n, form, k);
  if (!std::isfinite(start.curve.squares)) return Failed(fit, TheoFailure::kStartValues);
  if (start.atEnd) return Failed(fit, TheoFailure::kNoOptimum);
  Curve p = start.curve;
  // The fit as it stands when the rounds end, with how they ended.
  auto ended = [&](TheoFailure failure) {
    fit.failure = failure;
    fit.a = p.a;
    fit.b = p.b;
    fit.c = p.c;
    return fit;
  };
  for (fit.iterations = 1;; ++fit.iterations) {
    if (fit.iterations > kTheoMaxIterations) return ended(TheoFailure::kNoConvergence);
    const std::optional<TheoStep> d = Increments(x, n, p, form, k, Moving::kAll);
    if (!d) return ended(TheoFailure::kSingular);
    if (form == TheoForm::kGivenStock) fit.trace.push_back(*d);
    if (!Finite(d->dA, d->dB, d->dC)) return ended(TheoFailure::kOverflow);
    const bool small = Converged(*d, p, coefficient, form);
    const bool moved = TakeStep(x, n, *d, form, k, p);
    if (small) break;
    if (!moved) return ended(TheoFailure::kNoConvergence);
  }
  // Every curve a round moves to keeps A > X(N), B > 0 and C > 0 (TakeStep), as the start
  // curve does.
  return ended(TheoFailure::kNone);
}

}  // namespace forecast
