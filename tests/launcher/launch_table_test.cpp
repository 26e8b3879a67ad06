// The launch table's shape: what the main screen and the launches rely on.
#include "launcher/launch_table.h"

#include <gtest/gtest.h>

#include "core/program_manifest.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace launcher {
namespace {

bool Overlap(const TwipsRect& a, const TwipsRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// The goal-programming button is not part of LaunchTable(), so it is appended here. That way the
// uniqueness, block-count and overlap tests see every button on the screen: 48 from the table plus
// this one makes 49.
std::vector<LaunchButton> AllButtons() {
  std::vector<LaunchButton> all(LaunchTable().begin(), LaunchTable().end());
  all.push_back(GoalProgrammingButton());
  return all;
}

// The manifest's programs that a launch button starts.
long LaunchedPrograms() {
  // A manifest row with a non-empty launchControl names the button that must start it; rows
  // without one are not counted.
  const std::span<const core::manifest::Program> programs = core::manifest::Programs();
  return std::count_if(programs.begin(), programs.end(),
                       [](const core::manifest::Program& p) { return !p.launchControl.empty(); });
}

// The table holds exactly 48 buttons. Those with a suite program must equal in number the manifest
// rows that name a launch control, so any other buttons start files tied to no suite program.
TEST(LaunchTableTest, HoldsFortyEightLaunchesOneForEachLaunchedProgramOfTheManifest) {
  ASSERT_EQ(LaunchTable().size(), 48u);
  const auto deliverables =
      std::count_if(LaunchTable().begin(), LaunchTable().end(),
                    [](const LaunchButton& b) { return !SuiteProgramOf(b).empty(); });
  // Without this check an empty manifest would let the next line pass as 0 == 0.
  EXPECT_GT(LaunchedPrograms(), 0);
  EXPECT_EQ(deliverables, LaunchedPrograms());
}

// Every program of the manifest but the launcher itself is started by exactly one button,
// and the button's file is the one its manifest row names.
TEST(LaunchTableTest, EveryDeliverableIsReachedOnce) {
  // expected collects every program that must be started, keyed by its manifest name.
  std::set<std::string> expected;
  for (const core::manifest::Program& program : core::manifest::Programs()) {
    // The launcher's own row must name no launch control, and it is left out of the expected
    // programs.
    if (program.folder == "src/launcher/coursemenu") {
      EXPECT_TRUE(program.launchControl.empty()) << "the launcher has no button of its own";
      continue;
    }
    expected.emplace(program.name);
    // FindLaunchButton looks a button up by its control name. ASSERT_NE stops the test before a
    // null result is dereferenced on the next line.
    const LaunchButton* button = FindLaunchButton(program.launchControl);
    ASSERT_NE(button, nullptr) << program.name << " names no launch button";
    EXPECT_EQ(button->file, program.launchFile) << program.name;
  }
  // A multiset keeps duplicates, so a program reached by two buttons raises reached.size() above
  // expected.size(). The set comparison just above would hide that.
  std::multiset<std::string> reached;
  for (const LaunchButton& b : LaunchTable()) {
    if (!SuiteProgramOf(b).empty()) reached.emplace(SuiteProgramOf(b));
  }
  EXPECT_EQ(std::set<std::string>(reached.begin(), reached.end()), expected);
  EXPECT_EQ(reached.size(), expected.size()) << "a deliverable is started by two buttons";
  // This ties the non-launcher rows to the rows that carry a launch control, so the two counts
  // must agree.
  EXPECT_EQ(static_cast<long>(expected.size()), LaunchedPrograms());
}

TEST(LaunchTableTest, ADeliverablesFileIsItsNameWithAnExeExtension) {
  for (const LaunchButton& b : LaunchTable()) {
    SCOPED_TRACE(std::string(b.control));
    const std::string file(b.file);
    // At least five characters, so substr(size - 4) is defined and a stem is left over; a bare
    // ".EXE" fails here.
    ASSERT_GT(file.size(), 4u);
    const std::string ext = file.substr(file.size() - 4);
    EXPECT_TRUE(ext == ".EXE" || ext == ".exe") << file;
    // SuiteProgramOf gives an empty view for a button that belongs to no suite program; such
    // buttons only have their extension checked.
    const std::string_view program = SuiteProgramOf(b);
    if (!program.empty()) {
      // The program's own file, or another edition's of the same program (QUALCTL1).
      const std::string stem = file.substr(0, file.size() - 4);
      // The stem must be the program's name, or that name followed by digits only. For program
      // "ABC", the stem "ABC1" leaves nothing after position 3 that is not a digit (npos) and
      // passes, while "ABCX" fails.
      EXPECT_TRUE(stem == program ||
                  (stem.starts_with(program) &&
                   stem.find_first_not_of("0123456789", program.size()) == std::string::npos))
          << file << " starts " << program;
    }
  }
}

// Case is compared exactly. Exactly three files end in lowercase ".exe", and they are these three,
// so a change of case anywhere in the table is caught.
TEST(LaunchTableTest, FileNamesKeepTheirListedCase) {
  EXPECT_EQ(FindLaunchButton("Command34")->file, "SITESEL.exe");
  EXPECT_EQ(FindLaunchButton("Command42")->file, "WORKEDEX.exe");
  EXPECT_EQ(FindLaunchButton("Command43")->file, "LINPROG.exe");
  const auto lower = std::count_if(LaunchTable().begin(), LaunchTable().end(),
                                   [](const LaunchButton& b) { return b.file.ends_with(".exe"); });
  EXPECT_EQ(lower, 3);
}

// The captions and files are pinned as listed even where they do not match each other by name. For
// example, Command51 has the same caption as Command23 but starts VEHSCHED.EXE. Command55's
// caption keeps its leading and inner blanks.
TEST(LaunchTableTest, OddLookingPairingsHoldAsListed) {
  EXPECT_EQ(FindLaunchButton("Command23")->caption, "路线规划");
  EXPECT_EQ(FindLaunchButton("Command23")->file, "TOURPLAN0.EXE");
  EXPECT_EQ(FindLaunchButton("Command22")->caption, "车辆调度");
  EXPECT_EQ(FindLaunchButton("Command22")->file, "VEHSCHED0.EXE");
  EXPECT_EQ(FindLaunchButton("Command51")->caption, "路线规划");
  EXPECT_EQ(FindLaunchButton("Command51")->file, "VEHSCHED.EXE");
  EXPECT_EQ(FindLaunchButton("Command52")->file, "TOURPLAN.EXE");
  EXPECT_EQ(FindLaunchButton("Command41")->file, "QUALCTL1.EXE");
  EXPECT_EQ(FindLaunchButton("Command55")->caption, " 层次  分析法");
}

// The goal-programming button has no file and cannot be found through FindLaunchButton; code
// reaches it only through GoalProgrammingButton().
TEST(LaunchTableTest, GoalProgrammingHasNoFileAndIsNoLaunch) {
  const LaunchButton& goal = GoalProgrammingButton();
  EXPECT_EQ(goal.control, "Command32");
  EXPECT_EQ(goal.caption, "目标规划");
  EXPECT_TRUE(goal.file.empty());
  EXPECT_EQ(FindLaunchButton("Command32"), nullptr);
}

// Each place is keyed by (block, row, column). A repeated insert returns second == false, and the
// message names the control.
TEST(LaunchTableTest, ControlNamesAndGridPlacesAreUnique) {
  std::set<std::string_view> controls;
  std::set<std::tuple<Block, int, int>> places;
  for (const LaunchButton& b : AllButtons()) {
    EXPECT_TRUE(controls.insert(b.control).second) << b.control;
    EXPECT_TRUE(places.insert({b.block, b.row, b.column}).second) << b.control;
  }
}

// 27 + 12 + 10 = 49: the 48 table buttons plus the goal-programming button, which sits in the
// middle block.
TEST(LaunchTableTest, BlocksHoldTheirCountsOfButtons) {
  std::map<Block, int> counts;
  for (const LaunchButton& b : AllButtons()) ++counts[b.block];
  EXPECT_EQ(counts[Block::kLeft], 27);
  EXPECT_EQ(counts[Block::kMiddle], 12);
  EXPECT_EQ(counts[Block::kRight], 10);
}

// Each unordered pair is checked once (j > i): 49 buttons give 1176 pairs, each compared by its
// twips rectangle from ButtonPlace.
TEST(LaunchTableTest, NoTwoButtonsOverlap) {
  const std::vector<LaunchButton> all = AllButtons();
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_FALSE(Overlap(ButtonPlace(all[i]), ButtonPlace(all[j])))
          << all[i].control << " and " << all[j].control;
    }
  }
}

// A control name and the rectangle in twips that ButtonPlace must give for it.
struct PlaceCase {
  std::string_view control;
  TwipsRect place;
};

class ButtonPlaceTest : public testing::TestWithParam<PlaceCase> {};

// A control that is not in the table falls back to the goal-programming button. The ASSERT on the
// control name then stops a mistyped name from being silently tested as that button.
TEST_P(ButtonPlaceTest, StandsAtItsListedPlace) {
  const LaunchButton* b = FindLaunchButton(GetParam().control);
  const LaunchButton& button = b ? *b : GoalProgrammingButton();
  ASSERT_EQ(button.control, GetParam().control);
  const TwipsRect got = ButtonPlace(button);
  const TwipsRect want = GetParam().place;
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.width, want.width);
  EXPECT_EQ(got.height, want.height);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Corners, ButtonPlaceTest,
    testing::Values(PlaceCase{"Command16", {480, 2640, 1455, 375}},   // left, first
                    PlaceCase{"Command23", {5880, 2640, 1455, 375}},  // left, last column
                    PlaceCase{"Command41", {4080, 6960, 1455, 375}},  // left, last row
                    PlaceCase{"Command4", {8160, 2640, 1575, 495}},   // middle, first
                    PlaceCase{"Command32", {9960, 6000, 1575, 495}},  // "目标规划"
                    PlaceCase{"Command1", {9960, 6840, 1575, 495}},   // middle, last
                    PlaceCase{"Command43", {12240, 2520, 735, 615}},  // right, first
                    PlaceCase{"Command53", {13320, 5040, 735, 645}},  // taller
                    PlaceCase{"Command55", {13200, 5880, 855, 615}}), // wider, further left
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.control); });
// clang-format on

TEST(LaunchTableTest, ColoursFollowTheBlocks) {
  // Colours are compared as stored values with red in the low byte. 0xC0C0FF has FF as its low
  // byte, which gives RGB FFC0C0 as the note says.
  EXPECT_EQ(ButtonColor(*FindLaunchButton("Command16")), 0xC0FFC0u);
  EXPECT_EQ(ButtonColor(*FindLaunchButton("Command4")), 0xC0C0FFu);  // RGB FFC0C0
  EXPECT_EQ(ButtonColor(GoalProgrammingButton()), 0xC0C0FFu);
  // Command42, noted as the middle block's last row, carries the same value as the left block's
  // Command16.
  EXPECT_EQ(ButtonColor(*FindLaunchButton("Command42")), 0xC0FFC0u);  // middle, last row
  EXPECT_EQ(ButtonColor(*FindLaunchButton("Command55")), 0xFFFFC0u);  // RGB C0FFFF
}

// The lambda falls back to the goal-programming button for Command32, the same way the place test
// does.
TEST(LaunchTableTest, FontsFollowTheBlocksWithTheirExceptions) {
  auto font = [](std::string_view control) {
    const LaunchButton* b = FindLaunchButton(control);
    return ButtonFontOf(b ? *b : GoalProgrammingButton());
  };
  EXPECT_EQ(font("Command16").face, "楷体_GB2312");
  EXPECT_EQ(font("Command16").points, 15);
  EXPECT_TRUE(font("Command16").bold);
  // Points are compared as exact fractional values such as 14.25 and 10.5, so a font size that is
  // rounded to whole points fails.
  EXPECT_EQ(font("Command44").points, 14.25);
  EXPECT_EQ(font("Command18").face, "黑体");
  EXPECT_FALSE(font("Command25").bold);
  EXPECT_EQ(font("Command5").points, 14.25);
  EXPECT_EQ(font("Command32").points, 14.25);
  EXPECT_EQ(font("Command12").points, 12);
  EXPECT_TRUE(font("Command12").bold);
  EXPECT_EQ(font("Command1").face, "宋体");
  EXPECT_TRUE(font("Command1").bold);
  EXPECT_EQ(font("Command54").points, 10.5);
  EXPECT_FALSE(font("Command54").bold);
}

}  // namespace
}  // namespace launcher
