/*
 * Computes the Form4 and Form5 results from a slot file. The steps run in order: read the input,
 * check it against the limits of the chosen screen, build the problem, solve it, then write the
 * report. A read or limit failure stops with only the opening lines and one red line. Only Form4
 * can add a printer copy, and only when the problem's print flag asks for it. IntprogOldPages
 * registers both functions under INTPROG0.
 */
#include "ip/intprog_old_results.h"

#include "ip/branching_method.h"
#include "ip/branching_report.h"
#include "ip/cutting_plane_method.h"
#include "ip/cutting_plane_report.h"
#include "ip/intprog_old_input.h"
#include "ip/intprog_old_report.h"

namespace ip {

namespace {

// Reads and checks the problem; false (with the red line written) when it cannot be solved.
bool ReadProblem(const core::SlotFile& file, OldIpScreen screen, core::Report& report,
                 OldIpProblem* problem) {
  core::SlotError error;
  const std::optional<OldIpInput> input = ReadOldIpInput(file, &error);
  if (!input) {
    report.error(error.message);
    return false;
  }
  const OldIpLimitCheck check = CheckOldIpLimits(*input, screen);
  if (check.limit != OldIpLimit::kNone) {
    WriteOldIpLimitMessage(check, report);
    return false;
  }
  *problem = MakeOldIpProblem(*input);
  return true;
}

}  // namespace

core::ResultsOutput IntprogForm4Results(const core::SlotFile& file) {
  core::ResultsOutput output;
  StartOldIpScreen(output.screen);
  OldIpProblem problem;
  if (!ReadProblem(file, OldIpScreen::kCuttingPlanes, output.screen, &problem)) return output;
  const CuttingPlaneResult result = SolveCuttingPlanes(ToEqualityProblem(problem), problem.n0);
  // The printer output exists only when printCopy is set; otherwise the report receives nullptr
  // and writes to the screen alone.
  if (problem.printCopy) output.printer.emplace();
  WriteCuttingPlaneReport(problem, result, output.screen,
                          output.printer ? &*output.printer : nullptr);
  return output;
}

core::ResultsOutput IntprogForm5Results(const core::SlotFile& file) {
  core::ResultsOutput output;
  StartOldIpScreen(output.screen);
  OldIpProblem problem;
  if (!ReadProblem(file, OldIpScreen::kBranching, output.screen, &problem)) return output;
  // The branching path never creates a printer output, whatever the print flag says.
  const BranchingResult result = SolveSequentialBranching(problem);
  WriteBranchingReport(problem, result, output.screen);
  return output;
}

std::vector<core::ResultsPage> IntprogOldPages() {
  return {core::ResultsPage{"INTPROG0", "Form4", &IntprogForm4Results},
          core::ResultsPage{"INTPROG0", "Form5", &IntprogForm5Results}};
}

}  // namespace ip
