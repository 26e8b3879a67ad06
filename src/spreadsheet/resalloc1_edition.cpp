#include "spreadsheet/resalloc1_edition.h"

#include "core/number_box.h"
#include "dp/investalloc_method.h"

namespace spreadsheet {

dp::InvestAllocLimits ResallocLimits() {
  dp::InvestAllocLimits limits;
  limits.maxProjects = kResallocMaxProjects;
  limits.maxUnits = kResallocMaxUnits;
  limits.maxCells = kResallocMaxProjects * (kResallocMaxUnits + 1);
  limits.blankProfit = core::BlankBox::kZero;
  return limits;
}

dp::InvestAllocInput ReadResallocSheet(sheet::Workbook& workbook) {
  dp::InvestAllocInput input;
  const sheet::CellBlock head = workbook.read(2, 1, 1, 4);
  input.count = head.text(2, 1);
  input.units = head.text(2, 2);
  input.printFlag = head.text(2, 3);
  input.title = head.text(2, 4);
  const auto n = core::BoxWholeNumber(input.count, 0, kResallocMaxProjects);
  const auto m = core::BoxWholeNumber(input.units, 0, kResallocMaxUnits);
  if (!n || !m) return input;  // refused by the limits; the profits are not needed
  input.cells.assign(static_cast<size_t>(*n * (*m + 1) + 1), "");
  if (*n == 0) return input;
  const sheet::CellBlock profits = workbook.read(kResallocFirstProfitRow, 2, *n, *m + 1);
  for (int j = 1; j <= *n; ++j) {
    for (int x = 0; x <= *m; ++x) {
      input.cells[static_cast<size_t>(dp::InvestAllocProfitBox(j, x, *m))] =
          profits.text(kResallocFirstProfitRow + j - 1, x + 2);
    }
  }
  return input;
}

dp::InvestAllocResult SolveResalloc(const dp::InvestAllocInput& input) {
  return dp::SolveInvestAlloc(input, ResallocLimits());
}

std::string ResallocFaultMessage(const dp::InvestAllocLimitFault& f) {
  switch (f.fault) {
    case dp::InvestAllocFault::kProjects:
      return "项目个数 N 必须是 0 到 " + std::to_string(kResallocMaxProjects) + " 的整数" +
             sheet::CellNote(2, 1, f.text);
    case dp::InvestAllocFault::kUnits:
      return "投资总额 M 必须是 0 到 " + std::to_string(kResallocMaxUnits) + " 的整数" +
             sheet::CellNote(2, 2, f.text);
    case dp::InvestAllocFault::kTableSize:
      break;  // the limits on N and M keep the table within the working tables
    case dp::InvestAllocFault::kProfit:
      return "项目" + std::to_string(f.project) + "投资" + std::to_string(f.units) +
             "的利润必须是绝对值不超过 1E15 的数" +
             sheet::CellNote(kResallocFirstProfitRow + f.project - 1, f.units + 2, f.text);
  }
  return "数据超出程序的范围";
}

dp::InvestAllocLayout ResallocLayout() {
  dp::InvestAllocLayout layout;
  layout.dataHeading = false;
  layout.rowIndent = "";
  layout.ruleIndent = "";
  layout.resultIndent = "";
  layout.countAsTyped = true;
  layout.faultMessage = &ResallocFaultMessage;
  return layout;
}

}  // namespace spreadsheet
