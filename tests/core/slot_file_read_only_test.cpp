// Slot files in a folder that refuses writing (read-only media, a program folder installed
// for every user): reading needs no write access, a save is refused with a message that
// says what is read-only, and the file keeps its bytes. The permissions bind the kernel's
// checks even for root (support/read_only_support.h); each test first checks that writing
// really is refused, so a pass means the code never asked for write access to read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/slot_file.h"
#include "support/read_only_support.h"
#include "support/slot_test_support.h"

namespace core {
namespace {

using readonly_test::PermissionsBind;
using readonly_test::ReadOnly;
using readonly_test::WritingRefused;

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::vector<std::pair<int, Record>> kRecords = {{1, {"3", "", "例题", "0", "3"}},
                                                      {2, {"2", "4", "3", "10", ""}}};

TEST(SlotFileReadOnly, ReadsFromAReadOnlyFolderAndRefusesTheSave) {
  slot_test::SlotFolder folder;
  folder.Write("DT5.dat", kRecords);
  const std::filesystem::path path = folder.Path("DT5.dat");
  const std::string before = Bytes(path);
  ReadOnly file(path.string());
  ReadOnly dir(path.parent_path().string());
  PermissionsBind bind;
  ASSERT_TRUE(WritingRefused(path.string())) << "the read-only setting does not bind here";

  for (SlotAccess access : {SlotAccess::kUse, SlotAccess::kRead}) {
    SlotError error;
    const std::optional<SlotFile> opened = SlotFile::Open(path, &error, access);
    ASSERT_TRUE(opened) << error.message;
    const std::optional<Record> header = opened->Read(1, &error);
    ASSERT_TRUE(header) << error.message;
    EXPECT_EQ(*header, kRecords[0].second);
    EXPECT_EQ(opened->Read(2, &error), kRecords[1].second);
  }

  SlotError error;
  std::optional<SlotFile> opened = SlotFile::Open(path, &error);
  ASSERT_TRUE(opened);
  const std::optional<SlotError> refused = opened->Write({{2, {"9", "9", "9", "9", "9"}}});
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->message.find("只读"), std::string::npos) << refused->message;
  EXPECT_NE(refused->message.find(path.parent_path().string()), std::string::npos)
      << refused->message;
  EXPECT_EQ(Bytes(path), before);
}

TEST(SlotFileReadOnly, AReadOnlyFileInAWritableFolderIsNamedInTheRefusal) {
  slot_test::SlotFolder folder;
  SlotFile file = folder.Write("DT5.dat", kRecords);
  const std::filesystem::path path = folder.Path("DT5.dat");
  const std::string before = Bytes(path);
  ReadOnly readOnly(path.string());
  PermissionsBind bind;
  ASSERT_TRUE(WritingRefused(path.string()));

  const std::optional<SlotError> refused = file.Write({{1, {"1", "", "", "", ""}}});
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->message.find("数据文件 " + path.string() + " 是只读的"), std::string::npos)
      << refused->message;
  EXPECT_EQ(Bytes(path), before);
}

TEST(SlotFileReadOnly, ReadingNeverCreatesAMissingFile) {
  slot_test::SlotFolder folder;
  const std::filesystem::path path = folder.Path("DT4.dat");
  SlotError error;
  EXPECT_FALSE(SlotFile::Open(path, &error, SlotAccess::kRead));
  EXPECT_NE(error.message.find("DT4.dat"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path));
  // In use, a slot that was never saved is created empty.
  EXPECT_TRUE(SlotFile::Open(path, &error, SlotAccess::kUse));
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(SlotFileReadOnly, AMissingFileInAReadOnlyFolderIsReported) {
  slot_test::SlotFolder folder;
  const std::filesystem::path path = folder.Path("DT3.dat");
  ReadOnly dir(path.parent_path().string());
  PermissionsBind bind;
  ASSERT_TRUE(readonly_test::CreatingRefused(folder.Path("probe").string()));
  SlotError error;
  EXPECT_FALSE(SlotFile::Open(path, &error));
  EXPECT_NE(error.message.find("DT3.dat"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace core
