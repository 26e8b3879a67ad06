#include "dp/cargoload/cargoload_screens.h"

#include "dp/cargoload_method.h"
#include "dp/cargoload_results.h"
#include "dp/dp_screens/dp_screens_common.h"

namespace dp::cargoload_ui {
namespace {

using shell::Box;
using shell::Label;
using shell::LabelSpec;

// The grid: three kinds a row, weight then count or value.
constexpr double kGridLeft = 1200;
constexpr double kGridTop = 2760;
constexpr double kRowPitch = 420;
constexpr double kKindPitch = 3000;
constexpr double kPairPitch = 1200;
constexpr double kHidden = 11400;  // below the visible area
constexpr double kBoxWidth = 1100;

// Column 0..5 of the grid: kind 1, 2 or 3 of the row, its weight then its count or value.
double GridColumnLeft(int column) {
  return kGridLeft + kKindPitch * (column / 2) + kPairPitch * (column % 2);
}

shell::MainScreenSpec MainScreen() {
  return screens::MainScreenWithHints(QStringLiteral("货物配装程序"),
                                      screens::MainTitle(QStringLiteral("货物配装程序"), 5100),
                                      kEntryScreen, kHintScreen);
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec = screens::EntryScreenFrame(QStringLiteral("CARGOLOAD"), kLastDataBox,
                                                          kLastRecord, kResultsScreen, 4200, 9000);
  spec.buttons[0].limits = CargoLoadLimits();
  spec.labels = {
      screens::EntryTitle(QStringLiteral("运用动态规划方法解货物配装问题"), 2400, 10800),
      Label(QStringLiteral("Label2"), QStringLiteral("货物品种数"), 600, 1140, 1200, 330),
      Label(QStringLiteral("Label3"), QStringLiteral("装载量上限"), 2900, 1140, 1200, 330),
      Label(QStringLiteral("Label4"), QStringLiteral("题目"), 5200, 1140, 600, 330),
      Label(QStringLiteral("Label5"), QStringLiteral("打印标志 "), 12000, 1140, 1100, 330),
      Label(QStringLiteral("Label6"), QStringLiteral("标志"), 600, 1740, 600, 330),
      Label(kModeNote, QStringLiteral("(1表示按价值优化)"), 1900, 1740, 2400, 330),
      // Stands beside the grid, one character under another.
      Label(QStringLiteral("Label9"), QStringLiteral("各种货物的重量与件数"), 480, kGridTop, 330,
            4800, {"宋体", 12, true}),
      Label(
          QStringLiteral("Label10"),
          QStringLiteral("标志=1，表示按价值优化，即在N种价值不同的物品中选装，使总价值达到最大； "
                         "标志不等于1表示按重量优化，使装载量达到最大。"),
          10800, kGridTop, 4000, 2400, {"宋体", 11}),
  };

  // The column headings, one over each column of the grid: weight, then count or value.
  for (int column = 0; column < 6; ++column) {
    spec.labels.push_back(
        Label(QStringLiteral("LabelHeading%1").arg(column + 1),
              column % 2 == 0 ? QStringLiteral("重量") : QStringLiteral("件数/价值"),
              GridColumnLeft(column), 2340, kBoxWidth, 330));
  }
  spec.boxes.push_back(Box(kCountBox, 1800, 1080, 735, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kLimitBox, 4100, 1080, 735, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kTitleBox, 5800, 1080, 5800, 360, QStringLiteral(" ")));
  spec.boxes.push_back(screens::PrintFlagBox(13100, 1080));
  spec.boxes.push_back(Box(kModeBox, 1200, 1680, 600, 360, QStringLiteral(" ")));
  // Kinds 1..40: row r holds boxes 21+6r..26+6r.
  for (int k = 21; k <= kLastDataBox; ++k) {
    const int i = k - 21;
    const int row = i / 6;
    const int kindInRow = (i % 6) / 2;
    const int ofPair = i % 2;
    spec.boxes.push_back(Box(k, GridColumnLeft(2 * kindInRow + ofPair), kGridTop + kRowPitch * row,
                             kBoxWidth, 360, QStringLiteral(" ")));
  }
  // Boxes that carry no data of the method: below the visible area, saved and loaded.
  for (int k = 1; k <= 20; ++k) {
    if (k == kModeBox) continue;
    spec.boxes.push_back(Box(k, 600 * k, kHidden, 500, 360, QStringLiteral(" ")));
  }
  return spec;
}

// "返回" leads back to the data, kept as typed, from a weight too small for the load limit
// (the one fault the entry screen cannot see).
shell::ResultsScreenSpec ResultsScreen() {
  return screens::WideResultsScreen(&dp::CargoLoadResults, 15930, kEntryScreen);
}

}  // namespace

void AddCargoLoadScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addScreen(kHintScreen, shell::HintScreen(QStringLiteral("Form2"), QStringLiteral("提示:"),
                                                   {QStringLiteral("三、动态规划软件数据标准格式"),
                                                    QStringLiteral("    目标函数为求极大.")},
                                                   kEntryScreen));
  program.addEntryScreen(kEntryScreen, EntryScreen());
  program.addResultsScreen(kResultsScreen, ResultsScreen());
}

}  // namespace dp::cargoload_ui
