/*
 * Builds LOTSIZE's four screens and registers them with the shell. MainScreen links to the hint
 * and entry screens, and the hint screen returns to entry. EntryScreen lays out a column of five
 * labelled boxes, a ten-wide demand grid, the title and print-flag boxes, and two boxes placed out
 * of sight. ResultsScreen draws its page from LotSizeResults and returns to entry.
 * AddLotSizeScreens is the only exported function, and it calls each builder once.
 */
#include "dp/lotsize/lotsize_screens.h"

#include "dp/dp_screens/dp_screens_common.h"
#include "dp/lotsize_method.h"
#include "dp/lotsize_results.h"

namespace dp::lotsize_ui {
namespace {

using shell::Box;
using shell::Label;
using shell::LabelSpec;

// The demand grid: ten boxes a row.
constexpr double kGridLeft = 3000;
constexpr double kGridTop = 2160;
constexpr double kRowPitch = 480;
constexpr double kColumnPitch = 1150;
constexpr double kOutOfSight = 16000;  // right of the visible area

shell::MainScreenSpec MainScreen() {
  return screens::MainScreenWithHints(QStringLiteral("产品分批程序"),
                                      screens::MainTitle(QStringLiteral("产品分批程序"), 5100),
                                      kEntryScreen, kHintScreen);
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec = screens::EntryScreenFrame(QStringLiteral("LOTSIZE"), kLastDataBox,
                                                          kLastRecord, kResultsScreen, 4200, 9000);
  // The first button carries LotSizeLimits, the same rows that SolveLotSize checks through
  // CheckLimits.
  spec.buttons[0].limits = LotSizeLimits();
  spec.labels = {
      screens::EntryTitle(QStringLiteral("            分批经营程序数据输入和修改"), 1200, 12000),
      Label(QStringLiteral("Label7"), QStringLiteral("题目"), kGridLeft, 1140, 600, 330),
      Label(QStringLiteral("Label8"), QStringLiteral("各期需求量"), kGridLeft, 1740, 1500, 330),
      Label(QStringLiteral("Label9"), QStringLiteral("打印标志"), kGridLeft, 7260, 1100, 330),
  };
  // Boxes 1..5 under their labels.
  const QString names[] = {QStringLiteral("分期数"), QStringLiteral("每期生产能力"),
                           QStringLiteral("每件生产成本"), QStringLiteral("每件库存费用"),
                           QStringLiteral("每批固定成本")};
  for (int k = 1; k <= 5; ++k) {
    // Each of boxes 1..5 takes a 900-twip slot, with its label on top and the box 330 twips lower.
    // For example, box 3's label sits at 3000 and the box at 3330.
    const double top = 1200 + 900 * (k - 1);
    spec.labels.push_back(Label(BoxLabelName(k), names[k - 1], 600, top, 1800, 330));
    spec.boxes.push_back(Box(k, 600, top + 330, 1100, 360, QStringLiteral(" ")));
  }
  // Demands of periods 1..95: boxes 6..100, ten a row.
  for (int k = 6; k <= kLastDataBox; ++k) {
    const int i = k - 6;
    // With i = k - 6, box k sits in column i % 10 and row i / 10. For example, box 27 gives i =
    // 21: left 3000 + 1150 = 4150 and top 2160 + 2 * 480 = 3120.
    spec.boxes.push_back(Box(k, kGridLeft + kColumnPitch * (i % 10),
                             kGridTop + kRowPitch * (i / 10), 1050, 360, QStringLiteral(" ")));
  }
  // The title box starts 600 twips into the grid's column, level with Label7 ("题目").
  spec.boxes.push_back(Box(kTitleBox, kGridLeft + 600, 1080, 8000, 360, QStringLiteral(" ")));
  spec.boxes.push_back(screens::PrintFlagBox(kGridLeft + 1200, 7200));
  spec.boxes.push_back(Box(139, kOutOfSight, 1080, 735, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(140, kOutOfSight + 900, 1080, 735, 360, QString()));
  return spec;
}

// "返回" leads back to the data, kept as typed, from demands whose total passes what the
// stock table holds (the one fault the entry screen cannot see).
shell::ResultsScreenSpec ResultsScreen() {
  return screens::WideResultsScreen(&dp::LotSizeResults, 16260, kEntryScreen);
}

}  // namespace

void AddLotSizeScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  // The hint screen is given an empty list and leads on to the entry screen.
  program.addScreen(kHintScreen,
                    shell::HintScreen(QStringLiteral("Form2"), QStringLiteral("数据管理提示:"), {},
                                      kEntryScreen));
  program.addEntryScreen(kEntryScreen, EntryScreen());
  program.addResultsScreen(kResultsScreen, ResultsScreen());
}

}  // namespace dp::lotsize_ui
