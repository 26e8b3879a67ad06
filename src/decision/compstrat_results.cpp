/*
 * Reads the compstrat file into a GameInput, solves it and writes the report into the screen text
 * of a ResultsOutput. A file that cannot be read yields only its error message. CompstratPages
 * lists Form4 as the one page of this program.
 */
#include "decision/compstrat_results.h"

#include "decision/compstrat_method.h"
#include "decision/compstrat_report.h"

namespace decision {

std::optional<GameInput> ReadGameInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kGameLastRecord, kGameBoxes, error);
  if (!stored) return std::nullopt;
  GameInput input;
  // Header fields 0..2 are n, m and the title as raw text; CompstratLimits judges them later.
  input.columns = stored->header[0];
  input.rows = stored->header[1];
  input.title = stored->header[2];
  input.boxes = std::move(stored->boxes);
  return input;
}

core::ResultsOutput GameResultsFor(const GameInput& input) {
  core::ResultsOutput output;
  WriteGameReport(SolveGame(input), output.screen);
  return output;
}

core::ResultsOutput CompstratForm4(const core::SlotFile& file) {
  core::SlotError error;
  const std::optional<GameInput> input = ReadGameInput(file, &error);
  // On a failed read nothing is solved, and the screen shows only the read error.
  if (!input) {
    core::ResultsOutput output;
    output.screen.error(error.message);
    return output;
  }
  return GameResultsFor(*input);
}

std::vector<core::ResultsPage> CompstratPages() {
  return {core::ResultsPage{"COMPSTRAT", "Form4", &CompstratForm4}};
}

}  // namespace decision
