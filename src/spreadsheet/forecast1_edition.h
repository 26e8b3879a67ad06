// FORECAST1: FORECAST0's four trend models (straight line, quadratic, cubic, exponential)
// fitted to a series taken from a workbook, with up to 90 observations.
//
// Worksheet layout (first worksheet, rows and columns from 1): A2 N, C2 the print flag;
// A3:J13 y_1, y_2, ... ten a row; A14:J23 x_1, x_2, ... in the same order, x_{N+1}..x_{N+10}
// being the points to forecast. The cells become the fitting kernel's input at their
// positions in A3:J23 counted row by row from 1 (y_i at i, x_i at 110+i). The observations
// count as equally spaced (t_i = i) when A14 and B14 are empty or zero. Only the tables'
// size, where the x values stand, how the spacing is told, the rule under the forecasts and
// the chart's fixed lines differ from FORECAST0's report; a refused cell is named by its
// address alone.
#pragma once

#include <string>
#include <vector>

#include "core/results_page.h"
#include "forecast/forecast_report.h"
#include "forecast/forecast_types.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet {

inline constexpr const char* kForecastStem = "FORECAST";
inline constexpr int kForecastMaxPoints = 90;
inline constexpr int kForecastFirstDataRow = 3;  // y_1 in A3
inline constexpr int kForecastDataRows = 21;     // A3:J23
inline constexpr int kForecastDataColumns = 10;
inline constexpr int kForecastXPosition = 110;  // x_i at position 110+i (A14 for x_1)
// The count's box in the declared limits, after A3:J23: A2's position 0 cannot count a run
// (a count box 0 stands for none).
inline constexpr int kForecastCountLimitBox = 211;

// N up to 90 (its box kForecastCountLimitBox), x_i at position 110+i, equal intervals when the
// first two x cells are empty, a refused datum named by its kind beside its cell's address.
forecast::ForecastLimits Forecast1Limits();

// Reads A2:C2, then (when N is within the limit) the block A3:J23 in one call.
forecast::ForecastInput ReadForecastSheet(sheet::Workbook& workbook);

forecast::ForecastResult SolveForecastSheet(const forecast::ForecastInput& input);

// The cell that holds a position: 0 (and the count's box in the limits) is A2, 1..210 run
// through A3:J23 row by row.
std::string ForecastCellName(int position);

// The red line of a refused cell: "数据个数必须是 1 到 90 的整数（单元格A2“91”）".
std::string ForecastCellFaultMessage(const core::BoxFault& fault);

// The rule under the forecasts is 58 dashes; the t axis ends at 11000 and one mark line
// runs from (7000, 4450) to (7000, 100); a refused text is named by its cell.
forecast::ForecastReportLayout Forecast1Layout();

core::ResultsOutput Forecast1Results(sheet::Workbook& workbook);

// FORECAST1's results page (programs.manifest names it): the results screen's load.
std::vector<WorkbookResultsPage> Forecast1Pages();

}  // namespace spreadsheet
