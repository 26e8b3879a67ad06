/*
 * Builds QUALCTL's four screen specs on the shell and registers them: a main screen with its title
 * labels and a dark red frame, a help screen, an entry screen and a results screen. The entry
 * screen sets out the value boxes, the count box and the title box, and saves through QualLimits()
 * so that a box outside its limits is refused before anything is stored. The results screen draws
 * what QualResults writes. Each spec's build lambda only sets that screen's background colour.
 */
#include "forecast/qualctl/qualctl_screens.h"

#include "forecast/qualctl_method.h"
#include "forecast/qualctl_results.h"
#include "forecast/qualctl_types.h"

namespace forecast::qualctl_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr uint32_t kWhiteBgr = 0xFFFFFF;
constexpr long long kDarkRedBgr = 0x0000C0;
constexpr uint32_t kEntryBgr = 0xFFC0C0;
constexpr long long kBannerBgr = 0xC0E0FF;
constexpr long long kTitleTextBgr = 0x0040C0;
constexpr uint32_t kHelpBgr = 0xC0FFFF;
constexpr double kEntryWidth = 17805;
constexpr double kResultsWidth = 19080;
constexpr double kBoxHeight = 300;

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("质量控制"),
      {Label(QStringLiteral("Label1"), QStringLiteral("       通用科学计算工具:Marovek"), 1200, 600,
             9000, 420, {"楷体_GB2312", 12, true}),
       Label(QStringLiteral("Label2"), QStringLiteral("质量控制分析程序"), 3600, 1320, 8400, 900,
             {"黑体", 26, true, 0x0000C0})},
      kEntryScreen);
  // Moves the standard main screen's first two buttons to 2400 and 6480 twips, which leaves room
  // for the help button at 10560.
  spec.buttons[0].left = 2400;
  spec.buttons[1].left = 6480;
  spec.buttons.push_back(shell::ChangeButton(kHelpButton, QStringLiteral("提示"), kHelpScreen,
                                             10560, 8400, 2400, 720));
  // Four dark red bars frame the screen.
  const platform::TextStyle bar = {"宋体", 9, false, -1, kDarkRedBgr};
  // Each bar is 240 twips thick. Top and bottom span the full width, left and right the full
  // height, so the corners overlap.
  spec.labels.push_back(
      Label(QStringLiteral("LabelTop"), QString(), 0, 0, shell::kScreenWidth, 240, bar));
  spec.labels.push_back(Label(QStringLiteral("LabelBottom"), QString(), 0,
                              shell::kScreenHeight - 240, shell::kScreenWidth, 240, bar));
  spec.labels.push_back(
      Label(QStringLiteral("LabelLeft"), QString(), 0, 0, 240, shell::kScreenHeight, bar));
  spec.labels.push_back(Label(QStringLiteral("LabelRight"), QString(), shell::kScreenWidth - 240, 0,
                              240, shell::kScreenHeight, bar));
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, kWhiteBgr); };
  return spec;
}

shell::ScreenSpec HelpScreen() {
  shell::ScreenSpec spec =
      shell::HintScreen(QStringLiteral("Form2"), QStringLiteral("提示:"),
                        {QStringLiteral("四、计算任务"),
                         QStringLiteral("    1.根据统计数据计算数据的特征值; 2.制定质量控制图."),
                         QStringLiteral(" 五、原磁盘文件的数据内容")},
                        kMainScreen);
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, kHelpBgr); };
  return spec;
}

// Value box k's place: four lines of five at the top, then a left block (21..80) and a right
// block (81..138) of five a line.
std::pair<double, double> ValuePlace(int k) {
  // Columns are 960 twips apart and rows 360. For example, k = 7 gives column 1 and row 1, at
  // (2640, 1920); k = 23 gives (3600, 3000); k = 138 gives row 11 of the right block, at (9600,
  // 6960).
  if (k <= 20) return {1680 + 960.0 * ((k - 1) % 5), 1560 + 360.0 * ((k - 1) / 5)};
  if (k <= 80) return {1680 + 960.0 * ((k - 21) % 5), 3000 + 360.0 * ((k - 21) / 5)};
  return {7680 + 960.0 * ((k - 81) % 5), 3000 + 360.0 * ((k - 81) / 5)};
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral(" ");
  spec.width = kEntryWidth;
  spec.stem = QStringLiteral("QUALCTL");
  spec.lastRecord = kQualLastRecord;
  // The first header field names box 139 and the third names box 141. ReadQualInput reads these as
  // header[0] and header[2], and QualRecords writes them back to the same places.
  spec.header = {shell::HeaderField{QStringLiteral("Text2_139")}, shell::HeaderField{},
                 shell::HeaderField{QStringLiteral("Text2_141")}, shell::HeaderField{},
                 shell::HeaderField{}};
  spec.title = {QStringLiteral("Text2_%1").arg(kQualTitleBox), QStringLiteral("题目")};
  // Clearing empties boxes 1..139, which are the values and the count, and then the title box. No
  // box 140 is laid out on this screen.
  spec.clearRanges = {{1, kQualCountBox}, {kQualTitleBox, kQualTitleBox}};
  const platform::TextStyle text = {"宋体", 10.5};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("质量控制数据录入修改"), 4800, 60, 7200, 540,
            {"宋体", 21.75, true, -1, kBannerBgr}),
      Label(QStringLiteral("Label2"), QString(100, QLatin1Char('=')), 1680, 600, 11000, 300, text),
      Label(QStringLiteral("Label3"), QStringLiteral("数据个数"), 600, 960, 1000, 300, text),
      Label(QStringLiteral("Label4"), QStringLiteral("题目"), 3720, 960, 600, 300, text),
      Label(QStringLiteral("Label5"), QStringLiteral("采\n样\n数\n据"), 240, 3000, 360, 1800,
            {"宋体", 10.5, true}),
  };
  // One label every 720 twips, which is every other row of five. The label sits beside the first
  // box of that row: "1" at 1560, "11" at 2280, " 21" at 3000, up to "71" at 6600 (row 10 of the
  // left block).
  const char* leftNumbers[] = {"1", "11", " 21", "31", "41", "51", "61", "71"};
  for (int i = 0; i < 8; ++i) {
    spec.labels.push_back(Label(QStringLiteral("LabelLine%1").arg(i + 1),
                                QString::fromUtf8(leftNumbers[i]), 1080, 1560 + 720.0 * i, 480,
                                kBoxHeight, text));
  }
  // The right block gets only two line numbers: 81 on its first row (3000) and 91 on its third
  // (3720).
  spec.labels.push_back(
      Label(QStringLiteral("LabelLine9"), QStringLiteral("81"), 7080, 3000, 480, kBoxHeight, text));
  spec.labels.push_back(Label(QStringLiteral("LabelLine10"), QStringLiteral("91"), 7080, 3720, 480,
                              kBoxHeight, text));
  // Boxes 131..138 continue the right block; they are shown but neither stored nor used.
  for (int k = 1; k <= 138; ++k) {
    const auto [x, y] = ValuePlace(k);
    spec.boxes.push_back(Box(k, x, y, 975, kBoxHeight, QStringLiteral(" ")));
  }
  spec.boxes.push_back(Box(kQualCountBox, 1680, 960, 1095, kBoxHeight, QStringLiteral(" ")));
  shell::BoxSpec title =
      Box(kQualTitleBox, 4320, 960, 2415, kBoxHeight, QStringLiteral(" "), 0xFFFFFF);
  title.foreBgr = kTitleTextBgr;
  spec.boxes.push_back(title);
  // Box 0 sits on the last value row (y 6960), right of box 138, which ends near x 10575.
  spec.boxes.push_back(Box(0, 10560, 6960, 1935, kBoxHeight, QString()));

  shell::ButtonSpec save =
      shell::SolveButton(QStringLiteral("Command1"), QStringLiteral("存盘计算"), kResultsScreen,
                         13200, 960, 1800, 600);
  // A box beyond its limit is refused beside it before anything is saved.
  save.limits = QualLimits();
  spec.buttons = {save, shell::ExitButton(QStringLiteral("Command2"), 13200, 1800, 1800, 600)};
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, kEntryBgr); };
  return spec;
}

shell::ResultsScreenSpec ResultsScreen() {
  shell::ResultsScreenSpec spec =
      shell::StandardResultsScreen(QStringLiteral("Form4"), &QualResults);
  spec.width = kResultsWidth;
  spec.canvasWidth = 17400;
  spec.canvasHeight = shell::kScreenHeight;
  // The canvas is 17400 twips wide. Placing the first button at 17520 with a width of 1320 puts it
  // right of the canvas, ending at 18840, inside the 19080-twip screen.
  spec.buttons[0].left = 17520;
  spec.buttons[0].top = 240;
  spec.buttons[0].width = 1320;
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, kWhiteBgr); };
  return spec;
}

}  // namespace

// The constants come from qualctl_screens.h. The main screen's entry button leads to kEntryScreen,
// the help screen returns to kMainScreen, and saving leads to kResultsScreen.
void AddQualctlScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addScreen(kHelpScreen, HelpScreen());
  program.addEntryScreen(kEntryScreen, EntryScreen());
  program.addResultsScreen(kResultsScreen, ResultsScreen());
}

}  // namespace forecast::qualctl_ui
