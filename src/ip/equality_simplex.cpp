#include "ip/equality_simplex.h"

#include <cmath>
#include <limits>

namespace ip {

namespace {
constexpr double kPrimalPivotMin = 0.00001;  // the simplex pivots only on cells above this
constexpr double kDualPivotMax = -0.0001;    // the dual steps only on cells below this
constexpr double kOptimalCheck = -0.0001;    // no check-row entry below this: optimal
// A value this close to zero is zero for feasibility: an artificial above it is a violated
// row.
constexpr double kFeasibility = 1e-6;
// A right-hand side below this makes a dual step. The small margin of every cut coefficient
// leaves values that should be 0 a few millionths off; the cleaning of each round takes
// everything within 0.0001 of 0 as 0, and so does this test.
constexpr double kNegativeRightHandSide = -0.0001;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}  // namespace

bool IsWholeValue(double x) { return x - std::floor(x + 0.00001) <= 0.0001; }

EqualityTableau::EqualityTableau(const EqualityProblem& problem, int spareCuts)
    : entered_(problem.n), headerRows_(problem.m), m_(problem.m), n_(problem.n + problem.m) {
  capacityRows_ = m_ + spareCuts + 2;  // rows 0..m+spare+1, the check row last
  capacityColumns_ = n_ + spareCuts + 2;  // columns 0..n+spare+1, the right-hand side last
  a_.assign(capacityRows_, std::vector<double>(capacityColumns_, 0.0));
  p_.assign(capacityRows_, 0);
  const int nn = entered_;
  for (int j = 1; j <= nn; ++j) at(0, j) = problem.cost.at(j);
  for (int j = nn + 1; j <= n_; ++j) at(0, j) = -kBigM;
  for (int i = 1; i <= m_; ++i) {
    const std::vector<double>& row = problem.row.at(i);
    // An equation may be turned round; a start with every artificial >= 0 is then feasible.
    const double sign = row.at(nn + 1) < 0 ? -1.0 : 1.0;
    at(i, 0) = -kBigM;
    p_.at(i) = nn + i;
    for (int j = 1; j <= nn; ++j) at(i, j) = sign * row.at(j);
    at(i, n_ + 1) = sign * row.at(nn + 1);
    at(i, nn + i) = 1.0;
  }
  recomputeCheckRow();
}

int EqualityTableau::basis(int i) const { return p_.at(i); }
double EqualityTableau::at(int i, int j) const { return a_.at(i).at(j); }
double& EqualityTableau::at(int i, int j) { return a_.at(i).at(j); }

void EqualityTableau::recomputeCheckRow() {
  for (int j = 1; j <= n_ + 1; ++j) {
    double sum = 0;
    for (int i = 1; i <= m_; ++i) sum += at(i, 0) * at(i, j);
    at(m_ + 1, j) = sum - at(0, j);
  }
}

int EqualityTableau::primalEntering() const {
  // The check row is compared in single precision: near-equal entries tie, the lowest column wins.
  float best = 9999999.0f;
  int entering = 0;
  for (int j = 1; j <= entered_; ++j) {
    const float value = static_cast<float>(at(m_ + 1, j));
    if (value < best) {
      best = value;
      entering = j;
    }
  }
  if (entering == 0 || static_cast<double>(best) > kOptimalCheck) return 0;
  return entering;
}

int EqualityTableau::primalLeaving(int e) const {
  double best = kInfinity;
  int leaving = 0;
  for (int i = 1; i <= m_; ++i) {
    const double cell = at(i, e);
    const double b = at(i, n_ + 1);
    // Only rows that hold a feasible value bound the step (a roundoff below zero reads 0).
    if (cell > kPrimalPivotMin && b >= -kFeasibility) {
      const double ratio = (b < 0 ? 0.0 : b) / cell;
      if (ratio < best) {
        best = ratio;
        leaving = i;
      }
    }
  }
  return leaving;
}

void EqualityTableau::pivot(int r, int e) {
  p_.at(r) = e;
  at(r, 0) = at(0, e);
  const double pivotCell = at(r, e);
  for (int j = 1; j <= n_ + 1; ++j) {
    if (j != e) at(r, j) /= pivotCell;
  }
  at(r, e) = 1.0;
  for (int i = 1; i <= m_; ++i) {
    if (i == r) continue;
    const double factor = at(i, e);
    if (factor == 0) continue;
    for (int j = 1; j <= n_ + 1; ++j) {
      if (j != e) at(i, j) -= factor * at(r, j);
    }
  }
  recomputeCheckRow();
  for (int i = 1; i <= m_ + 1; ++i) at(i, e) = 0.0;
  at(r, e) = 1.0;
  lastEntering_ = e;
  ++pivotCount_;
}

bool EqualityTableau::artificialAboveZero() const {
  for (int i = 1; i <= m_; ++i) {
    if (isArtificial(p_.at(i)) && at(i, n_ + 1) > kFeasibility) return true;
  }
  return false;
}

int EqualityTableau::primalLoop(int pivotCap, SimplexStatus* status) {
  int pivots = 0;
  for (;;) {
    const int e = primalEntering();
    if (e == 0) {
      *status = SimplexStatus::kOptimal;
      return pivots;
    }
    const int r = primalLeaving(e);
    if (r == 0) {
      *status = SimplexStatus::kUnbounded;
      return pivots;
    }
    if (pivots >= pivotCap) {
      *status = SimplexStatus::kStepCap;
      return pivots;
    }
    pivot(r, e);
    ++pivots;
  }
}

int EqualityTableau::driveOutArtificials() {
  int pivots = 0;
  for (int i = 1; i <= m_; ++i) {
    if (!isArtificial(p_.at(i))) continue;
    if (std::fabs(at(i, n_ + 1)) <= kFeasibility) at(i, n_ + 1) = 0.0;
    int best = 0;
    double bestSize = kFeasibility;
    for (int j = 1; j <= n_; ++j) {
      if (isArtificial(j)) continue;
      const double size = std::fabs(at(i, j));
      if (size > bestSize) {
        bestSize = size;
        best = j;
      }
    }
    // A row without another column is a repeated equation: its artificial stays at zero.
    if (best != 0) {
      pivot(i, best);
      ++pivots;
    }
  }
  return pivots;
}

SimplexStatus EqualityTableau::solveLinear(int pivotCap) {
  SimplexStatus status;
  primalLoop(pivotCap, &status);
  if (status != SimplexStatus::kOptimal || !artificialAboveZero()) return status;

  // The penalty left an artificial above zero: minimise the artificials alone to decide
  // whether the rows can hold at all.
  std::vector<double> costs(n_ + 2);
  for (int j = 1; j <= n_; ++j) {
    costs[j] = at(0, j);
    at(0, j) = isArtificial(j) ? -1.0 : 0.0;
  }
  for (int i = 1; i <= m_; ++i) at(i, 0) = at(0, p_.at(i));
  recomputeCheckRow();
  primalLoop(pivotCap, &status);
  const bool infeasible = status == SimplexStatus::kOptimal && artificialAboveZero();
  for (int j = 1; j <= n_; ++j) at(0, j) = costs[j];
  for (int i = 1; i <= m_; ++i) at(i, 0) = at(0, p_.at(i));
  recomputeCheckRow();
  if (status != SimplexStatus::kOptimal) return SimplexStatus::kStepCap;
  if (infeasible) return SimplexStatus::kInfeasible;
  driveOutArtificials();
  primalLoop(pivotCap, &status);
  return status;
}

SimplexStatus EqualityTableau::startCutting(int pivotCap) {
  for (int j = entered_ + 1; j <= entered_ + headerRows_; ++j) at(0, j) = 0.0;
  const int pivots = driveOutArtificials();
  recomputeCheckRow();
  if (pivots == 0) return SimplexStatus::kOptimal;
  // The new basis holds the same point; the simplex makes its check row optimal again.
  SimplexStatus status;
  primalLoop(pivotCap, &status);
  return status;
}

void EqualityTableau::clean() {
  for (int i = 1; i <= m_; ++i) {
    for (int j = 1; j <= n_ + 1; ++j) {
      if (std::fabs(at(i, j)) < 0.0001) at(i, j) = 0.0;
    }
  }
}

void EqualityTableau::snap() {
  for (int i = 1; i <= m_; ++i) {
    for (int j = 1; j <= n_ + 1; ++j) {
      double& x = at(i, j);
      const double whole = std::floor(x);
      const double f = x - whole;
      if (f > 0.99999) {
        x = whole + 1;
      } else if (f < 0.000001) {
        x = whole;
      }
      if (std::fabs(x) < 0.0001) x = 0.0;
    }
  }
}

bool EqualityTableau::addCut(int sourceRow, double f0) {
  const int n = n_;
  const int m = m_;
  if (m + 3 > capacityRows_ || n + 3 > capacityColumns_) return false;
  // The right-hand sides move one column right; the freed column is the cut's slack.
  for (int i = 1; i <= m; ++i) {
    at(i, n + 2) = at(i, n + 1);
    at(i, n + 1) = 0.0;
  }
  const int cutRow = m + 1;
  p_.at(cutRow) = n + 1;
  at(cutRow, 0) = 0.0;
  at(0, n + 1) = 0.0;
  n_ = n + 1;
  for (int i = 0; i <= m + 2; ++i) at(i, n_) = 0.0;
  for (int j = 1; j <= n_; ++j) {
    if (isArtificial(j)) {
      at(cutRow, j) = 0.0;
      continue;
    }
    const double source = at(sourceRow, j);
    double fraction = source - std::floor(source + 0.0000001);
    // A cell within 0.0001 of a whole number is whole, as for the values in the rounds: the
    // margins of earlier cuts leave such cells a little off, and a cut built from that
    // little has no cell a dual step may pivot on.
    if (fraction < 0.0001 || fraction > 0.9999) fraction = 0;
    // Single-precision coefficients would not do: rounded either way, they
    // drift from the true fractions by a few ten-millionths a cut, and after several cuts
    // the rounds misread whole values and cut off whole-number points; in double precision
    // the small margin 0.00000001 keeps every cut on the safe side.
    at(cutRow, j) = -(fraction + 0.00000001);
  }
  at(cutRow, n_) = 1.0;
  at(cutRow, n_ + 1) = -f0;
  for (int j = 0; j <= n_ + 1; ++j) at(cutRow + 1, j) = 0.0;
  m_ = cutRow;
  recomputeCheckRow();
  return true;
}

int EqualityTableau::dualEntering(int r) const {
  double best = kInfinity;
  int entering = 0;
  for (int j = 1; j <= n_; ++j) {
    if (isArtificial(j)) continue;  // an artificial stays out once the cutting starts
    const double cell = at(r, j);
    if (cell < kDualPivotMax) {
      const double ratio = at(m_ + 1, j) / -cell;
      if (ratio < best) {
        best = ratio;
        entering = j;
      }
    }
  }
  return entering;
}

int EqualityTableau::lastNegativeRow() const {
  int last = 0;
  for (int i = 1; i <= m_; ++i) {
    if (at(i, n_ + 1) < kNegativeRightHandSide) last = i;
  }
  return last;
}

DualStatus EqualityTableau::dualSteps(int r, int stepCap, int* failedRow) {
  for (int steps = 0;; ++steps) {
    const int k = dualEntering(r);
    if (k == 0) {
      if (failedRow) *failedRow = r;
      return DualStatus::kNoEnteringColumn;
    }
    if (steps >= stepCap) return DualStatus::kStepCap;
    pivot(r, k);
    r = lastNegativeRow();
    if (r == 0) return DualStatus::kFeasible;
  }
}

BasisSnapshot EqualityTableau::snapshot() const {
  BasisSnapshot shot;
  shot.rows.resize(m_ + 1);
  for (int i = 1; i <= m_; ++i) shot.rows[i] = BasisRow{p_.at(i), at(i, n_ + 1), at(i, 0)};
  shot.checkLast = at(m_ + 1, n_ + 1);
  return shot;
}

}  // namespace ip
