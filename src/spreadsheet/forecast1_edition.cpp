/*
 * Turns a forecast worksheet into the fitting kernel's input, solves it under FORECAST1's limits
 * and renders the report. ReadForecastSheet reads A2:C2 and, only when the count passes, the
 * A3:J23 block into slots numbered by position. Forecast1Results chains read, solve and
 * ForecastOutput under Forecast1Layout, whose refusal callback maps a fault's box back to its cell
 * through ForecastCell. Forecast1Pages offers that chain as the load of results screen Form2.
 */
#include "spreadsheet/forecast1_edition.h"

#include <utility>

#include "forecast/forecast_method.h"
#include "forecast/forecast_results.h"

namespace spreadsheet {

namespace {

constexpr int kCountRow = 2;
constexpr int kPrintFlagColumn = 3;  // C2

// Row and column of box `position` (0 and below, and the count's box in the limits: A2).
std::pair<int, int> ForecastCell(int position) {
  // Position 211 is the count box and also maps here, so a count fault names A2 rather than a cell
  // past J23.
  if (position < 1 || position == kForecastCountLimitBox) return {kCountRow, 1};
  // For example, position 115 (x_5) gives row 3 + 114/10 = 14 and column 114%10 + 1 = 5, which is
  // E14.
  return {kForecastFirstDataRow + (position - 1) / kForecastDataColumns,
          (position - 1) % kForecastDataColumns + 1};
}

}  // namespace

forecast::ForecastLimits Forecast1Limits() {
  forecast::ForecastLimits limits;
  limits.maxCount = kForecastMaxPoints;
  limits.xBase = kForecastXPosition;
  limits.countBox = kForecastCountLimitBox;
  limits.intervals = forecast::IntervalRule::kFirstTwoXEmpty;
  limits.numbered = false;  // the cell's address says which datum it is
  return limits;
}

forecast::ForecastInput ReadForecastSheet(sheet::Workbook& workbook) {
  forecast::ForecastInput input;
  const sheet::CellBlock head = workbook.read(kCountRow, 1, 1, kPrintFlagColumn);
  input.count = head.text(kCountRow, 1);
  input.printFlag = head.text(kCountRow, kPrintFlagColumn);
  // There are 211 slots so that positions 1..210 index directly; slot 0 stays empty, and every
  // slot stays empty when the count is refused.
  input.cells.assign(kForecastDataRows * kForecastDataColumns + 1, "");
  // A refused count reads no block (the block's own faults are the solve's to name).
  if (forecast::CheckCount(input, Forecast1Limits())) return input;
  const sheet::CellBlock data =
      workbook.read(kForecastFirstDataRow, 1, kForecastDataRows, kForecastDataColumns);
  for (int r = 0; r < kForecastDataRows; ++r) {
    for (int c = 0; c < kForecastDataColumns; ++c) {
      // For example, r=11, c=0 gives slot 111, which is x_1 read from A14.
      input.cells[static_cast<size_t>(r * kForecastDataColumns + c + 1)] =
          data.text(kForecastFirstDataRow + r, c + 1);
    }
  }
  return input;
}

forecast::ForecastResult SolveForecastSheet(const forecast::ForecastInput& input) {
  // SolveForecast gets the same limits that ReadForecastSheet checked the count against.
  return forecast::SolveForecast(input, Forecast1Limits());
}

std::string ForecastCellName(int position) {
  const auto [row, column] = ForecastCell(position);
  return sheet::CellName(row, column);
}

std::string ForecastCellFaultMessage(const core::BoxFault& fault) {
  const auto [row, column] = ForecastCell(fault.box);
  return sheet::CellFaultMessage(fault, row, column);
}

forecast::ForecastReportLayout Forecast1Layout() {
  forecast::ForecastReportLayout layout;
  layout.closingRule = std::string(58, '-');
  layout.timeAxisEnd = 11000;
  layout.marks = {{forecast::kForecastRuleX, 4450, forecast::kForecastRuleX, 100}};
  // The report calls this to word a refused datum, so its message names a worksheet cell.
  layout.refusal = &ForecastCellFaultMessage;
  return layout;
}

core::ResultsOutput Forecast1Results(sheet::Workbook& workbook) {
  return forecast::ForecastOutput(SolveForecastSheet(ReadForecastSheet(workbook)),
                                  Forecast1Layout());
}

std::vector<WorkbookResultsPage> Forecast1Pages() {
  return {{"FORECAST1", "Form2", kForecastStem, &Forecast1Results}};
}

}  // namespace spreadsheet
