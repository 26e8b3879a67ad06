#include "decision/compstrat_examples.h"

namespace decision {

const std::vector<GameExample>& GameExamples() {
  using O = GameOutcome;
  // clang-format off
  static const std::vector<GameExample> examples = {
      // No saddle point: the slack of row 1 with 0 and column 3 with 0.6 on the first line,
      // column 1 with 0.4 on the second; the value 3.2.
      {"compstrat_worked_example", "对策论例题",
       {{"3", "2", "3"}, {"2", "3", "4"}, {"5", "4", "2"}}, O::kMixed, 3.2, {}, {0.4, 0, 0.6}},
      // A saddle point at row 1, column 2.
      {"compstrat_saddle_point", "既定竞争", {{"4", "2", "3"}, {"1", "0", "5"}}, O::kSaddle, 2, {1, 2}, {}},
      // Equal payoffs: the maximin equals the minimax, a saddle point at row 1, column 1.
      {"compstrat_equal_payoffs", "相等的系数", {{"2", "2"}, {"2", "2"}}, O::kSaddle, 2, {1, 1}, {}},
      // A matrix of zeros: a saddle point of value 0.
      {"compstrat_all_zero", "零矩阵", {{"0", "0"}, {"0", "0"}}, O::kSaddle, 0, {1, 1}, {}},
      // Two rows, three columns: columns 1 and 2 get one half each (held in double).
      {"compstrat_two_rows", "两行三列", {{"4", "1", "3"}, {"2", "3", "4"}}, O::kMixed, 2.5, {}, {0.5, 0.5, 0}},
      // Three rows, two columns.
      {"compstrat_three_rows", "三行两列", {{"1", "3"}, {"4", "2"}, {"2", "5"}}, O::kMixed, 3.2, {}, {0.6, 0.4}},
      // Negative payoffs with a positive value.
      {"compstrat_positive_value", "正竞争值", {{"2", "-1"}, {"-1", "1"}}, O::kMixed, 0.2, {}, {0.4, 0.6}},
      // A negative value: solved after the shift, never called unbounded.
      {"compstrat_negative_value", "负竞争值", {{"-2", "1"}, {"1", "-1"}}, O::kMixed, -0.2, {}, {0.4, 0.6}},
      // Value 0 without a saddle point.
      {"compstrat_zero_value", "零竞争值", {{"1", "-1"}, {"-1", "1"}}, O::kMixed, 0, {}, {0.5, 0.5}},
  };
  // clang-format on
  return examples;
}

GameInput GameExampleInput(const GameExample& e) {
  GameInput input;
  const int m = static_cast<int>(e.payoffs.size());
  const int n = static_cast<int>(e.payoffs.front().size());
  input.columns = std::to_string(n);
  input.rows = std::to_string(m);
  input.title = e.title;
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) input.boxes[CompstratPayoffBox(i, j, n)] = e.payoffs[i - 1][j - 1];
  }
  return input;
}

}  // namespace decision
