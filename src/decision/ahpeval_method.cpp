#include "decision/ahpeval_method.h"

#include <array>
#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace decision {
namespace {

const std::string& Box(const AhpInput& input, int box) { return core::BoxText(input.boxes, box); }

// The entry's value when it lies between 1/kMostJudgement and kMostJudgement: positive, and
// far from what single precision cannot hold.
std::optional<double> PositiveEntry(const std::string& text) {
  const std::optional<double> v = ReadJudgement(text);
  if (!v || !(*v >= 1.0 / kMostJudgement) || *v > kMostJudgement) return std::nullopt;
  return v;
}

std::optional<AhpLimitFault> CheckEntry(const AhpInput& input, int box, int matrix, int row,
                                        int column) {
  if (PositiveEntry(Box(input, box))) return std::nullopt;
  return AhpLimitFault{AhpFault::kEntry, box, matrix, row, column, Box(input, box)};
}

std::vector<std::vector<float>> AlternativesMatrix(const AhpInput& input, int k, int na) {
  std::vector<std::vector<float>> b(static_cast<size_t>(na) + 1,
                                    std::vector<float>(static_cast<size_t>(na) + 1, 0.0F));
  for (int i = 1; i <= na; ++i) {
    for (int j = 1; j <= na; ++j)
      b[i][j] = static_cast<float>(*ReadJudgement(Box(input, AlternativesBox(k, i, j))));
  }
  return b;
}

}  // namespace

std::optional<double> ReadJudgement(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) {
    if (core::IsBlankBox(text)) return std::nullopt;
    return core::BoxNumber(text);
  }
  const std::optional<double> top = core::BoxNumber(text.substr(0, slash));
  const std::optional<double> bottom = core::BoxNumber(text.substr(slash + 1));
  if (!top || !bottom || *bottom == 0) return std::nullopt;
  const double value = *top / *bottom;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ReadAhpCount(const std::string& text) {
  const std::optional<double> value = core::BoxNumber(text);
  if (!value) return std::nullopt;
  const std::optional<int32_t> whole = core::WholeNumber(*value, core::WholeWidth::k16);
  if (!whole) return std::nullopt;
  return *whole;
}

float RandomIndex(int g) {
  // clang-format off
  static constexpr std::array<float, 16> kRi = {
      0, 1, 1, 0.52F, 0.89F, 1.12F, 1.26F, 1.36F, 1.41F, 1.46F, 1.49F, 1.52F, 1.54F, 1.56F, 1.58F, 1.59F};
  // clang-format on
  return g >= 1 && g <= 15 ? kRi[static_cast<size_t>(g)] : 1.0F;
}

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
    for (int j = i; j <= g; ++j) {
      if (std::fabs(a[i][j] - 1.0F / a[j][i]) > kReciprocityTolerance)
        r.asymmetric.emplace_back(i, j);
    }
  }
  float lambda = 0.0F;
  for (int i = 1; i <= g; ++i) {
    float aw = 0.0F;
    for (int j = 1; j <= g; ++j) aw += a[i][j] * r.weights[j];
    lambda += aw / r.weights[i] / static_cast<float>(g);
  }
  r.lambdaMax = lambda;
  r.ci = (lambda - static_cast<float>(g)) / static_cast<float>(g - 1);
  r.cr = r.ci / RandomIndex(g);
  return r;
}

std::optional<AhpLimitFault> CheckLimits(const AhpInput& input, AhpModel model) {
  const std::optional<int> nc = ReadAhpCount(input.criteria);
  if (!nc || *nc < kMinCriteria || *nc > kMaxCriteria) {
    return AhpLimitFault{AhpFault::kCriteria, 0, 0, 0, 0, input.criteria};
  }
  const std::optional<int> na = ReadAhpCount(input.alternatives);
  if (!na || *na < kMinAlternatives || *na > kMaxAlternatives) {
    return AhpLimitFault{AhpFault::kAlternatives, 0, 0, 0, 0, input.alternatives};
  }
  const int criteriaRows = model == AhpModel::kStandard ? *nc : 1;
  for (int i = 1; i <= criteriaRows; ++i) {
    for (int j = 1; j <= *nc; ++j) {
      if (auto fault = CheckEntry(input, CriteriaBox(i, j), 0, i, j)) return fault;
    }
  }
  for (int k = 1; k <= *nc; ++k) {
    for (int i = 1; i <= *na; ++i) {
      for (int j = 1; j <= *na; ++j) {
        if (auto fault = CheckEntry(input, AlternativesBox(k, i, j), k, i, j)) return fault;
      }
    }
  }
  return std::nullopt;
}

AhpResult SolveAhp(const AhpInput& input, AhpModel model) {
  AhpResult r;
  r.input = input;
  r.model = model;
  if ((r.fault = CheckLimits(input, model))) return r;
  const int nc = r.nc = *ReadAhpCount(input.criteria);
  const int na = r.na = *ReadAhpCount(input.alternatives);

  const int criteriaRows = model == AhpModel::kStandard ? nc : 1;
  r.criteriaMatrix.assign(static_cast<size_t>(criteriaRows) + 1,
                          std::vector<double>(static_cast<size_t>(nc) + 1, 0.0));
  for (int i = 1; i <= criteriaRows; ++i) {
    for (int j = 1; j <= nc; ++j)
      r.criteriaMatrix[i][j] = *ReadJudgement(Box(input, CriteriaBox(i, j)));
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
    for (int m = 1; m <= nc; ++m) sum += static_cast<float>(r.criteriaMatrix[1][m]);
    for (int m = 1; m <= nc; ++m)
      r.criteriaWeights[m] = static_cast<float>(r.criteriaMatrix[1][m]) / sum;
  }

  r.alternatives.assign(static_cast<size_t>(nc) + 1, MatrixWeightsResult{});
  for (int k = 1; k <= nc; ++k)
    r.alternatives[k] = MatrixWeights(AlternativesMatrix(input, k, na), na);

  r.composite.assign(static_cast<size_t>(na) + 1, 0.0F);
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
