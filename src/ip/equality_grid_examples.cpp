#include "ip/equality_grid_examples.h"

namespace ip {

EqualityGridInput MakeEqualityGridInput(const std::string& title, const std::string& n0,
                                        const std::vector<std::string>& objective,
                                        const std::vector<std::vector<std::string>>& rows,
                                        const std::string& printFlag) {
  EqualityGridInput input;
  input.nText = " " + std::to_string(objective.size());
  input.mText = " " + std::to_string(rows.size());
  input.title = title;
  input.n0Text = n0;
  input.printFlagText = printFlag;
  for (size_t j = 0; j < objective.size(); ++j)
    input.boxes.at(GridObjectiveBox(int(j) + 1)) = objective[j];
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t k = 0; k < rows[i].size(); ++k) {
      input.boxes.at(GridRowBox(int(i) + 1, int(k) + 1)) = rows[i][k];
    }
  }
  return input;
}

std::vector<EqualityGridExample> EqualityGridExamples() {
  // clang-format off
  return {
      // Maximise 3x1 + 2x2, 2x1 + 2x2 <= 9, 3x1 + x2 <= 11 (slacks x3, x4).
      {"two_rows",
       MakeEqualityGridInput("例1", "2", {"3", "2", "0", "0"}, {{"2", "2", "1", "0", "9"}, {"3", "1", "0", "1", "11"}}),
       CutOutcome::kCutWhole, 12.25f, {{2, 1.25}, {1, 3.25}}, 11.0f, {{2, 1}, {1, 3}},
       BranchOutcome::kFound, 11.0f, {{1, 3}, {2, 1}}},
      // Maximise x1 + x2, 2x1 + 2x2 <= 5. The row check keeps out the branch that ends at
      // X(1)=3, X(2)=1, S=4, which breaks the row (8 > 5).
      {"one_row",
       MakeEqualityGridInput("例2", "2", {"1", "1", "0"}, {{"2", "2", "1", "5"}}),
       CutOutcome::kCutWhole, 2.5f, {{1, 2.5}}, 2.0f, {{1, 2}},
       BranchOutcome::kFound, 2.0f, {{1, 2}, {2, 0}}},
      // Maximise 5x1 + 4x2, 6x1 + 4x2 <= 24: the linear optimum x2 = 6 is whole.
      {"linear_whole",
       MakeEqualityGridInput("例3", "2", {"5", "4", "0"}, {{"6", "4", "1", "24"}}),
       CutOutcome::kLinearWhole, 24.0f, {{2, 6}}, 0.0f, {},
       BranchOutcome::kFound, 24.0f, {{2, 6}}},
      // Maximise x1, x1 - x2 + x3 = 1: x2 can grow without end.
      {"unbounded",
       MakeEqualityGridInput("例4", "2", {"1", "0", "0"}, {{"1", "-1", "1", "1"}}),
       CutOutcome::kUnbounded, 0.0f, {}, 0.0f, {},
       BranchOutcome::kUnbounded, 0.0f, {}},
      // Maximise x1, 100x1 + x2 = 203 (x2 a slack column). A stop test that took the
      // fraction 0.03 as whole would report X(1)=2.03.
      {"small_fraction",
       MakeEqualityGridInput("例5", "1", {"1", "0"}, {{"100", "1", "203"}}),
       CutOutcome::kCutWhole, 2.03f, {{1, 2.03}}, 2.0f, {{1, 2}},
       BranchOutcome::kFound, 2.0f, {{1, 2}}},
      // Maximise 5x1 + 4x2 + 3x3, 2x1 + 3x2 + x3 <= 5, 4x1 + x2 + 2x3 <= 11: whole at once.
      {"three_variables",
       MakeEqualityGridInput("例6", "3", {"5", "4", "3", "0", "0"},
                      {{"2", "3", "1", "1", "0", "5"}, {"4", "1", "2", "0", "1", "11"}}),
       CutOutcome::kLinearWhole, 15.0f, {{3, 5}}, 0.0f, {},
       BranchOutcome::kFound, 15.0f, {{3, 5}}},
  };
  // clang-format on
}

void PrintTo(const EqualityGridExample& e, std::ostream* os) { *os << e.name; }

}  // namespace ip
