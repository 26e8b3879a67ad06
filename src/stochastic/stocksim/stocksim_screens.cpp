/*
 * Builds STOCKSIM's screen description once and hands it to the shared simulation screens. Make
 * fills a sim_ui::SimulationScreens with the main screen, the entry screen's labels and boxes, the
 * printed run's font and exit button, and the list screen's labels, boxes and buttons.
 * StocksimScreens keeps that description in a function-local static, and AddStocksimScreens passes
 * it with the random source to AddSimulationScreens. Box numbers follow the file layout: the
 * demand table in 1..25, the lead-time table in 26..50, then the print flag, R, Q and the day
 * count.
 */
#include "stochastic/stocksim/stocksim_screens.h"

#include "stochastic/simulation_results.h"
#include "stochastic/stocksim_report.h"

namespace stochastic::stocksim_ui {
namespace {

using shell::Box;
using shell::Label;

// Colours are in BGR order, blue in the high byte, so 0x000080 is dark red and 0xC0FFC0 light
// green; they are the list heading's two colours.
constexpr long long kDarkRedBgr = 0x000080;
constexpr long long kLightGreenBgr = 0xC0FFC0;

// Top of table row `row`, counted from 1: row 1 sits at 2880 and each row is 360 lower, so row 12
// sits at 2880 + 11 * 360 = 6840.
double RowTop(int row) { return 2880 + 360.0 * (row - 1); }

sim_ui::SimulationScreens Make() {
  sim_ui::SimulationScreens s;
  s.program = &StockProgram();
  s.stem = QStringLiteral("STOCKSIM");
  s.main =
      shell::StandardMainScreen(QStringLiteral("库存模拟"),
                                {Label(QStringLiteral("Label1"), QStringLiteral("库存方案模拟程序"),
                                       2400, 1200, 10200, 900, {"黑体", 26, true, 0xFF0000})},
                                sim_ui::kEntryScreen);

  s.entryWidth = 16395;
  s.entryLabels = {
      Label(QStringLiteral("Label10"), QStringLiteral("                     库存方案模拟"), 0, 120,
            16395, 600, {"宋体", 18, true, 0xFF}),
      Label(QStringLiteral("Label2"), QStringLiteral(" 输入需求量 概率分布数据"), 2520, 1440, 3000,
            480),
      Label(QStringLiteral("Label4"), QStringLiteral("需求量概率分布表的组数"), 2280, 2000, 1080,
            600, {"宋体", 9}),
      Label(QStringLiteral("Label21"), QStringLiteral("需求量     概率 %"), 2520, 2640, 2400, 240),
      Label(QStringLiteral("Label3"), QStringLiteral("输入交货时间概率分布数据"), 5880, 1320, 3000,
            480),
      Label(QStringLiteral("Label1"), QStringLiteral("交货时间概率分布表的组数"), 5640, 2000, 1200,
            600, {"宋体", 9}),
      Label(QStringLiteral("Label23"), QStringLiteral("交货时间   概率 %"), 6000, 2640, 2400, 240),
      Label(QStringLiteral("Label6"), QStringLiteral("被模拟的库存方案"), 8400, 3000, 2400, 300),
      Label(QStringLiteral("Label7"), QStringLiteral("安全库存量"), 7920, 3720, 1200, 300),
      Label(QStringLiteral("Label8"), QStringLiteral("订货批量"), 7920, 4080, 1200, 300),
      Label(QStringLiteral("Label5"), QStringLiteral("模拟次数"), 7920, 4440, 1200, 300),
      Label(QStringLiteral("LabelPrint"), QStringLiteral("打印标志1--打印"), 8520, 6840, 1800, 300),
  };
  // Box 1 holds the demand table's row count. Row r takes box 2r for the demand and 2r + 1 for the
  // percent, so row 12 ends at box 25.
  s.entryBoxes.push_back(Box(1, 3360, 2040, 975, 420, QStringLiteral(" ")));
  for (int r = 1; r <= 12; ++r) {
    s.entryBoxes.push_back(Box(2 * r, 2400, RowTop(r), 975, 300, QStringLiteral(" ")));
    s.entryBoxes.push_back(Box(2 * r + 1, 3360, RowTop(r), 975, 300, QStringLiteral(" ")));
  }
  // Box 26 holds the lead-time table's row count. Row r takes boxes 25 + 2r and 26 + 2r, running
  // from 27/28 for row 1 to 49/50 for row 12.
  s.entryBoxes.push_back(Box(26, 6840, 2040, 975, 420, QStringLiteral(" ")));
  for (int r = 1; r <= 12; ++r) {
    s.entryBoxes.push_back(Box(25 + 2 * r, 5880, RowTop(r), 975, 300, QStringLiteral(" ")));
    s.entryBoxes.push_back(Box(26 + 2 * r, 6840, RowTop(r), 975, 300, QStringLiteral(" ")));
  }
  // Boxes 51..54 start as print flag 0, reorder level 600, order quantity 1200 and 100 days; the
  // trailing space is part of each starting text.
  s.entryBoxes.push_back(Box(51, 10320, 6840, 975, 300, QStringLiteral("0 ")));
  s.entryBoxes.push_back(Box(52, 9120, 3720, 975, 300, QStringLiteral("600 ")));
  s.entryBoxes.push_back(Box(53, 9120, 4080, 975, 300, QStringLiteral("1200 ")));
  s.entryBoxes.push_back(Box(54, 9120, 4440, 975, 300, QStringLiteral("100 ")));
  s.simulatePlace = {8520, 5040, 1215, 375};
  s.exitPlace = {8520, 5640, 1215, 375};
  s.savePlace = {8520, 6240, 1215, 375};

  s.resultsFont = "宋体";
  s.resultsPoints = kStockResultsPoints;
  s.resultsExitPlace = {9240, 120, 975, 495};

  // The list screen repeats boxes 52, 53 and the day-count box under the list, so R, Q and the
  // days can be changed there and the run started again.
  s.listWidth = 17355;
  s.listLabels = {
      Label(sim_ui::kListHeading, QString::fromStdString(sim_ui::ListHeadingText(StockProgram())),
            720, 240, 12375, 360, {"宋体", 14.25, false, kDarkRedBgr, kLightGreenBgr}),
      Label(QStringLiteral("Label6"), QStringLiteral("被模拟的库存方案"), 480, 7800, 2400, 300),
      Label(QStringLiteral("Label7"), QStringLiteral("安全库存量"), 1800, 8160, 1200, 240),
      Label(QStringLiteral("Label8"), QStringLiteral("订货批量"), 3000, 8160, 1200, 240),
      Label(QStringLiteral("Label5"), QStringLiteral("模拟次数"), 4200, 8160, 1200, 240),
  };
  s.listPlace = {720, 600, 12375, 6900};
  s.listBoxes = {Box(52, 1800, 8400, 1095, 300, QStringLiteral(" ")),
                 Box(53, 3000, 8400, 1095, 300, QStringLiteral(" ")),
                 Box(kCountBox, 4200, 8400, 1095, 300, QStringLiteral(" "))};
  s.startName = QStringLiteral("Command3");
  s.startCaption = QStringLiteral("模拟开始");
  s.startPlace = {1800, 9120, 1215, 375};
  s.backPlace = {3960, 9120, 1215, 375};
  return s;
}

}  // namespace

// Built on the first call and kept for the program's life; every later call returns the same
// object.
const sim_ui::SimulationScreens& StocksimScreens() {
  static const sim_ui::SimulationScreens screens = Make();
  return screens;
}

// The source is moved into the shared screens, and each run draws from it.
void AddStocksimScreens(shell::ShellProgram& program, std::shared_ptr<core::RandomSource> source) {
  sim_ui::AddSimulationScreens(program, StocksimScreens(), std::move(source));
}

}  // namespace stochastic::stocksim_ui
