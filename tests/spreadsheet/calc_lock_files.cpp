// Lock files beside a workbook, against the real office, as they concern the suite's own
// offices (each program runs one on a profile of its own: base, base-2, base-3 ...):
// - a lock taken on one of our profiles where no office of ours could hold it now (no program of
//   ours uses that profile, or the office its program runs there started after the lock was
//   taken, or the office its program noted there has ended and its pid is another's now) is
//   what an office of ours left when it ended without letting go: it goes, and the
//   workbook opens for editing;
// - a lock of a running office, ours on another profile or anyone else's, is honoured: the
//   workbook opens read-only with a note, and the lock stays as it was; so is a lock that another
//   office left (it may be gone), whole or not, and the note says what it says;
// - a lock file that no office could have written (a folder, a named pipe, a link to a device, a
//   file of 100 MB under its name) is a lock no one can use: the workbook opens read-only at
//   once with the note a damaged lock gets, and the "lock" stays as it was;
// - an office of ours that ends without letting go of a workbook (ended by force because it
//   does not answer, or lost and started again) leaves no lock beside it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <string>

#include "calc_test_support.h"
#include "spreadsheet/workbook/calc_workbook_app.h"
#include "spreadsheet/workbook/lock_file.h"
#include "support/bad_files.h"
#include "support/process_state.h"

namespace spreadsheet {
namespace {

namespace fs = std::filesystem;
using calctest::CalcFolder;
using calctest::LockFile;

std::string ThisHost() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

std::string ThisLogin() {
  const passwd* entry = getpwuid(getuid());
  return entry ? entry->pw_name : "";
}

std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// ---- Before opening: a lock no running office stands behind ----------------------------------

struct LockCase {
  const char* name;
  const char* profile;  // the profile folder the lock names, in the test's folder
  bool otherHost;       // taken on another machine
  bool otherLogin;      // taken by another user
  bool recent;          // taken a moment ago, not an hour ago
  bool stale;           // what the lock is: gone before the open, or honoured
};

// profile-2 is another program's of ours, which runs an office there; profile-3 was a program's
// that has ended; profile-4's program runs still, but the office it noted there has ended and
// another office has its pid now.
// clang-format off
const LockCase kLocks[] = {
    {"OurProfileNoProgramUsesIt",      "profile-3",   false, false, false, true},
    {"OurProfileFolderGone",           "profile-7",   false, false, false, true},
    {"OurProfileItsOfficeStartedLater", "profile-2",  false, false, false, true},
    {"OurProfileItsOfficeTookIt",      "profile-2",   false, false, true,  false},
    {"OurProfileItsOfficesPidReused",  "profile-4",   false, false, true,  true},
    {"OurProfileAnotherMachine",       "profile-3",   true,  false, false, false},
    {"OurProfileAnotherLogin",         "profile-3",   false, true,  false, false},
    {"NotOneOfOurProfiles",            "profile-old", false, false, false, false},
    {"BeyondOurProfiles",              "profile-17",  false, false, false, false},
};
// clang-format on

// The time a lock names, as the office writes it: local time to the minute.
std::string LockTime(std::chrono::system_clock::time_point when) {
  const std::time_t time = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
  return text;
}

// A program of ours that holds profile folder `profile` (its orc.lock locked, as a program
// does while it runs) and noted there the office it runs: `pid`, started at `started`. With
// `reused`, the noted office has ended and another process has its pid now: it started a tick
// before the process that has that pid.
class HeldProfile {
 public:
  HeldProfile(const fs::path& profile, int pid, std::chrono::system_clock::time_point started,
              bool reused) {
    fs::create_directories(profile);
    lock_ = open((profile / "orc.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    EXPECT_EQ(flock(lock_, LOCK_EX | LOCK_NB), 0);
    const std::string note =
        std::to_string(pid) + " " +
        std::to_string(
            std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch())
                .count()) +
        " " + std::to_string(support::ProcessStartTicks(pid) - (reused ? 1 : 0)) + "\n";
    EXPECT_EQ(write(lock_, note.data(), note.size()), static_cast<ssize_t>(note.size()));
  }
  ~HeldProfile() { close(lock_); }

 private:
  int lock_ = -1;
};

// One office for the whole table (each start costs seconds, many more on a busy machine): the
// program's own. Another program of ours runs an office on profile-2, as its profile's lock
// says: the office noted there is that very office, a process that runs, started just now.
TEST(CalcLockFiles, ALockNoRunningOfficeOfOursHoldsGoesAndAnyOtherIsHonoured) {
  const CalcFolder folder("orc_calc_stale_locks");
  // A program of ours ran on profile-3 and has ended: its profile folder stays, with the lock
  // file it held while it ran, held by no one now.
  fs::create_directories(folder.profile() + "-3");
  std::ofstream(folder.profile() + "-3/orc.lock") << "1 0 0\n";
  sheet::CalcWorkbookApp app(calctest::ShownOptions(folder.profile(), folder.path().string()));
  ASSERT_EQ(app.setting("/org.openoffice.Setup/L10N", "ooLocale"), "zh-CN");
  const int office = app.processId();
  ASSERT_GT(office, 0);
  const auto hourAgo = std::chrono::system_clock::now() - std::chrono::hours(1);
  const HeldProfile running(folder.profile() + "-2", office, std::chrono::system_clock::now(),
                            false);
  const HeldProfile reused(folder.profile() + "-4", office, hourAgo, true);
  const std::string example = folder.workbook("EXAMPLE.XLS");
  ASSERT_EQ(app.create(example, {{1, 1, true, 7, ""}}), "");
  for (const LockCase& c : kLocks) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.workbook(std::string(c.name) + ".XLS");
    fs::copy_file(example, path);
    const auto taken = c.recent ? std::chrono::system_clock::now() : hourAgo;
    const std::string lock = "," + std::string(c.otherLogin ? "wang" : ThisLogin()) + "," +
                             (c.otherHost ? "labpc-17" : ThisHost()) + "," + LockTime(taken) +
                             ",file://" + (folder.path() / c.profile).string() + ";";
    std::ofstream(LockFile(path)) << lock;
    fs::last_write_time(LockFile(path), std::chrono::file_clock::from_sys(taken));

    sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kVisible);
    ASSERT_TRUE(opened.workbook) << opened.message;
    EXPECT_EQ(opened.workbook->text(1, 1), "7");
    if (c.stale) {
      EXPECT_FALSE(opened.readOnly);
      EXPECT_EQ(opened.note, "");
      // Our office holds it now, and a save reaches the file.
      EXPECT_NE(Text(LockFile(path)).find(folder.profile() + ";"), std::string::npos)
          << Text(LockFile(path));
      opened.workbook->write(2, 1, "9");
      EXPECT_EQ(opened.workbook->save(), "");
    } else {
      EXPECT_TRUE(opened.readOnly);
      EXPECT_NE(opened.note.find("只读"), std::string::npos) << opened.note;
      EXPECT_EQ(Text(LockFile(path)), lock);
    }
    opened.workbook->close();  // the office does not pile up the table's windows
  }
}

// Another program of ours (its office on the next profile) holds the workbook: honoured, and
// once that program has ended, the workbook is ours to edit.
TEST(CalcLockFiles, ALockOfARunningOfficeOfOursIsHonoured) {
  const CalcFolder folder("orc_calc_running_lock");
  const std::string path = folder.workbook("ASSIGN9.XLS");
  sheet::CalcWorkbookApp ours(calctest::ShownOptions(folder.profile(), folder.path().string()));
  ASSERT_EQ(ours.create(path, {{1, 1, true, 7, ""}}), "");  // ours takes the first profile
  auto other = std::make_unique<sheet::CalcWorkbookApp>(
      calctest::ShownOptions(folder.profile(), folder.path().string()));
  {
    sheet::OpenedWorkbook held = other->open(path, sheet::Visibility::kVisible);
    ASSERT_TRUE(held.workbook) << held.message;
    ASSERT_FALSE(held.readOnly);
  }
  const std::string lock = Text(LockFile(path));
  ASSERT_NE(lock.find(folder.profile() + "-2;"), std::string::npos) << lock;

  {
    sheet::OpenedWorkbook opened = ours.open(path, sheet::Visibility::kVisible);
    ASSERT_TRUE(opened.workbook) << opened.message;
    EXPECT_TRUE(opened.readOnly);
    EXPECT_NE(opened.note.find("只读"), std::string::npos) << opened.note;
    EXPECT_EQ(Text(LockFile(path)), lock);
  }
  other.reset();
  sheet::OpenedWorkbook opened = ours.open(path, sheet::Visibility::kVisible);
  ASSERT_TRUE(opened.workbook) << opened.message;
  EXPECT_FALSE(opened.readOnly);
  EXPECT_NE(Text(LockFile(path)).find(folder.profile() + ";"), std::string::npos);
}

// ---- A lock another office left: what it says -----------------------------------------------

struct ForeignLockCase {
  const char* name;
  std::string lock;  // "" here: the lock the student's other office wrote (a profile not ours)
};

// clang-format off
const ForeignLockCase kForeignLocks[] = {
    {"ThisUsersOtherOffice", ""},  // the office asks it as its "own" lock
    {"AnotherMachine",       "王同学,wang,labpc-17,14.12.2024 09:05,file:///home/wang/.config/libreoffice/4;"},
    {"FieldsMissing",        ",wang,labpc-17;"},  // the office finds it damaged
    {"Empty",                ""},
    {"Damaged",              "lock"},
    {"NoneNamed",            ",,,,;"},
};
// clang-format on

// One office for the table, and the student's other office once, for its lock: honoured, never
// removed or rewritten, and the note says what the lock says (who, where, since when) whether or
// not the office that took it runs still (the other office has let go: nothing holds the
// workbook), and the ways on.
TEST(CalcLockFiles, ALockAnotherOfficeLeftIsHonouredAndItsNoteSaysWhatItSays) {
  const CalcFolder folder("orc_calc_foreign_locks");
  sheet::CalcWorkbookApp app(calctest::ShownOptions(folder.profile(), folder.path().string()));
  const std::string example = folder.workbook("EXAMPLE.XLS");
  ASSERT_EQ(app.create(example, {{1, 1, true, 7, ""}}), "");
  std::string othersLock;
  {
    sheet::CalcWorkbookApp other(
        calctest::ShownOptions((folder.path() / "other").string(), folder.path().string()));
    const std::string held = folder.workbook("HELD.XLS");
    fs::copy_file(example, held);
    sheet::OpenedWorkbook opened = other.open(held, sheet::Visibility::kVisible);
    ASSERT_TRUE(opened.workbook) << opened.message;
    othersLock = Text(LockFile(held));
  }
  ASSERT_NE(othersLock.find("," + ThisLogin() + "," + ThisHost() + ","), std::string::npos)
      << othersLock;
  for (const ForeignLockCase& c : kForeignLocks) {
    SCOPED_TRACE(c.name);
    const std::string lock = std::string(c.name) == "ThisUsersOtherOffice" ? othersLock : c.lock;
    const std::string path = folder.workbook(std::string(c.name) + ".XLS");
    fs::copy_file(example, path);
    std::ofstream(LockFile(path), std::ios::binary) << lock;
    sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kVisible);
    ASSERT_TRUE(opened.workbook) << opened.message;
    EXPECT_EQ(opened.workbook->text(1, 1), "7");
    EXPECT_TRUE(opened.readOnly);
    EXPECT_FALSE(opened.lockUnusable);
    EXPECT_EQ(opened.lockText, std::optional<std::string>(lock));
    EXPECT_EQ(opened.note, sheet::ForeignLockNote(lock));
    EXPECT_EQ(Text(LockFile(path)), lock);
    opened.workbook->close();
    EXPECT_TRUE(fs::exists(LockFile(path)));
    EXPECT_EQ(Text(LockFile(path)), lock);
  }
}

// ---- A lock no office could have written ------------------------------------------------------

// One office for the table (each start costs seconds, many more on a busy machine): what an open
// does with the lock does not depend on the workbooks the office shows already.
TEST(CalcLockFiles, ALockThatIsNoLockFileOpensTheWorkbookReadOnlyAndStays) {
  const CalcFolder folder("orc_calc_unusable_locks");
  sheet::CalcWorkbookApp app(calctest::ShownOptions(folder.profile(), folder.path().string()));
  const std::string example = folder.workbook("EXAMPLE.XLS");
  ASSERT_EQ(app.create(example, {{1, 1, true, 7, ""}}), "");
  for (const support::BadFile& bad : support::kBadFiles) {
    SCOPED_TRACE(bad.name);
    const std::string path = folder.workbook(std::string(bad.name) + ".XLS");
    fs::copy_file(example, path);
    const fs::path lock = LockFile(path);
    ASSERT_TRUE(support::MakeBadFile(lock, bad.kind));
    // Opened twice: a second press opens a read-only window afresh.
    for (int press = 1; press <= 2; ++press) {
      SCOPED_TRACE(press);
      sheet::OpenedWorkbook opened;
      support::ReturnsInTime([&] { opened = app.open(path, sheet::Visibility::kVisible); },
                             "opening the workbook");
      ASSERT_TRUE(opened.workbook) << opened.message;
      EXPECT_EQ(opened.workbook->text(1, 1), "7");
      EXPECT_TRUE(opened.readOnly);
      EXPECT_EQ(opened.note, sheet::UnusableLockNote());
      EXPECT_TRUE(support::IsBadFile(lock, bad.kind));
    }
    // A hidden read (a solve) reads the workbook as ever.
    sheet::OpenedWorkbook read = app.open(path, sheet::Visibility::kHidden);
    ASSERT_TRUE(read.workbook) << read.message;
    EXPECT_EQ(read.workbook->text(1, 1), "7");
    EXPECT_TRUE(support::IsBadFile(lock, bad.kind));
  }
}

// ---- An office of ours that ends without letting go -------------------------------------------

enum class Ending {
  kHungAtTheEnd,         // it does not answer when the program ends: ended by force
  kLostAndStartedAgain,  // it died (killed, crashed); the next open starts another
};

struct EndingCase {
  const char* name;
  Ending ending;
};

// clang-format off
const EndingCase kEndings[] = {
    {"HungAtTheEnd",        Ending::kHungAtTheEnd},
    {"LostAndStartedAgain", Ending::kLostAndStartedAgain},
};
// clang-format on

class OfficeEndingWithAWorkbook : public testing::TestWithParam<EndingCase> {};

TEST_P(OfficeEndingWithAWorkbook, LeavesNoLockBesideIt) {
  const CalcFolder folder(std::string("orc_calc_ending_") + GetParam().name);
  const std::string path = folder.workbook("ASSIGN9.XLS");
  const std::string other = folder.workbook("ASSIGN8.XLS");
  auto app = std::make_unique<sheet::CalcWorkbookApp>(
      calctest::ShownOptions(folder.profile(), folder.path().string()));
  ASSERT_EQ(app->create(path, {{1, 1, true, 7, ""}}), "");
  ASSERT_EQ(app->create(other, {{1, 1, true, 8, ""}}), "");
  {
    sheet::OpenedWorkbook opened = app->open(path, sheet::Visibility::kVisible);
    ASSERT_TRUE(opened.workbook) << opened.message;
  }
  ASSERT_TRUE(fs::exists(LockFile(path)));
  const int office = app->processId();
  ASSERT_GT(office, 0);

  switch (GetParam().ending) {
    case Ending::kHungAtTheEnd: {
      kill(office, SIGSTOP);
      std::future<void> ending = std::async(std::launch::async, [&app] { app.reset(); });
      if (ending.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
        // Waiting on the office for good: the program would never end.
        ADD_FAILURE() << "the program waited on an office that does not answer";
        std::fflush(nullptr);
        std::_Exit(1);
      }
      EXPECT_TRUE(support::ProcessEnded(office));
      break;
    }
    case Ending::kLostAndStartedAgain: {
      kill(office, SIGKILL);
      ASSERT_TRUE(calctest::WaitEnded(office));
      ASSERT_TRUE(fs::exists(LockFile(path)));  // what the office left
      sheet::OpenedWorkbook read = app->open(other, sheet::Visibility::kHidden);
      ASSERT_TRUE(read.workbook) << read.message;
      EXPECT_NE(app->processId(), office);
      break;
    }
  }
  EXPECT_FALSE(fs::exists(LockFile(path))) << "a lock file stayed beside the workbook";
}

INSTANTIATE_TEST_SUITE_P(Endings, OfficeEndingWithAWorkbook, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<EndingCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace spreadsheet
