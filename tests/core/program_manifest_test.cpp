// The manifest as the build wrote it out: every program named once, its folder, its screens
// header and every file it names there in the source tree, each launch button named once, and
// each example's goldens naming a screen once, and each largest problem in place of a file the
// program reads.
#include "core/program_manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/slot_description.h"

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

// A largest problem stands in place of a file the program reads: a slot file of a shipped
// example (the entry screen's records, to the last) or an edition's workbook; it has no golden.
TEST(ProgramManifest, EachLargestProblemStandsInPlaceOfAFileTheProgramReads) {
  for (const Program& program : Programs()) {
    SCOPED_TRACE(std::string(program.name));
    for (const Example& largest : program.largest) {
      SCOPED_TRACE(std::string(largest.description));
      EXPECT_TRUE(largest.description.starts_with("tests/"));
      EXPECT_TRUE(fs::is_regular_file(Source(largest.description)));
      EXPECT_TRUE(largest.goldens.empty());
      if (program.kind == ProgramKind::kEdition) {
        EXPECT_EQ(largest.kind, ExampleKind::kWorkbook);
        EXPECT_TRUE(largest.shippedFile.ends_with(".XLS")) << largest.shippedFile;
        continue;
      }
      ASSERT_EQ(largest.kind, ExampleKind::kSlot);
      bool shipped = false;
      for (const Example& example : program.examples) {
        shipped =
            shipped ||
            (example.kind == ExampleKind::kSlot && example.shippedFile == largest.shippedFile &&
             example.records == largest.records && example.relations == largest.relations);
      }
      EXPECT_TRUE(shipped) << largest.shippedFile << " is no shipped slot file of as many records";
      std::ifstream in(Source(largest.description), std::ios::binary);
      std::vector<std::pair<int, Record>> records;
      EXPECT_FALSE(ParseSlotDescription(in, records).has_value());
      ASSERT_FALSE(records.empty());
      EXPECT_EQ(records.back().first, largest.records);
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
