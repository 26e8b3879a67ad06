// A save that cannot finish leaves the stored problem as it was: a full disk, a file-size
// limit reached at any record, the program killed at any record. And a slot "file" that is
// no file at all (a named pipe) is refused at once instead of hanging the screen.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/slot_file.h"
#include "support/event_wait.h"
#include "support/slot_test_support.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::pair<int, Record>>;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stored problem: a header and one record of boxes.
const Records kStored = {{1, {" 2", "", "原来的题目", "0", ""}}, {2, {"1", "2", "3", "4", "5"}}};

// A larger problem saved over it: 139 records, as LINPROG0's entry screen writes.
Records LargeProblem() {
  Records records{{1, {" 28", " 22", "新的题目", "0", ""}}};
  for (int k = 2; k <= 139; ++k) {
    records.push_back({k, {" " + std::to_string(k), "7", "8", "9", "10"}});
  }
  return records;
}

// Files in `folder` besides `keep` (a save must leave no hidden file behind).
std::vector<std::string> OtherFiles(const fs::path& folder, const fs::path& keep) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != keep.filename()) names.push_back(entry.path().filename());
  }
  return names;
}

// Sets the process's file-size limit for its life, and ignores the signal that reaching it
// sends, so that the write itself fails (EFBIG) as a full disk would make it fail.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previous_ = SIG_DFL;
};

TEST(SlotFileSaveSafety, AWriteFailureAtAnyRecordLeavesTheStoredProblem) {
  slot_test::SlotFolder folder;
  SlotFile file = folder.Write("gh5.dat", kStored);
  const fs::path path = file.path();
  const std::string before = Bytes(path);
  const Records large = LargeProblem();
  // Every record boundary of the new problem, and a few places inside a record.
  for (rlim_t limit = 0; limit < 139 * 128; limit += 64) {
    std::optional<SlotError> refused;
    {
      FileSizeLimit cap(limit);
      refused = file.Write(large);
    }
    ASSERT_TRUE(refused) << "saved with a limit of " << limit << " bytes";
    EXPECT_NE(refused->message.find("文件保持原样"), std::string::npos) << refused->message;
    ASSERT_EQ(Bytes(path), before) << "the stored problem changed at a limit of " << limit;
    ASSERT_EQ(OtherFiles(path.parent_path(), path), std::vector<std::string>{});
  }
  ASSERT_FALSE(file.Write(large));
  SlotError error;
  EXPECT_EQ(file.Read(1, &error), large[0].second);
  EXPECT_EQ(file.Read(139, &error), large.back().second);
}

TEST(SlotFileSaveSafety, AProgramKilledAtAnyRecordLeavesTheOldOrTheNewProblem) {
  slot_test::SlotFolder folder;
  SlotFile file = folder.Write("gh5.dat", kStored);
  const fs::path path = file.path();
  const std::string before = Bytes(path);
  const Records large = LargeProblem();
  for (rlim_t limit = 128; limit <= 139 * 128; limit += 128 * 17) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Reaching the limit kills the saving process with SIGXFSZ, part-way through the save.
      ::signal(SIGXFSZ, SIG_DFL);
      rlimit cap{};
      ::getrlimit(RLIMIT_FSIZE, &cap);
      cap.rlim_cur = limit;
      ::setrlimit(RLIMIT_FSIZE, &cap);
      SlotFile again = file;
      again.Write(large);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ)
        << "the save was not stopped part-way at " << limit;
    EXPECT_EQ(Bytes(path), before) << "killed at a limit of " << limit;
    // What a killed save leaves beside the file is at most its hidden copy, which a later
    // save does not read.
    for (const std::string& name : OtherFiles(path.parent_path(), path)) {
      EXPECT_EQ(name.rfind(".gh5.dat.", 0), 0u) << name;
      fs::remove(path.parent_path() / name);
    }
  }
}

TEST(SlotFileSaveSafety, ASaveKeepsTheFilePermissionsAndALinkToIt) {
  slot_test::SlotFolder folder;
  SlotFile stored = folder.Write("DT5.dat", kStored);
  fs::permissions(stored.path(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::path link = folder.Path("DT4.dat");
  fs::create_symlink(stored.path(), link);
  SlotError error;
  std::optional<SlotFile> viaLink = SlotFile::Open(link, &error);
  ASSERT_TRUE(viaLink) << error.message;
  ASSERT_FALSE(viaLink->Write({{2, {"9", "9", "9", "9", "9"}}}));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(stored.Read(2, &error), (Record{"9", "9", "9", "9", "9"}));
  EXPECT_EQ(stored.Read(1, &error), kStored[0].second);
  EXPECT_EQ(fs::status(stored.path()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The whole story on a real, small file system that the test fills: in a mount namespace of
// its own (a child process), so nothing is mounted on the machine itself.
TEST(SlotFileSaveSafety, AFullDiskRefusesTheSaveAndKeepsTheStoredProblem) {
  slot_test::SlotFolder folder;
  const fs::path mountPoint = folder.Path("disk");
  fs::create_directory(mountPoint);
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    auto say = [&](const std::string& text) {
      [[maybe_unused]] ssize_t n = ::write(pipeFds[1], text.data(), text.size());
    };
    const bool root = ::geteuid() == 0;
    if (::unshare(root ? CLONE_NEWNS : CLONE_NEWNS | CLONE_NEWUSER) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
      say("skip");
      ::_exit(0);
    }
    const fs::path path = mountPoint / "gh5.dat";
    {
      std::optional<SlotFile> file = SlotFile::Open(path, nullptr);
      if (!file || file->Write(kStored)) {
        say("the stored problem could not be written");
        ::_exit(1);
      }
    }
    const std::string before = Bytes(path);
    // Fill the disk, then free one page at a time: a save either fits whole or leaves the
    // stored problem untouched.
    const fs::path filler = mountPoint / "filler";
    {
      std::ofstream out(filler, std::ios::binary);
      const std::string block(4096, 'x');
      while (out.write(block.data(), block.size())) {
      }
    }
    const Records large = LargeProblem();
    bool saved = false;
    while (!saved && fs::file_size(filler) >= 4096) {
      fs::resize_file(filler, fs::file_size(filler) - 4096);
      SlotFile file = *SlotFile::Open(path, nullptr);
      const std::optional<SlotError> refused = file.Write(large);
      if (!refused) {
        saved = true;
        break;
      }
      if (refused->message.find("磁盘已满") == std::string::npos) {
        say("refused without naming the full disk: " + refused->message);
        ::_exit(1);
      }
      if (Bytes(path) != before) {
        say("the stored problem changed after: " + refused->message);
        ::_exit(1);
      }
      if (OtherFiles(mountPoint, path) != std::vector<std::string>{"filler"}) {
        say("a refused save left a file behind");
        ::_exit(1);
      }
    }
    SlotError error;
    if (!saved || SlotFile::Open(path, nullptr)->Read(139, &error) != large.back().second) {
      say("the save never went through once there was room");
      ::_exit(1);
    }
    say("ok");
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string said;
  char buffer[512];
  ssize_t n;
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) said.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (said == "skip") GTEST_SKIP() << "no mount namespace for a small file system here";
  EXPECT_EQ(said, "ok");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(SlotFileSaveSafety, ANamedPipeIsRefusedWithoutWaiting) {
  slot_test::SlotFolder folder;
  const fs::path pipe = folder.Path("DT5.dat");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  for (SlotAccess access : {SlotAccess::kUse, SlotAccess::kRead}) {
    auto opening = std::async(std::launch::async, [&] {
      SlotError error;
      const bool opened = SlotFile::Open(pipe, &error, access).has_value();
      return std::make_pair(opened, error.message);
    });
    if (opening.wait_for(std::chrono::milliseconds(support::kEventWaitMs)) !=
        std::future_status::ready) {
      // Let the blocked open go, so the test can end, and report the hang.
      const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      opening.wait();
      if (writer >= 0) ::close(writer);
      FAIL() << "opening a named pipe waits for a writer";
    }
    const auto [opened, message] = opening.get();
    EXPECT_FALSE(opened);
    EXPECT_NE(message.find("不是一个普通文件"), std::string::npos) << message;
  }
  // A file opened while it was a file and then replaced by a pipe: reading and saving refuse.
  const fs::path path = folder.Path("DT4.dat");
  SlotFile file = folder.Write("DT4.dat", kStored);
  fs::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  SlotError error;
  EXPECT_FALSE(file.Read(1, &error));
  EXPECT_NE(error.message.find("不是一个普通文件"), std::string::npos) << error.message;
  const std::optional<SlotError> refused = file.Write(kStored);
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->message.find("不是一个普通文件"), std::string::npos) << refused->message;
  EXPECT_TRUE(fs::is_fifo(path));
}

}  // namespace
}  // namespace core
