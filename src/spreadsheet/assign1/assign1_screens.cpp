#include "spreadsheet/assign1/assign1_screens.h"

#include "spreadsheet/edition_screens/edition_screens.h"

namespace spreadsheet::assign1_ui {

namespace {

ui::EditionScreens Assign1() {
  ui::EditionScreens e = ui::EditionFor(Assign1Pages());
  e.caption = QStringLiteral("投资分配");
  e.title = QStringLiteral("           任务指派求解程序");
  e.inputCaption = QStringLiteral("数据输入");
  e.solveCaption = QStringLiteral("任务指派(极小)求解按钮");
  e.stepTwo = QStringLiteral(
      "   第二步是把原始数据输入到EXCEL表格中去。点击“数据输入”进入EXCEL表，然后按要求填写。"
      "数据输入结束后,另存于\"ASSIGN??\"，这里\"??\"表示工作表文件编号,为1-2个数字或符号,退出。");
  e.stepThree = QStringLiteral(
      "   第三步是计算。把新工作表编号\"??\"填入黄色文本框,再点击“求解按钮”，程序显示原始数据,"
      "接下显示最优解数据。");
  // The example sheet (Image2 at 4200,7680, 7410 wide): a 4-by-4 cost table with the
  // persons down and the tasks across, ones in the last column and row; the note Label7.
  const char* const rows[] = {"    指派问题系数矩阵",           "人员\\任务  1   2   3   4  人员数",
                              "    1       4   8   7   9    1", "    2       3   6   7   8    1",
                              "    3       3   1   4   8    1", "    4       3   3   5   6    1",
                              "  任务数     1   1   1   1    4"};
  for (int i = 0; i < 7; ++i) {
    e.extraLabels.push_back({QStringLiteral("Image2_%1").arg(i),
                             QString::fromUtf8(rows[i]),
                             4200,
                             7800.0 + 300 * i,
                             7410,
                             300,
                             {"宋体", 9, false, i >= 2 && i <= 5 ? 0x00800080 : -1, 0x00FFFFFF}});
  }
  e.extraLabels.push_back({QStringLiteral("Label7"),
                           QStringLiteral("表格中间的紫色数字表示成本"),
                           4800,
                           9960,
                           4200,
                           360,
                           {"楷体_GB2312", 10.5, true, -1, 0x00FFFFFF}});
  return e;
}

}  // namespace

void AddAssign1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {
  static const ui::EditionScreens edition = Assign1();
  ui::AddEditionScreens(program, edition, std::move(app));
}

}  // namespace spreadsheet::assign1_ui
