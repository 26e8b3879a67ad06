/*
 * Reads the stored entry from the slot file into a ForecastInput, solves it with the default
 * limits, and writes the screen report and, when wanted, the printer copy; ForecastRecords builds
 * the records that ReadForecastInput reads back.
 */
#include "forecast/forecast_results.h"

#include "forecast/forecast_method.h"
#include "forecast/forecast_report.h"

namespace forecast {

std::optional<ForecastInput> ReadForecastInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kForecastLastRecord, kForecastStoredBoxes, error);
  if (!stored) return std::nullopt;
  ForecastInput input;
  input.count = stored->header[0];
  input.flag = stored->header[1];
  // The header holds count, flag, title and print switch in that order; its fifth field, a second
  // copy of the count, is not read.
  input.title = stored->header[2];
  input.printFlag = stored->header[3];
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput ForecastResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<ForecastInput> input = ReadForecastInput(file, &error);
  if (!input) {
    // A damaged record yields only this error line on the screen and no printer copy.
    output.screen.error(error.message);
    return output;
  }
  return ForecastOutput(SolveForecast(*input));
}

core::ResultsOutput ForecastOutput(const ForecastResult& result,
                                   const ForecastReportLayout& layout) {
  core::ResultsOutput output;
  WriteForecastReport(result, output.screen, layout);
  // A refused input never gets a printer copy, even when its print switch reads 1.
  if (!result.fault && ForecastWantsPrinterCopy(result.input)) {
    output.printer.emplace();
    WriteForecastPrinterReport(result, *output.printer);
  }
  return output;
}

std::vector<std::pair<int, core::Record>> ForecastRecords(const ForecastInput& input) {
  return core::CellRecords(
      core::Record{input.count, input.flag, input.title, input.printFlag, input.count}, input.cells,
      kForecastLastRecord);
}

std::vector<core::ResultsPage> ForecastPages() {
  return {core::ResultsPage{"FORECAST0", "Form4", &ForecastResults}};
}

}  // namespace forecast
