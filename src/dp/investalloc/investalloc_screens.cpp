#include "dp/investalloc/investalloc_screens.h"

#include "dp/dp_screens/dp_screens_common.h"
#include "dp/investalloc_method.h"
#include "dp/investalloc_results.h"

namespace dp::investalloc_ui {
namespace {

using shell::Box;
using shell::Label;
using shell::LabelSpec;

constexpr double kWidth = 19080;         // every screen but the hints
constexpr long long kYellow = 0x00FFFF;  // &HBBGGRR: the right-hand part of the grid

// The grid: five boxes a row, 1..80 on the left, 81..100 on the right.
constexpr double kGridTop = 1800;
constexpr double kRowPitch = 480;
constexpr double kColumnPitch = 1100;
constexpr double kLeftGrid = 1200;
constexpr double kRightGrid = 8400;

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("投资分配程序"), {screens::MainTitle(QStringLiteral("投资分配程序"), 4800)},
      kEntryScreen);
  spec.width = kWidth;
  spec.modeLeft = 3600;
  spec.slotLeft = 10800;
  for (shell::ButtonSpec& b : spec.buttons) b.left += 1800;
  return spec;
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec = screens::EntryScreenFrame(
      QStringLiteral("investalloc"), kLastDataBox, kLastRecord, kResultsScreen, 5400, 11400);
  spec.width = kWidth;
  spec.buttons[0].limits = InvestAllocBoxLimits(InvestAllocLimits{});
  spec.labels = {
      screens::EntryTitle(QStringLiteral("            投资分配程序数据输入和修改"), 1200, 14400),
      Label(QStringLiteral("Label2"), QStringLiteral("项目个数"), 600, 1140, 1200, 330),
      Label(QStringLiteral("Label3"), QStringLiteral("投资总额"), 2900, 1140, 1200, 330),
      Label(QStringLiteral("Label4"), QStringLiteral("题目"), 5200, 1140, 600, 330),
      Label(QStringLiteral("Label5"), QStringLiteral("打印"), 12600, 1140, 600, 330),
      // Stands beside the grid, one character under another.
      Label(kTableHeading, QStringLiteral("投资利润数据表  || 按项目"), 480, kGridTop, 330, 7200,
            {"宋体", 12, true}),
  };

  spec.boxes.push_back(Box(kCountBox, 1800, 1080, 735, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kUnitsBox, 4100, 1080, 735, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kTitleBox, 5800, 1080, 6400, 360, QStringLiteral(" ")));
  spec.boxes.push_back(screens::PrintFlagBox(13200, 1080));
  for (int k = 1; k <= kLastDataBox; ++k) {
    const bool right = k > 80;
    const int i = right ? k - 81 : k - 1;
    spec.boxes.push_back(Box(k, (right ? kRightGrid : kLeftGrid) + kColumnPitch * (i % 5),
                             kGridTop + kRowPitch * (i / 5), 1000, 360, QStringLiteral(" "),
                             right ? kYellow : -1));
  }
  return spec;
}

// "返回" leads back to the data, kept as typed, from a profit table too large for the slot
// file (the one fault the entry screen cannot see).
shell::ResultsScreenSpec ResultsScreen() {
  shell::ResultsScreenSpec spec =
      screens::WideResultsScreen(&dp::InvestAllocResults, kWidth, kEntryScreen);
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
