/*
 * Builds QUEUESIM's screen description once and hands it to the shared simulation screens. Make
 * fills a SimulationScreens with the main screen, the entry screen's labels and numbered boxes,
 * the places of the buttons and results, and the list screen's heading, list place and count box.
 * QueuesimScreens keeps the result in a function-local static built on the first call.
 * AddQueuesimScreens registers it with the program together with the random source that runs draw
 * from.
 */
#include "stochastic/queuesim/queuesim_screens.h"

#include "stochastic/queuesim_report.h"
#include "stochastic/simulation_results.h"

namespace stochastic::queuesim_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr long long kDarkRedBgr = 0x000080;
constexpr long long kLightGreenBgr = 0xC0FFC0;

// The top of table row r: 2640 for row 1, rising 360 per row, so row 13 sits at 2640 + 12 * 360 =
// 6960.
double RowTop(int row) { return 2640 + 360.0 * (row - 1); }

sim_ui::SimulationScreens Make() {
  sim_ui::SimulationScreens s;
  // Only the address of QueueProgram()'s object is kept, so that object has to outlive these
  // screens.
  s.program = &QueueProgram();
  s.stem = QStringLiteral("QUEUESIM");
  s.main = shell::StandardMainScreen(
      QStringLiteral("排队模拟"),
      {Label(QStringLiteral("Label1"), QStringLiteral("服务系统排队模拟程序"), 2400, 1200, 10200,
             900, {"黑体", 26, true, 0xFF0000})},
      sim_ui::kEntryScreen);

  s.entryWidth = 11850;
  s.entryLabels = {
      Label(QStringLiteral("Label10"), QStringLiteral("                  服务系统排队模拟"), 0, 120,
            11850, 600, {"宋体", 18, true, 0xFF}),
      Label(QStringLiteral("Label2"), QStringLiteral("输入顾客到达时间间隔概率分布数据"), 600, 960,
            3340, 300, {"宋体", 10}),
      Label(QStringLiteral("Label4"), QStringLiteral("顾客到达分布表的组数"), 600, 1500, 1080, 560,
            {"宋体", 9}),
      Label(QStringLiteral("Label21"), QStringLiteral("到达间隔   概率 %"), 840, 2400, 2400, 240),
      Label(QStringLiteral("Label3"), QStringLiteral("输入完成服务所用时间概率分布数据"), 3960, 840,
            3600, 300, {"宋体", 10}),
      Label(QStringLiteral("Label1"), QStringLiteral("服务时间分布表的组数"), 4080, 1500, 1080, 560,
            {"宋体", 9}),
      Label(QStringLiteral("Label23"), QStringLiteral("服务时间   概率 %"), 4320, 2400, 2400, 240),
      Label(QStringLiteral("Label5"), QStringLiteral("模拟次数"), 6720, 3120, 1200, 240),
      Label(QStringLiteral("Label6"), QStringLiteral("打印标志1--打印"), 6600, 5880, 1800, 240),
  };
  // Box 1, level with the arrival table's group-count label, holds that count. Boxes 2..27 follow
  // as 13 rows, with the even box holding the interval at 720 and the odd box the percent at 1680;
  // r = 1 gives boxes 2 and 3, and r = 13 gives 26 and 27.
  s.entryBoxes.push_back(Box(1, 1680, 1560, 975, 420, QStringLiteral(" ")));
  for (int r = 1; r <= 13; ++r) {
    s.entryBoxes.push_back(Box(2 * r, 720, RowTop(r), 975, 300, QStringLiteral(" ")));
    s.entryBoxes.push_back(Box(2 * r + 1, 1680, RowTop(r), 975, 300, QStringLiteral(" ")));
  }
  // Box 28 holds the service table's group count, and its 12 rows take boxes 29..52 (r = 1 gives
  // 29 and 30, r = 12 gives 51 and 52), one row fewer than the arrival table.
  s.entryBoxes.push_back(Box(28, 5160, 1560, 975, 420, QStringLiteral(" ")));
  for (int r = 1; r <= 12; ++r) {
    s.entryBoxes.push_back(Box(27 + 2 * r, 4200, RowTop(r), 975, 300, QStringLiteral(" ")));
    s.entryBoxes.push_back(Box(28 + 2 * r, 5160, RowTop(r), 975, 300, QStringLiteral(" ")));
  }
  // Box 53 is the print flag, preset to "0 "; box 54, the number of customers, sits just under the
  // 模拟次数 label at 3120.
  s.entryBoxes.push_back(Box(53, 6600, 6240, 1335, 300, QStringLiteral("0 ")));
  s.entryBoxes.push_back(Box(54, 6600, 3360, 1335, 300, QStringLiteral(" ")));
  s.simulatePlace = {6600, 4080, 1335, 375};
  s.exitPlace = {6600, 4680, 1335, 375};
  s.savePlace = {6600, 5280, 1335, 375};

  s.resultsFont = "楷体_GB2312";
  s.resultsPoints = kQueueResultsPoints;
  s.resultsExitPlace = {6360, 0, 975, 495};

  s.listWidth = 17400;
  s.listLabels = {
      Label(sim_ui::kListHeading, QString::fromStdString(sim_ui::ListHeadingText(QueueProgram())),
            1440, 120, 13575, 720, {"宋体", 14.25, false, kDarkRedBgr, kLightGreenBgr}),
      Label(QStringLiteral("Label5"), QStringLiteral("模拟次数"), 1920, 7800, 1200, 240),
  };
  s.listPlace = {1440, 840, 13575, 6540};
  s.listBoxes = {Box(kCountBox, 1920, 8040, 1215, 300, QStringLiteral(" "))};
  s.startName = QStringLiteral("Command2");
  s.startCaption = QStringLiteral("开始模拟");
  s.startPlace = {3360, 8040, 1215, 375};
  s.backPlace = {5160, 8040, 1215, 375};
  return s;
}

}  // namespace

const sim_ui::SimulationScreens& QueuesimScreens() {
  // Built on the first call and kept for the program's whole life, so the reference handed to
  // AddSimulationScreens stays valid.
  static const sim_ui::SimulationScreens screens = Make();
  return screens;
}

void AddQueuesimScreens(shell::ShellProgram& program, std::shared_ptr<core::RandomSource> source) {
  sim_ui::AddSimulationScreens(program, QueuesimScreens(), std::move(source));
}

}  // namespace stochastic::queuesim_ui
