#include "spreadsheet/transport1_edition.h"

#include "core/number_box.h"
#include "core/number_text.h"
#include "spreadsheet/edition_pages.h"
#include "transport/equality_report.h"
#include "transport/transport_method.h"
#include "transport/transport_report.h"

namespace spreadsheet {

namespace {

constexpr int kCountRow = 2;
constexpr int kAmountRow = 3;
constexpr int kFirstCostRow = 4;
constexpr int kMaxCount = kTransport1MaxPoints - 1;

std::optional<int> Count(const std::string& text) {
  const std::optional<int> count = transport::ReadCount(text);
  if (!count || *count < 1 || *count > kMaxCount) return std::nullopt;
  return count;
}

bool WithinTables(int m, int n) {
  return m + n <= kTransport1MaxPoints && m * n + m + n <= kTransport1MaxColumns &&
         (m * n + 1) * (2 * m + n + 2) <= kTransport1MaxBuffer;
}

// Both counts read and within the working tables.
bool CountsHold(const Transport1Input& input, int* m, int* n) {
  const std::optional<int> rows = Count(input.m), columns = Count(input.n);
  if (!rows || !columns || !WithinTables(*rows, *columns)) return false;
  *m = *rows;
  *n = *columns;
  return true;
}

std::optional<Transport1LimitFault> CheckCell(const std::string& text, int row, int column,
                                              bool amount) {
  const std::optional<double> value = transport::DataNumber(text);
  if (!value) return Transport1LimitFault{Transport1Fault::kNumber, row, column, text};
  if (amount && *value < 0)
    return Transport1LimitFault{Transport1Fault::kNegative, row, column, text};
  return std::nullopt;
}

double Value(const std::string& text) {
  return core::BoxNumber(text, core::BlankBox::kZero).value_or(0.0);
}

const std::string& Amount(const Transport1Input& input, int column) {
  return core::BoxText(input.amounts, column);
}

// The texts of earlier solves, whatever their counts were; a message that carries numbers
// is known by what stands before them.
const ResultTexts& Transport1ResultTexts() {
  static const ResultTexts texts{
      {"最优解:", transport::kUnboundedText, transport::InfeasibleText()},
      {"总成本数值:"},
      {TextBeforeNumber(transport::UnbalancedText(0, 0)),
       TextBeforeNumber(transport::StepCapText(0))}};
  return texts;
}

// Clears what an earlier solve wrote below the data, beside the cost rows when column D is
// no cost column, and in I3 when I3 is no data cell.
void ClearEarlierTransport1(sheet::Workbook& workbook, int m, int n) {
  ClearAroundData(workbook, kFirstCostRow, kFirstCostRow + m - 1, n, kTransport1LastResultRow,
                  Transport1ResultTexts());
  if (m + n < kTransport1MessageColumn)
    ClearIfResult(workbook, kAmountRow, kTransport1MessageColumn, Transport1ResultTexts());
}

// The message written when the solve reaches no optimum ("" at an optimum).
std::string OutcomeMessage(const transport::TransportResult& r) {
  switch (r.outcome) {
    case transport::Outcome::kUnbalanced:
      return transport::UnbalancedText(r.demandTotal, r.supplyTotal);
    case transport::Outcome::kInfeasible:
      return transport::InfeasibleText();
    case transport::Outcome::kUnbounded:
      return transport::kUnboundedText;
    case transport::Outcome::kStepCap:
      return transport::StepCapText(r.cap);
    default:
      return "";
  }
}

}  // namespace

Transport1Input ReadTransport1Sheet(sheet::Workbook& workbook) {
  Transport1Input input;
  const sheet::CellBlock counts = workbook.read(kCountRow, 1, 1, 2);
  input.m = counts.text(kCountRow, 1);
  input.n = counts.text(kCountRow, 2);
  int m = 0, n = 0;
  if (!CountsHold(input, &m, &n)) return input;
  const sheet::CellBlock amounts = workbook.read(kAmountRow, 1, 1, kTransport1AmountCells);
  input.amounts.assign(kTransport1AmountCells + 1, "");
  for (int j = 1; j <= kTransport1AmountCells; ++j) input.amounts[j] = amounts.text(kAmountRow, j);
  const sheet::CellBlock costs = workbook.read(kFirstCostRow, 1, m, n);
  input.costs.assign(static_cast<size_t>(m + 1), std::vector<std::string>(n + 1));
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) input.costs[i][j] = costs.text(kFirstCostRow + i - 1, j);
  }
  return input;
}

std::optional<Transport1LimitFault> CheckTransport1Limits(const Transport1Input& input) {
  if (!Count(input.m))
    return Transport1LimitFault{Transport1Fault::kSources, kCountRow, 1, input.m};
  if (!Count(input.n))
    return Transport1LimitFault{Transport1Fault::kDestinations, kCountRow, 2, input.n};
  int m = 0, n = 0;
  if (!CountsHold(input, &m, &n))
    return Transport1LimitFault{Transport1Fault::kSize, kCountRow, 1, input.m + "," + input.n};
  for (int j = 1; j <= m + n; ++j) {
    if (auto fault = CheckCell(Amount(input, j), kAmountRow, j, true)) return fault;
  }
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      const std::string text =
          static_cast<size_t>(i) < input.costs.size() ? core::BoxText(input.costs[i], j) : "";
      if (auto fault = CheckCell(text, kFirstCostRow + i - 1, j, false)) return fault;
    }
  }
  return std::nullopt;
}

Transport1Result SolveTransport1(const Transport1Input& input, int cap) {
  Transport1Result r;
  r.input = input;
  if ((r.fault = CheckTransport1Limits(input))) return r;
  CountsHold(input, &r.m, &r.n);
  const int m = r.m, n = r.n;
  transport::TransportTable table;
  table.m = m;
  table.n = n;
  table.cost.assign(static_cast<size_t>(m + 1), std::vector<double>(n + 1, 0.0));
  table.supply.assign(static_cast<size_t>(m + 1), 0.0);
  table.demand.assign(static_cast<size_t>(n + 1), 0.0);
  for (int i = 1; i <= m; ++i) {
    table.supply[i] = Value(Amount(input, i));
    for (int j = 1; j <= n; ++j) table.cost[i][j] = Value(input.costs[i][j]);
  }
  for (int j = 1; j <= n; ++j) table.demand[j] = Value(Amount(input, m + j));
  r.solve.m = m;
  r.solve.n = n;
  transport::SolveTable(table, transport::TransportSolveRules{core::Precision::kDouble, cap},
                        r.solve);
  return r;
}

std::string Transport1FaultMessage(const Transport1LimitFault& f) {
  const std::string where = sheet::CellQuote(f.row, f.column, f.text);
  const std::string counts = "1 到 " + std::to_string(kMaxCount) + " 的整数";
  switch (f.fault) {
    case Transport1Fault::kSources:
      return where + "：供应点个数 m 必须是" + counts + "，无法求解。";
    case Transport1Fault::kDestinations:
      return where + "：需求点个数 n 必须是" + counts + "，无法求解。";
    case Transport1Fault::kSize:
      return "单元格A2、B2：供应点和需求点太多，本程序要求 m+n≤" +
             std::to_string(kTransport1MaxPoints) + "，m·n+m+n≤" +
             std::to_string(kTransport1MaxColumns) + "，(m·n+1)(2m+n+2)≤" +
             std::to_string(kTransport1MaxBuffer) + "，无法求解。";
    case Transport1Fault::kNumber:
      return where + "不是数或超出范围，无法求解。";
    case Transport1Fault::kNegative:
      return where + "：供应量和需求量不能为负数，无法求解。";
  }
  return "数据超出程序的范围，无法求解。";
}

SheetText Transport1MessageCell(int m, int n) {
  if (m + n < kTransport1MessageColumn) return {kAmountRow, kTransport1MessageColumn, ""};
  return {m + 5, 1, ""};
}

std::vector<SheetText> Transport1Texts(const Transport1Result& r) {
  std::vector<SheetText> texts;
  if (r.fault) return texts;
  const int m = r.m, n = r.n;
  if (r.solve.outcome != transport::Outcome::kOptimal) {
    SheetText message = Transport1MessageCell(m, n);
    message.text = OutcomeMessage(r.solve);
    texts.push_back(message);
    return texts;
  }
  texts.push_back({m + 5, 1, "最优解:"});
  for (const transport::Route& route : r.solve.routes) {
    AddVariableTexts(texts, m + 5, route.row,
                     "X(" + std::to_string(route.i) + "-" + std::to_string(route.j) + ")=",
                     core::NumberText(route.value));
  }
  const int totalRow = m + (m + n) / 2 + 9;
  texts.push_back({totalRow, 1, "总成本数值:"});
  texts.push_back({totalRow, 2, core::NumberText(r.solve.total)});
  return texts;
}

std::string Transport1WriteBack(sheet::Workbook& workbook) {
  const Transport1Input input = ReadTransport1Sheet(workbook);
  int m = 0, n = 0;
  if (CountsHold(input, &m, &n)) ClearEarlierTransport1(workbook, m, n);
  const Transport1Result result = SolveTransport1(input);
  if (result.fault) return Transport1FaultMessage(*result.fault);
  WriteTexts(workbook, Transport1Texts(result));
  return OutcomeMessage(result.solve);
}

std::string Transport1Refusal(sheet::Workbook& workbook) {
  const std::optional<Transport1LimitFault> fault =
      CheckTransport1Limits(ReadTransport1Sheet(workbook));
  return fault ? Transport1FaultMessage(*fault) : "";
}

core::ResultsOutput Transport1Written(sheet::Workbook& workbook) {
  return WrittenCellsReport(&Transport1WriteBack, workbook);
}

}  // namespace spreadsheet
