#include "stochastic/stockan_results.h"

#include "stochastic/stockan_method.h"
#include "stochastic/stockan_report.h"

namespace stochastic {

namespace {

const core::Record kBlankHeader{" ", " ", " ", " ", " "};

}  // namespace

std::optional<SafetyInput> ReadSafetyInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kSafetyLastRecord, kSafetyCells, error);
  if (!stored) return std::nullopt;
  SafetyInput input;
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput SafetyResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<SafetyInput> input = ReadSafetyInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  const SafetyResult r = SolveSafetyStock(*input);
  WriteSafetyReport(r, output.screen);
  if (!r.fault && r.printCopy) {
    output.printer.emplace();
    WriteSafetyPrinterCopy(r, *output.printer);
  }
  return output;
}

std::vector<std::pair<int, core::Record>> SafetyRecords(const SafetyInput& input) {
  return core::CellRecords(kBlankHeader, input.cells, kSafetyLastRecord);
}

std::vector<std::pair<int, core::Record>> ModelRecords(const std::vector<std::string>& cells) {
  return core::CellRecords(kBlankHeader, cells, kModelLastRecord);
}

std::vector<std::pair<int, core::Record>> SinglePeriodRecords(const SinglePeriodInput& input) {
  return core::CellRecords(kBlankHeader, input.cells, kSingleLastRecord);
}

std::vector<core::ResultsPage> StockanPages() {
  return {core::ResultsPage{"STOCKAN", "Form4", &SafetyResults}};
}

}  // namespace stochastic
