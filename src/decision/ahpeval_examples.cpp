#include "decision/ahpeval_examples.h"

#include "decision/ahpeval_entry.h"

namespace decision {
namespace {

// The supplier example: six criteria (quality, service, delivery, price, reputation, staff)
// and three suppliers C1..C3; B1 is the matrix 1, 1/4, 1/2 / 4, 1, 3 / 2, 1/3, 1.
// clang-format off
const std::vector<std::vector<std::string>> kSupplierCriteria = {
    {"1/2"}, {"1/3", "1/2"}, {"1/2", "1", "2"}, {"1/4", "1/3", "1/2", "1/3"}, {"1/5", "1/4", "1/3", "1/4", "1/2"}};
const std::vector<std::vector<std::string>> kSupplierAlternatives = {
    {"4", "2", "1/3"}, {"1/2", "3", "5"}, {"2", "1", "1/2"}, {"1/3", "1/2", "2"}, {"3", "2", "1/2"}, {"1", "1/2", "1/2"}};
// clang-format on

}  // namespace

const std::vector<AhpExample>& AhpExamples() {
  using M = AhpModel;
  // clang-format off
  static const std::vector<AhpExample> examples = {
      {"ahpeval_worked_example", M::kStandard, "选择最佳供应商", 6, 3, kSupplierCriteria, kSupplierAlternatives, {}, 2, {}},
      // The criteria matrix 1, 1, 7 / 1, 1, 7 / 1/7, 1/7, 1: weights .467, .467, .067.
      {"ahpeval_consistent_criteria", M::kStandard, "一致的判断矩阵", 3, 2, {{"1"}, {"1/7", "1/7"}},
       {{"2"}, {"1/2"}, {"3"}}, {}, 2, {7.0F / 15, 7.0F / 15, 1.0F / 15}},
      // Scores 5, 3 and 2 give the weights 0.5, 0.3 and 0.2.
      {"ahpeval_mixed_scores", M::kMixed, "混合型评分", 3, 3, {{"5", "3", "2"}},
       {{"4", "2", "1/3"}, {"1/2", "3", "5"}, {"2", "1", "1/2"}}, {}, 2, {0.5F, 0.3F, 0.2F}},
      // The supplier data in the mixed model with weights given beforehand.
      {"ahpeval_mixed_worked_example", M::kMixed, "供应商权系数", 6, 3, {{"30", "25", "15", "15", "10", "5"}},
       kSupplierAlternatives, {}, 2, {0.3F, 0.25F, 0.15F, 0.15F, 0.1F, 0.05F}},
      // An inconsistent B1 (CR >= 0.1, flagged) and two hand-edited asymmetric pairs, one in
      // A (1, 3), which makes A inconsistent too, and one in B2 (1, 2): every pair is listed.
      {"ahpeval_inconsistent", M::kStandard, "不一致的判断矩阵", 3, 3, {{"2"}, {"1/4", "1/2"}},
       {{"1/5", "5", "9"}, {"2", "3", "1"}, {"1", "1", "1"}},
       {{CriteriaBox(1, 3), "4.5"}, {AlternativesBox(2, 1, 2), "0.52"}}, 3, {}},
  };
  // clang-format on
  return examples;
}

AhpInput AhpExampleInput(const AhpExample& e) {
  AhpInput input;
  input.criteria = std::to_string(e.nc);
  input.alternatives = std::to_string(e.na);
  input.title = e.title;
  input.boxes[0] = e.title;
  if (e.model == AhpModel::kStandard) {
    for (int i = 2; i <= e.nc; ++i) {
      for (int j = 1; j < i; ++j) input.boxes[CriteriaBox(i, j)] = e.criteria[i - 2][j - 1];
    }
    for (int i = 1; i <= e.nc; ++i) input.boxes[CriteriaBox(i, i)] = "1";
  } else {
    for (int m = 1; m <= e.nc; ++m) input.boxes[CriteriaBox(1, m)] = e.criteria[0][m - 1];
  }
  for (int k = 1; k <= e.nc; ++k) {
    size_t next = 0;
    for (int i = 2; i <= e.na; ++i) {
      for (int j = 1; j < i; ++j)
        input.boxes[AlternativesBox(k, i, j)] = e.alternatives[k - 1][next++];
    }
  }
  ApplyReciprocalFill(input, e.model);
  for (const auto& [box, text] : e.edits) input.boxes[box] = text;
  return input;
}

}  // namespace decision
