#include "dp/cargoload/cargoload_screens.h"

#include "dp/cargoload_results.h"

namespace dp::cargoload_ui {
namespace {

using shell::LabelSpec;

constexpr long long kBlue = 0xFF0000;  // &HBBGGRR
constexpr long long kRed = 0xFF;       // the print-flag box

// The grid: three kinds a row, weight then count or value.
constexpr double kGridLeft = 1200;
constexpr double kGridTop = 2760;
constexpr double kRowPitch = 420;
constexpr double kKindPitch = 3000;
constexpr double kPairPitch = 1200;
constexpr double kHidden = 11400;  // below the visible area

LabelSpec Label(const QString& name, const QString& text, double left, double top, double width,
                double height, platform::TextStyle style = {"宋体", 10.5}) {
  LabelSpec l;
  l.name = name;
  l.text = text;
  l.left = left;
  l.top = top;
  l.width = width;
  l.height = height;
  l.style = style;
  return l;
}

shell::BoxSpec Box(int index, double left, double top, double width, double height,
                   const QString& text, long long backBgr = -1) {
  shell::BoxSpec b;
  b.index = index;
  b.left = left;
  b.top = top;
  b.width = width;
  b.height = height;
  b.text = text;
  b.backBgr = backBgr;
  return b;
}

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("货物配装程序"),
      {Label(QStringLiteral("Label1"), QStringLiteral("货物配装程序"), 5100, 960, 9600, 900,
             {"黑体", 26, true, kBlue})},
      kEntryScreen);
  spec.modeLeft = 2400;
  spec.slotLeft = 8400;
  // Command1 "确定", Command5 "提示", Command2 "退出" in one row.
  spec.buttons[0].left = 2400;
  spec.buttons[1].left = 10200;
  spec.buttons.push_back(shell::ChangeButton(QStringLiteral("Command5"), QStringLiteral("提示"),
                                             kHintScreen, 6300, 8400, 2400, 720));
  return spec;
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("Form3");
  spec.stem = QStringLiteral("CARGOLOAD");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("运用动态规划方法解货物配装问题"), 2400, 240,
            10800, 600, {"黑体", 18, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("货物品种数"), 600, 1140, 1200, 330),
      Label(QStringLiteral("Label3"), QStringLiteral("装载量上限"), 2900, 1140, 1200, 330),
      Label(QStringLiteral("Label4"), QStringLiteral("题目"), 5200, 1140, 600, 330),
      Label(QStringLiteral("Label5"), QStringLiteral("打印标志 "), 12000, 1140, 1100, 330),
      Label(QStringLiteral("Label6"), QStringLiteral("标志"), 600, 1740, 600, 330),
      Label(QStringLiteral("Label7"), QStringLiteral("(1表示按价值优化)"), 1900, 1740, 2400, 330),
      Label(QStringLiteral("Label8"),
            QStringLiteral(" 重量   件数/价值     重量    件数/价值     重量     件数/价值"), kGridLeft,
            2340, 9000, 330),
      // Stands beside the grid, one character under another.
      Label(QStringLiteral("Label9"), QStringLiteral("各种货物的重量与件数"), 480, kGridTop, 330,
            4800, {"宋体", 12, true}),
      Label(QStringLiteral("Label10"),
            QStringLiteral("标志=1，表示按价值优化，即在N种价值不同的物品中选装，使总价值达到最大； "
                           "标志不等于1表示按重量优化，使装载量达到最大。"),
            10800, kGridTop, 4000, 2400, {"宋体", 11}),
  };

  spec.boxes.push_back(Box(kCountBox, 1800, 1080, 735, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kLimitBox, 4100, 1080, 735, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kTitleBox, 5800, 1080, 5800, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kPrintFlagBox, 13100, 1080, 375, 330, QStringLiteral("0"), kRed));
  spec.boxes.push_back(Box(kModeBox, 1200, 1680, 600, 360, QStringLiteral(" ")));
  // Kinds 1..40: row r holds boxes 21+6r..26+6r.
  for (int k = 21; k <= kLastDataBox; ++k) {
    const int i = k - 21;
    const int row = i / 6;
    const int kindInRow = (i % 6) / 2;
    const int ofPair = i % 2;
    spec.boxes.push_back(Box(k, kGridLeft + kKindPitch * kindInRow + kPairPitch * ofPair,
                             kGridTop + kRowPitch * row, 1100, 360, QStringLiteral(" ")));
  }
  // Boxes that carry no data of the method: below the visible area, saved and loaded.
  for (int k = 1; k <= 20; ++k) {
    if (k == kModeBox) continue;
    spec.boxes.push_back(Box(k, 600 * k, kHidden, 500, 360, QStringLiteral(" ")));
  }

  spec.clearRanges = {{1, kLastDataBox}};
  spec.blankBoxes = {kCountBox, kLimitBox, kTitleBox};
  // Record 1: N, W, title, print flag, N again.
  spec.header = {shell::HeaderField{QStringLiteral("Text2_139")},
                 shell::HeaderField{QStringLiteral("Text2_140")},
                 shell::HeaderField{QStringLiteral("Text2_141")},
                 shell::HeaderField{QStringLiteral("Text2_142")},
                 shell::HeaderField{QStringLiteral("Text2_139"), false}};
  spec.lastRecord = kLastRecord;
  spec.buttons = {shell::SolveButton(QStringLiteral("Command1"), QStringLiteral("存盘计算"),
                                     kResultsScreen, 4200, 9840, 2400, 600),
                  shell::ExitButton(QStringLiteral("Command2"), 9000, 9840, 2400, 600)};
  return spec;
}

shell::ResultsScreenSpec ResultsScreen() {
  constexpr double kWidth = 15930;
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form4"), &dp::CargoLoadResults, std::nullopt, "宋体", 14.25);
  spec.width = kWidth;
  spec.canvasWidth = kWidth;
  return spec;
}

}  // namespace

void AddCargoLoadScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addScreen(kHintScreen,
                    shell::HintScreen(QStringLiteral("Form2"), QStringLiteral("提示:"),
                                      {QStringLiteral("三、动态规划软件数据标准格式"),
                                       QStringLiteral("    目标函数为求极大.")},
                                      kEntryScreen));
  program.addEntryScreen(kEntryScreen, EntryScreen());
  program.addResultsScreen(kResultsScreen, ResultsScreen());
}

}  // namespace dp::cargoload_ui
