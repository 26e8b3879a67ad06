/*
 * Connects INTPROG0's three Gomory screens to the solver. Each Form entry reads the
 * LINPROG0-layout input from the slot file, solves it for its screen and writes the report into a
 * fresh ResultsOutput; when the file cannot be read, the reader's error message goes on that
 * output's screen instead. IntprogGomoryPages lists the three entries for report-dump.
 */
#include "ip/gomory_results.h"

#include "ip/gomory_method.h"
#include "ip/gomory_report.h"
#include "lp/linprog_results.h"

namespace ip {

core::ResultsOutput GomoryResultsFor(GomoryScreen screen, const lp::LinprogInput& input) {
  core::ResultsOutput output;
  // No cut cap is passed, so the solve uses N + kExtraCuts cuts.
  WriteGomoryReport(SolveGomory(input, screen), output.screen);
  return output;
}

core::ResultsOutput GomoryResults(GomoryScreen screen, const core::SlotFile& file) {
  core::SlotError error;
  const std::optional<lp::LinprogInput> input = lp::ReadLinprogInput(file, &error);
  if (!input) {
    core::ResultsOutput output;
    output.screen.error(error.message);
    return output;
  }
  return GomoryResultsFor(screen, *input);
}

core::ResultsOutput IntprogForm9Results(const core::SlotFile& file) {
  return GomoryResults(GomoryScreen::kForm9, file);
}
core::ResultsOutput IntprogForm10Results(const core::SlotFile& file) {
  return GomoryResults(GomoryScreen::kForm10, file);
}
core::ResultsOutput IntprogForm11Results(const core::SlotFile& file) {
  return GomoryResults(GomoryScreen::kForm11, file);
}

std::vector<core::ResultsPage> IntprogGomoryPages() {
  return {core::ResultsPage{"INTPROG0", "Form9", &IntprogForm9Results},
          core::ResultsPage{"INTPROG0", "Form10", &IntprogForm10Results},
          core::ResultsPage{"INTPROG0", "Form11", &IntprogForm11Results}};
}

}  // namespace ip
