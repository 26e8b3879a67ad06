/*
 * Reads an assignment problem from a workbook, checks it against box limits, solves it and writes
 * the optimal assignment below the data. Each sheet cell that a limit names maps to a box number
 * through Assign1CellBox, so the texts form one flat vector that core::CheckBoxes and BoxValue
 * read. The count in A2 must pass its limit before the cost block is read at all. Assign1WriteBack
 * is the chain a solve press runs: read, clear earlier results, solve, write the texts, return the
 * message.
 */
#include "spreadsheet/assign1_edition.h"

#include "core/number_text.h"
#include "spreadsheet/edition_pages.h"
#include "transport/assign_method.h"
#include "transport/equality_report.h"
#include "transport/label_digits.h"
#include "transport/transport_method.h"
#include "transport/transport_report.h"

namespace spreadsheet {

namespace {

constexpr int kCountRow = 2;
constexpr int kFirstCostRow = 3;
constexpr const char* kUnboundedText = "解无界!";

constexpr int kCountBox = Assign1CellBox(kCountRow, 1);  // A2

// Every cell the limits name, by box: A2 and the cost rows as read.
std::vector<std::string> Assign1Cells(const Assign1Input& input) {
  // The vector is sized to one past the box of the last cost cell that the largest allowed table
  // could use, so every cost box fits. Cells outside the read block stay default-constructed.
  std::vector<std::string> cells(
      Assign1CellBox(kFirstCostRow + kAssign1MaxPersons - 1, kAssign1MaxPersons) + 1);
  cells[kCountBox] = input.count;
  // Costs are 1-based, so index 0 in each dimension is skipped and person i goes to sheet row
  // kFirstCostRow + i - 1. The bounds also keep a larger table from indexing past the vector.
  for (size_t i = 1; i < input.costs.size() && i <= kAssign1MaxPersons; ++i) {
    for (size_t j = 1; j < input.costs[i].size() && j <= kAssign1MaxPersons; ++j) {
      cells[Assign1CellBox(kFirstCostRow + static_cast<int>(i) - 1, static_cast<int>(j))] =
          input.costs[i][j];
    }
  }
  return cells;
}

// N when it holds its limit.
std::optional<int> Count(const std::string& text) {
  // Only the count is filled in and only the first limit is checked, so a count that fails gives
  // nullopt and no cost block is read.
  Assign1Input counted;
  counted.count = text;
  const std::vector<std::string> cells = Assign1Cells(counted);
  const core::BoxLimit& count = Assign1Limits().front();
  if (core::CheckBoxes({count}, cells)) return std::nullopt;
  return static_cast<int>(core::BoxValue(count, cells));
}

// The texts of earlier solves, whatever their N was.
const ResultTexts& Assign1ResultTexts() {
  // These let ClearAroundData and ClearIfResult recognise text from an earlier solve. The step-cap
  // message is matched only by its text before the number, since the cap in it varies.
  static const ResultTexts texts{{"最优解:", kUnboundedText, transport::InfeasibleText()},
                                 {"总成本: "},
                                 {TextBeforeNumber(transport::StepCapText(0))}};
  return texts;
}

// The message written when the solve reaches no optimum ("" at an optimum).
std::string OutcomeMessage(const transport::AssignResult& r) {
  switch (r.outcome) {
    case transport::AssignOutcome::kUnbounded:
      return kUnboundedText;
    case transport::AssignOutcome::kStepCap:
      return transport::StepCapText(r.cap);
    case transport::AssignOutcome::kInfeasible:
      return transport::InfeasibleText();
    default:
      return "";
  }
}

}  // namespace

Assign1Input ReadAssign1Sheet(sheet::Workbook& workbook) {
  Assign1Input input;
  input.count = workbook.text(kCountRow, 1);
  const std::optional<int> n = Count(input.count);
  // A failing count leaves costs empty; CheckAssign1Limits then refuses on the count cell.
  if (!n) return input;
  const sheet::CellBlock costs = workbook.read(kFirstCostRow, 1, *n, *n);
  // The block is n + 1 by n + 1 so indices run from 1 to n as the solver expects; row 0 and column
  // 0 stay empty.
  input.costs.assign(static_cast<size_t>(*n + 1), std::vector<std::string>(*n + 1));
  for (int i = 1; i <= *n; ++i) {
    for (int j = 1; j <= *n; ++j) input.costs[i][j] = costs.text(kFirstCostRow + i - 1, j);
  }
  return input;
}

const std::vector<core::BoxLimit>& Assign1Limits() {
  const double most = transport::kMaxDataMagnitude;
  // The cost limit starts at the first cost cell. Both its extents are tied to the count box, and
  // rowStride is the box distance between cost rows.
  static const std::vector<core::BoxLimit> rows = {
      {.box = kCountBox,
       .name = "人员数",
       .holds = core::BoxHolds::kWhole,
       .lo = 1,
       .hi = kAssign1MaxPersons},
      {.box = Assign1CellBox(kFirstCostRow, 1),
       .name = "第{r}个人员做第{c}项任务的成本",
       .lo = -most,
       .hi = most,
       .runCountBox = kCountBox,
       .columnCountBox = kCountBox,
       .rowStride = kAssign1MaxPersons},
  };
  return rows;
}

std::optional<std::string> CheckAssign1Limits(const Assign1Input& input) {
  const std::optional<core::BoxFault> fault =
      core::CheckBoxes(Assign1Limits(), Assign1Cells(input));
  if (!fault) return std::nullopt;
  return sheet::CellFaultMessage(*fault, kAssign1Cells);
}

Assign1Result SolveAssign1(const Assign1Input& input, int cap) {
  Assign1Result r;
  r.input = input;
  // A refusal returns before solving, with n and solve left untouched; Assign1Texts then writes
  // nothing.
  if ((r.refusal = CheckAssign1Limits(input))) return r;
  const std::vector<std::string> cells = Assign1Cells(input);
  const std::vector<core::BoxLimit>& rows = Assign1Limits();
  // rows[0] is the count limit; rows[1] is the cost limit, read at person i and task j.
  const int n = r.n = static_cast<int>(core::BoxValue(rows[0], cells));
  std::vector<std::vector<double>> cost(static_cast<size_t>(n + 1),
                                        std::vector<double>(n + 1, 0.0));
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) cost[i][j] = core::BoxValue(rows[1], cells, i, j);
  }
  r.solve = transport::SolveAssignTable(
      n, cost, transport::AssignSolveRules{core::CellRule::kExact, false, cap});
  return r;
}

std::vector<SheetText> Assign1Texts(const Assign1Result& r) {
  std::vector<SheetText> texts;
  if (r.refusal) return texts;
  const int n = r.n;
  // Any outcome other than optimal writes only its message, at the fixed message cell.
  if (r.solve.outcome != transport::AssignOutcome::kOptimal) {
    texts.push_back({kAssign1MessageRow, kAssign1MessageColumn, OutcomeMessage(r.solve)});
    return texts;
  }
  // Results go below the data. For N = 4 the costs fill rows 3 to 6, so "最优解:" lands in row 10 and
  // the total cost in row 16.
  texts.push_back({2 * n + 2, 1, "最优解:"});
  for (const transport::AssignListed& l : r.solve.listed) {
    if (r.solve.final.t.p(l.row) > r.solve.final.variables) continue;  // an artificial
    AddVariableTexts(texts, 2 * n + 2, l.row,
                     "X(" + transport::LabelDigits(l.i) + "-" + transport::LabelDigits(l.j) + ")=",
                     core::NumberTextSingle(static_cast<float>(l.value)));
  }
  texts.push_back({3 * n + 4, 1, "总成本: "});
  texts.push_back({3 * n + 4, 2, core::NumberTextSingle(static_cast<float>(r.solve.leastCost))});
  return texts;
}

std::string Assign1WriteBack(sheet::Workbook& workbook) {
  const Assign1Input input = ReadAssign1Sheet(workbook);
  if (const std::optional<int> n = Count(input.count)) {
    // Old results are cleared only when the count is valid, because without N the extent of the
    // data is unknown. The message cell is cleared only when it holds one of the known result
    // texts.
    ClearAroundData(workbook, kFirstCostRow, kFirstCostRow + *n - 1, *n, kAssign1LastResultRow,
                    Assign1ResultTexts());
    ClearIfResult(workbook, kAssign1MessageRow, kAssign1MessageColumn, Assign1ResultTexts());
  }
  const Assign1Result result = SolveAssign1(input);
  // A refusal leaves the sheet as cleared and returns the refusal text. Otherwise the returned
  // message is empty at an optimum.
  if (result.refusal) return *result.refusal;
  WriteTexts(workbook, Assign1Texts(result));
  return OutcomeMessage(result.solve);
}

// Checks the sheet without solving; an empty string means it passes.
std::string Assign1Refusal(sheet::Workbook& workbook) {
  return CheckAssign1Limits(ReadAssign1Sheet(workbook)).value_or("");
}

core::ResultsOutput Assign1Written(sheet::Workbook& workbook) {
  return WrittenCellsReport(&Assign1WriteBack, workbook);
}

std::vector<WorkbookResultsPage> Assign1Pages() {
  return {{"ASSIGN1", "Form1", kAssignStem, &Assign1Written, &Assign1WriteBack, &Assign1Refusal}};
}

}  // namespace spreadsheet
