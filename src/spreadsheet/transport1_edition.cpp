/*
 * Solves a balanced transportation problem from a workbook and writes the optimum back into it.
 * The counts m and n, the row-3 amounts and the m × n cost block are read as texts. They are
 * placed by Transport1CellBox into one cell vector, so Transport1Limits can check counts, amounts
 * and costs together. Checks run in a fixed order: counts, then the combined table sizes, then
 * every cell. Only then is a TransportTable built and solved. Transport1WriteBack clears results
 * an earlier solve wrote, writes the new texts and returns the outcome message. Transport1Pages
 * wires this into Form1.
 */
#include "spreadsheet/transport1_edition.h"

#include <utility>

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
// One less than the point limit, so a single count can never use up all the points and leave none
// for the other side.
constexpr int kMaxCount = kTransport1MaxPoints - 1;
constexpr int kSourcesBox = Transport1CellBox(kCountRow, 1);       // A2
constexpr int kDestinationsBox = Transport1CellBox(kCountRow, 2);  // B2

// The rows of Transport1Limits, in order.
enum LimitRow { kSourcesRow, kDestinationsRow, kSupplyRow, kDemandRow, kCostRow };

// All three bounds must hold together. For example, the example table's m = 3 and n = 4 give m+n =
// 7, mn+m+n = 19 and (13)(12) = 156.
bool WithinTables(int m, int n) {
  return m + n <= kTransport1MaxPoints && m * n + m + n <= kTransport1MaxColumns &&
         (m * n + 1) * (2 * m + n + 2) <= kTransport1MaxBuffer;
}

// Every cell the limits name, by box: A2, B2, row 3 and the cost rows as read.
std::vector<std::string> Transport1Cells(const Transport1Input& input) {
  // Sized to the last cost box that the largest count could reach, so any counts that pass find
  // all their boxes. Cells that were never read stay blank.
  std::vector<std::string> cells(
      Transport1CellBox(kFirstCostRow + kMaxCount, kTransport1AmountCells) + 1);
  cells[kSourcesBox] = input.m;
  cells[kDestinationsBox] = input.n;
  // Index 0 of amounts and costs is unused. Both loops are bounded, so an oversized input cannot
  // write past the vector.
  for (size_t j = 1; j < input.amounts.size() && j <= kTransport1AmountCells; ++j)
    cells[Transport1CellBox(kAmountRow, static_cast<int>(j))] = input.amounts[j];
  for (size_t i = 1; i < input.costs.size() && i <= kMaxCount; ++i) {
    for (size_t j = 1; j < input.costs[i].size() && j <= kTransport1AmountCells; ++j) {
      cells[Transport1CellBox(kFirstCostRow + static_cast<int>(i) - 1, static_cast<int>(j))] =
          input.costs[i][j];
    }
  }
  return cells;
}

// The first count (A2, B2) beyond its limit.
std::optional<core::BoxFault> CheckCounts(const std::vector<std::string>& cells) {
  const std::vector<core::BoxLimit>& rows = Transport1Limits();
  // Only the two count rows are checked here, because the other rows take their lengths from the
  // counts.
  return core::CheckBoxes({rows[kSourcesRow], rows[kDestinationsRow]}, cells);
}

// m and n once CheckCounts has passed them.
std::pair<int, int> CountsIn(const std::vector<std::string>& cells) {
  const std::vector<core::BoxLimit>& rows = Transport1Limits();
  return {static_cast<int>(core::BoxValue(rows[kSourcesRow], cells)),
          static_cast<int>(core::BoxValue(rows[kDestinationsRow], cells))};
}

// Both counts within their limits and the working tables.
bool CountsHold(const Transport1Input& input, int* m, int* n) {
  const std::vector<std::string> cells = Transport1Cells(input);
  // On any failure, *m and *n are left unchanged.
  if (CheckCounts(cells)) return false;
  const auto [rows, columns] = CountsIn(cells);
  // Each count can pass alone while their product still outgrows the working tables.
  if (!WithinTables(rows, columns)) return false;
  *m = rows;
  *n = columns;
  return true;
}

// A refused cell's red line: what it holds, what is wrong, the cell and its text.
std::string CellRefusal(const core::BoxFault& fault) {
  return sheet::CellFaultMessage(fault, kTransport1Cells);
}

// Counts that each hold but together outgrow the working tables.
std::string SizeRefusal(const Transport1Input& input) {
  return "供应点和需求点太多：本程序要求 m+n≤" + std::to_string(kTransport1MaxPoints) +
         "，m·n+m+n≤" + std::to_string(kTransport1MaxColumns) + "，(m·n+1)(2m+n+2)≤" +
         std::to_string(kTransport1MaxBuffer) + "（" + sheet::CellQuote(kCountRow, 1, input.m) +
         "、" + sheet::CellName(kCountRow, 2) + "“" + input.n + "”）";
}

// The texts of earlier solves, whatever their counts were; a message that carries numbers
// is known by what stands before them.
const ResultTexts& Transport1ResultTexts() {
  // Built once. Every solve matches earlier results against the same texts.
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
  // The extent cleared depends on m and n, so the counts of the sheet being solved are used.
  ClearAroundData(workbook, kFirstCostRow, kFirstCostRow + m - 1, n, kTransport1LastResultRow,
                  Transport1ResultTexts());
  // Row 3 holds m+n amounts, so the message column lies beyond them only when m+n is smaller than
  // that column.
  if (m + n < kTransport1MessageColumn)
    ClearIfResult(workbook, kAmountRow, kTransport1MessageColumn, Transport1ResultTexts());
}

// The message written when the solve reaches no optimum ("" at an optimum).
std::string OutcomeMessage(const transport::TransportResult& r) {
  switch (r.outcome) {
    case transport::Outcome::kUnbalanced:
      // Demand total comes first, then supply total.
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
  // When the counts fail, amounts and costs stay empty. The later check then refuses the count
  // cell by name.
  if (!CountsHold(input, &m, &n)) return input;
  // The whole amount row is read because supplies and demands share row 3. Its length comes from
  // m+n.
  const sheet::CellBlock amounts = workbook.read(kAmountRow, 1, 1, kTransport1AmountCells);
  input.amounts.assign(kTransport1AmountCells + 1, "");
  for (int j = 1; j <= kTransport1AmountCells; ++j) input.amounts[j] = amounts.text(kAmountRow, j);
  // The cost block starts at A4 and is exactly m rows by n columns.
  const sheet::CellBlock costs = workbook.read(kFirstCostRow, 1, m, n);
  input.costs.assign(static_cast<size_t>(m + 1), std::vector<std::string>(n + 1));
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) input.costs[i][j] = costs.text(kFirstCostRow + i - 1, j);
  }
  return input;
}

const std::vector<core::BoxLimit>& Transport1Limits() {
  using core::BoxHolds;
  // Every amount and cost the counts announce is typed, as in TRANSPORT0's table: a blank
  // is refused (a zero cost or amount is written 0).
  const double most = transport::kMaxDataMagnitude;
  // Built on the first call. The range bound most is read only at that point.
  static const std::vector<core::BoxLimit> rows = {
      {.box = kSourcesBox, .name = "供应点数", .holds = BoxHolds::kWhole, .lo = 1, .hi = kMaxCount},
      {.box = kDestinationsBox,
       .name = "需求点数",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hi = kMaxCount},
      {.box = Transport1CellBox(kAmountRow, 1),
       .name = "第{k}个供应点的供应量",
       .lo = 0,
       .hi = most,
       .runCountBox = kSourcesBox},
      // The demands follow the m supplies in row 3.
      {.box = Transport1CellBox(kAmountRow, 1),
       .name = "第{k}个需求点的需求量",
       .lo = 0,
       .hi = most,
       .runCountBox = kDestinationsBox,
       .afterCountBox = kSourcesBox},
      {.box = Transport1CellBox(kFirstCostRow, 1),
       .name = "第{r}个供应点到第{c}个需求点的单位运费",
       .lo = -most,
       .hi = most,
       .runCountBox = kSourcesBox,
       .columnCountBox = kDestinationsBox,
       .rowStride = kTransport1AmountCells},
  };
  return rows;
}

std::optional<std::string> CheckTransport1Limits(const Transport1Input& input) {
  const std::vector<std::string> cells = Transport1Cells(input);
  // Counts are checked first, so CountsIn is never given a refused value.
  if (const std::optional<core::BoxFault> fault = CheckCounts(cells)) return CellRefusal(*fault);
  const auto [m, n] = CountsIn(cells);
  // A size refusal names both counts, which are checked before any amount or cost.
  if (!WithinTables(m, n)) return SizeRefusal(input);
  if (const std::optional<core::BoxFault> fault = core::CheckBoxes(Transport1Limits(), cells))
    return CellRefusal(*fault);
  return std::nullopt;
}

Transport1Result SolveTransport1(const Transport1Input& input, int cap) {
  Transport1Result r;
  r.input = input;
  // Assignment inside the condition: any refusal returns the result with no solve.
  if ((r.refusal = CheckTransport1Limits(input))) return r;
  const std::vector<std::string> cells = Transport1Cells(input);
  const std::vector<core::BoxLimit>& rows = Transport1Limits();
  const auto [m, n] = CountsIn(cells);
  r.m = m;
  r.n = n;
  transport::TransportTable table;
  table.m = m;
  table.n = n;
  table.cost.assign(static_cast<size_t>(m + 1), std::vector<double>(n + 1, 0.0));
  table.supply.assign(static_cast<size_t>(m + 1), 0.0);
  table.demand.assign(static_cast<size_t>(n + 1), 0.0);
  for (int i = 1; i <= m; ++i) {
    // Supply i is member i of the supply run, read from row 3, column i.
    table.supply[i] = core::BoxValue(rows[kSupplyRow], cells, i);
    for (int j = 1; j <= n; ++j) table.cost[i][j] = core::BoxValue(rows[kCostRow], cells, i, j);
  }
  // The demands' members follow the m supplies (afterCountBox).
  for (int j = 1; j <= n; ++j) table.demand[j] = core::BoxValue(rows[kDemandRow], cells, m + j);
  r.solve.m = m;
  r.solve.n = n;
  // Solved in double precision, with cap limiting the method's steps.
  transport::SolveTable(table, transport::TransportSolveRules{core::Precision::kDouble, cap},
                        r.solve);
  return r;
}

SheetText Transport1MessageCell(int m, int n) {
  // When the message does not fit in row 3, it goes to column A of row m+5, where "最优解:" would
  // otherwise start. For example, m = 3 uses row 8, below costs in rows 4 to 6 and a blank row 7.
  if (m + n < kTransport1MessageColumn) return {kAmountRow, kTransport1MessageColumn, ""};
  return {m + 5, 1, ""};
}

std::vector<SheetText> Transport1Texts(const Transport1Result& r) {
  std::vector<SheetText> texts;
  // A refused input writes nothing into the sheet; its message is returned by the caller instead.
  if (r.refusal) return texts;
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
  // For example, m = 3 and n = 4 give 3 + 7/2 + 9 = 15, using integer division.
  const int totalRow = m + (m + n) / 2 + 9;
  texts.push_back({totalRow, 1, "总成本数值:"});
  texts.push_back({totalRow, 2, core::NumberText(r.solve.total)});
  return texts;
}

std::string Transport1WriteBack(sheet::Workbook& workbook) {
  const Transport1Input input = ReadTransport1Sheet(workbook);
  int m = 0, n = 0;
  // Earlier results are cleared whenever the counts hold, even if a later cell check refuses this
  // solve.
  if (CountsHold(input, &m, &n)) ClearEarlierTransport1(workbook, m, n);
  const Transport1Result result = SolveTransport1(input);
  if (result.refusal) return *result.refusal;
  WriteTexts(workbook, Transport1Texts(result));
  // Returns an empty string at an optimum, and otherwise the same message that was written into
  // the sheet.
  return OutcomeMessage(result.solve);
}

std::string Transport1Refusal(sheet::Workbook& workbook) {
  // Returns an empty string when every check passes.
  return CheckTransport1Limits(ReadTransport1Sheet(workbook)).value_or("");
}

core::ResultsOutput Transport1Written(sheet::Workbook& workbook) {
  return WrittenCellsReport(&Transport1WriteBack, workbook);
}

std::vector<WorkbookResultsPage> Transport1Pages() {
  // Form1 is given as the results form, and the write-back and refusal functions go with it.
  return {{"TRANSPORT1", "Form1", kTransportStem, &Transport1Written, &Transport1WriteBack,
           &Transport1Refusal}};
}

}  // namespace spreadsheet
