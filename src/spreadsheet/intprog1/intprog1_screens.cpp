/*
 * Describes INTPROG1's start screen from its write-back pages, adding a subtitle, a steps heading,
 * a model hint with its own line height and the step texts, then hands it to the shared
 * edition-screen builder. No results-screen fields are set here, so they keep what EditionFor gave
 * them.
 */
#include "spreadsheet/intprog1/intprog1_screens.h"

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/intprog1_cells.h"

namespace spreadsheet::intprog1_ui {

namespace {

ui::EditionScreens Intprog1() {
  ui::EditionScreens e = ui::EditionFor(Intprog1Pages());
  e.caption = QStringLiteral("投资分配");
  e.title = QStringLiteral("          整数规划计算程序");
  e.subtitle = QStringLiteral("                            (利用EXCEL数据)");
  e.inputCaption = QStringLiteral("数据输入");
  e.solveCaption = QStringLiteral("整数规划(极大)求解按钮");
  e.stepsHeading = QStringLiteral("   3.计算操作分为三步：");
  e.modelLineHeight = 1020;
  e.modelLine = QStringLiteral(
      "   2.整数线性规划问题的目标函数可以表达为两种形式：求极小或求极大，而两者可以相互转换。"
      "本程序整数规划按极大模型处理。约束条件规定为等式约束，即用约束方程表达。"
      "如果约束条件中有不等式约束，可以通过增加辅助变量，使之变为等式约束。");
  e.stepTwo = QStringLiteral(
      "   第二步是把整数规划问题的数据输入到EXCEL表格中去。点击“数据输入”进入EXCEL表，然后按要求填写。"
      "数据输入结束后,另存于\"INTPROG??\"，这里\"??\"表示工作表文件编号,为1-2个数字或符号,退出。");
  e.stepThree = QStringLiteral(
      "   第三步是计算。把新工作表编号\"??\"填入黄色文本框,再点击“求解按钮”，进入EXCEL界面，"
      "在原始数据下面将显示最优解数据。");
  return e;
}

}  // namespace

void AddIntprog1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {
  // The static builds the description on the first call only, and every later call registers the
  // same object.
  static const ui::EditionScreens edition = Intprog1();
  ui::AddEditionScreens(program, edition, std::move(app));
}

}  // namespace spreadsheet::intprog1_ui
