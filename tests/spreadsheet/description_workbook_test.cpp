// Without a spreadsheet application the editions solve from sheet descriptions: a hidden read
// of STEM<n>.XLS takes STEM<n>.txt beside it or in the program folder; a visible open, a
// workbook without a description and create say that no spreadsheet application is there. A
// description that is no file of the kind (a folder, a pipe, a link to a device, a file of
// 100 MB) is read by nothing: it is said, at once, and left as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "spreadsheet/workbook/description_workbook.h"
#include "spreadsheet/workbook/sheet_description.h"
#include "support/bad_files.h"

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

class BadDescription : public testing::TestWithParam<support::BadFile> {};

TEST_P(BadDescription, IsSaidAndLeftAsItWas) {
  const fs::path program =
      fs::temp_directory_path() / ("orc_bad_description_" + std::to_string(getpid()));
  fs::create_directories(program);
  const fs::path description = program / "RESALLOC1.txt";
  ASSERT_TRUE(support::MakeBadFile(description, GetParam().kind));
  DescriptionWorkbookApp app(program.string());
  support::ReturnsInTime(
      [&] {
        EXPECT_FALSE(ReadSheetDescription(description.string()));
        OpenedWorkbook opened = app.open((program / "RESALLOC1.XLS").string(), Visibility::kHidden);
        EXPECT_FALSE(opened.workbook);
        // A regular file too large to be a description is named; anything else is none at all.
        EXPECT_EQ(opened.message,
                  GetParam().kind == support::BadFileKind::kHuge
                      ? UnreadableWorkbookMessage(description.string()) + "（文件过大，超过 16 MB）"
                      : NoSpreadsheetMessage());
      },
      "reading the description");
  EXPECT_TRUE(support::IsBadFile(description, GetParam().kind));
  fs::remove_all(program);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, BadDescription, testing::ValuesIn(support::kBadFiles),
                         support::BadFileName());

}  // namespace
}  // namespace sheet
