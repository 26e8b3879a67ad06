// Opening a file a program reads beside itself only when it is a regular file of a bounded
// size (core::ReadableFile): a folder, a named pipe, a device and a file larger than the reader
// takes are refused at once, each for its reason, and never removed; a file within the limit
// reads whole, and one that grows past the limit while it is read is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/file_io.h"
#include "support/bad_files.h"
#include "support/slot_test_support.h"

namespace core {
namespace {

namespace fs = std::filesystem;

constexpr off_t kLimit = 16 * 1024;

class ReadableFileRefuses : public testing::TestWithParam<support::BadFile> {};

TEST_P(ReadableFileRefuses, WithItsReasonAndLeavesItAsItWas) {
  const slot_test::SlotFolder folder;
  const fs::path path = folder.Path("bad");
  ASSERT_TRUE(support::MakeBadFile(path, GetParam().kind));
  FileRefusal why = FileRefusal::kNone;
  std::optional<std::string> bytes;
  support::ReturnsInTime([&] { bytes = ReadSmallFile(path, kLimit, &why); }, "the read");
  EXPECT_FALSE(bytes);
  const ReadableFile file(path, kLimit);
  EXPECT_FALSE(file.ok());
  EXPECT_EQ(file.fd(), -1);
  if (GetParam().kind == support::BadFileKind::kHuge) {
    EXPECT_EQ(why, FileRefusal::kTooLarge);
    EXPECT_EQ(RefusalSaid(file), "文件过大，超过 16 KB");
  } else {
    EXPECT_EQ(why, FileRefusal::kNotRegular);
    EXPECT_EQ(RefusalSaid(file), kNotARegularFile);
  }
  EXPECT_TRUE(support::IsBadFile(path, GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(BadFiles, ReadableFileRefuses, testing::ValuesIn(support::kBadFiles),
                         support::BadFileName());

TEST(ReadableFile, ReadsAFileUpToItsLimitWhole) {
  const slot_test::SlotFolder folder;
  for (const off_t size : {off_t{0}, off_t{1}, kLimit - 1, kLimit}) {
    SCOPED_TRACE(size);
    const std::string text(static_cast<size_t>(size), 'x');
    std::ofstream(folder.Path("good"), std::ios::binary | std::ios::trunc) << text;
    FileRefusal why = FileRefusal::kTooLarge;
    EXPECT_EQ(ReadSmallFile(folder.Path("good"), kLimit, &why), text);
    EXPECT_EQ(why, FileRefusal::kNone);
  }
  std::ofstream(folder.Path("good"), std::ios::binary | std::ios::trunc)
      << std::string(static_cast<size_t>(kLimit) + 1, 'x');
  FileRefusal why = FileRefusal::kNone;
  EXPECT_FALSE(ReadSmallFile(folder.Path("good"), kLimit, &why));
  EXPECT_EQ(why, FileRefusal::kTooLarge);
}

TEST(ReadableFile, AMissingFileIsSaidMissing) {
  const slot_test::SlotFolder folder;
  for (const char* name : {"none", "none/deeper"}) {
    const ReadableFile file(folder.Path(name), kLimit);
    EXPECT_EQ(file.refusal(), FileRefusal::kMissing) << name;
    EXPECT_EQ(RefusalSaid(file), "文件不存在") << name;
  }
}

// The size seen when it was opened is no promise: a file written to meanwhile is read no
// further than the limit.
TEST(ReadableFile, AFileThatGrowsPastItsLimitWhileReadIsRefused) {
  const slot_test::SlotFolder folder;
  const fs::path path = folder.Path("growing");
  std::ofstream(path, std::ios::binary) << "small";
  ReadableFile file(path, kLimit);
  ASSERT_TRUE(file.ok());
  std::ofstream(path, std::ios::binary | std::ios::app)
      << std::string(static_cast<size_t>(kLimit), 'x');
  EXPECT_FALSE(file.readAll());
  EXPECT_EQ(file.refusal(), FileRefusal::kTooLarge);
}

TEST(FileSizes, AreSaidInWholeUnits) {
  EXPECT_EQ(SizeSaid(16 * 1024), "16 KB");
  EXPECT_EQ(SizeSaid(1024 * 1024), "1 MB");
  EXPECT_EQ(SizeSaid(64L * 1024 * 1024), "64 MB");
  EXPECT_EQ(SizeSaid(1000), "1000 字节");
}

}  // namespace
}  // namespace core
