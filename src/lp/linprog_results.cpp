/*
 * Reads a stored gh entry into a LinprogInput, solves it with one solver and gathers the screen
 * report, an optional spoken warning and an optional printer copy. LinprogResults reads, then sets
 * the print flag, then hands off to LinprogResultsFor, which solves and writes. Each form function
 * fixes one solver with the print flag off, and LinprogPages lists those four for report-dump.
 */
#include "lp/linprog_results.h"

#include "lp/linprog_method.h"
#include "lp/linprog_report.h"

namespace lp {

std::optional<LinprogInput> ReadLinprogInput(const core::SlotFile& file, core::SlotError* error) {
  // The five header fields are taken in a fixed order: n, m, title, big-M flag and sense.
  std::optional<core::StoredEntry> stored = core::ReadStoredEntry(file, kLastRecord, kBoxes, error);
  if (!stored) return std::nullopt;
  LinprogInput input;
  input.variables = stored->header[0];
  input.constraints = stored->header[1];
  input.title = stored->header[2];
  input.bigMFlag = stored->header[3];
  input.sense = stored->header[4];
  input.boxes = std::move(stored->boxes);
  return input;
}

core::ResultsOutput LinprogResultsFor(Solver solver, const LinprogInput& input) {
  core::ResultsOutput output;
  const LinprogResult result = SolveLinprog(input, solver);
  WriteLinprogReport(result, output.screen);
  // The warning text is attached only when the result asks for speech.
  if (result.speak) output.speech = kSpokenWarning;
  // The printer report exists only when a copy is due; otherwise output.printer stays empty.
  if (LinprogWantsPrinterCopy(result)) {
    output.printer.emplace();
    WriteLinprogPrinterReport(result, *output.printer);
  }
  return output;
}

core::ResultsOutput LinprogResults(Solver solver, const core::SlotFile& file, bool printCopy) {
  core::SlotError error;
  std::optional<LinprogInput> input = ReadLinprogInput(file, &error);
  // When the file cannot be read, nothing is solved and the screen carries only the read error.
  if (!input) {
    core::ResultsOutput output;
    output.screen.error(error.message);
    return output;
  }
  // The print flag is set after reading because the file does not store it.
  input->printCopy = printCopy;
  return LinprogResultsFor(solver, *input);
}

core::ResultsOutput LinprogForm4(const core::SlotFile& file) {
  return LinprogResults(Solver::kBigM, file, false);
}
core::ResultsOutput LinprogForm5(const core::SlotFile& file) {
  return LinprogResults(Solver::kCorrected, file, false);
}
core::ResultsOutput LinprogForm9(const core::SlotFile& file) {
  return LinprogResults(Solver::kTableau, file, false);
}
core::ResultsOutput LinprogForm12(const core::SlotFile& file) {
  return LinprogResults(Solver::kDisplay, file, false);
}

std::vector<core::ResultsPage> LinprogPages() {
  return {
      core::ResultsPage{"LINPROG0", "Form4", &LinprogForm4},
      core::ResultsPage{"LINPROG0", "Form5", &LinprogForm5},
      core::ResultsPage{"LINPROG0", "Form9", &LinprogForm9},
      core::ResultsPage{"LINPROG0", "Form12", &LinprogForm12},
  };
}

}  // namespace lp
