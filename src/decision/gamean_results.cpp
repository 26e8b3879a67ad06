/*
 * Reads the GAMEAN file into its input, solves it and writes the results screen. A printer copy is
 * added only when the result has no fault and its print flag reads 1. ReadGameanInput takes the
 * header's first field and the boxes from one stored entry, and GameanRecords lays the boxes back
 * out as records for saving.
 */
#include "decision/gamean_results.h"

#include "core/number_box.h"
#include "decision/gamean_method.h"
#include "decision/gamean_report.h"

namespace decision {

std::optional<GameanInput> ReadGameanInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kGameanLastRecord, kGameanBoxes, error);
  if (!stored) return std::nullopt;
  GameanInput input;
  input.printFlag = stored->header[0];
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput GameanResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<GameanInput> input = ReadGameanInput(file, &error);
  if (!input) {
    // When the read fails, the screen carries only the error and no printer copy is made.
    output.screen.error(error.message);
    return output;
  }
  const GameanResult result = SolveGamean(*input);
  WriteGameanReport(result, output.screen);
  // A faulted result still gets its screen report, but it never gets a printer copy.
  if (!result.fault && result.printCopy) {
    output.printer.emplace();
    WriteGameanPrinterReport(result, *output.printer);
  }
  return output;
}

std::vector<std::pair<int, core::Record>> GameanRecords(const GameanInput& input) {
  const std::string& flag = core::BoxText(input.cells, kGameanPrintFlagBox);
  // The header record is box 78's text followed by four single blanks, and CellRecords fills the
  // records up to kGameanLastRecord from the cells.
  return core::CellRecords(core::Record{flag, " ", " ", " ", " "}, input.cells, kGameanLastRecord);
}

std::vector<core::ResultsPage> GameanPages() {
  return {core::ResultsPage{"GAMEAN", "Form4", &GameanResults}};
}

}  // namespace decision
