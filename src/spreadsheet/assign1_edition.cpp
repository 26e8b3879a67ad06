#include "spreadsheet/assign1_edition.h"

#include "core/number_box.h"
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

std::optional<int> Count(const std::string& text) {
  const std::optional<int> count = transport::ReadCount(text);
  if (!count || *count < 1 || *count > kAssign1MaxPersons) return std::nullopt;
  return count;
}

const std::string& CostText(const Assign1Input& input, int i, int j) {
  static const std::string kEmpty;
  return static_cast<size_t>(i) < input.costs.size() ? core::BoxText(input.costs[i], j) : kEmpty;
}

// The texts of earlier solves, whatever their N was.
const ResultTexts& Assign1ResultTexts() {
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
  if (!n) return input;
  const sheet::CellBlock costs = workbook.read(kFirstCostRow, 1, *n, *n);
  input.costs.assign(static_cast<size_t>(*n + 1), std::vector<std::string>(*n + 1));
  for (int i = 1; i <= *n; ++i) {
    for (int j = 1; j <= *n; ++j) input.costs[i][j] = costs.text(kFirstCostRow + i - 1, j);
  }
  return input;
}

std::optional<Assign1LimitFault> CheckAssign1Limits(const Assign1Input& input) {
  const std::optional<int> n = Count(input.count);
  if (!n) return Assign1LimitFault{Assign1Fault::kCount, kCountRow, 1, input.count};
  for (int i = 1; i <= *n; ++i) {
    for (int j = 1; j <= *n; ++j) {
      const std::string& text = CostText(input, i, j);
      if (!transport::DataNumber(text))
        return Assign1LimitFault{Assign1Fault::kCost, kFirstCostRow + i - 1, j, text};
    }
  }
  return std::nullopt;
}

Assign1Result SolveAssign1(const Assign1Input& input, int cap) {
  Assign1Result r;
  r.input = input;
  if ((r.fault = CheckAssign1Limits(input))) return r;
  const int n = r.n = *Count(input.count);
  std::vector<std::vector<double>> cost(static_cast<size_t>(n + 1),
                                        std::vector<double>(n + 1, 0.0));
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j)
      cost[i][j] = core::BoxNumber(CostText(input, i, j), core::BlankBox::kZero).value_or(0.0);
  }
  r.solve = transport::SolveAssignTable(
      n, cost, transport::AssignSolveRules{core::CellRule::kExact, false, cap});
  return r;
}

std::string Assign1FaultMessage(const Assign1LimitFault& f) {
  const std::string where = sheet::CellQuote(f.row, f.column, f.text);
  switch (f.fault) {
    case Assign1Fault::kCount:
      return where + "：人员数（任务数）N 必须是 1 到 " + std::to_string(kAssign1MaxPersons) +
             " 的整数，无法求解。";
    case Assign1Fault::kCost:
      return where + "不是数或超出范围，无法求解。";
  }
  return "数据超出程序的范围，无法求解。";
}

std::vector<SheetText> Assign1Texts(const Assign1Result& r) {
  std::vector<SheetText> texts;
  if (r.fault) return texts;
  const int n = r.n;
  if (r.solve.outcome != transport::AssignOutcome::kOptimal) {
    texts.push_back({kAssign1MessageRow, kAssign1MessageColumn, OutcomeMessage(r.solve)});
    return texts;
  }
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
    ClearAroundData(workbook, kFirstCostRow, kFirstCostRow + *n - 1, *n, kAssign1LastResultRow,
                    Assign1ResultTexts());
    ClearIfResult(workbook, kAssign1MessageRow, kAssign1MessageColumn, Assign1ResultTexts());
  }
  const Assign1Result result = SolveAssign1(input);
  if (result.fault) return Assign1FaultMessage(*result.fault);
  WriteTexts(workbook, Assign1Texts(result));
  return OutcomeMessage(result.solve);
}

std::string Assign1Refusal(sheet::Workbook& workbook) {
  const std::optional<Assign1LimitFault> fault = CheckAssign1Limits(ReadAssign1Sheet(workbook));
  return fault ? Assign1FaultMessage(*fault) : "";
}

core::ResultsOutput Assign1Written(sheet::Workbook& workbook) {
  return WrittenCellsReport(&Assign1WriteBack, workbook);
}

}  // namespace spreadsheet
