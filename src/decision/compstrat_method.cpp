#include "decision/compstrat_method.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/bigm_model.h"
#include "core/number_box.h"
#include "core/number_text.h"

namespace decision {
namespace {

// The rows of CompstratLimits, in order.
enum GameRow { kColumnsRow, kRowsRow, kPayoffRow };

// Every box the limits name, indexed by box number: the payoffs as stored, n and m from
// record 1.
std::vector<std::string> GameCells(const GameInput& input) {
  return core::BoxCells(input.boxes,
                        {{kGameColumnsBox, input.columns}, {kGameRowsBox, input.rows}});
}

// The saddle test by value: the largest row minimum against the smallest column maximum,
// both in single precision. Equal values make a saddle point at the first row of the maximin
// and the first column of the minimax (that cell is the smallest of its row and the largest
// of its column), ties and an all-equal matrix included.
void SaddleTest(GameResult& r) {
  r.maximin = -std::numeric_limits<float>::infinity();
  for (int i = 1; i <= r.m; ++i) {
    float least = std::numeric_limits<float>::infinity();
    for (int j = 1; j <= r.n; ++j) least = std::min(least, static_cast<float>(r.payoff[i][j]));
    if (least > r.maximin) {
      r.maximin = least;
      r.saddleRow = i;
    }
  }
  r.minimax = std::numeric_limits<float>::infinity();
  for (int j = 1; j <= r.n; ++j) {
    float most = -std::numeric_limits<float>::infinity();
    for (int i = 1; i <= r.m; ++i) most = std::max(most, static_cast<float>(r.payoff[i][j]));
    if (most < r.minimax) {
      r.minimax = most;
      r.saddleColumn = j;
    }
  }
}

// The column player's programme: maximise Σ y subject to Σ_j (a_ij + shift)·y_j <= 1,
// y >= 0, in minimum form on the big-M tableau.
core::Tableau GameTableau(const GameResult& r) {
  core::LinearModel model = core::LinearModel::Sized(r.n, r.m);
  for (int i = 1; i <= r.m; ++i) {
    for (int j = 1; j <= r.n; ++j) model.a[i][j] = r.payoff[i][j] + r.shift;
    model.relation[i] = core::Relation::kLess;
    model.rhs[i] = 1.0;
  }
  core::BigMCosts costs;
  costs.decision.assign(static_cast<size_t>(r.n) + 1, -1.0);
  costs.slack = 0.0;
  costs.artificial = kArtificialCost;
  core::Tableau t = core::BuildBigMTableau(model, costs);
  // Every cell is held as its number text; the check row is written again under that rule.
  t.setCellRule(core::CellRule::kText15);
  for (int i = 1; i <= r.m; ++i) {
    for (int j = 1; j <= r.n; ++j) t.store(i, j, t.a(i, j));
  }
  t.RecomputeCheckRow(1, t.rhsColumn());
  return t;
}

// A share as the report gives it: to 12 decimals. The text cells keep 15 significant digits
// and the pivots use up the last few (0.599999999999999 where the share is 0.6).
double ShownShare(double share) { return std::round(share * 1e12) / 1e12; }

core::PrimalRule GameRule(int m, int n) {
  core::PrimalRule rule;
  rule.form = core::SenseForm::kMinimise;
  rule.enterable = n + m;  // the y and slack columns; artificial columns never enter
  rule.enterTolerance = kGameOptimalityTolerance;
  rule.enterPrecision = core::Precision::kSingle;
  rule.update = core::CheckRowUpdate::kRecomputeEnterableAndRhs;
  return rule;
}

// The strategies from the optimal tableau: a row whose basis is a y column gives that y its
// right-hand side, every other row shows 0; the shares are y / S in double precision. The
// row player's shares are the duals of the rows: the check-row entries of the slack columns,
// with the sign of the maximum form.
void ReadStrategies(GameResult& r) {
  const core::Tableau& t = r.final;
  const int rhs = t.rhsColumn();
  std::vector<double> y(static_cast<size_t>(r.n) + 1, 0.0);
  r.sum = 0;
  for (int row = 1; row <= r.m; ++row) {
    const int q = t.p(row);
    if (q >= 1 && q <= r.n) {
      y[q] = t.a(row, rhs);
      r.sum += y[q];
    }
  }
  r.columnStrategy.assign(static_cast<size_t>(r.n) + 1, 0.0);
  for (int j = 1; j <= r.n; ++j) r.columnStrategy[j] = y[j] / r.sum;
  r.lines.clear();
  for (int row = 1; row <= r.m; ++row) {
    const int q = t.p(row);
    r.lines.push_back(StrategyShare{q, q >= 1 && q <= r.n ? ShownShare(y[q] / r.sum) : 0.0});
  }
  std::vector<double> x(static_cast<size_t>(r.m) + 1, 0.0);
  double dualSum = 0;
  for (int i = 1; i <= r.m; ++i) {
    x[i] = std::max(0.0, -t.a(t.checkRow(), r.n + i));
    dualSum += x[i];
  }
  r.rowStrategy.assign(static_cast<size_t>(r.m) + 1, 0.0);
  for (int i = 1; i <= r.m; ++i) r.rowStrategy[i] = dualSum > 0 ? x[i] / dualSum : 0.0;
  // 1/S - shift to 9 decimals, so that a value of 0 does not print as the rounding left of it.
  r.value = std::round((1.0 / r.sum - r.shift) * 1e9) / 1e9;
}

}  // namespace

const std::vector<core::BoxLimit>& CompstratLimits() {
  using core::BoxHolds;
  static const std::vector<core::BoxLimit> rows = {
      {.box = kGameColumnsBox,
       .name = "竞争矩阵列数",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hi = kMaxGameSide},
      // m x n payoffs fit in the matrix's boxes: m is refused where they would not.
      {.box = kGameRowsBox,
       .name = "竞争矩阵行数",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hi = kMaxGameSide,
       .hiShareBox = kGameColumnsBox,
       .hiShare = kMaxGamePayoffs,
       .hiShareSaid = "竞争矩阵最多 {n} 个系数"},
      // Strictly inside ±99999.
      {.box = kGamePayoffBase + 1,
       .name = "第{k}个竞争矩阵系数",
       .lo = -kMaxPayoff,
       .hi = kMaxPayoff,
       .aboveLo = true,
       .belowHi = true,
       .runCountBox = kGameRowsBox,
       .runTimesBox = kGameColumnsBox},
  };
  return rows;
}

std::optional<core::BoxFault> CheckLimits(const GameInput& input) {
  return core::CheckBoxes(CompstratLimits(), GameCells(input));
}

int GameStepCap(int m, int n) { return 50 * (2 * m + n) + 100; }

GameResult SolveGame(const GameInput& input, int cap) {
  GameResult r;
  r.input = input;
  if ((r.fault = CheckLimits(input))) {
    r.outcome = GameOutcome::kRefused;
    return r;
  }
  const std::vector<core::BoxLimit>& rows = CompstratLimits();
  const std::vector<std::string> cells = GameCells(input);
  r.n = static_cast<int>(core::BoxValue(rows[kColumnsRow], cells));
  r.m = static_cast<int>(core::BoxValue(rows[kRowsRow], cells));
  r.payoff.assign(static_cast<size_t>(r.m) + 1,
                  std::vector<double>(static_cast<size_t>(r.n) + 1, 0.0));
  double least = 0;
  for (int i = 1; i <= r.m; ++i) {
    for (int j = 1; j <= r.n; ++j) {
      r.payoff[i][j] = core::BoxValue(rows[kPayoffRow], cells, (i - 1) * r.n + j);
      least = (i == 1 && j == 1) ? r.payoff[i][j] : std::min(least, r.payoff[i][j]);
    }
  }
  SaddleTest(r);
  if (r.maximin == r.minimax) {
    r.outcome = GameOutcome::kSaddle;
    r.value = r.payoff[r.saddleRow][r.saddleColumn];
    return r;
  }

  // Positive payoffs keep the programme bounded with a positive optimum: a game with a
  // payoff of 0 or less is raised so that its least payoff is 1.
  r.shift = least > 0 ? 0.0 : 1.0 - least;
  r.final = GameTableau(r);
  r.cap = cap > 0 ? cap : GameStepCap(r.m, r.n);
  const core::RunResult run = core::RunPrimal(r.final, GameRule(r.m, r.n), r.cap);
  r.pivots = run.pivots;
  switch (run.end) {
    case core::RunEnd::kUnbounded:
      r.outcome = GameOutcome::kUnbounded;
      return r;
    case core::RunEnd::kStepCap:
      r.outcome = GameOutcome::kStepCap;
      return r;
    case core::RunEnd::kOptimal:
      break;
  }
  ReadStrategies(r);
  r.outcome = GameOutcome::kMixed;
  return r;
}

}  // namespace decision
