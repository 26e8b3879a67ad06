/*
 * Turns the boxes saved by STOCKAN's entry screens into results. Each page reads the stored boxes
 * from a slot file and runs the matching solver. It then writes either the safety-stock report
 * (with a printer copy when asked) or output-box texts paired with the names of the controls they
 * go into. A damaged record stops a page: its message becomes the screen's error line, and no
 * boxes are filled. StockanPages ties each form name to its page function, and the Records
 * functions hand a screen's boxes to core::CellRecords under a blank header.
 */
#include "stochastic/stockan_results.h"

#include "core/number_box.h"
#include "stochastic/stockan_method.h"
#include "stochastic/stockan_report.h"

namespace stochastic {

namespace {

// The header record given to CellRecords for every screen: five fields of a single space each.
const core::Record kBlankHeader{" ", " ", " ", " ", " "};

// "Text2(4)": element k of a control array.
std::string Element(const char* array, int k) {
  return std::string(array) + "(" + std::to_string(k) + ")";
}

// Names of the boxes a calculation fills: `count` from `first` on, elements of `array` or,
// without one, boxes of their own ("Text7").
std::vector<std::string> BoxNames(const char* array, int first, int count) {
  std::vector<std::string> names;
  for (int k = first; k < first + count; ++k) {
    // BoxNames("Text2", 4, 2) gives Text2(4), Text2(5) for the quick calculation;
    // BoxNames(nullptr, 7, 5) gives Text7 to Text11 for model 2.
    names.push_back(array ? Element(array, k) : "Text" + std::to_string(k));
  }
  return names;
}

// A calculation's figures into its boxes; a refusal leaves the boxes empty and puts its
// text, whole, into the screen's refusal label `refusal`.
std::vector<std::pair<std::string, std::string>> OutcomeBoxes(const BoxOutcome& o,
                                                              const std::vector<std::string>& names,
                                                              const char* refusal) {
  std::vector<std::pair<std::string, std::string>> boxes;
  for (size_t i = 0; i < names.size(); ++i) {
    // On a refusal o.texts is not read and may be empty; otherwise it must hold at least
    // names.size() texts, which ModelOutputCount matches for each model.
    boxes.emplace_back(names[i], o.error ? std::string() : o.texts[i]);
  }
  // The refusal label gets an entry only on a refusal, after the emptied boxes.
  if (o.error) boxes.emplace_back(refusal, *o.error);
  return boxes;
}

// The boxes of an entry screen's file (records 2..lastRecord), or the damaged record's
// message as the page's red line.
std::optional<std::vector<std::string>> StoredBoxes(const core::SlotFile& file, int lastRecord,
                                                    int lastBox, core::ResultsOutput& output) {
  core::SlotError error;
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, lastRecord, lastBox, &error);
  // ReadStoredEntry fills error when it returns nothing; that message is the page's only content.
  if (!stored) {
    output.screen.error(error.message);
    return std::nullopt;
  }
  return std::move(stored->boxes);
}

core::ResultsOutput QuickOrderPage(const core::SlotFile& file) {
  core::ResultsOutput output;
  // The quick calculation's boxes are read with the safety-stock screen's record and box counts.
  const auto cells = StoredBoxes(file, kSafetyLastRecord, kSafetyCells, output);
  return cells ? QuickOrderOutput(*cells) : output;
}

// One instantiation per model, so that each page can be listed in StockanPages as a plain function
// pointer.
template <OrderModel model>
core::ResultsOutput ModelPage(const core::SlotFile& file) {
  core::ResultsOutput output;
  const auto cells = StoredBoxes(file, kModelLastRecord, kModelCells, output);
  return cells ? OrderModelOutput(model, *cells) : output;
}

core::ResultsOutput SinglePeriodPage(const core::SlotFile& file) {
  core::ResultsOutput output;
  auto cells = StoredBoxes(file, kSingleLastRecord, kSingleCells, output);
  if (!cells) return output;
  SinglePeriodInput input;
  input.cells = std::move(*cells);
  return SinglePeriodOutput(input);
}

}  // namespace

std::optional<SafetyInput> ReadSafetyInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kSafetyLastRecord, kSafetyCells, error);
  if (!stored) return std::nullopt;
  SafetyInput input;
  input.cells = std::move(stored->boxes);
  return input;
}

core::ResultsOutput SafetyResults(const core::SlotFile& file) {
  core::ResultsOutput output;
  core::SlotError error;
  const std::optional<SafetyInput> input = ReadSafetyInput(file, &error);
  if (!input) {
    output.screen.error(error.message);
    return output;
  }
  const SafetyResult r = SolveSafetyStock(*input);
  WriteSafetyReport(r, output.screen);
  // A printer copy only when the print box reads exactly 1 and every limit held; a faulted result
  // writes just its error on screen.
  if (!r.fault && r.printCopy) {
    output.printer.emplace();
    WriteSafetyPrinterCopy(r, *output.printer);
  }
  return output;
}

core::ResultsOutput QuickOrderOutput(const std::vector<std::string>& cells) {
  core::ResultsOutput output;
  const BoxOutcome o = QuickEconomicOrder(cells);
  output.boxes = OutcomeBoxes(o, BoxNames("Text2", 4, 2), kRefusalLabel);
  return output;
}

core::ResultsOutput OrderModelOutput(OrderModel model, const std::vector<std::string>& cells) {
  // Solving and placing are split, so OrderModelBoxes can also place an outcome obtained
  // elsewhere.
  return OrderModelBoxes(model, SolveOrderModel(model, cells));
}

core::ResultsOutput OrderModelBoxes(OrderModel model, const BoxOutcome& o) {
  core::ResultsOutput output;
  const int count = ModelOutputCount(model);
  // Each model has its own output boxes: general model Text2(26) to Text2(30), model 2 Text7 to
  // Text11, model 3 Text12 to Text15 (four, as it has no shortage), model 1 Text1 to Text5. Models
  // 2 and 3 have refusal labels of their own.
  switch (model) {
    case OrderModel::kGeneral:
      output.boxes = OutcomeBoxes(o, BoxNames("Text2", 26, count), kRefusalLabel);
      break;
    case OrderModel::kModel2:
      output.boxes = OutcomeBoxes(o, BoxNames(nullptr, 7, count), kModel2RefusalLabel);
      break;
    case OrderModel::kModel3:
      output.boxes = OutcomeBoxes(o, BoxNames(nullptr, 12, count), kModel3RefusalLabel);
      break;
    case OrderModel::kModel1:
      output.boxes = OutcomeBoxes(o, BoxNames(nullptr, 1, count), kRefusalLabel);
      break;
  }
  return output;
}

core::ResultsOutput SinglePeriodOutput(const SinglePeriodInput& input) {
  core::ResultsOutput output;
  const SinglePeriodResult r = SolveSinglePeriod(input);
  // All kSingleMaxRows boxes are written, so rows past n get r.cumulative's untouched entries and
  // no stale figures of a longer run remain.
  for (int i = 1; i <= kSingleMaxRows; ++i) {
    output.boxes.emplace_back(Element("Text3", i), r.cumulative[static_cast<size_t>(i)]);
  }
  // Element 0 of Text3 holds the critical ratio, or the refusal text when the limits fail.
  output.boxes.emplace_back(Element("Text3", 0), r.ratioText);
  output.boxes.emplace_back("Text4", r.recommendation);
  // An empty text when the sum is whole, so a warning from an earlier run is cleared.
  output.boxes.emplace_back(kSumWarningLabel,
                            r.sumWarning ? SinglePeriodSumWarning(r.probabilitySum) : "");
  return output;
}

std::vector<std::pair<int, core::Record>> SafetyRecords(const SafetyInput& input) {
  return core::CellRecords(kBlankHeader, input.cells, kSafetyLastRecord);
}

std::vector<std::pair<int, core::Record>> ModelRecords(const std::vector<std::string>& cells) {
  return core::CellRecords(kBlankHeader, cells, kModelLastRecord);
}

std::vector<std::pair<int, core::Record>> SinglePeriodRecords(const SinglePeriodInput& input) {
  return core::CellRecords(kBlankHeader, input.cells, kSingleLastRecord);
}

std::vector<core::ResultsPage> StockanPages() {
  // Each page is keyed by the program name and a form name; models 2 and 3 share Form6, told apart
  // by their suffixes.
  return {core::ResultsPage{"STOCKAN", "Form4", &SafetyResults},
          core::ResultsPage{"STOCKAN", "Form3_Command3", &QuickOrderPage},
          core::ResultsPage{"STOCKAN", "Form5", &ModelPage<OrderModel::kGeneral>},
          core::ResultsPage{"STOCKAN", "Form6_model2", &ModelPage<OrderModel::kModel2>},
          core::ResultsPage{"STOCKAN", "Form6_model3", &ModelPage<OrderModel::kModel3>},
          core::ResultsPage{"STOCKAN", "Form7", &ModelPage<OrderModel::kModel1>},
          core::ResultsPage{"STOCKAN", "Form8", &SinglePeriodPage}};
}

}  // namespace stochastic
