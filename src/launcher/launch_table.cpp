/*
 * Holds the main screen's launch buttons as a constexpr table and derives each button's place,
 * colour and font from its block, row, column and control name. LaunchTable copies the table once,
 * on its first call, and sets a button's file wherever core::manifest::ProgramLaunchedBy knows its
 * control, so every lookup sees the manifest's files. FindLaunchButton and LaunchControlFor scan
 * that filled copy in order and return the first match. The goal-programming button lies outside
 * the table, so these searches never find it.
 */
#include "launcher/launch_table.h"

#include <array>

#include "core/program_manifest.h"

namespace launcher {
namespace {

// One-letter aliases keep each row of the table readable as block, row, column.
constexpr Block L = Block::kLeft;
constexpr Block M = Block::kMiddle;
constexpr Block R = Block::kRight;

// The buttons as they stand. A button that starts a program of this suite leaves its file
// blank here: the program's row in programs.manifest names the file (see LaunchTable()). The
// right block's buttons name other editions' files, kept as listed: the right "路线规划"
// starts VEHSCHED.EXE. Extensions keep their case.
constexpr std::array<LaunchButton, 48> kButtons{{
    {L, 1, 1, "Command16", "线性规划", ""},
    {L, 1, 2, "Command17", "运输规划", ""},
    {L, 1, 3, "Command44", "整数规划", ""},
    {L, 1, 4, "Command23", "路线规划", ""},
    {L, 2, 1, "Command15", "预测计算", ""},
    {L, 2, 2, "Command25", "层次分析法", ""},
    {L, 2, 3, "Command14", "网络分析", ""},
    {L, 2, 4, "Command20", "资源分配", ""},
    {L, 3, 1, "Command22", "车辆调度", ""},
    {L, 3, 2, "Command39", "数据平滑", "SMOOTH0.EXE"},
    {L, 3, 3, "Command19", "货运配装", ""},
    {L, 3, 4, "Command34", "选址计算", ""},
    {L, 4, 1, "Command18", "非线性规划", ""},
    {L, 4, 2, "Command21", "分批经营", ""},
    {L, 4, 3, "Command27", "决策分析", ""},
    {L, 4, 4, "Command37", "解方程组", ""},
    {L, 5, 1, "Command30", "系统配置", ""},
    {L, 5, 2, "Command31", "排队模拟", ""},
    {L, 5, 3, "Command28", "库存分析", ""},
    {L, 5, 4, "Command29", "库存模拟", ""},
    {L, 6, 1, "Command24", "任务指派", ""},
    {L, 6, 2, "Command36", "效益分析", ""},
    {L, 6, 3, "Command26", "对策研究", ""},
    {L, 6, 4, "Command35", "统计分布", ""},
    {L, 7, 1, "Command38", "理论预测", ""},
    {L, 7, 2, "Command40", "设备更新", ""},
    {L, 7, 3, "Command41", "质量控制", ""},
    {M, 1, 1, "Command4", "线性规划", ""},
    {M, 1, 2, "Command5", "运输规划", ""},
    {M, 2, 1, "Command6", "整数规划", ""},
    {M, 2, 2, "Command7", "预测计算", ""},
    {M, 3, 1, "Command8", "网络分析", ""},
    {M, 3, 2, "Command9", "旅行路线", ""},
    {M, 4, 1, "Command10", "任务指派", ""},
    {M, 4, 2, "Command11", "资源分配", ""},
    {M, 5, 1, "Command12", "非线性规划", ""},
    {M, 6, 1, "Command42", "运筹学例题", "WORKEDEX.exe"},
    {M, 6, 2, "Command1", "VB编程平台", ""},
    {R, 1, 1, "Command43", "线性规划", "LINPROG.exe"},
    {R, 1, 2, "Command45", "运输规划", "TRANSPORT.EXE"},
    {R, 2, 1, "Command49", "预测计算", "FORECAST.EXE"},
    {R, 2, 2, "Command48", "整数规划", "INTPROG.EXE"},
    {R, 3, 1, "Command51", "路线规划", "VEHSCHED.EXE"},
    {R, 3, 2, "Command52", "旅行路线", "TOURPLAN.EXE"},
    {R, 4, 1, "Command50", "网络分析", "NETPLAN.EXE"},
    {R, 4, 2, "Command53", "数据平滑", "SMOOTH.EXE"},
    {R, 5, 1, "Command54", "统计分布", "STATDIST.EXE"},
    {R, 5, 2, "Command55", " 层次  分析法", "AHPEVAL.EXE"},
}};

// Being outside kButtons keeps it out of every LaunchTable scan; ButtonPlace still places it in
// middle row 5, column 2, at 9960, 6000.
constexpr LaunchButton kGoalProgramming{M, 5, 2, "Command32", "目标规划", ""};

// Colours as &HBBGGRR.
constexpr uint32_t kLightGreen = 0xC0FFC0;  // RGB C0FFC0
constexpr uint32_t kLightRed = 0xC0C0FF;    // RGB FFC0C0
constexpr uint32_t kLightCyan = 0xFFFFC0;   // RGB C0FFFF

// These face names are what ButtonFontOf returns as ButtonFont::face.
constexpr std::string_view kKai = "楷体_GB2312";
constexpr std::string_view kHei = "黑体";
constexpr std::string_view kSong = "宋体";

}  // namespace

std::span<const LaunchButton> LaunchTable() {
  // The function-local static is built once, on the first call; a file already listed, such as
  // SMOOTH0.EXE, is also replaced when the manifest names a program for that control.
  static const std::array<LaunchButton, 48> table = [] {
    std::array<LaunchButton, 48> buttons = kButtons;
    for (LaunchButton& button : buttons) {
      if (const auto* program = core::manifest::ProgramLaunchedBy(button.control)) {
        button.file = program->launchFile;
      }
    }
    return buttons;
  }();
  return table;
}

std::string_view SuiteProgramOf(const LaunchButton& button) {
  const auto* program = core::manifest::ProgramLaunchedBy(button.control);
  // A control the manifest does not know gives an empty view.
  return program ? program->name : std::string_view{};
}

const LaunchButton& GoalProgrammingButton() { return kGoalProgramming; }

const LaunchButton* FindLaunchButton(std::string_view control) {
  for (const LaunchButton& button : LaunchTable()) {
    // The table's 48 control names are all distinct, so the first match is the only one.
    if (button.control == control) return &button;
  }
  return nullptr;
}

std::string_view LaunchControlFor(std::string_view file) {
  for (const LaunchButton& button : LaunchTable()) {
    // Blank files match an empty argument: LaunchControlFor("") returns the first button the
    // manifest left without a file.
    if (button.file == file) return button.control;
  }
  return {};
}

TwipsRect ButtonPlace(const LaunchButton& button) {
  // Rows and columns count from 1 and become zero-based here; at() throws std::out_of_range for a
  // column beyond the block's grid.
  const int row = button.row - 1;
  const int column = button.column - 1;
  switch (button.block) {
    case Block::kLeft: {
      constexpr std::array<int, 4> kLefts{480, 2280, 4080, 5880};
      // Left-block rows are 720 twips apart, starting at 2640: Command23, at row 1, column 4,
      // stands at 5880, 2640 and measures 1455 by 375.
      return {kLefts.at(column), 2640 + 720 * row, 1455, 375};
    }
    case Block::kMiddle: {
      constexpr std::array<int, 2> kLefts{8160, 9960};
      // Middle-block rows are 840 apart: Command42, at row 6, column 1, stands at 8160, 2640 + 840
      // * 5 = 6840.
      return {kLefts.at(column), 2640 + 840 * row, 1575, 495};
    }
    case Block::kRight: {
      constexpr std::array<int, 2> kLefts{12240, 13320};
      // Command55, at row 5, column 2, starts at 13320, 5880; the check below moves it left to
      // 13200 and widens it to 855 while keeping the top.
      TwipsRect place{kLefts.at(column), 2520 + 840 * row, 735, 615};
      if (button.control == "Command53") place.height = 645;  // "数据平滑"
      if (button.control == "Command55") place = {13200, place.top, 855, 615};
      return place;
    }
  }
  return {};
}

uint32_t ButtonColor(const LaunchButton& button) {
  switch (button.block) {
    case Block::kLeft:
      return kLightGreen;
    case Block::kMiddle:
      // Middle row 6 holds the worked-examples and programming-platform buttons, which keep the
      // left block's green.
      return button.row == 6 ? kLightGreen : kLightRed;
    case Block::kRight:
      return kLightCyan;
  }
  // Reached only for a Block value outside the three enumerators.
  return kLightGreen;
}

ButtonFont ButtonFontOf(const LaunchButton& button) {
  switch (button.block) {
    case Block::kLeft:
      if (button.control == "Command44") return {kKai, 14.25, true};
      if (button.control == "Command18" || button.control == "Command25") return {kHei, 12, false};
      return {kKai, 15, true};
    case Block::kMiddle:
      if (button.control == "Command12") return {kKai, 12, true};
      // Command12 is checked first, so it keeps its own font although it is a middle-block button.
      if (button.row == 6) return {kSong, 10.5, true};
      return {kKai, 14.25, true};
    case Block::kRight:
      return {kSong, 10.5, false};
  }
  return {kSong, 10.5, false};
}

}  // namespace launcher
