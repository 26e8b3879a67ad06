#include "ip/gomory_examples.h"

namespace ip {

lp::LinprogInput GomoryInputFor(const GomoryExample& e) {
  lp::LinprogInput input;
  const int n = static_cast<int>(e.objective.size());
  input.variables = std::to_string(n);
  input.constraints = std::to_string(e.rows.size());
  input.title = e.title;
  input.bigMFlag = e.bigMFlag;
  input.sense = e.maximise ? "-1" : "1";
  for (int j = 1; j <= n; ++j) input.boxes[lp::CoefficientBox(0, j)] = e.objective[j - 1];
  for (int i = 1; i <= static_cast<int>(e.rows.size()); ++i) {
    const GomoryRowText& row = e.rows[i - 1];
    for (int j = 1; j <= n; ++j) input.boxes[lp::CoefficientBox(i, j)] = row.coefficients[j - 1];
    input.boxes[lp::RelationBox(i, n)] = row.relation;
    input.boxes[lp::RhsBox(i, n)] = row.rhs;
  }
  return input;
}

const std::vector<GomoryExample>& GomoryExamples() {
  using S = GomoryScreen;
  using L = LinearEnd;
  using I = IntegerEnd;
  // Maximise 3x1 + 2x2 with 2x1 + 2x2 <= 9 and 3x1 - x2 <= 6: the linear optimum is 2.625,
  // 1.875 (11.625); three cuts later x1 = 2, x2 = 2 (10).
  const std::vector<std::string> workedObjective = {"3", "2"};
  const std::vector<GomoryRowText> workedRows = {{{"2", "2"}, "<", "9"}, {{"3", "-1"}, "<", "6"}};
  // Maximise 5x1 + 8x2 with x1 + x2 <= 6 and 5x1 + 9x2 <= 45: 2.25, 3.75 (41.25); one cut
  // gives 0, 5 (40).
  const std::vector<GomoryRowText> oneCutRows = {{{"1", "1"}, "<", "6"}, {{"5", "9"}, "<", "45"}};
  // x1 <= 2 and x1 >= 3: no point at all.
  const std::vector<GomoryRowText> clashRows = {{{"1"}, "<", "2"}, {{"1"}, ">", "3"}};
  // clang-format off
  static const std::vector<GomoryExample> examples = {
      // ---- Form9 (求解算法1) ----------------------------------------------------------------
      {"form9_worked_example", S::kForm9, "整数规划例题", true, "0", workedObjective, workedRows,
       L::kOptimal, I::kFound, {{2, 2}, {1, 2}}, 10, 3},
      {"form9_one_cut", S::kForm9, "一次割平面", true, "0", {"5", "8"}, oneCutRows, L::kOptimal,
       I::kFound, {{1, 0}, {2, 5}}, 40, 1},
      // Maximise x1 + x2 with x1 + 2x2 = 4 and x1 <= 3: 3, 0.5; one cut gives 2, 1 (3).
      {"form9_equality_row", S::kForm9, "等式约束", true, "0", {"1", "1"},
       {{{"1", "2"}, "=", "4"}, {{"1", "0"}, "<", "3"}}, L::kOptimal, I::kFound, {{2, 1}, {1, 2}}, 3,
       1},
      // The linear optimum x1 = 4 is whole already.
      {"form9_linear_whole", S::kForm9, "线性规划解为整数", true, "0", {"3", "2"},
       {{{"1", "1"}, "<", "4"}, {{"1", "3"}, "<", "6"}}, L::kOptimal, I::kLinearWhole, {{1, 4}}, 12,
       0},
      // Maximise 5x1 + 3x2 with x1 + 5x2 <= 3: the pivots leave x1 a rounding error below 3,
      // which starts the iterations; the first tidying makes it 3, listed without any cut.
      {"form9_tidied_whole", S::kForm9, "整理后为整数", true, "0", {"5", "3"}, {{{"1", "5"}, "<", "3"}},
       L::kOptimal, I::kFound, {{1, 3}}, 15, 0},
      // Minimise 3x1 + 2x2 with 2x1 + 2x2 >= 9 and x2 <= 4: 0.5, 4 (9.5); the integer optimum
      // 1, 4 costs 11, listed with the entered sign.
      {"form9_minimise", S::kForm9, "求极小", false, "0", {"3", "2"},
       {{{"2", "2"}, ">", "9"}, {{"0", "1"}, "<", "4"}}, L::kOptimal, I::kFound, {{1, 1}, {2, 4}}, 11,
       -1},
      // x1 = 2.03. A stop test at fractions below 0.04 would list 2.03 as the integer
      // optimum; here a cut follows and gives 2.
      {"form9_fraction_0_03", S::kForm9, "小数部分0.03", true, "0", {"1"}, {{{"100"}, "<", "203"}},
       L::kOptimal, I::kFound, {{1, 2}}, 2, 1},
      // x1 = 2.00005. Taking fractions up to 0.0001 of the linear optimum as whole would
      // print " 线性规划解已经是整数解!!"; here a cut follows and gives 2.
      {"form9_fraction_0_00005", S::kForm9, "小数部分0.00005", true, "0", {"1"},
       {{{"20000"}, "<", "40001"}}, L::kOptimal, I::kFound, {{1, 2}}, 2, 1},
      // x1 = 1.96 (fraction 0.96): a cut, then 1.
      {"form9_fraction_0_96", S::kForm9, "小数部分0.96", true, "0", {"1"}, {{{"25"}, "<", "49"}},
       L::kOptimal, I::kFound, {{1, 1}}, 1, 1},
      // N = 2: twelve cuts leave a fraction, and the report says so. (The optimum is 1, 1.)
      {"form9_cut_cap", S::kForm9, "迭代次数上限", true, "0", {"9", "4"},
       {{{"9", "1"}, "<", "13"}, {{"7", "4"}, "<", "14"}}, L::kOptimal, I::kCutCap, {}, 0, 12},
      // The linear check fails at row 2; the whole values x1 = 2 break it too, and are listed as
      // intermediate results, never as the integer optimum.
      {"form9_check_fails", S::kForm9, "矛盾约束", true, "0", {"1"}, clashRows, L::kCheckFailed,
       I::kCheckFailed, {{1, 2}}, 2, 0},
      {"form9_unbounded", S::kForm9, "无界", true, "0", {"1"}, {{{"1"}, ">", "1"}}, L::kUnbounded,
       I::kNotRun, {}, 0, 0},
      // x1 = 1.5 has no whole solution: the dual step after the cut finds no entering column.
      // Cutting on would only end at the cut cap.
      {"form9_no_integer_solution", S::kForm9, "无整数解", true, "0", {"1"}, {{{"1"}, "=", "1.5"}},
       L::kOptimal, I::kNoIntegerSolution, {}, 0, 1},
      // x1 is free upwards, but x2 >= 1 and x2 <= 0 leave no point.
      {"form9_no_feasible_point", S::kForm9, "无可行解", true, "0", {"1", "0"},
       {{{"1", "0"}, ">", "0"}, {{"0", "1"}, ">", "1"}, {{"0", "1"}, "<", "0"}}, L::kInfeasible,
       I::kNotRun, {}, 0, 0},
      // Decimal rows are multiplied by 4 and 2 so that their slacks are whole at whole points.
      {"form9_decimal_rows", S::kForm9, "小数系数", true, "0", {"2", "3"},
       {{{"0.5", "1.5"}, "<", "2.75"}, {{"1", "0"}, "<", "3.5"}}, L::kOptimal, I::kFound,
       {{2, 1}, {1, 2}}, 7, -1},
      // A relation typed as "≤": the error lines, and nothing is solved.
      {"form9_invalid_relation", S::kForm9, "符号错误", true, "0", {"3", "2"},
       {{{"2", "2"}, "≤", "9"}, {{"3", "-1"}, "<", "6"}}, L::kInvalidRelation, I::kNotRun, {}, 0, 0},

      // ---- Form10 (过程显示) ----------------------------------------------------------------
      {"form10_worked_example", S::kForm10, "整数规划例题", true, "0", workedObjective, workedRows,
       L::kOptimal, I::kFound, {{2, 2}, {1, 2}}, 10, 3},
      // Five rows: the dual steps are not shown.
      {"form10_five_rows", S::kForm10, "五个约束", true, "0", workedObjective,
       {{{"2", "2"}, "<", "9"}, {{"3", "-1"}, "<", "6"}, {{"1", "0"}, "<", "10"},
        {{"0", "1"}, "<", "10"}, {{"1", "1"}, "<", "20"}},
       L::kOptimal, I::kFound, {{2, 2}, {1, 2}}, 10, 3},
      // A failed linear check clears nothing.
      {"form10_check_fails", S::kForm10, "矛盾约束", true, "0", {"1"}, clashRows, L::kCheckFailed,
       I::kCheckFailed, {{1, 2}}, 2, 0},

      // ---- Form11 (求解算法2) ---------------------------------------------------------------
      // Cutting from a row whose right-hand side is whole would end with the cut
      // cap after 12 iterations; choosing among fractional rows reaches 2, 2.
      {"form11_worked_example", S::kForm11, "整数规划例题", true, "0", workedObjective, workedRows,
       L::kOptimal, I::kFound, {{2, 2}, {1, 2}}, 10, -1},
      {"form11_one_cut", S::kForm11, "一次割平面", true, "0", {"5", "8"}, oneCutRows, L::kOptimal,
       I::kFound, {{1, 0}, {2, 5}}, 40, 1},
      // A failed linear check: two empty lines and no heading before the values.
      {"form11_check_fails", S::kForm11, "矛盾约束", true, "0", {"1"}, clashRows, L::kCheckFailed,
       I::kCheckFailed, {{1, 2}}, 2, 0},
  };
  // clang-format on
  return examples;
}

}  // namespace ip
