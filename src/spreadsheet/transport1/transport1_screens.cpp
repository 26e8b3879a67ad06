#include "spreadsheet/transport1/transport1_screens.h"

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/transport1_edition.h"

namespace spreadsheet::transport1_ui {

namespace {

ui::EditionScreens Transport1() {
  ui::EditionScreens e = ui::EditionFor(Transport1Pages());
  e.caption = QStringLiteral("投资分配");
  e.title = QStringLiteral("         运输规划计算程序");
  e.subtitle = QStringLiteral("                         (利用EXCEL数据)");
  e.inputCaption = QStringLiteral("数据输入");
  e.solveCaption = QStringLiteral("运输规划(极小)求解按钮");
  e.modelLine = QStringLiteral(
      "   2.这里的运输规划问题是指可以化为运输表形式的一类问题。本程序按极小模型处理。"
      "要求化为平衡运输问题，即总供应量等于总需求量。");
  e.stepsHeading = QStringLiteral("   3.计算操作分为三步：");
  e.stepTwo = QStringLiteral(
      "   第二步是把运输规划问题的数据输入到EXCEL表格中去。点击“数据输入”进入EXCEL表，然后按要求填写。"
      "数据输入结束后,另存于\"TRANSPORT??\"，这里\"??\"表示工作表文件编号,为1-2个数字或符号,退出。");
  e.stepThree = QStringLiteral(
      "   第三步是计算。把新工作表编号\"??\"填入黄色文本框,再点击“求解按钮”，进入EXCEL界面，"
      "在原始数据下面将显示最优解数据。");
  // The note beside the example transportation table (unit costs, supplies right, demands
  // below, the total in the corner).
  e.extraLabels = {
      {QStringLiteral("Label10"),
       QStringLiteral("  右面运输表的含义为:3个起点站,对应的供应量为50、50，75；4个终点站，"
                      "对应的需求量为40、55、60、20；表格中央的数据表示各站间的单位运输成本。"),
       600,
       8640,
       6600,
       1680,
       {"楷体_GB2312", 10.5, true, ui::kNoteMagenta}},
  };
  const char* const rows[] = {"      1    2    3    4   供应量", "1     3    1    4    5     50",
                              "2     7    3    8    6     50", "3     2    3    9    2     75",
                              "需求量 40   55   60   20    175"};
  for (int i = 0; i < 5; ++i) {
    e.extraLabels.push_back({QStringLiteral("Image1_%1").arg(i),
                             QString::fromUtf8(rows[i]),
                             7800,
                             8640.0 + 380 * i,
                             5400,
                             360,
                             {"宋体", 10.5, false, -1, 0x00FFFFFF}});
  }
  return e;
}

}  // namespace

void AddTransport1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {
  static const ui::EditionScreens edition = Transport1();
  ui::AddEditionScreens(program, edition, std::move(app));
}

}  // namespace spreadsheet::transport1_ui
