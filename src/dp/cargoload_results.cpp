#include "dp/cargoload_results.h"

#include "dp/cargoload_method.h"
#include "dp/cargoload_report.h"

namespace dp {

namespace {
constexpr int kLastRecord = 21;  // records 2..21 hold boxes 1..100
}

std::optional<CargoLoadInput> ReadCargoLoadInput(const core::SlotFile& file,
                                                 core::SlotError* error) {
  core::SlotError local;
  core::SlotError* err = error ? error : &local;
  const std::optional<core::Record> header = file.Read(1, err);
  if (!header) return std::nullopt;
  CargoLoadInput input;
  input.count = (*header)[0];
  input.limit = (*header)[1];
  input.title = (*header)[2];
  input.printFlag = (*header)[3];
  std::vector<std::string> cells;
  if (const auto failure = core::ReadCells(file, kLastRecord, cells)) {
    *err = *failure;
    return std::nullopt;
  }
  cells.resize(kCargoLoadCells + 1);
  input.cells = std::move(cells);
  return input;
}

core::ResultsOutput CargoLoadResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<CargoLoadInput> input = ReadCargoLoadInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  const CargoLoadResult result = solveCargoLoad(*input);
  writeCargoLoadReport(result, output.screen);
  if (result.outcome == CargoLoadOutcome::kOptimal && CargoLoadWantsPrinterCopy(*input)) {
    output.printer.emplace();
    writeCargoLoadPrinterReport(result, *output.printer);
  }
  return output;
}

std::vector<core::ResultsPage> CargoLoadPages() {
  return {core::ResultsPage{"CARGOLOAD", "Form4", &CargoLoadResults}};
}

}  // namespace dp
