#include "decision/ahpeval_entry.h"

#include <algorithm>

#include "core/cell_text.h"
#include "core/number_box.h"
#include "decision/ahpeval_method.h"

namespace decision {
namespace {

// The boxes of the matrix (0: A, k: Bk) of order g, by row and column.
template <class Visit>
void ForEachLower(int matrix, int g, Visit visit) {
  for (int i = 2; i <= g; ++i) {
    for (int j = 1; j < i; ++j) {
      visit(matrix == 0 ? CriteriaBox(i, j) : AlternativesBox(matrix, i, j),
            matrix == 0 ? CriteriaBox(j, i) : AlternativesBox(matrix, j, i));
    }
  }
}

int Diagonal(int matrix, int i) {
  return matrix == 0 ? CriteriaBox(i, i) : AlternativesBox(matrix, i, i);
}

}  // namespace

AhpEntryCheck CheckAhpEntry(const AhpInput& entry, AhpModel model) {
  AhpEntryCheck check;
  const std::optional<int> nc = ReadAhpCount(entry.criteria);
  const std::optional<int> na = ReadAhpCount(entry.alternatives);
  check.criteriaCount = nc && *nc >= kMinCriteria && *nc <= kMaxCriteria;
  check.alternativesCount = na && *na >= kMinAlternatives && *na <= kMaxAlternatives;
  if (!check.criteriaCount || !check.alternativesCount) {
    check.message = !check.criteriaCount ? "准则层项数应为2至10的整数，请改正后再求解。"
                                         : "方案层项数应为2至5的整数，请改正后再求解。";
    return check;
  }
  const auto judge = [&](int lower, int) {
    const std::optional<double> v = ReadJudgement(core::BoxText(entry.boxes, lower));
    if (!v || *v < kLeastJudgement || *v > kMostJudgement) check.failing.push_back(lower);
  };
  bool weightsFail = false;
  if (model == AhpModel::kStandard) {
    ForEachLower(0, *nc, judge);
  } else {
    for (int m = 1; m <= *nc; ++m) {
      const std::optional<double> v = ReadJudgement(core::BoxText(entry.boxes, CriteriaBox(1, m)));
      if (!v || !(*v >= 1.0 / kMostJudgement) || *v > kMostJudgement) {
        check.failing.push_back(CriteriaBox(1, m));
        weightsFail = true;
      }
    }
  }
  const size_t criteriaFailing = check.failing.size();
  for (int k = 1; k <= *nc; ++k) ForEachLower(k, *na, judge);
  std::sort(check.failing.begin(), check.failing.end());
  if (check.failing.empty()) return check;
  const std::string count = std::to_string(check.failing.size());
  if (weightsFail && criteriaFailing == check.failing.size()) {
    check.message =
        "准则层第一行的权系数或评分应为正数，" + count + "个文本框已标红，请改正后再求解。";
  } else {
    check.message = "判断矩阵左下三角的数据应为不小于0.1的数（可写作分数，如1/3），" + count +
                    "个文本框已标红，请改正后再求解。";
  }
  return check;
}

std::vector<std::pair<int, std::string>> ReciprocalFill(const AhpInput& entry, AhpModel model) {
  std::vector<std::pair<int, std::string>> fill;
  const std::optional<int> nc = ReadAhpCount(entry.criteria);
  const std::optional<int> na = ReadAhpCount(entry.alternatives);
  if (!nc || !na) return fill;
  const auto mirror = [&](int lower, int upper) {
    const std::optional<double> v = ReadJudgement(core::BoxText(entry.boxes, lower));
    if (v && *v > 0) fill.emplace_back(upper, core::GeneralText(1.0 / *v));
  };
  const auto diagonal = [&](int matrix, int g) {
    for (int i = 1; i <= g; ++i) {
      if (core::IsBlankBox(core::BoxText(entry.boxes, Diagonal(matrix, i))))
        fill.emplace_back(Diagonal(matrix, i), "1");
    }
  };
  if (model == AhpModel::kStandard) {
    ForEachLower(0, *nc, mirror);
    diagonal(0, *nc);
  }
  for (int k = 1; k <= *nc; ++k) {
    ForEachLower(k, *na, mirror);
    diagonal(k, *na);
  }
  return fill;
}

void ApplyReciprocalFill(AhpInput& entry, AhpModel model) {
  for (auto& [box, text] : ReciprocalFill(entry, model))
    entry.boxes[static_cast<size_t>(box)] = text;
}

}  // namespace decision
