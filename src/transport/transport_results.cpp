/*
 * Reads a stored Ty slot file and turns it into the results output. ReadTransportInput copies the
 * four header fields and the box texts into a TransportInput. TransportResultsFor solves it,
 * writes the screen report and, only when TransportWantsPrinterCopy says so, a printer report.
 * TransportResults puts a read failure on the screen instead, and the two page functions each fix
 * one ProblemKind.
 */
#include "transport/transport_results.h"

#include "transport/transport_method.h"
#include "transport/transport_report.h"

namespace transport {

std::optional<TransportInput> ReadTransportInput(const core::SlotFile& file, ProblemKind kind,
                                                 core::SlotError* error) {
  std::optional<core::StoredEntry> stored = core::ReadStoredEntry(file, kLastRecord, kBoxes, error);
  if (!stored) return std::nullopt;
  TransportInput input;
  input.rows = stored->header[0];
  input.columns = stored->header[1];
  input.title = stored->header[2];
  input.printFlag = stored->header[3];
  input.kind = kind;
  input.boxes = std::move(stored->boxes);
  return input;
}

core::ResultsOutput TransportResultsFor(const TransportInput& input) {
  core::ResultsOutput output;
  const TransportResult result = SolveTransport(input);
  WriteTransportReport(result, output.screen);
  if (TransportWantsPrinterCopy(result)) {
    output.printer.emplace();
    WriteTransportPrinterReport(result, *output.printer);
  }
  return output;
}

core::ResultsOutput TransportResults(ProblemKind kind, const core::SlotFile& file) {
  core::SlotError error;
  const std::optional<TransportInput> input = ReadTransportInput(file, kind, &error);
  // A damaged record gives a screen that holds only the read error's message, with no printer
  // copy.
  if (!input) {
    core::ResultsOutput output;
    output.screen.error(error.message);
    return output;
  }
  return TransportResultsFor(*input);
}

core::ResultsOutput TransportForm4(const core::SlotFile& file) {
  return TransportResults(ProblemKind::kTransport, file);
}

core::ResultsOutput TransportForm4Assignment(const core::SlotFile& file) {
  return TransportResults(ProblemKind::kAssignment, file);
}

// Both pages run under the program name TRANSPORT0 and differ only in page name and problem kind.
std::vector<core::ResultsPage> TransportPages() {
  return {
      core::ResultsPage{"TRANSPORT0", "Form4", &TransportForm4},
      core::ResultsPage{"TRANSPORT0", "Form4_assign", &TransportForm4Assignment},
  };
}

}  // namespace transport
