// The files a save is still writing: a program ending on a signal removes those (from its
// handler, RemoveUnfinishedFiles), and only those: never a file once it took its final name,
// never one whose save has ended, and never a file of another name.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/slot_file.h"
#include "core/unfinished_files.h"
#include "support/slot_test_support.h"

namespace core {
namespace {

namespace fs = std::filesystem;

// A file of a save under way, made as the save makes it: the name registered first, then
// filled in place by mkostemp.
int MakeFile(UnfinishedFile& file) {
  const int fd = ::mkostemp(file.data(), O_CLOEXEC);
  if (fd >= 0) ::close(fd);
  return fd;
}

TEST(UnfinishedFiles, RemovesTheFilesOfSavesUnderWayOnly) {
  slot_test::SlotFolder folder;
  const fs::path stored = folder.Path("DT5.dat");
  std::ofstream(stored) << "stored";
  auto writing = std::make_unique<UnfinishedFile>(folder.Path(".DT5.dat.XXXXXX").string());
  ASSERT_GE(MakeFile(*writing), 0);
  const fs::path hidden = writing->data();
  UnfinishedFile done(folder.Path(".DT4.dat.XXXXXX").string());
  ASSERT_GE(MakeFile(done), 0);
  const fs::path renamed = done.data();
  done.finished();  // it took its final name: a file of that name is someone's now
  ASSERT_TRUE(fs::exists(hidden));
  ASSERT_TRUE(fs::exists(renamed));

  RemoveUnfinishedFiles();
  EXPECT_FALSE(fs::exists(hidden));
  EXPECT_TRUE(fs::exists(renamed));
  EXPECT_TRUE(fs::exists(stored));

  // A save that ended leaves nothing for the handler: a file made later under its name stays.
  writing.reset();
  std::ofstream(hidden) << "another";
  RemoveUnfinishedFiles();
  EXPECT_TRUE(fs::exists(hidden));
}

// Many saves at once: each one's file is known to the handler while it lives (as many as a
// program makes at once), and its name stays usable after it finished.
TEST(UnfinishedFiles, SeveralSavesAtOnceAreEachKnown) {
  slot_test::SlotFolder folder;
  std::vector<std::unique_ptr<UnfinishedFile>> saves;
  std::vector<fs::path> made;
  for (int i = 0; i < 4; ++i) {
    saves.push_back(std::make_unique<UnfinishedFile>(
        folder.Path(".S" + std::to_string(i) + ".dat.XXXXXX").string()));
    ASSERT_GE(MakeFile(*saves.back()), 0);
    made.push_back(saves.back()->data());
  }
  saves[1]->finished();
  EXPECT_EQ(fs::path(saves[1]->data()), made[1]);
  RemoveUnfinishedFiles();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(fs::exists(made[i]), i == 1) << made[i];
}

// Saves that end give their entries back: after many of them a new save's file
// is still known to the handler (a save that kept its entry would leave none free).
TEST(UnfinishedFiles, EndedSavesGiveTheirEntriesBack) {
  slot_test::SlotFolder folder;
  SlotError error;
  std::optional<SlotFile> file = SlotFile::Open(folder.Path("DT5.dat"), &error);
  ASSERT_TRUE(file);
  for (int i = 0; i < 20; ++i) {
    ASSERT_FALSE(file->Write({{1, {std::to_string(i), "", "题目", "0", ""}}}));
  }
  UnfinishedFile writing(folder.Path(".DT5.dat.XXXXXX").string());
  ASSERT_GE(MakeFile(writing), 0);
  const fs::path hidden = writing.data();
  RemoveUnfinishedFiles();
  EXPECT_FALSE(fs::exists(hidden));
  EXPECT_TRUE(fs::exists(folder.Path("DT5.dat")));
}

}  // namespace
}  // namespace core
