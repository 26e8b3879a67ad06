#include "transport/assign/assign_screens.h"

#include "transport/assign_types.h"
#include "transport/transport_method.h"
#include "transport/assign_results.h"

namespace transport::assign_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr long long kEntryBgr = 0xFFC0C0;
constexpr double kBoxWidth = 975;
constexpr double kBoxHeight = 300;

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("任务指派"),
      {Label(QStringLiteral("Label1"), QStringLiteral("任务指派程序"), 4800, 1200, 6000, 840, {"黑体", 26, true, 0xFF0000})},
      kEntryScreen);
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, 0x80C0FF); };
  return spec;
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral(" ");
  spec.stem = QStringLiteral("ASSIGN");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("任务指派程序数据录入修改"), 2400, 240, 9600, 600,
            {"宋体", 21.75, true}),
      Label(QStringLiteral("Label2"), QString(80, QLatin1Char('=')), 600, 960, 13200, 300, {"宋体", 10.5}),
      Label(QStringLiteral("Label3"), QStringLiteral("任务数目"), 240, 1830, 1080, 300, {"宋体", 10.5}),
      Label(QStringLiteral("Label4"), QStringLiteral("题目"), 2880, 1830, 600, 300, {"宋体", 10.5}),
      // The upright label at the left of the cost blocks: one character a line.
      Label(QStringLiteral("Label5"), QStringLiteral(" \n执\n行\n任\n务\n所\n需\n成\n本\n或\n时\n间"), 360, 3000, 360,
            4320, {"宋体", 10.5}),
      Label(QStringLiteral("Label6"), QStringLiteral("注:本程序中的指派模型是指极小问题。"), 1080, 7440, 6000, 300,
            {"宋体", 10.5}),
  };
  spec.boxes.push_back(Box(kCountBox, 1320, 1800, kBoxWidth, kBoxHeight, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kTitleBox, 3480, 1800, 1215, kBoxHeight, QStringLiteral(" ")));
  // The cost blocks: boxes 31..90 left (12 rows of 5), 91..138 right (10 rows, the last of 3).
  for (int k = 31; k <= 90; ++k) {
    const int r = (k - 31) / 5, c = (k - 31) % 5;
    spec.boxes.push_back(Box(k, 1080 + 960.0 * c, 3000 + 360.0 * r, kBoxWidth, kBoxHeight, QStringLiteral(" ")));
  }
  for (int k = 91; k <= 138; ++k) {
    const int r = (k - 91) / 5, c = (k - 91) % 5;
    spec.boxes.push_back(Box(k, 6480 + 960.0 * c, 3720 + 360.0 * r, kBoxWidth, kBoxHeight, QStringLiteral(" ")));
  }
  // Box 140: stored, read by nothing, in the screen's colour.
  spec.boxes.push_back(Box(140, 11400, 10680, kBoxWidth, kBoxHeight, QStringLiteral(" "), kEntryBgr));
  // Boxes 1..30: "空白", three rows of ten at the foot, white on the screen's colour.
  for (int k = 1; k <= 30; ++k) {
    const int row = (k - 1) / 10, c = (k - 1) % 10;
    const double left = c < 5 ? 720 + 960.0 * c : 5640 + 960.0 * (c - 5);
    shell::BoxSpec b = Box(k, left, 9600 + 360.0 * row, kBoxWidth, kBoxHeight, QStringLiteral(" 空白 "), kEntryBgr);
    b.foreBgr = 0xFFFFFF;
    spec.boxes.push_back(b);
  }
  spec.boxes.push_back(Box(0, 9360, 6960, 855, kBoxHeight, QString()));
  spec.boxes.push_back(Box(143, 10320, 6960, 855, kBoxHeight, QString()));
  shell::BoxSpec hint = Box(142, 11400, 10320, 2400, kBoxHeight, QStringLiteral("      注意移动光标!"));
  hint.foreBgr = 0xFF;
  spec.boxes.push_back(hint);
  spec.clearRanges = {{1, 141}};
  spec.header = {shell::HeaderField{QStringLiteral("Text2_139")}, shell::HeaderField{QStringLiteral("Text2_140")},
                 shell::HeaderField{QStringLiteral("Text2_141")}, shell::HeaderField{QStringLiteral("Text2_139"), false},
                 shell::HeaderField{QStringLiteral("Text2_139"), false}};
  spec.lastRecord = kAssignLastRecord;
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, kEntryBgr); };
  shell::ButtonSpec solve = shell::SolveButton(kSolveButton, QStringLiteral("存盘计算"), kResultsScreen, 6600, 1680);
  // N is checked before anything is saved: the computation holds 1 to 10 assignees.
  solve.custom = [](shell::ShellScreen& screen) {
    auto& entry = static_cast<shell::EntryScreen&>(screen);
    const std::optional<int> n = ReadCount(entry.boxText(kCountBox));
    if (n && *n >= 1 && *n <= kMaxAssignees) return true;
    entry.setBoxText(kCountBox, kCountMessage);
    return false;
  };
  spec.buttons = {solve, shell::ExitButton(kExitButton, 8400, 1680)};
  return spec;
}

shell::ResultsScreenSpec ResultsScreen() {
  shell::ResultsScreenSpec spec =
      shell::StandardResultsScreen(QStringLiteral("Form4"), &AssignForm4, std::nullopt, "宋体", 14.25);
  spec.width = 16020;
  spec.buttons[0].left = 13320;
  spec.buttons[0].top = 120;
  spec.canvasTop = 720;
  spec.canvasWidth = 16020;
  spec.canvasHeight = shell::kScreenHeight - 720;
  return spec;
}

}  // namespace

void AddAssignScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addEntryScreen(kEntryScreen, EntryScreen());
  program.addResultsScreen(kResultsScreen, ResultsScreen());
}

}  // namespace transport::assign_ui
