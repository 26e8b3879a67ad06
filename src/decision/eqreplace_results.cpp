/*
 * Joins EQREPLACE's stored file to its method and report: the records are read into the box texts,
 * solved, and the report written to the output's screen. A failed read writes the slot error there
 * instead, and nothing is computed.
 */
#include "decision/eqreplace_results.h"

#include "core/number_box.h"
#include "decision/eqreplace_method.h"
#include "decision/eqreplace_report.h"

namespace decision {

std::optional<RenewalInput> ReadRenewalInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kRenewalLastRecord, kRenewalBoxes, error);
  if (!stored) return std::nullopt;
  RenewalInput input;
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput RenewalResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<RenewalInput> input = ReadRenewalInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  WriteRenewalReport(SolveRenewal(*input), input->cells, output.screen);
  return output;
}

std::vector<std::pair<int, core::Record>> RenewalRecords(const RenewalInput& input) {
  // Record 1 repeats box 1's text, the purchase cost as typed, in each of its five fields; the
  // cells follow it up to record kRenewalLastRecord.
  const std::string& cost = core::BoxText(input.cells, kRenewalCostBox);
  return core::CellRecords(core::Record{cost, cost, cost, cost, cost}, input.cells,
                           kRenewalLastRecord);
}

std::vector<core::ResultsPage> EqreplacePages() {
  // One results page, Form4 of EQREPLACE, filled by RenewalResults.
  return {core::ResultsPage{"EQREPLACE", "Form4", &RenewalResults}};
}

}  // namespace decision
