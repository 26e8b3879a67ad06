/*
 * Reads a stored linear system from a slot file, prints it, and appends one solution block per
 * requested method. EqResults reads the file with ReadEqInput, parses it with ReadEqSystem and
 * echoes it with WriteEqEcho, then solves that same parsed system once per press. EqRecords builds
 * the records that ReadEqInput reads back. The three pages differ only in their press lists.
 */
#include "forecast/eqsolve_results.h"

#include "forecast/eqsolve_demo_results.h"
#include "forecast/eqsolve_method.h"
#include "forecast/eqsolve_report.h"

namespace forecast {

std::optional<EqInput> ReadEqInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kEqLastRecord, kEqCells, error);
  if (!stored) return std::nullopt;
  EqInput input;
  // header[0] and header[2] are record 1's first and third fields, the count and the title, as
  // EqRecords writes them; the other three fields are not read here.
  input.count = stored->header[0];
  input.title = stored->header[2];
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput EqResults(const core::SlotFile& file, const std::vector<EqMethod>& presses) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<EqInput> input = ReadEqInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  const EqSystem system = ReadEqSystem(*input);
  WriteEqEcho(system, output.screen);
  // A refused system has already printed its red line in WriteEqEcho, so no method runs on it.
  if (system.fault) return output;
  // Blocks follow the order of the presses; an empty list, as EchoPage passes, prints the echo
  // alone.
  for (const EqMethod method : presses) {
    if (method == EqMethod::kDirect) {
      WriteDirectBlock(system, SolveDirect(system), output.screen);
    } else {
      WriteGaussBlock(SolveGauss(system), output.screen);
    }
  }
  return output;
}

std::vector<std::pair<int, core::Record>> EqRecords(const EqInput& input) {
  return core::CellRecords(
      core::Record{input.count, input.title, input.title, input.count, input.count}, input.cells,
      kEqLastRecord);
}

namespace {

core::ResultsOutput EchoPage(const core::SlotFile& file) { return EqResults(file, {}); }

core::ResultsOutput DirectPage(const core::SlotFile& file) {
  return EqResults(file, {EqMethod::kDirect});
}

core::ResultsOutput GaussPage(const core::SlotFile& file) {
  return EqResults(file, {EqMethod::kGauss});
}

}  // namespace

std::vector<core::ResultsPage> EqsolvePages() {
  std::vector<core::ResultsPage> pages = {core::ResultsPage{"EQSOLVE", "Form4", &EchoPage},
                                          core::ResultsPage{"EQSOLVE", "Form4_direct", &DirectPage},
                                          core::ResultsPage{"EQSOLVE", "Form4_gauss", &GaussPage}};
  for (const core::ResultsPage& page : EqsolveDemoPages()) pages.push_back(page);
  return pages;
}

}  // namespace forecast
