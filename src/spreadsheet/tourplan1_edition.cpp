/*
 * Solves one closed route from workbook distances. ReadTourSheet keeps the cells as texts in
 * TourInput::cells at 20(i-1)+j, and TourCells adds N in box 401 so one set of limits checks both
 * the count and the triangle. SolveTour checks the cells, mirrors the lower triangle into a full
 * matrix, computes savings and builds one savings route. WriteTourReport prints the tables and the
 * route, or the refusal. TourResults chains read, solve and report.
 */
#include "spreadsheet/tourplan1_edition.h"

#include "core/number_text.h"
#include "transport/vehsched_method.h"
#include "transport/vehsched_report.h"

namespace spreadsheet {

namespace {

constexpr int kFirstRow = 3;  // node 1's distances

// Every cell TourLimits reads, indexed by its number: the triangle as read, N from A2.
std::vector<std::string> TourCells(const TourInput& input) {
  // kTourCountBox is 20 × 20 + 1 = 401, past every distance box, so N never overlaps a distance.
  return core::BoxCells(input.cells, {{kTourCountBox, input.count}});
}

}  // namespace

const std::string& TourInput::at(int row, int column) const {
  static const std::string kEmpty;
  // Row 3 is node 1's row. For example, at(4, 2) gives i = 2 and position 20 × 1 + 2 = 22.
  const int i = row - 2;
  // Out-of-range requests return a static empty string, so the returned reference stays valid.
  if (i < 1 || column < 1 || column > kTourColumns) return kEmpty;
  const size_t position = static_cast<size_t>(kTourColumns * (i - 1) + column);
  return position < cells.size() ? cells[position] : kEmpty;
}

const std::vector<core::BoxLimit>& TourLimits() {
  // A whole N as typed (2.5 is refused); every distance typed, not negative, held in single
  // precision.
  static const std::vector<core::BoxLimit> limits = {
      {.box = kTourCountBox,
       .name = "结点数",
       .holds = core::BoxHolds::kWhole,
       .lo = kTourMinNodes,
       .hi = kTourMaxNodes,
       .rounding = core::WholeRounding::kExact},
      {.box = 1,
       .name = "距离",
       .lo = 0,
       .single = true,
       .runCountBox = kTourCountBox,
       .runCountLess = 1,
       .rowStride = kTourColumns,
       .lowerTriangle = true},
  };
  return limits;
}

// Reads the title and N first, because N decides how many rows the distance block needs.
TourInput ReadTourSheet(sheet::Workbook& workbook) {
  TourInput input;
  const sheet::CellBlock head = workbook.read(2, 1, 1, 4);
  input.title = head.text(2, 4);
  input.count = head.text(2, 1);
  const std::optional<core::BoxFault> fault = core::CheckBoxes(TourLimits(), TourCells(input));
  // No distances have been read yet, so a valid N still fails on the empty triangle. Only a fault
  // in the count box stops the read.
  if (fault && fault->box == kTourCountBox) return input;  // no read runs away
  const int n = static_cast<int>(core::BoxValue(TourLimits()[0], TourCells(input)));
  // Full 20-column rows are read, so cells right of the triangle are kept in the input but never
  // checked as distances.
  const sheet::CellBlock rows = workbook.read(kFirstRow, 1, n, kTourColumns);
  input.cells.assign(static_cast<size_t>(kTourColumns * n + 1), "");
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= kTourColumns; ++j) {
      input.cells[static_cast<size_t>(kTourColumns * (i - 1) + j)] =
          rows.text(kFirstRow + i - 1, j);
    }
  }
  return input;
}

TourResult SolveTour(const TourInput& input) {
  TourResult r;
  r.input = input;
  const std::vector<std::string> cells = TourCells(input);
  r.fault = core::CheckBoxes(TourLimits(), cells);
  if (r.fault) return r;
  const int n = static_cast<int>(core::BoxValue(TourLimits()[0], cells));
  r.n = n;
  // An N × N matrix of zeros, so each node's distance to itself stays 0.
  r.distance.assign(static_cast<size_t>(n), std::vector<float>(static_cast<size_t>(n), 0.0f));
  for (int i = 1; i < n; ++i) {
    for (int j = 0; j < i; ++j) {
      // Row i, column j+1 holds D(i, j). For example, D(2, 1) comes from B4, box 22.
      r.distance[i][j] = static_cast<float>(core::BoxValue(TourLimits()[1], cells, i, j + 1));
    }
  }
  transport::MirrorDistances(r.distance, n);
  r.savings = transport::Savings(r.distance, n);
  r.route = transport::SingleSavingsRoute(r.savings, n);
  // An empty route means no pair saves anything. The length then stays 0 and the report prints a
  // refusal line instead of a route.
  if (r.route.empty()) {
    r.noSaving = true;
    return r;
  }
  r.length = transport::VehMileage(r.distance, r.route);
  return r;
}

std::string TourFaultMessage(const core::BoxFault& fault) {
  // For example, box 22 gives row 3 + 21/20 = 4 and column 21%20 + 1 = 2, which is B4.
  if (fault.box == kTourCountBox) return sheet::CellFaultMessage(fault, 2, 1);
  // Node i's distance to node j stands in row 2 + i, column j + 1.
  return sheet::CellFaultMessage(fault, kFirstRow + (fault.box - 1) / kTourColumns,
                                 (fault.box - 1) % kTourColumns + 1);
}

void WriteTourReport(const TourResult& r, core::Report& out) {
  out.fontName("宋体").fontSize(14.25).bold(false);
  // A refused input shows only the title and the fault line; no tables are printed.
  if (r.fault) {
    out.endl();
    out.put("      标题:").put(r.input.title).endl();
    out.error(TourFaultMessage(*r.fault));
    return;
  }
  const int n = r.n;
  out.endl();
  out.line("   结点之间的距离数据:");
  out.line("┌---┰------------------------------------------------------");
  out.put("｜").put("   ｜").put(" 0  ");
  for (int k = 1; k < n; ++k) out.put(" ").numInt(k).put("  ");
  out.endl();
  out.put("├")
      .put("---")
      .put("┼")
      .put("------------------------------------------------------")
      .endl();
  // Node 0's row is left out because every distance in it is mirrored from column 0. Each printed
  // row shows all n mirrored values.
  for (int l = 1; l < n; ++l) {
    out.put("｜").numInt(l).put("｜");
    for (int m = 0; m < n; ++m) out.numSingle(r.distance[l][m]).put("  ");
    out.endl();
  }
  out.line("└---┴------------------------------------------------------");
  // For example, N = 10 prints the savings rows and N = 11 skips them.
  if (n < kTourSavingsTableBelow) {
    out.line("节约值=======================================================");
    transport::WriteSavingsRows(r.savings, n, out);
    out.endl();
  }
  out.line("  =====================  计算结果  ===========================");
  out.endl();
  out.put("      标题:").put(r.input.title).endl();
  if (r.noSaving) {
    out.error("没有大于0的节约值，节约法选不出起始的两个结点，不能给出运行路线");
    return;
  }
  out.put("      运行路线: 0 →");
  // For example, the route {2, 1} prints as "0 →2→1→0".
  for (const int node : r.route) out.numInt(node).put("→");
  out.put("0").endl();
  out.put("      路线里程:").numSingle(r.length).endl();
}

core::ResultsOutput TourResults(sheet::Workbook& workbook) {
  core::ResultsOutput out;
  // TOURPLAN1 never fills out.printer, so it has no printer copy.
  WriteTourReport(SolveTour(ReadTourSheet(workbook)), out.screen);
  return out;
}

std::vector<WorkbookResultsPage> Tourplan1Pages() {
  return {{"TOURPLAN1", "Form2", kTourStem, &TourResults}};
}

}  // namespace spreadsheet
