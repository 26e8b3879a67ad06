#include "lp/linprog_results.h"

#include "lp/linprog_method.h"
#include "lp/linprog_report.h"

namespace lp {

std::optional<LinprogInput> ReadLinprogInput(const core::SlotFile& file, core::SlotError* error) {
  core::SlotError local;
  core::SlotError* err = error ? error : &local;
  const std::optional<core::Record> header = file.Read(1, err);
  if (!header) return std::nullopt;
  LinprogInput input;
  input.variables = (*header)[0];
  input.constraints = (*header)[1];
  input.title = (*header)[2];
  input.bigMFlag = (*header)[3];
  input.sense = (*header)[4];
  std::vector<std::string> cells;
  if (const auto failure = core::ReadCells(file, kLastRecord, cells)) {
    *err = *failure;
    return std::nullopt;
  }
  cells.resize(kBoxes + 1);
  input.boxes = std::move(cells);
  return input;
}

core::ResultsOutput LinprogResultsFor(Solver solver, const LinprogInput& input) {
  core::ResultsOutput output;
  const LinprogResult result = SolveLinprog(input, solver);
  WriteLinprogReport(result, output.screen);
  if (result.speak) output.speech = kSpokenWarning;
  if (LinprogWantsPrinterCopy(result)) {
    output.printer.emplace();
    WriteLinprogPrinterReport(result, *output.printer);
  }
  return output;
}

core::ResultsOutput LinprogResults(Solver solver, const core::SlotFile& file, bool printCopy) {
  core::SlotError error;
  std::optional<LinprogInput> input = ReadLinprogInput(file, &error);
  if (!input) {
    core::ResultsOutput output;
    output.screen.error(error.message);
    return output;
  }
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
