#include "forecast/eqsolve_method.h"

#include <algorithm>
#include <cmath>

#include "core/gauss_jordan.h"
#include "core/number_box.h"
#include "core/number_text.h"

namespace forecast {

namespace {

constexpr float kShownAsZero = 0.00001f;

std::optional<int> EquationCount(const std::string& text) {
  if (!core::BoxNumber(text, core::BlankBox::kRefused)) return std::nullopt;
  const auto whole = core::WholeNumber(core::ParseNumber(text), core::WholeWidth::k16);
  if (!whole || *whole < 1 || *whole > kEqMaxEquations) return std::nullopt;
  return *whole;
}

std::optional<double> Coefficient(const std::string& text) {
  const std::optional<double> v = core::BoxNumber(text, core::BlankBox::kZero);
  if (!v || std::fabs(*v) > kEqMaxValue) return std::nullopt;
  return v;
}

}  // namespace

std::optional<EqLimitFault> CheckEqLimits(const EqInput& input) {
  const std::optional<int> n = EquationCount(input.count);
  if (!n) return EqLimitFault{EqFault::kCount, 0, 0, 0, input.count};
  for (int i = 1; i <= *n; ++i) {
    for (int k = 1; k <= *n + 1; ++k) {
      const int box = EqBox(i, k);
      const std::string& text = core::BoxText(input.cells, box);
      if (!Coefficient(text)) return EqLimitFault{EqFault::kValue, i, k, box, text};
    }
  }
  return std::nullopt;
}

EqSystem ReadEqSystem(const EqInput& input) {
  EqSystem s;
  s.fault = CheckEqLimits(input);
  if (s.fault) return s;
  s.n = *EquationCount(input.count);
  s.a.assign(static_cast<size_t>(s.n), std::vector<float>(static_cast<size_t>(s.n) + 1, 0.0f));
  for (int i = 1; i <= s.n; ++i) {
    for (int k = 1; k <= s.n + 1; ++k) {
      s.a[i - 1][k - 1] = static_cast<float>(*Coefficient(core::BoxText(input.cells, EqBox(i, k))));
    }
  }
  return s;
}

DirectSolution SolveDirect(const EqSystem& system) {
  DirectSolution out;
  const int n = system.n;
  const EqMatrix& a = system.a;
  EqMatrix l(n, std::vector<float>(n, 0.0f)), u(n, std::vector<float>(n, 0.0f));
  for (int k = 0; k < n; ++k) {
    for (int j = k; j < n; ++j) {
      float sum = a[k][j];
      for (int p = 0; p < k; ++p) sum -= l[k][p] * u[p][j];
      u[k][j] = sum;
    }
    // The pivot vanishes when it is 0 or no more than rounding of the terms that formed it.
    float terms = std::fabs(a[k][k]);
    for (int p = 0; p < k; ++p) terms += std::fabs(l[k][p] * u[p][k]);
    if (!(std::fabs(u[k][k]) > kEqDirectRelativePivot * terms)) {
      out.zeroPivot = k + 1;
      return out;
    }
    l[k][k] = 1.0f;
    for (int i = k + 1; i < n; ++i) {
      float sum = a[i][k];
      for (int p = 0; p < k; ++p) sum -= l[i][p] * u[p][k];
      l[i][k] = sum / u[k][k];
    }
  }
  std::vector<float> y(n);
  for (int i = 0; i < n; ++i) {
    float sum = a[i][n];
    for (int p = 0; p < i; ++p) sum -= l[i][p] * y[p];
    y[i] = sum;
  }
  out.values.assign(n, 0.0f);
  for (int i = n - 1; i >= 0; --i) {
    float sum = y[i];
    for (int p = i + 1; p < n; ++p) sum -= u[i][p] * out.values[p];
    out.values[i] = sum / u[i][i];
  }
  for (float& v : out.values) {
    if (!std::isfinite(v)) out.overflow = true;
    if (std::fabs(v) < kShownAsZero) v = 0.0f;
  }
  return out;
}

GaussSolution SolveGauss(const EqSystem& system) {
  GaussSolution out;
  const int n = system.n;
  core::AugmentedMatrix m(n);
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k <= n; ++k) m.at(i, k) = system.a[i][k];
  }
  const core::GaussJordanSolution solved = core::SolveGaussJordan(std::move(m));
  out.singular = solved.singular;
  if (out.singular) return out;
  for (const int column : solved.pivotColumns) {
    out.order.push_back(column + 1);
    out.values.push_back(solved.values[static_cast<size_t>(column)]);
  }
  return out;
}

}  // namespace forecast
