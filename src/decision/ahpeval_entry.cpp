#include "decision/ahpeval_entry.h"

#include "core/cell_text.h"
#include "core/number_box.h"
#include "decision/ahpeval_method.h"

namespace decision {
namespace {

// The box of entry (i, j) of the matrix (0: A, k: Bk).
int MatrixBox(int matrix, int i, int j) {
  return matrix == 0 ? CriteriaBox(i, j) : AlternativesBox(matrix, i, j);
}

}  // namespace

std::vector<std::pair<int, std::string>> ReciprocalFill(const AhpInput& entry, AhpModel model) {
  std::vector<std::pair<int, std::string>> fill;
  const std::vector<std::string> cells = AhpCells(entry);
  const int nc = AhpCountOf(entry.criteria);
  const int na = AhpCountOf(entry.alternatives);
  // The mirror (j, i) of every lower entry (i, j) of a matrix of order g, then its diagonal.
  const auto fillMatrix = [&](int matrix, int g) {
    for (int i = 2; i <= g; ++i) {
      for (int j = 1; j < i; ++j) {
        const double v = AhpEntryOf(cells, matrix, i, j);
        if (v > 0) fill.emplace_back(MatrixBox(matrix, j, i), core::GeneralText(1.0 / v));
      }
    }
    for (int i = 1; i <= g; ++i) {
      if (core::IsBlankBox(core::BoxText(entry.boxes, MatrixBox(matrix, i, i))))
        fill.emplace_back(MatrixBox(matrix, i, i), "1");
    }
  };
  if (model == AhpModel::kStandard) fillMatrix(0, nc);
  for (int k = 1; k <= nc; ++k) fillMatrix(k, na);
  return fill;
}

void ApplyReciprocalFill(AhpInput& entry, AhpModel model) {
  for (auto& [box, text] : ReciprocalFill(entry, model))
    entry.boxes[static_cast<size_t>(box)] = text;
}

}  // namespace decision
