/*
 * Builds GAMEAN's three screens on the shell: a main screen of titles that leads to the entry
 * screen, the entry screen with its box layout, header record and buttons, and the results screen
 * Form4, which GameanResults fills and which returns to the entry screen. The entry screen's solve
 * button carries GameanLimits, so the same limits that SolveGamean checks travel with the button.
 */
#include "decision/gamean/gamean_screens.h"

#include "decision/gamean_method.h"
#include "decision/gamean_results.h"
#include "decision/gamean_types.h"

namespace decision::gamean_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr double kPayoffLeft = 1200;
// The payoff and probability grids share this top and kLinePitch, so their lines stand level.
constexpr double kGridTop = 2400;
constexpr double kLinePitch = 420;
constexpr double kColumnPitch = 1140;
constexpr double kProbabilityLeft = 9000;

shell::MainScreenSpec MainScreen() {
  return shell::StandardMainScreen(
      QStringLiteral("对策分析"),
      {Label(QStringLiteral("Label1"), QStringLiteral("不确定情况下决策分析程序"), 3000, 1200, 9600,
             840, {"黑体", 26, true, 0xFF0000}),
       Label(QStringLiteral("Label2"), QStringLiteral("      通用科学计算工具:Marovek"), 4800, 2400,
             6000, 400, {"宋体", 12})},
      kEntryScreen);
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec;
  spec.stem = QStringLiteral("GAMEAN");
  spec.labels = {
      Label(QStringLiteral("Label1"),
            QStringLiteral("                   不确定情况下的决策分析程序数据输入修改"), 0, 240,
            14400, 600, {"宋体", 16, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("方案（行）数"), 600, 1140, 1500, 330),
      Label(QStringLiteral("Label3"), QStringLiteral("状态（列）数"), 3600, 1140, 1500, 330),
      Label(QStringLiteral("Label4"), QStringLiteral("打印标志"), 6600, 1140, 1100, 330),
      Label(QStringLiteral("Label5"), QStringLiteral("决策收益表数据(按行,即按方案输入)"),
            kPayoffLeft, 1980, 5400, 330),
      Label(QStringLiteral("Label6"), QStringLiteral("各状态对应的概率(％) （可空）"),
            kProbabilityLeft, 1980, 4800, 330),
  };
  spec.boxes.push_back(Box(1, 2100, 1080, 800, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(2, 5100, 1080, 800, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kGameanPrintFlagBox, 7700, 1080, 600, 360, QStringLiteral(" ")));
  for (int k = 3; k <= 2 + kGameanPayoffBoxes; ++k) {
    const int line = (k - 3) / 5, column = (k - 3) % 5;
    spec.boxes.push_back(Box(k, kPayoffLeft + kColumnPitch * column, kGridTop + kLinePitch * line,
                             1050, 360, QStringLiteral(" ")));
  }
  for (int j = 1; j <= kGameanMaxProbabilities; ++j) {
    const int line = (j - 1) / 3, column = (j - 1) % 3;
    spec.boxes.push_back(Box(ProbabilityBox(j), kProbabilityLeft + kColumnPitch * column,
                             kGridTop + kLinePitch * line, 1050, 360, QStringLiteral(" ")));
  }
  spec.clearRanges = {{1, kGameanBoxes}};
  // Record 1: the print flag (box 78 comes back from its record, not from record 1) and four
  // single blanks.
  spec.header = {shell::HeaderField{QStringLiteral("Text2_78"), false}, shell::HeaderField{},
                 shell::HeaderField{}, shell::HeaderField{}, shell::HeaderField{}};
  // Every header field after the first, the print flag, becomes a single blank before saving,
  // whatever the entry screen put there.
  spec.beforeSave = [](shell::EntryScreen&, core::Record& header) {
    for (size_t f = 1; f < header.size(); ++f) header[f] = " ";
  };
  spec.lastRecord = kGameanLastRecord;
  spec.buttons = {
      shell::SolveButton(kSolveButton, QStringLiteral("存盘计算"), kResultsScreen, 9600, 9600),
      shell::ExitButton(kExitButton, 12000, 9600)};
  // Index 1 is the exit button, the second in the list just built.
  spec.buttons[1].caption = QStringLiteral("退 出");
  spec.buttons[0].limits = GameanLimits();
  return spec;
}

}  // namespace

void AddGameanScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addEntryScreen(kEntryScreen, EntryScreen());
  program.addResultsScreen(
      kResultsScreen,
      shell::StandardResultsScreen(QStringLiteral("Form4"), &GameanResults, kEntryScreen));
}

}  // namespace decision::gamean_ui
