// The manifest as the build wrote it out: every program named once, its folder, its screens
// header and every file it names there in the source tree, each launch button named once, and
// each example's goldens naming a screen once.
#include "core/program_manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace core::manifest {
namespace {

namespace fs = std::filesystem;

fs::path Source(std::string_view relative) { return fs::path(ORC_SOURCE_DIR) / relative; }

TEST(ProgramManifest, NamesEveryProgramOnceWithItsFolderAndFiles) {
  ASSERT_FALSE(Programs().empty());
  std::set<std::string_view> names;
  std::set<std::string_view> controls;
  for (const Program& program : Programs()) {
    SCOPED_TRACE(std::string(program.name));
    EXPECT_TRUE(names.insert(program.name).second) << "listed twice";
    EXPECT_FALSE(program.title.empty());
    EXPECT_TRUE(fs::is_directory(Source(program.folder))) << program.folder;
    const std::string stem = fs::path(program.folder).filename().string();
    if (program.kind == ProgramKind::kOwn) {
      EXPECT_TRUE(fs::exists(Source(program.folder) / "main.cpp"));
    } else {
      EXPECT_TRUE(fs::exists(Source(program.folder) / (stem + "_screens.h")));
    }
    if (!program.launchControl.empty()) {
      EXPECT_TRUE(controls.insert(program.launchControl).second) << program.launchControl;
      EXPECT_TRUE(program.launchFile.ends_with(".EXE") || program.launchFile.ends_with(".exe"))
          << program.launchFile;
    }
    for (const Example& example : program.examples) {
      EXPECT_TRUE(fs::is_regular_file(Source(example.description))) << example.description;
      if (example.kind == ExampleKind::kSlot) {
        EXPECT_FALSE(example.shippedFile.empty()) << example.description;
        EXPECT_GT(example.records, 0) << example.description;
      }
      std::set<std::string_view> screens;
      for (const Golden& golden : example.goldens) {
        EXPECT_TRUE(screens.insert(golden.screen).second) << golden.screen << " named twice";
        if (!golden.report.empty()) {
          EXPECT_TRUE(fs::is_regular_file(Source(golden.report))) << golden.report;
        }
      }
    }
  }
}

TEST(ProgramManifest, FindsProgramsByNameAndByLaunchButton) {
  const Program& first = Programs().front();
  EXPECT_EQ(FindProgram(first.name), &first);
  EXPECT_EQ(FindProgram("NO SUCH PROGRAM"), nullptr);
  for (const Program& program : Programs()) {
    if (program.launchControl.empty()) continue;
    EXPECT_EQ(ProgramLaunchedBy(program.launchControl), &program);
  }
  EXPECT_EQ(ProgramLaunchedBy(""), nullptr);
  EXPECT_EQ(ProgramLaunchedBy("Command999"), nullptr);
}

}  // namespace
}  // namespace core::manifest
