#include "dp/investalloc/investalloc_screens.h"

#include "dp/investalloc_results.h"

namespace dp::investalloc_ui {
namespace {

using shell::LabelSpec;

constexpr double kWidth = 19080;  // every screen but the hints
constexpr long long kBlue = 0xFF0000;    // &HBBGGRR
constexpr long long kYellow = 0x00FFFF;  // the right-hand part of the grid
constexpr long long kRed = 0xFF;         // the print-flag box

// The grid: five boxes a row, 1..80 on the left, 81..100 on the right.
constexpr double kGridTop = 1800;
constexpr double kRowPitch = 480;
constexpr double kColumnPitch = 1100;
constexpr double kLeftGrid = 1200;
constexpr double kRightGrid = 8400;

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
      QStringLiteral("投资分配程序"),
      {Label(QStringLiteral("Label1"), QStringLiteral("投资分配程序"), 4800, 960, 9600, 900,
             {"黑体", 26, true, kBlue})},
      kEntryScreen);
  spec.width = kWidth;
  spec.modeLeft = 3600;
  spec.slotLeft = 10800;
  for (shell::ButtonSpec& b : spec.buttons) b.left += 1800;
  return spec;
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("Form3");
  spec.width = kWidth;
  spec.stem = QStringLiteral("investalloc");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("            投资分配程序数据输入和修改"), 1200,
            240, 14400, 600, {"黑体", 18, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("项目个数"), 600, 1140, 1200, 330),
      Label(QStringLiteral("Label3"), QStringLiteral("投资总额"), 2900, 1140, 1200, 330),
      Label(QStringLiteral("Label4"), QStringLiteral("题目"), 5200, 1140, 600, 330),
      Label(QStringLiteral("Label5"), QStringLiteral("打印"), 12600, 1140, 600, 330),
      // Stands beside the grid, one character under another.
      Label(QStringLiteral("Label6"), QStringLiteral("投资利润数据表  || 按项目"), 480, kGridTop, 330,
            7200, {"宋体", 12, true}),
  };

  spec.boxes.push_back(Box(kCountBox, 1800, 1080, 735, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kUnitsBox, 4100, 1080, 735, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kTitleBox, 5800, 1080, 6400, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kPrintFlagBox, 13200, 1080, 375, 330, QStringLiteral("0"), kRed));
  for (int k = 1; k <= kLastDataBox; ++k) {
    const bool right = k > 80;
    const int i = right ? k - 81 : k - 1;
    spec.boxes.push_back(Box(k, (right ? kRightGrid : kLeftGrid) + kColumnPitch * (i % 5),
                             kGridTop + kRowPitch * (i / 5), 1000, 360, QStringLiteral(" "),
                             right ? kYellow : -1));
  }

  spec.clearRanges = {{1, kLastDataBox}};
  spec.blankBoxes = {kCountBox, kUnitsBox, kTitleBox};
  // Record 1: N, M, title, print flag, N again.
  spec.header = {shell::HeaderField{QStringLiteral("Text2_139")},
                 shell::HeaderField{QStringLiteral("Text2_140")},
                 shell::HeaderField{QStringLiteral("Text2_141")},
                 shell::HeaderField{QStringLiteral("Text2_142")},
                 shell::HeaderField{QStringLiteral("Text2_139"), false}};
  spec.lastRecord = kLastRecord;
  spec.buttons = {shell::SolveButton(QStringLiteral("Command1"), QStringLiteral("存盘计算"),
                                     kResultsScreen, 5400, 9840, 2400, 600),
                  shell::ExitButton(QStringLiteral("Command2"), 11400, 9840, 2400, 600)};
  return spec;
}

shell::ResultsScreenSpec ResultsScreen() {
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form4"), &dp::InvestAllocResults, std::nullopt, "宋体", 14.25);
  spec.width = kWidth;
  spec.canvasWidth = kWidth;
  for (shell::ButtonSpec& b : spec.buttons) b.left += kWidth - shell::kScreenWidth;
  return spec;
}

}  // namespace

void AddInvestAllocScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addScreen(kHintScreen, shell::HintScreen(QStringLiteral("Form2"), QStringLiteral("提示:"),
                                                     {}, kEntryScreen));
  program.addEntryScreen(kEntryScreen, EntryScreen());
  program.addResultsScreen(kResultsScreen, ResultsScreen());
}

}  // namespace dp::investalloc_ui
