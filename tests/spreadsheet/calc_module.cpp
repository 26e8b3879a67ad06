// The Calc module in the tests against the real office: it is looked for in the build's
// program folder (this executable is built in build/tests), and the first use of the office
// loads it, with the office's libraries, into a process that had neither linked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc_test_support.h"
#include "core/shared_module.h"
#include "sheet_cells.h"
#include "spreadsheet/workbook/calc_workbook_app.h"

namespace spreadsheet {
namespace {

namespace fs = std::filesystem;
using calctest::OfficeMappings;
using calctest::TestFolder;

// Before any test: the module stands in the build's program folder.
class ModuleInProgramFolder : public testing::Environment {
 public:
  void SetUp() override { core::SharedModule::AlsoSearch(ORC_PROGRAM_DIR); }
};
[[maybe_unused]] testing::Environment* const kModuleFolder =
    testing::AddGlobalTestEnvironment(new ModuleInProgramFolder);

bool Maps(const std::string& name) {
  for (const std::string& line : OfficeMappings()) {
    if (line.find(name) != std::string::npos) return true;
  }
  return false;
}

TEST(CalcModule, TheFirstUseLoadsItAndTheOfficeWorksThroughIt) {
  const fs::path folder = TestFolder("orc_calc_module_first_use");
  fs::remove_all(folder);
  fs::create_directories(folder);
  {
    sheet::CalcWorkbookApp app({(folder / "profile").string(), true});
    EXPECT_FALSE(app.moduleLoaded());
    EXPECT_EQ(app.processId(), 0);

    const std::string path = (folder / "FIRST0.XLS").string();
    ASSERT_EQ(app.create(path, {sheettest::Number(1, 1, 42)}), "");
    EXPECT_TRUE(app.moduleLoaded());
    EXPECT_EQ(app.problem(), "");
    EXPECT_NE(app.processId(), 0);
    EXPECT_TRUE(Maps(sheet::kCalcModule));
    EXPECT_TRUE(Maps("libuno_cppu"));

    sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kHidden);
    ASSERT_TRUE(opened.workbook) << opened.message;
    EXPECT_EQ(opened.workbook->number(1, 1), 42);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace spreadsheet
