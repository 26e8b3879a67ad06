// Our office as a student meets it, against the real LibreOffice: lost (quit from its own menu,
// ended, killed) it starts again at the next open; it speaks Chinese and works in the program
// folder; and, with documents shown (on the office's own null display), a workbook has one
// window, the program's own writes are told from the user's edits, the documents are closed at
// the end so no lock file stays, a workbook another user holds opens read-only at once (and for
// editing once let go), and the lock a killed program of ours left is no obstacle. A profile
// whose own lock or settings file is no such file (a folder, a pipe, a link to a device, a
// huge file) is passed over: the office starts on the next profile, and the file stays.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "spreadsheet/workbook/calc_workbook_app.h"
#include "support/bad_files.h"
#include "support/process_state.h"

namespace spreadsheet {
namespace {

namespace fs = std::filesystem;
using calctest::CalcFolder;
using calctest::LockFile;
using calctest::WaitEnded;

// ---- A lost office ---------------------------------------------------------------------

enum class Loss { kQuit, kTerminated, kKilled };

struct LossCase {
  const char* name;
  Loss loss;
};

// clang-format off
const LossCase kLosses[] = {
    {"QuitFromItsMenu", Loss::kQuit},        // File > Exit, Ctrl+Q: XDesktop::terminate
    {"Terminated",      Loss::kTerminated},  // SIGTERM
    {"Killed",          Loss::kKilled},      // SIGKILL, as a crash
};
// clang-format on

class LostOffice : public testing::TestWithParam<LossCase> {};

TEST_P(LostOffice, TheNextOpenStartsItAgainSilently) {
  const CalcFolder folder("orc_calc_lost");
  sheet::CalcWorkbookApp app({folder.profile(), true});
  const std::string path = folder.workbook("LOST0.XLS");
  ASSERT_EQ(app.create(path, {{1, 1, true, 42, ""}}), "");
  {
    sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kHidden);
    ASSERT_TRUE(opened.workbook) << opened.message;
  }
  const int first = app.processId();
  ASSERT_GT(first, 0);
  switch (GetParam().loss) {
    case Loss::kQuit:
      app.quitOffice();
      break;
    case Loss::kTerminated:
      kill(first, SIGTERM);
      break;
    case Loss::kKilled:
      kill(first, SIGKILL);
      break;
  }
  ASSERT_TRUE(WaitEnded(first)) << "the office did not end";
  for (int press = 1; press <= 2; ++press) {
    sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kHidden);
    ASSERT_TRUE(opened.workbook) << "press " << press << ": " << opened.message;
    EXPECT_EQ(opened.workbook->text(1, 1), "42");
  }
  const int second = app.processId();
  EXPECT_GT(second, 0);
  EXPECT_NE(second, first);
}

INSTANTIATE_TEST_SUITE_P(Losses, LostOffice, testing::ValuesIn(kLosses),
                         [](const testing::TestParamInfo<LossCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Language and working folder ------------------------------------------------------------

TEST(CalcOffice, SpeaksChineseAndWorksInTheProgramFolder) {
  const CalcFolder folder("orc_calc_language");
  const fs::path programs = folder.path() / "bin";
  fs::create_directories(programs);
  sheet::CalcOptions options;
  options.profileFolder = folder.profile();
  options.headless = true;
  options.workFolder = programs.string();
  sheet::CalcWorkbookApp app(options);
  // The language the office's user interface took (from the installed language packs).
  EXPECT_EQ(app.setting("/org.openoffice.Setup/L10N", "ooLocale"), "zh-CN");
  // Its menus in Chinese: the label of File > Save.
  EXPECT_NE(app.setting("/org.openoffice.Office.UI.GenericCommands/UserInterface/Commands/"
                        ".uno:Save",
                        "Label")
                .find("保存"),
            std::string::npos);
  // Its Open and Save As start in the program folder, its current folder.
  EXPECT_EQ(app.pathSetting("Work"), "file://" + programs.string());
  const int pid = app.processId();
  ASSERT_GT(pid, 0);
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd"), programs);
}

// ---- Profiles that cannot be used -----------------------------------------------------------

struct UnusableProfile {
  const char* file;  // in the profile folder
  support::BadFileKind kind;
};

// In the order the profiles are taken: the first, then -2, -3 ... The profile's own lock is
// the program's to write (a large one is rewritten), so a huge one is no obstacle.
// clang-format off
const UnusableProfile kUnusableProfiles[] = {
    {"orc.lock",                           support::BadFileKind::kFolder},
    {"orc.lock",                           support::BadFileKind::kPipe},
    {"orc.lock",                           support::BadFileKind::kLinkToZero},
    {"user/registrymodifications.xcu",     support::BadFileKind::kFolder},
    {"user/registrymodifications.xcu",     support::BadFileKind::kPipe},
    {"user/registrymodifications.xcu",     support::BadFileKind::kLinkToZero},
    {"user/registrymodifications.xcu",     support::BadFileKind::kHuge},
};
// clang-format on

TEST(CalcOffice, AProfileWhoseFilesAreNoFilesIsPassedOver) {
  const CalcFolder folder("orc_calc_unusable_profiles");
  const std::vector<std::string> profiles = [&] {
    std::vector<std::string> names{folder.profile()};
    for (int n = 2; n <= 8; ++n) names.push_back(folder.profile() + "-" + std::to_string(n));
    return names;
  }();
  for (size_t i = 0; i < std::size(kUnusableProfiles); ++i) {
    const fs::path file = fs::path(profiles[i]) / kUnusableProfiles[i].file;
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(support::MakeBadFile(file, kUnusableProfiles[i].kind)) << file;
  }
  sheet::CalcWorkbookApp app(sheet::CalcOptions(folder.profile(), true));
  support::ReturnsInTime(
      [&] { EXPECT_EQ(app.setting("/org.openoffice.Setup/L10N", "ooLocale"), "zh-CN"); },
      "starting the office");
  // The first profile that can be used: the one after them.
  EXPECT_EQ(app.pathSetting("UserConfig"), "file://" + profiles.back() + "/user/config");
  for (size_t i = 0; i < std::size(kUnusableProfiles); ++i) {
    const fs::path file = fs::path(profiles[i]) / kUnusableProfiles[i].file;
    EXPECT_TRUE(support::IsBadFile(file, kUnusableProfiles[i].kind)) << file;
  }
}

// ---- Documents shown -----------------------------------------------------------------------

// An office that shows its documents, on its own null display (no screen needed).
sheet::CalcOptions ShownOptions(const CalcFolder& folder) {
  return calctest::ShownOptions(folder.profile(), folder.path().string());
}

TEST(CalcOfficeShown, ClosedAtTheEndTheDocumentsLeaveNoLockFile) {
  const CalcFolder folder("orc_calc_lock");
  const std::string path = folder.workbook("TRANSPORT44.XLS");
  int pid = 0;
  std::chrono::steady_clock::time_point ending;
  {
    sheet::CalcWorkbookApp app(ShownOptions(folder));
    ASSERT_EQ(app.create(path, {{1, 1, true, 7, ""}}), "");
    {
      sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kVisible);
      ASSERT_TRUE(opened.workbook) << opened.message;
      opened.workbook->write(3, 1, "最优解:");  // left open, unsaved, as a write-back does
    }
    EXPECT_TRUE(fs::exists(LockFile(path)));
    EXPECT_EQ(app.unsavedWorkbooks(), std::vector<std::string>{path});
    // Closed on purpose (the program asked first): the lock goes, nothing is unsaved.
    app.closeOpenWorkbooks();
    EXPECT_FALSE(fs::exists(LockFile(path)));
    EXPECT_TRUE(app.unsavedWorkbooks().empty());
    // Shown and edited again, then the program ends without a word.
    {
      sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kVisible);
      ASSERT_TRUE(opened.workbook) << opened.message;
      EXPECT_EQ(opened.workbook->text(3, 1), "");  // the unsaved write went with the close
      opened.workbook->write(3, 1, "最优解:");
    }
    EXPECT_TRUE(fs::exists(LockFile(path)));
    pid = app.processId();
    ending = std::chrono::steady_clock::now();
  }
  // Ended as soon as it closed its documents, not after waiting on the office's own "save
  // changes?": an office that does not answer is ended by force only after 10 s, and the
  // close itself takes about a second, so this bound holds on a machine loaded many times over.
  EXPECT_LT(std::chrono::steady_clock::now() - ending, std::chrono::seconds(9));
  EXPECT_TRUE(support::ProcessEnded(pid));
  EXPECT_FALSE(fs::exists(LockFile(path))) << "a lock file stayed beside the workbook";
}

TEST(CalcOfficeShown, SavedBeforeTheEndTheEditsReachTheFile) {
  const CalcFolder folder("orc_calc_save");
  const std::string path = folder.workbook("ASSIGN3.XLS");
  sheet::CalcWorkbookApp app(ShownOptions(folder));
  ASSERT_EQ(app.create(path, {{1, 1, true, 7, ""}}), "");
  {
    sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kVisible);
    ASSERT_TRUE(opened.workbook) << opened.message;
    opened.workbook->write(2, 1, "9");
  }
  ASSERT_EQ(app.unsavedWorkbooks().size(), 1u);
  EXPECT_EQ(app.saveOpenWorkbooks(), "");
  EXPECT_TRUE(app.unsavedWorkbooks().empty());
  app.closeOpenWorkbooks();
  sheet::OpenedWorkbook stored = app.open(path, sheet::Visibility::kHidden);
  ASSERT_TRUE(stored.workbook) << stored.message;
  EXPECT_EQ(stored.workbook->text(1, 1), "7");
  EXPECT_EQ(stored.workbook->text(2, 1), "9");
}

TEST(CalcOfficeShown, AWorkbookHasOneWindowAndTheUsersEditsAreTold) {
  const CalcFolder folder("orc_calc_one_window");
  const std::string path = folder.workbook("INTPROG3.XLS");
  sheet::CalcWorkbookApp app(ShownOptions(folder));
  ASSERT_EQ(app.create(path, {{1, 1, true, 7, ""}}), "");
  {
    sheet::OpenedWorkbook first = app.open(path, sheet::Visibility::kVisible);
    ASSERT_TRUE(first.workbook) << first.message;
    EXPECT_FALSE(first.unsavedEdits);
    first.workbook->write(5, 1, "最优解:");  // a solve's results, left unsaved
  }
  sheet::OpenedWorkbook again = app.open(path, sheet::Visibility::kVisible);
  ASSERT_TRUE(again.workbook) << again.message;
  // The same window, with the results in it: not a second copy from the file.
  EXPECT_EQ(again.workbook->text(5, 1), "最优解:");
  EXPECT_FALSE(again.unsavedEdits);  // only the program's own writes are unsaved
  {
    sheet::OpenedWorkbook stored = app.open(path, sheet::Visibility::kHidden);
    ASSERT_TRUE(stored.workbook) << stored.message;
    EXPECT_FALSE(stored.unsavedEdits);
    EXPECT_EQ(stored.workbook->text(5, 1), "");  // the file as stored
  }
  // An edit the program's writes did not leave (the workbook is still in other hands).
  again.workbook->write(1, 1, "8");
  sheet::OpenedWorkbook stored = app.open(path, sheet::Visibility::kHidden);
  ASSERT_TRUE(stored.workbook) << stored.message;
  EXPECT_TRUE(stored.unsavedEdits);
  EXPECT_EQ(app.unsavedWorkbooks(), std::vector<std::string>{path});
}

TEST(CalcOfficeShown, AWorkbookInUseElsewhereOpensReadOnlyAtOnce) {
  const CalcFolder folder("orc_calc_in_use");
  const std::string path = folder.workbook("NLPROG2.XLS");
  sheet::CalcWorkbookApp app(ShownOptions(folder));
  ASSERT_EQ(app.create(path, {{1, 1, true, 7, ""}}), "");
  // Another user's office holds it.
  std::ofstream(LockFile(path))
      << "王同学,wang,otherhost,14.12.2024 10:00,file:///home/wang/.config/"
         "libreoffice/4;";
  std::future<sheet::OpenedWorkbook> opening = std::async(
      std::launch::async, [&app, &path] { return app.open(path, sheet::Visibility::kVisible); });
  if (opening.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    // The office waits on a dialog of its own, and the open with it: no way on.
    ADD_FAILURE() << "the open waited on the office's own question";
    std::fflush(nullptr);
    std::_Exit(1);
  }
  sheet::OpenedWorkbook opened = opening.get();
  ASSERT_TRUE(opened.workbook) << opened.message;
  EXPECT_EQ(opened.workbook->text(1, 1), "7");
  EXPECT_NE(opened.note.find("只读"), std::string::npos) << opened.note;
  EXPECT_NE(opened.note.find("王同学"), std::string::npos) << opened.note;
  EXPECT_TRUE(opened.readOnly);
  // What is written reaches the window only: never the file another program holds.
  opened.workbook->write(2, 1, "最优解:");
  EXPECT_EQ(opened.workbook->text(2, 1), "最优解:");
  EXPECT_NE(opened.workbook->save(), "");
}

// Another office of the student's (a profile of its own) holds the workbook: ours opens it
// read-only at once and says so. Once that office lets go, the next visible open gives the
// workbook for editing, not the read-only window again: a save reaches the file.
TEST(CalcOfficeShown, AWorkbookAnotherOfficeHeldOpensForEditingOnceItLetsGo) {
  const CalcFolder folder("orc_calc_let_go");
  const std::string path = folder.workbook("ASSIGN0.XLS");
  sheet::CalcWorkbookApp ours(ShownOptions(folder));
  sheet::CalcWorkbookApp other(
      calctest::ShownOptions((folder.path() / "other").string(), folder.path().string()));
  ASSERT_EQ(ours.create(path, {{1, 1, true, 7, ""}}), "");
  {
    sheet::OpenedWorkbook held = other.open(path, sheet::Visibility::kVisible);
    ASSERT_TRUE(held.workbook) << held.message;
    EXPECT_FALSE(held.readOnly);
  }
  ASSERT_TRUE(fs::exists(LockFile(path)));
  {
    sheet::OpenedWorkbook opened = ours.open(path, sheet::Visibility::kVisible);
    ASSERT_TRUE(opened.workbook) << opened.message;
    EXPECT_TRUE(opened.readOnly);
    EXPECT_NE(opened.note.find("只读"), std::string::npos) << opened.note;
    EXPECT_EQ(opened.workbook->text(1, 1), "7");
  }
  // Shown read-only while the other office holds on (the same window, no second one).
  {
    sheet::OpenedWorkbook again = ours.open(path, sheet::Visibility::kVisible);
    ASSERT_TRUE(again.workbook) << again.message;
    EXPECT_TRUE(again.readOnly);
  }
  other.closeOpenWorkbooks();
  ASSERT_FALSE(fs::exists(LockFile(path)));
  sheet::OpenedWorkbook opened = ours.open(path, sheet::Visibility::kVisible);
  ASSERT_TRUE(opened.workbook) << opened.message;
  EXPECT_FALSE(opened.readOnly);
  EXPECT_EQ(opened.note, "");
  opened.workbook->write(2, 1, "9");
  EXPECT_EQ(opened.workbook->save(), "");
  EXPECT_TRUE(fs::exists(LockFile(path)));  // ours holds it now
  EXPECT_EQ(ours.unsavedWorkbooks(), std::vector<std::string>{});
}

// Our program killed (SIGKILL: its office dies with it, unsaved edits are lost) leaves the lock
// file of the workbook it showed. The office knows a lock written on its own profile as its own
// (the profile stays the same from start to start), so the next office opens the workbook for
// editing as before.
TEST(CalcOfficeShown, AStaleLockOfOurOwnOfficeIsNoObstacle) {
  const CalcFolder folder("orc_calc_stale_lock");
  const std::string path = folder.workbook("FORECAST4.XLS");
  sheet::CalcWorkbookApp app(ShownOptions(folder));
  ASSERT_EQ(app.create(path, {{1, 1, true, 7, ""}}), "");
  {
    sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kVisible);
    ASSERT_TRUE(opened.workbook) << opened.message;
  }
  ASSERT_TRUE(fs::exists(LockFile(path)));
  const int office = app.processId();
  kill(office, SIGKILL);
  ASSERT_TRUE(WaitEnded(office));
  ASSERT_TRUE(fs::exists(LockFile(path)));  // left behind
  sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kVisible);
  ASSERT_TRUE(opened.workbook) << opened.message;
  EXPECT_EQ(opened.note, "");
  opened.workbook->write(2, 1, "9");
  EXPECT_EQ(opened.workbook->save(), "");  // opened for editing: it saves over its own file
}

}  // namespace
}  // namespace spreadsheet
