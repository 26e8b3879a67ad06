/*
 * Binds each simulation's layout, list start-up, heading and two kinds of run into a
 * SimulationProgram, and runs them for the screens and the results pages. A printed run reads the
 * stored entry, simulates once and writes the report, adding a printer copy when the stored print
 * flag is 1. A list run lays the list screen's parameter boxes over the stored texts and refreshes
 * the list and totals only when no box is refused. Each page request seeds a fresh source.
 */
#include "stochastic/simulation_results.h"

#include "core/number_text.h"
#include "stochastic/queuesim_method.h"
#include "stochastic/queuesim_report.h"
#include "stochastic/stocksim_method.h"
#include "stochastic/stocksim_report.h"

namespace stochastic {
namespace {

void QueuePrintedRun(const std::vector<std::string>& texts, core::RandomSource& source,
                     core::Report& screen, core::Report* printer) {
  // The report goes to the screen whatever the run's fault; the printer copy is written only for a
  // run without one.
  const QueueRun run = SimulateQueue(texts, source);
  WriteQueueReport(run, screen);
  if (printer && !run.fault) WriteQueuePrinterCopy(run, *printer);
}

ListRunOutcome QueueListRun(const std::vector<std::string>& texts, core::RandomSource& source) {
  QueueRun run = SimulateQueue(texts, source);
  // Rows and fault are taken out before the run is moved into the totals closure, which keeps the
  // run for a later writeTotals call.
  std::vector<std::string> rows = QueueListRows(run);
  std::optional<core::BoxFault> fault = run.fault;
  return {std::move(rows),
          [run = std::move(run)](core::Report& out) { WriteQueueListTotals(run, out); },
          std::move(fault)};
}

void StockPrintedRun(const std::vector<std::string>& texts, core::RandomSource& source,
                     core::Report& screen, core::Report* printer) {
  const StockRun run = SimulateStock(texts, source);
  WriteStockReport(run, screen);
  if (printer && !run.fault) WriteStockPrinterCopy(run, *printer);
}

ListRunOutcome StockListRun(const std::vector<std::string>& texts, core::RandomSource& source) {
  StockRun run = SimulateStock(texts, source);
  std::vector<std::string> rows = StockListRows(run);
  std::optional<core::BoxFault> fault = run.fault;
  return {std::move(rows),
          [run = std::move(run)](core::Report& out) { WriteStockListTotals(run, out); },
          std::move(fault)};
}

}  // namespace

const SimulationProgram& QueueProgram() {
  static const SimulationProgram program{&QueueLayout, &QueueListStartUp, &QueueListHeading,
                                         &QueuePrintedRun, &QueueListRun};
  return program;
}

const SimulationProgram& StockProgram() {
  static const SimulationProgram program{&StockLayout, &StockListStartUp, &StockListHeading,
                                         &StockPrintedRun, &StockListRun};
  return program;
}

std::optional<StoredSimulation> ReadStoredSimulation(const core::SlotFile& file,
                                                     core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kLastReadRecord, kStoredTexts, error);
  if (!stored) return std::nullopt;
  return StoredSimulation{stored->header[0], std::move(stored->boxes)};
}

// Compared as a number, so a flag of 1 or 1.0 asks for the copy and any other number does not.
bool WantsPrinterCopy(const std::string& printFlag) { return core::ParseNumber(printFlag) == 1; }

core::ResultsOutput PrintedRunResults(const SimulationProgram& program, const core::SlotFile& file,
                                      core::RandomSource& source) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<StoredSimulation> stored = ReadStoredSimulation(file, &error);
  // On a read failure the screen carries only the error, and the source is not drawn from.
  if (!stored) {
    output.screen.error(error.message);
    return output;
  }
  core::Report printer;
  program.printedRun(stored->texts, source, output.screen,
                     WantsPrinterCopy(stored->printFlag) ? &printer : nullptr);
  if (!printer.empty()) output.printer = std::move(printer);
  return output;
}

std::optional<core::BoxRefusal> ListRun(const SimulationProgram& program,
                                        std::vector<std::string> texts,
                                        const std::vector<std::pair<int, std::string>>& parameters,
                                        core::RandomSource& source, SimulationList& list,
                                        core::Report& totals) {
  // Growing the copy to kStoredTexts + 1 entries lets any box up to kStoredTexts be set; the
  // stored texts themselves are left unchanged.
  if (texts.size() <= kStoredTexts) texts.resize(kStoredTexts + 1);
  for (const auto& [box, text] : parameters) texts.at(static_cast<size_t>(box)) = text;
  const ListRunOutcome outcome = program.listRun(texts, source);
  // A refused box returns before the list and totals are touched, so they keep the last good run.
  if (outcome.fault) return core::RefusalOf(*outcome.fault);
  list.showRun(outcome.rows);
  outcome.writeTotals(totals);
  return std::nullopt;
}

core::ResultsOutput ListRunResults(const SimulationProgram& program, const core::SlotFile& file,
                                   core::RandomSource& source) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<StoredSimulation> stored = ReadStoredSimulation(file, &error);
  if (!stored) {
    output.screen.error(error.message);
    return output;
  }
  // showRun keeps only the start-up's top item, so the page shows the heading, that item, this
  // run's rows, then the totals.
  SimulationList list(program.listStartUp());
  const ListRunOutcome outcome = program.listRun(stored->texts, source);
  list.showRun(outcome.rows);
  for (const std::string& line : program.listHeading()) output.screen.line(line);
  for (const std::string& item : list.items()) output.screen.line(item);
  outcome.writeTotals(output.screen);
  return output;
}

std::vector<int> ListParameterBoxes(const SimulationProgram& program) {
  std::vector<int> boxes;
  for (const ParameterBox& parameter : program.layout().parameters) boxes.push_back(parameter.box);
  // N comes after the layout's parameters: STOCKSIM gives 52, 53, then N; QUEUESIM gives N alone.
  boxes.push_back(kCountBox);
  return boxes;
}

namespace {

// The program is a template argument, so each instantiation is a plain function that fits a
// ResultsPage, seeding a new source from PageSeed on every request.
template <const SimulationProgram& (*kProgram)()>
core::ResultsOutput PrintedRunPage(const core::SlotFile& file) {
  core::MixedRandomSource source = core::SeededRandomSource(core::PageSeed());
  return PrintedRunResults(kProgram(), file, source);
}

template <const SimulationProgram& (*kProgram)()>
core::ResultsOutput ListRunPage(const core::SlotFile& file) {
  core::MixedRandomSource source = core::SeededRandomSource(core::PageSeed());
  return ListRunResults(kProgram(), file, source);
}

}  // namespace

std::vector<core::ResultsPage> QueuesimPages() {
  return {core::ResultsPage{"QUEUESIM", "Form4", &PrintedRunPage<&QueueProgram>},
          core::ResultsPage{"QUEUESIM", "Form5", &ListRunPage<&QueueProgram>}};
}

std::vector<core::ResultsPage> StocksimPages() {
  return {core::ResultsPage{"STOCKSIM", "Form4", &PrintedRunPage<&StockProgram>},
          core::ResultsPage{"STOCKSIM", "Form5", &ListRunPage<&StockProgram>}};
}

}  // namespace stochastic
