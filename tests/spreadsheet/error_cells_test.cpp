// A data cell whose value is an error (a formula that failed, "=1/0") or a logical value (TRUE,
// FALSE) is refused by every edition as a text that is not a number: the example with such a
// value in one data cell gives the same report as with "12abc" there, the error's or logical
// value's text in place of "12abc", and the red line names the cell and that text. One table of
// cases, run on the in-memory workbook and, where the Calc layer is built, on workbooks written
// and read by LibreOffice Calc. A second table leaves one data cell of an example blank: a
// value its typed count announces is refused naming the cell, where an empty cell means no 0 of
// its own. A third table types a number in full-width characters ("１２") into each data cell
// of the first: refused with that cause, naming the cell and what it shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/full_width.h"
#include "core/program_manifest.h"
#include "core/results_page.h"
#include "edition_test_support.h"
#include "results_pages.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "spreadsheet/workbook/sheet_description.h"
#include "support/slot_test_support.h"
#ifdef ORC_CALC_BACKEND
#include "spreadsheet/workbook/calc_workbook_app.h"
#endif

namespace spreadsheet {
namespace {

namespace fs = std::filesystem;

struct ErrorCell {
  const char* name;
  const char* program;
  const char* cell;   // a data cell of its example's layout
  const char* error;  // its value: an error text as the spreadsheet shows it
};

// clang-format off
const ErrorCell kCases[] = {
    {"Assign1Count",            "ASSIGN1",    "A2", "#VALUE!"},
    {"Assign1Cost",             "ASSIGN1",    "A3", "#DIV/0!"},
    {"Assign1LastCost",         "ASSIGN1",    "D6", "#N/A"},
    {"Forecast1Count",          "FORECAST1",  "A2", "#N/A"},
    {"Forecast1Observation",    "FORECAST1",  "B4", "#DIV/0!"},
    {"Forecast1Abscissa",       "FORECAST1",  "A14", "#NUM!"},
    // N0 is otherwise compared as it reads: an error value must not pass for 0.
    {"Intprog1DecisionCount",   "INTPROG1",   "C2", "#DIV/0!"},
    {"Intprog1DecisionCountCalc", "INTPROG1", "C2", "Err:502"},
    {"Intprog1Objective",       "INTPROG1",   "B3", "#REF!"},
    {"Intprog1RightHandSide",   "INTPROG1",   "E5", "#NUM!"},
    {"Linprog1Constraints",     "LINPROG1",   "B2", "#VALUE!"},
    {"Linprog1Objective",       "LINPROG1",   "B3", "#DIV/0!"},
    {"Linprog1Relation",        "LINPROG1",   "D5", "#N/A"},
    {"Linprog1RightHandSide",   "LINPROG1",   "E6", "#REF!"},
    {"Nlprog1Count",            "NLPROG1",    "A2", "#REF!"},
    {"Nlprog1Coefficient",      "NLPROG1",    "A5", "#DIV/0!"},
    {"Nlprog1Weight",           "NLPROG1",    "B9", "#NUM!"},
    {"Nlprog1Capacity",         "NLPROG1",    "D9", "#N/A"},
    {"Resalloc1Projects",       "RESALLOC1",  "A2", "#REF!"},
    {"Resalloc1ProfitOfNone",   "RESALLOC1",  "B4", "#N/A"},
    {"Resalloc1Profit",         "RESALLOC1",  "C5", "#DIV/0!"},
    {"Transport1Sources",       "TRANSPORT1", "A2", "#REF!"},
    {"Transport1Supply",        "TRANSPORT1", "A3", "#DIV/0!"},
    {"Transport1Demand",        "TRANSPORT1", "G3", "#VALUE!"},
    {"Transport1FirstCost",     "TRANSPORT1", "D4", "#NUM!"},
    {"Transport1Cost",          "TRANSPORT1", "D6", "#N/A"},
    {"Tourplan1Distance",       "TOURPLAN1",  "A3", "#DIV/0!"},
    {"Tourplan1LastDistance",   "TOURPLAN1",  "D6", "#N/A"},
    {"Netplan1Count",           "NETPLAN1",   "A2", "#VALUE!"},
    // An error value in a successor count must not read as 0.
    {"Netplan1SuccessorCount",  "NETPLAN1",   "B5", "#DIV/0!"},
    {"Netplan1Place",           "NETPLAN1",   "C4", "#N/A"},
    {"Netplan1Successors",      "NETPLAN1",   "D6", "#REF!"},
};
// clang-format on

// What every edition refuses as a text that is not a number.
constexpr const char* kNotNumber = "12abc";

// The cells of the edition's example workbook (as programs.manifest lists it), with the lines
// `more` added to its description.
std::vector<sheet::CellValue> Example(const char* program, const std::string& more) {
  std::string_view example;
  if (const core::manifest::Program* listed = core::manifest::FindProgram(program)) {
    for (const core::manifest::Example& e : listed->examples) {
      if (e.kind == core::manifest::ExampleKind::kWorkbook && example.empty())
        example = e.description;
    }
  }
  EXPECT_FALSE(example.empty()) << program << " lists no example workbook";
  if (example.empty()) return {};
  const std::string text = slot_test::ReadText(fs::path(ORC_TEST_DATA_DIR) / "../.." / example);
  const sheet::SheetDescription d = sheet::ParseSheetDescription(text + "\n" + more);
  EXPECT_EQ(d.fault, "");
  return d.cells;
}

// The example with `value` written over the cell, as one more line of its description.
std::vector<sheet::CellValue> ExampleWith(const ErrorCell& c, const std::string& value) {
  return Example(c.program, std::string(c.cell) + ": " + value + "\n");
}

// The edition's first page (its results screen's load, or its solve press) on the cells,
// stored and read by `app`.
std::unique_ptr<sheet::Workbook> Stored(sheet::WorkbookApp& app, const std::string& path,
                                        const std::vector<sheet::CellValue>& cells) {
  EXPECT_EQ(app.create(path, cells), "");
  sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kHidden);
  EXPECT_TRUE(opened.workbook) << opened.message;
  return std::move(opened.workbook);
}

core::ResultsOutput Results(sheet::WorkbookApp& app, const std::string& path, const ErrorCell& c,
                            const std::vector<sheet::CellValue>& cells) {
  const std::unique_ptr<sheet::Workbook> workbook = Stored(app, path, cells);
  if (!workbook) return {};
  const std::optional<spreadsheet::WorkbookResultsPage> page = sheet_test::PageOf(c.program);
  if (!page) return {};
  return page->compute(*workbook);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

struct Backend {
  const char* name;
  std::function<sheet::WorkbookApp&()> app;
  std::function<std::string(const std::string&)> path;  // a workbook file of this run's own
};

// Test names and failure messages show the names, not the bytes.
void PrintTo(const ErrorCell& c, std::ostream* os) { *os << c.name; }
void PrintTo(const Backend& b, std::ostream* os) { *os << b.name; }

using ErrorCellParam = std::tuple<Backend, ErrorCell>;

class ErrorCells : public testing::TestWithParam<ErrorCellParam> {};

TEST_P(ErrorCells, AreRefusedAsATextThatIsNoNumberNamingTheCell) {
  const auto& [backend, c] = GetParam();
  const std::vector<sheet::CellValue> cells = ExampleWith(c, c.error);
  ASSERT_FALSE(cells.empty());
  // Calc's own error codes have no Excel name: a description holds them as the text Calc reads.
  ASSERT_TRUE(cells.back().isError || std::string_view(c.error).starts_with("Err:")) << c.error;
  ASSERT_TRUE(sheet::IsErrorText(cells.back().text)) << c.error;
  sheet::MemoryWorkbookApp memory;
  const std::string refused =
      slot_test::DumpText(Results(memory, "TEXT.XLS", c, ExampleWith(c, kNotNumber)));
  ASSERT_NE(refused.find(kNotNumber), std::string::npos) << refused;

  const core::ResultsOutput out =
      Results(backend.app(), backend.path(std::string(c.name) + ".XLS"), c, cells);
  EXPECT_EQ(slot_test::DumpText(out), Replaced(refused, kNotNumber, c.error));
  int row = 0, column = 0;
  ASSERT_TRUE(sheet::ParseCellReference(c.cell, row, column));
  const std::string named = sheet::CellQuote(row, column, c.error);
  const std::string red = slot_test::RedMessage(out.screen);
  ASSERT_FALSE(red.empty()) << slot_test::DumpText(out);
  EXPECT_NE(red.find(named), std::string::npos) << red << " does not name " << named;
}

// A logical value (TRUE, FALSE) in the same data cells is no number either: it gives the very
// report the text "TRUE" or "FALSE" there gives (refused, the red line naming the cell and what
// it shows), never that of 1 or 0.
TEST_P(ErrorCells, LogicalValuesAreRefusedAsTheirTextIs) {
  const auto& [backend, c] = GetParam();
  for (const std::string logical : {"TRUE", "FALSE"}) {
    SCOPED_TRACE(logical);
    sheet::MemoryWorkbookApp memory;
    const std::string asText =
        slot_test::DumpText(Results(memory, "TEXT.XLS", c, ExampleWith(c, "\"" + logical + "\"")));
    const std::vector<sheet::CellValue> cells = ExampleWith(c, logical);
    ASSERT_FALSE(cells.empty());
    ASSERT_TRUE(cells.back().isLogical);
    const core::ResultsOutput out = Results(
        backend.app(), backend.path(std::string(c.name) + "_" + logical + ".XLS"), c, cells);
    EXPECT_EQ(slot_test::DumpText(out), asText);
    int row = 0, column = 0;
    ASSERT_TRUE(sheet::ParseCellReference(c.cell, row, column));
    // One red message (wrapped where it is long), ending in the cell and what it shows.
    const std::string red = slot_test::RedMessage(out.screen);
    EXPECT_NE(red.find(sheet::CellQuote(row, column, logical)), std::string::npos) << red;
  }
}

// A data cell of an example, one a typed count announces, left blank.
struct BlankCell {
  const char* name;
  const char* program;
  const char* cell;     // a cell the example fills
  const char* refusal;  // the red line; nullptr where an empty cell means 0
  // With no refusal: a text of the solved report (written cells: "B7   1.5").
  const char* solved = nullptr;
};

// clang-format off
const BlankCell kBlankCases[] = {
    // Every profit, amount, cost and node count is typed, as in the method programs' boxes
    // (INVESTALLOC, TRANSPORT0, ASSIGN, NETPLAN0): a blank is a miscounted table.
    {"Resalloc1ProfitOfNone",   "RESALLOC1",  "B4", "项目1投资0单位的利润未填写（单元格B4“”）"},
    {"Resalloc1LastProfit",     "RESALLOC1",  "F7", "项目4投资4单位的利润未填写（单元格F7“”）"},
    {"Transport1Supply",        "TRANSPORT1", "B3", "第2个供应点的供应量未填写（单元格B3“”）"},
    {"Transport1LastDemand",    "TRANSPORT1", "G3", "第4个需求点的需求量未填写（单元格G3“”）"},
    {"Transport1Cost",          "TRANSPORT1", "C5",
     "第2个供应点到第3个需求点的单位运费未填写（单元格C5“”）"},
    {"Assign1FirstCost",        "ASSIGN1",    "A3", "第1个人员做第1项任务的成本未填写（单元格A3“”）"},
    {"Assign1LastCost",         "ASSIGN1",    "D6", "第4个人员做第4项任务的成本未填写（单元格D6“”）"},
    {"Netplan1StartCount",      "NETPLAN1",   "B4", "链数未填写（单元格B4“”）"},
    // The end node's count is typed 0: a blank there is no count either.
    {"Netplan1EndCount",        "NETPLAN1",   "B9", "链数未填写（单元格B9“”）"},
    {"Netplan1Place",           "NETPLAN1",   "C6", "图位未填写（单元格C6“”）"},
    {"Tourplan1Distance",       "TOURPLAN1",  "B5", "距离未填写（单元格B5“”）"},
    {"Forecast1Observation",    "FORECAST1",  "B4", "观测数据未填写（单元格B4“”）"},
    {"Nlprog1Power",            "NLPROG1",    "F5", "目标函数中X3的幂指数未填写（单元格F5“”）"},
    {"Nlprog1Weight",           "NLPROG1",    "B9", "约束不等式中X2的系数未填写（单元格B9“”）"},
    // A linear programme's zero coefficients may be left blank, as in LINPROG0's and INTPROG0's
    // grids, and NLPROG1's right-hand side B as DYNPROG's: the example solves with 0 there.
    {"Linprog1Coefficient",     "LINPROG1",   "C4", nullptr, "目标函数值：-17"},
    {"Intprog1Objective",       "INTPROG1",   "C3", nullptr, "B16   14"},
    {"Intprog1Equation",        "INTPROG1",   "D4", nullptr, "B16   14"},
    {"Nlprog1Capacity",         "NLPROG1",    "D9", nullptr, "每阶段有 1 种状态。目标函数最大值： 0"},
};
// clang-format on

void PrintTo(const BlankCell& c, std::ostream* os) { *os << c.name; }

// The example's cells without the one at `cell`, which it must fill.
std::vector<sheet::CellValue> ExampleWithout(const BlankCell& c) {
  std::vector<sheet::CellValue> cells = Example(c.program, "");
  int row = 0, column = 0;
  EXPECT_TRUE(sheet::ParseCellReference(c.cell, row, column)) << c.cell;
  const auto filled = std::find_if(cells.begin(), cells.end(), [&](const sheet::CellValue& v) {
    return v.row == row && v.column == column;
  });
  EXPECT_NE(filled, cells.end()) << c.program << "'s example leaves " << c.cell << " empty";
  if (filled != cells.end()) cells.erase(filled);
  return cells;
}

using BlankCellParam = std::tuple<Backend, BlankCell>;

class BlankCells : public testing::TestWithParam<BlankCellParam> {};

// The results page names the blank cell in one red line and solves nothing; an edition that
// writes back writes nothing, and its start screen's check before the office comes forward
// gives the same words. Where an empty cell means 0, the example solves.
TEST_P(BlankCells, AreRefusedNamingTheCellUnlessTheyMeanZero) {
  const auto& [backend, c] = GetParam();
  const std::optional<spreadsheet::WorkbookResultsPage> page = sheet_test::PageOf(c.program);
  ASSERT_TRUE(page);
  const std::string path = backend.path(std::string(c.name) + "_blank.XLS");
  const std::unique_ptr<sheet::Workbook> workbook = Stored(backend.app(), path, ExampleWithout(c));
  ASSERT_TRUE(workbook);
  if (page->writeBack) {
    const std::string said = c.refusal ? c.refusal : "";
    EXPECT_EQ(page->refusal(*workbook), said);
    const WriteBackRun run = RunWriteBack(page->writeBack, *workbook);
    EXPECT_EQ(run.message, said);
    EXPECT_EQ(run.written.empty(), c.refusal != nullptr) << run.written.size() << " texts written";
  }
  const core::ResultsOutput out = page->compute(*workbook);
  const std::string dump = slot_test::DumpText(out);
  if (c.refusal) {
    EXPECT_EQ(slot_test::RedMessage(out.screen), c.refusal) << dump;
    EXPECT_FALSE(out.printer);
  } else {
    // Every refusal names its cell; a red line of the report itself (a check row) may stand.
    EXPECT_EQ(slot_test::RedMessage(out.screen).find("单元格"), std::string::npos) << dump;
    EXPECT_NE(dump.find(c.solved), std::string::npos) << dump;
  }
}

// A number typed in a Chinese input method's full-width mode, which the student reads as 12.
constexpr const char* kFullWidth = "１２";

// The data cells of kCases that hold a number: a relation is a code, and the office's own
// error code repeats a cell.
std::vector<ErrorCell> NumberCells() {
  std::vector<ErrorCell> cells;
  std::copy_if(std::begin(kCases), std::end(kCases), std::back_inserter(cells),
               [](const ErrorCell& c) {
                 return std::string_view(c.name) != "Linprog1Relation" &&
                        !std::string_view(c.error).starts_with("Err:");
               });
  return cells;
}

class FullWidthCells : public testing::TestWithParam<ErrorCell> {};

// The results page says the cause in its red line, ending in the cell and what it shows, and
// solves nothing; an edition that writes back refuses the same before it writes.
TEST_P(FullWidthCells, AreRefusedWithTheCauseNamingTheCell) {
  const ErrorCell& c = GetParam();
  const std::optional<spreadsheet::WorkbookResultsPage> page = sheet_test::PageOf(c.program);
  ASSERT_TRUE(page);
  sheet::MemoryWorkbookApp memory;
  const std::unique_ptr<sheet::Workbook> workbook =
      Stored(memory, "WIDE.XLS", ExampleWith(c, "\"" + std::string(kFullWidth) + "\""));
  ASSERT_TRUE(workbook);
  int row = 0, column = 0;
  ASSERT_TRUE(sheet::ParseCellReference(c.cell, row, column));
  const std::string note = sheet::CellNote(row, column, kFullWidth);
  const auto saysTheCause = [&](const std::string& red) {
    return red.find(core::kFullWidthSaid) != std::string::npos && red.ends_with(note);
  };
  if (page->writeBack) {
    const std::string refusal = page->refusal(*workbook);
    EXPECT_TRUE(saysTheCause(refusal)) << refusal;
    EXPECT_TRUE(RunWriteBack(page->writeBack, *workbook).written.empty());
  }
  const core::ResultsOutput out = page->compute(*workbook);
  const std::string red = slot_test::RedMessage(out.screen);
  EXPECT_TRUE(saysTheCause(red)) << slot_test::DumpText(out);
  EXPECT_FALSE(out.printer);
}

INSTANTIATE_TEST_SUITE_P(Memory, FullWidthCells, testing::ValuesIn(NumberCells()),
                         [](const testing::TestParamInfo<ErrorCell>& info) {
                           return std::string(info.param.name);
                         });

sheet::WorkbookApp& MemoryApp() {
  static sheet::MemoryWorkbookApp app;
  return app;
}

const Backend kMemory{"Memory", &MemoryApp, [](const std::string& name) { return name; }};

std::string ParamName(const testing::TestParamInfo<ErrorCellParam>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Memory, ErrorCells,
                         testing::Combine(testing::Values(kMemory), testing::ValuesIn(kCases)),
                         ParamName);

std::string BlankName(const testing::TestParamInfo<BlankCellParam>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Memory, BlankCells,
                         testing::Combine(testing::Values(kMemory), testing::ValuesIn(kBlankCases)),
                         BlankName);

#ifdef ORC_CALC_BACKEND
// One headless office for every case, on a profile of this run's own, ended with the run.
class CalcOffice : public testing::Environment {
 public:
  static fs::path Folder() {
    return fs::temp_directory_path() / ("orc_error_cells_" + std::to_string(getpid()));
  }
  static sheet::WorkbookApp& App() {
    if (!app_) {
      fs::create_directories(Folder());
      app_ = std::make_unique<sheet::CalcWorkbookApp>(
          sheet::CalcOptions{(Folder() / "profile").string(), true});
    }
    return *app_;
  }
  void TearDown() override {
    app_.reset();
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
  }

 private:
  static inline std::unique_ptr<sheet::CalcWorkbookApp> app_;
};
[[maybe_unused]] testing::Environment* const kCalcOffice =
    testing::AddGlobalTestEnvironment(new CalcOffice);

const Backend kCalc{"Calc", &CalcOffice::App,
                    [](const std::string& name) { return (CalcOffice::Folder() / name).string(); }};

INSTANTIATE_TEST_SUITE_P(Calc, ErrorCells,
                         testing::Combine(testing::Values(kCalc), testing::ValuesIn(kCases)),
                         ParamName);

INSTANTIATE_TEST_SUITE_P(Calc, BlankCells,
                         testing::Combine(testing::Values(kCalc), testing::ValuesIn(kBlankCases)),
                         BlankName);

// A formula whose value is logical, and that value.
struct LogicalFormula {
  const char* formula;
  const char* value;  // "TRUE" or "FALSE"
};

// clang-format off
const LogicalFormula kLogicalFormulas[] = {
    {"=1>0",         "TRUE"},
    {"=NOT(0)",      "TRUE"},
    {"=ISNUMBER(1)", "TRUE"},
    {"=2<1",         "FALSE"},
    {"=AND(1;0)",    "FALSE"},
};
// clang-format on

// A data cell holding a formula whose value is logical (a comparison, NOT, an IS function) is
// refused as TRUE or FALSE typed there is, naming the cell and what it shows: the spreadsheet
// keeps the value as 1 or 0, and it must not be read as that number. Against Calc only: the
// in-memory workbook computes no formula.
class LogicalFormulaCells : public testing::TestWithParam<ErrorCellParam> {};

TEST_P(LogicalFormulaCells, AreRefusedAsTheirValuesTextIs) {
  const auto& [backend, c] = GetParam();
  for (size_t k = 0; k < std::size(kLogicalFormulas); ++k) {
    const LogicalFormula& f = kLogicalFormulas[k];
    SCOPED_TRACE(f.formula);
    sheet::MemoryWorkbookApp memory;
    const std::string asText = slot_test::DumpText(
        Results(memory, "TEXT.XLS", c, ExampleWith(c, "\"" + std::string(f.value) + "\"")));
    std::vector<sheet::CellValue> cells = ExampleWith(c, f.value);
    ASSERT_FALSE(cells.empty());
    cells.back().formula = f.formula;
    const std::string name = std::string(c.name) + "_formula" + std::to_string(k) + ".XLS";
    const core::ResultsOutput out = Results(backend.app(), backend.path(name), c, cells);
    EXPECT_EQ(slot_test::DumpText(out), asText);
    int row = 0, column = 0;
    ASSERT_TRUE(sheet::ParseCellReference(c.cell, row, column));
    const std::string red = slot_test::RedMessage(out.screen);
    EXPECT_NE(red.find(sheet::CellQuote(row, column, f.value)), std::string::npos) << red;
  }
}

INSTANTIATE_TEST_SUITE_P(Calc, LogicalFormulaCells,
                         testing::Combine(testing::Values(kCalc), testing::ValuesIn(kCases)),
                         ParamName);
#endif

}  // namespace
}  // namespace spreadsheet
