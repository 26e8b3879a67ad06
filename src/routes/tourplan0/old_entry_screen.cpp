// Form3: the old entry screen. The N x N distances are typed one after another into boxes
// 1..135 (a left block of 16 rows of five, a right block of 11), N in box 139, the title in
// 141 and the print flag in 142; saved to the TRIPROUTE file. Loading puts the stored print
// flag back into its box, so saving a modified problem keeps it. Box 140, saved and loaded
// with the header and used by nothing, is kept out of sight, so Enter in box 139 goes on to
// the title.
#include <QLineEdit>

#include "routes/tourplan0/tourplan0_screens.h"
#include "routes/tourplan_route_codes_method.h"
#include "routes/tourplan_route_codes_types.h"

namespace routes::tourplan0_ui {
namespace {

using shell::Box;
using shell::Label;

// A solve button's limits: N's own first, then the N x N cells that N as typed puts in use.
void SetLimits(shell::ButtonSpec& solve, TourKind kind) {
  solve.limits = OldTourCountLimits();
  solve.custom = [kind](shell::ShellScreen& screen) {
    auto& entry = static_cast<shell::EntryScreen&>(screen);
    return entry.checkLimits(OldTourLimits(kind, entry.boxText(kOldCountBox)));
  };
}

}  // namespace

shell::EntryScreenSpec OldEntryScreen() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral(" ");
  spec.stem = QStringLiteral("TRIPROUTE");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("      旅行路线数据录入修改"), 2400, 120, 6000,
            480, {"宋体", 18, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("结点个数"), 240, 1470, 960, 300),
      Label(QStringLiteral("Label3"), QStringLiteral("题目"), 3240, 1470, 600, 300),
      Label(QStringLiteral("Label4"), QStringLiteral("结点间的距离数据  "), 120, 1920, 1080, 660),
      Label(QStringLiteral("Label5"), QStringLiteral("(起点终点分开)"), 6720, 780, 1575, 300),
      Label(QStringLiteral("Label6"), QStringLiteral("(起点终点合一)"), 8520, 780, 1575, 300),
      Label(QStringLiteral("Label7"),
            QStringLiteral("（各站点间的距离数据依次连续输入。结点个数含义参考屏幕提示。）"), 6360,
            1560, 8400, 300),
      Label(QStringLiteral("Label8"), QStringLiteral("旅行路线规划"), 11400, 120, 3000, 480,
            {"宋体", 15, true}),
      Label(
          QStringLiteral("Label9"),
          QStringLiteral(
              "  注：本程序可用于解决旅行游览、物流配送和车间送料的路线规划问题。由于不同数目结点的求解步骤不同，"
              "难于编制统一的计算程序。起点与终点合一的程序约定结点个数为：N=5,N=6,N=7或N=8；"
              "起点与终点分开的程序约定结点个数为：N=6,N=7,N=8或N=9。另外约定所有数据均为整数。"),
          6360, 7560, 8400, 1320, {"宋体", 9}),
      Label(
          QStringLiteral("Label10"),
          QStringLiteral(
              "   旅行路线问题的表述：一个由N+1个结点（城市）组成的一般网络，一个旅行团从城市1（结点1）出发，"
              "到N－1个城市旅行，然后到达城市N+1（结点N+1）。如果出发点与结束点合一，就是原始的旅行（商）"
              "路线问题。假定从城市i到城市j的时间(或路程)为Dij, 问如何规划旅行路线才能使旅行所花费的时间最少？\n"),
          240, 8880, 14400, 1000, {"宋体", 9}),
      Label(
          QStringLiteral("Label11"),
          QStringLiteral(
              "  旅行路线规划与单车路线规划的区别：后者定义两点之间的运输成本与方向无关；而前者的定义则与方向有关，"
              "也就是说，A到B的成本不一定等于B到A的成本。"),
          240, 9960, 14400, 660, {"宋体", 9}),
      // Right of box 138, which ends at 9195.
      Label(QStringLiteral("Label12"), QStringLiteral("打印标志"), 9270, 7110, 900, 300),
  };
  for (int k = 1; k <= 80; ++k) {
    const int i = (k - 1) / 5, j = (k - 1) % 5;
    spec.boxes.push_back(Box(k, 1200 + 960.0 * j, 1920 + 360.0 * i, 915, 300, QString()));
  }
  for (int k = 81; k <= 138; ++k) {
    const int i = (k - 81) / 5, j = (k - 81) % 5;
    spec.boxes.push_back(Box(k, 6360 + 960.0 * j, 3120 + 360.0 * i, 915, 300, QString()));
  }
  spec.boxes.push_back(Box(kOldCountBox, 1200, 1440, 975, 300, QStringLiteral(" ")));
  shell::BoxSpec hidden = Box(140, 14040, 10560, 975, 300, QStringLiteral("空 "));
  hidden.foreBgr = 0xFFFFFF;  // white on white: travels with the file only
  spec.boxes.push_back(hidden);
  spec.boxes.push_back(Box(141, 3840, 1440, 2175, 300, QStringLiteral(" ")));
  spec.boxes.push_back(Box(142, 10200, 7080, 975, 300, QStringLiteral(" 0")));
  spec.clearRanges = {{1, 141}};
  spec.header = {shell::HeaderField{QStringLiteral("Text2_139")},
                 shell::HeaderField{QStringLiteral("Text2_140")},
                 shell::HeaderField{QStringLiteral("Text2_141")},
                 shell::HeaderField{QStringLiteral("Text2_142")},
                 shell::HeaderField{QStringLiteral("Text2_139"), false}};
  spec.title = {QStringLiteral("Text2_141"), QStringLiteral("题目")};
  spec.lastRecord = kOldLastRecord;
  // Box 140 keeps its text, saved and loaded, out of sight.
  spec.build = [](shell::ShellScreen& screen) {
    if (QLineEdit* box = static_cast<shell::EntryScreen&>(screen).box(140)) box->hide();
  };
  spec.buttons = {
      shell::SolveButton(kOldOpenSolveButton, QStringLiteral("存盘计算"), kOldOpenScreen, 6720,
                         1080, 1575, 375),
      shell::SolveButton(kOldClosedSolveButton, QStringLiteral("存盘计算"), kOldClosedScreen, 8520,
                         1080, 1575, 375),
      shell::ExitButton(QStringLiteral("Command2"), 10320, 1080, 975, 375),
  };
  SetLimits(spec.buttons[0], TourKind::kOpen);
  SetLimits(spec.buttons[1], TourKind::kClosed);
  return spec;
}

}  // namespace routes::tourplan0_ui
