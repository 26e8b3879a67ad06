/*
 * Joins SITESEL's stored slot files to its methods and reports. Read*Input turn stored records
 * into box texts, *Results run the method on them and write the screen, and *Records give the
 * records back for writing. A read failure or a refused problem leaves only a red error line on
 * the screen.
 */
#include "transport/sitesel_results.h"

#include "transport/sitesel_method.h"
#include "transport/sitesel_report.h"

namespace transport {

std::optional<GravityInput> ReadGravityInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kGravityStoredLastRecord, kGravityStoredCells, error);
  if (!stored) return std::nullopt;
  GravityInput input;
  // header[0] and header[1] are record 1's first two fields, the count and the title, kept as
  // typed.
  input.count = stored->header[0];
  input.title = stored->header[1];
  input.cells = std::move(stored->boxes);
  return input;
}

std::optional<CostInput> ReadCostInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kCostLastRecord, kCostStoredCells, error);
  if (!stored) return std::nullopt;
  CostInput input;
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput GravityResults(const core::SlotFile& file, int presses) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<GravityInput> input = ReadGravityInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  GravityState state;
  // StartGravity fills `state`, which every later RefineGravity call reads and advances.
  const auto start = StartGravity(*input, state);
  if (const auto* fault = std::get_if<GravityFault>(&start)) {
    output.screen.error(GravityFaultMessage(*fault));
    return output;
  }
  WriteGravityLoad(state, std::get<GravityStep>(start), output.screen);
  // Zero presses print only the load. The loop stops at the first empty step, so presses after the
  // refinement has ended add nothing.
  for (int press = 0; press < presses; ++press) {
    const std::optional<GravityStep> step = RefineGravity(state);
    if (!step) break;
    WriteGravityStep(*step, output.screen);
  }
  return output;
}

core::ResultsOutput CostResults(const core::SlotFile& file, CostForm form) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<CostInput> input = ReadCostInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  WriteCostReport(SolveCostComparison(*input, form), output.screen);
  return output;
}

std::vector<std::pair<int, core::Record>> GravityRecords(const GravityInput& input) {
  // Record 1 carries the count and the title in the order count, title, title, count, count.
  return core::CellRecords(
      core::Record{input.count, input.title, input.title, input.count, input.count}, input.cells,
      kGravityStoredLastRecord);
}

std::vector<std::pair<int, core::Record>> CostRecords(const CostInput& input) {
  // Record 1 gets placeholder texts of two spaces, since ReadCostInput never reads it.
  return core::CellRecords(core::Record{"  ", "  ", "  ", "  ", "  "}, input.cells,
                           kCostLastRecord);
}

namespace {

// The press count is fixed at compile time, so each page is a plain function that SiteselPages can
// point to.
template <int kPresses>
core::ResultsOutput GravityPage(const core::SlotFile& file) {
  return GravityResults(file, kPresses);
}

template <CostForm kForm>
core::ResultsOutput CostPage(const core::SlotFile& file) {
  return CostResults(file, kForm);
}

}  // namespace

std::vector<core::ResultsPage> SiteselPages() {
  return {core::ResultsPage{"SITESEL", "Form4", &GravityPage<0>},
          core::ResultsPage{"SITESEL", "Form4_4", &GravityPage<4>},
          core::ResultsPage{"SITESEL", "Form4_20", &GravityPage<20>},
          core::ResultsPage{"SITESEL", "Form6", &CostPage<CostForm::kFirst>},
          core::ResultsPage{"SITESEL", "Form7", &CostPage<CostForm::kSecond>}};
}

}  // namespace transport
