// Each edition's pages function stands beside the edition: the header programs.manifest names
// for it is the edition's own (named after it) and no other program's, so a new edition adds
// its pages without editing a file that lists the others.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "core/program_manifest.h"
#include "support/slot_test_support.h"

namespace spreadsheet {
namespace {

namespace fs = std::filesystem;

// The header of each `pages` line of programs.manifest, by the program whose row it is under.
std::multimap<std::string, std::string> PagesHeaders() {
  std::istringstream manifest(
      slot_test::ReadText(fs::path(ORC_TEST_DATA_DIR) / "../../programs.manifest"));
  std::multimap<std::string, std::string> headers;
  std::string line, program;
  while (std::getline(manifest, line)) {
    std::istringstream words(line);
    std::string key, first, second;
    words >> key >> first >> second;
    if (key == "program") program = first;
    if (key == "pages" && !program.empty()) headers.emplace(program, second);
  }
  return headers;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

TEST(EditionPagesBeside, EachEditionsPagesFunctionStandsBesideTheEdition) {
  const std::multimap<std::string, std::string> headers = PagesHeaders();
  int editions = 0;
  for (const core::manifest::Program& program : core::manifest::Programs()) {
    if (program.kind != core::manifest::ProgramKind::kEdition) continue;
    ++editions;
    const std::string name(program.name);
    const auto [first, last] = headers.equal_range(name);
    ASSERT_NE(first, last) << name << " names no pages function";
    for (auto it = first; it != last; ++it) {
      const std::string file = fs::path(it->second).filename().string();
      EXPECT_TRUE(file.starts_with(Lower(name) + "_")) << name << "'s pages in " << it->second;
      for (const auto& [other, header] : headers) {
        EXPECT_TRUE(other == name || header != it->second)
            << name << " and " << other << " list their pages in one file, " << header;
      }
    }
  }
  EXPECT_GT(editions, 0);
}

}  // namespace
}  // namespace spreadsheet
