// The stage-table engine. Each step's arithmetic is fixed, since printed digits depend on it: the
// decision bound from single-precision s and a_j with the quotient in double, the
// remainder s - x*a_j worked out in double and kept in single (so that 3 - 10*0.3 is found
// below 0), single-precision sums, strict comparisons.
#include "core/stage_table.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/number_text.h"

namespace core {

namespace {

constexpr int kMaxStages = 100000;
constexpr int kMaxCapacity = 100000;

// A table index from a single-precision position: the nearest whole
// number, halves to even. Empty when it is out of every range.
std::optional<int> IndexOf(double position) {
  const auto whole = WholeNumber(position, WholeWidth::k32);
  if (!whole) return std::nullopt;
  return *whole;
}

// The table entry of a remainder position: rounded to the nearest (the default), or
// rounded down (remainderRoundsDown).
std::optional<int> RemainderIndexOf(double position, bool roundDown) {
  if (!roundDown) return IndexOf(position);
  const double whole = std::floor(position);
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) return std::nullopt;
  return static_cast<int>(whole);
}

// s - x*a in single precision.
float Remainder(double s, long long x, float a) {
  return static_cast<float>(s - static_cast<double>(x) * static_cast<double>(a));
}

// The smallest x in from..to whose remainder s - x*a is below 0, if any. The remainder
// never rises as x grows (the product and the difference are exact in double, and rounding
// to single keeps the order), so those x form a tail of the range.
std::optional<long long> FirstNegativeRemainder(double s, long long from, long long to, float a) {
  if (from > to || !(Remainder(s, to, a) < 0.0f)) return std::nullopt;
  while (from < to) {
    const long long mid = from + (to - from) / 2;
    if (Remainder(s, mid, a) < 0.0f)
      to = mid;
    else
      from = mid + 1;
  }
  return from;
}

bool Acceptable(const StageTableProblem& p) {
  if (p.n < 0 || p.n > kMaxStages || p.b < 0 || p.b > kMaxCapacity) return false;
  if (p.weights.size() < static_cast<size_t>(p.n) + 1 || p.values.stages() < p.n) return false;
  if (!std::isfinite(p.epsilon) || p.epsilon < 0 || p.epsilon >= 1) return false;
  for (int j = 1; j <= p.n; ++j) {
    const float a = p.weights[j];
    if (!std::isfinite(a) || !(a > 0)) return false;
    // The bound grows with s, so the largest capacity gives the largest bound.
    if (StageDecisionBound(p.b, a, p.epsilon) > kStageTableMaxDecision) return false;
  }
  return true;
}

}  // namespace

StageGrid::StageGrid(int rows, int entries)
    : rows_(rows),
      entries_(entries),
      cells_(static_cast<size_t>(rows) * static_cast<size_t>(entries), 0.0f) {
  assert(rows >= 0 && entries >= 0);
}

float StageGrid::at(int row, int entry) const {
  if (row < 0 || row >= rows_ || entry < 0 || entry >= entries_) return 0.0f;
  return cells_[static_cast<size_t>(row) * entries_ + entry];
}

void StageGrid::set(int row, int entry, float value) {
  assert(row >= 0 && row < rows_ && entry >= 0 && entry < entries_);
  if (row < 0 || row >= rows_ || entry < 0 || entry >= entries_) return;
  cells_[static_cast<size_t>(row) * entries_ + entry] = value;
}

void ValueTable::set(int j, int x, float value) {
  assert(j >= 1 && j <= stages() && x >= 0);
  if (j < 1 || j > stages() || x < 0) return;
  auto& row = rows_[j];
  if (row.size() <= static_cast<size_t>(x)) row.resize(static_cast<size_t>(x) + 1, 0.0f);
  row[x] = value;
}

float ValueTable::value(int j, long long x) const {
  if (j < 1 || j > stages() || x < 0) return 0.0f;
  const auto& row = rows_[j];
  return static_cast<size_t>(x) < row.size() ? row[x] : 0.0f;
}

int ValueTable::size(int j) const {
  if (j < 1 || j > stages()) return 0;
  return static_cast<int>(rows_[j].size());
}

long long StageDecisionBound(int s, float a, double epsilon) {
  const double quotient = static_cast<double>(static_cast<float>(s)) / static_cast<double>(a);
  const double bound = std::floor(quotient + epsilon);
  if (!(bound < 1e15)) return kStageTableMaxDecision + 1;  // far beyond any table
  return static_cast<long long>(bound);
}

StageTableResult RunStageTable(const StageTableProblem& p) {
  StageTableResult result;
  if (!Acceptable(p)) {
    result.outcome = StageTableOutcome::kRefused;
    return result;
  }
  const int n = p.n;
  const int b = p.b;
  // Step 1: clear stages 0..n+3 and entries 0..b+2.
  result.stageTable = StageGrid(n + 4, b + 3);
  result.decisionTable = StageGrid(n + 4, b + 3);
  StageGrid& f = result.stageTable;
  StageGrid& d = result.decisionTable;

  // Step 2: stage by stage, capacity by capacity, decisions in increasing order.
  std::vector<float> bestUpTo;  // bestUpTo[e]: the largest f(j, e') for e' <= e
  for (int j = 1; j <= n; ++j) {
    const float a = p.weights[j];
    const long long tabulated = p.values.size(j);
    bestUpTo.assign(static_cast<size_t>(b) + 2, 0.0f);
    for (int e = 0; e <= b + 1; ++e) {
      bestUpTo[e] = e == 0 ? f.at(j, 0) : std::max(bestUpTo[e - 1], f.at(j, e));
    }
    for (int s = 0; s <= b; ++s) {
      float best = 0.0f;
      bool first = p.keepNegativeTotals;  // the first admissible candidate is taken as it is
      const long long kmax = StageDecisionBound(s, a, p.epsilon);
      for (long long x = 0; x <= kmax; ++x) {
        const float r = Remainder(s, x, a);
        if (p.stopAtNegativeRemainder && r < 0.0f) {
          result.outcome = StageTableOutcome::kNegativeRemainder;
          result.stop = StageTableStop{j, x, r, s, a, kmax};
          return result;
        }
        const auto entry = RemainderIndexOf(static_cast<double>(r) + 1.0, p.remainderRoundsDown);
        // A decision past the value table is worth 0, and its remainder only shrinks as x
        // grows, so none of the rest can total more than the best entry at or below this
        // one. When that is not above the best so far, none of them wins: only the stop at
        // a negative remainder is left to find, and the remainder falls as x grows.
        if (x >= tabulated && !first && entry && *entry >= 0 && *entry <= b + 1 &&
            !(bestUpTo[*entry] > best)) {
          if (p.stopAtNegativeRemainder) {
            if (const auto stop = FirstNegativeRemainder(s, x + 1, kmax, a)) {
              result.outcome = StageTableOutcome::kNegativeRemainder;
              result.stop = StageTableStop{j, *stop, Remainder(s, *stop, a), s, a, kmax};
              return result;
            }
          }
          break;
        }
        // A decision that would use more than the whole capacity has no cell to look up.
        if (!entry || *entry < 0 || *entry > b + 1) continue;
        const float t = f.at(j, *entry) + p.values.value(j, x);
        if (first || t > best) {
          first = false;
          best = t;
          f.set(j + 1, s + 1, t);
          d.set(j + 1, s + 1, static_cast<float>(x));
        }
      }
    }
  }

  // Step 3: the smallest capacity that reaches the largest final value.
  float maximum = p.keepNegativeTotals ? f.at(n + 1, 1) : 0.0f;
  int bestCapacity = 0;
  for (int s = 0; s <= b; ++s) {
    if (f.at(n + 1, s + 1) > maximum) {
      maximum = f.at(n + 1, s + 1);
      bestCapacity = s;
    }
  }
  result.maximum = maximum;
  result.bestCapacity = bestCapacity;

  // Step 4: backtracking from the last stage.
  int k = bestCapacity + 1;
  float z = maximum;
  for (int j = n; j >= 1; --j) {
    const long long x = IndexOf(d.at(j + 1, k)).value_or(0);
    result.lines.push_back(StageLine{j, z, x});
    k = RemainderIndexOf(static_cast<double>(Remainder(k, x, p.weights[j])), p.remainderRoundsDown)
            .value_or(0);
    z = f.at(j, k);
  }
  result.outcome = StageTableOutcome::kSolved;
  return result;
}

}  // namespace core
