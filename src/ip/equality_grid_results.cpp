/*
 * Runs each equality-grid results screen from its slot file to its finished report. ReadProblem
 * reads the input, checks it against the screen's own limits and builds the problem; then the
 * screen's solver runs and its report is written. A failure at either read step leaves only the
 * font setup and one red line in the output. IntprogEqualityGridPages lists both screens for
 * report-dump.
 */
#include "ip/equality_grid_results.h"

#include "ip/branching_method.h"
#include "ip/branching_report.h"
#include "ip/cutting_plane_method.h"
#include "ip/cutting_plane_report.h"
#include "ip/equality_grid_input.h"
#include "ip/equality_grid_report.h"

namespace ip {

namespace {

// Reads and checks the problem; false (with the red line written) when it cannot be solved.
bool ReadProblem(const core::SlotFile& file, EqualityGridScreen screen, core::Report& report,
                 EqualityGridProblem* problem) {
  core::SlotError error;
  const std::optional<EqualityGridInput> input = ReadEqualityGridInput(file, &error);
  if (!input) {
    report.error(error.message);
    return false;
  }
  // The limits are those of the calling screen, so Form5 refuses an N0 above 14 that Form4
  // accepts.
  if (const std::optional<core::BoxFault> fault = CheckEqualityGridLimits(*input, screen)) {
    report.error(core::BoxFaultMessage(*fault));
    return false;
  }
  *problem = MakeEqualityGridProblem(*input);
  return true;
}

}  // namespace

core::ResultsOutput IntprogForm4Results(const core::SlotFile& file) {
  core::ResultsOutput output;
  StartEqualityGridScreen(output.screen);
  EqualityGridProblem problem;
  if (!ReadProblem(file, EqualityGridScreen::kCuttingPlanes, output.screen, &problem))
    return output;
  const CuttingPlaneResult result = SolveCuttingPlanes(ToEqualityProblem(problem), problem.n0);
  // The printer copy exists only when the flag asks for it, and the report is handed a null
  // pointer otherwise.
  if (problem.printCopy) output.printer.emplace();
  WriteCuttingPlaneReport(problem, result, output.screen,
                          output.printer ? &*output.printer : nullptr);
  return output;
}

core::ResultsOutput IntprogForm5Results(const core::SlotFile& file) {
  core::ResultsOutput output;
  StartEqualityGridScreen(output.screen);
  EqualityGridProblem problem;
  if (!ReadProblem(file, EqualityGridScreen::kBranching, output.screen, &problem)) return output;
  // Form5 builds no printer copy, whatever the print flag says.
  const BranchingResult result = SolveSequentialBranching(problem);
  WriteBranchingReport(problem, result, output.screen);
  return output;
}

std::vector<core::ResultsPage> IntprogEqualityGridPages() {
  return {core::ResultsPage{"INTPROG0", "Form4", &IntprogForm4Results},
          core::ResultsPage{"INTPROG0", "Form5", &IntprogForm5Results}};
}

}  // namespace ip
