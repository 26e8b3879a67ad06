#include "transport/assign/assign_screens.h"

#include <QLineEdit>

#include "platform/line_control.h"
#include "transport/assign_method.h"
#include "transport/assign_results.h"
#include "transport/assign_types.h"

namespace transport::assign_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr long long kEntryBgr = 0xFFC0C0;
constexpr long long kHintBgr = 0x0000A0;  // the hint's red, dark enough on the screen's colour
static_assert(kAssignLastRecord == shell::kMatrixEntryLastRecord,
              "ASSIGN keeps the shared table screen's records");
constexpr double kBoxWidth = shell::kMatrixBoxWidth;
constexpr double kBoxHeight = shell::kMatrixBoxHeight;
constexpr double kGapBesideExit = 120;     // twips between Form4's "返回" and "退出"
constexpr double kFrameMargin = 360;       // the main screen's frame, in from each edge
constexpr long long kFrameBgr = 0xFF0000;  // blue

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec =
      shell::StandardMainScreen(QStringLiteral("任务指派"),
                                {Label(QStringLiteral("Label1"), QStringLiteral("任务指派程序"),
                                       4800, 1200, 6000, 840, {"黑体", 26, true, 0xFF0000})},
                                kEntryScreen);
  spec.build = [](shell::ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, 0x80C0FF);
    // The blue frame round the heading, the tick boxes and the buttons, a margin in from the
    // screen's edges: top, right, bottom, left.
    const double left = kFrameMargin, top = kFrameMargin;
    const double right = shell::kScreenWidth - kFrameMargin;
    const double bottom = shell::kScreenHeight - kFrameMargin;
    platform::AddLine(&screen, kFrameLines[0], left, top, right, top, kFrameBgr);
    platform::AddLine(&screen, kFrameLines[1], right, top, right, bottom, kFrameBgr);
    platform::AddLine(&screen, kFrameLines[2], left, bottom, right, bottom, kFrameBgr);
    platform::AddLine(&screen, kFrameLines[3], left, top, left, bottom, kFrameBgr);
  };
  return spec;
}

shell::EntryScreenSpec EntryScreen() {
  // The shared table screen (records, header, the two blocks of cost boxes 31..138).
  shell::EntryScreenSpec spec = shell::MatrixEntryScreen({QStringLiteral("ASSIGN"), 31, kEntryBgr});
  spec.title = {QStringLiteral("Text2_%1").arg(kTitleBox), QStringLiteral("题目")};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("任务指派程序数据录入修改"), 2400, 240, 9600,
            600, {"宋体", 21.75, true}),
      Label(QStringLiteral("Label2"), QString(80, QLatin1Char('=')), 600, 960, 13200, 300,
            {"宋体", 10.5}),
      Label(QStringLiteral("Label3"), QStringLiteral("任务数目"), 240, 1830, 1080, 300,
            {"宋体", 10.5}),
      Label(QStringLiteral("Label4"), QStringLiteral("题目"), 2880, 1830, 600, 300, {"宋体", 10.5}),
      // The upright label at the left of the cost blocks: one character a line.
      Label(QStringLiteral("Label5"),
            QStringLiteral(" \n执\n行\n任\n务\n所\n需\n成\n本\n或\n时\n间"), 360, 3000, 360, 4320,
            {"宋体", 10.5}),
      Label(QStringLiteral("Label6"), QStringLiteral("注:本程序中的指派模型是指极小问题。"), 1080,
            7440, 6000, 300, {"宋体", 10.5}),
  };
  // N and the title first (the cost blocks of the shared screen follow them in creation order).
  spec.boxes.insert(spec.boxes.begin(),
                    {Box(kCountBox, 1320, 1800, kBoxWidth, kBoxHeight, QStringLiteral(" ")),
                     Box(kTitleBox, 3480, 1800, 1215, kBoxHeight, QStringLiteral(" "))});
  // Box 140: stored, read by nothing, in the screen's colour.
  spec.boxes.push_back(
      Box(140, 11400, 10680, kBoxWidth, kBoxHeight, QStringLiteral(" "), kEntryBgr));
  // Boxes 1..30: "空白", three rows of ten at the foot, white on the screen's colour.
  for (int k = 1; k <= 30; ++k) {
    const int row = (k - 1) / 10, c = (k - 1) % 10;
    const double left = c < 5 ? 720 + 960.0 * c : 5640 + 960.0 * (c - 5);
    shell::BoxSpec b = Box(k, left, 9600 + 360.0 * row, kBoxWidth, kBoxHeight,
                           QStringLiteral(" 空白 "), kEntryBgr);
    b.foreBgr = 0xFFFFFF;
    spec.boxes.push_back(b);
  }
  spec.boxes.push_back(Box(0, 9360, 6960, 855, kBoxHeight, QString()));
  spec.boxes.push_back(Box(143, 10320, 6960, 855, kBoxHeight, QString()));
  shell::BoxSpec hint =
      Box(142, 11400, 10320, 2400, kBoxHeight, QStringLiteral("      注意移动光标!"));
  hint.foreBgr = kHintBgr;
  spec.boxes.push_back(hint);
  shell::ButtonSpec solve =
      shell::SolveButton(kSolveButton, QStringLiteral("存盘计算"), kResultsScreen, 6600, 1680);
  // N and the costs are checked before anything is saved: the computation holds 1 to 10
  // assignees.
  solve.limits = AssignLimits();
  // A little narrower than the shell's buttons, so the two do not touch.
  solve.width = 1680;
  spec.buttons = {solve, shell::ExitButton(kExitButton, 8400, 1680, 1680, solve.height)};
  // Boxes 1..30 and 140 hold values that travel with the file and that nothing reads, in
  // colours made not to be read: they keep their texts, saved as before, out of sight, and
  // Enter in box 139 (N) goes on to the title, not into a box the student cannot see.
  spec.build = [shared = spec.build](shell::ShellScreen& screen) {
    shared(screen);  // the shared table screen's colour
    auto& entry = static_cast<shell::EntryScreen&>(screen);
    for (int k = 1; k <= 30; ++k) entry.box(k)->hide();
    entry.box(140)->hide();
  };
  return spec;
}

// "返回" beside "退出" leads back to the entry screen, as typed, where a box refused in a file
// the entry screen did not save (data mode 2) can be mended.
shell::ResultsScreenSpec ResultsScreen() {
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form4"), &AssignForm4, kEntryScreen, "宋体", 14.25);
  spec.width = 16020;
  spec.buttons[0].left = 13320;
  spec.buttons[0].top = 120;
  spec.buttons[1].left = spec.buttons[0].left - kGapBesideExit - spec.buttons[1].width;
  spec.buttons[1].top = 120;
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
