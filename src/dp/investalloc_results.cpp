#include "dp/investalloc_results.h"

#include "dp/investalloc_method.h"
#include "dp/investalloc_report.h"

namespace dp {

namespace {
constexpr int kLastRecord = 21;  // records 2..21 hold boxes 1..100
}

std::optional<InvestAllocInput> ReadInvestAllocInput(const core::SlotFile& file,
                                                     core::SlotError* error) {
  core::SlotError local;
  core::SlotError* err = error ? error : &local;
  const std::optional<core::Record> header = file.Read(1, err);
  if (!header) return std::nullopt;
  InvestAllocInput input;
  input.count = (*header)[0];
  input.units = (*header)[1];
  input.title = (*header)[2];
  input.printFlag = (*header)[3];
  std::vector<std::string> cells;
  if (const auto failure = core::ReadCells(file, kLastRecord, cells)) {
    *err = *failure;
    return std::nullopt;
  }
  cells.resize(kInvestAllocCells + 1);
  input.cells = std::move(cells);
  return input;
}

core::ResultsOutput InvestAllocResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<InvestAllocInput> input = ReadInvestAllocInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  const InvestAllocResult result = solveInvestAlloc(*input);
  writeInvestAllocReport(result, output.screen);
  if (result.outcome == InvestAllocOutcome::kOptimal && InvestAllocWantsPrinterCopy(*input)) {
    output.printer.emplace();
    writeInvestAllocPrinterReport(result, *output.printer);
  }
  return output;
}

std::vector<core::ResultsPage> InvestAllocPages() {
  return {core::ResultsPage{"INVESTALLOC", "Form4", &InvestAllocResults}};
}

}  // namespace dp
