// STOCKAN's results pages without their windows. The safety-stock report (Form4) from the
// STOCKAN<slot>.dat file, and the box-only calculations as pages whose text is the boxes
// they fill: the quick economic order (Form3), the order-quantity models (Form5, Form6,
// Form7) and the single-period model (Form8). Each screen shows what these functions return
// for its own boxes; report-dump and the robustness test read the boxes from the screen's
// file. Also the records each of the three entry screens writes.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "stochastic/stockan_types.h"

namespace stochastic {

// Records 2..21 into boxes 1..100 (record 1 carries nothing).
std::optional<SafetyInput> ReadSafetyInput(const core::SlotFile& file, core::SlotError* error);

core::ResultsOutput SafetyResults(const core::SlotFile& file);

// The red label beside a calculation's boxes that shows its refusal whole (the boxes stay
// empty): one on Form3, Form5 and Form7, and one for each model on Form6. A calculation that
// refuses names it among its boxes; the screen empties it before each calculation.
inline constexpr const char* kRefusalLabel = "LabelRefusal";
inline constexpr const char* kModel2RefusalLabel = "LabelRefusal2";
inline constexpr const char* kModel3RefusalLabel = "LabelRefusal3";

// Form3's "订货计算(不存盘)": boxes 4 and 5 ("Text2(4)", "Text2(5)") from boxes 1..3 of
// `cells` (box k at cells[k]).
core::ResultsOutput QuickOrderOutput(const std::vector<std::string>& cells);

// A model's button: its output boxes from boxes 1..5 of `cells` (R, P, C1, C2, C3). The
// general model fills Form5's "Text2(26)".."Text2(30)", model 2 Form6's "Text7".."Text11",
// model 3 Form6's "Text12".."Text15", model 1 Form7's "Text1".."Text5".
core::ResultsOutput OrderModelOutput(OrderModel model, const std::vector<std::string>& cells);
// The same boxes from a model's outcome (SolveOrderModel), for a screen that also leads the
// student to the box a refusal names.
core::ResultsOutput OrderModelBoxes(OrderModel model, const BoxOutcome& outcome);

// Form8's label under the recommendation that warns of probabilities not adding up to 1
// (empty when they do, or when the input is refused).
inline constexpr const char* kSumWarningLabel = "LabelSumWarning";

// Form8's "存盘计算": the cumulative column "Text3(1)".."Text3(12)", the ratio "Text3(0)", the
// recommendation "Text4" and the warning kSumWarningLabel.
core::ResultsOutput SinglePeriodOutput(const SinglePeriodInput& input);

// Record 1 is five single blanks in every file; then the boxes, five a record.
std::vector<std::pair<int, core::Record>> SafetyRecords(const SafetyInput& input);
std::vector<std::pair<int, core::Record>> ModelRecords(const std::vector<std::string>& cells);
std::vector<std::pair<int, core::Record>> SinglePeriodRecords(const SinglePeriodInput& input);

// STOCKAN's results pages for report-dump: "Form4", the safety-stock report, on the STOCKAN
// file; "Form3_Command3", the quick economic order, on the same file; "Form5" (general
// model), "Form6_model2", "Form6_model3" and "Form7" (model 1) on the STOCKANX file; "Form8",
// the single-period model, on the STOCKANY file.
std::vector<core::ResultsPage> StockanPages();

}  // namespace stochastic
