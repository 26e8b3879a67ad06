#include "dp/lotsize/lotsize_screens.h"

#include "dp/lotsize_results.h"

namespace dp::lotsize_ui {
namespace {

using shell::LabelSpec;

constexpr long long kBlue = 0xFF0000;  // &HBBGGRR
constexpr long long kRed = 0xFF;       // the print-flag box

// The demand grid: ten boxes a row.
constexpr double kGridLeft = 3000;
constexpr double kGridTop = 2160;
constexpr double kRowPitch = 480;
constexpr double kColumnPitch = 1150;
constexpr double kOutOfSight = 16000;  // right of the visible area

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
      QStringLiteral("产品分批程序"),
      {Label(QStringLiteral("Label1"), QStringLiteral("产品分批程序"), 5100, 960, 9600, 900,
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
  spec.stem = QStringLiteral("LOTSIZE");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("            分批经营程序数据输入和修改"), 1200,
            240, 12000, 600, {"黑体", 18, true}),
      Label(QStringLiteral("Label7"), QStringLiteral("题目"), kGridLeft, 1140, 600, 330),
      Label(QStringLiteral("Label8"), QStringLiteral("各期需求量"), kGridLeft, 1740, 1500, 330),
      Label(QStringLiteral("Label9"), QStringLiteral("打印标志"), kGridLeft, 7260, 1100, 330),
  };
  // Boxes 1..5 under their labels.
  const QString names[] = {QStringLiteral("分期数"), QStringLiteral("每期生产能力"),
                           QStringLiteral("每件生产成本"), QStringLiteral("每件库存费用"),
                           QStringLiteral("每批固定成本")};
  for (int k = 1; k <= 5; ++k) {
    const double top = 1200 + 900 * (k - 1);
    spec.labels.push_back(Label(QStringLiteral("Label%1").arg(k + 1), names[k - 1], 600, top, 1800, 330));
    spec.boxes.push_back(Box(k, 600, top + 330, 1100, 360, QStringLiteral(" ")));
  }
  // Demands of periods 1..95: boxes 6..100, ten a row.
  for (int k = 6; k <= kLastDataBox; ++k) {
    const int i = k - 6;
    spec.boxes.push_back(Box(k, kGridLeft + kColumnPitch * (i % 10), kGridTop + kRowPitch * (i / 10),
                             1050, 360, QStringLiteral(" ")));
  }
  spec.boxes.push_back(Box(kTitleBox, kGridLeft + 600, 1080, 8000, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kPrintFlagBox, kGridLeft + 1200, 7200, 375, 330, QStringLiteral("0"), kRed));
  spec.boxes.push_back(Box(139, kOutOfSight, 1080, 735, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(140, kOutOfSight + 900, 1080, 735, 360, QString()));

  spec.clearRanges = {{1, kLastDataBox}};
  spec.blankBoxes = {139, 140, kTitleBox};
  // Record 1: box 139, box 140, title, print flag, box 139 again.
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
  constexpr double kWidth = 16260;
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form4"), &dp::LotSizeResults, std::nullopt, "宋体", 14.25);
  spec.width = kWidth;
  spec.canvasWidth = kWidth;
  return spec;
}

}  // namespace

void AddLotSizeScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addScreen(kHintScreen, shell::HintScreen(QStringLiteral("Form2"),
                                                     QStringLiteral("数据管理提示:"), {}, kEntryScreen));
  program.addEntryScreen(kEntryScreen, EntryScreen());
  program.addResultsScreen(kResultsScreen, ResultsScreen());
}

}  // namespace dp::lotsize_ui
