/*
 * Turns a workbook into input for INVESTALLOC's method and sends that method's refusals back to
 * cells. ResallocLimits sets the sizes of the edition's tables. ReadResallocSheet copies A2 to D2
 * and the profit block into INVESTALLOC's box positions, and SolveResalloc runs the shared method
 * with those limits. ResallocRefusal turns a refused box back into a cell, using the limits and
 * input the result carries. ResallocLayout installs that refusal in the report.
 */
#include "spreadsheet/resalloc1_edition.h"

#include <string>

#include "core/box_limits.h"
#include "dp/investalloc_method.h"
#include "dp/investalloc_report.h"

namespace spreadsheet {

dp::InvestAllocLimits ResallocLimits() {
  dp::InvestAllocLimits limits;
  limits.maxProjects = kResallocMaxProjects;
  limits.maxUnits = kResallocMaxUnits;
  // With 52 projects and 64 units this gives 52 × 65 = 3380 profit boxes, so N sits in box 3381
  // and M in box 3382.
  limits.maxCells = kResallocMaxProjects * (kResallocMaxUnits + 1);
  // N and M in the boxes after the largest table.
  limits.countBox = limits.maxCells + 1;
  limits.unitsBox = limits.maxCells + 2;
  return limits;
}

dp::InvestAllocInput ReadResallocSheet(sheet::Workbook& workbook) {
  dp::InvestAllocInput input;
  const sheet::CellBlock head = workbook.read(2, 1, 1, 4);
  input.count = head.text(2, 1);
  input.units = head.text(2, 2);
  input.printFlag = head.text(2, 3);
  input.title = head.text(2, 4);
  // N and M as the edition's table reads them; refused, the profits are not needed.
  const dp::InvestAllocLimits limits = ResallocLimits();
  const std::vector<core::BoxLimit> rows = dp::InvestAllocBoxLimits(limits);
  const std::vector<core::BoxLimit> header = {rows[0], rows[1]};
  const std::vector<std::string> cells = dp::InvestAllocCells(input, limits);
  // A fault here leaves input.cells empty, so no block is ever sized from an N or M that was
  // refused.
  if (core::CheckBoxes(header, cells)) return input;
  const int n = static_cast<int>(core::BoxValue(header[0], cells));
  const int m = static_cast<int>(core::BoxValue(header[1], cells));
  // Position 0 is unused and boxes run from 1 to N(M+1). For example, N = 2 and M = 3 give 9
  // entries, with boxes 1 to 8 filled.
  input.cells.assign(static_cast<size_t>(n * (m + 1) + 1), "");
  // With no projects there is no profit block, so the read is skipped.
  if (n == 0) return input;
  const sheet::CellBlock profits = workbook.read(kResallocFirstProfitRow, 2, n, m + 1);
  for (int j = 1; j <= n; ++j) {
    for (int x = 0; x <= m; ++x) {
      // For example, with M = 3, project 2 at 0 units goes to box (2-1)(3+1)+0+1 = 5, read from
      // row 5, column B.
      input.cells[static_cast<size_t>(dp::InvestAllocProfitBox(j, x, m))] =
          profits.text(kResallocFirstProfitRow + j - 1, x + 2);
    }
  }
  return input;
}

dp::InvestAllocResult SolveResalloc(const dp::InvestAllocInput& input) {
  return dp::SolveInvestAlloc(input, ResallocLimits());
}

std::string ResallocRefusal(const dp::InvestAllocResult& r) {
  // Faults outside the cell checks keep the shared method's own wording.
  if (!r.fault) return dp::InvestAllocRefusal(r);
  const int box = r.fault->box;
  if (box == r.limits.countBox) return sheet::CellFaultMessage(*r.fault, 2, 1);
  if (box == r.limits.unitsBox) return sheet::CellFaultMessage(*r.fault, 2, 2);
  // A profit: N and M have held. Box (j-1)(M+1)+x+1 stands in row j+3, column x+2.
  const dp::InvestAllocLimits& limits = r.limits;
  // The fault holds only a box number, so M is taken again from the result's input to split the
  // box into project and units.
  const auto m = static_cast<int>(
      core::BoxValue(dp::InvestAllocBoxLimits(limits)[1], dp::InvestAllocCells(r.input, limits)));
  // For example, box 6 with M = 3 gives j = 5/4+1 = 2 and x = 5%4 = 1, which is row 5, column C.
  const int j = (box - 1) / (m + 1) + 1;
  const int x = (box - 1) % (m + 1);
  // Named by its units, as the sheet heads its columns 0, 1, 2 …: "项目1投资0单位的利润".
  core::BoxFault fault = *r.fault;
  fault.where = "项目" + std::to_string(j) + "投资" + std::to_string(x) + "单位的利润";
  return sheet::CellFaultMessage(fault, kResallocFirstProfitRow + j - 1, x + 2);
}

dp::InvestAllocLayout ResallocLayout() {
  dp::InvestAllocLayout layout;
  layout.dataHeading = false;
  layout.rowIndent = "";
  layout.ruleIndent = "";
  layout.resultIndent = "";
  layout.countAsTyped = true;
  // The report calls this function for its red line, so refusals name workbook cells instead of
  // INVESTALLOC's boxes.
  layout.refusal = &ResallocRefusal;
  return layout;
}

}  // namespace spreadsheet
