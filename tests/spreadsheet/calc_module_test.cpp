// LibreOffice Calc's layer is a module loaded at the first use of the office, never before: a
// program that does not open a workbook through Calc has nothing of the office mapped, and
// this test executable, which links only the workbook layer's interface, has none either.
// Without the module (missing, damaged) every open and create says so, as when the office
// cannot be started, and nothing crashes. (A first open that loads the module is in
// calc_module.cpp, among the tests against the real office.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "sheet_cells.h"
#include "spreadsheet/workbook/calc_workbook_app.h"

namespace spreadsheet {
namespace {

namespace fs = std::filesystem;
using calctest::OfficeMappings;
using calctest::TestFolder;
using sheet::CalcWorkbookApp;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A folder of the test's own, where the module is looked for.
class ModuleFolder {
 public:
  explicit ModuleFolder(const std::string& name) : path_(TestFolder(name)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ModuleFolder() { fs::remove_all(path_); }
  std::string path() const { return path_.string(); }
  std::string profile() const { return (path_ / "profile").string(); }
  void putModule(const std::string& bytes) const {
    std::ofstream(path_ / sheet::kCalcModule, std::ios::binary) << bytes;
  }

 private:
  fs::path path_;
};

struct BrokenModule {
  const char* name;
  const char* contents;  // the module file's bytes; nullptr: no module file at all
  const char* problem;   // how the message starts after the office's
};

// clang-format off
const BrokenModule kBrokenModules[] = {
    {"Missing",     nullptr,                "找不到模块 orc_calc_module.so"},
    {"NotALibrary", "not a shared library", "无法加载模块 "},
    {"Empty",       "",                     "无法加载模块 "},
};
// clang-format on

class WithoutTheModule : public testing::TestWithParam<BrokenModule> {};

TEST_P(WithoutTheModule, EveryOpenAndCreateSaysSoAndNothingOfTheOfficeLoads) {
  const BrokenModule& broken = GetParam();
  const ModuleFolder folder("orc_calc_module_" + std::string(broken.name));
  if (broken.contents) folder.putModule(broken.contents);
  CalcWorkbookApp app({folder.profile(), true}, {folder.path()});
  const std::string expected = sheet::NoSpreadsheetMessage() + "：" + broken.problem;

  app.prepare();  // a start screen's early start: nothing to start, and no crash
  for (int attempt = 0; attempt < 2; ++attempt) {  // tried once; the second says the same
    const std::string path = (fs::path(folder.path()) / "ANY0.XLS").string();
    const sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kHidden);
    EXPECT_FALSE(opened.workbook);
    EXPECT_EQ(opened.message.rfind(expected, 0), 0u) << opened.message;
    EXPECT_NE(opened.message.find(sheet::kCalcModule), std::string::npos) << opened.message;
    EXPECT_EQ(app.create(path, {sheettest::Number(1, 1, 42)}), opened.message);
    EXPECT_FALSE(fs::exists(path));
  }
  EXPECT_EQ(app.problem().rfind(expected, 0), 0u) << app.problem();
  EXPECT_EQ(app.setting("/org.openoffice.Setup/L10N", "ooLocale"), "");
  EXPECT_EQ(app.processId(), 0);
  EXPECT_TRUE(app.unsavedWorkbooks().empty());
  EXPECT_EQ(app.saveOpenWorkbooks(), "");
  EXPECT_FALSE(app.moduleLoaded());
  EXPECT_TRUE(OfficeMappings().empty()) << Joined(OfficeMappings());
}

INSTANTIATE_TEST_SUITE_P(Broken, WithoutTheModule, testing::ValuesIn(kBrokenModules),
                         [](const auto& info) { return std::string(info.param.name); });

// The program ends with no office started: asking after unsaved workbooks, saving and
// closing them, the office's process and quitting it need no office, so they load nothing
// even where the module is there (the build's program folder).
TEST(CalcModule, WhatNeedsNoOfficeLoadsNothing) {
  if (!fs::exists(fs::path(ORC_PROGRAM_DIR) / sheet::kCalcModule)) {
    GTEST_SKIP() << "the LibreOffice SDK is not installed, so there is no Calc module";
  }
  const ModuleFolder folder("orc_calc_module_unused");
  {
    CalcWorkbookApp app({folder.profile(), true}, {ORC_PROGRAM_DIR});
    EXPECT_TRUE(app.unsavedWorkbooks().empty());
    EXPECT_EQ(app.saveOpenWorkbooks(), "");
    app.closeOpenWorkbooks();
    EXPECT_EQ(app.processId(), 0);
    app.quitOffice();
    EXPECT_FALSE(app.moduleLoaded());
    EXPECT_EQ(app.problem(), "");
  }
  EXPECT_TRUE(OfficeMappings().empty()) << Joined(OfficeMappings());
  EXPECT_FALSE(fs::exists(folder.profile()));  // no office was started on it
}

}  // namespace
}  // namespace spreadsheet
