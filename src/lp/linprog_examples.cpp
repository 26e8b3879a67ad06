#include "lp/linprog_examples.h"

namespace lp {

const std::vector<LinprogExample>& LinprogExamples() {
  using S = Solver;
  using O = Outcome;
  // clang-format off
  static const std::vector<LinprogExample> examples = {
      // ---- Form9, the tableau program --------------------------------------------------
      // The worked example: four pivots; only X(1) = 4 is in the basis; objective 12.
      {"tableau_worked_example", S::kTableau, "线性规划例题", true, "0", {"3", "2"},
       {{{"1", "1"}, "<", "4"}, {{"1", "3"}, "<", "6"}}, false, O::kOptimal, {{1, 4}}, 12, 0},
      // Big-M flag 1 charges the slack columns: the optimum of that model is 3, 1 and 11.
      {"tableau_slack_charged", S::kTableau, "松弛变量取大M", true, "1", {"3", "2"},
       {{{"1", "1"}, "<", "4"}, {{"1", "3"}, "<", "6"}}, false, O::kOptimal, {{1, 3}, {2, 1}}, 11,
       0},
      {"tableau_minimise", S::kTableau, "求极小", false, "0", {"2", "3"},
       {{{"1", "1"}, ">", "4"}, {{"1", "3"}, ">", "6"}}, false, O::kOptimal, {{1, 3}, {2, 1}}, 9, 0},
      {"tableau_equality_row", S::kTableau, "等式约束", true, "0", {"1", "1"},
       {{{"1", "2"}, "=", "4"}, {{"1", ""}, "<", "3"}}, false, O::kOptimal, {{2, 0.5}, {1, 3}}, 3.5,
       0},
      // x1 < 2 and x1 > 3: the check fails at row 2 with the values found, X(1) = 2.
      {"tableau_check_fails", S::kTableau, "矛盾约束", true, "0", {"1"},
       {{{"1"}, "<", "2"}, {{"1"}, ">", "3"}}, false, O::kCheckFailed, {{1, 2}}, 2, 2},
      {"tableau_unbounded", S::kTableau, "无界", true, "0", {"1"}, {{{"1"}, ">", "1"}}, false,
       O::kUnbounded, {}, 0, 0},
      {"tableau_all_equalities", S::kTableau, "全是等式", true, "0", {"1", "1"},
       {{{"1", "1"}, "=", "2"}, {{"1", "-1"}, "=", "0"}}, false, O::kOptimal, {{1, 1}, {2, 1}}, 2,
       0},
      // A minimisation whose first cost is 0 keeps the entered sign of its objective.
      {"tableau_zero_first_cost", S::kTableau, "首项系数为零", false, "0", {"0", "1"},
       {{{"1", "1"}, ">", "2"}, {{"0", "1"}, ">", "1"}}, false, O::kOptimal, {}, 1, 0},
      // m = 4 prints the initial and the final tableau; m = 5 neither.
      {"tableau_four_rows", S::kTableau, "四个约束", true, "0", {"1", "1"},
       {{{"1", "0"}, "<", "3"}, {{"0", "1"}, "<", "2"}, {{"1", "1"}, "<", "4"}, {{"1", "-1"}, "<", "2"}},
       false, O::kOptimal, {}, 4, 0},
      {"tableau_five_rows", S::kTableau, "五个约束", true, "0", {"1", "1"},
       {{{"1", "0"}, "<", "3"}, {{"0", "1"}, "<", "2"}, {{"1", "1"}, "<", "4"}, {{"1", "-1"}, "<", "2"},
        {{"1", "2"}, "<", "8"}},
       false, O::kOptimal, {}, 4, 0},
      // A big-M flag below 0 leaves the initial tableau out.
      {"tableau_flag_below_zero", S::kTableau, "标志为负", true, "-1", {"3", "2"},
       {{{"1", "1"}, "<", "4"}, {{"1", "3"}, "<", "6"}}, false, O::kOptimal, {{1, 4}}, 12, 0},
      // A relation typed as "≤" is refused with the error lines, and nothing is solved.
      {"tableau_invalid_relation", S::kTableau, "符号错误", true, "0", {"3", "2"},
       {{{"1", "1"}, "≤", "4"}, {{"1", "3"}, "<", "6"}}, false, O::kInvalidRelation, {}, 0, 0},
      // x1 + x2 <= 4 typed as -x1 - x2 >= -4: the row is multiplied by -1 before the tableau.
      {"tableau_negative_rhs", S::kTableau, "右端为负", true, "0", {"1", "1"},
       {{{"-1", "-1"}, ">", "-4"}, {{"1", "0"}, "<", "3"}}, false, O::kOptimal, {}, 4, 0},
      // x1 has no bound, but x2 >= 1 and x2 <= 0 leave no point: the run ends with a column
      // that nothing stops while an artificial is above 0; the programme is infeasible, not
      // unbounded.
      {"tableau_no_feasible_point", S::kTableau, "无可行解", true, "0", {"1", "0"},
       {{{"0", "1"}, ">", "1"}, {{"0", "1"}, "<", "0"}}, false, O::kInfeasible, {}, 0, 0},
      // ---- Form12, the pivot-by-pivot display -------------------------------------------
      // Pivots (2, 2, 3), (1, 3, 1), (1, 1, 2/3), (2, 4, .5); X(1) = 4, objective 12.
      {"display_worked_example", S::kDisplay, "线性规划例题", true, "0", {"3", "2"},
       {{{"1", "1"}, "<", "4"}, {{"1", "3"}, "<", "6"}}, false, O::kOptimal, {{1, 4}}, 12, 0},
      {"display_minimise", S::kDisplay, "求极小", false, "0", {"2", "3"},
       {{{"1", "1"}, ">", "4"}, {{"1", "3"}, ">", "6"}}, false, O::kOptimal, {{1, 3}, {2, 1}}, 9, 0},
      // ---- Form4, the big-M solve ---------------------------------------------------------
      {"bigm_worked_example", S::kBigM, "线性规划例题", true, "0", {"3", "2"},
       {{{"1", "1"}, "<", "4"}, {{"1", "3"}, "<", "6"}}, false, O::kOptimal, {{1, 4}}, 12, 0},
      // x >= 5 and x <= 3: x = 3 with the first row's artificial in the basis; row 1 fails.
      {"bigm_check_fails", S::kBigM, "矛盾约束", false, "0", {"1"},
       {{{"1"}, ">", "5"}, {{"1"}, "<", "3"}}, false, O::kCheckFailed, {{1, 3}}, 3, 1},
      {"bigm_unbounded", S::kBigM, "无界", false, "0", {"-1"}, {{{"1"}, ">", "1"}}, false,
       O::kUnbounded, {}, 0, 0},
      // A ratio test starting at 99999 would call this unbounded; x = 100000.
      {"bigm_long_step", S::kBigM, "长步", false, "0", {"-1"}, {{{"1"}, "<", "100000"}}, false,
       O::kOptimal, {{1, 100000}}, -100000, 0},
      {"bigm_step_below_ceiling", S::kBigM, "步长", false, "0", {"-1"}, {{{"1"}, "<", "99998"}},
       false, O::kOptimal, {{1, 99998}}, -99998, 0},
      // Print flag set: a printer copy after the failed check, headed as intermediate values.
      {"bigm_check_fails_printed", S::kBigM, "矛盾约束", false, "0", {"1"},
       {{{"1"}, ">", "5"}, {{"1"}, "<", "3"}}, true, O::kCheckFailed, {{1, 3}}, 3, 1},
      {"bigm_worked_example_printed", S::kBigM, "线性规划例题", true, "0", {"3", "2"},
       {{{"1", "1"}, "<", "4"}, {{"1", "3"}, "<", "6"}}, true, O::kOptimal, {{1, 4}}, 12, 0},
      // An empty relation box is refused after the echo; nothing is solved.
      {"bigm_invalid_relation", S::kBigM, "符号错误", false, "0", {"1", "1"},
       {{{"1", "1"}, "", "4"}, {{"1", "3"}, ">", "6"}}, false, O::kInvalidRelation, {}, 0, 0},
      // min x1 + x2 with -x1 - 3x2 <= -6 (x1 + 3x2 >= 6) and x1 + x2 >= 4: x = 3, 1.
      {"bigm_negative_rhs", S::kBigM, "右端为负", false, "0", {"1", "1"},
       {{{"-1", "-3"}, "<", "-6"}, {{"1", "1"}, ">", "4"}}, false, O::kOptimal, {}, 4, 0},
      {"bigm_no_feasible_point", S::kBigM, "无可行解", true, "0", {"1", "0"},
       {{{"0", "1"}, ">", "1"}, {{"0", "1"}, "<", "0"}}, false, O::kInfeasible, {}, 0, 0},
      // ---- Form5, the corrected solve ------------------------------------------------------
      // Slack charged 3·3 + 1000: the corrected model's optimum 3, 1 with F = 11.
      {"corrected_worked_example", S::kCorrected, "线性规划例题", true, "0", {"3", "2"},
       {{{"1", "1"}, "<", "4"}, {{"1", "3"}, "<", "6"}}, false, O::kOptimal, {{1, 3}, {2, 1}}, 11,
       0},
      // Print flag set: the copy's values start in print zones.
      {"corrected_worked_example_printed", S::kCorrected, "线性规划例题", true, "0", {"3", "2"},
       {{{"1", "1"}, "<", "4"}, {{"1", "3"}, "<", "6"}}, true, O::kOptimal, {{1, 3}, {2, 1}}, 11,
       0},
      // Costs 3 and 5, one "<" row: the text tableau's cost line is -3, -5 and 1015.
      {"corrected_cost_line", S::kCorrected, "修正", true, "0", {"3", "5"},
       {{{"1", "1"}, "<", "4"}}, false, O::kOptimal, {{2, 4}}, 20, 0},
      // Only "=" rows: no text tableau.
      {"corrected_equalities", S::kCorrected, "全是等式", true, "0", {"1", "1"},
       {{{"1", "1"}, "=", "2"}, {{"1", "-1"}, "=", "0"}}, false, O::kOptimal, {{1, 1}, {2, 1}}, 2,
       0},
      // A largest absolute cost of 2.5: the slack cost 1007.5.
      {"corrected_fraction_cost", S::kCorrected, "分数", false, "0", {"-2.5", "1"},
       {{{"1", "1"}, "<", "2"}}, false, O::kOptimal, {{1, 2}}, -5, 0},
      // min -x, x >= 1: the corrected model stops at x = 1, which would be listed
      // under 优化解 (F = -1); the programme itself is unbounded, and the report says so.
      {"corrected_unbounded", S::kCorrected, "无界", false, "0", {"-1"}, {{{"1"}, ">", "1"}},
       false, O::kPrimalUnbounded, {}, 0, 0},
      // The text tableau shows a row with a negative right-hand side multiplied by -1.
      {"corrected_negative_rhs", S::kCorrected, "右端为负", true, "0", {"1", "1"},
       {{{"-1", "-1"}, ">", "-4"}, {{"1", "0"}, "<", "3"}}, false, O::kOptimal, {}, 4, 0},
      // Costs above 33000: the slack charge 450001 and x's cost exceed the artificial cost,
      // so the artificial stays at 1; x = 0 passes the check but is no corrected optimum.
      {"corrected_artificial_left", S::kCorrected, "人工变量", false, "0", {"150000"},
       {{{"1"}, "<", "1"}}, false, O::kArtificialLeft, {}, 0, 0},
      // x >= 5 and x <= 3: unchecked, x = 3 would be listed under 优化解 with no warning; the
      // same check as Form4 fails at row 1.
      {"corrected_check_fails", S::kCorrected, "矛盾约束", false, "0", {"1"},
       {{{"1"}, ">", "5"}, {{"1"}, "<", "3"}}, false, O::kCheckFailed, {{1, 3}}, 3, 1},
  };
  // clang-format on
  return examples;
}

LinprogInput LinprogExampleInput(const std::string& title, bool maximise,
                                 const std::string& bigMFlag,
                                 const std::vector<std::string>& objective,
                                 const std::vector<LinprogRowText>& rows) {
  LinprogInput input;
  const int n = static_cast<int>(objective.size());
  input.variables = std::to_string(n);
  input.constraints = std::to_string(rows.size());
  input.title = title;
  input.bigMFlag = bigMFlag;
  input.sense = maximise ? "-1" : "1";
  for (int j = 1; j <= n; ++j) input.boxes[CoefficientBox(0, j)] = objective[j - 1];
  for (size_t r = 0; r < rows.size(); ++r) {
    const int i = static_cast<int>(r) + 1;
    for (int j = 1; j <= n && j <= static_cast<int>(rows[r].coefficients.size()); ++j) {
      input.boxes[CoefficientBox(i, j)] = rows[r].coefficients[j - 1];
    }
    input.boxes[RelationBox(i, n)] = rows[r].relation;
    input.boxes[RhsBox(i, n)] = rows[r].rhs;
  }
  return input;
}

LinprogInput LinprogExampleInput(const LinprogExample& e) {
  LinprogInput input = LinprogExampleInput(e.title, e.maximise, e.bigMFlag, e.objective, e.rows);
  input.printCopy = e.printCopy;
  return input;
}

void PrintTo(const LinprogExample& e, std::ostream* os) { *os << e.name; }

}  // namespace lp
