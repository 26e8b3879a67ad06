// A module file that is no library is said, at once, and the program goes on without it: a
// folder, a named pipe (the loader would wait on it for a writer), a link to a device, a file of
// 100 MB that is no library.
#include "core/shared_module.h"

#include <gtest/gtest.h>

#include <string>

#include "support/bad_files.h"
#include "support/slot_test_support.h"

namespace core {
namespace {

class BadModuleFile : public testing::TestWithParam<support::BadFile> {};

TEST_P(BadModuleFile, IsSaidAndNotLoaded) {
  const slot_test::SlotFolder folder;
  const std::string path = folder.Path("orc_test_module.so").string();
  ASSERT_TRUE(support::MakeBadFile(path, GetParam().kind));
  SharedModule module("orc_test_module.so",
                      {folder.Path("orc_test_module.so").parent_path().string()});
  void* function = nullptr;
  support::ReturnsInTime([&] { function = module.resolve("orc_make_test"); }, "loading the module");
  EXPECT_EQ(function, nullptr);
  EXPECT_FALSE(module.loaded());
  const std::string said = "无法加载模块 " + path + "：";
  EXPECT_EQ(module.problem().substr(0, said.size()), said) << module.problem();
  if (GetParam().kind != support::BadFileKind::kHuge) {
    EXPECT_EQ(module.problem(), said + "这不是一个普通文件");
  }
  EXPECT_TRUE(support::IsBadFile(path, GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(BadFiles, BadModuleFile, testing::ValuesIn(support::kBadFiles),
                         support::BadFileName());

}  // namespace
}  // namespace core
