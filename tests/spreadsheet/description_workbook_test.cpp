// Without a spreadsheet application the editions solve from sheet descriptions: a hidden read
// of STEM<n>.XLS takes STEM<n>.txt beside it or in the program folder; a visible open, a
// workbook without a description and create say that no spreadsheet application is there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "spreadsheet/workbook/description_workbook.h"

namespace sheet {
namespace {

namespace fs = std::filesystem;

TEST(DescriptionWorkbookApp, AHiddenReadTakesTheWorkbooksDescription) {
  const fs::path root =
      fs::temp_directory_path() / ("orc_description_workbook_" + std::to_string(getpid()));
  const fs::path program = root / "bin";
  const fs::path user = root / "mine";
  fs::create_directories(program);
  fs::create_directories(user);
  std::ofstream(program / "RESALLOC0.txt") << "A2: 4 | shipped\n";
  std::ofstream(user / "RESALLOC1.txt") << "A2: 7\n";
  DescriptionWorkbookApp app(program.string());

  struct Case {
    fs::path workbook;
    Visibility visibility;
    const char* a2;  // nullptr: no workbook, the no-application message
  };
  const Case cases[] = {
      {program / "RESALLOC0.XLS", Visibility::kHidden, "4"},
      // The user's folder has no RESALLOC0.txt: the program folder's is read.
      {user / "RESALLOC0.XLS", Visibility::kHidden, "4"},
      {user / "RESALLOC1.XLS", Visibility::kHidden, "7"},
      {user / "RESALLOC1.xls", Visibility::kHidden, "7"},
      {program / "RESALLOC1.XLS", Visibility::kHidden, nullptr},
      {program / "RESALLOC2.XLS", Visibility::kHidden, nullptr},
      {program / "RESALLOC0.XLS", Visibility::kVisible, nullptr},
  };
  for (const Case& c : cases) {
    OpenedWorkbook opened = app.open(c.workbook.string(), c.visibility);
    if (c.a2) {
      ASSERT_TRUE(opened.workbook) << c.workbook << ": " << opened.message;
      EXPECT_EQ(opened.workbook->text(2, 1), c.a2) << c.workbook;
    } else {
      EXPECT_FALSE(opened.workbook) << c.workbook;
      EXPECT_EQ(opened.message, NoSpreadsheetMessage()) << c.workbook;
    }
  }
  EXPECT_EQ(app.create((program / "NEW0.XLS").string(), {}), NoSpreadsheetMessage());
  EXPECT_FALSE(fs::exists(program / "NEW0.XLS"));
  fs::remove_all(root);
}

}  // namespace
}  // namespace sheet
