// The results screens of both simulations without their windows. Form4 reads the file,
// runs once and prints the run (with the printer copy when the stored print flag is 1);
// Form5's start button runs with its own parameter boxes in place of the stored ones and
// shows one list row per step with the totals. A SimulationProgram says what differs
// between QUEUESIM and STOCKSIM; the Qt screens and report-dump both go through here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/random_source.h"
#include "core/results_page.h"
#include "core/slot_file.h"
#include "stochastic/simulation_report.h"
#include "stochastic/simulation_types.h"

namespace stochastic {

inline constexpr int kLastStoredRecord = 16;  // the entry screen writes records 1..16
inline constexpr int kLastReadRecord = 20;    // the results screens read records 2..20

struct ListRunOutcome {
  std::vector<std::string> rows;
  std::function<void(core::Report&)> writeTotals;
  std::optional<core::BoxFault> fault;  // the box the run refused (then no rows)
};

// One program's run and writers, behind the shared body.
struct SimulationProgram {
  const SimulationLayout& (*layout)();
  std::vector<std::string> (*listStartUp)();
  // The column heading lines over List1.
  std::vector<std::string> (*listHeading)();
  // Runs on the boxes (texts[k] is box k) and writes Form4's report; the printer copy too
  // when `printer` is given and the run was not refused.
  void (*printedRun)(const std::vector<std::string>& texts, core::RandomSource& source,
                     core::Report& screen, core::Report* printer);
  // Runs on the boxes and gives Form5's list rows (none when refused) and the writer of
  // its totals.
  ListRunOutcome (*listRun)(const std::vector<std::string>& texts, core::RandomSource& source);
};

const SimulationProgram& QueueProgram();
const SimulationProgram& StockProgram();

// Records 1..20 of the file: the print flag from record 1's sy1, boxes 1..95 from records
// 2..20.
struct StoredSimulation {
  std::string printFlag;
  std::vector<std::string> texts;
};
std::optional<StoredSimulation> ReadStoredSimulation(const core::SlotFile& file,
                                                     core::SlotError* error);

// The print flag asks for a printer copy when it reads as the number 1.
bool WantsPrinterCopy(const std::string& printFlag);

// Form4 on the stored data.
core::ResultsOutput PrintedRunResults(const SimulationProgram& program, const core::SlotFile& file,
                                      core::RandomSource& source);

// One press of Form5's start button: the stored boxes with the screen's parameter boxes
// (`parameters`: box -> text) in their place; the list shows the run's rows and `totals` its
// totals. A box beyond its limit refuses the run before anything is drawn: the refusal is
// returned (in the words core::BoxFaultMessage has under the caller's StoredDataScope), and
// the list and the totals keep the last good run.
std::optional<core::BoxRefusal> ListRun(const SimulationProgram& program,
                                        std::vector<std::string> texts,
                                        const std::vector<std::pair<int, std::string>>& parameters,
                                        core::RandomSource& source, SimulationList& list,
                                        core::Report& totals);

// Form5 after one press on the stored data, as text: the column heading lines, the list's
// items one a line, then the totals at their places.
core::ResultsOutput ListRunResults(const SimulationProgram& program, const core::SlotFile& file,
                                   core::RandomSource& source);

// The boxes a screen of the program shows as run parameters on Form5: N, and STOCKSIM's
// reorder level and order quantity before it.
std::vector<int> ListParameterBoxes(const SimulationProgram& program);

// The pages of report-dump: "Form4" and "Form5", drawing from core::PageSeed().
std::vector<core::ResultsPage> QueuesimPages();
std::vector<core::ResultsPage> StocksimPages();

}  // namespace stochastic
