#include "dp/lotsize_results.h"

#include "dp/lotsize_method.h"
#include "dp/lotsize_report.h"

namespace dp {

namespace {
constexpr int kLastRecord = 21;  // records 2..21 hold boxes 1..100
}

std::optional<LotSizeInput> ReadLotSizeInput(const core::SlotFile& file, core::SlotError* error) {
  core::SlotError local;
  core::SlotError* err = error ? error : &local;
  const std::optional<core::Record> header = file.Read(1, err);
  if (!header) return std::nullopt;
  LotSizeInput input;
  input.title = (*header)[2];
  input.printFlag = (*header)[3];
  std::vector<std::string> cells;
  if (const auto failure = core::ReadCells(file, kLastRecord, cells)) {
    *err = *failure;
    return std::nullopt;
  }
  cells.resize(kLotSizeCells + 1);
  input.cells = std::move(cells);
  return input;
}

core::ResultsOutput LotSizeResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<LotSizeInput> input = ReadLotSizeInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  const LotSizeResult result = solveLotSize(*input);
  writeLotSizeReport(result, output.screen);
  if (result.outcome != LotSizeOutcome::kRefused && LotSizeWantsPrinterCopy(*input)) {
    output.printer.emplace();
    writeLotSizePrinterReport(result, *output.printer);
  }
  return output;
}

std::vector<core::ResultsPage> LotSizePages() {
  return {core::ResultsPage{"LOTSIZE", "Form4", &LotSizeResults}};
}

}  // namespace dp
