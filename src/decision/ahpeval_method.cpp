/*
 * Builds the declared box limits of both models, reads counts and matrix entries through them, and
 * solves the hierarchy. SolveAhp first checks every box against AhpLimits and returns the fault
 * unsolved. Otherwise it reads nc and na, takes the criteria weights from MatrixWeights of A
 * (standard) or from row 1 of A divided by its sum (mixed), runs MatrixWeights on each Bk, and
 * sums each alternative's Bk weights times the criteria weights. The limit tables are built once
 * per model in function statics and shared by the checks and the readers. Every matrix is 1-based,
 * with row and column 0 left unused.
 */
#include "decision/ahpeval_method.h"

#include <array>
#include <cmath>

#include "core/box_limits.h"

namespace decision {
namespace {

// A whole-number limit for a count box. AhpCountOf reuses it with box 0 over a one-text cell list,
// only to read a single typed count.
core::BoxLimit CountRow(int box, const char* name, int lo, int hi) {
  return {.box = box,
          .name = name,
          .holds = core::BoxHolds::kWhole,
          .lo = static_cast<double>(lo),
          .hi = static_cast<double>(hi),
          .width = core::WholeWidth::k16};
}

// The boxes of matrix `matrix` (0: A of order nc, k: Bk of order na, in use while k <= nc), as
// the student sees them: below the diagonal only (what the student types), or every entry.
core::BoxLimit MatrixRow(int matrix, double lo, bool belowDiagonal) {
  core::BoxLimit row;
  row.lo = lo;
  row.hi = kMostJudgement;
  row.fraction = true;
  if (matrix == 0) {
    row.box = CriteriaBox(1, 1);
    row.name = "准则层判断矩阵第{r}行第{c}列";
    row.runCountBox = kCriteriaCountLimitBox;
    // Boxes between one row and the next: 10 for A and, below, AlternativesBox(1,2,1) −
    // AlternativesBox(1,1,1) = 106 − 101 = 5 for Bk.
    row.rowStride = CriteriaBox(2, 1) - CriteriaBox(1, 1);
  } else {
    row.box = AlternativesBox(matrix, 1, 1);
    row.name = "各方案关于准则B" + std::to_string(matrix) + "的比较因子第{r}行第{c}列";
    row.runCountBox = kAlternativesCountLimitBox;
    row.rowStride = AlternativesBox(1, 2, 1) - AlternativesBox(1, 1, 1);
    // Bk's limits apply only while k is at most the typed nc, so unused matrices B(nc+1)..B10 may
    // stay blank.
    row.inUseCountBox = kCriteriaCountLimitBox;
    row.inUseFrom = matrix;
  }
  // Entry limits cover only entries i > j. Otherwise the columns are counted by the same box as
  // the rows, so the limit spans the whole g × g matrix.
  if (belowDiagonal) {
    row.lowerTriangle = row.belowDiagonal = true;
  } else {
    row.columnCountBox = row.runCountBox;
  }
  return row;
}

// The mixed model's criteria weights or scores: row 1 of A, nc boxes.
core::BoxLimit WeightRow() {
  // One row of nc boxes. Its lower bound is kLeastEntry, not kLeastJudgement, so a weight of 0.05
  // passes where a judgement would be refused.
  return {.box = CriteriaBox(1, 1),
          .name = "准则层第一行第{c}列的权系数或评分",
          .lo = kLeastEntry,
          .hi = kMostJudgement,
          .runLength = 1,
          .columnCountBox = kCriteriaCountLimitBox,
          .rowStride = CriteriaBox(2, 1) - CriteriaBox(1, 1),
          .fraction = true};
}

// The counts come first; the matrix rows after them take their sizes from boxes 351 and 352.
std::vector<core::BoxLimit> EntryRows(AhpModel model) {
  std::vector<core::BoxLimit> rows = {
      CountRow(kCriteriaCountLimitBox, "准则层项数", kMinCriteria, kMaxCriteria),
      CountRow(kAlternativesCountLimitBox, "方案层项数", kMinAlternatives, kMaxAlternatives),
      model == AhpModel::kStandard ? MatrixRow(0, kLeastJudgement, true) : WeightRow()};
  // All ten Bk rows are listed; inUseFrom leaves those beyond nc out of the check.
  for (int k = 1; k <= kMaxCriteria; ++k) rows.push_back(MatrixRow(k, kLeastJudgement, true));
  return rows;
}

std::vector<core::BoxLimit> WholeMatrixRows(AhpModel model) {
  std::vector<core::BoxLimit> rows = EntryRows(model);
  // Whole-matrix rows go down to kLeastEntry, so a fill reciprocal such as 1/99999 (about
  // 0.0000100001) passes, while the typed judgement is still held to 0.1 by the entry rows.
  if (model == AhpModel::kStandard) rows.push_back(MatrixRow(0, kLeastEntry, false));
  for (int k = 1; k <= kMaxCriteria; ++k) rows.push_back(MatrixRow(k, kLeastEntry, false));
  return rows;
}

// Order na+1 with zero row and column 0, because MatrixWeights indexes from 1.
std::vector<std::vector<float>> AlternativesMatrix(const std::vector<std::string>& cells, int k,
                                                   int na) {
  std::vector<std::vector<float>> b(static_cast<size_t>(na) + 1,
                                    std::vector<float>(static_cast<size_t>(na) + 1, 0.0F));
  for (int i = 1; i <= na; ++i) {
    for (int j = 1; j <= na; ++j) b[i][j] = static_cast<float>(AhpEntryOf(cells, k, i, j));
  }
  return b;
}

}  // namespace

std::vector<std::string> AhpCells(const AhpInput& input) {
  return core::BoxCells(input.boxes, {{kCriteriaCountLimitBox, input.criteria},
                                      {kAlternativesCountLimitBox, input.alternatives}});
}

int AhpCountOf(const std::string& text) {
  return static_cast<int>(core::BoxValue(CountRow(0, "", 0, 0), {text}));
}

double AhpEntryOf(const std::vector<std::string>& cells, int matrix, int i, int j) {
  return core::BoxValue(MatrixRow(matrix, kLeastEntry, false), cells, i, j);
}

const std::vector<core::BoxLimit>& AhpEntryLimits(AhpModel model) {
  static const std::vector<core::BoxLimit> standard = EntryRows(AhpModel::kStandard);
  static const std::vector<core::BoxLimit> mixed = EntryRows(AhpModel::kMixed);
  return model == AhpModel::kStandard ? standard : mixed;
}

const std::vector<core::BoxLimit>& AhpLimits(AhpModel model) {
  static const std::vector<core::BoxLimit> standard = WholeMatrixRows(AhpModel::kStandard);
  static const std::vector<core::BoxLimit> mixed = WholeMatrixRows(AhpModel::kMixed);
  return model == AhpModel::kStandard ? standard : mixed;
}

// Indexed by g directly, so kRi[0] is never read. Any g outside 1..15 gives 1, so the CR division
// never divides by zero.
float RandomIndex(int g) {
  // clang-format off
  static constexpr std::array<float, 16> kRi = {
      0, 1, 1, 0.52F, 0.89F, 1.12F, 1.26F, 1.36F, 1.41F, 1.46F, 1.49F, 1.52F, 1.54F, 1.56F, 1.58F, 1.59F};
  // clang-format on
  return g >= 1 && g <= 15 ? kRi[static_cast<size_t>(g)] : 1.0F;
}

// Weight i is the mean of row i after each column is divided by its sum. For the matrix 1, 1, 7 /
// 1, 1, 7 / 1/7, 1/7, 1 the column sums are 15/7, 15/7 and 15, row 1 becomes 7/15, 7/15, 7/15, and
// w1 = 0.467.
MatrixWeightsResult MatrixWeights(const std::vector<std::vector<float>>& a, int g) {
  MatrixWeightsResult r;
  r.order = g;
  std::vector<float> u(static_cast<size_t>(g) + 1, 0.0F);
  for (int j = 1; j <= g; ++j) {
    float s = 0.0F;
    for (int i = 1; i <= g; ++i) s += a[i][j];
    u[j] = 1.0F / s;
  }
  r.weights.assign(static_cast<size_t>(g) + 1, 0.0F);
  for (int i = 1; i <= g; ++i) {
    float row = 0.0F;
    for (int j = 1; j <= g; ++j) row += a[i][j] * u[j];
    r.weights[i] = row / static_cast<float>(g);
  }
  // Every pair, whatever the order: a matrix of order 2 can be asymmetric too.
  for (int i = 1; i <= g; ++i) {
    // Starting at j = i also tests the diagonal: an entry a_ii of 2 differs from 1/a_ii = 0.5 by
    // 1.5 and is listed. Each off-diagonal pair is tested once.
    for (int j = i; j <= g; ++j) {
      if (std::fabs(a[i][j] - 1.0F / a[j][i]) > kReciprocityTolerance)
        r.asymmetric.emplace_back(i, j);
    }
  }
  float lambda = 0.0F;
  for (int i = 1; i <= g; ++i) {
    float aw = 0.0F;
    for (int j = 1; j <= g; ++j) aw += a[i][j] * r.weights[j];
    // λmax is the mean of (Aw)_i / w_i. For a consistent matrix every ratio equals g, so λmax = g
    // and CI = CR = 0.
    lambda += aw / r.weights[i] / static_cast<float>(g);
  }
  r.lambdaMax = lambda;
  r.ci = (lambda - static_cast<float>(g)) / static_cast<float>(g - 1);
  r.cr = r.ci / RandomIndex(g);
  return r;
}

std::optional<core::BoxFault> CheckLimits(const AhpInput& input, AhpModel model) {
  return core::CheckBoxes(AhpLimits(model), AhpCells(input));
}

AhpResult SolveAhp(const AhpInput& input, AhpModel model) {
  AhpResult r;
  r.input = input;
  r.model = model;
  // A fault leaves outcome at its default, kRefused, with only input and model filled.
  if ((r.fault = CheckLimits(input, model))) return r;
  const std::vector<std::string> cells = AhpCells(input);
  const int nc = r.nc = AhpCountOf(input.criteria);
  const int na = r.na = AhpCountOf(input.alternatives);

  // The mixed model stores and reads only row 1 of A.
  const int criteriaRows = model == AhpModel::kStandard ? nc : 1;
  r.criteriaMatrix.assign(static_cast<size_t>(criteriaRows) + 1,
                          std::vector<double>(static_cast<size_t>(nc) + 1, 0.0));
  for (int i = 1; i <= criteriaRows; ++i) {
    for (int j = 1; j <= nc; ++j) r.criteriaMatrix[i][j] = AhpEntryOf(cells, 0, i, j);
  }
  r.criteriaWeights.assign(static_cast<size_t>(nc) + 1, 0.0F);
  if (model == AhpModel::kStandard) {
    std::vector<std::vector<float>> a(static_cast<size_t>(nc) + 1,
                                      std::vector<float>(static_cast<size_t>(nc) + 1, 0.0F));
    for (int i = 1; i <= nc; ++i) {
      for (int j = 1; j <= nc; ++j) a[i][j] = static_cast<float>(r.criteriaMatrix[i][j]);
    }
    r.criteria = MatrixWeights(a, nc);
    r.criteriaWeights = r.criteria.weights;
  } else {
    float sum = 0.0F;
    // Scores 5, 3 and 2 sum to 10, giving 0.5, 0.3 and 0.2; weights 30, 25, 15, 15, 10 and 5 sum
    // to 100.
    for (int m = 1; m <= nc; ++m) sum += static_cast<float>(r.criteriaMatrix[1][m]);
    for (int m = 1; m <= nc; ++m)
      r.criteriaWeights[m] = static_cast<float>(r.criteriaMatrix[1][m]) / sum;
  }

  // Index 0 is left as a default result, so alternatives[k] matches Bk.
  r.alternatives.assign(static_cast<size_t>(nc) + 1, MatrixWeightsResult{});
  for (int k = 1; k <= nc; ++k)
    r.alternatives[k] = MatrixWeights(AlternativesMatrix(cells, k, na), na);

  r.composite.assign(static_cast<size_t>(na) + 1, 0.0F);
  // Every entry is at least kLeastEntry, so every composite weight is positive and alternative 1
  // at least sets best.
  float best = 0.0F;
  for (int l = 1; l <= na; ++l) {
    float c = 0.0F;
    for (int k = 1; k <= nc; ++k) c += r.alternatives[k].weights[l] * r.criteriaWeights[k];
    r.composite[l] = c;
    if (c > best) {  // the first of equal largest weights stays
      best = c;
      r.best = l;
    }
  }
  r.outcome = AhpOutcome::kSolved;
  return r;
}

}  // namespace decision
