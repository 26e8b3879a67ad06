#include "decision/inveval_results.h"

#include "core/number_box.h"
#include "decision/inveval_method.h"
#include "decision/inveval_report.h"

namespace decision {

std::optional<InvestInput> ReadInvestInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kInvestLastRecord, kInvestBoxes, error);
  if (!stored) return std::nullopt;
  InvestInput input;
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput InvestResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<InvestInput> input = ReadInvestInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    output.boxes = InvestBoxes(InvestResult{});
    return output;
  }
  const InvestResult result = SolveInvestment(*input);
  WriteInvestReport(result, output.screen);
  output.boxes = InvestBoxes(result);
  return output;
}

std::vector<std::pair<int, core::Record>> InvevalRecords(const std::vector<std::string>& cells) {
  const core::Record header{core::BoxText(cells, kInvestHeaderBox), " ", " ", " ", " "};
  return core::CellRecords(header, cells, kInvestLastRecord);
}

std::vector<core::ResultsPage> InvevalPages() {
  return {core::ResultsPage{"INVEVAL", "Form4", &InvestResults}};
}

}  // namespace decision
