// The Calc module in the tests against the real office: it is looked for in the build's
// program folder (this executable is built in build/tests), and the first use of the office
// loads it, with the office's libraries, into a process that had neither linked. From then on a
// write to an office that has just ended (a call, the release of a reference the program still
// holds) fails as a lost connection, where the kernel's SIGPIPE would end the program (seen on a
// busy machine as offices ended at a program's end).
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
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

    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    close(ends[1]);  // as the office's end of the connection goes when it ends
    EXPECT_EQ(write(ends[0], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[0]);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace spreadsheet
