// The workbook layer's contract as one table of cases, run against every implementation of
// the interface (a backend is one test parameter), so the in-memory workbook used by the
// unit tests cannot drift from a real spreadsheet application.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sheet_cells.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "spreadsheet/workbook/workbook.h"
#include "support/bad_files.h"
#ifdef ORC_CALC_BACKEND
#include "spreadsheet/workbook/calc_workbook_app.h"
#endif

namespace sheet {
namespace {

struct Backend {
  std::string name;
  std::function<std::unique_ptr<WorkbookApp>()> make;
  // One application for the whole run, made at its first case: an office (with no display,
  // every open a hidden read of a copy, so the cases never meet in it) takes seconds to start,
  // many more on a busy machine. The in-memory workbook keeps what was shown: one per case.
  bool onePerRun = false;
};

using sheettest::Error;
using sheettest::Logical;
using sheettest::Number;
using sheettest::Text;

// One stored cell and how it reads back.
struct CellCase {
  CellValue stored;
  std::string text;
  double number;
};

// clang-format off
const std::vector<CellCase> kCellCases = {
    {Number(2, 1, 4),                "4",                4},
    {Number(2, 2, 0.5),              "0.5",              0.5},
    {Number(2, 3, -12.25),           "-12.25",           -12.25},
    {Number(2, 4, 123456789012345),  "123456789012345",  123456789012345},
    {Number(2, 5, 0.1),              "0.1",              0.1},
    {Text(3, 1, "资源分配"),          "资源分配",          0},
    {Text(3, 2, "12abc"),            "12abc",            12},
    {Text(3, 3, " 7"),               " 7",               7},
    {Text(3, 4, "1"),                "1",                1},
    // An error value reads as its text, never as an empty cell; as a number it reads 0.
    {Error(4, 1, "#DIV/0!"),         "#DIV/0!",          0},
    {Error(4, 2, "#VALUE!"),         "#VALUE!",          0},
    {Error(4, 3, "#REF!"),           "#REF!",            0},
    {Error(4, 4, "#NUM!"),           "#NUM!",            0},
    {Error(4, 5, "#N/A"),            "#N/A",             0},
    // A logical value reads as its text, never as 1 or 0: no number check takes it.
    {Logical(5, 1, true),            "TRUE",             0},
    {Logical(5, 2, false),           "FALSE",            0},
    {Number(5, 3, 1),                "1",                1},
};
// clang-format on

// Of this run's own: runs side by side on one machine never touch each other's files.
std::filesystem::path ScratchFolder(const std::string& backend) {
  return std::filesystem::temp_directory_path() /
         ("orc_workbook_cases_" + backend + "_" + std::to_string(getpid()));
}

std::string Scratch(const std::string& backend, const std::string& name) {
  std::filesystem::create_directories(ScratchFolder(backend));
  return (ScratchFolder(backend) / name).string();
}

// The applications kept for the whole run (Backend::onePerRun), by backend.
std::map<std::string, std::unique_ptr<WorkbookApp>>& KeptApps() {
  static std::map<std::string, std::unique_ptr<WorkbookApp>> apps;
  return apps;
}

// The run's applications end, and its scratch folders go with it.
class ScratchCleanup : public ::testing::Environment {
 public:
  void TearDown() override {
    KeptApps().clear();
    std::error_code ignored;
    for (const char* backend : {"memory", "calc"})
      std::filesystem::remove_all(ScratchFolder(backend), ignored);
  }
};
[[maybe_unused]] ::testing::Environment* const kScratchCleanup =
    ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

class WorkbookCases : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam().onePerRun) {
      std::unique_ptr<WorkbookApp>& kept = KeptApps()[GetParam().name];
      if (!kept) kept = GetParam().make();
      app_ = kept.get();
    } else {
      owned_ = GetParam().make();
      app_ = owned_.get();
    }
    path_ = Scratch(GetParam().name, "CASES0.XLS");
    std::vector<CellValue> cells;
    for (const CellCase& c : kCellCases) cells.push_back(c.stored);
    ASSERT_EQ(app_->create(path_, cells), "");
  }
  std::unique_ptr<WorkbookApp> owned_;
  WorkbookApp* app_ = nullptr;
  std::string path_;
};

TEST_P(WorkbookCases, EveryCellReadsAsItsTextAndNumber) {
  for (Visibility v : {Visibility::kHidden, Visibility::kVisible}) {
    OpenedWorkbook opened = app_->open(path_, v);
    ASSERT_TRUE(opened.workbook) << opened.message;
    for (const CellCase& c : kCellCases) {
      EXPECT_EQ(opened.workbook->text(c.stored.row, c.stored.column), c.text) << c.text;
      EXPECT_DOUBLE_EQ(opened.workbook->number(c.stored.row, c.stored.column), c.number) << c.text;
    }
    EXPECT_EQ(opened.workbook->text(1, 1), "");
    EXPECT_EQ(opened.workbook->number(40, 9), 0);
  }
}

TEST_P(WorkbookCases, ABlockReadsTheSameAsSingleCells) {
  OpenedWorkbook opened = app_->open(path_, Visibility::kHidden);
  ASSERT_TRUE(opened.workbook) << opened.message;
  const CellBlock block = opened.workbook->read(1, 1, 4, 8);
  ASSERT_EQ(block.rows(), 4);
  ASSERT_EQ(block.columns(), 8);
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 8; ++c) {
      EXPECT_EQ(block.text(r, c), opened.workbook->text(r, c)) << r << "," << c;
    }
  }
  EXPECT_EQ(block.text(2, 2), "0.5");
  EXPECT_EQ(block.text(4, 1), "#DIV/0!");
  EXPECT_EQ(block.text(5, 1), "");  // outside the block
  // A block that starts inside a run of error values keeps each in its own place.
  const CellBlock errors = opened.workbook->read(4, 3, 1, 3);
  EXPECT_EQ(errors.text(4, 3), "#REF!");
  EXPECT_EQ(errors.text(4, 5), "#N/A");
  EXPECT_EQ(errors.text(4, 6), "");
  EXPECT_EQ(errors.text(4, 2), "");  // outside the block
  EXPECT_EQ(opened.workbook->read(1, 1, 0, 5).rows(), 0);
  // A block that starts beside a logical value keeps it, and the number after it, in place.
  const CellBlock logical = opened.workbook->read(4, 2, 2, 2);
  EXPECT_EQ(logical.text(5, 2), "FALSE");
  EXPECT_EQ(logical.text(5, 3), "1");
  EXPECT_EQ(logical.text(4, 2), "#VALUE!");
}

TEST_P(WorkbookCases, WrittenTextsAreReadBackButNeverSaved) {
  {
    OpenedWorkbook opened = app_->open(path_, Visibility::kVisible);
    ASSERT_TRUE(opened.workbook) << opened.message;
    opened.workbook->write(2, 1, "结果");
    opened.workbook->write(10, 3, "42");
    EXPECT_EQ(opened.workbook->text(2, 1), "结果");
    EXPECT_EQ(opened.workbook->number(10, 3), 42);
    opened.workbook->close();
    EXPECT_EQ(opened.workbook->text(2, 1), "");  // closed: nothing to read
  }
  OpenedWorkbook again = app_->open(path_, Visibility::kHidden);
  ASSERT_TRUE(again.workbook) << again.message;
  EXPECT_EQ(again.workbook->text(2, 1), "4");
  EXPECT_EQ(again.workbook->text(10, 3), "");
}

TEST_P(WorkbookCases, ASavedWorkbookReopensWithItsWrittenTexts) {
  const std::string path = Scratch(GetParam().name, "SAVED0.XLS");
  ASSERT_EQ(app_->create(path, {kCellCases[0].stored}), "");
  for (Visibility v : {Visibility::kHidden, Visibility::kVisible}) {
    OpenedWorkbook opened = app_->open(path, v);
    ASSERT_TRUE(opened.workbook) << opened.message;
    const std::string text = v == Visibility::kHidden ? "最优解:" : " 565";
    opened.workbook->write(8, 1, text);
    EXPECT_EQ(opened.workbook->save(), "");
    opened.workbook->close();
    EXPECT_NE(opened.workbook->save(), "");  // closed: nothing to store
    OpenedWorkbook again = app_->open(path, Visibility::kHidden);
    ASSERT_TRUE(again.workbook) << again.message;
    EXPECT_EQ(again.workbook->text(8, 1), text);
    EXPECT_EQ(again.workbook->text(kCellCases[0].stored.row, kCellCases[0].stored.column),
              kCellCases[0].text);  // the data stays
  }
}

TEST_P(WorkbookCases, AMissingWorkbookIsAMessage) {
  const std::string missing = Scratch(GetParam().name, "NOSUCH7.XLS");
  std::filesystem::remove(missing);
  OpenedWorkbook opened = app_->open(missing, Visibility::kHidden);
  EXPECT_FALSE(opened.workbook);
  EXPECT_EQ(opened.message, MissingWorkbookMessage(missing));
}

TEST_P(WorkbookCases, AFileThatIsNoWorkbookIsAMessage) {
  const std::string bad = Scratch(GetParam().name, "BAD1.XLS");
  {
    std::FILE* f = std::fopen(bad.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs("\x01\x02 not a workbook : at all\n", f);
    std::fclose(f);
  }
  OpenedWorkbook opened = app_->open(bad, Visibility::kHidden);
  EXPECT_FALSE(opened.workbook);
  EXPECT_EQ(opened.message, UnreadableWorkbookMessage(bad));
}

// A named pipe or a folder under a workbook's name is no workbook, and is said to be none
// (as a slot file is), never taken for a missing file; nothing waits on the pipe.
TEST_P(WorkbookCases, APipeOrAFolderIsNoRegularFile) {
  const std::string pipe = Scratch(GetParam().name, "PIPE3.XLS");
  const std::string folder = Scratch(GetParam().name, "FOLDER4.XLS");
  std::filesystem::remove_all(pipe);
  std::filesystem::remove_all(folder);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directory(folder);
  for (const std::string& path : {pipe, folder}) {
    for (Visibility v : {Visibility::kHidden, Visibility::kVisible}) {
      OpenedWorkbook opened = app_->open(path, v);
      EXPECT_FALSE(opened.workbook) << path;
      EXPECT_EQ(opened.message, "EXCEL工作表文件无法打开：" + path + "（这不是一个普通文件）");
    }
  }
  std::filesystem::remove_all(pipe);
  std::filesystem::remove_all(folder);
}

// Nor is a link to a device, nor a file far larger than any workbook: each is refused with its
// reason before anything reads it, and left as it was.
TEST_P(WorkbookCases, NoBadFileIsRead) {
  for (const support::BadFile& bad : support::kBadFiles) {
    SCOPED_TRACE(bad.name);
    const std::string path = Scratch(GetParam().name, std::string(bad.name) + "5.XLS");
    ASSERT_TRUE(support::MakeBadFile(path, bad.kind));
    const std::string why = bad.kind == support::BadFileKind::kHuge ? "（文件过大，超过 16 MB）"
                                                                    : "（这不是一个普通文件）";
    for (Visibility v : {Visibility::kHidden, Visibility::kVisible}) {
      OpenedWorkbook opened;
      support::ReturnsInTime([&] { opened = app_->open(path, v); }, "opening the workbook");
      EXPECT_FALSE(opened.workbook);
      EXPECT_EQ(opened.message, UnreadableWorkbookMessage(path) + why);
    }
    EXPECT_TRUE(support::IsBadFile(path, bad.kind));
  }
}

const Backend kMemory{"memory", [] { return std::make_unique<MemoryWorkbookApp>(); }};

INSTANTIATE_TEST_SUITE_P(Memory, WorkbookCases, ::testing::Values(kMemory),
                         [](const auto& info) { return info.param.name; });

#ifdef ORC_CALC_BACKEND
// LibreOffice Calc on a profile of the tests' own, without a display.
const Backend kCalc{
    "calc",
    [] {
      return std::make_unique<CalcWorkbookApp>(CalcOptions{
          (std::filesystem::temp_directory_path() / "orc_calc_profile").string(), true});
    },
    true};
INSTANTIATE_TEST_SUITE_P(Calc, WorkbookCases, ::testing::Values(kCalc),
                         [](const auto& info) { return info.param.name; });

// Calc holds an error value only as a formula's result, and no formula that an Excel 97
// workbook keeps gives #NULL! or #NAME?: such a workbook is refused, naming the cell.
TEST(CalcWorkbookApp, AnErrorValueNoKeptFormulaGivesIsAMessage) {
  CalcWorkbookApp app(CalcOptions{ScratchFolder("calc").string() + "/profile", true});
  for (const char* error : {"#NULL!", "#NAME?"}) {
    const std::string path = Scratch("calc", "NOFORMULA.XLS");
    const std::string message = app.create(path, {Number(1, 1, 1), Error(2, 3, error)});
    EXPECT_NE(message.find(UnsavedWorkbookMessage(path, "").substr(0, 20)), std::string::npos)
        << message;
    EXPECT_NE(message.find(std::string("C2的错误值") + error), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(path)) << error;
  }
}
#endif

// Behaviour only the in-memory application can be made to show.
TEST(MemoryWorkbookApp, NoApplicationIsAMessageForOpenAndCreate) {
  MemoryWorkbookApp app;
  app.setAvailable(false);
  OpenedWorkbook opened = app.open("/nowhere/RESALLOC0.XLS", Visibility::kVisible);
  EXPECT_FALSE(opened.workbook);
  EXPECT_EQ(opened.message, NoSpreadsheetMessage());
  EXPECT_EQ(app.create("/nowhere/X.XLS", {}), NoSpreadsheetMessage());
}

TEST(MemoryWorkbookApp, RecordsHowEachWorkbookWasOpened) {
  MemoryWorkbookApp app;
  ASSERT_EQ(app.create("A.XLS", {Number(1, 1, 1)}), "");
  app.open("A.XLS", Visibility::kVisible);
  app.open("A.XLS", Visibility::kHidden);
  ASSERT_EQ(app.opened().size(), 2u);
  EXPECT_EQ(app.opened()[0].visibility, Visibility::kVisible);
  EXPECT_EQ(app.opened()[1].visibility, Visibility::kHidden);
}

TEST(MemoryWorkbookApp, AVisibleWorkbookLeftOpenKeepsItsWrittenTextsUnsaved) {
  MemoryWorkbookApp app;
  ASSERT_EQ(app.create("A.XLS", {Number(2, 1, 3)}), "");
  app.open("A.XLS", Visibility::kVisible).workbook->write(8, 1, "最优解:");
  EXPECT_EQ(app.shownText("A.XLS", 8, 1), "最优解:");
  EXPECT_EQ(app.shownText("A.XLS", 2, 1), "3");
  // Opened visible again, the application shows the same unsaved worksheet...
  {
    OpenedWorkbook again = app.open("A.XLS", Visibility::kVisible);
    EXPECT_EQ(again.workbook->text(8, 1), "最优解:");
  }
  // ...while the stored file stays as it was, and a close ends what is shown.
  EXPECT_EQ(app.open("A.XLS", Visibility::kHidden).workbook->text(8, 1), "");
  app.open("A.XLS", Visibility::kVisible).workbook->close();
  EXPECT_EQ(app.shownText("A.XLS", 8, 1), "");
  // A hidden workbook dropped is closed: nothing is left shown.
  app.open("A.XLS", Visibility::kHidden).workbook->write(9, 1, "x");
  EXPECT_EQ(app.shownText("A.XLS", 9, 1), "");
}

TEST(CellValueText, NumbersTakeTheirShortestDecimalText) {
  EXPECT_EQ(CellValueText(Number(1, 1, 1e20)), "1E+20");
  EXPECT_EQ(CellValueText(Number(1, 1, -0.0)), "0");
  EXPECT_EQ(CellValueText(Number(1, 1, 1.0 / 3)), "0.333333333333333");
  EXPECT_EQ(CellValueText(Number(1, 1, 2.5e-7)), "2.5E-7");
}

}  // namespace
}  // namespace sheet
