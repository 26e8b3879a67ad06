// A slot file that is no slot file of ours (a folder, a named pipe, a link to a device, a file of
// 100 MB, far beyond any problem's records) is refused with a message that names it and says
// why, at once, on opening, reading and saving alike; it is never changed, copied or removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/slot_file.h"
#include "support/bad_files.h"
#include "support/slot_test_support.h"

namespace core {
namespace {

namespace fs = std::filesystem;

std::string Why(support::BadFileKind kind) {
  return kind == support::BadFileKind::kHuge ? "（文件过大，超过 1 MB）" : "（这不是一个普通文件）";
}

class SlotFileRefuses : public testing::TestWithParam<support::BadFile> {};

TEST_P(SlotFileRefuses, OnOpeningReadingAndSaving) {
  const slot_test::SlotFolder folder;
  const fs::path path = folder.Path("DT3.dat");
  const std::string refused = "无法打开数据文件 " + path.string() + Why(GetParam().kind);
  // A file that was a slot file when the screen opened it, and is the bad file now.
  SlotFile opened = folder.Write("DT3.dat", {{1, {" 2", "", "题目", "0", ""}}});
  ASSERT_TRUE(support::MakeBadFile(path, GetParam().kind));

  support::ReturnsInTime(
      [&] {
        for (SlotAccess access : {SlotAccess::kUse, SlotAccess::kRead}) {
          SlotError error;
          EXPECT_FALSE(SlotFile::Open(path, &error, access));
          EXPECT_EQ(error.message, refused);
        }
        SlotError error;
        EXPECT_FALSE(opened.Read(1, &error));
        EXPECT_EQ(error.message, refused);
        const std::optional<SlotError> unsaved = opened.Write({{1, {" 3", "", "新题目", "0", ""}}});
        ASSERT_TRUE(unsaved);
        EXPECT_EQ(unsaved->message, refused + "，未存盘");
      },
      "the slot file");
  EXPECT_TRUE(support::IsBadFile(path, GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(BadFiles, SlotFileRefuses, testing::ValuesIn(support::kBadFiles),
                         support::BadFileName());

// The largest slot file taken: a file of exactly kMaxSlotFileBytes reads and saves.
TEST(SlotFileSize, AFileAtTheLimitIsAnOrdinarySlotFile) {
  const slot_test::SlotFolder folder;
  SlotFile file =
      folder.Write("DT3.dat", {{kMaxSlotFileBytes / kRecordBytes, {"末", "", "", "", ""}}});
  EXPECT_EQ(fs::file_size(folder.Path("DT3.dat")), static_cast<uintmax_t>(kMaxSlotFileBytes));
  SlotError error;
  ASSERT_TRUE(SlotFile::Open(folder.Path("DT3.dat"), &error, SlotAccess::kRead)) << error.message;
  const std::optional<Record> last = file.Read(kMaxSlotFileBytes / kRecordBytes, &error);
  ASSERT_TRUE(last) << error.message;
  EXPECT_EQ((*last)[0], "末");
  EXPECT_FALSE(file.Write({{1, {" 2", "", "题目", "0", ""}}}));
}

}  // namespace
}  // namespace core
