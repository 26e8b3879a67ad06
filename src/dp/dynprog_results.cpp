#include "dp/dynprog_results.h"

#include "dp/dynprog_method.h"
#include "dp/dynprog_report.h"

namespace dp {

namespace {
constexpr int kLastRecord = 21;  // records 2..21 hold boxes 1..100
}

std::optional<DynprogInput> ReadDynprogInput(const core::SlotFile& file, core::SlotError* error) {
  core::SlotError local;
  core::SlotError* err = error ? error : &local;
  const std::optional<core::Record> header = file.Read(1, err);
  if (!header) return std::nullopt;
  DynprogInput input;
  input.count = (*header)[0];
  input.title = (*header)[2];
  input.printFlag = (*header)[3];
  std::vector<std::string> cells;
  if (const auto failure = core::ReadCells(file, kLastRecord, cells)) {
    *err = *failure;
    return std::nullopt;
  }
  cells.resize(kDynprogCells + 1);
  input.cells = std::move(cells);
  return input;
}

core::ResultsOutput DynprogResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<DynprogInput> input = ReadDynprogInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  const DynprogResult result = solveDynprog(*input);
  writeDynprogReport(result, output.screen);
  if (result.outcome == Outcome::kOptimal && DynprogWantsPrinterCopy(*input)) {
    output.printer.emplace();
    writeDynprogPrinterReport(result, *output.printer);
  }
  return output;
}

std::vector<core::ResultsPage> DynprogPages() {
  return {core::ResultsPage{"DYNPROG", "Form4", &DynprogResults}};
}

}  // namespace dp
