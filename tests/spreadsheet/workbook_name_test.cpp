// Naming a workbook: the number rule (one or two letters or digits, never a path) and the
// file found with its extension in any case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "spreadsheet/workbook/sheet_description.h"
#include "spreadsheet/workbook/workbook_name.h"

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

}  // namespace
}  // namespace sheet
