#include "decision/gamean_method.h"

#include <algorithm>
#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace decision {

namespace {

std::optional<double> BoxValue(const std::vector<std::string>& cells, int box) {
  const std::optional<double> v = core::BoxNumber(core::BoxText(cells, box), core::BlankBox::kZero);
  if (!v || std::fabs(*v) > kGameanMaxValue) return std::nullopt;
  return v;
}

std::optional<int> BoxCount(const std::vector<std::string>& cells, int box, int lo, int hi) {
  const std::optional<double> v = core::BoxNumber(core::BoxText(cells, box), core::BlankBox::kZero);
  if (!v) return std::nullopt;
  const std::optional<int32_t> whole =
      core::WholeNumber(static_cast<float>(*v), core::WholeWidth::k32);
  if (!whole || *whole < lo || *whole > hi) return std::nullopt;
  return *whole;
}

// The first index with the best value: `better(a, b)` says a is strictly better than b.
template <typename T, typename Better>
int FirstBest(const std::vector<T>& values, Better better) {
  size_t best = 0;
  for (size_t i = 1; i < values.size(); ++i) {
    if (better(values[i], values[best])) best = i;
  }
  return static_cast<int>(best) + 1;
}

}  // namespace

std::optional<GameanLimitFault> CheckGameanLimits(const GameanInput& input) {
  const auto& cells = input.cells;
  const std::optional<int> m = BoxCount(cells, 1, 1, kGameanMaxAlternatives);
  if (!m) return GameanLimitFault{GameanFault::kAlternatives, 1, core::BoxText(cells, 1)};
  const std::optional<int> n = BoxCount(cells, 2, 1, kGameanMaxStates);
  if (!n) return GameanLimitFault{GameanFault::kStates, 2, core::BoxText(cells, 2)};
  if (*m * *n > kGameanPayoffBoxes) {
    return GameanLimitFault{GameanFault::kTooMany, 2, core::BoxText(cells, 2)};
  }
  for (int box = 3; box <= 2 + *m * *n; ++box) {
    if (!BoxValue(cells, box)) {
      return GameanLimitFault{GameanFault::kPayoff, box, core::BoxText(cells, box)};
    }
  }
  for (int j = 1; j <= std::min(*n, kGameanMaxProbabilities); ++j) {
    const std::optional<double> p = BoxValue(cells, ProbabilityBox(j));
    if (!p || *p < 0 || *p > 100) {
      return GameanLimitFault{GameanFault::kProbability, ProbabilityBox(j),
                              core::BoxText(cells, ProbabilityBox(j))};
    }
  }
  if (*n > kGameanMaxProbabilities) {
    for (int j = 1; j <= kGameanMaxProbabilities; ++j) {
      if (!core::IsBlankBox(core::BoxText(cells, ProbabilityBox(j)))) {
        return GameanLimitFault{GameanFault::kNoProbabilityBox, 2, core::BoxText(cells, 2)};
      }
    }
  }
  return std::nullopt;
}

GameanResult SolveGamean(const GameanInput& input) {
  GameanResult r;
  r.fault = CheckGameanLimits(input);
  if (r.fault) return r;
  const auto& cells = input.cells;
  r.m = *BoxCount(cells, 1, 1, kGameanMaxAlternatives);
  r.n = *BoxCount(cells, 2, 1, kGameanMaxStates);
  r.printCopy = core::ParseNumber(input.printFlag) == 1;
  r.payoffs.assign(r.m, std::vector<double>(r.n));
  for (int i = 1; i <= r.m; ++i) {
    for (int j = 1; j <= r.n; ++j)
      r.payoffs[i - 1][j - 1] = *BoxValue(cells, GameanPayoffBox(r.n, i, j));
  }

  for (int j = 1; j <= r.n && j <= kGameanMaxProbabilities; ++j) {
    r.risk = r.risk || !core::IsBlankBox(core::BoxText(cells, ProbabilityBox(j)));
  }
  if (r.risk) {
    std::vector<float> p;
    for (int j = 1; j <= r.n; ++j) {
      r.probabilityTexts.push_back(core::BoxText(cells, ProbabilityBox(j)));
      p.push_back(static_cast<float>(*BoxValue(cells, ProbabilityBox(j))));
      r.probabilitySum += p.back();
    }
    for (int i = 1; i <= r.m; ++i) {
      float e = 0;
      for (int j = 1; j <= r.n; ++j)
        e += static_cast<float>(r.payoffs[i - 1][j - 1]) * p[j - 1] / 100;
      r.expected.push_back(e);
    }
    r.bestExpected = FirstBest(r.expected, [](float a, float b) { return a > b; });
  }

  for (const std::vector<double>& row : r.payoffs) {
    double low = row[0], high = row[0], sum = 0;
    for (const double x : row) {
      if (x < low) low = x;
      if (x > high) high = x;
      sum += x;
    }
    r.minimum.push_back(static_cast<float>(low));
    r.maximum.push_back(static_cast<float>(high));
    r.mean.push_back(static_cast<float>(sum / r.n));
  }
  for (int j = 0; j < r.n; ++j) {
    double high = r.payoffs[0][j];
    for (int i = 1; i < r.m; ++i) {
      if (r.payoffs[i][j] > high) high = r.payoffs[i][j];
    }
    r.columnMax.push_back(high);
  }
  for (int i = 0; i < r.m; ++i) {
    std::vector<double> row;
    for (int j = 0; j < r.n; ++j) row.push_back(r.columnMax[j] - r.payoffs[i][j]);
    double largest = row[0];
    for (const double x : row) {
      if (x > largest) largest = x;
    }
    r.regrets.push_back(std::move(row));
    r.largestRegret.push_back(largest);
  }
  const auto larger = [](float a, float b) { return a > b; };
  r.pessimistic = FirstBest(r.minimum, larger);
  r.optimistic = FirstBest(r.maximum, larger);
  r.leastRegret = FirstBest(r.largestRegret, [](double a, double b) { return a < b; });
  r.average = FirstBest(r.mean, larger);
  return r;
}

}  // namespace decision
