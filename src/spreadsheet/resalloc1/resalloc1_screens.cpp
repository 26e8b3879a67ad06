#include "spreadsheet/resalloc1/resalloc1_screens.h"

#include "spreadsheet/edition_screens/edition_screens.h"

namespace spreadsheet::resalloc1_ui {

namespace {

ui::EditionScreens Resalloc1() {
  ui::EditionScreens e = ui::EditionFor(Resalloc1Pages());
  e.caption = QStringLiteral("投资分配");
  e.title = QStringLiteral("           资源分配求解程序");
  e.inputCaption = QStringLiteral("数据输入");
  e.solveCaption = QStringLiteral("资源分配求解按钮");
  e.stepTwo = QStringLiteral(
      "   第二步是把原始数据输入到EXCEL表格中去。点击“数据输入”进入EXCEL表，然后按要求填写。"
      "数据输入结束后,另存于\"RESALLOC??\"，这里\"??\"表示工作表文件编号,为1-2个数字或符号,退出。");
  e.stepThree = QStringLiteral(
      "   第三步是计算。把新工作表编号\"??\"填入黄色文本框,再点击“求解按钮”，程序显示原始数据,"
      "接下显示各项目的投资额。");
  // The annotated example profit table below the hints.
  const platform::TextStyle caption{"楷体_GB2312", 10.5, true, 0x000000C0};
  e.extraLabels = {
      {QStringLiteral("Label12"), QStringLiteral("投资收益表(表中的数据为利润)"), 600, 7800, 6000,
       420, caption},
      {QStringLiteral("Label11"), QStringLiteral("投资额"), 600, 8280, 1200, 360, caption},
      {QStringLiteral("Label7"),
       QStringLiteral("这里投资总额为4"),
       9000,
       8280,
       3600,
       420,
       {"楷体_GB2312", 10.5, true, 0x00FF00FF}},
  };
  const char* const rows[] = {"项目1    0    5   12   19   25", "项目2    0   10   18   24   28",
                              "项目3    0    6   17   24   26", "项目4    0   15   20   24   27"};
  for (int i = 0; i < 5; ++i) {
    e.extraLabels.push_back({QStringLiteral("Label10_%1").arg(i),
                             QStringLiteral("   单位"),
                             1800.0 + 1200 * i,
                             8280,
                             1100,
                             360,
                             {"宋体", 9, false, -1, 0x00FFFFFF}});
  }
  for (int j = 0; j < 4; ++j) {
    e.extraLabels.push_back({QStringLiteral("LabelExample_%1").arg(j + 1),
                             QString::fromUtf8(rows[j]),
                             600,
                             8700.0 + 420 * j,
                             7200,
                             400,
                             {"宋体", 10.5}});
  }
  return e;
}

}  // namespace

void AddResalloc1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {
  static const ui::EditionScreens edition = Resalloc1();
  ui::AddEditionScreens(program, edition, std::move(app));
}

}  // namespace spreadsheet::resalloc1_ui
