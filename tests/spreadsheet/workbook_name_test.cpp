// Naming a workbook: the number rule (one or two letters or digits, never a path), the file
// found with its extension in any case, and the user's own folder beside a read-only program
// folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "spreadsheet/workbook/sheet_description.h"
#include "spreadsheet/workbook/workbook.h"
#include "spreadsheet/workbook/workbook_name.h"
#include "support/read_only_support.h"

namespace sheet {
namespace {

TEST(WorkbookNumber, OneOrTwoLettersOrDigitsOnly) {
  struct Case {
    const char* number;
    bool good;
  };
  // clang-format off
  const Case cases[] = {
      {"0", true}, {"12", true}, {"a", true}, {"Z9", true},
      {"", false}, {" 1", false}, {"123", false}, {"..", false}, {"/", false},
      {"a/", false}, {"\\1", false}, {"1.", false}, {"\xE4\xB8\x80", false},
  };
  // clang-format on
  for (const Case& c : cases) {
    const auto fault = WorkbookNumberFault(c.number);
    EXPECT_EQ(!fault.has_value(), c.good) << '"' << c.number << '"';
    if (fault) {
      EXPECT_NE(fault->find("EXCEL工作表编号"), std::string::npos);
    }
  }
}

// A number typed in full-width characters looks like one or two digits: its refusal says why.
TEST(WorkbookNumber, FullWidthIsRefusedWithItsCause) {
  for (const std::string number : {"１２", "７", "1。"}) {
    EXPECT_EQ(WorkbookNumberFault(number).value_or(""),
              "EXCEL工作表编号含有全角字符，请用半角数字输入（现为\"" + number + "\"）");
  }
}

TEST(WorkbookFile, ExcelExtensionInAnyCase) {
  for (const char* path : {"a/B.xls", "B.XLS", "/d/B.Xls", ".x/B.xlS"}) {
    EXPECT_TRUE(HasExcelExtension(path)) << path;
  }
  for (const char* path : {"B.xlsx", "B.txt", "B", "xls", "B.xls/C", "B.xl"}) {
    EXPECT_FALSE(HasExcelExtension(path)) << path;
  }
}

TEST(WorkbookFile, IsFoundWithItsExtensionInAnyCase) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "orc_workbook_name_test";
  fs::remove_all(folder);
  fs::create_directories(folder);
  EXPECT_EQ(WorkbookFileName("RESALLOC", "0"), "RESALLOC0.XLS");
  // Nothing there: the canonical name, which the layer reports as missing.
  EXPECT_EQ(FindWorkbook(folder.string(), "RESALLOC", "1"), (folder / "RESALLOC1.XLS").string());
  std::ofstream(folder / "RESALLOC1.xls") << "x";
  EXPECT_EQ(FindWorkbook(folder.string(), "RESALLOC", "1"), (folder / "RESALLOC1.xls").string());
  std::ofstream(folder / "RESALLOC2.Xls") << "x";
  EXPECT_EQ(FindWorkbook(folder.string(), "RESALLOC", "2"), (folder / "RESALLOC2.Xls").string());
  // The stem and number must match exactly; another extension is not a workbook.
  std::ofstream(folder / "RESALLOC3.xlsx") << "x";
  EXPECT_EQ(FindWorkbook(folder.string(), "RESALLOC", "3"), (folder / "RESALLOC3.XLS").string());
  EXPECT_EQ(FindWorkbook(folder.string(), "RESALLOC", "11"), (folder / "RESALLOC11.XLS").string());
  // A missing folder is not a crash.
  EXPECT_EQ(FindWorkbook((folder / "none").string(), "RESALLOC", "1"),
            (folder / "none" / "RESALLOC1.XLS").string());
}

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A program folder holding the shipped example RESALLOC0.XLS, and a user folder not yet made.
class WorkbookFoldersTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(root_);
    fs::create_directories(program_);
    std::ofstream(program_ / "RESALLOC0.XLS") << "shipped";
    std::ofstream(program_ / "RESALLOC5.XLS") << "shipped 5";
  }
  void TearDown() override {
    fs::permissions(program_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }
  const fs::path root_ = fs::temp_directory_path() / "orc_workbook_folders_test";
  const fs::path program_ = root_ / "bin";
  const fs::path user_ = root_ / "home" / "RESALLOC1";
};

TEST_F(WorkbookFoldersTest, AWritableProgramFolderHoldsTheUsersWorkbooksToo) {
  const WorkbookFolders folders = ChooseWorkbookFolders(program_.string(), user_.string());
  EXPECT_EQ(folders.user, program_.string());
  const EditableWorkbook editable = WorkbookForEditing(folders, "RESALLOC", "0");
  EXPECT_EQ(editable.path, (program_ / "RESALLOC0.XLS").string());
  EXPECT_EQ(editable.fault, "");
  EXPECT_FALSE(fs::exists(user_));  // nothing copied
  EXPECT_EQ(FindWorkbook(folders, "RESALLOC", "1"), (program_ / "RESALLOC1.XLS").string());
}

TEST_F(WorkbookFoldersTest, AReadOnlyProgramFolderGetsTheUsersOwnFolder) {
  readonly_test::ReadOnly readOnly(program_.string());
  readonly_test::PermissionsBind bind;
  ASSERT_TRUE(readonly_test::CreatingRefused((program_ / "probe").string()));
  const WorkbookFolders folders = ChooseWorkbookFolders(program_.string(), user_.string());
  EXPECT_EQ(folders.program, program_.string());
  ASSERT_EQ(folders.user, user_.string());

  // Solving the example reads it where it ships; a number the user has not saved is
  // reported missing in the user's folder, where a save would have put it.
  EXPECT_EQ(FindWorkbook(folders, "RESALLOC", "0"), (program_ / "RESALLOC0.XLS").string());
  EXPECT_EQ(FindWorkbook(folders, "RESALLOC", "1"), (user_ / "RESALLOC1.XLS").string());

  // The input button opens a copy in the user's folder, which the user can save.
  const EditableWorkbook editable = WorkbookForEditing(folders, "RESALLOC", "0");
  EXPECT_EQ(editable.fault, "");
  ASSERT_EQ(editable.path, (user_ / "RESALLOC0.XLS").string());
  EXPECT_EQ(Bytes(editable.path), "shipped");
  EXPECT_FALSE(readonly_test::WritingRefused(editable.path));
  // ...and from then on it is the user's: found first, never copied over again.
  std::ofstream(editable.path) << "filled in";
  EXPECT_EQ(FindWorkbook(folders, "RESALLOC", "0"), editable.path);
  EXPECT_EQ(WorkbookForEditing(folders, "RESALLOC", "0").path, editable.path);
  EXPECT_EQ(Bytes(editable.path), "filled in");

  // A workbook saved under a new number (by Calc, in lower case) is found there.
  std::ofstream(user_ / "RESALLOC7.xls") << "mine";
  EXPECT_EQ(FindWorkbook(folders, "RESALLOC", "7"), (user_ / "RESALLOC7.xls").string());
  EXPECT_EQ(WorkbookForEditing(folders, "RESALLOC", "7").path, (user_ / "RESALLOC7.xls").string());
  // A number in neither folder is opened (and reported missing) in the user's folder.
  EXPECT_EQ(WorkbookForEditing(folders, "RESALLOC", "8").path, (user_ / "RESALLOC8.XLS").string());
  EXPECT_EQ(Bytes(program_ / "RESALLOC0.XLS"), "shipped");
}

TEST_F(WorkbookFoldersTest, AUserFolderThatCannotBeMadeIsAMessage) {
  readonly_test::ReadOnly readOnly(program_.string());
  readonly_test::PermissionsBind bind;
  ASSERT_TRUE(readonly_test::CreatingRefused((program_ / "probe").string()));
  // The user's folder would have to be made inside the read-only folder.
  const WorkbookFolders folders =
      ChooseWorkbookFolders(program_.string(), (program_ / "mine").string());
  const EditableWorkbook editable = WorkbookForEditing(folders, "RESALLOC", "5");
  EXPECT_NE(editable.fault.find("RESALLOC5.XLS"), std::string::npos) << editable.fault;
  EXPECT_EQ(editable.path, (program_ / "RESALLOC5.XLS").string());
}

TEST(SheetDescriptionFile, FillsCellsRightwardsFromEachReference) {
  const SheetDescription d = ParseSheetDescription(
      "# example\nA2: 4 | 4 | | \"投资 1\"\n\nB4: 0|5|12\nAA10: x y\nD2 \"no colon\"\n");
  ASSERT_EQ(d.cells.size(), 7u);
  EXPECT_EQ(d.cells[0].row, 2);
  EXPECT_TRUE(d.cells[0].isNumber);
  EXPECT_EQ(d.cells[2].column, 4);  // C2 was left empty
  EXPECT_EQ(d.cells[2].text, "投资 1");
  EXPECT_EQ(d.cells[5].column, 4);  // B4, C4, D4
  EXPECT_EQ(d.cells[5].number, 12);
  EXPECT_EQ(d.cells[6].column, 27);
  EXPECT_EQ(d.cells[6].text, "x y");
  EXPECT_NE(d.fault.find("第6行"), std::string::npos);
}

// An error value written as a spreadsheet shows it is an error cell; in quotes, or any other
// text that only looks like one, it stays a text.
TEST(SheetDescriptionFile, ErrorValuesAreWrittenAsASpreadsheetShowsThem) {
  // clang-format off
  const struct { const char* value; bool isError; const char* text; } kCases[] = {
      {"#DIV/0!",    true,  "#DIV/0!"},
      {"  #N/A  ",   true,  "#N/A"},
      {"\"#N/A\"",   false, "#N/A"},
      {"#DIV/0!x",   false, "#DIV/0!x"},
      {"#div/0!",    false, "#div/0!"},
      {"Err:502",    false, "Err:502"},
      {"#",          false, "#"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    const SheetDescription d = ParseSheetDescription(std::string("B3: 1 | ") + c.value + " | 2\n");
    EXPECT_EQ(d.fault, "") << c.value;
    ASSERT_EQ(d.cells.size(), 3u) << c.value;
    EXPECT_EQ(d.cells[1].column, 3) << c.value;
    EXPECT_EQ(d.cells[1].isError, c.isError) << c.value;
    EXPECT_FALSE(d.cells[1].isNumber) << c.value;
    EXPECT_EQ(d.cells[1].text, c.text) << c.value;
    EXPECT_FALSE(d.cells[0].isError || d.cells[2].isError) << c.value;
  }
  for (const std::string_view error : kErrorTexts) {
    const SheetDescription d = ParseSheetDescription("A1: " + std::string(error) + "\n");
    ASSERT_EQ(d.cells.size(), 1u) << error;
    EXPECT_TRUE(d.cells[0].isError) << error;
    EXPECT_EQ(d.cells[0].text, error);
  }
}

TEST(IsErrorText, ErrorValuesAndCalcsOwnCodesOnly) {
  for (const std::string_view error : kErrorTexts) EXPECT_TRUE(IsErrorText(error)) << error;
  for (const char* code : {"Err:502", "Err:5"}) EXPECT_TRUE(IsErrorText(code)) << code;
  for (const char* text : {"", "0", "12abc", "#", "#DIV/0", " #N/A", "#N/A ", "#n/a",
                           "Err:", "Err:50x", "err:502", "Err: 502"}) {
    EXPECT_FALSE(IsErrorText(text)) << text;
  }
}

TEST(SheetDescriptionFile, CellReferences) {
  int r = 0;
  int c = 0;
  EXPECT_TRUE(ParseCellReference("B4", r, c));
  EXPECT_EQ(r, 4);
  EXPECT_EQ(c, 2);
  EXPECT_FALSE(ParseCellReference("b4", r, c));
  EXPECT_FALSE(ParseCellReference("B0", r, c));
  EXPECT_FALSE(ParseCellReference("4B", r, c));
  EXPECT_FALSE(ParseCellReference("ZZZZ1", r, c));
  EXPECT_FALSE(ParseCellReference("A99999999999", r, c));
}

// A declared limit refused in a workbook names the cell by its address beside what it holds.
TEST(CellFaultMessage, NamesTheCellByItsAddressAndKeepsTheTextAsRead) {
  const std::vector<core::BoxLimit> limits = {
      {.box = 1, .name = "变量个数", .holds = core::BoxHolds::kWhole, .lo = 1, .hi = 10}};
  const std::optional<core::BoxFault> fault = core::CheckBoxes(limits, {"", "12abc"});
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(CellFaultMessage(*fault, 2, 27), "变量个数必须是 1 到 10 的整数（单元格AA2“12abc”）");
}

// Cells numbered row after row: a box leads back to its cell, from the first row read.
TEST(CellFaultMessage, CellsNumberedRowAfterRowLeadBackToTheirCell) {
  constexpr CellNumbering kFromRowTwo{30, 2};
  EXPECT_EQ(kFromRowTwo.box(2, 1), 1);
  EXPECT_EQ(kFromRowTwo.box(4, 30), 90);
  for (const int box : {1, 30, 31, 90}) {
    EXPECT_EQ(kFromRowTwo.box(kFromRowTwo.row(box), kFromRowTwo.column(box)), box);
  }
  const core::BoxFault fault{
      .box = 31, .where = "运费", .typed = "x", .what = "必须是 -1E15 到 1E15 之间的数"};
  EXPECT_EQ(CellFaultMessage(fault, kFromRowTwo),
            "运费必须是 -1E15 到 1E15 之间的数（单元格A3“x”）");
}

}  // namespace
}  // namespace sheet
