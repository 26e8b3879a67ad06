#include "decision/gamean_method.h"

#include <algorithm>
#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace decision {

namespace {

// The rows of GameanLimits, in order.
enum GameanRow { kAlternativesRow, kStatesRow, kPayoffRow, kProbabilityRow };

// The first index with the best value: `better(a, b)` says a is strictly better than b.
template <typename T, typename Better>
int FirstBest(const std::vector<T>& values, Better better) {
  size_t best = 0;
  for (size_t i = 1; i < values.size(); ++i) {
    if (better(values[i], values[best])) best = i;
  }
  return static_cast<int>(best) + 1;
}

// E(i) as the typed decimals make it: each payoff times its per cent, added up to the 15th digit
// of the larger term (SteppedValue of one step), so (0 6 6) and (0 0 9) at 10/30/60 % are both
// 5.4 and tie, where the singles made them 5.3999996 and 5.4000001.
double ExpectedValue(const std::vector<double>& payoffs, const std::vector<double>& percents) {
  double e = 0;
  for (size_t j = 0; j < payoffs.size(); ++j)
    e = core::SteppedValue(e, payoffs[j] * percents[j] / 100, 1);
  return e;
}

}  // namespace

const std::vector<core::BoxLimit>& GameanLimits() {
  using core::BlankBox;
  using core::BoxHolds;
  // m and n are held in single precision, then rounded.
  static const std::vector<core::BoxLimit> rows = {
      {.box = 1,
       .name = "方案（行）数",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hi = kGameanMaxAlternatives,
       .width = core::WholeWidth::k32,
       .wholeFromSingle = true},
      // m x n payoffs fit in the payoff boxes: n is refused where they would not.
      {.box = 2,
       .name = "状态（列）数",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hi = kGameanMaxStates,
       .hiShareBox = 1,
       .hiShare = kGameanPayoffBoxes,
       .hiShareSaid = "收益表最多 {n} 个数",
       .width = core::WholeWidth::k32,
       .wholeFromSingle = true},
      {.box = 3, .name = "第{k}个收益数据", .runCountBox = 1, .runTimesBox = 2},
      // The probabilities may be left empty ("（可空）"): none given, no decision under risk.
      {.box = ProbabilityBox(1),
       .name = "第{k}个状态的概率(％)",
       .lo = 0,
       .hi = 100,
       .blank = BlankBox::kZero,
       .runCountBox = 2,
       .lastBox = ProbabilityBox(kGameanMaxProbabilities)},
  };
  return rows;
}

namespace {

// Whether any probability of states 1..n is typed (a decision under risk is asked for); only
// the 22 probability boxes can hold one.
bool ProbabilitiesGiven(const std::vector<std::string>& cells, int n) {
  for (int j = 1; j <= n && j <= kGameanMaxProbabilities; ++j) {
    if (!core::IsBlankBox(core::BoxText(cells, ProbabilityBox(j)))) return true;
  }
  return false;
}

// The boxes, then what needs the states and the probabilities together: no probability where
// a state beyond the 22 probability boxes would need one.
std::optional<core::BoxFault> CheckGamean(const std::vector<std::string>& cells) {
  const std::vector<core::BoxLimit>& rows = GameanLimits();
  if (auto fault = core::CheckBoxes(rows, cells)) return fault;
  const int n = static_cast<int>(core::BoxValue(rows[kStatesRow], cells));
  if (n > kGameanMaxProbabilities && ProbabilitiesGiven(cells, n)) {
    return core::BoxFault{2, rows[kStatesRow].name, core::BoxText(cells, 2),
                          "给出概率时不能超过 22（概率文本框的个数）"};
  }
  return std::nullopt;
}

}  // namespace

GameanResult SolveGamean(const GameanInput& input) {
  GameanResult r;
  const auto& cells = input.cells;
  r.fault = CheckGamean(cells);
  if (r.fault) return r;
  const std::vector<core::BoxLimit>& rows = GameanLimits();
  r.m = static_cast<int>(core::BoxValue(rows[kAlternativesRow], cells));
  r.n = static_cast<int>(core::BoxValue(rows[kStatesRow], cells));
  r.printCopy = core::ParseNumber(input.printFlag) == 1;
  r.payoffs.assign(r.m, std::vector<double>(r.n));
  for (int i = 1; i <= r.m; ++i) {
    for (int j = 1; j <= r.n; ++j)
      r.payoffs[i - 1][j - 1] = core::BoxValue(rows[kPayoffRow], cells, (i - 1) * r.n + j);
  }

  r.risk = ProbabilitiesGiven(cells, r.n);
  if (r.risk) {
    std::vector<double> percents;  // the singles held, as printed
    for (int j = 1; j <= r.n; ++j) {
      r.probabilityTexts.push_back(core::BoxText(cells, ProbabilityBox(j)));
      const double typed = core::PrintedValue(core::BoxValue(rows[kProbabilityRow], cells, j));
      percents.push_back(core::PrintedSingleValue(static_cast<float>(typed)));
      r.probabilitySum = core::SteppedValue(r.probabilitySum, typed, 1);
    }
    // The typed decimals' sum against 100 +- 1E-4, as decimals: 28.3857 + 71.6144 is 100.0001
    // and within, where the singles add up to 100.000107; 100 + 0.000102 is not, where the
    // sum held as a single (7.6E-6 apart near 100) came to 100.0000992.
    r.sumWarning = core::DecimalMisses(r.probabilitySum, 100, 1e-4);
    for (const std::vector<double>& row : r.payoffs)
      r.expected.push_back(static_cast<float>(ExpectedValue(row, percents)));
    r.bestExpected = FirstBest(r.expected, [](float a, float b) { return a > b; });
  }

  // Sums and differences of payoffs as the typed decimals make them, so values equal in decimal
  // tie: the mean of (0.1 0.2 -0.3) is 0, not 1.9E-17, and the regrets 0.5 - 0.3 and 0.3 - 0.1
  // are both 0.2.
  for (const std::vector<double>& row : r.payoffs) {
    double low = row[0], high = row[0], sum = 0;
    for (const double x : row) {
      if (x < low) low = x;
      if (x > high) high = x;
      sum = core::SteppedValue(sum, x, 1);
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
    for (int j = 0; j < r.n; ++j)
      row.push_back(core::SteppedValue(r.columnMax[j], -r.payoffs[i][j], 1));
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
